// The kinds whose editors are windows of their own classes: "editspin", the four button kinds,
// "fontbutton", "slider" and "slideredit", "datetime" and "hotkey". Each Show follows the
// common sequence (create once, announce to the owner, load the row, move, show) in the
// order its kind needs.
#pragma once

#include "PropertyFeel.h"

class SpinEditFeel : public PropertyFeel {
 public:
  CWnd* Show(RECT cell, const ItemIterator* item) override;
};

class ButtonFeel : public PropertyFeel {
 public:
  ButtonFeel(bool withEdit, bool popup) : withEdit_(withEdit), popup_(popup) {}
  CWnd* Show(RECT cell, const ItemIterator* item) override;

 private:
  bool withEdit_;
  bool popup_;
};

class FontButtonFeel : public PropertyFeel {
 public:
  CWnd* Show(RECT cell, const ItemIterator* item) override;
};

class SliderFeel : public PropertyFeel {
 public:
  explicit SliderFeel(bool withEdit) : withEdit_(withEdit) {}
  CWnd* Show(RECT cell, const ItemIterator* item) override;
  // Without the number box the value's text stays visible left of the track bar.
  void Move(RECT cell, const ItemIterator* item) override;

 private:
  bool withEdit_;
};

// A new picker on every Show: its style depends on the row's value type (date or time).
class DateTimeFeel : public PropertyFeel {
 public:
  ~DateTimeFeel() override;
  CWnd* Show(RECT cell, const ItemIterator* item) override;

 private:
  // The previous picker: its window is gone, the object stays until the next Show, because a
  // change it posted as it lost the focus may still be on its way to the list window.
  CWnd* retired_ = nullptr;
};

class HotKeyFeel : public PropertyFeel {
 public:
  CWnd* Show(RECT cell, const ItemIterator* item) override;
};
