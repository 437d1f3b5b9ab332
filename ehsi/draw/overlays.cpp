// The map memory badge with the legend of the enabled layers, and the advisory message bar.
#include <cstdio>

#include "draw_kit.h"
#include "layers.h"
#include "sn3308_display.h"

namespace {

// The badge centre also anchors the legend, whose rows start one kLegendRow below it, so the first
// enabled row lies at y 192.
constexpr float kBadgeX = 14, kBadgeY = 170, kLegendRow = 22;

// bits selects a row from the filter word; tag picks both its symbol and its entry in
// g_mapUndrawnByTag.
struct LegendRow {
  uint32_t bits;
  int32_t tag;
};
// In their order down the screen.
const LegendRow kLegend[6] = {{0x7, 1},    {0x3E0, 6},   {0x1C00, 4},
                              {0xE000, 3}, {0x70000, 2}, {0x180000, 5}};

}  // namespace

void MapMemoryBadge(int32_t index) {
  DrawLayer("MapMemoryBadge");
  if (index == 0) return;
  // For a regular octagon k is h times tan 22.5 degrees: 9.5 * 0.4142 = 3.935.
  const float h = 9.5f, k = 3.935f;  // half-size and half-side of the octagon
  const GfxPoint oct[8] = {{kBadgeX - k, kBadgeY - h}, {kBadgeX + k, kBadgeY - h},
                           {kBadgeX + h, kBadgeY - k}, {kBadgeX + h, kBadgeY + k},
                           {kBadgeX + k, kBadgeY + h}, {kBadgeX - k, kBadgeY + h},
                           {kBadgeX - h, kBadgeY + k}, {kBadgeX - h, kBadgeY - k}};
  UseColour(kColourAmber);
  FillPolygon(oct, 8, false);
  // Holds three characters and the terminator; snprintf cuts anything longer instead of
  // overrunning.
  char n[4];
  std::snprintf(n, sizeof n, "%d", int(index));
  TextStyleSet(15, false, kAlignCentre, false);
  TextAt(kColourBlack, kBadgeX, kBadgeY, n);
}

void MapLegend() {
  DrawLayer("MapLegend");
  const uint32_t modes = uint32_t(CurrentMapMemory().modes);
  float y = kBadgeY;
  for (const LegendRow& row : kLegend) {
    // A disabled layer skips the step in y too, so the enabled rows close up without gaps.
    if (!(modes & row.bits)) continue;
    y += kLegendRow;
    UseColour(g_mapUndrawnByTag[row.tag] > 0 ? kColourYellow : kColourAmber);
    SymbolDraw(row.tag, y, kBadgeX);
  }
}

void MessageBar(const char* text) {
  DrawLayer("MessageBar");
  UseColour(kColourBlack);
  FillBox(0, 0, 430, 25);
  TextStyleSet(16, true, kAlignCentre, false);
  TextAt(kColourYellow, 215, TextLineHeight() / 2 + 2, text);
}
