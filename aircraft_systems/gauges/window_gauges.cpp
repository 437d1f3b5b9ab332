// The view click-spots (CS_*), the two clocks, the tail-number plates, the placards and window
// texts, COVERUP and QUICKSWITCH. What the spots do is portable/click_spots' tables; the clock's
// modes and timers are portable/clock_model.
#include <cstdio>

#include "frame/gauge_frame.h"
#include "portable/calculator.h"
#include "portable/click_spots.h"
#include "portable/clock_model.h"
#include "systems/load_options.h"

namespace {

using click_spots::kClickSpotTable;
using click_spots::kPanelTidyTable;

enum : ID {
  kClockFace = 20200,
  kAtcidPlate = 20210,
  kVcAtcidPlate = 20211,
  kPlacard1 = 8832,
  kPlacard2 = 8848,
  kPlacard3 = 8960,
  kRightWindowText = 14112,
  kLeftWindowText = 14128,
  kCoverUp = 17536,
  kQuickSwitch = 17744,
  kQuickSwitchIcon = 17760,
};

// Either button works a spot, and no handler below reads the flags, so left and right clicks do
// the same thing.
const FLAGS32 kAnyClick = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;

// --- click-spots: row N of the click table ---

template <int Row>
void ClickSpotMouse(PPIXPOINT, FLAGS32) {
  // The mouse callback's signature has no room for data of its own, so the row number is a
  // template argument: each spot gets its own function, bound to one row at compile time.
  const click_spots::ClickSpotRow& row = kClickSpotTable[Row];
  // The action decides how the row's target is read: as a key event, sent with value 0, or else as
  // the id of the panel window to toggle. A target is only meaningful together with its action.
  if (row.action == click_spots::SpotAction::kSendEvent)
    PanelSendKeyEvent(row.target, 0);
  else
    QVX_PANEL_DO(panel_window_toggle, row.target);
}

// Builds one spot's parts in a namespace of its own, so every spot can use the same names (image,
// elements, mouse) and CLICK_SPOT_HEADER can find them from NAME alone. The image comes before the
// chain because the chain is constructed from it. The tooltip and the click action are taken from
// the same ROW, so they can't drift apart, and the assert stops a row past 20 at compile time.
#define CLICK_SPOT(NAME, ROW)                                                                     \
  namespace spot_##NAME {                                                                         \
    static_assert(ROW < 21, "a row of the click table");                                          \
    ELEMENT_STATIC_IMAGE image = StaticImage(kTransparentBitmap, {0, 0}, IMAGE_USE_TRANSPARENCY); \
    ElementChain elements(image);                                                                 \
    MOUSERECT mouse[] = {                                                                         \
        MOUSE_PARENT_ROW(0, 0, 100, 100),                                                         \
        MOUSE_TOOLTIP_ROW(kClickSpotTable[ROW].tooltip, 0, nullptr),                              \
        MOUSE_FUNCTION_ROW(0, 0, 100, 100, CURSOR_HAND, kAnyClick, ClickSpotMouse<ROW>),          \
        MOUSE_LIST_END,                                                                           \
    };                                                                                            \
  }

// The number is an index into the click table, not an id. Reordering the table without renumbering
// here would give spots each other's tooltips and targets.
CLICK_SPOT(CS_FLT, 0)
CLICK_SPOT(CS_LT, 1)
CLICK_SPOT(CS_RLT, 2)
CLICK_SPOT(CS_REAR, 3)
CLICK_SPOT(CS_RRT, 4)
CLICK_SPOT(CS_RT, 5)
CLICK_SPOT(CS_FRT, 6)
CLICK_SPOT(CS_MAIN, 7)
CLICK_SPOT(CS_MAINL, 8)
CLICK_SPOT(CS_MAINL2, 9)
CLICK_SPOT(CS_MAINLL, 10)
CLICK_SPOT(CS_MAINR, 11)
CLICK_SPOT(CS_MAINR2, 12)
CLICK_SPOT(CS_MAINRL, 13)
CLICK_SPOT(CS_FUEL, 14)
CLICK_SPOT(CS_THROT, 15)
CLICK_SPOT(CS_SWITCH, 16)
CLICK_SPOT(CS_CLOCK, 17)
CLICK_SPOT(CS_GPS, 18)
CLICK_SPOT(CS_STACK, 19)
CLICK_SPOT(CS_CONFIG, 20)

void CsStackGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  // The service is tested first, so the short circuit keeps TakeStackOpen from being called for
  // services other than the pre-update. It works on g_tidy, the state the panel-open tidiers also
  // use, which lets a tidier's run affect what this gauge opens later.
  if (service == PANEL_SERVICE_PRE_UPDATE && click_spots::TakeStackOpen(click_spots::g_tidy))
    QVX_PANEL_DO(panel_window_open_ident, 15000);
}

// Works as the stack's callback does, but also passes in the load option, read afresh at each
// pre-update. Any non-zero noShowConfig counts as true.
void CsConfigGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE &&
      click_spots::TakeConfigOpen(click_spots::g_tidy, g_aircraftOptions.noShowConfig != 0))
    QVX_PANEL_DO(panel_window_open_ident, 17000);
}

// --- the four panel-open tidiers: row N of the tidy table, no click area ---

template <int Row>
void PanelTidyCallback(PGAUGEHDR, SINT32 service, UINT32) {
  // Acts on the panel-open service alone, so the tidying runs once for each opening and not on
  // every update.
  if (service != PANEL_SERVICE_PANEL_OPEN) return;
  // PanelOpenTidy works out what to do from this row and the shared g_tidy, and the calls to the
  // host are made here from its answer.
  const click_spots::TidyCalls calls =
      click_spots::PanelOpenTidy(kPanelTidyTable[Row], click_spots::g_tidy);
  // The listed windows are closed before the main panel, ident 0, is opened.
  for (UINT32 ident : calls.closes) QVX_PANEL_DO(panel_window_close_ident, ident);
  if (calls.openMainPanel) QVX_PANEL_DO(panel_window_open_ident, 0);
}

// Has the same member names as CLICK_SPOT, so CLICK_SPOT_HEADER serves both kinds. With only a
// parent row there is nothing to click; the work is done by the callback given in the header.
#define TIDY_SPOT(NAME)                                                                           \
  namespace spot_##NAME {                                                                         \
    ELEMENT_STATIC_IMAGE image = StaticImage(kTransparentBitmap, {0, 0}, IMAGE_USE_TRANSPARENCY); \
    ElementChain elements(image);                                                                 \
    MOUSERECT mouse[] = {MOUSE_PARENT_ROW(0, 0, 100, 100), MOUSE_LIST_END};                       \
  }

// These take no row number here: the row is chosen by the PanelTidyCallback argument in each one's
// gauge header at the end of the file.
TIDY_SPOT(CS_PL)
TIDY_SPOT(CS_PLL)
TIDY_SPOT(CS_PR)
TIDY_SPOT(CS_PRL)

// --- CLOCK, VC_CLOCK ---

TokenVar g_clockTokens[3] = {TOKEN_VAR(Token::CLOCK_HOUR), TOKEN_VAR(Token::CLOCK_MINUTE),
                             TOKEN_VAR(Token::CLOCK_SECOND)};
// One byte more than the 8 characters given to the String elements, for the terminator.
// ClockMainText is passed no size, so a longer format needs a larger buffer here. Both clocks
// write it, with text from the same state and tokens.
char g_clockText[9];

// Reads hour, minute and second afresh on each call and cuts them to whole numbers. The result
// points at static storage, so it stays valid after the return until the next call overwrites it.
PCSTRINGZ ClockMainText() {
  clock_face::ClockMainText(clock_face::g_clock, TruncateToInt32(ReadToken(&g_clockTokens[0])),
                            TruncateToInt32(ReadToken(&g_clockTokens[1])),
                            TruncateToInt32(ReadToken(&g_clockTokens[2])), g_clockText);
  return g_clockText;
}
PCSTRINGZ ClockLegendText() { return clock_face::ClockLegend(clock_face::g_clock); }

// Dark digits on the LCD of art/windows.txt (its colour as the background, COLORREF order).
const COLOR32 kLcd = 0xA8C4B4;
// COLORREF order is blue, green, red from the high byte down, so kLcd's 0xA8C4B4 means red B4,
// green C4, blue A8.
const TextLook kClockDigits = {0x050505, kLcd, 0, "QUARTZ", 700, 17, 0};
const TextLook kClockLegend = {0x050505, kLcd, 0, "ARIAL", 700, 10, 0};

// Only CLOCK's mouse list uses this; VC_CLOCK has no area that toggles the window.
void ToggleClockWindow(PPIXPOINT, FLAGS32) { QVX_PANEL_DO(panel_window_toggle, 28); }
// This and the two handlers below act on the shared g_clock, so a press on either clock shows on
// both.
void ClockModeButton(PPIXPOINT, FLAGS32) {
  clock_face::ClockButton(clock_face::g_clock, clock_face::ClockAction::kMode);
}
void ClockStartStopButton(PPIXPOINT, FLAGS32) {
  clock_face::ClockButton(clock_face::g_clock, clock_face::ClockAction::kStartStop);
}
void ClockResetButton(PPIXPOINT, FLAGS32) {
  clock_face::ClockButton(clock_face::g_clock, clock_face::ClockAction::kReset);
}

// Both clocks count from the one state: each clock second once, however many are loaded.
void ClockGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  // The tick gets the clock's current second, not an elapsed time, so it must be offered on every
  // pre-update for a change of second to be noticed.
  if (service == PANEL_SERVICE_PRE_UPDATE)
    clock_face::ClockTick(clock_face::g_clock, TruncateToInt32(ReadToken(&g_clockTokens[2])));
}

// Gives each clock its own face, texts and chain, while the text callbacks are shared. The chain
// comes last because it is constructed from the three elements, with the face ahead of the texts
// that lie on it.
#define CLOCK_ELEMENTS(NAME)                                                                    \
  ELEMENT_STATIC_IMAGE NAME##_face = StaticImage(kClockFace);                                   \
  ELEMENT_STRING NAME##_main = String<ClockMainText>({112, 108}, {112, 24}, 8, kClockDigits);   \
  ELEMENT_STRING NAME##_legend = String<ClockLegendText>({93, 117}, {19, 12}, 3, kClockLegend); \
  ElementChain NAME##_elements(NAME##_face, NAME##_main, NAME##_legend);

CLOCK_ELEMENTS(clock)
CLOCK_ELEMENTS(vcClock)

MOUSERECT clock_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 295, 230),
    MOUSE_FUNCTION_ROW(74, 14, 151, 135, CURSOR_HAND, kAnyClick, ToggleClockWindow),
    MOUSE_FUNCTION_ROW(87, 165, 40, 40, CURSOR_HAND, kAnyClick, ClockModeButton),
    MOUSE_FUNCTION_ROW(130, 177, 40, 40, CURSOR_HAND, kAnyClick, ClockStartStopButton),
    MOUSE_FUNCTION_ROW(173, 165, 40, 40, CURSOR_HAND, kAnyClick, ClockResetButton),
    MOUSE_LIST_END,
};
// The three buttons have the same rectangles as in clock_mouse, so a change to the face artwork
// means changing both lists.
MOUSERECT vcClock_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 295, 230),
    MOUSE_FUNCTION_ROW(87, 165, 40, 40, CURSOR_HAND, kAnyClick, ClockModeButton),
    MOUSE_FUNCTION_ROW(130, 177, 40, 40, CURSOR_HAND, kAnyClick, ClockStartStopButton),
    MOUSE_FUNCTION_ROW(173, 165, 40, 40, CURSOR_HAND, kAnyClick, ClockResetButton),
    MOUSE_LIST_END,
};

// --- ATCID, VC_ATCID: the tail number through the calculator ---

const char kAtcIdExpression[] = "(A:ATC ID, string)";
// Each plate keeps a program of its own because each gauge releases its own at PRE_KILL. With a
// shared one, closing one gauge would release the program the other is still running.
CalculatorProgram g_atcidProgram = {};
CalculatorProgram g_vcAtcidProgram = {};

PCSTRINGZ AtcidText() { return RunCalculatorProgram(&g_atcidProgram, kAtcIdExpression); }
PCSTRINGZ VcAtcidText() { return RunCalculatorProgram(&g_vcAtcidProgram, kAtcIdExpression); }

void AtcidGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_KILL) ReleaseCalculatorProgram(&g_atcidProgram);
}
void VcAtcidGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_KILL) ReleaseCalculatorProgram(&g_vcAtcidProgram);
}

// The texts' backgrounds are their plates' colours.
ELEMENT_STATIC_IMAGE atcid_plate = StaticImage(kAtcidPlate);
ELEMENT_STRING atcid_text =
    String<AtcidText>({3, 15}, {46, 14}, 6, {0xFAFAFA, 0x3A3430, 0, "ARIAL NARROW", 400, 13, 0});
ElementChain atcid_elements(atcid_plate, atcid_text);
ELEMENT_STATIC_IMAGE vcAtcid_plate = StaticImage(kVcAtcidPlate);
ELEMENT_STRING vcAtcid_text =
    String<VcAtcidText>({3, 10}, {46, 13}, 6, {0x050505, 0xD6E2E6, 0, "ARIAL NARROW", 400, 12, 0});
ElementChain vcAtcid_elements(vcAtcid_plate, vcAtcid_text);
MOUSERECT atcid_mouse[] = {MOUSE_PARENT_ROW(0, 0, 50, 30), MOUSE_LIST_END};
MOUSERECT vcAtcid_mouse[] = {MOUSE_PARENT_ROW(0, 0, 50, 24), MOUSE_LIST_END};

// --- fixed bitmaps ---

#define FIXED_BITMAP(NAME, BITMAP)                                      \
  namespace fixed_##NAME {                                              \
    ELEMENT_STATIC_IMAGE image = StaticImage(BITMAP);                   \
    ElementChain elements(image);                                       \
    MOUSERECT mouse[] = {MOUSE_PARENT_ROW(0, 0, 0, 0), MOUSE_LIST_END}; \
  }

// The parent row of these is 0 by 0 and has no function row, so the bitmaps take no clicks.
FIXED_BITMAP(PLACARD1, kPlacard1)
FIXED_BITMAP(PLACARD2, kPlacard2)
FIXED_BITMAP(PLACARD3, kPlacard3)
FIXED_BITMAP(RIGHTWINDOWTEXT, kRightWindowText)
FIXED_BITMAP(LEFTWINDOWTEXT, kLeftWindowText)
FIXED_BITMAP(COVERUP, kCoverUp)

// --- QUICKSWITCH ---

double QuickSwitchIconValue() { return 0.0; }
PCSTRINGZ QuickSwitchTooltip() { return "Quickswitch1"; }
void QuickSwitchMouse(PPIXPOINT, FLAGS32) {}

ELEMENT_STATIC_IMAGE quickswitch_image = StaticImage(kQuickSwitch, {0, 0}, IMAGE_USE_TRANSPARENCY);
// The value callback returns a constant 0, so the icon never changes with the simulation.
ELEMENT_ICON quickswitch_icon = Icon<QuickSwitchIconValue>(kQuickSwitchIcon, {0, 0}, 1);
ElementChain quickswitch_elements(quickswitch_image, quickswitch_icon);
// Supplies the insert for the "%1!s!" tooltip below, so the tip shows QuickSwitchTooltip's string.
// The end marker is not part of the count of 1 given in that row.
MOUSE_ARG quickswitchArgs[] = {MOUSE_STRING_ARG(QuickSwitchTooltip), MOUSE_ARG_END};
MOUSERECT quickswitch_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 50, 50),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, quickswitchArgs),
    MOUSE_FUNCTION_ROW(0, 0, 50, 50, CURSOR_HAND, kAnyClick, QuickSwitchMouse),
    MOUSE_LIST_END,
};

}  // namespace

// NAME serves twice, as the gauge's name and to pick its spot_ namespace, so it must match a
// CLICK_SPOT or TIDY_SPOT above exactly.
#define CLICK_SPOT_HEADER(NAME, CALLBACK) \
  GAUGE_HEADER(NAME, 10, spot_##NAME::elements, spot_##NAME::mouse, CALLBACK)

CLICK_SPOT_HEADER(CS_FLT, nullptr);
CLICK_SPOT_HEADER(CS_LT, nullptr);
CLICK_SPOT_HEADER(CS_RLT, nullptr);
CLICK_SPOT_HEADER(CS_REAR, nullptr);
CLICK_SPOT_HEADER(CS_RRT, nullptr);
CLICK_SPOT_HEADER(CS_RT, nullptr);
CLICK_SPOT_HEADER(CS_FRT, nullptr);
CLICK_SPOT_HEADER(CS_MAIN, nullptr);
CLICK_SPOT_HEADER(CS_MAINL, nullptr);
CLICK_SPOT_HEADER(CS_MAINL2, nullptr);
CLICK_SPOT_HEADER(CS_MAINLL, nullptr);
CLICK_SPOT_HEADER(CS_MAINR, nullptr);
CLICK_SPOT_HEADER(CS_MAINR2, nullptr);
CLICK_SPOT_HEADER(CS_MAINRL, nullptr);
// The template argument is a row of the tidy table, which is numbered apart from the click table.
CLICK_SPOT_HEADER(CS_PL, PanelTidyCallback<0>);
CLICK_SPOT_HEADER(CS_PLL, PanelTidyCallback<1>);
CLICK_SPOT_HEADER(CS_PR, PanelTidyCallback<2>);
CLICK_SPOT_HEADER(CS_PRL, PanelTidyCallback<3>);
CLICK_SPOT_HEADER(CS_FUEL, nullptr);
CLICK_SPOT_HEADER(CS_THROT, nullptr);
CLICK_SPOT_HEADER(CS_SWITCH, nullptr);
CLICK_SPOT_HEADER(CS_CLOCK, nullptr);
CLICK_SPOT_HEADER(CS_GPS, nullptr);
// This spot and CS_CONFIG have a callback as well as a click action, so they can open a window
// without being clicked.
CLICK_SPOT_HEADER(CS_STACK, CsStackGaugeCallback);
CLICK_SPOT_HEADER(CS_CONFIG, CsConfigGaugeCallback);

// Both clocks can share one callback because their state is shared; the two tail-number plates
// below need one each, to release separate programs.
GAUGE_HEADER(CLOCK, 295, clock_elements, clock_mouse, ClockGaugeCallback);
GAUGE_HEADER(VC_CLOCK, 295, vcClock_elements, vcClock_mouse, ClockGaugeCallback);
GAUGE_HEADER(ATCID, 50, atcid_elements, atcid_mouse, AtcidGaugeCallback);
GAUGE_HEADER(VC_ATCID, 50, vcAtcid_elements, vcAtcid_mouse, VcAtcidGaugeCallback);
GAUGE_HEADER(PLACARD1, 262, fixed_PLACARD1::elements, fixed_PLACARD1::mouse, nullptr);
GAUGE_HEADER(PLACARD2, 270, fixed_PLACARD2::elements, fixed_PLACARD2::mouse, nullptr);
GAUGE_HEADER(PLACARD3, 126, fixed_PLACARD3::elements, fixed_PLACARD3::mouse, nullptr);
GAUGE_HEADER(RIGHTWINDOWTEXT, 389, fixed_RIGHTWINDOWTEXT::elements, fixed_RIGHTWINDOWTEXT::mouse,
             nullptr);
GAUGE_HEADER(LEFTWINDOWTEXT, 389, fixed_LEFTWINDOWTEXT::elements, fixed_LEFTWINDOWTEXT::mouse,
             nullptr);
GAUGE_HEADER(COVERUP, 348, fixed_COVERUP::elements, fixed_COVERUP::mouse, nullptr);
GAUGE_HEADER(QUICKSWITCH, 1024, quickswitch_elements, quickswitch_mouse, nullptr);
