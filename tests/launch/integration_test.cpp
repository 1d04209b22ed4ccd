// Time integration and orientation update of the launch.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>

#include "common/intwrk.h"
#include "common/lgecom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/timcom.h"
#include "launch/launch.h"
#include "launch/launch_fixture.h"

namespace {

using tw::test::LaunchTest;

const double kUnitInertia[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 1.0};

class Integ : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    place(1, 1.0, kUnitInertia);
    LSTCOM.INTSCH = 1;
  }
  // One stage with the solved acceleration A in every freedom of structure 1.
  static void stage(double a) {
    for (int k = 1; k <= 6; ++k) SOLCOM.TOTF(k) = a;
    INTEG();
  }
  // One stage for freedom 1 only, with the position carried by the caller
  // (the orientation update would add DELU).
  static double stage_x(double a, double& x) {
    SOLCOM.TOTF(1) = a;
    INTEG();
    x = x + LSTCOM.DELU(1, 1);
    return x;
  }
};

// Constant a over a step: v1 = v0 + a h and dx = v0 h + a h^2/2 exactly; an
// acceleration that changes linearly, a1 = a0 + j h, is integrated exactly
// too: v1 = v0 + a0 h + j h^2/2, dx = v0 h + a0 h^2/2 + j h^3/6.
TEST_F(Integ, PredictorCorrectorIsExactForConstantAndLinearAcceleration) {
  struct Case {
    double a0, a1;
  };
  const double h = 0.05, v0 = 2.0;
  for (const Case c : {Case{3.0, 3.0}, Case{-9.81, -9.81}, Case{1.5, 1.5 + 4.0 * h}, Case{2.0, 2.0 - 7.0 * h}}) {
    LSTCOM.DT.fill(h);
    LSTCOM.TIMNOW = 10.0;
    LSTCOM.NBACK = 0;
    STSCOM.STSVEL(1, 1) = v0;
    stage(c.a0);
    EXPECT_EQ(LSTCOM.NBACK, 1);
    const double dx_pred = LSTCOM.DELU(1, 1);
    EXPECT_DOUBLE_EQ(INTWRK.ADTSTR(1, 1), c.a0 * h);
    EXPECT_DOUBLE_EQ(LSTCOM.TIMNOW, 10.0) << "no time advance in the predictor";
    stage(c.a1);
    EXPECT_EQ(LSTCOM.NBACK, 0);
    const double j = (c.a1 - c.a0) / h;
    EXPECT_NEAR(STSCOM.STSVEL(1, 1), v0 + c.a0 * h + j * h * h / 2.0, 1e-15 * 10.0) << c.a0 << " " << c.a1;
    EXPECT_NEAR(dx_pred + LSTCOM.DELU(1, 1), v0 * h + c.a0 * h * h / 2.0 + j * h * h * h / 6.0, 1e-16 * 10.0);
    EXPECT_DOUBLE_EQ(STSCOM.STSACC(1, 1), c.a1);
    EXPECT_DOUBLE_EQ(LSTCOM.TIMNOW, 10.0 + h);
  }
}

TEST_F(Integ, PredictorKeepsTheHistoriesAndTheErrorIndicator) {
  const double h = 0.1;
  LSTCOM.DT.fill(h);
  LSTCOM.ACCHIS(1, 2) = 1.0;  // freedom 2 of structure 1: older, newer accelerations
  LSTCOM.ACCHIS(2, 2) = 2.0;
  LSTCOM.POSHIS(2, 2) = 7.0;
  STSCOM.STSPOS(2, 1) = 8.0;
  STSCOM.STSVEL(2, 1) = 0.5;
  stage(4.0);
  EXPECT_DOUBLE_EQ(LSTCOM.ERRPOS(2, 1), h * h / 24.0 * (2.0 * 2.0 - 1.0 - 4.0));
  EXPECT_EQ(LSTCOM.ACCHIS(1, 2), 2.0);
  EXPECT_EQ(LSTCOM.ACCHIS(2, 2), 4.0);
  EXPECT_EQ(LSTCOM.POSHIS(1, 2), 7.0);
  EXPECT_EQ(LSTCOM.POSHIS(2, 2), 8.0);
  EXPECT_EQ(LSTCOM.VELHIS(2, 2), 0.5) << "the velocity before the stage";
  EXPECT_DOUBLE_EQ(SOLCOM.TOTF(2), 4.0 * h) << "the solution word holds a h";
  // The step history shifts once, in the corrector.
  LSTCOM.DT(4) = 0.2;
  LSTCOM.DT(3) = 0.3;
  stage(4.0);
  EXPECT_EQ(LSTCOM.DT(2), 0.3);
  EXPECT_EQ(LSTCOM.DT(3), 0.2);
}

// x'' = -w^2 x with the accelerations taken at each stage's position.  The
// step map on (x, v) is linear; its eigenvalues r exp(+-i theta) give the
// period ratio 2 pi / (theta / h) / (2 pi / w) = 1 + (wh)^2/24 and the
// amplitude loss per cycle 1 - r^(2 pi / theta) = (pi/12)(wh)^3 to leading order.
TEST_F(Integ, HarmonicOscillatorPeriodAndAmplitudeLossFollowTheLeadingTerms) {
  const double w = 2.0;
  for (double wh : {0.02, 0.05, 0.1, 0.14}) {
    const double h = wh / w;
    LSTCOM.DT.fill(h);
    // Columns of the step map from the unit states.
    double map[2][2];
    for (int col = 0; col < 2; ++col) {
      double x = col == 0 ? 1.0 : 0.0;
      STSCOM.STSVEL(1, 1) = col == 0 ? 0.0 : 1.0;
      LSTCOM.NBACK = 0;
      const double x0 = x;
      stage_x(-w * w * x0, x);
      stage_x(-w * w * x, x);
      map[0][col] = x;
      map[1][col] = STSCOM.STSVEL(1, 1);
    }
    const double tr = map[0][0] + map[1][1];
    const double det = map[0][0] * map[1][1] - map[0][1] * map[1][0];
    const std::complex<double> lambda = (tr + std::sqrt(std::complex<double>(tr * tr - 4.0 * det))) / 2.0;
    const double theta = std::fabs(std::arg(lambda));
    const double steps = 2.0 * M_PI / theta;
    const double period_ratio = steps * h * w / (2.0 * M_PI);
    const double loss = 1.0 - std::pow(std::abs(lambda), steps);
    const double want_period = 1.0 + wh * wh / 24.0;
    const double want_loss = M_PI / 12.0 * wh * wh * wh;
    EXPECT_NEAR(period_ratio - 1.0, want_period - 1.0, 0.01 * (want_period - 1.0)) << "wh " << wh;
    EXPECT_NEAR(loss, want_loss, 0.01 * want_loss) << "wh " << wh;
  }
}

// Scheme 2 under EQON: a freedom whose acceleration changes sign loses its
// velocity and steps back to the estimated equilibrium; the time stays.
TEST_F(Integ, EnergyExtractionSettlesAtTheEquilibriumWithoutAdvancingTime) {
  optflg(OPT_EQON) = 1;
  LSTCOM.INTSCH = 2;
  LSTCOM.DT.fill(0.1);
  LSTCOM.TIMNOW = 3.0;
  double x = 1.0;
  for (int n = 0; n < 200; ++n) {
    stage_x(-x, x);
    EXPECT_EQ(LSTCOM.NBACK, 0);
  }
  EXPECT_LT(std::fabs(x), 1e-12);
  EXPECT_LT(std::fabs(STSCOM.STSVEL(1, 1)), 1e-12);
  EXPECT_EQ(LSTCOM.TIMNOW, 3.0);

  // Without EQON the single stage is an explicit step and the time advances.
  optflg(OPT_EQON) = 0;
  STSCOM.STSVEL(1, 1) = 1.0;
  stage(2.0);
  EXPECT_DOUBLE_EQ(STSCOM.STSVEL(1, 1), 1.2);
  EXPECT_DOUBLE_EQ(LSTCOM.DELU(1, 1), (1.0 + 1.2) * 0.1 / 2.0);
  EXPECT_DOUBLE_EQ(LSTCOM.TIMNOW, 3.1);
}

TEST_F(Integ, SchemesThreeAndFourChangeNothing) {
  for (int scheme : {3, 4}) {
    LSTCOM.INTSCH = scheme;
    LSTCOM.DT.fill(0.1);
    LSTCOM.TIMNOW = 5.0;
    STSCOM.STSVEL(3, 1) = 2.0;
    LSTCOM.DELU(3, 1) = 0.25;
    stage(7.0);
    EXPECT_EQ(LSTCOM.NBACK, 0);
    EXPECT_EQ(LSTCOM.TIMNOW, 5.0);
    EXPECT_EQ(STSCOM.STSVEL(3, 1), 2.0);
    EXPECT_EQ(LSTCOM.DELU(3, 1), 0.25);
    EXPECT_EQ(STSCOM.STSACC(3, 1), 0.0);
  }
}

// A barge hinged to another is integrated at its hinge point and carried to
// its centre rigidly: with a constant angular velocity about z and no
// acceleration, the centre moves with the point's velocity plus w x (G - P).
TEST_F(Integ, HingedBargeMovesRigidlyAboutItsHingePoint) {
  place(2, 1.0, kUnitInertia);
  place(3, 1.0, kUnitInertia);
  ROKCOM.NCONST = 1;
  ROKCOM.IHTYPE(1) = 3;  // rigid: the composite centre is the point
  for (int k = 1; k <= 3; ++k) {
    STSCOM.STSREF(k, 2) = 0.0;
    ROKCOM.HNGCCG(k, 2) = 0.0;
  }
  ROKCOM.HNGCCG(1, 2) = 4.0;  // the point lies 4 along x from the centre (model axes)
  STSCOM.STSVEL(6, 2) = 0.1;
  const double h = 0.5;
  LSTCOM.DT.fill(h);
  LSTCOM.NBACK = 0;
  for (int k = 1; k <= 18; ++k) SOLCOM.TOTF(k) = 0.0;
  INTEG();
  // The point P = (4, 0, 0) moves at Vp = w x (P - G) = (0, 0.4, 0) with the
  // centripetal Ap = w x Vp = (-0.04, 0, 0): P' = P + h Vp + h^2/2 Ap =
  // (3.995, 0.2, 0), and G' = P' - Rz(0.05) (4, 0, 0).
  const double c = std::cos(0.05), s = std::sin(0.05);
  EXPECT_NEAR(LSTCOM.DELU(1, 2), 3.995 - 4.0 * c, 1e-12);
  EXPECT_NEAR(LSTCOM.DELU(2, 2), 0.2 - 4.0 * s, 1e-12);
  EXPECT_NEAR(LSTCOM.DELU(6, 2), 0.05, 1e-15);
  // The centre's velocity: Vp + h Ap - w x d' with d' = Rz (P - G).
  EXPECT_NEAR(STSCOM.STSVEL(1, 2), -0.02 + 0.1 * 4.0 * s, 1e-12);
  EXPECT_NEAR(STSCOM.STSVEL(2, 2), 0.4 - 0.1 * 4.0 * c, 1e-12);
  // Structure 1 is never hinged-integrated.
  EXPECT_EQ(LSTCOM.DELU(1, 1), 0.0);
}

// ---- Orientation update ----------------------------------------------------

// Rodrigues: R = cos t E + (1 - cos t) u u^T + sin t [u]x.
void rodrigues(const double th[3], double r[9]) {
  const double t = std::sqrt(th[0] * th[0] + th[1] * th[1] + th[2] * th[2]);
  const double u[3] = {th[0] / t, th[1] / t, th[2] / t};
  const double c = std::cos(t), s = std::sin(t);
  const double ux[3][3] = {{0, -u[2], u[1]}, {u[2], 0, -u[0]}, {-u[1], u[0], 0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i + 3 * j] = (i == j ? c : 0.0) + (1 - c) * u[i] * u[j] + s * ux[i][j];
}

TEST(RotationIncrement, EqualsRodriguesForRandomVectorsAndTurnsAboutTheGivenAxis) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> d(-1.5, 1.5);
  for (int n = 0; n < 200; ++n) {
    const double th[3] = {d(gen), d(gen), d(gen)};
    double got[9], want[9];
    tw::launch::rotation_increment(th, got);
    rodrigues(th, want);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(got[k], want[k], 1e-14) << n << " " << k;
  }
  struct Case {
    double th[3];
    double want[9];  // column-major
  };
  const double c = std::cos(0.1), s = std::sin(0.1);
  const double e = 5e-7, ce = std::cos(e), se = std::sin(e);
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {{0, 0, 0.1}, {c, s, 0, -s, c, 0, 0, 0, 1}},   // yaw: Rz(0.1)
      {{0.1, 0, 0}, {1, 0, 0, 0, c, s, 0, -s, c}},   // roll: Rx(0.1)
      // A small pitch below the old 1e-6 cut-off turns about -y, not about +x.
      {{0, -e, 0}, {ce, 0, se, 0, 1, 0, -se, 0, ce}},
  };
  for (const Case& k : cases) {
    double got[9];
    tw::launch::rotation_increment(k.th, got);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(got[i], k.want[i], 1e-15) << k.th[0] << k.th[1] << k.th[2] << " " << i;
  }
}

TEST_F(LaunchTest, UpdoriMovesTurnsAndRenewsTheAnglesOfEveryIntegratedStructure) {
  place(1, 1.0, kUnitInertia);
  place(2, 1.0, kUnitInertia);
  for (int is = 1; is <= 2; ++is) {
    LSTCOM.DELU(1, is) = 1.0;
    LSTCOM.DELU(3, is) = -2.0;
    LSTCOM.DELU(5, is) = 0.2;
  }
  // Without CGAS the jacket is left to the rocker kinematics.
  UPDORI();
  EXPECT_EQ(STSCOM.STSPOS(1, 1), 0.0);
  EXPECT_EQ(STSCOM.STSPOS(1, 2), 1.0);
  EXPECT_EQ(STSCOM.STSPOS(3, 2), -2.0);
  EXPECT_NEAR(STSCOM.STSPOS(5, 2), 0.2, 1e-15);
  double t[9];
  tw::test::tmat(2, t);
  EXPECT_NEAR(t[2], -std::sin(0.2), 1e-15) << "x axis tilted down by a positive pitch";
  optflg(OPT_CGAS) = 1;
  UPDORI();
  EXPECT_EQ(STSCOM.STSPOS(1, 1), 1.0);
  EXPECT_NEAR(STSCOM.STSPOS(5, 1), 0.2, 1e-15);
  EXPECT_NEAR(STSCOM.STSPOS(5, 2), 0.4, 1e-15);
}

TEST_F(LaunchTest, AxesStayOrthonormalOverManyStages) {
  place(1, 1.0, kUnitInertia);
  optflg(OPT_CGAS) = 1;
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> d(-0.05, 0.05);
  for (int n = 0; n < 10000; ++n) {
    for (int k = 4; k <= 6; ++k) LSTCOM.DELU(k, 1) = d(gen);
    UPDORI();
  }
  double t[9];
  tw::test::tmat(1, t);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double dot = 0.0;
      for (int k = 0; k < 3; ++k) dot += t[k + 3 * i] * t[k + 3 * j];
      EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
    }
}

// With CGAS and the jacket on the barge the rocker-pin axes follow the
// jacket track direction and the barge track's transverse axis.
TEST_F(LaunchTest, UpdoriRebuildsTheRockerPinAxesFromBothTracks) {
  const double jang[3] = {0.0, 0.1, 0.0}, bang[3] = {0.05, 0.0, 0.0};
  place(1, 1.0, kUnitInertia, jang);
  place(2, 1.0, kUnitInertia, bang);
  optflg(OPT_CGAS) = 1;
  TIMCOM.NCNPT = 1;
  for (int k = 1; k <= 3; ++k) {
    LGECOM.JTDC(k, k) = 1.0;
    LGECOM.BTDC(k, k) = 1.0;
  }
  LGECOM.RPNPOS(1, 2) = 3.0;  // pin 2 at x = 3 of the barge's model
  LGECOM.NRPIN = 2;
  LGECOM.IROLL = 3;
  LGECOM.TRKWID = 10.0;
  STSCOM.STSPOS(3, 2) = -1.0;
  UPDORI();
  double t1[9], t2[9];
  tw::test::tmat(1, t1);
  tw::test::tmat(2, t2);
  // Row 1: the jacket's x axis; row 2: the barge's y axis; row 3 their cross product.
  double row3[3];
  VECCRS(t1, t2 + 3, row3);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(LSTCOM.RPADC(1, j), t1[j - 1], 1e-15);
    EXPECT_NEAR(LSTCOM.RPADC(2, j), t2[j + 2], 1e-15);
    EXPECT_NEAR(LSTCOM.RPADC(3, j), row3[j - 1], 1e-15);
  }
  // The origin: pin 2 placed with the barge, moved half the track width along
  // the second axis for a roll about the positive-y edge.
  for (int j = 1; j <= 3; ++j) {
    const double pin = t2[j - 1] * 3.0 + (j == 3 ? -1.0 : 0.0);
    EXPECT_NEAR(LSTCOM.RPAORG(j), pin + 5.0 * LSTCOM.RPADC(2, j), 1e-14) << j;
    EXPECT_NEAR(LGECOM.JTGDC(1, j), t1[j - 1], 1e-15);
  }
}

}  // namespace
