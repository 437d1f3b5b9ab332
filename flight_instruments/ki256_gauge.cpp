#include "ki256_gauge.h"

#include <cstdio>

#include "flight_gauge_common.h"
#include "flight_lighting.h"
#include "flight_settings.h"
#include "flight_sounds.h"
#include "frame_buffer_binding.h"
#include "gauge_module.h"
#include "host_vars.h"
#include "instance_registry.h"
#include "ki256_draw.h"
#include "ki256_model.h"
#include "mouse_rows.h"
#include "panel_services.h"
#include "raster_state.h"
#include "settings.h"
#include "shared_systems_block.h"
#include "sound.h"

namespace {

enum Ki256Token {
  kLights,
  kAvionics773,
  kToken79,
  kToken77,
  kFdOn,
  kFdPitch,
  kFdBank,
  kBank,
  kPitch,
  kDecisionHeight,
  kAltitudeMetres,
  kSimRate,
  kTokenCount
};
const GAUGE_TOKEN kTokenIds[kTokenCount] = {10, 773, 79, 77, 792, 793, 794, 80, 78, 615, 614, 336};
const int kFaceElement = 1;

GaugeInstanceRegistry g_instances;
MODULE_VAR g_vars[kTokenCount];
bool g_varsBound = false;
SharedSystemsBlock* g_block = nullptr;
int g_keyClient = 0;
char g_tooltip[32];

FLOAT64 Read(Ki256Token t) {
  if (!g_varsBound) return 0.0;
  PanelLookupVar(&g_vars[t]);
  return g_vars[t].var_value.n;
}

void BindVars() {
  FlightBindTokens(g_vars, kTokenIds, kTokenCount);
  g_varsBound = true;
}

SharedSystemsBlock* FindSharedBlock() {
  MODULE_VAR record = {};
  char name[] = SHARED_SYSTEMS_BLOCK_NAME;
  QVX_PANEL_DO(initialize_var_by_name, &record, name);
  return static_cast<SharedSystemsBlock*>(record.var_ptr);
}

void Update() {
  Ki256Inputs in{};
  SharedSystemsBlock* b = g_block;
  in.blockPresent = b != nullptr;
  in.avionicsPower = b ? b->avionicsPower : 0;
  in.lights = Read(kLights);
  in.bank = (b && b->getBankAngle) ? b->getBankAngle() : Read(kBank);
  in.pitch = (b && b->getPitchAngle) ? b->getPitchAngle() : Read(kPitch);
  in.fdOn = Read(kFdOn);
  in.fdPitch = Read(kFdPitch);
  in.fdBank = Read(kFdBank);
  in.altitudeMetres = Read(kAltitudeMetres);
  in.decisionHeight = Read(kDecisionHeight);
  Ki256Step(&g_ki256, in);
}

void Draw(PGAUGEHDR gauge) {
  auto* face = reinterpret_cast<ELEMENT_STATIC_IMAGE*>(FlightGaugeElement(gauge, kFaceElement));
  if (!face || !face->image_data.final) return;
  IMAGE* image = face->image_data.final;
  auto* bits = reinterpret_cast<uint16_t*>(image->image);
  const int w = image->dim.x, h = image->dim.y, pitch = static_cast<int>(image->pitch);
  if (!bits || w <= 0 || h <= 0 || pitch < 2 * w) return;

  GfxResetClearColor(0, 0);
  GfxSetDesignSizeClip(400, 400);
  GfxBeginFrame(static_cast<unsigned>(w), static_cast<unsigned>(h));
  // The sphere picture covers the whole target; without it (no service module) the rim would
  // keep the previous frame's horizon, so the target is cleared first.
  const ServiceModule* srv = BoundServiceModule();
  if (srv)
    GfxSetTargetNoClear(bits, pitch);
  else
    GfxSetTarget(bits, pitch, 0);
  RasterState& g = Gfx();
  if (!g.targetValid) return;
  // The sphere goes into whatever the renderer draws into: the shared buffer, or the image
  // itself when there is none.
  ImageDesc target{};
  target.pixels = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(g.target));
  target.width = static_cast<uint16_t>(g.widthPx);
  target.height = static_cast<uint16_t>(g.heightPx);
  target.pitch = static_cast<uint16_t>(g.pitch);

  Ki256DrawArgs a;
  a.bank = g_ki256.bank;
  a.pitch = g_ki256.pitch;
  a.barAngle = g_ki256.barAngle;
  a.rollCommand = g_ki256.rollCommand;
  a.pitchError = g_ki256.pitchError;
  a.flightDirector = g_flightInstrumentOptions.flightDirectorShown;
  Ki256Draw(a, srv ? srv->srvImageDraw : nullptr, &target);
  GfxCopyToSurface(bits, pitch);
  // The element's image may be gone before the next draw; never keep drawing into it.
  GfxEndFrame();
  face->image_flags &= ~static_cast<FLAGS>(IMAGE_ON_SCREEN);
}

void Connect() {
  InstanceRegistryReset(&g_instances);
  SetMasterVolume(100.0);
  SoundDeviceOpen(0);
  InitHostVarsBase();
  InitHostVarsStd();
  InitHostVarsB();
  InitHostVarsC();
  InitHostVarsD();
  BindVars();
  Ki256Init(&g_ki256);
  FlightOpenKeyClient(&g_keyClient);
  LoadFlightInstrumentSettingsOnce(kGaugeTypeKi256);
  g_ki256.powered = Read(kAvionics773);
  GfxSetClearColor(0, 0);
  GfxInitTables();
  GfxSetDesignSize(500, 475);
  BindRendererFrameBuffer();
  GfxAcquireFrameBuffer();
  g_block = FindSharedBlock();
  Ki256SphereImage();
}

void PreUpdate(PGAUGEHDR gauge) {
  if (!InstanceTakeActive(gauge, &g_instances)) return;
  Read(kSimRate);  // the simulation rate the gyro model steps with
  Update();
  const double lamp = FlightLampValue(g_ki256.lights, g_ki256.powered);
  FlightApplyLighting(&g_instances, lamp, &kFaceElement, 1);
}

void Disconnect() {
  GfxReleaseFrameBuffer();
  GfxEndFrame();
  FlightSoundSetClose();
  if (BoundServiceModule()) KeyClientClose(&g_keyClient);
}

FLOAT64 FSAPI DhLampValue(ELEMENT_ICON*) {
  try {
    return Ki256LampValue(&g_ki256);
  } catch (...) {
    return -1.0;
  }
}

FLOAT64 FSAPI CoverValue(ELEMENT_ICON*) { return g_ki256.cover; }

BOOL32 FSAPI FaceMouse(PPIXPOINT, FLAGS32 flags) {
  try {
    if (flags & MOUSE_LEFTSINGLE)
      QVX_PANEL_DO(panel_window_toggle, g_flightInstrumentOptions.ki256PopupIdent);
    else if (flags & MOUSE_RIGHTSINGLE)
      g_ki256.cover = g_ki256.cover == 0.0 ? -1.0 : 0.0;
  } catch (...) {
  }
  return 0;
}

BOOL32 FSAPI DhKnobMouse(PPIXPOINT, FLAGS32 flags) {
  try {
    if (flags & (MOUSE_LEFTSINGLE | MOUSE_WHEEL_DOWN))
      PanelSendKeyEvent(kKi256DhUpEvent, kKi256DhStep);
    else if (flags & (MOUSE_RIGHTSINGLE | MOUSE_WHEEL_UP))
      PanelSendKeyEvent(kKi256DhDownEvent, kKi256DhStep);
  } catch (...) {
  }
  return 0;
}

PCSTRINGZ FSAPI DhTooltip(FLOAT64, ID, PCSTRINGZ, PMODULE_VAR, PGAUGEHDR) {
  try {
    std::snprintf(g_tooltip, sizeof g_tooltip, "DH: %.0f", Read(kDecisionHeight));
    return g_tooltip;
  } catch (...) {
    return "";
  }
}

#define KI256_ICON(id, x, y, next, callback)                                                     \
  {                                                                                              \
    ELEMENT_TYPE_ICON, id, {x, y}, {0, 0}, {0, 0}, nullptr, nullptr, next, nullptr,              \
        IMAGE_USE_TRANSPARENCY, 0, 0, {MODULE_VAR_NONE}, nullptr, ICON_SWITCH_TYPE_SET_CUR_ICON, \
        0, 1.0, 0, 1, 0, 0, nullptr, nullptr, callback, 0                                        \
  }
#define KI256_IMAGE(id, x, y, next, flags) \
  { ELEMENT_TYPE_STATIC_IMAGE, id, {x, y}, {0, 0}, {0, 0}, nullptr, nullptr, next, nullptr, flags }
#define KI256_NEXT(e) \
  { reinterpret_cast<PELEMENT_HEADER>(&e), nullptr }

// Elements in drawing order, each the first child of the one before.
ELEMENT_ICON g_coverIcon = KI256_ICON(kKi256CoverBitmap, 0, 0, nullptr, CoverValue);
PELEMENT_HEADER g_lampNext[] = KI256_NEXT(g_coverIcon);
ELEMENT_ICON g_lampIcon = KI256_ICON(kKi256DhLampBitmap, 30, 91, g_lampNext, DhLampValue);
PELEMENT_HEADER g_overlayNext[] = KI256_NEXT(g_lampIcon);
ELEMENT_STATIC_IMAGE g_overlay =
    KI256_IMAGE(kKi256OverlayBitmap, 0, 0, g_overlayNext, IMAGE_USE_TRANSPARENCY);
PELEMENT_HEADER g_faceNext[] = KI256_NEXT(g_overlay);
ELEMENT_STATIC_IMAGE g_face = KI256_IMAGE(kKi256FaceBitmap, 50, 38, g_faceNext,
                                          IMAGE_USE_TRANSPARENCY | IMAGE_CREATE_DIBSECTION);
PELEMENT_HEADER g_backgroundNext[] = KI256_NEXT(g_face);
ELEMENT_STATIC_IMAGE g_background = KI256_IMAGE(kKi256BackgroundBitmap, 0, 0, g_backgroundNext, 0);
PELEMENT_HEADER g_elements[] = KI256_NEXT(g_background);

MOUSE_ARG g_dhTooltipArgs[] = {MOUSE_STRING_ARG(DhTooltip), MOUSE_ARG_END};

MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 500, 475),
    MOUSE_TOOLTIP_ROW("Popup / Cover", 0, nullptr),
    MOUSE_FUNCTION_ROW(82, 71, 346, 321, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE,
                       FaceMouse),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, g_dhTooltipArgs),
    MOUSE_FUNCTION_ROW(30, 92, 40, 40, CURSOR_HAND,
                       MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_WHEEL_UP | MOUSE_WHEEL_DOWN,
                       DhKnobMouse),
    MOUSE_LIST_END,
};

void FSAPI Ki256GaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  try {
    switch (service) {
      case PANEL_SERVICE_CONNECT_TO_WINDOW:
        Connect();
        break;
      case PANEL_SERVICE_PRE_INSTALL:
        g_background.resource_id = kKi256BackgroundBitmap;
        g_face.resource_id = kKi256FaceBitmap;
        g_overlay.resource_id = kKi256OverlayBitmap;
        g_lampIcon.resource_id = kKi256DhLampBitmap;
        g_coverIcon.resource_id = kKi256CoverBitmap;
        InstanceRegister(gauge, &g_instances);
        FlightSoundSetOpen(reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
        break;
      case PANEL_SERVICE_PRE_UPDATE:
        PreUpdate(gauge);
        break;
      case PANEL_SERVICE_PRE_DRAW:
        if (g_ki256.cover != 0.0) Draw(gauge);
        break;
      case PANEL_SERVICE_PRE_KILL:
        InstanceUnregister(gauge, &g_instances);
        break;
      case PANEL_SERVICE_DISCONNECT:
        Disconnect();
        break;
      default:
        break;
    }
  } catch (...) {
  }
}

}  // namespace

GAUGEHDR gauge_KI256 = AVIONICS_GAUGE_HEADER("KI256", 500, g_elements, g_mouse, Ki256GaugeCallback);
