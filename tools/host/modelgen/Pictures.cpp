/*
 * Paints the demo aircraft's textures and a landscape backdrop, and packs RGB bytes as a simulator
 * texture, a BMP or a JPEG. The painters place everything by fractions of the width and height, so
 * a picture keeps its layout at any size, and later shapes cover earlier ones. Their result is 3
 * bytes per pixel, which the encoders take together with the same width and height. The bands on
 * the fuselage, wing and glass must stay in step with the texture coordinates in Aircraft.cpp.
 */
#include "Pictures.h"

#include <cmath>

#include "Aircraft.h"
#include "Fs70File.h"
#include "canvas.h"
#include "font5x7.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace modelgen {
namespace {

using artgen::Canvas;
using artgen::Rgb;

// Channels keep the 0..255 scale: 0x1F3A93 becomes 31, 58, 147.
Rgb Colour(uint32_t rgb) {
  return {float(rgb >> 16 & 0xFF), float(rgb >> 8 & 0xFF), float(rgb & 0xFF)};
}
// The colour is captured by value, so the paint stays valid after this function returns.
artgen::Paint Flat(Rgb c) {
  return [c](float, float) { return c; };
}

const Rgb kWhite{246, 246, 244};
const Rgb kLightGrey{206, 208, 212};
const Rgb kGlass{38, 52, 70};
const Rgb kPropeller{52, 54, 58};
constexpr float kPiF = 3.14159265f;

}  // namespace

const std::vector<Livery>& DemoLiveries() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Livery> liveries = {
      {"texture", "N64VM", 0x1F3A93, 0xC8A03C},
      {"texture.N64DX", "N64DX", 0xB3202A, 0x2A2A2A},
      {"texture.N64CL", "N64CL", 0x1E7B3C, 0xE0C020},
  };
  return liveries;
}

std::vector<uint8_t> PaintFuselage(const Livery& livery, int width, int height) {
  Canvas c(width, height);
  const float w = float(width), h = float(height);
  const Rgb main = Colour(livery.main), accent = Colour(livery.accent);
  c.Rect(0, 0, w, h, Flat(kWhite));
  c.Rect(0, 0.75f * h, w, h, Flat(kLightGrey));    // belly
  c.Rect(0, 0.46f * h, w, 0.56f * h, Flat(main));  // cheat line
  c.Rect(0, 0.58f * h, w, 0.61f * h, Flat(accent));
  c.Rect(0, 0, 0.16f * w, 0.42f * h, Flat(main));  // tail colour (the fin takes it)
  // The fin samples u 0.02..0.14, so only the part of this stripe from 0.135 on shows there, as a
  // thin line at the trailing edge.
  c.Rect(0.135f * w, 0, 0.15f * w, 0.42f * h, Flat(accent));
  // Cabin windows, then the cockpit's side window; the canopy takes the glass colour.
  for (int i = 0; i < 4; ++i) {
    // Windows start at 0.50, 0.555, 0.61 and 0.665 with gaps of 0.015; the last ends at 0.705,
    // clear of the cockpit window at 0.73.
    float x0 = (0.50f + 0.055f * i) * w;
    c.Rect(x0, 0.31f * h, x0 + 0.04f * w, 0.41f * h, Flat(kGlass));
  }
  c.Rect(0.73f * w, 0.30f * h, 0.80f * w, 0.42f * h, Flat(kGlass));
  // The scale follows the texture height: 1.25 at 64 pixels, 5 at 256.
  artgen::DrawText(c, 0.34f * w, 0.27f * h, h / 64.0f * 1.25f, Rgb{25, 25, 30}, livery.registration,
                   artgen::Align::kCentre);
  return c.ToRgb8();
}

// Here u runs from wing tip to wing tip and v is 0.8 times the chord fraction, the same for the
// upper and lower surface. The tailplane uses this area too, so it gets the same tips and line.
std::vector<uint8_t> PaintWing(const Livery& livery, int width, int height) {
  Canvas c(width, height);
  const float w = float(width), h = float(height);
  const Rgb main = Colour(livery.main);
  c.Rect(0, 0, w, h, Flat(kWhite));
  c.Rect(0, 0, 0.05f * w, 0.8f * h, Flat(main));  // wing tips
  c.Rect(0.95f * w, 0, w, 0.8f * h, Flat(main));
  // 0.6 / 0.8 puts the line at three quarters of the chord.
  c.Rect(0, 0.6f * h, w, 0.62f * h, Flat(kLightGrey));  // flap and aileron line
  // The propellers sample v 0.85 and the nacelles 0.95, the middle of their bands, which leaves a
  // margin when the texture is filtered.
  c.Rect(0, 0.82f * h, w, 0.88f * h, Flat(kPropeller));
  c.Rect(0, 0.90f * h, w, h, Flat(main));  // nacelles and spinners
  return c.ToRgb8();
}

std::vector<uint8_t> PaintBackground(int width, int height) {
  Canvas c(width, height);
  const float w = float(width), h = float(height), horizon = 0.6f * h;
  c.Rect(0, 0, w, horizon, [&](float, float y) {
    return artgen::Mix(Rgb{40, 92, 170}, Rgb{178, 208, 236}, y / horizon);
  });
  // Clouds: clusters of soft discs.
  const float clouds[][3] = {{0.18f, 0.22f, 1.0f},
                             {0.46f, 0.14f, 0.8f},
                             {0.72f, 0.30f, 1.2f},
                             {0.90f, 0.12f, 0.7f},
                             {0.34f, 0.40f, 0.6f}};
  for (const auto& cl : clouds)
    for (int k = 0; k < 7; ++k) {
      // k - 3 centres the seven discs on the cloud's position. The sines and cosines of k only
      // vary height and radius, so the picture is the same on each run.
      float cx = (cl[0] + 0.035f * (k - 3) * cl[2]) * w;
      float cy = (cl[1] + 0.012f * std::sin(k * 1.7f)) * h;
      float r = (0.030f + 0.012f * std::cos(k * 2.3f)) * cl[2] * w;
      c.Disc(cx, cy, r, Flat(Rgb{250, 250, 252}), 0.8f);
    }
  // Distant hills, then fields in bands that close up towards the horizon.
  c.Rect(0, horizon - 0.06f * h, w, horizon, [&](float x, float y) {
    float ridge =
        horizon - (0.03f + 0.025f * std::sin(x / w * 9.0f) + 0.01f * std::sin(x / w * 23.0f)) * h;
    // Above the ridge the sky gradient is painted again, so the rectangle leaves no edge. A change
    // to the sky colours has to be made in both places.
    return y > ridge ? Rgb{104, 128, 126}
                     : artgen::Mix(Rgb{40, 92, 170}, Rgb{178, 208, 236}, y / horizon);
  });
  c.Rect(0, horizon, w, h, [&](float x, float y) {
    float depth = (y - horizon) / (h - horizon);  // 0 at the horizon
    // The logarithm makes bands thin at the horizon and wide in front: depth 0.01 is already in
    // band 1, 0.5 in band 9 and 1 in band 11.
    float band = std::floor(std::log(depth * 40 + 1) * 3.0f);
    // Fields widen from 5% of the width at the horizon to 105% at the bottom. Adding 100 keeps the
    // column number positive (-10 becomes 90) and, being even, leaves the light and dark pattern
    // as it is.
    bool light = (int(band) + int(std::floor((x - w / 2) / (w * (0.05f + depth)) + 100))) % 2 == 0;
    Rgb field = light ? Rgb{108, 150, 72} : Rgb{86, 128, 60};
    // Fades from a hazy green to the full field colour, reached at depth 0.25; the clamp holds it
    // there.
    return artgen::Mix(Rgb{120, 150, 110}, field, std::min(1.0f, depth * 4));
  });
  // The runway running from the foreground to the horizon.
  c.Polygon({0.47f * w, horizon, 0.53f * w, horizon, 0.75f * w, h, 0.25f * w, h},
            Flat(Rgb{92, 94, 98}));
  c.Polygon({0.498f * w, horizon, 0.502f * w, horizon, 0.51f * w, h, 0.49f * w, h},
            Flat(Rgb{235, 235, 235}));
  return c.ToRgb8();
}

std::vector<uint8_t> PaintGlass(int width, int height) {
  Canvas c(width, height);
  const float w = float(width), h = float(height);
  // Tinted glass, darker below (u runs around the canopy: 0.25 is its top), with a reflection
  // of the sky along the top and the frame of the windscreen across the front.
  c.Rect(0, 0, w, h, [&](float x, float) {
    // One full period over the width, so both edges have the same colour and no seam shows where
    // they meet on the canopy.
    float up = std::cos(2 * kPiF * (x / w - 0.25f));  // 1 on top, -1 below
    return artgen::Mix(Rgb{28, 40, 58}, Rgb{92, 128, 160}, 0.5f + 0.5f * up);
  });
  c.Rect(0.20f * w, 0.05f * h, 0.30f * w, 0.8f * h, Flat(Rgb{170, 196, 220}), 0.45f);
  // Drawn after the reflection so that the frame crosses it unbroken.
  c.Rect(0, 0.30f * h, w, 0.33f * h, Flat(Rgb{60, 62, 66}));
  return c.ToRgb8();
}

std::vector<uint8_t> SimulatorTexture(const std::vector<uint8_t>& rgb, int width, int height) {
  const uint32_t dataBytes = uint32_t(width) * uint32_t(height) * 4;
  auto header =
      fs70::MakeHeader(fs70::DataKind::Argb32, uint32_t(width), uint32_t(height), dataBytes);
  std::vector<uint8_t> out(header.begin(), header.end());
  // Rows bottom-up as in every BMP file; pixels as the A8R8G8B8 surface holds them.
  for (int y = height; y-- > 0;)
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &rgb[3 * (size_t(y) * width + x)];
      // B, G, R, A is a 32-bit ARGB value in little-endian order. Alpha is fixed at opaque, as the
      // input has none.
      out.insert(out.end(), {p[2], p[1], p[0], 0xFF});
    }
  return out;
}

namespace {

// stb hands over the file in pieces, so each call has to add to the end of the vector passed as
// context.
void Append(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(context);
  bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

}  // namespace

std::vector<uint8_t> Bmp24(const std::vector<uint8_t>& rgb, int width, int height) {
  std::vector<uint8_t> out;
  // Takes the rows top to bottom; stb does the flip and the row padding of the BMP format itself.
  stbi_write_bmp_to_func(Append, &out, width, height, 3, rgb.data());
  return out;
}

std::vector<uint8_t> Jpeg(const std::vector<uint8_t>& rgb, int width, int height) {
  std::vector<uint8_t> out;
  // The lambda captures nothing, so it converts to the plain function pointer stb expects; the
  // vector travels through the context. The last argument is the quality, out of 100.
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                      static_cast<uint8_t*>(data) + size);
      },
      &out, width, height, 3, rgb.data(), 90);
  return out;
}

}  // namespace modelgen
