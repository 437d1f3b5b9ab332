// The control's own editor kinds in the fixture's control: rows of each kind, keys and text
// delivered as the system delivers them (posted, then pumped through PreTranslateMessage).
#pragma once

#include "ControlFixture.h"
#include "PropertyListWnd.h"
#include "RegisteredMessages.h"

#include <initializer_list>
#include <vector>

// Real input, as the system's devices give it: hooks and key states see it, unlike posted
// messages.

// The real mouse moved to a screen point, then its buttons changed in the order given
// (MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, ...).
inline void RealMouse(POINT screen, std::initializer_list<DWORD> buttons) {
  const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> in(1 + buttons.size());
  for (INPUT& i : in) {
    i.type = INPUT_MOUSE;
    i.mi.dx = screen.x * 65535 / (w - 1);
    i.mi.dy = screen.y * 65535 / (h - 1);
  }
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  size_t n = 1;
  for (DWORD b : buttons) in[n++].mi.dwFlags = b | MOUSEEVENTF_ABSOLUTE;
  ::SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
  for (int i = 0; i < 5; ++i) PumpMessages();
}

// A click of the real mouse at a screen point.
inline void RealClick(POINT screen) {
  RealMouse(screen, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

inline bool KeyIsDown(int vk) { return (::GetAsyncKeyState(vk) & 0x8000) != 0; }

// Keys pressed on the real keyboard one after the other, then released in reverse order.
inline void RealKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> in;
  for (WORD k : keys) {
    INPUT i = {};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = k;
    i.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(k, 0));
    in.push_back(i);
  }
  for (auto k = keys.end(); k != keys.begin();) {
    --k;
    INPUT i = {};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = *k;
    i.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(*k, 0));
    i.ki.dwFlags = KEYEVENTF_KEYUP;
    in.push_back(i);
  }
  ::SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
  for (int i = 0; i < 3; ++i) PumpMessages();
}

class EditorFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    if (IsSkipped()) return;
    ctrl->AddCategory(&cat, 1, "C");
  }
  // A row bound to `storage`, edited by the kind `kind`.
  ItemIterator AddRow(int id, const char* name, int tag, void* storage, const char* kind) {
    ItemIterator row;
    ctrl->AddProperty(&row, &cat, id, name, tag, storage, nullptr);
    row.GetItem()->SetFeel(ctrl->GetFeel(kind));
    return row;
  }
  CWnd* Editor() { return List()->GetEditor(); }
  // The shown editor, selected and focused as a click into it leaves it.
  CWnd* Open(const ItemIterator& row) {
    List()->SetFocus();
    ctrl->SelectItem(row);
    PumpMessages();
    ctrl->Clear();
    return Editor();
  }
  static void Key(CWnd* to, UINT key) {
    to->PostMessage(WM_KEYDOWN, key, 1);
    to->PostMessage(WM_KEYUP, key, 0xC0000001);
    PumpMessages();
  }
  static void Type(CWnd* to, const char* text) {
    for (const char* c = text; *c; ++c) to->PostMessage(WM_CHAR, static_cast<unsigned char>(*c), 1);
    PumpMessages();
  }
  static CString Text(CWnd* wnd) {
    CString text;
    wnd->GetWindowText(text);
    return text;
  }
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const std::string& e : ctrl->events)
      if (e == "changed") out.push_back(e);
    return out;
  }

  ItemIterator cat;
};
