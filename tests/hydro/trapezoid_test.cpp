// Trapezoid elements: the immersion state rule, the strip added mass and
// the normal drag against closed forms and against direct integration over
// the wetted part, the kinematics of the relative water velocity, and the
// summation of a dry panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "hydro/element_sum.h"
#include "hydro/trapezoid.h"
#include "launch/launch_fixture.h"
#include "numerics/rotations.h"
#include "support/panel_model.h"

namespace {

using tw::test::P3;

constexpr double kMomentRel = 2e-8;  // 0.1 in single precision: 1.5e-8

TEST(TrapezoidState, RunsOfWetCornersAndTies) {
  struct {
    std::array<double, 4> z;
    int state;
  } cases[] = {
      {{-1, -1, -1, -1}, 13}, {{1, 1, 1, 1}, 14},   {{-1, 1, 1, 1}, 1},    {{1, -1, 1, 1}, 2},
      {{1, 1, -1, 1}, 3},     {{1, 1, 1, -1}, 4},   {{-1, -1, 1, 1}, 5},   {{1, -1, -1, 1}, 6},
      {{1, 1, -1, -1}, 7},    {{-1, 1, 1, -1}, 8},  {{-1, -1, -1, 1}, 9},  {{1, -1, -1, -1}, 10},
      {{-1, 1, -1, -1}, 11},  {{-1, -1, 1, -1}, 12}, {{-1, 1, -1, 1}, 14}, {{1, -1, 1, -1}, 14},
      // A corner at exactly 0 fits both sides: the shortest run that fits
      // is taken, leaving it out of the wet run where it can.
      {{0, -1, -1, 1}, 6},    {{-1, 0, 1, 1}, 1},   {{-1, -1, 0, -1}, 12}, {{0, 1, 1, 1}, 1},
      {{0, 0, 0, 0}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(tw::elem::trapezoid_state(c.z.data()), c.state) << c.z[0] << c.z[1] << c.z[2] << c.z[3];
}

class Trapezoid : public tw::test::LaunchTest {
 protected:
  tw::test::PanelModel model;
  static constexpr double kCd = 1.2, kCa = 0.8;
  int geo = 0;

  void SetUp() override {
    LaunchTest::SetUp();
    const double inr[6] = {1, 0, 0, 1, 0, 1};
    place(1, 1.0, inr);
    STSCOM.DRGFAC(1) = 1.0;
    STSCOM.AMSFAC(1) = 1.0;
    geo = model.geometry(kCd, kCa);
  }
  double rho() const { return PHYCOM.RHOW; }
  // Structure 1's reference point at G, where the model has it too.
  static void at(const double g[3]) {
    for (int c = 1; c <= 3; ++c) STSCOM.STSPOS(c, 1) = STSCOM.STSREF(c, 1) = g[c - 1];
  }
  double k_added() const { return PHYCOM.PI * PHYCOM.RHOW * 0.5 * kCa; }

  // A TRAP of bottom length L, top offset A and height H whose local x and
  // z axes are E1 and E3, with N1 at N1.
  int trap(const P3& n1, const P3& e1, const P3& e3, double l, double a, double h) {
    P3 n2, n3;
    for (int c = 0; c < 3; ++c) {
      n2[c] = n1[c] + l * e1[c];
      n3[c] = n1[c] + (l + a) * e1[c] + h * e3[c];
    }
    return model.element(ELT_TRAP, {n1, n2, n3}, geo);
  }
  // CLTRAP, DATRAP and SSGNRL of element IEL of structure IS; its state.
  static int run(int iel, int is = 1) {
    int istat = 0;
    double zmax = 0.0, zmin = 0.0;
    CLTRAP(is, iel, istat, zmax, zmin);
    DATRAP(is, iel, istat);
    SSGNRL(is, iel);
    return istat;
  }
};

TEST_F(Trapezoid, WetVerticalRectangleMovingNormalToItself) {
  // L x h, a = 0, below the surface, the body moving at U along the plate
  // normal (+y): drag rho CD DRG / 4 U^2 L h against the motion; strips of
  // half-width L/2 over the height give ADDL(2,2) = pi rho CA / 2 (L/2)^2 h,
  // (4,4) that times h^2 / 3, and their lever arms.
  const double l = 6.0, h = 2.0, u = 1.5;
  const int iel = trap({0, 0, -5}, {1, 0, 0}, {0, 0, 1}, l, 0.0, h);
  STSCOM.STSVEL(2, 1) = u;
  EXPECT_EQ(run(iel), 13);
  EXPECT_NEAR(ELMWRK.TLOC(2, 2), 1.0, 1e-15);
  const double drag = rho() * kCd / 4.0 * u * u * l * h;
  EXPECT_NEAR(ELMWRK.DRGL()(2), -drag, 1e-9 * drag);
  // The force acts at the centre (x, z) = (L/2, h/2): Mx = -z F, Mz = x F.
  // The moments carry the single-precision 0.1 of the triangle integrals.
  EXPECT_NEAR(ELMWRK.DRGL()(4), 0.5 * h * drag, kMomentRel * drag * h);
  EXPECT_NEAR(ELMWRK.DRGL()(6), -0.5 * l * drag, kMomentRel * drag * l);
  const double b = 0.5 * l, m22 = k_added() * b * b * h;
  const auto& a = FRCWRK.ADDL;
  EXPECT_NEAR(a(2, 2), m22, 1e-12 * m22);
  EXPECT_NEAR(a(4, 4), m22 * h * h / 3.0, 1e-12 * m22 * h * h);
  EXPECT_NEAR(a(2, 4), -m22 * h / 2.0, 1e-12 * m22 * h);
  EXPECT_NEAR(a(2, 6), m22 * b, 1e-12 * m22 * b);
  EXPECT_NEAR(a(4, 6), -m22 * b * h / 2.0, 1e-12 * m22 * b * h);
  EXPECT_NEAR(a(6, 6), m22 * (b * b / 8.0 + b * b), 1e-12 * m22 * b * b);
  // Plain strips: nothing along the plate.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(a(1, k), 0.0);
    EXPECT_EQ(a(3, k), 0.0);
  }
  // Into the structure's sums: the normal is global y.
  EXPECT_NEAR(HYDCOM.ADDM(2, 2), m22, 1e-12 * m22);
  EXPECT_NEAR(FRCCOM.DRGF(2), -drag, 1e-9 * drag);
}

TEST_F(Trapezoid, WaterlineCutsTheStrips) {
  // The same rectangle standing in the surface up to t_w: ADDL(2,2) scales
  // by t_w / h; its drag is that of the wet part.
  const double l = 6.0, h = 2.0, tw = 1.25, u = 0.8;
  const int iel = trap({0, 0, -tw}, {1, 0, 0}, {0, 0, 1}, l, 0.0, h);
  STSCOM.STSVEL(2, 1) = u;
  EXPECT_EQ(run(iel), 5);
  const double m22 = k_added() * 0.25 * l * l * h;
  EXPECT_NEAR(FRCWRK.ADDL(2, 2), m22 * tw / h, 1e-12 * m22);
  EXPECT_NEAR(FRCWRK.ADDL(4, 4), m22 * tw * tw * tw / (3.0 * h), 1e-12 * m22 * h * h);
  const double drag = rho() * kCd / 4.0 * u * u * l * tw;
  EXPECT_NEAR(ELMWRK.DRGL()(2), -drag, 1e-6 * drag);
}

// Direct integration over the plate's (x, t) plane: strips of height t span
// x from 0 to L + a t / h and are wet where z1 + c31 x + c33 t < 0.
struct Reference {
  double addl[6] = {};  ///< (2,2), (4,4), (6,6), (2,4), (2,6), (4,6)
  double drag[3] = {};  ///< normal force, moment about local x, about local z
};
Reference integrate(double l, double a, double h, double z1, double c31, double c33, double k, double s,
                    double u2, double w1, double w3) {
  static const double gx[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                               0.9061798459386640};
  static const double gw[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                               0.2369268850561891};
  Reference r;
  // Pieces of the height, split where the left and right edges meet z = 0
  // (the strip bounds have kinks there).
  std::vector<double> ts;
  const int pieces = 400;
  for (int i = 0; i <= pieces; ++i) ts.push_back(h * i / pieces);
  const double cut[2] = {c33 != 0.0 ? -z1 / c33 : -1.0,
                         c31 * a / h + c33 != 0.0 ? -(z1 + c31 * l) / (c31 * a / h + c33) : -1.0};
  for (double c : cut)
    if (c > 0.0 && c < h) ts.push_back(c);
  std::sort(ts.begin(), ts.end());
  for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
    const double t0 = ts[i], t1 = ts[i + 1];
    for (int g = 0; g < 5; ++g) {
      const double t = 0.5 * (t0 + t1) + 0.5 * (t1 - t0) * gx[g], wt = 0.5 * (t1 - t0) * gw[g];
      double x0 = 0.0, x1 = l + a * t / h;
      const double zt = z1 + c33 * t;
      if (c31 == 0.0) {
        if (zt >= 0.0) continue;
      } else if (c31 > 0.0) {
        x1 = std::min(x1, -zt / c31);
      } else {
        x0 = std::max(x0, -zt / c31);
      }
      if (x1 <= x0) continue;
      const double b = 0.5 * (x1 - x0), m = 0.5 * (x0 + x1), b2 = b * b;
      const double v[6] = {b2, b2 * t * t, b2 * b2 / 8 + b2 * m * m, -b2 * t, b2 * m, -b2 * m * t};
      for (int j = 0; j < 6; ++j) r.addl[j] += k * wt * v[j];
      // Across the strip p = u2 + w3 x - w1 t changes sign at most once.
      std::vector<double> xs{x0};
      if (w3 != 0.0) {
        const double xz = (w1 * t - u2) / w3;
        if (xz > x0 && xz < x1) xs.push_back(xz);
      }
      xs.push_back(x1);
      for (std::size_t q = 0; q + 1 < xs.size(); ++q)
        for (int gg = 0; gg < 5; ++gg) {
          const double x = 0.5 * (xs[q] + xs[q + 1]) + 0.5 * (xs[q + 1] - xs[q]) * gx[gg];
          const double wx = 0.5 * (xs[q + 1] - xs[q]) * gw[gg];
          const double p = u2 + w3 * x - w1 * t, f = 0.5 * s * p * std::abs(p) * wt * wx;
          r.drag[0] += f;
          r.drag[1] -= t * f;
          r.drag[2] += x * f;
        }
    }
  }
  return r;
}

struct Pose {
  int state;
  double roll, pitch, z1;
};

class TrapezoidPose : public Trapezoid, public ::testing::WithParamInterface<Pose> {};

TEST_P(TrapezoidPose, AddedMassAndDragOfTheWettedPart) {
  // A trapezoid L 4, a 1.5, h 3 turned by roll and pitch from the x-z plane,
  // its corner N1 at z1: every wet-corner pattern.  The body moves and
  // turns, so the normal velocity varies over the plate and changes sign.
  const Pose ps = GetParam();
  const double l = 4.0, a = 1.5, h = 3.0;
  const double ang[3] = {ps.roll, ps.pitch, 0.0};
  double t[9];
  ROTMAT(ang, t);  // global to local: the rows of T are the turned axes
  const P3 e1{t[0], t[3], t[6]}, e3{t[2], t[5], t[8]};
  const int iel = trap({1.0, 2.0, ps.z1}, e1, e3, l, a, h);
  const double g[3] = {3.0, 0.0, -1.0};
  at(g);
  const double vel[6] = {0.4, -0.7, 0.3, 0.15, -0.2, 0.25};
  for (int k = 1; k <= 6; ++k) STSCOM.STSVEL(k, 1) = vel[k - 1];
  ASSERT_EQ(run(iel), ps.state);

  const auto r = integrate(l, a, h, ps.z1, e1[2], e3[2], k_added(), rho() * kCd * 0.5, ELMWRK.VEL1(2),
                           ELMWRK.VEL2(1), ELMWRK.VEL2(3));
  const auto& m = FRCWRK.ADDL;
  const double got[6] = {m(2, 2), m(4, 4), m(6, 6), m(2, 4), m(2, 6), m(4, 6)};
  const double scale = k_added() * l * l * h * (1.0 + h * h);
  for (int j = 0; j < 6; ++j) EXPECT_NEAR(got[j], r.addl[j], 1e-9 * scale) << j;
  // Symmetric and positive semi-definite: the principal minors of the
  // (2, 4, 6) block are not negative.
  const int d[3] = {2, 4, 6};
  for (int i : d)
    for (int j : d) EXPECT_EQ(m(i, j), m(j, i));
  const double tol = 1e-9 * scale * scale;
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(m(d[i], d[i]), 0.0);
    const int p = d[i], q = d[(i + 1) % 3];
    EXPECT_GE(m(p, p) * m(q, q) - m(p, q) * m(q, p), -tol);
  }
  const double det = m(2, 2) * (m(4, 4) * m(6, 6) - m(4, 6) * m(6, 4)) -
                     m(2, 4) * (m(4, 2) * m(6, 6) - m(4, 6) * m(6, 2)) + m(2, 6) * (m(4, 2) * m(6, 4) - m(4, 4) * m(6, 2));
  EXPECT_GE(det, -tol * scale);

  const double fscale = std::abs(r.drag[0]) + 1e-3 * rho();
  EXPECT_NEAR(ELMWRK.DRGL()(2), r.drag[0], 1e-6 * fscale);
  EXPECT_NEAR(ELMWRK.DRGL()(4), r.drag[1], 1e-6 * fscale * h);
  EXPECT_NEAR(ELMWRK.DRGL()(6), r.drag[2], 1e-6 * fscale * l);
}

INSTANTIATE_TEST_SUITE_P(
    States, TrapezoidPose,
    ::testing::Values(Pose{1, -0.75, -0.75, -0.8}, Pose{2, -1.0, 0.25, 0.4}, Pose{3, -3.0, 0.125, 3.1},
                      Pose{4, -3.0, -1.0, 0.8}, Pose{5, 0.0, -0.25, -2.0}, Pose{6, -3.0, 1.5, 0.6},
                      Pose{7, -0.75, -3.0, 0.8}, Pose{8, -3.0, -2.25, -2.8}, Pose{9, -0.75, 0.75, -0.8},
                      Pose{10, -3.0, 1.0, 0.8}, Pose{11, -0.75, -2.75, -0.8}, Pose{12, -0.5, -0.75, -4.2},
                      Pose{13, 0.4, 0.3, -6.0}),
    [](const auto& info) { return "State" + std::to_string(info.param.state); });

TEST_F(Trapezoid, DryPanelAddsNothing) {
  const int iel = trap({0, 0, 0.5}, {1, 0, 0}, {0, 0, 1}, 4.0, 1.0, 2.0);
  STSCOM.STSVEL(2, 1) = 2.0;
  STSCOM.STSVEL(6, 1) = 0.3;
  FRCWRK.ADDL.fill(9.0);
  ELMWRK.DRGL()(2) = 9.0;
  EXPECT_EQ(run(iel), 14);
  for (int i = 1; i <= 6; ++i) {
    for (int j = 1; j <= 6; ++j) {
      EXPECT_EQ(FRCWRK.ADDL(i, j), 0.0);
      EXPECT_EQ(HYDCOM.ADDM(i, j), 0.0);
    }
    EXPECT_EQ(ELMWRK.DRGL()(i), 0.0);
    EXPECT_EQ(FRCCOM.DRGF(i), 0.0);
    EXPECT_EQ(FRCCOM.CFGF(i), 0.0);
    EXPECT_EQ(FRCCOM.AMIF(i), 0.0);
  }
}

TEST_F(Trapezoid, TopEdgeReversedLeavesItsTriangleWithoutDrag) {
  // With L + a < 0 the triangle (N4, N2, N3) runs anticlockwise in the
  // (local z, local x) plane: only (N1, N2, N4), of area L h / 2, carries drag.
  const double l = 2.0, a = -3.0, h = 2.0, u = 1.0;
  const int iel = trap({0, 0, -6}, {1, 0, 0}, {0, 0, 1}, l, a, h);
  STSCOM.STSVEL(2, 1) = -u;
  EXPECT_EQ(run(iel), 13);
  const double drag = rho() * kCd / 4.0 * u * u * 0.5 * l * h;
  EXPECT_NEAR(ELMWRK.DRGL()(2), drag, 1e-9 * drag);
}

TEST_F(Trapezoid, EquilibriumOptionLeavesTheBodyMotionOut) {
  // With EQON the relative velocity is the current's alone: a current Vc
  // along the normal gives rho CD DRG / 4 Vc^2 L h whatever the body does.
  const double l = 3.0, h = 2.0, vc = 0.6;
  const int iel = trap({0, 0, -4}, {1, 0, 0}, {0, 0, 1}, l, 0.0, h);
  STSCOM.UCURY = vc;
  STSCOM.STSVEL(2, 1) = 5.0;
  STSCOM.STSVEL(4, 1) = 0.2;
  optflg(OPT_EQON) = 1;
  run(iel);
  const double drag = rho() * kCd / 4.0 * vc * vc * l * h;
  EXPECT_NEAR(ELMWRK.DRGL()(2), drag, 1e-9 * drag);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(ELMWRK.VEL2(k), 0.0);
  // Without it the body's motion counts.
  optflg(OPT_EQON) = 0;
  run(iel);
  EXPECT_LT(ELMWRK.DRGL()(2), 0.0);
}

TEST_F(Trapezoid, RelativeVelocityAtTheFirstCorner) {
  // A turning, moving body: N1 moves at V_G + Omega x (N1 - G); the water
  // relative to it, current less that, in local axes; w = -C Omega.
  const double l = 3.0, h = 2.0;
  const P3 n1{4.0, -1.0, -3.0};
  const int iel = trap(n1, {0, 1, 0}, {0, 0, 1}, l, 0.5, h);  // local x = global y, normal -x
  const double g[3] = {1.0, 2.0, 0.5}, v[3] = {0.3, -0.2, 0.1}, w[3] = {0.05, -0.1, 0.2};
  at(g);
  for (int c = 1; c <= 3; ++c) {
    STSCOM.STSVEL(c, 1) = v[c - 1];
    STSCOM.STSVEL(c + 3, 1) = w[c - 1];
  }
  STSCOM.UCURX = 0.7;
  int istat = 0;
  double zmax = 0.0, zmin = 0.0;
  CLTRAP(1, iel, istat, zmax, zmin);  // (the summation reuses VWL)
  EXPECT_EQ(zmax, 0.0);
  EXPECT_EQ(zmin, -3.0);
  const double r[3] = {n1[0] - g[0], n1[1] - g[1], n1[2] - g[2]};
  const double vn1[3] = {v[0] + w[1] * r[2] - w[2] * r[1], v[1] + w[2] * r[0] - w[0] * r[2],
                         v[2] + w[0] * r[1] - w[1] * r[0]};
  for (int c = 1; c <= 3; ++c) {
    EXPECT_NEAR(ELMWRK.RCG(c), -r[c - 1], 1e-14);
    EXPECT_NEAR(ELMWRK.VWL(c), vn1[c - 1], 1e-14) << c;
  }
  // Local axes: e1 = y, e2 = (N3 - N2) x (N2 - N1) = -x, e3 = z.
  EXPECT_NEAR(ELMWRK.VEL1(1), -vn1[1], 1e-14);
  EXPECT_NEAR(ELMWRK.VEL1(2), -(0.7 - vn1[0]), 1e-14);
  EXPECT_NEAR(ELMWRK.VEL1(3), -vn1[2], 1e-14);
  EXPECT_NEAR(ELMWRK.VEL2(1), -w[1], 1e-14);
  EXPECT_NEAR(ELMWRK.VEL2(2), w[0], 1e-14);
  EXPECT_NEAR(ELMWRK.VEL2(3), -w[2], 1e-14);
  EXPECT_EQ(ELMWRK.PANEL1(1), h);
  EXPECT_EQ(ELMWRK.PANEL1(3), l + 0.5);
}

TEST_F(Trapezoid, CurrentProfileAsALinearNormalVelocity) {
  // A profile growing linearly with height over a vertical plate facing +y:
  // its normal speed is c1 at the bottom edge and c3 at the top, and the
  // relative velocity over the plate p = c1 + (c3 - c1) t / h.
  const double l = 4.0, h = 2.0, z1 = -3.0;
  STSCOM.NCPRF = 2;
  STSCOM.CPRFZ(1) = -10.0;
  STSCOM.CPRFZ(2) = 0.0;
  STSCOM.CPRFV(1) = 0.0;
  STSCOM.CPRFV(2) = 1.0;
  STSCOM.CPRFD(1) = STSCOM.CPRFD(2) = 0.5 * M_PI;  // toward +y
  const int iel = trap({0, 0, z1}, {1, 0, 0}, {0, 0, 1}, l, 0.0, h);
  run(iel);
  const double c1 = (z1 + 10.0) / 10.0, c3 = (z1 + h + 10.0) / 10.0;
  EXPECT_NEAR(ELMWRK.VEL1(2), c1, 1e-12);
  EXPECT_NEAR(ELMWRK.VEL2(3), 0.0, 1e-12);
  EXPECT_NEAR(-ELMWRK.VEL2(1) * h, c3 - c1, 1e-12);
  // Drag: rho CD / 4 L times the integral of p^2 over the height.
  const double ip2 = h * (c1 * c1 + c1 * c3 + c3 * c3) / 3.0;
  EXPECT_NEAR(ELMWRK.DRGL()(2), rho() * kCd / 4.0 * l * ip2, 1e-9 * rho() * l * ip2);
}

TEST_F(Trapezoid, RockerPanelsTakeTheRockerMotionAndNoFactors) {
  // Structure 4 is placed and moved by the rocker words; its coefficients
  // carry no deck-11 factor.
  for (int i = 1; i <= 3; ++i) ROKCOM.ROKMAT(i, i) = 1.0;
  STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 0.25;
  ROKCOM.POSNRP(1) = 2.0;
  ROKCOM.VELRP(2) = 1.0;
  const double l = 2.0, h = 1.0;
  const int iel = trap({0, 0, -3}, {1, 0, 0}, {0, 0, 1}, l, 0.0, h);
  run(iel, 4);
  EXPECT_EQ(ELMWRK.RCG(1), 2.0);
  const double drag = rho() * kCd / 4.0 * l * h;
  EXPECT_NEAR(ELMWRK.DRGL()(2), -drag, 1e-9 * drag);
  EXPECT_NEAR(FRCWRK.ADDL(2, 2), k_added() * 0.25 * l * l * h, 1e-12 * k_added() * l * l * h);
}

}  // namespace
