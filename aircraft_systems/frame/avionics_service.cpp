/*
 * Holds one pointer to an already loaded module's object, set by BindAvionicsService after a
 * lookup and a version check, so AvionicsService gives null until a bind succeeds and again after
 * a later one fails.
 */
#include "frame/avionics_service.h"

#include <windows.h>

namespace {

const ServiceModuleObject* g_service = nullptr;

const ServiceModuleObject* FindLoadedService() {
  HMODULE module = GetModuleHandleA("QvxSrv.dll");
  if (!module) return nullptr;
  auto object = reinterpret_cast<const ServiceModuleObject*>(
      reinterpret_cast<void*>(GetProcAddress(module, "QvxSrv")));
  // Checking the table and srvQuery here lets BindAvionicsService call through both without
  // testing again.
  if (!object || !object->table || !object->table->srvQuery) return nullptr;
  return object;
}

}  // namespace

int BindAvionicsService(uint32_t minimumVersion) {
  g_service = nullptr;
  const ServiceModuleObject* object = FindLoadedService();
  if (!object) return 0;
  uint32_t version = 0;  // stays 0 (too old) when the module does not answer
  object->table->srvQuery(kSrvQueryVersion, &version);
  if (version < minimumVersion) return 0;
  g_service = object;
  return 1;
}

const ServiceModule* AvionicsService() { return g_service ? g_service->table : nullptr; }
