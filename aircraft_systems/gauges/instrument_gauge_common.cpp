/*
 * Shared helpers for the instrument gauges: knob steps run through one common repeat count, dial
 * angles become needle calibration points, and a cover flag decides which elements of a chain are
 * drawn.
 */
#include "gauges/instrument_gauge_common.h"

#include <cmath>

#include "gauges/radio_gauge_common.h"

double g_dhLamp = 0.0;
double g_coverAdf = 0.0;

namespace {
int g_knobRepeats = 0;  // one count for every knob: only one is held at a time
}  // namespace

void CoverToggle(double* cover) { *cover = *cover == 1.0 ? 0.0 : 1.0; }

void FillDialTable(NONLINEARITY* table, const DialPoint* points, int n, PIXPOINT pivot,
                   int radius) {
  for (int i = 0; i < n; ++i) {
    const double a = points[i].degrees * kDegToRad;
    // Pixel y grows downward, so the cosine is subtracted while the sine is added: 90 degrees at
    // radius 50 lands 50 pixels right of the pivot, 0 degrees 50 above it.
    table[i].pt.x = pivot.x + static_cast<SINT32>(std::lround(std::sin(a) * radius));
    table[i].pt.y = pivot.y - static_cast<SINT32>(std::lround(std::cos(a) * radius));
    table[i].value = points[i].value;
    table[i].degrees = 0;
  }
}

void InstrumentKnobStepped(InstrumentKnob* k, int direction) {
  // The shared count replaces whatever this knob last held and is stored back after the step, so
  // acceleration carries on until a release sets it to 0.
  k->motion.repeats = g_knobRepeats;
  KnobStepped(*k->accel, &k->motion, direction);
  g_knobRepeats = k->motion.repeats;
}

void InstrumentKnobReleased(InstrumentKnob* k) {
  KnobReleased(*k->accel, &k->motion);
  g_knobRepeats = 0;
}

void TogglePanelWindow(UINT32 ident) { QVX_PANEL_DO(panel_window_toggle, ident); }

void ShowCovered(PELEMENT_HEADER chain, double cover, unsigned coverIndex, unsigned first,
                 unsigned last) {
  const bool covered = cover == 1.0;
  ShowElementIf(chain, coverIndex, covered);
  for (unsigned n = first; n <= last; ++n) ShowElementIf(chain, n, !covered);
}
