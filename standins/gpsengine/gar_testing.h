// Test controls of our stand-in GPS engine "QvxGns530.dll" (extra cdecl exports, undecorated
// names), and where the builds put it.
//
// The gauge loads the engine by bare name. The stand-in is built into bin/gpsengine/ (and a
// variant without the "QvxGar" export into bin/gpsengine_noexport/, one whose export's word is
// null into bin/gpsengine_notable/), never next to the test
// programs, so "not found" is the natural case; a test that wants an engine loads one by path
// first (Load), and the gauge's LoadLibraryA("QvxGns530.dll") then finds the loaded module.
#pragma once

#include <windows.h>

#include <cstdint>
#include <type_traits>

#include "gps_engine.h"

extern "C" {
// One logged call into the engine's table.
struct GarCall {
  char op;         // 'I' init, 'X' release, 'Q' ready, 'C' commit, 'G' get, 'S' set, 'D' draw
  uint32_t id;     // value id (get/set), else 0
  int32_t isNull;  // set: the value pointer was null
  int32_t i;       // first 4 bytes of the value (get: as returned), draw: width
  double d;        // first 8 bytes of the value as a float64, draw: height
  uint8_t data[40];
};
typedef void (*GarTestResetFn)(void);
typedef void (*GarTestSetVersionFn)(uint32_t version);
typedef void (*GarTestSetReadyFn)(int ready);
typedef int (*GarTestLoadPlanFn)(const char* text);                               // -> waypoints
typedef void (*GarTestOverrideFn)(uint32_t id, const void* data, uint32_t size);  // null: remove
typedef int (*GarTestCallCountFn)(void);  // calls kept (the newest, up to the log's capacity)
typedef int (*GarTestCallFn)(int index, GarCall* out);  // 0 oldest kept
typedef void (*GarTestClearLogFn)(void);
typedef const GpsEngineInitBlock* (*GarTestInitBlockFn)(void);  // copy of the last init's block
}

struct GarTestApi {
  HMODULE module = nullptr;
  const GpsEngineTable* table = nullptr;
  GarTestResetFn Reset = nullptr;
  GarTestSetVersionFn SetVersion = nullptr;
  GarTestSetReadyFn SetReady = nullptr;
  GarTestLoadPlanFn LoadPlan = nullptr;
  GarTestOverrideFn Override = nullptr;
  GarTestCallCountFn CallCount = nullptr;
  GarTestCallFn Call = nullptr;
  GarTestClearLogFn ClearLog = nullptr;
  GarTestInitBlockFn InitBlock = nullptr;

  // folder: "gpsengine" (the full stand-in), "gpsengine_noexport" or "gpsengine_notable",
  // relative to the program.
  bool Load(const char* folder = "gpsengine") {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char* slash = strrchr(path, '\\');
    if (slash) slash[1] = '\0';
    strncat(path, folder, MAX_PATH - strlen(path) - 1);
    strncat(path, "\\QvxGns530.dll", MAX_PATH - strlen(path) - 1);
    if (!module) module = LoadLibraryA(path);
    if (!module) return false;
    auto exported = reinterpret_cast<const GpsEngineExport*>(GetProcAddress(module, "QvxGar"));
    table = exported ? exported->table : nullptr;
    bool ok = true;
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(
          reinterpret_cast<void*>(GetProcAddress(module, name)));
      ok = ok && fn != nullptr;
    };
    get(Reset, "QvxGarTestReset");
    get(SetVersion, "QvxGarTestSetVersion");
    get(SetReady, "QvxGarTestSetReady");
    get(LoadPlan, "QvxGarTestLoadPlan");
    get(Override, "QvxGarTestOverride");
    get(CallCount, "QvxGarTestCallCount");
    get(Call, "QvxGarTestCall");
    get(ClearLog, "QvxGarTestClearLog");
    get(InitBlock, "QvxGarTestInitBlock");
    return ok;
  }
  void Unload() {
    if (module) FreeLibrary(module);
    *this = GarTestApi();
  }
  template <typename T>
  void OverrideValue(uint32_t id, T value) {
    Override(id, &value, sizeof value);
  }
};
