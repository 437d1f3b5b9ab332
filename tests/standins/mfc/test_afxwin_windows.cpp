// The window layer with real windows: creation hook, handle map, subclassing, message maps,
// reflection, exceptions at the window procedure, and the modal loop.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "afxcmn.h"

namespace {

// The system assigns these ids at run time, from 0xC000 to 0xFFFF, so the message maps name the
// variables and not constants.
UINT g_testMessage = ::RegisterWindowMessageA("AfxLayerTestMessage");
UINT g_finishMessage = ::RegisterWindowMessageA("AfxLayerTestFinish");

// Records what reached it, in order.
class Probe : public CWnd {
 public:
  std::vector<std::string> seen;
  HWND handleAtPreSubclass = nullptr;

  void PreSubclassWindow() override {
    // The handle is copied at this moment because the tests must show that it was already set
    // here, not just after creation.
    handleAtPreSubclass = m_hWnd;
    seen.push_back("presubclass");
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Recorded here because the map has no entry for this message. The base call must follow for
    // every message, since it does the map lookup and the default handling.
    if (message == WM_NCCREATE) seen.push_back("nccreate");
    return CWnd::WindowProc(message, wParam, lParam);
  }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCTA cs) {
    seen.push_back("create");
    // The base result goes back to the system; -1 would refuse the window.
    return CWnd::OnCreate(cs);
  }
  afx_msg void OnChar(UINT ch, UINT repeat, UINT flags) {
    seen.push_back(std::string("char ") + static_cast<char>(ch));
    // Default hands the message being handled to the window's former procedure. Without it an edit
    // control would log the key but never insert the character.
    Default();
  }
  afx_msg LRESULT OnTest(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w + l); }
  afx_msg LRESULT OnUserPlusOne(WPARAM w, LPARAM) { return static_cast<LRESULT>(w + 1); }
  // The two throwing handlers cover the layer's own exceptions, thrown as pointers, and standard
  // ones, thrown by value.
  afx_msg LRESULT OnThrowFramework(WPARAM, LPARAM) { AfxThrowInvalidArgException(); }
  afx_msg LRESULT OnThrowStd(WPARAM, LPARAM) { throw std::runtime_error("boom"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Probe, CWnd)
ON_WM_CREATE()
ON_WM_CHAR()
ON_REGISTERED_MESSAGE(g_testMessage, OnTest)
ON_MESSAGE(WM_USER + 1, OnUserPlusOne)
ON_MESSAGE(WM_USER + 2, OnThrowFramework)
ON_MESSAGE(WM_USER + 3, OnThrowStd)
END_MESSAGE_MAP()

// A probe that adds nothing: its map is empty, so everything comes from the base map.
class DerivedProbe : public Probe {
 protected:
  // An entry missing in this map is looked up in Probe's map next, and then in CWnd's.
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(DerivedProbe, Probe)
END_MESSAGE_MAP()

class ThrowingCreate : public CWnd {
 protected:
  afx_msg int OnCreate(LPCREATESTRUCTA) { throw std::runtime_error("no"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ThrowingCreate, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

// A child that answers the messages its parent reflects.
class ReflectingChild : public CWnd {
 public:
  // The child owns the brush, so the handle that CtlColor returns stays valid after the handler
  // has ended.
  CBrush brush{RGB(1, 2, 3)};
  int notifies = 0, draws = 0;
  // 99 is no CTLCOLOR kind, so any real kind found here later proves that the handler ran.
  UINT lastColorKind = 99;

 protected:
  afx_msg HBRUSH CtlColor(CDC* dc, UINT kind) {
    lastColorKind = kind;
    return brush;
  }
  // The value written through result travels back as the return value of the parent's SendMessage.
  afx_msg void OnClickReflect(NMHDR*, LRESULT* result) {
    ++notifies;
    *result = 5;
  }
  // The map entry adds WM_REFLECT_BASE to the message number itself, so this handler gets the raw
  // parameters and its return value is the answer.
  afx_msg LRESULT OnDrawItemReflect(WPARAM, LPARAM) {
    ++draws;
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ReflectingChild, CWnd)
ON_WM_CTLCOLOR_REFLECT()
ON_NOTIFY_REFLECT(NM_CLICK, OnClickReflect)
ON_MESSAGE(WM_REFLECT_BASE + WM_DRAWITEM, OnDrawItemReflect)
END_MESSAGE_MAP()

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Real windows need a desktop and a screen size; without them the tests are skipped and do not
    // count as failures.
    if (!::GetDesktopWindow() || ::GetSystemMetrics(SM_CXSCREEN) == 0) GTEST_SKIP() << "no display";
  }
};

}  // namespace

TEST_F(WindowsTest, CreationAttachesTheObjectBeforeTheFirstMessageEvenForSystemClasses) {
  Probe edit;
  ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_POPUP, CRect(0, 0, 100, 20), nullptr, 0));
  // PreSubclassWindow saw the handle, then the window's own creation messages came through
  // the message map; the edit control's own procedure still does the work (Default).
  EXPECT_EQ(edit.handleAtPreSubclass, edit.m_hWnd);
  // The size is asserted first because the next lines index into the list. Having presubclass
  // ahead of nccreate means that the object was attached before the window's own creation messages
  // arrived.
  ASSERT_GE(edit.seen.size(), 3u);
  EXPECT_EQ(edit.seen[0], "presubclass");
  EXPECT_EQ(edit.seen[1], "nccreate");
  EXPECT_EQ(edit.seen[2], "create");
  EXPECT_EQ(CWnd::FromHandle(edit.m_hWnd), &edit);
  EXPECT_EQ(CWnd::FromHandlePermanent(edit.m_hWnd), &edit);
  // SendMessage returns only after the handler has run, so the text can be read without pumping
  // messages.
  edit.SendMessage(WM_CHAR, 'q', 0);
  CString text;
  edit.GetWindowText(text);
  EXPECT_STREQ(text, "q");
  EXPECT_EQ(edit.seen.back(), "char q");
  // The copy is needed because destroying the window clears m_hWnd, and the lookup below needs the
  // old value.
  HWND h = edit.m_hWnd;
  EXPECT_TRUE(edit.DestroyWindow());
  EXPECT_EQ(edit.m_hWnd, nullptr);  // detached at WM_NCDESTROY
  EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

TEST_F(WindowsTest, TemporariesAreStableAndNeverPermanent) {
  HWND plain = ::CreateWindowExA(0, "STATIC", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
  ASSERT_TRUE(plain);
  // This window was made outside the layer, so no object belongs to it. FromHandle supplies a
  // temporary wrapper, and asking again yields the same one, while FromHandlePermanent finds only
  // attached objects.
  CWnd* first = CWnd::FromHandle(plain);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CWnd::FromHandle(plain), first);
  EXPECT_EQ(first->m_hWnd, plain);
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
  // From here on the pointer in first must not be used; the next line therefore asks for the
  // wrapper again.
  AfxDeleteTempMaps();  // what the loops do when idle
  EXPECT_EQ(CWnd::FromHandle(plain)->m_hWnd, plain);
  ::DestroyWindow(plain);
  AfxDeleteTempMaps();
}

TEST_F(WindowsTest, MessageMapsDispatchRegisteredAndPlainMessagesAndInherit) {
  DerivedProbe probe;
  ASSERT_TRUE(
      probe.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // The empty map of DerivedProbe passes both messages on to Probe: 40 + 2 gives 42, and 6 + 1
  // gives 7.
  EXPECT_EQ(probe.SendMessage(g_testMessage, 40, 2), 42);
  EXPECT_EQ(probe.SendMessage(WM_USER + 1, 6), 7);
  EXPECT_EQ(probe.seen[2], "create");                  // from the base class's map
  EXPECT_EQ(probe.SendMessage(WM_USER + 9, 1, 1), 0);  // no entry: the default procedure
}

TEST_F(WindowsTest, NoExceptionLeavesAWindowProcedure) {
  Probe probe;
  ASSERT_TRUE(
      probe.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // An exception must not unwind through the system code that called the window procedure, so it
  // ends there and the sender sees 0.
  EXPECT_EQ(probe.SendMessage(WM_USER + 2), 0);
  EXPECT_EQ(probe.SendMessage(WM_USER + 3), 0);
  EXPECT_EQ(probe.SendMessage(WM_USER + 1, 1), 2);  // the window still works

  ThrowingCreate refused;  // a failing WM_CREATE refuses the window
  EXPECT_FALSE(
      refused.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // The object must not keep the handle of a window that was refused.
  EXPECT_EQ(refused.m_hWnd, nullptr);
}

TEST_F(WindowsTest, SubclassDlgItemTakesOverAControlOfADialog) {
  DialogTemplate t("Sub", 120, 60, WS_POPUP | WS_CAPTION | DS_SETFONT);
  t.Add("EDIT", "", 10, 5, 5, 100, 12, WS_CHILD | WS_VISIBLE | WS_BORDER);
  CDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(t.Get()));
  Probe edit;
  // The control already exists, so the object sees no creation messages, but PreSubclassWindow
  // still runs with the handle set.
  ASSERT_TRUE(edit.SubclassDlgItem(10, &dialog));
  EXPECT_EQ(edit.handleAtPreSubclass, ::GetDlgItem(dialog.m_hWnd, 10));
  edit.SendMessage(WM_CHAR, 'z', 0);
  CString text;
  edit.GetWindowText(text);
  EXPECT_STREQ(text, "z");
  EXPECT_EQ(edit.seen.back(), "char z");
  // The dialog object itself is attached to its handle, so the lookup returns it and no temporary
  // wrapper.
  EXPECT_EQ(edit.GetParent(), &dialog);
  dialog.DestroyWindow();
  // Destroying the dialog also destroys its child windows, which detaches the edit object without
  // a call of its own.
  EXPECT_EQ(edit.m_hWnd, nullptr);
}

TEST_F(WindowsTest, ParentsReflectColourNotifyAndDrawMessagesToTheChild) {
  Probe parent;
  ASSERT_TRUE(
      parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
  ReflectingChild child;
  ASSERT_TRUE(
      child.Create(AfxRegisterWndClass(0), "", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 7));
  HDC dc = ::GetDC(parent.m_hWnd);
  // The message is sent by hand, as a control would send it to its parent: device context in
  // wParam, the control's handle in lParam. The parent uses that handle to find the child, and its
  // brush becomes the answer.
  EXPECT_EQ(parent.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(child.m_hWnd)),
            reinterpret_cast<LRESULT>(static_cast<HBRUSH>(child.brush)));
  EXPECT_EQ(child.lastColorKind, static_cast<UINT>(CTLCOLOR_EDIT));
  parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(child.m_hWnd));
  // A second message shows that the kind follows from the message number.
  EXPECT_EQ(child.lastColorKind, static_cast<UINT>(CTLCOLOR_STATIC));
  ::ReleaseDC(parent.m_hWnd, dc);

  NMHDR click = {child.m_hWnd, 7, static_cast<UINT>(NM_CLICK)};
  EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&click)), 5);
  EXPECT_EQ(child.notifies, 1);
  NMHDR other = {child.m_hWnd, 7, static_cast<UINT>(NM_DBLCLK)};  // no reflect entry
  EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&other)), 0);
  EXPECT_EQ(child.notifies, 1);

  DRAWITEMSTRUCT draw = {};
  draw.CtlType = ODT_BUTTON;
  // For drawing, the child's handle is carried inside the structure.
  draw.hwndItem = child.m_hWnd;
  EXPECT_EQ(parent.SendMessage(WM_DRAWITEM, 7, reinterpret_cast<LPARAM>(&draw)), TRUE);
  EXPECT_EQ(child.draws, 1);
}

namespace {

// The edit of the modal test: records the keys offered to it before dispatch.
class KeyWatcher : public CWnd {
 public:
  std::vector<std::string>* log = nullptr;
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message != WM_KEYDOWN) return FALSE;
    log->push_back(std::string("edit ") + static_cast<char>(msg->wParam));
    // TRUE means the message is used up: neither the dialog's PreTranslateMessage nor the normal
    // dispatch gets it.
    return msg->wParam == 'S';  // S is taken here and goes no further
  }
};

class ModalProbe : public CDialog {
 public:
  std::vector<std::string> log;
  KeyWatcher edit;
  std::vector<std::pair<UINT, WPARAM>> keys;  // posted to the edit after OnInitDialog

  BOOL OnInitDialog() override {
    // The log pointer must be set before keys can arrive, because the edit writes through it
    // unchecked.
    edit.log = &log;
    edit.SubclassDlgItem(10, this);
    // Posted messages wait in the queue until the modal loop fetches them in posting order. The
    // finish message goes last, so the edit has handled its keys before the text is read.
    for (auto& k : keys) edit.PostMessage(k.first, k.second, 0);
    PostMessage(g_finishMessage);
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    // Logged before the base call, since the dialog handling there may use up the key.
    if (msg->message == WM_KEYDOWN)
      log.push_back(std::string("dialog ") + static_cast<char>(msg->wParam));
    return CDialog::PreTranslateMessage(msg);
  }

 protected:
  afx_msg LRESULT OnFinish(WPARAM, LPARAM) {
    CString text;
    edit.GetWindowText(text);
    log.push_back(std::string("text ") + text.GetString());
    // The code given here becomes the return value of DoModal.
    EndDialog(77);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ModalProbe, CDialog)
ON_REGISTERED_MESSAGE(g_finishMessage, OnFinish)
END_MESSAGE_MAP()

}  // namespace

TEST_F(WindowsTest, DoModalRunsItsLoopAndOffersMessagesFromTheTargetUpThroughItsParents) {
  DialogTemplate t("Modal", 120, 60);
  t.Add("EDIT", "", 10, 5, 5, 100, 12, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
  // (Each modal dialog costs two seconds under Wine without a window manager: few of them.)
  {
    ModalProbe dialog;
    // S is logged by the edit and stops there. A is declined by the edit and so reaches the dialog
    // too. The WM_CHAR is no key-down message and leaves no key entry; it shows up only as the
    // final text "a".
    dialog.keys = {{WM_KEYDOWN, 'S'}, {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}};
    dialog.InitModalIndirect(t.Get());
    EXPECT_EQ(dialog.DoModal(), 77);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"edit S", "edit A", "dialog A", "text a"}));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
  }
  {
    ModalProbe dialog;  // Escape reaches the dialog manager: IDCANCEL ends the dialog first
    dialog.keys = {{WM_KEYDOWN, VK_ESCAPE}};
    dialog.InitModalIndirect(t.Get());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
}

TEST_F(WindowsTest, GdiWrappersSelectAndFillAsTheFrameworkDoes) {
  CClientDC screen(nullptr);
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  // Made compatible with the screen and not with mem, because a new memory context holds a
  // one-pixel monochrome bitmap and would yield a monochrome one.
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 8, 8));
  CBitmap* old = mem.SelectObject(&bitmap);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(CBitmap::FromHandle(*old), old);  // the same temporary for the same handle
  mem.FillSolidRect(CRect(0, 0, 8, 8), RGB(10, 200, 30));
  EXPECT_EQ(mem.GetBkColor(), RGB(10, 200, 30));  // left at the fill colour
  CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
  CPen* oldPen = mem.SelectObject(&pen);
  mem.MoveTo(0, 3);
  // LineTo leaves out its end point, so x runs from 0 to 7 and the row is filled exactly.
  mem.LineTo(8, 3);
  mem.SelectObject(oldPen);
  EXPECT_EQ(::GetPixel(mem, 4, 3), RGB(255, 0, 0));
  EXPECT_EQ(::GetPixel(mem, 4, 5), RGB(10, 200, 30));
  EXPECT_EQ(CDC::FromHandle(mem.m_hDC), CDC::FromHandle(mem.m_hDC));
  // The old bitmap goes back in because a bitmap cannot be deleted while it is selected into a
  // context.
  mem.SelectObject(old);
}
