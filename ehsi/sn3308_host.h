// The SN3308's side of the host: its token records, the shared systems block, the service
// module (active device, key client, the simulator's GPS as a navigation source) and the GPS
// variables, read into the portable model's inputs once per update.
#pragma once

#include <cstdint>

#include "service_module.h"
#include "sn3308_model.h"

struct SharedSystemsBlock;

struct Sn3308Host {
  double displayPower;             // 1.0 while the shared block's avionics power word is 1
  int32_t displayLight;            // the block's avionics light word is 1
  SharedSystemsBlock* block;       // null when the aircraft library has not published it
  const uint8_t* globalLightByte;  // GLOBAL.DLL's lighting byte, null without the module
  double lightOverlay;             // LightOverlayIcon's value
  int32_t keyClient;               // 0 = none registered
  int32_t gpsSourcePending;  // 1 until the simulator's GPS has been looked for (once per load)
  int32_t gpsSourceId;       // its device id, 0 = not found
};
extern Sn3308Host g_sn3308Host;

// Connect: binds every token record the host data reads (and token 773), takes the host's
// heading bug and NAV 1 course as the values last seen, finds the shared block.
void Sn3308HostConnect();
// The display's power at connect (token 773).
double Sn3308HostAvionicsCircuit();
// The host's GPS-drives-navigation switch (token 848) is on.
bool Sn3308HostGpsSwitch();
// Reads one update's host values into `in` and refreshes power and light; with FsMaster, host
// changes of heading bug and course go to the display as the direct-set buttons.
void Sn3308ReadHostData(Sn3308HostInputs* in);
// The aircraft position of tokens 72 and 71 in degrees (the weather poll's reference).
void Sn3308HostPositionDegrees(double* longitude, double* latitude);

// With a bound module: registers the key client once (a second connect keeps the first), binds
// the QVXSNDL_ commands from the common settings folder's file and activates it.
void Sn3308KeyClientOpen();
// Unregisters the client when one is registered (once, whatever the number of disconnects).
void Sn3308KeyClientClose();
// The simulator's GPS ("Flight Simulator GPS" in the module's device list, last match) as
// navigation source "GPS"; remembered so every later start of the display offers it again.
void RegisterFsGpsSource();
struct GaugeInstanceRegistry;
struct Sn3308Bezel;
extern Sn3308Bezel g_sn3308Bezel;  // the knob counters (sn3308_gauge.cpp)
const GaugeInstanceRegistry* Sn3308Instances();

// The gauge's bezel routine with its effects (sn3308_gauge.cpp): the button through the bezel's
// rules, then the module's next device or the button click when they ask for it.
void Sn3308PerformButton(uint32_t code, uint32_t mouseFlags);
// The key client's callback: takes the pending command names and runs the known ones.
void QVX_SRVAPI Sn3308KeyCommand(void);
// The module's active device code ("GPS" without a module) into out (8 bytes).
void Sn3308ActiveDeviceCode(char out[kFrameNavSourceNameSize]);
