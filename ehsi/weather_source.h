// Binding to the outside weather module that runs in the host's process, and the five-second
// poll that turns its cells into stormscope strikes (strike_buffer.h). Windows only.
#pragma once

#include <cstdint>

#include "strike_buffer.h"

// The module's exported data object, as read (32-bit layout; the module is not ours).
enum : uint32_t {
  kWxCellListOffset = 0x223C,
  kWxHeaderCountOffset = 0x14,
  kWxHeaderFirstOffset = 0x0C,
  kWxNodeNextOffset = 0x08,
  kWxNodeLevelOffset = 0x14,
  kWxNodeKindOffset = 0x18,
  kWxNodeDataOffset = 0x5C,
  kWxNodeSizeSelectOffset = 0x6D,
  kWxDataSizeAOffset = 0x0C,
  kWxDataSizeBOffset = 0x14,
  kWxDataLatOffset = 0x20,
  kWxDataLonOffset = 0x28,
};

struct WeatherSource {
  const uint8_t* data;  // the module's data object; null when the module is absent
  uint32_t lastPollMs;
  StrikePollState poll;  // flicker survives from poll to poll
};

extern WeatherSource g_weatherSource;

// The module's file name and export name (kept scrambled in the library; 64 bytes each).
void WeatherModuleNames(char module[64], char entry[64]);

// Finds the already loaded module (never loads it) and its data object; resets the poll time to
// now, flicker and the strike buffer. 1 when the data object was found.
int32_t WeatherSourceBind();
// Every 5 s: ages the strikes and collects one strike per qualifying cell.
void WeatherPoll(double longitudeDeg, double latitudeDeg);
