/*
 * Packs a comma-separated number list into one word and blends two volume endpoints by the master
 * scale.
 */
#include "ehsi_colour.h"

#include <cmath>
#include <cstdlib>

uint32_t ParseColourList(const char* text) {
  uint32_t value = 0;
  const char* p = text;
  for (;;) {
    char* end = nullptr;
    unsigned long n = std::strtoul(p, &end, 10);
    value = value * 256u + static_cast<uint32_t>(n);  // modulo 2^32, like the stored DWORD
    // An empty field converts to 0 but still shifts: "1,,2" gives 0x010002.
    const char* comma = end;
    while (*comma && *comma != ',') ++comma;
    if (!*comma) break;
    p = comma + 1;
  }
  return value;
}

int32_t ScaledVolume(double s, int32_t a, int32_t b) {
  return static_cast<int32_t>(std::floor((1.0 - s) * a + s * b + 0.5));
}
