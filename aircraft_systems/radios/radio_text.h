// Texts of the radio stack's windows, made from the host's BCD words.
#pragma once

#include <cstddef>

// A COM or NAV frequency word (16-bit BCD of the digits after the leading 1) as "1dd.dd": each
// nibble is written as its own number, so a nibble above 9 shows as that number.
void FormatRadioFrequency(unsigned bcd, char* text, size_t size);

// Whole kHz and tenths as the ADF shows them: "0414.0" below 1000 kHz, "1020.5" above.
void FormatAdfFrequency(int kHz, int tenths, char* text, size_t size);

// The tenths digit of the host's ADF fractional value (its value less 256 above 255).
int AdfTenths(int fraction);
