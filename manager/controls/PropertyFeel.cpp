/*
 * Creates the editor kinds and gives them their common window handling. A feel is made by
 * CreateFeelOfKind, then bound to its owner, list and id; only then can CreateEditor make its
 * window, as a child of the list. Show, Move and ApplyFont work on that one editor and do nothing
 * while it has no window.
 */
#include "PropertyFeel.h"

#include "ChoiceFeels.h"
#include "EditFeel.h"
#include "PropertiesCtrl.h"
#include "PropertyListWnd.h"
#include "RegisteredMessages.h"
#include "ListFeel.h"
#include "WindowFeels.h"

const char* const FeelKindNames[17] = {
    "list",   "editlist",   "customlist",  "edit",      "editspin",   "editpwd",
    "button", "editbutton", "popup",       "editpopup", "fontbutton", "datetime",
    "hotkey", "checkbox",   "radiobutton", "slider",    "slideredit"};

// The cases follow FeelKindNames, because the control pairs name i with feel i: index 3 is "edit"
// and reaches case 4. A new kind must be added to both at the same position. An index outside the
// table gives a base feel with no editor.
PropertyFeel* CreateFeelOfKind(int index) {
  switch (index + 1) {
    case 1:
      return new ListFeel(false, false);  // "list"
    case 2:
      return new ListFeel(true, false);  // "editlist"
    case 3:
      return new ListFeel(false, true);  // "customlist"
    case 4:
      return new EditFeel(false);  // "edit"
    case 5:
      return new SpinEditFeel;  // "editspin"
    case 6:
      return new EditFeel(true);  // "editpwd"
    case 7:
      return new ButtonFeel(false, false);  // "button"
    case 8:
      return new ButtonFeel(true, false);  // "editbutton"
    case 9:
      return new ButtonFeel(false, true);  // "popup"
    case 10:
      return new ButtonFeel(true, true);  // "editpopup"
    case 11:
      return new FontButtonFeel;  // "fontbutton"
    case 12:
      return new DateTimeFeel;  // "datetime"
    case 13:
      return new HotKeyFeel;  // "hotkey"
    case 14:
      return new CheckBoxFeel;  // "checkbox"
    case 15:
      return new RadioButtonFeel;  // "radiobutton"
    case 16:
      return new SliderFeel(false);  // "slider"
    case 17:
      return new SliderFeel(true);  // "slideredit"
    default:
      return new PropertyFeel;
  }
}

LPCSTR PlainEditorClass() {
  // As the framework's own class for child windows made without a class name.
  return AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                             ::LoadCursorA(nullptr, IDC_ARROW));
}

PropertyFeel::~PropertyFeel() { delete editor_; }

// Takes ownership of the editor, so call it only while editor_ is null: an earlier pointer would
// be overwritten. editor_ must be set before ApplyFont, which reads it.
void PropertyFeel::CreateEditor(CWnd* editor, LPCSTR className, LPCSTR text, DWORD style) {
  editor->CreateEx(0, className, text, style, CRect(0, 0, 0, 0), listWnd_, kindId_);
  editor_ = editor;
  ApplyFont();
}

void PropertyFeel::AnnounceEditor() {
  // Sent, not posted, so the receiver has finished its adjustments when this returns.
  listWnd_->SendMessage(WM_KVLINPLACE_SHOW, reinterpret_cast<WPARAM>(editor_), 0);
}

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
  // The editor stays one pixel short of the cell's bottom: a cell from y 40 to 60 gives it a
  // height of 19. Redrawing is held back here so that the next call paints frame and children
  // once, at the new place.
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
