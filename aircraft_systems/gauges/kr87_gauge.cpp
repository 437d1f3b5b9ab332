// KR87: the ADF receiver with its standby frequency, the flight and elapsed timers and the power
// knob that parks the host's ADF on 555 kHz while off (kr87_model).
#include <cstring>

#include "gauges/radio_gauge_common.h"
#include "radios/kr87_model.h"

namespace {

enum : ID { kFace = 6464, kBacklight = 6480, kPowerKnob = 6496 };
enum : unsigned { kBacklightIcon = 1 };

constexpr UINT32 kCentredLine = 0x25;  // DT_CENTER | DT_VCENTER | DT_SINGLELINE
const TextLook kWindowLook = {0x0B7AC0, kGlass, 0x00FFFF, "QUARTZ", 400, 22, kCentredLine};
const TextLook kLegendLook = {0x0B7AC0, kGlass, 0x00FFFF, "ARIAL", 700, 12, kCentredLine};
constexpr FLAGS32 kButtonFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
constexpr FLAGS32 kKnobFlags =
    MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT | MOUSE_WHEEL_FLIP;
// FractionMouse has no direction to choose, so the wheel flag of the other knobs is left out;
// holding the button still repeats.
constexpr FLAGS32 kFractionFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT;

TokenVar g_active = TOKEN_VAR(Token::ADF_FREQUENCY);
TokenVar g_fraction = TOKEN_VAR(Token::ADF_EXTENDED_FREQUENCY);
TokenVar g_second = TOKEN_VAR(Token::CLOCK_SECOND);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

// Drops whatever follows the decimal point. The display and the transfer both use this function,
// so they work from the same fraction.
int ActiveFraction() { return TruncateToInt32(ReadToken(&g_fraction)); }

// Every text element shows one field of the display.
template <char (Kr87Texts::*Field)[4]>
PCSTRINGZ Legend() {
  // The buffer is static because the returned pointer is used after the call ends. Each field has
  // its own instantiation and so its own buffer, and one legend cannot overwrite another. The
  // whole display is formatted on each call, although one field of it is returned.
  static Kr87Texts t;
  Kr87Text(g_kr87, ReadBcdToken(&g_active), ActiveFraction(), &t);
  return t.*Field;
}
template <char (Kr87Texts::*Field)[12]>
PCSTRINGZ Window() {
  // Same scheme as Legend. A second template is needed because the array size is part of the
  // member pointer's type: these fields hold 12 characters with the terminator, the legends 4.
  static Kr87Texts t;
  Kr87Text(g_kr87, ReadBcdToken(&g_active), ActiveFraction(), &t);
  return t.*Field;
}

// Picks one of the power knob's two images: frame 1 while adfPower is set, otherwise frame 0.
double PowerFrame() { return g_kr87.adfPower ? 1.0 : 0.0; }
double Lit() { return 0.0; }

void PowerMouse(PPIXPOINT, FLAGS32) {
  PlayOnce(SwitchClick());
  RadioEventList events{};
  // The model is given the frequency the host has at the moment of the click, and what it wants
  // changed in the host comes back as events, sent afterwards.
  Kr87PowerClick(&g_kr87, ReadBcdToken(&g_active), &events);
  SendRadioEvents(events);
}
void ModeMouse(PPIXPOINT, FLAGS32) { Kr87ModeButton(&g_kr87); }
void BfoMouse(PPIXPOINT, FLAGS32) {
  // The power check stands here because the flag is flipped directly and not through a model call;
  // without it BFO could be switched on a dead receiver.
  if (g_kr87.adfPower) g_kr87.bfo = !g_kr87.bfo;
}
void TransferMouse(PPIXPOINT, FLAGS32) {
  RadioEventList events{};
  // Both parts of the active frequency, the BCD token and the fraction, are read before the
  // exchange, and the host learns of the result through the events.
  Kr87Transfer(&g_kr87, ReadBcdToken(&g_active), ActiveFraction(), &events);
  SendRadioEvents(events);
}
void TimerSelectMouse(PPIXPOINT, FLAGS32) { Kr87TimerSelect(&g_kr87); }
void TimerStartMouse(PPIXPOINT, FLAGS32) { Kr87TimerStartReset(&g_kr87); }

// One handler per digit, chosen at compile time. The standby frequency lives in g_kr87 and not in
// the host, so turning a knob sends no event.
template <Kr87Knob K>
void KnobMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_RIGHTSINGLE)
    Kr87StandbyUp(&g_kr87, K);
  else
    Kr87StandbyDown(&g_kr87, K);
}
template <Kr87Knob K>
void KnobSecondMouse(PPIXPOINT, FLAGS32) {
  // Steps the digit up whichever button was used.
  Kr87StandbyUp(&g_kr87, K);
}
void FractionMouse(PPIXPOINT, FLAGS32) { Kr87FractionFlip(&g_kr87); }

ELEMENT_STATIC_IMAGE g_face = StaticImage(kFace);
ELEMENT_ICON g_backlight = Icon<Lit>(kBacklight, {93, 78}, 1);
ELEMENT_ICON g_power = Icon<PowerFrame>(kPowerKnob, {379, 63}, 2);
ELEMENT_STRING g_activeText =
    String<Window<&Kr87Texts::active>>({87, 11}, {92, 30}, 6, kWindowLook);
ELEMENT_STRING g_modeText = String<Legend<&Kr87Texts::mode>>({51, 34}, {36, 16}, 3, kLegendLook);
ELEMENT_STRING g_bfoText = String<Legend<&Kr87Texts::bfo>>({182, 14}, {36, 16}, 3, kLegendLook);
ELEMENT_STRING g_standbyText =
    String<Window<&Kr87Texts::standby>>({231, 11}, {92, 30}, 6, kWindowLook);
ELEMENT_STRING g_frqText = String<Legend<&Kr87Texts::frq>>({193, 37}, {36, 16}, 3, kLegendLook);
ELEMENT_STRING g_fltText = String<Legend<&Kr87Texts::flt>>({324, 18}, {36, 16}, 3, kLegendLook);
ELEMENT_STRING g_etText = String<Legend<&Kr87Texts::et>>({324, 35}, {36, 16}, 3, kLegendLook);
// The backlight must stay second, as it is the one element addressed by position; the others are
// left shown and blank themselves through their text or frame.
ElementChain g_elements(g_face, g_backlight, g_power, g_activeText, g_modeText, g_bfoText,
                        g_standbyText, g_frqText, g_fltText, g_etText);

#define KR87_BUTTON(TIP, X, Y, W, H, FN) \
  MOUSE_TOOLTIP_ROW(TIP, 0, nullptr), MOUSE_FUNCTION_ROW(X, Y, W, H, CURSOR_HAND, kButtonFlags, FN)
// Gives a digit's knob two rows: the 50 by 50 area steps down or up by button, the second row is
// bound to the handler that steps up.
#define KR87_KNOB(TIP, X, Y, K)                                                \
  MOUSE_TOOLTIP_ROW(TIP, 0, nullptr),                                          \
      MOUSE_FUNCTION_ROW(X, Y, 50, 50, CURSOR_HAND, kKnobFlags, KnobMouse<K>), \
      MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnobFlags, KnobSecondMouse<K>)
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 520, 110),
    KR87_BUTTON("Power Switch", 365, 53, 39, 49, PowerMouse),
    KR87_BUTTON("ANT/ADF Mode Button", 90, 66, 39, 49, ModeMouse),
    KR87_BUTTON("BFO Button", 141, 66, 39, 49, BfoMouse),
    KR87_BUTTON("Frequency Transfer Button", 191, 66, 39, 49, TransferMouse),
    KR87_KNOB("Set ADF Frequency 100's", 414, 0, Kr87Knob::kHundreds),
    KR87_KNOB("Set ADF Frequency 10's", 470, 0, Kr87Knob::kTens),
    KR87_KNOB("Set ADF Frequency 1's", 414, 59, Kr87Knob::kUnits),
    MOUSE_TOOLTIP_ROW("Set ADF Fractional Frequency", 0, nullptr),
    MOUSE_FUNCTION_ROW(470, 59, 50, 50, CURSOR_HAND, kFractionFlags, FractionMouse),
    MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kFractionFlags, FractionMouse),
    KR87_BUTTON("Flight Timer/Elapsed Timer Select Button", 241, 66, 39, 49, TimerSelectMouse),
    KR87_BUTTON("FT/ET Start/Reset Button", 291, 66, 39, 49, TimerStartMouse),
    MOUSE_LIST_END,
};
#undef KR87_BUTTON
#undef KR87_KNOB

void Kr87Update() {
  // Set before the step runs, so it shows the power state left by the last click or update.
  ShowElementIf(g_elements.first, kBacklightIcon, g_kr87.adfPower == 1 && AvionicsLightOn());
  // The step gets a whole second, 45 for a reading of 45.9, so the value stays the same over the
  // several updates within one second.
  const int second = TruncateToInt32(ReadToken(&g_second));
  // Both switches must read exactly 1.0; losing either the avionics master or the panel circuit
  // counts as no power.
  const bool powered = ReadToken(&g_avionicsMaster) == 1.0 && ReadToken(&g_electrical) == 1.0;
  Kr87Step(&g_kr87, powered, second);
}

void Kr87GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      // Starts the host with a zero extended part of the ADF frequency.
      PanelSendKeyEvent(KeyEvent::KEY_ADF_EXTENDED_SET, 0);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      Kr87Update();
      break;
    // An ADF parked by the power knob would stay parked once the gauge is gone, so the saved
    // frequency goes back to the host here, after which no update follows to do it. The braces
    // keep the initialised local out of the default label's scope, which C++ requires.
    case PANEL_SERVICE_PRE_KILL: {
      RadioEventList events{};
      Kr87RestoreSaved(&g_kr87, &events);
      SendRadioEvents(events);
      break;
    }
    default:
      break;
  }
}

}  // namespace

GAUGE_HEADER(KR87, 313, g_elements, g_mouse, Kr87GaugeCallback);
