// The aircraft and installed lists in a real dialog beside the buttons they show and hide, on
// aircraft written to a private folder tree.
#include <windows.h>

#include <cstdio>
#include <string>

#include "AircraftDatabase.h"
#include "ButtonSituations.h"
#include "DialogTemplate.h"
#include "FixtureFiles.h"
#include "ManagerLists.h"
#include "ManagerTestFixture.h"
#include "PropertyItem.h"

namespace {

// Builds an aircraft.cfg with sections numbered from 0. Section 0 gets an empty texture value and
// section v a texture "Tv", so Cfg(2, "Alpha") ends with title "Alpha 1", texture T1, registration
// N1 and name AlphaV1. The first comment line and the closing [General] section belong to no
// variation, which lets a test see whether a save preserves them.
std::string Cfg(int variations, const char* prefix) {
  std::string text = "// kept\r\n";
  for (int v = 0; v < variations; ++v) {
    const std::string k = std::to_string(v);
    text += "[fltsim." + k + "]\r\ntitle=" + prefix + " " + k +
            "\r\ntexture=" + (v ? "T" + k : "") + "\r\natc_id=N" + k +
            "\r\nui_variation=" + prefix + "V" + k + "\r\nui_manufacturer=Corvale\r\n\r\n";
  }
  return text + "[General]\r\natc_type=VELMARO\r\n";
}

// Puts both lists on one shared host dialog as children 1000 and 1001, next to the buttons named
// in kSituationControls. A test adds its aircraft, calls Fill, then drives the list's handlers
// directly and reads the result from app, the tree, the buttons or the file.
class ListsTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    if (::GetSystemMetrics(SM_CXSCREEN) == 0) GTEST_SKIP() << "no display";
    aircraft = new AircraftListCtrl;
    installed = new InstalledListCtrl;
    // Built once, on the first SetUp. The buttons all lie at the same spot because the tests look
    // at their visibility and not at their layout.
    static DialogTemplate t = [] {
      DialogTemplate d("Lists", 400, 300);
      for (int id : kSituationControls) d.Add("BUTTON", "b", static_cast<WORD>(id), 240, 0, 40, 10);
      return d;
    }();
    // The host lives for the whole program: taking a shown window down costs two seconds
    // under Wine without a window manager. Each test places its lists afresh.
    if (!host) {
      host = new CDialog;
      ASSERT_TRUE(host->CreateIndirect(t.Get()));
      // The host has to be visible: IsWindowVisible also looks at the parents, so under a hidden
      // host Shown would report every button as hidden.
      host->ShowWindow(SW_SHOWNORMAL);
    }
    // The list windows are created anew for each test, side by side at x 0 and 400. They must
    // exist before SubclassDlgItem, which finds a window by its id and attaches the C++ object to
    // it.
    for (int id : {1000, 1001})
      ASSERT_TRUE(::CreateWindowExA(0, "PropertiesCtrl", "", WS_CHILD | WS_VISIBLE, 0,
                                    id == 1000 ? 0 : 400, 340, 380, host->m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                    AfxGetInstanceHandle(), nullptr));
    ASSERT_TRUE(aircraft->SubclassDlgItem(1000, host));
    ASSERT_TRUE(installed->SubclassDlgItem(1001, host));
  }
  // The windows go before the objects attached to them. Destroying them also frees the ids 1000
  // and 1001 on the host, so the next SetUp cannot attach to a leftover list. The buttons stay,
  // with the visibility this test gave them.
  void TearDown() override {
    if (aircraft->m_hWnd) aircraft->DestroyWindow();
    if (installed->m_hWnd) installed->DestroyWindow();
    delete aircraft;
    delete installed;
    FreeRecords();
    ManagerTest::TearDown();
  }
  // The name doubles as the prefix inside the file: aircraft "Beta" has a third variation titled
  // "Beta 2" and named "BetaV2".
  void AddAircraft(const std::string& name, int variations) {
    AddAircraftType(name, Cfg(variations, name.c_str()));
  }

  // Finds a record by its first template string, or gives -1. Tests ask for the index because they
  // do not assume that records come in the order the aircraft were added.
  int IndexOf(const char* name) const {
    for (int i = 0; i < app.recordCount; ++i)
      if (app.records[i].templateStrings[0] == name) return i;
    return -1;
  }
  // The item under parent (an aircraft header or variation header) with the given id.
  ItemIterator Child(ItemIterator parent, int id) {
    // Walks the tree in display order from a copy of parent and stops at the first item that is no
    // deeper than parent, which is where its subtree ends. The match is limited to direct children
    // because ids repeat between aircraft. Without a match the result is an empty iterator, whose
    // GetItem tests as false.
    ItemIterator it(parent);
    const int depth = parent.GetDepth();
    for (it.Next(); !it.IsEnd() && it.GetDepth() > depth; it.Next())
      if (it.GetDepth() == depth + 1 && it.GetItem()->GetID() == id) return it;
    return ItemIterator();
  }
  ItemIterator Type(int a) { return aircraft->FindAircraftHeader(a); }
  // Gives one letter per button in the order of kSituationControls, S for shown and H for hidden.
  // "HHSHSHS" thus means that the third, fifth and seventh are visible: Preview, Delete and
  // Modify.
  std::string Shown() {
    std::string s;
    for (int id : kSituationControls)
      s += ::IsWindowVisible(::GetDlgItem(host->m_hWnd, id)) ? 'S' : 'H';
    return s;
  }
  // Needs an iterator that has an item, so callers assert GetItem first.
  std::string Name(const ItemIterator& it) { return it.GetItem()->GetName().GetString(); }

  static CDialog* host;
  AircraftListCtrl* aircraft = nullptr;
  InstalledListCtrl* installed = nullptr;
};

CDialog* ListsTest::host = nullptr;

}  // namespace

TEST_F(ListsTest, FillShowsTypesVariationsTheirValuesAndTheHotLink) {
  AddAircraft("Alpha", 1);
  AddAircraft("Beta", 3);
  aircraft->Fill();
  ASSERT_EQ(app.recordCount, 2);
  ItemIterator root;
  aircraft->FindItem(&root, 1);
  ASSERT_TRUE(root.GetItem());
  EXPECT_EQ(Name(root), "Select Aircraft");
  const int a = IndexOf("Alpha"), b = IndexOf("Beta");
  // One variation: fltsim.0 and the hot link 100 x (a + 1) x 2 + 9.
  ItemIterator link = Child(Type(a), HotLinkItemId(a, 1));
  ASSERT_TRUE(link.GetItem());
  // The hot link sits where the next variation would come, plus 9: 209 for record 0 with one
  // variation, 409 for record 1.
  EXPECT_EQ(link.GetItem()->GetID(), 100 * (a + 1) * 2 + 9);
  EXPECT_EQ(Name(link), "Create a New Aircraft Variation");

  ItemIterator v0 = Child(Type(b), VariationItemId(b, 0));
  ItemIterator v2 = Child(Type(b), VariationItemId(b, 2));
  ASSERT_TRUE(v0.GetItem() && v2.GetItem());
  EXPECT_EQ(Name(v2), "BetaV2");
  // Variation ids are 100 x (aircraft + 1) x (variation + 1), so this is 300 or 600 depending on
  // which record Beta became. The property rows count up from it, and the three naming rows share
  // the first number.
  const int s = VariationItemId(b, 2);
  const std::pair<const char*, int> rows[] = {
      {"Manufacturer", s + 1},      {"Type", s + 1},
      {"Variation", s + 1},         {"Registration", s + 2},
      {"Checklist File", s + 3},    {"Reference File", s + 4},
      {"Texture Directory", s + 5}, {"Panel Directory", s + 6},
      {"Model Directory", s + 7}};
  // Next steps from the header into its first row, and NextSkipChildren then moves from row to
  // row. The loop therefore checks the order of the rows as well as their names and ids.
  ItemIterator row(v2);
  row.Next();
  for (const auto& expected : rows) {
    ASSERT_FALSE(row.IsEnd());
    EXPECT_EQ(Name(row), expected.first);
    EXPECT_EQ(row.GetItem()->GetID(), expected.second);
    EXPECT_EQ(row.GetItem()->GetFeel(), aircraft->GetFeel("edit"));
    row.NextSkipChildren();
  }
  ItemIterator fixedRow(v0);
  fixedRow.Next();
  EXPECT_EQ(fixedRow.GetItem()->GetFeel(), nullptr) << "fltsim.0 cannot be changed";
}

TEST_F(ListsTest, SelectionDecodesIdsWithTheirParentsAndSetsTheButtons) {
  AddAircraft("Alpha", 2);
  AddAircraft("Beta", 2);
  aircraft->Fill();
  const int a = IndexOf("Alpha"), b = IndexOf("Beta");
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  // Aircraft 0 variation 1 and aircraft 1 variation 0 share the id 200.
  ASSERT_EQ(VariationItemId(0, 1), VariationItemId(1, 0));
  struct Case {
    ItemIterator it;
    int aircraft;
    const char* shown;  // progress, Cancel, Preview, Create, Delete, bitmap, Modify
  };
  ItemIterator root;
  aircraft->FindItem(&root, 1);
  // The shared id 200 needs variation 1 of record 0 and variation 0 of record 1, whichever
  // aircraft those turn out to be.
  const int first = a < b ? a : b, second = a < b ? b : a;
  ItemIterator firstV1 = Child(Type(first), VariationItemId(first, 1));
  ItemIterator secondV0 = Child(Type(second), VariationItemId(second, 0));
  ItemIterator property(firstV1);
  property.Next();
  // The cases run in this order on purpose, since the selected aircraft carries over. The root and
  // the type header leave it alone and so still expect the second aircraft from the case before. A
  // null string means that the hot link must not touch the buttons.
  const Case cases[] = {
      {firstV1, first, "HHSHSHS"},
      {secondV0, second, "HHSHHHH"},
      {property, first, "HHHHHHH"},
      {Child(Type(second), HotLinkItemId(second, 2)), second, nullptr},
      {root, second, "HHHHHHH"},
      {Type(first), second, "HHHHHHH"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.it.GetItem());
    const std::string before = Shown();
    aircraft->OnSelChanged(c.it);
    EXPECT_EQ(app.selectedAircraft, c.aircraft) << c.it.GetItem()->GetID();
    EXPECT_EQ(Shown(), c.shown ? c.shown : before) << c.it.GetItem()->GetID();
  }
}

TEST_F(ListsTest, TwentyAircraftWithFiftyVariationsDecodePastTheWizardIds) {
  // Three-digit suffixes, Type100 to Type119, keep the names equally long, so sorting by text and
  // by number agree.
  for (int i = 0; i < kMaxAircraftTypes; ++i) AddAircraft("Type" + std::to_string(100 + i), 50);
  LARGE_INTEGER f, t0, t1;
  ::QueryPerformanceFrequency(&f);
  ::QueryPerformanceCounter(&t0);
  // Loading is done explicitly here so that reading the files and filling the list are timed
  // apart. The times are printed and not checked.
  AllocateRecords();
  BuildDatabase();
  LARGE_INTEGER tb;
  ::QueryPerformanceCounter(&tb);
  std::printf("records of 20 x 50 read in %.1f ms\n",
              1000.0 * (tb.QuadPart - t0.QuadPart) / f.QuadPart);
  ::QueryPerformanceCounter(&t0);
  aircraft->Fill();
  // UpdateWindow paints at once instead of waiting for the message loop, which brings the painting
  // inside the measured time.
  aircraft->UpdateWindow();
  ::QueryPerformanceCounter(&t1);
  const double ms = 1000.0 * (t1.QuadPart - t0.QuadPart) / f.QuadPart;
  std::printf("aircraft list of 20 x 50 filled and painted in %.1f ms\n", ms);
  ASSERT_EQ(app.recordCount, kMaxAircraftTypes);
  const int last = kMaxAircraftTypes - 1;
  ItemIterator header = Child(Type(last), VariationItemId(last, 49));
  ASSERT_TRUE(header.GetItem());
  // The largest variation id: 100 x 20 x 50 = 100000. Its registration row is 100002, a number the
  // wizard uses as well, so the id alone cannot tell the two apart.
  EXPECT_EQ(header.GetItem()->GetID(), 100000);
  ItemIterator registration = Child(header, 100002);  // the wizard's registration id
  ASSERT_TRUE(registration.GetItem());
  const ListItemMeaning m = aircraft->Decode(registration);
  EXPECT_EQ(m.kind, ListItemMeaning::kProperty);
  EXPECT_EQ(m.aircraft, last);
  EXPECT_EQ(m.variation, 49);
  // Selecting the header first shows some buttons, so the final "HHHHHHH" has to come from the
  // registration row.
  aircraft->OnSelChanged(header);
  aircraft->OnSelChanged(registration);
  EXPECT_EQ(app.selectedAircraft, last);
  EXPECT_EQ(Shown(), "HHHHHHH");
}

TEST_F(ListsTest, AnEditIsWrittenBackAndRenamesOnlyItsOwnHeader) {
  AddAircraft("Alpha", 3);
  AddAircraft("Beta", 3);
  aircraft->Fill();
  const int a = IndexOf("Alpha"), b = IndexOf("Beta");
  ItemIterator header = Child(Type(a), VariationItemId(a, 2));
  ItemIterator other = Child(Type(b), VariationItemId(b, 2));
  ItemIterator variation = header;
  // From the header, Next enters the Manufacturer row and two skips reach Variation.
  variation.Next();
  variation.NextSkipChildren();
  variation.NextSkipChildren();  // Manufacturer, Type, Variation
  aircraft->OnSelChanged(variation);
  // The new value is put into the record first; OnPropertyChanged then has to carry it to the
  // header's name and to the file.
  app.records[a].variations[2].ui_variation = "Silver";
  aircraft->OnPropertyChanged(variation);
  EXPECT_EQ(Name(header), "Silver");
  EXPECT_EQ(Name(other), "BetaV2");
  const std::string cfg = ReadText(AircraftDir("Alpha") + "\\aircraft.cfg");
  EXPECT_NE(cfg.find("ui_variation=Silver"), std::string::npos) << cfg;
  EXPECT_NE(cfg.find("// kept"), std::string::npos);
  EXPECT_NE(cfg.find("atc_type=VELMARO"), std::string::npos);
}

TEST_F(ListsTest, ATextureValueOutsideTheAircraftFolderIsRefused) {
  AddAircraft("Alpha", 2);
  aircraft->Fill();
  ItemIterator header = Child(Type(0), VariationItemId(0, 1));
  aircraft->OnSelChanged(header);
  // One value climbs out with dots, one holds a separator, one names a drive, and one ends in a
  // dot, which Windows drops from file names.
  const char* refused[] = {"..\\..\\Windows", "a/b", "C:evil", "x."};
  for (const char* value : refused) {
    boxes.clear();
    app.records[0].variations[1].texture = value;
    aircraft->OnPropertyChanged(header);
    // A refusal puts the old value back into the record, so a later save cannot write the rejected
    // one.
    EXPECT_EQ(app.records[0].variations[1].texture, "T1") << value;
    ASSERT_EQ(boxes.size(), 1u) << value;
    EXPECT_NE(boxes[0].text.find("folder"), std::string::npos) << boxes[0].text;
  }
  const std::string cfg = ReadText(AircraftDir("Alpha") + "\\aircraft.cfg");
  EXPECT_NE(cfg.find("texture=T1"), std::string::npos) << cfg;
  boxes.clear();
  // The counterpart: a plain folder name passes without a message and reaches the file.
  app.records[0].variations[1].texture = "Blue";
  aircraft->OnPropertyChanged(header);
  EXPECT_TRUE(boxes.empty());
  EXPECT_NE(ReadText(AircraftDir("Alpha") + "\\aircraft.cfg").find("texture=Blue"),
            std::string::npos);
}

TEST_F(ListsTest, InstalledListNamesEveryVariationOrOneEmptyRow) {
  AddAircraft("Alpha", 3);
  aircraft->Fill();
  // The installed list shows the selected aircraft, which is set directly here instead of through
  // a click.
  app.selectedAircraft = 0;
  installed->Fill();
  ItemIterator root;
  installed->FindItem(&root, 1);
  ASSERT_TRUE(root.GetItem());
  EXPECT_EQ(Name(root), "Already Installed Aircraft");
  std::string names, ids;
  // Three variations give two rows with 888888 and a last one with 999999, so the joined ids check
  // both the number of rows and which one closes the list.
  for (ItemIterator it = Child(root, 888888); !it.IsEnd(); it.Next()) {
    names += it.GetItem()->GetValue() ? "+" : "-";
    ids += std::to_string(it.GetItem()->GetID()) + " ";
  }
  EXPECT_EQ(ids, "888888 888888 999999 ");
  installed->DeleteAllItems();
  app.records[0].fltsimCount = 0;
  installed->Fill();
  installed->FindItem(&root, 999999);
  EXPECT_TRUE(root.GetItem());
}

TEST_F(ListsTest, TheWizardAtFiftyVariationsIsRefusedBeforeAnythingChanges) {
  AddAircraft("Alpha", kMaxVariations);
  aircraft->Fill();
  app.selectedAircraft = 0;
  boxes.clear();
  EXPECT_FALSE(aircraft->StartWizard());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("50 variations"), std::string::npos) << boxes[0].text;
  ItemIterator root;
  aircraft->FindItem(&root, 1);
  EXPECT_TRUE(root.GetItem()) << "the tree stays";
  // The iterator still holds the root from the search before; a search without a match has to
  // empty it.
  aircraft->FindItem(&root, kWizardRoot);
  EXPECT_FALSE(root.GetItem());
}

TEST_F(ListsTest, ANewVariationWalksRegistrationPaintSchemeNameAndPreference) {
  AddAircraft("Alpha", 2);
  aircraft->Fill();
  aircraft->installedList = installed;
  app.selectedAircraft = 0;
  // Stands in for the file dialog. The folder arrives with its closing backslash, as the path
  // expected further down shows.
  aircraft->choosePaintScheme = [](CWnd*, const CString& folder, CString* path) {
    *path = folder + "red.bmp";
    return true;
  };
  ASSERT_TRUE(aircraft->StartWizard());
  ItemIterator item;
  aircraft->FindItem(&item, kWizardRoot);
  ASSERT_TRUE(item.GetItem());
  // The wizard's root takes the title of fltsim.0, here "Alpha 0".
  EXPECT_EQ(Name(item), "New Alpha 0 Aircraft");
  EXPECT_EQ(Shown(), "HSHHHHH");
  aircraft->FindItem(&item, kWizardRegistration);
  ASSERT_TRUE(item.GetItem());
  // "Step 1 of 4:" is exactly 12 characters; the help text after it is left unchecked.
  EXPECT_EQ(item.GetItem()->GetHelp()->Left(12), "Step 1 of 4:");
  // N1 is fltsim.1's registration: answering No keeps the paint step.
  app.records[0].variations[2].atc_id = "N1";
  // The fixture's message box returns this value, so it must be set before the change that raises
  // the question.
  answer = IDNO;
  boxes.clear();
  aircraft->OnPropertyChanged(item);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "The Aircraft N1 is already installed, do you want to use the same texture?");
  // Cancel alone was visible before; the registration adds Preview, and the preference step later
  // adds Create.
  EXPECT_EQ(Shown(), "HSSHHHH");
  aircraft->FindItem(&item, kWizardPaintScheme);
  ASSERT_TRUE(item.GetItem());
  aircraft->OnPropertyButtonClicked(item);
  EXPECT_EQ(app.paintSchemePath, app.programFolder + "\\paint schemes\\red.bmp");
  aircraft->FindItem(&item, kWizardName);
  ASSERT_TRUE(item.GetItem()) << "no panel types: the name step follows";
  EXPECT_EQ(item.GetItem()->GetHelp()->Left(12), "Step 3 of 4:");
  app.records[0].variations[2].ui_variation = "Red";
  aircraft->OnPropertyChanged(item);
  aircraft->FindItem(&item, kWizardPreference);
  ASSERT_TRUE(item.GetItem());
  EXPECT_EQ(Shown(), "HSSSHHH");
  aircraft->CancelWizard();
  // The answers were kept in entry 2, one past the two counted variations, so cancelling has to
  // clear that entry while the count stays at 2.
  EXPECT_EQ(app.records[0].fltsimCount, 2);
  EXPECT_TRUE(app.records[0].variations[2].atc_id.IsEmpty()) << "Cancel discards the answers";
  EXPECT_EQ(Shown(), "HHHHHHH");
}
