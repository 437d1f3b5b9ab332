#include "PropertyFeel.h"

#include "ChoiceFeels.h"
#include "EditFeel.h"
#include "PropertiesCtrl.h"

const char* const FeelKindNames[17] = {
    "list",   "editlist",   "customlist",  "edit",      "editspin",   "editpwd",
    "button", "editbutton", "popup",       "editpopup", "fontbutton", "datetime",
    "hotkey", "checkbox",   "radiobutton", "slider",    "slideredit"};

PropertyFeel* CreateFeelOfKind(int index) {
  // Kinds whose editor class is not built yet keep the editor-less base: such a row shows no
  // editor.
  switch (index + 1) {
    case 4:
      return new EditFeel(false);  // "edit"
    case 6:
      return new EditFeel(true);  // "editpwd"
    case 14:
      return new CheckBoxFeel;  // "checkbox"
    case 15:
      return new RadioButtonFeel;  // "radiobutton"
    default:
      return new PropertyFeel;
  }
}

PropertyFeel::~PropertyFeel() { delete editor_; }

void PropertyFeel::Bind(PropertiesCtrl* owner, PropertyListWnd* list, int kindId,
                        const char* kindName) {
  owner_ = owner;
  listWnd_ = list;
  kindId_ = kindId;
  kindName_ = kindName;
}

CWnd* PropertyFeel::Show(RECT, const ItemIterator*) {
  if (editor_ && editor_->m_hWnd) editor_->ShowWindow(SW_SHOW);
  return editor_ && editor_->m_hWnd ? editor_ : nullptr;
}

void PropertyFeel::Move(RECT cell, const ItemIterator*) {
  if (!editor_ || !editor_->m_hWnd) return;
  editor_->SetWindowPos(nullptr, cell.left, cell.top, cell.right - cell.left,
                        cell.bottom - cell.top - 1, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
  editor_->RedrawWindow(nullptr, nullptr,
                        RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void PropertyFeel::ApplyFont() {
  if (!editor_ || !editor_->m_hWnd) return;
  HFONT font = owner_ ? owner_->GetListFont() : nullptr;
  editor_->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
