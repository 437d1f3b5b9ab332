// GNS530: the gauge that puts the GPS/NAV/COM on the panel. Its element list, the 26 mouse areas
// of the bezel with their tooltips, the 530_* key commands, and the callbacks the service module
// and the engine call; the work itself is gns530_unit.cpp's and the models'.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "gauge_module.h"
#include "gns530_bezel_model.h"
#include "gns530_guidance.h"
#include "gns530_unit.h"
#include "navcom_settings.h"
#include "navcom_sounds.h"
#include "popup_toggle.h"
#include "settings.h"

namespace {

// --- elements (drawing order = the element table's positions 0-9) -------------------------------

const int kLeftKnobX = 37, kLeftKnobVcX = 50, kRightKnobX = 464, kKnobY = 323;

// Both points share the knob's x, so value 0 points straight up and 180 straight down from the
// centre at y 323. The needle's own x and both points have to move together, or the drawn angle no
// longer matches the value.
NONLINEARITY g_leftKnobTable[] = {{{kLeftKnobX, 300}, 0, 0}, {{kLeftKnobX, 352}, 180, 0}};
NONLINEARITY g_leftKnobLitTable[] = {{{kLeftKnobX, 300}, 0, 0}, {{kLeftKnobX, 352}, 180, 0}};
NONLINEARITY g_rightKnobTable[] = {{{kRightKnobX, 300}, 0, 0}, {{kRightKnobX, 352}, 180, 0}};
NONLINEARITY g_rightKnobLitTable[] = {{{kRightKnobX, 300}, 0, 0}, {{kRightKnobX, 352}, 180, 0}};
const PIXPOINT kKnobPivot = {2, 3};

double LabelValue() { return Gns530LabelValue(); }
double PowerKnobValue() { return Gns530PowerKnobValue(); }
double LeftKnobValue() { return Gns530LeftKnobValue(); }
double RightKnobValue() { return Gns530RightKnobValue(); }

ELEMENT_STATIC_IMAGE g_bezel = StaticImage(kGnsBezelBitmap);
// The lit images share their knobs' positions and value functions with the unlit ones and start
// hidden, so both sets stay in step whichever is shown.
ELEMENT_STATIC_IMAGE g_litBezel = StaticImage(kGnsLitBezelBitmap, {0, 0}, IMAGE_HIDDEN);
ELEMENT_ICON g_label = Icon<LabelValue>(kGnsLabelBitmap, {20, 212}, 1);
ELEMENT_ICON g_powerKnob = Icon<PowerKnobValue>(kGnsPowerKnobBitmap, {29, 76}, 2);
ELEMENT_NEEDLE g_leftKnob =
    Needle<LeftKnobValue>(kGnsLeftKnobBitmap, {kLeftKnobX, kKnobY}, kKnobPivot, g_leftKnobTable);
ELEMENT_NEEDLE g_rightKnob = Needle<RightKnobValue>(kGnsRightKnobBitmap, {kRightKnobX, kKnobY},
                                                    kKnobPivot, g_rightKnobTable);
ELEMENT_ICON g_powerKnobLit = Icon<PowerKnobValue>(kGnsPowerKnobLitBitmap, {29, 76}, 2,
                                                   IMAGE_USE_TRANSPARENCY | IMAGE_HIDDEN);
ELEMENT_NEEDLE g_leftKnobLit =
    Needle<LeftKnobValue>(kGnsLeftKnobLitBitmap, {kLeftKnobX, kKnobY}, kKnobPivot,
                          g_leftKnobLitTable, IMAGE_USE_TRANSPARENCY | IMAGE_HIDDEN);
ELEMENT_NEEDLE g_rightKnobLit =
    Needle<RightKnobValue>(kGnsRightKnobLitBitmap, {kRightKnobX, kKnobY}, kKnobPivot,
                           g_rightKnobLitTable, IMAGE_USE_TRANSPARENCY | IMAGE_HIDDEN);
// The DIB section gives the image pixels that code can write to, which a plain bitmap resource
// would not.
ELEMENT_STATIC_IMAGE g_screen = StaticImage(kGnsScreenBitmap, {93, 31}, IMAGE_CREATE_DIBSECTION);
// The bezel has to stay first: GaugeImageWidth reads the list's first element as a static image
// and takes the gauge's width from it.
ElementChain g_elements(g_bezel, g_litBezel, g_label, g_powerKnob, g_leftKnob, g_rightKnob,
                        g_powerKnobLit, g_leftKnobLit, g_rightKnobLit, g_screen);

// The virtual-cockpit variant (a panel window whose name begins with "$") has its own bezels and
// the left knob's needles 13 pixels further right.
void ChooseImages(bool vc) {
  // The resource numbers only take effect if they are set before the host loads the images, which
  // is why this runs at pre-install.
  g_bezel.resource_id = vc ? kGnsBezelVcBitmap : kGnsBezelBitmap;
  g_litBezel.resource_id = vc ? kGnsLitBezelVcBitmap : kGnsLitBezelBitmap;
  const int x = vc ? kLeftKnobVcX : kLeftKnobX;
  for (ELEMENT_NEEDLE* n : {&g_leftKnob, &g_leftKnobLit}) n->position.x = x;
  // Both points of each table follow the needle's x (37 or 50), which keeps them exactly above and
  // below the pivot. The right knob sits at the same place in both variants.
  for (NONLINEARITY* t : {g_leftKnobTable, g_leftKnobLitTable}) t[0].pt.x = t[1].pt.x = x;
}

// --- mouse areas ------------------------------------------------------------------------------

const ServiceModule* Srv() { return BoundServiceModule(); }

// Width of the bezel image as loaded, which can differ from the design width once the panel is
// scaled. It is 0 when there is no gauge, no element or no finished image yet.
int GaugeImageWidth(PGAUGEHDR gauge) {
  if (!gauge || !gauge->elements_list || !gauge->elements_list[0]) return 0;
  const auto* first = reinterpret_cast<const ELEMENT_STATIC_IMAGE*>(gauge->elements_list[0]);
  return first->image_data.final ? first->image_data.final->dim.x : 0;
}

// One mouse event (or key command) on one area of the bezel.
void AreaInput(PGAUGEHDR gauge, int area, uint32_t flags) {
  Gns530Unit& u = g_gns;
  const Gns530Input in = Gns530Resolve(area, flags);
  // The button code and the action are independent: the code goes out first, and the action below
  // still runs if one is set.
  if (in.code) Gns530Button(in.code);
  switch (in.action) {
    case kActPopupToggle:
      PopupToggleMouse(PopupIdents{u.s.settings.popupIdent[0], u.s.settings.popupIdent[1]}, flags);
      break;
    case kActResizeAuto:
    case kActResizeRatio:
      // The gauge is null when a key command comes this way. The request is 1 for automatic size
      // and 2 for keeping the ratio.
      Gns530ResizeRequest(gauge, in.action == kActResizeAuto ? 1 : 2);
      break;
    case kActDatabase:
      Gns530Activity();
      Gns530SetNull(kEngChangeDatabase);
      NavcomSoundRestart(kNavcomSoundDatabase);
      break;
    case kActCycleDevice:
      if (!Srv()) break;
      Srv()->srvCycleDevice();
      NavcomSoundRestart(kNavcomSoundNavDevice);
      break;
    case kActRadioSwap:
      Gns530Activity();
      Gns530RadioSwap();
      break;
    case kActObsRight:
      // With AutoCourse on, the click only flips the toggle; with it off, the click sets the
      // course once, at this moment.
      if (u.s.settings.AutoCourse)
        u.bezel.autoCourseToggle = !u.bezel.autoCourseToggle;
      else
        Gns530ApplyAutoCourse();
      break;
    case kActExportPlan:
      Gns530FlightPlanExport();
      break;
    case kActGpssCycle:
      // Steps 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0. The mode is kept in the bezel and in
      // the settings, and both have to change together.
      u.bezel.gpssMode = (u.bezel.gpssMode + 1) % 3;
      u.s.settings.GpssMode = u.bezel.gpssMode;
      break;
    default:
      break;
  }
}

// The mouse callback receives only a point and flags, so the area number is built into the
// function: one instance for each mouse row.
template <int Area>
void AreaMouse(PPIXPOINT point, FLAGS32 flags) {
  PGAUGEHDR gauge = MouseGauge(point);
  uint32_t f = flags;
  // SimpleMouse derives the flags from where in the area the click fell, so it needs both the x
  // and the loaded image's width. Without a point the host's flags pass unchanged.
  if (g_gns.s.settings.SimpleMouse && point)
    f = Gns530SimpleMouseFlags(Area, point->x, GaugeImageWidth(gauge), flags);
  AreaInput(gauge, Area, f);
}

// Tooltip arguments 1-7, each in its own buffer: a host that asks for every argument before it
// formats the text still shows the right one.
char g_tip[8][160];

// The buffer has one byte more than the engine is asked to fill, so the name is terminated even at
// full length. While the engine is not bound, the tooltip is built from an empty name.
PCSTRINGZ DatabaseTooltip() {
  char name[kEngDatabaseNameSize + 1] = "";
  if (Gns530EngineBound()) Gns530Get(kEngDatabaseName, name, kEngDatabaseNameSize);
  name[kEngDatabaseNameSize] = '\0';
  Gns530DatabaseTooltip(g_tip[1], sizeof g_tip[1], name);
  return g_tip[1];
}
PCSTRINGZ ObsTooltip() {
  const Gns530Settings& s = g_gns.s.settings;
  Gns530ObsTooltip(g_tip[2], sizeof g_tip[2], s.Obi, s.AutoCourse, g_gns.bezel.autoCourseToggle);
  return g_tip[2];
}
PCSTRINGZ FlipFlopTooltip() { return Gns530FlipFlopTooltip(g_gns.s.settings.radioSetSwapAllowed); }
PCSTRINGZ NavDeviceTooltip() {
  // The code form of the request: (0, buffer) writes the active device's three-letter code.
  char code[kSrvDeviceCodeSize] = "";
  // Terminated by hand after the call, so a code that fills the whole buffer still ends inside it.
  if (Srv()) {
    Srv()->srvActiveDeviceName(nullptr, code);
    code[sizeof code - 1] = '\0';
  }
  // A null code tells the tooltip builder that there is no service module, which differs from a
  // module that gave an empty code.
  Gns530NavDeviceTooltip(g_tip[4], sizeof g_tip[4], Srv() ? code : nullptr);
  return g_tip[4];
}
PCSTRINGZ PopupTooltip() {
  const Gns530Settings& s = g_gns.s.settings;
  return PopupToggleTooltipText(PopupIdents{s.popupIdent[0], s.popupIdent[1]}, g_tip[5],
                                sizeof g_tip[5]);
}
PCSTRINGZ ContrastTooltip() {
  // The contrast is read from the engine only when it is bound; until then the text is built with
  // 0.
  Gns530ContrastTooltip(g_tip[6], sizeof g_tip[6],
                        Gns530EngineBound() ? Gns530GetDouble(kEngContrast) : 0.0);
  return g_tip[6];
}
PCSTRINGZ GpssTooltip() {
  Gns530GpssTooltip(g_tip[7], sizeof g_tip[7], g_gns.bezel.gpssMode);
  return g_tip[7];
}

// The position in this list is the number used in the tooltip texts: %1 is the database, %5 the
// popup toggle, %7 the GPSS mode. Inserting or moving an entry means renumbering the texts in
// g_mouse and the count of 7 in GNS_AREA.
MOUSE_ARG g_tooltipArgs[] = {MOUSE_STRING_ARG(DatabaseTooltip), MOUSE_STRING_ARG(ObsTooltip),
                             MOUSE_STRING_ARG(FlipFlopTooltip), MOUSE_STRING_ARG(NavDeviceTooltip),
                             MOUSE_STRING_ARG(PopupTooltip),    MOUSE_STRING_ARG(ContrastTooltip),
                             MOUSE_STRING_ARG(GpssTooltip),     MOUSE_ARG_END};

// Makes two rows for one area, the tooltip and then the click rectangle with its flags from
// kGns530Areas. The area must be a compile-time constant because it is also AreaMouse's template
// argument.
#define GNS_AREA(area, tooltip)                                                            \
  MOUSE_TOOLTIP_ROW(tooltip, 7, g_tooltipArgs),                                            \
      MOUSE_FUNCTION_ROW(kGns530Areas[area].x, kGns530Areas[area].y, kGns530Areas[area].w, \
                         kGns530Areas[area].h, CURSOR_HAND, kGns530Areas[area].flags,      \
                         AreaMouse<area>)

// COM and NAV share argument 3 behind their own prefix, and the direct-to key shows the GPSS mode
// text.
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, kGnsDesignWidth, kGnsDesignHeight),
    GNS_AREA(kAreaScreen, "%5!s!"),
    GNS_AREA(kAreaTopStrip, "Right Click to Auto Resize / Middle Click to Maintain Ratio"),
    GNS_AREA(kAreaDatabase, "%1!s!"),
    GNS_AREA(kAreaNavDevice, "%4!s!"),
    GNS_AREA(kAreaPower, "On/Off"),
    GNS_AREA(kAreaContrast, "%6!s!"),
    GNS_AREA(kAreaCom, "COM %3!s!"),
    GNS_AREA(kAreaNav, "NAV %3!s!"),
    GNS_AREA(kAreaCdi, "CDI Mode"),
    GNS_AREA(kAreaObs, "%2!s!"),
    GNS_AREA(kAreaMsg, "Messages Mode"),
    GNS_AREA(kAreaFpl, "Flight Plan Mode"),
    GNS_AREA(kAreaVnav, "VNAV Mode"),
    GNS_AREA(kAreaProc, "PROC Mode"),
    GNS_AREA(kAreaDirectTo, "%7!s!"),
    GNS_AREA(kAreaMenu, "Menu Toggle"),
    GNS_AREA(kAreaClr, "Clear / Cancel"),
    GNS_AREA(kAreaEnt, "Accept / Execute"),
    GNS_AREA(kAreaRangeInc, "Increase Range"),
    GNS_AREA(kAreaRangeDec, "Decrease Range"),
    GNS_AREA(kAreaLeftOuter, "Outer Knob"),
    GNS_AREA(kAreaLeftInner, "Inner Knob"),
    GNS_AREA(kAreaComNavToggle, "COM/NAV Toggle"),
    GNS_AREA(kAreaRightOuter, "Outer Knob"),
    GNS_AREA(kAreaRightInner, "Inner Knob"),
    GNS_AREA(kAreaCursor, "Cursor Toggle"),
    MOUSE_LIST_END,
};

// --- callbacks of the service module and the engine ------------------------------------------

void QVX_SRVAPI KeyPoll(void) {
  GuardedRun([&] {
    if (!Srv() || !g_gns.keyClient) return;
    char name[kSrvKeyCommandNameSize];
    // Takes every waiting command in one poll; any result other than 1 ends the loop.
    while (KeyNextCommand(g_gns.keyClient, name) == 1) {
      name[sizeof name - 1] = '\0';
      const Gns530KeyCommand* c = Gns530FindKeyCommand(name);
      // A name that is not in the command table is dropped, and the next one is still read.
      if (!c) continue;
      // A negative area marks the command that makes this unit the active navigation device; it
      // has no place on the bezel.
      if (c->area < 0) {
        Srv()->srvSetActiveDevice(g_gns.deviceId, 0, nullptr);
        continue;
      }
      // No click position: the key commands ignore SimpleMouse.
      AreaInput(nullptr, c->area, c->flags);
      // Nonzero second flags send another event to the same area straight after the first, so one
      // key command can stand for two mouse events.
      if (c->thenFlags) AreaInput(nullptr, c->area, c->thenFlags);
    }
  });
}

int QVX_SRVAPI EventRange(MODULE_VAR* record) {
  return GuardedRun(0, [&] { return Gns530EventRange(record); });
}

void QVX_GARAPI ScreenHook(void) {
  GuardedRun([&] { Gns530ScreenHook(); });
}

// Routes the host's panel services to the unit, which does the work for each stage of the gauge's
// life, from connecting to the window to disconnecting.
void Gns530GaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      Gns530Connect(gauge, extra);
      break;
    case PANEL_SERVICE_PRE_INSTALL:
      // The images must be chosen before the unit's own pre-install step. Only the first character
      // of the window name counts, so an empty name gives the 2D variant.
      ChooseImages(Gns530WindowName(gauge)[0] == '$');
      Gns530PreInstall(gauge, extra);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      Gns530PreUpdate(gauge);
      break;
    case PANEL_SERVICE_PRE_DRAW:
      Gns530PreDraw(gauge);
      break;
    case PANEL_SERVICE_POST_DRAW:
      Gns530PostDraw(gauge);
      break;
    case PANEL_SERVICE_PRE_KILL:
      Gns530PreKill(gauge);
      break;
    case PANEL_SERVICE_DISCONNECT:
      Gns530Disconnect();
      break;
    default:
      break;
  }
}

}  // namespace

// These three hand out the addresses of callbacks that are private to this source, so other code
// can register them without seeing them.
SrvKeyCallback Gns530KeyPollCallback() { return KeyPoll; }
SrvEventRangeCallback Gns530EventRangeCallback() { return EventRange; }
GpsEngineScreenHook Gns530ScreenHookCallback() { return ScreenHook; }

// g_gns.keyClient has to be valid before this call. KeyPoll later finds each command by its name,
// so the order of the table carries no meaning.
void Gns530KeyCommands(const char* iniFile) {
  const char* names[kGns530KeyCommandCount];
  for (int i = 0; i < kGns530KeyCommandCount; ++i) names[i] = kGns530KeyCommands[i].name;
  KeyBindCommands(g_gns.keyClient, iniFile, names, kGns530KeyCommandCount);
}

// Ties the element chain, the mouse list and the callback to the gauge name GNS530; a new element
// or mouse area takes effect through the objects named here.
GAUGE_HEADER(GNS530, kGnsDesignWidth, g_elements, g_mouse, Gns530GaugeCallback);
