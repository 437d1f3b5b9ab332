// Decoding the aircraft list's variation-header ids: variation v of aircraft a has the id
// 100 x (a + 1) x (v + 1). Win32-free.
#pragma once

// The variation index, or -1 when id is not a variation header of aircraft a.
inline int VariationFromItemId(int id, int aircraft) {
  const int step = 100 * (aircraft + 1);
  if (aircraft < 0 || id <= 0 || id % step != 0) return -1;
  return id / step - 1;
}
