// The rocker arm turning by itself: the rotation's integration between its
// bounds, the arm's plate box against Archimedes, and the arm pivoting on
// its pin under its own weight (I_pin alpha = m g l) until it rests at its
// limit.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/eqmcom.h"
#include "common/eqmwrk.h"
#include "common/frccom.h"
#include "common/geocom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/sizcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "hydro/plate.h"
#include "launch/launch.h"
#include "launch/launch_fixture.h"
#include "launch/rocker_kinematics.h"
#include "launch/rocker_model.h"
#include "model/model_rules.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"

namespace {

using tw::test::LaunchTest;

// ---- The rotation between its bounds ----

struct Bound {
  const char* name;
  int itrvon, itrvup, itrvlo, ncnpt;
  double x;                     ///< the angle the predictor reaches (from rest, a = 0)
  double want;                  ///< ROKROT after the bounds
  int want_up, want_lo, want_sp;
};

void PrintTo(const Bound& b, std::ostream* os) { *os << b.name; }

class RotationBounds : public LaunchTest, public ::testing::WithParamInterface<Bound> {};

constexpr double kLimit = 0.3;

TEST_P(RotationBounds, AfterThePredictor) {
  const Bound b = GetParam();
  TRVCOM.ITRVON = b.itrvon;
  TRVCOM.ITRVUP = b.itrvup;
  TRVCOM.ITRVLO = b.itrvlo;
  TRVCOM.RKANGS = kLimit;
  TIMCOM.NCNPT = b.ncnpt;
  LSTCOM.DT(4) = 0.1;
  LSTCOM.NBACK = 1;
  ROKCOM.ROKROT = b.x;
  INTTRV();
  EXPECT_EQ(ROKCOM.ROKROT, b.want);
  EXPECT_EQ(TRVCOM.ITRVUP, b.want_up);
  EXPECT_EQ(TRVCOM.ITRVLO, b.want_lo);
  EXPECT_EQ(TRVCOM.ITRVSP, b.want_sp);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RotationBounds,
    ::testing::Values(Bound{"BelowZero", 1, 0, 0, 1, -0.01, 0.0, 1, 1, 0},
                      Bound{"BelowZeroSeparated", 1, 0, 0, 0, -0.01, 0.0, 1, 1, 1},
                      Bound{"LeavesZeroAfterSeparation", 1, 1, 1, 0, 0.02, 0.02, 1, 1, 0},
                      Bound{"LeavesZeroInContact", 1, 1, 1, 1, 0.02, 0.02, 0, 0, 0},
                      Bound{"PastTheLimit", 1, 0, 0, 1, kLimit + 0.01, kLimit, 1, 0, 0},
                      Bound{"HeldJustBelowTheLimit", 1, 1, 0, 1, kLimit - 0.5e-5, kLimit, 1, 0, 0},
                      Bound{"ReleasedBelowTheBand", 1, 1, 0, 1, kLimit - 2.0e-5, kLimit - 2.0e-5, 0, 0, 0},
                      Bound{"NotHeldWhenNotResting", 1, 0, 0, 1, kLimit - 0.5e-5, kLimit - 0.5e-5, 0, 0, 0},
                      Bound{"NoLimitsKeepANegativeAngle", 0, 0, 0, 1, -0.01, -0.01, 0, 1, 0}),
    [](const ::testing::TestParamInfo<Bound>& i) { return std::string(i.param.name); });

// Constant angular acceleration over a step: the two stages give
// v1 = v0 + a h and x1 = x0 + v0 h + a h^2 / 2 exactly; a rotation resting
// at its limit is left alone by the corrector.
TEST_F(LaunchTest, RotationTwoStagesAndRestingCorrector) {
  const double h = 0.25, x0 = 0.1, v0 = 0.2, a = 0.8;
  LSTCOM.DT(4) = h;
  TRVCOM.ITRVON = 1;
  TRVCOM.RKANGS = 1.0;
  TIMCOM.NCNPT = 1;
  ROKCOM.ROKROT = x0;
  ROKCOM.ROKVEL = v0;
  ROKCOM.ROKACC = a;
  LSTCOM.NBACK = 1;
  INTTRV();
  LSTCOM.NBACK = 0;
  INTTRV();
  EXPECT_NEAR(ROKCOM.ROKVEL, v0 + a * h, 1e-15);
  EXPECT_NEAR(ROKCOM.ROKROT, x0 + v0 * h + a * h * h / 2.0, 1e-15);

  TRVCOM.ITRVUP = 1;
  ROKCOM.ROKACC = 5.0;
  INTTRV();
  EXPECT_NEAR(ROKCOM.ROKVEL, v0 + a * h, 1e-15);
  EXPECT_NEAR(ROKCOM.ROKROT, x0 + v0 * h + a * h * h / 2.0, 1e-15);
}

// ---- The plate box of an arm segment ----

class RockerBox : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    // One arm of three points along a level barge track whose origin lies
    // 20 below the water; the rocker system placed where the model is.
    ROKCOM.NRKMAS = 1;
    ROKCOM.NRKXS(1) = 3;
    const double x[3] = {0.0, 4.0, 10.0};
    for (int j = 1; j <= 3; ++j) {
      ROKCOM.rkpt(1, j, 1) = x[j - 1];
      ROKCOM.rkpt(3, j, 1) = h * w;
      ROKCOM.rkpt(4, j, 1) = h;
      ROKCOM.rkpt(5, j, 1) = w;
      ROKCOM.rkpt(6, j, 1) = 1.2;
      ROKCOM.rkpt(7, j, 1) = 1.5;
    }
    for (int i = 1; i <= 3; ++i) LGECOM.BTDC(i, i) = 1.0;
    LGECOM.BTORG(3) = -20.0;
    LGECOM.BTORG(1) = 3.0;
    for (int i = 1; i <= 3; ++i) {
      ROKCOM.ROKMAT(i, i) = 1.0;
      ROKCOM.ROKREF(i) = ROKCOM.ROKPOS(i) = 1.0;
    }
  }
  const double h = 2.0, w = 1.5;

  /// Every plate from FIRST to the top of the table: its normal (B - A) x
  /// (C - A) points away from the box's centre C.
  static void expect_outward(int first, const std::array<double, 3>& centre) {
    for (int e = first; e <= SizCom::MAXELE; ++e) {
      EXPECT_EQ(ELMCOM.ELMTOP(6, e), ELT_QPPL);
      EXPECT_EQ(ELMCOM.ELMTOP(5, e), SizCom::MAXGEO);
      double c[4][3], mid[3] = {0.0, 0.0, 0.0};
      for (int k = 0; k < 4; ++k) {
        const int n = ELMCOM.ELMTOP(k + 1, e);
        c[k][0] = NODCOM.NODX(n);
        c[k][1] = NODCOM.NODY(n);
        c[k][2] = NODCOM.NODZ(n);
        for (int i = 0; i < 3; ++i) mid[i] += c[k][i] / 4.0;
      }
      double u[3], v[3], nrm[3], out[3];
      for (int i = 0; i < 3; ++i) {
        u[i] = c[1][i] - c[0][i];
        v[i] = c[2][i] - c[0][i];
        out[i] = mid[i] - centre[static_cast<std::size_t>(i)];
      }
      VECCRS(u, v, nrm);
      double dot = 0.0;
      VECDOT(nrm, out, dot, 3);
      EXPECT_GT(dot, 0.0) << "plate " << e;
    }
  }

  /// The plates of every segment loaded; HSTF their hydrostatic sum.
  std::vector<int> load_arm() {
    ZERACC();
    std::vector<int> firsts;
    for (int j = 1; j <= 2; ++j) {
      int arm = 1, seg = j, e1 = 0;
      CRQPPL(arm, seg, e1);
      firsts.push_back(e1);
      for (int p = e1; p <= SizCom::MAXELE; ++p) {
        int istat = 0;
        double zmax = 0.0, zmin = 0.0;
        HLPPPL(4, p, istat, zmax, zmin, 1, 1);
      }
    }
    return firsts;
  }
};

// A closed submerged box displaces rho g L h w upward and no net horizontal
// force or moment about its centre; the first segment carries the front
// cap (five plates), the last the rear one; every plate's normal (B - A) x
// (C - A) of its corners points out of the box.
TEST_F(RockerBox, ClosedBoxBuoyancyAndOutwardNormals) {
  const std::vector<int> firsts = load_arm();
  EXPECT_EQ(firsts[0], SizCom::MAXELE - 4);
  EXPECT_EQ(firsts[1], SizCom::MAXELE - 4);
  const double b = PHYCOM.RHOW * PHYCOM.GRAV * 10.0 * h * w;
  EXPECT_NEAR(FRCCOM.HSTF(3), b, 1e-6 * b);
  EXPECT_NEAR(FRCCOM.HSTF(1), 0.0, 1e-6 * b);
  EXPECT_NEAR(FRCCOM.HSTF(2), 0.0, 1e-6 * b);

  // The last segment's plates: the box from x 4 to 10.
  expect_outward(firsts[1], {3.0 + 7.0, 0.0, -20.0 - h / 2.0});
  EXPECT_EQ(GEOCOM.GEOPAR(SizCom::MAXGEO, 6), 1.2);
  EXPECT_EQ(GEOCOM.GEOPAR(SizCom::MAXGEO, 7), 1.5);
  // The model's rows stop below the six the box may take.
  EXPECT_LT(tw::model::kElementRoom, SizCom::MAXELE - 5);
}

// An area value of twice h w doubles both the height and the width; without
// h w the section is not scaled; a one-segment arm carries both caps.
TEST_F(RockerBox, SectionScalingAndOneSegmentArm) {
  ROKCOM.NRKXS(1) = 2;
  ROKCOM.rkpt(3, 1, 1) = 2.0 * h * w;
  int arm = 1, seg = 1, e1 = 0;
  CRQPPL(arm, seg, e1);
  EXPECT_EQ(e1, SizCom::MAXELE - 5);
  expect_outward(e1, {3.0 + 2.0, 0.0, -20.0 - h});
  const int top = SizCom::MAXNOD;
  // Corner 3 at point 1 is (x1, -w/2, -h) scaled twice; corner 7 at point 2 is not.
  EXPECT_DOUBLE_EQ(NODCOM.NODY(top - 5), -w);
  EXPECT_DOUBLE_EQ(NODCOM.NODZ(top - 5), -20.0 - 2.0 * h + STSCOM.STSREF(3, 2));
  EXPECT_DOUBLE_EQ(NODCOM.NODZ(top - 1), -20.0 - h);
  ROKCOM.rkpt(4, 1, 1) = 0.0;
  CRQPPL(arm, seg, e1);
  EXPECT_DOUBLE_EQ(NODCOM.NODZ(top - 5), -20.0);
  ROKCOM.NRKMAS = 0;
  CRQPPL(arm, seg, e1);
  EXPECT_EQ(e1, 0);
}

// ---- The arm pivoting on its pin ----

// The jacket has separated; the barge floats level, 1e4 times heavier than
// the dry arm of mass m on it.  The arm rests at half its limit angle with
// its centre of gravity a lever l ahead of the pin (horizontal) and turns
// under its weight: I_pin alpha = m g l, I_pin = I_c + m |r|^2 about the pin.
class RockerPivot : public LaunchTest {
 protected:
  const double m = 2.0e4, ic = 3.0e5, limit = 0.4;
  const double rx = 6.0, rz = -2.0;  // the arm's centre from the pin at zero rotation
  void SetUp() override {
    LaunchTest::SetUp();
    const double big[6] = {1.0e13, 0.0, 0.0, 1.0e13, 0.0, 1.0e13};
    const double unit[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 1.0};
    place(1, 1.0, unit);
    place(2, 1.0e4 * m, big);
    LSTCOM.INTSCH = 1;
    LSTCOM.DT(4) = 0.02;
    TIMCOM.NCNPT = 0;
    optflg(OPT_CGAS) = 1;
    LGECOM.IROCKR = 1;
    ROKCOM.NROKIN = 2;
    ROKCOM.NRKMAS = 1;
    for (int i = 1; i <= 3; ++i) LGECOM.BTDC(i, i) = 1.0;
    LGECOM.RPNPOS(1, 1) = 30.0;
    LGECOM.RPNPOS(3, 1) = 4.0;
    ROKCOM.ROKREF(1) = 30.0 + rx;
    ROKCOM.ROKREF(3) = 4.0 + rz;
    ROKCOM.ROKSMT.fill(0.0);
    for (int i = 1; i <= 3; ++i) ROKCOM.ROKSMT(i, i) = m;
    ROKCOM.ROKSMT(4, 4) = ROKCOM.ROKSMT(6, 6) = 1.0e5;
    ROKCOM.ROKSMT(5, 5) = ic;
    TRVCOM.ITRVON = 1;
    TRVCOM.NRKPIN = 1;
    TRVCOM.RKANGS = limit;
    ROKCOM.ROKROT = 0.5 * limit;
    CPVROK();
  }
  double i_pin() const { return ic + m * (rx * rx + rz * rz); }
  /// The horizontal lever of the arm's centre ahead of the pin.
  static double lever() { return ROKCOM.POSNRP(1) - LSTCOM.RPAORG(1); }

  /// One pass: the structures' equations (no loads; the barge's weight
  /// borne by the water), the rocker's sums, the equations, the solution,
  /// the rocker's reaction; then the stage integrated.
  static void pass() {
    EQMCOM.STRLHS.fill(0.0);
    ZERDBL(SOLCOM.TOTF.view(), 18);
    STFWRK.RKMASS.fill(0.0);
    STFWRK.RKLOAD.fill(0.0);
    EQMWRK.RKCPL.fill(0.0);
    EQMWRK.RPRHS = 0.0;
    for (int is = 1; is <= 2; ++is) {
      for (int k = 1; k <= 3; ++k) {
        EQMCOM.STRLHS(6 * is - 6 + k, 6 * is - 6 + k) = STSCOM.STRMAS(is);
        EQMCOM.STRLHS(6 * is - 3 + k, 6 * is - 3 + k) = STSCOM.STRINR(k == 1 ? 1 : k == 2 ? 4 : 6, is);
      }
    }
    ZERFRC();
    ZERACC();
    SUMFAM(4, 1);
    APPBC();
    int neq = 0;
    APPCON(neq);
    SOLVEG(EQMCOM.EQMLHS, EQMCOM.EQMRHS, neq, UNITCOM.NPRT, UNITCOM.NFATAL);
    CPYDBL(tw::DRef(SOLCOM.TOTF), tw::CRef(EQMCOM.EQMRHS), 12);
    CRREAC();
    CLOCSY();
    CPYSTA();
    INTEG();
    UPDORI();
    INTTRV();
    CPVROK();
  }
};

TEST_F(RockerPivot, TurnsUnderItsWeightThenRestsAtItsLimit) {
  const double want = m * PHYCOM.GRAV * lever() / i_pin();
  ASSERT_GT(lever(), 0.0);
  pass();
  ASSERT_EQ(UNITCOM.NFATAL, 0);
  // The barge's recoil takes about 1e-4 of it.
  EXPECT_NEAR(ROKCOM.ROKACC, want, 1e-3 * want);
  EXPECT_NEAR(STFWRK.RKMASS(5, 5), i_pin(), 1e-9 * i_pin());

  // Stepping on, the arm reaches its limit and stays there.
  bool reached = false;
  for (int pass_no = 0; pass_no < 400; ++pass_no) {
    pass();
    ASSERT_EQ(UNITCOM.NFATAL, 0);
    EXPECT_LE(ROKCOM.ROKROT, limit);
    if (TRVCOM.ITRVUP == 1 && !reached) reached = true;
    if (reached) {
      EXPECT_EQ(ROKCOM.ROKROT, limit) << pass_no;
      EXPECT_EQ(TRVCOM.ITRVUP, 1) << pass_no;
    }
  }
  EXPECT_TRUE(reached);
}

}  // namespace
