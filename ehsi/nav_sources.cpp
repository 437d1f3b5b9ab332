// The table of navigation sources, the source label and the GPS record's reads.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "sn3308_display.h"

Sn3308Display g_sn3308;

namespace {

// Outside Windows every hook starts null, so the functions below test a hook before calling it.
Sn3308HostHooks DefaultHooks() {
#ifdef _WIN32
  return Sn3308HostHooks{nullptr, nullptr, &PrefsLoad, &PrefsSave};
#else
  return Sn3308HostHooks{};
#endif
}

Sn3308HostHooks g_hooks = DefaultHooks();

// Sources added since the library loaded: the host registers its GPS once per load, while the
// table is reset at every start of the display, so they are put back after each reset.
struct RememberedSource {
  int32_t id;
  char name[8];
  int32_t number;
};
RememberedSource g_remembered[kNavSourceEntries];
int32_t g_rememberedCount;

// Clearing the name first and copying one byte less than its size keeps it zero-terminated; a null
// name becomes empty.
void SetEntry(NavSourceEntry& e, int32_t id, const char* name, int32_t kind) {
  e.id = id;
  std::memset(e.name, 0, sizeof e.name);
  if (name) std::strncpy(e.name, name, sizeof e.name - 1);
  e.kind = kind;
}

void AddEntry(int32_t id, const char* name, int32_t number) {
  NavSourceTable& t = g_sn3308.sources;
  // Entry number + 1: numbers 1..12 stay clear of ADF1 at 14 and of the table's end.
  if (number < 1 || number + 1 >= kNavSourceAdf) return;
  // Source number 1 lands in entry 2, just after NAV1 and NAV2. The number is also stored as the
  // kind, which is why CdiFollowsGps can test for a kind of 1 or more.
  SetEntry(t.entry[number + 1], id, name, number);
  ++t.added;
  ++t.selectable;
}

// "GPS" and the digit of (index - 1), or the device code's first four characters.
const char* GpsName(int32_t index, char out[5]) {
  if (g_sn3308.frame.displayGpsNames) {
    // Four raw bytes are copied, so the terminator has to be added by hand.
    std::memcpy(out, g_sn3308.frame.navSourceName, 4);
    out[4] = 0;
  } else {
    out[0] = 'G';
    out[1] = 'P';
    out[2] = 'S';
    // Index 2 gives GPS1; the digit wraps, so index 11 gives GPS0 and index 12 gives GPS1 again.
    out[3] = char('0' + (index - 1) % 10);
    out[4] = 0;
  }
  return out;
}

}  // namespace

// Passing null puts the default hooks back.
void Sn3308SetHostHooks(const Sn3308HostHooks* hooks) {
  const Sn3308HostHooks defaults = DefaultHooks();
  g_hooks = hooks ? *hooks : defaults;
  // The preferences are never left without their store by a caller that did not name one.
  if (!g_hooks.prefsLoad) g_hooks.prefsLoad = defaults.prefsLoad;
  if (!g_hooks.prefsSave) g_hooks.prefsSave = defaults.prefsSave;
}

const Sn3308HostHooks& Sn3308Hooks() { return g_hooks; }

void NavSourceTableReset() {
  NavSourceTable& t = g_sn3308.sources;
  // An id of -1 marks a free entry; SourceEntry and NavSourceAdd both rely on it.
  for (NavSourceEntry& e : t.entry) SetEntry(e, -1, "", 0);
  SetEntry(t.entry[0], 0, "NAV1", kKindNav1);
  SetEntry(t.entry[1], 0, "NAV2", kKindNav2);
  SetEntry(t.entry[kNavSourceAdf], 0, "ADF1", kKindAdf);
  t.added = 0;
  // Counts NAV1 and NAV2 but not ADF1; AddEntry raises it for each remembered source put back
  // below.
  t.selectable = 2;
  for (int32_t i = 0; i < g_rememberedCount; ++i)
    AddEntry(g_remembered[i].id, g_remembered[i].name, g_remembered[i].number);
}

void NavSourceAdd(int32_t id, const char* name, int32_t number) {
  if (number < 1 || number + 1 >= kNavSourceAdf) return;
  // Must be read before AddEntry overwrites the entry's id.
  const bool again = g_sn3308.sources.entry[number + 1].id != -1;
  AddEntry(id, name, number);
  if (again) {  // the same number registered twice replaces the entry, it adds no source
    --g_sn3308.sources.added;
    --g_sn3308.sources.selectable;
  }
  for (int32_t i = 0; i < g_rememberedCount; ++i)
    if (g_remembered[i].number == number) {
      g_remembered[i].id = id;
      // The name comes from the table entry, where SetEntry has already cut and terminated it.
      std::memcpy(g_remembered[i].name, g_sn3308.sources.entry[number + 1].name, 8);
      return;
    }
  // The list cannot outgrow its array: numbers are limited to 1..12 and a repeated number returns
  // above.
  RememberedSource& r = g_remembered[g_rememberedCount++];
  r.id = id;
  r.number = number;
  std::memcpy(r.name, g_sn3308.sources.entry[number + 1].name, 8);
}

// The table keeps its present entries; the sources are missing only after the next reset.
void NavSourceTableForget() { g_rememberedCount = 0; }

// A negative navSource is read as entry 0, NAV1.
int32_t CurrentSource() { return g_sn3308.navSource < 0 ? 0 : g_sn3308.navSource; }

// An index out of range and a free entry both give null, so callers need one test for either.
const NavSourceEntry* SourceEntry(int32_t index) {
  if (index < 0 || index >= kNavSourceEntries) return nullptr;
  const NavSourceEntry& e = g_sn3308.sources.entry[index];
  return e.id == -1 ? nullptr : &e;
}

int32_t SourceKind(int32_t index) {
  const NavSourceEntry* e = SourceEntry(index);
  return e ? e->kind : kKindNone;
}

// An unusable choice falls back to 0, NAV1.
int32_t SelectSource(int32_t index) { return SourceEntry(index) ? index : 0; }

void SourceLabelUpdate() {
  const int32_t source = CurrentSource();
  const DisplayDataFrame& f = g_sn3308.frame;
  char* label = g_sn3308.sourceLabel;
  if (source == 0 || source == 1) {
    // Only bits 0x04 and 0x10 matter: 0x04 alone gives LOC, both give ILS, and 0x10 alone or
    // neither gives NAV. NAV2 with flags 0x14 is labelled ILS2.
    const int32_t flags = (source == 0 ? f.nav1Flags : f.nav2Flags) & 0x14;
    const char* kind = flags == 0x04 ? "LOC" : flags == 0x14 ? "ILS" : "NAV";
    std::snprintf(label, sizeof g_sn3308.sourceLabel, "%s%d", kind, int(source + 1));
  } else {
    char name[5];
    std::memcpy(label, GpsName(source, name), 5);
  }
}

const char* SourceName(int32_t index) {
  // GPS names share this buffer, so a later call overwrites the text an earlier one returned.
  static char name[5];
  if (index == 0) return "NAV1";
  if (index == 1) return "NAV2";
  if (index == kNavSourceAdf) return "ADF1";
  return GpsName(index, name);
}

// True as soon as one remembered source is active; without the hook no source counts as active.
bool FsGpsSourceActive() {
  if (!g_hooks.isDeviceActive) return false;
  for (int32_t i = 0; i < g_rememberedCount; ++i)
    if (g_hooks.isDeviceActive(g_remembered[i].id)) return true;
  return false;
}

void SendHostKeyEvent(uint32_t eventId, uint32_t value) {
  if (g_hooks.sendKeyEvent) g_hooks.sendKeyEvent(eventId, value);
}

// ---- GPS record ------------------------------------------------------------------------------

bool GpsRecordPresent() { return g_sn3308.frame.gpsRecord != nullptr; }

bool GpsRecordValid() { return GpsNavRecordValid(g_sn3308.frame.gpsRecord); }

// Values that are not finite become 0, so later angle and drawing arithmetic never meets a NaN or
// infinity from these six fields.
GpsNavFields GpsFields() {
  GpsNavFields f;
  GpsNavRecordRead(g_sn3308.frame.gpsRecord, &f);
  for (float* v :
       {&f.desiredTrack, &f.crossTrack, &f.distance, &f.bearing, &f.variation, &f.planSize})
    if (!std::isfinite(*v)) *v = 0.0f;
  return f;
}

float Wrap360(double v) {
  if (!std::isfinite(v)) return 0.0f;
  // The inner fmod keeps the sign of v, so 360 is added and the result folded again: -30 gives
  // 330, and 720 gives 360, then 0.
  const double w = std::fmod(std::fmod(v, 360.0) + 360.0, 360.0);
  return float(w);
}

float Wrap180(double v) {
  const float w = Wrap360(v);
  // 270 becomes -90, while exactly 180 stays positive.
  return w > 180.0f ? w - 360.0f : w;
}

float GpsBearing() {
  const GpsNavFields f = GpsFields();
  // The record's own variation is taken out and the frame's put in. A bearing of 5 with variation
  // 12 and variationWest 3 gives -4, wrapped to 356. GpsDesiredTrack does the same.
  return Wrap360(double(f.bearing) - f.variation + g_sn3308.frame.variationWest);
}

float GpsDesiredTrack() {
  const GpsNavFields f = GpsFields();
  return Wrap360(double(f.desiredTrack) - f.variation + g_sn3308.frame.variationWest);
}

bool CdiFollowsGps() { return g_sn3308.frame.gpsSwitch == 1 || SourceKind(CurrentSource()) >= 1; }

// The sum is not wrapped, so it can fall outside 0 to 360.
float DisplayedHeading() { return float(g_sn3308.frame.heading) + g_sn3308.cardOffset; }
