/*
 * Turns one key or mouse message into fixed steps on the model's camera fields. No limit is
 * applied here and nothing is drawn.
 */
#include "PreviewCamera.h"

#include "CModel.h"

bool ApplyPreviewKey(CModel& model, UINT virtualKey) {
  switch (virtualKey) {
    case VK_NUMPAD4:
      model.yaw += 2;
      break;
    case VK_NUMPAD6:
      model.yaw -= 2;
      break;
    case VK_NUMPAD8:
      model.pitch += 1;
      break;
    case VK_NUMPAD2:
      model.pitch -= 1;
      break;
    case VK_NUMPAD1:
      model.roll += 0.5f;
      break;
    case VK_NUMPAD7:
      model.roll -= 0.5f;
      break;
    case VK_SUBTRACT:
      model.distance += 0.1f;
      break;
    case VK_ADD:
      model.distance -= 0.1f;
      break;
    case VK_UP:
      model.verticalOffset += 0.05f;
      break;
    case VK_DOWN:
      model.verticalOffset -= 0.05f;
      break;
    case VK_RIGHT:
      model.horizontalOffset += 0.05f;
      break;
    case VK_LEFT:
      model.horizontalOffset -= 0.05f;
      break;
    case VK_NUMPAD5:  // the start view; the horizontal offset stays
      model.yaw = 90;
      model.distance = 10;
      model.verticalOffset = 0;
      model.pitch = 0;
      model.roll = 0;
      break;
    default:
      return false;
  }
  return true;
}

// Only the direction of a move counts: from lastX 100, an x of 101 or 140 lowers yaw by the same
// 3. The position is stored whatever the flags, so a drag is measured from the latest move, not
// from where the previous drag ended.
void ApplyPreviewDrag(CModel& model, UINT flags, int x, int y, int& lastX, int& lastY) {
  if (flags == MK_LBUTTON) {  // the left button alone, no other button or key
    if (x != lastX) model.yaw += x > lastX ? -3.0f : 3.0f;
    if (y != lastY) model.pitch += y > lastY ? -3.0f : 3.0f;
  } else if (flags == MK_RBUTTON) {
    // Window y grows downwards, so dragging down adds to the distance.
    if (y != lastY) model.distance += y > lastY ? 0.5f : -0.5f;
  }
  lastX = x;
  lastY = y;
}
