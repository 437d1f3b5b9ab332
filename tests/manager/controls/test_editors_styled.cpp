// The editors that draw their own buttons and glyphs, in a visual style: our stand-in style
// library (standins/uxtheme, put in the system's place by a DLL override) draws what the look's
// theme wrapper asks and records it, so these tests check each editor's class, part and state,
// pressed by the real mouse, and that with the style off the same editors draw classic.
#include "EditorFixture.h"
#include "ManagerPropertyLook.h"
#include "ValuePainters.h"
#include "uxtheme_standin.h"

#include <string>
#include <vector>

namespace {

// The stand-in style's face and frame colours (0xRRGGBB), which no classic shape uses.
const uint32_t kStyleFace = 0xF4F7FC, kStyleFrame = 0x1C5180;

uint32_t AsPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

int CountIn(const simhost::Raster& shot, const RECT& r, uint32_t colour) {
  int n = 0;
  for (int y = r.top; y < r.bottom && y < shot.h; ++y)
    for (int x = r.left; x < r.right && x < shot.w; ++x)
      if (shot.px[static_cast<size_t>(y) * shot.w + x] == colour) ++n;
  return n;
}

// kPressArea: held down on the button; kToggle: a click on the last glyph drawn.
enum Press { kPressArea, kToggle };

// Each kind that draws through the look's theme wrapper, and what it must ask of the style.
struct StyledKind {
  const char* kind;
  const wchar_t* themeClass;
  int part;
  int state;         // as first shown
  Press press;       // how real input changes it
  int changedState;  // the state after that
  const char* text;  // the row's text, and after the click (kToggle)
  const char* clicked;
};
const StyledKind kKinds[] = {
    {"button", L"BUTTON", 1, 1, kPressArea, 3, "Blue", ""},
    {"editbutton", L"BUTTON", 1, 1, kPressArea, 3, "Blue", ""},
    {"fontbutton", L"BUTTON", 1, 1, kPressArea, 3, "Blue", ""},
    {"popup", L"COMBOBOX", 1, 1, kPressArea, 3, "Blue", ""},
    {"editpopup", L"COMBOBOX", 1, 1, kPressArea, 3, "Blue", ""},
    {"list", L"COMBOBOX", 1, 1, kPressArea, 3, "Blue", ""},
    {"editlist", L"COMBOBOX", 1, 1, kPressArea, 3, "Blue", ""},
    {"checkbox", L"BUTTON", 3, 1, kToggle, 5, "False", "True"},
    {"radiobutton", L"BUTTON", 2, 5, kToggle, 5, "Fixed", "Floats"},  // the last option clicked
};

class StyledEditorTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    if (IsSkipped()) return;
    ux = UxStandIn();
    if (!ux) {
      ::LoadLibraryA("UxTheme.dll");  // the look has loaded it already; look at it anyway
      ux = UxStandIn();
    }
    ASSERT_NE(ux, nullptr) << "the stand-in visual-style library is not the one loaded";
    ux->active = TRUE;
    ux->openFails = FALSE;
  }
  void TearDown() override {
    if (ux) ux->active = TRUE;
    EditorFixture::TearDown();
  }
  // A row of the kind holding what its editor draws from.
  ItemIterator AddKindRow(int id, const char* kind) {
    ItemIterator row = AddRow(id, kind, TagCString, &text, kind);
    const std::string k = kind;
    if (k == "checkbox") {
      row.GetItem()->GetValue()->SetPainter(new BoolValuePainter);
    } else if (k == "radiobutton") {
      PropertyValue* v = row.GetItem()->GetValue();
      for (const char* o : {"Fixed", "Retractable", "Floats"}) v->AddOption(o, 0);
      row.GetItem()->SetLineCount(3);
    } else if (k == "list" || k == "editlist") {
      for (const char* o : {"Blue", "Red"}) row.GetItem()->GetValue()->AddOption(o, 0);
    }
    return row;
  }
  // The editor's draws of `cls` recorded since `from`.
  std::vector<UxDrawRecord> DrawsOf(int from, const wchar_t* cls) const {
    std::vector<UxDrawRecord> out;
    for (int i = from < ux->draws - 64 ? ux->draws - 64 : from; i < ux->draws; ++i)
      if (wcscmp(ux->lastDraws[i % 64].themeClass, cls) == 0) out.push_back(ux->lastDraws[i % 64]);
    return out;
  }
  int Paint(CWnd* editor) {
    const int from = ux->draws;
    editor->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpMessages();
    return from;
  }
  static POINT ScreenPoint(CWnd* wnd, int x, int y) {
    POINT p = {x, y};
    ::ClientToScreen(wnd->m_hWnd, &p);
    return p;
  }

  UxStandInState* ux = nullptr;
  CString text = "False";
};

TEST_F(StyledEditorTest, EachEditorDrawsItsPartsThroughTheStyleAndClassicWithoutIt) {
  int id = 10;
  for (const StyledKind& k : kKinds) {
    SCOPED_TRACE(k.kind);
    ctrl->DeleteAllItems();
    ctrl->AddCategory(&cat, 1, "C");
    text = k.text;
    CWnd* editor = Open(AddKindRow(id++, k.kind));
    ASSERT_NE(editor, nullptr);
    CRect client;
    editor->GetClientRect(&client);

    int from = Paint(editor);
    std::vector<UxDrawRecord> draws = DrawsOf(from, k.themeClass);
    ASSERT_FALSE(draws.empty());
    const UxDrawRecord first = draws.front();
    EXPECT_EQ(first.part, k.part);
    EXPECT_EQ(first.state, k.state);
    EXPECT_TRUE(client.PtInRect(CPoint(first.rect.left, first.rect.top))) << first.rect.left;
    EXPECT_LE(first.rect.right, client.right);
    if (k.part == 1) {
      EXPECT_EQ(first.rect.right, client.right);  // buttons sit at the right
    }
    if (k.part == 2) {
      EXPECT_EQ(draws.size(), 3u);  // one glyph per option
    }
    const simhost::Raster styled = Capture(editor);
    EXPECT_GT(CountIn(styled, first.rect, kStyleFrame), 0);
    if (std::string(k.kind) == "button" || std::string(k.kind) == "list")
      SaveScreenshot(Capture(ctrl), (std::string("editor_styled_") + k.kind + ".png").c_str());

    // Pressed, or toggled, by the real mouse.
    const POINT inside = ScreenPoint(editor, (first.rect.left + first.rect.right) / 2,
                                     (first.rect.top + first.rect.bottom) / 2);
    if (k.press == kPressArea) {
      from = ux->draws;
      RealMouse(inside, {MOUSEEVENTF_LEFTDOWN});
      Paint(editor);
      draws = DrawsOf(from, k.themeClass);
      ASSERT_FALSE(draws.empty());
      EXPECT_EQ(draws.back().state, k.changedState);
      if (std::string(k.kind) == "button")
        SaveScreenshot(Capture(ctrl), "editor_styled_button_pressed.png");
      // Let go away from the button: no click, and the face comes back up.
      RealMouse(ScreenPoint(editor, 1, client.Height() / 2), {MOUSEEVENTF_LEFTUP});
      EXPECT_FALSE(KeyIsDown(VK_LBUTTON));
      draws = DrawsOf(Paint(editor), k.themeClass);
      ASSERT_FALSE(draws.empty());
      EXPECT_EQ(draws.back().state, k.state);
      EXPECT_TRUE(ctrl->events.empty() || ctrl->events == std::vector<std::string>{"background"})
          << ctrl->events.front();
    } else {
      const RECT& glyph = draws.back().rect;
      RealClick(
          ScreenPoint(editor, (glyph.left + glyph.right) / 2, (glyph.top + glyph.bottom) / 2));
      EXPECT_EQ(text, k.clicked);
      draws = DrawsOf(Paint(editor), k.themeClass);
      ASSERT_FALSE(draws.empty());
      EXPECT_EQ(draws.back().state, k.changedState);
      if (draws.size() > 1) {
        EXPECT_EQ(draws.front().state, 1);
      }
      if (std::string(k.kind) == "radiobutton")
        SaveScreenshot(Capture(ctrl), "editor_styled_radiobutton.png");
    }

    // With the style switched off the wrapper asks nothing and the look draws classic shapes.
    ux->active = FALSE;
    from = Paint(editor);
    EXPECT_TRUE(DrawsOf(from, k.themeClass).empty());
    const simhost::Raster classic = Capture(editor);
    EXPECT_EQ(CountIn(classic, first.rect, kStyleFrame), 0);
    EXPECT_EQ(CountIn(classic, first.rect, kStyleFace), 0);
    EXPECT_GT(CountIn(classic, first.rect, AsPixel(::GetSysColor(COLOR_BTNSHADOW))), 0);
    if (std::string(k.kind) == "button") SaveScreenshot(Capture(ctrl), "editor_classic_button.png");
    ux->active = TRUE;
    List()->SetFocus();
    PumpMessages();
  }
}

TEST_F(StyledEditorTest, TheManagerLookDrawsRadioOptionsAsStyledCheckBoxes) {
  ctrl->SetLook(new ManagerPropertyLook);
  text = "Fixed";
  CWnd* editor = Open(AddKindRow(20, "radiobutton"));
  ASSERT_NE(editor, nullptr);
  const std::vector<UxDrawRecord> draws = DrawsOf(Paint(editor), L"BUTTON");
  ASSERT_EQ(draws.size(), 3u);
  for (const UxDrawRecord& d : draws) {
    EXPECT_EQ(d.part, 3);
  }
  EXPECT_EQ(draws[0].state, 5);
  EXPECT_EQ(draws[1].state, 1);
  SaveScreenshot(Capture(ctrl), "editor_styled_radiobutton_manager.png");
}

// The spin arrows and the slider are the system's own up-down and track-bar controls, which this
// program takes in their classic form: nothing of them goes through the style.
TEST_F(StyledEditorTest, SpinAndSliderEditorsDrawNothingThroughTheStyle) {
  for (const char* kind : {"editspin", "slider", "slideredit"}) {
    SCOPED_TRACE(kind);
    ctrl->DeleteAllItems();
    ctrl->AddCategory(&cat, 1, "C");
    text = "5";
    CWnd* editor = Open(AddKindRow(40, kind));
    ASSERT_NE(editor, nullptr);
    const int from = ux->draws;
    editor->RedrawWindow(nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
    EXPECT_EQ(ux->draws, from);
  }
}

}  // namespace
