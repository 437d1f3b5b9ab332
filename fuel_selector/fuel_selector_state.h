// The fuel selector handles' state and the rules that tie them to the host and to the named
// panel variables the 3D cockpit reads. No Win32 here; the window timer lives in laptop_timer.
#pragma once

#include <cstdint>

#include "gauge_host/host_abi.h"

// Handle positions: 0 off, 1 own tank, 2 cross feed.
struct FuelSelectorState {
  SINT32 leftPosition;
  SINT32 rightPosition;
  SINT32 leftSent;  // the positions last turned into key events
  SINT32 rightSent;
  SINT32 laptopCounter;
  void* mainWindow;       // the host's main window (HWND) found at post-install, or null
  void* laptopWindow;     // the window the laptop timer runs on
  uintptr_t laptopTimer;  // the id SetTimer returned, 0 while no timer runs
};

extern FuelSelectorState g_fuelSelector;

// Host tokens read as int32 when the panel loads: Token::FUEL_TANK_SELECTOR (left tank on),
// FUEL_TANK_SELECTOR_2 (right tank on), CROSS_FEED_SELECTOR. Key events sent (value 0): the
// left and right selectors' KEY_FUEL_SELECTOR_OFF / _LEFT and KEY_FUEL_SELECTOR_2_OFF / _RIGHT,
// then KEY_CROSS_FEED_LEFT_TO_RIGHT (left 1, right 2), _RIGHT_TO_LEFT (left 2, right 1) or _OFF.

extern const char kLeftPosVar[];     // "T64_FUELSLCT_L_pos"
extern const char kLeftMirrorVar[];  // "T64_FUELSLCT_L"
extern const char kRightPosVar[];
extern const char kRightMirrorVar[];
extern const char kLaptopScreenVar[];  // "laptop_screen"

// Writes `value` only when the variable's truncated value differs.
void SetNamedInt(const char* name, SINT32 value);
// Copies the position into its mirror when they differ; returns the position.
SINT32 SyncNamedInt(const char* posName, const char* mirrorName);

// Positions from tokens 307, 906 and 308, then the four named variables (no key events:
// leftSent/rightSent stay, so the first post-update tells the host).
void ReadFuelSelectorState();
void PublishSelectorPositions();  // the four named variables from the positions
void SendFuelSelectorEvents();

// Mouse rules (flags as the host passes them). Return the new position.
SINT32 StepLeftHandle(SINT32 position, FLAGS32 flags);
SINT32 StepRightHandle(SINT32 position, FLAGS32 flags);

// Tooltip insert texts for the handle positions.
const char* LeftSelectorText(SINT32 left, SINT32 right);
const char* RightSelectorText(SINT32 left, SINT32 right);

// One timer step of the 3D cockpit's laptop screen: 2, 4 ... 16, 0, 2 ...
void StepLaptopScreen();
