// Triangle meshes made from parametric surfaces, for the demo aircraft's model.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace modelgen {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};
Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float k);
Vec3 Cross(Vec3 a, Vec3 b);
float Dot(Vec3 a, Vec3 b);
Vec3 Normalized(Vec3 a);

struct Vertex {
  Vec3 position, normal;
  float u = 0, v = 0;
};

// One mesh of the .x file, with one material and its texture.
struct Part {
  std::string name;
  std::string texture;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> triangles;  // clockwise seen from outside (Direct3D's front faces)
};

using SurfaceFn = std::function<Vec3(float s, float t)>;
using TexFn = std::function<void(float s, float t, float& u, float& v)>;

// A grid of (steps s + 1) x (steps t + 1) points of surface(s, t), s and t in 0..1. Normals
// come from the surface's derivatives and point away from inside(s, t), a point within the
// closed body at that place.
void AddSurface(Part& part, int stepsS, int stepsT, const SurfaceFn& surface,
                const SurfaceFn& inside, const TexFn& texture);

// The part as a .x Mesh object (text form) with its normals, texture coordinates and material.
std::string MeshText(const Part& part);

}  // namespace modelgen
