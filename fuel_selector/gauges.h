// The library's two gauge headers and the callbacks the host calls.
#pragma once

#include "host_abi.h"

extern GAUGEHDR gaugehdr_FUELSYS;
extern GAUGEHDR gaugehdr_FUELSLCT;

void FSAPI FUELSYS_callback(PGAUGEHDR gauge, SINT32 service_id, UINT32 extra_data);
void FSAPI FUELSLCT_callback(PGAUGEHDR gauge, SINT32 service_id, UINT32 extra_data);

// The seven element routines every header of the library carries.
void FSAPI FuelQuery();
void FSAPI FuelInstall(PVOID resource);
void FSAPI FuelInitialize();
void FSAPI FuelUpdate();
void FSAPI FuelGenerate(UINT32 phase);
void FSAPI FuelDraw();
void FSAPI FuelKill();

// Bitmap resources (fuel_selector/art/manifest.txt).
enum : ID {
  BMP_FUELSLCT_BACKGROUND = 1000,
  BMP_FUELSLCT_LEFT_HANDLE = 1010,
  BMP_FUELSLCT_RIGHT_HANDLE = 1020,
  BMP_FUELSYS_BACKGROUND = 1100,
};
