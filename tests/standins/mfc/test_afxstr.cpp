/*
 * Pins down how the layer's CString and CStringArray treat lengths, counts and indexes at and
 * beyond their limits. The string tests go from formatting through searching and comparing to
 * editing in place. The array test fills one list and then removes from it step by step, so its
 * later sizes depend on the earlier calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "afxstr.h"

TEST(CString, FormatHandlesTextsLongerThanItsFirstBuffer) {
  std::string longText(1000, 'x');
  CString s;
  s.Format("[%s]%d", longText.c_str(), 42);
  // 1000 letters, two brackets and the two digits of 42 make 1004.
  EXPECT_EQ(s.GetLength(), 1004);
  EXPECT_EQ(s.Right(3), "]42");
  s.AppendFormat("%s", "!");
  EXPECT_EQ(s.Right(2), "2!");
}

TEST(CString, SearchAndSubstringsStayInsideTheText) {
  CString s("N1 (2)");
  EXPECT_EQ(s.Find('('), 3);
  EXPECT_EQ(s.Find("(2"), 3);
  EXPECT_EQ(s.Find('x'), -1);
  EXPECT_EQ(s.Find('N', 10), -1);
  EXPECT_EQ(s.ReverseFind(' '), 2);
  EXPECT_EQ(s.Left(2), "N1");
  // Counts beyond the end are cut to what is there; a start beyond the end or a negative count
  // gives an empty text.
  EXPECT_EQ(s.Left(99), "N1 (2)");
  EXPECT_EQ(s.Mid(4), "2)");
  EXPECT_EQ(s.Mid(4, 99), "2)");
  EXPECT_EQ(s.Mid(99), "");
  EXPECT_EQ(s.Right(99), "N1 (2)");
  EXPECT_EQ(s.Left(-1), "");
}

TEST(CString, CompareNoCaseIgnoresOnlyCase) {
  EXPECT_EQ(CString("n1 (2)").CompareNoCase("N1 (2)"), 0);
  EXPECT_LT(CString("N1").CompareNoCase("N1 (2)"), 0);
  EXPECT_GT(CString("N2").CompareNoCase("n1"), 0);
  EXPECT_NE(CString("N1").Compare("n1"), 0);
  EXPECT_TRUE(CString("abc") == "abc");
  EXPECT_TRUE(CString("abc") != CString("ABC"));
}

TEST(CString, EditingOperations) {
  CString s("  a.b.c \t");
  s.Trim();
  EXPECT_EQ(s, "a.b.c");
  // The new text contains the searched one, so the scan has to go on behind each insertion.
  EXPECT_EQ(s.Replace(".", ".."), 2);
  EXPECT_EQ(s, "a..b..c");
  s.MakeUpper();
  EXPECT_EQ(s, "A..B..C");
  char* buf = s.GetBuffer(20);
  buf[0] = 'x';
  buf[1] = 0;
  // Writing through buf bypasses the stored length; ReleaseBuffer takes it anew from the
  // terminating zero.
  s.ReleaseBuffer();
  EXPECT_EQ(s, "x");
  EXPECT_EQ(CString('-', 3) + "x" + CString("y"), "---xy");
  EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
}

TEST(CStringArray, AddRemoveAndSize) {
  CStringArray a;
  a.SetSize(0, 10);
  for (int i = 0; i < 25; ++i) {
    CString s;
    s.Format("%d", i);
    EXPECT_EQ(a.Add(s), i);
  }
  EXPECT_EQ(a.GetSize(), 25);
  EXPECT_EQ(a.GetUpperBound(), 24);
  a.RemoveAt(0, 2);
  EXPECT_EQ(a[0], "2");
  // 23 elements remain at this point, so removal from index 20 takes three and leaves 20.
  a.RemoveAt(20, 99);  // clipped to the end
  EXPECT_EQ(a.GetSize(), 20);
  a.RemoveAt(-1);
  a.RemoveAt(50);
  EXPECT_EQ(a.GetSize(), 20);
  a[1] = "changed";
  EXPECT_EQ(a.GetAt(1), "changed");
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());
}
