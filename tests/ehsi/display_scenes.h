// A small world for the SN3308 display: a navigation database around the aircraft, a GPS record
// with a flight plan, stormscope strikes, and the display driven through its real states on a
// driven clock up to a page. The page pictures (sn3308_pages), the page tests and the benchmark
// all draw from here.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "display_data_frame.h"

namespace ehsitest {

// A preferences store that keeps nothing (the display's tests never touch the registry).
inline void NoPrefsStore() {}

// The driven clock (ms); every display timer reads it.
void ClockSet(uint32_t ms);
uint32_t ClockNow();

// What a scene shows.
enum class Page {
  Normal,
  SubFunction,
  NavOptions,
  BearingSetup,
  Stormscope,
  MapSetup,
  MapSetupCopy,
  Splash,
  SelfTest
};
enum class Nav { Vor, Ils, None };

struct Scene {
  const char* name;
  Page page;
  int32_t source;  // 0 NAV1, 1 NAV2, 2 GPS1
  int32_t arc;
  int32_t mapMemory;  // 0 map off, 1..5
  int32_t range;      // range index
  Nav nav;
  bool gpsRecord;       // a GPS record with a flight plan
  int32_t stormMode;    // 0 off, 1 CELL, 2 STRK
  int32_t message;      // an advisory message to show, 0 none
  uint32_t pageMs;      // splash and self-test: time since the page was entered
  bool gpsOff = false;  // the GPS unit reports itself off
  bool database = true;
  bool weather = true;
};

// The scenes of the page pictures, in order.
const std::vector<Scene>& PageScenes();

// Resets the display, the database view, strikes and the clock (100000 ms), fills the scene's
// frame (powered) and starts the display machine (in its off state, nothing posted yet).
void PrepareScene(const Scene& scene, int extraPoints = 0);
// PrepareScene, then runs the display through its start to the scene's page.
void RunToScene(const Scene& scene);
// A normal rose page on NAV 1 (VOR) without a map, for tests to start from.
const Scene& BasicScene();
// The frame the scene posts every update.
DisplayDataFrame& SceneFrame();
// Posts one update (frame + tick) after advancing the clock by ms.
void StepDisplay(uint32_t ms);
// Presses a button (queued, as the bezel does), ticks, releases it and ticks again.
void PressButton(uint32_t code);
void PressButtons(std::initializer_list<uint32_t> codes);

// Draws the current page into a w x h RGB555 image (pitch w * 2).
std::vector<uint16_t> DrawPage(uint32_t w, uint32_t h);
uint32_t PixelHash(const std::vector<uint16_t>& pixels);
// Writes the image as a PNG; false when it cannot.
bool WritePng(const std::string& path, const std::vector<uint16_t>& pixels, uint32_t w, uint32_t h);

// The benchmark's busy map: 120 points in range, areas, a flight plan and 1023 strikes.
void RunToBusyMap();

}  // namespace ehsitest
