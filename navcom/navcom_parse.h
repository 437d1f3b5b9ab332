// Value rules of the navcom settings files that need no Win32 (so they also build natively).
#pragma once

#include <cstdint>

struct NamedChoice {
  const char* text;
  int value;
};

// The value of the first choice whose text equals `value` ignoring ASCII case (exact when
// `ignoreCase` is false); *option keeps its value when none matches.
void ApplyChoice(const char* value, const NamedChoice* choices, int count, int* option,
                 bool ignoreCase = true);

// A transponder code written as a decimal number: its four lowest decimal digits become the
// four BCD digits (7000 -> 0x7000, 12345 -> 0x2345). False (and *bcd untouched) for a negative
// number, which has no digits to take.
bool DecimalToSquawkBcd(long number, uint32_t* bcd);

// The odometer text in nautical miles as metres. A text that is not a finite number reads as 0.
double OdometerMetresFromText(const char* text);
