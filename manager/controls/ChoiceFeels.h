// The "checkbox" and "radiobutton" kinds: a window of the framework's plain class over the
// whole cell, placed before it loads the row.
#pragma once

#include "InPlaceCheckBox.h"
#include "InPlaceRadioButtons.h"
#include "PropertyFeel.h"

template <class Editor>
class ChoiceFeel : public PropertyFeel {
 public:
  CWnd* Show(RECT cell, const ItemIterator* item) override;
};

using CheckBoxFeel = ChoiceFeel<InPlaceCheckBox>;
using RadioButtonFeel = ChoiceFeel<InPlaceRadioButtons>;
