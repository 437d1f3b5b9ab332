// The caption-bar skin and its buttons. Attached to a dialog or frame, a CCustomBitmapButton
// subclasses the frame's window procedure and paints the caption itself (background, icon,
// title, buttons), classic or in the current visual style, and runs the caption buttons (hit
// testing, hot and pressed states, clicks). Each caption button is a hidden child window of
// this same class holding its rectangle, state and look; a visible window of the class paints
// its own face and reports clicks to its parent with WM_NOTIFY.
#pragma once

#include <vector>

#include "CaptionLayout.h"
#include "ThemeApi.h"
#include "afxwin.h"

class CCustomBitmapButton : public CWnd {
 public:
  CCustomBitmapButton();
  // Tests name the visual-style library and the system version here.
  explicit CCustomBitmapButton(const ThemeEnvironment& env);
  ~CCustomBitmapButton() override;

  // Skins frame with the caption icon iconId (a resource of the application). 0 on success;
  // -5 on a button object, -2 for a frame without window or one skinned already, -10 when
  // this skin is attached already, -4 for a frame without caption, -9 when subclassing failed,
  // or AddButton's error (the skin is detached again).
  int Attach(CWnd* frame, UINT iconId);
  // One more caption button: -11 when not attached, -1 out of memory, -2 for a kind outside
  // 0..7, -6 when its window cannot be made; 0 on success. With ownWidth the caption layout
  // keeps the rectangle's width.
  int AddButton(const RECT& rect, UINT id, int kind, bool ownWidth);
  // Restores the frame's window procedure and removes the buttons: 0, or -9 (still attached)
  // when the procedure cannot be put back.
  int Detach();

  // Button kinds: which visual-style part a button's look comes from.
  enum Kind {
    kMaximize = 0,
    kClose = 1,
    kMdiMinimize = 2,
    kDropDown = 3,
    kSpinUp = 4,
    kSpinDown = 5,
    kSpinUpHorizontal = 6,
    kSpinDownHorizontal = 7
  };
  enum State { kNormal = 1, kHot = 2, kPressed = 3, kDisabled = 4 };
  // What the mouse holds down.
  enum Tracking { kNone = 0, kLeft = 1, kLeftDouble = 2, kRight = 3, kRightDouble = 4 };

  // The skin's fields.
  CWnd* frame = nullptr;
  UINT iconId = 0;
  int active = 1;
  int pressedButton = -1;
  int hotButton = -1;
  BYTE tracking = kNone;
  ThemeApi theme;
  std::vector<CCustomBitmapButton*> buttons;  // owned
  WNDPROC previousProc = nullptr;
  CBitmap captionBitmap;
  CSize captionBitmapSize;

  // A button's fields.
  int kind = kMaximize;
  RECT rect = {0, 0, 0, 0};  // frame window coordinates; empty = not shown
  int state = kNormal;
  HBITMAP strip = nullptr;
  int imageCount = 0;
  bool horizontal = false;
  bool transparent = false;
  COLORREF transparentColour = 0xFF00FF;
  int margins[4] = {0, 0, 0, 0};  // left, right, top, bottom
  CBitmap faceBitmap;
  CSize faceBitmapSize;

  // The skin of a frame, or null (looked up under the map's lock).
  static CCustomBitmapButton* SkinOf(HWND frame);
  // The caption layout of the frame as it is now; false when the caption font cannot be made.
  bool LayoutCaption(caption_layout::Output* out, HFONT* font);
  // Draws the button's face into dc at its rectangle moved by (-dx, -dy).
  void DrawButton(CDC* dc, int dx, int dy);
  // Loads (again) the button's strip and margins from the visual style.
  void LoadButtonLook();
  bool StyleActive();

  void PreSubclassWindow() override;

  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* dc) { return TRUE; }
  afx_msg void OnLButtonDown(UINT flags, CPoint p) { Press(kLeft); }
  afx_msg void OnLButtonDblClk(UINT flags, CPoint p) { Press(kLeftDouble); }
  afx_msg void OnRButtonDown(UINT flags, CPoint p) { Press(kRight); }
  afx_msg void OnRButtonDblClk(UINT flags, CPoint p) { Press(kRightDouble); }
  afx_msg void OnLButtonUp(UINT flags, CPoint p) { Release(false, p); }
  afx_msg LRESULT OnRButtonUpMessage(WPARAM wParam, LPARAM lParam);
  afx_msg void OnMouseMove(UINT flags, CPoint p);
  afx_msg void OnMouseLeave();
  afx_msg LRESULT OnThemeChanged(WPARAM wParam, LPARAM lParam);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  friend LRESULT CALLBACK CaptionSkinProc(HWND, UINT, WPARAM, LPARAM);
  void RegisterWindowClass();
  void DeleteButtons();
  void ForgetStrip();
  // The frame's window procedure while skinned.
  LRESULT SkinMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CallPrevious(UINT message, WPARAM wParam, LPARAM lParam);
  void PaintCaption();
  void PaintClassicCaption(const caption_layout::Output& lay, HFONT font);
  void PaintStyledCaption(const caption_layout::Output& lay, HFONT font);
  void RepaintButton(int index);
  // WM_NOTIFY to the frame (skin) or the parent (button window) for button `from`.
  void NotifyClick(CCustomBitmapButton* from, HWND to, int code);
  // The point of a message (client coordinates of the frame) in window coordinates.
  POINT ClientToWindowPoint(LPARAM lParam);
  POINT ScreenToWindowPoint(LPARAM lParam);
  LRESULT OnNcButtonDown(int button, BYTE how, bool activate);
  LRESULT OnButtonUp(bool right, LPARAM lParam);
  // A button window's own input.
  void Press(BYTE how);
  void Release(bool right, CPoint p);

  ThemeEnvironment env_;
  HWND frameWindow_ = nullptr;  // frame's handle, kept for Detach after the frame object is gone
  bool trackingLeave_ = false;
};

// The skin's window procedure for its frames.
LRESULT CALLBACK CaptionSkinProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
