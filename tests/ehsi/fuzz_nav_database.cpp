// libFuzzer harness: any byte string as QVXSN3308.BIN. An image the check takes must survive
// every list build and every record read the drawing makes from the lists.
#include <cstdint>
#include <cstring>
#include <vector>

#include "map_lists.h"
#include "nav_database.h"
#include "sndl_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact-size copy, so a read past the end is caught by the address sanitizer.
  std::vector<uint8_t> image(data, data + size);
  if (!NavDbAttachView(image.data(), image.size())) return 0;
  PrefsDefaults();
  sndlPrefs.sndlModesAB[sndlPrefs.sndlAB].sndlMapMemIdx = 1;
  sndlPrefs.sndlMapMem[1].modes = 0x1FFFFF;
  sndlPrefs.sndlMapMem[1].rwylIdx = 0;
  // Positions taken from the image itself, so that records lie in range.
  double lat = 0, lon = 0;
  if (size >= 8 + sizeof(NavDbHeader)) {
    int32_t v[2];
    memcpy(v, data + sizeof(NavDbHeader), sizeof v);
    // In double: the file's longitude may be INT32_MIN, which has no negative int32.
    lat = v[0] * kNavDbRadiansPerUnit;
    lon = -static_cast<double>(v[1]) * kNavDbRadiansPerUnit;
  }
  RebuildMapLists(lon, lat, 1);
  for (int step = 0; step < 5; ++step) RebuildMapLists(lon, lat, 0);
  char text[32];
  for (int i = 0; i < mapPointCount; ++i) {
    const uint32_t off = MapRefOffset(mapPoints[i].reference);
    if (MapRefTag(mapPoints[i].reference) == kMapTagAirport) {
      const NavDbAirport* a = NavDbAirportAt(off);
      if (!a) __builtin_trap();
      NavDbCopyText(text, sizeof text, a->ident, sizeof a->ident);
      for (int r = 0; r < a->runwayCount; ++r)
        if (!NavDbRunwayOf(a, r)) __builtin_trap();
    } else if (!NavDbPointAt(off) && !NavDbShortPointAt(off)) {
      __builtin_trap();
    }
  }
  for (int i = 0; i < mapAreaCount; ++i)
    for (uint32_t k = 0; k < mapAreas[i].count; ++k)
      if (!NavDbOutlineAt(MapRefOffset(mapAreas[i].reference) + k * 16)) __builtin_trap();
  NavDbDetachView();
  return 0;
}
