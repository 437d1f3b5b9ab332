// Navigation devices of the stand-in service module. The host's own GPS ("Flight Simulator GPS",
// code "GPS") is always there and active at start; gauges add their units, one becomes active
// at a time, and srvCycleDevice walks them in registration order.
#include <cstring>

#include "qvxsrv_internal.h"

namespace {

const int kMaxDevices = 16;

struct Device {
  int id;  // 0 = free slot
  SrvDeviceCallback callback;
  char title[kSrvDeviceTextSize];
  char code[kSrvDeviceCodeSize];
};

Device g_devices[kMaxDevices];  // registration order, no holes
int g_count = 0;
int g_nextId = 1;
int g_active = -1;  // index, -1 = none

int IndexById(int id) {
  for (int i = 0; i < g_count; ++i)
    if (g_devices[i].id == id) return i;
  return -1;
}

int IndexByCode(const char* code) {
  for (int i = 0; i < g_count; ++i)
    if (SameText(g_devices[i].code, code)) return i;
  return -1;
}

int Add(SrvDeviceCallback callback, const char* title, const char* code) {
  if (g_count == kMaxDevices) return 0;
  Device& d = g_devices[g_count++];
  d.id = g_nextId++;
  d.callback = callback;
  CopyText(d.title, title, sizeof d.title);
  CopyText(d.code, code, sizeof d.code);
  return d.id;
}

}  // namespace

int QVX_SRVAPI DevicesRegister(SrvDeviceCallback callback, const char* title, const char* code) {
  if (!code || !*code) return 0;
  return Add(callback, title, code);
}

void QVX_SRVAPI DevicesUnregister(int id) {
  const int i = IndexById(id);
  if (i < 0) return;
  std::memmove(&g_devices[i], &g_devices[i + 1], (g_count - i - 1) * sizeof(Device));
  --g_count;
  if (g_active == i)
    g_active = g_count > 0 ? 0 : -1;  // back to the host's GPS
  else if (g_active > i)
    --g_active;
}

int QVX_SRVAPI DevicesPresent(int, const char* code) { return IndexByCode(code) >= 0; }

int QVX_SRVAPI DevicesSetActive(int id, int, const char* code) {
  const int i = id != 0 ? IndexById(id) : IndexByCode(code);
  if (i < 0) return 0;
  g_active = i;
  return 1;
}

int QVX_SRVAPI DevicesCount(int) { return g_count; }

int QVX_SRVAPI DevicesName(int index, char* name, void*) {
  if (index < 0 || index >= g_count) return 0;
  if (name) CopyText(name, g_devices[index].title, kSrvDeviceTextSize);
  return g_devices[index].id;
}

int QVX_SRVAPI DevicesIsActive(int id) {
  return g_active >= 0 && id != 0 && g_devices[g_active].id == id;
}

void QVX_SRVAPI DevicesCycle(void) {
  if (g_count > 0) g_active = (g_active + 1) % g_count;
}

void QVX_SRVAPI DevicesActiveName(char* text, char* code) {
  const Device* d = g_active >= 0 ? &g_devices[g_active] : nullptr;
  if (text) CopyText(text, d ? d->title : "", kSrvDeviceTextSize);
  if (code) CopyText(code, d ? d->code : "", kSrvDeviceCodeSize);
}

void DevicesReset() {
  std::memset(g_devices, 0, sizeof g_devices);
  g_count = 0;
  g_nextId = 1;
  Add(nullptr, "Flight Simulator GPS", "GPS");
  g_active = 0;
}

namespace {
// The module starts with the host's GPS registered.
struct DevicesInit {
  DevicesInit() { DevicesReset(); }
} g_init;
}  // namespace

extern "C" {

// Makes the device with this code active, adding a test device with that code (title = code)
// when none exists. Tests of the aircraft library use it to name the active source.
__declspec(dllexport) int QvxSrvTestSetActiveSource(const char* code) {
  if (!code || !*code) return 0;
  int i = IndexByCode(code);
  if (i < 0) {
    if (!Add(nullptr, code, code)) return 0;
    i = g_count - 1;
  }
  g_active = i;
  return g_devices[i].id;
}

}  // extern "C"
