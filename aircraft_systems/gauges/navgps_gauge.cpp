// NAVGPS: the NAV/GPS source switch and annunciator. While the GNS530's automatic switching owns
// the choice and another source than the GPS is active, the switch is only an indicator: no
// click, no hand cursor (navgps_model).
#include <cstring>

#include "frame/avionics_service.h"
#include "gauges/radio_gauge_common.h"
#include "radios/navgps_model.h"

namespace {

enum : ID { kFace = 10544, kNavShown = 10528, kGpsShown = 10512 };
enum : unsigned { kNavIcon = 1, kGpsIcon = 2 };
constexpr unsigned kClickRow = 2;  // the mouse table's click area
constexpr uint32_t kMinimumServiceVersion = 5;

TokenVar g_gpsDrivesNav = TOKEN_VAR(Token::GPS_DRIVES_NAV1);
TokenVar g_autoGpsSwitch = TOKEN_VAR(AircraftToken::AUTO_GPS_SWITCH_VALUE);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

double Lit() { return 0.0; }

void SwitchMouse(PPIXPOINT, FLAGS32) {
  if (g_navGps.enabled == 1) PanelSendKeyEvent(KeyEvent::KEY_TOGGLE_GPS_DRIVES_NAV1, 0);
}

PCSTRINGZ SwitchTooltip() { return NavGpsTooltip(g_navGps); }

ELEMENT_STATIC_IMAGE g_face = StaticImage(kFace);
ELEMENT_ICON g_nav = Icon<Lit>(kNavShown, {0, 0}, 1);
ELEMENT_ICON g_gps = Icon<Lit>(kGpsShown, {0, 0}, 1);
ElementChain g_elements(g_face, g_nav, g_gps);

MOUSE_ARG g_tooltipArgs[] = {MOUSE_STRING_ARG(SwitchTooltip), MOUSE_ARG_END};
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 59, 58),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, g_tooltipArgs),
    MOUSE_FUNCTION_ROW(0, 0, 59, 58, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE,
                       SwitchMouse),
    MOUSE_LIST_END,
};

// The active navigation source's name, or null while the service module is not bound. The
// module states no size for it: the buffer is generous and always ends in a terminator.
const char* ActiveSource(char (&name)[kNavSourceNameSize]) {
  const ServiceModule* srv = AvionicsService();
  if (!srv || !srv->srvQuery) return nullptr;
  std::memset(name, 0, sizeof name);
  srv->srvQuery(kSrvQueryActiveSourceName, name);
  name[sizeof name - 1] = '\0';
  return name;
}

void NavGpsUpdate() {
  char name[kNavSourceNameSize];
  const double autoSwitch = ReadToken(&g_autoGpsSwitch);
  NavGpsEnableRule(&g_navGps, autoSwitch, autoSwitch == 1.0 ? ActiveSource(name) : nullptr);
  const NavGpsIcon icon = NavGpsShown(ReadToken(&g_gpsDrivesNav), ReadToken(&g_avionicsMaster),
                                      ReadToken(&g_electrical));
  ShowElementIf(g_elements.first, kNavIcon, icon == NavGpsIcon::kNav);
  ShowElementIf(g_elements.first, kGpsIcon, icon == NavGpsIcon::kGps);
  g_mouse[kClickRow].cursor = g_navGps.enabled == 1 ? CURSOR_HAND : CURSOR_NONE;
}

void NavGpsGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      g_navGps.snapshot = ReadToken(&g_gpsDrivesNav);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      NavGpsUpdate();
      break;
    case PANEL_SERVICE_PRE_DRAW:
      BindAvionicsService(kMinimumServiceVersion);
      if (NavGpsClickDue(&g_navGps, ReadToken(&g_gpsDrivesNav))) PlayOnce(SelectorClick());
      break;
    default:
      break;
  }
}

}  // namespace

GAUGE_HEADER(NAVGPS, 59, g_elements, g_mouse, NavGpsGaugeCallback);
