/*
 * Keeps a copy of the row and the list font for an editor made of parts, and stands between those
 * parts and the list window. Focus and change messages from a part arrive here as registered
 * messages and go on to the list under this editor's name. The edit box is optional: until
 * CreateEditBox has run, the methods that use it skip that work.
 */
#include "CompoundEditor.h"

#include "PropertyItem.h"
#include "PropertyLook.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"

BEGIN_MESSAGE_MAP(CompoundEditor, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_GETDLGCODE()
ON_MESSAGE(WM_SETFONT, OnSetFontMessage)
ON_MESSAGE(WM_GETFONT, OnGetFontMessage)
ON_REGISTERED_MESSAGE(WM_KVLINPLACE_GAINFOCUS, OnPartGainFocus)
ON_REGISTERED_MESSAGE(WM_KVLINPLACE_LOOSEFOCUS, OnPartLooseFocus)
ON_REGISTERED_MESSAGE(WM_PROPERTY_CHANGED, OnPartPropertyChanged)
END_MESSAGE_MAP()

void CompoundEditor::OnPaint() {
  PAINTSTRUCT ps;
  CDC* dc = CDC::FromHandle(::BeginPaint(m_hWnd, &ps));
  CRect client;
  GetClientRect(&client);
  FillRowBackground(dc, row_, client);
  ::EndPaint(m_hWnd, &ps);
}

void CompoundEditor::SetItem(const ItemIterator& row) {
  row_ = row;
  // The row is stored even without an edit box, because painting and change messages use it.
  if (!edit_.m_hWnd) return;
  edit_.SetItem(row);
  RefreshEditBox(false);
}

void CompoundEditor::CreateEditBox(UINT id) {
  edit_.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this,
                 id);
  // A font set before the box existed was only stored, so it is applied now.
  if (font_) edit_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void CompoundEditor::PlaceEditBox(int left, int right, int cy) {
  if (!edit_.m_hWnd) return;
  DWORD margins = edit_.GetMargins();
  // A width of zero or less also ends up here, so MoveWindow below gets a positive width.
  if (static_cast<int>(LOWORD(margins) + HIWORD(margins)) >= right - left) {
    edit_.ShowWindow(SW_HIDE);
    return;
  }
  // With cy = 20 and a text height of 13, top is 3 + 1 = 4 and the height 15, so the box ends at
  // 19.
  int top = (cy - FontHeight(&edit_, font_)) / 2 + 1;
  edit_.MoveWindow(left, top, right - left, cy - 1 - top);
  edit_.ShowWindow(SW_SHOW);
}

void CompoundEditor::FocusEditBox() {
  if (!edit_.m_hWnd) return;
  edit_.SetFocus();
  edit_.SetSel(0, -1);
}

void CompoundEditor::RefreshEditBox(bool selectAll) {
  if (!edit_.m_hWnd) return;
  CString shown, text = edit_.ValueEditText();
  edit_.GetWindowText(shown);
  // Setting identical text again would needlessly reset the caret and selection.
  if (shown != text) {
    edit_.SetWindowText(text);
    if (selectAll) edit_.SetSel(0, -1);
  }
}

BOOL CompoundEditor::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  bool editCommand = id == ID_EDIT_PASTE || id == ID_EDIT_CUT || id == ID_EDIT_COPY;
  // A command the box doesn't handle still goes through the normal routing below.
  if (edit_.m_hWnd && (editCommand || routeAllCommands_) &&
      edit_.OnCmdMsg(id, code, extra, handlerInfo))
    return TRUE;
  return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

LRESULT CompoundEditor::OnSetFontMessage(WPARAM font, LPARAM redraw) {
  font_ = reinterpret_cast<HFONT>(font);
  if (edit_.m_hWnd) edit_.SendMessage(WM_SETFONT, font, redraw);
  if (redraw) Invalidate();
  return 0;
}

LRESULT CompoundEditor::OnPartGainFocus(WPARAM, LPARAM) {
  // Posted, so the list acts after the current focus change; the loss of focus below is sent and
  // handled at once.
  if (CWnd* list = ListWnd())
    list->PostMessage(WM_KVLINPLACE_GAINFOCUS, reinterpret_cast<WPARAM>(this));
  return 0;
}

LRESULT CompoundEditor::OnPartLooseFocus(WPARAM newFocus, LPARAM) {
  // The part lost the focus to a window outside this editor: the list window decides.
  CWnd* to = reinterpret_cast<CWnd*>(newFocus);
  if (HoldsFocusOut(to ? to->m_hWnd : nullptr)) return 0;
  if (CWnd* list = ListWnd()) list->SendMessage(WM_KVLINPLACE_LOOSEFOCUS, newFocus);
  return 0;
}

LRESULT CompoundEditor::OnPartPropertyChanged(WPARAM, LPARAM) {
  OnPartChanged();
  return 0;
}

void CompoundEditor::OnPartChanged() {
  // The list receives a pointer to this editor's own row, not the edit box's copy. Sending rather
  // than posting keeps the caller waiting while the list uses it.
  if (CWnd* list = ListWnd())
    list->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row_), changedParam_);
}
