// The GMA340 audio panel gauge of qvx_navcom: selection and marker lamps, the controls and the
// volume knob, the key commands of QVXGMA340.INI, the marker tones and the host's audio sync.
#pragma once

#include "gauge_host/host_abi.h"

extern GAUGEHDR gauge_GMA340;

// Bitmaps of the element table.
enum : ID {
  kGmaBezelBitmap = 0x1500,
  kGmaLitBezelBitmap = 0x1505,
  kGmaInnerMarkerBitmap = 0x1510,
  kGmaOuterMarkerBitmap = 0x1515,
  kGmaMiddleMarkerBitmap = 0x151A,
  kGmaSelectionLampBitmap = 0x1520,
};
