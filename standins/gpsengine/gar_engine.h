// The stand-in engine's state, shared by its table (gar_engine.cpp) and its screen
// (gar_screen.cpp).
#pragma once

#include <cstdint>

#include "gar_navigation.h"
#include "gps_engine.h"

struct GarEngine {
  bool initialised;
  GpsEngineScreenHook hook;
  int32_t unitOn;
  int32_t cdiGps;     // 1 GPS (mode 2), 0 VLOC (mode 1)
  int32_t knobOnNav;  // the left knobs tune NAV instead of COM
  int32_t page;       // 0 navigation, 1 flight plan
  double contrast;
  RadioBlock radios;
  UtcDateBlock date;
  double fuelFirst, fuelSecond;
  EnginePositionBlock position;
  double distanceFlown;  // m
  int32_t refresh;
  int32_t idle;
  int32_t pendingButton;
  int32_t redraw;
  GarNavigation nav;
  EngineFlightPlan route;
  uint8_t screen[kEngScreenRowBytes * kEngScreenHeight];  // 4 bits a pixel
};

extern GarEngine g_gar;

// Renders the unit's screen into an RGB555 image (pixels, pitch in bytes).
void GarDrawScreen(uint16_t* pixels, int width, int height, int pitch, int quality);
