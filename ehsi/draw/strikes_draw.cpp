// Stormscope strikes on the map: the last minute's strikes whose time has come.
#include "clock.h"
#include "draw_kit.h"
#include "layers.h"
#include "sn3308_display.h"
#include "strike_buffer.h"

void StrikesDraw() {
  DrawLayer("StrikesDraw");
  const Sn3308Display& d = g_sn3308;
  const StrikeBuffer* buffer = d.frame.strikes;
  if (!buffer || !d.wxInstalled || d.stormMode == kStormOff) return;
  if (RangeNm(ActiveModeSet().sndlMapRangeIdx) < 20.0f) return;
  const uint32_t now = NowMs();
  const bool cell = d.stormMode == kStormCell;
  UseColour(kColourGreen);
  int32_t shown = 0;
  // Strikes are in time order: skip those older than a minute, stop at the first still ahead.
  for (int32_t i = buffer->tail & (kStrikeSlots - 1); i != (buffer->head & (kStrikeSlots - 1));
       i = (i + 1) & (kStrikeSlots - 1)) {
    const Strike& s = buffer->strikes[i];
    const int32_t age = int32_t(now - s.timeMs);
    if (age < 0) break;
    if (age > kStrikeLifetimeMs) continue;
    ++shown;
    const GfxPoint p = cell ? MapProject(s.rawLat, s.rawLon) : MapProject(s.shownLat, s.shownLon);
    if (!InsideMapClip(p)) continue;
    if (cell) {
      KitLine({p.x - 6, p.y}, {p.x + 6, p.y}, false);
      KitLine({p.x, p.y - 6}, {p.x, p.y + 6}, false);
    } else {
      KitLine({p.x - 4.25f, p.y - 4.25f}, {p.x + 4.25f, p.y + 4.25f}, false);
      KitLine({p.x - 4.25f, p.y + 4.25f}, {p.x + 4.25f, p.y - 4.25f}, false);
    }
  }
  g_strikeCountShown = shown;
}
