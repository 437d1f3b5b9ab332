// The engine and trim controls: the throttle quadrant (THROT) with both engines' throttle,
// propeller and mixture levers and the pitch trim wheel, the elevator, rudder and aileron trims
// (and the virtual cockpit's two) and the cowl-flap levers. Clicks send the host's increment and
// decrement events; pictures and tooltips show the host's values (control_levers_model).
#include "frame/gauge_frame.h"
#include "frame/gauge_list.h"
#include "gauges/control_mouse.h"
#include "portable/control_levers_model.h"

namespace {

// A lever's first row: left and right clicks, repeat while held, the wheel; its second row (of
// size 0) the repeat alone. The pitch wheels' first rows lack the wheel bit; the cowl flaps have
// clicks and the wheel only.
constexpr FLAGS32 kLeverFlags =
    MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT | MOUSE_WHEEL_FLIP;
// Also the flags of the second row for the levers and the side trims, which is why a change here
// reaches more than the pitch wheels.
constexpr FLAGS32 kPitchWheelFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT;
constexpr FLAGS32 kCowlFlapFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_WHEEL_FLIP;
// The values pin down the single bits: the lever and pitch flags differ by 0x00010000, the wheel
// bit, and the lever and cowl-flap flags by 0x00200000, the repeat. A changed host constant stops
// the build here.
static_assert(kLeverFlags == 0xA0210000u && kPitchWheelFlags == 0xA0200000u &&
                  kCowlFlapFlags == 0xA0010000u,
              "the controls' mouse flags");

// --- shared state: the trim wheels ---

TrimWheel g_elevatorWheel;  // THROT, ELEVTRM, VC_ELEVTRM
// RUDTRM steps this wheel; VCRUDTRM hides its own wheel picture and leaves the state alone.
TrimWheel g_rudderWheel;    // RUDTRM, VCRUDTRM

TokenVar g_elevatorTrim = TOKEN_VAR(Token::ELEVATOR_TRIM);
TokenVar g_rudderTrim = TOKEN_VAR(Token::RUDDER_TRIM);
TokenVar g_aileronTrim = TOKEN_VAR(Token::AILERON_TRIM);
TokenVar g_autopilot = TOKEN_VAR(Token::AUTOPILOT_ACTIVE);

// Selects one of the wheel icon's 9 pictures.
double ElevatorWheelFrame() { return g_elevatorWheel.frame; }
double RudderWheelFrame() { return g_rudderWheel.frame; }
// Scaled to match kTrimTravel, whose ends are 27 and -27. The rudder's indicator uses the raw
// token instead, since kRudderTravel is in the token's own units.
double ElevatorIndicatorValue() { return ReadToken(&g_elevatorTrim) * kElevatorIndicatorScale; }
double RudderIndicatorValue() { return ReadToken(&g_rudderTrim); }
PCSTRINGZ PitchWheelTooltipText() { return PitchWheelText(ReadToken(&g_autopilot)); }

// While the autopilot flies the pitch, the wheel's area shows no cursor and the wheel stands.
void PitchWheelUpdate(MOUSERECT* pitchArea) {
  // Returning here leaves both the frame and the last trim as they were, so trim moved by the
  // autopilot doesn't turn the wheel while it is engaged.
  if (ReadToken(&g_autopilot) == 1.0) {
    pitchArea->cursor = CURSOR_NONE;
    return;
  }
  // Set at each update, because the branch above leaves the area without a cursor and nothing else
  // restores it.
  pitchArea->cursor = CURSOR_UPARROW;
  TrimWheelStep(&g_elevatorWheel, ReadToken(&g_elevatorTrim));
}

// --- THROT ---

namespace throt {

// The order follows the slider elements, not the engine numbers: throttles 1 and 2, then
// propellers 2 and 1, then mixtures 2 and 1. The functions below index it accordingly, so index 2
// is engine 2's propeller and index 3 is engine 1's.
TokenVar levers[] = {
    TOKEN_VAR(Token::ENGINE1_THROTTLE_LEVER_POS),  TOKEN_VAR(Token::ENGINE2_THROTTLE_LEVER_POS),
    TOKEN_VAR(Token::ENGINE2_PROPELLER_LEVER_POS), TOKEN_VAR(Token::ENGINE1_PROPELLER_LEVER_POS),
    TOKEN_VAR(Token::ENGINE2_MIXTURE_LEVER_POS),   TOKEN_VAR(Token::ENGINE1_MIXTURE_LEVER_POS)};

double Throttle1() { return ThrottleLeverValue(ReadToken(&levers[0])); }
double Throttle2() { return ThrottleLeverValue(ReadToken(&levers[1])); }
double Propeller2() { return PropellerLeverValue(ReadToken(&levers[2])); }
double Propeller1() { return PropellerLeverValue(ReadToken(&levers[3])); }
double Mixture2() { return MixtureLeverValue(ReadToken(&levers[4])); }
double Mixture1() { return MixtureLeverValue(ReadToken(&levers[5])); }

constexpr FLOAT64 kLeverScale = 4.0;  // pixels per slider value
// For the axis along which a moving image stands still.
const ValueRange kNoTravel = {0, 0};
// The larger value comes first, so the indicator runs the opposite way from one whose range is
// given in rising order, such as the rudder's.
const ValueRange kTrimTravel = {27, -27};

ELEMENT_STATIC_IMAGE background = StaticImage(16512);
// The levers move along the vertical axis alone: the horizontal one has no value function and a
// scale of 0. At 4 pixels per unit, a change of 10 in the lever value moves the knob 40 pixels.
ELEMENT_SLIDER throttle1 = Slider<nullptr, Throttle1>(16688, {24, 56}, 0.0, kLeverScale);
ELEMENT_SLIDER throttle2 = Slider<nullptr, Throttle2>(16704, {140, 56}, 0.0, kLeverScale);
ELEMENT_SLIDER propeller2 = Slider<nullptr, Propeller2>(16672, {373, 169}, 0.0, kLeverScale);
ELEMENT_SLIDER propeller1 = Slider<nullptr, Propeller1>(16656, {293, 169}, 0.0, kLeverScale);
ELEMENT_SLIDER mixture2 = Slider<nullptr, Mixture2>(16640, {501, 147}, 0.0, kLeverScale);
ELEMENT_SLIDER mixture1 = Slider<nullptr, Mixture1>(16528, {451, 147}, 0.0, kLeverScale);
// The 9 is the number of pictures in the wheel's bitmap, and ElevatorWheelFrame must stay within
// it.
ELEMENT_ICON pitchWheel = Icon<ElevatorWheelFrame>(13440, {14, 371}, 9);
ELEMENT_ICON wheelOverlay = Icon<nullptr>(13328, {60, 371}, 1);
// The horizontal function is null and its range is kNoTravel; the trim moves the mark vertically.
ELEMENT_MOVING_IMAGE trimIndicator =
    MovingImage<nullptr, ElevatorIndicatorValue>(13344, {68, 441}, kNoTravel, kTrimTravel);
// Overlay and indicator come after the wheel, so they are drawn on top of it.
ElementChain elements(background, throttle1, throttle2, propeller2, propeller1, mixture2, mixture1,
                      pitchWheel, wheelOverlay, trimIndicator);

// Tooltip arguments 1-6 the levers in percent, 7 the elevator trim in degrees, 8 the pitch text.
MOUSE_ARG args[] = {
    MOUSE_TOKEN_ARG(Token::ENGINE1_THROTTLE_LEVER_POS, kLeverPercent),
    MOUSE_TOKEN_ARG(Token::ENGINE1_PROPELLER_LEVER_POS, kLeverPercent),
    MOUSE_TOKEN_ARG(Token::ENGINE1_MIXTURE_LEVER_POS, kLeverPercent),
    MOUSE_TOKEN_ARG(Token::ENGINE2_THROTTLE_LEVER_POS, kLeverPercent),
    MOUSE_TOKEN_ARG(Token::ENGINE2_PROPELLER_LEVER_POS, kLeverPercent),
    MOUSE_TOKEN_ARG(Token::ENGINE2_MIXTURE_LEVER_POS, kLeverPercent),
    MOUSE_TOKEN_ARG(Token::ELEVATOR_TRIM, kElevatorTrimDegrees),
    MOUSE_STRING_ARG(PitchWheelTooltipText),
    MOUSE_ARG_END,
};

// Each area in its own parent row: the pitch wheel's place is given; each lever's parent covers
// its knob's upper travel, the areas for both levers of a kind lie between and below the pairs.
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 569, 500),
    MOUSE_PARENT_ROW(9, 371, 81, 303),
    MOUSE_TOOLTIP_ROW("Elevator Trim (%7!2.3f!\xB0)\n%8!s!", 8, args),
    CONTROL_ROWS(81, 303, kPitchWheelFlags, kPitchWheelFlags, KeyEvent::KEY_ELEV_TRIM_DN,
                 KeyEvent::KEY_ELEV_TRIM_UP),
    MOUSE_END_PARENT_ROW,
    MOUSE_PARENT_ROW(24, 56, 80, 100),
    MOUSE_TOOLTIP_ROW("Throttle Lever 1 (%1!3.0f!%% )", 8, args),
    CONTROL_ROWS(80, 100, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_THROTTLE1_DECR,
                 KeyEvent::KEY_THROTTLE1_INCR),
    MOUSE_END_PARENT_ROW,
    MOUSE_PARENT_ROW(140, 56, 80, 100),
    MOUSE_TOOLTIP_ROW("Throttle Lever 2 (%4!3.0f!%% )", 8, args),
    CONTROL_ROWS(80, 100, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_THROTTLE2_DECR,
                 KeyEvent::KEY_THROTTLE2_INCR),
    MOUSE_END_PARENT_ROW,
    MOUSE_PARENT_ROW(293, 169, 70, 100),
    MOUSE_TOOLTIP_ROW("Propeller Lever 1 (%2!3.0f!%% )", 8, args),
    CONTROL_ROWS(70, 100, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_PROP_PITCH1_DECR,
                 KeyEvent::KEY_PROP_PITCH1_INCR),
    MOUSE_END_PARENT_ROW,
    MOUSE_PARENT_ROW(373, 169, 70, 100),
    MOUSE_TOOLTIP_ROW("Propeller Lever 2 (%5!3.0f!%% )", 8, args),
    CONTROL_ROWS(70, 100, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_PROP_PITCH2_DECR,
                 KeyEvent::KEY_PROP_PITCH2_INCR),
    MOUSE_END_PARENT_ROW,
    MOUSE_PARENT_ROW(451, 147, 70, 100),
    MOUSE_TOOLTIP_ROW("Mixture Lever 1 (%3!3.0f!%% )", 8, args),
    CONTROL_ROWS(70, 100, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_MIXTURE1_DECR,
                 KeyEvent::KEY_MIXTURE1_INCR),
    MOUSE_END_PARENT_ROW,
    MOUSE_PARENT_ROW(499, 147, 70, 100),
    MOUSE_TOOLTIP_ROW("Mixture Lever 2 (%6!6.0f!%% )", 8, args),
    CONTROL_ROWS(70, 100, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_MIXTURE2_DECR,
                 KeyEvent::KEY_MIXTURE2_INCR),
    MOUSE_END_PARENT_ROW,
    MOUSE_PARENT_ROW(82, 170, 80, 100),
    MOUSE_TOOLTIP_ROW("Throttle Lever (%1!3.0f!%% / %4!3.0f!%% )", 8, args),
    CONTROL_ROWS(80, 100, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_THROTTLE_DECR,
                 KeyEvent::KEY_THROTTLE_INCR),
    MOUSE_END_PARENT_ROW,
    MOUSE_PARENT_ROW(333, 285, 80, 100),
    MOUSE_TOOLTIP_ROW("Propeller Lever (%2!3.0f!%% / %5!3.0f!%% )", 8, args),
    CONTROL_ROWS(80, 100, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_PROP_PITCH_DECR,
                 KeyEvent::KEY_PROP_PITCH_INCR),
    MOUSE_END_PARENT_ROW,
    MOUSE_PARENT_ROW(466, 260, 80, 100),
    CONTROL_ROWS(80, 100, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_MIXTURE_DECR,
                 KeyEvent::KEY_MIXTURE_INCR),
    MOUSE_END_PARENT_ROW,
    MOUSE_LIST_END,
};
// Counts the rows before it: 0 the gauge's parent, 1 the pitch wheel's parent, 2 its tooltip, 3
// the first control row. A row added ahead of it moves the index, and the update would then set
// the cursor of the wrong area.
MOUSERECT* const pitchArea = &mouse[3];

void ThrotGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  // The levers need nothing here, since their sliders read the tokens themselves; only the pitch
  // wheel keeps state between updates.
  if (service == PANEL_SERVICE_PRE_UPDATE) PitchWheelUpdate(pitchArea);
}

}  // namespace throt

// --- ELEVTRM, VC_ELEVTRM ---

namespace elevtrm {

ELEMENT_STATIC_IMAGE background = StaticImage(13312);
// The same bitmaps as on the quadrant. The overlay sits 46 pixels to the right of the wheel and
// the indicator 70 below its top, as there, so the three should be moved together.
ELEMENT_ICON wheel = Icon<ElevatorWheelFrame>(13440, {1, 189}, 9);
ELEMENT_ICON wheelOverlay = Icon<nullptr>(13328, {47, 189}, 1);
ELEMENT_MOVING_IMAGE trimIndicator = MovingImage<nullptr, ElevatorIndicatorValue>(
    13344, {54, 259}, throt::kNoTravel, throt::kTrimTravel);
ElementChain elements(background, wheel, wheelOverlay, trimIndicator);

// The tooltip's arguments are numbered within this array: degrees are %1 and the text %2 here, but
// %7 and %8 on the quadrant.
MOUSE_ARG args[] = {MOUSE_TOKEN_ARG(Token::ELEVATOR_TRIM, kElevatorTrimDegrees),
                    MOUSE_STRING_ARG(PitchWheelTooltipText), MOUSE_ARG_END};
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 189, 303),
    MOUSE_TOOLTIP_ROW("Elevator Trim (%1!2.3f!\xB0)\n%2!s!", 2, args),
    CONTROL_ROWS(189, 303, kPitchWheelFlags, kPitchWheelFlags, KeyEvent::KEY_ELEV_TRIM_DN,
                 KeyEvent::KEY_ELEV_TRIM_UP),
    MOUSE_LIST_END,
};

void ElevtrmGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      // Gives the wheel the present trim as its previous reading, so the first step compares
      // against a real value and not the initial one. The state is shared, so this also serves the
      // wheel on THROT.
      g_elevatorWheel.lastTrim = ReadToken(&g_elevatorTrim);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      // Row 2 is the first control row, after the parent and the tooltip. THROT uses index 3
      // because its wheel has a parent of its own.
      PitchWheelUpdate(&mouse[2]);
      break;
    default:
      break;
  }
}

}  // namespace elevtrm

namespace vc_elevtrm {

ELEMENT_STATIC_IMAGE background = StaticImage(13312);
ELEMENT_ICON wheel = Icon<ElevatorWheelFrame>(13440, {1, 189}, 9);
ELEMENT_ICON wheelOverlay = Icon<nullptr>(13328, {47, 189}, 1);
ELEMENT_MOVING_IMAGE trimIndicator = MovingImage<nullptr, ElevatorIndicatorValue>(
    13344, {54, 259}, throt::kNoTravel, throt::kTrimTravel);
// The wheel and its overlay stay in the chain at positions 1 and 2, which the callback hides; the
// indicator at 3 remains in view.
ElementChain elements(background, wheel, wheelOverlay, trimIndicator);

MOUSE_ARG args[] = {MOUSE_TOKEN_ARG(Token::ELEVATOR_TRIM, kElevatorTrimDegrees), MOUSE_ARG_END};
// A tooltip but no control rows, so this gauge sends no trim events.
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 189, 303),
    MOUSE_TOOLTIP_ROW("Elevator Trim (%1!f!\xB0)", 1, args),
    MOUSE_LIST_END,
};

// The virtual cockpit shows only the indicator: its model turns the wheel.
void VcElevtrmGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  // Hidden at each pre-update; the shared wheel state isn't touched, so THROT and ELEVTRM are
  // unaffected.
  HideListElement(elements.first, 1, IMAGE_HIDDEN);
  HideListElement(elements.first, 2, IMAGE_HIDDEN);
}

}  // namespace vc_elevtrm

// --- RUDTRM, VCRUDTRM ---

const ValueRange kRudderTravel = {-0.17, 0.17};

namespace rudtrm {

ELEMENT_STATIC_IMAGE background = StaticImage(16784);
ELEMENT_ICON plate = Icon<nullptr>(16896, {4, 3}, 1);
ELEMENT_ICON wheel = Icon<RudderWheelFrame>(16752, {7, 39}, 9);
// Here the trim moves the mark sideways: the value function and kRudderTravel are in the
// horizontal place and the vertical one has no travel, the reverse of the elevator's indicator.
ELEMENT_MOVING_IMAGE trimIndicator =
    MovingImage<RudderIndicatorValue, nullptr>(16912, {47, 27}, kRudderTravel, throt::kNoTravel);
ElementChain elements(background, plate, wheel, trimIndicator);

MOUSE_ARG args[] = {MOUSE_TOKEN_ARG(Token::RUDDER_TRIM, kSideTrimDegrees), MOUSE_ARG_END};
// The control rows cover the whole 229 by 98 face, so a click needn't be on the wheel.
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 229, 98),
    MOUSE_TOOLTIP_ROW("Rudder Trim (%1!2.3f!\xB0)", 1, args),
    CONTROL_ROWS(229, 98, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_RUDDER_TRIM_LEFT,
                 KeyEvent::KEY_RUDDER_TRIM_RIGHT),
    MOUSE_LIST_END,
};

void RudtrmGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  // The one place where the rudder wheel moves on; its picture stands still while this gauge isn't
  // being updated.
  if (service == PANEL_SERVICE_PRE_UPDATE) TrimWheelStep(&g_rudderWheel, ReadToken(&g_rudderTrim));
}

}  // namespace rudtrm

namespace vcrudtrm {

ELEMENT_STATIC_IMAGE background = StaticImage(16784);
ELEMENT_ICON plate = Icon<nullptr>(16896, {4, 3}, 1);
ELEMENT_ICON wheel = Icon<RudderWheelFrame>(16752, {7, 39}, 9);
ELEMENT_MOVING_IMAGE trimIndicator =
    MovingImage<RudderIndicatorValue, nullptr>(16912, {47, 27}, kRudderTravel, throt::kNoTravel);
ElementChain elements(background, plate, wheel, trimIndicator);
// Just the parent row: this gauge has neither tooltip nor click area.
MOUSERECT mouse[] = {MOUSE_PARENT_ROW(0, 0, 229, 98), MOUSE_LIST_END};

void VcrudtrmGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  // The wheel is element 2 here, after the background and the plate. VC_ELEVTRM has no plate, so
  // its wheel is element 1.
  if (service == PANEL_SERVICE_PRE_UPDATE) HideListElement(elements.first, 2, IMAGE_HIDDEN);
}

}  // namespace vcrudtrm

// --- AILTRM ---

namespace ailtrm {

// The needle gets its own function, while the sprite below names the same token directly, so both
// follow the aileron trim.
double NeedleValue() { return AileronTrimNeedleValue(ReadToken(&g_aileronTrim)); }

// Each point is where the needle aims for a given value, seen from the pivot at (82, 82). Zero
// points almost level to the right; 0.17 lies 47 pixels higher and -0.17 as much lower, about 30
// degrees each way. Moving the pivot alone would skew these angles.
NONLINEARITY calibration[] = {{{163, 36}, 0.17, 0}, {{163, 83}, 0.0, 0}, {{163, 130}, -0.17, 0}};
ELEMENT_STATIC_IMAGE background = StaticImage(12544);
ELEMENT_NEEDLE needle = Needle<NeedleValue>(12576, {82, 82}, {8, 8}, calibration);
// The horizontal and vertical functions are null with scales of 0, so the sprite stays in place
// and the trim acts through the last scale, 1.0.
ELEMENT_SPRITE sprite =
    Sprite<nullptr, nullptr, Token::AILERON_TRIM>(12560, {0, 0}, {82, 82}, 0.0, 0.0, 1.0);
ElementChain elements(background, needle, sprite);

MOUSE_ARG args[] = {MOUSE_TOKEN_ARG(Token::AILERON_TRIM, kSideTrimDegrees), MOUSE_ARG_END};
// The events are given right first, then left, the reverse of the order in RUDTRM's rows.
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 163, 163),
    MOUSE_TOOLTIP_ROW("Aileron Trim (%1!2.3f!\xB0)", 1, args),
    CONTROL_ROWS(163, 163, kLeverFlags, kPitchWheelFlags, KeyEvent::KEY_AILERON_TRIM_RIGHT,
                 KeyEvent::KEY_AILERON_TRIM_LEFT),
    MOUSE_LIST_END,
};

}  // namespace ailtrm

// --- COWLF1, COWLF2 ---

TokenVar g_cowlFlaps[] = {TOKEN_VAR(Token::RECIP_ENGINE1_COWL_FLAP_POS),
                          TOKEN_VAR(Token::RECIP_ENGINE2_COWL_FLAP_POS)};
// Slider takes its value function as a template argument, so each engine needs a function of its
// own in place of one with an index.
double CowlFlap1() { return CowlFlapLeverValue(ReadToken(&g_cowlFlaps[0])); }
double CowlFlap2() { return CowlFlapLeverValue(ReadToken(&g_cowlFlaps[1])); }

}  // namespace

// The parts go into a namespace named after the gauge, so both uses can have their own background,
// lever and mouse, while GAUGE_HEADER stands outside at file scope. VALUE moves the lever and
// TOKEN feeds the tooltip; they are passed separately and must name the same engine. With a scale
// of 1.0, VALUE is the lever's travel in pixels.
#define COWL_FLAP_GAUGE(NAME, VALUE, TOKEN, TOOLTIP, LEFT, RIGHT)                 \
  namespace {                                                                     \
  namespace cowl_##NAME {                                                         \
    ELEMENT_STATIC_IMAGE background = StaticImage(12592);                         \
    ELEMENT_SLIDER lever = Slider<nullptr, VALUE>(12608, {1, 1}, 0.0, 1.0);       \
    ElementChain elements(background, lever);                                     \
    MOUSE_ARG args[] = {MOUSE_TOKEN_ARG(TOKEN, kCowlFlapPercent), MOUSE_ARG_END}; \
    MOUSERECT mouse[] = {                                                         \
        MOUSE_PARENT_ROW(0, 0, 51, 160),                                          \
        MOUSE_TOOLTIP_ROW(TOOLTIP, 1, args),                                      \
        CONTROL_ROWS(51, 160, kCowlFlapFlags, kCowlFlapFlags, LEFT, RIGHT),       \
        MOUSE_LIST_END,                                                           \
    };                                                                            \
  }                                                                               \
  }                                                                               \
  GAUGE_HEADER(NAME, 51, cowl_##NAME::elements, cowl_##NAME::mouse, nullptr)

GAUGE_HEADER(THROT, 569, throt::elements, throt::mouse, throt::ThrotGaugeCallback);
// No callback: the needle and the sprite read the trim themselves, and there is no wheel to step.
GAUGE_HEADER(AILTRM, 163, ailtrm::elements, ailtrm::mouse, nullptr);
// The increase event goes first here, whereas the throttle, propeller and mixture rows put the
// decrease first.
COWL_FLAP_GAUGE(COWLF1, CowlFlap1, Token::RECIP_ENGINE1_COWL_FLAP_POS,
                "Cowl Flaps Engine 1 %1!3.0f! %%", KeyEvent::KEY_INC_COWL_FLAPS1,
                KeyEvent::KEY_DEC_COWL_FLAPS1);
// Differs from COWLF1 in its value function, token, text and events; all five must be switched
// together when copying a gauge to another engine.
COWL_FLAP_GAUGE(COWLF2, CowlFlap2, Token::RECIP_ENGINE2_COWL_FLAP_POS,
                "Cowl Flaps Engine 2 %1!3.0f! %%", KeyEvent::KEY_INC_COWL_FLAPS2,
                KeyEvent::KEY_DEC_COWL_FLAPS2);
// Steps the same elevator wheel as THROT, so the two gauges show the same frame.
GAUGE_HEADER(ELEVTRM, 123, elevtrm::elements, elevtrm::mouse, elevtrm::ElevtrmGaugeCallback);
GAUGE_HEADER(RUDTRM, 123, rudtrm::elements, rudtrm::mouse, rudtrm::RudtrmGaugeCallback);
GAUGE_HEADER(VCRUDTRM, 123, vcrudtrm::elements, vcrudtrm::mouse, vcrudtrm::VcrudtrmGaugeCallback);
GAUGE_HEADER(VC_ELEVTRM, 123, vc_elevtrm::elements, vc_elevtrm::mouse,
             vc_elevtrm::VcElevtrmGaugeCallback);
