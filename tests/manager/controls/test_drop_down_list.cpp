// The list kinds in a real dialog: the floating list opened by keys and clicks, moved with the
// arrows, closed by Enter, Escape and clicks outside it (real mouse input, which the list's
// hook sees), the edit box's arrows, the owner's list box, and the list's size and place.
#include <memory>

#include "EditorFixture.h"
#include "InPlaceList.h"
#include "PropertyItem.h"

namespace {

// Gives three rows the same options, Blue, Red and Green, but a different list kind and a string
// of their own, and works their editors from outside. A test opens an editor through OpenEditor,
// sends keys, messages or real clicks, then reads the bound string, Changes(), the focus and
// InPlaceList::OpenList(). The strings start as an entry in the middle, no entry and the first
// entry, which decides where each arrow key lands. The open list is reached through a static call,
// so TearDown can close one left behind by a test that returned early, before the base fixture is
// torn down.
class DropDownTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // A skip in the base SetUp leaves only that function, so this one has to return itself before
    // it adds rows.
    if (IsSkipped()) return;
    plain = AddRow(50, "Colour", TagCString, &colour, "list");
    editable = AddRow(51, "Engine", TagCString, &engine, "editlist");
    custom = AddRow(52, "Panel", TagCString, &panel, "customlist");
    for (const ItemIterator* row : {&plain, &editable, &custom})
      for (const char* option : {"Blue", "Red", "Green"})
        row->GetItem()->GetValue()->AddOption(option, 0);
  }
  void TearDown() override {
    if (InPlaceList* open = InPlaceList::OpenList()) open->CloseUp(false);
    EditorFixture::TearDown();
  }
  InPlaceList* OpenEditor(const ItemIterator& row) {
    // The cast is unchecked, so the row must be of a list kind. Null passes through for the caller
    // to assert on.
    auto* editor = static_cast<InPlaceList*>(Open(row));
    if (editor) {
      editor->SetFocus();
      PumpMessages();
    }
    return editor;
  }
  static CRect ScreenRect(CWnd* wnd) {
    CRect r;
    wnd->GetWindowRect(&r);
    return r;
  }
  CString colour = "Red", engine = "Piston", panel = "Blue";
  ItemIterator plain, editable, custom;
};

TEST_F(DropDownTest, EnterOpensAFloatingTopmostListBelowTheRowAndArrowsChooseInIt) {
  InPlaceList* editor = OpenEditor(plain);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetDlgCtrlID(), 1);
  Key(editor, VK_RETURN);
  ASSERT_TRUE(editor->IsOpen());
  InPlaceListBox* box = editor->GetListBox();
  EXPECT_EQ(InPlaceList::OpenList(), editor);
  EXPECT_TRUE(plain.GetItem()->IsEditorBusy());
  // GA_PARENT gives the parent and not the owner, so the desktop here means a top-level window,
  // which the property list cannot clip.
  EXPECT_EQ(::GetAncestor(box->m_hWnd, GA_PARENT), ::GetDesktopWindow());
  EXPECT_NE(box->GetExStyle() & WS_EX_TOPMOST, 0u);
  EXPECT_EQ(box->GetDlgCtrlID(), 123456);
  EXPECT_EQ(box->GetCount(), 3);
  EXPECT_EQ(box->GetCurSel(), 1);  // the value's entry
  CRect cell = ScreenRect(editor), list = ScreenRect(box);
  EXPECT_EQ(list.top, cell.bottom);
  // The right edges meet, so a list wider than the cell grows to the left.
  EXPECT_EQ(list.right, cell.right);
  EXPECT_GE(list.Width(), cell.Width());
  // With items 16 pixels high, for example, three options give 3 * 16 + 2 = 50.
  EXPECT_EQ(list.Height(), 3 * box->GetItemHeight(0) + 2);  // no height set: every option
  // Paints at once, because the count of colour requests is read before any messages are pumped.
  box->UpdateWindow();
  EXPECT_GT(box->ColourRequests(), 0);  // its colour requests reach it through the editor

  Key(editor, VK_DOWN);  // passed to the list
  EXPECT_EQ(box->GetCurSel(), 2);
  EXPECT_STREQ(colour, "Red");  // nothing stored while the list is open
  Key(editor, VK_RETURN);
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_STREQ(colour, "Green");
  // Moving from entry 1 to entry 2 reported nothing; the single change comes from Enter.
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_FALSE(plain.GetItem()->IsEditorBusy());
  EXPECT_EQ(InPlaceList::OpenList(), nullptr);
  EXPECT_TRUE(editor->IsWindowVisible());
}

TEST_F(DropDownTest, EscapeAndHidingCloseWithoutAChoiceAndAltArrowsToggle) {
  InPlaceList* editor = OpenEditor(plain);
  ASSERT_NE(editor, nullptr);
  // Bit 29 of lParam is the context code that marks Alt as held, and the 1 is the repeat count.
  editor->PostMessage(WM_SYSKEYDOWN, VK_DOWN, 1 | (1 << 29));  // Alt+Down
  PumpMessages();
  ASSERT_TRUE(editor->IsOpen());
  Key(editor, VK_UP);
  EXPECT_EQ(editor->GetListBox()->GetCurSel(), 0);
  CRect cell = ScreenRect(editor);
  // The wheel distance sits in the high word: -240 is two notches of 120 downwards, which takes
  // the selection from entry 0 to entry 2. The position is in screen coordinates.
  List()->PostMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -240),
                      MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  PumpMessages();
  EXPECT_EQ(editor->GetListBox()->GetCurSel(), 2);  // the wheel over the list window moves the list
  Key(editor, VK_ESCAPE);
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_STREQ(colour, "Red");
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);

  editor->SetFocus();
  PumpMessages();
  Key(editor, VK_SPACE);
  ASSERT_TRUE(editor->IsOpen());
  // The list has reopened on the stored Red, entry 1, and not on entry 2 where Escape left it, so
  // one Up lands on Blue.
  Key(editor, VK_UP);
  editor->PostMessage(WM_SYSKEYDOWN, VK_UP, 1 | (1 << 29));  // Alt+Up: choose and close
  PumpMessages();
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_STREQ(colour, "Blue");

  editor->SetFocus();
  PumpMessages();
  Key(editor, VK_RETURN);
  ASSERT_TRUE(editor->IsOpen());
  Key(editor, VK_DOWN);
  ctrl->SelectItem(editable);  // the row changes: the editor hides, nothing is chosen
  PumpMessages();
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_STREQ(colour, "Blue");
  // The one change is Blue from Alt+Up. Escape added none, and neither did hiding the editor with
  // Red selected.
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(InPlaceList::OpenList(), nullptr);
}

TEST_F(DropDownTest, AClickOutsideClosesTheListAndAClickOnAnEntryChoosesIt) {
  InPlaceList* editor = OpenEditor(plain);
  ASSERT_NE(editor, nullptr);
  CRect arrow = editor->ArrowArea();
  // Real clicks take screen coordinates, while the arrow's area is relative to the editor.
  editor->ClientToScreen(&arrow);
  RealClick(arrow.CenterPoint());  // a click on the arrow opens the list
  ASSERT_TRUE(editor->IsOpen());
  CRect name = ScreenRect(List());
  // The point has to miss the floating list, or the click would choose an entry instead of closing
  // it.
  RealClick(CPoint(name.left + 20, name.bottom - 10));  // outside: on the list window
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_EQ(InPlaceList::OpenList(), nullptr);
  EXPECT_STREQ(colour, "Red");
  EXPECT_TRUE(Changes().empty());
  // The click that closes the list must still deliver its button-up, or the next real click would
  // start with the button held.
  EXPECT_FALSE(KeyIsDown(VK_LBUTTON));

  editor = OpenEditor(plain);
  ASSERT_NE(editor, nullptr);
  Key(editor, VK_RETURN);
  ASSERT_TRUE(editor->IsOpen());
  InPlaceListBox* box = editor->GetListBox();
  CRect entry;
  box->SendMessage(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&entry));
  box->ClientToScreen(&entry);
  RealClick(entry.CenterPoint());  // "Blue"
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_STREQ(colour, "Blue");
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_FALSE(KeyIsDown(VK_LBUTTON));
}

TEST_F(DropDownTest, TheEditBoxTypesAValueAndItsArrowsStepThroughTheEntries) {
  InPlaceList* editor = OpenEditor(editable);
  ASSERT_NE(editor, nullptr);
  CWnd* edit = editor->GetEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_STREQ(Text(edit), "Piston");
  CRect box, client;
  edit->GetWindowRect(&box);
  editor->GetClientRect(&client);
  EXPECT_EQ(box.Width(), client.Width() - 17);
  edit->SetFocus();
  PumpMessages();
  Key(edit, VK_DOWN);  // not an entry: Down takes the first
  EXPECT_STREQ(engine, "Blue");
  EXPECT_STREQ(Text(edit), "Blue");
  Key(edit, VK_DOWN);
  Key(edit, VK_DOWN);
  EXPECT_STREQ(engine, "Green");
  Key(edit, VK_DOWN);  // the last: nothing changes
  EXPECT_STREQ(engine, "Green");
  // Blue, Red and Green were each stored at once, with no list open; the fourth Down added no
  // change.
  EXPECT_EQ(Changes().size(), 3u);
  Key(edit, VK_UP);
  EXPECT_STREQ(engine, "Red");

  // Starts the count afresh, so the single change below covers the whole typed word and not each
  // letter.
  ctrl->Clear();
  edit->SetFocus();
  PumpMessages();
  Type(edit, "Turbine");
  Key(edit, VK_RETURN);
  EXPECT_STREQ(engine, "Turbine");
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
}

TEST_F(DropDownTest, TheOwnersListBoxIsUsedOnlyWhenItIsOne) {
  ctrl->listBoxAnswer = 0;  // none: no list, and nothing opens
  InPlaceList* editor = OpenEditor(custom);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetDlgCtrlID(), 3);
  EXPECT_EQ(editor->GetListBox(), nullptr);
  Key(editor, VK_RETURN);
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_FALSE(custom.GetItem()->IsEditorBusy());

  int notAListBox = 0;
  // The owner's answer carries a pointer in an int, which holds it whole only where pointers are
  // 32 bits wide.
  ctrl->listBoxAnswer = static_cast<int>(reinterpret_cast<INT_PTR>(&notAListBox));
  // Opening another row first makes the custom row open anew, so that the changed answer is asked
  // for.
  editor = OpenEditor(plain);
  editor = OpenEditor(custom);
  EXPECT_EQ(editor->GetListBox(), nullptr);

  auto owned = std::make_unique<InPlaceListBox>();
  ctrl->listBoxAnswer = static_cast<int>(reinterpret_cast<INT_PTR>(owned.get()));
  editor = OpenEditor(plain);
  editor = OpenEditor(custom);
  ASSERT_EQ(editor->GetListBox(), owned.get());
  // The box was created empty; the editor fills it with the row's options.
  EXPECT_EQ(owned->GetCount(), 3);
  EXPECT_EQ(owned->GetListOwner(), editor);
  Key(editor, VK_RETURN);
  EXPECT_TRUE(editor->IsOpen());
  Key(editor, VK_DOWN);
  Key(editor, VK_RETURN);
  EXPECT_STREQ(panel, "Red");
  owned.reset();  // the owner's list box may go first
  // The editor must drop its pointer when the box is destroyed, otherwise it would hand out freed
  // memory. Enter then finds no list to open.
  EXPECT_EQ(editor->GetListBox(), nullptr);
  Key(editor, VK_RETURN);
  EXPECT_FALSE(editor->IsOpen());
}

TEST_F(DropDownTest, ASetHeightShowsThatManyRowsButNeverFewerThanTwo) {
  InPlaceList* editor = OpenEditor(plain);
  ASSERT_NE(editor, nullptr);
  editor->SendMessage(WM_KVLFEEL_LIST_SETHEIGHT, 1);
  Key(editor, VK_RETURN);
  ASSERT_TRUE(editor->IsOpen());
  InPlaceListBox* box = editor->GetListBox();
  // One row was asked for and two are shown: with items 16 pixels high that is 34, against 50 for
  // all three options.
  EXPECT_EQ(ScreenRect(box).Height(), 2 * box->GetItemHeight(0) + 2);
  Key(editor, VK_ESCAPE);
}

}  // namespace
