// FUELSLCT: the two fuel selector handles on their placard, with clicks, wheel and tooltips.
#include "fuel_selector_state.h"
#include "fuel_gauges.h"
#include "mouse_rows.h"

namespace {

FLOAT64 FSAPI LeftHandleValue(ELEMENT_NEEDLE*) { return g_fuelSelector.leftPosition; }
FLOAT64 FSAPI RightHandleValue(ELEMENT_NEEDLE*) { return g_fuelSelector.rightPosition; }

// Handle pivots on the background and the point each position aims at (100 px out).
const PIXPOINT kLeftPivot = {128, 243};
const PIXPOINT kRightPivot = {404, 243};
const PIXPOINT kHandlePivot = {85, 85};  // the centre of the 170 x 170 handle bitmaps

// Left handle: 0 points left, 1 up, 2 right. Right handle: 2 left, 1 up, 0 right.
NONLINEARITY leftCalibration[] = {{{28, 243}, 0, 0}, {{128, 143}, 1, 0}, {{228, 243}, 2, 0}};
NONLINEARITY rightCalibration[] = {{{504, 243}, 0, 0}, {{404, 143}, 1, 0}, {{304, 243}, 2, 0}};

ELEMENT_NEEDLE rightHandle = {};
ELEMENT_NEEDLE leftHandle = {};
ELEMENT_STATIC_IMAGE background = {};

PELEMENT_HEADER rightHandleNext[] = {nullptr};
PELEMENT_HEADER leftHandleNext[] = {reinterpret_cast<PELEMENT_HEADER>(&rightHandle), nullptr};
PELEMENT_HEADER backgroundNext[] = {reinterpret_cast<PELEMENT_HEADER>(&leftHandle), nullptr};
PELEMENT_HEADER fuelslctElements[] = {reinterpret_cast<PELEMENT_HEADER>(&background), nullptr};

void InitHandle(ELEMENT_NEEDLE& n, ID bitmap, PIXPOINT pivot, NEEDLE_UPDATE_CB value,
                NONLINEARITY* table, UINT32 entries) {
  n.element_type = ELEMENT_TYPE_NEEDLE;
  n.resource_id = bitmap;
  n.position = pivot;
  n.ofs = kHandlePivot;
  n.image_flags = IMAGE_USE_TRANSPARENCY;
  n.source_var.id = MODULE_VAR_NONE;
  n.update_cb = value;
  n.nonlinearity_table = table;
  n.nonlinearity_table_size = entries;
  n.max_degrees_per_tick = 180;  // a selector clicks into place; it does not sweep
}

// Static storage is filled before the host can read it: the library's constructors run when it
// is loaded, before Linkage is used.
struct ElementSetup {
  ElementSetup() {
    background.element_type = ELEMENT_TYPE_STATIC_IMAGE;
    background.resource_id = BMP_FUELSLCT_BACKGROUND;
    background.next_element = backgroundNext;
    InitHandle(leftHandle, BMP_FUELSLCT_LEFT_HANDLE, kLeftPivot, LeftHandleValue, leftCalibration,
               3);
    leftHandle.next_element = leftHandleNext;
    InitHandle(rightHandle, BMP_FUELSLCT_RIGHT_HANDLE, kRightPivot, RightHandleValue,
               rightCalibration, 3);
    rightHandle.next_element = rightHandleNext;
  }
} elementSetup;

// --- mouse ---

void AfterHandleMove() {
  PublishSelectorPositions();
  SendFuelSelectorEvents();
}

BOOL32 FSAPI LeftHandleMouse(PPIXPOINT, FLAGS32 flags) {
  try {
    g_fuelSelector.leftPosition = StepLeftHandle(g_fuelSelector.leftPosition, flags);
    AfterHandleMove();
  } catch (...) {
  }
  return 0;
}

BOOL32 FSAPI RightHandleMouse(PPIXPOINT, FLAGS32 flags) {
  try {
    g_fuelSelector.rightPosition = StepRightHandle(g_fuelSelector.rightPosition, flags);
    AfterHandleMove();
  } catch (...) {
  }
  return 0;
}

PCSTRINGZ FSAPI LeftTooltipText(FLOAT64, ID, PCSTRINGZ, PMODULE_VAR, PGAUGEHDR) {
  return LeftSelectorText(g_fuelSelector.leftPosition, g_fuelSelector.rightPosition);
}
PCSTRINGZ FSAPI RightTooltipText(FLOAT64, ID, PCSTRINGZ, PMODULE_VAR, PGAUGEHDR) {
  return RightSelectorText(g_fuelSelector.leftPosition, g_fuelSelector.rightPosition);
}

MOUSE_ARG leftTooltipArgs[] = {MOUSE_STRING_ARG(LeftTooltipText), MOUSE_ARG_END};
MOUSE_ARG rightTooltipArgs[] = {MOUSE_STRING_ARG(RightTooltipText), MOUSE_ARG_END};

char leftTooltip[] = "Left Fuel Selector (%1!s!%)";
char rightTooltip[] = "Right Fuel Selector (%1!s!%)";

// Left, right, repeat while held, wheel up and down.
const FLAGS kHandleMouseFlags = static_cast<FLAGS>(0xA0206000u);

MOUSERECT fuelslctMouse[] = {
    MOUSE_PARENT_ROW(0, 0, 535, 380),
    MOUSE_TOOLTIP_ROW(leftTooltip, 1, leftTooltipArgs),
    MOUSE_FUNCTION_ROW(15, 119, 240, 240, CURSOR_HAND, kHandleMouseFlags, LeftHandleMouse),
    MOUSE_TOOLTIP_ROW(rightTooltip, 1, rightTooltipArgs),
    MOUSE_FUNCTION_ROW(277, 119, 240, 240, CURSOR_HAND, kHandleMouseFlags, RightHandleMouse),
    MOUSE_LIST_END,
};

char fuelslctName[] = "FUELSLCT";

}  // namespace

void FSAPI FUELSLCT_callback(PGAUGEHDR, SINT32, UINT32) {}

GAUGEHDR gaugehdr_FUELSLCT = {GAUGE_HEADER_VERSION_FS800,
                              fuelslctName,
                              fuelslctElements,
                              GaugeQuery,
                              GaugeInstall,
                              GaugeInitialize,
                              GaugeUpdate,
                              GaugeGenerate,
                              GaugeDraw,
                              GaugeKill,
                              nullptr,
                              535,
                              0,
                              0,
                              0,
                              nullptr,
                              nullptr,
                              {0, 0},
                              nullptr,
                              fuelslctMouse,
                              FUELSLCT_callback};
