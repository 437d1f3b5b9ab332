// Our stand-in for the GPS simulation engine "QvxGns530.dll": the data export "QvxGar" with the
// eight-slot table of gps_engine.h, written from what the GNS530 gauge expects of it. It keeps
// what the gauge feeds it (position, date, fuel, radios), flies a flight plan loaded from a
// fixture file (QvxGns530.fpl next to the DLL) or from a test, answers the gets the gauge reads,
// turns button codes into unit actions (power, flip-flops, tuning, CDI, contrast, pages) and
// draws the unit's screen with our renderer. Tests steer it through the QvxGarTest* exports
// (gar_testing.h) and read a log of every call.
//
// Everything runs on the caller's thread; the state is plain static storage.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "gar_engine.h"
#include "standins/platform_busy.h"
#include "gar_testing.h"

// The one simulated unit, shared by the table functions and the test exports. GarInit and
// QvxGarTestReset clear it with memset, so its members must stay plain data.
GarEngine g_gar;

namespace {

const double kPi = 3.141592653589793;
const uint32_t kDefaultVersion = 0x05030001u;
const char kDatabaseName[] = "QVXNAV2004.BIN";

uint32_t g_version = kDefaultVersion;
// What GarReady answers once the unit is initialised; a test sets it to 0 to play an engine that
// is still starting.
int g_ready = 1;
// While this is true, GarInit keeps the plan a test loaded and does not read the file.
bool g_testPlan = false;
// The plan lives outside g_gar so that it survives the memset in GarInit.
GarWaypoint g_plan[kGarMaxWaypoints];
int g_planCount = 0;
GpsEngineInitBlock g_lastInit;
// Needed to find the folder of this DLL, which need not be the folder of the running program.
HMODULE g_self = nullptr;

// A fixed answer that GarGet gives for an id in place of the engine's own value.
struct Override {
  uint32_t id;
  uint32_t size;
  uint8_t data[64];
};
Override g_overrides[32];
int g_overrideCount = 0;

// The log is a ring: the newest 16384 calls are kept, and older ones are overwritten.
const long kLogCapacity = 16384;
GarCall g_log[kLogCapacity];
long g_logTotal = 0;

// The slot is zeroed first, so short data reads as padded with zeros. The fields i and d are the
// first 4 and 8 bytes of the same data seen as an integer and a double; the reader has to know
// from the id which one has a meaning.
void Log(char op, uint32_t id, const void* data, uint32_t size, bool isNull = false) {
  GarCall& c = g_log[g_logTotal % kLogCapacity];
  ++g_logTotal;
  std::memset(&c, 0, sizeof c);
  c.op = op;
  c.id = id;
  c.isNull = isNull;
  if (data && size) {
    std::memcpy(c.data, data, size < sizeof c.data ? size : sizeof c.data);
    std::memcpy(&c.i, c.data, 4);
    std::memcpy(&c.d, c.data, 8);
  }
}

const Override* FindOverride(uint32_t id) {
  for (int i = 0; i < g_overrideCount; ++i)
    if (g_overrides[i].id == id) return &g_overrides[i];
  return nullptr;
}

// Each early return leaves g_plan and g_planCount as they were, so a missing file is no error.
void LoadPlanFile() {
  char path[MAX_PATH];
  if (!GetModuleFileNameA(g_self, path, MAX_PATH)) return;
  char* slash = std::strrchr(path, '\\');
  if (!slash) return;
  // The DLL's own name after the last backslash is overwritten, and the size given is what remains
  // of path from there.
  std::snprintf(slash + 1, MAX_PATH - (slash + 1 - path), "QvxGns530.fpl");
  FILE* f = std::fopen(path, "rb");
  if (!f) return;
  static char text[8192];
  // One byte is kept back for the terminator the parser needs, so text beyond 8191 bytes is
  // dropped.
  const size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  text[n] = '\0';
  g_planCount = GarParsePlan(text, g_plan, kGarMaxWaypoints);
}

// Steps a frequency and wraps it within lo up to, but not including, hi. On the nav band 117950 +
// 50 gives 118000, which wraps to 108000, and 108000 - 50 gives 107950, which wraps to 117950.
void Tune(int32_t* khz, int step, int32_t lo, int32_t hi) {
  int32_t v = *khz + step;
  const int32_t span = hi - lo;
  while (v < lo) v += span;
  while (v >= hi) v -= span;
  *khz = v;
}

// Carries out one button code, as handed over by GarCommit. Codes without a case, among them the 0
// that stands for no pending button, change nothing but still ask for a redraw.
void Button(int code) {
  RadioBlock& r = g_gar.radios;
  const bool nav = g_gar.knobOnNav != 0;
  switch (code) {
    case 3:
      g_gar.unitOn = !g_gar.unitOn;
      break;
    case 1:
      std::swap(r.comActive, r.comStandby);
      break;
    case 2:
      std::swap(r.navActive, r.navStandby);
      break;
    case 5:
      g_gar.cdiGps = !g_gar.cdiGps;
      break;
    case 8:
      g_gar.page = !g_gar.page;
      break;
    // Codes 17 and 18 move by 1000 kHz, 19 and 20 by the channel step, which is 50 for nav and 25
    // for com. Only the standby frequency is tuned; codes 1 and 2 bring it into use.
    case 17:
    case 18:
      if (nav)
        Tune(&r.navStandby, code == 17 ? -1000 : 1000, 108000, 118000);
      else
        Tune(&r.comStandby, code == 17 ? -1000 : 1000, 118000, 137000);
      break;
    case 19:
    case 20:
      if (nav)
        Tune(&r.navStandby, code == 19 ? -50 : 50, 108000, 118000);
      else
        Tune(&r.comStandby, code == 19 ? -25 : 25, 118000, 137000);
      break;
    case 21:
      g_gar.knobOnNav = !g_gar.knobOnNav;
      break;
    case 29:
    case 30:
      g_gar.contrast += code == 29 ? -0.1 : 0.1;
      // The clamp also catches rounding, since repeated steps of 0.1 do not land exactly on 0 or
      // 1.
      if (g_gar.contrast < 0.0) g_gar.contrast = 0.0;
      if (g_gar.contrast > 1.0) g_gar.contrast = 1.0;
      break;
    case 31:
      g_gar.contrast = 0.5;
      break;
    default:
      break;
  }
  g_gar.redraw = 1;
}

// Fills the route block from the navigation state. The block is part of g_gar and kEngFlightPlan
// hands out its address, so a caller that keeps the pointer sees the contents change with the next
// such get.
void BuildRoute() {
  EngineFlightPlan& p = g_gar.route;
  const GarNavigation& n = g_gar.nav;
  std::memset(&p, 0, sizeof p);
  p.count = n.count;
  p.invalid = n.count > 0 ? 0 : 1;
  // Metres become nautical miles: 18520 gives 10.
  p.distanceNm = static_cast<float>(n.distance / 1852.0);
  // With an empty plan there is no active waypoint to index, and the ident stays zeroed.
  if (n.count > 0) std::memcpy(p.activeIdent, n.plan[n.active].ident, kGarIdentSize);
  for (int i = 0; i < n.count; ++i) {
    std::memcpy(p.waypoints[i].ident, n.plan[i].ident, kGarIdentSize);
    p.waypoints[i].latitude = n.plan[i].latitude;
    p.waypoints[i].longitude = -n.plan[i].longitude;  // the route's longitudes are west positive
  }
}

// The type of v decides how many bytes are written, which is why callers cast flags to int32_t: a
// plain bool would fill only the first byte of the gauge's integer. The memcpy asks no alignment
// of out.
template <typename T>
void Put(void* out, T v) {
  std::memcpy(out, &v, sizeof v);
}

// Writes the value for id to out and returns its size in bytes, which GarGet uses for the log. The
// caller's buffer must be large enough for that id.
uint32_t GetValue(uint32_t id, void* out) {
  const GarNavigation& n = g_gar.nav;
  // Guidance needs both power and a valid solution. The raw track and distance values below are
  // given out regardless, so the flags tell the gauge whether to use them.
  const bool guiding = g_gar.unitOn && n.navValid;
  switch (id) {
    case kEngDistanceFlown:
      Put(out, g_gar.distanceFlown);
      return 8;
    case kEngRadios:
      Put(out, g_gar.radios);
      return sizeof(RadioBlock);
    case kEngAnnunciator2E:
    case kEngAnnunciator2F:
    case kEngAnnunciator4A:
    case kEngAnnunciator4B:
    case kEngAnnunciator4C:
    case kEngAnnunciator4D:
    case kEngVerticalValid:
      Put(out, int32_t(0));
      return 4;
    case kEngAnnunciator49:  // waypoint alert
      Put(out, int32_t(guiding && n.distance < 1852.0));
      return 4;
    case kEngNavValid:
      Put(out, int32_t(guiding));
      return 4;
    case kEngSteeringTrack:
      Put(out, n.steeringTrack);
      return 8;
    case kEngDesiredTrack:
      Put(out, n.desiredTrack);
      return 8;
    case kEngCrossTrack:
      Put(out, n.crossTrack);
      return 8;
    case kEngDistance:
      Put(out, n.distance);
      return 8;
    case kEngBearing:
      Put(out, n.bearing);
      return 8;
    case kEngLateralDeviation:
      // A cross track of 4630 metres gives 0.5. The result is not limited to 1.
      Put(out, guiding ? n.crossTrack / 9260.0 : 0.0);
      return 8;
    case kEngLateralFlag:
      Put(out, int32_t(!guiding));
      return 4;
    case kEngVerticalDeviation:
      Put(out, 0.0);
      return 8;
    case kEngToFrom:
      Put(out, int32_t(guiding ? n.toFrom : 2));
      return 4;
    case kEngUnitOn:
      Put(out, g_gar.unitOn);
      return 4;
    case kEngMode:
      Put(out, int32_t(g_gar.unitOn ? (g_gar.cdiGps ? 2 : 1) : 0));
      return 4;
    case kEngFlightPlan: {
      BuildRoute();
      // What is written is the address of the route, not the route itself, and null when the plan
      // is empty. The size returned is therefore that of a pointer.
      const EngineFlightPlan* p = n.count > 0 ? &g_gar.route : nullptr;
      Put(out, p);
      return sizeof p;
    }
    case kEngRouteCounter:
      Put(out, n.changes);
      return 4;
    case kEngRedraw:
      // Reading the flag does not clear it; a completed GarDraw does.
      Put(out, g_gar.redraw);
      return 4;
    case kEngContrast:
      Put(out, g_gar.contrast);
      return 8;
    case kEngScreenBuffer: {
      uint8_t* p = g_gar.screen;
      Put(out, p);
      return sizeof p;
    }
    case kEngVersion:
      Put(out, g_version);
      return 4;
    case kEngDatabaseName:
      // The whole field is cleared first, so out must have room for kEngDatabaseNameSize bytes
      // although the returned size covers just the name and its terminator.
      std::memset(out, 0, kEngDatabaseNameSize);
      std::memcpy(out, kDatabaseName, sizeof kDatabaseName);
      return sizeof kDatabaseName;
    default:
      return 0;  // unknown: the out value is left as it was
  }
}

void SetValue(uint32_t id, const void* in) {
  // Reads the argument as a double, with 0 for a null pointer.
  auto f64 = [in]() {
    double v = 0;
    if (in) std::memcpy(&v, in, 8);
    return v;
  };
  switch (id) {
    case kEngPosition: {
      if (!in) return;
      EnginePositionBlock p;
      std::memcpy(&p, in, sizeof p);
      // The distance is measured before the new position replaces the old one. The first position
      // after a start has nothing to be measured from and adds nothing.
      if (g_gar.nav.havePosition)
        g_gar.distanceFlown +=
            GarDistance(g_gar.nav.latitude, g_gar.nav.longitude, p.latitude, p.longitude) *
            kGarEarthRadius;
      g_gar.position = p;
      g_gar.nav.latitude = p.latitude;
      g_gar.nav.longitude = p.longitude;
      g_gar.nav.havePosition = true;
      // Navigation is worked out anew only after both coordinates are stored, so the gets that
      // follow match this position.
      GarNavigationUpdate(&g_gar.nav);
      g_gar.redraw = 1;
      break;
    }
    case kEngUtcDate:
      if (in) std::memcpy(&g_gar.date, in, sizeof g_gar.date);
      break;
    case kEngFuelFirst:
      g_gar.fuelFirst = f64();
      break;
    case kEngFuelSecond:
      g_gar.fuelSecond = f64();
      break;
    case kEngHostRadios:
      if (in) std::memcpy(&g_gar.radios, in, sizeof g_gar.radios);
      g_gar.redraw = 1;
      break;
    case kEngButton:
      // The code is only stored here and takes effect in GarCommit. A second code set before the
      // commit replaces the first.
      if (in) std::memcpy(&g_gar.pendingButton, in, 4);
      break;
    case kEngPowerLost:
      g_gar.unitOn = 0;
      g_gar.redraw = 1;
      break;
    case kEngRefresh:
      if (in) std::memcpy(&g_gar.refresh, in, 4);
      break;
    case kEngScreenHook: {
      GpsEngineScreenHook hook = nullptr;
      if (in) std::memcpy(&hook, &in, sizeof hook);  // the value is the pointer itself
      g_gar.hook = hook;
      break;
    }
    case kEngIdle:
      g_gar.idle = 1;
      break;
    case kEngActivity:
      g_gar.idle = 0;
      break;
    default:
      break;
  }
}

// Tells Log how many bytes it may read behind the in pointer. An id whose data is shorter than the
// default 8 bytes needs its own case, or the log would read past the caller's value.
uint32_t SetSize(uint32_t id) {
  switch (id) {
    case kEngPosition:
      return sizeof(EnginePositionBlock);
    case kEngUtcDate:
      return sizeof(UtcDateBlock);
    case kEngHostRadios:
      return sizeof(RadioBlock);
    case kEngButton:
    case kEngPowerLost:
    case kEngRefresh:
      return 4;
    case kEngScreenHook:
      return 0;
    default:
      return 8;
  }
}

// Puts the unit into its starting state: defaults first, then the values from the block, then the
// flight plan. The plan comes last because clearing the navigation state would drop it. Overrides,
// the log, the version and the ready answer are kept outside g_gar and carry over.
int QVX_GARAPI GarInit(GpsEngineInitBlock* block, void*, const char*) {
  Log('I', 0, block, block ? sizeof *block : 0);
  const int32_t changes = g_gar.nav.changes;  // the route counter only ever moves on
  std::memset(&g_gar, 0, sizeof g_gar);
  GarNavigationClear(&g_gar.nav);
  g_gar.nav.changes = changes;
  g_gar.unitOn = 1;  // the unit comes up with its power knob on, as the gauge shows it
  g_gar.cdiGps = 1;
  g_gar.contrast = 0.5;
  g_gar.refresh = 300;
  if (block) {
    g_lastInit = *block;
    g_gar.radios = block->radios;
    g_gar.date = block->date;
    g_gar.fuelFirst = block->fuelFirst;
    // With the flag set, the count goes on from the caller's total; otherwise it starts at 0.
    if (block->optionFlags & kInitFlagOdometer) g_gar.distanceFlown = block->odometerMetres;
  }
  if (!g_testPlan) LoadPlanFile();
  GarNavigationLoad(&g_gar.nav, g_plan, g_planCount);
  g_gar.initialised = true;
  g_gar.redraw = 1;
  return 1;
}

// The rest of the state stays in memory, but the cleared flag makes gets without an override,
// sets, commits and draws do nothing beyond logging.
void QVX_GARAPI GarRelease(int unit) {
  Log('X', 0, &unit, 4);
  g_gar.initialised = false;
  g_gar.hook = nullptr;
}

int QVX_GARAPI GarReady(int unit) {
  const int ready = g_gar.initialised ? g_ready : 0;
  Log('Q', 0, &ready, 4);
  return ready;
}

// The log entry is made first, while the code is still there. It is then cleared even if the unit
// is not initialised, so an old press cannot act after a later start.
void QVX_GARAPI GarCommit(int unit) {
  Log('C', 0, &g_gar.pendingButton, 4);
  if (g_gar.initialised) Button(g_gar.pendingButton);
  g_gar.pendingButton = 0;
}

void QVX_GARAPI GarGet(int unit, uint32_t id, void* out) {
  if (!out) {
    Log('G', id, nullptr, 0, true);
    return;
  }
  uint32_t size = 0;
  // An override wins over the engine and works even before GarInit. It writes exactly the size the
  // test gave, so that size must fit the caller's variable.
  if (const Override* o = FindOverride(id)) {
    std::memcpy(out, o->data, o->size);
    size = o->size;
  } else if (g_gar.initialised) {
    size = GetValue(id, out);
  }
  // Logged after the answer is written, so the entry shows what the gauge received. Size 0 means
  // out was left alone.
  Log('G', id, out, size);
}

void QVX_GARAPI GarSet(int unit, uint32_t id, const void* in) {
  // For the hook the pointer itself is the value, so its own bytes are logged and nothing is read
  // from where it points.
  if (id == kEngScreenHook)
    Log('S', id, &in, sizeof in, in == nullptr);
  else
    Log('S', id, in, in ? SetSize(id) : 0, in == nullptr);
  if (g_gar.initialised) SetValue(id, in);
}

void QVX_GARAPI GarDraw(int unit, int width, int height, void* pixels, int pitch, int quality) {
  // The slot is taken before Log moves the total on, so c is the entry Log is about to fill. Width
  // and height are stored afterwards because Log zeroes the slot.
  GarCall& c = g_log[g_logTotal % kLogCapacity];
  Log('D', 0, nullptr, 0);
  c.i = width;
  c.d = height;
  // The pitch is in bytes and a pixel takes two, so a width of 240 needs at least 480. A refused
  // draw leaves the redraw request standing.
  if (!g_gar.initialised || !pixels || width <= 0 || height <= 0 || pitch < 2 * width) return;
  StandInBusy busy;
  GarDrawScreen(static_cast<uint16_t*>(pixels), width, height, pitch, quality);
  g_gar.redraw = 0;
}

// Callers reach the functions by their place in the table, so the order is fixed. The fifth slot
// is null and must not be called.
const GpsEngineTable kTable = {GarInit, GarRelease, GarReady, GarCommit,
                               nullptr, GarGet,     GarSet,   GarDraw};

}  // namespace

STAND_IN_BUSY_TICKS_DEFINITION

extern "C" {

#if defined(QVXGAR_NO_TABLE)
// This build exports the symbol with no table behind it, while QVXGAR_NO_EXPORT leaves the symbol
// out altogether, so a host can be tried against both cases.
__declspec(dllexport) GpsEngineExport QvxGar = {nullptr};
#elif !defined(QVXGAR_NO_EXPORT)
__declspec(dllexport) GpsEngineExport QvxGar = {&kTable};
#endif

// Leaves the unit uninitialised with no plan, overrides or log. Unlike GarInit, it does not carry
// the route counter over.
__declspec(dllexport) void QvxGarTestReset(void) {
  std::memset(&g_gar, 0, sizeof g_gar);
  GarNavigationClear(&g_gar.nav);
  g_version = kDefaultVersion;
  g_ready = 1;
  g_testPlan = false;
  g_planCount = 0;
  g_overrideCount = 0;
  g_logTotal = 0;
  std::memset(&g_lastInit, 0, sizeof g_lastInit);
}

__declspec(dllexport) void QvxGarTestSetVersion(uint32_t version) { g_version = version; }
__declspec(dllexport) void QvxGarTestSetReady(int ready) { g_ready = ready; }

// Takes effect at once in a running unit; otherwise the plan waits for GarInit. Even a text that
// yields no waypoints keeps the plan file from being read.
__declspec(dllexport) int QvxGarTestLoadPlan(const char* text) {
  g_planCount = GarParsePlan(text ? text : "", g_plan, kGarMaxWaypoints);
  g_testPlan = true;
  if (g_gar.initialised) GarNavigationLoad(&g_gar.nav, g_plan, g_planCount);
  return g_planCount;
}

__declspec(dllexport) void QvxGarTestOverride(uint32_t id, const void* data, uint32_t size) {
  for (int i = 0; i < g_overrideCount; ++i)
    if (g_overrides[i].id == id) {
      // The last entry fills the gap, so removing A from A, B, C leaves C, B. The order does not
      // matter because each id occurs once.
      g_overrides[i] = g_overrides[--g_overrideCount];
      break;
    }
  // The old entry is already gone here, so a call with null data or size 0 is the way to remove an
  // override.
  if (!data || size == 0 || size > sizeof g_overrides[0].data) return;
  if (g_overrideCount == static_cast<int>(sizeof g_overrides / sizeof g_overrides[0])) return;
  Override& o = g_overrides[g_overrideCount++];
  o.id = id;
  o.size = size;
  std::memcpy(o.data, data, size);
}

__declspec(dllexport) int QvxGarTestCallCount(void) {
  return static_cast<int>(g_logTotal < kLogCapacity ? g_logTotal : kLogCapacity);
}

// Index 0 is the oldest call still kept. After 16390 calls, 16384 are kept and index 0 reads slot
// 6.
__declspec(dllexport) int QvxGarTestCall(int index, GarCall* out) {
  const long kept = g_logTotal < kLogCapacity ? g_logTotal : kLogCapacity;
  if (index < 0 || index >= kept || !out) return 0;
  *out = g_log[(g_logTotal - kept + index) % kLogCapacity];
  return 1;
}

__declspec(dllexport) void QvxGarTestClearLog(void) { g_logTotal = 0; }

// Points to static storage, so the contents change with the next GarInit that brings a block.
__declspec(dllexport) const GpsEngineInitBlock* QvxGarTestInitBlock(void) { return &g_lastInit; }

// Little is done here because Windows holds the loader lock during this call; reading the plan
// file waits for GarInit.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_self = instance;
    GarNavigationClear(&g_gar.nav);
  }
  return TRUE;
}

}  // extern "C"
