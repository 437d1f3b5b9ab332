// The preview camera's keys, and the preview frame under real window messages: the drag table
// and the swallowed clicks.
#include <gtest/gtest.h>

#include "FlatFrameWnd.h"
#include "ManagerTestFixture.h"
#include "PreviewCamera.h"
#include "PreviewWindow.h"

namespace {

// One mouse move and what it should change; the position is where the move ends, in client
// coordinates.
struct Drag {
  const char* what;
  WPARAM flags;
  int x, y;                    // from (10, 10)
  float yaw, pitch, distance;  // the changes
};

// The step depends on the direction and not on the distance: 20 pixels right and 2 pixels down
// both give -3. An axis that did not move changes nothing. Shift or a second button next to the
// left one stops the drag altogether.
const Drag kDrags[] = {
    {"left button, right and down", MK_LBUTTON, 30, 12, -3, -3, 0},
    {"left button, left and up, any distance", MK_LBUTTON, 0, 0, 3, 3, 0},
    {"left button, straight down", MK_LBUTTON, 10, 50, 0, -3, 0},
    {"left button with shift", MK_LBUTTON | MK_SHIFT, 30, 30, 0, 0, 0},
    {"both buttons", MK_LBUTTON | MK_RBUTTON, 30, 30, 0, 0, 0},
    {"right button, down", MK_RBUTTON, 10, 90, 0, 0, 0.5f},
    {"right button, up", MK_RBUTTON, 40, 2, 0, 0, -0.5f},
    {"right button, sideways", MK_RBUTTON, 60, 10, 0, 0, 0},
    {"no button", 0, 60, 60, 0, 0, 0},
};

struct Key {
  UINT key;
  float yaw, pitch, roll, distance, vertical, horizontal;  // the changes
};

// The last two rows change nothing and stand for keys the camera does not use.
const Key kKeys[] = {
    {VK_NUMPAD4, 2, 0, 0, 0, 0, 0},
    {VK_NUMPAD6, -2, 0, 0, 0, 0, 0},
    {VK_NUMPAD8, 0, 1, 0, 0, 0, 0},
    {VK_NUMPAD2, 0, -1, 0, 0, 0, 0},
    {VK_NUMPAD1, 0, 0, 0.5f, 0, 0, 0},
    {VK_NUMPAD7, 0, 0, -0.5f, 0, 0, 0},
    {VK_SUBTRACT, 0, 0, 0, 0.1f, 0, 0},
    {VK_ADD, 0, 0, 0, -0.1f, 0, 0},
    {VK_UP, 0, 0, 0, 0, 0.05f, 0},
    {VK_DOWN, 0, 0, 0, 0, -0.05f, 0},
    {VK_RIGHT, 0, 0, 0, 0, 0, 0.05f},
    {VK_LEFT, 0, 0, 0, 0, 0, -0.05f},
    {'A', 0, 0, 0, 0, 0, 0},
    {VK_NUMPAD9, 0, 0, 0, 0, 0, 0},
};

TEST(PreviewCamera, KeysMoveTheCameraByTheTableAndNumpad5ResetsAllButTheSideOffset) {
  CModel model;
  for (const Key& k : kKeys) {
    SCOPED_TRACE(k.key);
    // Each row starts again from the same position, so the changes do not add up from key to key.
    model.yaw = 90, model.pitch = 0, model.roll = 0, model.distance = 10;
    model.verticalOffset = 0, model.horizontalOffset = 0;
    // A row with any change must be reported as handled, and a row of zeros as not handled; numpad
    // 5 is tested apart because its effect depends on the position before.
    const bool isCameraKey = k.yaw || k.pitch || k.roll || k.distance || k.vertical || k.horizontal;
    EXPECT_EQ(isCameraKey, ApplyPreviewKey(model, k.key));
    EXPECT_FLOAT_EQ(90 + k.yaw, model.yaw);
    EXPECT_FLOAT_EQ(k.pitch, model.pitch);
    EXPECT_FLOAT_EQ(k.roll, model.roll);
    EXPECT_FLOAT_EQ(10 + k.distance, model.distance);
    EXPECT_FLOAT_EQ(k.vertical, model.verticalOffset);
    EXPECT_FLOAT_EQ(k.horizontal, model.horizontalOffset);
  }
  // All six values are moved away from their starting ones, so that a value the reset leaves alone
  // can be told from one it sets.
  model.yaw = 33, model.pitch = 4, model.roll = 5, model.distance = 29;
  model.verticalOffset = 1.5f, model.horizontalOffset = -2;
  EXPECT_TRUE(ApplyPreviewKey(model, VK_NUMPAD5));
  EXPECT_FLOAT_EQ(90, model.yaw);
  EXPECT_FLOAT_EQ(0, model.pitch);
  EXPECT_FLOAT_EQ(0, model.roll);
  EXPECT_FLOAT_EQ(10, model.distance);
  EXPECT_FLOAT_EQ(0, model.verticalOffset);
  EXPECT_FLOAT_EQ(-2, model.horizontalOffset);
}

class FlatFrameTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    if (!window.Create()) GTEST_SKIP() << "no display";
    // Borrows the window handle, since CreatePreview wants a window object for the parent.
    parent.m_hWnd = window.Parent();
    // 200 x 100 pixels at the child's corner, in the parent's client coordinates.
    RECT r = {PreviewWindow::kLeft, PreviewWindow::kTop, PreviewWindow::kLeft + 200,
              PreviewWindow::kTop + 100};
    ASSERT_TRUE(frame.CreatePreview(&parent, r));
  }
  LRESULT Send(UINT message, WPARAM flags, int x, int y) {
    // SendMessage returns after the window procedure has run, so the model can be checked straight
    // away. The position is packed with x in the low half and y in the high half.
    return SendMessageA(frame.m_hWnd, message, flags, MAKELPARAM(x, y));
  }

  PreviewWindow window;
  CWnd parent{nullptr};  // a plain handle holder of the dialog-like window
  // Declared after its parent, so it is destroyed before it.
  CFlatFrameWnd frame;
};

TEST_F(FlatFrameTest, IsAVisibleChildWithoutClientEdgeWhereItWasPut) {
  EXPECT_TRUE(frame.IsKindOf(RUNTIME_CLASS(CFrameWnd)));
  EXPECT_STREQ("CFlatFrameWnd", frame.GetRuntimeClass()->m_lpszClassName);
  EXPECT_TRUE(GetWindowLongA(frame.m_hWnd, GWL_STYLE) & WS_CHILD);
  EXPECT_TRUE(IsWindowVisible(frame.m_hWnd));
  EXPECT_FALSE(GetWindowLongA(frame.m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(window.Parent(), GetParent(frame.m_hWnd));
  RECT r;
  GetWindowRect(frame.m_hWnd, &r);
  // The frame's rectangle comes in screen coordinates and was given in the parent's, so it is
  // converted before comparing.
  MapWindowPoints(HWND_DESKTOP, window.Parent(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(PreviewWindow::kLeft, r.left);
  EXPECT_EQ(200, r.right - r.left);
}

TEST_F(FlatFrameTest, MouseMovesTurnAndMoveTheModelByTheTable) {
  CModel& model = app.model;
  for (const Drag& d : kDrags) {
    SCOPED_TRACE(d.what);
    // A move without buttons leaves the model alone but is remembered, which sets the start of the
    // drag to (10, 10).
    Send(WM_MOUSEMOVE, 0, 10, 10);  // the previous position
    // The model keeps its changes from row to row, so each row is measured from the values just
    // before its own move.
    const float yaw = model.yaw, pitch = model.pitch, distance = model.distance;
    EXPECT_EQ(0, Send(WM_MOUSEMOVE, d.flags, d.x, d.y));
    EXPECT_FLOAT_EQ(yaw + d.yaw, model.yaw);
    EXPECT_FLOAT_EQ(pitch + d.pitch, model.pitch);
    EXPECT_FLOAT_EQ(distance + d.distance, model.distance);
    // The position is remembered even when the move turned nothing, or the next drag would start
    // from an old point.
    EXPECT_EQ(d.x, frame.lastX);
    EXPECT_EQ(d.y, frame.lastY);
  }
}

// With no move before it, the drag starts from (0, 0): going to (5, 0) counts as a move to the
// right and turns the yaw by -3, with no change of height.
TEST_F(FlatFrameTest, TheFirstDragComparesWithTheTopLeftCorner) {
  const float yaw = app.model.yaw;
  Send(WM_MOUSEMOVE, MK_LBUTTON, 5, 0);
  EXPECT_FLOAT_EQ(yaw - 3, app.model.yaw);
}

TEST_F(FlatFrameTest, ButtonMessagesAreSwallowed) {
  for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP})
    EXPECT_EQ(0, Send(message, MK_LBUTTON, 5, 5));
  // Pressing a button must not capture the mouse for the frame either.
  EXPECT_NE(GetCapture(), frame.m_hWnd);
}

}  // namespace
