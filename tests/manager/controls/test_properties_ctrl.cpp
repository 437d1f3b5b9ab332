// The control window: construction, placement in a dialog, filling, painting, selection,
// expansion, the help pane and the messages it answers.
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "ControlGlobals.h"
#include "ItemKinds.h"
#include "ColorShading.h"
#include "PropertyLook.h"
#include "RegisteredMessages.h"

namespace {

using Strings = std::vector<std::string>;

// A COLORREF keeps red in its low byte while a capture's pixel is 0xRRGGBB, so the channels are
// swapped before comparing: RGB(200, 100, 50) is 0x3264C8 as a COLORREF and becomes 0xC86432.
uint32_t Rgb(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }

}  // namespace

// The tags are global variables that move on whenever a control is constructed, so a tag has to be
// read at the moment it is used and not kept from before another construction.
TEST_F(ControlTest, ConstructionRegistersTheClassTheKindsAndRenumbersTheTags) {
  WNDCLASSA wc;
  ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), "PropertiesCtrl", &wc));
  EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_SAVEBITS));
  for (int i = 0; i < 17; ++i) {
    PropertyFeel* feel = ctrl->GetFeel(FeelKindNames[i]);
    ASSERT_NE(feel, nullptr) << FeelKindNames[i];
    // Kind ids start at 1 and follow the order of FeelKindNames, so index 0 has id 1 and index 16
    // has id 17.
    EXPECT_EQ(feel->GetKindId(), i + 1);
  }
  EXPECT_EQ(ctrl->GetFeel("Edit"), nullptr);  // names compare exactly
  // Counted from TagCString, the option tag is 10, the colour tag 11, the time tag 15 and the hot
  // key tag 16. The distances stay fixed while the starting number moves.
  EXPECT_EQ(TagOption - TagCString, 10);
  EXPECT_EQ(TagColor, TagOption + 1);
  EXPECT_EQ(TagHotKey, TagColor + 5);
  EXPECT_EQ(TagTime, TagHotKey - 1);

  const int before = TagCString;
  RecordingCtrl second;
  // The second control shifts the tags by 17, as many as the kinds looked up above.
  EXPECT_EQ(TagCString, before + 17);
  // Rows added to the first control after that still get the right value classes.
  ItemIterator cat, row;
  ctrl->AddCategory(&cat, 1, "C");
  COLORREF color = 0x00FF00;
  ctrl->AddProperty(&row, &cat, 2, "Colour", TagColor, &color, nullptr);
  ASSERT_NE(row.GetItem()->GetValue(), nullptr);
  CString text;
  row.GetItem()->GetValue()->GetText(&text);
  // Pure green reads the same in RRGGBB and BBGGRR order, so this checks the value class and not
  // the order of the channels.
  EXPECT_STREQ(text, "00FF00");
  // The hot key tag is 16 above TagCString, so one more falls just outside the block of 17.
  ctrl->AddProperty(&row, &cat, 3, "Nothing", TagHotKey + 1, nullptr, nullptr);
  EXPECT_EQ(row.GetItem()->GetValue(), nullptr);  // no type knows the tag
}

TEST_F(ControlTest, PlacingTheControlInADialogCreatesTheListWindow) {
  // The fixture has already placed the control, so its one notification is waiting here; later
  // tests call Clear() first to count from nothing.
  EXPECT_EQ(ctrl->events, Strings{"subclassed"});
  ASSERT_NE(List()->m_hWnd, nullptr);
  EXPECT_EQ(List()->GetDlgCtrlID(), 1);
  EXPECT_EQ(List()->GetParent(), ctrl);
  EXPECT_TRUE(ctrl->GetStyle() & WS_CLIPCHILDREN);
  EXPECT_TRUE(List()->GetStyle() & WS_CLIPCHILDREN);
  char cls[64];
  ::GetClassNameA(List()->m_hWnd, cls, sizeof cls);
  WNDCLASSA wc;
  ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), cls, &wc));
  EXPECT_TRUE(wc.style & CS_DBLCLKS);
  CRect list, client;
  List()->GetWindowRect(&list);
  ctrl->GetClientRect(&client);
  // With no help pane shown the list covers the control's whole client area.
  EXPECT_EQ(list.Width(), client.Width());
  EXPECT_EQ(list.Height(), client.Height());

  // Created directly, the control makes its list window on WM_CREATE.
  RecordingCtrl direct;
  ASSERT_TRUE(direct.Create("PropertiesCtrl", "", WS_VISIBLE, CRect(0, 0, 100, 80), host, 101));
  EXPECT_NE(direct.GetListWnd()->m_hWnd, nullptr);
}

TEST_F(ControlTest, LineHeightIsTheTextHeightPlusFourOnEveryPath) {
  CClientDC dc(nullptr);
  HGDIOBJ old = dc.SelectObject(ctrl->GetListFont());
  // The height returned for a string is that of the font's cell, so the choice of letters does not
  // matter.
  const int text = dc.GetTextExtent("A0j", 3).cy;
  dc.SelectObject(old);
  EXPECT_EQ(List()->GetLineHeight(), text + 4);

  // A list window made hidden and shown later measures on WM_SHOWWINDOW: the same rule.
  PropertyListWnd hidden;
  // The parent of this window is the host and not the control, so the control has to be named as
  // its owner.
  hidden.SetOwner(ctrl);
  ASSERT_TRUE(hidden.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "", WS_CHILD, CRect(0, 0, 50, 50),
                              host, 7));
  hidden.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(ctrl->GetListFont()), 0);
  hidden.ShowWindow(SW_SHOWNA);
  EXPECT_EQ(hidden.GetLineHeight(), text + 4);
}

TEST_F(ControlTest, HelpPaneHeightIsClampedAndDraggedByItsSplitter) {
  // The setter returns the height it really applied: at least 25, and at most the control's height
  // less 25, which leaves the list a strip of its own.
  EXPECT_EQ(ctrl->SetHelpPaneHeight(10), 25);
  EXPECT_EQ(ctrl->SetHelpPaneHeight(5000), kHeight - 25);
  EXPECT_EQ(ctrl->SetHelpPaneHeight(60), 60);
  ctrl->ShowHelpPane(true);
  CRect list;
  List()->GetWindowRect(&list);
  EXPECT_EQ(list.Height(), kHeight - 60);

  CRect pane;
  ctrl->GetHelpPaneRect(&pane);
  // Two pixels below the pane's top is inside the splitter, which takes the pane's first six
  // lines.
  CPoint grip(50, pane.top + 2);
  ctrl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
  ctrl->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grip.x, grip.y - 30));
  ctrl->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(grip.x, grip.y - 30));
  // The pane sits at the bottom, so dragging its top edge up by 30 makes it taller: 60 + 30.
  EXPECT_EQ(ctrl->GetHelpPaneHeight(), 90);
  ctrl->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(grip.x, 2));  // the drag has ended
  EXPECT_EQ(ctrl->GetHelpPaneHeight(), 90);

  RecordingCtrl unplaced;  // before a window exists nothing is clamped but the minimum
  EXPECT_EQ(unplaced.SetHelpPaneHeight(5000), 5000);
  EXPECT_EQ(unplaced.SetHelpPaneHeight(3), 25);
}

namespace {

// Category "Cat" (1) with properties "Alpha" (2, bound int) and "Beta" (3), a sub-category
// "Sub" (4) with "Gamma" (5), and a hot link (6) at the top level.
struct SmallList {
  // The rows are bound to the addresses of alpha and beta, so this object must stay in place for
  // as long as the rows are read or painted.
  int alpha = 7;
  CString beta = "text";
  ItemIterator cat, a, b, sub, g, link;
  explicit SmallList(PropertiesCtrl* c) {
    c->AddCategory(&cat, 1, "Cat");
    c->AddProperty(&a, &cat, 2, "Alpha", TagInt, &alpha, "The first");
    c->AddProperty(&b, &cat, 3, "Beta", TagCString, &beta, nullptr);
    c->AddSubCategory(&sub, &cat, 4, "Sub");
    c->AddProperty(&g, &sub, 5, "Gamma", TagDouble, nullptr, nullptr);
    // The category's parent is the root, and adding the link below that puts it beside the
    // category instead of inside it.
    ItemIterator end;
    cat.GetParent(&end);
    c->AddHotLink(&link, &end, 6, "Open it", "A link");
  }
};

}  // namespace

TEST_F(ControlTest, RowsAreLaidOutTopDownWithLevelsAndTheNameColumn) {
  SmallList rows(ctrl);
  const int lh = List()->GetLineHeight();
  EXPECT_EQ(Row(rows.cat), CRect(0, 0, kWidth, lh));
  EXPECT_EQ(Row(rows.a).top, lh);
  // Cat, Alpha, Beta, Sub and Gamma come first, so the link is the sixth row and starts at five
  // line heights.
  EXPECT_EQ(Row(rows.link).top, 5 * lh);
  EXPECT_EQ(rows.g.GetItem()->GetLevel(), 2);
  // Sub is at level 1 like Alpha, but it has children and is indented for that, while Alpha starts
  // at 0.
  EXPECT_EQ(rows.sub.GetItem()->GetIndent(rows.sub), TextMargin + 9);
  EXPECT_EQ(rows.a.GetItem()->GetIndent(rows.a), 0);  // level 1 without children
  // The margin is 16 wide and the name column 150, so the divider is hit at x 167 and the value
  // starts at 168.
  EXPECT_EQ(List()->GetValueRect(Row(rows.a)).left, 16 + 150 + 2);
  EXPECT_EQ(List()->HitTest(CPoint(16 + 150 + 1, lh + 2)), HitDivider);
  EXPECT_EQ(List()->HitTest(CPoint(16 + 150 + 1, 5 * lh + 2)), HitNothing);  // a hot link's
  EXPECT_EQ(List()->HitTest(CPoint(300, lh + 2)), HitValue);
  EXPECT_EQ(List()->HitTest(CPoint(300, 2)), HitNothing);  // a category has no value
  EXPECT_EQ(List()->HitTest(CPoint(8, lh / 2)), HitExpandGlyph);
  ItemIterator found;
  ctrl->FindItem(&found, 5);
  EXPECT_EQ(found, rows.g);
  // An unknown id leaves the iterator without an item, even though it held Gamma before the call.
  ctrl->FindItem(&found, 99);
  EXPECT_EQ(found.GetItem(), nullptr);
}

TEST_F(ControlTest, PaintedRowsShowTheLooksColours) {
  SmallList rows(ctrl);
  ctrl->SetCategoryColor(RGB(200, 100, 50), true);
  Repaint();
  const int lh = List()->GetLineHeight();
  simhost::Raster shot = Capture(List());
  const uint32_t window = Rgb(::GetSysColor(COLOR_WINDOW));
  // Default look: an unselected category has the window colour, the margin a line in the
  // category colour at its right edge, rows a bottom line in the category colour.
  EXPECT_EQ(shot.at(300, lh / 2), window);
  EXPECT_EQ(shot.at(16, lh + lh / 2), Rgb(RGB(200, 100, 50)));
  // Alpha is the second row, so its last pixel line is 2 * lh - 1.
  EXPECT_EQ(shot.at(300, 2 * lh - 1), Rgb(RGB(200, 100, 50)));
  EXPECT_EQ(shot.at(300, lh + 2), window);

  ctrl->SetLook(new ColoredPropertyLook);
  Repaint();
  shot = Capture(List());
  EXPECT_EQ(shot.at(300, lh / 2), Rgb(RGB(200, 100, 50)));         // the whole category row
  EXPECT_EQ(shot.at(8, 3 * lh + lh / 2), Rgb(RGB(200, 100, 50)));  // the filled margin
}

TEST_F(ControlTest, ClickingSelectsAndTheSelectionIsPaintedWhileFocused) {
  SmallList rows(ctrl);
  ctrl->SetSelectionColor(RGB(10, 20, 200));
  // Drops the notifications recorded so far, so that the comparisons below see the click alone.
  ctrl->Clear();
  const int lh = List()->GetLineHeight();
  Click(CPoint(60, lh + 3));
  EXPECT_EQ(ctrl->events, Strings{"selected"});
  EXPECT_EQ(ctrl->ids, std::vector<int>{2});
  EXPECT_EQ(ctrl->GetSelectedItem(), rows.a);
  EXPECT_TRUE(rows.a.GetItem()->IsSelected());
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  Repaint();
  simhost::Raster shot = Capture(List());
  // This x is inside the name column, which ends at 166, but to the right of the short name, so it
  // shows the row's background and not a letter.
  EXPECT_EQ(shot.at(140, lh + 3), Rgb(RGB(10, 20, 200)));
  Click(CPoint(60, lh + 3));  // the same row again: no new notification
  EXPECT_EQ(ctrl->events.size(), 1u);
  ctrl->SelectItem(RootEnd());
  EXPECT_FALSE(rows.a.GetItem()->IsSelected());
  // Clearing the selection is notified too, with -1 in place of an id.
  EXPECT_EQ(ctrl->ids.back(), -1);
}

TEST_F(ControlTest, CollapsingMovesTheSelectionOutOfTheHiddenRows) {
  SmallList rows(ctrl);
  ctrl->SelectItem(rows.g);
  ctrl->Clear();
  const int lh = List()->GetLineHeight();
  Click(CPoint(8, lh / 2));  // the category's glyph in the margin
  EXPECT_EQ(ctrl->events, (Strings{"selected", "collapsed"}));
  // Gamma is about to be hidden, so the selection goes to the category first and the collapse is
  // reported second; both carry the category's id.
  EXPECT_EQ(ctrl->ids, (std::vector<int>{1, 1}));
  EXPECT_FALSE(rows.cat.GetItem()->IsExpanded());
  EXPECT_EQ(Row(rows.link).top, lh);
  // A row hidden by a collapsed ancestor has no place in the list and reports a top of -1.
  EXPECT_EQ(Row(rows.a).top, -1);
  ctrl->Clear();
  Send(WM_LBUTTONDBLCLK, CPoint(100, lh / 2));  // double-clicking a row with children
  // The category was already selected by the collapse, so the double-click brings no further
  // selection event.
  EXPECT_EQ(ctrl->events, (Strings{"expanded"}));
  EXPECT_EQ(Row(rows.link).top, 5 * lh);
}

TEST_F(ControlTest, TheDividerIsDraggedWithinItsLimitsAndFitsTheNamesOnDoubleClick) {
  SmallList rows(ctrl);
  const int lh = List()->GetLineHeight();
  const CPoint divider(16 + 150 + 1, lh + 3);
  Send(WM_LBUTTONDOWN, divider, MK_LBUTTON);
  Send(WM_MOUSEMOVE, CPoint(100, divider.y), MK_LBUTTON);
  // The width follows the mouse less the 16 pixel margin.
  EXPECT_EQ(ctrl->GetNameColumnWidth(), 100 - 16);
  Send(WM_MOUSEMOVE, CPoint(20, divider.y), MK_LBUTTON);
  // x 20 would leave a name column of 4 pixels, so the lower limit of 20 applies.
  EXPECT_EQ(ctrl->GetNameColumnWidth(), 20);
  Send(WM_MOUSEMOVE, CPoint(kWidth, divider.y), MK_LBUTTON);
  // At the other end 20 pixels are kept for the values, besides the 16 of the margin.
  EXPECT_EQ(ctrl->GetNameColumnWidth(), kWidth - (16 + 20));
  Send(WM_LBUTTONUP, CPoint(kWidth, divider.y));
  // The drag holds the mouse capture, and releasing the button must give it back or later clicks
  // would still go to the list.
  EXPECT_EQ(::GetCapture(), nullptr);

  // Puts the divider back under the point used for the double-click; the drag left it at the right
  // limit.
  ctrl->SetNameColumnWidth(150);
  Send(WM_LBUTTONDBLCLK, divider);
  CClientDC dc(List());
  HGDIOBJ old = dc.SelectObject(ctrl->GetListFont());
  int widest = 0;
  for (const ItemIterator* it : {&rows.a, &rows.b, &rows.sub, &rows.g, &rows.link})
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(it->GetItem()->GetName()).cx) +
                                  it->GetItem()->GetIndent(*it));
  dc.SelectObject(old);
  EXPECT_EQ(ctrl->GetNameColumnWidth(), widest + 2 * TextMargin);
}

TEST_F(ControlTest, AHotLinkPostsItsClickOnlyFromItsText) {
  SmallList rows(ctrl);
  ctrl->Clear();
  CRect row = Row(rows.link);
  // The clickable area covers just the text and depends on the row's rectangle, so it is asked
  // from the item itself.
  RECT area = static_cast<KVLHotLinkItem*>(rows.link.GetItem())->GetHotLinkArea(&row, rows.link);
  Click(CPoint(area.left - 5, row.top + 3));  // the row, left of its text
  PumpMessages();
  EXPECT_EQ(ctrl->events, Strings{"selected"});
  Click(CPoint(area.right - 2, row.top + 3));
  // The second click hits a row that is already selected, so it adds no selection event, and the
  // link's own message waits in the queue until messages are pumped.
  EXPECT_EQ(ctrl->events.size(), 1u);  // posted: nothing yet
  PumpMessages();
  EXPECT_EQ(ctrl->events, (Strings{"selected", "hotlink"}));
  EXPECT_EQ(ctrl->ids.back(), 6);
  EXPECT_EQ(area.right, 16 + 1 + 150 - 3);  // a text that fits ends at the name column's edge
}

TEST_F(ControlTest, TheRegisteredMessagesReachTheOwnerNotifications) {
  SmallList rows(ctrl);
  ctrl->Clear();
  ItemIterator it = rows.b;
  // The message carries the address of an iterator on the stack. That works because SendMessage
  // returns only after the handler has run; a posted message could arrive after the iterator is
  // gone.
  EXPECT_EQ(List()->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&it), 0), 0);
  ctrl->buttonAnswer = true;
  // The owner's answer travels back as the result of the message: true gives 1 and false gives 0.
  EXPECT_EQ(List()->SendMessage(WM_PROPERTYBUTTON_CLICKED, reinterpret_cast<WPARAM>(&it), 0), 1);
  ctrl->buttonAnswer = false;
  EXPECT_EQ(List()->SendMessage(WM_PROPERTYBUTTON_CLICKED, reinterpret_cast<WPARAM>(&it), 0), 0);
  List()->SendMessage(WM_KVLPROPERTYBUTTONBKG_CLICKED, reinterpret_cast<WPARAM>(&it), 0);
  ctrl->listBoxAnswer = 1234;
  // This request goes to the control itself, while the other messages here go to the list.
  EXPECT_EQ(ctrl->SendMessage(WM_KVLREQUESTLISTBOX, reinterpret_cast<WPARAM>(&it), 0), 1234);
  CWnd* editor = List();
  List()->SendMessage(WM_KVLINPLACE_SHOW, reinterpret_cast<WPARAM>(editor), 0);
  EXPECT_EQ(ctrl->shownEditor, editor);
  EXPECT_EQ(ctrl->events,
            (Strings{"changed", "button", "button", "background", "listbox", "editor"}));
  EXPECT_EQ(ctrl->ids[0], 3);
}

TEST_F(ControlTest, BoundVariablesAreReadAndWrittenThroughTheRows) {
  SmallList rows(ctrl);
  PropertyValue* alpha = rows.a.GetItem()->GetValue();
  CString text;
  alpha->GetText(&text);
  EXPECT_STREQ(text, "7");
  // The variable is changed without telling the row, and the next GetText still sees it, because
  // the text is made from the variable at each call.
  rows.alpha = 12;
  alpha->GetText(&text);
  EXPECT_STREQ(text, "12");
  // Leading zeros do not make the number octal: the result is 42 and not 34.
  alpha->SetText("0042");
  EXPECT_EQ(rows.alpha, 42);
  rows.b.GetItem()->GetValue()->SetText("changed");
  EXPECT_STREQ(rows.beta, "changed");
  // A row without a bound variable owns its storage.
  EXPECT_TRUE(rows.g.GetItem()->GetValue()->OwnsStorage());
  ctrl->DeleteAllItems();
  // After the rows are deleted, neither the top position nor the selection may still point at an
  // item.
  EXPECT_EQ(List()->GetTop().GetItem(), nullptr);
  EXPECT_EQ(ctrl->GetSelectedItem().GetItem(), nullptr);
}

TEST_F(ControlTest, TitleTipsFollowTheirSwitch) {
  // Starts by switching off, so the test does not depend on the setting the fixture leaves behind.
  ctrl->EnableTitleTips(false);
  EXPECT_FALSE(List()->TitleTipsEnabled());
  ctrl->EnableTitleTips(true);
  EXPECT_TRUE(List()->TitleTipsEnabled());
  ctrl->EnableTitleTips(false);
  EXPECT_FALSE(List()->TitleTipsEnabled());
  EXPECT_EQ(List()->GetTitleTip(), nullptr);
}

TEST_F(ControlTest, AFontSentWithSetFontStaysItsSendersAHandedOverFontIsTheLists) {
  LOGFONTA lf = {};
  lf.lfHeight = -15;
  lstrcpyA(lf.lfFaceName, "Arial");
  HFONT sent = ::CreateFontIndirectA(&lf);
  // WM_SETFONT lends the font and SetListFont hands it over. GetObject returns 0 for a deleted
  // handle, which is how the checks below tell who deleted what.
  List()->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(sent), TRUE);
  EXPECT_EQ(ctrl->GetListFont(), sent);
  HFONT handed = ::CreateFontIndirectA(&lf);
  ctrl->SetListFont(handed);
  LOGFONTA probe;
  EXPECT_NE(::GetObjectA(sent, sizeof probe, &probe), 0);  // not deleted by the list
  // Created while the previous font still exists, so it cannot be given the same handle value and
  // make a deleted font look alive.
  HFONT next = ::CreateFontIndirectA(&lf);
  ctrl->SetListFont(next);
  EXPECT_EQ(::GetObjectA(handed, sizeof probe, &probe), 0);  // the list's own: deleted
  ctrl->DestroyWindow();
  delete ctrl;
  // The control is already deleted, so the pointer is cleared to keep the fixture from using it
  // again.
  ctrl = nullptr;
  EXPECT_EQ(::GetObjectA(next, sizeof probe, &probe), 0);
  EXPECT_NE(::GetObjectA(sent, sizeof probe, &probe), 0);
  ::DeleteObject(sent);
}

TEST_F(ControlTest, AnIntOptionOutOfRangePaintsAnEmptyCellAndTheOtherRows) {
  int level = 1;
  ItemIterator cat, row, after;
  ctrl->AddCategory(&cat, 1, "C");
  ctrl->AddProperty(&row, &cat, 2, "Level", TagInt, &level, nullptr);
  row.GetItem()->GetValue()->AddOption("Low", 0);
  row.GetItem()->GetValue()->AddOption("High", 1);
  ctrl->AddProperty(&after, &cat, 3, "After", TagCString, nullptr, nullptr);
  after.GetItem()->GetValue()->SetText("XXXXXXXX");
  // The options stand for 0 and 1, so 9 matches neither; writing the variable directly gets past
  // any check in the value.
  level = 9;
  Repaint();  // must not throw out of the window procedure, and paints every row
  simhost::Raster shot = Capture(List());
  const CRect cell = List()->GetValueRect(Row(after));
  bool textSeen = false;
  // Looks for a pixel that is not background in the first 60 columns of the cell below the bad
  // one, staying two pixels off its top and bottom so that a grid line is not taken for text.
  for (int x = cell.left; x < cell.left + 60; ++x)
    for (int y = cell.top + 2; y < cell.bottom - 2; ++y)
      textSeen = textSeen || shot.at(x, y) != Rgb(::GetSysColor(COLOR_WINDOW));
  EXPECT_TRUE(textSeen);
}

TEST_F(ControlTest, TheListTakesAllKeysButHandsTabAndEscapeToTheDialog) {
  EXPECT_EQ(List()->SendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS);
  // A true result means the character is consumed and not dispatched to the list window; an
  // ordinary letter has to pass through.
  for (WPARAM key : {WPARAM(VK_TAB), WPARAM(VK_RETURN), WPARAM(VK_ESCAPE)}) {
    MSG msg = {List()->m_hWnd, WM_CHAR, key, 0};
    EXPECT_TRUE(List()->PreTranslateMessage(&msg)) << key;
  }
  MSG letter = {List()->m_hWnd, WM_CHAR, 'a', 0};
  EXPECT_FALSE(List()->PreTranslateMessage(&letter));
}

TEST_F(ControlTest, TheHelpPaneShowsTheSelectedRowsNameAndHelp) {
  SmallList rows(ctrl);
  ctrl->ShowHelpPane(true);
  ctrl->SetHelpPaneHeight(60);
  CRect pane;
  ctrl->GetHelpPaneRect(&pane);
  Repaint();
  simhost::Raster shot = Capture(ctrl);
  const uint32_t face = Rgb(::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(shot.at(30, pane.top), 0xFFFFFFu);  // the splitter's six lines
  EXPECT_EQ(shot.at(30, pane.top + 4), Rgb(::GetSysColor(COLOR_BTNSHADOW)));
  EXPECT_EQ(shot.at(30, pane.top + 5), Rgb(::GetSysColor(COLOR_3DDKSHADOW)));
  // Counts the pixels between two heights that differ from the pane's face colour, which is how
  // text is detected without reading it.
  auto inked = [&](int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = pane.left + 4; x < pane.left + 120; ++x) n += shot.at(x, y) != face;
    return n;
  };
  EXPECT_EQ(inked(pane.top + 6, pane.bottom), 0);  // nothing selected: no text

  ctrl->SelectItem(rows.a);  // "Alpha", help "The first"
  Repaint();
  shot = Capture(ctrl);
  // A line is the text height plus 4, so this is the height of the name, drawn from 8 below the
  // pane's top; the help text follows under it.
  const int nameHeight = List()->GetLineHeight() - 4;
  EXPECT_GT(inked(pane.top + 8, pane.top + 8 + nameHeight), 0);
  EXPECT_GT(inked(pane.top + 8 + nameHeight + 3, pane.bottom), 0);
}

TEST_F(ControlTest, ACompositeRowShowsItsChildrensTextsJoined) {
  CString size, parts[3] = {"640", "480", "32"};
  ItemIterator cat, row, child;
  ctrl->AddCategory(&cat, 1, "C");
  ctrl->AddProperty(&row, &cat, 2, "Size", TagCString, &size, nullptr);
  for (int i = 0; i < 3; ++i)
    ctrl->AddProperty(&child, &row, 3 + i, "Part", TagCString, &parts[i], nullptr);
  // Adding the children is enough to rewrite the parent's own bound variable.
  EXPECT_STREQ(size, "640; 480; 32");
  ctrl->Clear();
  // The separator is accepted without a space and written back with one. Only two parts are given,
  // so the third child keeps its 32.
  row.GetItem()->GetValue()->SetText("800;600");  // split into the children, then rejoined
  EXPECT_STREQ(parts[0], "800");
  EXPECT_STREQ(parts[1], "600");
  EXPECT_STREQ(parts[2], "32");
  EXPECT_STREQ(size, "800; 600; 32");
  // Writing the variable directly leaves the parent's text stale until the change is announced for
  // the child.
  parts[2] = "16";  // an editor changed a child and says so
  ItemIterator last = child;
  List()->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&last), 0);
  EXPECT_STREQ(size, "800; 600; 16");
  // SetText above raised no notification; the one event comes from the message.
  EXPECT_EQ(ctrl->events, Strings{"changed"});
}

TEST_F(ControlTest, TheColouredLookFramesTheListInsideItsWindow) {
  CRect before;
  List()->GetClientRect(&before);
  ctrl->SetLook(new ColoredPropertyLook);
  CRect after, window;
  List()->GetClientRect(&after);
  List()->GetWindowRect(&window);
  // The frame takes one pixel on each side from the client area, hence two in each direction.
  EXPECT_EQ(after.Width(), before.Width() - 2);
  EXPECT_EQ(after.Height(), before.Height() - 2);
  ctrl->SetCategoryColor(RGB(200, 100, 50), true);
  // RDW_FRAME is needed because the frame lies outside the client area, which a plain invalidation
  // does not repaint.
  List()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  // A window DC starts at the window's corner instead of the client's, so y 0 is the top line of
  // the frame.
  HDC dc = ::GetWindowDC(List()->m_hWnd);
  const COLORREF frame = ::GetPixel(dc, window.Width() / 2, 0);
  ::ReleaseDC(List()->m_hWnd, dc);
  EXPECT_EQ(frame, ShadeColor(RGB(200, 100, 50), 128));
}

TEST_F(ControlTest, ClassicExpandGlyphsAreABoxWithAMinusAndAPlusWhenCollapsed) {
  ItemIterator cat, row;
  ctrl->AddCategory(&cat, 1, "C");
  ctrl->AddProperty(&row, &cat, 2, "P", TagCString, nullptr, nullptr);
  const CRect r = Row(cat);
  const RECT box = ExpandGlyphBox(r, 0, 16);
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  const uint32_t ink = Rgb(::GetSysColor(COLOR_WINDOWTEXT));
  Repaint();
  simhost::Raster open = Capture(List());
  EXPECT_EQ(open.at(box.left, box.top), ink);  // the frame
  // The sign is probed two pixels from the centre, to the side for the horizontal stroke and above
  // or below for the vertical one, which appears only when the row is collapsed.
  EXPECT_EQ(open.at(cx + 2, cy), ink);         // the minus
  EXPECT_NE(open.at(cx, cy - 2), ink);         // no bar while expanded
  ctrl->GetListWnd()->Expand(cat, false);
  Repaint();
  simhost::Raster closed = Capture(List());
  EXPECT_EQ(closed.at(cx, cy - 2), ink);
  EXPECT_EQ(closed.at(cx, cy + 2), ink);
}
