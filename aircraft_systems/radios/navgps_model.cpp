/*
 * Works out whether the switch is enabled, which icon it shows and when its selector click is due,
 * from values the caller passes in.
 */
#include "radios/navgps_model.h"

#include <cstring>

NavGpsState g_navGps = {1, 0.0};

void NavGpsEnableRule(NavGpsState* s, double autoGpsSwitch, const char* activeSource) {
  s->enabled = 1;
  if (autoGpsSwitch == 1.0 && activeSource && std::strcmp(activeSource, "GPS") != 0) s->enabled = 0;
}

NavGpsIcon NavGpsShown(double gpsDrivesNav, double avionicsMaster, double electrical) {
  if (avionicsMaster != 1.0 || electrical != 1.0) return NavGpsIcon::kNone;
  return gpsDrivesNav == 1.0 ? NavGpsIcon::kGps : NavGpsIcon::kNav;
}

int NavGpsClickDue(NavGpsState* s, double gpsDrivesNav) {
  // The snapshot stays untouched while disabled, so a change made then still falls due later,
  // unless it has reverted.
  if (gpsDrivesNav == s->snapshot || s->enabled != 1) return 0;
  s->snapshot = gpsDrivesNav;
  return 1;
}

const char* NavGpsTooltip(const NavGpsState& s) {
  return s.enabled == 1 ? "NAV/GPS switch"
                        : "NAV/GPS Switch/Indicator\nUse CDI button on GPS to change mode";
}
