// ALT (the encoding altimeter with its drums, power flag and altitude alert) and SALT (the
// standby altimeter with its own pressure setting), each with a cover plate.
#include <cmath>
#include <cstdio>

#include "gauges/instrument_gauge_common.h"

namespace {

TokenVar g_indicated = TOKEN_VAR(Token::ALT_FROM_BAROMETRIC_PRESSURE);
TokenVar g_kohlsmanMb = TOKEN_VAR(Token::KOHLSMAN_SETTING_MB);
TokenVar g_kohlsmanHg = TOKEN_VAR(Token::KOHLSMAN_SETTING_HG);
TokenVar g_planeAltitude = TOKEN_VAR(Token::PLANE_ALTITUDE);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_altitudeHold = TOKEN_VAR(Token::AUTOPILOT_ALTITUDE_LOCK);
TokenVar g_selectedAltitude = TOKEN_VAR(Token::AUTOPILOT_ALTITUDE_LOCK_VAR);

constexpr FLAGS32 kClickFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
constexpr FLAGS32 kAccelFlags = 0xA02B6000;  // clicks, repeat, releases, wheel
constexpr FLAGS32 kKnobFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT |
                               MOUSE_WHEEL_FLIP;
constexpr UINT32 kCentredLine = 0x25;  // DT_CENTER | DT_VCENTER | DT_SINGLELINE
const TextLook kWindowLook = {0xF0F0F0, 0x0C0A0A, 0xF0F0F0, "ARIAL", 700, 16, kCentredLine};

double Shown() { return 0.0; }

// The dial's one turn (0-1000) as calibration points every 100 (0 up, clockwise).
NONLINEARITY g_altTable[11], g_saltTable[11];
void FillTurn(NONLINEARITY* table, PIXPOINT pivot, int radius) {
  DialPoint points[11];
  for (int i = 0; i <= 10; ++i) points[i] = {i * 100.0, i * 36.0};
  FillDialTable(table, points, 11, pivot, radius);
}
const bool g_tablesFilled = [] {
  FillTurn(g_altTable, {155, 140}, 90);
  FillTurn(g_saltTable, {156, 153}, 90);
  return true;
}();

// --- ALT ----------------------------------------------------------------------------------

enum : ID {
  kAltCase = 19220,
  kAltFace = 19221,
  kDrumDigits = 19230,  // ten frames, 0-9
  kBelowTenThousand = 14688,
  kNegativeFlag = 14720,
  kPowerFlag = 19251,
  kAltNeedle = 19241,
  kAltCover = 14480,
  kAltAlertLamp = 14704,
  kAltKnobBase = 19242,
  kAltKnob = 19243,  // eight frames
};
enum : unsigned {
  kTensDrum = 7,
  kStripes = 8,
  kNegative = 9,
  kPowerFlagIndex = 10,
  kNeedleIndex = 11,
  kAltCoverIndex = 12,
  kAlertIndex = 13,
};

double g_coverAlt = 0.0;
double g_altOffFlag = 0.0;
double g_altAlertLatched = 0.0;
InstrumentKnob g_baroKnob = {&kBaroKnob, {1, 0, 0}};

AltimeterDrums Drums() { return AltimeterReadings(ReadToken(&g_indicated)); }
double HundredsNeedle() { return Drums().hundredsNeedle; }
double TenThousandsDrum() { return std::fmod(Drums().tenThousands, 10.0); }
double ThousandsDrum() { return std::fmod(Drums().thousands, 10.0); }
double HundredsDrum() { return std::trunc(std::fabs(Drums().hundreds)); }
double TensDrum() { return std::trunc(Drums().tens / 10.0); }
double PowerFlag() { return g_altOffFlag; }
double BaroKnobFrame() { return g_baroKnob.motion.frame; }

PCSTRINGZ MillibarsText() {
  static char text[16];
  std::snprintf(text, sizeof text, "%4.0f", Clamp(ReadToken(&g_kohlsmanMb), 0.0, 9999.0));
  return text;
}
PCSTRINGZ InchesText() {
  static char text[16];
  std::snprintf(text, sizeof text, "%4.0f",
                Clamp(ReadToken(&g_kohlsmanMb) / 1013.25 * 2992, 0.0, 9999.0));
  return text;
}

void BaroStep(int direction) {
  const int value = BaroEventValue(ReadToken(&g_kohlsmanHg), g_baroKnob.motion.step, direction);
  PanelSendKeyEvent(KeyEvent::KEY_KOHLSMAN_SET, static_cast<UINT32>(value));
  InstrumentKnobStepped(&g_baroKnob, direction);
}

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
    TogglePanelWindow(13000);
}

ELEMENT_STATIC_IMAGE g_altCase = StaticImage(kAltCase);
ELEMENT_STATIC_IMAGE g_altFace = StaticImage(kAltFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STRING g_mbText = String<MillibarsText>({75, 187}, {50, 20}, 4, kWindowLook);
ELEMENT_STRING g_inText = String<InchesText>({175, 187}, {50, 20}, 4, kWindowLook);
ELEMENT_ICON g_drum10k = Icon<TenThousandsDrum>(kDrumDigits, {113, 88}, 10);
ELEMENT_ICON g_drum1k = Icon<ThousandsDrum>(kDrumDigits, {135, 88}, 10);
ELEMENT_ICON g_drum100 = Icon<HundredsDrum>(kDrumDigits, {157, 88}, 10);
ELEMENT_ICON g_drum10 = Icon<TensDrum>(kDrumDigits, {179, 88}, 10);
ELEMENT_ICON g_stripes = Icon<Shown>(kBelowTenThousand, {105, 88}, 1);
ELEMENT_ICON g_negative = Icon<Shown>(kNegativeFlag, {180, 95}, 1);
ELEMENT_SLIDER g_powerFlag = Slider<nullptr, PowerFlag>(kPowerFlag, {215, 70}, 0.0, 1.0);
ELEMENT_NEEDLE g_altNeedle = Needle<HundredsNeedle>(kAltNeedle, {155, 140}, {12, 7}, g_altTable);
ELEMENT_STATIC_IMAGE g_altCover = StaticImage(kAltCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_alertLamp = Icon<Shown>(kAltAlertLamp, {30, 30}, 1);
ELEMENT_STATIC_IMAGE g_altKnobBase = StaticImage(kAltKnobBase, {223, 217}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_altKnob = Icon<BaroKnobFrame>(kAltKnob, {227, 221}, 8);
ElementChain g_altElements(g_altCase, g_altFace, g_mbText, g_inText, g_drum10k, g_drum1k,
                           g_drum100, g_drum10, g_stripes, g_negative, g_powerFlag, g_altNeedle,
                           g_altCover, g_alertLamp, g_altKnobBase, g_altKnob);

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

void AltUpdate() {
  PELEMENT_HEADER chain = g_altElements.first;
  const double x = ReadToken(&g_indicated);
  if (g_coverAlt != 1.0) {
    HideListElement(chain, kAltCoverIndex, IMAGE_HIDDEN);
    for (unsigned n = 1; n <= kTensDrum; ++n) ShowListElement(chain, n, IMAGE_HIDDEN);
    ShowElementIf(chain, kStripes, x > 0 && x < 9990);
    ShowElementIf(chain, kNegative, x < 0);
    ShowListElement(chain, kPowerFlagIndex, IMAGE_HIDDEN);
    ShowListElement(chain, kNeedleIndex, IMAGE_HIDDEN);
    g_altOffFlag = AltOffFlagStep(g_altOffFlag, ReadToken(&g_electrical));
  } else {
    ShowListElement(chain, kAltCoverIndex, IMAGE_HIDDEN);
    for (unsigned n = 1; n <= kNeedleIndex; ++n) HideListElement(chain, n, IMAGE_HIDDEN);
  }
  // The alert needs the autopilot's altitude hold: its deviation is the indicated altitude's
  // distance from the selected one (feet).
  const bool armed = ReadToken(&g_avionicsMaster) == 1.0 && ReadToken(&g_electrical) == 1.0 &&
                     ReadToken(&g_altitudeHold) == 1.0;
  const double deviation = x - ReadToken(&g_selectedAltitude);
  ShowElementIf(chain, kAlertIndex, AltitudeAlert(&g_altAlertLatched, armed, deviation) != 0);
  HideListElement(chain, kTensDrum, IMAGE_HIDDEN);
}

void AltGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE) AltUpdate();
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

double g_coverSalt = 0.0;
StandbyAltimeter g_standby = {kStandbyBaroStart};
double g_standbyAltitude = 0.0;
TokenVar g_altitudeVarRefresh = TOKEN_VAR(Token::PLANE_ALTITUDE);

double StandbyFeet() {
  // Aircraft variable 57 (the indicated altitude at standard pressure), feet.
  if (!Panels() || !Panels()->aircraft_varget || !Panels()->get_units_enum) return 0.0;
  static ENUM feet = -1;
  if (feet == -1) feet = Panels()->get_units_enum(const_cast<char*>("feet"));
  return Panels()->aircraft_varget(57, feet, 0);
}

double SaltHundreds() { return ReduceNotAbove(g_standbyAltitude, 1000.0); }
double SaltThousands() { return g_standbyAltitude / 10.0; }
double SaltTenThousands() { return g_standbyAltitude / 100.0; }
double StandbyAltitudeValue() { return g_standbyAltitude; }

PCSTRINGZ SaltInchesText() {
  static char text[16];
  std::snprintf(text, sizeof text, "%4d", g_standby.baroHundredths);
  return text;
}
PCSTRINGZ SaltMillibarsText() {
  static char text[16];
  std::snprintf(text, sizeof text, "%4.0f", g_standby.baroHundredths / 2992.0 * 1013.25);
  return text;
}

void SaltKnobMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_RIGHTSINGLE)
    StandbyBaroUp(&g_standby);
  else
    StandbyBaroDown(&g_standby);
}
void SaltKnobSecondMouse(PPIXPOINT, FLAGS32) { StandbyBaroUp(&g_standby); }
void SaltMainMouse(PPIXPOINT, FLAGS32) { CoverToggle(&g_coverSalt); }

ELEMENT_STATIC_IMAGE g_saltCase = StaticImage(kSaltCase);
ELEMENT_STATIC_IMAGE g_saltFace = StaticImage(kSaltFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STRING g_saltInText = String<SaltInchesText>({228, 142}, {50, 20}, 4, kWindowLook);
ELEMENT_STRING g_saltMbText = String<SaltMillibarsText>({32, 142}, {50, 20}, 4, kWindowLook);
ELEMENT_NEEDLE g_saltTenThousands =
    Needle<SaltTenThousands>(kSaltTenThousands, {156, 153}, {10, 3}, g_saltTable);
ELEMENT_NEEDLE g_saltThousands =
    Needle<SaltThousands>(kSaltThousands, {156, 153}, {12, 8}, g_saltTable);
ELEMENT_NEEDLE g_saltHundreds =
    Needle<SaltHundreds>(kSaltHundreds, {156, 153}, {12, 6}, g_saltTable);
ELEMENT_STATIC_IMAGE g_saltCover = StaticImage(kSaltCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
ElementChain g_saltElements(g_saltCase, g_saltFace, g_saltInText, g_saltMbText,
                            g_saltTenThousands, g_saltThousands, g_saltHundreds, g_saltCover);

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
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  ReadToken(&g_altitudeVarRefresh);  // refreshed, not used
  g_standbyAltitude = StandbyAltitude(g_standby, StandbyFeet());
  const bool covered = g_coverSalt == 1.0;
  ShowElementIf(g_saltElements.first, 7, covered);
  for (unsigned n = 1; n <= 6; ++n) ShowElementIf(g_saltElements.first, n, !covered);
}

}  // namespace

GAUGE_HEADER(ALT, 309, g_altElements, g_altMouse, AltGaugeCallback);
GAUGE_HEADER(SALT, 309, g_saltElements, g_saltMouse, SaltGaugeCallback);
