/*
 * Ties the indicator to the host: connecting binds the tokens and sets up the renderer, each
 * active update gathers inputs and steps the model, and the draw service renders the face only
 * when its picture would change. The model state g_ki256 is the meeting point: Update writes it,
 * while the drawing, the icons and the lighting read it. Mouse clicks toggle the cover or a popup
 * window, or send decision-height events to the host, which reports the height back through a
 * token.
 */
#include "ki256_gauge.h"

#include <cstdio>

#include "flight_gauge_common.h"
#include "flight_face_draw.h"
#include "flight_lighting.h"
#include "flight_settings.h"
#include "flight_sounds.h"
#include "frame_buffer_binding.h"
#include "gauge_module.h"
#include "host_vars.h"
#include "instance_registry.h"
#include "ki256_draw.h"
#include "ki256_model.h"
#include "raster_state.h"
#include "settings.h"
#include "shared_systems_block.h"
#include "sound.h"

namespace {

// Host tokens, in the order the gauge binds them at connect.
enum Ki256Token {
  // These values index g_tokens, so both lists must keep the same order and length.
  kLights,
  kAvionicsCircuit,
  kPlaneBank,
  kPlanePitch,
  kFdOn,
  kFdPitch,
  kFdBank,
  kBank,
  kPitch,
  kDecisionHeight,
  kRadioHeight,
  kSimSpeed,
  kTokenCount
};
TokenVar g_tokens[kTokenCount] = {TOKEN_VAR(Token::PANEL_LIGHTS),
                                  TOKEN_VAR(Token::AVIONICS_CIRCUIT_ON),
                                  TOKEN_VAR(Token::PLANE_BANK_DEGREES),
                                  TOKEN_VAR(Token::PLANE_PITCH_DEGREES),
                                  TOKEN_VAR(Token::FLIGHT_DIRECTOR_ACTIVE),
                                  TOKEN_VAR(Token::FLIGHT_DIRECTOR_PITCH),
                                  TOKEN_VAR(Token::FLIGHT_DIRECTOR_BANK),
                                  TOKEN_VAR(Token::ATTITUDE_INDICATOR_BANK_DEGREES),
                                  TOKEN_VAR(Token::ATTITUDE_INDICATOR_PITCH_DEGREES),
                                  TOKEN_VAR(Token::DECISION_HEIGHT),
                                  TOKEN_VAR(Token::RADIO_HEIGHT),
                                  TOKEN_VAR(Token::SIM_SPEED)};
// Index of g_face in g_elements, where the background is 0; reordering the chain must update it.
const int kFaceElement = 1;

GaugeInstanceRegistry g_instances;
bool g_tokensBound = false;
SharedSystemsBlock* g_block = nullptr;
GlobalDllLink g_globalDll = {};  // taken at connect: a lookup per frame maps the file anew
int g_keyClient = 0;
char g_tooltip[32];

// 0.0 until connect has bound the tokens.
FLOAT64 Read(Ki256Token t) { return g_tokensBound ? ReadToken(&g_tokens[t]) : 0.0; }

void Update() {
  Ki256Inputs in{};
  SharedSystemsBlock* b = g_block;
  in.blockPresent = b != nullptr;
  in.avionicsPower = b ? b->avionicsPower : 0;
  in.lights = Read(kLights);
  // The shared block's own angle has priority; the host token serves when there is no block or the
  // block offers no function.
  in.bank = (b && b->getBankAngle) ? b->getBankAngle() : Read(kBank);
  in.pitch = (b && b->getPitchAngle) ? b->getPitchAngle() : Read(kPitch);
  in.fdOn = Read(kFdOn);
  in.fdPitch = Read(kFdPitch);
  in.fdBank = Read(kFdBank);
  in.altitudeMetres = Read(kRadioHeight);
  in.decisionHeight = Read(kDecisionHeight);
  Ki256Step(&g_ki256, in);
}

FlightFaceMemo<Ki256DrawArgs> g_drawn;

void Draw(PGAUGEHDR gauge) {
  Ki256DrawArgs a;
  a.bank = g_ki256.bank;
  a.pitch = g_ki256.pitch;
  a.barAngle = g_ki256.barAngle;
  a.rollCommand = g_ki256.rollCommand;
  a.pitchError = g_ki256.pitchError;
  a.flightDirector = g_flightInstrumentOptions.flightDirectorShown;
  const IMAGE* image = FlightFaceImage(gauge, kFaceElement);
  // Skips rendering when this image already shows these values. The image is part of the test
  // because a different one may not hold the same pixels.
  if (g_drawn.Current(image, a)) return;
  FlightFaceFrame f;
  // On failure nothing is remembered, so the next draw request tries again.
  if (!FlightFaceBegin(gauge, kFaceElement, 400, 400, &f)) return;
  Ki256Draw(a, f.srv->srvImageDraw, &f.target);
  FlightFaceEnd(&f);
  g_drawn.Drawn(image, a);
}

void Connect() {
  InstanceRegistryReset(&g_instances);
  g_drawn.Forget();
  SetMasterVolume(100.0);
  SoundDeviceOpen(0);
  InitHostVarsBase();
  InitHostVarsStd();
  InitHostVarsB();
  InitHostVarsC();
  InitHostVarsD();
  BindTokens(g_tokens);
  g_tokensBound = true;
  Ki256Init(&g_ki256);
  FlightOpenKeyClient(&g_keyClient);
  LoadFlightInstrumentSettingsOnce(kGaugeTypeKi256);
  // Placed after Ki256Init, which clears the whole state and would wipe this value, and after the
  // tokens are bound, since Read gives 0.0 before that. It holds until the first update works the
  // power out from the shared block.
  g_ki256.powered = Read(kAvionicsCircuit);
  GfxSetClearColor(0, 0);
  GfxInitTables();
  GfxSetDesignSize(500, 475);
  BindRendererFrameBuffer();
  GfxAcquireFrameBuffer();
  g_block = FlightFindSharedBlock();
  g_globalDll = GlobalDllLinkTake();
  // Fills the sphere picture now, so the first draw does not have to spend the time on it.
  Ki256SphereImage();
}

void PreUpdate(PGAUGEHDR gauge) {
  if (!InstanceTakeActive(gauge, &g_instances)) return;
  Read(kSimSpeed);  // the simulation rate the gyro model steps with
  // Runs before the lamp value is computed, which needs the lights and power this step has just
  // set.
  Update();
  const double lamp = FlightLampValue(g_globalDll, g_ki256.lights, g_ki256.powered);
  FlightApplyLighting(&g_instances, lamp, &kFaceElement, 1);
}

void Disconnect() {
  GfxReleaseFrameBuffer();
  GfxEndFrame();
  FlightSoundSetClose();
  if (BoundServiceModule()) KeyClientClose(&g_keyClient);
}

// Not a pure read: asking for the value is also what puts the lamp out once its time is up.
double DhLampValue() { return Ki256LampValue(&g_ki256); }
double CoverValue() { return g_ki256.cover; }

// A right click switches the cover between 0, which selects its image, and -1, which lets the face
// be drawn. A left click wins when both flags are set.
void FaceMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_LEFTSINGLE)
    QVX_PANEL_DO(panel_window_toggle, g_flightInstrumentOptions.ki256PopupIdent);
  else if (flags & MOUSE_RIGHTSINGLE)
    g_ki256.cover = g_ki256.cover == 0.0 ? -1.0 : 0.0;
}

// A left click or the wheel turned down lowers the decision height, a right click or the wheel
// turned up raises it.
void DhKnobMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & (MOUSE_LEFTSINGLE | MOUSE_WHEEL_DOWN))
    PanelSendKeyEvent(KeyEvent::KEY_DECISION_HEIGHT_DEC, kKi256DhStep);
  else if (flags & (MOUSE_RIGHTSINGLE | MOUSE_WHEEL_UP))
    PanelSendKeyEvent(KeyEvent::KEY_DECISION_HEIGHT_INC, kKi256DhStep);
}

// The text lives in a static buffer because the returned pointer must outlive the call. Each call
// overwrites the last text, and snprintf cuts it to 31 characters.
PCSTRINGZ DhTooltip() {
  std::snprintf(g_tooltip, sizeof g_tooltip, "DH: %.0f", Read(kDecisionHeight));
  return g_tooltip;
}

// Elements in drawing order; the face is drawn by the renderer.
ELEMENT_STATIC_IMAGE g_background = StaticImage(kKi256BackgroundBitmap);
// The renderer writes into this image, hence the DIB section, whose pixels a program can reach
// directly.
ELEMENT_STATIC_IMAGE g_face =
    StaticImage(kKi256FaceBitmap, {50, 38}, IMAGE_USE_TRANSPARENCY | IMAGE_CREATE_DIBSECTION);
ELEMENT_STATIC_IMAGE g_overlay = StaticImage(kKi256OverlayBitmap, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_lampIcon = Icon<DhLampValue>(kKi256DhLampBitmap, {30, 91}, 1);
ELEMENT_ICON g_coverIcon = Icon<CoverValue>(kKi256CoverBitmap, {0, 0}, 1);
ElementChain g_elements(g_background, g_face, g_overlay, g_lampIcon, g_coverIcon);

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

}  // namespace

void Ki256GaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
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
      // A covered face is not rendered; once the cover opens, the memo compares with the values
      // last drawn and the face catches up.
      if (g_ki256.cover != 0.0) Draw(gauge);
      break;
    case PANEL_SERVICE_PRE_KILL:
      InstanceUnregister(gauge, &g_instances);
      // The remembered image may go away with its gauge, and a later image at the same address
      // would look already drawn.
      g_drawn.Forget();
      break;
    case PANEL_SERVICE_DISCONNECT:
      Disconnect();
      break;
    default:
      break;
  }
}

GAUGE_HEADER(KI256, 500, g_elements, g_mouse, Ki256GaugeCallback);
