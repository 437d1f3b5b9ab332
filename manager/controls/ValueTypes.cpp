/*
 * Numbers the eleven plain value types in sequence and makes their values; Create tests just the
 * upper limit, so TagOption must stay last in Register's array.
 */
#include "ValueTypes.h"

int GenericValueType::Register(int base) {
  int* const tags[] = {&TagCString, &TagStdString, &TagBool,   &TagInt,  &TagUInt,  &TagDouble,
                       &TagFloat,   &TagShort,     &TagUShort, &TagChar, &TagOption};
  int n = 0;
  for (int* tag : tags) *tag = base + n++;
  return n;
}

PropertyValue* GenericValueType::Create(int id, int tag, void* bound) {
  if (tag > TagOption) return nullptr;
  PropertyValue* value = new PropertyValue(id, tag);
  value->SetStorage(bound, bound == nullptr);
  return value;
}
