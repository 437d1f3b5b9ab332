// ADI (the attitude indicator with the flight director's command bars and the radio
// altimeter's decision-height lamp) and SADI (the standby attitude indicator with its adjustable
// aircraft symbol). Each card is a sprite seen through its window: the horizon card turns with
// the bank, the pitch card inside it moves with the pitch along its own turned axis.
#include "gauges/instrument_gauge_common.h"
#include "gauges/radio_gauge_common.h"
#include "instruments/attitude_model.h"

namespace {

double Shown() { return 0.0; }

// --- ADI ----------------------------------------------------------------------------------

namespace adi {

enum : ID {
  kCase = 19560,
  kHorizon = 5968,    // window; the card is 5969
  kPitchCard = 5904,  // window; the card is 5905
  kCommandBars = 5952,
  kSymbol = 5888,
  kCover = 5936,
  kDhLamp = 14432,
};
enum : unsigned { kBarsIndex = 3, kCoverIndex = 5, kDhLampIndex = 6 };
constexpr PIXPOINT kCentre = {135, 125};
constexpr double kPixelsPerDegree = 1.7;
constexpr UINT32 kAdiWindow = 12000;

TokenVar g_pitch = TOKEN_VAR(Token::ATTITUDE_INDICATOR_PITCH_DEGREES);
TokenVar g_bank = TOKEN_VAR(Token::ATTITUDE_INDICATOR_BANK_DEGREES);
TokenVar g_directorOn = TOKEN_VAR(Token::FLIGHT_DIRECTOR_ACTIVE);
TokenVar g_commandPitch = TOKEN_VAR(Token::FLIGHT_DIRECTOR_PITCH);
TokenVar g_commandBank = TOKEN_VAR(Token::FLIGHT_DIRECTOR_BANK);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

double g_coverAdi = 0.0;

double BankValue() { return CardTurn(ReadToken(&g_bank)); }
double PitchValue() { return AttitudePitch(ReadToken(&g_pitch)); }
double BarsPitch() { return CommandBarsPitch(ReadToken(&g_pitch), ReadToken(&g_commandPitch)); }
double BarsTurn() { return CommandBarsTurn(ReadToken(&g_bank), ReadToken(&g_commandBank)); }

ELEMENT_STATIC_IMAGE g_case = StaticImage(kCase);
ELEMENT_SPRITE g_horizon =
    Sprite<nullptr, nullptr, BankValue>(kHorizon, kCentre, {120, 120}, 0, 0, -1.0);
ELEMENT_SPRITE g_pitchCard = Sprite<nullptr, PitchValue, BankValue>(kPitchCard, kCentre, {125, 125},
                                                                    0, kPixelsPerDegree, -1.0);
ELEMENT_SPRITE g_bars = Sprite<nullptr, BarsPitch, BarsTurn>(kCommandBars, kCentre, {75, 19}, 0,
                                                             kPixelsPerDegree, -1.0);
ELEMENT_ICON g_symbol = Icon<Shown>(kSymbol, {0, 0}, 1);
ELEMENT_STATIC_IMAGE g_cover = StaticImage(kCover, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_dhLampIcon = Icon<Shown>(kDhLamp, {240, 8}, 1);
ElementChain g_elements(g_case, g_horizon, g_pitchCard, g_bars, g_symbol, g_cover, g_dhLampIcon);

MOUSE_ARG g_tooltipArgs[] = {MOUSE_TOKEN_ARG(Token::ATTITUDE_INDICATOR_PITCH_DEGREES, -1.0),
                             MOUSE_TOKEN_ARG(Token::ATTITUDE_INDICATOR_BANK_DEGREES, 1.0),
                             MOUSE_ARG_END};
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 271, 251),
    MOUSE_TOOLTIP_ROW("Attitude Indicator", 2, g_tooltipArgs),
    MOUSE_FUNCTION_HELP_ROW(0, 0, 271, 251, CURSOR_HAND, 43789,
                            MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE,
                            (WindowOrCoverMouse<&g_coverAdi, kAdiWindow>)),
    MOUSE_LIST_END,
};

void AdiUpdate() {
  PELEMENT_HEADER chain = g_elements.first;
  const double directorOn = ReadToken(&g_directorOn);
  ShowCovered(chain, g_coverAdi, kCoverIndex, 1, 4);
  if (g_coverAdi != 1.0) ShowElementIf(chain, kBarsIndex, directorOn == 1.0);
  ShowElementIf(chain, kDhLampIndex, ReadToken(&g_electrical) == 1.0 && g_dhLamp == 1.0);
}

void AdiGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE) AdiUpdate();
}

}  // namespace adi

// --- SADI ---------------------------------------------------------------------------------

namespace sadi {

enum : ID {
  kCase = 19580,
  kFace = 6176,
  kCard = 6032,       // window; the card is 6033
  kPitchCard = 6000,  // window; the card is 6001
  kSymbol = 6144,
  kBezel = 6192,
  kOffFlag = 6160,
  kKnob = 5984,
};
enum : unsigned { kOffFlagIndex = 6 };
constexpr PIXPOINT kCentre = {142, 120};
constexpr double kPixelsPerDegree = 2.5;
constexpr double kSymbolPixelsPerStep = -1.5;  // up for a higher setting
// The symbol bitmap's top left at setting 0: at the start setting it sits level with the
// window's centre.
constexpr PIXPOINT kSymbolAtZero = {82, 142};

TokenVar g_pitch = TOKEN_VAR(Token::PLANE_PITCH_DEGREES);
TokenVar g_bank = TOKEN_VAR(Token::PLANE_BANK_DEGREES);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

double g_aircraftSymbol = kAircraftSymbolStart;

double BankValue() { return CardTurn(ReadToken(&g_bank)); }
double PitchValue() { return AttitudePitch(ReadToken(&g_pitch)); }
double SymbolValue() { return g_aircraftSymbol; }

void KnobMouse(PPIXPOINT, FLAGS32 flags) {
  g_aircraftSymbol = AircraftSymbolStep(g_aircraftSymbol, flags & MOUSE_RIGHTSINGLE ? -1 : 1);
}
void KnobSecondMouse(PPIXPOINT, FLAGS32) {
  g_aircraftSymbol = AircraftSymbolStep(g_aircraftSymbol, -1);
}

ELEMENT_STATIC_IMAGE g_case = StaticImage(kCase);
ELEMENT_STATIC_IMAGE g_face = StaticImage(kFace, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_SPRITE g_card = Sprite<nullptr, nullptr, BankValue>(kCard, kCentre, {100, 100}, 0, 0, -1.0);
// The pitch card turns with the card as well: a ladder held level in a bank would show a
// wrong attitude.
ELEMENT_SPRITE g_pitchCard = Sprite<nullptr, PitchValue, BankValue>(kPitchCard, kCentre, {131, 131},
                                                                    0, kPixelsPerDegree, -1.0);
ELEMENT_SLIDER g_symbol =
    Slider<nullptr, SymbolValue>(kSymbol, kSymbolAtZero, 0.0, kSymbolPixelsPerStep);
ELEMENT_ICON g_bezel = Icon<Shown>(kBezel, {0, 0}, 1);
ELEMENT_ICON g_offFlag = Icon<Shown>(kOffFlag, {80, 62}, 1);
ELEMENT_ICON g_knob = Icon<Shown>(kKnob, {120, 235}, 1);
ElementChain g_elements(g_case, g_face, g_card, g_pitchCard, g_symbol, g_bezel, g_offFlag, g_knob);

MOUSE_ARG g_tooltipArgs[] = {MOUSE_TOKEN_ARG(Token::PLANE_PITCH_DEGREES, -1.0),
                             MOUSE_TOKEN_ARG(Token::PLANE_BANK_DEGREES, 1.0), MOUSE_ARG_END};
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_HELP_ROW(0, 0, 285, 285, 43789),
    MOUSE_TOOLTIP_ROW("Attitude Indicator", 2, g_tooltipArgs),
    MOUSE_TOOLTIP_ROW("Aircraft Indicator Adjust Knob", 0, nullptr),
    MOUSE_FUNCTION_ROW(120, 235, 50, 50, CURSOR_HAND, 0xA0210000, KnobMouse),
    MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_HAND, 0xA0210000, KnobSecondMouse),
    MOUSE_LIST_END,
};

void SadiGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE)
    ShowElementIf(g_elements.first, kOffFlagIndex, ReadToken(&g_electrical) != 1.0);
}

}  // namespace sadi

}  // namespace

GAUGE_HEADER(ADI, 271, adi::g_elements, adi::g_mouse, adi::AdiGaugeCallback);
GAUGE_HEADER(SADI, 285, sadi::g_elements, sadi::g_mouse, sadi::SadiGaugeCallback);
