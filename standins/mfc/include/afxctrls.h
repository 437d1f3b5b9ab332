// The system controls the property list's in-place editors are built on, as the framework
// wraps them: the list box, the up-down control, the track bar, the hot-key field and the
// date-time picker. Thin wrappers over their window messages; only what the editors use.
#pragma once

#include "afxwin.h"
// After windows.h: it relies on its types.
#include <commctrl.h>

class CListBox : public CWnd {
 public:
  int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
  int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
  int SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, index)); }
  int AddString(LPCSTR text) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  // -1 (LB_ERR) when absent; the search starts after `after` (-1: from the start).
  int FindStringExact(int after, LPCSTR text) const {
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, after, reinterpret_cast<LPARAM>(text)));
  }
  int GetItemHeight(int index) const {
    return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, index));
  }
  int GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
  void GetText(int index, CString& out) const;
  // As the framework's: the index under the point in the low word, 1 in the high word when
  // the point lies outside every entry.
  UINT ItemFromPoint(CPoint p, BOOL& outside) const {
    DWORD r = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(p.x, p.y)));
    outside = HIWORD(r) != 0;
    return LOWORD(r);
  }
};

inline void CListBox::GetText(int index, CString& out) const {
  int length = static_cast<int>(SendMessage(LB_GETTEXTLEN, index));
  if (length < 0) {
    out = "";
    return;
  }
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  SendMessage(LB_GETTEXT, index, reinterpret_cast<LPARAM>(&buffer[0]));
  out = buffer.c_str();
}

class CSpinButtonCtrl : public CWnd {
 public:
  CWnd* SetBuddy(CWnd* buddy) {
    return FromHandle(reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
  }
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, lower, upper); }
  void GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
  }
};

class CSliderCtrl : public CWnd {
 public:
  int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
  void SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
  int GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
  int GetRangeMax() const { return static_cast<int>(SendMessage(TBM_GETRANGEMAX)); }
  void SetRange(int lower, int upper, BOOL redraw = FALSE) {
    SendMessage(TBM_SETRANGEMIN, FALSE, lower);
    SendMessage(TBM_SETRANGEMAX, redraw, upper);
  }
};

class CHotKeyCtrl : public CWnd {
 public:
  void SetHotKey(WORD key, WORD modifiers) { SendMessage(HKM_SETHOTKEY, MAKEWORD(key, modifiers)); }
  DWORD GetHotKey() const { return static_cast<DWORD>(SendMessage(HKM_GETHOTKEY)); }
  void GetHotKey(WORD& key, WORD& modifiers) const {
    DWORD k = GetHotKey();
    key = LOBYTE(LOWORD(k));
    modifiers = HIBYTE(LOWORD(k));
  }
};

class CDateTimeCtrl : public CWnd {
 public:
  BOOL SetTime(const SYSTEMTIME* time) {
    return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, time ? GDT_VALID : GDT_NONE,
                                         reinterpret_cast<LPARAM>(time)));
  }
  // GDT_VALID, GDT_NONE or GDT_ERROR, as the picker answers.
  DWORD GetTime(SYSTEMTIME* out) const {
    return static_cast<DWORD>(SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(out)));
  }
  BOOL SetFormat(LPCSTR format) {
    return static_cast<BOOL>(SendMessage(DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(format)));
  }
  // The open calendar, or null when it is closed.
  CWnd* GetMonthCalCtrl() const {
    return FromHandle(reinterpret_cast<HWND>(SendMessage(DTM_GETMONTHCAL)));
  }
};
