/*
 * Paints the bitmap kinds and synthesises the wave kind from an item's parameters. DrawItem looks
 * the kind up by name, gives Params the keys that kind accepts and calls its drawing function,
 * which layers shapes from back to front. A bad parameter does not stop the drawing: the error
 * stays in Params and is checked afterwards, so the canvas is only meaningful when DrawItem
 * returns true. SynthesiseWave checks its parameters before it makes samples. Noise depends only
 * on position and salt, so the same item gives the same pixels and samples each time.
 */
#include "kinds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>

#include "file_formats.h"
#include "font5x7.h"
#include "params.h"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;
const Rgb kWhite{240, 240, 240};
const Rgb kTransparent{0, 0, 0};

// Deterministic per-pixel noise in -1..1.
float Noise(int x, int y, uint32_t salt) {
  // Unsigned arithmetic wraps by definition, so large products and negative coordinates are fine
  // here.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 16 bits map 0 to -1 and 65535 to 1.
  return (h & 0xFFFF) / 32767.5f - 1.0f;
}

// Brushed metal lit from the top left: k runs from light (0) to dark (1) across the disc.
Paint Metal(float cx, float cy, float r, const Rgb& base) {
  return [=](float x, float y) {
    // The sum of both offsets makes the light run diagonally: t is 0.5 at the centre, where the
    // base colour is unchanged, and the factor goes from 1.35 at the top left to 0.65 at the
    // bottom right.
    float t = ((x - cx) + (y - cy)) / (2.0f * r) + 0.5f;
    return Scale(base, 1.35f - 0.7f * std::min(1.0f, std::max(0.0f, t)));
  };
}

// Wraps a plain colour for the shapes that accept only a Paint.
Paint Solid(const Rgb& c) {
  return [c](float, float) { return c; };
}

// Black stands for no background: nothing is painted, so the pixels keep alpha 0 and come out
// transparent. A colour such as (1, 0, 0) is painted.
void Background(Canvas& c, const Rgb& bg) {
  if (bg.r + bg.g + bg.b > 0) c.Rect(0, 0, float(c.Width()), float(c.Height()), Solid(bg));
}

// The disc goes first, then a one-pixel dark rim, then the slanted slot across both.
void Screw(Canvas& c, float x, float y, float r) {
  c.Disc(x, y, r, Metal(x, y, r, Rgb{150, 150, 155}));
  c.Ring(x, y, r - 1.0f, r, Rgb{60, 60, 64});
  c.Line(x - r * 0.7f, y + r * 0.3f, x + r * 0.7f, y - r * 0.3f, std::max(1.0f, r * 0.3f),
         Rgb{50, 50, 54});
}

// A dial face with a metal bezel; the face spans radius r.
void DialFace(Canvas& c, float cx, float cy, float r, const Rgb& face) {
  // The bezel lies outside r, so a caller must leave at least 3 pixels, or 8 percent of r, around
  // the face.
  float bezel = std::max(3.0f, r * 0.08f);
  c.Disc(cx, cy, r + bezel, Metal(cx, cy, r + bezel, Rgb{120, 122, 128}));
  c.Disc(cx, cy, r, [=](float x, float y) {
    // d is 0 at the centre and 1 at the rim, so the face dims from 1.25 to 0.9 of its colour.
    float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r;
    return Scale(face, 1.25f - 0.35f * d);
  });
}

// ---- kinds ----------------------------------------------------------------------------------

void Blank(const ArtItem& it, Canvas& c, Params& p) {
  Background(c, p.Colour("colour", Rgb{48, 48, 48}));
}

// Flat shapes in their own colours, for instrument cards and symbols: discs, lines, filled
// polygons and radial ticks (angles 0 = up, clockwise).
void Shapes(Canvas& c, Params& p) {
  // Holds the numbers of the entry being drawn, so they must be used before the next entry is
  // parsed.
  std::vector<float> v;
  // n numbers, then RRGGBB; n 0: as many numbers as there are before the colour.
  auto numbersAndColour = [&](const char* key, const std::string& s, size_t n, Rgb* colour) {
    // The colour is the last field, so the last comma separates it from the numbers however many
    // there are.
    const size_t cut = s.rfind(',');
    if (cut == std::string::npos) {
      p.Fail(std::string(key) + "=" + s + " needs numbers and a colour");
      return false;
    }
    const std::string numbers = s.substr(0, cut);
    // One more than the commas: "0,0,10,0,5,8" has five commas and six numbers.
    if (n == 0) n = size_t(std::count(numbers.begin(), numbers.end(), ',')) + 1;
    return p.Numbers(key, numbers, n, &v) && p.ParseColour(key, s.substr(cut + 1), colour);
  };
  Rgb colour;
  // Entries are painted type by type, discs first and ticks last, whatever their order in the
  // manifest. A disc can therefore never cover a line of the same item.
  for (const std::string& s : p.All("disc"))  // cx,cy,r,RRGGBB
    if (numbersAndColour("disc", s, 3, &colour)) c.Disc(v[0], v[1], v[2], Solid(colour));
  for (const std::string& s : p.All("poly")) {  // x0,y0,x1,y1,x2,y2[,...],RRGGBB
    if (!numbersAndColour("poly", s, 0, &colour)) continue;
    // An odd count would leave an x without its y, and fewer than six numbers make no area.
    if (v.size() < 6 || v.size() % 2 != 0) {
      p.Fail("poly=" + s + " needs three or more x,y points");
      continue;
    }
    // Polygon joins the last point to the first by itself, so the repeated point adds just a
    // zero-length edge, which cannot change the inside-test.
    v.push_back(v[0]), v.push_back(v[1]);  // closed
    c.Polygon(v, Solid(colour));
  }
  for (const std::string& s : p.All("line"))  // x0,y0,x1,y1,width,RRGGBB
    if (numbersAndColour("line", s, 5, &colour)) c.Line(v[0], v[1], v[2], v[3], v[4], colour);
  for (const std::string& s : p.All("rlabel")) {
    // cx,cy,r,angle,scale,RRGGBB,TEXT: centred at r along angle, its top turned outwards.
    size_t cut = 0;
    // Walks to the sixth comma. What follows is the text, which may itself contain commas.
    for (int i = 0; i < 6 && cut != std::string::npos; ++i) cut = s.find(',', cut ? cut + 1 : 0);
    if (cut == std::string::npos || !numbersAndColour("rlabel", s.substr(0, cut), 5, &colour)) {
      p.Fail("rlabel=" + s + " needs cx,cy,r,angle,scale,RRGGBB,TEXT");
      continue;
    }
    // The angle is used twice, for the place and for the turn: centre 50,50 with r 40 and angle 90
    // puts the text at (90, 50), turned a quarter clockwise.
    DrawTextTurned(c, v[0] + DirX(v[3]) * v[2], v[1] + DirY(v[3]) * v[2], v[4], colour,
                   s.substr(cut + 1), v[3]);
  }
  for (const std::string& s : p.All("tick")) {  // cx,cy,r,angle,length,width,RRGGBB: outwards
    if (!numbersAndColour("tick", s, 6, &colour)) continue;
    // The tick starts at r and ends at r + length, so r is its inner end.
    const float a = v[3], r0 = v[2], r1 = v[2] + v[4];
    c.Line(v[0] + DirX(a) * r0, v[1] + DirY(a) * r0, v[0] + DirX(a) * r1, v[1] + DirY(a) * r1, v[5],
           colour);
  }
}

// Layers a panel's details in a fixed order: dial faces, marks and arcs, then sunken windows,
// knobs and keys, then the free shapes, and labels last so that no other detail hides them. Within
// one key, entries are painted in the order in which All returns them.
void PanelDecorations(Canvas& c, Params& p, const Rgb& fg, const Rgb& accent) {
  std::vector<float> v;
  for (const std::string& s : p.All("ring"))
    if (p.Numbers("ring", s, 3, &v)) DialFace(c, v[0], v[1], v[2], Rgb{30, 32, 36});
  for (const std::string& s : p.All("mark")) {
    // cx,cy,r,angle,length: a tick pointing outwards from radius r.
    if (!p.Numbers("mark", s, 5, &v)) continue;
    float a = v[3];
    // The mark runs from r to r + length, so with the radius of a ring it starts on the edge of
    // the face and crosses the bezel.
    c.Line(v[0] + DirX(a) * v[2], v[1] + DirY(a) * v[2], v[0] + DirX(a) * (v[2] + v[4]),
           v[1] + DirY(a) * (v[2] + v[4]), 4.0f, fg);
  }
  for (const std::string& s : p.All("arc"))  // cx,cy,r,a0,a1: an accent-coloured arc
    if (p.Numbers("arc", s, 5, &v)) c.Arc(v[0], v[1], v[2], v[3], v[4], 5.0f, accent);
  for (const std::string& s : p.All("recess")) {
    // x,y,w,h: a dark window sunk into the panel (a display's glass).
    if (!p.Numbers("recess", s, 4, &v)) continue;
    // The dark surround reaches two pixels beyond the given box on each side; the glass itself has
    // exactly the given size.
    c.Rect(v[0] - 2, v[1] - 2, v[0] + v[2] + 2, v[1] + v[3] + 2, Solid(Rgb{20, 21, 24}));
    c.Rect(v[0], v[1], v[0] + v[2], v[1] + v[3], Solid(Rgb{8, 10, 16}));
  }
  for (const std::string& s : p.All("window")) {
    // x,y,w,h,RRGGBB: a display window of that colour sunk into the panel (a clock's LCD).
    size_t cut = s.rfind(',');
    Rgb col;
    // The missing comma has to be ruled out first, because the two substr calls depend on cut.
    if (cut == std::string::npos || !p.Numbers("window", s.substr(0, cut), 4, &v) ||
        !p.ParseColour("window", s.substr(cut + 1), &col))
      continue;
    // Same surround as a recess, but the glass is shaded from 1.08 of its colour at the top to
    // 0.92 at the bottom.
    c.Rect(v[0] - 2, v[1] - 2, v[0] + v[2] + 2, v[1] + v[3] + 2, Solid(Rgb{20, 21, 24}));
    c.Rect(v[0], v[1], v[0] + v[2], v[1] + v[3],
           [=](float, float y) { return Scale(col, 1.08f - 0.16f * (y - v[1]) / v[3]); });
  }
  for (const std::string& s : p.All("knobface")) {
    // cx,cy,r: a knurled knob drawn on the panel (its pointer comes from a needle element).
    if (!p.Numbers("knobface", s, 3, &v)) continue;
    // A dark disc two pixels larger than the knob leaves a thin shadow around it.
    c.Disc(v[0], v[1], v[2] + 2, Solid(Rgb{18, 18, 20}));
    c.Disc(v[0], v[1], v[2], Metal(v[0], v[1], v[2], Rgb{70, 72, 78}));
    // 24 ridges at 15 degrees each close the circle; each covers the outer 14 percent of the
    // radius.
    for (int i = 0; i < 24; ++i)
      c.Line(v[0] + DirX(i * 15.0f) * v[2] * 0.86f, v[1] + DirY(i * 15.0f) * v[2] * 0.86f,
             v[0] + DirX(i * 15.0f) * v[2], v[1] + DirY(i * 15.0f) * v[2], 1.5f, Rgb{35, 36, 40});
  }
  for (const std::string& s : p.All("key")) {
    // x,y,w,h,TEXT: a key cap with its legend centred on it.
    size_t cut = 0;
    // Stops at the fourth comma, so a legend may contain commas.
    for (int i = 0; i < 4 && cut != std::string::npos; ++i) cut = s.find(',', cut ? cut + 1 : 0);
    if (cut == std::string::npos || !p.Numbers("key", s.substr(0, cut), 4, &v)) {
      p.Fail("key=" + s + " needs x,y,w,h,TEXT");
      continue;
    }
    const float x0 = v[0], y0 = v[1], x1 = v[0] + v[2], y1 = v[1] + v[3];
    // The full rectangle remains visible as a 1.5 pixel outline once the lighter cap is painted
    // inside it.
    c.Rect(x0, y0, x1, y1, Solid(Rgb{20, 20, 22}));
    c.Rect(x0 + 1.5f, y0 + 1.5f, x1 - 1.5f, y1 - 1.5f, [=](float, float y) {
      // The cap goes from 1.25 of its colour at the top edge to 0.75 at the bottom, which makes it
      // look raised.
      return Scale(Rgb{62, 64, 70}, 1.25f - 0.5f * (y - y0) / (y1 - y0));
    });
    // The legend as large as the key's height allows (at most 2), narrowed to fit its width.
    const std::string legend = s.substr(cut + 1);
    // A key 20 high gets (20 - 6) / 8 = 1.75, one 30 high is held at 2, and low keys start from 1.
    float scale = std::max(1.0f, std::min(2.0f, (v[3] - 6.0f) / 8.0f));
    const float room = v[2] - 4.0f, wide = TextWidth(legend, 1.0f);
    // Testing wide > 0 keeps an empty legend out of the division. With room 20 and a legend 40
    // wide at scale 1 the quotient is 0.5, which is raised to 0.6, so a very long legend can still
    // be wider than its key.
    if (wide > 0 && wide * scale > room) scale = std::max(0.6f, room / wide);
    // DrawText wants the top of the text, so half of the font's seven rows is taken off the
    // middle.
    DrawText(c, (x0 + x1) / 2, (y0 + y1) / 2 - 3.5f * scale, scale, fg, legend, Align::kCentre);
  }
  // Painted after the keys and before the labels, so shapes can cover a key but not a label.
  Shapes(c, p);
  // Both keys share one format; the leading 'a' is what selects the accent colour below.
  for (const char* key : {"label", "alabel"}) {
    for (const std::string& s : p.All(key)) {
      // x,y,scale,TEXT: TEXT is centred on x with its top at y.
      size_t cut = 0;
      for (int i = 0; i < 3 && cut != std::string::npos; ++i) cut = s.find(',', cut ? cut + 1 : 0);
      if (cut == std::string::npos || !p.Numbers(key, s.substr(0, cut), 3, &v)) {
        p.Fail(std::string(key) + "=" + s + " needs x,y,scale,TEXT");
        continue;
      }
      DrawText(c, v[0], v[1], v[2], key[0] == 'a' ? accent : fg, s.substr(cut + 1), Align::kCentre);
    }
  }
}

// Paints the plate with its grain and bevel, then the screws, then the details, so a decoration
// placed over a corner covers the screw there.
void Panel(const ArtItem& it, Canvas& c, Params& p) {
  Rgb base = p.Colour("colour", Rgb{74, 80, 88});
  Rgb fg = p.Colour("fg", Rgb{236, 236, 230});
  Rgb accent = p.Colour("accent", Rgb{240, 150, 30});
  // By default screws appear only if the shorter side is at least 48 pixels.
  bool screws = p.Num("screws", std::min(it.width, it.height) >= 48 ? 1 : 0, 0, 1) > 0;
  const float w = float(it.width), h = float(it.height);
  // One pixel up to a shorter side of 60, then a sixtieth of it: 240 gives 4.
  const float bevel = std::max(1.0f, std::min(w, h) / 60.0f);
  c.Rect(0, 0, w, h, [=](float x, float y) {
    // Fill asks for colours at pixel centres, so truncating gives the pixel's own column and row.
    // The second noise term ignores the column, which makes a whole row lighter or darker and
    // reads as brushing.
    int ix = int(x), iy = int(y);
    // Fine grain plus horizontal brushing that varies slowly down the panel.
    float k = 1.0f + 0.035f * Noise(ix, iy, 1) + 0.03f * Noise(0, iy, 2);
    // The light edges are tested first, so they win in the two corners where a light and a dark
    // edge meet.
    if (x < bevel || y < bevel)
      k *= 1.3f;
    else if (x >= w - bevel || y >= h - bevel)
      k *= 0.65f;
    return Scale(base, k);
  });
  if (screws) {
    // A shorter side of 200 gives screws of radius 5 with centres 11 pixels from the edges.
    float r = std::max(3.0f, std::min(w, h) / 40.0f), in = r * 2.2f;
    for (float sx : {in, w - in})
      for (float sy : {in, h - in}) Screw(c, sx, sy, r);
  }
  PanelDecorations(c, p, fg, accent);
}

// The caller decides once for the whole scale whether decimals are shown, so the numbers on a dial
// look alike.
std::string FormatValue(float v, bool integral) {
  char buf[32];
  if (integral)
    std::snprintf(buf, sizeof buf, "%ld", std::lround(v));
  else
    std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// Paints the face, then the coloured ranges, then ticks and numbers over them, and the label last.
// Values map linearly to angles, and max may be below min, in which case the numbers fall
// clockwise.
void Dial(const ArtItem& it, Canvas& c, Params& p) {
  float lo = p.Num("min", 0, -1e6f, 1e6f), hi = p.Num("max", 100, -1e6f, 1e6f);
  int majors = int(p.Num("ticks", 10, 1, 100));
  int minors = int(p.Num("minor", 5, 1, 10));
  // The default start depends on the sweep just read and centres the scale on the top: 270 runs
  // from -135 to 135 and leaves the gap at the bottom.
  float sweep = p.Num("sweep", 270, 10, 360), start = p.Num("start", -sweep / 2, -360, 360);
  // With more than 12 major ticks, every second one is numbered unless the item says otherwise.
  int every = int(p.Num("every", majors > 12 ? 2 : 1, 1, 50));
  Rgb face = p.Colour("colour", Rgb{28, 30, 34}), fg = p.Colour("fg", kWhite);
  std::string label = p.Str("label", "");
  Background(c, p.Colour("bg", kTransparent));
  // This records the error and drawing goes on; DrawItem then returns false.
  if (hi == lo) p.Fail("dial needs min != max");
  const float cx = it.width / 2.0f, cy = it.height / 2.0f;
  const float R = std::min(cx, cy) - 1.0f, r = R * 0.9f;
  DialFace(c, cx, cy, r, face);
  // On the default scale, 50 lies at 0 degrees (straight up) and 75 at 67.5.
  auto angleOf = [&](float v) { return start + sweep * (v - lo) / (hi - lo); };
  std::vector<float> v;
  for (const std::string& s : p.All("range"))  // v0,v1,RRGGBB as a coloured band
    if (p.Numbers("range", s.substr(0, s.rfind(',')), 2, &v)) {
      Rgb col;
      if (p.ParseColour("range", s.substr(s.rfind(',') + 1), &col))
        c.Arc(cx, cy, r * 0.86f, angleOf(v[0]), angleOf(v[1]), r * 0.07f, col);
    }
  bool integral = true;
  for (int i = 0; i <= majors; ++i) {
    // One fractional major value gives all the numbers a decimal: 0 to 100 in 8 ticks passes 12.5,
    // so zero prints as 0.0.
    float val = lo + (hi - lo) * i / majors;
    integral = integral && std::fabs(val - std::round(val)) < 1e-3f;
  }
  // The defaults give 50 steps of 5.4 degrees, every fifth of them a major tick.
  const int steps = majors * minors;
  const bool full = sweep >= 359.0f;
  for (int i = 0; i <= steps; ++i) {
    if (full && i == steps) break;  // a full circle's last tick is its first
    float a = start + sweep * i / steps;
    bool major = i % minors == 0;
    float len = major ? r * 0.15f : r * 0.08f;
    // Ticks grow inwards from two pixels inside the face's edge, towards the numbers at 0.66 r.
    c.Line(cx + DirX(a) * (r - 2), cy + DirY(a) * (r - 2), cx + DirX(a) * (r - 2 - len),
           cy + DirY(a) * (r - 2 - len),
           major ? std::max(2.0f, r * 0.035f) : std::max(1.0f, r * 0.015f), fg);
    int m = i / minors;
    // With 20 majors and every = 2, the numbers stand at ticks 0, 2, 4 and so on up to 20.
    if (major && m % every == 0) {
      float scale = std::max(1.0f, r / 55.0f);
      float tr = r * 0.66f;
      DrawText(c, cx + DirX(a) * tr, cy + DirY(a) * tr - TextHeight(scale) / 2, scale, fg,
               FormatValue(lo + (hi - lo) * m / majors, integral), Align::kCentre);
    }
  }
  if (!label.empty()) {
    float scale = std::max(1.0f, r / 70.0f);
    DrawText(c, cx, cy + r * 0.32f, scale, fg, label, Align::kCentre);
  }
}

// Draws a tapered pointer with a hub at the pivot. The defaults build on one another, so the pivot
// must be read before the length: a 100 x 20 needle pointing right gets width 5, its pivot at (10,
// 10) and length 89, which leaves one pixel free at the tip.
void Needle(const ArtItem& it, Canvas& c, Params& p) {
  bool up = p.Choice("dir", {"right", "up"}) == "up";
  const float w = float(it.width), h = float(it.height);
  // Sizes are taken along and across the needle, so the same formulas serve both directions.
  float across = up ? w : h, along = up ? h : w;
  float width = p.Num("width", std::max(2.0f, across / 4), 1, across);
  float px = p.Num("pivotx", up ? w / 2 : std::min(h / 2, w / 4), 0, w);
  float py = p.Num("pivoty", up ? h - std::min(w / 2, h / 4) : h / 2, 0, h);
  float length = p.Num("length", up ? py - 1 : w - px - 1, 1, along);
  float tail = p.Num("tail", 0, 0, along);
  Rgb col = p.Colour("colour", kWhite);
  // Build pointing right, then turn to up if asked: (dx, dy) -> (dy, -dx).
  auto at = [&](float dx, float dy, std::vector<float>& out) {
    // With up set, a point 10 along the needle lands at (px, py - 10), above the pivot because y
    // grows downwards.
    out.push_back(up ? px + dy : px + dx);
    out.push_back(up ? py - dx : py + dy);
  };
  std::vector<float> poly;
  // The outline runs along one flank to the tip and back along the other. It narrows to half the
  // width until one width before the end, then comes to a point.
  at(-tail, -width / 2, poly);
  at(length - width, -width / 4, poly);
  at(length, 0, poly);
  at(length - width, width / 4, poly);
  at(-tail, width / 2, poly);
  c.Polygon(poly, [=](float x, float y) {
    // side runs from -0.5 to 0.5 across the widest part, so the factor goes from 1.25 on one flank
    // to 0.95 on the other.
    float side = up ? (x - px) / width : (y - py) / width;  // light on one flank
    return Scale(col, 1.1f - 0.3f * side);
  });
  // Painted last, so the hub hides the needle's body around the pivot.
  c.Disc(px, py, width * 0.9f, Metal(px, py, width, Scale(col, 0.6f)));
}

void Knob(const ArtItem& it, Canvas& c, Params& p) {
  Rgb col = p.Colour("colour", Rgb{58, 60, 64});
  int ridges = int(p.Num("ridges", 24, 6, 120));
  float angle = p.Num("angle", 0, -360, 360);
  Background(c, p.Colour("bg", kTransparent));
  const float cx = it.width / 2.0f, cy = it.height / 2.0f, R = std::min(cx, cy) - 1.0f;
  std::vector<float> rim;
  // Points alternate between the full radius and 93 percent of it, giving the ridges: 24 of them
  // make 48 points 7.5 degrees apart.
  for (int i = 0; i < ridges * 2; ++i) {
    float a = 180.0f * i / ridges, rr = (i % 2) ? R * 0.93f : R;
    rim.push_back(cx + DirX(a) * rr);
    rim.push_back(cy + DirY(a) * rr);
  }
  c.Polygon(rim, Metal(cx, cy, R, col));
  c.Disc(cx, cy, R * 0.78f, [=](float x, float y) {
    // The highlight sits a quarter radius up and left of the centre; from there the factor falls
    // from 1.6 to 0.8.
    float d = std::hypot(x - (cx - R * 0.25f), y - (cy - R * 0.25f)) / (R * 1.1f);
    return Scale(col, 1.6f - 0.8f * std::min(1.0f, d));
  });
  // The pointer ends at 0.72 R and so stays on the cap, whose radius is 0.78 R.
  c.Line(cx + DirX(angle) * R * 0.2f, cy + DirY(angle) * R * 0.2f, cx + DirX(angle) * R * 0.72f,
         cy + DirY(angle) * R * 0.72f, std::max(2.0f, R * 0.1f), kWhite);
}

// A trim wheel seen edge-on: a knurled drum across the bitmap whose ridges stand at `frame`
// (0..8) of one ridge spacing, so nine frames shown in turn make it turn.
void TrimWheel(const ArtItem& it, Canvas& c, Params& p) {
  const Rgb col = p.Colour("colour", Rgb{40, 42, 46});
  const float frame = p.Num("frame", 0, 0, 8);
  const bool across = p.Choice("dir", {"vertical", "horizontal"}) == "horizontal";
  Background(c, p.Colour("bg", kTransparent));
  const float w = float(it.width), h = float(it.height);
  const float length = across ? w : h, depth = across ? h : w;
  // About 14 ridges fit along the wheel, but never closer than 6 pixels: a length of 140 gives a
  // spacing of 10.
  const float spacing = std::max(6.0f, length / 14.0f);
  // The drum: darker towards both edges of its turning direction.
  c.Rect(0, 0, w, h, [=](float x, float y) {
    // t runs from -1 to 1 along the turning direction, and squaring it darkens both ends alike,
    // from 1.45 in the middle to 0.55.
    const float t = ((across ? x : y) / length - 0.5f) * 2.0f;
    return Scale(col, 1.45f - 0.9f * t * t);
  });
  // Each frame moves the ridges by a ninth of the spacing, so a tenth frame would equal the first
  // and the loop has no jump. Starting one spacing early lets a ridge enter at the edge.
  for (float r = -spacing + spacing * frame / 9.0f; r < length + spacing; r += spacing) {
    const float t = (r / length - 0.5f) * 2.0f;
    // Ridges fade from 0.8 in the middle to 0.55 at the ends, where the drum has the same shade,
    // so they seem to vanish round the curve.
    const Rgb ridge = Scale(col, 0.55f + 0.25f * (1.0f - t * t));
    if (across)
      c.Line(r, depth * 0.06f, r, depth * 0.94f, std::max(1.5f, spacing * 0.3f), ridge);
    else
      c.Line(depth * 0.06f, r, depth * 0.94f, r, std::max(1.5f, spacing * 0.3f), ridge);
  }
}

// A control lever's knob on the end of its shaft, seen from above the quadrant: `shape` knob
// (throttle: a wide bar), prop (notched) or mixture (round ribbed), drawn in `colour`.
void Lever(const ArtItem& it, Canvas& c, Params& p) {
  const Rgb col = p.Colour("colour", Rgb{30, 30, 34});
  const std::string shape = p.Choice("shape", {"throttle", "prop", "mixture"});
  Background(c, p.Colour("bg", kTransparent));
  const float w = float(it.width), h = float(it.height), cx = w / 2;
  // The shaft starts at 45 percent of the height and is painted first, so the knob covers its
  // upper end.
  c.Rect(cx - w * 0.08f, h * 0.45f, cx + w * 0.08f, h,
         Metal(cx, h * 0.7f, w * 0.1f, Rgb{150, 152, 158}));
  if (shape == "mixture") {
    const float r = std::min(w, h * 0.9f) * 0.42f;
    c.Disc(cx, r + 1, r, Metal(cx, r + 1, r, col));
    for (int i = -2; i <= 2; ++i)
      c.Line(cx + i * r * 0.3f, 2, cx + i * r * 0.3f, 2 * r, 1.5f, Scale(col, 0.6f));
  } else {
    // The bar takes the upper half of the bitmap with a one-pixel margin at the top and sides.
    const float top = 1, bottom = h * 0.5f;
    c.Rect(1, top, w - 1, bottom, Metal(cx, (top + bottom) / 2, w / 2, col));
    if (shape == "prop")
      for (int i = 1; i < 4; ++i)
        c.Line(w * i / 4.0f, top + 2, w * i / 4.0f, bottom - 2, 2.0f, Scale(col, 0.55f));
    else
      c.Line(3, (top + bottom) / 2, w - 3, (top + bottom) / 2, 2.0f, Scale(col, 1.5f));
  }
}

// Both positions share the nut and the colours and differ only in where the tip lies, so swapping
// the two pictures moves just the lever.
void Switch(const ArtItem& it, Canvas& c, Params& p, bool up) {
  Rgb col = p.Colour("colour", Rgb{208, 212, 216});
  Background(c, p.Colour("bg", kTransparent));
  const float w = float(it.width), h = float(it.height), cx = w / 2, cy = h / 2;
  const float nut = std::min(w, h) * 0.24f;
  std::vector<float> hex;
  for (int i = 0; i < 6; ++i) {
    // Starting at 30 degrees puts a flat side of the hexagon at the top and bottom.
    hex.push_back(cx + DirX(30.0f + 60 * i) * nut);
    hex.push_back(cy + DirY(30.0f + 60 * i) * nut);
  }
  c.Polygon(hex, Metal(cx, cy, nut, Rgb{150, 152, 158}));
  c.Disc(cx, cy, nut * 0.6f, Solid(Rgb{40, 40, 44}));
  // The tip is 12 percent of the height from the top or the bottom: at 100 high, y = 12 or 88.
  const float tipY = up ? h * 0.12f : h * 0.88f;
  const float base = w * 0.09f, tip = w * 0.055f;
  auto chrome = [=](float x, float) {
    // The brightest line is slightly left of the middle; the right edge at the base falls to half
    // brightness.
    return Scale(col, 1.15f - 0.5f * std::fabs(x - cx + base * 0.3f) / base);
  };
  c.Polygon({cx - base, cy, cx - tip, tipY, cx + tip, tipY, cx + base, cy}, chrome);
  float ball = std::min(w * 0.12f, h * 0.1f);
  c.Disc(cx, tipY, ball, Metal(cx, tipY, ball, col));
}

// Lit and unlit lamps have the same geometry, so one can replace the other in place.
void Lamp(const ArtItem& it, Canvas& c, Params& p, bool on) {
  Rgb col = p.Colour("colour", Rgb{255, 176, 32});
  Background(c, p.Colour("bg", kTransparent));
  const float cx = it.width / 2.0f, cy = it.height / 2.0f, R = std::min(cx, cy) - 1.0f;
  c.Disc(cx, cy, R, Metal(cx, cy, R, Rgb{90, 92, 96}));
  const float r = R * 0.78f;
  c.Disc(cx, cy, r, [=](float x, float y) {
    float d = std::min(1.0f, std::hypot(x - cx, y - cy) / r);
    // Lit, the centre is 55 percent warm white and fades to the plain colour at the rim. Unlit,
    // the colour is dimmed to 0.32 at the centre and 0.2 at the rim.
    return on ? Mix(Scale(col, 1.0f), Rgb{255, 255, 235}, 0.55f * (1 - d))
              : Scale(col, 0.32f - 0.12f * d);
  });
  // The reflection is laid on translucently, much fainter when the lamp is off.
  c.Disc(cx - r * 0.35f, cy - r * 0.35f, r * 0.22f, Solid(Rgb{255, 255, 255}), on ? 0.65f : 0.18f);
}

void Handle(const ArtItem& it, Canvas& c, Params& p) {
  Rgb col = p.Colour("colour", Rgb{176, 30, 30});
  Rgb stripe = p.Colour("fg", Rgb{244, 244, 240});
  const bool up = p.Choice("dir", {"up", "right"}) == "up";
  // L is measured from the centre to the nearer edge, less two pixels, so the pointer fits in
  // either direction.
  const float cx = it.width / 2.0f, cy = it.height / 2.0f, L = std::min(cx, cy) - 2.0f;
  // Drawn in handle coordinates: u along the pointer, v across it (both in units of L).
  auto X = [=](float u, float v) { return up ? cx + v * L : cx + u * L; };
  // For a 100 x 100 handle pointing up, L is 48 and the tip (1, 0) lands at (50, 2).
  auto Y = [=](float u, float v) { return up ? cy - u * L : cy + v * L; };
  auto shade = [=](float x, float y) {
    float v = (up ? x - cx : y - cy) / L;  // lit from the -v side
    // Across the pointer v goes from -0.2 to 0.2, which takes the factor from 1.2 down to 0.75.
    return Scale(col, 1.2f - 0.45f * (v + 0.2f) / 0.4f);
  };
  // A tapered pointer, a rounded tail opposite, a hub at the pivot (the bitmap's centre).
  c.Polygon({X(1, 0), Y(1, 0), X(0.55f, 0.2f), Y(0.55f, 0.2f), X(-0.45f, 0.22f), Y(-0.45f, 0.22f),
             X(-0.45f, -0.22f), Y(-0.45f, -0.22f), X(0.55f, -0.2f), Y(0.55f, -0.2f)},
            shade);
  // Its radius equals the pointer's half width at that end, so the tail closes round without a
  // step.
  c.Disc(X(-0.45f, 0), Y(-0.45f, 0), L * 0.22f, shade);
  c.Line(X(0.25f, 0), Y(0.25f, 0), X(0.85f, 0), Y(0.85f, 0), std::max(2.0f, L * 0.07f), stripe);
  // The hub covers the inner part of the stripe's side of the body, and the screw goes on top of
  // it.
  c.Disc(cx, cy, L * 0.3f, Metal(cx, cy, L * 0.3f, Scale(col, 0.7f)));
  Screw(c, cx, cy, L * 0.12f);
}

std::vector<std::string> SplitLines(const std::string& text) {
  // Starting with one line means empty text still gives one empty line, and "A||B" gives three.
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '|')
      lines.emplace_back();
    else
      lines.back() += ch;
  }
  return lines;
}

void Placard(const ArtItem& it, Canvas& c, Params& p) {
  Rgb bg = p.Colour("colour", Rgb{230, 224, 204}), fg = p.Colour("fg", Rgb{32, 32, 32});
  std::vector<std::string> lines = SplitLines(p.Str("text", ""));
  const float w = float(it.width), h = float(it.height);
  size_t longest = 0;
  // The longest line is judged by its number of characters and then measured as that many letters
  // M.
  for (const std::string& l : lines) longest = std::max(longest, l.size());
  // The largest half-step scale that fits, unless given.
  const float b = std::max(1.0f, std::min(w, h) / 30.0f), t = std::max(1.0f, b * 0.8f);
  // Tries scales from 4 downwards in half steps and stops at 0.5 even if the text is still too
  // large there. A scale given in the item replaces the result.
  float fit = 4.0f;
  while (fit > 0.5f && (TextWidth(std::string(longest, 'M'), fit) > w - 4 * (b + t) ||
                        lines.size() * TextHeight(fit) * 1.4f > h - 8))
    fit -= 0.5f;
  float scale = p.Num("scale", fit, 0.5f, 32);
  c.Rect(0, 0, w, h,
         [=](float x, float y) { return Scale(bg, 1.0f + 0.02f * Noise(int(x), int(y), 7)); });
  // A printed frame just inside the edge (even-odd: outer minus inner rectangle).
  c.Polygon({b,     b,     w - b, b,         w - b,     h - b,     b,         h - b, b,     b,
             b + t, b + t, b + t, h - b - t, w - b - t, h - b - t, w - b - t, b + t, b + t, b + t},
            Solid(fg));
  const float lineH = TextHeight(scale) * 1.4f;
  // Each line is 1.4 text heights tall, and the 0.2 puts half of the spare space above the
  // letters. With text 10 high, two lines in a height of 60 take 28, so the first starts at 16 + 2
  // = 18.
  float y = (h - lineH * lines.size()) / 2 + TextHeight(scale) * 0.2f;
  for (const std::string& l : lines) {
    DrawText(c, w / 2, y, scale, fg, l, Align::kCentre);
    y += lineH;
  }
}

// A counter wheel: `count` cells stacked downwards, each showing the next digit from `first`
// (a drum strip for a moving image, or one cell per icon frame), shaded like a turning wheel.
void Digits(const ArtItem& it, Canvas& c, Params& p) {
  Rgb bg = p.Colour("colour", Rgb{20, 20, 22}), fg = p.Colour("fg", Rgb{240, 240, 236});
  const int count = int(p.Num("count", 1, 1, 64));
  const int first = int(p.Num("first", 0, 0, 9));
  // The cell height stays fractional, so the cells fill the strip exactly even if the height does
  // not divide by count.
  const float w = float(it.width), cell = float(it.height) / count;
  c.Rect(0, 0, w, float(it.height), [=](float, float y) {
    float t = std::fmod(y, cell) / cell;  // darker towards each cell's edges
    return Scale(bg, 1.15f - 0.5f * std::fabs(t - 0.5f));
  });
  float scale = 4.0f;
  // The digit must leave two pixels free across and three down in its cell, or the scale drops by
  // another half step, though not below 0.5.
  while (scale > 0.5f && (TextWidth("0", scale) > w - 2 || TextHeight(scale) > cell - 3))
    scale -= 0.5f;
  // Digits wrap after 9: first = 8 with count = 4 shows 8, 9, 0, 1.
  for (int i = 0; i < count; ++i)
    DrawText(c, w / 2, i * cell + (cell - TextHeight(scale)) / 2, scale, fg,
             std::string(1, char('0' + (first + i) % 10)), Align::kCentre);
}

// Pictures laid over other elements: transparent except for masks, bezel rings, filled boxes,
// frames, coloured arcs, dial ticks and texts, painted in that order.
void Overlay(const ArtItem&, Canvas& c, Params& p) {
  const Rgb fg = p.Colour("fg", kWhite);
  std::vector<float> v;
  auto colourAt = [&](const char* key, const std::string& s, size_t n, Rgb* out) {
    // n numbers, then RRGGBB.
    const size_t cut = s.rfind(',');
    // A false result makes the caller skip the entry, so v and the colour are used only when both
    // were parsed.
    if (cut == std::string::npos || !p.Numbers(key, s.substr(0, cut), n, &v)) return false;
    return p.ParseColour(key, s.substr(cut + 1), out);
  };
  Rgb colour;
  for (const std::string& s : p.All("mask")) {  // x,y,w,h,r,RRGGBB: a box with a round window
    if (!colourAt("mask", s, 5, &colour)) continue;
    const float x0 = v[0], y0 = v[1], x1 = v[0] + v[2], y1 = v[1] + v[3], r = v[4];
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The centre of the window is the centre of the box, and the test leaves the circle out.
    // Nothing is painted there, so what lies beneath the overlay shows through.
    c.Fill(
        Box{int(x0), int(y0), int(x1 + 0.999f), int(y1 + 0.999f)},
        [=](float x, float y) {
          return x >= x0 && x < x1 && y >= y0 && y < y1 &&
                 (x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r;
        },
        [=](float x, float y) { return Scale(colour, 1.0f + 0.02f * Noise(int(x), int(y), 9)); });
  }
  for (const std::string& s : p.All("ring")) {  // cx,cy,r0,r1,RRGGBB: a bezel, lit from above
    if (!colourAt("ring", s, 4, &colour)) continue;
    const float cx = v[0], cy = v[1], r0 = v[2], r1 = v[3];
    // Bounds are half-open and int() cuts off fractions, hence the larger margin on the right and
    // bottom.
    c.Fill(
        Box{int(cx - r1) - 1, int(cy - r1) - 1, int(cx + r1) + 2, int(cy + r1) + 2},
        [=](float x, float y) {
          const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
          return d2 >= r0 * r0 && d2 <= r1 * r1;
        },
        [=](float x, float y) {
          // k is 1.25 at the top of the outer edge, 1 at the height of the centre and 0.75 at the
          // bottom.
          const float k = 1.0f + 0.25f * (cy - y) / r1;  // brighter at the top edge
          return Scale(colour, k + 0.03f * Noise(int(x), int(y), 5));
        });
    c.Ring(cx, cy, r0 - 1.5f, r0, Scale(colour, 0.45f));  // the inner shadow line
  }
  for (const std::string& s : p.All("rect"))  // x,y,w,h,RRGGBB
    if (colourAt("rect", s, 4, &colour))
      c.Rect(v[0], v[1], v[0] + v[2], v[1] + v[3], Solid(colour));
  for (const std::string& s : p.All("frame")) {  // x,y,w,h,thickness,RRGGBB
    if (!colourAt("frame", s, 5, &colour)) continue;
    const float x0 = v[0], y0 = v[1], x1 = v[0] + v[2], y1 = v[1] + v[3], t = v[4];
    // Both rectangles are one outline. By the even-odd rule the inner one becomes a hole, and the
    // path between their corners is travelled once each way, so it cancels out and leaves no seam.
    c.Polygon({x0,     y0,     x1,     y0,     x1,     y1,     x0,     y1,     x0,     y0,
               x0 + t, y0 + t, x0 + t, y1 - t, x1 - t, y1 - t, x1 - t, y0 + t, x0 + t, y0 + t},
              Solid(colour));
  }
  for (const std::string& s : p.All("arc"))  // cx,cy,r,a0,a1,width,RRGGBB: a coloured band
    if (colourAt("arc", s, 6, &colour)) c.Arc(v[0], v[1], v[2], v[3], v[4], v[5], colour);
  auto tick = [&](float cx, float cy, float r, float a, float length) {
    // Ticks of length 10 or more are drawn thicker, so the long ones stand out as the main
    // divisions.
    c.Line(cx + DirX(a) * r, cy + DirY(a) * r, cx + DirX(a) * (r + length),
           cy + DirY(a) * (r + length), length >= 10 ? 3.0f : 2.0f, fg);
  };
  for (const std::string& s : p.All("mark"))  // cx,cy,r,angle,length: a dial tick in fg
    if (p.Numbers("mark", s, 5, &v)) tick(v[0], v[1], v[2], v[3], v[4]);
  for (const std::string& s : p.All("ticks")) {
    // cx,cy,r,a0,a1,n,length: n + 1 ticks spread evenly from angle a0 to a1 (a dial's scale).
    if (!p.Numbers("ticks", s, 7, &v)) continue;
    // At least one interval, since the loop divides by n. From -135 to 135 with n = 10 there are
    // 11 ticks, 27 degrees apart.
    const int n = std::max(1, int(v[5]));
    for (int i = 0; i <= n; ++i) tick(v[0], v[1], v[2], v[3] + (v[4] - v[3]) * i / n, v[6]);
  }
  // Texts after their leading numbers: `count` numbers, a comma, then the text.
  auto split = [&](const char* key, const std::string& s, size_t count, std::string* text) {
    size_t cut = std::string::npos;
    // Each round continues just after the comma found before, so cut ends on the comma that
    // follows the last number. Later commas belong to the text.
    for (size_t i = 0, from = 0; i < count; ++i, from = cut + 1)
      if ((cut = s.find(',', from)) == std::string::npos) break;
    if (cut == std::string::npos || !p.Numbers(key, s.substr(0, cut), count, &v)) return false;
    *text = s.substr(cut + 1);
    return true;
  };
  std::string text;
  for (const std::string& s : p.All("dlabel")) {
    // cx,cy,r,angle,scale,TEXT: a dial number centred on the point at r and angle from cx,cy.
    if (!split("dlabel", s, 5, &text)) {
      p.Fail("dlabel=" + s + " needs cx,cy,r,angle,scale,TEXT");
      continue;
    }
    // Unlike rlabel, this text stays upright at every angle; half its height is taken off to
    // centre it on the point.
    DrawText(c, v[0] + DirX(v[3]) * v[2], v[1] + DirY(v[3]) * v[2] - TextHeight(v[4]) / 2, v[4], fg,
             text, Align::kCentre);
  }
  // The shared shapes lie above the dial numbers but below the labels that follow.
  Shapes(c, p);
  for (const std::string& s : p.All("label")) {  // x,y,scale,TEXT in fg, centred on x
    size_t cut = 0;
    for (int i = 0; i < 3 && cut != std::string::npos; ++i) cut = s.find(',', cut ? cut + 1 : 0);
    if (cut == std::string::npos || !p.Numbers("label", s.substr(0, cut), 3, &v)) {
      p.Fail("label=" + s + " needs x,y,scale,TEXT");
      continue;
    }
    DrawText(c, v[0], v[1], v[2], fg, s.substr(cut + 1), Align::kCentre);
  }
}

}  // namespace

// This kind has no row in DrawItem's table, so an item of it must go to SynthesiseWave; DrawItem
// would report it as unknown.
bool IsWaveKind(const std::string& kind) { return kind == "wave"; }

// The canvas must already have the item's size, because the drawing functions place things by the
// item's width and height. error is written only on failure.
bool DrawItem(const ArtItem& it, Canvas* canvas, std::string* error) {
  using Draw = void (*)(const ArtItem&, Canvas&, Params&);
  // A row ties a name to its drawing function and accepted keys. A function that starts reading a
  // new key needs that key added to its row, and kinds that call Shapes list its keys as well.
  struct Kind {
    const char* name;
    std::vector<const char*> keys;
    Draw draw;
  };
  // Built once, on the first call. The small lambdas capture nothing, so they convert to plain
  // function pointers while fixing the up or on flag.
  static const std::vector<Kind> kKinds = {
      {"blank", {"colour"}, Blank},
      {"panel",
       {"colour", "fg", "accent", "screws", "ring", "mark", "arc", "label", "alabel", "recess",
        "window", "knobface", "key", "disc", "poly", "line", "tick", "rlabel"},
       Panel},
      {"dial",
       {"min", "max", "ticks", "minor", "sweep", "start", "every", "colour", "fg", "label", "bg",
        "range"},
       Dial},
      {"needle", {"dir", "width", "pivotx", "pivoty", "length", "tail", "colour"}, Needle},
      {"knob", {"colour", "ridges", "angle", "bg"}, Knob},
      {"switch_up",
       {"colour", "bg"},
       [](const ArtItem& i, Canvas& c, Params& p) { Switch(i, c, p, true); }},
      {"switch_down",
       {"colour", "bg"},
       [](const ArtItem& i, Canvas& c, Params& p) { Switch(i, c, p, false); }},
      {"lamp_on",
       {"colour", "bg"},
       [](const ArtItem& i, Canvas& c, Params& p) { Lamp(i, c, p, true); }},
      {"lamp_off",
       {"colour", "bg"},
       [](const ArtItem& i, Canvas& c, Params& p) { Lamp(i, c, p, false); }},
      {"handle", {"colour", "fg", "dir"}, Handle},
      {"placard", {"colour", "fg", "text", "scale"}, Placard},
      {"overlay",
       {"fg", "mask", "ring", "rect", "frame", "arc", "mark", "ticks", "dlabel", "label", "disc",
        "poly", "line", "tick", "rlabel"},
       Overlay},
      {"trimwheel", {"colour", "frame", "dir", "bg"}, TrimWheel},
      {"lever", {"colour", "shape", "bg"}, Lever},
      {"digits", {"colour", "fg", "count", "first"}, Digits},
  };
  for (const Kind& k : kKinds) {
    if (it.kind != k.name) continue;
    if (it.width < 1 || it.height < 1) {
      *error = "a bitmap needs a size of at least 1 x 1";
      return false;
    }
    Params p(it, k.keys);
    k.draw(it, *canvas, p);
    // Checked after drawing because the functions read their parameters as they go.
    if (!p.Ok()) *error = p.Error();
    return p.Ok();
  }
  *error = "unknown kind '" + it.kind + "'";
  return false;
}

bool SynthesiseWave(const ArtItem& it, std::vector<uint8_t>* file, std::string* error) {
  static const std::vector<const char*> kKeys = {"freq",     "ms",     "rate",   "bits",
                                                 "channels", "format", "volume", "shape"};
  Params p(it, kKeys);
  float freq = p.Num("freq", 1000, 1, 20000), ms = p.Num("ms", 100, 1, 60000);
  int rate = int(p.Num("rate", 22050, 4000, 96000));
  // The range is wider than PCM allows; the exact PCM sizes are checked below, and the ADPCM path
  // does not use this value.
  int bits = int(p.Num("bits", 16, 4, 16));
  int channels = int(p.Num("channels", 1, 1, 2));
  float volume = p.Num("volume", 0.5f, 0, 1);
  std::string format = p.Choice("format", {"pcm", "adpcm"});
  std::string shape = p.Choice("shape", {"sine", "square", "noise"});
  if (format == "pcm" && bits != 8 && bits != 16) p.Fail("pcm needs bits=8 or bits=16");
  if (format == "adpcm" && channels != 1) p.Fail("adpcm is mono only");
  // Must come before the encoders, which rely on these combinations having been ruled out.
  if (!p.Ok()) {
    *error = p.Error();
    return false;
  }
  // At least one frame, so the ramp length below is never zero: 100 ms at 22050 Hz is 2205 frames.
  const long frames = std::max(1L, std::lround(ms * rate / 1000.0f));
  // At 22050 Hz the ramp is 110.25 frames. A very short sound uses half its length instead, so the
  // two ramps meet in the middle.
  const float fade = std::min(frames / 2.0f, rate * 0.005f);  // 5 ms ramps: no clicks
  std::vector<float> samples;
  samples.reserve(static_cast<size_t>(frames * channels));
  for (long i = 0; i < frames; ++i) {
    // The position within the cycle, 0 up to 1, computed in double so that long tones keep their
    // pitch. The noise shape ignores it.
    double phase = std::fmod(double(freq) * i / rate, 1.0);
    float s = shape == "sine"     ? float(std::sin(2 * 3.14159265358979 * phase))
              : shape == "square" ? (phase < 0.5 ? 0.8f : -0.8f)
                                  : Noise(int(i), 0, 11);
    // The first and the last frame both get 1 / fade, so the envelope is symmetric, and in between
    // it is capped at 1.
    float env = std::min(1.0f, std::min((i + 1) / fade, (frames - i) / fade));
    // Channels carry the same value, interleaved as EncodeWavePcm expects.
    for (int ch = 0; ch < channels; ++ch) samples.push_back(s * volume * env);
  }
  *file = format == "pcm" ? EncodeWavePcm(samples, channels, rate, bits)
                          : EncodeWaveImaAdpcm(samples, rate);
  return true;
}

}  // namespace artgen
