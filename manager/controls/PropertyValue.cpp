#include "PropertyValue.h"

namespace {
PropertyValue::TextChangedHandler g_textChanged = nullptr;
}

void PropertyValue::SetTextChangedHandler(TextChangedHandler handler) { g_textChanged = handler; }

void PropertyValue::GetText(CString* out, int* /*optionValueOut*/) const {
  if (out) *out = text_;
}

void PropertyValue::StoreText(LPCSTR text) { text_ = text; }

void PropertyValue::SetText(const CString& text) {
  StoreText(text);
  if (owner_ && g_textChanged) g_textChanged(owner_, row_);
}
