// The engine and electrical gauges: MAP, FF, TACH, OIL and CHT of both engines, VAC, AMPS,
// VOLTS, PROPSYNC, HOBBS, DEICEPRESS, PROPAMPS, FUELL and FUELR. Readings come from
// portable/engine_model; this file binds the host's tokens and draws.
#include <cmath>

#include "frame/gauge_frame.h"
#include "portable/engine_model.h"
#include "systems/options_file.h"
#include "systems/switch_mirroring.h"

namespace {

// Bitmaps (art/engine.txt).
enum : ID {
  kRoundBezel = 20000,
  kNeedle = 20001,
  kCentreCap = 20002,
  kShortNeedle = 20003,
  kDualCaps = 20004,
  kManifoldFace = 20010,
  kFuelFlowFace = 20020,
  kTachFace = 20030,
  kOilFace = 20040,
  kChtFace = 20050,
  kVacBezel = 20060,
  kVacFace = 20061,
  kSourceFlag = 14192,
  kAmpsBezel = 20070,
  kAmpsFace = 20071,
  kLoadColumn = 20072,
  kPropSyncBezel = 20080,
  kPropSyncDisc = 20081,
  kVoltsFace = 20090,
  kVoltsPointer = 20091,
  kHobbsBezel = 20100,
  kHobbsFrame = 17264,
  kHobbsDigit0 = 20110,
  kHobbsDrumWindow = 20130,  // the drum strip is the next id
  kDeiceBezel = 20140,
  kDeiceFace = 20141,
  kDeiceNeedle = 20142,
  kPropAmpsBezel = 20150,
  kPropAmpsFace = 20151,
  kPropAmpsNeedle = 20152,
  kPropAmpsCap = 20153,
  kFuelBezel = 20160,
  kFuelLeftFace = 20161,
  kFuelRightFace = 20162,
};

// A calibration point: `value` at `degrees` (0 up, clockwise) about `pivot`.
NONLINEARITY DialPoint(PIXPOINT pivot, double degrees, FLOAT64 value) {
  // Angles run clockwise from up while y grows downwards, hence sine for x and minus cosine for y.
  // With pivot (80, 80) and -135 degrees the point is (80 - 35.4, 80 + 35.4), rounded to (45,
  // 115). The radius isn't a needle length: it only has to be large enough that rounding to whole
  // pixels barely turns the direction.
  const double a = degrees * 3.14159265358979323846 / 180.0, r = 50.0;
  const PIXPOINT p = {static_cast<SINT32>(std::lround(pivot.x + std::sin(a) * r)),
                      static_cast<SINT32>(std::lround(pivot.y - std::cos(a) * r))};
  return {p, value, 0};
}

// The round dials' scales: -135 degrees at the first mark, 270 degrees in all.
NONLINEARITY ScalePoint(PIXPOINT pivot, double lo, double hi, double value) {
  // lo lands on -135 and hi on +135 degrees. On a 10 to 40 scale the value 25 gives -135 + 270 *
  // 15 / 30 = 0, straight up. lo and hi must differ, as their difference is the divisor.
  return DialPoint(pivot, -135.0 + 270.0 * (value - lo) / (hi - lo), value);
}

// The pivots on the faces are shared by the calibration tables and the needles. A table point is
// an absolute face position, so a table built about one pivot reads wrongly on a needle turning
// about another.
const PIXPOINT kRoundPivot = {80, 80};
const PIXPOINT kNeedlePivot = {6, 6};
const PIXPOINT kShortNeedlePivot = {4, 4};
const PIXPOINT kLeftPivot = {26, 100};    // OIL temperature, CHT
const PIXPOINT kRightPivot = {119, 104};  // OIL pressure, EGT
const FLAGS32 kAnyClick = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
static_assert(kAnyClick == 0xA0000000u, "the engine gauges' click flags");

// Tokens of the engines, indexed by engine (0, 1).
struct EngineTokens {
  TokenVar manifold, fuelFlow, rpm, oilPressure, oilTemperature, cht, egt;
};
// Filled by position, so each row must keep the order in which EngineTokens declares its members;
// a swap would still compile and feed one dial with another's reading.
EngineTokens g_engine[2] = {
    {TOKEN_VAR(Token::ENGINE1_MANIFOLD_PRESSURE), TOKEN_VAR(Token::ENGINE1_FF_GPH),
     TOKEN_VAR(Token::ENGINE1_N1_RPM), TOKEN_VAR(Token::ENGINE1_OIL_PRESSURE),
     TOKEN_VAR(Token::RECIP_ENGINE1_OIL_TEMP_DEGR), TOKEN_VAR(Token::ENGINE1_CHT),
     TOKEN_VAR(Token::RECIP_ENGINE1_EGT_DEGR)},
    {TOKEN_VAR(Token::ENGINE2_MANIFOLD_PRESSURE), TOKEN_VAR(Token::ENGINE2_FF_GPH),
     TOKEN_VAR(Token::ENGINE2_N1_RPM), TOKEN_VAR(Token::ENGINE2_OIL_PRESSURE),
     TOKEN_VAR(Token::RECIP_ENGINE2_OIL_TEMP_DEGR), TOKEN_VAR(Token::ENGINE2_CHT),
     TOKEN_VAR(Token::RECIP_ENGINE2_EGT_DEGR)},
};
TokenVar g_rpmScaler = TOKEN_VAR(Token::ENGINE1_RPM_SCALER);  // both engines use it

// The index must be 0 or 1 and isn't checked. The parameter shares its name with the namespace,
// which is harmless because a name before :: is looked up among namespaces and types, not
// variables.
double Rpm(int engine) {
  return engine::EngineRpm(ReadToken(&g_engine[engine].rpm), ReadToken(&g_rpmScaler));
}

// A click of either button toggles the window, as both arguments are ignored. The same handler
// serves the mouse tables of several gauges.
void ToggleThrottleWindow(PPIXPOINT, FLAGS32) { QVX_PANEL_DO(panel_window_toggle, 22); }
void ToggleFuelWindow(PPIXPOINT, FLAGS32) { QVX_PANEL_DO(panel_window_toggle, 24); }

// Fixed frame 0 for the one-bitmap icons: the centre caps and the frame of the HOBBS gauge.
double CentreCapValue() { return 0.0; }

// --- per-engine dials: one template for both engines ---

template <int E>
struct EngineGauges {
  // The needle takes its value function as a template argument and passes it no engine number, so
  // the engine is compiled in through E. These functions return dial positions; the ones further
  // down return the figures for the tooltips.
  static double Manifold() { return engine::ManifoldDial(ReadToken(&g_engine[E].manifold)); }
  static double FuelFlow() { return engine::FuelFlowDial(ReadToken(&g_engine[E].fuelFlow)); }
  static double Tach() { return engine::TachDial(Rpm(E)); }
  static double OilTemperature() {
    return engine::OilTemperatureDial(ReadToken(&g_engine[E].oilTemperature));
  }
  static double OilPressure() {
    return engine::OilPressureDial(ReadToken(&g_engine[E].oilPressure));
  }
  static double Cht() { return engine::ChtDial(ReadToken(&g_engine[E].cht)); }
  static double Egt() { return engine::EgtDial(ReadToken(&g_engine[E].egt)); }

  // The tooltip gets the scaled RPM itself, while the needle's value has also passed through
  // TachDial. The unused argument is there to fit the signature of a mouse number callback.
  static FLOAT64 RpmNumber(FLOAT64) { return Rpm(E); }
  // Starts from the same raw token as the pressure needle but converts it to PSI; the needle's
  // table is in the units of OilPressureDial instead.
  static FLOAT64 PsiNumber(FLOAT64) {
    return engine::OilPressurePsi(ReadToken(&g_engine[E].oilPressure));
  }
  static FLOAT64 OilCelsius(FLOAT64) {
    return engine::RankineToCelsius(ReadToken(&g_engine[E].oilTemperature));
  }
  static FLOAT64 EgtCelsius(FLOAT64) {
    return engine::RankineToCelsius(ReadToken(&g_engine[E].egt));
  }
  // The cylinder head token goes through the Fahrenheit conversion, unlike oil temperature and
  // exhaust gas, which go through the Rankine one. The two aren't interchangeable: they differ by
  // an offset of about 460 degrees before scaling.
  static FLOAT64 ChtCelsius(FLOAT64) {
    return engine::FahrenheitToCelsius(ReadToken(&g_engine[E].cht));
  }
};
using Engine1 = EngineGauges<0>;
using Engine2 = EngineGauges<1>;

// MAP: 10, 15 ... 40 inches.
NONLINEARITY manifoldScale[2][7] = {};
// FF: 0, 5 ... 30 gallons per hour.
NONLINEARITY fuelFlowScale[2][7] = {};
// TACH: 0, 500 ... 3500 RPM.
NONLINEARITY tachScale[2][8] = {};
// OIL: temperature 0, 40, 120 Celsius; pressure 29789, 17873, 0.
NONLINEARITY oilTemperatureScale[2][3] = {};
// Stored from the highest value to the lowest, because the angles increase from the first entry to
// the last and pressure falls clockwise on this dial.
NONLINEARITY oilPressureScale[2][3] = {};
// CHT: cylinder head 0, 50, 250; exhaust gas 0, 700, 800, 900, 940 Celsius.
NONLINEARITY chtScale[2][3] = {};
NONLINEARITY egtScale[2][5] = {};

// The calibrations are angles on the faces of art/engine.txt.
struct ScaleSetup {
  // Runs while the program's globals are being initialised. The object is defined above the
  // needles, and globals of one file are initialised in order, so the tables are full before
  // anything draws from them. Both engines get the same calibration in separate tables.
  ScaleSetup() {
    for (int e = 0; e < 2; ++e) {
      for (int i = 0; i < 7; ++i) {
        // Seven marks span 270 degrees, so each step of 5 is 45 degrees. For i = 3 the manifold
        // value is 25 and the fuel flow 15, and both point straight up.
        manifoldScale[e][i] = ScalePoint(kRoundPivot, 10, 40, 10 + 5 * i);
        fuelFlowScale[e][i] = ScalePoint(kRoundPivot, 0, 30, 5 * i);
      }
      // Eight marks leave seven gaps of about 38.6 degrees: i = 0 is 0 RPM at -135 and i = 7 is
      // 3500 RPM at +135.
      for (int i = 0; i < 8; ++i) tachScale[e][i] = ScalePoint(kRoundPivot, 0, 3500, 500 * i);
      // One degree of angle per degree Celsius on both sides of the middle point, so 60 Celsius
      // stands straight up.
      const double tempAngles[3] = {-60, -20, 60}, temps[3] = {0, 40, 120};
      // Values fall as the angle grows. The middle point bends the scale slightly: the upper 11916
      // units take 50 degrees and the lower 17873 take 70. Half of 17873 lands midway between -10
      // and 60, at 25 degrees.
      const double pressAngles[3] = {-60, -10, 60}, presses[3] = {29789, 17873, 0};
      // The first 50 degrees Celsius take 30 degrees of arc and the next 200 take 90, so the low
      // end is the more spread out. A reading of 150 lies midway between -30 and 60, at 15
      // degrees.
      const double chtAngles[3] = {-60, -30, 60}, chts[3] = {0, 50, 250};
      for (int i = 0; i < 3; ++i) {
        // Temperatures turn about the left pivot and pressure about the right one, the same pivots
        // that DUAL_DIAL gives to its left and right needles.
        oilTemperatureScale[e][i] = DialPoint(kLeftPivot, tempAngles[i], temps[i]);
        oilPressureScale[e][i] = DialPoint(kRightPivot, pressAngles[i], presses[i]);
        chtScale[e][i] = DialPoint(kLeftPivot, chtAngles[i], chts[i]);
      }
      // This dial also runs backwards, with 0 at +60 and 940 at -60. It is squeezed at the bottom,
      // where 700 degrees share 30 degrees of arc, and stretched at the top, where the last 40
      // take 20. A reading of 850 lies midway between 0 and -40, at -20.
      const double egtAngles[5] = {60, 30, 0, -40, -60}, egts[5] = {0, 700, 800, 900, 940};
      for (int i = 0; i < 5; ++i) egtScale[e][i] = DialPoint(kRightPivot, egtAngles[i], egts[i]);
    }
  }
} g_scaleSetup;

// --- MAP, FF, TACH ---

#define ROUND_DIAL(NAME, FACE, VALUE, TABLE)                                               \
  ELEMENT_STATIC_IMAGE NAME##_bezel = StaticImage(kRoundBezel);                            \
  ELEMENT_STATIC_IMAGE NAME##_face = StaticImage(FACE, {0, 0}, IMAGE_USE_TRANSPARENCY);    \
  ELEMENT_NEEDLE NAME##_needle = Needle<VALUE>(kNeedle, kRoundPivot, kNeedlePivot, TABLE); \
  ELEMENT_ICON NAME##_cap = Icon<CentreCapValue>(kCentreCap, {50, 50}, 1);                 \
  ElementChain NAME##_elements(NAME##_bezel, NAME##_face, NAME##_needle, NAME##_cap);

// Each use defines a whole set of elements under the given prefix; the gauge headers at the end
// pick up NAME_elements and NAME_mouse. The cap is last in the chain, over the needle's hub, and
// its corner is 30 pixels left of and above the pivot, so the two move together.
ROUND_DIAL(map1, kManifoldFace, Engine1::Manifold, manifoldScale[0])
ROUND_DIAL(map2, kManifoldFace, Engine2::Manifold, manifoldScale[1])
ROUND_DIAL(ff1, kFuelFlowFace, Engine1::FuelFlow, fuelFlowScale[0])
ROUND_DIAL(ff2, kFuelFlowFace, Engine2::FuelFlow, fuelFlowScale[1])
ROUND_DIAL(tach1, kTachFace, Engine1::Tach, tachScale[0])
ROUND_DIAL(tach2, kTachFace, Engine2::Tach, tachScale[1])

// --- OIL, CHT ---

#define DUAL_DIAL(NAME, FACE, LEFT, LEFT_TABLE, RIGHT, RIGHT_TABLE)                     \
  ELEMENT_STATIC_IMAGE NAME##_bezel = StaticImage(kRoundBezel);                         \
  ELEMENT_STATIC_IMAGE NAME##_face = StaticImage(FACE, {0, 0}, IMAGE_USE_TRANSPARENCY); \
  ELEMENT_NEEDLE NAME##_left =                                                          \
      Needle<LEFT>(kShortNeedle, kLeftPivot, kShortNeedlePivot, LEFT_TABLE);            \
  ELEMENT_NEEDLE NAME##_right =                                                         \
      Needle<RIGHT>(kShortNeedle, kRightPivot, kShortNeedlePivot, RIGHT_TABLE);         \
  ELEMENT_ICON NAME##_cap = Icon<CentreCapValue>(kCentreCap, {50, 50}, 1);              \
  ElementChain NAME##_elements(NAME##_bezel, NAME##_face, NAME##_left, NAME##_right, NAME##_cap);

DUAL_DIAL(oil1, kOilFace, Engine1::OilTemperature, oilTemperatureScale[0], Engine1::OilPressure,
          oilPressureScale[0])
DUAL_DIAL(oil2, kOilFace, Engine2::OilTemperature, oilTemperatureScale[1], Engine2::OilPressure,
          oilPressureScale[1])
DUAL_DIAL(cht1, kChtFace, Engine1::Cht, chtScale[0], Engine1::Egt, egtScale[0])
DUAL_DIAL(cht2, kChtFace, Engine2::Cht, chtScale[1], Engine2::Egt, egtScale[1])

// --- mouse tables of the engine dials ---

#define ENGINE_MOUSE(NAME, TEXT, ARGS, COUNT, CLICK)                     \
  MOUSERECT NAME##_mouse[] = {                                           \
      MOUSE_PARENT_ROW(0, 0, 161, 161),                                  \
      MOUSE_TOOLTIP_ROW(TEXT, COUNT, ARGS),                              \
      MOUSE_FUNCTION_ROW(0, 0, 161, 161, CURSOR_HAND, kAnyClick, CLICK), \
      MOUSE_LIST_END,                                                    \
  };

MOUSE_ARG map1Args[] = {MOUSE_TOKEN_ARG(Token::ENGINE1_MANIFOLD_PRESSURE, 0.001), MOUSE_ARG_END};
// The tooltip scales the raw token by 0.001, whereas the needle goes through ManifoldDial. A
// change to the units has to be made in both places.
MOUSE_ARG map2Args[] = {MOUSE_TOKEN_ARG(Token::ENGINE2_MANIFOLD_PRESSURE, 0.001), MOUSE_ARG_END};
MOUSE_ARG ff1Args[] = {MOUSE_TOKEN_ARG(Token::ENGINE1_FF_GPH, 0), MOUSE_ARG_END};
MOUSE_ARG ff2Args[] = {MOUSE_TOKEN_ARG(Token::ENGINE2_FF_GPH, 0), MOUSE_ARG_END};
// The RPM needs the scaler token as well, so the tooltip calls a function instead of naming a
// single token.
MOUSE_ARG tach1Args[] = {MOUSE_NUMBER_ARG(Engine1::RpmNumber), MOUSE_ARG_END};
MOUSE_ARG tach2Args[] = {MOUSE_NUMBER_ARG(Engine2::RpmNumber), MOUSE_ARG_END};
// Pressure is argument 1 and temperature argument 2, the order in which the tooltip text numbers
// them.
MOUSE_ARG oil1Args[] = {MOUSE_NUMBER_ARG(Engine1::PsiNumber), MOUSE_NUMBER_ARG(Engine1::OilCelsius),
                        MOUSE_ARG_END};
MOUSE_ARG oil2Args[] = {MOUSE_NUMBER_ARG(Engine2::PsiNumber), MOUSE_NUMBER_ARG(Engine2::OilCelsius),
                        MOUSE_ARG_END};
// Exhaust gas is argument 1 and the cylinder head argument 2, although the tooltip prints the
// cylinder head first: its text asks for %2 before %1. Reordering this list to match the wording
// would swap the two readings.
MOUSE_ARG cht1Args[] = {MOUSE_NUMBER_ARG(Engine1::EgtCelsius),
                        MOUSE_NUMBER_ARG(Engine1::ChtCelsius), MOUSE_ARG_END};
MOUSE_ARG cht2Args[] = {MOUSE_NUMBER_ARG(Engine2::EgtCelsius),
                        MOUSE_NUMBER_ARG(Engine2::ChtCelsius), MOUSE_ARG_END};

// COUNT has to equal the entries in the argument list before MOUSE_ARG_END and cover the highest
// number used in the text. The click area is the whole 161 by 161 dial.
ENGINE_MOUSE(map1, "Engine 1 Manifold Pressure (%1!2.1f! HG)\nClick to toggle Throttle Window",
             map1Args, 1, ToggleThrottleWindow)
ENGINE_MOUSE(map2, "Engine 2 Manifold Pressure (%1!2.1f! HG)\nClick to toggle Throttle Window",
             map2Args, 1, ToggleThrottleWindow)
ENGINE_MOUSE(ff1, "Engine 1 Fuel Flow (%1!2.1f! GPH)\nClick to toggle Fuel Window", ff1Args, 1,
             ToggleFuelWindow)
ENGINE_MOUSE(ff2, "Engine 2 Fuel Flow (%1!2.1f! GPH)\nClick to toggle Fuel Window", ff2Args, 1,
             ToggleFuelWindow)
ENGINE_MOUSE(tach1, "Engine 1 Tachometer (%1!d! RPM)\nClick to toggle Throttle Window", tach1Args,
             1, ToggleThrottleWindow)
ENGINE_MOUSE(tach2, "Engine 2 Tachometer (%1!d! RPM)\nClick to toggle Throttle Window", tach2Args,
             1, ToggleThrottleWindow)
ENGINE_MOUSE(oil1, "Engine 1 Oil Pressure (%1!d! PSI)\nTemperature (%2!d! C)", oil1Args, 2,
             ToggleThrottleWindow)
ENGINE_MOUSE(oil2, "Engine 2 Oil Pressure (%1!d! PSI)\nTemperature (%2!d! C)", oil2Args, 2,
             ToggleThrottleWindow)
ENGINE_MOUSE(cht1, "Engine 1 CHT Temperature (%2!d! C)\nEGT Temperature (%1!d! C)", cht1Args, 2,
             ToggleThrottleWindow)
ENGINE_MOUSE(cht2, "Engine 2 CHT Temperature (%2!d! C)\nEGT Temperature (%1!d! C)", cht2Args, 2,
             ToggleThrottleWindow)

// --- VAC ---

TokenVar g_suction = TOKEN_VAR(Token::SUCTION_PRESSURE);
TokenVar g_vacuumFlags = TOKEN_VAR(Token::PP_VACUUM);
TokenVar g_panelPower = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

// The token's own value drives the needle with no conversion, so the scale below is in the token's
// units, as is the tooltip.
double SuctionValue() { return ReadToken(&g_suction); }
NONLINEARITY suctionScale[6] = {};
struct SuctionSetup {
  // Six marks from 2 to 7 are 54 degrees apart, with 4.5 straight up. The pivot (83, 83) is
  // repeated in vac_needle and must agree with it.
  SuctionSetup() {
    for (int i = 0; i < 6; ++i) suctionScale[i] = ScalePoint({83, 83}, 2, 7, 2 + i);
  }
} g_suctionSetup;

ELEMENT_STATIC_IMAGE vac_bezel = StaticImage(kVacBezel);
ELEMENT_STATIC_IMAGE vac_face = StaticImage(kVacFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STATIC_IMAGE vac_rightFlag = StaticImage(kSourceFlag, {103, 112}, IMAGE_USE_TRANSPARENCY);
ELEMENT_STATIC_IMAGE vac_leftFlag = StaticImage(kSourceFlag, {48, 112}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE vac_needle = Needle<SuctionValue>(kNeedle, {83, 83}, kNeedlePivot, suctionScale);
ElementChain vac_elements(vac_bezel, vac_face, vac_rightFlag, vac_leftFlag, vac_needle);
// Positions in vac_elements, where the right flag precedes the left one.
enum : unsigned { kVacRightFlag = 2, kVacLeftFlag = 3 };

MOUSE_ARG vacArgs[] = {MOUSE_TOKEN_ARG(Token::SUCTION_PRESSURE, 0), MOUSE_ARG_END};
MOUSERECT vac_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 167, 167),
    MOUSE_TOOLTIP_ROW("Engine Air (%1!1.1f! IOM)", 1, vacArgs),
    MOUSE_LIST_END,
};

// Works out on every update which source flags to show. Only the flags need a callback, as the
// needle fetches its own value. The model gets the raw RPM tokens here, not the scaled figure from
// Rpm().
void VacGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  const engine::SuctionFlags flags =
      engine::VacuumSourceFlags(ReadToken(&g_engine[0].rpm), ReadToken(&g_engine[1].rpm),
                                ReadToken(&g_vacuumFlags), ReadToken(&g_panelPower));
  // The head of the gauge's element chain, from which the flag positions are counted.
  PELEMENT_HEADER first = gauge->elements_list[0];
  (flags.left ? ShowListElement : HideListElement)(first, kVacLeftFlag, IMAGE_HIDDEN);
  (flags.right ? ShowListElement : HideListElement)(first, kVacRightFlag, IMAGE_HIDDEN);
}

// --- AMPS ---

TokenVar g_alternatorBase[2] = {TOKEN_VAR(Token::GENERATOR_ALTERNATOR_1_BUS_AMPS),
                                TOKEN_VAR(Token::GENERATOR_ALTERNATOR_2_BUS_AMPS)};
TokenVar g_pitotHeat = TOKEN_VAR(Token::PITOT_HEAT);
TokenVar g_taxiLight = TOKEN_VAR(Token::TAXI_LIGHTS);
TokenVar g_landingLight = TOKEN_VAR(Token::LANDING_LIGHTS);
TokenVar g_panelLight = TOKEN_VAR(Token::PANEL_LIGHTS);
TokenVar g_iceLight = TOKEN_VAR(AircraftToken::SMOKE_ENABLE_AS_ICE_LIGHT);
TokenVar g_fuelPump[2] = {TOKEN_VAR(Token::ENGINE1_FUEL_PUMP_ON),
                          TOKEN_VAR(Token::ENGINE2_FUEL_PUMP_ON)};

// Gathers the switches from two places: host tokens, which must read exactly 1.0, and the cabin
// switch state, which must be 1. Any other value counts as off. The struct starts zeroed, so a
// consumer added to it stays off until it is also set here.
engine::ElectricalConsumers SwitchedOn() {
  const CabinSwitchState& c = g_cabinSwitches;
  engine::ElectricalConsumers on{};
  on.pitotHeat = ReadToken(&g_pitotHeat) == 1.0;
  on.taxiLight = ReadToken(&g_taxiLight) == 1.0;
  on.landingLight = ReadToken(&g_landingLight) == 1.0;
  on.airCon = c.airCon == 1;
  on.airConBlower = c.airConBlower == 1;
  on.panelLight = ReadToken(&g_panelLight) == 1.0;
  on.avionicsLight = c.avionicsLight == 1;
  on.heat = c.heat == 1;
  on.heatBlower = c.heatBlower == 1;
  on.iceLight = ReadToken(&g_iceLight) == 1.0;
  on.fuelVentHeat = c.fuelVentHeat == 1;
  on.stallWarnHeat = c.stallWarnHeat == 1;
  on.propHeat = c.propHeat == 1;
  on.windshieldHeat = c.windshieldHeat == 1;
  on.surfaceDeice = c.surfaceDeice == 1;
  on.fuelPump1 = ReadToken(&g_fuelPump[0]) == 1.0;
  on.fuelPump2 = ReadToken(&g_fuelPump[1]) == 1.0;
  return on;
}

// Adds nothing itself: the model gets this alternator's bus reading and the full set of consumers,
// the same set for both alternators. The engine:: prefix matters, since the bare name would call
// this function again. Each call reads all the switches anew.
double AlternatorLoad(int n) {
  return engine::AlternatorLoad(ReadToken(&g_alternatorBase[n]), SwitchedOn());
}
// The column hangs from the top, so a greater load must give a smaller offset. At 0.8 pixels per
// unit, a load of 25 gives 75 and a shift of 60 pixels down; a load of 100 gives no shift.
double Alternator1Column() { return 100.0 - AlternatorLoad(0); }
double Alternator2Column() { return 100.0 - AlternatorLoad(1); }
// The tooltips show the load itself, not the inverted value that places the column.
FLOAT64 Alternator1Number(FLOAT64) { return AlternatorLoad(0); }
FLOAT64 Alternator2Number(FLOAT64) { return AlternatorLoad(1); }

ELEMENT_STATIC_IMAGE amps_bezel = StaticImage(kAmpsBezel);
ELEMENT_STATIC_IMAGE amps_face = StaticImage(kAmpsFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
// Listed first although it is alternator 2: it sits on the right at x 71, and alternator 1 on the
// left at x 12.
ELEMENT_SLIDER amps_alternator2 = Slider<nullptr, Alternator2Column>(kLoadColumn, {71, 13}, 0, 0.8);
ELEMENT_SLIDER amps_alternator1 = Slider<nullptr, Alternator1Column>(kLoadColumn, {12, 13}, 0, 0.8);
ElementChain amps_elements(amps_bezel, amps_face, amps_alternator2, amps_alternator1);

MOUSE_ARG ampsArgs[] = {MOUSE_NUMBER_ARG(Alternator1Number), MOUSE_NUMBER_ARG(Alternator2Number),
                        MOUSE_ARG_END};
MOUSERECT amps_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 110, 94),
    MOUSE_TOOLTIP_ROW("Alternator 1 %1!d!A Alternator 2 %2!d!A", 2, ampsArgs),
    MOUSE_LIST_END,
};

// --- VOLTS ---

TokenVar g_voltsBattery = TOKEN_VAR(Token::BATTERY_VOLTAGE);                        // 752
TokenVar g_voltsMainBus = TOKEN_VAR(Token::MAIN_BUS_VOLTAGE);                       // 753
TokenVar g_voltsAlternator = TOKEN_VAR(Token::GENERATOR_ALTERNATOR_1_BUS_VOLTAGE);  // 761
TokenVar g_battery = TOKEN_VAR(Token::MASTER_BATTERY);

// Drives the horizontal slider, which moves 2.2 pixels per unit: a bar value of 10 shifts the
// pointer 22 pixels from its start at x 2.
double VoltsPointer() {
  return engine::VoltmeterBar(ReadToken(&g_voltsBattery), ReadToken(&g_voltsMainBus),
                              ReadToken(&g_battery) == 1.0);
}
FLOAT64 VoltsNumber(FLOAT64) {
  // A zero on the alternator bus is returned as it stands, so the tooltip then reads 0 whatever
  // the battery voltage. The pointer doesn't depend on this bus and can show something else.
  const double v761 = ReadToken(&g_voltsAlternator);
  // The battery switch is read only when the alternator bus shows a voltage.
  return v761 != 0.0 ? engine::VoltmeterTooltip(v761, ReadToken(&g_voltsBattery),
                                                ReadToken(&g_battery) == 1.0)
                     : v761;
}

ELEMENT_STATIC_IMAGE volts_face = StaticImage(kVoltsFace);
ELEMENT_SLIDER volts_pointer = Slider<VoltsPointer, nullptr>(kVoltsPointer, {2, 11}, 2.2, 0);
ElementChain volts_elements(volts_face, volts_pointer);

MOUSE_ARG voltsArgs[] = {MOUSE_NUMBER_ARG(VoltsNumber), MOUSE_ARG_END};
MOUSERECT volts_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 80, 20),
    MOUSE_TOOLTIP_ROW("Main Volt %1!d!V", 1, voltsArgs),
    MOUSE_LIST_END,
};

// --- PROPSYNC ---

double g_syncAngle = 0.0;  // degrees; starts at 0 on every load

// Each call moves the disc on by one step from the last angle, so it must stay the value function
// of this one sprite. A second caller, such as a tooltip, would make the disc turn faster.
double SyncDiscAngle() {
  g_syncAngle = engine::PropSyncStep(g_syncAngle, Rpm(0), Rpm(1));
  return g_syncAngle;
}

ELEMENT_STATIC_IMAGE propsync_bezel = StaticImage(kPropSyncBezel);
// The sprite's last factor turns the stored degrees into radians: an angle of 90 becomes about
// 1.571.
ELEMENT_SPRITE propsync_disc = Sprite<nullptr, nullptr, SyncDiscAngle>(
    kPropSyncDisc, {50, 50}, {36, 36}, 0, 0, 3.14159265358979323846 / 180.0);
ElementChain propsync_elements(propsync_bezel, propsync_disc);
MOUSERECT propsync_mouse[] = {MOUSE_PARENT_ROW(0, 0, 101, 101), MOUSE_LIST_END};

// --- DEICEPRESS ---

double g_deicePressure = 0.0;
// The needle only reads the stored pressure; DeicepressGaugeCallback computes it. Until the first
// pre-update it stays at 0.
double DeicePressureValue() { return g_deicePressure; }
NONLINEARITY deiceScale[3] = {};
struct DeiceSetup {
  // Three points suffice for an even scale: 0 at -135, 10 straight up and 20 at +135 degrees.
  DeiceSetup() {
    for (int i = 0; i < 3; ++i) deiceScale[i] = ScalePoint({76, 76}, 0, 20, 10 * i);
  }
} g_deiceSetup;

ELEMENT_STATIC_IMAGE deice_bezel = StaticImage(kDeiceBezel);
ELEMENT_NEEDLE deice_needle =
    Needle<DeicePressureValue>(kDeiceNeedle, {76, 76}, kNeedlePivot, deiceScale);
ELEMENT_STATIC_IMAGE deice_face = StaticImage(kDeiceFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
// The chain puts the needle over the face, though the needle is defined before it.
ElementChain deice_elements(deice_bezel, deice_face, deice_needle);
MOUSERECT deice_mouse[] = {MOUSE_PARENT_ROW(0, 0, 153, 153), MOUSE_LIST_END};

void DeicepressGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  // Like the VAC flags, this passes the raw RPM tokens of both engines, together with the surface
  // de-ice switch.
  g_deicePressure = engine::DeicePressure(ReadToken(&g_engine[0].rpm), ReadToken(&g_engine[1].rpm),
                                          g_cabinSwitches.surfaceDeice == 1);
}

// --- PROPAMPS ---

double PropHeatAmps() { return g_cabinSwitches.propHeat == 1 ? 16.0 : 0.0; }
NONLINEARITY propAmpsScale[7] = {};
struct PropAmpsSetup {
  // Seven marks of 5 amps each, 45 degrees apart; the pivot must match the one given to
  // propamps_needle.
  PropAmpsSetup() {
    for (int i = 0; i < 7; ++i) propAmpsScale[i] = ScalePoint({64, 64}, 0, 30, 5 * i);
  }
} g_propAmpsSetup;

ELEMENT_STATIC_IMAGE propamps_bezel = StaticImage(kPropAmpsBezel);
ELEMENT_STATIC_IMAGE propamps_face = StaticImage(kPropAmpsFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_NEEDLE propamps_needle =
    Needle<PropHeatAmps>(kPropAmpsNeedle, {64, 64}, kShortNeedlePivot, propAmpsScale);
ELEMENT_ICON propamps_cap = Icon<CentreCapValue>(kPropAmpsCap, {44, 44}, 1);
ElementChain propamps_elements(propamps_bezel, propamps_face, propamps_needle, propamps_cap);
MOUSERECT propamps_mouse[] = {MOUSE_PARENT_ROW(0, 0, 128, 128), MOUSE_LIST_END};

// --- FUELL, FUELR: 0-71 gallons on a 0-70 face over its upper half ---

TokenVar g_fuelLeft = TOKEN_VAR(Token::FUEL_QUANTITY_LEFT);
TokenVar g_fuelRight = TOKEN_VAR(Token::FUEL_QUANTITY_RIGHT);
double FuelLeftValue() { return engine::FuelQuantityDial(ReadToken(&g_fuelLeft)); }
double FuelRightValue() { return engine::FuelQuantityDial(ReadToken(&g_fuelRight)); }
const PIXPOINT kFuelPivot = {83, 66};
NONLINEARITY fuelScale[2][9] = {};
struct FuelSetup {
  FuelSetup() {
    // The eight marks run from -90 to +90 degrees, so 35 gallons would stand straight up. The
    // product starts with 180.0, which keeps the division by 70 in floating point.
    for (int t = 0; t < 2; ++t) {
      for (int i = 0; i < 8; ++i)
        fuelScale[t][i] = DialPoint(kFuelPivot, -90.0 + 180.0 * (10 * i) / 70.0, 10 * i);
      // An extra point past the last mark lets the needle show the 71st gallon: -90 + 180 * 71 /
      // 70 is about 92.6 degrees, slightly below horizontal. Without it the table would end at 70.
      fuelScale[t][8] = DialPoint(kFuelPivot, -90.0 + 180.0 * 71.0 / 70.0, 71);
    }
  }
} g_fuelSetup;

#define FUEL_GAUGE(NAME, FACE, VALUE, TABLE)                                              \
  ELEMENT_STATIC_IMAGE NAME##_bezel = StaticImage(kFuelBezel);                            \
  ELEMENT_STATIC_IMAGE NAME##_face = StaticImage(FACE, {0, 0}, IMAGE_USE_TRANSPARENCY);   \
  ELEMENT_NEEDLE NAME##_needle = Needle<VALUE>(kNeedle, kFuelPivot, kNeedlePivot, TABLE); \
  ELEMENT_ICON NAME##_cap = Icon<CentreCapValue>(kCentreCap, {53, 36}, 1);                \
  ElementChain NAME##_elements(NAME##_bezel, NAME##_face, NAME##_needle, NAME##_cap);

// The same layers as the round dials but about kFuelPivot. The cap at (53, 36) is again 30 pixels
// left of and above the pivot.
FUEL_GAUGE(fuell, kFuelLeftFace, FuelLeftValue, fuelScale[0])
FUEL_GAUGE(fuelr, kFuelRightFace, FuelRightValue, fuelScale[1])

MOUSE_ARG fuellArgs[] = {MOUSE_TOKEN_ARG(Token::FUEL_QUANTITY_LEFT, 0), MOUSE_ARG_END};
MOUSE_ARG fuelrArgs[] = {MOUSE_TOKEN_ARG(Token::FUEL_QUANTITY_RIGHT, 0), MOUSE_ARG_END};
MOUSERECT fuell_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 167, 132),
    MOUSE_TOOLTIP_ROW("Fuel Quantity Left (%1!1.1f! Gallons)\nClick to toggle Fuel Window", 1,
                      fuellArgs),
    MOUSE_FUNCTION_ROW(0, 0, 167, 132, CURSOR_HAND, kAnyClick, ToggleFuelWindow),
    MOUSE_LIST_END,
};
MOUSERECT fuelr_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 167, 132),
    MOUSE_TOOLTIP_ROW("Fuel Quantity Right (%1!1.1f! Gallons)\nClick to toggle Fuel Window", 1,
                      fuelrArgs),
    MOUSE_FUNCTION_ROW(0, 0, 167, 132, CURSOR_HAND, kAnyClick, ToggleFuelWindow),
    MOUSE_LIST_END,
};

// --- HOBBS ---

const char kHobbsSection[] = "Hobbsmeter";
// The one running counter behind the digits, the drum, the tooltip and the saved keys. It is
// loaded at pre-install, advanced at pre-update and written back from there and at pre-kill.
engine::HobbsCounter g_hobbs = {};
TokenVar g_clockSecond = TOKEN_VAR(Token::CLOCK_SECOND);

// Reads the five keys in the order of kHobbsKeys and leaves it to the model to turn them into a
// counter. SaveHobbs writes in the same order, so the two must change together.
void LoadHobbs() {
  long values[5];
  for (int i = 0; i < 5; ++i) values[i] = OptionKeyInt(kHobbsSection, engine::kHobbsKeys[i]);
  engine::HobbsFromKeys(g_hobbs, values);
}

void SaveHobbs() {
  const engine::HobbsTexts texts = engine::HobbsKeyTexts(g_hobbs);
  for (int i = 0; i < 5; ++i) WriteOptionKey(kHobbsSection, engine::kHobbsKeys[i], texts.text[i]);
}

// The tenths come from a function of the counter rather than a stored digit, and they slide the
// drum strip over a range of 0 to 10.
double HobbsDrum() { return engine::HobbsTenthsValue(g_hobbs); }
// Each digit is used directly as the frame of a ten-bitmap icon, so the counter's digits have to
// stay within 0 to 9.
double HobbsUnits() { return g_hobbs.units; }
double HobbsTens() { return g_hobbs.tens; }
double HobbsHundreds() { return g_hobbs.hundreds; }
double HobbsThousands() { return g_hobbs.thousands; }
// The same readings again with the signature that tooltip arguments take; the icons want a
// function without a parameter.
FLOAT64 HobbsThousandsNumber(FLOAT64) { return g_hobbs.thousands; }
FLOAT64 HobbsHundredsNumber(FLOAT64) { return g_hobbs.hundreds; }
FLOAT64 HobbsTensNumber(FLOAT64) { return g_hobbs.tens; }
FLOAT64 HobbsUnitsNumber(FLOAT64) { return g_hobbs.units; }
FLOAT64 HobbsTenthsNumber(FLOAT64) { return engine::HobbsTenthsValue(g_hobbs); }

ELEMENT_STATIC_IMAGE hobbs_bezel = StaticImage(kHobbsBezel);
ELEMENT_ICON hobbs_frame = Icon<CentreCapValue>(kHobbsFrame, {0, 0}, 1);
ELEMENT_MOVING_IMAGE hobbs_drum =
    MovingImage<nullptr, HobbsDrum>(kHobbsDrumWindow, {74, 36}, {0, 0}, {0, 10});
// The four digit icons share one set of bitmaps and stand 16 pixels apart, from the units at x 59
// leftwards to the thousands at x 11.
ELEMENT_ICON hobbs_units = Icon<HobbsUnits>(kHobbsDigit0, {59, 36}, 10);
ELEMENT_ICON hobbs_tens = Icon<HobbsTens>(kHobbsDigit0, {43, 36}, 10);
ELEMENT_ICON hobbs_hundreds = Icon<HobbsHundreds>(kHobbsDigit0, {27, 36}, 10);
ELEMENT_ICON hobbs_thousands = Icon<HobbsThousands>(kHobbsDigit0, {11, 36}, 10);
ElementChain hobbs_elements(hobbs_bezel, hobbs_frame, hobbs_drum, hobbs_units, hobbs_tens,
                            hobbs_hundreds, hobbs_thousands);

// Highest digit first, as the tooltip strings them together: digits 0, 1, 2, 3 and a tenths value
// of 4 read "0123.4 hours".
MOUSE_ARG hobbsArgs[] = {
    MOUSE_NUMBER_ARG(HobbsThousandsNumber), MOUSE_NUMBER_ARG(HobbsHundredsNumber),
    MOUSE_NUMBER_ARG(HobbsTensNumber),      MOUSE_NUMBER_ARG(HobbsUnitsNumber),
    MOUSE_NUMBER_ARG(HobbsTenthsNumber),    MOUSE_ARG_END};
MOUSERECT hobbs_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 90, 64),
    MOUSE_TOOLTIP_ROW("Hobbsmeter: %1!1.0f!%2!1.0f!%3!1.0f!%4!1.0f!.%5!1.0f! hours", 5, hobbsArgs),
    MOUSE_LIST_END,
};

void HobbsGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      // Loaded before any update, so that the first tick continues from the stored hours and the
      // first save can't overwrite them with zeros.
      LoadHobbs();
      break;
    case PANEL_SERVICE_PRE_UPDATE: {
      // Covers everything after the bezel: the frame, the drum and the four digits. An element
      // added to the chain has to be counted in this limit.
      for (unsigned i = 1; i <= 6; ++i) ShowListElement(gauge->elements_list[0], i, IMAGE_HIDDEN);
      // The clock reading is cut to a whole second, as the tick takes an integer. The tick is
      // called on every update with power passed as a flag, so the model also hears about
      // unpowered seconds. Any nonzero panel power counts as on.
      const int second = TruncateToInt32(ReadToken(&g_clockSecond));
      // Saved at every tenth as well as at pre-kill: a host that ends without a pre-kill loses
      // at most the last six minutes.
      if (engine::HobbsTick(g_hobbs, second, ReadToken(&g_panelPower) != 0.0)) SaveHobbs();
      break;
    }
    case PANEL_SERVICE_PRE_KILL:
      // Keeps what has run since the last save in the update branch.
      SaveHobbs();
      break;
    default:
      break;
  }
}

}  // namespace

// Gauges with a null callback need no work of their own per update, since their elements fetch the
// values through their functions.
GAUGE_HEADER(MAP, 161, map1_elements, map1_mouse, nullptr);
GAUGE_HEADER(MAP2, 161, map2_elements, map2_mouse, nullptr);
GAUGE_HEADER(FF, 161, ff1_elements, ff1_mouse, nullptr);
GAUGE_HEADER(FF2, 161, ff2_elements, ff2_mouse, nullptr);
GAUGE_HEADER(TACH, 161, tach1_elements, tach1_mouse, nullptr);
GAUGE_HEADER(TACH2, 161, tach2_elements, tach2_mouse, nullptr);
GAUGE_HEADER(OIL, 161, oil1_elements, oil1_mouse, nullptr);
GAUGE_HEADER(OIL2, 161, oil2_elements, oil2_mouse, nullptr);
GAUGE_HEADER(CHT, 161, cht1_elements, cht1_mouse, nullptr);
GAUGE_HEADER(CHT2, 161, cht2_elements, cht2_mouse, nullptr);
GAUGE_HEADER(VAC, 167, vac_elements, vac_mouse, VacGaugeCallback);
GAUGE_HEADER(AMPS, 110, amps_elements, amps_mouse, nullptr);
GAUGE_HEADER(VOLTS, 19, volts_elements, volts_mouse, nullptr);
// Has no callback although it keeps state: the disc's angle advances when the sprite asks for it.
GAUGE_HEADER(PROPSYNC, 101, propsync_elements, propsync_mouse, nullptr);
// The callback is essential here, as it loads, advances and saves the counter; without it the
// digits would stay at zero.
GAUGE_HEADER(HOBBS, 90, hobbs_elements, hobbs_mouse, HobbsGaugeCallback);
GAUGE_HEADER(DEICEPRESS, 153, deice_elements, deice_mouse, DeicepressGaugeCallback);
GAUGE_HEADER(PROPAMPS, 128, propamps_elements, propamps_mouse, nullptr);
GAUGE_HEADER(FUELL, 167, fuell_elements, fuell_mouse, nullptr);
GAUGE_HEADER(FUELR, 167, fuelr_elements, fuelr_mouse, nullptr);
