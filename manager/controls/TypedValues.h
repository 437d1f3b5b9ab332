// The special value types: colours, fonts, dates and times, and hot keys, each with its own
// text form, drawing and storage (the owner's variable, or storage of the value's own).
#pragma once

#include "ValueTypes.h"
#include "afxdatetime.h"
#include "afxdc.h"

class ColorValue : public PropertyValue {
 public:
  using PropertyValue::PropertyValue;
  ~ColorValue() override { SetStorage(nullptr, false); }
  void GetText(CString* out, int* optionValueOut = nullptr) const override;
  void StoreText(LPCSTR text) override;  // "RRGGBB" hex; components not read stay 0
  void Draw(CDC* dc, RECT cell, ItemIterator* row, bool draw) override;
  void SetStorage(void* bound, bool own) override;
  COLORREF* GetColor() const { return color_; }

 private:
  COLORREF* color_ = nullptr;
  bool own_ = false;
};

class FontValue : public PropertyValue {
 public:
  using PropertyValue::PropertyValue;
  ~FontValue() override { SetStorage(nullptr, false); }
  void GetText(CString* out, int* optionValueOut = nullptr) const override;
  void StoreText(LPCSTR) override {}  // changed only through its editor
  void Draw(CDC* dc, RECT cell, ItemIterator* row, bool draw) override;
  void SetStorage(void* bound, bool own) override;
  CFont* GetFont() const { return font_; }
  void SetColour(COLORREF color);  // repaints the owning control
  COLORREF GetColour() const { return colour_; }
  void SetWithColour(bool on) { withColour_ = on; }
  bool IsWithColour() const { return withColour_; }
  // "Face (N pts)" for the font at a device's pixels per inch; empty without a font.
  CString TextAt(int pixelsPerInch) const;

 private:
  CFont* font_ = nullptr;
  bool own_ = false;
  COLORREF colour_ = 0;
  bool withColour_ = false;
};

class DateTimeValue : public PropertyValue {
 public:
  DateTimeValue(int id, int tag);
  ~DateTimeValue() override { SetStorage(nullptr, false); }
  void GetText(CString* out, int* optionValueOut = nullptr) const override;
  void StoreText(LPCSTR) override {}  // changed only through its editor
  void Draw(CDC* dc, RECT cell, ItemIterator* row, bool draw) override;
  void SetStorage(void* bound, bool own) override;
  COleDateTime* GetDateTime() const { return dateTime_; }
  bool IsTime() const;

  // The picture strings built from the user's locale (built once per process).
  static const CString& TimeFormat();
  static const CString& DateFormat();
  static void BuildFormats();
  // The doubling rules applied to a system format (exposed for the tests).
  static CString TimePictureFrom(const char* systemFormat);
  static CString DatePictureFrom(const char* systemFormat);

 private:
  COleDateTime* dateTime_ = nullptr;
  bool own_ = false;
};

class HotKeyValue : public PropertyValue {
 public:
  using PropertyValue::PropertyValue;
  ~HotKeyValue() override { SetStorage(nullptr, false); }
  void GetText(CString* out, int* optionValueOut = nullptr) const override;
  void StoreText(LPCSTR) override {}  // changed only through its editor
  void SetStorage(void* bound, bool own) override;
  DWORD* GetHotKey() const { return hotKey_; }

 private:
  DWORD* hotKey_ = nullptr;
  bool own_ = false;
};

class ColorValueType : public ValueType {
 public:
  int Register(int base) override;
  PropertyValue* Create(int id, int tag, void* bound) override;
};

class FontValueType : public ValueType {
 public:
  int Register(int base) override;
  PropertyValue* Create(int id, int tag, void* bound) override;
};

class DateTimeValueType : public ValueType {
 public:
  int Register(int base) override;
  PropertyValue* Create(int id, int tag, void* bound) override;
};

class HotKeyValueType : public ValueType {
 public:
  int Register(int base) override;
  PropertyValue* Create(int id, int tag, void* bound) override;
};
