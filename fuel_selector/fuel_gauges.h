// The library's two gauge headers and the callbacks the host calls.
#pragma once

#include "element_routines.h"
#include "host_abi.h"

extern GAUGEHDR gaugehdr_FUELSYS;
extern GAUGEHDR gaugehdr_FUELSLCT;

void FSAPI FUELSYS_callback(PGAUGEHDR gauge, SINT32 service_id, UINT32 extra_data);
void FSAPI FUELSLCT_callback(PGAUGEHDR gauge, SINT32 service_id, UINT32 extra_data);

// Both headers carry the shared element routines (element_routines.h); they act on FUELSYS's
// element list.

// Bitmap resources (fuel_selector/art/manifest.txt).
enum : ID {
  BMP_FUELSLCT_BACKGROUND = 1000,
  BMP_FUELSLCT_LEFT_HANDLE = 1010,
  BMP_FUELSLCT_RIGHT_HANDLE = 1020,
  BMP_FUELSYS_BACKGROUND = 1100,
};
