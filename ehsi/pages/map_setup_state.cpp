// Map set-up page: edits the scratchpad memory (memory 1) row by row and copies it into the
// memories M-1 to M-4 (memories 2 to 5).
#include <cstdio>

#include "button_repeat.h"
#include "page_kit.h"

namespace {

enum ItemKind { kFilterBit, kRunwayMinimum, kTacan, kNothing };

struct MapSetupItem {
  // Decides which field is used: bit matters only for kFilterBit, and kNothing leaves the button
  // without effect.
  ItemKind kind;
  uint32_t bit;
  const char* upper;  // the name, or its first line
  const char* lower;  // the name's second line, or null
};

struct MapSetupRow {
  int32_t legendTag;
  MapSetupItem shift, sync, ab;
};

// The rows in their order; SHIFT, SYNC and A-B toggle the first, second and third item.
const MapSetupRow kRows[8] = {
    {1,
     {kFilterBit, 0x1, "CIVIL", nullptr},
     {kFilterBit, 0x2, " MIL ", nullptr},
     {kFilterBit, 0x4, "PRIV ", nullptr}},
    {1,
     {kRunwayMinimum, 0, " LEN   ", " MIN   "},
     {kFilterBit, 0x8, "SURFC", "GRASS"},
     {kFilterBit, 0x10, "SURFC", "OTHER"}},
    {6,
     {kFilterBit, 0x20, " B ", nullptr},
     {kFilterBit, 0x40, " C ", nullptr},
     {kNothing, 0, nullptr, nullptr}},
    {6,
     {kFilterBit, 0x80, "MOA", nullptr},
     {kFilterBit, 0x100, "RESTR", nullptr},
     {kFilterBit, 0x200, "WARN", nullptr}},
    {4,
     {kFilterBit, 0x400, "ENRT", nullptr},
     {kFilterBit, 0x800, "SIDS", nullptr},
     {kFilterBit, 0x1000, "STARS", nullptr}},
    {3,
     {kFilterBit, 0x2000, " OM", nullptr},
     {kFilterBit, 0x4000, "L PWR", nullptr},
     {kFilterBit, 0x8000, "H PWR", nullptr}},
    {2,
     {kFilterBit, 0x10000, "HI LV", nullptr},
     {kFilterBit, 0x20000, "LO LV", nullptr},
     {kFilterBit, 0x40000, " TERM", nullptr}},
    {5,
     {kFilterBit, 0x80000, "ENA", "FPL"},
     {kFilterBit, 0x100000, "SYM", "FPL"},
     {kTacan, 0, "TACAN", nullptr}},
};

// 0 is SHIFT, 1 is SYNC, and other values give A-B.
const MapSetupItem& ItemOf(const MapSetupRow& row, int32_t which) {
  return which == 0 ? row.shift : which == 1 ? row.sync : row.ab;
}

// Returns a reference into the preferences, so each edit through it changes memory 1 at once.
SndlMapMemory& Scratchpad() { return sndlPrefs.sndlMapMem[1]; }

bool ItemOn(const MapSetupItem& item) {
  switch (item.kind) {
    case kFilterBit:
      return (uint32_t(Scratchpad().modes) & item.bit) != 0;
    case kRunwayMinimum:
      // Index 0 counts as off; the other runway minimums count as on.
      return Scratchpad().rwylIdx != 0;
    case kTacan:
      return sndlPrefs.displayTacan != 0;
    default:
      return false;
  }
}

void Toggle(const MapSetupItem& item) {
  switch (item.kind) {
    case kFilterBit:
      // XOR flips this one bit and keeps the rest: modes 0x5 with bit 0x4 becomes 0x1.
      Scratchpad().modes = int32_t(uint32_t(Scratchpad().modes) ^ item.bit);
      break;
    case kRunwayMinimum:
      // Steps through the eight minimums and wraps from 7 to 0.
      Scratchpad().rwylIdx = (Scratchpad().rwylIdx + 1) % 8;
      break;
    case kTacan:
      // This setting lives outside the map memories, so copying or clearing the scratchpad does
      // not touch it.
      sndlPrefs.displayTacan = !sndlPrefs.displayTacan;
      break;
    default:
      break;
  }
}

bool RowOn(const MapSetupRow& row) {
  return ItemOn(row.shift) || ItemOn(row.sync) || ItemOn(row.ab);
}

// The direction follows from which end is lower on the screen. Tip 160 and end 184 give a head
// from 160 to 172 and a shaft from 172 to 184; tip 305 and end 254 point the other way, with the
// shaft from 254 to 293.
void Arrow(float x0, float x1, float tipY, float endY) {
  const float mid = (x0 + x1) / 2, dir = endY > tipY ? 1.0f : -1.0f;
  const GfxPoint head[3] = {{mid, tipY}, {x1, tipY + 12 * dir}, {x0, tipY + 12 * dir}};
  FillPolygon(head, 3, false);
  FillBox(mid - 1.5f, dir > 0 ? tipY + 12 : endY, mid + 1.5f, dir > 0 ? endY : tipY - 12);
}

void ItemTexts(const MapSetupRow& row) {
  TextStyleSet(16, true, kAlignCentre, true);
  const float s = TextLineSpacing(), y0 = BottomLineY();
  const bool twoLines = row.shift.lower || row.sync.lower || row.ab.lower;
  // One two-line name raises all three names by a line, so their first lines and the states above
  // stay level.
  const float nameTop = twoLines ? y0 - s : y0;
  static const float kX[3] = {100, 215, 330};
  for (int32_t i = 0; i < 3; ++i) {
    const MapSetupItem& item = ItemOf(row, i);
    if (item.kind == kNothing) continue;
    TextAt(kColourYellow, kX[i], nameTop, item.upper);
    if (item.lower) TextAt(kColourYellow, kX[i], y0, item.lower);
    // The mask keeps the index within the eight labels even if the stored value is out of range.
    const char* state = item.kind == kRunwayMinimum ? kRunwayMinimumLabels[Scratchpad().rwylIdx & 7]
                        : ItemOn(item)              ? " ON  "
                                                    : " --  ";
    TextAt(kColourGreen, kX[i], nameTop - s, state);
  }
}

void Paint() {
  Sn3308Display& d = g_sn3308;
  char title[24];
  std::snprintf(title, sizeof title, "MAP SETUP %d", int(d.mapSetupRow + 1));
  PageTitle(d.mapSetupCopy ? "COPY TO MAP MEMORY" : title);
  EscText(kAlignLeft, 4, 80);
  for (int32_t r = 0; r < 8; ++r) {
    const float y = 170 + 22.0f * float(r);
    UseColour(kColourAmber);
    SymbolDraw(kRows[r].legendTag, y, 14);
    // The selected row shows a box with up and down arrows in place of the star, so its own on or
    // off state is seen in the item texts.
    if (r == d.mapSetupRow) {
      UseColour(kColourAmber);
      FillBox(26, y - 9, 42, y + 9);
      UseColour(kColourBlack);
      const GfxPoint up[3] = {{34, y - 7}, {38, y - 2}, {30, y - 2}};
      const GfxPoint down[3] = {{34, y + 7}, {30, y + 2}, {38, y + 2}};
      FillPolygon(up, 3, false);
      FillPolygon(down, 3, false);
    } else if (RowOn(kRows[r])) {
      TextStyleSet(26, false, kAlignCentre, false);
      TextAt(kColourAmber, 34, y + 5, "*");
    }
  }
  TextStyleSet(16, true, kAlignRight, true);
  const float s = TextLineSpacing();
  if (!d.mapSetupCopy) {
    TextAt(kColourYellow, 426, 80, "COPY");
    UseColour(kColourYellow);
    Arrow(410, 422, 160, 184);
    Arrow(410, 422, 305, 254);
    ItemTexts(kRows[d.mapSetupRow]);
  } else {
    TextAt(kColourYellow, 426, 80, "QUIT");
    TextAt(kColourYellow, 426, 80 + s, "COPY");
    TextAt(kColourYellow, 426, 185, "CLEAR");
    TextAt(kColourYellow, 426, 185 + s, "(HOLD");
    TextAt(kColourYellow, 426, 185 + 2 * s, "DFLT)");
    TextAt(kColourYellow, 426, 280 + 2 * s, "M-4");
    TextStyleSet(16, true, kAlignCentre, true);
    const float y = BottomLineY();
    TextAt(kColourYellow, 100, y, "M-1");
    TextAt(kColourYellow, 215, y, "M-2");
    TextAt(kColourYellow, 330, y, "M-3");
  }
  if (!MessageShowing()) RangeField();
}

// Copies the whole memory and ends copy mode, so each further copy needs COPY pressed again.
void CopyScratchpadTo(int32_t memory) {
  sndlPrefs.sndlMapMem[memory] = Scratchpad();
  g_sn3308.mapSetupCopy = 0;
}

// True when the button was handled (and so restarts the page's timer).
bool Button(DisplayEventWord word) {
  Sn3308Display& d = g_sn3308;
  const bool copy = d.mapSetupCopy != 0;
  const uint32_t code = ButtonOf(word);
  switch (code) {
    case 1:
      StopStateTimer();
      SndlGoto(kSndlNormal);
      return false;
    case 2:
      // The row stops at the first and last line instead of wrapping, and is locked in copy mode.
      if (!copy && d.mapSetupRow > 0) --d.mapSetupRow;
      return true;
    case 3:
      if (!copy && d.mapSetupRow < 7) ++d.mapSetupRow;
      return true;
    case 4:
    case 5:
    case 6:
      // In copy mode buttons 4, 5 and 6 write memories 2, 3 and 4, labelled M-1 to M-3. Otherwise
      // they toggle items 0, 1 and 2 of the selected row.
      if (copy)
        CopyScratchpadTo(int32_t(code) - 2);
      else
        Toggle(ItemOf(kRows[d.mapSetupRow], int32_t(code) - 4));
      // The filters may have changed, so the map lists are rebuilt in full.
      RebuildMapListsNow(1);
      return true;
    case 7:
      if (copy) {
        // Clears every filter bit and puts the runway minimum back to index 0; the other memories
        // keep their contents.
        Scratchpad() = SndlMapMemory{0, 0};
        MessagePush(kMsgScratchpadCleared);
      } else {
        RangeUp();
      }
      return true;
    case 8:
      if (copy)
        CopyScratchpadTo(5);
      else
        RangeDown();
      return true;
    case 9:
      d.mapSetupCopy = !d.mapSetupCopy;
      return true;
    case 0x207:
      // Outside copy mode this code is not used here and falls through to the top state.
      if (!copy) break;
      // The defaults are restored only once the held time passes 4500; until then the event just
      // counts as handled and keeps the page open.
      if (ButtonHeldTime(7) > 4500) {
        ButtonRepeatCancel(7);
        MessagePush(kMsgDefaultMemories);
        MapMemoriesDefault();
      }
      return true;
    case 0x307:
      if (copy) break;
      RangeFitPlan();
      // False here means the page's timer is left alone, although the button was used.
      return false;
    case 0x308:
      if (copy) break;
      RangeFitWaypoint();
      return false;
    default:
      break;
  }
  PassToTop(word);
  return false;
}

}  // namespace

int32_t sndlMapSetupState(DisplayEventWord word, DisplayArg, DisplayArg) {
  Sn3308Display& d = g_sn3308;
  switch (word & 0xFFFF0000u) {
    case SM_ENTRY: {
      SetPageCode(kPageMapSetup);
      RestartStateTimer(kSubPageTimeoutMs);
      SndlModeSet& set = ActiveModeSet();
      // Remembers which memory was active before the index changes below. An index of 0 or out of
      // range becomes 1, and the copy that follows then leaves the scratchpad as it was.
      d.mapSetupSaved =
          set.sndlMapMemIdx >= 1 && set.sndlMapMemIdx < kSndlMapMemories ? set.sndlMapMemIdx : 1;
      Scratchpad() = sndlPrefs.sndlMapMem[d.mapSetupSaved];
      // The scratchpad becomes the active memory, so edits apply to the current mode set while the
      // page is open. With index 3 on entry, memory 3 is copied to memory 1 and 1 is selected.
      set.sndlMapMemIdx = 1;
      d.mapSetupRow = 0;
      d.mapSetupCopy = 0;
      break;
    }
    case SM_EXIT:
      // When neither the scratchpad nor the memory used before has a filter bit set, index 0 is
      // selected. Otherwise the mode set stays on the scratchpad; the edits are not written back
      // to the earlier memory. The runway minimum plays no part in this test.
      if (Scratchpad().modes == 0 && sndlPrefs.sndlMapMem[d.mapSetupSaved].modes == 0)
        ActiveModeSet().sndlMapMemIdx = 0;
      break;
    case SM_TIMEOUT:
      // Copy mode does not time out: the timer is started again until the user copies or quits.
      if (d.mapSetupCopy) {
        RestartStateTimer(kSubPageTimeoutMs);
      } else {
        StopStateTimer();
        SndlGoto(kSndlNormal);
      }
      break;
    case SM_PAINT:
      if (FrameDrawing()) Paint();
      break;
    case SM_BUTTON:
      // A false result leaves the timer alone, which matters for button 1, where it has just been
      // stopped and the page left.
      if (Button(word)) RestartStateTimer(kSubPageTimeoutMs);
      break;
    default:
      break;
  }
  return 0;
}
