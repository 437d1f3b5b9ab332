// Test controls of the stand-in service module (extra cdecl exports, undecorated names).
//
// Tests load the module themselves (the gauges only look it up when it is already loaded):
//   QvxSrvTestApi srv;
//   ASSERT_TRUE(srv.Load());          // LoadLibraryA("QvxSrv.dll") and every control below
//   srv.Reset(); srv.SetVersion(0x05010006); ...
//   srv.Unload();                     // so "not loaded" can be tested afterwards
#pragma once

#include <windows.h>

#include <cstdint>
#include <type_traits>

#include "service_module.h"

extern "C" {
typedef void (*QvxSrvTestResetFn)(void);
typedef void (*QvxSrvTestSetVersionFn)(uint32_t version);
typedef void (*QvxSrvTestSetAircraftPathFn)(const char* path);  // null = none
typedef void (*QvxSrvTestSetQueryWordFn)(uint32_t id, int32_t value,
                                         int present);  // 1101/1102/1500
typedef void (*QvxSrvTestSetAudioRecordFn)(const void* record56);
// Count of srvSetValue calls for the id; copies the last value (size bytes) and its null flag.
typedef int (*QvxSrvTestValueLogFn)(uint32_t id, void* last, uint32_t size, int* wasNull);
// Answers a host-variable read through the registered event ranges (0 when none answers).
typedef int (*QvxSrvTestReadEventFn)(MODULE_VAR* record);
typedef int (*QvxSrvTestCountFn)(void);
typedef int (*QvxSrvTestSetActiveSourceFn)(const char* code);
typedef int (*QvxSrvTestPressKeyFn)(const char* keyText);  // -> number of deliveries
typedef int (*QvxSrvTestBindingFn)(int index, int* client, char* command64, char* keyText260);
typedef int (*QvxSrvTestKeyClientStateFn)(int client);  // 0 none, 1 registered, 2 active
}

struct QvxSrvTestApi {
  HMODULE module = nullptr;
  const ServiceModule* table = nullptr;
  QvxSrvTestResetFn Reset = nullptr;
  QvxSrvTestSetVersionFn SetVersion = nullptr;
  QvxSrvTestSetAircraftPathFn SetAircraftPath = nullptr;
  QvxSrvTestSetQueryWordFn SetQueryWord = nullptr;
  QvxSrvTestSetAudioRecordFn SetAudioRecord = nullptr;
  QvxSrvTestValueLogFn ValueLog = nullptr;
  QvxSrvTestReadEventFn ReadEvent = nullptr;
  QvxSrvTestCountFn EventRangeCount = nullptr;
  QvxSrvTestCountFn LiveBuffers = nullptr;
  QvxSrvTestSetActiveSourceFn SetActiveSource = nullptr;
  QvxSrvTestPressKeyFn PressKey = nullptr;
  QvxSrvTestCountFn BindingCount = nullptr;
  QvxSrvTestBindingFn Binding = nullptr;
  QvxSrvTestKeyClientStateFn KeyClientState = nullptr;
  QvxSrvTestCountFn KeyClientCount = nullptr;

  bool Load() {
    if (!module) module = LoadLibraryA("QvxSrv.dll");
    if (!module) return false;
    auto obj = reinterpret_cast<const ServiceModuleObject*>(GetProcAddress(module, "QvxSrv"));
    table = obj ? obj->table : nullptr;
    bool ok = table != nullptr;
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(
          reinterpret_cast<void*>(GetProcAddress(module, name)));
      ok = ok && fn != nullptr;
    };
    get(Reset, "QvxSrvTestReset");
    get(SetVersion, "QvxSrvTestSetVersion");
    get(SetAircraftPath, "QvxSrvTestSetAircraftPath");
    get(SetQueryWord, "QvxSrvTestSetQueryWord");
    get(SetAudioRecord, "QvxSrvTestSetAudioRecord");
    get(ValueLog, "QvxSrvTestValueLog");
    get(ReadEvent, "QvxSrvTestReadEvent");
    get(EventRangeCount, "QvxSrvTestEventRangeCount");
    get(LiveBuffers, "QvxSrvTestLiveBuffers");
    get(SetActiveSource, "QvxSrvTestSetActiveSource");
    get(PressKey, "QvxSrvTestPressKey");
    get(BindingCount, "QvxSrvTestBindingCount");
    get(Binding, "QvxSrvTestBinding");
    get(KeyClientState, "QvxSrvTestKeyClientState");
    get(KeyClientCount, "QvxSrvTestKeyClientCount");
    return ok;
  }

  void Unload() {
    if (module) FreeLibrary(module);
    *this = QvxSrvTestApi();
  }
};
