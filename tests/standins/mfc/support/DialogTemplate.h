// Builds in-memory dialog templates (DLGTEMPLATE with its items) for tests that run real
// dialogs: a caption, a font, and controls by class name.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "afxwin.h"

class DialogTemplate {
 public:
  // Size in dialog units. No caption by default: without a window manager on the test display,
  // Wine waits two seconds for every captioned (managed) window it takes down.
  DialogTemplate(const char* caption, short cx, short cy, DWORD style = WS_POPUP | DS_SETFONT) {
    Align(4);
    DLGTEMPLATE t = {};
    t.style = style;
    t.cx = cx;
    t.cy = cy;
    Put(&t, sizeof t);
    countAt_ = offsetof(DLGTEMPLATE, cdit);
    Word(0);  // no menu
    Word(0);  // the system's dialog class
    Text(caption);
    if (style & DS_SETFONT) {
      Word(8);
      Text("MS Shell Dlg");
    }
  }

  // A control by class name ("EDIT", "BUTTON", "PropertiesCtrl", ...), position in dialog units.
  DialogTemplate& Add(const char* className, const char* text, WORD id, short x, short y, short cx,
                      short cy, DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP) {
    Align(4);
    DLGITEMTEMPLATE item = {};
    item.style = style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.id = id;
    Put(&item, sizeof item);
    Text(className);
    Text(text);
    Word(0);  // no creation data
    WORD* count = reinterpret_cast<WORD*>(bytes_.data() + countAt_);
    ++*count;
    return *this;
  }

  LPCDLGTEMPLATEA Get() {
    Align(4);
    return reinterpret_cast<LPCDLGTEMPLATEA>(bytes_.data());
  }

 private:
  void Align(size_t n) {
    while (bytes_.size() % n) bytes_.push_back(0);
  }
  void Put(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  void Word(WORD w) { Put(&w, sizeof w); }
  void Text(const char* s) {
    for (; s && *s; ++s) Word(static_cast<unsigned char>(*s));
    Word(0);
  }

  std::vector<unsigned char> bytes_;
  size_t countAt_ = 0;
};

// Runs the thread's messages as the layer's loops do (PreTranslateMessage up the tree first)
// until the queue is empty, and once more after a short wait so follow-ups and paints run too.
inline void PumpMessages() {
  for (int round = 0; round < 2; ++round) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) continue;
      if (CWnd::WalkPreTranslateTree(nullptr, &msg)) continue;
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    if (round == 0) ::Sleep(5);
  }
}
