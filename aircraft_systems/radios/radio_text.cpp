/*
 * Builds window texts with snprintf, which cuts them to the given size; the word 0x1830 becomes
 * "118.30".
 */
#include "radios/radio_text.h"

#include <cstdio>

void FormatRadioFrequency(unsigned bcd, char* text, size_t size) {
  std::snprintf(text, size, "1%u%u.%u%u", (bcd >> 12) & 0xF, (bcd >> 8) & 0xF, (bcd >> 4) & 0xF,
                bcd & 0xF);
}

void FormatAdfFrequency(int kHz, int tenths, char* text, size_t size) {
  std::snprintf(text, size, kHz < 1000 ? "0%d.%d" : "%d.%d", kHz, tenths);
}

// For example, 261 gives 5.
int AdfTenths(int fraction) { return fraction > 255 ? fraction - 256 : fraction; }
