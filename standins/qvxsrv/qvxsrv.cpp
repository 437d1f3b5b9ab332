// Our stand-in for the avionics service module "QvxSrv.dll": the exported object "QvxSrv" with
// its 28-entry table, written from what the avionics gauges and the aircraft library expect of
// it. Tests steer it through the QvxSrvTest* exports (qvxsrv_testing.h).
//
// Everything runs on the caller's thread (the host calls every gauge on one thread); the state
// is plain static storage with fixed capacities.
#include <windows.h>
#include <malloc.h>

#include <cstring>

#include "qvxsrv_internal.h"
#include "standins/platform_busy.h"

namespace {

// Answers service calls from plain static state: callers find the exported QvxSrv object, follow
// its table pointer and call entries by position. Queries, set values, event ranges and buffers
// are handled here, while the key, device and image entries lead to functions defined elsewhere.
// The test exports work on the same globals from the other side: they plant what SrvQuery will
// return, read back what SrvSetValue logged, and drive the registered event callbacks.
// QvxSrvTestReset brings this state and that of the keys and devices back to its defaults.
const uint32_t kDefaultVersion = kServiceModuleMinVersion;

uint32_t g_version = kDefaultVersion;
char g_aircraftPath[260];
bool g_hasAircraftPath = false;
unsigned char g_flightPlan[kSrvFlightPlanBufferSize];
alignas(8) unsigned char g_navOutput[kSrvNavOutputRecordSize];
unsigned char g_audioRecord[kSrvAudioRecordSize];

// A number served by id. While present is false SrvQuery returns 0 and leaves the caller's output
// untouched, so "absent" differs from "present with value 0".
struct QueryWord {
  uint32_t id;
  int32_t value;
  bool present;
};
QueryWord g_queryWords[] = {
    {kSrvQueryVolume1, 0, false}, {kSrvQueryVolume2, 0, false}, {kSrvQueryIdle, 0, true}};

// srvSetValue log: what callers sent last per id, for the tests.
struct ValueLog {
  uint32_t id;
  uint32_t size;  // bytes the callers send for this id
  int count;
  bool wasNull;
  unsigned char last[kSrvAudioRecordSize];
};
// Only id and size are given, so count, wasNull and last start at zero. No size may exceed
// kSrvAudioRecordSize, the capacity of last, because SrvSetValue copies size bytes without a
// further check.
ValueLog g_values[] = {
    {0x10014, 4}, {0x10064, 4}, {0x10065, 4}, {0x1001E, 8}, {0x1002A, kSrvAudioRecordSize},
    {0x10028, 4}, {0x10029, 4}};

struct EventRange {
  SrvEventRangeCallback callback;  // null = free slot
  uint32_t first, last;
};
EventRange g_ranges[16];

// Goes up for each successful SrvAllocBuffer and down for each non-null SrvFreeBuffer, so a
// balanced caller brings it back to where it was.
int g_liveBuffers = 0;

QueryWord* FindQueryWord(uint32_t id) {
  for (auto& w : g_queryWords)
    if (w.id == id) return &w;
  return nullptr;
}

// Returns 1 when out was filled and 0 otherwise. What is written depends on the id: a number,
// text, a pointer or a whole record, so the caller must supply room for the kind it asks for.
int QVX_SRVAPI SrvQuery(uint32_t id, void* out) {
  if (!out) return 0;
  switch (id) {
    case kSrvQueryVersion:
      std::memcpy(out, &g_version, sizeof g_version);
      return 1;
    case kSrvQueryActiveSourceName:
      DevicesActiveName(nullptr, static_cast<char*>(out));
      return 1;
    case kSrvQueryAircraftPath: {
      const char* path = g_hasAircraftPath ? g_aircraftPath : nullptr;
      // Writes the pointer itself, not the text. With no path set, a null pointer is stored and
      // the result is 0, so out is overwritten even on that failure.
      std::memcpy(out, &path, sizeof path);
      return path ? 1 : 0;
    }
    case kSrvQueryFlightPlanBuffer: {
      // Hands out the address of the static buffer, so whatever a caller writes through it stays
      // until QvxSrvTestReset clears it.
      void* p = g_flightPlan;
      std::memcpy(out, &p, sizeof p);
      return 1;
    }
    case kSrvQueryAudioRecord:
      std::memcpy(out, g_audioRecord, sizeof g_audioRecord);
      return 1;
    default:
      break;
  }
  if (QueryWord* w = FindQueryWord(id)) {
    if (!w->present) return 0;
    std::memcpy(out, &w->value, sizeof w->value);
    return 1;
  }
  return 0;
}

int QVX_SRVAPI SrvSetValue(uint32_t id, const void* in) {
  for (auto& v : g_values) {
    if (v.id != id) continue;
    ++v.count;
    v.wasNull = in == nullptr;
    // A null input is counted and flagged, but last keeps the bytes of the previous non-null call.
    if (in) std::memcpy(v.last, in, v.size);
    // The audio record is also stored where SrvQuery reads it, so a record that was set can be
    // queried back.
    if (in && id == 0x1002A) std::memcpy(g_audioRecord, in, sizeof g_audioRecord);
    return 1;
  }
  return 0;
}

void* QVX_SRVAPI SrvNavOutputRecord(void) { return g_navOutput; }

// Takes the first free slot and returns its address as the handle. Both ends are inclusive, so
// first == last covers one id. Null means a bad argument or that all 16 slots are taken.
void* QVX_SRVAPI SrvRegisterEventRange(SrvEventRangeCallback callback, uint32_t first,
                                       uint32_t last) {
  if (!callback || last < first) return nullptr;
  for (auto& r : g_ranges) {
    if (r.callback) continue;
    r = {callback, first, last};
    return &r;
  }
  return nullptr;
}

// Compares addresses instead of dereferencing the handle, so null or an unknown pointer matches no
// slot and does nothing.
void QVX_SRVAPI SrvUnregisterEventRange(void* handle) {
  for (auto& r : g_ranges)
    if (&r == handle) r = {};
}

void* QVX_SRVAPI SrvAllocBuffer(uint32_t size, uint32_t alignment) {
  if (alignment == 0) alignment = 8;
  // A power of two shares no bit with the number below it: 16 & 15 is 0 and passes, 24 & 23 is 16
  // and is refused.
  if (size == 0 || (alignment & (alignment - 1)) != 0) return nullptr;
  void* p = _aligned_malloc(size, alignment);
  if (p) ++g_liveBuffers;
  return p;
}

void QVX_SRVAPI SrvFreeBuffer(void* buffer) {
  if (!buffer) return;
  // Memory from _aligned_malloc must go back through _aligned_free; plain free would corrupt the
  // heap.
  _aligned_free(buffer);
  --g_liveBuffers;
}

int QVX_SRVAPI SrvUnused(void) { return 0; }

// Entries are reached by position, so their order must match ServiceModule. SrvUnused holds the
// places that have no behaviour here, keeping later entries from shifting.
const ServiceModule kTable = {
    SrvQuery,
    SrvSetValue,
    KeysRegisterClient,
    KeysUnregisterClient,
    KeysActivateClient,
    SrvUnused,
    SrvUnused,
    KeysBind,
    KeysNextCommand,
    KeysFindCommand,
    KeysPostCommand,
    DevicesRegister,
    DevicesUnregister,
    DevicesPresent,
    DevicesSetActive,
    DevicesCount,
    DevicesName,
    DevicesIsActive,
    DevicesCycle,
    DevicesActiveName,
    SrvNavOutputRecord,
    SrvRegisterEventRange,
    SrvUnregisterEventRange,
    SrvUnused,
    SrvAllocBuffer,
    SrvFreeBuffer,
    ImagesDraw,
    ImagesCopy,
};

}  // namespace

void CopyText(char* dst, const char* src, unsigned size) {
  unsigned i = 0;
  // Stops one short of size to leave room for the terminator: "ABCDE" with size 4 becomes "ABC". A
  // null src gives an empty string.
  for (; src && src[i] && i + 1 < size; ++i) dst[i] = src[i];
  dst[i] = '\0';
}

bool SameText(const char* a, const char* b) {
  if (!a || !b) return false;
  for (;; ++a, ++b) {
    char ca = *a, cb = *b;
    // Folds only a to z, so 'g' (103) becomes 'G' (71); other bytes must match exactly.
    if (ca >= 'a' && ca <= 'z') ca -= 32;
    if (cb >= 'a' && cb <= 'z') cb -= 32;
    if (ca != cb) return false;
    if (!ca) return true;
  }
}

STAND_IN_BUSY_TICKS_DEFINITION

extern "C" {

__declspec(dllexport) ServiceModuleObject QvxSrv = {&kTable};

// Spends `microseconds` as the module's own work (the stand-in host's frame timing test).
__declspec(dllexport) void QvxSrvTestBusy(double microseconds) {
  StandInBusy busy;
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  // Cross-multiplying avoids a division: at 10,000,000 ticks per second, 50 microseconds ends
  // after 500 ticks. The clock is read at least once, even for zero.
  do QueryPerformanceCounter(&now);
  while (double(now.QuadPart - start.QuadPart) * 1e6 < microseconds * double(frequency.QuadPart));
}

__declspec(dllexport) void QvxSrvTestReset(void) {
  g_version = kDefaultVersion;
  g_hasAircraftPath = false;
  g_aircraftPath[0] = '\0';
  std::memset(g_flightPlan, 0, sizeof g_flightPlan);
  std::memset(g_navOutput, 0, sizeof g_navOutput);
  std::memset(g_audioRecord, 0, sizeof g_audioRecord);
  // Keeps each id and clears the value; only the idle word is present by default.
  for (auto& w : g_queryWords) w = {w.id, 0, w.id == kSrvQueryIdle};
  for (auto& v : g_values) v = {v.id, v.size};
  // Frees every slot, so handles given out earlier no longer stand for a registration.
  for (auto& r : g_ranges) r = {};
  KeysReset();
  DevicesReset();
}

__declspec(dllexport) void QvxSrvTestSetVersion(uint32_t version) { g_version = version; }

__declspec(dllexport) void QvxSrvTestSetAircraftPath(const char* path) {
  g_hasAircraftPath = path != nullptr;
  CopyText(g_aircraftPath, path, sizeof g_aircraftPath);
}

__declspec(dllexport) void QvxSrvTestSetQueryWord(uint32_t id, int32_t value, int present) {
  // An id outside the table is ignored; no new words are added.
  if (QueryWord* w = FindQueryWord(id)) *w = {id, value, present != 0};
}

__declspec(dllexport) void QvxSrvTestSetAudioRecord(const void* record56) {
  if (record56) std::memcpy(g_audioRecord, record56, sizeof g_audioRecord);
}

__declspec(dllexport) int QvxSrvTestValueLog(uint32_t id, void* last, uint32_t size, int* wasNull) {
  for (auto& v : g_values) {
    if (v.id != id) continue;
    // Copies the smaller of the caller's size and the size logged for the id, so neither buffer is
    // overrun.
    if (last) std::memcpy(last, v.last, size < v.size ? size : v.size);
    if (wasNull) *wasNull = v.wasNull;
    return v.count;
  }
  return 0;
}

__declspec(dllexport) int QvxSrvTestReadEvent(MODULE_VAR* record) {
  if (!record) return 0;
  const uint32_t id = static_cast<uint32_t>(record->id);
  // The first slot whose range holds the id decides the result, even if its callback returns 0;
  // later overlapping ranges are not asked.
  for (auto& r : g_ranges)
    if (r.callback && id >= r.first && id <= r.last) return r.callback(record);
  return 0;
}

__declspec(dllexport) int QvxSrvTestEventRangeCount(void) {
  int n = 0;
  for (auto& r : g_ranges) n += r.callback != nullptr;
  return n;
}

__declspec(dllexport) int QvxSrvTestLiveBuffers(void) { return g_liveBuffers; }

}  // extern "C"
