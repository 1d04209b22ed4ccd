// The triangle toolkit against closed-form integrals over triangles.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <algorithm>
#include <string>
#include <vector>

#include "hydro/panel_toolkit.h"

namespace {

using Tri = std::array<double, 9>;  // component-major: x1 x2 x3, y1 y2 y3, p1 p2 p3

// The moments carry the single-precision 0.1, the centroid 0.333333.
constexpr double kMomentRel = 2e-8;
constexpr double kExactTol = 1e-14;

Tri triangle(double x1, double y1, double x2, double y2, double x3, double y3, double p1, double p2,
             double p3) {
  return {x1, x2, x3, y1, y2, y3, p1, p2, p3};
}

// Reference integrals over the part of triangle T (component-major) below
// the level y = YCUT of PV |PV| (1, y, -x times it) for PV = x - X0, by
// vertical slices: between the breakpoints (corners, cut points, x = X0)
// the slice bounds are linear in x and the integrand a polynomial, so a
// 5-point Gauss rule per piece is exact.
std::array<double, 3> slice_integrals(const Tri& t, double ycut, double x0) {
  std::vector<double> xs = {t[0], t[1], t[2], x0};
  for (int e = 0; e < 3; ++e) {
    const int a = e, b = (e + 1) % 3;
    if ((t[3 + a] - ycut) * (t[3 + b] - ycut) < 0.0)
      xs.push_back(t[a] + (ycut - t[3 + a]) / (t[3 + b] - t[3 + a]) * (t[b] - t[a]));
  }
  std::sort(xs.begin(), xs.end());
  const double gx[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
  const double gw[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                        0.2369268850561891};
  std::array<double, 3> r{};
  for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
    const double h = 0.5 * (xs[k + 1] - xs[k]), m = 0.5 * (xs[k + 1] + xs[k]);
    for (int g = 0; g < 5; ++g) {
      const double x = m + h * gx[g];
      double lo = 1e300, hi = -1e300;
      for (int e = 0; e < 3; ++e) {
        const int a = e, b = (e + 1) % 3;
        if ((t[a] - x) * (t[b] - x) > 0.0 || t[a] == t[b]) continue;
        const double y = t[3 + a] + (x - t[a]) / (t[b] - t[a]) * (t[3 + b] - t[3 + a]);
        lo = std::min(lo, y);
        hi = std::max(hi, y);
      }
      hi = std::min(hi, ycut);
      if (hi <= lo) continue;
      const double p = x - x0, q = p * std::fabs(p) * h * gw[g];
      r[0] += q * (hi - lo);
      r[1] += q * 0.5 * (hi * hi - lo * lo);
      r[2] -= q * x * (hi - lo);
    }
  }
  return r;
}

// One PANPRF case: panel, water-level field Z (wet where negative) and the
// expected FN, MX, MY (for S1 = S2 = 1, before the moment factor).
struct PanelCase {
  std::string name;
  Tri panel;
  std::array<double, 3> z;
  double fn, mx, my;
  double tol;
};

TEST(PanelToolkit, PanelIntegralsAsOneTable) {
  // The clockwise right triangle (0,0), (0,1), (1,0): area 1/2, centroid
  // (1/3, 1/3); integral of y over it 1/6, over the small triangle above
  // y = 1/2 (area 1/8, centroid y 2/3) 1/12.
  const Tri right = triangle(0, 0, 0, 1, 1, 0, 1, 1, 1);
  // Isosceles (-1,0), (0,1), (1,0) with PV = x: PV |PV| is odd in x, so FN
  // and MX vanish; MY = -(1/2) int x^2 |x| = -(1/2)(2 int_0^1 x^3 (1-x)) = -1/20.
  const Tri odd = triangle(-1, 0, 0, 1, 1, 0, -1, 0, 1);
  // A general panel with a sign change of PV = x - 0.3 and a surface cut.
  const Tri general = triangle(0, 0, 0.2, 1, 1.1, 0.1, -0.3, -0.1, 0.8);
  const auto ref = slice_integrals(general, 0.6, 0.3);
  const PanelCase cases[] = {
      {"right triangle fully wet", right, {-1, -1, -1}, 0.25, 1.0 / 12, -1.0 / 12, kExactTol},
      {"lone vertex dry: the quadrilateral below y = 1/2", right, {-0.5, 0.5, -0.5}, 0.1875, 0.5 / 12, -7.0 / 96,
       kExactTol},
      {"lone vertex wet: only its small triangle", right, {0.5, -0.5, 0.5}, 0.0625, 0.5 / 12, -0.5 / 48, kExactTol},
      {"all Z at least 0 is dry, a vertex at exactly 0 too", right, {0.0, 0.0, 2.0}, 0, 0, 0, 0.0},
      {"counter-clockwise panel carries nothing", triangle(0, 0, 1, 0, 0, 1, 1, 1, 1), {-1, -1, -1}, 0, 0, 0, 0.0},
      {"degenerate panel carries nothing", triangle(0, 0, 1, 1, 2, 2, 1, 1, 1), {-1, -1, -1}, 0, 0, 0, 0.0},
      {"opposite PV at mirrored corners: signed integral", odd, {-1, -1, -1}, 0.0, 0.0, -0.05, 1e-6},
      {"sign change and surface cut together", general, {-0.6, 0.4, -0.5}, 0.5 * ref[0], 0.5 * ref[1], 0.5 * ref[2], 1e-13},
  };
  for (const auto& c : cases) {
    Tri p = c.panel;
    auto z = c.z;
    double fn = -9, mx = -9, my = -9;
    std::array<double, 18> w{};
    std::array<double, 9> out{};
    std::array<double, 3> r1{}, r2{};
    PANPRF(p, z, 1.0, 1.0, fn, mx, my, w, out, r1, r2);
    const double tol_m = c.tol + kMomentRel;
    EXPECT_NEAR(fn, c.fn, c.tol) << c.name;
    EXPECT_NEAR(mx, c.mx, tol_m) << c.name;
    EXPECT_NEAR(my, c.my, tol_m) << c.name;
  }
}

TEST(PanelToolkit, TriangleIntegralOfTheSquareAndTheScaleFactors) {
  // int p^2 over a triangle = (A/6)(sum p_i^2 + sum_{i<j} p_i p_j); F(1) is
  // (S1 S2 / 2) times it for a clockwise triangle, its negative anticlockwise.
  const double x[3] = {0.5, 1.0, 3.0}, y[3] = {0.2, 2.0, 0.7}, pv[3] = {1.5, -0.5, 2.0};
  const double area2 = -((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]));
  ASSERT_GT(area2, 0.0);  // clockwise
  const double area = 0.5 * area2;
  const double sq = pv[0] * pv[0] + pv[1] * pv[1] + pv[2] * pv[2];
  const double cross = pv[0] * pv[1] + pv[0] * pv[2] + pv[1] * pv[2];
  double f[3];
  TRIPRI(x, y, pv, 2.0, 3.0, f);
  EXPECT_NEAR(f[0], 3.0 * area / 6.0 * (sq + cross), 1e-13);
  // Reversing the corner order turns every integral's sign.
  const double xr[3] = {x[0], x[2], x[1]}, yr[3] = {y[0], y[2], y[1]}, pr[3] = {pv[0], pv[2], pv[1]};
  double g[3];
  TRIPRI(xr, yr, pr, 2.0, 3.0, g);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(g[k], -f[k], 1e-13);
}

TEST(PanelToolkit, CutWritesTheZeroReplacementAndKeepsTheOrientation) {
  Tri p = triangle(0, 0, 0, 2, 2, 0, 0, 2, 0);  // third row: the y values
  std::array<double, 3> z = {0.0, 1.0, -1.0};
  Tri out{};
  int l = -1;
  TRICUT(p, z, kPanelZeroTol, out, l);
  EXPECT_EQ(z[0], kPanelZeroTol);  // vertex on the level counts as positive
  EXPECT_EQ(l, 3);
  // OUT: vertex 3, the zero point on edge 3-1, the zero point on edge 2-3.
  EXPECT_EQ(out[0], 2.0);
  EXPECT_NEAR(out[1], 2.0 * (1 - 1.0 / (1.0 + kPanelZeroTol)), 1e-12);
  EXPECT_NEAR(out[2], 1.0, 1e-15);
  EXPECT_NEAR(out[5], 1.0, 1e-15);  // y on edge 2-3 at its midpoint, third row likewise
  EXPECT_NEAR(out[8], 1.0, 1e-15);
  // Same orientation as P (clockwise): minus twice the signed area positive.
  const double d = -((out[1] - out[0]) * (out[5] - out[3]) - (out[2] - out[0]) * (out[4] - out[3]));
  EXPECT_GT(d, 0.0);

  std::array<double, 3> same = {1, 2, 3};
  Tri untouched{};
  untouched.fill(7.0);
  TRICUT(p, same, kPanelZeroTol, untouched, l);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(untouched[4], 7.0);
}

TEST(PanelToolkit, AreaCentroidSortPowersAndBinomials) {
  const double v[9] = {0, 0, 0, 3, 0, 0, 0, 4, 0};
  double area = 0, c[3];
  TRIARC(v, area, c);
  EXPECT_EQ(area, 6.0);
  EXPECT_EQ(c[0], 3.0 * double(0.333333f));
  EXPECT_EQ(c[1], 4.0 * double(0.333333f));

  double a[5] = {3, -1, 2, 2, 0};
  SRTASC(a, 5);
  EXPECT_EQ((std::array<double, 5>{a[0], a[1], a[2], a[3], a[4]}), (std::array<double, 5>{-1, 0, 2, 2, 3}));
  double one[1] = {5};
  SRTASC(one, 1);
  EXPECT_EQ(one[0], 5.0);

  struct PowerCase {
    double a, b;
    int n;
    std::array<double, 4> pow;
  };
  for (const auto& pc : {PowerCase{0, 2, 3, {2, 2, 8.0 / 3, -1}}, PowerCase{-1, 1, 4, {2, 0, 2.0 / 3, 0}}}) {
    std::array<double, 4> pw = {-1, -1, -1, -1};
    PWRINT(pc.a, pc.b, pw, pc.n);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(pw[k], pc.pow[k], 1e-15) << pc.a << " " << pc.b << " k " << k + 1;
  }

  struct BinCase {
    double a, b;
    int n;
    std::array<double, 5> c;
  };
  for (const auto& bc : {BinCase{1, 2, 4, {1, 6, 12, 8, -1}}, BinCase{3, 5, 1, {1, -1, -1, -1, -1}},
                         BinCase{3, 5, 2, {3, 5, -1, -1, -1}}, BinCase{2, 1, 5, {16, 32, 24, 8, 1}},
                         BinCase{1, 1, 0, {-1, -1, -1, -1, -1}}}) {
    std::array<double, 5> co = {-1, -1, -1, -1, -1};
    BINCOF(bc.a, bc.b, co, bc.n);
    EXPECT_EQ(co, bc.c) << "N " << bc.n;
  }
}

}  // namespace
