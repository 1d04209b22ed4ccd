// Gauss-Legendre rules, table interpolation and mass transfer.
#include <gtest/gtest.h>

#include <cmath>

#include "common/onebased.h"
#include "numerics/gauss.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

// The table holds 7-digit values: a rule is exact to about 1e-7 relative.
constexpr double kRuleTol = 1e-6;

TEST(Gauss, WeightsOfEveryRuleSumToTwo) {
  for (int np = 1; np <= 7; ++np) {
    double sum = 0, x, xi, w;
    for (int i = 1; i <= np; ++i) {
      GAUSPT(np, i, 1.0, x, xi, w);
      sum += w;
    }
    EXPECT_NEAR(sum, 2.0, kRuleTol) << np << " points";
  }
}

// The NP-point rule integrates x^k over [0, 2H] exactly for k <= 2 NP - 1:
// the integral is (2H)^(k+1) / (k+1).
TEST(Gauss, RulesIntegratePolynomialsOfTheirDegree) {
  const double h = 1.7;
  for (int np = 1; np <= 7; ++np) {
    for (int k = 0; k <= 2 * np - 1; ++k) {
      double sum = 0, x, xi, w;
      for (int i = 1; i <= np; ++i) {
        GAUSPT(np, i, h, x, xi, w);
        EXPECT_DOUBLE_EQ(x, h + xi);
        sum += w * std::pow(x, k);
      }
      const double exact = std::pow(2 * h, k + 1) / (k + 1);
      EXPECT_NEAR(h * sum, exact, kRuleTol * exact) << np << " points, degree " << k;
    }
  }
  double x, xi, w;
  GAUSPT(1, 1, 2.0, x, xi, w);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(xi, 0.0);
  EXPECT_EQ(w, 2.0);
  GAUSPT(4, 3, 1.0, x, xi, w);
  EXPECT_EQ(xi, double(0.8611363f));
}

TEST(Inttab, InsideAtAndBeyondTheEnds) {
  const tw::Arr1<double> xt{0, 1, 2, 4}, yt{0, 10, 40, 0};
  struct Case {
    double x;
    int iend;
    double y;    // expected Y (start value 999)
    int nout;    // expected NOUT (start 0)
  };
  const Case cases[] = {
      {0.5, 0, 5, 0},  {1.0, 0, 10, 0}, {1.5, 0, 25, 0}, {3.0, 0, 20, 0}, {3.9, 1, 2, 0},
      {0.0, 0, 999, 1}, {4.0, 0, 999, 1}, {-1, 0, 999, 1}, {9, 7, 999, 1},
      {0.0, 1, 0, 0},  {-1, 1, 0, 0},   {4.0, 1, 0, 0},  {5, 1, 0, 0},
  };
  for (const Case& c : cases) {
    double y = 999;
    int32_t nout = 0;
    INTTAB(c.x, xt, yt, 4, y, c.iend, nout);
    EXPECT_NEAR(y, c.y, 1e-12) << "x " << c.x << " iend " << c.iend;
    EXPECT_EQ(nout, c.nout) << "x " << c.x << " iend " << c.iend;
  }
}

TEST(Trmass, SamePointAndAxesLeaveMassAndLoadUnchanged) {
  tw::Mat1<double> am(6, 6);
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) am(i, j) = (i == j) ? 10 + i : 0.1 * (i + j);
  const tw::Mat1<double> am0 = am;
  double f[6] = {1, 2, 3, 4, 5, 6};
  const double w[3] = {0, 0, 0}, p[3] = {1, 2, 3}, ang[3] = {0.1, 0.2, 0.3};
  double r[9];
  ROTMAT(ang, r);
  TRMASS(am, f, w, p, p, r, r);
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(am(i, j), am0(i, j), 1e-12);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(f[i], i + 1.0, 1e-12);
}

// A point mass m at P1 seen from P2 = P1 + d (axes unchanged): the
// rotational block becomes the parallel-axis inertia m (|d|^2 1 - d d^T), a
// force F at P1 gains the moment (P1 - P2) x F at P2, and with the angular
// velocity w the new point's centripetal acceleration a = w x (w x d) adds
// m a to the force.
TEST(Trmass, PointMassParallelAxisMomentTransferAndCentripetalLoad) {
  const double m = 5.0;
  tw::Mat1<double> am(6, 6);
  for (int i = 1; i <= 3; ++i) am(i, i) = m;
  const double p1[3] = {1, 1, 1}, d[3] = {2, -1, 0.5}, p2[3] = {p1[0] + d[0], p1[1] + d[1], p1[2] + d[2]};
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double f[6] = {3, 0, -2, 0, 0, 0};
  const double w[3] = {0, 0, 0.5};
  TRMASS(am, f, w, p1, p2, id, id);

  const double d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_NEAR(am(3 + i, 3 + j), m * ((i == j ? d2 : 0) - d[i - 1] * d[j - 1]), 1e-12) << i << j;
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(am(i, i), m, 1e-12);

  double wd[3], a[3];
  VECCRS(w, d, wd);
  VECCRS(w, wd, a);
  const double f0[3] = {3, 0, -2};
  const double back[3] = {-d[0], -d[1], -d[2]};
  double mom[3];
  VECCRS(back, f0, mom);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i], f0[i] + m * a[i], 1e-12) << i;
  // The moment block gains the moment of the centripetal load too: m (d x a) * -1.
  double extra[3];
  const double ma[3] = {m * a[0], m * a[1], m * a[2]};
  VECCRS(back, ma, extra);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[3 + i], mom[i] + extra[i], 1e-12) << i;
}

}  // namespace
