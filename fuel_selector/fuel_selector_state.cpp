/*
 * Keeps the two selector handles, their named variables and the host's fuel events in agreement.
 * At load the positions are derived from host tokens and published; afterwards the named variables
 * are the source, copied into the state on every post-update. Mouse steps change the state first,
 * so they have to be published before the next sync. SendFuelSelectorEvents then compares the
 * positions with those last sent and emits events for the difference.
 */
#include "fuel_selector_state.h"

#include "gauge_host/host_tokens.h"
#include "gauge_host/panel_services.h"
#include "gauge_host/token_var.h"

FuelSelectorState g_fuelSelector = {0, 0, 0, 0, 0, nullptr, nullptr, 0};

const char kLeftPosVar[] = "T64_FUELSLCT_L_pos";
const char kLeftMirrorVar[] = "T64_FUELSLCT_L";
const char kRightPosVar[] = "T64_FUELSLCT_R_pos";
const char kRightMirrorVar[] = "T64_FUELSLCT_R";
const char kLaptopScreenVar[] = "laptop_screen";

namespace {

SINT32 ReadHostInt(GAUGE_TOKEN token) {
  TokenVar var = TOKEN_VAR(token);
  return ReadTokenInt(&var);
}

// A named variable's value truncated: the 3D model or another add-on may write anything there.
SINT32 NamedInt(const char* name) {
  return TruncateToInt32(PanelGetNamed(PanelNamedVariableId(name)));
}

}  // namespace

void SetNamedInt(const char* name, SINT32 value) {
  ID id = PanelNamedVariableId(name);
  if (TruncateToInt32(PanelGetNamed(id)) != value) PanelSetNamed(id, static_cast<FLOAT64>(value));
}

// The position variable wins: a value written only to the mirror is overwritten on the next call.
SINT32 SyncNamedInt(const char* posName, const char* mirrorName) {
  SINT32 position = NamedInt(posName);
  ID mirror = PanelNamedVariableId(mirrorName);
  if (TruncateToInt32(PanelGetNamed(mirror)) != position)
    PanelSetNamed(mirror, static_cast<FLOAT64>(position));
  return position;
}

void PublishSelectorPositions() {
  SetNamedInt(kLeftPosVar, g_fuelSelector.leftPosition);
  SetNamedInt(kLeftMirrorVar, g_fuelSelector.leftPosition);
  SetNamedInt(kRightPosVar, g_fuelSelector.rightPosition);
  SetNamedInt(kRightMirrorVar, g_fuelSelector.rightPosition);
}

void ReadFuelSelectorState() {
  SINT32 left = ReadHostInt(Token::FUEL_TANK_SELECTOR);
  SINT32 right = ReadHostInt(Token::FUEL_TANK_SELECTOR_2);
  SINT32 crossFeed = ReadHostInt(Token::CROSS_FEED_SELECTOR);
  // A tank that is off stays 0 whatever the cross feed says. With both tanks on and cross feed 2,
  // left becomes 1 and right 2.
  g_fuelSelector.leftPosition = left == 0 ? 0 : (crossFeed == 1 ? 2 : 1);
  g_fuelSelector.rightPosition = right == 0 ? 0 : (crossFeed == 2 ? 2 : 1);
  PublishSelectorPositions();
}

void SendFuelSelectorEvents() {
  FuelSelectorState& s = g_fuelSelector;
  bool changed = false;
  if (s.leftPosition != s.leftSent) {
    if (s.leftPosition == 0)
      PanelSendKeyEvent(KeyEvent::KEY_FUEL_SELECTOR_OFF, 0);
    else if (s.leftPosition == 1 || s.leftPosition == 2)
      PanelSendKeyEvent(KeyEvent::KEY_FUEL_SELECTOR_LEFT, 0);
    // Recorded even when the position is outside 0..2 and no selector event went out, so the same
    // value is not handled again on each update.
    s.leftSent = s.leftPosition;
    changed = true;
  }
  if (s.rightPosition != s.rightSent) {
    if (s.rightPosition == 0)
      PanelSendKeyEvent(KeyEvent::KEY_FUEL_SELECTOR_2_OFF, 0);
    else if (s.rightPosition == 1 || s.rightPosition == 2)
      PanelSendKeyEvent(KeyEvent::KEY_FUEL_SELECTOR_2_RIGHT, 0);
    s.rightSent = s.rightPosition;
    changed = true;
  }
  // Without this return a cross feed event would go out on every post-update.
  if (!changed) return;
  // Cross feed needs one handle at 2 and the other at 1; both at 2, or 2 against an off tank,
  // sends the off event.
  if (s.leftPosition == 1 && s.rightPosition == 2)
    PanelSendKeyEvent(KeyEvent::KEY_CROSS_FEED_LEFT_TO_RIGHT, 0);
  else if (s.leftPosition == 2 && s.rightPosition == 1)
    PanelSendKeyEvent(KeyEvent::KEY_CROSS_FEED_RIGHT_TO_LEFT, 0);
  else
    PanelSendKeyEvent(KeyEvent::KEY_CROSS_FEED_OFF, 0);
}

namespace {
const FLAGS32 kClickOrWheelDown = MOUSE_LEFTSINGLE | MOUSE_WHEEL_DOWN;  // 0x20002000
const FLAGS32 kRightOrWheelUp = MOUSE_RIGHTSINGLE | MOUSE_WHEEL_UP;     // 0x80004000
}  // namespace

// A left click or wheel down turns either handle anticlockwise: the left one towards off, the
// right one towards cross feed, because their scales run in opposite directions.
SINT32 StepLeftHandle(SINT32 position, FLAGS32 flags) {
  // The limit is checked only in the direction of travel: an out-of-range 5 from a named variable
  // steps down to 4, and wheel up leaves it at 5.
  if (flags & kClickOrWheelDown) return position > 0 ? position - 1 : position;
  if (flags & kRightOrWheelUp) return position < 2 ? position + 1 : position;
  return position;
}

SINT32 StepRightHandle(SINT32 position, FLAGS32 flags) {
  if (flags & kClickOrWheelDown) return position < 2 ? position + 1 : position;
  if (flags & kRightOrWheelUp) return position > 0 ? position - 1 : position;
  return position;
}

const char* LeftSelectorText(SINT32 left, SINT32 right) {
  switch (left) {
    case 0:
      return "Off";
    case 1:
      return "Left";
    case 2:
      // Cross feed is named only when the other handle stands at 1, the same pairing
      // SendFuelSelectorEvents uses.
      return right == 1 ? "Left + Cross Feed" : "Left";
    default:
      return "Invalid";
  }
}

const char* RightSelectorText(SINT32 left, SINT32 right) {
  switch (right) {
    case 0:
      return "Off";
    case 1:
      return "Right";
    case 2:
      return left == 1 ? "Right + Cross Feed" : "Right";
    default:
      return "Invalid";
  }
}

void StepLaptopScreen() {
  g_fuelSelector.laptopCounter += 2;
  // 16 itself is still published: only 18 wraps to 0, giving nine values per cycle.
  if (g_fuelSelector.laptopCounter > 16) g_fuelSelector.laptopCounter = 0;
  SetNamedInt(kLaptopScreenVar, g_fuelSelector.laptopCounter);
}
