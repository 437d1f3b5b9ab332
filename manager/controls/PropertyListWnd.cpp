// The list window: rows, layout, painting, selection and editor placement. Input and scrolling
// are in PropertyListInput.cpp, title tips in TitleTip.cpp.
#include "PropertyListWnd.h"

#include <algorithm>

#include "ControlGlobals.h"
#include "ItemKinds.h"
#include "PropertiesCtrl.h"
#include "PropertyLook.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"

// Keeps the property rows in an item tree and shows the visible ones as a run of rows, each one or
// more text lines high. Adding, deleting and expanding change the tree and the cached line counts;
// UpdateLayout then fits the scroll bar to the counts and places the selected row's editor. The
// view begins at line topLine_, counted from 1, of row top_, and painting, hit testing and
// GetItemRect walk the rows from there. They need lineHeight_, which is measured from the list
// font. Messages from the editors come back here, where composite texts are updated and the owner
// is told.
BEGIN_MESSAGE_MAP(PropertyListWnd, CWnd)
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_CREATE()
ON_WM_SHOWWINDOW()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_DESTROY()
ON_MESSAGE(WM_THEMECHANGED, OnThemeChanged)
ON_MESSAGE(WM_NEXTDLGCTL, OnNextDlgCtl)
ON_REGISTERED_MESSAGE(WM_KVLINPLACE_GAINFOCUS, OnInPlaceGainFocus)
ON_REGISTERED_MESSAGE(WM_KVLINPLACE_LOOSEFOCUS, OnInPlaceLooseFocus)
ON_REGISTERED_MESSAGE(WM_KVLINPLACE_SHOW, OnInPlaceShow)
ON_REGISTERED_MESSAGE(WM_PROPERTYBUTTON_CLICKED, OnPropertyButtonClicked)
ON_REGISTERED_MESSAGE(WM_KVLPROPERTYBUTTONBKG_CLICKED, OnPropertyButtonBkgClicked)
ON_REGISTERED_MESSAGE(WM_PROPERTY_CHANGED, OnPropertyChanged)
END_MESSAGE_MAP()

namespace {

// An item's line layout goes stale when its line count changes.
void MarkLayoutStale(PropertiesCtrl* owner) {
  // A row can change its line count before it has an owner; then there is no list to mark.
  if (owner) owner->GetListWnd()->InvalidateCounts();
}

// The constructor of the object below installs the hook during static initialization, so line
// count changes reach the list without the item model knowing this class.
struct LayoutHookInstaller {
  LayoutHookInstaller() { KVLPropertyItem::SetLayoutStaleHandler(MarkLayoutStale); }
} g_layoutHook;

}  // namespace

// Until SetLook supplies a look, OnPaint and OnNcPaint draw nothing of their own.
PropertyListWnd::PropertyListWnd() { look_ = nullptr; }

PropertyListWnd::~PropertyListWnd() {
  if (titleTip_) {
    if (titleTip_->m_hWnd) titleTip_->DestroyWindow();
    delete titleTip_;
    titleTip_ = nullptr;
  }
  // The window goes while the members its handlers use still exist; the look and the rows are
  // deleted only after it.
  if (m_hWnd) DestroyWindow();
  delete look_;
  look_ = nullptr;
  if (!ownsFont_) font_.Detach();  // the font object deletes only a handle the list owns
  // The lists delete every row.
  root_.DeleteAll();
  spareList_.DeleteAll();
}

// ---- rows ------------------------------------------------------------------------------------

bool PropertyListWnd::AddItem(ItemIterator* out, const ItemIterator* parent,
                              KVLPropertyItem* item) {
  Repaint();
  ItemIterator placed;
  // A null parent and an end iterator both mean the top level; AddCategory relies on the second.
  if (!parent || parent->IsEnd()) {
    item->SetLevel(0);
    root_.Append(&placed, item);
  } else {
    item->SetLevel(parent->GetDepth() + 1);
    parent->GetLink()->node->AppendChild(&placed, item);
  }
  // The first row added becomes the top of the view. Later rows leave top_ alone, so adding does
  // not scroll.
  if (top_.IsEnd()) {
    top_ = placed;
    topLine_ = 1;
  }
  // The counts change by the new row when it can be seen (every ancestor expanded); kept up to
  // date here instead of recounting the whole list after every add.
  bool countsChanged = !countsValid_;
  if (countsValid_) {
    bool seen = true;
    // Climbs from the new row and stops at the first ancestor that is collapsed or hidden. A row
    // under an expanded parent still does not count when its grandparent is collapsed.
    for (ItemIterator up = placed; seen && up.HasParent();) {
      up.GetParent(&up);
      seen = up.GetItem() && up.GetItem()->IsExpanded() && up.GetItem()->IsShown();
    }
    if (seen && item->IsShown()) {
      ++visibleRows_;
      totalLines_ += item->GetLineCount();
      countsChanged = true;
    }
  }
  if (out) *out = placed;
  // True tells the caller to run UpdateLayout: the counts were stale before, or this row has just
  // changed them.
  return countsChanged;
}

void PropertyListWnd::AddProperty(ItemIterator* out, const ItemIterator* parent, int id,
                                  const CString& name, int valueTag, void* bound, LPCSTR help) {
  KVLPropertyItem* item = new KVLPropertyItem(id);
  // Without an owner nothing can create a value, and the row gets none.
  PropertyValue* value = owner_ ? owner_->CreateValue(id, valueTag, bound) : nullptr;
  item->SetValue(value);
  item->SetName(name);
  item->SetHelp(help);
  item->SetOwner(owner_);
  ItemIterator placed;
  // A row added under a collapsed one changes neither the scroll range nor the picture: the
  // layout is left alone, which keeps a fill of thousands of rows quick.
  const bool countsChanged = AddItem(&placed, parent, item);
  // Only a row bound to a variable runs the composite rule on being added, which lets a parent
  // with a value take the new part into its text.
  if (bound && !item->IsKindOf(RUNTIME_CLASS(KVLCategoryItem))) OnValueTextChanged(placed);
  if (value) value->SetRow(placed);
  if (countsChanged) UpdateLayout();
  if (out) *out = placed;
}

void PropertyListWnd::AddHotLink(ItemIterator* out, const ItemIterator* parent, int id,
                                 const CString& text, LPCSTR help) {
  KVLHotLinkItem* item = new KVLHotLinkItem(id);
  item->SetName(text);
  item->SetHelp(help);
  item->SetOwner(owner_);
  if (AddItem(out, parent, item)) UpdateLayout();
}

void PropertyListWnd::AddSubCategory(ItemIterator* out, const ItemIterator* parent, int id,
                                     const CString& name, int imageIndex) {
  KVLSubCategoryItem* item = new KVLSubCategoryItem(id, name, imageIndex);
  item->SetOwner(owner_);
  if (AddItem(out, parent, item)) UpdateLayout();
}

void PropertyListWnd::AddCategory(ItemIterator* out, int id, const CString& name, int imageIndex) {
  KVLCategoryItem* item = new KVLCategoryItem(id, name, imageIndex);
  item->SetOwner(owner_);
  Repaint();
  ItemIterator end = root_.End();
  AddItem(out, &end, item);
}

void PropertyListWnd::DeleteAllItems() {
  // The editor is hidden while the row it belongs to still exists.
  HideEditor();
  countsValid_ = false;
  root_.DeleteAll();
  spareList_.DeleteAll();
  // Both iterators would otherwise point at deleted nodes. With top_ at the end, AddItem takes the
  // next row added as the new top.
  top_ = root_.End();
  selected_ = root_.End();
  topLine_ = 1;
  Repaint();
  if (m_hWnd && (GetStyle() & WS_VSCROLL)) {
    SetScrollPos(SB_VERT, 0);
    UpdateLayout();
  }
}

void PropertyListWnd::FindItem(ItemIterator* out, int id) {
  if (out) root_.FindById(out, id);
}

bool PropertyListWnd::HasChildren(const ItemIterator& it) const { return it.HasChildren(); }

// ---- counts and layout -----------------------------------------------------------------------

void PropertyListWnd::RecountLines() {
  // A recount walks every visible row, so it runs only after something cleared countsValid_;
  // AddItem keeps valid counts up to date itself.
  if (countsValid_) return;
  visibleRows_ = totalLines_ = 0;
  ItemIterator it;
  root_.BeginVisible(&it);
  for (; !it.IsEnd(); it.NextVisible()) {
    ++visibleRows_;
    totalLines_ += it.GetItem()->GetLineCount();
  }
  countsValid_ = true;
}

int PropertyListWnd::GetTotalLines() {
  RecountLines();
  return totalLines_;
}

// Sums the lines of the visible rows ahead of `row`: with rows of 1, 3 and 1 lines, the third has
// 4 before it. A row that the visible walk does not meet gets the total of all lines.
int PropertyListWnd::LinesBefore(const ItemIterator& row) {
  int lines = 0;
  ItemIterator it;
  root_.BeginVisible(&it);
  for (; !it.IsEnd() && it != row; it.NextVisible()) lines += it.GetItem()->GetLineCount();
  return lines;
}

int PropertyListWnd::PageLines() {
  if (!m_hWnd || lineHeight_ <= 0) return 0;
  CRect client;
  GetClientRect(&client);
  // Only whole lines count: 105 pixels with 16-pixel lines give 6. The result 0 before the window
  // or the line height exists makes LineDown refuse to move.
  return client.Height() / lineHeight_;
}

// Reads back the range UpdateLayout set, whose end is the index of the last line. The last
// position is this less the page plus 1.
int PropertyListWnd::ScrollMax() {
  SCROLLINFO si = {};
  GetScrollInfo(SB_VERT, &si, SIF_RANGE);
  return si.nMax;
}

void PropertyListWnd::UpdateLayout() {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  if (client.Height() == 0) return;
  RecountLines();
  if (lineHeight_ <= 0) RecalcLineHeight();
  const int lh = std::max(1, lineHeight_);
  // The bar is set without an immediate redraw and its frame invalidated instead: a fill of a
  // thousand rows would otherwise repaint the scroll bar a thousand times.
  bool barChanged = false;
  // With 20 lines of 16 pixels in a client height of 300, 320 does not fit: the range becomes 0 to
  // 19, the page 18, and the last position 2.
  if (client.Height() < totalLines_ * lh) {
    if (!(GetStyle() & WS_VSCROLL)) {
      ShowScrollBar(SB_VERT, TRUE);
      RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    }
    SCROLLINFO si = {sizeof si,
                     SIF_RANGE | SIF_PAGE,
                     0,
                     totalLines_ - 1,
                     static_cast<UINT>(client.Height() / lh),
                     0,
                     0};
    SCROLLINFO now = {};
    GetScrollInfo(SB_VERT, &now, SIF_RANGE | SIF_PAGE);
    // Comparing with the bar's present values keeps a call that changes nothing from repainting
    // the frame.
    if (now.nMin != si.nMin || now.nMax != si.nMax || now.nPage != si.nPage) {
      SetScrollInfo(SB_VERT, &si, FALSE);
      barChanged = true;
    }
  } else if (GetStyle() & WS_VSCROLL) {
    SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    SetScrollInfo(SB_VERT, &si, FALSE);
    ShowScrollBar(SB_VERT, FALSE);
    barChanged = true;
  }
  // The position is set after the range, because Windows limits it to the range in force.
  const int pos = top_.IsEnd() ? 0 : LinesBefore(top_) + topLine_ - 1;
  if ((GetStyle() & WS_VSCROLL) && GetScrollPos(SB_VERT) != pos) {
    SetScrollPos(SB_VERT, pos, FALSE);
    barChanged = true;
  }
  if (barChanged) Repaint(true);
  // The editor follows its row, or goes when the row leaves the client area.
  KVLPropertyItem* sel = selected_.GetItem();
  if (sel && sel->IsEnabled() && sel->GetFeel()) {
    CRect row = GetItemRect(selected_);
    if (row.top == -1 && row.bottom == -1) {
      // GetItemRect answers -1s for rows outside the client area.
      if (editor_ && editor_->m_hWnd) editor_->ShowWindow(SW_HIDE);
    } else if (editor_ && editor_->m_hWnd && editor_->IsWindowVisible()) {
      // An editor already on show is only moved. ShowEditor, which hides first, is left for a row
      // that has come back into view.
      sel->GetFeel()->Move(GetValueRect(row), &selected_);
    } else {
      ShowEditor(selected_);
    }
  }
}

// Scrolls back while a whole empty line lies below the last row and something is hidden above, as
// after a collapse or when the window grows. With a client height of 100, 16-pixel lines and 48
// pixels used, it goes up until 96 are used, or until the top is reached. It ends in UpdateLayout
// on either path.
void PropertyListWnd::FillBottom() {
  if (!m_hWnd || lineHeight_ <= 0) {
    UpdateLayout();
    return;
  }
  CRect client;
  GetClientRect(&client);
  for (int guard = 0; guard < 100000; ++guard) {
    // Empty space below the last visible row, and something scrolled off the top.
    int used = -(topLine_ - 1) * lineHeight_;
    for (ItemIterator it = top_; !it.IsEnd() && used < client.Height(); it.NextVisible())
      used += it.GetItem()->GetLineCount() * lineHeight_;
    const int pos = top_.IsEnd() ? 0 : LinesBefore(top_) + topLine_ - 1;
    if (client.Height() - used < lineHeight_ || pos <= 0) break;
    LineUp();
  }
  UpdateLayout();
  if (editor_ && editor_->m_hWnd) editor_->Invalidate();
}

void PropertyListWnd::Repaint(bool withFrame) {
  if (!m_hWnd) return;
  // Requests are gathered: once one is pending, further calls do nothing until OnPaint or
  // OnNcPaint clears its flag. A frame request covers the client area too, so it sets both flags.
  if (withFrame && !framePending_) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    framePending_ = repaintPending_ = true;
  } else if (!repaintPending_) {
    Invalidate(FALSE);
    repaintPending_ = true;
  }
}

// ---- geometry --------------------------------------------------------------------------------

CRect PropertyListWnd::GetItemRect(const ItemIterator& target) {
  const CRect none(-1, -1, -1, -1);
  if (target.IsEnd() || !m_hWnd || lineHeight_ <= 0) return none;
  CRect client;
  GetClientRect(&client);
  // The same walk as in OnPaint and ItemFromPoint. The three must stay alike, or clicks and
  // editors would miss the rows as drawn.
  int y = client.top - (topLine_ - 1) * lineHeight_;
  for (ItemIterator it = top_; !it.IsEnd() && y < client.bottom; it.NextVisible()) {
    const int h = it.GetItem()->GetLineCount() * lineHeight_;
    if (it == target) return CRect(client.left, y, client.right, y + h);
    y += h;
  }
  return none;
}

CRect PropertyListWnd::GetValueRect(const RECT& row) const {
  // The value column begins at the right edge of the divider strip: margin 16 and name width 120
  // put it at 138, while HitTest takes 136 to 138 as the divider.
  return CRect(row.left + margin_ + nameWidth_ + 2, row.top, row.right, row.bottom);
}

ItemIterator PropertyListWnd::ItemFromPoint(POINT p, RECT* rowOut) {
  // Set first, so that a miss leaves the caller an empty rectangle and not an unset one.
  if (rowOut) *rowOut = CRect(-1, -1, -1, -1);
  if (!m_hWnd || lineHeight_ <= 0) return root_.End();
  CRect client;
  GetClientRect(&client);
  if (p.y < client.top || p.y >= client.bottom) return root_.End();
  int y = client.top - (topLine_ - 1) * lineHeight_;
  for (ItemIterator it = top_; !it.IsEnd() && y < client.bottom; it.NextVisible()) {
    const int h = it.GetItem()->GetLineCount() * lineHeight_;
    CRect row(client.left, y, client.right, y + h);
    if (row.PtInRect(p)) {
      if (rowOut) *rowOut = row;
      return it;
    }
    y += h;
  }
  return root_.End();
}

int PropertyListWnd::HitTest(POINT p) {
  RECT row;
  ItemIterator it = ItemFromPoint(p, &row);
  KVLPropertyItem* item = it.GetItem();
  if (!item) return HitNothing;
  const int s = margin_ + nameWidth_;
  // The divider is tested before the glyph and the value, so it wins where they overlap. A hot
  // link row offers no divider to drag.
  if (p.x >= s && p.x <= s + 2)
    return item->IsKindOf(RUNTIME_CLASS(KVLHotLinkItem)) ? HitNothing : HitDivider;
  RECT glyph = ExpandGlyphBox(row, item->GetLevel(), margin_);
  // The glyph's box counts only on a row with children; on other rows a click there is an ordinary
  // one.
  if (::PtInRect(&glyph, p) && HasChildren(it)) return HitExpandGlyph;
  if (p.x > s + 2 && !item->IsKindOf(RUNTIME_CLASS(KVLCategoryItem))) return HitValue;
  return HitNothing;
}

int PropertyListWnd::AutoNameWidth() {
  if (!m_hWnd) return 0;
  CClientDC dc(this);
  HGDIOBJ old = dc.SelectObject(GetListFont());
  int widest = 0;
  bool any = false;
  ItemIterator it;
  root_.BeginVisible(&it);
  for (; !it.IsEnd(); it.NextVisible()) {
    KVLPropertyItem* item = it.GetItem();
    // Plain categories do not affect the width, but subcategories do, although they are a kind of
    // category.
    if (item->IsKindOf(RUNTIME_CLASS(KVLCategoryItem)) &&
        !item->IsKindOf(RUNTIME_CLASS(KVLSubCategoryItem)))
      continue;
    widest = std::max(widest,
                      static_cast<int>(dc.GetTextExtent(item->GetName()).cx) + item->GetIndent(it));
    any = true;
  }
  dc.SelectObject(old);
  // Zero means there was nothing to measure, and the double click on the divider then keeps the
  // old width. A widest name of 100 pixels, indent included, with TextMargin 6 gives 112.
  return any ? widest + 2 * TextMargin : 0;
}

void PropertyListWnd::SetNameColumnWidth(int w) {
  // Without a window there is no client width to limit by, so the value is stored as given.
  if (!m_hWnd) {
    nameWidth_ = w;
    return;
  }
  CRect client;
  GetClientRect(&client);
  if (w < 20)
    w = 20;
  else if (client.Width() > 0)
    w = std::min(w, client.Width() - (margin_ + 20));
  nameWidth_ = w;
  Repaint();
  if (editor_ && editor_->m_hWnd && selected_.GetItem() && selected_.GetItem()->GetFeel()) {
    CRect row = GetItemRect(selected_);
    if (row.top != -1) selected_.GetItem()->GetFeel()->Move(GetValueRect(row), &selected_);
  }
}

// ---- fonts -----------------------------------------------------------------------------------

void PropertyListWnd::RecalcLineHeight() {
  // The value -1 means not measured yet. SetListFont sets it on a new font; calls at other times
  // return at once.
  if (lineHeight_ != -1) return;
  // A null window gives the screen's device context, so measuring works before the list has a
  // window.
  CClientDC dc(nullptr);
  HGDIOBJ old = dc.SelectObject(GetListFont());
  // One rule for every path (creation, font change, first showing): text height + 4.
  lineHeight_ = dc.GetTextExtent("A0j", 3).cy + 4;
  dc.SelectObject(old);
}

HFONT PropertyListWnd::GetListFont() {
  // The font is made on first use. The icon title font is created here and so owned; the stock
  // font is the fallback and is not, since the system keeps it.
  if (!font_.m_hObject) {
    LOGFONTA lf = {};
    if (::SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0))
      SetListFont(::CreateFontIndirectA(&lf), true);
    if (!font_.m_hObject)
      SetListFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), false);
  }
  return static_cast<HFONT>(font_.m_hObject);
}

void PropertyListWnd::SetListFont(HFONT font, bool own) {
  if (!font) return;
  if (font == font_.m_hObject) {  // already in use: deleting it would pull it from under us
    // Ownership can be gained for the font in use but not given up, or an owned handle would never
    // be deleted.
    ownsFont_ = ownsFont_ || own;
    return;
  }
  CWnd* remembered = nullptr;
  if (editor_ && editor_->m_hWnd && editor_->IsWindowVisible()) {
    remembered = editor_;
    // The editor goes before the font changes and returns near the end, when its row can be placed
    // by the new line height.
    HideEditor();
  }
  // Only a font the list made or was handed to own is deleted; a WM_SETFONT sender keeps its own.
  if (ownsFont_)
    font_.DeleteObject();
  else
    font_.Detach();
  font_.Attach(font);
  ownsFont_ = own;
  if (titleTip_ && titleTip_->m_hWnd)
    titleTip_->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // Resetting to -1 is what lets RecalcLineHeight measure again, and UpdateLayout below needs the
  // result to count the lines on a page.
  lineHeight_ = -1;
  RecalcLineHeight();
  if (owner_)
    for (const auto& kind : owner_->GetFeels()) kind.second->ApplyFont();
  // TextMargin: the left margin an edit control gives this font, plus 2.
  HWND edit =
      ::CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_PASSWORD, 0, 0, 10, 10, ::GetDesktopWindow(),
                        reinterpret_cast<HMENU>(-1), AfxGetInstanceHandle(), nullptr);
  if (edit) {
    ::SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ::SendMessageA(edit, EM_SETPASSWORDCHAR, '*', 0);
    // The low word is the left margin: 4 gives a TextMargin of 6.
    TextMargin = LOWORD(::SendMessageA(edit, EM_GETMARGINS, 0, 0)) + 2;
    ::DestroyWindow(edit);
  }
  if (remembered && selected_.GetItem()) ShowEditor(selected_);
  UpdateLayout();
}

LRESULT PropertyListWnd::OnSetFont(WPARAM font, LPARAM) {
  // A font sent with WM_SETFONT stays its sender's (the system's convention for controls).
  SetListFont(reinterpret_cast<HFONT>(font), false);
  return 0;
}

LRESULT PropertyListWnd::OnGetFont(WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(GetListFont());
}

// ---- look and appearance ---------------------------------------------------------------------

void PropertyListWnd::SetLook(PropertyLook* look) {
  // The list owns the look. Handing in the current one must do nothing, or the next line would
  // delete the look being set.
  if (!look || look == look_) return;
  delete look_;
  look_ = look;
  look_->SetOwner(owner_);
  if (m_hWnd) {
    look_->Theme().SetWindow(m_hWnd);
    // SWP_FRAMECHANGED makes Windows ask for the client area again, so OnNcCalcSize can apply the
    // new look's frame.
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Repaint();
  }
}

void PropertyListWnd::SetTitleTips(bool enable) {
  titleTipsEnabled_ = enable;
  if (!enable && titleTip_) {
    if (titleTip_->m_hWnd) titleTip_->DestroyWindow();
    delete titleTip_;
    titleTip_ = nullptr;
  }
}

void PropertyListWnd::NotifyItemEnabled(ItemIterator it, bool enabled) {
  if (owner_) owner_->OnItemEnabled(it, enabled);
}

// Child windows count as the list's own, so focus in the editor is still focus in the list. A null
// handle gives false.
bool PropertyListWnd::OwnsFocus(HWND h) const { return h && (h == m_hWnd || ::IsChild(m_hWnd, h)); }

// ---- selection, expansion and editors --------------------------------------------------------

void PropertyListWnd::HideEditor() {
  // The window is only hidden, and the list forgets it; ShowEditor asks the row's feel for one
  // again.
  if (editor_ && editor_->m_hWnd) editor_->ShowWindow(SW_HIDE);
  editor_ = nullptr;
}

void PropertyListWnd::ShowEditor(ItemIterator it) {
  KVLPropertyItem* item = it.GetItem();
  if (!item || !item->IsEnabled()) {
    HideEditor();
    return;
  }
  // Runs before the check for a feel, so a row without one does not leave the previous row's
  // editor on show.
  HideEditor();
  if (PropertyFeel* feel = item->GetFeel()) {
    CRect row = GetItemRect(it);
    editor_ = feel->Show(GetValueRect(row), &it);
  }
}

void PropertyListWnd::SelectItem(ItemIterator it) {
  // Selecting the same row again neither notifies the owner nor shows the editor anew.
  if (it == selected_) return;
  if (!it.IsEnd()) {
    // The old item's flag is cleared while selected_ still leads to it.
    KVLPropertyItem::SetSelected(selected_.GetItem(), false);
    selected_ = it;
    if (m_hWnd) {
      CRect row = GetItemRect(it), client;
      GetClientRect(&client);
      // A row out of view gets its editor when it scrolls in (UpdateLayout); the editor of the
      // previous row must not stay over a row that is no longer selected.
      if (row.top != -1 && row.bottom > client.top && row.top < client.bottom)
        ShowEditor(it);
      else
        HideEditor();
    }
    KVLPropertyItem::SetSelected(it.GetItem(), true);
  } else {
    HideEditor();
    KVLPropertyItem::SetSelected(selected_.GetItem(), false);
    selected_ = root_.End();
  }
  // Told last, when flag, iterator and editor agree. Clearing the selection reports an end
  // iterator.
  if (owner_) owner_->OnSelChanged(selected_);
  if (m_hWnd) {
    Repaint();
    if (owner_ && owner_->m_hWnd) owner_->Invalidate(FALSE);
  }
}

void PropertyListWnd::Expand(ItemIterator it, bool expand) {
  KVLPropertyItem* item = it.GetItem();
  if (!item || item->IsExpanded() == expand) return;
  countsValid_ = false;
  if (!expand) {
    // Is `inner` the row itself or inside its subtree?
    auto within = [&it](ItemIterator inner) {
      for (; !inner.IsEnd(); inner.GetParent(&inner)) {
        if (inner == it) return true;
        if (!inner.HasParent()) break;
      }
      return false;
    };
    // A selection inside the closing subtree moves to the row itself, before the flag changes, so
    // that the selected row stays visible.
    if (within(selected_)) SelectItem(it);
    // The view must not begin at a row about to be hidden, because painting and hit testing walk
    // on from top_.
    if (within(top_) && top_ != it) {
      top_ = it;
      topLine_ = 1;
    }
  }
  item->SetExpanded(expand);
  if (owner_) owner_->OnItemExpanded(it, expand);
  // Collapsing can leave empty space at the bottom. This also recounts the lines and fits the bar
  // through UpdateLayout.
  FillBottom();
  Repaint();
}

void PropertyListWnd::OnValueTextChanged(ItemIterator it) {
  // The guard stops the rule from starting again when the texts it sets report their own change.
  ApplyCompositeRule(it, &compositeGuard_);
  Repaint();
  // The rule may have changed the selected row's text as well, so its editor is shown anew.
  if (editor_ && selected_.GetItem()) ShowEditor(selected_);
}

// ---- window messages -------------------------------------------------------------------------

void PropertyListWnd::PreSubclassWindow() {
  if (look_) look_->Theme().SetWindow(m_hWnd);
  // OnPaint copies a picture over the whole client area; without this style it would draw over the
  // editor, a child window.
  ModifyStyle(0, WS_CLIPCHILDREN);
  RecalcLineHeight();
}

int PropertyListWnd::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  if (!font_.m_hObject) GetListFont();
  return 0;
}

void PropertyListWnd::OnShowWindow(BOOL show, UINT status) {
  Default();
  RecalcLineHeight();
}

void PropertyListWnd::OnNcCalcSize(BOOL calcValid, NCCALCSIZE_PARAMS* params) {
  if (look_ && params) {
    RECT adjusted;
    // The look takes its frame off before the default handling, which then takes the scroll bar
    // out of what is left.
    look_->AdjustClientRect(&adjusted, params->rgrc[0]);
    params->rgrc[0] = adjusted;
  }
  Default();
}

void PropertyListWnd::OnNcPaint() {
  // Cleared first, so a frame request made during this call is not lost.
  framePending_ = false;
  Default();
  if (!look_) return;
  CWindowDC dc(this);
  CRect window;
  GetWindowRect(&window);
  // A window device context has its origin at the window's corner, so the screen rectangle is
  // moved to 0, 0.
  window.OffsetRect(-window.left, -window.top);
  look_->DrawFrame(&dc, &window);
}

void PropertyListWnd::OnPaint() {
  repaintPending_ = false;
  // Created even when nothing gets drawn: it validates the window, and without that Windows would
  // keep sending WM_PAINT.
  CPaintDC screen(this);
  if (!look_) return;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  if (lineHeight_ <= 0) RecalcLineHeight();
  // The rows are drawn into a bitmap and copied in one step, which avoids flicker.
  CDC mem;
  mem.CreateCompatibleDC(&screen);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
  CBitmap* oldBitmap = mem.SelectObject(&bitmap);
  HGDIOBJ oldFont = mem.SelectObject(GetListFont());
  look_->FillBackground(&mem, &client);
  CRect margin(client.left, client.top, client.left + margin_ + 1, client.bottom);
  look_->DrawMargin(&mem, &margin);
  int y = client.top - (topLine_ - 1) * lineHeight_;
  for (ItemIterator it = top_; !it.IsEnd() && y < client.bottom; it.NextVisible()) {
    KVLPropertyItem* item = it.GetItem();
    CRect row(client.left, y, client.right, y + item->GetLineCount() * lineHeight_);
    item->Draw(&mem, row, it);
    y = row.bottom;
  }
  screen.BitBlt(client.left, client.top, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
  // The old objects go back first, because a bitmap cannot be deleted while it is selected into a
  // device context.
  mem.SelectObject(oldFont);
  mem.SelectObject(oldBitmap);
}

void PropertyListWnd::OnSize(UINT type, int cx, int cy) {
  Default();
  if (cy == 0) return;
  // A window too narrow for the name column splits what is left in half: a width of 100 with a
  // margin of 16 gives 42.
  if (cx != 0 && cx < margin_ + nameWidth_) nameWidth_ = (cx - margin_) / 2;
  FillBottom();
  Repaint();
}

void PropertyListWnd::OnDestroy() {
  Default();
  HideEditor();
}

LRESULT PropertyListWnd::OnNextDlgCtl(WPARAM wParam, LPARAM lParam) {
  CWnd* dialog = owner_ ? owner_->GetParent() : nullptr;
  // Zero asks for the next control and goes on to the dialog. Any other value, or a parent that is
  // no dialog, brings the focus to the list itself.
  if (!dialog || !dialog->IsDialog() || wParam != 0)
    SetFocus();
  else
    dialog->PostMessage(WM_NEXTDLGCTL, 0, lParam);
  Repaint();
  return 0;
}

BOOL PropertyListWnd::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  // A visible editor is offered each command first, and the list's usual routing follows only if
  // it declines.
  if (editor_ && editor_->m_hWnd && editor_->IsWindowVisible() &&
      editor_->OnCmdMsg(id, code, extra, handlerInfo))
    return TRUE;
  return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL PropertyListWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  BOOL handled = CWnd::OnNotify(wParam, lParam, result);
  const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
  // Notification codes are negative numbers held in an unsigned field, so both sides are compared
  // as int.
  if (h && static_cast<int>(h->code) == static_cast<int>(TTN_SHOW) && titleTip_ &&
      titleTip_->m_hWnd)
    titleTip_->SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0,
                            SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return handled;
}

// ---- the editors' messages -------------------------------------------------------------------

LRESULT PropertyListWnd::OnInPlaceGainFocus(WPARAM editor, LPARAM) {
  // The editor that reports the focus becomes the current one, even if HideEditor had dropped it.
  editor_ = reinterpret_cast<CWnd*>(editor);
  if (editor_ && editor_->m_hWnd) editor_->ShowWindow(SW_SHOWNORMAL);
  Repaint();
  return 0;
}

LRESULT PropertyListWnd::OnInPlaceLooseFocus(WPARAM newFocus, LPARAM) {
  CWnd* to = reinterpret_cast<CWnd*>(newFocus);
  // Focus that stays within the list keeps the editor; a null window counts as outside and hides
  // it.
  if (to && OwnsFocus(to->m_hWnd)) return 0;
  HideEditor();
  Repaint();
  return 0;
}

LRESULT PropertyListWnd::OnInPlaceShow(WPARAM editor, LPARAM) {
  if (owner_) owner_->OnEditorShown(reinterpret_cast<CWnd*>(editor), selected_);
  return 0;
}

LRESULT PropertyListWnd::OnPropertyButtonClicked(WPARAM row, LPARAM) {
  if (!row || !owner_) return 0;
  // The owner's handler gets a copy, so it does not work on the sender's iterator.
  ItemIterator copy(*reinterpret_cast<const ItemIterator*>(row));
  return owner_->OnPropertyButtonClicked(copy) ? 1 : 0;
}

LRESULT PropertyListWnd::OnPropertyButtonBkgClicked(WPARAM row, LPARAM) {
  if (!row || !owner_) return 0;
  ItemIterator copy(*reinterpret_cast<const ItemIterator*>(row));
  owner_->OnPropertyButtonBkgClicked(copy);
  return 0;
}

LRESULT PropertyListWnd::OnPropertyChanged(WPARAM row, LPARAM) {
  if (!row) return 0;
  ItemIterator copy(*reinterpret_cast<const ItemIterator*>(row));
  // The composite rule comes first, so that the owner finds parent and child texts already in
  // step.
  ApplyCompositeRule(copy, &compositeGuard_);
  if (owner_) owner_->OnPropertyChanged(copy);
  return 0;
}
