/*
 * Samples a parametric surface on a grid, turns the grid into indexed triangles with smooth
 * normals, and prints the finished mesh as .x text. AddSurface appends to a Part and asks NormalAt
 * for each vertex normal; those normals then decide the winding of the triangles, so all vertices
 * are made before the first triangle. MeshText only reads the Part, after its surfaces have been
 * added.
 */
#include "Surfaces.h"

#include <cmath>
#include <cstdio>

namespace modelgen {

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Normalized(Vec3 a) {
  float l = std::sqrt(Dot(a, a));
  // A vector too short to have a direction becomes the unit y vector, which avoids a division by
  // zero.
  return l > 1e-12f ? a * (1.0f / l) : Vec3{0, 1, 0};
}

namespace {

// Derivatives by central differences, taken a little inside the parameter square so that
// points where the surface closes (a zero radius) still get a normal.
Vec3 NormalAt(const SurfaceFn& surface, const SurfaceFn& inside, float s, float t) {
  const float h = 1e-3f;
  // For s = 0 the clamp gives 0.004, so the samples lie at 0.003 and 0.005 and never leave 0..1.
  float sc = std::fmin(std::fmax(s, 4 * h), 1 - 4 * h),
        tc = std::fmin(std::fmax(t, 4 * h), 1 - 4 * h);
  Vec3 ds = surface(sc + h, tc) - surface(sc - h, tc);
  Vec3 dt = surface(sc, tc + h) - surface(sc, tc - h);
  Vec3 n = Normalized(Cross(ds, dt));
  Vec3 p = surface(s, t);
  // The sign of the cross product depends on how the surface is parametrized, so the inside point
  // settles which way is out.
  if (Dot(n, p - inside(s, t)) < 0) n = n * -1.0f;
  return n;
}

}  // namespace

void AddSurface(Part& part, int stepsS, int stepsT, const SurfaceFn& surface,
                const SurfaceFn& inside, const TexFn& texture) {
  // Vertices already in the part shift the new indices, so one part can collect several surfaces.
  const uint32_t base = static_cast<uint32_t>(part.vertices.size());
  for (int i = 0; i <= stepsS; ++i)
    for (int j = 0; j <= stepsT; ++j) {
      float s = float(i) / stepsS, t = float(j) / stepsT;
      Vertex v;
      v.position = surface(s, t);
      v.normal = NormalAt(surface, inside, s, t);
      texture(s, t, v.u, v.v);
      part.vertices.push_back(v);
    }
  // Each row of i holds stepsT + 1 points: with stepsT = 4, point (2, 3) is base + 13.
  auto at = [&](int i, int j) { return base + uint32_t(i * (stepsT + 1) + j); };
  auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &va = part.vertices[a], &vb = part.vertices[b], &vc = part.vertices[c];
    Vec3 face = Cross(vb.position - va.position, vc.position - va.position);
    if (Dot(face, face) < 1e-14f) return;  // degenerate where the surface closes
    // Clockwise seen from outside: the face normal by this formula then points outwards.
    if (Dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    part.triangles.insert(part.triangles.end(), {a, b, c});
  };
  for (int i = 0; i < stepsS; ++i)
    for (int j = 0; j < stepsT; ++j) {
      triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
      triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
    }
}

std::string MeshText(const Part& part) {
  std::string out;
  // Each add call must fit in 159 characters, since snprintf cuts off the rest.
  char line[160];
  auto add = [&](const char* format, auto... args) {
    std::snprintf(line, sizeof line, format, args...);
    out += line;
  };
  const size_t n = part.vertices.size(), f = part.triangles.size() / 3;
  add("Mesh %s {\n  %zu;\n", part.name.c_str(), n);
  for (size_t i = 0; i < n; ++i) {
    const Vec3& p = part.vertices[i].position;
    add("  %.5f;%.5f;%.5f;%s\n", p.x, p.y, p.z, i + 1 < n ? "," : ";");
  }
  // Written twice, for positions and for normals: both lists share the vertex order, so the same
  // indices serve.
  auto faces = [&]() {
    add("  %zu;\n", f);
    for (size_t i = 0; i < f; ++i)
      add("  3;%u,%u,%u;%s\n", part.triangles[3 * i], part.triangles[3 * i + 1],
          part.triangles[3 * i + 2], i + 1 < f ? "," : ";");
  };
  faces();
  add("  MeshNormals {\n  %zu;\n", n);
  for (size_t i = 0; i < n; ++i) {
    const Vec3& v = part.vertices[i].normal;
    add("  %.5f;%.5f;%.5f;%s\n", v.x, v.y, v.z, i + 1 < n ? "," : ";");
  }
  faces();
  add("  }\n  MeshTextureCoords {\n  %zu;\n", n);
  for (size_t i = 0; i < n; ++i)
    add("  %.5f;%.5f;%s\n", part.vertices[i].u, part.vertices[i].v, i + 1 < n ? "," : ";");
  add("  }\n  MeshMaterialList {\n  1;\n  1;\n  0;;\n");
  add("  Material {\n    1.000000;1.000000;1.000000;1.000000;;\n    40.000000;\n");
  add("    0.300000;0.300000;0.300000;;\n    0.000000;0.000000;0.000000;;\n");
  if (!part.texture.empty()) add("    TextureFilename { \"%s\"; }\n", part.texture.c_str());
  add("  }\n  }\n}\n");
  return out;
}

}  // namespace modelgen
