// Colour, font, date/time and hot-key values: text forms checked against the system's own
// functions (key names, locale formats), parsing, and their storage.
#include <string>

#include "ControlFixture.h"
#include "ControlGlobals.h"
#include "TypedValues.h"

namespace {

// Copies the text into a std::string, so that EXPECT_EQ compares characters and prints them on
// failure.
std::string Text(PropertyValue* v) {
  CString t;
  v->GetText(&t);
  return t.GetString();
}

// GetKeyNameText expects the layout of a key message's lParam: the scan code from bit 16 up and
// the extended-key flag in bit 24. A scan code of 0x1E, for example, is passed as 0x1E0000.
std::string KeyNameOf(UINT vk, bool extended) {
  // Zeroed, so a key without a name gives an empty string.
  char name[21] = {};
  ::GetKeyNameTextA(static_cast<LONG>(::MapVirtualKeyA(vk, 0) << 16 | (extended ? 1u << 24 : 0u)),
                    name, sizeof name);
  return name;
}

// The enumeration callbacks receive just the format string, with no pointer for the caller's data,
// so the results go through globals. Returning FALSE stops the enumeration after the first format.
CString g_firstDate, g_firstTime;
BOOL CALLBACK TakeDate(LPSTR f) {
  g_firstDate = f;
  return FALSE;
}
BOOL CALLBACK TakeTime(LPSTR f) {
  g_firstTime = f;
  return FALSE;
}

}  // namespace

TEST_F(ControlTest, ColoursReadAsRedGreenBlueHexAndParseWhatTheyCan) {
  COLORREF c = RGB(0xFF, 0, 0);
  // The value works on c itself: StoreText below changes this variable, so c must outlive v.
  PropertyValue* v = ctrl->CreateValue(1, TagColor, &c);
  ASSERT_NE(dynamic_cast<ColorValue*>(v), nullptr);
  EXPECT_EQ(Text(v), "FF0000");
  // Digits are read in pairs from the left. "00FF" is red 00 and green FF, and the absent blue
  // counts as 0. The unreadable pair in "GG0000" also gives 0, and since c held green before it,
  // the 0 was really stored.
  const struct {
    const char* text;
    COLORREF stored;
  } cases[] = {{"102030", RGB(0x10, 0x20, 0x30)}, {"00FF", RGB(0, 0xFF, 0)}, {"GG0000", 0}};
  for (const auto& k : cases) {
    v->StoreText(k.text);
    EXPECT_EQ(c, k.stored) << k.text;
  }
  delete v;
  // Without storage from the caller the value holds its own colour, which starts as white.
  PropertyValue* own = ctrl->CreateValue(2, TagColor, nullptr);
  EXPECT_EQ(Text(own), "FFFFFF");
  delete own;
}

TEST_F(ControlTest, HotKeysReadAsTheLayoutsKeyNamesInTheFixedModifierOrder) {
  DWORD key = 0;
  PropertyValue* v = ctrl->CreateValue(1, TagHotKey, &key);
  EXPECT_EQ(Text(v), "");
  key = 'A';
  EXPECT_EQ(Text(v), KeyNameOf('A', false));
  // The key code is in the low word and the modifier flags in the high word. The flags are bits,
  // so the order written here is lost, and the text must still come out as Ctrl, Shift, Alt.
  key = MAKELONG('A', HOTKEYF_ALT | HOTKEYF_SHIFT | HOTKEYF_CONTROL);
  EXPECT_EQ(Text(v), KeyNameOf(VK_CONTROL, false) + " + " + KeyNameOf(VK_SHIFT, false) + " + " +
                         KeyNameOf(VK_MENU, false) + " + " + KeyNameOf('A', false));
  // Insert shares its scan code with a key on the numeric keypad; the extended flag tells the two
  // names apart.
  key = MAKELONG(VK_INSERT, HOTKEYF_EXT);
  EXPECT_EQ(Text(v), KeyNameOf(VK_INSERT, true));
  // Guards the comparisons above, which would also pass if both sides were empty.
  EXPECT_FALSE(KeyNameOf('A', false).empty());
  delete v;
}

TEST_F(ControlTest, FontsReadAsFaceAndRoundedPoints) {
  LOGFONTA lf = {};
  lstrcpyA(lf.lfFaceName, "Arial");
  CFont font;
  FontValue* v = static_cast<FontValue*>(ctrl->CreateValue(1, TagFontColor, &font));
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->IsWithColour());
  EXPECT_EQ(Text(v), "");  // no font yet
  // Points are the height without its sign, times 72, divided by the pixels per inch: 13 * 72 / 96
  // = 9.75 gives 10, and 19 * 72 / 144 = 9.5 also gives 10.
  const struct {
    int height, ppi;
    const char* text;
  } cases[] = {{-13, 96, "Arial (10 pts)"},  // 9.75
               {-12, 96, "Arial (9 pts)"},
               {-19, 144, "Arial (10 pts)"},  // 9.5: halves away from zero
               {19, 144, "Arial (10 pts)"}};
  for (const auto& k : cases) {
    lf.lfHeight = k.height;
    // The old font must be released before the object can take a new one. The value sees each new
    // font because it refers to this same object.
    font.DeleteObject();
    font.CreateFontIndirect(&lf);
    EXPECT_STREQ(v->TextAt(k.ppi), k.text) << k.height << " at " << k.ppi;
  }
  delete v;
  delete ctrl->CreateValue(2, TagFont, nullptr);  // own storage: an empty font object
}

TEST_F(ControlTest, DatesAndTimesUseTheLocalesFirstFormatsWithDoubledFields) {
  EXPECT_STREQ(DateTimeValue::TimePictureFrom("h:mm tt"), "hh:mm tt");
  EXPECT_STREQ(DateTimeValue::TimePictureFrom("H:mm:ss"), "HH:mm:ss");
  // Single day and month letters are doubled, while a year of four or two letters becomes three.
  EXPECT_STREQ(DateTimeValue::DatePictureFrom("M/d/yyyy"), "MM/dd/yyy");
  EXPECT_STREQ(DateTimeValue::DatePictureFrom("dd.MM.yy"), "dd.MM.yyy");

  COleDateTime when(2024, 3, 7, 9, 5, 0);
  PropertyValue* date = ctrl->CreateValue(1, TagDate, &when);
  PropertyValue* time = ctrl->CreateValue(2, TagTime, &when);
  ::EnumDateFormatsA(TakeDate, LOCALE_USER_DEFAULT, DATE_SHORTDATE);
  ::EnumTimeFormatsA(TakeTime, LOCALE_USER_DEFAULT, 0);
  // The expected text is built from the system's first format, so the test holds under any user
  // locale.
  EXPECT_STREQ(DateTimeValue::DateFormat(), DateTimeValue::DatePictureFrom(g_firstDate));
  EXPECT_STREQ(DateTimeValue::TimeFormat(), DateTimeValue::TimePictureFrom(g_firstTime));
  SYSTEMTIME st;
  ASSERT_TRUE(when.GetAsSystemTime(st));
  char expected[256];
  ::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &st, DateTimeValue::DateFormat(), expected, 256);
  EXPECT_EQ(Text(date), expected);
  ::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, DateTimeValue::TimeFormat(), expected, 256);
  EXPECT_EQ(Text(time), expected);
  EXPECT_FALSE(Text(date).empty());

  // Both values refer to this variable, so a changed status shows in their next text without
  // storing anything.
  when.SetStatus(COleDateTime::invalid);
  EXPECT_EQ(Text(date), "");
  EXPECT_EQ(Text(time), "");
  when.SetStatus(COleDateTime::null);
  EXPECT_EQ(Text(time), "");
  delete date;
  delete time;
  PropertyValue* own = ctrl->CreateValue(3, TagDate, nullptr);  // now, in its own storage
  EXPECT_FALSE(Text(own).empty());
  delete own;
}

TEST_F(ControlTest, ATagOfNoTypeGivesNoValueAndANegativeOneIsGeneric) {
  // The number just past TagHotKey gives null and not a generic value, so callers have to check
  // the result.
  EXPECT_EQ(ctrl->CreateValue(1, TagHotKey + 1, nullptr), nullptr);
  PropertyValue* v = ctrl->CreateValue(1, -3, nullptr);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetOwner(), ctrl);
  EXPECT_EQ(Text(v), "");  // no storage for a tag that is none of the eleven
  delete v;
}
