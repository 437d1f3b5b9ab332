// What the flight-instrument gauges share: the cover plates, the needles' calibration tables
// drawn from dial angles, the accelerating knobs' shared repeat count, and the decision-height
// lamp the ADI repeats.
#pragma once

#include "frame/gauge_frame.h"
#include "instruments/instrument_model.h"

// A cover flag becomes 1.0 when it was anything else, 0.0 when it was 1.0.
void CoverToggle(double* cover);

// Fills `table` with points at `radius` from `pivot` for each (value, dial angle) pair; dial
// angles count from up, clockwise, as the faces are drawn.
struct DialPoint {
  double value, degrees;
};
void FillDialTable(NONLINEARITY* table, const DialPoint* points, int n, PIXPOINT pivot, int radius);

// One accelerating knob: its own step and image, the repeat count shared by all of them.
struct InstrumentKnob {
  const AccelKnob* accel;
  KnobMotion motion;
};
void InstrumentKnobStepped(InstrumentKnob* k, int direction);
void InstrumentKnobReleased(InstrumentKnob* k);

void TogglePanelWindow(UINT32 ident);

// While `cover` is 1.0 the cover plate (chain position coverIndex) shows and elements
// first..last are hidden; otherwise the reverse.
void ShowCovered(PELEMENT_HEADER chain, double cover, unsigned coverIndex, unsigned first,
                 unsigned last);

// Left opens or closes the instrument's panel window, right puts the cover on or takes it off.
template <double* Cover, UINT32 Window>
void WindowOrCoverMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags & MOUSE_RIGHTSINGLE)
    CoverToggle(Cover);
  else
    TogglePanelWindow(Window);
}

extern double g_dhLamp;    // RA's decision-height lamp (1.0 lit), read by the ADI
extern double g_coverAdf;  // ADFIND's cover: its card knob only turns while 0
constexpr double kDegToRad = 0.017453292519943295;
