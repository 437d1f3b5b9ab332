#include "gyro_host.h"

#include <cstdlib>

#include "flight_settings.h"
#include "gyro_slaving.h"
#include "panel_services.h"
#include "shared_systems_block.h"

namespace {

enum GyroToken {
  kHeading,
  kSimRate,
  kGyro282,
  kGyro364,
  kAngle70,
  kAngle85,
  kLateral,
  kGlideslope,
  kGsAvailable,
  kTokenCount
};
const GAUGE_TOKEN kTokenIds[kTokenCount] = {81, 336, 282, 364, 70, 85, 849, 850, 852};

MODULE_VAR g_vars[kTokenCount];
bool g_bound = false;

FLOAT64 Read(GyroToken t) {
  if (!g_bound) GyroHostVarsBind();
  PanelLookupVar(&g_vars[t]);
  return g_vars[t].var_value.n;
}

bool Running() { return GyroIsRunning(Read(kGyro282), Read(kGyro364)); }

}  // namespace

void GyroHostVarsBind() {
  for (int i = 0; i < kTokenCount; ++i) {
    g_vars[i] = MODULE_VAR{};
    g_vars[i].id = kTokenIds[i];
    PanelInitializeVar(&g_vars[i]);
  }
  g_bound = true;
}

void GyroSlavingConnect() {
  GyroHostVarsBind();
  GyroSlavingInit(&g_gyroSlaving, Read(kHeading), std::rand() & 0x7FFF);
}

void GyroSlavingUpdate(const SharedSystemsBlock* block) {
  GyroHostInputs in;
  in.heading = (block && block->getHeading) ? block->getHeading() : Read(kHeading);
  in.simRate = Read(kSimRate);
  in.token282 = Read(kGyro282);
  in.token364 = Read(kGyro364);
  in.raw70 = Read(kAngle70);
  in.raw85 = Read(kAngle85);
  in.lateral = Read(kLateral);
  in.glideslope = Read(kGlideslope);
  in.gsAvailable = Read(kGsAvailable);
  in.driftRate = g_flightInstrumentOptions.driftRate;
  const GyroStepResult r = GyroSlavingStep(&g_gyroSlaving, in);
  if (r.sendKeyEvent)
    PanelSendKeyEvent(kGyroHostAngleEvent, static_cast<UINT32>(static_cast<SINT32>(r.keyValue)));
}

void SlewCompassCard(double step) { GyroSlewCompassCard(&g_gyroSlaving, step, Running()); }

double SlavingMeter() { return GyroSlavingMeter(&g_gyroSlaving, Read(kAngle70)); }

bool IsFreeMode() { return GyroIsFreeMode(&g_gyroSlaving); }
