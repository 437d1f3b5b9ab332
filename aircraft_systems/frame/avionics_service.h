// The avionics service module "QvxSrv.dll", used only when the host has already loaded it.
#pragma once

#include <cstdint>

#include "service_module.h"

// Looks the module up (never loads it), takes its "QvxSrv" object and asks its version. Keeps
// the object and returns 1 when the version is at least `minimumVersion`; otherwise forgets
// any object kept before and returns 0.
int BindAvionicsService(uint32_t minimumVersion);

// The table of the object kept by the last successful BindAvionicsService, or null.
const ServiceModule* AvionicsService();
