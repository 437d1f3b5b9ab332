/*
 * Converts device texts to numbers and back through one table, so the table order must match the
 * NavDevice values.
 */
#include "nav_device_code.h"

#include <cstring>

namespace {

// Indexed by code; entry 0 is the answer for unknown numbers.
const char* const kNames[kNavDeviceCount] = {"UNK", "ZQ9", "531", "532", "431",
                                             "432", "ZP1", "ZP2", "GPS"};

}  // namespace

int NavDeviceCode(const char* text) {
  if (!text) return kNavDeviceUnknown;
  // Starts at 1, so the text "UNK" ends up as 0 like any unlisted text.
  for (int code = 1; code < kNavDeviceCount; ++code)
    if (std::strcmp(text, kNames[code]) == 0) return code;
  return kNavDeviceUnknown;
}

const char* NavDeviceName(int code) {
  return code > 0 && code < kNavDeviceCount ? kNames[code] : kNames[0];
}
