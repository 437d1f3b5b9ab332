// Which of the main dialog's seven situation-dependent controls show in each situation of the
// lists, the wizard and creation. The handlers name the situation; one table says the rest.
#pragma once

#include <windows.h>

enum class Situation {
  kNothingSelected,  // the root, an aircraft header or a property selected
  kFirstVariationSelected,
  kOtherVariationSelected,
  kModifyPressed,
  kWizardStartedNew,
  kWizardStartedModify,
  kPaintStepShown,
  kSameTextureReused,
  kPreferenceStepShown,
  kLastModifyStepDone,
  kLastStepDoneReused,
  kCreatePressed,
  kCreationFinished,
  kWizardCancelled,
  kVariationDeleted,
  kCount
};

// The controls of the table, in its column order.
enum {
  kIdcProgress = 1004,
  kIdcCancel = 1008,
  kIdcPreview = 1005,
  kIdcCreate = 1006,
  kIdcDelete = 1002,
  kIdcDoneBitmap = 1009,
  kIdcModify = 1010,
};

enum Visibility : char { kShow = 'S', kHide = 'H', kKeep = '-' };
constexpr int kSituationControlCount = 7;
extern const int kSituationControls[kSituationControlCount];
// One row per Situation: the visibility of each control of kSituationControls.
extern const char kSituationTable[static_cast<int>(Situation::kCount)][kSituationControlCount + 1];

// Shows and hides the controls of `dialog` as the situation's row says (missing controls are
// skipped).
void ApplySituation(HWND dialog, Situation situation);

// The caption of one of the dialog's buttons: the window text and, for an image button, the
// caption it draws over its bitmap, repainted.
void SetButtonCaption(HWND dialog, int id, const char* caption);
