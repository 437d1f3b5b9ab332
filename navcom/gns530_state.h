// The GNS530's state: one per library, shared by every instance of the gauge (a 2D popup and a
// virtual-cockpit copy), only the registry's active instance doing the per-update work.
#pragma once

#include <windows.h>

#include <cstdint>

#include "gns530_bezel_model.h"
#include "gns530_steering.h"
#include "gps_engine.h"
#include "host_env.h"
#include "instance_registry.h"
#include "navcom_settings.h"
#include "timed_values.h"

struct SharedSystemsBlock;

// Fields as the unit's record lays them out.
struct Gns530State {
  HMODULE engineModule;                // QvxGns530.dll while loaded
  const GpsEngineExport* engineTable;  // the "QvxGar" export; null while not bound
  uint32_t engineVersion;
  uint32_t optionFlags;      // answered as 0x103EA
  uint32_t annunciatorWord;  // answered as 0x103E9
  uint32_t idleBits;
  int32_t unit;
  TickTimer dateTimer;      // 15000 ms
  TickTimer fuelTimer;      // 1000 ms: fuel totals, annunciator word
  TickTimer steeringTimer;  // 250 ms: GPS steering, automatic approach
  TickTimer radioTimer;     // 250 ms: radio synchronisation
  TickTimer planTimer;      // 250 ms: option flags, flight-plan sharing, automatic course
  int32_t lastPlanCounter;
  TickTimer idleTimer;  // 180000 ms
  RadioBlock engineRadios;
  TickTimer drawDelayTimer;  // 1000 ms: no screen before it has expired
  Gns530Settings settings;
};

struct Gns530InstanceValues {
  uint32_t panelIdent;
  int32_t redraw;
  int32_t resizeRequest;  // 0 none, 1 automatic size, 2 keep the ratio
};

// The host values the unit keeps between reads (Part of the data feed).
struct Gns530Feed {
  double longitude, latitude, altitude;          // rad, rad, m
  double groundSpeed;                            // m/s (token 832)
  double trueHeading, magHeading, magVariation;  // rad
  double token854, token341, indicatedAltitude, token75;
  double token49;
  int32_t token46, token42;
  double token614;
  double knots551;
  double magTrack, trueTrack;
  bool rateSubstituted;
  double hostRate;
  UtcDateBlock date;
  RadioBlock current[2];   // radio sets 1 and 2 as the host has them
  RadioBlock lastSent[2];  // what each set last agreed on with the engine
};

struct Gns530Unit {
  Gns530State s;
  Gns530Feed feed;
  GaugeInstanceRegistry instances;
  Gns530InstanceValues values[kMaxGaugeInstances];
  int keyClient;
  int deviceId;
  void* rangeHandle;
  SharedSystemsBlock* sharedBlock;
  double avionicsPower, previousPower;
  int32_t avionicsLight;
  Gns530Bezel bezel;  // knobs, power knob, automatic-course toggle, GpssMode
  TimedValue refreshValue;
  int settingsRead;
  char aircraftFolder[kFsPathSize];
  GlobalDllLink globalDll;
  // Automatic approach: armed for 2000 ms, consumed once.
  int32_t approachArmed;
  TickTimer approachTimer;
  // What the shared navigation-output record points to while this library is loaded.
  NavOutputRecord* outputs;
  char outputIdent[kEngActiveIdentSize + 1];
  // The host's own GPS variables (looked up at the first export with LinkFsGps on).
  void* fsGpsData;
  void* fsGpsRequest;
};

extern Gns530Unit g_gns;
