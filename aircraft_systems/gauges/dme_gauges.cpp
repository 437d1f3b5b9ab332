// KN62, DMESW and KDI572: the DME indicators and the KN62's source switch (dme_model). Each
// reads the host's DME channels and the KX155 powers on every update.
#include <cstring>

#include "gauges/radio_gauge_common.h"
#include "radios/dme_model.h"
#include "radios/kx155_model.h"

namespace {

constexpr UINT32 kCentredLine = 0x25;  // DT_CENTER | DT_VCENTER | DT_SINGLELINE
const TextLook kWindowLook = {0x0B7AC0, kGlass, 0x00FFFF, "QUARTZ", 400, 22, kCentredLine};
const TextLook kLegendLook = {0x0B7AC0, kGlass, 0x00FFFF, "ARIAL", 400, 12, kCentredLine};
constexpr FLAGS32 kButtonFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;

// Each token variable is a record that ReadToken takes by address. The KN62 and the KDI572 share
// the distance and speed tokens through ReadDmes, while the two NAV frequencies serve the KN62's
// main window.
TokenVar g_dme1Distance = TOKEN_VAR(Token::DME1_DISTANCE);
TokenVar g_dme1Speed = TOKEN_VAR(Token::DME1_SPEED);
TokenVar g_dme2Distance = TOKEN_VAR(Token::DME2_DISTANCE);
TokenVar g_dme2Speed = TOKEN_VAR(Token::DME2_SPEED);
TokenVar g_altitude = TOKEN_VAR(Token::PLANE_ALTITUDE);
TokenVar g_gpsDistance = TOKEN_VAR(Token::GPS_WP_DISTANCE);
TokenVar g_gpsIdent = TOKEN_VAR(Token::GPS_WP_STRING);
TokenVar g_nav1 = TOKEN_VAR(Token::NAV1_FREQUENCY);
TokenVar g_nav2 = TOKEN_VAR(Token::NAV2_FREQUENCY);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

// A constant frame number for icons with a single bitmap. Whether such an icon is seen is decided
// in the gauge callbacks by showing or hiding its list element, not by this value.
double Lit() { return 0.0; }

// Both switches must read exactly 1.0. The DMESW and the KDI572 gate their lit bitmaps on this;
// the KN62's callback goes by dmePower instead.
bool Powered() { return ReadToken(&g_avionicsMaster) == 1.0 && ReadToken(&g_electrical) == 1.0; }

// Takes a fresh snapshot on each call, so the KN62 and KDI572 steps each work from the readings of
// their own update. Radio index 0 goes with NAV1 and index 1 with NAV2, and a power state other
// than kKx155Off counts as on.
Kn62Inputs ReadDmes() {
  Kn62Inputs in{};
  in.dme1 = {ReadToken(&g_dme1Distance), ReadToken(&g_dme1Speed)};
  in.dme2 = {ReadToken(&g_dme2Distance), ReadToken(&g_dme2Speed)};
  in.altitudeMetres = ReadToken(&g_altitude);
  in.gpsDistanceMetres = ReadToken(&g_gpsDistance);
  in.radioPowered[0] = g_kx155[0].power != kKx155Off;
  in.radioPowered[1] = g_kx155[1].power != kKx155Off;
  return in;
}

// The GPS's waypoint identifier: a string token, its text behind the value's pointer.
const char* GpsIdent(char (&text)[16]) {
  // Called for its effect on the record: the returned number is dropped and the string pointer is
  // then taken from var_value, so this read has to come first.
  ReadToken(&g_gpsIdent);
  const char* p = static_cast<const char*>(g_gpsIdent.record.var_value.p);
  text[0] = '\0';
  if (p) {
    // text is a reference to the array, so sizeof gives 16 and not a pointer's size. At most 15
    // characters are copied, and as strncpy adds no terminator when the source fills that space,
    // the next line writes one.
    std::strncpy(text, p, sizeof text - 1);
    text[sizeof text - 1] = '\0';
  }
  return text;
}

// --- KN62 ---------------------------------------------------------------------------------

enum : ID { kKn62Face = 6400, kPowerOff = 6448, kUnusedKnob = 6432, kModeKnob = 6416 };
// Positions in g_kn62Elements counted from the face as 0: distance 1, main 2, power-off 3, unused
// knob 4. Inserting an element ahead of these means renumbering them.
enum : unsigned { kPowerOffIcon = 3, kUnusedIcon = 4 };

// One instance per legend field, picked by a member pointer, because the string callback takes no
// argument to tell the legends apart. The texts are static since the returned pointer must outlive
// the call; the next call of the same instance overwrites them.
template <char (Kn62Texts::*Field)[4]>
PCSTRINGZ Kn62Legend() {
  static Kn62Texts t;
  Kn62Text(g_kn62, 0, 1, "", &t);
  return t.*Field;
}

PCSTRINGZ Kn62Distance() {
  static Kn62Texts t;
  Kn62Text(g_kn62, 0, 1, "", &t);
  return t.distance;
}

// Unlike the distance and legend callbacks, this one passes the live frequency, radio power and
// GPS identifier. Source 1 picks NAV1 with radio 0; any other source value picks NAV2 with radio
// 1, so frequency and power stay from the same radio.
PCSTRINGZ Kn62Main() {
  static Kn62Texts t;
  char ident[16];
  const bool nav1 = g_kn62.dmeSource == 1;
  const unsigned nav = ReadBcdToken(nav1 ? &g_nav1 : &g_nav2);
  const int radio = g_kx155[nav1 ? 0 : 1].power != kKx155Off;
  Kn62Text(g_kn62, nav, radio, GpsIdent(ident), &t);
  return t.main;
}

// The mode number is used directly as the frame of a three-bitmap icon, so dmeMode has to stay
// within 0 to 2 or the icon needs more frames.
double ModeFrame() { return g_kn62.dmeMode; }

// The flags are ignored, so a left and a right click do the same thing: the click sounds and the
// model makes the change.
void Kn62PowerMouse(PPIXPOINT, FLAGS32) {
  PlayOnce(RadioClick());
  Kn62PowerClick(&g_kn62);
}
void Kn62ModeMouse(PPIXPOINT, FLAGS32) {
  PlayOnce(RadioClick());
  Kn62ModeClick(&g_kn62);
}

ELEMENT_STATIC_IMAGE g_kn62Face = StaticImage(kKn62Face);
ELEMENT_STRING g_kn62DistanceText = String<Kn62Distance>({37, 16}, {64, 30}, 4, kWindowLook);
ELEMENT_STRING g_kn62MainText = String<Kn62Main>({131, 16}, {130, 30}, 7, kWindowLook);
ELEMENT_ICON g_kn62PowerOff = Icon<Lit>(kPowerOff, {337, 67}, 1);
ELEMENT_ICON g_kn62Unused = Icon<Lit>(kUnusedKnob, {396, 67}, 1);
ELEMENT_ICON g_kn62Mode = Icon<ModeFrame>(kModeKnob, {339, 31}, 3);
ELEMENT_STRING g_kn62Nm = String<Kn62Legend<&Kn62Texts::nm>>({35, 43}, {30, 14}, 3, kLegendLook);
ELEMENT_STRING g_kn62Rmt = String<Kn62Legend<&Kn62Texts::rmt>>({84, 43}, {30, 14}, 3, kLegendLook);
ELEMENT_STRING g_kn62Mhz = String<Kn62Legend<&Kn62Texts::mhz>>({162, 43}, {30, 14}, 3, kLegendLook);
ELEMENT_STRING g_kn62Kt = String<Kn62Legend<&Kn62Texts::kt>>({123, 43}, {30, 14}, 3, kLegendLook);
ELEMENT_STRING g_kn62Min = String<Kn62Legend<&Kn62Texts::min>>({198, 43}, {30, 14}, 3, kLegendLook);
// The order here fixes the list positions used by kPowerOffIcon and kUnusedIcon, whatever order
// the elements are defined in.
ElementChain g_kn62Elements(g_kn62Face, g_kn62DistanceText, g_kn62MainText, g_kn62PowerOff,
                            g_kn62Unused, g_kn62Mode, g_kn62Nm, g_kn62Rmt, g_kn62Mhz, g_kn62Kt,
                            g_kn62Min);

MOUSERECT g_kn62Mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 520, 105),
    MOUSE_TOOLTIP_ROW("Power Switch", 0, nullptr),
    MOUSE_FUNCTION_ROW(317, 66, 54, 36, CURSOR_HAND, kButtonFlags, Kn62PowerMouse),
    MOUSE_TOOLTIP_ROW("RMT Function Switch", 0, nullptr),
    MOUSE_FUNCTION_ROW(291, 7, 129, 44, CURSOR_HAND, kButtonFlags, Kn62ModeMouse),
    MOUSE_LIST_END,
};

void Kn62GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  // The power-off bitmap is an overlay, shown while dmePower is zero. It is set before the step
  // below, so a power change made inside the step would reach this icon one update later.
  ShowElementIf(g_kn62Elements.first, kPowerOffIcon, !g_kn62.dmePower);
  HideListElement(g_kn62Elements.first, kUnusedIcon, IMAGE_HIDDEN);
  Kn62Step(&g_kn62, ReadDmes());
}

// --- DMESW --------------------------------------------------------------------------------

enum : ID { kDmeswFace = 12288, kSourceNav2 = 10640, kSourceNav1 = 10624 };
// Positions in g_dmeswElements, where NAV2 comes before NAV1.
enum : unsigned { kNav2Icon = 1, kNav1Icon = 2 };

// The switch keeps no state of its own: it changes the source in g_kn62, which the KN62 reads for
// its main window. The click works with or without power.
void DmeswMouse(PPIXPOINT, FLAGS32) {
  PlayOnce(SelectorClick());
  DmeSourceClick(&g_kn62);
}

ELEMENT_STATIC_IMAGE g_dmeswFace = StaticImage(kDmeswFace);
ELEMENT_ICON g_dmeswNav2 = Icon<Lit>(kSourceNav2, {0, 0}, 1);
ELEMENT_ICON g_dmeswNav1 = Icon<Lit>(kSourceNav1, {0, 0}, 1);
ElementChain g_dmeswElements(g_dmeswFace, g_dmeswNav2, g_dmeswNav1);

MOUSERECT g_dmeswMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 59, 58),
    MOUSE_TOOLTIP_ROW("DME Source Selector", 0, nullptr),
    MOUSE_FUNCTION_ROW(0, 0, 59, 58, CURSOR_HAND, kButtonFlags, DmeswMouse),
    MOUSE_LIST_END,
};

// Without power neither lamp is lit, but dmeSource is left alone, so the same lamp returns with
// the power.
void DmeswGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  const bool powered = Powered();
  ShowElementIf(g_dmeswElements.first, kNav1Icon, powered && g_kn62.dmeSource == 1);
  ShowElementIf(g_dmeswElements.first, kNav2Icon, powered && g_kn62.dmeSource == 2);
}

// --- KDI572 -------------------------------------------------------------------------------

enum : ID { kKdiFace = 17552, kSelectorKnob = 17680, kDisplayLit = 17696, kKdiBacklight = 17664 };
// Positions in g_kdiElements: face 0, the two texts 1 and 2, selector 3, display 4, backlight 5.
enum : unsigned { kDisplayIcon = 4, kBacklightIcon = 5 };

// Selector 0 is OFF and leaves the window blank. The buffer is static because its address is
// returned, and it is cleared first so that an old reading can't linger.
PCSTRINGZ KdiDistance() {
  static char text[8];
  text[0] = '\0';
  if (g_kdi572.kdiSelector != 0) FormatDmeDistance(g_kdi572.kdiDistance, text, sizeof text);
  return text;
}

PCSTRINGZ KdiSpeedTime() {
  static char text[16];
  text[0] = '\0';
  if (g_kdi572.kdiSelector != 0)
    FormatDmeSpeedTime(g_kdi572.kdiDistance, g_kdi572.kdiSpeed, text, sizeof text);
  return text;
}

double SelectorValue() { return g_kdi572.kdiSelector; }

// A set right-click bit turns the selector right; everything else that reaches this handler turns
// it left. The model reports whether the knob moved, and a turn that changes nothing stays silent.
void KdiMouse(PPIXPOINT, FLAGS32 flags) {
  const int turned = flags & MOUSE_RIGHTSINGLE ? Kdi572Right(&g_kdi572) : Kdi572Left(&g_kdi572);
  if (turned) PlayOnce(RadioClick());
}
// Turns right whatever the button, and without the click sound.
void KdiSecondMouse(PPIXPOINT, FLAGS32) { Kdi572Right(&g_kdi572); }

// The selector's three positions about its pivot: OFF up-left, N1 up, N2 up-right.
NONLINEARITY g_selectorTable[] = {{{164, 95}, 0, 0}, {{194, 83}, 1, 0}, {{224, 95}, 2, 0}};

ELEMENT_STATIC_IMAGE g_kdiFace = StaticImage(kKdiFace);
ELEMENT_STRING g_kdiDistanceText = String<KdiDistance>({40, 26}, {64, 30}, 4, kWindowLook);
ELEMENT_STRING g_kdiSpeedText = String<KdiSpeedTime>({190, 26}, {130, 30}, 7, kWindowLook);
// The table's points are face coordinates around this pivot. From (194, 125), point (164, 95) lies
// 30 left and 30 up, which is 45 degrees left of upright; (194, 83) is straight up and (224, 95)
// is 45 degrees right. Moving the pivot means moving the table too.
ELEMENT_NEEDLE g_kdiSelector =
    Needle<SelectorValue>(kSelectorKnob, {194, 125}, {6, 6}, g_selectorTable);
ELEMENT_ICON g_kdiDisplay = Icon<Lit>(kDisplayLit, {0, 0}, 1);
ELEMENT_ICON g_kdiBacklight = Icon<Lit>(kKdiBacklight, {125, 78}, 1);
ElementChain g_kdiElements(g_kdiFace, g_kdiDistanceText, g_kdiSpeedText, g_kdiSelector,
                           g_kdiDisplay, g_kdiBacklight);

MOUSERECT g_kdiMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 391, 180),
    MOUSE_TOOLTIP_ROW("KDI572 Source Selector", 0, nullptr),
    MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kButtonFlags, KdiSecondMouse),
    MOUSE_FUNCTION_ROW(10, 26, 375, 135, CURSOR_HAND, kButtonFlags | MOUSE_WHEEL_FLIP, KdiMouse),
    MOUSE_LIST_END,
};

void Kdi572GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  // The step runs first so that the visibility below is decided on the state of this update.
  Kdi572Step(&g_kdi572, ReadDmes());
  PELEMENT_HEADER first = g_kdiElements.first;
  ShowElementIf(first, kDisplayIcon, g_kdi572.kdiSelector != 0);
  // This test has to follow the selector's: with the selector at 1 but the avionics light off, the
  // display bitmap is shown above and hidden again here. With power and light on, the selector's
  // choice stands and only the backlight is added.
  if (!Powered() || !AvionicsLightOn()) {
    HideListElement(first, kBacklightIcon, IMAGE_HIDDEN);
    HideListElement(first, kDisplayIcon, IMAGE_HIDDEN);
  } else {
    ShowListElement(first, kBacklightIcon, IMAGE_HIDDEN);
  }
}

}  // namespace

GAUGE_HEADER(KN62, 313, g_kn62Elements, g_kn62Mouse, Kn62GaugeCallback);
GAUGE_HEADER(DMESW, 59, g_dmeswElements, g_dmeswMouse, DmeswGaugeCallback);
GAUGE_HEADER(KDI572, 391, g_kdiElements, g_kdiMouse, Kdi572GaugeCallback);
