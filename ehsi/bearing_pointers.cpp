// The two bearing pointers: their sources, radials, distances, validity and the BRG buttons.
#include <cmath>

#include "sn3308_display.h"

// For pointer 1 an index of -1 follows the current source; any other negative index means no
// source. Pointer 2 has no such automatic setting, so every negative index gives none. Any pointer
// value other than 1 is taken as pointer 2.
int32_t BearingSourceKind(int32_t pointer) {
  const SndlModeSet& set = ActiveModeSet();
  if (pointer == 1) {
    if (set.brgIdx1 == -1) return SourceKind(CurrentSource());
    if (set.brgIdx1 < 0) return kKindNone;
    return SourceKind(set.brgIdx1);
  }
  if (set.brgIdx2 < 0) return kKindNone;
  return SourceKind(set.brgIdx2);
}

// The NAV values are radials already; ADF and the remaining kinds hold the opposite direction and
// are turned by 180 degrees, so 90 becomes 270. No source gives 0, which looks like a real radial:
// ask BearingValid first.
float BearingRadial(int32_t kind) {
  const DisplayDataFrame& f = g_sn3308.frame;
  switch (kind) {
    case kKindNav2:
      return f.nav2Radial;
    case kKindNav1:
      return f.nav1Radial;
    case kKindAdf:
      return Wrap360(double(f.adfBearing) + 180.0);
    case kKindNone:
      return 0.0f;
    default:
      return Wrap360(double(GpsBearing()) + 180.0);
  }
}

// A result of -1 means that the kind has no distance, as it does for speed in BearingSpeed.
float BearingDistance(int32_t kind) {
  const DisplayDataFrame& f = g_sn3308.frame;
  if (kind == kKindNav2) return f.nav2Dme;
  if (kind == kKindNav1) return f.nav1Dme;
  if (kind >= 1) return GpsFields().distance;
  return -1.0f;
}

float BearingSpeed(int32_t kind) {
  const DisplayDataFrame& f = g_sn3308.frame;
  if (kind == kKindNav2) return f.nav2DmeSpeed;
  if (kind == kKindNav1) return f.nav1DmeSpeed;
  if (kind >= 1) return f.groundSpeed;
  return -1.0f;
}

// The receiver or record behind a kind has a usable bearing.
static bool KindValid(int32_t kind) {
  const DisplayDataFrame& f = g_sn3308.frame;
  const uint32_t valid = 0x80000002u;
  switch (kind) {
    case kKindNone:
      return false;
    case kKindNav2:
      // Both bits must be set: 0x80000000 alone leaves a nonzero result but does not equal the
      // mask.
      return (uint32_t(f.nav2Flags) & valid) == valid;
    case kKindNav1:
      return (uint32_t(f.nav1Flags) & valid) == valid;
    case kKindAdf:
      return (uint32_t(f.adfValid) & 0x80000000u) != 0;
    default:
      return GpsRecordValid();
  }
}

// A pointer that is switched off is invalid whatever its source; bit 0 of brgPointers shows
// pointer 1 and bit 1 shows pointer 2.
bool BearingValid(int32_t pointer) {
  if (!(ActiveModeSet().brgPointers & (pointer == 1 ? 1 : 2))) return false;
  return KindValid(BearingSourceKind(pointer));
}

// With both pointers assigned the display steps through 0, 1, 2, 3 and back to 0: none, first,
// second, both. If one index is -2 (off), only the other pointer is switched, so with pointer 1
// off the steps are 0, 2, 0. With both off only a message appears. AUTO (-1) counts as assigned.
void BearingPointerCycle() {
  SndlModeSet& set = ActiveModeSet();
  const bool off1 = set.brgIdx1 == -2, off2 = set.brgIdx2 == -2;
  if (off1 && off2)
    MessagePush(kMsgSetupBrg);
  else if (off1)
    set.brgPointers = set.brgPointers ? 0 : 2;
  else if (off2)
    set.brgPointers = set.brgPointers ? 0 : 1;
  else
    set.brgPointers = (set.brgPointers + 1) & 3;
}

void BearingPointersToggle() { ActiveModeSet().brgPointers = 0; }

void BearingAssignNext(int32_t pointer) {
  SndlModeSet& set = ActiveModeSet();
  int32_t& idx = pointer == 1 ? set.brgIdx1 : set.brgIdx2;
  int32_t next = idx + 1;
  // Pointer 1 passes through AUTO (-1); pointer 2 goes from off straight to NAV1.
  if (pointer != 1 && next == -1) next = 0;
  // Skips empty entries, but leaves AUTO alone since -1 is no table index. Running past the last
  // entry switches the pointer off (-2), so the next press starts the round again.
  if (next >= 0)
    while (next < kNavSourceEntries && !SourceEntry(next)) ++next;
  idx = next >= kNavSourceEntries ? -2 : next;
}

int32_t KindColour(int32_t kind) {
  switch (kind) {
    case kKindNav2:
      return kColourYellow;
    case kKindNav1:
      return kColourGreen;
    case kKindAdf:
      return kColourMagenta;
    case kKindNone:
      return kColourBlack;
    default:
      return kColourCyan;
  }
}
