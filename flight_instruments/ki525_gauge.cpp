/*
 * Ties the HSI model and the card drawing to the simulator's panel. The host calls
 * Ki525GaugeCallback, which sets things up on connect, steps the gyro and slaving model on update
 * and paints the card into element 1 on draw; the host shows the other elements from bitmaps and
 * value callbacks. Knob clicks send key events, and the course and bug are read back through
 * tokens. The state is held in file-level variables and in g_ki525 and g_gyroSlaving, so it is
 * common to all instances of the gauge.
 */
#include "ki525_gauge.h"

#include <cstdio>

#include "flight_gauge_common.h"
#include "flight_face_draw.h"
#include "flight_lighting.h"
#include "flight_settings.h"
#include "flight_sounds.h"
#include "frame_buffer_binding.h"
#include "gauge_host/gauge_kit.h"
#include "gauge_module.h"
#include "gyro_host.h"
#include "gyro_slaving.h"
#include "host_vars.h"
#include "instance_registry.h"
#include "ki525_draw.h"
#include "ki525_model.h"
#include "raster_state.h"
#include "settings.h"
#include "shared_systems_block.h"
#include "sound.h"

namespace {

// Position of g_card in the g_elements chain, counted from 0. This and the list below must follow
// any change in the chain's order.
const int kCardElement = 1;
const int kLitElements[] = {1, 5, 6};  // card, NAV flag, HDG flag

enum Ki525Token { kLights, kAvionics, kCourse, kBug, kNavValid, kToFrom, kSimRate, kTokenCount };
// Must keep the order of Ki525Token, whose values index this array.
TokenVar g_tokens[kTokenCount] = {
    TOKEN_VAR(Token::PANEL_LIGHTS),       TOKEN_VAR(Token::AVIONICS_CIRCUIT_ON),
    TOKEN_VAR(Token::HSI_OBI_NEEDLE),     TOKEN_VAR(Token::AUTOPILOT_HEADING_LOCK_DIR),
    TOKEN_VAR(Token::HSI_VERTICAL_VALID), TOKEN_VAR(Token::HSI_TF_FLAG),
    TOKEN_VAR(Token::SIM_SPEED),
};

GaugeInstanceRegistry g_instances;
SharedSystemsBlock* g_block = nullptr;
GlobalDllLink g_globalDll = {};  // taken at connect: a lookup per frame maps the file anew
int g_keyClient = 0;
double g_powered = 0.0;
int g_lights = 0;
// Static because the tooltip callback returns a pointer to it. Any 32-bit number fits: 8
// characters of text, at most 11 for the number and the closing zero make 20.
char g_courseText[24];
char g_headingText[24];

FLOAT64 Read(Ki525Token t) { return ReadToken(&g_tokens[t]); }

// Remembers the last painted image and values so that Draw can skip a frame that would look the
// same.
FlightFaceMemo<Ki525DrawArgs> g_drawn;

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
  // Has to come before the read of kAvionics below, which goes through these tokens.
  BindTokens(g_tokens);
  GyroHostVarsBind();
  GyroSlavingConnect();
  Ki525Init(&g_ki525);
  FlightOpenKeyClient(&g_keyClient);
  LoadFlightInstrumentSettingsOnce(kGaugeTypeKi525);
  g_powered = Read(kAvionics);  // stands until the first update
  GfxSetClearColor(0, 0);
  GfxInitTables();
  GfxSetDesignSize(500, 475);
  BindRendererFrameBuffer();
  GfxAcquireFrameBuffer();
  g_block = FlightFindSharedBlock();
  g_globalDll = GlobalDllLinkTake();
  // Builds the pictures and glyphs now, so that the first frame does not have to.
  Ki525BuildImages();
}

void PreUpdate(PGAUGEHDR gauge) {
  // An instance that is not taken as the active one leaves here, before the shared gyro model is
  // stepped.
  if (!InstanceTakeActive(gauge, &g_instances)) return;
  Read(kSimRate);  // the simulation rate the gyro model steps with
  // Power and lights as the KI256 takes them: they serve the lighting rule only.
  g_powered = g_block && g_block->avionicsPower == 1 ? 1.0 : 0.0;
  g_lights = g_block ? ReadTokenInt(&g_tokens[kLights]) : 0;
  GyroSlavingUpdate(g_block);
  // Comes after the two assignments above because it works from the fresh power and light values.
  FlightApplyLighting(&g_instances, FlightLampValue(g_globalDll, g_lights, g_powered), kLitElements,
                      sizeof kLitElements / sizeof kLitElements[0]);
}

void Draw(PGAUGEHDR gauge) {
  Ki525DrawArgs a;
  a.cardHeading = g_gyroSlaving.cardHeading;
  a.course = Read(kCourse);
  a.bug = Read(kBug);
  a.latDev = g_gyroSlaving.latDev;
  a.gsDev = g_gyroSlaving.gsDev;
  a.toFrom = Read(kToFrom);
  a.cover = g_ki525.cover;
  const IMAGE* image = FlightFaceImage(gauge, kCardElement);
  if (g_drawn.Current(image, a)) return;
  FlightFaceFrame f;
  // A failed begin leaves the memo as it was, so the next draw tries again. Only a finished
  // painting is recorded.
  if (!FlightFaceBegin(gauge, kCardElement, 432, 390, &f)) return;
  Ki525DrawCard(a, f.srv->srvImageCopy, f.srv->srvImageDraw, &f.target);
  FlightFaceEnd(&f);
  g_drawn.Drawn(image, a);
}

void Disconnect() {
  GfxReleaseFrameBuffer();
  GfxEndFrame();
  FlightSoundSetClose();
  if (BoundServiceModule()) KeyClientClose(&g_keyClient);
  // An update without a new connect then takes the unpowered path instead of following an old
  // pointer.
  g_block = nullptr;
}

void KnobAction(Ki525KnobActionId action) {
  // The model chooses the key event and its value from the present course, bug and card heading;
  // the result is only passed on here.
  const Ki525KeyEvent e =
      Ki525KnobAction(&g_ki525, action, Read(kCourse), Read(kBug), g_gyroSlaving.cardHeading);
  PanelSendKeyEvent(e.id, static_cast<UINT32>(e.value));
}

void CourseKnobMouse(PPIXPOINT, FLAGS32 flags) {
  // The first match wins, so one call sends at most one event.
  if (flags & (MOUSE_LEFTSINGLE | MOUSE_WHEEL_DOWN))
    KnobAction(kCourseDown);
  else if (flags & (MOUSE_RIGHTSINGLE | MOUSE_WHEEL_UP))
    KnobAction(kCourseUp);
  else if (flags & MOUSE_MIDDLESINGLE)
    KnobAction(kCourseToCard);
}

void HeadingKnobMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & (MOUSE_LEFTSINGLE | MOUSE_WHEEL_DOWN))
    KnobAction(kBugDown);
  else if (flags & (MOUSE_RIGHTSINGLE | MOUSE_WHEEL_UP))
    KnobAction(kBugUp);
  else if (flags & MOUSE_MIDDLESINGLE)
    KnobAction(kBugToCard);
}

// The right button flips the cover between 0.0 and -1.0. The cover icon and Draw both read this
// value, so the same click also drops or restores the turning parts of the card.
void FaceMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_LEFTSINGLE)
    QVX_PANEL_DO(panel_window_toggle, g_flightInstrumentOptions.ki525PopupIdent);
  else if (flags & MOUSE_RIGHTSINGLE)
    g_ki525.cover = g_ki525.cover == 0.0 ? -1.0 : 0.0;
}

PCSTRINGZ CourseTooltip() {
  // Padded to three digits, as courses are written: 7 appears as 007.
  std::snprintf(g_courseText, sizeof g_courseText, "Course: %03d",
                static_cast<int>(TruncateToInt32(Read(kCourse))));
  return g_courseText;
}

PCSTRINGZ HeadingTooltip() {
  std::snprintf(g_headingText, sizeof g_headingText, "Heading: %03d",
                static_cast<int>(TruncateToInt32(Read(kBug))));
  return g_headingText;
}

// The knob images follow the click counters in g_ki525, not the course and heading values.
double CourseKnobAngle() { return Ki525KnobAngle(g_ki525.courseCounter); }
double HeadingKnobAngle() { return Ki525KnobAngle(g_ki525.headingCounter); }
double NavFlagValue() { return Ki525NavFlagValue(Read(kNavValid)); }
double HdgFlagValue() { return g_gyroSlaving.hdgFlag; }
double CoverValue() { return g_ki525.cover; }

// A knob image turns with its counter: 0..360 degrees clockwise.
NONLINEARITY g_courseKnobTable[] = {{{56, 349}, 0, 0},
                                    {{101, 394}, 90, 0},
                                    {{56, 439}, 180, 0},
                                    {{11, 394}, 270, 0},
                                    {{56, 349}, 360, 0}};
// Points on a circle of radius 45 about the knob's centre (443, 394). The last repeats the first
// so that 360 meets 0.
NONLINEARITY g_headingKnobTable[] = {{{443, 349}, 0, 0},
                                     {{488, 394}, 90, 0},
                                     {{443, 439}, 180, 0},
                                     {{398, 394}, 270, 0},
                                     {{443, 349}, 360, 0}};

ELEMENT_STATIC_IMAGE g_background = StaticImage(kKi525BackgroundBitmap);
// Needs a DIB section because Draw writes into this image's pixels.
ELEMENT_STATIC_IMAGE g_card =
    StaticImage(kKi525CardBitmap, {33, 44}, IMAGE_USE_TRANSPARENCY | IMAGE_CREATE_DIBSECTION);
ELEMENT_STATIC_IMAGE g_overlay = StaticImage(kKi525OverlayBitmap, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE g_courseKnob =
    Needle<CourseKnobAngle>(kKi525CourseKnobBitmap, {56, 394}, {45, 45}, g_courseKnobTable);
ELEMENT_NEEDLE g_headingKnob =
    Needle<HeadingKnobAngle>(kKi525HeadingKnobBitmap, {443, 394}, {45, 45}, g_headingKnobTable);
ELEMENT_ICON g_navFlag = Icon<NavFlagValue>(kKi525NavFlagBitmap, {0, 88}, 1);
ELEMENT_ICON g_hdgFlag = Icon<HdgFlagValue>(kKi525HdgFlagBitmap, {0, 88}, 1);
ELEMENT_ICON g_cover = Icon<CoverValue>(kKi525CoverBitmap, {0, 0}, 1);
// The order is the drawing order, so the cover comes last to lie over the rest, and it also fixes
// the element numbers used in kCardElement and kLitElements.
ElementChain g_elements(g_background, g_card, g_overlay, g_courseKnob, g_headingKnob, g_navFlag,
                        g_hdgFlag, g_cover);

// The tooltip rows pick from this list by position: %1 is the course text, %2 the heading text.
MOUSE_ARG g_tooltipArgs[] = {MOUSE_STRING_ARG(CourseTooltip), MOUSE_STRING_ARG(HeadingTooltip),
                             MOUSE_ARG_END};
const FLAGS32 kKnobFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_MIDDLESINGLE | MOUSE_WHEEL;

// Each knob's area is the 90 x 90 square around its needle centre: for the course knob 11 + 45 =
// 56 and 349 + 45 = 394. If a knob moves, its area and its table must move with it.
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 500, 475),
    MOUSE_TOOLTIP_ROW("%1!s!", 2, g_tooltipArgs),
    MOUSE_FUNCTION_ROW(11, 349, 90, 90, CURSOR_HAND, kKnobFlags, CourseKnobMouse),
    MOUSE_TOOLTIP_ROW("%2!s!", 2, g_tooltipArgs),
    MOUSE_FUNCTION_ROW(398, 349, 90, 90, CURSOR_HAND, kKnobFlags, HeadingKnobMouse),
    MOUSE_TOOLTIP_ROW("Popup / Cover", 0, nullptr),
    MOUSE_FUNCTION_ROW(82, 71, 346, 321, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE,
                       FaceMouse),
    MOUSE_LIST_END,
};

void Ki525GaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      Connect();
      break;
    case PANEL_SERVICE_PRE_INSTALL:
      // These ids repeat the element definitions above. An element given another bitmap must be
      // changed in both places, or the assignment here wins.
      g_background.resource_id = kKi525BackgroundBitmap;
      g_card.resource_id = kKi525CardBitmap;
      g_overlay.resource_id = kKi525OverlayBitmap;
      g_courseKnob.resource_id = kKi525CourseKnobBitmap;
      g_headingKnob.resource_id = kKi525HeadingKnobBitmap;
      g_navFlag.resource_id = kKi525NavFlagBitmap;
      g_hdgFlag.resource_id = kKi525HdgFlagBitmap;
      g_cover.resource_id = kKi525CoverBitmap;
      InstanceRegister(gauge, &g_instances);
      // For this service extra carries the module handle as a 32-bit number, widened before it is
      // cast to a handle.
      FlightSoundSetOpen(reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      PreUpdate(gauge);
      break;
    case PANEL_SERVICE_PRE_DRAW:
      Draw(gauge);
      break;
    case PANEL_SERVICE_PRE_KILL:
      InstanceUnregister(gauge, &g_instances);
      // The memo must not outlive the image it refers to, or a new image could be taken for one
      // already painted.
      g_drawn.Forget();
      break;
    case PANEL_SERVICE_DISCONNECT:
      Disconnect();
      break;
    default:
      break;
  }
}

}  // namespace

// The width of 500 matches the design width set in Connect and the parent mouse area.
GAUGE_HEADER(KI525, 500, g_elements, g_mouse, Ki525GaugeCallback);
