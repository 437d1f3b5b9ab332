// ADFIND (the ADF indicator with its rotatable card), RA (the radio altimeter with its
// decision-height lamp and tone), ELT (the emergency locator transmitter) and VOR2 (the course
// deviation indicator): needles and cards that follow host tokens (nav_indicator_model), the
// accelerating card and course knobs, and the cover plates of the ADF indicator and the CDI.
#include "gauges/instrument_gauge_common.h"
#include "gauges/radio_gauge_common.h"
#include "instruments/attitude_model.h"
#include "instruments/nav_indicator_model.h"
#include "radios/kr87_model.h"
#include "radios/kx155_model.h"
#include "systems/audio_advisory.h"
#include "systems/cockpit_sounds.h"

namespace {

// Both accelerating knobs use this set, because CardKnobMouse has to hear the release that ends a
// run as well as the clicks.
constexpr FLAGS32 kAccelKnobFlags = 0xA02B6000;  // clicks, held repeats, releases, the wheel
constexpr FLAGS32 kClickFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;

// Value for one-frame icons: they stay on frame 0, and whether they are seen is decided separately
// through the element's hidden flag.
double Shown() { return 0.0; }

// A card or course knob: the wheel sends the host's one-step events, a release ends the
// acceleration, a click (repeated while held) sets the card one step down (left) or up (right)
// and then accelerates and turns the knob's image. With a cover on, the card does not move,
// though its knob still turns.
struct CardKnob {
  // Step size and image frame live here between mouse events, so each gauge needs its own
  // CardKnob.
  InstrumentKnob knob;
  ID32 wheelDown, wheelUp, setCard;
  // Read at each click; the knob keeps no heading of its own, so a change made elsewhere is picked
  // up by the next step.
  TokenVar* card;       // the card's heading, degrees
  const double* cover;  // the instrument's cover flag, or null
};

// The tests run in order: wheel, then release, then everything else as a click or held repeat. A
// release must leave before the direction is worked out, or letting go of the button would turn
// the card one more step.
void CardKnobMouse(CardKnob* k, FLAGS32 flags) {
  if (flags & MOUSE_WHEEL_DOWN) return PanelSendKeyEvent(k->wheelDown, 0);
  if (flags & MOUSE_WHEEL_UP) return PanelSendKeyEvent(k->wheelUp, 0);
  if (flags & (MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE)) return InstrumentKnobReleased(&k->knob);
  // Whatever reaches this line without the right-click flag counts as a left click and steps down.
  const int direction = flags & MOUSE_RIGHTSINGLE ? 1 : -1;
  // The set event carries an absolute heading worked out from the card's present one. It uses the
  // step size as it stands before InstrumentKnobStepped runs, so a click moves the card by the old
  // step and any acceleration counts from the next one.
  if (!k->cover || *k->cover == 0.0)
    PanelSendKeyEvent(k->setCard, static_cast<UINT32>(CardStep(ReadToken(k->card),
                                                               k->knob.motion.step, direction)));
  // Outside the cover test on purpose: the knob's image and acceleration advance even when no
  // event was sent.
  InstrumentKnobStepped(&k->knob, direction);
}

// Calibration of a needle turning a whole circle, 0 up, a point every 45 degrees.
void FillCircle(NONLINEARITY (&table)[9], PIXPOINT pivot) {
  // Nine points cover eight 45-degree sectors, because 0 and 360 both need an entry: without the
  // last one, a value such as 350 would have no upper neighbour. Value and angle are equal, so 90
  // points to 90 degrees.
  DialPoint points[9];
  for (int i = 0; i < 9; ++i) points[i] = {i * 45.0, i * 45.0};
  FillDialTable(table, points, 9, pivot, 80);
}

// --- ADFIND -------------------------------------------------------------------------------

namespace adf {

enum : ID {
  kCase = 19500,
  kFace = 5184,
  kCard = 5232,
  kNeedle = 5216,
  kKnobBase = 5200,
  kKnob = 19501,  // eight frames
  kCover = 5168,
};
// Position of g_cover in g_elements, counting the case as 0. It must change if an element is added
// or removed before the cover.
enum : unsigned { kCoverIndex = 6 };
constexpr PIXPOINT kCentre = {120, 108};

TokenVar g_cardHeading = TOKEN_VAR(Token::ADF_CARD_RADIAL);
TokenVar g_bearing = TOKEN_VAR(Token::ADF_NEEDLE);

NONLINEARITY g_needleTable[9];
// The bool exists only so that its initializer fills the table during static initialization; the
// comma operator discards the void result and yields true.
const bool g_tableFilled = (FillCircle(g_needleTable, kCentre), true);

double CardValue() { return CardTurn(ReadToken(&g_cardHeading)); }
// The power state goes to the model along with the bearing, so the rule for an unpowered receiver
// belongs in AdfNeedle and not here.
double NeedleValue() { return AdfNeedle(ReadToken(&g_bearing), g_kr87.adfPower != 0); }

// The last pointer ties the knob to the flag that MainMouse toggles: while g_coverAdf is nonzero,
// clicks send no card heading. Wheel events are sent before that test, so they go out with the
// cover on as well.
CardKnob g_knob = {{&kDegreeKnob, {kDegreeKnob.start, 0, 0}},
                   KeyEvent::KEY_ADF_CARD_DEC,
                   KeyEvent::KEY_ADF_CARD_INC,
                   KeyEvent::KEY_ADF_CARD_SET,
                   &g_cardHeading,
                   &g_coverAdf};
// The frame advanced by CardKnobMouse is read back here, which is how a click becomes visible on
// the knob.
double KnobFrame() { return g_knob.knob.motion.frame; }

void KnobMouse(PPIXPOINT, FLAGS32 flags) { CardKnobMouse(&g_knob, flags); }
void MainMouse(PPIXPOINT, FLAGS32) { CoverToggle(&g_coverAdf); }

ELEMENT_STATIC_IMAGE g_case = StaticImage(kCase);
ELEMENT_STATIC_IMAGE g_face = StaticImage(kFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_SPRITE g_card = Sprite<nullptr, nullptr, CardValue>(kCard, kCentre, {85, 85}, 0, 0, -1.0);
ELEMENT_NEEDLE g_needle = Needle<NeedleValue>(kNeedle, kCentre, {70, 9}, g_needleTable);
ELEMENT_STATIC_IMAGE g_knobBase = StaticImage(kKnobBase, {5, 196}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_knobImage = Icon<KnobFrame>(kKnob, {7, 198}, 8);
ELEMENT_STATIC_IMAGE g_cover = StaticImage(kCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
// The order is also the numbering: face, card and needle are 1 to 3, the knob's two images 4 and
// 5, the cover 6. The callback passes these positions as plain numbers, so reordering the chain
// means changing them too.
ElementChain g_elements(g_case, g_face, g_card, g_needle, g_knobBase, g_knobImage, g_cover);

MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 239, 239),
    MOUSE_TOOLTIP_ROW("ADF Indicator", 0, nullptr),
    MOUSE_FUNCTION_ROW(5, 196, 44, 44, CURSOR_HAND, kAccelKnobFlags, KnobMouse),
    MOUSE_FUNCTION_ROW(0, 0, 147, 147, CURSOR_HAND, 0xA0200000, MainMouse),
    MOUSE_LIST_END,
};

// Runs at every update, so a click on the cover area only has to change g_coverAdf. The range 1 to
// 3 takes in the face, card and needle; the knob's images lie outside it.
void AdfindGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE)
    ShowCovered(g_elements.first, g_coverAdf, kCoverIndex, 1, 3);
}

}  // namespace adf

// --- RA -----------------------------------------------------------------------------------

namespace ra {

enum : ID {
  kCase = 19520,
  kFace = 14368,
  kLamp = 14352,
  kNeedle = 19521,
  kIndex = 19522,
  kKnobBase = 19523,
  kKnob = 19524,  // eight frames
  kBezel = 17520,
};
// The lamp follows the case (0) and the face (1) in g_elements.
enum : unsigned { kLampIndex = 2 };
constexpr PIXPOINT kCentre = {120, 110};

TokenVar g_radioAltitude = TOKEN_VAR(Token::RADIO_HEIGHT);
TokenVar g_decisionHeight = TOKEN_VAR(Token::DECISION_HEIGHT);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

// Kept between updates: DecisionHeightInstall primes it once, then DecisionHeightStep carries it
// from one update to the next.
DecisionHeight g_dh = {0.0, 0.0, 0.0};
int g_knobFrame = 0;

// 0-500 ft take 200 degrees from -150, 500-2500 ft the next 100.
NONLINEARITY g_dialTable[15];
// Both the altitude needle and the decision-height index use this table, so they agree on the
// scale. The first loop gives 250 ft (i = 5) -50 degrees and ends with 500 ft at 50. The second
// starts at i = 1, so that joint is not entered twice, and gives 1500 ft (i = 2) 100 degrees.
// Values must keep rising through the join.
const bool g_tableFilled = [] {
  DialPoint points[15];
  for (int i = 0; i <= 10; ++i) points[i] = {i * 50.0, -150.0 + i * 20.0};
  for (int i = 1; i <= 4; ++i) points[10 + i] = {500.0 + i * 500.0, 50.0 + i * 25.0};
  FillDialTable(g_dialTable, points, 15, kCentre, 80);
  return true;
}();

double NeedleValue() {
  return RadioAltimeterNeedle(ReadToken(&g_radioAltitude), ReadToken(&g_electrical));
}
// Unlike the needle, the index is given no electrical state: it follows the decision height with
// the panel unpowered too.
double IndexValue() { return DecisionHeightIndex(ReadToken(&g_decisionHeight)); }
double KnobFrame() { return g_knobFrame; }

PCSTRINGZ TooltipText() {
  // Static because the caller uses the pointer after this function has returned. Each call
  // overwrites the previous text.
  static char text[80];
  RadioAltimeterTooltip(ReadToken(&g_radioAltitude), ReadToken(&g_decisionHeight), text,
                        sizeof text);
  return text;
}

// DecisionHeightKnob updates the image frame through the pointer and decides whether the height
// may change; the host event goes out only when it returns true. Each event carries 10 as its
// value.
void Knob(int direction) {
  if (DecisionHeightKnob(ReadToken(&g_decisionHeight), direction, &g_knobFrame))
    PanelSendKeyEvent(
        direction > 0 ? KeyEvent::KEY_DECISION_HEIGHT_INC : KeyEvent::KEY_DECISION_HEIGHT_DEC, 10);
}
// Only the right-click flag raises the height; any other flag that reaches the handler lowers it.
void KnobMouse(PPIXPOINT, FLAGS32 flags) { Knob(flags & MOUSE_RIGHTSINGLE ? 1 : -1); }
void KnobSecondMouse(PPIXPOINT, FLAGS32) { Knob(1); }
void MainMouse(PPIXPOINT, FLAGS32) { TogglePanelWindow(10000); }

ELEMENT_STATIC_IMAGE g_case = StaticImage(kCase);
ELEMENT_STATIC_IMAGE g_face = StaticImage(kFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_lamp = Icon<Shown>(kLamp, {108, 138}, 1);
ELEMENT_NEEDLE g_needle = Needle<NeedleValue>(kNeedle, kCentre, {16, 6}, g_dialTable);
ELEMENT_NEEDLE g_index = Needle<IndexValue>(kIndex, kCentre, {16, 9}, g_dialTable);
ELEMENT_STATIC_IMAGE g_knobBase = StaticImage(kKnobBase, {5, 196}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_knobImage = Icon<KnobFrame>(kKnob, {7, 198}, 8);
ELEMENT_ICON g_bezel = Icon<Shown>(kBezel, {0, 0}, 1);
// The lamp's position here must stay equal to kLampIndex. The bezel comes last so that it lies
// over the needles and the knob.
ElementChain g_elements(g_case, g_face, g_lamp, g_needle, g_index, g_knobBase, g_knobImage,
                        g_bezel);

MOUSE_ARG g_tooltipArgs[] = {MOUSE_STRING_ARG(TooltipText), MOUSE_ARG_END};
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 239, 239),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, g_tooltipArgs),
    MOUSE_FUNCTION_ROW(5, 196, 44, 44, CURSOR_HAND, 0xA0010000, KnobMouse),
    MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_HAND, 0xA0010000, KnobSecondMouse),
    MOUSE_FUNCTION_ROW(42, 42, 200, 180, CURSOR_HAND, MOUSE_LEFTSINGLE, MainMouse),
    MOUSE_LIST_END,
};

void RaGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      // Primes the state with the present altitude and decision height, so the first
      // DecisionHeightStep has real values to compare with instead of the zeros in g_dh.
      DecisionHeightInstall(&g_dh, ReadToken(&g_radioAltitude), ReadToken(&g_decisionHeight));
      break;
    case PANEL_SERVICE_PRE_UPDATE: {
      int lampShown = 0;
      // One step yields three results: the return value asks for the tone, lampShown says whether
      // the image is visible now, and g_dh.lamp holds the lamp's state.
      const int tone =
          DecisionHeightStep(&g_dh, ReadToken(&g_radioAltitude), ReadToken(&g_decisionHeight),
                             ReadToken(&g_electrical), &lampShown);
      // Copied after the step, so readers of g_dhLamp get this update's state and not the last
      // one's.
      g_dhLamp = g_dh.lamp;
      // The audio advisory switch silences only the tone. The model's step and the lamp go on
      // without it, so switching it back on does not disturb the state.
      if (tone && g_audioAdvisoryOn == 1.0) PlayOnce(g_cockpitSounds.decisionHeightSound);
      ShowElementIf(g_elements.first, kLampIndex, lampShown != 0);
      break;
    }
    default:
      break;
  }
}

}  // namespace ra

// --- ELT ----------------------------------------------------------------------------------

namespace elt {

enum : ID { kPanel = 19540, kSwitchOn = 5376, kLamp = 5392 };

TokenVar g_damage = TOKEN_VAR(AircraftToken::RECIP_ENGINE1_DAMAGE_PERCENT_AS_ELT_TRIGGER);
TokenVar g_com1Select = TOKEN_VAR(Token::COM1_TRANSMIT_SELECT);
TokenVar g_com2Select = TOKEN_VAR(Token::COM2_TRANSMIT_SELECT);
TokenVar g_comBoth = TOKEN_VAR(Token::COM_BOTH_RECEIVE);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_com1 = TOKEN_VAR(Token::COM_FREQUENCY);
TokenVar g_com2 = TOKEN_VAR(Token::COM2_FREQUENCY);

// Shared by the click handler and EltUpdate: a click changes it, and the next update turns it into
// images and sound.
EltState g_elt = {0.0, 0};

// Only the click sound is immediate. The switch image, lamp and tone change at the next update,
// when EltStep sees the new state.
void SwitchMouse(PPIXPOINT, FLAGS32) {
  PlayOnce(RadioClick());
  EltSwitchClick(&g_elt);
}

ELEMENT_STATIC_IMAGE g_panel = StaticImage(kPanel);
ELEMENT_ICON g_switch = Icon<Shown>(kSwitchOn, {37, 27}, 1);
ELEMENT_ICON g_lamp = Icon<Shown>(kLamp, {8, 61}, 1);
ElementChain g_elements(g_panel, g_switch, g_lamp);

MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 107, 140),
    MOUSE_TOOLTIP_ROW("Emergency Locator Transmitter", 0, nullptr),
    MOUSE_FUNCTION_ROW(37, 27, 65, 100, CURSOR_HAND, MOUSE_LEFTSINGLE, SwitchMouse),
    MOUSE_LIST_END,
};

void EltUpdate() {
  // The braces zero every field, so one that is not filled below reaches the model as 0 and not as
  // garbage.
  EltInputs in{};
  in.com1 = ReadToken(&g_com1Select);
  in.com2 = ReadToken(&g_com2Select);
  in.comBoth = ReadToken(&g_comBoth);
  ReadToken(&g_avionicsMaster);  // read with the radios, as the panel reads it; no rule uses it
  // The frequencies are passed as BCD words, not as numbers in MHz, so the model has to compare
  // them with BCD constants.
  in.com1Bcd = ReadBcdToken(&g_com1);
  in.com2Bcd = ReadBcdToken(&g_com2);
  const EltFrame f = EltStep(&g_elt, ReadToken(&g_damage), in);
  // Elements 1 and 2 are the switch's "on" image and the lamp. They share one flag, so they appear
  // and disappear together.
  for (unsigned n = 1; n <= 2; ++n) ShowElementIf(g_elements.first, n, f.shown);
  // Called at every update: kNone leaves the player as it is, so a loop once started keeps running
  // until the model asks for kStop.
  ApplySound(g_cockpitSounds.eltSound, f.tone);
}

void EltGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE) EltUpdate();
}

}  // namespace elt

// --- VOR2 ---------------------------------------------------------------------------------

namespace vor {

enum : ID {
  kCase = 19600,
  kFace = 5648,
  kCard = 5760,
  kNavFlag = 5680,
  kToFrom = 5776,  // three frames: none, TO, FR
  kCourseNeedle = 19601,
  kGlideSlopeNeedle = 19602,
  kDots = 13616,
  kKnobBase = 5712,
  kKnob = 19603,  // eight frames
  kCover = 5632,
};
// Positions in g_elements with the case as 0. The flag lies inside the range that ShowCovered
// handles in the callback, the cover outside it.
enum : unsigned { kNavFlagIndex = 3, kCoverIndex = 10 };
constexpr PIXPOINT kCentre = {119, 105};
constexpr int kDotSpan = 50;    // pixels from the centre to the fifth course dot: full scale
constexpr int kSlopeSpan = 44;  // pixels from the centre to the fourth glide-slope dot

TokenVar g_course = TOKEN_VAR(Token::VOR2_OBI);
TokenVar g_deviation = TOKEN_VAR(Token::VOR2_NEEDLE);
TokenVar g_glideSlope = TOKEN_VAR(Token::VOR2_GS_NEEDLE);
TokenVar g_toFrom = TOKEN_VAR(Token::VOR2_TF_FLAG);
TokenVar g_navSignal = TOKEN_VAR(AircraftToken::VOR2_GS_FLAG_AS_NAV_SIGNAL);

double g_coverVor = 0.0;

// The course needle hangs from above the card and crosses the dots' row; the glide-slope
// needle is hinged on the left and crosses the glide-slope column. Points a dot apart.
NONLINEARITY g_courseTable[11], g_slopeTable[9];
// These needles cross a straight scale, so the points are written directly instead of through
// FillDialTable, which places them around a pivot.
const bool g_tablesFilled = [] {
  for (int i = 0; i <= 10; ++i) {
    // Multiplying before dividing keeps the integer step at exactly 10 pixels. For i = 3, x is 119
    // - 50 + 30 = 99 and the value -127 + 76.2 = -50.8; i = 5 gives the centre, 119 and 0.
    g_courseTable[i].pt = {kCentre.x - kDotSpan + i * kDotSpan / 5, kCentre.y};
    g_courseTable[i].value = -127.0 + i * 25.4;
    g_courseTable[i].degrees = 0;
  }
  for (int i = 0; i <= 8; ++i) {
    // Pixel y grows downwards, so y has to fall as the value rises. For i = 0, y is 149 at -127;
    // for i = 4 it is 105 at 0; for i = 6 it is 83 at 63.5.
    g_slopeTable[i].pt = {kCentre.x + 60, kCentre.y + kSlopeSpan - i * kSlopeSpan / 4};
    g_slopeTable[i].value = -127.0 + i * 31.75;  // up for a positive deviation
    g_slopeTable[i].degrees = 0;
  }
  return true;
}();

// The one source of power for both needles and the TO/FROM flag, so the three react to a dead
// receiver in the same update.
double ReceiverPower() { return Kx155(Kx155Unit::kRadio1).power; }
double CardValue() { return CardTurn(ReadToken(&g_course)); }
double CourseNeedle() { return CdiNeedle(ReadToken(&g_deviation), ReceiverPower()); }
double GlideSlopeNeedle() { return CdiNeedle(ReadToken(&g_glideSlope), ReceiverPower()); }
double ToFromValue() { return ToFromFrame(ReadToken(&g_toFrom), ReceiverPower()); }

// The null cover pointer means that clicks keep setting the course while the cover is on, unlike
// the ADF card.
CardKnob g_knob = {{&kDegreeKnob, {kDegreeKnob.start, 0, 0}},
                   KeyEvent::KEY_VOR2_OBI_DEC,
                   KeyEvent::KEY_VOR2_OBI_INC,
                   KeyEvent::KEY_VOR2_SET,
                   &g_course,
                   nullptr};
double KnobFrame() { return g_knob.knob.motion.frame; }

void KnobMouse(PPIXPOINT, FLAGS32 flags) { CardKnobMouse(&g_knob, flags); }
void MainMouse(PPIXPOINT, FLAGS32) { CoverToggle(&g_coverVor); }

ELEMENT_STATIC_IMAGE g_case = StaticImage(kCase);
ELEMENT_STATIC_IMAGE g_face = StaticImage(kFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_SPRITE g_card = Sprite<nullptr, nullptr, CardValue>(kCard, kCentre, {100, 100}, 0, 0, -1.0);
ELEMENT_ICON g_navFlag = Icon<Shown>(kNavFlag, {62, 122}, 1);
ELEMENT_ICON g_toFromFlag = Icon<ToFromValue>(kToFrom, {134, 122}, 3);
ELEMENT_NEEDLE g_courseNeedle =
    Needle<CourseNeedle>(kCourseNeedle, {kCentre.x, kCentre.y - 70}, {6, 4}, g_courseTable);
ELEMENT_NEEDLE g_slopeNeedle =
    Needle<GlideSlopeNeedle>(kGlideSlopeNeedle, {kCentre.x - 70, kCentre.y}, {6, 4}, g_slopeTable);
ELEMENT_ICON g_dots = Icon<Shown>(kDots, {0, 0}, 1);
ELEMENT_STATIC_IMAGE g_knobBase = StaticImage(kKnobBase, {5, 185}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_knobImage = Icon<KnobFrame>(kKnob, {7, 187}, 8);
ELEMENT_STATIC_IMAGE g_cover = StaticImage(kCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
// The callback's range 1 to 7 runs from the face to the dots; the knob's images are 8 and 9 and
// the cover 10. A new element shifts these numbers.
ElementChain g_elements(g_case, g_face, g_card, g_navFlag, g_toFromFlag, g_courseNeedle,
                        g_slopeNeedle, g_dots, g_knobBase, g_knobImage, g_cover);

MOUSE_ARG g_courseArgs[] = {MOUSE_TOKEN_ARG(Token::VOR2_OBI, 1.0), MOUSE_ARG_END};
// In the second tooltip the \xB0 escape ends at the closing parenthesis. A hex digit placed
// straight after it would be read as part of the escape.
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 238, 240),
    MOUSE_TOOLTIP_ROW("Omni Bearing Selector Knob NAV1", 0, nullptr),
    MOUSE_FUNCTION_ROW(0, 180, 60, 60, CURSOR_HAND, kAccelKnobFlags, KnobMouse),
    MOUSE_TOOLTIP_ROW("VOR2 Indicator (OBI: %1!d!\xB0)", 1, g_courseArgs),
    MOUSE_FUNCTION_ROW(14, 19, 212, 150, CURSOR_HAND, kClickFlags, MainMouse),
    MOUSE_LIST_END,
};

void Vor2GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  const double signal = ReadToken(&g_navSignal);
  // Must come before the flag is hidden: ShowCovered also handles element 3, so in the opposite
  // order it could bring the flag back. With no signal the flag keeps the state set here.
  ShowCovered(g_elements.first, g_coverVor, kCoverIndex, 1, 7);
  // With the cover on, the flag is left to ShowCovered; otherwise a nonzero signal takes it away.
  if (g_coverVor != 1.0 && signal != 0.0)
    HideListElement(g_elements.first, kNavFlagIndex, IMAGE_HIDDEN);
}

}  // namespace vor

}  // namespace

// The headers stand outside the unnamed namespace so that other files can link to them, while the
// elements and handlers behind them stay local.
GAUGE_HEADER(ADFIND, 239, adf::g_elements, adf::g_mouse, adf::AdfindGaugeCallback);
GAUGE_HEADER(RA, 239, ra::g_elements, ra::g_mouse, ra::RaGaugeCallback);
GAUGE_HEADER(ELT, 107, elt::g_elements, elt::g_mouse, elt::EltGaugeCallback);
GAUGE_HEADER(VOR2, 238, vor::g_elements, vor::g_mouse, vor::Vor2GaugeCallback);
