// A list of 20 categories of 50 properties each is filled and painted within 50 ms.
#include <cstdio>
#include <vector>

#include "ControlFixture.h"

// Each round empties the list, refills it with rows bound to the two vectors and repaints it, and
// three counter readings split the round into fill and paint. Only the fastest round is held
// against the limit.
TEST_F(ControlTest, TwentyCategoriesOfFiftyPropertiesFillAndPaintWithinFiftyMilliseconds) {
  // Both vectors get their full size up front, because rows are bound to the addresses of their
  // elements and growth would move them.
  std::vector<int> values(1000);
  std::vector<CString> texts(1000);
  LARGE_INTEGER freq, t0, t1, t2;
  ::QueryPerformanceFrequency(&freq);
  double best = 1e9, bestFill = 0, bestPaint = 0;
  for (int round = 0; round < 10; ++round) {  // the best of ten: the machine is shared
    ctrl->DeleteAllItems();
    ::QueryPerformanceCounter(&t0);
    for (int c = 0; c < 20; ++c) {
      ItemIterator cat, row;
      CString name;
      name.Format("Category %d", c + 1);
      ctrl->AddCategory(&cat, 1000 + c, name);
      for (int p = 0; p < 50; ++p) {
        const int i = c * 50 + p;
        name.Format("Property %d", p + 1);
        texts[i].Format("Value %d", i);
        if (p % 2)
          ctrl->AddProperty(&row, &cat, i, name, TagInt, &values[i], nullptr);
        else
          ctrl->AddProperty(&row, &cat, i, name, TagCString, &texts[i], nullptr);
      }
    }
    ::QueryPerformanceCounter(&t1);
    Repaint();
    ::QueryPerformanceCounter(&t2);
    const double fill = 1000.0 * (t1.QuadPart - t0.QuadPart) / freq.QuadPart;
    const double paint = 1000.0 * (t2.QuadPart - t1.QuadPart) / freq.QuadPart;
    // Fill and paint are kept from the same round, so the printed parts add up to the total.
    if (fill + paint < best) {
      best = fill + paint;
      bestFill = fill;
      bestPaint = paint;
    }
  }
  std::printf("fill %.1f ms + paint %.1f ms = %.1f ms for 1020 rows\n", bestFill, bestPaint, best);
  EXPECT_LE(best, 50.0);
  // 20 category rows plus 20 * 50 property rows.
  EXPECT_EQ(List()->GetTotalLines(), 1020);
}
