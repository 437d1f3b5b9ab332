/*
 * Connects the gyro model to the host. Each update gathers token values, the heading and the drift
 * rate into GyroHostInputs, steps the shared g_gyroSlaving once and sends the key event when the
 * step asks for it. GyroSlavingConnect has to set up the model before the first update, while the
 * token records bind themselves on first read.
 */
#include "gyro_host.h"

#include <cstdlib>

#include "flight_settings.h"
#include "gyro_slaving.h"
#include "gauge_host/gauge_kit.h"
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
// Indexed by GyroToken, so the order here has to match the enum.
TokenVar g_tokens[kTokenCount] = {TOKEN_VAR(Token::PLANE_HEADING_DEGREES_MAGNETIC),
                                  TOKEN_VAR(Token::SIM_SPEED),
                                  TOKEN_VAR(Token::PP_HEADING),
                                  TOKEN_VAR(Token::MASTER_BATTERY),
                                  TOKEN_VAR(Token::DELTA_HEADING_RATE),
                                  TOKEN_VAR(Token::GYRO_DRIFT_ERROR),
                                  TOKEN_VAR(Token::HSI_VERTICAL_NEEDLE),
                                  TOKEN_VAR(Token::HSI_HORIZONTAL_NEEDLE),
                                  TOKEN_VAR(Token::HSI_HORIZONTAL_VALID)};
bool g_bound = false;

FLOAT64 Read(GyroToken t) {
  if (!g_bound) GyroHostVarsBind();
  return ReadToken(&g_tokens[t]);
}

bool Running() { return GyroIsRunning(Read(kGyro282), Read(kGyro364)); }

}  // namespace

void GyroHostVarsBind() {
  BindTokens(g_tokens);
  g_bound = true;
}

void GyroSlavingConnect() {
  GyroHostVarsBind();
  // The mask keeps the random number within the 0..32767 that GyroSlavingInit scales.
  GyroSlavingInit(&g_gyroSlaving, Read(kHeading), std::rand() & 0x7FFF);
}

void GyroSlavingUpdate(const SharedSystemsBlock* block) {
  GyroHostInputs in;
  // A block that has not set getHeading falls back to the token as well.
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
  // keyValue can be negative; the casts keep its two's complement bits, so -5 is sent as
  // 0xFFFFFFFB.
  if (r.sendKeyEvent)
    PanelSendKeyEvent(KeyEvent::KEY_GYRO_DRIFT_SET,
                      static_cast<UINT32>(static_cast<SINT32>(r.keyValue)));
}

void SlewCompassCard(double step) { GyroSlewCompassCard(&g_gyroSlaving, step, Running()); }

double SlavingMeter() { return GyroSlavingMeter(&g_gyroSlaving, Read(kAngle70)); }

bool IsFreeMode() { return GyroIsFreeMode(&g_gyroSlaving); }
