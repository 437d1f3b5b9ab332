// FUELSLCT: the two fuel selector handles on their placard, with clicks, wheel and tooltips.
#include "fuel_gauges.h"
#include "fuel_selector_state.h"

namespace {

double LeftHandleValue() { return g_fuelSelector.leftPosition; }
double RightHandleValue() { return g_fuelSelector.rightPosition; }

// Handle pivots on the background and the point each position aims at (100 px out).
const PIXPOINT kLeftPivot = {128, 243};
const PIXPOINT kRightPivot = {404, 243};
const PIXPOINT kHandlePivot = {85, 85};  // the centre of the 170 x 170 handle bitmaps
const SINT32 kClickIntoPlace = 180;      // degrees per tick: a selector does not sweep

// Left handle: 0 points left, 1 up, 2 right. Right handle: 2 left, 1 up, 0 right.
NONLINEARITY leftCalibration[] = {{{28, 243}, 0, 0}, {{128, 143}, 1, 0}, {{228, 243}, 2, 0}};
NONLINEARITY rightCalibration[] = {{{504, 243}, 0, 0}, {{404, 143}, 1, 0}, {{304, 243}, 2, 0}};

ELEMENT_STATIC_IMAGE background = StaticImage(BMP_FUELSLCT_BACKGROUND);
ELEMENT_NEEDLE leftHandle =
    Needle<LeftHandleValue>(BMP_FUELSLCT_LEFT_HANDLE, kLeftPivot, kHandlePivot, leftCalibration,
                            IMAGE_USE_TRANSPARENCY, kClickIntoPlace);
ELEMENT_NEEDLE rightHandle =
    Needle<RightHandleValue>(BMP_FUELSLCT_RIGHT_HANDLE, kRightPivot, kHandlePivot, rightCalibration,
                             IMAGE_USE_TRANSPARENCY, kClickIntoPlace);
ElementChain elements(background, leftHandle, rightHandle);

// --- mouse ---

void AfterHandleMove() {
  PublishSelectorPositions();
  SendFuelSelectorEvents();
}

void LeftHandleMouse(PPIXPOINT, FLAGS32 flags) {
  g_fuelSelector.leftPosition = StepLeftHandle(g_fuelSelector.leftPosition, flags);
  AfterHandleMove();
}

void RightHandleMouse(PPIXPOINT, FLAGS32 flags) {
  g_fuelSelector.rightPosition = StepRightHandle(g_fuelSelector.rightPosition, flags);
  AfterHandleMove();
}

PCSTRINGZ LeftTooltipText() {
  return LeftSelectorText(g_fuelSelector.leftPosition, g_fuelSelector.rightPosition);
}
PCSTRINGZ RightTooltipText() {
  return RightSelectorText(g_fuelSelector.leftPosition, g_fuelSelector.rightPosition);
}

MOUSE_ARG leftTooltipArgs[] = {MOUSE_STRING_ARG(LeftTooltipText), MOUSE_ARG_END};
MOUSE_ARG rightTooltipArgs[] = {MOUSE_STRING_ARG(RightTooltipText), MOUSE_ARG_END};

// Left, right, repeat while held, wheel up and down.
const FLAGS32 kHandleMouseFlags =
    MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT | MOUSE_WHEEL_UP | MOUSE_WHEEL_DOWN;
static_assert(kHandleMouseFlags == 0xA0206000u, "the handles' mouse flags");

MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 535, 380),
    MOUSE_TOOLTIP_ROW("Left Fuel Selector (%1!s!%)", 1, leftTooltipArgs),
    MOUSE_FUNCTION_ROW(15, 119, 240, 240, CURSOR_HAND, kHandleMouseFlags, LeftHandleMouse),
    MOUSE_TOOLTIP_ROW("Right Fuel Selector (%1!s!%)", 1, rightTooltipArgs),
    MOUSE_FUNCTION_ROW(277, 119, 240, 240, CURSOR_HAND, kHandleMouseFlags, RightHandleMouse),
    MOUSE_LIST_END,
};

}  // namespace

void FuelslctGaugeCallback(PGAUGEHDR, SINT32, UINT32) {}

GAUGE_HEADER(FUELSLCT, 535, elements, mouse, FuelslctGaugeCallback);
