/*
 * Draws the nav-source switch and handles its clicks and tooltip, asking the bound service module
 * for the active device each time instead of keeping a copy. The callback's connect step binds the
 * module and loads the settings that pre-install, the icon and the click then read. A click steps
 * the module to another device or, in two-position mode, selects the other of two configured
 * devices and remembers the side it reached.
 */
#include "dev_select_switch.h"

#include <cstdio>

#include "avionics_power.h"
#include "instance_registry.h"
#include "nav_device_code.h"
#include "navcom_settings.h"
#include "navcom_sounds.h"
#include "settings.h"

double g_gns530AvionicsPower = 0.0;

namespace {

GaugeInstanceRegistry g_switchInstances;
int g_settingsRead = 0;
// Never reset: the first click after loading always selects the second device.
int g_switchPosition = 0;
char g_tooltip[96];

int ActiveDeviceCode(const ServiceModule* srv) {
  // The empty start covers a call that writes nothing, and the forced terminator bounds the text
  // if the module fills the whole buffer.
  char code[kSrvDeviceCodeSize] = "";
  srv->srvActiveDeviceName(nullptr, code);
  code[sizeof code - 1] = '\0';
  return NavDeviceCode(code);
}

void DevSelectSwitchMouse(PPIXPOINT, FLAGS32) { DevSelectSwitchClick(); }

ELEMENT_STATIC_IMAGE g_baseImage = StaticImage(kDevSwitchBaseBitmap);
ELEMENT_ICON g_deviceIcon =
    Icon<DevSelectSwitchIcon>(kDevSwitchIconBitmap, {0, 0}, kDevSwitchIconCount);
ElementChain g_switchElements(g_baseImage, g_deviceIcon);

MOUSE_ARG g_tooltipArgs[] = {MOUSE_STRING_ARG(DevSelectSwitchTooltip), MOUSE_ARG_END};

MOUSERECT g_switchMouse[] = {
    MOUSE_PARENT_ROW(0, 0, kDevSwitchDesignSize, kDevSwitchDesignSize),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, g_tooltipArgs),
    MOUSE_FUNCTION_ROW(0, 0, kDevSwitchDesignSize, kDevSwitchDesignSize, CURSOR_HAND,
                       MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE, DevSelectSwitchMouse),
    MOUSE_LIST_END,
};

}  // namespace

// Power is checked before the module is asked. In two-position mode a firstDevice of 3 with active
// code 3 gives icon 9; a device that is neither of the two gives 0, as does a missing module.
double DevSelectSwitchIcon() {
  if (g_gns530AvionicsPower == 0.0) return -1.0;
  const ServiceModule* srv = BoundServiceModule();
  if (!srv) return 0.0;
  const int code = ActiveDeviceCode(srv);
  const NavcomSettings& s = g_navcomSettings;
  if (!s.twoPosition) return code;
  if (code == s.firstDevice) return kDevSwitchIconFirstDevice;
  if (code == s.secondDevice) return kDevSwitchIconSecondDevice;
  return 0.0;
}

void DevSelectSwitchClick() {
  const ServiceModule* srv = BoundServiceModule();
  if (!srv) return;
  NavcomSoundRestart(kNavcomSoundNavDevice);
  const NavcomSettings& s = g_navcomSettings;
  if (s.twoPosition) {
    // From 0 the click tries 1, the second device, and from 1 it goes back to 0. The position
    // follows only selections made here, not a device chosen elsewhere.
    const int next = 1 - g_switchPosition;
    const char* name = NavDeviceName(next == 1 ? s.secondDevice : s.firstDevice);
    // A device that is not registered (yet) is tried again on the next click.
    if (srv->srvSetActiveDevice(0, 0, name) == 1) g_switchPosition = next;
  } else {
    srv->srvCycleDevice();
  }
}

// Returns a shared static buffer: the pointer outlives the call, but the next call overwrites the
// text.
const char* DevSelectSwitchTooltip() {
  const ServiceModule* srv = BoundServiceModule();
  char device[kSrvDeviceTextSize] = "";
  if (srv) {
    srv->srvActiveDeviceName(device, nullptr);
    device[sizeof device - 1] = '\0';
  }
  std::snprintf(g_tooltip, sizeof g_tooltip, "Active Nav Device: %s",
                srv ? device : "Unkown device");
  return g_tooltip;
}

void DevSelectSwitchGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      if (extra && gauge) gauge->user_data = *reinterpret_cast<const UINT32*>(extra);
      InstanceRegistryReset(&g_switchInstances);
      // The flag is set only after a successful bind, so a later connect can still load the
      // settings.
      if (BindServiceModule(kServiceModuleMinVersion) == 1 && !g_settingsRead) {
        LoadSettingsSection(0, nullptr, kDevSwitchIniFile, kNavcomTypeDevSwitch);
        g_settingsRead = 1;
      }
      break;
    case PANEL_SERVICE_PRE_INSTALL:
      g_baseImage.resource_id =
          g_navcomSettings.twoPosition ? kDevSwitchBaseTwoPositionBitmap : kDevSwitchBaseBitmap;
      InstanceRegister(gauge, &g_switchInstances);
      break;
    case PANEL_SERVICE_PRE_KILL:
      InstanceUnregister(gauge, &g_switchInstances);
      break;
    default:
      break;
  }
}

GAUGE_HEADER(DEV_SELECT_SWITCH, kDevSwitchDesignSize, g_switchElements, g_switchMouse,
             DevSelectSwitchGaugeCallback);
