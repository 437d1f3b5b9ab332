/*
 * Keeps lightning strikes in a ring buffer and derives new ones from weather cells. For a poll,
 * StrikeReference sets the position to measure from, CellStrike tests one cell and fills in a
 * Strike if it flashes, and StrikePollFinish advances the flicker phase and publishes the rate.
 * CellStrike does not store its result; StrikePush adds at the head, and StrikesAge drops from the
 * tail.
 */
#include "strike_buffer.h"

#include <cmath>

StrikeBuffer g_strikeBuffer;
int32_t g_strikeCountShown;

namespace {

// Masking stands in for a modulo, so kStrikeSlots must be a power of two.
constexpr int32_t kSlotMask = kStrikeSlots - 1;
constexpr double kNearFieldUnits = 9544371.0;      // 48 nautical miles
constexpr double kNearFieldScale = 1.0477379e-07;  // 1 / 9544371
constexpr double kCellLatScale = 2.495321272613849e-08;
constexpr double kCellLonScale = -2.3283064365386963e-10;  // -2^-32

// Angles wrap modulo 2^32; out-of-range or non-finite values from outside data must not be
// converted directly (undefined), so they go through int64 first.
int32_t WrapAngle(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.0e18) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(std::llround(v))));
}

int32_t AddAngle(int32_t a, int64_t d) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(a) + d));
}

// Squares the offset and keeps its sign, scaled so that the near-field limit maps to itself. A
// tenth of the limit, 954437, shrinks to about 95444, a hundredth of it.
double NearFieldOffset(int64_t d) {
  double sq = static_cast<double>(d) * static_cast<double>(d) * kNearFieldScale;
  return d < 0 ? -sq : sq;
}

}  // namespace

// Unlike StrikesClear, this zeroes the rate and leaves g_strikeCountShown alone. Neither touches
// the slots.
void StrikeBufferReset() {
  g_strikeBuffer.rate = 0;
  g_strikeBuffer.tail = 0;
  g_strikeBuffer.head = 0;
}

// The mask keeps the count right once head has wrapped below tail: head 2 and tail kStrikeSlots -
// 3 give 5.
int32_t StrikeCount() { return (g_strikeBuffer.head - g_strikeBuffer.tail) & kSlotMask; }

int32_t StrikePush(const Strike& strike) {
  StrikeBuffer& b = g_strikeBuffer;
  int32_t next = (b.head + 1) & kSlotMask;
  // One slot stays unused, because head equal to tail means empty. When the ring is full the new
  // strike is refused and the old ones stay.
  if (next == (b.tail & kSlotMask)) return 0;
  b.strikes[b.head & kSlotMask] = strike;
  b.head = next;
  return 1;
}

int32_t StrikePeekOldest(Strike* out) {
  if (StrikeCount() == 0) return 0;
  *out = g_strikeBuffer.strikes[g_strikeBuffer.tail & kSlotMask];
  return 1;
}

void StrikesClear() {
  g_strikeBuffer.tail = 0;
  g_strikeBuffer.head = 0;
  g_strikeCountShown = 0;
}

void StrikesAge(uint32_t nowMs) {
  for (int32_t n = StrikeCount(); n > 0; --n) {
    const Strike& oldest = g_strikeBuffer.strikes[g_strikeBuffer.tail & kSlotMask];
    // The signed difference survives a wrap of the millisecond clock: now 5 and stamp 0xFFFFFFFB
    // give 10. Stopping at the first young strike relies on strikes being pushed in time order.
    if (static_cast<int32_t>(nowMs - oldest.timeMs) <= kStrikeLifetimeMs) break;
    g_strikeBuffer.tail = (g_strikeBuffer.tail + 1) & kSlotMask;
  }
}

// Only the low 15 bits of r count, giving multiples of 64 from -1048576 to 1048512; 16384 gives 0.
int32_t StrikeJitter(int r) {
  return static_cast<int32_t>((static_cast<uint32_t>(r) << 6) & 0x1FFFFFu) - 0x100000;
}

void StrikeReference(double longitudeDeg, double latitudeDeg, StrikePollState* st) {
  // Truncated like the host's own conversions; wrapped so that a bad position cannot trap.
  double lat = std::trunc(latitudeDeg * kStrikeUnitsPerDegree);
  // Negated like kCellLonScale, so reference and cells count longitude in the same direction.
  double lon = std::trunc(-longitudeDeg * kStrikeUnitsPerDegree);
  st->refLat = WrapAngle(lat);
  st->refLon = WrapAngle(lon);
}

int32_t CellStrike(const WeatherCell& cell, StrikePollState* st, int32_t jitterLat,
                   int32_t jitterLon, uint32_t timeMs, Strike* out) {
  double s;
  if (cell.kind == 9) {
    int32_t level = cell.level & 15;
    if (level < 6) return 0;
    double size = cell.sizeB;
    if (!(size >= 2500.0)) return 0;  // NaN from the module gives no strike
    // The cosine makes a cell flash in some flicker phases and not in others. At flicker 0 it is
    // 1, so the size must exceed 2880 (0.24 * 12000); at level 6 and flicker 1 it is about 0.52,
    // which takes about 5500.
    s = std::fabs(size) * std::cos(level * st->flicker * 0.17) * 8.333333333333333e-05;
    if (!(s > 0.24)) return 0;
  } else if (cell.kind == 10) {
    double size = cell.sizeSelect ? cell.sizeA : cell.sizeB;
    // Counts toward the rate even when the cell gives no strike in this phase.
    st->activity += 9;
    s = std::fabs(size) * std::cos(8 * st->flicker * 0.63) * 8.333333333333333e-05;
    if (!(s > 0.21)) return 0;
  } else {
    return 0;
  }
  const int64_t cleared = ~static_cast<int64_t>(0xFFFF);
  Strike k;
  k.rawLat =
      AddAngle(WrapAngle(static_cast<double>(cell.lat & cleared) * kCellLatScale), jitterLat);
  k.rawLon =
      AddAngle(WrapAngle(static_cast<double>(cell.lon & cleared) * kCellLonScale), jitterLon);
  // Differences taken on the circle, so that a cell across the date line is still near.
  int64_t dLat =
      static_cast<int32_t>(static_cast<uint32_t>(k.rawLat) - static_cast<uint32_t>(st->refLat));
  int64_t dLon =
      static_cast<int32_t>(static_cast<uint32_t>(k.rawLon) - static_cast<uint32_t>(st->refLon));
  double d = std::sqrt(static_cast<double>(dLat) * dLat + static_cast<double>(dLon) * dLon);
  // Near the reference each axis is pulled inward on its own for display, while rawLat and rawLon
  // keep the unsqueezed position.
  if (d < kNearFieldUnits) {
    k.shownLat = AddAngle(st->refLat, static_cast<int64_t>(NearFieldOffset(dLat)));
    k.shownLon = AddAngle(st->refLon, static_cast<int64_t>(NearFieldOffset(dLon)));
  } else {
    k.shownLat = k.rawLat;
    k.shownLon = k.rawLon;
  }
  k.timeMs = timeMs;
  *out = k;
  return 1;
}

void StrikePollFinish(StrikePollState* st) {
  st->flicker = (st->flicker + 1) & 7;
  // One kind 10 cell adds 9, and 9 / 17 is 0, so the rate is raised to 1; four cells give 36 / 17
  // = 2.
  int32_t rate = st->activity / 17;
  g_strikeBuffer.rate = (rate == 0 && st->activity > 0) ? 1 : rate;
}
