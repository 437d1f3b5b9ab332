/*
 * Lays out and runs the frame window around a property list. The constructor builds the list
 * object, the editor kinds, the value types and the look; the list's window follows once the frame
 * has a handle. Filling and appearance calls go on to the list, commands are offered to it first
 * and the focus is handed to it. The frame keeps the help pane for itself: sizing, splitter drag
 * and painting share helpHeight_, from which GetListRect and GetHelpPaneRect derive the two areas.
 * The registered row messages end in virtual calls that a derived class can override.
 */
#include "PropertiesCtrl.h"

#include <commctrl.h>

#include <algorithm>

#include "ColorShading.h"
#include "ControlGlobals.h"
#include "PropertyLook.h"
#include "RegisteredMessages.h"
#include "TypedValues.h"

BEGIN_MESSAGE_MAP(PropertiesCtrl, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_REGISTERED_MESSAGE(WM_KVLHOTLINK_CLICKED, OnHotLinkClickedMsg)
ON_REGISTERED_MESSAGE(WM_KVLREQUESTLISTBOX, OnRequestListBoxMsg)
END_MESSAGE_MAP()

namespace {

bool g_firstControl = true;  // the common controls are initialised once per process

const int kTitleBarHeight = 28;
const int kSplitterGrip = 6;
const int kMinHelpHeight = 25;

void ValueTextChanged(PropertiesCtrl* owner, const ItemIterator& row) {
  owner->OnValueTextChanged(row);
}

// The owner hook for making values: without an owner there is no type registry to ask, so the
// answer is null.
PropertyValue* CreateValueFor(PropertiesCtrl* owner, int id, int tag, void* bound) {
  return owner ? owner->CreateValue(id, tag, bound) : nullptr;
}

}  // namespace

HCURSOR LoadControlCursor(int id) {
  if (HCURSOR own = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id))) return own;
  switch (id) {
    case IDC_HOTLINK_HAND:
      return ::LoadCursor(nullptr, IDC_HAND);
    case IDC_DIVIDER_SIZE:
      return ::LoadCursor(nullptr, IDC_SIZEWE);
    default:
      return ::LoadCursor(nullptr, IDC_SIZENS);
  }
}

PropertiesCtrl::PropertiesCtrl() {
  if (g_firstControl) {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&icc);
    g_firstControl = false;
  }
  WNDCLASSA existing;
  // A class name can be registered only once per module, so a second control finds it here and
  // skips the registration. The class runs DefWindowProcA; messages reach this object's handlers
  // only after MFC has attached it to the window.
  if (!::GetClassInfoA(AfxGetInstanceHandle(), "PropertiesCtrl", &existing)) {
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS | CS_SAVEBITS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "PropertiesCtrl";
    if (!::RegisterClassA(&wc)) AfxThrowResourceException();
  }
  // The hooks belong to the PropertyValue class, not to this control. Both functions receive the
  // owner as an argument, so setting them again for another control changes nothing.
  PropertyValue::OwnerHooks hooks;
  hooks.textChanged = ValueTextChanged;
  hooks.createValue = CreateValueFor;
  PropertyValue::SetOwnerHooks(hooks);

  // The list object must exist before the feels and the look are set up: RegisterFeel binds each
  // feel to list_, and SetLook hands the look to it.
  list_ = new PropertyListWnd;
  list_->SetOwner(this);
  for (int i = 0; i < 17; ++i) RegisterFeel(FeelKindNames[i], CreateFeelOfKind(i));
  // The order matters twice: it decides which tags each type is offered, and CreateValue asks the
  // types in this sequence.
  RegisterValueType(new GenericValueType);
  RegisterValueType(new ColorValueType);
  RegisterValueType(new FontValueType);
  RegisterValueType(new DateTimeValueType);
  RegisterValueType(new HotKeyValueType);
  list_->SetSelectionColor(::GetSysColor(COLOR_HIGHLIGHT));
  list_->SetWindowColor(::GetSysColor(COLOR_WINDOW));
  SetLook(new DefaultPropertyLook);
}

// Virtual calls made while the window is destroyed here reach this class's own versions, because
// the derived part of the object is already gone.
PropertiesCtrl::~PropertiesCtrl() {
  // The window goes first: its last messages may still ask the list for its font or look.
  if (m_hWnd) DestroyWindow();
  delete list_;
  list_ = nullptr;
  for (auto& kind : feels_) delete kind.second;
  feels_.clear();
  for (ValueType* type : valueTypes_) delete type;
  valueTypes_.clear();
}

// Takes ownership of the feel. Each registration uses up an id, even a replacement: the built-in
// kinds get 1 to 17, so registering "edit" again right after them gives the new feel 18. The
// replaced feel is deleted, so a pointer obtained earlier from GetFeel must not be used
// afterwards.
void PropertiesCtrl::RegisterFeel(const char* kindName, PropertyFeel* feel) {
  if (!feel) return;
  feel->Bind(this, list_, nextKindId_++, kindName);
  auto found = feels_.find(kindName);
  if (found != feels_.end()) {
    delete found->second;
    found->second = feel;
  } else {
    feels_.emplace(kindName, feel);
  }
}

void PropertiesCtrl::RegisterValueType(ValueType* type) {
  valueTypes_.push_back(type);
  // Register is given the current counter value and answers how far to advance it, so the next
  // type starts where this one ended.
  ValueTypeTagCounter += type->Register(ValueTypeTagCounter);
}

PropertyValue* PropertiesCtrl::CreateValue(int id, int tag, void* bound) {
  // A type declines a tag by answering null, and the search moves on. The new value learns its
  // owner before the caller sees it; a tag that no type accepts gives null.
  for (ValueType* type : valueTypes_) {
    if (PropertyValue* value = type->Create(id, tag, bound)) {
      value->SetOwner(this);
      return value;
    }
  }
  return nullptr;
}

PropertyFeel* PropertiesCtrl::GetFeel(LPCSTR kindName) {
  if (!kindName) return nullptr;
  auto found = feels_.find(kindName);
  return found == feels_.end() ? nullptr : found->second;
}

// Before the list window exists, commands go straight to the base class; afterwards the base class
// sees only what the list leaves unhandled.
BOOL PropertiesCtrl::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  if (list_->m_hWnd && list_->OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

bool PropertiesCtrl::IsFocused() const {
  HWND focus = ::GetFocus();
  return m_hWnd && focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

// ---- filling ---------------------------------------------------------------------------------

ItemIterator* PropertiesCtrl::AddCategory(ItemIterator* out, int id, CString name, int imageIndex) {
  // The out pointer is handed back so that the call can stand directly as the parent argument of
  // another add call.
  list_->AddCategory(out, id, name, imageIndex);
  return out;
}

ItemIterator* PropertiesCtrl::AddSubCategory(ItemIterator* out, const ItemIterator* parent, int id,
                                             CString name, int imageIndex) {
  list_->AddSubCategory(out, parent, id, name, imageIndex);
  return out;
}

ItemIterator* PropertiesCtrl::AddProperty(ItemIterator* out, const ItemIterator* parent, int id,
                                          CString name, int valueTag, void* bound, LPCSTR help) {
  list_->AddProperty(out, parent, id, name, valueTag, bound, help);
  return out;
}

ItemIterator* PropertiesCtrl::AddHotLink(ItemIterator* out, const ItemIterator* parent, int id,
                                         CString text, LPCSTR help) {
  list_->AddHotLink(out, parent, id, text, help);
  return out;
}

void PropertiesCtrl::DeleteAllItems() { list_->DeleteAllItems(); }

ItemIterator* PropertiesCtrl::FindItem(ItemIterator* out, int id) {
  list_->FindItem(out, id);
  return out;
}

void PropertiesCtrl::SelectItem(ItemIterator it) { list_->SelectItem(it); }

// ---- appearance ------------------------------------------------------------------------------

void PropertiesCtrl::SetListFont(HFONT font) { list_->SetListFont(font, true); }
void PropertiesCtrl::SetNameColumnWidth(int width) { list_->SetNameColumnWidth(width); }
void PropertiesCtrl::ShowMargin(bool show) { list_->ShowMargin(show); }
void PropertiesCtrl::EnableTitleTips(bool enable) { list_->SetTitleTips(enable); }
void PropertiesCtrl::SetSelectionColor(COLORREF color) { list_->SetSelectionColor(color); }

void PropertiesCtrl::SetCategoryColor(COLORREF color, bool exact) {
  list_->SetCategoryColor(exact ? color : ShadeColor(color, 192));
}

void PropertiesCtrl::SetLook(PropertyLook* look) {
  // A null look is ignored and the present one stays.
  if (look) {
    list_->SetLook(look);
    look->SetOwner(this);
  }
}

void PropertiesCtrl::ShowHelpPane(bool show) {
  helpShown_ = show;
  // Without a window the flag is only stored; GetListRect reads it when the list window is
  // created.
  if (!m_hWnd) return;
  Invalidate(FALSE);
  CRect r;
  GetListRect(&r);
  if (list_->m_hWnd) list_->MoveWindow(&r);
}

// The greatest pane height that still leaves the list 25 pixels. A client 300 high gives 300 - 53
// + 28 = 275 without a title bar; with one it gives 247, because the bar takes 28.
int PropertiesCtrl::HelpPaneLimit() {
  CRect client;
  GetClientRect(&client);
  return client.Height() - 53 + (titleBarShown_ ? 0 : kTitleBarHeight);
}

// Answers the height actually stored. In a client 300 high without a title bar, a request for 10
// gives 25 and one for 400 gives 275. Without a window, or with a client of no height, only the
// minimum applies, since there is nothing to measure the limit against.
int PropertiesCtrl::SetHelpPaneHeight(int height) {
  height = std::max(height, kMinHelpHeight);
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  if (m_hWnd && client.Height() != 0) {
    height = std::min(height, HelpPaneLimit());
    if (height == helpHeight_) return height;
    helpHeight_ = height;
    Invalidate(FALSE);
    CRect r;
    GetListRect(&r);
    if (list_->m_hWnd) list_->MoveWindow(&r);
    return height;
  }
  helpHeight_ = height;
  return height;
}

void PropertiesCtrl::GetTitleBarRect(CRect* out) {
  CRect client;
  GetClientRect(&client);
  *out = CRect(client.left, client.top, client.right, client.top + kTitleBarHeight);
}

// The list gets what the title bar and help pane leave: with a client 300 high, no title bar and a
// 40-pixel pane, it spans y 0 to 260. Creation and every later move of the list go through this
// virtual method, so an override governs them all.
void PropertiesCtrl::GetListRect(CRect* out) {
  CRect r;
  if (m_hWnd) GetClientRect(&r);
  if (titleBarShown_) r.top += kTitleBarHeight;
  if (helpShown_) r.bottom -= helpHeight_;
  *out = r;
}

void PropertiesCtrl::GetHelpPaneRect(CRect* out) {
  CRect client;
  GetClientRect(&client);
  *out = CRect(client.left, client.bottom - helpHeight_, client.right, client.bottom);
}

// The grip is the pane's top 6 pixel rows: for a pane starting at y 260, that is 260 to 265.
bool PropertiesCtrl::InSplitter(POINT p) {
  if (!helpShown_) return false;
  CRect pane;
  GetHelpPaneRect(&pane);
  return p.x >= pane.left && p.x < pane.right && p.y >= pane.top && p.y < pane.top + kSplitterGrip;
}

// ---- window ----------------------------------------------------------------------------------

void PropertiesCtrl::CreateListWindow() {
  // Reached from both PreSubclassWindow and OnCreate. A control attached to an existing dialog
  // window gets no WM_CREATE here, while a created one passes through both; this check keeps the
  // second call from making another list.
  if (list_->m_hWnd) return;
  CRect r;
  GetListRect(&r);
  list_->CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, r,
                  this, 1);
}

void PropertiesCtrl::PreSubclassWindow() {
  // Keeps the frame's painting from drawing over the list window.
  ModifyStyle(0, WS_CLIPCHILDREN);
  list_->GetListFont();
  CreateListWindow();
  OnSubclassed();
}

int PropertiesCtrl::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  CreateListWindow();
  return 0;
}

void PropertiesCtrl::OnSize(UINT type, int cx, int cy) {
  Default();
  // With no height there is nothing to lay out, so the list keeps its last rectangle.
  if (cy == 0) return;
  CRect r;
  GetListRect(&r);
  if (list_->m_hWnd) list_->MoveWindow(&r, TRUE);
  Invalidate(FALSE);
}

void PropertiesCtrl::OnPaint() {
  CPaintDC screen(this);
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // The pane is composed in memory and copied in one step to avoid flicker. The bitmap has the
  // size of the whole client, so pane coordinates are the same in both contexts.
  CDC mem;
  mem.CreateCompatibleDC(&screen);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
  CBitmap* oldBitmap = mem.SelectObject(&bitmap);
  HGDIOBJ oldFont = mem.SelectObject(list_->GetListFont());
  PropertyLook* look = GetLook();
  if (helpShown_ && look) {
    CRect pane;
    GetHelpPaneRect(&pane);
    look->DrawHelpSplitter(&mem, pane.left, pane.top, pane.right, pane.top + kSplitterGrip);
    CRect background(pane.left, pane.top + kSplitterGrip, pane.right, pane.bottom);
    look->DrawHelpBackground(&mem, &background);
    ItemIterator selected = list_->GetSelected();
    if (selected.GetItem())
      look->DrawHelpText(&mem, pane.left + 4, pane.top + 8, pane.right - 4, pane.bottom, selected);
    screen.BitBlt(pane.left, pane.top, pane.Width(), pane.Height(), &mem, pane.left, pane.top,
                  SRCCOPY);
  }
  // The old objects go back before the destructors run, because GDI does not delete a bitmap that
  // is still selected into a device context.
  mem.SelectObject(oldFont);
  mem.SelectObject(oldBitmap);
}

void PropertiesCtrl::OnSetFocus(CWnd* oldWnd) {
  Default();
  if (list_->m_hWnd) list_->SetFocus();
}

BOOL PropertiesCtrl::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  CPoint p;
  ::GetCursorPos(&p);
  ScreenToClient(&p);
  if (InSplitter(p)) {
    ::SetCursor(LoadControlCursor(IDC_SPLITTER_SIZE));
    return TRUE;
  }
  return static_cast<BOOL>(Default());
}

void PropertiesCtrl::OnLButtonDown(UINT flags, CPoint p) {
  Default();
  if (list_->m_hWnd && ::GetFocus() != list_->m_hWnd) list_->SetFocus();
  Invalidate(FALSE);
  if (InSplitter(p)) {
    // Capture keeps the mouse moves coming when the pointer leaves the frame or crosses the list
    // during the drag.
    SetCapture();
    splitterDrag_ = true;
    dragX_ = p.x;
    dragY_ = p.y;
  }
}

void PropertiesCtrl::OnMouseMove(UINT flags, CPoint p) {
  if (!splitterDrag_) {
    Default();
    return;
  }
  // The pane is anchored at the bottom, so moving up enlarges it: height 40, anchor y 262 and
  // pointer y 250 give 52. The anchor moves only together with the height; otherwise the same
  // distance would be counted again on the next move.
  int candidate = helpHeight_ + dragY_ - p.y;
  candidate = std::max(candidate, kMinHelpHeight);
  candidate = std::min(candidate, HelpPaneLimit());
  if (candidate != helpHeight_) {
    dragX_ = p.x;
    dragY_ = p.y;
    SetHelpPaneHeight(candidate);
  }
}

void PropertiesCtrl::OnLButtonUp(UINT flags, CPoint p) {
  if (splitterDrag_) {
    splitterDrag_ = false;
    ::ReleaseCapture();
  }
  Default();
}

// The message carries an iterator allocated on the heap, and this handler owns it. It is copied
// and deleted before the notification, so the override works on its own copy whatever it does to
// the control.
LRESULT PropertiesCtrl::OnHotLinkClickedMsg(WPARAM row, LPARAM) {
  ItemIterator* posted = reinterpret_cast<ItemIterator*>(row);
  if (!posted) return 0;
  ItemIterator copy(*posted);
  delete posted;
  OnHotLinkClicked(copy);
  return 0;
}

// Unlike the hot-link message, the iterator stays the sender's and is not deleted here. The
// override's answer travels back as the message result, so the message has to be sent, not posted.
LRESULT PropertiesCtrl::OnRequestListBoxMsg(WPARAM row, LPARAM) {
  if (!row) return 0;
  ItemIterator copy(*reinterpret_cast<const ItemIterator*>(row));
  return OnRequestListBox(copy);
}
