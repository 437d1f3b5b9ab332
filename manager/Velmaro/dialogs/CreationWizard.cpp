// The creation wizard inside the aircraft list: its items appear one by one as the user answers
// them, and the answers go straight into the aircraft's record (the new entry fltsimCount, or
// the variation being modified). Nothing reaches a file before Create.
#include "afxdlgs.h"

#include "AircraftDatabase.h"
#include "ButtonSituations.h"
#include "ManagerApp.h"
#include "ManagerLists.h"
#include "ProfileStruct.h"
#include "PropertyItem.h"
#include "PropertyValue.h"
#include "ValuePainters.h"
#include "ValueTags.h"

namespace {

constexpr COLORREF kRootColor = 0xFFFFFF;
constexpr COLORREF kRowColor = 0x646464;

const char kIndent[] = "\n               ";

// "Step <n> of <m>: ..." texts; the step numbers depend on panel types and Modify.
CString RegistrationHelp(bool panels, bool modify) {
  // A new variation takes registration, paint scheme, name and preference, four steps, and Modify
  // only registration and name; a panel type adds one to either count.
  const char* step = modify ? (panels ? "Step 1 of 3:" : "Step 1 of 2:")
                            : (panels ? "Step 1 of 5:" : "Step 1 of 4:");
  return CString(step) + " Enter the aircraft's registration in the box. " + kIndent +
         "Example: N12345. " + kIndent + "Press the Enter key.";
}

CString NameHelp(bool panels, bool modify) {
  const char* step = modify ? (panels ? "Step 3 of 3:" : "Step 2 of 2:")
                            : (panels ? "Step 4 of 5:" : "Step 3 of 4:");
  return CString(step) + " Enter a unique name to identify your aircraft." + kIndent +
         "Example: Red_Blue." + kIndent + "Press the Enter key.";
}

// Has no Modify form, because OnPropertyChanged adds the preference item for new variations only.
CString PreferenceHelp(bool panels) {
  return CString(panels ? "Step 5 of 5:" : "Step 4 of 4:") + " Choose Texture Preference." +
         kIndent + "DXT3 =  Good quality, faster performance" + kIndent +
         "32 Bit = Best quality, slower performance.";
}

// The paint-scheme file dialog.
class OpenTexture : public CFileDialog {
 public:
  OpenTexture(CWnd* parent)
      : CFileDialog(TRUE, "bmp", nullptr, OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR,
                    "Bitmap files (*.bmp)|*.bmp||", parent) {
    m_ofn.lStructSize = 76;  // the size before the Windows 2000 fields: the classic dialog
  }
};

}  // namespace

bool ChoosePaintSchemeFile(CWnd* parent, const CString& folder, CString* path) {
  OpenTexture dialog(parent);
  // The dialog is given a pointer to the folder's characters, not a copy, so folder must stay
  // alive until DoModal returns.
  dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return false;
  *path = dialog.GetPathName();
  return !path->IsEmpty();
}

AircraftRecord* AircraftListCtrl::Record() const {
  ManagerApp& app = App();
  const int s = app.selectedAircraft;
  if (!app.records || s < 0 || s >= app.recordCount) return nullptr;
  return &app.records[s];
}

// The entry the answers are written to. With three variations a new one goes to index 3, just past
// the counted ones; Modify uses selectedVariation instead. Null when no aircraft is selected or
// the index falls outside the record's array.
FltsimEntry* AircraftListCtrl::WorkedEntry() const {
  AircraftRecord* record = Record();
  if (!record) return nullptr;
  const int e = modifyMode ? selectedVariation : record->fltsimCount;
  return e >= 0 && e < kMaxVariations ? &record->variations[e] : nullptr;
}

// Adds one question under the wizard's root, which StartWizard must have created before. The
// answer is edited in the variable behind bound, so that variable must be of the type tag names
// and must outlive the item.
ItemIterator AircraftListCtrl::AddWizardItem(int id, const char* caption, int tag, void* bound,
                                             const char* kind, const CString& help) {
  ItemIterator root, item;
  FindItem(&root, kWizardRoot);
  AddProperty(&item, &root, id, caption, tag, bound, help);
  if (KVLPropertyItem* row = item.GetItem()) {
    row->SetFeel(GetFeel(kind));
    row->SetTextColor(kRowColor);
  }
  return item;
}

// Offers the record's panel names as a list. A new variation starts with a prompt in panelChoice;
// for Modify the caller puts in the name that belongs to the entry's present panel.
void AircraftListCtrl::AddPanelTypeItem(bool newVariation) {
  AircraftRecord* record = Record();
  if (!record) return;
  const bool modify = !newVariation;
  ItemIterator item =
      AddWizardItem(kWizardPanelType, "Panel Type", TagCString, &panelChoice, "list",
                    modify ? "Step 2 of 3: Choose aircraft's panel type."
                           : "Step 3 of 5: Choose aircraft's panel type.");
  if (PropertyValue* value = item.GetItem() ? item.GetItem()->GetValue() : nullptr) {
    for (int i = 0; i < record->panelCount && i < kMaxPanelTypes; ++i)
      value->AddOption(record->VLName[i], i);
    value->AddOptionValue(TagCString, nullptr);
  }
  if (newVariation) panelChoice = "Choose a Panel";
  OnValueTextChanged(item);
  SelectItem(item);
}

// Moves the preview camera to the starting position kept in the aircraft type's file. The buffer
// holds 199 characters and a terminator, and the encoding needs 2 * size + 2, so InitPosStruct may
// be at most 98 bytes; a longer value would be cut short and fail to decode.
void AircraftListCtrl::ReadInitPos(const CString& typeName) {
  // A type file without a readable InitPos leaves the camera where it is.
  char text[200] = {};
  const CString path = App().programFolder + "\\config\\" + typeName + ".ini";
  ::GetPrivateProfileStringA("Aircraft", "InitPos", "", text, sizeof text, path);
  InitPosStruct pos;
  if (!DecodeProfileStruct(text, &pos, sizeof pos)) return;
  CModel& model = App().model;
  model.yaw = pos.yaw;
  model.pitch = pos.pitch;
  model.roll = pos.roll;
  model.distance = pos.distance;
  model.verticalOffset = pos.verticalOffset;
  model.horizontalOffset = pos.horizontalOffset;
}

void AircraftListCtrl::OnHotLinkClicked(ItemIterator) { StartWizard(); }

// Replaces the aircraft list with the wizard's questions for the selected aircraft. Every refusal
// comes before DeleteAllItems, so a false result leaves the lists and buttons as they were.
// modifyMode, and for Modify selectedVariation too, must be set before the call.
bool AircraftListCtrl::StartWizard() {
  ManagerApp& app = App();
  AircraftRecord* record = Record();
  if (!record) return false;
  if (!modifyMode && record->fltsimCount >= kMaxVariations) {
    // The new entry would lie past the record's last one: refuse before anything changes.
    CString text;
    text.Format("This aircraft already has %d variations, the most the manager can keep.",
                kMaxVariations);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // The first variation cannot be modified: of three, only indices 1 and 2 are accepted.
  if (modifyMode && (selectedVariation < 1 || selectedVariation >= record->fltsimCount))
    return false;
  DeleteAllItems();
  ShowHelpPane(true);
  if (installedList && installedList->m_hWnd) {
    installedList->DeleteAllItems();
    installedList->Fill();
    installedList->ShowWindow(SW_SHOW);
    CRect mine, theirs;
    GetWindowRect(&mine);
    installedList->GetWindowRect(&theirs);
    // Makes room for the installed list and a gap of 2 pixels: a height of 400 beside a list of
    // 120 becomes 278. CancelWizard adds the same amount back, so the two sums must stay in step.
    SetWindowPos(nullptr, 0, 0, mine.Width(), mine.Height() - theirs.Height() - 2,
                 SWP_NOMOVE | SWP_NOZORDER);
  }
  ItemIterator root;
  AddCategory(&root, kWizardRoot, "New " + record->variations[0].Title + " Aircraft");
  if (KVLPropertyItem* item = root.GetItem()) {
    item->SetExpanded(true);
    item->SetTextColor(kRootColor);
  }
  const bool panels = record->panelCount > 0;
  FltsimEntry* entry = WorkedEntry();
  if (!modifyMode) {
    SelectItem(AddWizardItem(kWizardRegistration, "Aircraft Registration / Call Sign", TagCString,
                             &entry->atc_id, "edit", RegistrationHelp(panels, false)));
    // OnPropertyChanged offers the paint scheme only while this flag is false and the path is
    // empty, so both are reset for each new variation.
    paintStepShown = false;
    ApplySituation(Dialog(), Situation::kWizardStartedNew);
    app.paintSchemePath.Empty();
    return true;
  }
  SelectItem(AddWizardItem(kWizardRegistration, "Aircraft Registration / Call Sign", TagCString,
                           &entry->atc_id, "edit", RegistrationHelp(panels, true)));
  if (panels) {
    AddPanelTypeItem(false);
    // The entry stores the panel's folder while the list shows its name, so the name is looked up
    // here; OnPropertyChanged translates the other way when the user picks one.
    for (int i = 0; i < record->panelCount && i < kMaxPanelTypes; ++i)
      if (record->PanelDirName[i] == entry->panel) panelChoice = record->VLName[i];
  }
  AddWizardItem(kWizardName, "Aircraft Name", TagCString, &entry->ui_variation, "edit",
                NameHelp(panels, true));
  // AddPanelTypeItem has moved the selection to its own item; this takes it back to the first
  // question.
  ItemIterator first;
  FindItem(&first, kWizardRegistration);
  SelectItem(first);
  // Modify shows its questions all at once, so the steps count as shown and the next answer goes
  // straight to the last stage of OnPropertyChanged.
  panelStepShown = paintStepShown = nameStepShown = true;
  ApplySituation(Dialog(), Situation::kWizardStartedModify);
  GetListWnd()->Invalidate();
  return true;
}

// Moves the wizard on after an answer. The flags record which steps have been shown, and the tests
// run in step order: one that adds a question returns to wait for its answer, while one with
// nothing to ask falls through to the next. A new aircraft with panels is thus asked for
// registration, paint scheme, panel, name and preference.
void AircraftListCtrl::OnPropertyChanged(ItemIterator it) {
  // Outside the wizard no flag is set, and neither is one before its first answer: the item's
  // place in the tree tells the two apart.
  if (Decode(it).kind != ListItemMeaning::kWizard) {
    WriteBackEdits();
    return;
  }
  ManagerApp& app = App();
  AircraftRecord* record = Record();
  FltsimEntry* entry = WorkedEntry();
  if (!record || !entry) return;
  const bool panels = record->panelCount > 0;
  KVLPropertyItem* item = it.GetItem();
  if (item && item->GetID() == kWizardPanelType) {
    // Panel and model folders share an index with the panel's name and are set together. The
    // prompt text, unless a panel bears that name, matches nothing and leaves the entry's folders
    // alone.
    for (int i = 0; i < record->panelCount && i < kMaxPanelTypes; ++i)
      if (record->VLName[i] == panelChoice) {
        entry->panel = record->PanelDirName[i];
        entry->model = record->ModelDirName[i];
        break;
      }
  }
  if (app.paintSchemePath.IsEmpty() && !paintStepShown) {
    reuseTexture = false;
    if (!modifyMode) {
      // The new entry itself lies at index fltsimCount, outside this loop, so its registration is
      // never compared with itself.
      for (int k = 0; k < record->fltsimCount; ++k)
        if (record->variations[k].atc_id == entry->atc_id)
          reuseTexture = AfxMessageBox("The Aircraft " + entry->atc_id +
                                           " is already installed, do you want to use the same "
                                           "texture?",
                                       MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    if (HWND dialog = Dialog()) ::InvalidateRect(dialog, nullptr, TRUE);
    if (!reuseTexture) {
      ApplySituation(Dialog(), Situation::kPaintStepShown);
      ReadInitPos(record->templateStrings[0]);
      SelectItem(AddWizardItem(kWizardPaintScheme, "Choose your paint scheme", TagCString,
                               &app.paintSchemePath, "button",
                               panels ? "Step 2 of 5:Choose your paint scheme"
                                      : "Step 2 of 4:Choose your paint scheme"));
      paintStepShown = true;
      return;
    }
    // A reused texture needs no file, so there is no return here and the same answer brings up the
    // panel or name question.
    ApplySituation(Dialog(), Situation::kSameTextureReused);
    paintStepShown = true;
  }
  // Reached once a paint scheme is chosen, or at once when a texture is reused. Without panel
  // types nothing is added and the name question follows in the same call.
  if (paintStepShown && !panelStepShown) {
    panelStepShown = true;
    if (panels) {
      AddPanelTypeItem(!modifyMode);
      return;
    }
  }
  if (panelStepShown && !nameStepShown) {
    if (!modifyMode)
      SelectItem(AddWizardItem(kWizardName, "Aircraft Name", TagCString, &entry->ui_variation,
                               "edit", NameHelp(panels, false)));
    nameStepShown = true;
    return;
  }
  // The last answer is in. wizardDone keeps later corrections to earlier answers from adding a
  // second preference item or switching the buttons again.
  if (nameStepShown && !wizardDone) {
    if (modifyMode) {
      ApplySituation(Dialog(), Situation::kLastModifyStepDone);
    } else if (reuseTexture) {
      ApplySituation(Dialog(), Situation::kLastStepDoneReused);
    } else {
      ItemIterator pref =
          AddWizardItem(kWizardPreference, "Texture Preference", TagInt, &app.texturePreference,
                        "radiobutton", PreferenceHelp(panels));
      if (KVLPropertyItem* row = pref.GetItem()) {
        if (PropertyValue* value = row->GetValue()) {
          value->AddOption("DXT3", kTextureDxt3);
          value->AddOption("32 Bit", kTexture32Bit);
          value->SetPainter(new RadioValuePainter);
        }
        row->SetLineCount(2);
      }
      SelectItem(pref);
      ApplySituation(Dialog(), Situation::kPreferenceStepShown);
    }
    wizardDone = true;
  }
}

// Handles the "File..." button of the paint-scheme row. choosePaintScheme, when set, stands in for
// the file dialog. Cancelling leaves an earlier choice in place and does not advance the wizard.
bool AircraftListCtrl::OnPropertyButtonClicked(ItemIterator it) {
  KVLPropertyItem* item = it.GetItem();
  if (!item || item->GetID() != kWizardPaintScheme) return false;
  CString path;
  const CString folder = App().programFolder + "\\paint schemes\\";
  if (!(choosePaintScheme ? choosePaintScheme(this, folder, &path)
                          : ChoosePaintSchemeFile(this, folder, &path)))
    path.Empty();
  if (!path.IsEmpty()) {
    App().paintSchemePath = path;
    // The path was stored directly, not typed into an editor, so the row's text and the wizard's
    // next step are both triggered by hand, after the path is in place.
    OnValueTextChanged(it);
    OnPropertyChanged(it);
  }
  return false;
}

void AircraftListCtrl::OnEditorShown(CWnd* editor, ItemIterator it) {
  KVLPropertyItem* item = it.GetItem();
  if (editor && item && item->GetID() == kWizardPaintScheme) editor->SetWindowText("File...");
}

// Starts the wizard on the selected variation. modifyMode is set first because StartWizard and
// WorkedEntry choose the entry by it.
void AircraftListCtrl::ModifySelected() {
  modifyMode = true;
  ApplySituation(Dialog(), Situation::kModifyPressed);
  const int step = 100 * (App().selectedAircraft + 1);
  const ListItemMeaning m = Decode(selectedItem);
  const KVLPropertyItem* item = selectedItem.GetItem();
  // Only an item whose ID is a multiple of the aircraft's step sets the variation: for aircraft
  // index 2 the step is 300, so ID 600 passes and 605 does not.
  if (m.kind == ListItemMeaning::kVariation && m.aircraft == App().selectedAircraft && item &&
      item->GetID() % step == 0)
    selectedVariation = m.variation;
  // A refused start must not leave Modify on, or the next new variation would be written over an
  // existing entry.
  if (!StartWizard()) modifyMode = false;
}

// Puts the normal list back, both when the user cancels and after a finished creation, which calls
// this too. The installed list is still measured here because its height is what StartWizard took
// away.
void AircraftListCtrl::CancelWizard() {
  if (installedList && installedList->m_hWnd) {
    installedList->DeleteAllItems();
    CRect mine, theirs;
    GetWindowRect(&mine);
    installedList->GetWindowRect(&theirs);
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, mine.Width(), mine.Height() + theirs.Height() + 2,
                   SWP_NOMOVE);
  }
  DeleteAllItems();
  Fill();
  ShowHelpPane(false);
  ApplySituation(Dialog(), Situation::kWizardCancelled);
  // The previewed model goes with the wizard, so the button, which reads "Refresh Aircraft" after
  // a preview, gets its first caption back below.
  App().model.ClearMaterials();
  App().model.ReleaseModel();
  modifyMode = false;
  SetButtonCaption(Dialog(), kIdcPreview, "Preview Aircraft");
}
