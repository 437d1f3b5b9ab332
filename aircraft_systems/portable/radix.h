// Re-reading a number's digits in another base: with bases 10 and 16 a decimal frequency or
// code becomes the BCD word the host's radio tokens and key events carry (12345 -> 0x12345).
#pragma once

// The digits of `value` written in `fromBase`, read as digits in `toBase` (wrapping modulo
// 2^32 like any unsigned arithmetic). A `fromBase` below 2 has no digits to re-read: the value
// comes back unchanged.
unsigned ConvertRadix(unsigned value, unsigned fromBase, unsigned toBase);
