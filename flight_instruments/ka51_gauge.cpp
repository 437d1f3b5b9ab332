#include "ka51_gauge.h"

#include "flight_gauge_common.h"
#include "flight_settings.h"
#include "flight_sounds.h"
#include "gauge_module.h"
#include "gyro_host.h"
#include "gyro_slaving.h"
#include "instance_registry.h"
#include "mouse_rows.h"
#include "panel_services.h"
#include "settings.h"
#include "sound.h"
#include "timed_values.h"

namespace {

enum Ka51Token { kLights, kAvionics773, kSimRate, kTokenCount };
const GAUGE_TOKEN kTokenIds[kTokenCount] = {10, 773, 336};
const double kSwitchCentre = 1.0;
// Pixels of slider travel per unit of meter deflection ([-1, 1]).
const double kMeterTravel = 40.0;

GaugeInstanceRegistry g_instances;
MODULE_VAR g_vars[kTokenCount];
bool g_varsBound = false;
bool g_modeInitialised = false;
int g_keyClient = 0;
TimedValue g_switch;
double g_switchPosition = kSwitchCentre;
double g_meter = 0.0;

void Read(Ka51Token t) {
  if (g_varsBound) PanelLookupVar(&g_vars[t]);
}

void Ka51Init() {
  FlightBindTokens(g_vars, kTokenIds, kTokenCount);
  g_varsBound = true;
  GyroHostVarsBind();
  TimedValueInit(&g_switch, kSwitchCentre, kKa51SwitchPeriodMs);
  // The mode and the card correction persist while the library is loaded: a second copy of the
  // gauge (another panel window) must not put a free gyro back into slave mode.
  if (!g_modeInitialised) g_gyroSlaving.freeMode = 0.0;
  g_modeInitialised = true;
  g_switchPosition = kSwitchCentre;
  g_meter = 0.0;
}

void StartSwitch(double value) {
  g_switch.value = value;
  g_switch.running = 1;
  TickTimerStart(&g_switch.timer, static_cast<uint32_t>(g_switch.periodMs));
  g_switchPosition = value;
}

void Ka51Update() {
  if (g_switch.running && TickTimerPoll(&g_switch.timer)) {
    g_switch.value = g_switch.base;
    g_switch.running = 0;
    TickTimerStop(&g_switch.timer);
  }
  g_switchPosition = g_switch.value;
  g_meter = SlavingMeter();
}

void Ka51SwitchAction(int action, FLAGS32 flags) {
  if (action == 1) {
    g_gyroSlaving.freeMode = 1.0 - g_gyroSlaving.freeMode;
  } else if (action == 2) {
    if (flags == MOUSE_LEFTSINGLE) {
      StartSwitch(0.0);
      SlewCompassCard(+1.0);
    } else if (flags == MOUSE_RIGHTSINGLE) {
      StartSwitch(2.0);
      SlewCompassCard(-1.0);
    } else if (flags & (MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE)) {
      StartSwitch(kSwitchCentre);
    }
  }
}

bool Vertical() { return g_flightInstrumentOptions.verticalLayout != 0; }

FLOAT64 FSAPI ModeValue(ELEMENT_ICON*) { return g_gyroSlaving.freeMode; }
FLOAT64 FSAPI SwitchValue(ELEMENT_ICON*) { return g_switchPosition; }
FLOAT64 FSAPI MeterX(ELEMENT_SLIDER*) { return Vertical() ? -g_meter : 0.0; }
FLOAT64 FSAPI MeterY(ELEMENT_SLIDER*) { return Vertical() ? 0.0 : g_meter; }

BOOL32 FSAPI ModeMouse(PPIXPOINT, FLAGS32 flags) {
  try {
    Ka51SwitchAction(1, flags);
  } catch (...) {
  }
  return 0;
}

BOOL32 FSAPI CalMouse(PPIXPOINT, FLAGS32 flags) {
  try {
    Ka51SwitchAction(2, flags);
  } catch (...) {
  }
  return 0;
}

PCSTRINGZ FSAPI ModeTooltip(FLOAT64, ID, PCSTRINGZ, PMODULE_VAR, PGAUGEHDR) {
  return IsFreeMode() ? "Free Mode" : "Slave Mode";
}

PCSTRINGZ FSAPI CalTooltip(FLOAT64, ID, PCSTRINGZ, PMODULE_VAR, PGAUGEHDR) {
  if (g_gyroSlaving.freeMode != 1.0) return "INOP in Slave Mode";
  if (g_switch.value == 0.0) return "Calibrating Counter Clockwise";
  if (g_switch.value == 2.0) return "Calibrating Clockwise";
  return "Calibrate Compass Card";
}

#define KA51_ICON(id, x, y, next, count, callback)                                               \
  {                                                                                              \
    ELEMENT_TYPE_ICON, id, {x, y}, {0, 0}, {0, 0}, nullptr, nullptr, next, nullptr,              \
        IMAGE_USE_TRANSPARENCY, 0, 0, {MODULE_VAR_NONE}, nullptr, ICON_SWITCH_TYPE_SET_CUR_ICON, \
        0, 1.0, 0, count, 0, 0, nullptr, nullptr, callback, 0                                    \
  }
#define KA51_NEXT(e) \
  { reinterpret_cast<PELEMENT_HEADER>(&e), nullptr }

// Elements in drawing order, each the first child of the one before.
ELEMENT_SLIDER g_meterSlider = {ELEMENT_TYPE_SLIDER,
                                kKa51MeterBitmap,
                                {95, 0},
                                {0, 0},
                                {0, 0},
                                nullptr,
                                nullptr,
                                nullptr,
                                nullptr,
                                IMAGE_USE_TRANSPARENCY,
                                0,
                                0,
                                {MODULE_VAR_NONE},
                                nullptr,
                                kMeterTravel,
                                nullptr,
                                {MODULE_VAR_NONE},
                                nullptr,
                                kMeterTravel,
                                nullptr,
                                {},
                                nullptr,
                                MeterX,
                                MeterY,
                                0.0,
                                0.0};
PELEMENT_HEADER g_calNext[] = KA51_NEXT(g_meterSlider);
ELEMENT_ICON g_calSwitch = KA51_ICON(kKa51CalSwitchBitmap, 236, 0, g_calNext, 3, SwitchValue);
PELEMENT_HEADER g_modeNext[] = KA51_NEXT(g_calSwitch);
ELEMENT_ICON g_modeSwitch = KA51_ICON(kKa51ModeSwitchBitmap, 142, 0, g_modeNext, 2, ModeValue);
PELEMENT_HEADER g_backgroundNext[] = KA51_NEXT(g_modeSwitch);
ELEMENT_STATIC_IMAGE g_background = {ELEMENT_TYPE_STATIC_IMAGE,
                                     kKa51BackgroundBitmap,
                                     {0, 0},
                                     {0, 0},
                                     {0, 0},
                                     nullptr,
                                     nullptr,
                                     g_backgroundNext,
                                     nullptr,
                                     0};
PELEMENT_HEADER g_elements[] = KA51_NEXT(g_background);

MOUSE_ARG g_modeTooltipArgs[] = {MOUSE_STRING_ARG(ModeTooltip), MOUSE_ARG_END};
MOUSE_ARG g_calTooltipArgs[] = {MOUSE_STRING_ARG(ModeTooltip), MOUSE_STRING_ARG(CalTooltip),
                                MOUSE_ARG_END};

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

void SetBox(PIXBOX* box, int x, int y, int w, int h) {
  box->x = x, box->y = y, box->size_x = w, box->size_y = h;
}

// The layout follows the vertical option.
void ApplyLayout() {
  // The host may install a gauge before it connects it: the option must be read by now.
  LoadFlightInstrumentSettingsOnce(kGaugeTypeKa51);
  const bool v = Vertical();
  const unsigned off = v ? static_cast<unsigned>(kKa51VerticalBitmapOffset) : 0u;
  g_background.resource_id = kKa51BackgroundBitmap + off;
  g_modeSwitch.resource_id = kKa51ModeSwitchBitmap + off;
  g_calSwitch.resource_id = kKa51CalSwitchBitmap + off;
  g_meterSlider.resource_id = kKa51MeterBitmap + off;
  g_modeSwitch.position = v ? PIXPOINT{0, 143} : PIXPOINT{142, 0};
  g_calSwitch.position = v ? PIXPOINT{0, 237} : PIXPOINT{236, 0};
  g_meterSlider.position = v ? PIXPOINT{0, 96} : PIXPOINT{95, 0};
  if (v) {
    SetBox(&g_mouse[0].relative_box, 0, 0, 227, 327);
    SetBox(&g_mouse[kModeRow].relative_box, 0, 143, 227, 90);
    SetBox(&g_mouse[kCalRow].relative_box, 0, 237, 227, 90);
  } else {
    SetBox(&g_mouse[0].relative_box, 0, 0, 326, 227);
    SetBox(&g_mouse[kModeRow].relative_box, 142, 0, 90, 227);
    SetBox(&g_mouse[kCalRow].relative_box, 236, 0, 90, 227);
  }
}

void Connect() {
  InstanceRegistryReset(&g_instances);
  SetMasterVolume(100.0);
  SoundDeviceOpen(0);
  Ka51Init();
  FlightOpenKeyClient(&g_keyClient);
  LoadFlightInstrumentSettingsOnce(kGaugeTypeKa51);
}

void FSAPI Ka51GaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  try {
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
        if (!InstanceTakeActive(gauge, &g_instances)) break;
        Read(kSimRate);
        Ka51Update();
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
  } catch (...) {
  }
}

}  // namespace

GAUGEHDR gauge_KA51 = AVIONICS_GAUGE_HEADER("KA51", 400, g_elements, g_mouse, Ka51GaugeCallback);
