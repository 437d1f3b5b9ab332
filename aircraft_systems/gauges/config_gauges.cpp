// CONFIG, the configuration window (panel window 17000), and PFLT, the preflight items on the
// 2D panel. The window's values, rows and pages are portable/config_window; its files are
// systems/config_files.
#include "frame/gauge_frame.h"
#include "gauges/switch_image.h"
#include "portable/config_window.h"
#include "portable/named_vars.h"
#include "systems/config_files.h"
#include "systems/load_options.h"
#include "systems/shared_systems_block.h"

namespace {

using config_window::g_configWindow;

enum : ID {
  kConfigBackground = 13840,  // also the options page's face
  kCheckMark = 13856,
  kGpsPage = 13872,
  kFourthPage = 13888,
  kPreflightPage = 13904,
  kOptionsTab = 13920,
  kGpsTab = 13936,
  kPreflightTab = 13968,
  kApplyPressed = 14096,
  kDefaultsPressed = 14080,
  kClosePressed = 13952,
  kTitle = 17728,
  kPreflightBackground = 13392,
  kItemClear = 13408,
  kItemSet = 13424,
};

double Shown() { return 0.0; }

// Passed to the checks that decide whether an item may change while the engine runs, in both
// CONFIG and PFLT.
TokenVar g_engine1Rpm = TOKEN_VAR(Token::ENGINE1_N1_RPM);

void ClickSound() { PlayOnce(g_sharedSystemsBlock.switchClickSound); }

// --- CONFIG elements, in the window's order ---

#define CHECK(N, X, Y) ELEMENT_ICON e##N = Icon<Shown>(kCheckMark, {X, Y}, 1);
// N becomes part of the element's name and must also equal its place in config_elements, because
// the update shows element N by shown[N].
#define FACE(N, BITMAP, X, Y) ELEMENT_ICON e##N = Icon<Shown>(BITMAP, {X, Y}, 1);

// Element 0 is the backdrop the update never hides. Element 1 draws the same bitmap as an icon, so
// it can be switched like the other pages.
ELEMENT_STATIC_IMAGE e0 = StaticImage(kConfigBackground);
// Later elements are drawn over earlier ones. The pages 14, 15 and 28 therefore lie above the tabs
// 5 to 7, and 35 to 37 repeat those tabs, at the same places, above the pages. The same holds for
// check marks: a page's marks must come after the page.
FACE(1, kConfigBackground, 0, 0)
FACE(2, kClosePressed, 663, 545)
FACE(3, kDefaultsPressed, 569, 545)
FACE(4, kApplyPressed, 478, 545)
FACE(5, kPreflightTab, 321, 545)
FACE(6, kGpsTab, 197, 545)
FACE(7, kOptionsTab, 71, 545)
CHECK(8, 69, 452)
CHECK(9, 69, 402)
CHECK(10, 69, 324)
CHECK(11, 69, 274)
CHECK(12, 69, 224)
CHECK(13, 69, 174)
FACE(14, kFourthPage, 0, 0)
FACE(15, kGpsPage, 0, 0)
CHECK(16, 69, 171)
CHECK(17, 69, 221)
CHECK(18, 69, 271)
CHECK(19, 69, 441)
CHECK(20, 69, 391)
CHECK(21, 69, 341)
CHECK(22, 331, 271)
CHECK(23, 331, 221)
CHECK(24, 331, 171)
CHECK(25, 509, 171)
CHECK(26, 509, 221)
CHECK(27, 509, 271)
FACE(28, kPreflightPage, 0, 0)
CHECK(29, 69, 146)
CHECK(30, 69, 196)
CHECK(31, 69, 246)
CHECK(32, 69, 296)
CHECK(33, 69, 346)
CHECK(34, 47, 34)
FACE(35, kPreflightTab, 321, 545)
FACE(36, kGpsTab, 197, 545)
FACE(37, kOptionsTab, 71, 545)
FACE(38, kTitle, 330, 23)
CHECK(39, 343, 34)

ElementChain config_elements(e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15,
                             e16, e17, e18, e19, e20, e21, e22, e23, e24, e25, e26, e27, e28, e29,
                             e30, e31, e32, e33, e34, e35, e36, e37, e38, e39);

// --- CONFIG rows ---

config_window::ModelOptions Options() {
  // The result holds pointers into g_aircraftOptions, so a row click changes the live options and
  // nothing has to be copied back. The six are matched to ModelOptions by position.
  AircraftOptions& o = g_aircraftOptions;
  return {&o.vcSelect,   &o.glassSelect,  &o.cabinSelect,
          &o.rpodSelect, &o.noShowConfig, &o.coldAndDark};
}

// The order is pilot change, pilot, fuel caps, fuel sump, tie-down, and both ReadPreflight and
// WritePreflight depend on it. The first name has a different prefix from the rest.
const char* const kPreflightNames[5] = {"CVT64_pilotchange", "CVR22_pilot", "CVR22_fuelcaps",
                                        "CVR22_fuelsump", "CVR22_tiedown"};

config_window::PreflightItems ReadPreflight() {
  // Unlike Options, this is a snapshot: changes to it reach the named variables only through
  // WritePreflight.
  return {GetNamedBool(kPreflightNames[0]), GetNamedBool(kPreflightNames[1]),
          GetNamedBool(kPreflightNames[2]), GetNamedBool(kPreflightNames[3]),
          GetNamedBool(kPreflightNames[4])};
}

void WritePreflight(const config_window::PreflightItems& items) {
  // Must list the fields in the order of kPreflightNames, or one item's state would be stored
  // under another's name.
  const int values[5] = {items.pilotChange, items.pilot, items.fuelCaps, items.fuelSump,
                         items.tieDown};
  for (int i = 0; i < 5; ++i) SetNamedBool(kPreflightNames[i], values[i]);
}

// The 0x103D0 event with value 3 tells the host the configuration was applied.
const ID32 kConfigApplied = 0x103D0;

void ApplyConfig() {
  // The files are written before the event goes out, so whatever reacts to the event finds them
  // already updated.
  WriteConfigFiles(g_configWindow);
  PanelSendKeyEvent(kConfigApplied, 3);
}

// The host passes a handler just the point and the flags, so the row number is built in as a
// template argument, giving a separate function for each row.
template <int Row>
void ConfigRowMouse(PPIXPOINT, FLAGS32) {
  config_window::PreflightItems items = ReadPreflight();
  // The row's meaning is decided in ConfigRowClick, which gets the window's state, the live
  // options, the preflight snapshot and the engine speed. What is left to do here comes back in r.
  const config_window::RowResult r = config_window::ConfigRowClick(Row, g_configWindow, Options(),
                                                                   items, ReadToken(&g_engine1Rpm));
  // Stored before the apply step, so the named variables are current when the event is sent. All
  // five are written, changed or not.
  WritePreflight(items);
  if (r.click) ClickSound();
  if (r.apply) ApplyConfig();
  // Comes last, so a click that both applies and closes has its files written before the window
  // goes.
  if (r.close) QVX_PANEL_DO(panel_window_close_ident, 17000);
}

const FLAGS32 kAnyClick = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
// Rectangles of different pages overlap, for example row 1 at (57, 162) and row 7 at (59, 160).
// Which rows show a cursor is set at each update.
#define ROW(N, X, Y, W, H) MOUSE_FUNCTION_ROW(X, Y, W, H, CURSOR_HAND, kAnyClick, ConfigRowMouse<N>)

// Row N of the window's table is config_mouse[N]; the update sets their cursors.
MOUSERECT config_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 800, 600), ROW(1, 57, 162, 300, 40),
    ROW(2, 57, 212, 300, 40),         ROW(3, 57, 262, 300, 40),
    ROW(4, 57, 312, 300, 40),         ROW(5, 57, 389, 300, 40),
    ROW(6, 57, 439, 300, 40),         ROW(7, 59, 160, 150, 40),
    ROW(8, 59, 210, 150, 40),         ROW(9, 59, 260, 150, 40),
    ROW(10, 59, 329, 150, 40),        ROW(11, 59, 379, 150, 40),
    ROW(12, 59, 421, 150, 40),        ROW(13, 320, 160, 150, 40),
    ROW(14, 320, 210, 150, 40),       ROW(15, 320, 260, 150, 40),
    ROW(16, 500, 160, 150, 40),       ROW(17, 500, 210, 150, 40),
    ROW(18, 500, 260, 150, 40),       ROW(19, 56, 133, 150, 40),
    ROW(20, 56, 183, 150, 40),        ROW(21, 56, 233, 150, 40),
    ROW(22, 56, 283, 150, 40),        ROW(23, 56, 333, 150, 40),
    ROW(24, 475, 533, 70, 67),        ROW(25, 566, 533, 70, 67),
    ROW(26, 656, 533, 70, 67),        ROW(27, 37, 22, 150, 40),
    ROW(28, 730, 0, 70, 67),          ROW(29, 68, 533, 100, 67),
    ROW(30, 191, 533, 100, 67),       ROW(31, 317, 533, 100, 67),
    ROW(32, 333, 25, 150, 40),        MOUSE_LIST_END,
};
// The assertion catches a missing or extra row, but not two rows swapped; N must still match the
// position, since the cursors are set by index.
static_assert(sizeof config_mouse / sizeof config_mouse[0] == 35, "parent, 32 rows, end, list end");

// The windows the configuration window closes when it opens, in this order.
const UINT32 kClosedAtOpen[] = {20,    21,    22,    23,    24,    25,    27,    28, 85,
                                15000, 10000, 11000, 12000, 13000, 14000, 16000, 225};

void ConfigGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PANEL_OPEN:
      // This window's own ident, 17000, must stay out of the list, or opening the window would
      // close it.
      for (UINT32 ident : kClosedAtOpen) QVX_PANEL_DO(panel_window_close_ident, ident);
      ReadConfigFiles(g_configWindow);
      break;
    case PANEL_SERVICE_PRE_UPDATE: {
      // The view is worked out anew at each update from the window's state, the options and the
      // named variables, so a change made by another gauge shows here too.
      const config_window::ConfigView v =
          config_window::ConfigPreUpdate(g_configWindow, Options(), ReadPreflight());
      PELEMENT_HEADER first = gauge->elements_list[0];
      // Starts at 1 to leave the backdrop alone; 39 is the last element.
      for (unsigned e = 1; e < 40; ++e) ShowElementIf(first, e, v.shown[e]);
      // Row 0 is the parent and keeps its cursor. The view holds plain numbers, which must be
      // valid CURSOR_TYPE values for the cast.
      for (int r = 1; r <= 32; ++r) config_mouse[r].cursor = static_cast<CURSOR_TYPE>(v.cursor[r]);
      break;
    }
    case PANEL_SERVICE_PRE_KILL:
      // The model options are saved here, as the gauge goes away; ApplyConfig writes its files
      // through a different function.
      WriteModelOptions();
      break;
    default:
      break;
  }
}

// --- PFLT ---

// The six items in row order, and the elements each shows set / clear.
struct PreflightRow {
  const char* name;
  enum Kind { kToggle, kEngineStopped } kind;
  // Positions in pflt_elements. Pair N takes 2N - 1 for the kItemClear picture and 2N for
  // kItemSet.
  unsigned shownSet, shownClear;
};
// Fuel caps, fuel sump, tie-down and pilot use the same named variables as CONFIG, so both gauges
// show one state. The last two rows are reversed: when set, pilot shows element 9 and rpod element
// 11, the kItemClear pictures.
const PreflightRow kPreflightRows[6] = {
    {"CVR22_cowling", PreflightRow::kToggle, 2, 1},
    {"CVR22_fuelcaps", PreflightRow::kToggle, 4, 3},
    {"CVR22_fuelsump", PreflightRow::kToggle, 6, 5},
    {"CVR22_tiedown", PreflightRow::kEngineStopped, 8, 7},
    {"CVR22_pilot", PreflightRow::kEngineStopped, 9, 10},
    {"CVR22_rpod", PreflightRow::kToggle, 11, 12},
};

template <int Row>
void PreflightMouse(PPIXPOINT, FLAGS32) {
  const PreflightRow& row = kPreflightRows[Row];
  int item = GetNamedBool(row.name);
  if (row.kind == PreflightRow::kEngineStopped) {
    // When the toggle is refused, the handler leaves at once, so the variable isn't written and no
    // click is heard.
    if (!config_window::ToggleWhileEngineStopped(item, ReadToken(&g_engine1Rpm))) return;
  } else {
    item = item ? 0 : 1;
  }
  SetNamedBool(row.name, item);
  ClickSound();
}

// Both pictures of a pair sit at the same spot, and the pre-update shows exactly one of them.
#define PAIR(N, Y)                                            \
  ELEMENT_ICON p##N##a = Icon<Shown>(kItemClear, {26, Y}, 1); \
  ELEMENT_ICON p##N##b = Icon<Shown>(kItemSet, {26, Y}, 1);
ELEMENT_STATIC_IMAGE p0 = StaticImage(kPreflightBackground);
PAIR(1, 163)
PAIR(2, 189)
PAIR(3, 215)
PAIR(4, 241)
PAIR(5, 267)
PAIR(6, 293)
ElementChain pflt_elements(p0, p1a, p1b, p2a, p2b, p3a, p3b, p4a, p4b, p5a, p5b, p6a, p6b);

PCSTRINGZ PreflightTooltip() { return "Preflight"; }
MOUSE_ARG pfltArgs[] = {MOUSE_STRING_ARG(PreflightTooltip), MOUSE_ARG_END};
// N counts from 0, as in kPreflightRows, while PAIR counts from 1: PFLT_ROW(0, 163) is the click
// area over PAIR(1, 163). The two lists must keep the same heights.
#define PFLT_ROW(N, Y) MOUSE_FUNCTION_ROW(26, Y, 18, 19, CURSOR_HAND, kAnyClick, PreflightMouse<N>)
MOUSERECT pflt_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 140, 330),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, pfltArgs),
    PFLT_ROW(0, 163),
    PFLT_ROW(1, 189),
    PFLT_ROW(2, 215),
    PFLT_ROW(3, 241),
    PFLT_ROW(4, 267),
    PFLT_ROW(5, 293),
    MOUSE_LIST_END,
};

void PfltGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  PELEMENT_HEADER first = gauge->elements_list[0];
  // The pictures follow the named variables at each update, so the mouse handler needs only to set
  // the variable.
  for (const PreflightRow& row : kPreflightRows) {
    const bool set = GetNamedBool(row.name) != 0;
    ShowElementIf(first, row.shownSet, set);
    ShowElementIf(first, row.shownClear, !set);
  }
}

}  // namespace

GAUGE_HEADER(CONFIG, 800, config_elements, config_mouse, ConfigGaugeCallback);
GAUGE_HEADER(PFLT, 140, pflt_elements, pflt_mouse, PfltGaugeCallback);
