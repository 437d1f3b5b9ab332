// A real PropertiesCtrl in a real dialog on the test display, placed as the manager's dialogs
// place theirs (a custom control of class "PropertiesCtrl", subclassed), with every owner
// notification recorded. The host dialog lives for the whole program: taking a shown window
// down costs two seconds under Wine without a window manager.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "PropertiesCtrl.h"
#include "PropertyItem.h"
#include "raster.h"

class RecordingCtrl : public PropertiesCtrl {
 public:
  std::vector<std::string> events;
  std::vector<int> ids;  // the row id of each event (-1 for the end)
  bool buttonAnswer = false;
  int listBoxAnswer = 0;
  CWnd* shownEditor = nullptr;

  void OnItemExpanded(ItemIterator it, bool expanded) override {
    Note(expanded ? "expanded" : "collapsed", it);
  }
  void OnPropertyChanged(ItemIterator it) override { Note("changed", it); }
  bool OnPropertyButtonClicked(ItemIterator it) override {
    Note("button", it);
    return buttonAnswer;
  }
  void OnPropertyButtonBkgClicked(ItemIterator it) override { Note("background", it); }
  void OnSelChanged(ItemIterator it) override { Note("selected", it); }
  void OnEditorShown(CWnd* editor, ItemIterator it) override {
    shownEditor = editor;
    Note("editor", it);
  }
  void OnHotLinkClicked(ItemIterator it) override { Note("hotlink", it); }
  int OnRequestListBox(ItemIterator it) override {
    Note("listbox", it);
    return listBoxAnswer;
  }
  void OnSubclassed() override { events.push_back("subclassed"); }

  void Clear() {
    events.clear();
    ids.clear();
  }

 private:
  void Note(const char* what, const ItemIterator& it) {
    events.push_back(what);
    ids.push_back(it.GetItem() ? it.GetItem()->GetID() : -1);
  }
};

// Writes a picture for people to look at: screenshots/ in the test folder.
void SaveScreenshot(const simhost::Raster& shot, const char* name);
// The client area of a window as painted now (0xRRGGBB pixels).
simhost::Raster CaptureClient(CWnd* wnd);
// The whole window, frame included, as painted now.
simhost::Raster CaptureWindow(CWnd* wnd);

class ControlTest : public ::testing::Test {
 protected:
  static const int kWidth = 420, kHeight = 320;

  void SetUp() override;
  void TearDown() override;

  PropertyListWnd* List() const { return ctrl->GetListWnd(); }
  // Mouse messages in list coordinates, as the system sends them.
  void Send(UINT message, POINT p, WPARAM keys = 0) {
    List()->SendMessage(message, keys, MAKELPARAM(p.x, p.y));
  }
  void Click(POINT p) {
    Send(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Send(WM_LBUTTONUP, p);
  }
  CRect Row(const ItemIterator& it) { return List()->GetItemRect(it); }
  // The client area of a window as painted now.
  simhost::Raster Capture(CWnd* wnd) { return CaptureClient(wnd); }
  // What the screen shows in r (floating windows included).
  static simhost::Raster CaptureScreen(const RECT& r);
  void Repaint() {
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  ItemIterator RootEnd() {
    ItemIterator end;
    ctrl->FindItem(&end, -123456);
    return end;
  }

  static CDialog* host;
  RecordingCtrl* ctrl = nullptr;
};
