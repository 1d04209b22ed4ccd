#include <gtest/gtest.h>

#include "common/onebased.h"
#include "common/unitcom.h"
#include "common/wrncom.h"

TEST(OneBased, ColumnMajorLayoutAndViews) {
  tw::Mat1<double> m(3, 2);
  double v = 0;
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 3; ++i) m(i, j) = ++v;
  // Element (i, j) sits at i + (j - 1) N of the flat storage.
  EXPECT_EQ(m.flat()(2 + (2 - 1) * 3), m(2, 2));
  EXPECT_EQ(m.column(2)(1), 4.0);
  tw::Arr1<int> a{5, 6, 7};
  EXPECT_EQ(a(1), 5);
  EXPECT_EQ(a.view().from(2)(1), 6);
  EXPECT_EQ(a.view().from(2).size(), 2);
}

TEST(OneBased, ThreeIndexTablesRunTheFirstIndexFastest) {
  tw::Arr3<double> t(2, 3, 4);
  t(2, 3, 4) = 9.0;
  t(1, 2, 3) = 5.0;
  // Element (i, j, k) at i + (j - 1) N1 + (k - 1) N1 N2: the slice of k is an N1 x N2 column-major matrix.
  EXPECT_EQ(t.data()[(2 - 1) + 2 * (3 - 1) + 6 * (4 - 1)], 9.0);
  EXPECT_EQ(t.slice(3)(1 + 2 * (2 - 1)), 5.0);
  EXPECT_EQ(t.slice(4).size(), 6);
  t.fill(1.0);
  EXPECT_EQ(t(1, 1, 1), 1.0);
}

TEST(DataAreas, ResetRestoresStartValues) {
  UNITCOM.NERR = 4;
  UNITCOM.NCARD = 8;
  WRNCOM.NWARN = 2;
  tw::reset_all_areas();
  EXPECT_EQ(UNITCOM.NERR, 0);
  EXPECT_EQ(UNITCOM.NCARD, 5);
  EXPECT_EQ(WRNCOM.NWARN, 0);
}
