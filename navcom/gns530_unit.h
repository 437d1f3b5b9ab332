// The GNS530's spine: the GPS engine binding (load, init, version, release), the service-module
// registrations, the gauge's work per host service and the bezel's way into the engine. The
// gauge file (gns530_gauge.cpp) binds these to the host.
#pragma once

#include "gns530_state.h"
#include "gauge_host/host_abi.h"
#include "service_module.h"

// --- engine -----------------------------------------------------------------------------------
bool Gns530EngineBound();
bool Gns530EngineReady();  // bound and GpsEngineReady(unit) == 1
// Engine calls; nothing happens (gets leave `out` as it was) unless the engine is bound.
void Gns530Get(uint32_t id, void* out, uint32_t size);
int32_t Gns530GetInt(uint32_t id);
double Gns530GetDouble(uint32_t id);
void Gns530Set(uint32_t id, const void* in);
void Gns530SetInt(uint32_t id, int32_t value);
void Gns530SetDouble(uint32_t id, double value);
void Gns530SetNull(uint32_t id);

// The only way a button code reaches the engine: idle reset, local effect, then the code.
void Gns530Button(int code);
// Bezel input that is not a button code still counts as activity.
void Gns530Activity();

// Callbacks the gauge file gives the service module and the engine (guarded there).
SrvKeyCallback Gns530KeyPollCallback();
SrvEventRangeCallback Gns530EventRangeCallback();
GpsEngineScreenHook Gns530ScreenHookCallback();
// Binds the 530_* key commands from the common settings folder's copy of iniFile.
void Gns530KeyCommands(const char* iniFile);

// --- host services ------------------------------------------------------------------------------
void Gns530Connect(PGAUGEHDR gauge, UINT32 extra);
void Gns530PreInstall(PGAUGEHDR gauge, UINT32 extra);
void Gns530PreUpdate(PGAUGEHDR gauge);
void Gns530PreDraw(PGAUGEHDR gauge);
void Gns530PostDraw(PGAUGEHDR gauge);
void Gns530PreKill(PGAUGEHDR gauge);
void Gns530Disconnect();

int Gns530EventRange(MODULE_VAR* record);  // 1 when answered
void Gns530ResizeRequest(PGAUGEHDR gauge, int request);

// Element values.
double Gns530LabelValue();
double Gns530PowerKnobValue();
double Gns530LeftKnobValue();
double Gns530RightKnobValue();

// The panel window name the host gives the instance ("" when none).
const char* Gns530WindowName(PGAUGEHDR gauge);

extern GAUGEHDR gauge_GNS530;

// Bitmaps of the element table (2D / virtual cockpit).
enum : ID {
  kGnsBezelBitmap = 0x1100,
  kGnsBezelVcBitmap = 0x1150,
  kGnsLitBezelBitmap = 0x1105,
  kGnsLitBezelVcBitmap = 0x1155,
  kGnsLabelBitmap = 0x1160,
  kGnsPowerKnobBitmap = 0x1200,
  kGnsPowerKnobLitBitmap = 0x1205,
  kGnsLeftKnobBitmap = 0x110A,
  kGnsLeftKnobLitBitmap = 0x1110,
  kGnsRightKnobBitmap = 0x1115,
  kGnsRightKnobLitBitmap = 0x111A,
  kGnsScreenBitmap = 0x1120,
};
enum { kGnsScreenElement = 9, kGnsDesignWidth = 500, kGnsDesignHeight = 360 };
