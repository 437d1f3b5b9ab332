// What the SN3308's top state copies at the display's start: the palette and the mode flags from
// the settings and from the connect sequence. Filled by the gauge, read once per start.
#pragma once

#include <cstdint>

enum { kDisplayPaletteSize = 11 };

// Palette order; entries 9 (black) and 10 (grey) are fixed.
enum DisplayColour : int32_t {
  kColourGreen,
  kColourCyan,
  kColourWhite,
  kColourRed,
  kColourAmber,
  kColourYellow,
  kColourMagenta,
  kColourBlue,
  kColourPurple,
  kColourBlack,
  kColourGrey,
};

struct DisplayStartBlock {
  int32_t palette[kDisplayPaletteSize];  // 0xRRGGBB
  int32_t slaveMode;                     // follow the host's GPS-drives-navigation switch
  int32_t navSwitchGps;                  // that switch was on at connect
  int32_t reserved1;                     // 1
  int32_t fsMaster;                      // host changes of bug and course are taken over
  int32_t weatherInstalled;              // the weather module was bound
  int32_t reserved[10];
};
static_assert(sizeof(DisplayStartBlock) == 104, "start block");
