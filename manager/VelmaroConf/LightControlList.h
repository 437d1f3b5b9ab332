// The light-control dialog's property list: the preview's light intensity, reflection
// intensity and background picture, bound straight to the members of the application's
// CModel. A change relights the preview at once; the background shows or goes at the next
// frame.
#pragma once

#include "PropertiesCtrl.h"

enum {
  kLightCategoryId = 1,
  kLightIntensityId = 999997,
  kReflectionIntensityId = 999998,
  kBackgroundImageId = 999999,
};

class LightControlList : public PropertiesCtrl {
 public:
  LightControlList();

  void OnPropertyChanged(ItemIterator it) override;
  // The slider editors' range is 0 .. 100.
  void OnEditorShown(CWnd* editor, ItemIterator it) override;
  void OnItemEnabled(ItemIterator, bool) override {}

  HFONT listFont = nullptr;  // owned by the control

 protected:
  void PreSubclassWindow() override;
};
