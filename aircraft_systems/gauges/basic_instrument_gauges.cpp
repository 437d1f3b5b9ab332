// ASI, VSI, TURN, OAT, OATVC and COMPASS: needles and images that follow host tokens, with the
// cover plate the pilot can put over the ASI, VSI and turn coordinator.
#include <cmath>

#include "gauges/instrument_gauge_common.h"
#include "gauges/radio_gauge_common.h"

namespace {

// Either button counts as a click on the ASI, VSI, TURN and OAT areas below.
constexpr FLAGS32 kClickFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
// These idents go to WindowOrCoverMouse with the matching cover variable. The configuration
// window's close list in config_gauges.cpp holds the same three numbers, so a renumbered window
// has to change in both places.
constexpr UINT32 kAirspeedWindow = 11000, kTurnWindow = 14000, kVerticalSpeedWindow = 16000;

TokenVar g_airspeed = TOKEN_VAR(Token::AIRSPEED);
// Read for the true airspeed in the ASI's tooltip; no needle here shows altitude.
TokenVar g_altitude = TOKEN_VAR(Token::ALT_FROM_BAROMETRIC_PRESSURE);
TokenVar g_verticalSpeed = TOKEN_VAR(Token::VERTICAL_SPEED);
TokenVar g_turnRate = TOKEN_VAR(Token::DELTA_HEADING_RATE);
TokenVar g_ball = TOKEN_VAR(Token::TURN_COORDINATOR_BALL_POS);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);
TokenVar g_outsideAir = TOKEN_VAR(Token::AMBIENT_TEMP_DEGREES_C);
TokenVar g_compass = TOKEN_VAR(Token::WHISKEY_COMPASS_DEGREES);

// 1.0 means the cover is on, as TurnGaugeCallback tests it. The mouse handler takes the variable's
// address as a template argument, so it must stay at namespace scope; the gauge's pre-update reads
// the same variable to choose the pictures.
double g_coverAsi = 0.0, g_coverVsi = 0.0, g_coverTurn = 0.0;
// Starts at 0, so the OAT gauge shows its spot alone until the first click.
int g_oatShown = 0;
double g_oatFahrenheit = 0.0;

// An icon with one picture still takes a value, and 0 selects that picture. Whether the icon is
// seen at all is decided separately, by ShowElementIf or ShowCovered.
double Shown() { return 0.0; }

// The faces' scales as dial angles (degrees from up, clockwise), as the art draws them.
// Airspeed: 35 kt at 20, 40 kt at 30, then 300 degrees for 40-260 kt and 5 more to 265.
double AirspeedDialDegrees(double kt) {
  // The four pieces meet at their joints (35 kt gives 20 degrees, 40 gives 30, 260 gives 330), so
  // the needle doesn't jump. Changing one piece means changing the start of the next.
  if (kt <= 35) return kt / 35 * 20;
  if (kt <= 40) return 20 + (kt - 35) / 5 * 10;
  // 150 kt gives 30 + 110 / 220 * 300 = 180, straight down.
  if (kt <= 260) return 30 + (kt - 40) / 220 * 300;
  return 330 + (kt - 260) / 5 * 5;
}
// Vertical speed: 0 at nine o'clock, climbs above, descents below; 1000 fpm 75 degrees from
// zero, 2000 fpm 115, 4000 fpm 170.
double VerticalSpeedDialDegrees(double fpm) {
  // The scale is worked out on the magnitude and mirrored by the sign, so climb and descent stay
  // symmetric. Zero takes side 1, which doesn't matter because its d is 0.
  const double a = std::fabs(fpm), side = fpm < 0 ? -1 : 1;
  // 1500 fpm gives 75 + 20 = 95, hence 5 degrees on the dial, just right of the top. The ends are
  // 80 degrees for 4000 fpm and -260, the same direction as 100, for -4000, which leaves a
  // 20-degree gap at three o'clock.
  const double d = a <= 1000   ? a / 1000 * 75
                   : a <= 2000 ? 75 + (a - 1000) / 1000 * 40
                               : 115 + (a - 2000) / 2000 * 55;
  return -90 + side * d;
}
// Temperature: -50 to 60 C over 270 degrees.
double TemperatureDialDegrees(double c) { return -135 + (c + 50) / 110 * 270; }

// The ASI's and the VSI's pre-update: the cover (element 3) or the face and needle (1, 2).
template <ElementChain<4>* Chain, double* Cover>
void CoveredDialGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  // The numbers are positions in the chain, counted from 0 at the case. The case is in neither
  // group and so stays in view. A gauge that uses this template must keep the order case, face,
  // needle, cover.
  switch (service) {
    case PANEL_SERVICE_PRE_UPDATE:
      ShowCovered(Chain->first, *Cover, 3, 1, 2);
      break;
    default:
      break;
  }
}

// --- ASI ----------------------------------------------------------------------------------

enum : ID { kAsiCase = 19200, kAsiFace = 4128, kAsiNeedle = 4112, kAsiCover = 4144 };
// The table's points are computed around this pivot and the needle turns on it, so both must use
// the same one.
constexpr PIXPOINT kAsiPivot = {76, 76};

NONLINEARITY g_asiTable[26];
// Initialising this constant is what runs the lambda, so the table is filled along with the file's
// other globals and the callback needs no install step. The other dial tables here work the same
// way.
const bool g_asiTableFilled = [] {
  DialPoint points[26];
  for (int i = 0; i < 26; ++i) {
    // Index 0 is 0 kt and 1 is 35; 2 to 24 run from 40 to 260 in tens, and 25 is 265. That makes
    // 26 points, the count that the table, the array, the loop and the call must share.
    const double kt = i == 0 ? 0 : i == 1 ? 35 : i < 25 ? 40 + (i - 2) * 10 : 265;
    points[i] = {kt, AirspeedDialDegrees(kt)};
  }
  FillDialTable(g_asiTable, points, 26, kAsiPivot, 60);
  return true;
}();

double AsiNeedle() { return AirspeedNeedle(ReadToken(&g_airspeed)); }
// Called for the tooltip's second value; the needle shows the airspeed from AsiNeedle instead.
double TasValue() { return TrueAirspeed(ReadToken(&g_airspeed), ReadToken(&g_altitude)); }

ELEMENT_STATIC_IMAGE g_asiCase = StaticImage(kAsiCase);
ELEMENT_STATIC_IMAGE g_asiFace = StaticImage(kAsiFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE g_asiNeedle = Needle<AsiNeedle>(kAsiNeedle, kAsiPivot, {10, 6}, g_asiTable);
ELEMENT_STATIC_IMAGE g_asiCover = StaticImage(kAsiCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
// This order gives the indexes 0 to 3 that CoveredDialGaugeCallback uses. An element inserted
// before the cover would shift them.
ElementChain g_asiElements(g_asiCase, g_asiFace, g_asiNeedle, g_asiCover);

MOUSE_ARG g_asiArgs[] = {MOUSE_TOKEN_ARG(Token::AIRSPEED, 1.0), MOUSE_NUMBER_ARG(TasValue),
                         MOUSE_ARG_END};
// The parentheses around the handler keep the comma in its template arguments from splitting the
// macro's arguments.
MOUSERECT g_asiMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 153, 153),
    MOUSE_TOOLTIP_ROW("Airspeed Indicator (IAS:%1!d!kts TAS:%2!3.0f! kts)", 2, g_asiArgs),
    MOUSE_FUNCTION_ROW(0, 0, 153, 153, CURSOR_HAND, kClickFlags,
                       (WindowOrCoverMouse<&g_coverAsi, kAirspeedWindow>)),
    MOUSE_LIST_END,
};

constexpr auto AsiGaugeCallback = CoveredDialGaugeCallback<&g_asiElements, &g_coverAsi>;

// --- VSI ----------------------------------------------------------------------------------

enum : ID { kVsiCase = 19202, kVsiFace = 4432, kVsiNeedle = 4416, kVsiCover = 4448 };
constexpr PIXPOINT kVsiPivot = {121, 121};

NONLINEARITY g_vsiTable[11];
// 500 fpm lies on the same straight piece as 1000: 37.5 degrees from zero, or -52.5 on the dial.
// The point adds a stop within the sweep without bending the scale.
const bool g_vsiTableFilled = [] {
  const double fpm[11] = {-4000, -3000, -2000, -1000, -500, 0, 500, 1000, 2000, 3000, 4000};
  DialPoint points[11];
  for (int i = 0; i < 11; ++i) points[i] = {fpm[i], VerticalSpeedDialDegrees(fpm[i])};
  FillDialTable(g_vsiTable, points, 11, kVsiPivot, 70);
  return true;
}();

double VsiNeedle() { return VerticalSpeedFpm(ReadToken(&g_verticalSpeed)); }

ELEMENT_STATIC_IMAGE g_vsiCase = StaticImage(kVsiCase);
ELEMENT_STATIC_IMAGE g_vsiFace = StaticImage(kVsiFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE g_vsiNeedle = Needle<VsiNeedle>(kVsiNeedle, kVsiPivot, {14, 7}, g_vsiTable);
ELEMENT_STATIC_IMAGE g_vsiCover = StaticImage(kVsiCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
ElementChain g_vsiElements(g_vsiCase, g_vsiFace, g_vsiNeedle, g_vsiCover);

// The tooltip scales the raw token itself, while the needle goes through VerticalSpeedFpm, so a
// change to one conversion doesn't reach the other.
MOUSE_ARG g_vsiArgs[] = {MOUSE_TOKEN_ARG(Token::VERTICAL_SPEED, 0.769), MOUSE_ARG_END};
// The click area runs from 20 to 223 across and 20 to 220 down; the rim outside it gives the
// tooltip but takes no click.
MOUSERECT g_vsiMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 243, 243),
    MOUSE_TOOLTIP_ROW("Vertical Speed Indicator (%1!d! fpm)", 1, g_vsiArgs),
    MOUSE_FUNCTION_ROW(20, 20, 203, 200, CURSOR_HAND, kClickFlags,
                       (WindowOrCoverMouse<&g_coverVsi, kVerticalSpeedWindow>)),
    MOUSE_LIST_END,
};

constexpr auto VsiGaugeCallback = CoveredDialGaugeCallback<&g_vsiElements, &g_coverVsi>;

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
// Positions in g_turnElements: case 0, face 1, ball 2, tube 3, flag 4, airplane 5, cover 6.
// Reordering the chain means changing these as well as the 1 and 5 in the callback.
enum : unsigned { kTurnFlagIndex = 4, kTurnCoverIndex = 6 };
constexpr PIXPOINT kTurnPivot = {121, 116};
constexpr double kBallTravel = 62.0;  // pixels either way from the tube's centre

// The airplane is drawn wings level (pointing right, 90 degrees on the dial); a standard-rate
// turn (546) banks it 15 degrees onto the L or R mark.
NONLINEARITY g_turnTable[5];
// The scale is compressed past the marks: the first 546 units turn the airplane 15 degrees, the
// next 354 only 5 more.
const bool g_turnTableFilled = [] {
  const DialPoint points[5] = {{-900, 70}, {-546, 75}, {0, 90}, {546, 105}, {900, 110}};
  FillDialTable(g_turnTable, points, 5, kTurnPivot, 90);
  return true;
}();

// The limits are the table's end points, so a wider table needs wider limits here.
double TurnAirplane() { return Clamp(ReadToken(&g_turnRate), -900.0, 900.0); }
// The ball rests against the ends of its tube beyond them.
double TurnBall() { return Clamp(ReadToken(&g_ball) * 1.2, -kBallTravel, kBallTravel); }

ELEMENT_STATIC_IMAGE g_turnCase = StaticImage(kTurnCase);
ELEMENT_STATIC_IMAGE g_turnFace = StaticImage(kTurnFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
// With a scale of 1.0 the value is in pixels, so the ball stays within 62 of its rest position at
// x 111, that is 49 to 173. A token value of 50 moves it 60 pixels; 60 would give 72 and is held
// at 62.
ELEMENT_SLIDER g_turnBall = Slider<TurnBall, nullptr>(kTurnBall, {111, 164}, 1.0, 0.0);
ELEMENT_STATIC_IMAGE g_turnTube = StaticImage(kTurnTube, {41, 160}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_turnFlag = Icon<Shown>(kTurnOffFlag, {152, 72}, 1);
ELEMENT_NEEDLE g_turnAirplane =
    Needle<TurnAirplane>(kTurnAirplane, kTurnPivot, {90, 14}, g_turnTable);
ELEMENT_STATIC_IMAGE g_turnCover = StaticImage(kTurnCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
// The tube comes after the ball and is drawn over it, and the cover comes last, over everything
// else.
ElementChain g_turnElements(g_turnCase, g_turnFace, g_turnBall, g_turnTube, g_turnFlag,
                            g_turnAirplane, g_turnCover);

MOUSERECT g_turnMouse[] = {
    MOUSE_PARENT_HELP_ROW(0, 0, 243, 243, 43889),
    MOUSE_FUNCTION_ROW(20, 20, 203, 203, CURSOR_HAND, kClickFlags,
                       (WindowOrCoverMouse<&g_coverTurn, kTurnWindow>)),
    MOUSE_LIST_END,
};

void TurnGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_UPDATE: {
      PELEMENT_HEADER chain = g_turnElements.first;
      ShowCovered(chain, g_coverTurn, kTurnCoverIndex, 1, 5);
      // The flag is among the elements ShowCovered has just handled, so the power test must follow
      // that call. With the cover on, the test is skipped, or a dead circuit would bring the flag
      // out through the cover.
      if (g_coverTurn != 1.0) ShowElementIf(chain, kTurnFlagIndex, ReadToken(&g_electrical) == 0.0);
      break;
    }
    default:
      break;
  }
}

// --- OAT, OATVC ---------------------------------------------------------------------------

enum : ID {
  kOatSpot = 19206,
  kOatBezel = 12624,
  kOatFace = 12672,
  kOatNeedle = 19207,
};
constexpr PIXPOINT kOatPivot = {85, 110};

// Every 10 degrees from -40 to 60, and -50 as well, so the needle reaches its low stop.
NONLINEARITY g_oatTable[12];
const bool g_oatTableFilled = [] {
  DialPoint points[12];
  for (int i = 0; i < 12; ++i) {
    // Runs from -50 to 60 over the 12 points. 0 C lands at -135 + 50 / 110 * 270, about -12
    // degrees, slightly left of the top.
    const double c = -50 + 10 * i;
    points[i] = {c, TemperatureDialDegrees(c)};
  }
  FillDialTable(g_oatTable, points, 12, kOatPivot, 45);
  return true;
}();

// Holds the needle at the table's ends: at -62 C it rests on -50. Both thermometers use this
// function.
double OatNeedle() { return Clamp(ReadToken(&g_outsideAir), -50.0, 60.0); }
double OatFahrenheit() { return g_oatFahrenheit; }
// Flips the flag and nothing else; the picture follows at the next pre-update.
void OatMouse(PPIXPOINT, FLAGS32) { g_oatShown = !g_oatShown; }

ELEMENT_STATIC_IMAGE g_oatSpot = StaticImage(kOatSpot, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STATIC_IMAGE g_oatBezel = StaticImage(kOatBezel, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STATIC_IMAGE g_oatFace = StaticImage(kOatFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE g_oatNeedle = Needle<OatNeedle>(kOatNeedle, kOatPivot, {10, 5}, g_oatTable);
ElementChain g_oatElements(g_oatSpot, g_oatBezel, g_oatFace, g_oatNeedle);

MOUSE_ARG g_oatArgs[] = {MOUSE_TOKEN_ARG(Token::AMBIENT_TEMP_DEGREES_C, 1.0),
                         MOUSE_NUMBER_ARG(OatFahrenheit), MOUSE_ARG_END};
MOUSERECT g_oatMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 171, 240),
    MOUSE_TOOLTIP_ROW("Outside Air Temperature (%1!1.1f! C / %2!1.1f! F)", 2, g_oatArgs),
    MOUSE_FUNCTION_ROW(0, 0, 171, 240, CURSOR_HAND, kClickFlags, OatMouse),
    MOUSE_LIST_END,
};

void OatGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_UPDATE:
      // Computed whether or not the dial is shown, because the tooltip needs it either way: 20 C
      // gives 68 F.
      g_oatFahrenheit = ReadToken(&g_outsideAir) * 1.8 + 32;
      // Elements 1 to 3 are the bezel, face and needle. The spot, element 0, is left alone and so
      // remains visible when the dial is put away.
      for (unsigned n = 1; n <= 3; ++n) ShowElementIf(g_oatElements.first, n, g_oatShown != 0);
      break;
    default:
      break;
  }
}

// The virtual cockpit's thermometer: always in view; its tooltip's Fahrenheit value is the one
// the OAT gauge computes.
ELEMENT_STATIC_IMAGE g_oatVcBack = StaticImage(kOatSpot, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STATIC_IMAGE g_oatVcFace = StaticImage(kOatFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE g_oatVcNeedle = Needle<OatNeedle>(kOatNeedle, kOatPivot, {10, 5}, g_oatTable);
ElementChain g_oatVcElements(g_oatVcBack, g_oatVcFace, g_oatVcNeedle);

// There is no click row, so the dial here can't be put away.
MOUSERECT g_oatVcMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 171, 240),
    MOUSE_TOOLTIP_ROW("Outside Air Temperature (%1!1.1f! C / %2!1.1f! F)", 2, g_oatArgs),
    MOUSE_LIST_END,
};

// --- COMPASS ------------------------------------------------------------------------------

enum : ID { kCompassCase = 19209, kCompassCard = 12832, kCompassWindow = 12816 };
// The card strip carries kCompassPixelsPerDegree pixels a degree, its numbers running from
// right to left as a wet compass shows them; heading 0 puts its N under the lubber line.
constexpr double kCompassPixelsPerDegree = 1.2;
// Whole-number arithmetic, where 12 / 10 stands for the 1.2 pixels a degree: 390 * 12 / 10 = 468,
// so the strip starts at -430. Multiplying first matters, since 12 / 10 alone would be 1. A change
// to kCompassPixelsPerDegree must be repeated here.
constexpr SINT32 kCompassCardAtNorth = 38 - 390 * 12 / 10;  // the strip starts at 390 degrees

double CompassCard() { return CompassCardHeading(ReadToken(&g_compass)); }

ELEMENT_STATIC_IMAGE g_compassCase = StaticImage(kCompassCase);
ELEMENT_SLIDER g_compassCard = Slider<CompassCard, nullptr>(kCompassCard, {kCompassCardAtNorth, 8},
                                                            kCompassPixelsPerDegree, 0.0);
ELEMENT_ICON g_compassWindow = Icon<Shown>(kCompassWindow, {0, 0}, 1);
// The window comes after the card, so its frame is drawn over the sliding strip.
ElementChain g_compassElements(g_compassCase, g_compassCard, g_compassWindow);

MOUSERECT g_compassMouse[] = {
    MOUSE_PARENT_HELP_ROW(0, 0, 76, 60, 43895),
    MOUSE_LIST_END,
};

}  // namespace

GAUGE_HEADER(ASI, 243, g_asiElements, g_asiMouse, AsiGaugeCallback);
GAUGE_HEADER(VSI, 243, g_vsiElements, g_vsiMouse, VsiGaugeCallback);
GAUGE_HEADER(TURN, 243, g_turnElements, g_turnMouse, TurnGaugeCallback);
GAUGE_HEADER(OAT, 171, g_oatElements, g_oatMouse, OatGaugeCallback);
// No callback is needed where nothing is hidden or stored per update: the needle and the card
// fetch their values through their own functions.
GAUGE_HEADER(OATVC, 171, g_oatVcElements, g_oatVcMouse, nullptr);
GAUGE_HEADER(COMPASS, 76, g_compassElements, g_compassMouse, nullptr);
