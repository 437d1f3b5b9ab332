// The main dialog's two property lists: the tree of aircraft types, their variations and each
// variation's main aircraft.cfg values (which also hosts the creation wizard), and the names of
// the variations the selected aircraft already has, shown while the wizard runs.
#pragma once

#include "AircraftRecord.h"
#include "PropertiesCtrl.h"

// What an item of the aircraft list stands for, decoded from its id together with its place in
// the tree: ids alone collide (aircraft 0 variation 1 and aircraft 1 variation 0 both have 200,
// and aircraft 19 variation 49's rows reach the wizard's 100000 range).
struct ListItemMeaning {
  enum Kind { kNone, kRoot, kAircraft, kVariation, kProperty, kHotLink, kWizard } kind = kNone;
  int aircraft = -1;   // index into ManagerApp::records
  int variation = -1;  // kVariation and kProperty
};

// Wizard item ids.
enum {
  kWizardRoot = 100001,
  kWizardRegistration = 100002,
  kWizardName = 100003,
  kWizardPaintScheme = 100004,
  kWizardPanelType = 100005,
  kWizardPreference = 100006,
};

// Ids outside the wizard (a = aircraft index, v = variation index, n = variation count).
inline int AircraftItemId(int a) { return a + 1; }
inline int VariationItemId(int a, int v) { return 100 * (a + 1) * (v + 1); }
inline int HotLinkItemId(int a, int n) { return 100 * (a + 1) * (n + 1) + 9; }

class InstalledListCtrl;

// The system's open-file dialog for a paint template in folder.
bool ChoosePaintSchemeFile(CWnd* parent, const CString& folder, CString* path);

class AircraftListCtrl : public PropertiesCtrl {
 public:
  AircraftListCtrl();

  // Rebuilds the records from the files and the tree from the records.
  void Fill();
  ListItemMeaning Decode(const ItemIterator& it) const;
  // The header of aircraft a (an end when it has none).
  ItemIterator FindAircraftHeader(int a);

  void OnItemEnabled(ItemIterator, bool) override {}
  void OnPropertyChanged(ItemIterator it) override;
  void OnPropertyButtonBkgClicked(ItemIterator) override {}
  void OnSelChanged(ItemIterator it) override;
  void OnHotLinkClicked(ItemIterator it) override;
  bool OnPropertyButtonClicked(ItemIterator it) override;
  void OnEditorShown(CWnd* editor, ItemIterator it) override;

  // The creation wizard: started by the hot link (or by Modify with modifyMode set); false
  // when it cannot start (the aircraft already has kMaxVariations variations: told).
  bool StartWizard();
  // The Modify button: the wizard on the selected variation.
  void ModifySelected();
  // The Cancel button: every answer discarded by rebuilding the records.
  void CancelWizard();

  InstalledListCtrl* installedList = nullptr;  // shown below this list while the wizard runs
  // The paint-scheme chooser (tests replace it); true with the chosen path.
  bool (*choosePaintScheme)(CWnd* parent, const CString& folder, CString* path) = nullptr;

  HFONT listFont = nullptr;  // owned by the control
  CString panelChoice;
  bool modifyMode = false;
  int selectedVariation = 0;
  bool reuseTexture = false;
  ItemIterator selectedItem;
  bool paintStepShown = false, nameStepShown = false, wizardDone = false, panelStepShown = false;

 protected:
  void PreSubclassWindow() override;

 private:
  void WriteBackEdits();
  AircraftRecord* Record() const;
  FltsimEntry* WorkedEntry() const;  // null when there is none
  ItemIterator AddWizardItem(int id, const char* caption, int tag, void* bound, const char* kind,
                             const CString& help);
  void AddPanelTypeItem(bool newVariation);
  void ReadInitPos(const CString& typeName);
  HWND Dialog() const;
  // The texture values of every variation as last read or written: an edit the folder-name
  // check refuses goes back to it.
  CString writtenTexture_[kMaxAircraftTypes][kMaxVariations];
};

class InstalledListCtrl : public PropertiesCtrl {
 public:
  InstalledListCtrl();
  // The variation names of ManagerApp::selectedAircraft, read-only.
  void Fill();

  void OnItemEnabled(ItemIterator, bool) override {}
  void OnPropertyChanged(ItemIterator) override {}
  void OnPropertyButtonBkgClicked(ItemIterator) override {}
  void OnSelChanged(ItemIterator) override {}
  void OnHotLinkClicked(ItemIterator) override {}

  HFONT listFont = nullptr;  // owned by the control

 protected:
  void PreSubclassWindow() override;
};

// The shared look of the manager's lists (the aircraft list, the installed list and the light
// control's list).
void ApplyManagerListLook(PropertiesCtrl* list);
// Arial, height 16, handed to the list, which owns it from then on.
HFONT GiveListFont(PropertiesCtrl* list);
