// How an avionics gauge library presents itself to the host: its two exports (ImportTable,
// Linkage), an entry routine that accepts every reason, and the seven gauge routines that every
// gauge header of the library shares.
//
// A library's main source file ends with
//   AVIONICS_GAUGE_LIBRARY(3, &g_sn3308Header, &g_dimmerHeader, &g_wiclGaugeHeader)
// and builds its headers with AVIONICS_GAUGE_HEADER.
#pragma once

#include <windows.h>

#include "element_routines.h"
#include "panel_services.h"

void FSAPI AvionicsModuleInit(void);
void FSAPI AvionicsModuleDeinit(void);

// The shared element routines (element_routines.h) act on the library's first gauge header,
// the first Linkage entry; AVIONICS_GAUGE_LIBRARY defines LibraryFirstGaugeHeader.
#define AVIONICS_GAUGE_ROUTINES \
  GaugeQuery, GaugeInstall, GaugeInitialize, GaugeUpdate, GaugeGenerate, GaugeDraw, GaugeKill

// A version-800 gauge header: name, width in mm, element list, mouse areas, callback.
#define AVIONICS_GAUGE_HEADER(name, sizeXmm, elements, mouseRects, callback)                     \
  {                                                                                              \
    GAUGE_HEADER_VERSION_FS800, const_cast<char*>(name), elements, AVIONICS_GAUGE_ROUTINES,      \
        nullptr, sizeXmm, 0, 0.0f, 0.0f, nullptr, nullptr, {0, 0}, nullptr, mouseRects, callback \
  }

#define AVIONICS_GAUGE_LIBRARY(count, ...)                                      \
  GAUGE_IMPORT_TABLE_DEFINITION                                                 \
  extern "C" {                                                                  \
  __declspec(dllexport) GAUGE_LINKAGE<count> Linkage = {                        \
      GAUGE_MODULE_ID,       AvionicsModuleInit,    AvionicsModuleDeinit, 0, 0, \
      GAUGE_LINKAGE_VERSION, {__VA_ARGS__, nullptr}};                           \
  }                                                                             \
  PGAUGEHDR LibraryFirstGaugeHeader() { return Linkage.gauge_header_ptr[0]; }   \
  extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// The framework's own gauge: a button that closes the panel window named by its parameter.
extern GAUGEHDR g_wiclGaugeHeader;
