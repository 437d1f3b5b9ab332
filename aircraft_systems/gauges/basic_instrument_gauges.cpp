// ASI, VSI, TURN, OAT, OATVC and COMPASS: needles and images that follow host tokens, with the
// cover plate the pilot can put over the ASI, VSI and turn coordinator.
#include <cmath>

#include "gauges/instrument_gauge_common.h"

namespace {

constexpr FLAGS32 kClickFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;

TokenVar g_airspeed = TOKEN_VAR(Token::AIRSPEED);
TokenVar g_altitude = TOKEN_VAR(Token::ALT_FROM_BAROMETRIC_PRESSURE);
TokenVar g_verticalSpeed = TOKEN_VAR(Token::VERTICAL_SPEED);
TokenVar g_turnRate = TOKEN_VAR(Token::DELTA_HEADING_RATE);
TokenVar g_ball = TOKEN_VAR(Token::TURN_COORDINATOR_BALL_POS);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);
TokenVar g_outsideAir = TOKEN_VAR(Token::AMBIENT_TEMP_DEGREES_C);
TokenVar g_compass = TOKEN_VAR(Token::WHISKEY_COMPASS_DEGREES);

double g_coverAsi = 0.0, g_coverVsi = 0.0, g_coverTurn = 0.0;
int g_oatShown = 0;
double g_oatFahrenheit = 0.0;

double Shown() { return 0.0; }

// Shows the instrument (elements first..last) or its cover plate.
void ShowCovered(PELEMENT_HEADER chain, double cover, unsigned coverIndex, unsigned first,
                 unsigned last) {
  const bool covered = cover == 1.0;
  ShowElementIf(chain, coverIndex, covered);
  for (unsigned n = first; n <= last; ++n) ShowElementIf(chain, n, !covered);
}

// --- ASI ----------------------------------------------------------------------------------

enum : ID { kAsiCase = 19200, kAsiFace = 4128, kAsiNeedle = 4112, kAsiCover = 4144 };

// The face's scale: 0 up, 35 kt at 20 degrees, 40 at 30, then 1.36 degrees a knot to 260.
double AsiAngle(double kt) {
  if (kt <= 35) return kt / 35 * 20;
  if (kt <= 40) return 20 + (kt - 35) / 5 * 10;
  if (kt <= 260) return 30 + (kt - 40) / 220 * 300;
  return 330 + (kt - 260) / 5 * 5;
}
NONLINEARITY g_asiTable[26];
const bool g_asiTableFilled = [] {
  DialPoint points[26];
  const double knots[3] = {0, 35, 40};
  for (int i = 0; i < 26; ++i) {
    const double kt = i < 3 ? knots[i] : i < 25 ? 40 + (i - 2) * 10 : 265;
    points[i] = {kt, AsiAngle(kt)};
  }
  FillDialTable(g_asiTable, points, 26, {76, 76}, 60);
  return true;
}();

double AsiNeedle() { return AirspeedNeedle(ReadToken(&g_airspeed)); }
double TasValue() { return TrueAirspeed(ReadToken(&g_airspeed), ReadToken(&g_altitude)); }

void AsiMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_RIGHTSINGLE)
    CoverToggle(&g_coverAsi);
  else
    TogglePanelWindow(11000);
}

ELEMENT_STATIC_IMAGE g_asiCase = StaticImage(kAsiCase);
ELEMENT_STATIC_IMAGE g_asiFace = StaticImage(kAsiFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE g_asiNeedle = Needle<AsiNeedle>(kAsiNeedle, {76, 76}, {8, 6}, g_asiTable);
ELEMENT_STATIC_IMAGE g_asiCover = StaticImage(kAsiCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
ElementChain g_asiElements(g_asiCase, g_asiFace, g_asiNeedle, g_asiCover);

MOUSE_ARG g_asiArgs[] = {MOUSE_TOKEN_ARG(Token::AIRSPEED, 1.0), MOUSE_NUMBER_ARG(TasValue),
                         MOUSE_ARG_END};
MOUSERECT g_asiMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 153, 153),
    MOUSE_TOOLTIP_ROW("Airspeed Indicator (IAS:%1!d!kts TAS:%2!3.0f! kts)", 2, g_asiArgs),
    MOUSE_FUNCTION_ROW(0, 0, 153, 153, CURSOR_HAND, kClickFlags, AsiMouse),
    MOUSE_LIST_END,
};

void AsiGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE) ShowCovered(g_asiElements.first, g_coverAsi, 3, 1, 2);
}

// --- VSI ----------------------------------------------------------------------------------

enum : ID { kVsiCase = 19202, kVsiFace = 4432, kVsiNeedle = 4416, kVsiCover = 4448 };

// 0 at nine o'clock; 1000 fpm 75 degrees, 2000 115, 4000 170 either way.
double VsiAngle(double fpm) {
  const double a = std::fabs(fpm), s = fpm < 0 ? -1 : 1;
  const double d = a <= 1000 ? a / 1000 * 75 : a <= 2000 ? 75 + (a - 1000) / 1000 * 40
                                                         : 115 + (a - 2000) / 2000 * 55;
  return -90 + s * d;
}
NONLINEARITY g_vsiTable[11];
const bool g_vsiTableFilled = [] {
  const double fpm[11] = {-4000, -3000, -2000, -1000, -500, 0, 500, 1000, 2000, 3000, 4000};
  DialPoint points[11];
  for (int i = 0; i < 11; ++i) points[i] = {fpm[i], VsiAngle(fpm[i])};
  FillDialTable(g_vsiTable, points, 11, {121, 121}, 70);
  return true;
}();

double VsiNeedle() { return VerticalSpeedFpm(ReadToken(&g_verticalSpeed)); }

void VsiMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_RIGHTSINGLE)
    CoverToggle(&g_coverVsi);
  else
    TogglePanelWindow(16000);
}

ELEMENT_STATIC_IMAGE g_vsiCase = StaticImage(kVsiCase);
ELEMENT_STATIC_IMAGE g_vsiFace = StaticImage(kVsiFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE g_vsiNeedle = Needle<VsiNeedle>(kVsiNeedle, {121, 121}, {12, 6}, g_vsiTable);
ELEMENT_STATIC_IMAGE g_vsiCover = StaticImage(kVsiCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
ElementChain g_vsiElements(g_vsiCase, g_vsiFace, g_vsiNeedle, g_vsiCover);

MOUSE_ARG g_vsiArgs[] = {MOUSE_TOKEN_ARG(Token::VERTICAL_SPEED, 0.769), MOUSE_ARG_END};
MOUSERECT g_vsiMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 243, 243),
    MOUSE_TOOLTIP_ROW("Vertical Speed Indicator (%1!d! fpm)", 1, g_vsiArgs),
    MOUSE_FUNCTION_ROW(20, 20, 203, 200, CURSOR_HAND, kClickFlags, VsiMouse),
    MOUSE_LIST_END,
};

void VsiGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE) ShowCovered(g_vsiElements.first, g_coverVsi, 3, 1, 2);
}

// --- TURN ---------------------------------------------------------------------------------

enum : ID {
  kTurnCase = 19204,
  kTurnFace = 5472,
  kTurnBall = 5424,
  kTurnTube = 5440,
  kTurnOffFlag = 5488,
  kTurnAirplane = 5504,
  kTurnCover = 5456,
};
constexpr unsigned kTurnFlagIndex = 4;
constexpr double kBallTravel = 55.0;  // pixels either way inside the tube

// The airplane's wings are drawn level (pointing right); a standard-rate turn banks them 15
// degrees.
NONLINEARITY g_turnTable[5];
const bool g_turnTableFilled = [] {
  const DialPoint points[5] = {{-900, 70}, {-546, 75}, {0, 90}, {546, 105}, {900, 110}};
  FillDialTable(g_turnTable, points, 5, {121, 121}, 90);
  return true;
}();

double TurnAirplane() { return Clamp(ReadToken(&g_turnRate), -900.0, 900.0); }
double TurnBall() { return Clamp(ReadToken(&g_ball) * 1.2, -kBallTravel, kBallTravel); }

void TurnMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_RIGHTSINGLE)
    CoverToggle(&g_coverTurn);
  else
    TogglePanelWindow(14000);
}

ELEMENT_STATIC_IMAGE g_turnCase = StaticImage(kTurnCase);
ELEMENT_STATIC_IMAGE g_turnFace = StaticImage(kTurnFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_SLIDER g_turnBall = Slider<TurnBall, nullptr>(kTurnBall, {112, 156}, 1.0, 0.0);
ELEMENT_STATIC_IMAGE g_turnTube = StaticImage(kTurnTube, {56, 153}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_turnFlag = Icon<Shown>(kTurnOffFlag, {60, 90}, 1);
ELEMENT_NEEDLE g_turnAirplane =
    Needle<TurnAirplane>(kTurnAirplane, {121, 121}, {100, 15}, g_turnTable);
ELEMENT_STATIC_IMAGE g_turnCover = StaticImage(kTurnCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
ElementChain g_turnElements(g_turnCase, g_turnFace, g_turnBall, g_turnTube, g_turnFlag,
                            g_turnAirplane, g_turnCover);

MOUSERECT g_turnMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 243, 243),
    {MOUSE_RECT_CHILD, {20, 20, 203, 203}, CURSOR_HAND, 43889, kClickFlags, 0,
     &GuardedMouse<TurnMouse>, nullptr},
    MOUSE_LIST_END,
};

void TurnGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  PELEMENT_HEADER chain = g_turnElements.first;
  ShowCovered(chain, g_coverTurn, 6, 1, 5);
  if (g_coverTurn != 1.0) ShowElementIf(chain, kTurnFlagIndex, ReadToken(&g_electrical) == 0.0);
}

// --- OAT, OATVC ---------------------------------------------------------------------------

enum : ID {
  kOatCase = 19206,
  kOatBezel = 12624,
  kOatFace = 12672,
  kOatNeedle = 19207,
  kOatVcNeedle = 19208,
};

NONLINEARITY g_oatTable[11];
const bool g_oatTableFilled = [] {
  DialPoint points[11];
  for (int i = 0; i < 11; ++i) {
    const double c = -40 + 10 * i;
    points[i] = {c, -135 + (c + 50) / 110 * 270};
  }
  FillDialTable(g_oatTable, points, 11, {85, 110}, 45);
  return true;
}();

double OatNeedle() { return Clamp(ReadToken(&g_outsideAir), -50.0, 60.0); }
double OatFahrenheit() { return g_oatFahrenheit; }
void OatMouse(PPIXPOINT, FLAGS32) { g_oatShown = !g_oatShown; }

ELEMENT_STATIC_IMAGE g_oatCase = StaticImage(kOatCase, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STATIC_IMAGE g_oatBezel = StaticImage(kOatBezel);
ELEMENT_STATIC_IMAGE g_oatFace = StaticImage(kOatFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE g_oatNeedle = Needle<OatNeedle>(kOatNeedle, {85, 110}, {6, 4}, g_oatTable);
ElementChain g_oatElements(g_oatCase, g_oatBezel, g_oatFace, g_oatNeedle);

MOUSE_ARG g_oatArgs[] = {MOUSE_TOKEN_ARG(Token::AMBIENT_TEMP_DEGREES_C, 1.0),
                         MOUSE_NUMBER_ARG(OatFahrenheit), MOUSE_ARG_END};
MOUSERECT g_oatMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 171, 240),
    MOUSE_TOOLTIP_ROW("Outside Air Temperature (%1!1.1f! C / %2!1.1f! F)", 2, g_oatArgs),
    MOUSE_FUNCTION_ROW(0, 0, 171, 240, CURSOR_HAND, kClickFlags, OatMouse),
    MOUSE_LIST_END,
};

void OatGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  g_oatFahrenheit = ReadToken(&g_outsideAir) * 1.8 + 32;
  for (unsigned n = 1; n <= 3; ++n) ShowElementIf(g_oatElements.first, n, g_oatShown != 0);
}

ELEMENT_STATIC_IMAGE g_oatVcCase = StaticImage(kOatCase, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STATIC_IMAGE g_oatVcFace = StaticImage(kOatFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE g_oatVcNeedle = Needle<OatNeedle>(kOatVcNeedle, {85, 110}, {6, 4}, g_oatTable);
ElementChain g_oatVcElements(g_oatVcCase, g_oatVcFace, g_oatVcNeedle);

MOUSERECT g_oatVcMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 171, 240),
    MOUSE_TOOLTIP_ROW("Outside Air Temperature (%1!1.1f! C / %2!1.1f! F)", 2, g_oatArgs),
    MOUSE_LIST_END,
};

// --- COMPASS ------------------------------------------------------------------------------

enum : ID { kCompassCase = 19209, kCompassCard = 12832, kCompassWindow = 12816 };

// The card strip carries one pixel a degree; the lubber line is at x 38.
double CompassCard() { return -ReduceNotAbove(ReadToken(&g_compass), 360.0); }

ELEMENT_STATIC_IMAGE g_compassCase = StaticImage(kCompassCase);
ELEMENT_SLIDER g_compassCard = Slider<CompassCard, nullptr>(kCompassCard, {0, 0}, 1.0, 0.0);
ELEMENT_ICON g_compassWindow = Icon<Shown>(kCompassWindow, {0, 0}, 1);
ElementChain g_compassElements(g_compassCase, g_compassCard, g_compassWindow);

MOUSERECT g_compassMouse[] = {
    {MOUSE_RECT_PARENT, {0, 0, 76, 60}, CURSOR_NONE, 43895, MOUSE_NONE, 0, nullptr, nullptr},
    MOUSE_LIST_END,
};

}  // namespace

GAUGE_HEADER(ASI, 243, g_asiElements, g_asiMouse, AsiGaugeCallback);
GAUGE_HEADER(VSI, 243, g_vsiElements, g_vsiMouse, VsiGaugeCallback);
GAUGE_HEADER(TURN, 243, g_turnElements, g_turnMouse, TurnGaugeCallback);
GAUGE_HEADER(OAT, 171, g_oatElements, g_oatMouse, OatGaugeCallback);
GAUGE_HEADER(OATVC, 171, g_oatVcElements, g_oatVcMouse, nullptr);
GAUGE_HEADER(COMPASS, 76, g_compassElements, g_compassMouse, nullptr);
