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
