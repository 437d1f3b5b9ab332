// The gauge kit: everything a gauge file of any of our libraries includes. CONVENTIONS.md shows a
// whole gauge written with it.
//
//   gauge_elements.h  typed element builders (StaticImage, Needle, Icon, Slider, MovingImage,
//                     Sprite, String) and the chain linker (ElementChain)
//   mouse_rows.h      MOUSERECT rows and tooltip arguments
//   gauge_guard.h     the guard adapters the builders, rows and macros below put in
//   host_tokens.h     the host's tokens and key events by name
//   token_var.h       TokenVar and ReadToken, the one token reader; TruncateToInt32
//   element_walk.h    FindListElement and hiding / showing an element by position
//   panel_services.h  the host's services (PanelSendKeyEvent, named variables, ...)
//
// A gauge header, named gauge_<NAME> after the gauge's name in panel.cfg:
//   GAUGE_HEADER(FUELSLCT, 535, g_elements, g_mouse, FuelslctGaugeCallback)
// The callback is a plain `void Fn(PGAUGEHDR, SINT32 service, UINT32 extra)` with one switch on
// the service code (or nullptr); the macro gives the host its guarded FSAPI adapter. Write the
// macro at file scope, outside any anonymous namespace: Linkage refers to the header.
//
// The library's two exports and its entry routine, in its main file:
//   GAUGE_LIBRARY(&gauge_FUELSYS, &gauge_FUELSLCT)
#pragma once

#include "element_routines.h"
#include "element_walk.h"
#include "gauge_elements.h"
#include "gauge_guard.h"
#include "host_abi.h"
#include "host_tokens.h"
#include "mouse_rows.h"
#include "panel_services.h"
#include "token_var.h"

// Tells each element of a header's list which gauge it belongs to (the host names the gauge in
// what it reports about an element).
struct GaugeElementOwner {
  explicit GaugeElementOwner(PGAUGEHDR gauge) {
    PELEMENT_HEADER e = gauge->elements_list ? gauge->elements_list[0] : nullptr;
    for (; e; e = NextElement(e))
      if (!e->gauge_header) e->gauge_header = gauge;
  }
};

// A version-800 gauge header with the library's shared element routines.
#define GAUGE_HEADER(NAME, sizeMm, elements, mouseRects, callback) \
  GAUGEHDR gauge_##NAME = {GAUGE_HEADER_VERSION_FS800,             \
                           const_cast<char*>(#NAME),               \
                           ElementList(elements),                  \
                           GaugeQuery,                             \
                           GaugeInstall,                           \
                           GaugeInitialize,                        \
                           GaugeUpdate,                            \
                           GaugeGenerate,                          \
                           GaugeDraw,                              \
                           GaugeKill,                              \
                           nullptr,                                \
                           (sizeMm),                               \
                           0,                                      \
                           0.0f,                                   \
                           0.0f,                                   \
                           nullptr,                                \
                           nullptr,                                \
                           {0, 0},                                 \
                           nullptr,                                \
                           (mouseRects),                           \
                           GaugeCallbackOf<callback>()};           \
  static GaugeElementOwner gauge_owner_##NAME(&gauge_##NAME)

// The library's module routines: nothing to set up or tear down at load and unload.
void FSAPI GaugeModuleInit(void);
void FSAPI GaugeModuleDeinit(void);

// ImportTable, Linkage (the headers in the order given, then the terminator), the first header
// the shared element routines act on, and an entry routine that accepts every reason.
#define GAUGE_LIBRARY(...)                                                                   \
  GAUGE_IMPORT_TABLE_DEFINITION                                                              \
  namespace {                                                                                \
  constexpr PGAUGEHDR kLibraryGauges[] = {__VA_ARGS__};                                      \
  }                                                                                          \
  extern "C" {                                                                               \
  __declspec(dllexport) GAUGE_LINKAGE<sizeof kLibraryGauges / sizeof(PGAUGEHDR)> Linkage = { \
      GAUGE_MODULE_ID,       GaugeModuleInit, GaugeModuleDeinit, 0, 0,                       \
      GAUGE_LINKAGE_VERSION, {__VA_ARGS__}};                                                 \
  BOOL32 FSAPI DllMain(PVOID, UINT32, PVOID) { return 1; }                                   \
  }                                                                                          \
  PGAUGEHDR LibraryFirstGaugeHeader() { return Linkage.gauge_header_ptr[0]; }
