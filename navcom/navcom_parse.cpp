/*
 * Turns values from settings files into choice numbers, BCD digits and metres. An unmatched choice
 * or a negative code leaves the caller's output as it was, so callers set their default first.
 */
#include "navcom_parse.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameTextIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (AsciiUpper(*a) != AsciiUpper(*b)) return false;
  // True only if both texts end together, so "Med" does not match "Medium".
  return *a == *b;
}

const double kMetresPerNauticalMile = 1852.0;

}  // namespace

void ApplyChoice(const char* value, const NamedChoice* choices, int count, int* option,
                 bool ignoreCase) {
  if (!value) return;
  for (int i = 0; i < count; ++i) {
    const bool same = ignoreCase ? SameTextIgnoringCase(value, choices[i].text)
                                 : std::strcmp(value, choices[i].text) == 0;
    if (same) {
      *option = choices[i].value;
      return;
    }
  }
}

bool DecimalToSquawkBcd(long number, uint32_t* bcd) {
  if (number < 0) return false;
  uint32_t out = 0;
  for (int digit = 0; digit < 4; ++digit) {
    // Each decimal digit takes four bits, lowest first: 1200 yields 0, 0, 2, 1 and so 0x1200.
    out |= static_cast<uint32_t>(number % 10) << (4 * digit);
    number /= 10;
  }
  *bcd = out;
  return true;
}

double OdometerMetresFromText(const char* text) {
  const double metres = (text ? std::strtod(text, nullptr) : 0.0) * kMetresPerNauticalMile;
  // "inf", "nan" or a huge number would reach the engine's distance counter and stay there.
  return std::isfinite(metres) ? metres : 0.0;
}
