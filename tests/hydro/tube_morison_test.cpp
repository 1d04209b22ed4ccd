// Tube Morison loads: TUBDRG's three integrations against a numerical
// quadrature, the Reynolds-number table, and DATUBE's cases (submerged,
// nearly horizontal, inclined) against hand-integrated closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "decks/options.h"
#include "hydro/cut_hydrostatics.h"
#include "hydro/tube_morison.h"
#include "support/quadrature.h"

namespace {

using tw::hydro::DragMethod;

constexpr double kPi = double(3.141592f);     // the stored pi of TUBDRG
constexpr double kPiSeg = double(3.14159f);   // the pi of the partly wet stretches

// Composite 5-point Gauss-Legendre rule of F over [A, B], N panels between
// each pair of the break points CUTS (where F has a kink).
double quad(const std::function<double(double)>& f, double a, double b, std::vector<double> cuts = {}, int n = 64) {
  static const double x[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                              0.9061798459386640};
  static const double w[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                              0.2369268850561891};
  double sum = 0.0;
  tw::test::split_panels(a, b, std::move(cuts), n, [&](double m, double h) {
    for (int j = 0; j < 5; ++j) sum += 0.5 * h * w[j] * f(m + 0.5 * h * x[j]);
  });
  return sum;
}

// The drag of TUBDRG by quadrature: k D (int |v| v_y, int |v| v_z,
// -int s |v| v_z, int s |v| v_y), k = RHOW CD / 2.
std::array<double, 4> quadrature_drag(double d, double vy, double vz, double wy, double wz, double sl, double cd,
                                      std::vector<double> cuts = {}) {
  auto vel = [=](double s, int c) {
    const double y = vy + wz * s, z = vz - wy * s;
    return std::hypot(y, z) * (c == 0 ? y : z);
  };
  const double k = PHYCOM.RHOW * cd / 2.0 * d;
  return {k * quad([&](double s) { return vel(s, 0); }, 0, sl, cuts),
          k * quad([&](double s) { return vel(s, 1); }, 0, sl, cuts),
          -k * quad([&](double s) { return s * vel(s, 1); }, 0, sl, cuts),
          k * quad([&](double s) { return s * vel(s, 0); }, 0, sl, cuts)};
}

struct Drag {
  double fy, fz, my, mz, am, ai;
};
Drag tubdrg(int nvdr, double d, double vy, double vz, double wy, double wz, const double errl[3], double sl,
            double cd, double ca) {
  Drag r{};
  TUBDRG(nvdr, d, vy, vz, wy, wz, errl[0], errl[1], errl[2], sl, r.fy, r.fz, r.my, r.mz, r.am, r.ai, cd, ca);
  return r;
}

class Morison : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::reset_all_areas(); }
};

// v(s) = W (s - L/2) turns about the middle: no force, and the moment
// int_{-L/2}^{L/2} t^2 |t| dt = L^4/32, so M = 1/2 rho CD D W|W| L^4/32 about
// the axis W (local y here: WY = W).  Method A takes it with the default
// limits (|vm| = 0); with ERRL1 = 0 method C splits it at the middle.
TEST_F(Morison, PureRotationByMethodsAAndC) {
  const double d = 0.8, l = 12.0, cd = 0.9, w = 0.35;
  const double exact = 0.5 * PHYCOM.RHOW * cd * d * w * std::fabs(w) * std::pow(l, 4) / 32.0;
  const double defaults[3] = {PHYCOM.ERRL(1), PHYCOM.ERRL(2), PHYCOM.ERRL(3)};
  const double no_a[3] = {0.0, 0.1, 0.1};
  struct Case {
    const double* errl;
    DragMethod method;
  } cases[] = {{defaults, DragMethod::kA}, {no_a, DragMethod::kC}};
  for (const Case& c : cases) {
    // About local y: z velocity -W (s - L/2), so VZ = W L/2, WY = W.
    const auto in = tw::hydro::transverse_drag(true, d, 0.0, w * l / 2, w, 0.0, c.errl, l, PHYCOM.GRAV, cd);
    EXPECT_EQ(in.method, c.method);
    const Drag r = tubdrg(1, d, 0.0, w * l / 2, w, 0.0, c.errl, l, cd, 0.0);
    EXPECT_NEAR(r.fy, 0.0, 1e-12 * exact);
    EXPECT_NEAR(r.fz, 0.0, 1e-9 * exact);
    EXPECT_NEAR(r.my, exact, 1e-8 * exact);
    EXPECT_NEAR(r.mz, 0.0, 1e-12 * exact);
    const auto q = quadrature_drag(d, 0.0, w * l / 2, w, 0.0, l, cd, {l / 2});
    EXPECT_NEAR(r.my, q[2], 1e-8 * exact);
  }
}

// Method B is exact for any linear v(s) whose mid value and change are not
// parallel; method C is exact for a v(s) of one direction, with or without a
// change of sign inside the stretch.
TEST_F(Morison, MethodsBAndCAgainstQuadrature) {
  const double errl[3] = {PHYCOM.ERRL(1), PHYCOM.ERRL(2), PHYCOM.ERRL(3)};
  struct Case {
    double vy, vz, wy, wz;
    int nvdr;
    DragMethod method;
    std::vector<double> cuts;
  };
  const double l = 9.0, d = 1.2, cd = 1.05;
  const double e[2] = {0.6, -0.8};  // a fixed direction for the collinear cases
  const std::vector<Case> cases = {
      {1.0, 0.3, 0.09, 0.02, 1, DragMethod::kB, {}},
      {-0.4, 1.5, 0.2, -0.15, 1, DragMethod::kB, {}},
      // Collinear: v(s) = (u0 + u' s) e, so VY, VZ = u0 e and WZ, -WY = u' e;
      // a sign change at s0 = 3.6, and none.
      {-1.8 * e[0], -1.8 * e[1], -0.5 * e[1], 0.5 * e[0], 1, DragMethod::kC, {3.6}},
      {2.0 * e[0], 2.0 * e[1], -0.1 * e[1], 0.1 * e[0], 0, DragMethod::kC, {}},
  };
  for (const Case& c : cases) {
    const auto in = tw::hydro::transverse_drag(c.nvdr != 0, d, c.vy, c.vz, c.wy, c.wz, errl, l, PHYCOM.GRAV, cd);
    EXPECT_EQ(in.method, c.method) << c.vy;
    const Drag r = tubdrg(c.nvdr, d, c.vy, c.vz, c.wy, c.wz, errl, l, cd, 0.0);
    const auto q = quadrature_drag(d, c.vy, c.vz, c.wy, c.wz, l, cd, c.cuts);
    const double scale = std::fabs(q[0]) + std::fabs(q[1]), mscale = std::fabs(q[2]) + std::fabs(q[3]);
    EXPECT_NEAR(r.fy, q[0], 1e-8 * scale) << c.vy;
    EXPECT_NEAR(r.fz, q[1], 1e-8 * scale) << c.vy;
    EXPECT_NEAR(r.my, q[2], 1e-8 * mscale) << c.vy;
    EXPECT_NEAR(r.mz, q[3], 1e-8 * mscale) << c.vy;
  }
}

// Method A of a uniform flow: the force 1/2 rho CD D L |v| v at mid-length.
// No drag at all on a stretch shorter than 1.0e-4 / GRAV or with CD below
// 1.0e-4, while the added mass of the stretch stays.
TEST_F(Morison, UniformFlowAndTheNoDragGuards) {
  const double errl[3] = {PHYCOM.ERRL(1), PHYCOM.ERRL(2), PHYCOM.ERRL(3)};
  const double d = 0.5, l = 4.0, cd = 0.7, ca = 1.0, vy = -0.6, vz = 1.1;
  const Drag r = tubdrg(0, d, vy, vz, 0, 0, errl, l, cd, ca);
  const double k = 0.5 * PHYCOM.RHOW * cd * d * l * std::hypot(vy, vz);
  EXPECT_NEAR(r.fy, k * vy, 1e-12 * k);
  EXPECT_NEAR(r.fz, k * vz, 1e-12 * k);
  EXPECT_NEAR(r.my, -k * vz * l / 2, 1e-12 * k * l);
  EXPECT_NEAR(r.mz, k * vy * l / 2, 1e-12 * k * l);
  const double am = ca * PHYCOM.RHOW * kPi * d * d / 4 * l;
  EXPECT_NEAR(r.am, am, 1e-12 * am);
  EXPECT_NEAR(r.ai, am * l * l / 12, 1e-12 * am * l * l);

  const double short_len = 0.99 * double(1.0e-4f) / PHYCOM.GRAV;
  const Drag s = tubdrg(0, d, vy, vz, 0, 0, errl, short_len, cd, ca);
  const Drag c = tubdrg(0, d, vy, vz, 0, 0, errl, l, 0.99e-4, ca);
  for (const Drag& x : {s, c}) {
    EXPECT_EQ(x.fy, 0.0);
    EXPECT_EQ(x.fz, 0.0);
    EXPECT_EQ(x.my, 0.0);
    EXPECT_EQ(x.mz, 0.0);
  }
  EXPECT_GT(s.am, 0.0);
  EXPECT_NEAR(c.am, am, 1e-12 * am);
}

// The Reynolds-number table: log10 CD interpolated linearly in log10 Re.
TEST_F(Morison, ReynoldsNumberTable) {
  const float xs[] = {-1.0f, 0.0f, 1.0f, 1.6f, 3.3f, 4.0f, 5.3f, 5.6f, 5.7f, 6.3f};
  const float ys[] = {1.78f, 1.0f, 0.4f, 0.2f, -0.02f, 0.079f, 0.079f, -0.1f, -0.42f, -0.125f};
  struct Row {
    double re, log_cd;
  };
  std::vector<Row> rows = {{0.11 * 0.999, 1.78f}, {1.0e-3, 1.78f}, {std::pow(10.0, 6.3) * 1.001, -0.125f},
                           {1.0e9, -0.125f}};
  for (int i = 0; i < 9; ++i) {
    // A point a third of the way into each interval (the first begins at Re 0.11).
    const double x0 = i == 0 ? std::log10(0.11) : double(xs[i]), x1 = xs[i + 1];
    const double x = x0 + (x1 - x0) / 3.0;
    const double y = ys[i] + (x - double(xs[i])) * (double(ys[i + 1]) - ys[i]) / (double(xs[i + 1]) - xs[i]);
    rows.push_back({std::pow(10.0, x), y});
  }
  for (const Row& r : rows) {
    const double cd = std::pow(10.0, r.log_cd);
    EXPECT_NEAR(tw::hydro::reynolds_drag_coefficient(r.re), cd, 1e-6 * cd) << r.re;
  }
}

// A tube member set into the work areas as HLTUBE and CLTBDC leave it:
// ends (z from the local surface), D, LEN, the lower end first.
class Datube : public Morison {
 protected:
  static constexpr double kD = 1.0, kLen = 10.0, kCd = 0.8, kCa = 1.2;

  void SetUp() override {
    Morison::SetUp();
    STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 1.0;
    ELMCOM.ELMTOP(5, 1) = 1;
    ELMCOM.ELMTOP(6, 1) = 4;
    GEOCOM.GEOPAR(1, 1) = kD;
    GEOCOM.GEOPAR(1, 6) = kCd;
    GEOCOM.GEOPAR(1, 7) = kCa;
  }
  /// A member from the lower end P1 to the upper end P2 with relative velocity (VEL1, VEL2).
  static void member(const double p1[3], const double p2[3], const double vel1[3], const double vel2[3] = nullptr) {
    for (int i = 1; i <= 3; ++i) {
      ELMWRK.XN(i) = p1[i - 1];
      ELMWRK.XN(i + 3) = p2[i - 1];
      FRCWRK.IXEND(i) = i;
      FRCWRK.IXEND(i + 3) = i + 3;
      ELMWRK.VEL1(i) = vel1[i - 1];
      ELMWRK.VEL2(i) = vel2 == nullptr ? 0.0 : vel2[i - 1];
    }
    ELMWRK.XN(7) = kD;
    ELMWRK.XN(12) = std::sqrt((p2[0] - p1[0]) * (p2[0] - p1[0]) + (p2[1] - p1[1]) * (p2[1] - p1[1]) +
                              (p2[2] - p1[2]) * (p2[2] - p1[2]));
  }
  static double drgl(int k) { return ELMWRK.DRGL()(k); }
  static double addl(int i, int j) { return FRCWRK.ADDL(i, j); }
  static double k_drag() { return 0.5 * PHYCOM.RHOW * kCd; }
};

// A submerged member in uniform flow normal to it: DRGL(3) = 1/2 rho CD D
// LEN |v| v and DRGL(5) = -DRGL(3) LEN/2; the added mass AM = CA rho pi D^2
// LEN/4 with its lever arms about the lower end.  Zero relative velocity:
// no drag, the same added mass.
TEST_F(Datube, SubmergedMemberDragAndAddedMass) {
  const double p1[3] = {0, 0, -20}, p2[3] = {0, kLen, -20};
  for (double v : {1.3, 0.0}) {
    const double vel[3] = {0.0, 0.0, v};
    member(p1, p2, vel);
    DATUBE(1, 1, 8);
    const double f = k_drag() * kD * kLen * v * std::fabs(v);
    EXPECT_NEAR(drgl(3), f, 1e-12 * (1 + f));
    EXPECT_NEAR(drgl(5), -f * kLen / 2, 1e-12 * (1 + f) * kLen);
    EXPECT_EQ(drgl(2), 0.0);
    EXPECT_EQ(drgl(6), 0.0);
    const double am = kCa * PHYCOM.RHOW * kPi * kD * kD * kLen / 4;
    const double expect[][3] = {{2, 2, am},
                                {3, 3, am},
                                {2, 6, am * kLen / 2},
                                {6, 2, am * kLen / 2},
                                {3, 5, -am * kLen / 2},
                                {5, 3, -am * kLen / 2},
                                {5, 5, am * kLen * kLen / 3},
                                {6, 6, am * kLen * kLen / 3}};
    double sum = 0.0;
    for (const auto& e : expect) {
      EXPECT_NEAR(addl(int(e[0]), int(e[1])), e[2], 1e-12 * am * kLen * kLen) << e[0] << e[1];
      sum += std::fabs(e[2]);
    }
    double all = 0.0;
    for (int j = 1; j <= 6; ++j)
      for (int i = 1; i <= 6; ++i) all += std::fabs(addl(i, j));
    EXPECT_NEAR(all, sum, 1e-12 * sum);  // nothing else
  }
}

// The factors of the structure (drag, added mass) and of the rocker system
// (none); with RNDD the Reynolds-number CD replaces CD and the drag factor.
TEST_F(Datube, FactorsAndReynoldsNumberDrag) {
  const double p1[3] = {0, 0, -20}, p2[3] = {0, kLen, -20}, vel[3] = {0.0, 0.0, 2.0};
  member(p1, p2, vel);
  STSCOM.DRGFAC(1) = 0.5;
  STSCOM.AMSFAC(1) = 0.25;
  DATUBE(1, 1, 8);
  const double f = k_drag() * kD * kLen * 4.0, am = kCa * PHYCOM.RHOW * kPi * kD * kD * kLen / 4;
  EXPECT_NEAR(drgl(3), 0.5 * f, 1e-12 * f);
  EXPECT_NEAR(addl(2, 2), 0.25 * am, 1e-12 * am);
  DATUBE(4, 1, 8);
  EXPECT_NEAR(drgl(3), f, 1e-12 * f);
  EXPECT_NEAR(addl(2, 2), am, 1e-12 * am);

  // Re = max(V0, V1) D / NU / LAMBDA^1.5: the upper end moves faster here.
  optflg(OPT_RNDD) = 1;
  STSCOM.SCALEF = 4.0;
  const double vel2[3] = {0.0, -0.1, 0.0};  // z velocity 2 + 0.1 s
  member(p1, p2, vel, vel2);
  DATUBE(1, 1, 8);
  const double re = 3.0 * kD / STSCOM.KINVIS / 8.0;
  const double cd = tw::hydro::reynolds_drag_coefficient(re);
  const double exact = 0.5 * PHYCOM.RHOW * cd * kD * (std::pow(3.0, 3) - std::pow(2.0, 3)) / (3 * 0.1);
  EXPECT_NEAR(drgl(3), exact, 1e-6 * exact);
}

// A horizontal member half in the water (axis on the surface): the y drag
// acts on the wetted depth R, the z drag on half the chord D/2; the added
// masses CA pi rho R^2 L/4 (y) and CA pi rho D^2 L/8 (z).  With the wetted
// depth below 0.005 D nothing at all.
TEST_F(Datube, HalfImmersedHorizontalMember) {
  const double v = 0.9;
  const double p1[3] = {0, 0, 0}, p2[3] = {kLen, 0, 0}, vel[3] = {0.0, v, v};
  member(p1, p2, vel);
  DATUBE(1, 1, 1);
  const double r = kD / 2, q = k_drag() * kLen * v * v;
  const double tol = 2e-6;  // the lower end is taken 1.0e-6 D above the surface
  EXPECT_NEAR(drgl(2), q * r, tol * q);
  EXPECT_NEAR(drgl(3), q * kD / 2, tol * q);
  EXPECT_NEAR(drgl(6), q * r * kLen / 2, tol * q * kLen);
  EXPECT_NEAR(drgl(5), -q * kD / 2 * kLen / 2, tol * q * kLen);
  const double ay = kCa * kPiSeg * PHYCOM.RHOW * r * r * kLen / 4, az = kCa * kPiSeg * PHYCOM.RHOW * kD * kD * kLen / 8;
  EXPECT_NEAR(addl(2, 2), ay, tol * ay);
  EXPECT_NEAR(addl(3, 3), az, tol * az);
  EXPECT_NEAR(addl(6, 6), ay * kLen * kLen / 3, tol * ay * kLen * kLen);
  EXPECT_NEAR(addl(5, 3), -az * kLen / 2, tol * az * kLen);
  EXPECT_EQ(addl(3, 5), addl(5, 3));
  EXPECT_EQ(addl(6, 2), addl(2, 6));
  // The wetted half's centre lies R/2 below the axis: the roll couplings.
  EXPECT_NEAR(addl(4, 2), ay * r / 2, tol * ay);
  EXPECT_NEAR(drgl(4), q * r * r / 2, tol * q);

  const double z = kD / 2 - 0.0049 * kD;
  const double h1[3] = {0, 0, z}, h2[3] = {kLen, 0, z};
  member(h1, h2, vel);
  FRCWRK.ADDL(2, 2) = 1.0;
  DATUBE(1, 1, 1);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(drgl(k), 0.0);
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(addl(i, j), 0.0);
}

// Lowering a horizontal member from dry to submerged: drag and added mass
// change without a jump (but for the 0.005 D of first wetting), and meet the
// fully submerged values.  The partly wet member takes the two transverse
// components one by one, the whole section their resultant: one component
// at a time here.
TEST_F(Datube, HorizontalDraftSweepIsContinuous) {
  auto loads = [&](double z, int istat) {
    const double p1[3] = {0, 0, z}, p2[3] = {kLen, 0, z};
    const double along_y[3] = {0.0, 0.7, 0.0}, along_z[3] = {0.0, 0.0, -0.8};
    member(p1, p2, along_z);
    DATUBE(1, 1, istat);
    const double fz = drgl(3);
    member(p1, p2, along_y);
    DATUBE(1, 1, istat);
    return std::array<double, 5>{drgl(2), fz, addl(2, 2), addl(3, 3), addl(4, 2)};
  };
  const auto full = loads(-5.0, 8);
  // Drag and added mass change at most like the wetted depth; the z drag
  // follows the chord, whose slope is unbounded at the bottom and the top of
  // the section; the roll coupling is measured against the y added mass.
  const double scale[5] = {full[0], full[1], full[2], full[3], full[2]};
  const int n = 2000;
  const double step[5] = {3.0 / n, 0.03, 3.0 / n, 3.0 / n, 3.0 / n};
  std::array<double, 5> prev = loads(kD / 2 - 0.006 * kD, 1);
  for (int i = 1; i <= n; ++i) {
    const double z = kD / 2 - 0.006 * kD - (kD - 0.006 * kD) * i / double(n) + 1e-9;
    const auto cur = loads(z, 1);
    for (int k = 0; k < 5; ++k)
      EXPECT_LT(std::fabs(cur[k] - prev[k]), step[k] * std::fabs(scale[k])) << "z " << z << " value " << k;
    prev = cur;
  }
  const auto last = loads(-kD / 2 + 1e-7, 1);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(last[k], full[k], 2e-3 * std::fabs(full[k])) << k;
  EXPECT_NEAR(last[4], 0.0, 1e-3 * full[2]);
}

// An inclined member crossing the surface (state 5): whole section wet up to
// S1, then more than half wet to S2 (axis at the surface), less than half to
// S3.  In a uniform flow the y drag is 1/2 rho CD u^2 times the integral of
// the linearly varying wetted depth, D S1 + (D + R)/2 (S2 - S1) + R/2 (S3 -
// S2); the z drag acts on the effective width, whose integral is D S2
// exactly when the widths carry the exact wetted area.
TEST_F(Datube, InclinedMemberCrossingTheSurface) {
  const double ang = 30.0 * M_PI / 180.0, sn = std::sin(ang), cs = std::cos(ang);
  const double zl = -3.0, u = 1.1;
  const double p1[3] = {0, 0, zl}, p2[3] = {kLen * cs, 0, zl + kLen * sn};
  const double along_y[3] = {0.0, u, 0.0}, along_z[3] = {0.0, 0.0, u};
  const double r = kD / 2, rc = r * cs;
  const double s1 = (-zl - rc) / sn, s2 = -zl / sn, s3 = (-zl + rc) / sn;
  const double q = k_drag() * u * u;
  member(p1, p2, along_z);
  DATUBE(1, 1, 5);
  EXPECT_NEAR(drgl(3), q * kD * s2, 1e-9 * q * kD * s2);
  EXPECT_NEAR(drgl(2), 0.0, 1e-12);
  member(p1, p2, along_y);
  DATUBE(1, 1, 5);
  const double depth = kD * s1 + (kD + r) / 2 * (s2 - s1) + r / 2 * (s3 - s2);
  EXPECT_NEAR(drgl(2), q * depth, 1e-9 * q * depth);
  // Added mass along y: CA pi rho / 4 times the integral of depth^2.
  auto sq = [](double a, double b, double len) { return len * (a * a + a * b + b * b) / 3; };
  const double h2 = sq(kD, r, s2 - s1) * kPiSeg + sq(r, 0, s3 - s2) * kPiSeg + kD * kD * s1 * kPi;
  const double ay = kCa * PHYCOM.RHOW / 4 * h2;
  EXPECT_NEAR(addl(2, 2), ay, 1e-9 * ay);
  EXPECT_EQ(addl(6, 2), addl(2, 6));
  EXPECT_EQ(addl(3, 5), addl(5, 3));
  EXPECT_EQ(ELMWRK.SLML()(3), 0.0);  // no slam factor

  // A vertical member piercing the surface: only the wet length.
  const double v1[3] = {0, 0, -4}, v2[3] = {0, 0, 6}, vv[3] = {0.0, u, 0.0};
  member(v1, v2, vv);
  DATUBE(1, 1, 4);
  EXPECT_NEAR(drgl(2), q * kD * 4, 1e-12 * q * kD * 4);
  EXPECT_NEAR(drgl(6), q * kD * 8, 1e-12 * q * kD * 8);
  const double av = kCa * PHYCOM.RHOW * kPi / 4 * kD * kD * 4;
  EXPECT_NEAR(addl(2, 2), av, 1e-12 * av);
}

// Lowering an inclined member through the surface: the loads change by at
// most the share of the 0.02 LEN stretch that a partly wet segment may skip,
// and meet the submerged values.
TEST_F(Datube, InclinedDraftSweepSkipsAtMostShortStretches) {
  for (double deg : {5.0, 30.0, 80.0}) {
    const double a = deg * M_PI / 180, sn = std::sin(a), cs = std::cos(a);
    auto loads = [&](double zc) {
      const double p1[3] = {0, 0, zc - kLen / 2 * sn}, p2[3] = {kLen * cs, 0, zc + kLen / 2 * sn};
      const double memb[13] = {p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], kD, 0.05, 0, 0, 0, kLen, 0};
      const int istat = tw::hydro::tube_immersion(memb).istat;
      std::array<double, 4> r{};
      if (istat == 7) return r;
      const double along_y[3] = {0.0, 0.7, 0.0}, along_z[3] = {0.0, 0.0, -0.8};
      member(p1, p2, along_z);
      DATUBE(1, 1, istat);
      r[1] = drgl(3);
      r[3] = addl(3, 3);
      member(p1, p2, along_y);
      DATUBE(1, 1, istat);
      r[0] = drgl(2);
      r[2] = addl(2, 2);
      return r;
    };
    const double top = kLen / 2 * sn + kD / 2 * cs;
    const auto full = loads(-2 * top);
    auto prev = loads(top);
    const int n = 1000;
    for (int i = 1; i <= n; ++i) {
      const double zc = top - 2 * top * i / double(n);
      const auto cur = loads(zc);
      for (int k = 0; k < 4; ++k)
        EXPECT_LT(std::fabs(cur[k] - prev[k]), 0.021 * std::fabs(full[k])) << deg << " zc " << zc << " " << k;
      prev = cur;
    }
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(prev[k], full[k], 1e-12 * std::fabs(full[k])) << deg << " " << k;
  }
}

// Slam on a half-wet horizontal member moving down into the water: per unit
// length CSF pi rho |u| u (R - w/2) with the Froude factor 1, w the chord, so
// none when the axis is on the surface.  With the axis R/2 below it the
// section is more than half wet: (w/2 - R) in place of (R - w/2), and the
// Froude factor 1/r of its time scale 0.2.
TEST_F(Datube, SlamOfAPartlyWetHorizontalMember) {
  STSCOM.SLMFAC(1) = 2.0;
  const double u = 0.4, z = 0.25 * kD;  // less than half wet
  const double p1[3] = {0, 0, z}, p2[3] = {kLen, 0, z}, vel[3] = {0.0, 0.0, u};
  member(p1, p2, vel);
  DATUBE(1, 1, 1);
  const double r = kD / 2, w = kD * std::sqrt(1 - (z / r) * (z / r));
  const double slam = 2.0 * kPiSeg * PHYCOM.RHOW * u * u * (r - w / 2) * kLen;
  EXPECT_NEAR(ELMWRK.SLML()(3), slam, 1e-12 * slam);
  EXPECT_NEAR(ELMWRK.SLML()(5), -slam * kLen / 2, 1e-12 * slam * kLen);

  // More than half wet: g = w/2 - R and f = 1 / r, r = u^2 / (GRAV D 0.2^2) > 1.
  const double u2 = 1.5, z2 = -0.25 * kD;
  const double q1[3] = {0, 0, z2}, q2[3] = {kLen, 0, z2}, vel2[3] = {0.0, 0.0, u2};
  member(q1, q2, vel2);
  DATUBE(1, 1, 1);
  const double w2 = kD * std::sqrt(1 - (z2 / r) * (z2 / r));
  const double t = double(0.2f), ratio = u2 * u2 / (PHYCOM.GRAV * kD * t * t);
  ASSERT_GT(ratio, 1.0);
  const double slam2 = 2.0 * kPiSeg * PHYCOM.RHOW * u2 * u2 * (w2 / 2 - r) / ratio * kLen;
  EXPECT_NEAR(ELMWRK.SLML()(3), slam2, 1e-12 * std::fabs(slam2));
}

}  // namespace
