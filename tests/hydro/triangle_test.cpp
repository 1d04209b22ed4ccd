// Triangle elements against closed forms: the normal drag and the strip
// added mass of a plate moving normal to itself, the local axes on the
// longest side, the immersion states and the centre of the wetted part
// against a direct clipping of the triangle at the surface, the kinematics
// of current, waves and a current profile, and the diagnostics of a dry
// triangle after a wet one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/cutcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "hydro/dump_tables.h"
#include "hydro/element_dump.h"
#include "hydro/element_sum.h"
#include "hydro/triangle.h"
#include "launch/launch_fixture.h"
#include "numerics/printed_lines.h"
#include "support/panel_model.h"
#include "support/run_dir.h"
#include "support/sea_state.h"
#include "support/unit_files.h"

namespace {

using tw::test::P3;

constexpr double kMomentRel = 2e-8;  // the single-precision 0.1 of the triangle integrals: 1.5e-8
constexpr double kThirdRel = 2e-7;   // the single-precision third of a wet corner's centroid

// The part of triangle T below z = 0 as a polygon, and its area and centroid.
struct Clipped {
  double area = 0.0;
  P3 centre{};
};
Clipped clip_below(const std::array<P3, 3>& t) {
  std::vector<P3> poly;
  for (int k = 0; k < 3; ++k) {
    const P3& a = t[k];
    const P3& b = t[(k + 1) % 3];
    if (a[2] < 0.0) poly.push_back(a);
    if ((a[2] < 0.0) != (b[2] < 0.0)) {
      const double s = a[2] / (a[2] - b[2]);
      poly.push_back({a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]), 0.0});
    }
  }
  Clipped c;
  for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
    double d1[3], d2[3];
    for (int i = 0; i < 3; ++i) {
      d1[i] = poly[k][i] - poly[0][i];
      d2[i] = poly[k + 1][i] - poly[0][i];
    }
    const double n[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
    const double a = 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int i = 0; i < 3; ++i) c.centre[i] += a * (poly[0][i] + poly[k][i] + poly[k + 1][i]) / 3.0;
    c.area += a;
  }
  if (c.area > 0.0)
    for (double& x : c.centre) x /= c.area;
  return c;
}

class Triangle : public tw::test::LaunchTest {
 protected:
  tw::test::PanelModel model;
  static constexpr double kCd = 1.5, kCa = 1.0;
  int geo = 0;

  void SetUp() override {
    LaunchTest::SetUp();
    unit_body();
    geo = model.geometry(kCd, kCa);
  }
  int tria(const std::array<P3, 3>& c) { return model.element(ELT_TRIA, {c[0], c[1], c[2]}, geo); }
  // HLTRIA and, unless dry, CLTRIA, DATRIA and SSGNRL, as the launch step runs them; the state.
  static int run(int iel) {
    int istat = 0;
    double zmax = 0.0, zmin = 0.0;
    HLTRIA(1, iel, istat, zmax, zmin);
    if (istat != 7) {
      CLTRIA(1);
      DATRIA(1, iel, istat);
      SSGNRL(1, iel);
    }
    return istat;
  }
  // Strip added mass of a wholly wet triangle of height h on its longest
  // side L: 0.25 f pi rho CA times the integral of the squared local height
  // along the side, h^2 L / 3.
  static double full_added_mass(double l, double h) {
    return 0.25 * tw::elem::triangle_shape_factor(h, l) * PHYCOM.PI * PHYCOM.RHOW * kCa * h * h * l / 3.0;
  }
};

TEST_F(Triangle, EquilateralPlateMovingNormalToItself) {
  // Side L in the plane y = 0, wholly wet, the body swaying at U along the
  // normal: drag rho CD / 2 (sqrt 3 / 4) L^2 U^2 against the motion, at the
  // centroid; f = 0.58 and ADDL(2,2) = 0.25 x 0.58 pi rho CA L^3 / 4, lumped
  // at the centroid (x, z) = (L/2, h/3) of the local plane.
  const double l = 2.0, h = std::sqrt(3.0) / 2.0 * l, d = 6.0, u = 1.2;
  const int iel = tria({{{0, 0, -d}, {l, 0, -d}, {0.5 * l, 0, -d + h}}});
  STSCOM.STSVEL(2, 1) = u;
  EXPECT_EQ(run(iel), 8);
  EXPECT_NEAR(ELMWRK.TLOC(2, 2), 1.0, 1e-15);  // normal (P3' - P1') x (P2' - P1') along +y
  EXPECT_NEAR(ELMWRK.TRIWRK(1), l, 1e-14);
  EXPECT_NEAR(ELMWRK.TRIWRK(2), 0.5 * l, 1e-14);
  EXPECT_NEAR(ELMWRK.TRIWRK(3), h, 1e-14);

  const double drag = 0.5 * PHYCOM.RHOW * kCd * std::sqrt(3.0) / 4.0 * l * l * u * u;
  EXPECT_NEAR(ELMWRK.DRGL()(2), -drag, 1e-9 * drag);
  EXPECT_NEAR(ELMWRK.DRGL()(4), h / 3.0 * drag, kMomentRel * drag * h);  // Mx = -z F
  EXPECT_NEAR(ELMWRK.DRGL()(6), -0.5 * l * drag, kMomentRel * drag * l);  // Mz = x F
  EXPECT_NEAR(FRCCOM.DRGF(2), -drag, 1e-9 * drag);

  EXPECT_NEAR(tw::elem::triangle_shape_factor(h, l), 0.58, 1e-7);
  const double m = 0.25 * 0.58 * PHYCOM.PI * PHYCOM.RHOW * kCa * l * l * l / 4.0;
  const auto& a = FRCWRK.ADDL;
  EXPECT_NEAR(a(2, 2), m, 1e-7 * m);
  const double xc = 0.5 * l, zc = h / 3.0;
  EXPECT_NEAR(a(2, 4), -m * zc, 1e-7 * m * zc);
  EXPECT_NEAR(a(4, 4), m * zc * zc, 1e-7 * m * zc * zc);
  EXPECT_NEAR(a(2, 6), m * xc, 1e-7 * m * xc);
  EXPECT_NEAR(a(6, 6), m * xc * xc, 1e-7 * m * xc * xc);
  EXPECT_NEAR(a(4, 6), -m * xc * zc, 1e-7 * m * xc * zc);
  for (auto [i, j] : {std::pair{2, 4}, {2, 6}, {4, 6}}) EXPECT_EQ(a(i, j), a(j, i)) << i << j;
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(a(1, k), 0.0);
    EXPECT_EQ(a(3, k), 0.0);
    EXPECT_EQ(a(5, k), 0.0);
  }
  EXPECT_EQ(ELMWRK.HSTL()(3), 0.0);  // no buoyancy
}

TEST_F(Triangle, AxesOnTheLongestSideWithTiesToTheLaterSide) {
  // Corners in the plane y = 0 (model and global axes alike); the longest
  // side's first corner is the reference, the third corner at (x_a, h > 0).
  struct Case {
    std::array<P3, 3> c;
    int first;
    double l, xa, h;
  } cases[] = {
      {{{{0, 0, -5}, {4, 0, -5}, {1, 0, -3}}}, 1, 4.0, 1.0, 2.0},                          // P1-P2 longest
      {{{{1, 0, -3}, {0, 0, -5}, {4, 0, -5}}}, 2, 4.0, 1.0, 2.0},                          // P2-P3
      {{{{0, 0, -5}, {2, 0, -5}, {1, 0, -9}}}, 3, std::sqrt(17.0), std::sqrt(17.0) - 2.0 / std::sqrt(17.0),
       8.0 / std::sqrt(17.0)},  // P2-P3 and P3-P1 equal: P3-P1
  };
  for (const Case& c : cases) {
    const int iel = tria(c.c);
    run(iel);
    EXPECT_EQ(FRCWRK.IPANEL(1), c.first);
    EXPECT_NEAR(ELMWRK.TRIWRK(1), c.l, 1e-13);
    EXPECT_NEAR(ELMWRK.TRIWRK(2), c.xa, 1e-13) << c.first;
    EXPECT_NEAR(ELMWRK.TRIWRK(3), c.h, 1e-13) << c.first;
    // Row 1 along the longest side from its first corner.
    const P3& p = c.c[c.first - 1];
    const P3& q = c.c[c.first % 3];
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(ELMWRK.TLOC(1, j), (q[j - 1] - p[j - 1]) / c.l, 1e-14);
    // The reference point: RCG from it to the structure's position (the origin).
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(ELMWRK.RCG(j), -p[j - 1], 1e-14);
  }
}

TEST_F(Triangle, ImmersionStatesAndTheCentreOfTheWettedPart) {
  // Corner heights against a direct clipping of the triangle at z = 0; a
  // corner at exactly 0 is dry, held at 1.0e-6.
  struct Case {
    std::array<double, 3> z;
    int state;
  } cases[] = {
      {{-1, -2, -3}, 8}, {{1, 2, 0}, 7},  {{-1, 2, 3}, 1}, {{1, -2, 3}, 2}, {{1, 2, -3}, 3},
      {{1, -2, -3}, 4},  {{-1, 2, -3}, 5}, {{-1, -2, 3}, 6}, {{0, -2, -3}, 4}, {{-1, 0, 0}, 1},
  };
  const double x[3] = {0.0, 3.0, 1.0}, y[3] = {0.0, 0.5, 2.0};
  for (const Case& c : cases) {
    std::array<P3, 3> t;
    for (int k = 0; k < 3; ++k) t[k] = {x[k], y[k], c.z[k]};
    const int iel = tria(t);
    int istat = 0;
    double zmax = 5.0, zmin = -5.0;
    HLTRIA(1, iel, istat, zmax, zmin);
    EXPECT_EQ(istat, c.state) << c.z[0] << " " << c.z[1] << " " << c.z[2];
    EXPECT_EQ(zmax, 5.0);
    EXPECT_EQ(zmin, -5.0);
    EXPECT_EQ(CUTCOM.VOL, 0.0);
    // The wetted part's centre; the whole triangle's centroid when dry.
    for (P3& q : t)
      if (q[2] == 0.0) q[2] = double(1.0e-6f);
    Clipped w = clip_below(t);
    if (c.state == 7)
      for (int i = 0; i < 3; ++i) w.centre[i] = (t[0][i] + t[1][i] + t[2][i]) / 3.0;
    const double got[3] = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], w.centre[i], kThirdRel * 3.0) << c.state << " " << i;
  }
}

TEST_F(Triangle, PartlyWetPlateTakesTheShareOfItsWettedArea) {
  // A vertical triangle crossing the surface in a current V normal to it:
  // drag rho CD / 2 V^2 times the wetted area, the strip added mass of the
  // whole triangle times (wet / whole)^2, lumped at the wetted part's centre.
  const double v = 0.9;
  STSCOM.UCURY = v;
  for (const std::array<P3, 3>& t : {std::array<P3, 3>{{{0, 0, -3}, {4, 0, -3}, {1, 0, 1}}},   // two wet corners
                                     std::array<P3, 3>{{{0, 0, 1}, {4, 0, 1}, {1, 0, -3}}}}) {  // one
    const int iel = tria(t);
    const int istat = run(iel);
    const Clipped w = clip_below(t);
    const double whole = 0.5 * 4.0 * 4.0;
    const double drag = 0.5 * PHYCOM.RHOW * kCd * v * v * w.area;
    EXPECT_NEAR(std::fabs(ELMWRK.DRGL()(2)), drag, 1e-9 * drag) << istat;
    const double share = w.area / whole;
    const double m = full_added_mass(ELMWRK.TRIWRK(1), ELMWRK.TRIWRK(3)) * share * share;
    EXPECT_NEAR(FRCWRK.ADDL(2, 2), m, 1e-9 * m) << istat;
    // The lever of the normal added mass about the local x axis is the
    // wetted centre's local z.
    double zc = 0.0;
    const P3& p = t[FRCWRK.IPANEL(1) - 1];
    for (int j = 1; j <= 3; ++j) zc += ELMWRK.TLOC(3, j) * (w.centre[j - 1] - p[j - 1]);
    EXPECT_NEAR(FRCWRK.ADDL(2, 4), -m * zc, 1e-6 * m * std::fabs(zc)) << istat;
  }
}

TEST_F(Triangle, AVanishingWetPartGetsNothingAndItsCentreMidSide) {
  // One corner far above the surface, the others just below: the wet strip
  // is 2e-4 of the area (1 - t1 t2 < 0.001), so neither added mass nor drag;
  // the wet centre is the middle of the side opposite the dry corner.
  STSCOM.UCURY = 1.0;
  const int iel = tria({{{0, 0, 10}, {4, 0, -0.001}, {-4, 0, -0.001}}});
  EXPECT_EQ(run(iel), 4);
  EXPECT_NEAR(CUTCOM.XB, 0.0, 1e-15);
  EXPECT_NEAR(CUTCOM.ZB, -0.001, 1e-15);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(ELMWRK.DRGL()(k), 0.0);
  for (int k = 1; k <= 36; ++k) EXPECT_EQ(FRCWRK.ADDL.data()[k - 1], 0.0);
}

TEST_F(Triangle, CurrentAndBodyMotionWithoutWaves) {
  // Without waves the relative velocity is the current's less the body's at
  // the reference point, ACCL is zero and SSGNRL adds no wave inertia; with
  // EQON only the current is left.
  const int iel = tria({{{0, 0, -5}, {4, 0, -5}, {1, 0, -3}}});  // reference P1, normal +y
  STSCOM.UCURX = 0.3;
  STSCOM.UCURY = -0.4;
  STSCOM.STSVEL(2, 1) = 0.5;
  STSCOM.STSVEL(6, 1) = 0.1;  // yaw: P1 at (0, 0, -5) moves with Omega x (P - G) = 0
  STSCOM.STSVEL(4, 1) = 0.2;  // roll: (0.2, 0, 0) x (0, 0, -5) = (0, 1, 0)
  run(iel);
  EXPECT_NEAR(ELMWRK.VEL1(1), 0.3, 1e-14);
  EXPECT_NEAR(ELMWRK.VEL1(2), -0.4 - 0.5 - 1.0, 1e-14);
  EXPECT_NEAR(ELMWRK.VEL1(3), 0.0, 1e-14);
  // Local axes are the global ones: VEL2 = -Omega.
  EXPECT_NEAR(ELMWRK.VEL2(1), -0.2, 1e-14);
  EXPECT_NEAR(ELMWRK.VEL2(2), 0.0, 1e-14);
  EXPECT_NEAR(ELMWRK.VEL2(3), -0.1, 1e-14);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(ELMWRK.ACCL(k), 0.0);
    EXPECT_EQ(FRCWRK.WVIL(k), 0.0);
  }
  optflg(OPT_EQON) = 1;
  run(iel);
  EXPECT_NEAR(ELMWRK.VEL1(2), -0.4, 1e-14);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(ELMWRK.VEL2(k), 0.0);
}

TEST_F(Triangle, WaveKinematicsAtTheWettedCentre) {
  // A deep-water wave (amplitude a, frequency w, k = w^2 / g) at its crest
  // over a small horizontal triangle at depth d: the particle velocity a w
  // e^(-kd) along the wave and the acceleration -a w^2 e^(-kd) vertical,
  // in local axes (the normal of a horizontal plate is vertical).
  const double a = 0.5, period = 8.0, d = 4.0, s = 0.05;
  const double w = 2.0 * M_PI / period, k = w * w / PHYCOM.GRAV;
  tw::test::one_deep_wave(a, period);
  const int iel = tria({{{-s, -s, -d}, {s, -s, -d}, {0, s, -d}}});
  EXPECT_EQ(run(iel), 8);
  // The heights are held from the local surface at the centroid.
  EXPECT_NEAR(ELMWRK.ETAC, a, 1e-12 * a);
  EXPECT_NEAR(CUTCOM.ZB, -d - ELMWRK.ETAC, 1e-12);
  double acc[3] = {}, vel[3] = {};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      // Global from local: C^T.
      acc[j - 1] += ELMWRK.TLOC(i, j) * ELMWRK.ACCL(i);
      vel[j - 1] += ELMWRK.TLOC(i, j) * ELMWRK.VEL1(i);
    }
  const double e = std::exp(-k * d);
  EXPECT_NEAR(vel[0], a * w * e, 1e-9 * a * w * e);
  EXPECT_NEAR(vel[2], 0.0, 1e-9 * a * w * e);
  EXPECT_NEAR(acc[2], -a * w * w * e, 1e-9 * a * w * w * e);
  EXPECT_NEAR(acc[0], 0.0, 1e-9 * a * w * w * e);
  EXPECT_NEAR(std::fabs(ELMWRK.TLOC(2, 3)), 1.0, 1e-15);
  // A plate carries no Froude-Krylov force but wave inertia ADDL ACCL.
  EXPECT_EQ(FRCWRK.FRKL(2), 0.0);
  EXPECT_NEAR(FRCWRK.WVIL(2), FRCWRK.ADDL(2, 2) * ELMWRK.ACCL(2), 1e-12 * FRCWRK.ADDL(2, 2));
}

TEST_F(Triangle, CurrentProfileAsALinearNormalVelocity) {
  // A profile along +y (normal to the plate) from 0 at z = -10 to V at z =
  // 0: at the held corner heights c1 at the reference corner, the gradient
  // along the longest side 0 (both its corners at one height) and across
  // it (c3 - c1) / h.
  const double v = 2.0;
  STSCOM.NCPRF = 2;
  STSCOM.CPRFZ(1) = -10.0;
  STSCOM.CPRFZ(2) = 0.0;
  STSCOM.CPRFV(1) = 0.0;
  STSCOM.CPRFV(2) = v;
  STSCOM.CPRFD(1) = STSCOM.CPRFD(2) = 0.5 * M_PI;
  const int iel = tria({{{0, 0, -5}, {4, 0, -5}, {1, 0, -3}}});
  run(iel);
  const double c1 = v * 0.5, c3 = v * 0.7, h = 2.0;
  EXPECT_NEAR(ELMWRK.VEL1(2), c1, 1e-12);
  EXPECT_NEAR(ELMWRK.VEL2(3), 0.0, 1e-12);
  EXPECT_NEAR(ELMWRK.VEL2(1), -(c3 - c1) / h, 1e-12);
  // The normal velocity p = u2 + w3 x - w1 z at the third corner (1, h): c3.
  EXPECT_NEAR(ELMWRK.VEL1(2) - ELMWRK.VEL2(1) * h, c3, 1e-12);
}

TEST_F(Triangle, DryTriangleAfterAWetOneDumpsNoAddedMass) {
  // A wet triangle's added mass and loads, then a dry triangle: its page of
  // the diagnostics shows zero ADDL, AMIL and ADDG and no velocities.
  tw::test::RunDir dir{"tria_dump"};
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NPRT, dir / "print.txt"), 0);
  TIMCOM.IPGFST = 1;
  STSCOM.UCURY = 1.0;
  STSCOM.STSVEL(4, 1) = 0.3;
  const int wet = tria({{{0, 0, -5}, {4, 0, -5}, {1, 0, -3}}});
  const int dry = tria({{{0, 0, 5}, {4, 0, 5}, {1, 0, 3}}});
  EXPECT_EQ(run(wet), 8);
  ASSERT_GT(FRCWRK.ADDL(2, 2), 0.0);
  ASSERT_NE(ELMWRK.AMIL()(3), 0.0);  // the gyroscopic term of the roll
  trace("DUMP    ", {0});
  EXPECT_EQ(run(dry), 7);
  DUMP(dry, 1, 7);
  tw::units::close_all();
  const auto lines = tw::test::read_lines(dir / "print.txt");
  tw::test::expect_zero_load_tables(lines);
  const auto vel = tw::test::find_line(lines, "VELOCITY(LOC ORGN)");
  ASSERT_NE(vel, std::string::npos);
  std::istringstream in(lines[vel].substr(19));
  for (double x = 0.0; in >> x;) EXPECT_EQ(x, 0.0) << lines[vel];
}

TEST_F(Triangle, TracesOfTheCornersTheAxesAndTheWaves) {
  // HLTRIA at level 2: its name, the corners, heights and wet centre;
  // CLTRIA at level 3: its name, GCA and the wave kinematics.  Without an
  // entry (level 0) neither prints.
  tw::test::one_deep_wave(0.5, 8.0);
  const int iel = tria({{{0, 0, -5}, {4, 0, -5}, {1, 0, -3}}});
  EXPECT_TRUE(tw::test::lines_printed_on(UNITCOM.NTRC, [&] { run(iel); }).empty());
  trace("HLTRIA  ", {2});
  trace("CLTRIA  ", {3});
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [&] { run(iel); });
  for (const char* label : {" *HLTRIA  *", " COORDS", " ZHGHT ", " CNTRDS", " AREA*V", " X/Y/ZB", " *CLTRIA  *",
                            " GCA   ", " GLOBAL WAVE VEL/ACCG", " LOCAL  WAVE VEL/ACCG"})
    EXPECT_EQ(tw::test::count_lines_with(lines, label), 1) << label;
}

}  // namespace
