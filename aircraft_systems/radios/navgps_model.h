// The NAV/GPS source switch: enabled unless the GNS530's automatic GPS switching owns the
// choice while another source than the GPS is active; its selector click is deferred while it
// is disabled.
#pragma once

struct NavGpsState {
  int enabled;      // starts 1
  double snapshot;  // token 848 as last clicked for
};
extern NavGpsState g_navGps;

// Pre-update: `autoGpsSwitch` is token 66536; `activeSource` the service module's answer
// (null while it is not bound).
void NavGpsEnableRule(NavGpsState* s, double autoGpsSwitch, const char* activeSource);

enum class NavGpsIcon { kNone, kNav, kGps };
NavGpsIcon NavGpsShown(double gpsDrivesNav, double avionicsMaster, double electrical);

// Pre-draw: 1 when the selector click is to be played now.
int NavGpsClickDue(NavGpsState* s, double gpsDrivesNav);

const char* NavGpsTooltip(const NavGpsState& s);

// The service module's query for the active navigation source's name writes into a buffer of
// this size (it states none; the names it gives are short).
constexpr unsigned kNavSourceNameSize = 64;
