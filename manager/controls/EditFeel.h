// The "edit" and "editpwd" kinds: an InPlaceEdit over the value's text, with the password
// style for "editpwd".
#pragma once

#include "PropertyFeel.h"

class EditFeel : public PropertyFeel {
 public:
  explicit EditFeel(bool password) : password_(password) {}
  CWnd* Show(RECT cell, const ItemIterator* item) override;
  // The edit box covers the value's text (not the whole cell), centred on the list font.
  void Move(RECT cell, const ItemIterator* item) override;

 private:
  bool password_;
};
