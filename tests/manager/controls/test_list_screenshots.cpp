// A populated list (categories, sub-categories, every value type, a hot link) painted in both
// looks and written to PNG files for people to look at: screenshots/ in the test folder.
#include <direct.h>

#include <string>

#include "ControlFixture.h"
#include "PropertyLook.h"
#include "TypedValues.h"
#include "ValuePainters.h"
#include "afxdatetime.h"

namespace {

// Variables of every type, bound to the rows.
struct Showcase {
  // Fill hands the address of each member to its row, so the rows show what stands here;
  // COleDateTime takes year, month, day, hour, minute and second.
  CString name = "Velmaro 64";
  std::string registration = "N64VM";
  bool visible = true, locked = false;
  int count = 42, gear = 1, mode = 2, lights = 1;
  // Above the largest signed int, 2147483647: a row that printed it as signed would show
  // -294967296.
  unsigned serial = 4000000000u;
  double weight = 1234.5;
  float ratio = 0.25f;
  short trim = -12;
  unsigned short flaps = 15;
  unsigned char grade = 'B';
  COLORREF paint = RGB(0xC0, 0x30, 0x20);
  CFont font, labelFont;
  COleDateTime built{2024, 3, 7, 9, 5, 0};
  // The key goes in the low word and the modifiers in the high word: 'P' is 0x50 and Control with
  // Shift is 3, which gives 0x00030050.
  DWORD hotKey = MAKELONG('P', HOTKEYF_CONTROL | HOTKEYF_SHIFT);

  void Fill(PropertiesCtrl* c) {
    LOGFONTA lf = {};
    // A negative height asks for the height of the characters, without the internal leading that a
    // positive one would include.
    lf.lfHeight = -13;
    lstrcpyA(lf.lfFaceName, "Arial");
    font.CreateFontIndirect(&lf);
    // Only the height changes, so the second font is also Arial and the two font rows differ in
    // size.
    lf.lfHeight = -16;
    labelFont.CreateFontIndirect(&lf);
    // These iterators are reused: each call overwrites the one it is given, so `row` means the row
    // added last and `cat` the newest category. A row's painter, options or line count must
    // therefore be set before the next row is added.
    ItemIterator cat, sub, row;
    c->AddCategory(&cat, 1, "Aircraft");
    c->AddProperty(&row, &cat, 2, "Name", TagCString, &name, "The variation's name");
    c->AddProperty(&row, &cat, 3, "Registration", TagStdString, &registration, nullptr);
    c->AddProperty(&row, &cat, 4, "Visible", TagBool, &visible, nullptr);
    c->AddProperty(&row, &cat, 5, "Locked", TagBool, &locked, nullptr);
    row.GetItem()->GetValue()->SetPainter(new BoolValuePainter);
    c->AddProperty(&row, &cat, 6, "Seats", TagInt, &count, nullptr);
    c->AddProperty(&row, &cat, 7, "Serial", TagUInt, &serial, nullptr);
    c->AddSubCategory(&sub, &cat, 8, "Mass and balance");
    c->AddProperty(&row, &sub, 9, "Empty weight", TagDouble, &weight, nullptr);
    c->AddProperty(&row, &sub, 10, "Ratio", TagFloat, &ratio, nullptr);
    c->AddProperty(&row, &sub, 11, "Trim", TagShort, &trim, nullptr);
    c->AddProperty(&row, &sub, 12, "Flaps", TagUShort, &flaps, nullptr);
    c->AddProperty(&row, &sub, 13, "Grade", TagChar, &grade, nullptr);
    c->AddCategory(&cat, 20, "Options");
    c->AddProperty(&row, &cat, 21, "Gear", TagInt, &gear, nullptr);
    // `gear` holds 1, the number paired with "Retractable"; `mode` below holds 2, the number of
    // "Night".
    row.GetItem()->GetValue()->AddOption("Fixed", 0);
    row.GetItem()->GetValue()->AddOption("Retractable", 1);
    c->AddProperty(&row, &cat, 22, "Mode", TagOption, &mode, nullptr);
    row.GetItem()->GetValue()->AddOption("Day", 1);
    row.GetItem()->GetValue()->AddOption("Night", 2);
    c->AddProperty(&row, &cat, 23, "Lights", TagInt, &lights, nullptr);
    // All three options carry the number 0, so the number cannot tell them apart.
    for (const char* o : {"Off", "Dim", "Bright"}) row.GetItem()->GetValue()->AddOption(o, 0);
    row.GetItem()->GetValue()->SetPainter(new RadioValuePainter);
    row.GetItem()->SetLineCount(3);
    c->AddCategory(&cat, 30, "Appearance");
    c->AddProperty(&row, &cat, 31, "Paint", TagColor, &paint, nullptr);
    c->AddProperty(&row, &cat, 32, "Font", TagFont, &font, nullptr);
    c->AddProperty(&row, &cat, 33, "Label font", TagFontColor, &labelFont, nullptr);
    // The cast is unchecked and relies on TagFontColor creating a FontValue.
    static_cast<FontValue*>(row.GetItem()->GetValue())->SetColour(RGB(0, 0x80, 0));
    c->AddProperty(&row, &cat, 34, "Built on", TagDate, &built, nullptr);
    c->AddProperty(&row, &cat, 35, "Built at", TagTime, &built, nullptr);
    c->AddProperty(&row, &cat, 36, "Preview key", TagHotKey, &hotKey, nullptr);
    ItemIterator end;
    // The parent of a top-level row is the root's end, so passing it as the parent places the hot
    // link beside the categories and not inside the last one.
    cat.GetParent(&end);
    c->AddHotLink(&row, &end, 109, "Create a New Aircraft Variation", "Starts the wizard");
  }
};

}  // namespace

TEST_F(ControlTest, PopulatedListsInBothLooksAreWrittenAsPictures) {
  Showcase data;
  // Tall enough for every row.
  host->SetWindowPos(nullptr, 0, 0, kWidth + 40, 720, SWP_NOZORDER | SWP_NOMOVE);
  ctrl->SetWindowPos(nullptr, 0, 0, kWidth, 680, SWP_NOZORDER | SWP_NOMOVE);
  ctrl->ShowHelpPane(true);
  ctrl->SetHelpPaneHeight(50);
  data.Fill(ctrl);
  ItemIterator selected;
  // Row 2 has a help text, which gives the help pane something to show.
  ctrl->FindItem(&selected, 2);
  List()->SetFocus();
  ctrl->SelectItem(selected);
  Repaint();
  SaveScreenshot(Capture(ctrl), "property_list_default.png");

  ctrl->SetLook(new ColoredPropertyLook);
  // Read as a COLORREF, the lowest byte is red: 0xC6875C is red 0x5C, green 0x87 and blue 0xC6, a
  // medium blue.
  ctrl->SetCategoryColor(0xC6875C, false);
  ctrl->SetSelectionColor(0xC8C8C8);
  ::SetFocus(nullptr);  // the selection as it shows without the focus
  Repaint();
  SaveScreenshot(Capture(ctrl), "property_list_colored.png");
  // Takes back the height of 720 set at the start; the control itself keeps its 680.
  host->SetWindowPos(nullptr, 0, 0, kWidth + 40, kHeight + 40, SWP_NOZORDER | SWP_NOMOVE);
}
