// WICL: a 16 mm button that closes the panel window named by the gauge's first parameter word
// ("GPS_PANEL", "225", ...). Every copy of the gauge keeps its own window ident.
#include "gauge_module.h"
#include "instance_registry.h"
#include "panel_elements.h"

namespace {

const ID kWiclBitmap = 8448;

GaugeInstanceRegistry g_wiclInstances;
int g_wiclIdent[kMaxGaugeInstances];

// The first blank-separated word of the parameter text, as a panel ident (-1 without one).
int IdentFromParameters(const char* params) {
  if (!params) return -1;
  while (*params == ' ') ++params;
  char word[64];
  size_t n = 0;
  while (params[n] && params[n] != ' ' && n + 1 < sizeof word) {
    word[n] = params[n];
    ++n;
  }
  word[n] = '\0';
  return PanelIdentFromName(word);
}

void WiclMouse(PPIXPOINT point, FLAGS32) {
  const int i = InstanceFind(MouseGauge(point), &g_wiclInstances);
  if (i >= 0 && g_wiclIdent[i] != -1)
    QVX_PANEL_DO(panel_window_close_ident, static_cast<UINT32>(g_wiclIdent[i]));
}

ELEMENT_STATIC_IMAGE g_wiclImage = StaticImage(kWiclBitmap, {0, 0}, IMAGE_USE_TRANSPARENCY);
ElementChain g_wiclElements(g_wiclImage);

MOUSERECT g_wiclMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 16, 16),
    MOUSE_TOOLTIP_ROW("Close Window", 0, nullptr),
    MOUSE_FUNCTION_ROW(0, 0, 16, 16, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE, WiclMouse),
    MOUSE_LIST_END,
};

}  // namespace

void WiclGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      InstanceRegistryReset(&g_wiclInstances);
      break;
    case PANEL_SERVICE_PRE_INSTALL: {
      const int i = InstanceRegister(gauge, &g_wiclInstances);
      if (i >= 0) g_wiclIdent[i] = IdentFromParameters(gauge ? gauge->parameters : nullptr);
      break;
    }
    case PANEL_SERVICE_PRE_KILL:
      InstanceUnregisterWithValues(gauge, &g_wiclInstances, g_wiclIdent, sizeof(int));
      break;
    default:
      break;
  }
}

GAUGE_HEADER(WICL, 16, g_wiclElements, g_wiclMouse, WiclGaugeCallback);
