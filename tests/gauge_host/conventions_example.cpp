// LAMPSW: a two-position switch with a lamp; a click toggles the host's panel lights.
#include "gauge_host/gauge_kit.h"

namespace {

enum : ID { kBackground = 9840, kSwitchUp = 9808, kLamp = 9232 };

TokenVar g_lights = TOKEN_VAR(Token::PANEL_LIGHTS);

// All three readers test for exactly 1.0, so the switch, the lamp and the tooltip change together
// and any other token value counts as off.
double SwitchValue() { return ReadToken(&g_lights) == 1.0 ? 1.0 : 0.0; }
double LampValue() { return ReadToken(&g_lights) == 1.0 ? 0.0 : -1.0; }  // -1: no image
PCSTRINGZ SwitchTooltip() { return ReadToken(&g_lights) == 1.0 ? "Lights On" : "Lights Off"; }
// No switch position is kept here: the click asks the host to toggle, and the new images appear
// once the token reads back the change.
void SwitchMouse(PPIXPOINT, FLAGS32) { PanelSendKeyEvent(KeyEvent::KEY_PANEL_LIGHTS_TOGGLE, 0); }

ELEMENT_STATIC_IMAGE g_background = StaticImage(kBackground);
ELEMENT_ICON g_switch = Icon<SwitchValue>(kSwitchUp, {0, 0}, 2);
ELEMENT_ICON g_lamp = Icon<LampValue>(kLamp, {30, 4}, 1);
ElementChain g_elements(g_background, g_switch, g_lamp);  // positions 0, 1, 2

MOUSE_ARG g_tooltipArgs[] = {MOUSE_STRING_ARG(SwitchTooltip), MOUSE_ARG_END};
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 76, 99),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, g_tooltipArgs),
    MOUSE_FUNCTION_ROW(0, 0, 76, 99, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE,
                       SwitchMouse),
    MOUSE_LIST_END,
};

void LampswGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    // The token must be bound here, before an element or the tooltip first reads it through
    // ReadToken.
    case PANEL_SERVICE_PRE_INSTALL:
      BindTokens(&g_lights, 1);
      break;
    default:
      break;
  }
}

}  // namespace

GAUGE_HEADER(LAMPSW, 25, g_elements, g_mouse, LampswGaugeCallback);  // file scope: Linkage uses it
