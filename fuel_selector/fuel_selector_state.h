// The fuel selector handles' state and the rules that tie them to the host and to the named
// panel variables the 3D cockpit reads. No Win32 here; the window timer lives in laptop_timer.
#pragma once

#include <cstdint>

#include "host_abi.h"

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

// Host tokens (int32 values) read when the panel loads.
enum : GAUGE_TOKEN {
  TOKEN_LEFT_TANK_SELECTOR_ON = 307,
  TOKEN_RIGHT_TANK_SELECTOR_ON = 906,
  TOKEN_CROSS_FEED_STATE = 308,
};

// Key events the handles send (value 0).
enum : ID32 {
  KEY_LEFT_SELECTOR_OFF = 65955,         // 0x101A3
  KEY_LEFT_SELECTOR_ON = 65957,          // 0x101A5
  KEY_RIGHT_SELECTOR_OFF = 66516,        // 0x103D4
  KEY_RIGHT_SELECTOR_ON = 66519,         // 0x103D7
  KEY_CROSS_FEED_LEFT_TO_RIGHT = 65888,  // left 1, right 2
  KEY_CROSS_FEED_RIGHT_TO_LEFT = 65889,  // left 2, right 1
  KEY_CROSS_FEED_OFF = 65887,            // every other combination
};

extern const char kLeftPosVar[];     // "T64_FUELSLCT_L_pos"
extern const char kLeftMirrorVar[];  // "T64_FUELSLCT_L"
extern const char kRightPosVar[];
extern const char kRightMirrorVar[];
extern const char kLaptopScreenVar[];  // "laptop_screen"

// A named variable's value truncated towards zero. NaN reads 0 and values beyond int32 clamp,
// because the 3D model or another add-on may write anything there.
SINT32 TruncateNamed(FLOAT64 value);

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
