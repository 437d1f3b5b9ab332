/*
 * Runs a two-switch gauge from bitmaps alone: host services arrive at the callback, mouse clicks
 * go through Act, and the element callbacks read the results back for display. Connecting binds
 * the tokens and resets the model, installing picks bitmaps and positions, and each active update
 * feeds the slaving meter into the model. The switch state and the gyro model are globals, so
 * copies of the gauge in one process show the same switches.
 */
#include "ka51_gauge.h"

#include <windows.h>

#include "flight_gauge_common.h"
#include "flight_settings.h"
#include "flight_sounds.h"
#include "gauge_module.h"
#include "gyro_host.h"
#include "gyro_slaving.h"
#include "instance_registry.h"
#include "ka51_model.h"
#include "settings.h"
#include "sound.h"

namespace {

// Pixels of slider travel per unit of meter deflection ([-1, 1]).
const double kMeterTravel = 40.0;

GaugeInstanceRegistry g_instances;
TokenVar g_tokens[] = {TOKEN_VAR(Token::PANEL_LIGHTS), TOKEN_VAR(Token::AVIONICS_CIRCUIT_ON),
                       TOKEN_VAR(Token::SIM_SPEED)};
// Bound to the third entry by index, so a token added or moved ahead of SIM_SPEED must change this
// index too.
TokenVar& g_simSpeed = g_tokens[2];
int g_keyClient = 0;
SharedSystemsBlock* g_block = nullptr;

bool Vertical() { return g_flightInstrumentOptions.verticalLayout != 0; }

double ModeValue() { return Ka51ModeValue(g_gyroSlaving); }
double SwitchValue() { return Ka51SwitchValue(g_ka51); }
double MeterX() { return Ka51MeterX(g_ka51, Vertical()); }
double MeterY() { return Ka51MeterY(g_ka51, Vertical()); }

// Both switches come through here: the model changes its own state and returns a step, and a
// nonzero step is passed on to the card. A left press on the calibration switch gives +1; a mode
// click gives 0 and leaves the card alone.
void Act(Ka51Action action, FLAGS32 flags) {
  const double step = Ka51SwitchAction(&g_ka51, &g_gyroSlaving, action, flags);
  if (step != 0.0) SlewCompassCard(step);
}
void ModeMouse(PPIXPOINT, FLAGS32 flags) { Act(Ka51Action::kModeSwitch, flags); }
void CalMouse(PPIXPOINT, FLAGS32 flags) { Act(Ka51Action::kCalibrationSwitch, flags); }

PCSTRINGZ ModeTooltip() { return Ka51ModeTooltip(g_gyroSlaving); }
PCSTRINGZ CalTooltip() { return Ka51CalTooltip(g_ka51, g_gyroSlaving); }

ELEMENT_STATIC_IMAGE g_background = StaticImage(kKa51BackgroundBitmap);
ELEMENT_ICON g_modeSwitch = Icon<ModeValue>(kKa51ModeSwitchBitmap, {142, 0}, 2);
ELEMENT_ICON g_calSwitch = Icon<SwitchValue>(kKa51CalSwitchBitmap, {236, 0}, 3);
ELEMENT_SLIDER g_meter =
    Slider<MeterX, MeterY>(kKa51MeterBitmap, {95, 0}, kMeterTravel, kMeterTravel);
ElementChain g_elements(g_background, g_modeSwitch, g_calSwitch, g_meter);

MOUSE_ARG g_modeTooltipArgs[] = {MOUSE_STRING_ARG(ModeTooltip), MOUSE_ARG_END};
// The mode text comes first although the calibration row shows only %2, so the calibration text
// must stay the second argument.
MOUSE_ARG g_calTooltipArgs[] = {MOUSE_STRING_ARG(ModeTooltip), MOUSE_STRING_ARG(CalTooltip),
                                MOUSE_ARG_END};

// Indices into g_mouse, counting the parent and tooltip rows. ApplyLayout moves these boxes, so a
// row inserted above them shifts both numbers.
const int kModeRow = 2, kCalRow = 4;  // the switches' function rows
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 326, 227),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, g_modeTooltipArgs),
    MOUSE_FUNCTION_ROW(142, 0, 90, 227, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE,
                       ModeMouse),
    MOUSE_TOOLTIP_ROW("%2!s!", 2, g_calTooltipArgs),
    MOUSE_FUNCTION_ROW(
        236, 0, 90, 227, CURSOR_HAND,
        MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE, CalMouse),
    MOUSE_LIST_END,
};

// The layout follows the vertical option.
void ApplyLayout() {
  // The host may install a gauge before it connects it: the option must be read by now.
  LoadFlightInstrumentSettingsOnce(kGaugeTypeKa51);
  const bool v = Vertical();
  const ID off = v ? static_cast<ID>(kKa51VerticalBitmapOffset) : 0;
  // The sums start from the constants, not from the current ids, so installing again does not add
  // the offset twice: vertical gives 6400 + 32 = 6432 each time.
  g_background.resource_id = kKa51BackgroundBitmap + off;
  g_modeSwitch.resource_id = kKa51ModeSwitchBitmap + off;
  g_calSwitch.resource_id = kKa51CalSwitchBitmap + off;
  g_meter.resource_id = kKa51MeterBitmap + off;
  g_modeSwitch.position = v ? PIXPOINT{0, 143} : PIXPOINT{142, 0};
  g_calSwitch.position = v ? PIXPOINT{0, 237} : PIXPOINT{236, 0};
  g_meter.position = v ? PIXPOINT{0, 96} : PIXPOINT{95, 0};
  g_mouse[0].relative_box = v ? PIXBOX{0, 0, 227, 327} : PIXBOX{0, 0, 326, 227};
  g_mouse[kModeRow].relative_box = v ? PIXBOX{0, 143, 227, 90} : PIXBOX{142, 0, 90, 227};
  g_mouse[kCalRow].relative_box = v ? PIXBOX{0, 237, 227, 90} : PIXBOX{236, 0, 90, 227};
}

void Connect() {
  InstanceRegistryReset(&g_instances);
  SetMasterVolume(100.0);
  SoundDeviceOpen(0);
  BindTokens(g_tokens);
  GyroHostVarsBind();
  Ka51Init(&g_ka51, &g_gyroSlaving);
  FlightOpenKeyClient(&g_keyClient);
  LoadFlightInstrumentSettingsOnce(kGaugeTypeKa51);
  g_block = FlightFindSharedBlock();
}

}  // namespace

void Ka51GaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      Connect();
      break;
    case PANEL_SERVICE_PRE_INSTALL:
      ApplyLayout();
      InstanceRegister(gauge, &g_instances);
      FlightSoundSetOpen(reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      // The model is shared, so an update goes on only for the instance the registry accepts as
      // active.
      if (!InstanceTakeActive(gauge, &g_instances)) break;
      ReadToken(&g_simSpeed);
      Ka51Update(&g_ka51, SlavingMeter());
      break;
    case PANEL_SERVICE_PRE_KILL:
      InstanceUnregister(gauge, &g_instances);
      break;
    case PANEL_SERVICE_DISCONNECT:
      FlightSoundSetClose();
      if (BoundServiceModule()) KeyClientClose(&g_keyClient);
      break;
    default:
      break;
  }
}

GAUGE_HEADER(KA51, 400, g_elements, g_mouse, Ka51GaugeCallback);
