// Value classes of the layer: COleDateTime, CRect, CPtrArray.
#include <gtest/gtest.h>

#include "afxcoll.h"
#include "afxdatetime.h"
#include "afxtypes.h"

TEST(OleDateTime, DayCountsFollowTheOleEpochAndItsNegativeRule) {
  struct Case {
    int y, mo, d, h, mi, s;
    double dt;
  };
  // In the OLE day count the whole part is the day and the size of the fraction is the time of
  // day, even before the epoch. So 1899-12-29 06:00 is day -1 with a quarter day, -1.25 and not
  // -0.75. Day 36526 is 2000-01-01; 31 + 28 days on, at noon, gives 36585.5.
  const Case cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0},
      {1900, 1, 1, 0, 0, 0, 2.0},
      {1899, 12, 29, 6, 0, 0, -1.25},
      {2000, 2, 29, 12, 0, 0, 36585.5},
      {1999, 12, 31, 23, 59, 59, 36525.0 + 86399.0 / 86400.0},
  };
  for (const Case& c : cases) {
    COleDateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.GetStatus(), COleDateTime::valid);
    // The tolerance of 1e-9 days is under a tenth of a millisecond, so a slip of one second fails
    // here.
    EXPECT_NEAR(t.m_dt, c.dt, 1e-9) << c.y << "-" << c.mo << "-" << c.d;
    SYSTEMTIME st = {};
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(st.wYear, c.y);
    EXPECT_EQ(st.wMonth, c.mo);
    EXPECT_EQ(st.wDay, c.d);
    EXPECT_EQ(st.wHour, c.h);
    EXPECT_EQ(st.wMinute, c.mi);
    EXPECT_EQ(st.wSecond, c.s);
  }
  SYSTEMTIME st = {};
  ASSERT_TRUE(COleDateTime(2026, 12, 19, 0, 0, 0).GetAsSystemTime(st));
  EXPECT_EQ(st.wDayOfWeek, 6);  // a Saturday
}

TEST(OleDateTime, ImpossibleDatesAreInvalidAndGiveNoSystemTime) {
  COleDateTime feb30(2001, 2, 30, 0, 0, 0);
  EXPECT_EQ(feb30.GetStatus(), COleDateTime::invalid);
  SYSTEMTIME st;
  EXPECT_FALSE(feb30.GetAsSystemTime(st));
  COleDateTime none;
  none.SetStatus(COleDateTime::null);
  EXPECT_FALSE(none.GetAsSystemTime(st));
  // Neither object holds a usable date, but their statuses differ (invalid and null), and that
  // makes them unequal.
  EXPECT_NE(feb30, none);
  EXPECT_EQ(COleDateTime::GetCurrentTime().GetStatus(), COleDateTime::valid);
}

TEST(Rect, GeometryMatchesTheSystemsRules) {
  CRect r(10, 20, 30, 60);
  EXPECT_EQ(r.Width(), 20);
  EXPECT_EQ(r.Height(), 40);
  EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
  EXPECT_FALSE(r.PtInRect(CPoint(30, 20)));  // right and bottom edges are outside
  r.DeflateRect(1, 2);
  // Each side moves inwards: 10 + 1, 20 + 2, 30 - 1, 60 - 2.
  EXPECT_EQ(r, CRect(11, 22, 29, 58));
  CRect overlap;
  EXPECT_FALSE(overlap.IntersectRect(CRect(0, 0, 5, 5), CRect(6, 6, 9, 9)));
  EXPECT_TRUE(overlap.IsRectEmpty());
}

TEST(PtrArray, IndexesOutsideTheArrayRaiseTheInvalidArgumentException) {
  CPtrArray a;
  int x = 0;
  EXPECT_EQ(a.Add(&x), 0);
  EXPECT_EQ(a.GetAt(0), &x);
  bool raised = false;
  try {
    a.GetAt(1);
  } catch (CException* e) {
    raised = dynamic_cast<CInvalidArgException*>(e) != nullptr;
    // The exception arrives as a pointer, so whoever catches it must release it through Delete().
    e->Delete();
  }
  EXPECT_TRUE(raised);
}
