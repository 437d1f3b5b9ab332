#include "portable/radix.h"

unsigned ConvertRadix(unsigned value, unsigned fromBase, unsigned toBase) {
  // Base 0 would divide by zero and base 1 never runs out of digits.
  if (fromBase < 2) return value;
  unsigned result = 0;
  unsigned place = 1;
  for (; value != 0; value /= fromBase) {
    result += (value % fromBase) * place;
    place *= toBase;
  }
  return result;
}
