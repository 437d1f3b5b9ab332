#include "ButtonSituations.h"

#include "ImageButton.h"

const int kSituationControls[kSituationControlCount] = {
    kIdcProgress, kIdcCancel, kIdcPreview, kIdcCreate, kIdcDelete, kIdcDoneBitmap, kIdcModify};

// Columns: progress, Cancel, Preview, Create, Delete, bitmap 1009, Modify.
const char kSituationTable[static_cast<int>(Situation::kCount)][kSituationControlCount + 1] = {
    "HHHHHHH",  // root, aircraft header or a property selected
    "HHSHHHH",  // fltsim.0 header selected
    "HHSHSHS",  // another variation header selected
    "HHSHH-H",  // Modify pressed
    "HSHHHHH",  // wizard started for a new variation
    "HSHSHHH",  // wizard started for Modify
    "HSSHHHH",  // paint-scheme step shown
    "HSHHHH-",  // same texture reused
    "HSSSHHH",  // texture-preference step shown
    "HSSSHHH",  // last Modify step done
    "HSHSHHH",  // last step done with a reused texture
    "SHHHH-H",  // Create pressed
    "HHHHHSH",  // creation finished
    "HHHHH-H",  // wizard cancelled
    "HHHHH-H",  // variation deleted
};

void ApplySituation(HWND dialog, Situation situation) {
  const char* row = kSituationTable[static_cast<int>(situation)];
  for (int i = 0; i < kSituationControlCount; ++i) {
    if (row[i] == kKeep) continue;
    HWND control = ::GetDlgItem(dialog, kSituationControls[i]);
    if (control) ::ShowWindow(control, row[i] == kShow ? SW_SHOW : SW_HIDE);
  }
}

void SetButtonCaption(HWND dialog, int id, const char* caption) {
  HWND button = ::GetDlgItem(dialog, id);
  if (!button) return;
  ::SetWindowTextA(button, caption);
  if (auto* image = dynamic_cast<ImageButton*>(CWnd::FromHandlePermanent(button))) {
    image->SetCaption(caption);
    image->Invalidate();
  }
}
