// The list kinds: "list", "editlist" (with an edit box) and "customlist" (the owner's list box).
#pragma once

#include "PropertyFeel.h"

class ListFeel : public PropertyFeel {
 public:
  ListFeel(bool editable, bool custom) : editable_(editable), custom_(custom) {}
  CWnd* Show(RECT cell, const ItemIterator* item) override;

 private:
  bool editable_;
  bool custom_;
};
