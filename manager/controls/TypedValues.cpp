/*
 * Gives colours, fonts, dates and hot keys their storage, text and drawing. A value works through
 * a pointer either to a caller's variable or to storage it allocated, and its own_ flag decides
 * whether SetStorage deletes the old target. The handlers' Register sets the tags that Create
 * compares against, so it has to run first; Create then builds the value through MakeValue, which
 * attaches the storage. Draw mostly paints the same text that GetText yields, while a colour is
 * painted as a swatch. Date and time values share two process-wide picture strings, filled when
 * the first such value is constructed.
 */
#include "TypedValues.h"

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ControlGlobals.h"
#include "PropertiesCtrl.h"
#include "PropertyItem.h"

namespace {

void DrawCellText(CDC* dc, const CString& text, RECT rect) {
  dc->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

// A missing row or item counts as enabled.
bool RowEnabled(ItemIterator* row) {
  KVLPropertyItem* item = row ? row->GetItem() : nullptr;
  return !item || item->IsEnabled();
}

// A run of the same letter starting at i: its length.
int RunLength(const char* s, int i) {
  // s[i] must not be the terminating zero; the terminator then always ends the run. In "HH:mm" the
  // run at 0 is 2 long.
  int n = 1;
  while (s[i + n] == s[i]) ++n;
  return n;
}

// The system passes no user data to this callback, so the result goes into a process-wide string.
BOOL CALLBACK FirstTimeFormat(LPSTR format) {
  TimeFormatScratch = DateTimeValue::TimePictureFrom(format);
  return FALSE;  // the first one only
}

BOOL CALLBACK FirstDateFormat(LPSTR format) {
  DateFormatScratch = DateTimeValue::DatePictureFrom(format);
  return FALSE;
}

// Frees owned storage, then points at the owner's variable or at fresh storage of its own.
template <class T, class... Init>
void Rebind(T*& storage, bool& own, void* bound, bool ownNew, Init... init) {
  // The old flag must be read before it is replaced, or a caller's variable could be deleted. With
  // bound null and ownNew false this just frees and leaves null, which is what the destructors
  // use.
  if (own) delete storage;
  own = ownNew;
  storage = ownNew ? new T(init...) : static_cast<T*>(bound);
}

template <class V>
PropertyValue* MakeValue(int id, int tag, void* bound) {
  // With no variable to bind, the value allocates and owns its storage. The caller receives the
  // new object.
  V* value = new V(id, tag);
  value->SetStorage(bound, bound == nullptr);
  return value;
}

}  // namespace

// ---- colour ----------------------------------------------------------------------------------

void ColorValue::SetStorage(void* bound, bool own) {
  Rebind(color_, own_, bound, own, COLORREF(0xFFFFFF));
}

void ColorValue::GetText(CString* out, int*) const {
  if (!out) return;
  out->Empty();
  if (!color_) return;
  const COLORREF c = *color_;
  // COLORREF keeps red in its low byte while the text puts red first, so 0x000000FF reads
  // "FF0000".
  out->Format("%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
}

void ColorValue::StoreText(LPCSTR text) {
  if (!color_) return;
  unsigned r = 0, g = 0, b = 0;
  // Parsing stops at the first part that is not hex: "FF80" gives red FF, green 80 and blue 0,
  // stored as 0x0080FF. Null or unreadable text stores black.
  std::sscanf(text ? text : "", "%02X%02X%02X", &r, &g, &b);
  *color_ = (b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF);
}

void ColorValue::Draw(CDC* dc, RECT cell, ItemIterator*, bool draw) {
  if (!draw || !dc || !color_) return;
  RECT swatch = {cell.left + TextMargin, cell.top + 2, cell.right - TextMargin + 1,
                 cell.bottom - 3};
  if (swatch.right <= swatch.left) return;
  // FillSolidRect changes the device context's background colour, so it is saved here and put back
  // at the end.
  const COLORREF before = dc->GetBkColor();
  dc->FillSolidRect(&swatch, *color_);
  CBrush black(0x000000);
  dc->FrameRect(&swatch, &black);
  dc->SetBkColor(before);
}

int ColorValueType::Register(int base) {
  TagColor = base;
  return 1;
}

PropertyValue* ColorValueType::Create(int id, int tag, void* bound) {
  if (tag != TagColor) return nullptr;
  return MakeValue<ColorValue>(id, tag, bound);
}

// ---- font ------------------------------------------------------------------------------------

void FontValue::SetStorage(void* bound, bool own) { Rebind(font_, own_, bound, own); }

void FontValue::SetColour(COLORREF color) {
  colour_ = color;
  // Before the control has a window the colour is just stored; afterwards both the control and its
  // list are repainted without erasing.
  if (GetOwner() && GetOwner()->m_hWnd) {
    GetOwner()->Invalidate(FALSE);
    if (GetOwner()->GetListWnd()->m_hWnd) GetOwner()->GetListWnd()->Invalidate(FALSE);
  }
}

CString FontValue::TextAt(int pixelsPerInch) const {
  CString text;
  LOGFONTA lf = {};
  // No font object, no GDI handle or a resolution of zero or less gives empty text; the last test
  // also guards the division.
  if (!font_ || !font_->m_hObject || !font_->GetLogFont(&lf) || pixelsPerInch <= 0) return text;
  // Halves away from zero: a magnitude of 9.5 points shows as 10.
  const long points = std::lround(lf.lfHeight * 72.0 / pixelsPerInch);
  // lfHeight is negative when it gives the character height, hence the absolute value: -13 at 96
  // pixels per inch is -9.75, rounded to -10 and shown as 10 pts.
  text.Format("%s (%ld pts)", lf.lfFaceName, std::labs(points));
  return text;
}

void FontValue::GetText(CString* out, int*) const {
  if (!out) return;
  // There is no target device here, so the point size is worked out for the screen; Draw uses the
  // resolution of the context it paints on.
  HDC screen = ::GetDC(nullptr);
  const int ppi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  *out = TextAt(ppi);
}

void FontValue::Draw(CDC* dc, RECT cell, ItemIterator* row, bool draw) {
  if (!draw || !dc || (GetTag() != TagFont && GetTag() != TagFontColor)) return;
  const CString text = TextAt(dc->GetDeviceCaps(LOGPIXELSY));
  if (text.IsEmpty()) return;
  RECT rect;
  GetTextRect(&rect, dc, nullptr, &cell);
  rect.right = cell.right;
  // The font's colour applies just to the coloured kind on an enabled row; otherwise the text
  // keeps the colour already set in the context.
  const bool coloured = GetTag() == TagFontColor && RowEnabled(row);
  const COLORREF before = coloured ? dc->SetTextColor(colour_) : 0;
  DrawCellText(dc, text, rect);
  if (coloured) dc->SetTextColor(before);
}

int FontValueType::Register(int base) {
  TagFont = base;
  TagFontColor = base + 1;
  return 2;
}

PropertyValue* FontValueType::Create(int id, int tag, void* bound) {
  if (tag != TagFont && tag != TagFontColor) return nullptr;
  PropertyValue* value = MakeValue<FontValue>(id, tag, bound);
  // The cast holds because MakeValue has just built a FontValue.
  static_cast<FontValue*>(value)->SetWithColour(tag == TagFontColor);
  return value;
}

// ---- date and time ---------------------------------------------------------------------------

CString DateTimeValue::TimePictureFrom(const char* s) {
  // Single letters are doubled and pairs kept, so "h:mm:ss tt" becomes "hh:mm:ss tt". Null input
  // gives an empty picture.
  CString out;
  for (int i = 0; s && s[i];) {
    const char c = s[i];
    if (c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 't') {
      out += c;
      out += c;
      i += RunLength(s, i) >= 2 ? 2 : 1;  // a doubled letter is read once
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

CString DateTimeValue::DatePictureFrom(const char* s) {
  // Unlike the time rule, a whole run is replaced whatever its length: days and months become two
  // letters and years three, so "M/d/yyyy" becomes "MM/dd/yyy".
  CString out;
  for (int i = 0; s && s[i];) {
    const char c = s[i];
    if (c == 'd' || c == 'M' || c == 'y') {
      out += CString(c, c == 'y' ? 3 : 2);
      i += RunLength(s, i);
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

void DateTimeValue::BuildFormats() {
  // The time picture stands for both strings, since they are filled together. Once it is set,
  // later locale changes are not picked up.
  if (!TimeFormatScratch.IsEmpty()) return;
  ::EnumTimeFormatsA(FirstTimeFormat, LOCALE_USER_DEFAULT, 0);
  ::EnumDateFormatsA(FirstDateFormat, LOCALE_USER_DEFAULT, DATE_SHORTDATE);
}

const CString& DateTimeValue::TimeFormat() { return TimeFormatScratch; }
const CString& DateTimeValue::DateFormat() { return DateFormatScratch; }

DateTimeValue::DateTimeValue(int id, int tag) : PropertyValue(id, tag) { BuildFormats(); }

bool DateTimeValue::IsTime() const { return GetTag() == TagTime; }

void DateTimeValue::SetStorage(void* bound, bool own) {
  // As in Rebind, the old storage is freed under the old flag before that is replaced. Storage of
  // the value's own starts at the current time.
  if (own_) delete dateTime_;
  own_ = own;
  dateTime_ =
      own ? new COleDateTime(COleDateTime::GetCurrentTime()) : static_cast<COleDateTime*>(bound);
}

void DateTimeValue::GetText(CString* out, int*) const {
  if (!out) return;
  out->Empty();
  // An invalid or null value reads as no text, the time as well as the date (formatting the
  // zeroed fields would show midnight for a time).
  SYSTEMTIME st = {};
  if (!dateTime_ || !dateTime_->GetAsSystemTime(st)) return;
  char buffer[256] = {};
  const int n = IsTime() ? ::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, TimeFormat(), buffer, 256)
                         : ::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &st, DateFormat(), buffer, 256);
  // Both format calls return 0 on failure, which leaves the text empty.
  if (n > 0) *out = buffer;
}

void DateTimeValue::Draw(CDC* dc, RECT cell, ItemIterator*, bool draw) {
  if (!draw || !dc) return;
  CString text;
  GetText(&text, nullptr);
  if (text.IsEmpty()) return;
  RECT rect;
  GetTextRect(&rect, dc, nullptr, &cell);
  rect.right = cell.right;
  // One-digit days, months or hours line up with two-digit ones.
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.GetLength() >= 2 && digit(text[0]) && !digit(text[1]))
    rect.left += dc->GetTextExtent("0", 1).cx;
  DrawCellText(dc, text, rect);
}

int DateTimeValueType::Register(int base) {
  TagDate = base;
  TagTime = base + 1;
  return 2;
}

PropertyValue* DateTimeValueType::Create(int id, int tag, void* bound) {
  if (tag != TagDate && tag != TagTime) return nullptr;
  return MakeValue<DateTimeValue>(id, tag, bound);
}

// ---- hot key ---------------------------------------------------------------------------------

void HotKeyValue::SetStorage(void* bound, bool own) { Rebind(hotKey_, own_, bound, own, DWORD(0)); }

namespace {
CString KeyName(UINT scanCode, bool extended) {
  char name[21] = {};
  // GetKeyNameText expects the layout of a key message's lParam: scan code from bit 16, extended
  // flag in bit 24. Names longer than 20 characters are cut by the buffer.
  const LONG lParam = static_cast<LONG>(scanCode << 16 | (extended ? 1u << 24 : 0u));
  ::GetKeyNameTextA(lParam, name, sizeof name);
  return CString(name);
}
}  // namespace

void HotKeyValue::GetText(CString* out, int*) const {
  if (!out) return;
  out->Empty();
  // A low word of 0 means no hot key, even if modifier bits are set.
  if (!hotKey_ || LOWORD(*hotKey_) == 0) return;
  const UINT key = LOWORD(*hotKey_), mods = HIWORD(*hotKey_);
  const struct {
    UINT flag, vk;
  } modifiers[] = {
      {HOTKEYF_CONTROL, VK_CONTROL}, {HOTKEYF_SHIFT, VK_SHIFT}, {HOTKEYF_ALT, VK_MENU}};
  // The array order fixes the text order. With English key names, 0x00030053 has Shift (1) and
  // Control (2) over key S and reads "Ctrl + Shift + S".
  for (const auto& m : modifiers) {
    if (!(mods & m.flag)) continue;
    *out += KeyName(::MapVirtualKeyA(m.vk, 0), false);
    *out += " + ";
  }
  *out += KeyName(::MapVirtualKeyA(key, 0), (mods & HOTKEYF_EXT) != 0);
}

int HotKeyValueType::Register(int base) {
  TagHotKey = base;
  return 1;
}

PropertyValue* HotKeyValueType::Create(int id, int tag, void* bound) {
  if (tag != TagHotKey) return nullptr;
  return MakeValue<HotKeyValue>(id, tag, bound);
}
