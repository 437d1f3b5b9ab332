// ALT (the encoding altimeter with its drums, power flag and altitude alert) and SALT (the
// standby altimeter with its own pressure setting), each with a cover plate.
#include <cmath>
#include <cstdio>

#include "gauges/autopilot_gauges.h"
#include "gauges/instrument_gauge_common.h"
#include "gauges/radio_gauge_common.h"

namespace {

TokenVar g_indicated = TOKEN_VAR(Token::ALT_FROM_BAROMETRIC_PRESSURE);
TokenVar g_kohlsmanMb = TOKEN_VAR(Token::KOHLSMAN_SETTING_MB);
TokenVar g_kohlsmanHg = TOKEN_VAR(Token::KOHLSMAN_SETTING_HG);
TokenVar g_planeAltitude = TOKEN_VAR(Token::PLANE_ALTITUDE);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_altitudeHold = TOKEN_VAR(Token::AUTOPILOT_ALTITUDE_LOCK);

constexpr FLAGS32 kClickFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
// The baro knob: clicks (repeated while held), their releases and the wheel (0xA02B6000).
constexpr FLAGS32 kAccelFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT |
                                MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE | MOUSE_WHEEL_FLIP |
                                MOUSE_WHEEL_UP | MOUSE_WHEEL_DOWN;
// The standby knob: clicks, repeated while held, and the wheel as clicks (0xA0210000).
constexpr FLAGS32 kKnobFlags =
    MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT | MOUSE_WHEEL_FLIP;
static_assert(kAccelFlags == 0xA02B6000u && kKnobFlags == 0xA0210000u, "the knobs' mouse flags");
constexpr UINT32 kAltimeterWindow = 13000;
constexpr UINT32 kCentredLine = 0x25;  // DT_CENTER | DT_VCENTER | DT_SINGLELINE
const TextLook kWindowLook = {0xF0F0F0, 0x0C0A0A, 0xF0F0F0, "ARIAL", 700, 17, kCentredLine};

// Frame number for the one-frame icons. Whether such an icon is seen is decided by ShowElementIf
// in the update, not by this value.
double Shown() { return 0.0; }
double Zero() { return 0.0; }

// One turn of a dial (0-1000) as calibration points every 100, 0 up, clockwise.
void FillTurn(NONLINEARITY* table, PIXPOINT pivot, int radius) {
  // Eleven points, because 0 and 1000 are separate ends of the table although both point straight
  // up: 250 lies at 90 degrees, 1000 at 360.
  DialPoint points[11];
  for (int i = 0; i <= 10; ++i) points[i] = {i * 100.0, i * 36.0};
  FillDialTable(table, points, 11, pivot, radius);
}

// A window's number, "%4.0f" held to the window's four characters.
PCSTRINGZ FourDigits(char (&text)[16], double value) {
  // The limits differ in size because the minus sign takes one of the four places: -999 and 9999
  // both just fit.
  std::snprintf(text, sizeof text, "%4.0f", Clamp(value, -999.0, 9999.0));
  return text;
}

// --- ALT ----------------------------------------------------------------------------------

enum : ID {
  kAltCase = 19220,
  kAltFace = 19221,
  kDrumWindow = 19230,  // the drums' window; 19231 is the strip of digits behind it
  kBelowTenThousand = 14688,
  kNegativeFlag = 14720,
  kPowerFlagWindow = 19252,  // 19253 is the flag behind it
  kAltNeedle = 19241,
  kAltCover = 14480,
  kAltAlertLamp = 14704,
  kAltKnobBase = 19242,
  kAltKnob = 19243,  // eight frames
};
// Positions in g_altElements, counted from the case at 0. The two texts (2, 3) and the first three
// drums (4 to 6) have no name here and are reached by the loops in AltUpdate, so a change to the
// chain's order must be matched here.
enum : unsigned {
  kAltFaceIndex = 1,
  kTensDrum = 7,
  kStripes = 8,
  kNegative = 9,
  kPowerFlagIndex = 10,
  kNeedleIndex = 11,
  kAltCoverIndex = 12,
  kAlertIndex = 13,
};
constexpr PIXPOINT kAltPivot = {155, 106};
constexpr ValueRange kNoTravel = {0, 0};
constexpr ValueRange kDigitTravel = {0, 10};  // the strip holds 0-9 and 0 again

NONLINEARITY g_altTable[11];
// The flag exists only so that its initialiser fills the table during static initialisation,
// before the host asks for the gauge.
const bool g_altTableFilled = (FillTurn(g_altTable, kAltPivot, 70), true);

// Exactly 1.0 means the cover is on; any other value counts as off.
double g_coverAlt = 0.0;
double g_altOffFlag = 0.0;
// Carried from one update to the next and changed through the pointer given to AltitudeAlert.
double g_altAlertLatched = 0.0;
InstrumentKnob g_baroKnob = {&kBaroKnob, {1, 0, 0}};

// Each drum and the needle reads the altitude and splits it afresh through this call; nothing is
// cached between them.
AltimeterDrums Drums() { return AltimeterReadings(ReadToken(&g_indicated)); }
double HundredsNeedle() { return Drums().hundredsNeedle; }
double TenThousandsDrum() { return Drums().tenThousands; }
double ThousandsDrum() { return Drums().thousands; }
double HundredsDrum() { return Drums().hundreds; }
double TensDrum() { return Drums().tens; }
double PowerFlag() { return g_altOffFlag; }
double BaroKnobFrame() { return g_baroKnob.motion.frame; }

// The buffer is static because the pointer is used after the return. Each text function has its
// own, so one window cannot overwrite the other's number.
PCSTRINGZ MillibarsText() {
  static char text[16];
  return FourDigits(text, ReadToken(&g_kohlsmanMb));
}
PCSTRINGZ InchesText() {
  static char text[16];
  // Hundredths of an inch, scaled from the millibar setting so that both windows follow one
  // reading: 1000 MB gives 1000 / 1013.25 * 2992 = 2952.87, shown as 2953.
  return FourDigits(text, ReadToken(&g_kohlsmanMb) / 1013.25 * 2992);
}

void BaroStep(int direction) {
  // The new setting is worked out from the knob's step as it stands before this click;
  // InstrumentKnobStepped is told of the click only after the event has gone out.
  const int value = BaroEventValue(ReadToken(&g_kohlsmanHg), g_baroKnob.motion.step, direction);
  PanelSendKeyEvent(KeyEvent::KEY_KOHLSMAN_SET, static_cast<UINT32>(value));
  InstrumentKnobStepped(&g_baroKnob, direction);
}

// The order of the tests matters. Wheel turns go straight to the host's own up and down events and
// leave the knob's motion alone, releases end the motion, and whatever remains is taken as a
// click: right raises, anything else lowers.
void BaroKnobMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_WHEEL_DOWN) return PanelSendKeyEvent(KeyEvent::KEY_KOHLSMAN_DEC, 0);
  if (flags & MOUSE_WHEEL_UP) return PanelSendKeyEvent(KeyEvent::KEY_KOHLSMAN_INC, 0);
  if (flags & (MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE)) return InstrumentKnobReleased(&g_baroKnob);
  BaroStep(flags & MOUSE_RIGHTSINGLE ? 1 : -1);
}

void AltMainMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_RIGHTSINGLE)
    CoverToggle(&g_coverAlt);
  else
    TogglePanelWindow(kAltimeterWindow);
}

ELEMENT_STATIC_IMAGE g_altCase = StaticImage(kAltCase);
ELEMENT_STATIC_IMAGE g_altFace = StaticImage(kAltFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STRING g_mbText = String<MillibarsText>({75, 187}, {54, 22}, 4, kWindowLook);
ELEMENT_STRING g_inText = String<InchesText>({175, 187}, {54, 22}, 4, kWindowLook);
ELEMENT_MOVING_IMAGE g_drum10k =
    MovingImage<Zero, TenThousandsDrum>(kDrumWindow, {112, 66}, kNoTravel, kDigitTravel);
ELEMENT_MOVING_IMAGE g_drum1k =
    MovingImage<Zero, ThousandsDrum>(kDrumWindow, {132, 66}, kNoTravel, kDigitTravel);
ELEMENT_MOVING_IMAGE g_drum100 =
    MovingImage<Zero, HundredsDrum>(kDrumWindow, {152, 66}, kNoTravel, kDigitTravel);
// The tens drum takes a reading of 0 to 100 over its strip, where the other three take 0 to 10.
ELEMENT_MOVING_IMAGE g_drum10 =
    MovingImage<Zero, TensDrum>(kDrumWindow, {172, 66}, kNoTravel, {0, 100});
ELEMENT_ICON g_stripes = Icon<Shown>(kBelowTenThousand, {112, 66}, 1);
ELEMENT_ICON g_negative = Icon<Shown>(kNegativeFlag, {112, 66}, 1);
ELEMENT_MOVING_IMAGE g_powerFlag =
    MovingImage<Zero, PowerFlag>(kPowerFlagWindow, {137, 126}, kNoTravel, {0, 18});
ELEMENT_NEEDLE g_altNeedle = Needle<HundredsNeedle>(kAltNeedle, kAltPivot, {14, 7}, g_altTable);
ELEMENT_STATIC_IMAGE g_altCover = StaticImage(kAltCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_alertLamp = Icon<Shown>(kAltAlertLamp, {16, 14}, 1);
ELEMENT_STATIC_IMAGE g_altKnobBase = StaticImage(kAltKnobBase, {221, 215}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_altKnob = Icon<BaroKnobFrame>(kAltKnob, {227, 221}, 8);
// The order of this list gives each element the number that AltUpdate uses to show or hide it.
ElementChain g_altElements(g_altCase, g_altFace, g_mbText, g_inText, g_drum10k, g_drum1k, g_drum100,
                           g_drum10, g_stripes, g_negative, g_powerFlag, g_altNeedle, g_altCover,
                           g_alertLamp, g_altKnobBase, g_altKnob);

// The order matches %1, %2 and %3 in the altitude tooltip. The tooltip prints the inches with two
// decimals, while the window on the face shows hundredths without a point.
MOUSE_ARG g_altArgs[] = {MOUSE_TOKEN_ARG(Token::ALT_FROM_BAROMETRIC_PRESSURE, 1.0),
                         MOUSE_TOKEN_ARG(Token::KOHLSMAN_SETTING_MB, 1.0),
                         MOUSE_TOKEN_ARG(Token::KOHLSMAN_SETTING_HG, 1.0), MOUSE_ARG_END};
MOUSERECT g_altMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 310, 300),
    MOUSE_TOOLTIP_ROW("Altimeter Barometric Calibration Knob", 0, nullptr),
    MOUSE_FUNCTION_ROW(203, 197, 100, 100, CURSOR_HAND, kAccelFlags, BaroKnobMouse),
    MOUSE_TOOLTIP_ROW("Altitude (%1!d! feet %2!d!MB %3!2.2f!HG)", 3, g_altArgs),
    MOUSE_FUNCTION_ROW(26, 29, 260, 163, CURSOR_HAND, kClickFlags, AltMainMouse),
    MOUSE_LIST_END,
};

// Runs before each redraw. With the cover off it shows the instrument and moves the power flag;
// with the cover on it hides elements 1 to 11. The alert lamp and the knob lie outside that range,
// so the cover does not affect them.
void AltUpdate() {
  PELEMENT_HEADER chain = g_altElements.first;
  if (g_coverAlt != 1.0) {
    const double x = ReadToken(&g_indicated);
    ShowElementIf(chain, kAltCoverIndex, false);
    for (unsigned n = kAltFaceIndex; n <= kTensDrum; ++n) ShowElementIf(chain, n, true);
    // The stripes and the negative flag share one spot over the ten-thousands drum and never show
    // together: 5000 shows the stripes, -20 the negative flag, and 0 or 9995 neither.
    ShowElementIf(chain, kStripes, x > 0 && x < 9990);
    ShowElementIf(chain, kNegative, x < 0);
    ShowElementIf(chain, kPowerFlagIndex, true);
    ShowElementIf(chain, kNeedleIndex, true);
    // Stepped only while the cover is off, so under the cover the power flag keeps its last
    // position.
    g_altOffFlag = AltOffFlagStep(g_altOffFlag, ReadToken(&g_electrical));
  } else {
    ShowElementIf(chain, kAltCoverIndex, true);
    for (unsigned n = kAltFaceIndex; n <= kNeedleIndex; ++n) ShowElementIf(chain, n, false);
  }
  // All three must read exactly 1.0: avionics master, electrical power and altitude hold.
  const bool armed = ReadToken(&g_avionicsMaster) == 1.0 && ReadToken(&g_electrical) == 1.0 &&
                     ReadToken(&g_altitudeHold) == 1.0;
  // Called in every update, armed or not, so that the latch is kept up to date. The deviation is
  // the one held in the KFC225's state, not one worked out from this gauge's reading.
  const int lit = AltitudeAlert(&g_altAlertLatched, armed, Kfc225Deviation());
  ShowElementIf(chain, kAlertIndex, lit != 0);
  // Must stay after the loop above, which shows elements 1 to 7 and so would bring this drum back
  // each time the cover is off.
  ShowElementIf(chain, kTensDrum, false);  // the tens drum is never in view
}

void AltGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_UPDATE:
      AltUpdate();
      break;
    default:
      break;
  }
}

// --- SALT ---------------------------------------------------------------------------------

enum : ID {
  kSaltCase = 19260,
  kSaltFace = 4160,
  kSaltHundreds = 19261,
  kSaltThousands = 19262,
  kSaltTenThousands = 19263,
  kSaltCover = 4384,
};
// Position of the cover in g_saltElements; everything between the case (0) and the cover is what
// it hides.
enum : unsigned { kSaltCoverIndex = 7 };
constexpr PIXPOINT kSaltPivot = {156, 153};
// Aircraft variable 57: the altitude the standby altimeter's own pressure setting corrects.
constexpr ENUM kStandbyAltitudeVar = 57;

NONLINEARITY g_saltTable[11];
const bool g_saltTableFilled = (FillTurn(g_saltTable, kSaltPivot, 90), true);

double g_coverSalt = 0.0;
// The standby altimeter's pressure setting lives here, in hundredths of an inch. Its knob changes
// this value and sends the host no event.
StandbyAltimeter g_standby = {kStandbyBaroStart};
double g_standbyAltitude = 0.0;

double StandbyFeet() {
  // The unit number is looked up until the answer is something other than -1 and then kept, so a
  // failed lookup is tried again on the next call.
  static ENUM feet = -1;
  if (feet == -1) feet = QVX_PANEL_CALL(get_units_enum, ENUM(-1), "feet");
  return QVX_PANEL_CALL(aircraft_varget, 0.0, kStandbyAltitudeVar, feet, 0);
}

// The three pointers and the tooltip use the altitude stored by the callback, so within one update
// they all agree.
double SaltHundreds() { return StandbyAltimeterPointers(g_standbyAltitude).hundreds; }
double SaltThousands() { return StandbyAltimeterPointers(g_standbyAltitude).thousands; }
double SaltTenThousands() { return StandbyAltimeterPointers(g_standbyAltitude).tenThousands; }
double StandbyAltitudeValue() { return g_standbyAltitude; }

PCSTRINGZ SaltInchesText() {
  static char text[16];
  return FourDigits(text, g_standby.baroHundredths);
}
PCSTRINGZ SaltMillibarsText() {
  static char text[16];
  // The reverse of the ALT conversion: a setting of 3000 gives 3000 / 2992 * 1013.25 = 1015.96,
  // shown as 1016.
  return FourDigits(text, g_standby.baroHundredths / 2992.0 * 1013.25);
}

// Right click raises the setting and any other event lowers it; the second handler below ignores
// the flags and raises it in every case.
void SaltKnobMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_RIGHTSINGLE)
    StandbyBaroUp(&g_standby);
  else
    StandbyBaroDown(&g_standby);
}
void SaltKnobSecondMouse(PPIXPOINT, FLAGS32) { StandbyBaroUp(&g_standby); }
// Either button works the cover here, whereas on ALT the left one opens a panel window instead.
void SaltMainMouse(PPIXPOINT, FLAGS32) { CoverToggle(&g_coverSalt); }

ELEMENT_STATIC_IMAGE g_saltCase = StaticImage(kSaltCase);
ELEMENT_STATIC_IMAGE g_saltFace = StaticImage(kSaltFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STRING g_saltInText = String<SaltInchesText>({228, 142}, {54, 22}, 4, kWindowLook);
ELEMENT_STRING g_saltMbText = String<SaltMillibarsText>({34, 142}, {54, 22}, 4, kWindowLook);
ELEMENT_NEEDLE g_saltHundreds =
    Needle<SaltHundreds>(kSaltHundreds, kSaltPivot, {14, 7}, g_saltTable);
ELEMENT_NEEDLE g_saltThousands =
    Needle<SaltThousands>(kSaltThousands, kSaltPivot, {14, 9}, g_saltTable);
ELEMENT_NEEDLE g_saltTenThousands =
    Needle<SaltTenThousands>(kSaltTenThousands, kSaltPivot, {8, 5}, g_saltTable);
ELEMENT_STATIC_IMAGE g_saltCover = StaticImage(kSaltCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
ElementChain g_saltElements(g_saltCase, g_saltFace, g_saltInText, g_saltMbText, g_saltHundreds,
                            g_saltThousands, g_saltTenThousands, g_saltCover);

MOUSE_ARG g_saltArgs[] = {MOUSE_NUMBER_ARG(StandbyAltitudeValue), MOUSE_ARG_END};
MOUSERECT g_saltMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 310, 310),
    MOUSE_TOOLTIP_ROW("Altimeter Barometric Calibration Knob", 0, nullptr),
    MOUSE_FUNCTION_ROW(0, 226, 80, 80, CURSOR_HAND, kKnobFlags, SaltKnobMouse),
    MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnobFlags, SaltKnobSecondMouse),
    MOUSE_TOOLTIP_ROW("Standby Altitude (baro %1!d! feet)", 1, g_saltArgs),
    MOUSE_FUNCTION_ROW(94, 91, 125, 125, CURSOR_HAND, kClickFlags, SaltMainMouse),
    MOUSE_LIST_END,
};

void SaltGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_UPDATE: {
      ReadToken(&g_planeAltitude);  // refreshed, as the host expects; the reading is variable 57
      // Stored before the redraw because the needle functions only read it. It is worked out even
      // under the cover, so the tooltip stays current.
      g_standbyAltitude = StandbyAltitude(g_standby, StandbyFeet());
      const bool covered = g_coverSalt == 1.0;
      ShowElementIf(g_saltElements.first, kSaltCoverIndex, covered);
      // Elements 1 to 6 are the face, both texts and the three pointers; they take the opposite
      // state to the cover, and the case is left alone.
      for (unsigned n = 1; n < kSaltCoverIndex; ++n)
        ShowElementIf(g_saltElements.first, n, !covered);
      break;
    }
    default:
      break;
  }
}

}  // namespace

GAUGE_HEADER(ALT, 309, g_altElements, g_altMouse, AltGaugeCallback);
GAUGE_HEADER(SALT, 309, g_saltElements, g_saltMouse, SaltGaugeCallback);
