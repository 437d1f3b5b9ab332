/*
 * Works out switch images, click results and lamp states from the values passed in; only the
 * supply check remembers anything between calls, in the caller's struct.
 */
#include "portable/switch_panel_model.h"

SwitchImage HostSwitchImage(FLOAT64 token) {
  return token == 1.0 ? kSwitchImageSecond : kSwitchImageFirst;
}

// A token of 0.5 gives the second image here but the first in HostSwitchImage.
SwitchImage HostSwitchInstallImage(FLOAT64 token) {
  return token == 0.0 ? kSwitchImageFirst : kSwitchImageSecond;
}

SINT32 ToggleCabinFlag(SINT32 flag) { return flag == 1 ? 0 : 1; }

FLOAT64 TogglePushPull(FLOAT64 position) { return position == 0.0 ? 1.0 : 0.0; }

FLOAT64 ToggleAudioAdvisory(FLOAT64 on) { return on == 1.0 ? 0.0 : 1.0; }

bool AudioAdvisoryLampLit(FLOAT64 on, FLOAT64 avionicsMaster, FLOAT64 electricalPower) {
  return on == 1.0 && avionicsMaster == 1.0 && electricalPower == 1.0;
}

FLOAT64 MomentaryTest(FLOAT64 test, FLAGS32 flags) {
  if (flags & (MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE)) return 1.0;
  if (flags & (MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE)) return 0.0;
  return test;
}

bool AirConSupplyStep(AirConSupply* s, FLOAT64 battery, FLOAT64 alternatorOutput,
                      FLOAT64 token622) {
  // With both supplies at 0.0 and token 622 at 1.0, this asks once, then returns false until the
  // token reads 0.0; repeating the toggle would undo it.
  if (s->pending == 0.0) {
    const bool noSupply = battery == 0.0 && alternatorOutput == 0.0;
    if (noSupply && token622 != 0.0) {
      s->pending = 1.0;
      s->expected = 0.0;
      return true;
    }
    if (!noSupply && token622 != 1.0) {
      s->pending = 1.0;
      s->expected = 1.0;
      return true;
    }
    return false;
  }
  if (token622 == s->expected) s->pending = 0.0;
  return false;
}
