// DIMMER: the SN3308's brightness knob. A click posts the QVXSNDL_BRT_DEC / _INC key command
// through the service module, so the SN3308's key client steps the brightness as a key would.
#include "ehsi_settings.h"
#include "gauge_module.h"
#include "host_env.h"
#include "instance_registry.h"
#include "settings.h"
#include "sn3308_bezel.h"
#include "sound.h"

namespace {

// Turns mouse clicks on a 45 by 50 gauge into key commands and plays a click sound. The gauge
// callback binds the service module at connect; DimmerMouse then takes the direction of each
// click, gets the command id from CommandId and posts it to that module. The ids are kept between
// clicks in two shared variables.
enum : ID { kDimmerBitmap = 8464 };
enum { kKnobClickSound = 6 };  // sound-set entry of WAVE 26886

GaugeInstanceRegistry g_instances;
// Indexed by the instance's position in g_instances, so the unregister call is given both, with
// the element size.
UINT32 g_panelIdent[kMaxGaugeInstances];
uint16_t g_brightnessDownId = 0, g_brightnessUpId = 0;  // looked up once, cleared at connect

ELEMENT_STATIC_IMAGE g_face = StaticImage(kDimmerBitmap);
ElementChain g_elements(g_face);

int FaceWidth() {
  // Until the image pointer is set the width is 0.
  return (g_face.image_data.final && g_face.image_data.final->dim.x > 0)
             ? g_face.image_data.final->dim.x
             : 0;
}

uint16_t CommandId(uint16_t* cached, const char* name) {
  const ServiceModule* m = BoundServiceModule();
  // An id of 0 counts as not found: it is not posted, and the next click in that direction looks
  // it up again.
  if (!*cached && m && m->srvFindKeyCommand) *cached = m->srvFindKeyCommand(name);
  return *cached;
}

void DimmerMouse(PPIXPOINT point, FLAGS32 flags) {
  const int step = Sn3308DimmerMouse(g_ehsiSettings.simpleMouse, point != nullptr,
                                     point ? point->x : 0, FaceWidth(), flags);
  const ServiceModule* m = BoundServiceModule();
  if (m && step != 0) {
    const uint16_t id = step < 0 ? CommandId(&g_brightnessDownId, "QVXSNDL_BRT_DEC")
                                 : CommandId(&g_brightnessUpId, "QVXSNDL_BRT_INC");
    if (id) m->srvPostKeyCommand(id);
  }
  // Plays on every call, even when the step is 0 or no module is bound.
  SoundPlay(SoundEntryNode(kKnobClickSound), 0);
}

MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 45, 50),
    MOUSE_TOOLTIP_ROW("Sandel Dimmer", 0, nullptr),
    MOUSE_FUNCTION_ROW(0, 0, 45, 50, CURSOR_HAND, kKnobMouseFlags, DimmerMouse),
    MOUSE_LIST_END,
};

void DimmerGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL: {
      InstanceRegister(gauge, &g_instances);
      const int i = InstanceFind(gauge, &g_instances);
      if (i >= 0) g_panelIdent[i] = gauge->user_data;
      // The meaning of extra depends on the service: a module handle here, but at connect the
      // address of a UINT32, or 0.
      SoundSetOpen(5, reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
      break;
    }
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      if (extra) gauge->user_data = *reinterpret_cast<const UINT32*>(static_cast<uintptr_t>(extra));
      InstanceRegistryReset(&g_instances);
      SetMasterVolume(100.0);
      SoundDeviceOpen(5);
      // CommandId looks up only an id that is 0, so without this an id from an earlier connect
      // would survive the binding below.
      g_brightnessDownId = g_brightnessUpId = 0;
      GlobalDllLinkTake();  // the values are taken as every avionics connect does; none is used
      BindServiceModule(kServiceModuleMinVersion);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      InstanceTakeActive(gauge, &g_instances);
      break;
    case PANEL_SERVICE_PRE_KILL:
      InstanceUnregisterWithValues(gauge, &g_instances, g_panelIdent, sizeof(UINT32));
      break;
    case PANEL_SERVICE_DISCONNECT:
      SoundSetClose(5);
      break;
    default:
      break;
  }
}

}  // namespace

GAUGE_HEADER(DIMMER, 45, g_elements, g_mouse, DimmerGaugeCallback);
