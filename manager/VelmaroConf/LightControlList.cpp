/*
 * Builds a list whose rows are given the addresses of the model's own fields, so an edit needs no
 * copying back. The constructor makes the rows, OnEditorShown fits a slider to the limits when it
 * opens, and OnPropertyChanged passes new values on to the light.
 */
#include "LightControlList.h"

#include <commctrl.h>

#include "ManagerApp.h"
#include "ManagerLists.h"
#include "PropertyItem.h"
#include "PropertyValue.h"
#include "ValuePainters.h"
#include "ValueTags.h"

namespace {

const char kLimitsHelp[] = "The limits have been set to [0 ..100].";

}  // namespace

LightControlList::LightControlList() {
  ApplyManagerListLook(this);
  listFont = GiveListFont(this);
  CModel& model = App().model;

  ItemIterator category;
  AddCategory(&category, kLightCategoryId, "Light Control");
  if (KVLPropertyItem* item = category.GetItem()) {
    item->SetExpanded(true);
    item->SetTextColor(0xFFFFFF);
  }
  const struct {
    int id;
    const char* name;
    int* bound;
  } sliders[] = {{kLightIntensityId, "Light Intensity", &model.lightIntensity},
                 {kReflectionIntensityId, "Reflection Intensity", &model.reflectionIntensity}};
  for (const auto& s : sliders) {
    ItemIterator row;
    AddProperty(&row, &category, s.id, s.name, TagInt, s.bound, kLimitsHelp);
    if (KVLPropertyItem* item = row.GetItem()) item->SetFeel(GetFeel("slideredit"));
  }
  // Each new list switches the background on again, while the two intensities keep their values.
  // Writing the whole int also clears its upper bytes, which the check box never touches.
  model.showBackground = 1;
  // The check box writes one byte, 0 or 1, into the int: its first byte on this little-endian
  // machine, the others staying 0, so the int reads 0 or 1 too.
  ItemIterator background;
  AddProperty(&background, &category, kBackgroundImageId, "Background Image", TagBool,
              reinterpret_cast<bool*>(&model.showBackground), nullptr);
  if (KVLPropertyItem* item = background.GetItem()) {
    item->SetFeel(GetFeel("checkbox"));
    if (PropertyValue* value = item->GetValue()) value->SetPainter(new BoolValuePainter);
  }
}

void LightControlList::PreSubclassWindow() {
  PropertiesCtrl::PreSubclassWindow();
  // Done here because a window handle is attached by now, which the constructor cannot count on.
  EnableTitleTips(true);
}

void LightControlList::OnPropertyChanged(ItemIterator) {
  CModel& model = App().model;
  // Runs for a change in any row. Without a ready device the value still stays in the model.
  if (model.deviceReady) model.SetLight();
}

void LightControlList::OnEditorShown(CWnd* editor, ItemIterator) {
  // The low word is the minimum, the high word the maximum; TRUE redraws the slider.
  if (editor && editor->m_hWnd) editor->SendMessage(TBM_SETRANGE, TRUE, MAKELONG(0, 100));
}
