// The stand-in engine's screen: the unit's 320 x 234 display drawn with our renderer, scaled to
// the image it is given. Left: the active leg and its numbers, the CDI; right: the COM and NAV
// frequencies. The 4-bit screen buffer (where the gauge's hook stamps its marks) is laid over
// the picture last: nibble 0 is clear, the others come from a small palette.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gar_engine.h"
#include "raster_state.h"
#include "vector_font.h"

namespace {

const float kW = static_cast<float>(kEngScreenWidth), kH = static_cast<float>(kEngScreenHeight);
const double kPi = 3.141592653589793;
const uint32_t kBackground = 0x0A1020, kCyan = 0x40D0E0, kGreen = 0x40E060, kWhite = 0xF0F0F0,
               kGrey = 0x808890, kMagenta = 0xE040E0, kAmber = 0xF0B040;

// Sets line and fill together, so the helpers below can stroke or fill without caring which is
// used; the line colour takes the GfxSpread form.
void Colour(uint32_t rgb) {
  RasterState& g = Gfx();
  g.lineColour = GfxSpread(GfxRgb555(rgb));
  g.fillColour = GfxRgb555(rgb);
}

void Text(float x, float y, float size, uint32_t rgb, const char* text, float align = 0.0f) {
  Colour(rgb);
  FontSetStyle(size, Gfx().quality, align);
  FontDrawText(x, y, text);
}

void Line(float x0, float y0, float x1, float y1, uint32_t rgb) {
  Colour(rgb);
  GfxLine(GfxPoint{x0, y0}, GfxPoint{x1, y1});
}

void Box(float x0, float y0, float x1, float y1, uint32_t rgb) {
  Colour(rgb);
  GfxPathBegin();
  GfxPathAdd(x0, y0);
  GfxPathAdd(x1, y0);
  GfxPathAdd(x1, y1);
  GfxPathAdd(x0, y1);
  GfxPathAdd(x0, y0);
  GfxPathFill();
}

// khz is in kilohertz. COM keeps three decimals (118025 gives 118.025); NAV drops the last digit
// (110300 gives 110.30).
void Frequency(char* out, size_t size, int32_t khz, bool com) {
  if (com)
    std::snprintf(out, size, "%03d.%03d", khz / 1000, khz % 1000);
  else
    std::snprintf(out, size, "%03d.%02d", khz / 1000, khz % 1000 / 10);
}

// Rounds before the modulo, so 359.6 degrees becomes 360, then 0, and shows as 360; north is never
// shown as 0.
int Degrees(double rad) {
  int d = static_cast<int>(std::lround(rad * 180.0 / kPi)) % 360;
  if (d < 0) d += 360;
  return d == 0 ? 360 : d;
}

void Radios() {
  const RadioBlock& r = g_gar.radios;
  char f[16];
  Line(204, 0, 204, kH, kGrey);
  Text(210, 4, 11, kGrey, "COM");
  Frequency(f, sizeof f, r.comActive, true);
  Text(316, 22, 17, kGreen, f, 1.0f);
  Frequency(f, sizeof f, r.comStandby, true);
  // The standby frequency in cyan is the one the left knobs tune; knobOnNav swaps the two colours.
  Text(316, 44, 14, g_gar.knobOnNav ? kWhite : kCyan, f, 1.0f);
  Line(204, 62, kW, 62, kGrey);
  Text(210, 64, 11, kGrey, g_gar.cdiGps ? "NAV" : "VLOC");
  Frequency(f, sizeof f, r.navActive, false);
  Text(316, 82, 17, kGreen, f, 1.0f);
  Frequency(f, sizeof f, r.navStandby, false);
  Text(316, 104, 14, g_gar.knobOnNav ? kCyan : kWhite, f, 1.0f);
  Line(204, 124, kW, 124, kGrey);
  Text(210, 128, 11, kGrey, "GS");
  char v[24];
  std::snprintf(v, sizeof v, "%.0fKT", g_gar.position.groundSpeed * 1.943844);
  Text(316, 144, 14, kGreen, v, 1.0f);
  Text(210, 166, 11, kGrey, "TRK");
  std::snprintf(v, sizeof v, "%03d^", Degrees(g_gar.position.trueTrack));
  Text(316, 182, 14, kGreen, v, 1.0f);
}

// The deviation is clamped to -1..1, so the needle stops on the outermost mark, 5 * 16 = 80 units
// from cx. The centre has no mark.
void Cdi(float cx, float y, double deviation) {
  for (int i = -5; i <= 5; ++i) {
    const float x = cx + i * 16.0f;
    if (i) Box(x - 2, y - 2, x + 2, y + 2, kWhite);
  }
  if (deviation > 1.0) deviation = 1.0;
  if (deviation < -1.0) deviation = -1.0;
  const float needle = cx + static_cast<float>(deviation) * 80.0f;
  Box(needle - 2, y - 14, needle + 2, y + 14, kMagenta);
}

void Navigation() {
  const GarNavigation& n = g_gar.nav;
  char v[48];
  if (n.count == 0) {
    Text(100, 100, 14, kAmber, "NO FLIGHT PLAN", 0.5f);
    return;
  }
  const char* from = n.active > 0 ? n.plan[n.active - 1].ident : "";
  std::snprintf(v, sizeof v, "%s > %s", from, n.plan[n.active].ident);
  Text(100, 6, 15, kMagenta, v, 0.5f);
  Line(0, 28, 204, 28, kGrey);
  if (!n.navValid) {
    Text(100, 100, 14, kAmber, "NO POSITION", 0.5f);
    return;
  }
  // Cross-track is shown as a magnitude with its side in the unit: -3704 m reads 2.0NM R.
  const struct {
    const char* label;
    double value;
    const char* unit;
    bool degrees;
  } rows[] = {
      {"DTK", n.desiredTrack, "^", true},
      {"BRG", n.bearing, "^", true},
      {"DIS", n.distance / 1852.0, "NM", false},
      {"XTK", std::fabs(n.crossTrack) / 1852.0, n.crossTrack >= 0 ? "NM L" : "NM R", false}};
  float y = 36;
  for (const auto& r : rows) {
    Text(8, y, 12, kGrey, r.label);
    if (r.degrees)
      std::snprintf(v, sizeof v, "%03d%s", Degrees(r.value), r.unit);
    else
      std::snprintf(v, sizeof v, "%.1f%s", r.value, r.unit);
    Text(196, y - 2, 15, kGreen, v, 1.0f);
    y += 28;
  }
  // 9260 m is five nautical miles, so each mark stands for one. An aircraft 4630 m left of the leg
  // gives 0.5 and a needle 40 units to the right, the side to steer to.
  Cdi(100, 170, n.crossTrack / 9260.0);
  // An update leaves toFrom at 2 only with navValid false, which has returned above, so the rest
  // is FROM.
  Text(100, 192, 11, kWhite, n.toFrom == 0 ? "TO" : "FROM", 0.5f);
}

void FlightPlanPage() {
  const GarNavigation& n = g_gar.nav;
  Text(100, 6, 11, kCyan, "ACTIVE FLIGHT PLAN", 0.5f);
  Line(0, 26, 204, 26, kGrey);
  // Nine rows at most are drawn from the plan's start, the last at y 192.
  for (int i = 0; i < n.count && i < 9; ++i) {
    const uint32_t c = i == n.active ? kMagenta : kWhite;
    Text(12, 32.0f + i * 20.0f, 13, c, n.plan[i].ident);
  }
}

// Picks one buffer pixel per image pixel by integer scaling: in a 640-wide image x 101 maps to sx
// 50, the low nibble of byte 25 in its row.
void Overlay(uint16_t* pixels, int width, int height, int pitch) {
  static const uint32_t kPalette[16] = {0,        0x202020, 0x404040, 0x606060, 0x808080, 0xA0A0A0,
                                        0xC0C0C0, 0xE0E0E0, 0x40E060, 0x40D0E0, 0xE040E0, 0xF0B040,
                                        0x0A1020, 0x303840, 0xF0F0F0, 0xFFFFFF};
  for (int y = 0; y < height; ++y) {
    const int sy = y * static_cast<int>(kEngScreenHeight) / height;
    uint16_t* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                                static_cast<size_t>(y) * pitch);
    for (int x = 0; x < width; ++x) {
      const int sx = x * static_cast<int>(kEngScreenWidth) / width;
      const uint8_t b = g_gar.screen[sy * kEngScreenRowBytes + sx / 2];
      // The low nibble of a byte is its left pixel, as the hook's little-endian words lay it.
      const int nibble = (sx & 1) ? b >> 4 : b & 0xF;
      if (nibble) row[x] = GfxRgb555(kPalette[nibble]);
    }
  }
}

}  // namespace

void GarDrawScreen(uint16_t* pixels, int width, int height, int pitch, int quality) {
  // The hook stamps into this buffer, so it is cleared just before the call; otherwise marks from
  // the previous frame would remain. The hook runs even with the unit off.
  std::memset(g_gar.screen, 0, sizeof g_gar.screen);
  if (g_gar.hook) g_gar.hook();
  GfxInitTables();
  const double c = g_gar.contrast;
  // Contrast is clamped to 0..1 and brightens each background channel by up to 24: 0.5 adds 12,
  // turning 0x0A1020 into 0x161C2C. The largest sum, 0x20 + 24, fits in a byte, so no channel
  // carries into the next.
  const uint32_t lift = static_cast<uint32_t>((c < 0 ? 0 : (c > 1 ? 1 : c)) * 24);
  GfxSetClearColor(
      g_gar.unitOn ? static_cast<int>(kBackground + (lift << 16) + (lift << 8) + lift) : 0x010101,
      0);
  GfxSetDesignSizeClip(kW, kH);
  GfxBeginFrame(static_cast<unsigned>(width), static_cast<unsigned>(height));
  GfxSetTarget(pixels, pitch, 0);
  // With the unit off, the frame holds just the clear colour.
  if (Gfx().targetValid && g_gar.unitOn) {
    if (g_gar.page)
      FlightPlanPage();
    else
      Navigation();
    Radios();
  }
  GfxEndFrame();
  // The overlay writes straight into pixels, so it waits until the frame has ended and lies over
  // the finished drawing.
  if (g_gar.unitOn) Overlay(pixels, width, height, pitch);
}
