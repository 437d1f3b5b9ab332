// The library's two gauge headers and their callbacks.
#pragma once

#include "gauge_host/gauge_kit.h"

extern GAUGEHDR gauge_FUELSYS;
extern GAUGEHDR gauge_FUELSLCT;

void FuelsysGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra);
void FuelslctGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra);

// Bitmap resources (fuel_selector/art/manifest.txt).
enum : ID {
  BMP_FUELSLCT_BACKGROUND = 1000,
  BMP_FUELSLCT_LEFT_HANDLE = 1010,
  BMP_FUELSLCT_RIGHT_HANDLE = 1020,
  BMP_FUELSYS_BACKGROUND = 1100,
};
