// The two painters: a value's options as a column of radio buttons, and a bool value as a
// check box.
#pragma once

#include "PropertyValue.h"

class RadioValuePainter : public ValuePainter {
 public:
  void Draw(CDC* dc, RECT cell, ItemIterator* row, bool draw) override;
};

class BoolValuePainter : public ValuePainter {
 public:
  void Draw(CDC* dc, RECT cell, ItemIterator* row, bool draw) override;
};
