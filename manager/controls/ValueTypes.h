// Value types: handlers that publish value-type tags and make the value object for a tag.
// A PropertiesCtrl registers the generic type and the four special ones at construction; each
// registration renumbers the tags from the process-wide counter.
#pragma once

#include "PropertyValue.h"

class ValueType {
 public:
  virtual ~ValueType() = default;
  // Writes the handler's tags (base, base + 1, ...) into the tag variables; answers how many.
  virtual int Register(int base) = 0;
  // A new value for a tag of this handler (storage bound, or its own when bound is null);
  // null for other tags.
  virtual PropertyValue* Create(int id, int tag, void* bound) = 0;
};

// The eleven plain types of PropertyValue. It accepts every tag up to its last one (it has no
// lower bound, so a negative tag is its too).
class GenericValueType : public ValueType {
 public:
  int Register(int base) override;
  PropertyValue* Create(int id, int tag, void* bound) override;
};
