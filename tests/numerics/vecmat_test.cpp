// Vector and matrix operations against hand-computed closed forms.
#include <gtest/gtest.h>

#include <array>

#include "common/onebased.h"
#include "numerics/vecmat.h"

namespace {

// Each test feeds small literal operands to the vector and matrix routines and compares the output
// arrays with results worked out by hand. Several tests run calls in sequence on one array, so a
// later expected value depends on the earlier calls and their order. Plain arrays are indexed from
// 0 and hold matrices by columns, while tw::Mat1 is indexed from 1.
constexpr double kExact = 0.0;

TEST(VectorOps, ElementwiseUpdatesAndCombinations) {
  const double a[3] = {1, 2, 3}, b[3] = {4, -5, 6};
  double c[3];
  VECADD(c, a, b, 3);
  EXPECT_EQ((std::array<double, 3>{c[0], c[1], c[2]}), (std::array<double, 3>{5, -3, 9}));
  VECSUB(c, a, b, 3);
  EXPECT_EQ((std::array<double, 3>{c[0], c[1], c[2]}), (std::array<double, 3>{-3, 7, -3}));
  VECLCP(2.0, 3.0, c, a, b, 3);
  EXPECT_EQ((std::array<double, 3>{c[0], c[1], c[2]}), (std::array<double, 3>{14, -11, 24}));
  // The second factor is subtracted: 2 * 2 - 3 * (-5) = 19 in the middle element.
  VECLCM(2.0, 3.0, c, a, b, 3);
  EXPECT_EQ((std::array<double, 3>{c[0], c[1], c[2]}), (std::array<double, 3>{-10, 19, -12}));
  VECSCT(2.0, b, c, 3);
  EXPECT_EQ(c[1], -10.0);
  VECDVT(2.0, b, c, 3);
  EXPECT_EQ(c[2], 3.0);

  // Source and destination may be the same array.
  double y[3] = {1, 1, 1};
  // From here y carries over from call to call. Its last element goes 1, 3, 6, 3, 1.5, 0.5 and,
  // with a[2] = 3 added, 3.5.
  VECAXP(2.0, y, y, 3);
  EXPECT_EQ(y[2], 3.0);
  VECINC(y, a, 3);
  EXPECT_EQ(y[0], 4.0);
  VECDEC(y, a, 3);
  EXPECT_EQ(y[0], 3.0);
  VECSCL(0.5, y, 3);
  EXPECT_EQ(y[0], 1.5);
  VECDIV(3.0, y, 3);
  EXPECT_EQ(y[0], 0.5);
  VECADD(y, y, a, 3);
  EXPECT_EQ(y[2], 3.5);
  CPYDBL(y, a, 3);
  EXPECT_EQ(y[1], 2.0);
}

TEST(VectorOps, CountBelowOneChangesNothingAndSumsAreZero) {
  double a[2] = {3, 4};
  const double b[2] = {1, 1};
  // Starting at -1 shows that a count below one still stores a zero in the result.
  double len = -1, dot = -1, sum = -1;
  VECADD(a, a, b, 0);
  VECSCL(10.0, a, -1);
  CPYDBL(a, b, 0);
  EXPECT_EQ(a[0], 3.0);
  VECLEN(a, len, 0);
  VECDOT(a, b, dot, 0);
  VECSUM(a, sum, -2);
  EXPECT_EQ(len, kExact);
  EXPECT_EQ(dot, kExact);
  EXPECT_EQ(sum, kExact);
  // The 3-4-5 length also relies on the calls above having left both elements of a alone.
  VECLEN(a, len, 2);
  EXPECT_EQ(len, 5.0);
  VECDOT(a, b, dot, 2);
  EXPECT_EQ(dot, 7.0);
}

TEST(VectorOps, UnitVectorKeepsZeroVector) {
  double z[3] = {0, 0, 0}, v[3] = {3, 0, 4};
  // Dividing by the zero length would give NaN, which fails the comparisons with 0.
  VECUNI(z);
  EXPECT_EQ(z[0], 0.0);
  EXPECT_EQ(z[2], 0.0);
  VECUNI(v);
  EXPECT_DOUBLE_EQ(v[0], 0.6);
  EXPECT_EQ(v[1], 0.0);
  EXPECT_DOUBLE_EQ(v[2], 0.8);
}

TEST(VectorOps, SkewMatrixGivesCrossProductWithOperandsSwapped) {
  // S(V) W = W x V for any W.
  const double v[3] = {1.5, -2, 0.25}, w[3] = {-3, 4, 7};
  double s[9], sw[3], wxv[3];
  VECSKW(v, s);
  MATVEC(s, w, sw, 3);
  // By hand, W x V is (15, 11.25, 0); swapping the operands would flip the signs.
  VECCRS(w, v, wxv);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(sw[i], wxv[i]);
  // The right-handed triple: x cross y = z.
  const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
  double ez[3];
  VECCRS(ex, ey, ez);
  EXPECT_EQ(ez[2], 1.0);
}

TEST(MatrixOps, ProductsTransposesAndIdentityColumnMajor) {
  // A = [1 3; 2 4] stored by columns.
  const double a[4] = {1, 2, 3, 4}, b[4] = {5, 6, 7, 8}, x[2] = {1, 1};
  double c[4], y[2];
  MATMUL(a, b, c, 2);  // [1 3;2 4][5 7;6 8] = [23 31; 34 46]
  EXPECT_EQ((std::array<double, 4>{c[0], c[1], c[2], c[3]}), (std::array<double, 4>{23, 34, 31, 46}));
  MATVEC(a, x, y, 2);
  EXPECT_EQ(y[0], 4.0);
  EXPECT_EQ(y[1], 6.0);
  MATTRP(c, a, 2);
  EXPECT_EQ(c[1], 3.0);
  // Transposes in place, so c returns to a and c[1] goes from 3 back to 2.
  MATTRN(c, 2);
  EXPECT_EQ(c[1], 2.0);
  double s[4] = {1, 2, 4, 5};
  // Both off-diagonal elements become their mean, (2 + 4) / 2 = 3.
  MATSYM(s, 2);
  EXPECT_EQ(s[1], 3.0);
  EXPECT_EQ(s[2], 3.0);
  MATUNI(s, 2);
  EXPECT_EQ((std::array<double, 4>{s[0], s[1], s[2], s[3]}), (std::array<double, 4>{1, 0, 0, 1}));
  MATCPY(s, a, 2);
  EXPECT_EQ(s[3], 4.0);
}

TEST(MatrixOps, RectangularTransposeTurnsTwoByThreeIntoThreeByTwo) {
  // A (2 x 3) = [1 2 3; 4 5 6] stored by columns.
  const double a[6] = {1, 4, 2, 5, 3, 6};
  tw::Mat1<double> b(3, 2);
  MATTRR(b, a, 2, 3);
  EXPECT_EQ(b(1, 1), 1.0);
  EXPECT_EQ(b(1, 2), 4.0);
  EXPECT_EQ(b(3, 1), 3.0);
  EXPECT_EQ(b(3, 2), 6.0);
}

TEST(MatrixOps, ThreeByThreeAndSixBySixBlocks) {
  tw::Mat1<double> a(6, 6);
  // Each value spells its own row and column, so a misplaced block shows at once: 41 comes from
  // row 4, column 1.
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) a(i, j) = 10 * i + j;
  tw::Mat1<double> b(3, 3);
  GTBLK3(b, a, 2, 1);  // rows 4-6, columns 1-3
  EXPECT_EQ(b(1, 1), 41.0);
  EXPECT_EQ(b(3, 3), 63.0);
  ADBLK3(a, b, 1, 2);  // rows 1-3, columns 4-6 += block (2, 1)
  EXPECT_EQ(a(1, 4), 14.0 + 41.0);
  // Overwrites rather than adds: a(6, 6) was 66 and becomes b(3, 3) = 63, while the block b was
  // read from keeps its 63.
  PTBLK3(a, b, 2, 2);
  EXPECT_EQ(a(6, 6), 63.0);
  EXPECT_EQ(a(6, 3), 63.0);

  // A 12 x 12 system matrix of two bodies: block (2, 1) is rows 7-12, columns 1-6.
  tw::Mat1<double> sys(12, 12);
  PTBLK6(sys, a, 12, 2, 1);
  EXPECT_EQ(sys(7, 1), a(1, 1));
  EXPECT_EQ(sys(12, 6), a(6, 6));
  // An element outside the stored block still has the zero that a new Mat1 starts with.
  EXPECT_EQ(sys(1, 1), 0.0);
  tw::Mat1<double> back(6, 6);
  GTBLK6(back, sys, 12, 2, 1);
  EXPECT_EQ(back, a);
}

}  // namespace
