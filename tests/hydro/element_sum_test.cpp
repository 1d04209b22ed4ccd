// Summation of a non-tube element: the transformation to global axes about
// the structure's reference point, the centrifugal, gyroscopic and wave
// terms against their closed forms, and the structure's sums.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "hydro/element_sum.h"
#include "support/run_dir.h"
#include "support/unit_files.h"

namespace {

constexpr double kTol = 1e-12;

class ElementSum : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
    for (int i = 1; i <= 3; ++i) ELMWRK.TLOC(i, i) = 1.0;
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }
  // Local axes turned by ANG about z (rows the local axes in global coordinates).
  static void turn_about_z(double ang) {
    const double c = std::cos(ang), s = std::sin(ang);
    ELMWRK.TLOC.fill(0.0);
    ELMWRK.TLOC(1, 1) = c;
    ELMWRK.TLOC(1, 2) = s;
    ELMWRK.TLOC(2, 1) = -s;
    ELMWRK.TLOC(2, 2) = c;
    ELMWRK.TLOC(3, 3) = 1.0;
  }
  static void set_rcg(double x, double y, double z) {
    ELMWRK.RCG(1) = x;
    ELMWRK.RCG(2) = y;
    ELMWRK.RCG(3) = z;
  }
  static void trace_entry(int level, int second) {
    optflg(OPT_TRCE) = 1;
    TRCCOM.NTRACE = 1;
    TRCCOM.TRNAME(1) = "SSGNRL  ";
    TRCCOM.ITRACE(1, 1) = level;
    TRCCOM.ITRACE(2, 1) = second;
  }
  // Skew matrix entry (i, j) of r: S w = w x r.
  static double skew(const double r[3], int i, int j) {
    const double s[3][3] = {{0, r[2], -r[1]}, {-r[2], 0, r[0]}, {r[1], -r[0], 0}};
    return s[i - 1][j - 1];
  }
};

TEST_F(ElementSum, AddedMassOfAPlateNormalToItsAxes) {
  // ADDL(2,2) = m alone, TLOC = I, RCG = 0: ADDG(2,2) = m and nothing else.
  const double m = 3.5;
  FRCWRK.ADDL(2, 2) = m;
  tw::elem::form_gca();
  SSGNRL(1, 1);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(ELMWRK.ADDG(i, j), i == 2 && j == 2 ? m : 0.0, kTol) << i << j;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_DOUBLE_EQ(HYDCOM.ADDM(i, j), ELMWRK.ADDG(i, j));
}

TEST_F(ElementSum, AddedMassMovedByTheLeverArm) {
  // A point added mass m I at P seen from G = P + RCG: the rigid-body
  // transfer [I 0; S I] M [I S^T; 0 I] gives the blocks m I, m S^T, m S and
  // m S S^T, S w = w x RCG.  Turned local axes leave an isotropic mass alone.
  const double m = 2.0, r[3] = {1.5, -2.0, 0.75};
  turn_about_z(0.4);
  set_rcg(r[0], r[1], r[2]);
  for (int i = 1; i <= 3; ++i) FRCWRK.ADDL(i, i) = m;
  tw::elem::form_gca();
  SSGNRL(1, 1);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      double sst = 0.0;
      for (int k = 1; k <= 3; ++k) sst += skew(r, i, k) * skew(r, j, k);
      EXPECT_NEAR(ELMWRK.ADDG(i, j), i == j ? m : 0.0, kTol);
      EXPECT_NEAR(ELMWRK.ADDG(i + 3, j), m * skew(r, i, j), kTol) << i << j;
      EXPECT_NEAR(ELMWRK.ADDG(i, j + 3), m * skew(r, j, i), kTol) << i << j;
      EXPECT_NEAR(ELMWRK.ADDG(i + 3, j + 3), m * sst, kTol) << i << j;
    }
}

TEST_F(ElementSum, AtRestNoCentrifugalOrGyroscopicTerm) {
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) FRCWRK.ADDL(i, j) = (i == j ? 4.0 : 0.5);
  set_rcg(3.0, 1.0, -2.0);
  const double amil[6] = {1, 2, 3, 4, 5, 6};
  for (int k = 1; k <= 6; ++k) ELMWRK.AMIL()(k) = amil[k - 1];
  tw::elem::form_gca();
  SSGNRL(1, 1);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(ELMWRK.CFGG()(k), 0.0);
    EXPECT_EQ(ELMWRK.AMIL()(k), amil[k - 1]);
  }
}

TEST_F(ElementSum, CentrifugalForceOfTheAddedMass) {
  // The structure turns at Omega about z; P lies r from G in x.  The added
  // mass m at P is pulled round by -m Omega^2 r toward G; its inertial force
  // on the body is m Omega^2 r outward, with no moment about G.
  const double m = 5.0, w = 0.3, r = 4.0;
  for (int i = 1; i <= 3; ++i) FRCWRK.ADDL(i, i) = m;
  set_rcg(-r, 0.0, 0.0);  // RCG = G - P
  FRCWRK.WSTR(3) = w;
  tw::elem::form_gca();
  SSGNRL(1, 1);
  const double want[6] = {m * w * w * r, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(ELMWRK.CFGG()(k), want[k - 1], kTol) << k;
  // Omega x RCG stays in VWL.
  EXPECT_NEAR(ELMWRK.VWL(2), -w * r, kTol);
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(FRCCOM.CFGF(k), want[k - 1], kTol);
}

TEST_F(ElementSum, MunkMomentOfATranslatingBody) {
  // Kirchhoff's equations in steady translation u = U (cos b, sin b, 0) with
  // added masses m1, m2: no force, the moment -u x (M u), about z
  // U^2 cos b sin b (m1 - m2).  The -1 switch of the TRACE entry keeps AMIL
  // as the Morison routine left it.
  const double m1 = 2.0, m2 = 7.0, u = 1.5, b = 0.6;
  FRCWRK.ADDL(1, 1) = m1;
  FRCWRK.ADDL(2, 2) = m2;
  ELMWRK.VEL1(1) = u * std::cos(b);
  ELMWRK.VEL1(2) = u * std::sin(b);
  tw::elem::form_gca();
  SSGNRL(1, 1);
  const double mz = u * u * std::cos(b) * std::sin(b) * (m1 - m2);
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(ELMWRK.AMIL()(k), k == 6 ? mz : 0.0, kTol) << k;
  EXPECT_NEAR(FRCCOM.AMIF(6), mz, kTol);

  ELMWRK.AMIL()(6) = 0.25;
  trace_entry(0, -1);
  SSGNRL(1, 1);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(ELMWRK.AMIL()(k), k == 6 ? 0.25 : 0.0) << k;
  EXPECT_EQ(ELMWRK.AMIG()(6), 0.25);
}

TEST_F(ElementSum, StillWaterLeavesTheWaveSumsAlone) {
  for (int k = 1; k <= 6; ++k) {
    STFWRK.FRKF(k) = 10.0 + k;
    STFWRK.WVIF(k) = 20.0 + k;
    FRCWRK.FRKL(k) = 1.0;
    FRCWRK.WVIL(k) = 1.0;
  }
  ELMWRK.HSTL()(3) = 1000.0;
  ELMWRK.ACCL(1) = 0.5;
  FRCWRK.ADDL(1, 1) = 3.0;
  tw::elem::form_gca();
  SSGNRL(1, 1);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(FRCWRK.FRKL(k), 0.0);
    EXPECT_EQ(FRCWRK.WVIL(k), 0.0);
    EXPECT_EQ(STFWRK.FRKF(k), 10.0 + k);
    EXPECT_EQ(STFWRK.WVIF(k), 20.0 + k);
  }
}

TEST_F(ElementSum, WaveForcesAtTheCentreOfBuoyancy) {
  // Displaced mass rho V = |HSTL| / g under the wave acceleration a: FRKL =
  // rho V a, acting at the centre of buoyancy b (from P); WVIL = ADDL a at
  // the same point.  Local axes turned about z, the structure at O = G.
  WAVCOM.NWAVE = 1;
  const double g = PHYCOM.GRAV, rhov = 800.0, ma = 300.0;
  const double o[3] = {10.0, -4.0, -1.0}, p[3] = {12.0, -3.0, -6.0}, cb[3] = {13.0, -2.0, -5.5};
  for (int c = 1; c <= 3; ++c) STSCOM.STSPOS(c, 1) = o[c - 1];
  set_rcg(o[0] - p[0], o[1] - p[1], o[2] - p[2]);
  CUTCOM.XB = cb[0];
  CUTCOM.YB = cb[1];
  ELMWRK.ETAC = 0.2;
  CUTCOM.ZB = cb[2] - ELMWRK.ETAC;  // from the local surface
  const double ang = 0.7;
  turn_about_z(ang);
  ELMWRK.HSTL()(3) = rhov * g;
  const double acc[3] = {0.3, -0.2, 0.1};
  for (int c = 1; c <= 3; ++c) ELMWRK.ACCL(c) = acc[c - 1];
  FRCWRK.ADDL(2, 2) = ma;
  tw::elem::form_gca();
  SSGNRL(1, 1);

  // b in local axes.
  const double bg[3] = {cb[0] - p[0], cb[1] - p[1], cb[2] - p[2]};
  const double b[3] = {std::cos(ang) * bg[0] + std::sin(ang) * bg[1], -std::sin(ang) * bg[0] + std::cos(ang) * bg[1],
                       bg[2]};
  auto cross = [](const double x[3], const double y[3], int k) {
    const int i = k % 3, j = (k + 1) % 3;
    return x[i] * y[j] - x[j] * y[i];
  };
  const double f[3] = {rhov * acc[0], rhov * acc[1], rhov * acc[2]};
  const double fw[3] = {0.0, ma * acc[1], 0.0};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(FRCWRK.FRKL(k + 1), f[k], 1e-9);
    EXPECT_NEAR(FRCWRK.FRKL(k + 4), cross(b, f, k + 1), 1e-9) << k;
    EXPECT_NEAR(FRCWRK.WVIL(k + 1), fw[k], 1e-9);
    EXPECT_NEAR(FRCWRK.WVIL(k + 4), cross(b, fw, k + 1), 1e-9) << k;
  }
  // The global Froude-Krylov force acts at the centre of buoyancy: its
  // moment about G is (B - G) x F.
  const double fg[3] = {FRCWRK.FRKG(1), FRCWRK.FRKG(2), FRCWRK.FRKG(3)};
  const double rb[3] = {cb[0] - o[0], cb[1] - o[1], cb[2] - o[2]};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(FRCWRK.FRKG(k + 4), cross(rb, fg, k + 1), 1e-9) << k;
    EXPECT_DOUBLE_EQ(STFWRK.FRKF(k + 4), FRCWRK.FRKG(k + 4));
  }

  // No wetted volume: no Froude-Krylov force, the wave inertia stays.
  ELMWRK.HSTL()(3) = 0.0;
  SSGNRL(1, 1);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(FRCWRK.FRKL(k), 0.0);
  EXPECT_NEAR(FRCWRK.WVIL(2), ma * acc[1], 1e-12);
}

TEST_F(ElementSum, LocalLoadsTurnedAndMovedToTheReferencePoint) {
  // A vertical force F at P, x from G: about G the moment (x, 0, 0) x F.
  const double f = 1000.0, x = 3.0;
  set_rcg(-x, 0.0, 0.0);
  ELMWRK.HSTL()(3) = f;
  ELMWRK.DRGL()(2) = f;  // along local y, turned by 90 degrees to global -x
  turn_about_z(M_PI / 2);
  tw::elem::form_gca();
  SSGNRL(2, 1);
  const double hstg[6] = {0, 0, f, 0, -x * f, 0};
  const double drgg[6] = {-f, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(ELMWRK.HSTG()(k), hstg[k - 1], 1e-9) << k;
    EXPECT_NEAR(FRCCOM.HSTF(k), hstg[k - 1], 1e-9) << k;
    EXPECT_NEAR(ELMWRK.DRGG()(k), drgg[k - 1], 1e-9) << k;
    EXPECT_NEAR(FRCCOM.DRGF(k), drgg[k - 1], 1e-9) << k;
  }
  // Sums only add.
  SSGNRL(2, 1);
  EXPECT_NEAR(FRCCOM.HSTF(3), 2 * f, 1e-9);
}

TEST_F(ElementSum, TraceNamesTheElementAndItsType) {
  tw::test::RunDir dir{"ssgnrl"};
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NTRC, dir / "trace.txt"), 0);
  ELMCOM.ELMTOP(6, 7) = 12;
  ELMWRK.HSTL()(3) = 12.5;
  trace_entry(2, 0);
  tw::elem::form_gca();
  SSGNRL(1, 7);
  tw::units::close_all();
  const auto lines = tw::test::read_lines(dir / "trace.txt");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], " *SSGNRL  *");
  EXPECT_EQ(lines[1], " ELEMNT       7 TRAP");
  EXPECT_EQ(lines[2], " HSTL    0.0000000E+00  0.0000000E+00  1.2500000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00");
  // The matrix: its label, then one column a line.
  const auto at = tw::test::find_line(lines, " ADDL  ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(lines[at], " ADDL  ");
  EXPECT_EQ(lines.size(), at + 7);
  EXPECT_EQ(tw::test::count_lines_with(lines, " HSTG  "), 0);
}

}  // namespace
