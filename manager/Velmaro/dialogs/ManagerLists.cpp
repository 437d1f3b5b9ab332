/*
 * Builds the manager's two property lists from the aircraft records and carries edits made in the
 * tree back to aircraft.cfg. AircraftListCtrl::Fill rebuilds the records first and then binds each
 * value row to a string inside them, so the rows depend on those records staying where they are.
 * Item ids can repeat, so Decode reads an item's meaning from its id and its ancestors; selection
 * and write-back both go through it. The chosen aircraft is kept in the application object's
 * selectedAircraft, from which WriteBackEdits and the installed list take their record.
 */
#include "ManagerLists.h"

#include "AircraftDatabase.h"
#include "ButtonSituations.h"
#include "CreatePlane.h"
#include "ManagerApp.h"
#include "ManagerPropertyLook.h"
#include "PropertyItem.h"
#include "ValueTags.h"

namespace {

constexpr COLORREF kRootColor = 0xFFFFFF;
constexpr COLORREF kRowColor = 0x646464;
// COLORREF keeps red in the lowest byte, so 0xC00000 is a blue of 192, not a red.
constexpr COLORREF kHotLinkColor = 0xC00000;

// The nine values shown under a variation: caption, the entry's string, the id offset.
struct VariationRow {
  const char* caption;
  CString FltsimEntry::*field;
  int idOffset;
};
// The offset is added to the variation's id, a multiple of 100, so a row's id never ends in 00.
// The first three rows share offset 1: under aircraft 0, variation 0 all three have id 101, and
// the id alone cannot tell them apart.
const VariationRow kVariationRows[] = {
    {"Manufacturer", &FltsimEntry::ui_manufacturer, 1},
    {"Type", &FltsimEntry::ui_type, 1},
    {"Variation", &FltsimEntry::ui_variation, 1},
    {"Registration", &FltsimEntry::atc_id, 2},
    {"Checklist File", &FltsimEntry::kb_checklists, 3},
    {"Reference File", &FltsimEntry::kb_reference, 4},
    {"Texture Directory", &FltsimEntry::texture, 5},
    {"Panel Directory", &FltsimEntry::panel, 6},
    {"Model Directory", &FltsimEntry::model, 7},
};

void SetColor(const ItemIterator& it, COLORREF color) {
  if (KVLPropertyItem* item = it.GetItem()) item->SetTextColor(color);
}

void SetExpanded(const ItemIterator& it, bool expanded) {
  if (KVLPropertyItem* item = it.GetItem()) item->SetExpanded(expanded);
}

// Returns -1 for an iterator without an item, which Decode answers with kNone.
int ItemId(const ItemIterator& it) {
  KVLPropertyItem* item = it.GetItem();
  return item ? item->GetID() : -1;
}

}  // namespace

void ApplyManagerListLook(PropertiesCtrl* list) {
  list->SetLook(new ManagerPropertyLook);  // the list owns it
  list->ShowHelpPane(false);
  list->ShowMargin(false);
  list->SetCategoryColor(0xC6875C, true);
  list->SetSelectionColor(0xC8C8C8);
}

HFONT GiveListFont(PropertiesCtrl* list) {
  LOGFONTA lf = {};
  // A positive height asks GDI for a cell height of 16; a negative one would measure the
  // characters without internal leading.
  lf.lfHeight = 16;
  lstrcpyA(lf.lfFaceName, "Arial");
  HFONT font = ::CreateFontIndirectA(&lf);
  list->SetListFont(font);
  return font;
}

// ---- the aircraft list ---------------------------------------------------------------------

AircraftListCtrl::AircraftListCtrl() {
  ApplyManagerListLook(this);
  SetHelpPaneHeight(90);
  SetNameColumnWidth(190);
  listFont = GiveListFont(this);
}

void AircraftListCtrl::PreSubclassWindow() {
  PropertiesCtrl::PreSubclassWindow();
  // MFC has attached the window handle by the time it calls PreSubclassWindow; in the constructor
  // there is no window yet.
  EnableTitleTips(true);
}

HWND AircraftListCtrl::Dialog() const { return m_hWnd ? ::GetParent(m_hWnd) : nullptr; }

void AircraftListCtrl::Fill() {
  ManagerApp& app = App();
  // A refill also drops whatever step the wizard had reached, together with its chosen paint file.
  paintStepShown = nameStepShown = wizardDone = panelStepShown = false;
  app.paintSchemePath.Empty();
  // The records must be complete before the tree is built, since the rows added below keep
  // pointers to their strings.
  AllocateRecords();
  BuildDatabase();
  selectedItem = ItemIterator();

  ItemIterator root;
  AddCategory(&root, 1, "Select Aircraft");
  if (root.GetItem()) root.GetItem()->SetHelp("Installed Aircraft");
  SetExpanded(root, true);
  SetColor(root, kRootColor);
  for (int a = 0; a < app.recordCount && a < kMaxAircraftTypes; ++a) {
    AircraftRecord& record = app.records[a];
    // A record without its first template string gets no header, but its index still counts: if
    // aircraft 1 is skipped, the headers on either side keep the ids 1 and 3.
    if (record.templateStrings[0].IsEmpty()) continue;
    ItemIterator type;
    AddSubCategory(&type, &root, AircraftItemId(a), record.templateStrings[0]);
    if (type.GetItem()) type.GetItem()->SetHelp("Aircraft Type");
    SetExpanded(type, false);
    const int n = record.fltsimCount;
    for (int v = 0; v < n; ++v) {
      FltsimEntry& entry = record.variations[v];
      // Remembers the folder as read from the file, so that WriteBackEdits can tell an edit from
      // an old value and undo a refused one.
      writtenTexture_[a][v] = entry.texture;
      ItemIterator header;
      // Aircraft 1, variation 2 gives 100 * 2 * 3 = 600, and its Registration row below becomes
      // 602.
      const int s = VariationItemId(a, v);
      AddSubCategory(&header, &type, s, entry.ui_variation);
      if (header.GetItem()) header.GetItem()->SetHelp("Aircraft Variation.");
      SetExpanded(header, false);
      for (const VariationRow& row : kVariationRows) {
        ItemIterator property;
        AddProperty(&property, &header, s + row.idOffset, row.caption, TagCString,
                    &(entry.*row.field), nullptr);
        // fltsim.0 is the aircraft's own: shown, never changed here.
        if (v >= 1 && property.GetItem()) property.GetItem()->SetFeel(GetFeel("edit"));
        SetColor(property, kRowColor);
      }
    }
    ItemIterator link;
    // The link takes the slot after the last variation plus 9: aircraft 0 with three variations
    // gives 409. The remainder 9 is what keeps Decode from taking it for a variation header.
    AddHotLink(&link, &type, HotLinkItemId(a, n), "Create a New Aircraft Variation",
               "By clicking on this link you will create a new aircraft variation.");
    SetColor(link, kHotLinkColor);
  }
}

ItemIterator AircraftListCtrl::FindAircraftHeader(int a) {
  // Aircraft 0's header shares the id 1 with the root: search the root's children only.
  ItemIterator root;
  FindItem(&root, 1);
  ItemIterator it(root);
  if (!root.GetItem() || root.GetDepth() != 0) return ItemIterator();
  // Next also enters the children, hence the depth test on each item. Coming back to depth 0 means
  // that the root's subtree is finished.
  for (it.Next(); !it.IsEnd() && it.GetDepth() >= 1; it.Next())
    if (it.GetDepth() == 1 && ItemId(it) == AircraftItemId(a)) return it;
  return ItemIterator();
}

// Works from the top of the tree downwards: the topmost ancestor separates the wizard from the
// aircraft tree, the depth gives the kind, and the parents' ids give the aircraft and the
// variation.
ListItemMeaning AircraftListCtrl::Decode(const ItemIterator& it) const {
  ListItemMeaning m;
  const int id = ItemId(it);
  if (id < 0) return m;
  ItemIterator top(it);
  while (top.HasParent()) top.GetParent(&top);
  // Must come before the depth tests, which would otherwise decode wizard ids as aircraft or
  // variation ids.
  if (ItemId(top) == kWizardRoot) {
    m.kind = ListItemMeaning::kWizard;
    m.aircraft = App().selectedAircraft;
    return m;
  }
  const int depth = it.GetDepth();
  if (depth == 0) {
    m.kind = ListItemMeaning::kRoot;
    return m;
  }
  ItemIterator up;
  it.GetParent(&up);
  if (depth == 1) {
    m.kind = ListItemMeaning::kAircraft;
    m.aircraft = id - 1;
    return m;
  }
  if (depth == 2) {  // under an aircraft: its variation headers and its hot link
    m.aircraft = ItemId(up) - 1;
    if (id % 100 == 0) {
      m.kind = ListItemMeaning::kVariation;
      // Inverts VariationItemId, which needs the aircraft from the parent: id 600 under aircraft 1
      // is 600 / 200 - 1 = 2, while under aircraft 0 it would be variation 5.
      m.variation = id / (100 * (m.aircraft + 1)) - 1;
    } else {
      m.kind = ListItemMeaning::kHotLink;
    }
    return m;
  }
  ItemIterator type;
  up.GetParent(&type);
  m.kind = ListItemMeaning::kProperty;
  m.aircraft = ItemId(type) - 1;
  // Uses the header's id, not the row's own. For row 202 under header 200 of aircraft 0 the result
  // is 200 / 100 - 1 = 1.
  m.variation = ItemId(up) / (100 * (m.aircraft + 1)) - 1;
  return m;
}

void AircraftListCtrl::OnSelChanged(ItemIterator it) {
  ManagerApp& app = App();
  selectedItem = it;
  const ListItemMeaning m = Decode(it);
  switch (m.kind) {
    case ListItemMeaning::kVariation:
      if (m.aircraft != app.selectedAircraft) app.model.ReleaseModel();
      app.selectedAircraft = m.aircraft;
      ApplySituation(Dialog(), m.variation == 0 ? Situation::kFirstVariationSelected
                                                : Situation::kOtherVariationSelected);
      SetButtonCaption(Dialog(), kIdcPreview, "Preview Aircraft");
      break;
    case ListItemMeaning::kHotLink:
      app.selectedAircraft = m.aircraft;
      break;
    case ListItemMeaning::kProperty:
      app.selectedAircraft = m.aircraft;
      ApplySituation(Dialog(), Situation::kNothingSelected);
      break;
    // These rows leave selectedAircraft as it was, so it still names the aircraft of an earlier
    // selection.
    case ListItemMeaning::kRoot:
    case ListItemMeaning::kAircraft:
      ApplySituation(Dialog(), Situation::kNothingSelected);
      break;
    default:  // the wizard's items and the list's end change nothing here
      break;
  }
}

// The edits are already in the record when this runs, because the rows are bound to its strings.
// What remains is to check the texture folders, write the file and rename the headers.
void AircraftListCtrl::WriteBackEdits() {
  ManagerApp& app = App();
  const int a = app.selectedAircraft;
  if (!app.records || a < 0 || a >= app.recordCount) return;
  AircraftRecord& record = app.records[a];
  // A texture value names a folder in the aircraft's folder: the same check as at creation.
  // An empty value is the aircraft's own texture folder and stays allowed.
  for (int v = 0; v < record.fltsimCount; ++v) {
    CString& texture = record.variations[v].texture;
    // Unchanged values skip the check, so a folder name that came from the file itself is not
    // refused here.
    if (texture == writtenTexture_[a][v] || texture.IsEmpty()) continue;
    if (!AcceptFolderName("texture folder", texture)) {
      texture = writtenTexture_[a][v];
      GetListWnd()->Invalidate();
    }
  }
  // After a failed write the record keeps the edits and writtenTexture_ keeps the old values, so
  // the next call checks the changed folders again. The headers are renamed in either case.
  CString why;
  if (!WriteAircraftCfg(a, &why)) {
    AfxMessageBox("The changes could not be saved in " + AircraftCfgPath(a) + ": " + why,
                  MB_ICONERROR);
  } else {
    for (int v = 0; v < record.fltsimCount; ++v)
      writtenTexture_[a][v] = record.variations[v].texture;
  }
  // Headers take the Variation values; each is looked up under its own aircraft, since
  // another aircraft may hold a header with the same id.
  ItemIterator type = FindAircraftHeader(a);
  if (!type.GetItem()) return;
  ItemIterator child(type);
  // The first Next steps from the aircraft's header to its first child; NextSkipChildren then
  // jumps over the property rows. An item at another depth, such as the next aircraft's header,
  // ends the walk.
  for (child.Next(); !child.IsEnd() && child.GetDepth() == 2; child.NextSkipChildren()) {
    const ListItemMeaning m = Decode(child);
    if (m.kind == ListItemMeaning::kVariation && m.aircraft == a && m.variation >= 0 &&
        m.variation < record.fltsimCount)
      child.GetItem()->SetName(record.variations[m.variation].ui_variation);
  }
  GetListWnd()->Invalidate();
}

// ---- the installed list --------------------------------------------------------------------

InstalledListCtrl::InstalledListCtrl() {
  ApplyManagerListLook(this);
  SetNameColumnWidth(0);
  listFont = GiveListFont(this);
}

void InstalledListCtrl::PreSubclassWindow() {
  PropertiesCtrl::PreSubclassWindow();
  EnableTitleTips(true);
}

void InstalledListCtrl::Fill() {
  ManagerApp& app = App();
  ItemIterator root;
  AddCategory(&root, 1, "Already Installed Aircraft");
  SetExpanded(root, true);
  SetColor(root, kRootColor);
  const int s = app.selectedAircraft;
  // Without a valid selection the list shows its heading alone.
  if (!app.records || s < 0 || s >= app.recordCount) return;
  AircraftRecord& record = app.records[s];
  const int n = record.fltsimCount;
  // Three variations give two rows with id 888888 and a last one with 999999. No row is given an
  // edit feel here.
  for (int v = 0; v + 1 < n; ++v) {
    ItemIterator row;
    AddProperty(&row, &root, 888888, "", TagCString, &record.variations[v].ui_variation, nullptr);
    SetColor(row, kRowColor);
  }
  // Added even when the count is 0; the row is then bound to the name in variations[0].
  ItemIterator last;
  AddProperty(&last, &root, 999999, "", TagCString,
              &record.variations[n > 0 ? n - 1 : 0].ui_variation, nullptr);
  SetColor(last, kRowColor);
}
