#include "Aircraft.h"

#include <algorithm>
#include <cmath>

namespace modelgen {
namespace {

constexpr float kPi = 3.14159265f;

// Fuselage: radius and centre-line height along z (tail -4.25 .. nose 4.0).
constexpr float kTail = -4.25f, kNose = 4.0f;
float FuselageRadius(float z) {
  if (z > 2.6f) {
    float k = (z - 2.6f) / (kNose - 2.6f);
    return 0.55f * std::sqrt(std::max(0.0f, 1 - k * k));
  }
  if (z >= -0.8f) return 0.55f;
  float k = (z + 0.8f) / (kTail + 0.8f);  // 0 at the cabin's end, 1 at the tail
  float r = 0.55f - 0.43f * std::pow(k, 0.9f);
  if (z < kTail + 0.12f) r *= std::sqrt(std::max(0.0f, (z - kTail) / 0.12f));  // round tail cone
  return r;
}
float FuselageCentre(float z) { return z < -0.8f ? 0.32f * (-0.8f - z) / (-0.8f - kTail) : 0.0f; }

Part Fuselage() {
  Part part{"Fuselage", kFuselageTexture, {}, {}};
  for (float side : {1.0f, -1.0f}) {
    auto at = [side](float s, float t) {
      float z = kTail + s * (kNose - kTail), r = FuselageRadius(z);
      return Vec3{side * r * std::sin(kPi * t), FuselageCentre(z) + 1.12f * r * std::cos(kPi * t),
                  z};
    };
    auto inside = [](float s, float) {
      float z = kTail + s * (kNose - kTail);
      return Vec3{0, FuselageCentre(z), z};
    };
    // Seen from either side, the texture reads from the tail to the nose... mirrored for the
    // left side so that the registration reads forwards on both.
    AddSurface(part, 48, 14, at, inside, [side](float s, float t, float& u, float& v) {
      u = side > 0 ? s : 1 - s;
      v = t;
    });
  }
  return part;
}

// An ellipsoid with radii r around centre c: s goes around the z axis, t from front to back.
void Ellipsoid(Part& part, Vec3 c, Vec3 r, const TexFn& texture, int steps = 16) {
  AddSurface(
      part, steps, steps,
      [=](float s, float t) {
        float a = 2 * kPi * s, b = kPi * t;
        return Vec3{c.x + r.x * std::sin(b) * std::cos(a), c.y + r.y * std::sin(b) * std::sin(a),
                    c.z + r.z * std::cos(b)};
      },
      [=](float, float) { return c; }, texture);
}
void Ellipsoid(Part& part, Vec3 c, Vec3 r, float u, float v, int steps = 16) {
  Ellipsoid(
      part, c, r, [=](float, float, float& tu, float& tv) { tu = u, tv = v; }, steps);
}

Part Canopy() {
  Part part{"Canopy", kGlassTexture, {}, {}};
  Ellipsoid(
      part, {0, 0.40f, 1.95f}, {0.40f, 0.32f, 1.0f},
      [](float s, float t, float& u, float& v) { u = s, v = t; }, 20);
  return part;
}

// A NACA 00xx half thickness at chord fraction x.
float Thickness(float x, float t) {
  return 5 * t *
         (0.2969f * std::sqrt(x) - 0.1260f * x - 0.3516f * x * x + 0.2843f * x * x * x -
          0.1036f * x * x * x * x);
}
// Around the aerofoil: t 0..0.5 upper surface leading to trailing edge, 0.5..1 back below.
void Aerofoil(float t, float& chordFraction, float& sign) {
  if (t <= 0.5f) {
    chordFraction = (1 - std::cos(2 * kPi * t)) / 2;
    sign = 1;
  } else {
    chordFraction = (1 + std::cos(2 * kPi * (t - 0.5f))) / 2;
    sign = -1;
  }
}

// A lifting surface along x (wing, tailplane): span 2 * half, chord and leading edge per |x|.
Part Wing(const char* name, float half, float rootChord, float tipChord, float rootLe, float sweep,
          float rootY, float dihedral, float thick, float vScale) {
  Part part{name, kWingTexture, {}, {}};
  auto at = [=](float s, float t) {
    float x = -half + 2 * half * s, ax = std::fabs(x), k = ax / half;
    float chord = rootChord + (tipChord - rootChord) * k;
    float tip = k > 0.97f ? std::sqrt(std::max(0.0f, (1 - k) / 0.03f)) : 1.0f;  // rounded tips
    float xc, sign;
    Aerofoil(t, xc, sign);
    float y = rootY + dihedral * ax + sign * Thickness(xc, thick) * chord * tip;
    return Vec3{x, y, rootLe - sweep * ax - xc * chord * (0.35f + 0.65f * tip)};
  };
  auto inside = [=](float s, float) {
    float x = -half + 2 * half * s, ax = std::fabs(x), k = ax / half;
    float chord = rootChord + (tipChord - rootChord) * k;
    return Vec3{x, rootY + dihedral * ax, rootLe - sweep * ax - 0.3f * chord};
  };
  AddSurface(part, 40, 24, at, inside, [=](float s, float t, float& u, float& v) {
    float xc, sign;
    Aerofoil(t, xc, sign);
    u = s;
    v = vScale * xc;
  });
  return part;
}

Part Fin() {
  Part part{"Fin", kFuselageTexture, {}, {}};
  const float baseY = 0.28f, height = 1.55f;
  auto at = [=](float s, float t) {
    float chord = 1.45f - 0.8f * s, le = -2.85f - 0.75f * s;
    float top = s > 0.96f ? std::sqrt(std::max(0.0f, (1 - s) / 0.04f)) : 1.0f;
    float xc, sign;
    Aerofoil(t, xc, sign);
    return Vec3{sign * Thickness(xc, 0.11f) * chord * top, baseY + height * s, le - xc * chord};
  };
  auto inside = [=](float s, float) {
    return Vec3{0, baseY + height * s, -2.85f - 0.75f * s - 0.3f * (1.45f - 0.8f * s)};
  };
  AddSurface(part, 20, 24, at, inside, [](float s, float t, float& u, float& v) {
    float xc, sign;
    Aerofoil(t, xc, sign);
    u = 0.02f + 0.12f * xc;
    v = 0.38f - 0.34f * s;
  });
  return part;
}

// Engine nacelle on the wing at x, with spinner and a three-blade propeller.
void Engine(Part& nacelle, Part& propeller, float x) {
  const float y = -0.22f, front = 2.15f, back = -0.45f;
  AddSurface(
      nacelle, 28, 16,
      [=](float s, float t) {
        float z = back + s * (front - back);
        float k = (z - back) / (front - back);  // 0 at the back, 1 at the front
        float r = 0.33f * std::sqrt(std::max(0.0f, std::sin(kPi * std::pow(k, 0.6f))));
        r = std::max(r, k > 0.5f ? 0.12f * std::sqrt(std::max(0.0f, 1 - k) * 40) : 0.0f);
        r = std::min(r, 0.33f);
        float a = 2 * kPi * t;
        return Vec3{x + r * std::cos(a), y + 1.05f * r * std::sin(a), z};
      },
      [=](float s, float) {
        return Vec3{x, y, back + s * (front - back)};
      },
      [](float, float, float& u, float& v) { u = 0.5f, v = 0.95f; });
  Ellipsoid(nacelle, {x, y, front + 0.08f}, {0.13f, 0.13f, 0.26f}, 0.5f, 0.95f, 12);
  for (int blade = 0; blade < 3; ++blade) {
    float angle = 2 * kPi * blade / 3 + 0.4f, c = std::cos(angle), s = std::sin(angle);
    const float length = 0.95f;
    AddSurface(
        propeller, 12, 12,
        [=](float a, float b) {
          // Blade cross-section: an ellipse 0.16 wide, 0.03 thick; outline tapering to the tip.
          float along = a * length,
                width = 0.09f * std::sqrt(std::max(0.0f, std::sin(kPi * (0.1f + 0.9f * a))));
          float w = width * std::cos(2 * kPi * b), th = 0.018f * std::sin(2 * kPi * b);
          // Blade axis (c, s) in the propeller disc, width across it, slightly pitched.
          return Vec3{x + along * c - w * s, y + along * s + w * c, front + 0.05f + th + 0.25f * w};
        },
        [=](float a, float) {
          return Vec3{x + a * length * c, y + a * length * s, front + 0.05f};
        },
        [](float, float, float& u, float& v) { u = 0.5f, v = 0.85f; });
  }
}

}  // namespace

std::vector<Part> BuildAircraft() {
  std::vector<Part> parts;
  parts.push_back(Fuselage());
  parts.push_back(Canopy());
  parts.push_back(Wing("Wing", 5.0f, 1.75f, 1.0f, 1.15f, 0.04f, -0.32f, 0.07f, 0.15f, 0.8f));
  parts.push_back(Wing("Tailplane", 1.85f, 0.95f, 0.62f, -3.05f, 0.12f, 0.33f, 0.0f, 0.10f, 0.8f));
  parts.push_back(Fin());
  Part nacelles{"Nacelles", kWingTexture, {}, {}};
  Part propellers{"Propellers", kWingTexture, {}, {}};
  for (float x : {-1.9f, 1.9f}) Engine(nacelles, propellers, x);
  parts.push_back(std::move(nacelles));
  parts.push_back(std::move(propellers));
  return parts;
}

std::string XFileText(const std::vector<Part>& parts) {
  std::string text = "xof 0303txt 0032\n// The demo aircraft, made by modelgen.\n";
  for (const Part& part : parts) text += MeshText(part);
  return text;
}

}  // namespace modelgen
