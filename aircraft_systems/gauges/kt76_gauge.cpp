// KT76: the transponder. The keypad types a code that goes to the host once four digits are in;
// the mode knob, ident, the reply lamp and the test display are the gauge's own (kt76_model).
#include "gauges/radio_gauge_common.h"
#include "radios/kt76_model.h"

namespace {

enum : ID {
  kFace = 8496,
  kBacklight = 8512,
  kModeKnobLit = 8528,    // five frames: OFF SBY TST ON ALT
  kModeKnobUnlit = 8544,  // the same, without the panel light
  kReplyLamp = 8560,
  kAltAnnunciator = 8592,
  kOnAnnunciator = 8576,
  kReplyLampTest = 8704,
  kAltTest = 8736,
  kOnTest = 8720,
};
// Positions in g_elements. The gaps at 2, 3 and 5 are the code text, the lit knob and the flight
// level, which Kt76Update does not show or hide.
enum : unsigned {
  kBacklightIcon = 1,
  kUnlitKnobIcon = 4,
  kReplyIcon = 6,
  kAltIcon = 7,
  kOnIcon = 8,
  kReplyTestIcon = 9,
  kAltTestIcon = 10,
  kOnTestIcon = 11,
};

constexpr UINT32 kCentredLine = 0x25;  // DT_CENTER | DT_VCENTER | DT_SINGLELINE
const TextLook kWindowLook = {0x0B7AC0, kGlass, 0x00FFFF, "QUARTZ", 400, 22, kCentredLine};
constexpr FLAGS32 kButtonFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
constexpr FLAGS32 kKnobFlags =
    MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT | MOUSE_WHEEL_FLIP;

TokenVar g_code = TOKEN_VAR(Token::TRANSPONDER_CODE);
TokenVar g_altitude = TOKEN_VAR(Token::PLANE_ALTITUDE);
TokenVar g_second = TOKEN_VAR(Token::CLOCK_SECOND);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

double Lit() { return 0.0; }
// The mode number is itself the frame, so it has to run from 0 for OFF to 4 for ALT, in the order
// of the knob images.
double ModeFrame() { return g_kt76.xpdrMode; }

PCSTRINGZ CodeText() {
  // Static so that the pointer is still valid after the return; the flight level has a buffer of
  // its own and the two texts can be shown together. The size passed along limits the model to
  // these 8 bytes.
  static char text[8];
  Kt76CodeText(g_kt76, ReadBcdToken(&g_code), text, sizeof text);
  return text;
}

PCSTRINGZ FlightLevelText() {
  static char text[8];
  // Uses the aircraft's altitude token directly; the model decides from its own state what text,
  // if any, the window gets.
  Kt76FlightLevelText(g_kt76, ReadToken(&g_altitude), text, sizeof text);
  return text;
}

void Turn(int direction) {
  // The click depends on the model's answer, so a turn it does not accept stays silent.
  if (Kt76ModeTurn(&g_kt76, direction)) PlayOnce(RadioClick());
}
// Right turns one position towards ALT, anything else one position towards OFF.
void ModeMouse(PPIXPOINT, FLAGS32 flags) { Turn(flags & MOUSE_RIGHTSINGLE ? 1 : -1); }
void ModeSecondMouse(PPIXPOINT, FLAGS32) { Turn(1); }

void VfrMouse(PPIXPOINT, FLAGS32) {
  RadioEventList events{};
  // What the model asks for is sent at once, unlike a typed digit, whose handler collects no
  // events.
  Kt76Vfr(g_kt76, ReadToken(&g_avionicsMaster), &events);
  SendRadioEvents(events);
}
void ClearMouse(PPIXPOINT, FLAGS32) { Kt76Clear(&g_kt76, ReadToken(&g_avionicsMaster)); }
void IdentMouse(PPIXPOINT, FLAGS32) { Kt76Ident(&g_kt76); }
// The digit is a template argument because a mouse callback has no parameter to carry it. The
// table below uses 0 to 7, since transponder codes are octal.
template <int D>
void DigitMouse(PPIXPOINT, FLAGS32) {
  Kt76Digit(&g_kt76, D, ReadToken(&g_avionicsMaster));
}

ELEMENT_STATIC_IMAGE g_face = StaticImage(kFace);
ELEMENT_ICON g_backlight = Icon<Lit>(kBacklight, {0, 0}, 1);
ELEMENT_STRING g_codeText = String<CodeText>({279, 19}, {96, 30}, 4, kWindowLook);
ELEMENT_ICON g_knobLit = Icon<ModeFrame>(kModeKnobLit, {434, 33}, 5);
ELEMENT_ICON g_knobUnlit = Icon<ModeFrame>(kModeKnobUnlit, {434, 33}, 5);
ELEMENT_STRING g_levelText = String<FlightLevelText>({110, 19}, {60, 30}, 3, kWindowLook);
ELEMENT_ICON g_reply = Icon<Lit>(kReplyLamp, {263, 19}, 1);
ELEMENT_ICON g_alt = Icon<Lit>(kAltAnnunciator, {192, 18}, 1);
ELEMENT_ICON g_on = Icon<Lit>(kOnAnnunciator, {95, 38}, 1);
ELEMENT_ICON g_replyTest = Icon<Lit>(kReplyLampTest, {263, 19}, 1);
ELEMENT_ICON g_altTest = Icon<Lit>(kAltTest, {192, 18}, 1);
ELEMENT_ICON g_onTest = Icon<Lit>(kOnTest, {95, 38}, 1);
// Order matters twice: the enum above counts these positions, and the unlit knob has to come after
// the lit one, which it covers at the same place.
ElementChain g_elements(g_face, g_backlight, g_codeText, g_knobLit, g_knobUnlit, g_levelText,
                        g_reply, g_alt, g_on, g_replyTest, g_altTest, g_onTest);

// All keys of the bottom row share y 95 and a size of 40 by 25, so only the left edge varies: the
// 0 key at 9 covers x 9 to 48.
#define KT76_BUTTON(TIP, X, FN)       \
  MOUSE_TOOLTIP_ROW(TIP, 0, nullptr), \
      MOUSE_FUNCTION_ROW(X, 95, 40, 25, CURSOR_HAND, kButtonFlags, FN)
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 520, 125),
    MOUSE_TOOLTIP_ROW("Mode Selector Knob", 0, nullptr),
    MOUSE_FUNCTION_ROW(430, 18, 75, 75, CURSOR_HAND, kKnobFlags, ModeMouse),
    MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnobFlags, ModeSecondMouse),
    KT76_BUTTON("VFR Button", 470, VfrMouse),
    KT76_BUTTON("0 button", 9, DigitMouse<0>),
    KT76_BUTTON("1 button", 57, DigitMouse<1>),
    KT76_BUTTON("2 button", 105, DigitMouse<2>),
    KT76_BUTTON("3 button", 153, DigitMouse<3>),
    KT76_BUTTON("4 button", 201, DigitMouse<4>),
    KT76_BUTTON("5 button", 249, DigitMouse<5>),
    KT76_BUTTON("6 button", 297, DigitMouse<6>),
    KT76_BUTTON("7 button", 344, DigitMouse<7>),
    KT76_BUTTON("CLR button", 407, ClearMouse),
    MOUSE_TOOLTIP_ROW("IDT button", 0, nullptr),
    MOUSE_FUNCTION_ROW(15, 30, 33, 18, CURSOR_HAND, kButtonFlags, IdentMouse),
    MOUSE_LIST_END,
};
#undef KT76_BUTTON

void Kt76Update() {
  // Filled by position: second, avionics master, panel circuit, panel light. The second is
  // truncated, so the step sees it change once a second and not at every update.
  const Kt76Inputs in{TruncateToInt32(ReadToken(&g_second)), ReadToken(&g_avionicsMaster),
                      ReadToken(&g_electrical), AvionicsLightOn()};
  const Kt76Outputs out = Kt76Step(&g_kt76, in);
  // Events produced by the step leave here, which is the way a code typed on the keypad reaches
  // the host.
  SendRadioEvents(out.events);
  PELEMENT_HEADER first = g_elements.first;
  ShowElementIf(first, kBacklightIcon, out.backlight);
  // The lit knob is never hidden; without the panel light the unlit image is laid over it, with
  // the same frame.
  ShowElementIf(first, kUnlitKnobIcon, !out.backlight);
  // Normal and test images share their places, so the test flag excludes one set whenever it shows
  // the other: in test, position 6 is hidden and 9 drawn at 263, 19.
  ShowElementIf(first, kReplyIcon, !out.testImages && out.lampShown);
  ShowElementIf(first, kAltIcon, !out.testImages && out.altShown);
  ShowElementIf(first, kOnIcon, !out.testImages && out.onShown);
  ShowElementIf(first, kReplyTestIcon, out.testImages);
  ShowElementIf(first, kAltTestIcon, out.testImages);
  ShowElementIf(first, kOnTestIcon, out.testImages);
}

void Kt76GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  // The update is the single service handled; nothing is set up at install or given back to the
  // host at the end.
  if (service == PANEL_SERVICE_PRE_UPDATE) Kt76Update();
}

}  // namespace

GAUGE_HEADER(KT76, 520, g_elements, g_mouse, Kt76GaugeCallback);
