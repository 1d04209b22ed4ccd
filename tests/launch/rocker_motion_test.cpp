// The jacket and the rocker carried by the barge (CPVJRP, CPVROK) as a
// kinematic chain: the velocities they give are the rates of the positions
// and axes they give (central differences with the barge moving rigidly and
// the relative coordinates advanced by their rates), in full contact, rolling
// on a track edge and in line contact; the rocker-pin frame is continuous
// where line contact starts and where the integration moves to the centres
// of gravity; and the rocker system's sums (SUMFAM 4).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "common/eqmcom.h"
#include "common/hydcom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "common/unitcom.h"
#include "launch/launch.h"
#include "launch/rocker_kinematics.h"
#include "launch/structure_axes.h"
#include "launch_fixture.h"
#include "numerics/printed_lines.h"
#include "numerics/gauss.h"
#include "numerics/rotations.h"
#include "support/mat3.h"

namespace {

using namespace tw::test;

/// The angular velocity of axes A (local to global) from their rate: dA/dt A^T = [w x].
Vec3 spin(const Mat3& a_plus, const Mat3& a_minus, const Mat3& a, double dt) {
  Mat3 da{};
  for (int k = 0; k < 9; ++k) da[std::size_t(k)] = (a_plus[std::size_t(k)] - a_minus[std::size_t(k)]) / (2.0 * dt);
  const Mat3 w = mul(da, tr(a));
  return {w[5], w[6], w[1]};
}

Mat3 copy9(const tw::Mat1<double>& m) {
  Mat3 a{};
  for (int k = 0; k < 9; ++k) a[std::size_t(k)] = m.data()[k];
  return a;
}

class RockerMotion : public LaunchTest {
 protected:
  const Vec3 cb = {0.5, -0.2, -2.0}, cj = {1.0, 0.5, 3.0};  // reference points (centres of gravity)

  void SetUp() override {
    LaunchTest::SetUp();
    STSCOM.NSTRUC = 2;
    LGECOM.IROCKR = 1;
    TIMCOM.NCNPT = 1;
    ROKCOM.NROKIN = 1;
    for (int i = 1; i <= 3; ++i) {
      STSCOM.STSREF(i, 2) = cb[i - 1];
      STSCOM.STSREF(i, 1) = cj[i - 1];
    }
    // Barge tracks along the barge's x axis, jacket tracks turned in the jacket.
    const Mat3 jtdc = rotmat(0.0, 0.05, 0.3);
    for (int k = 0; k < 9; ++k) LGECOM.JTDC.data()[k] = jtdc[std::size_t(k)];
    for (int i = 1; i <= 3; ++i) LGECOM.BTDC(i, i) = 1.0;
    const Vec3 jtorg = {30.0, 0.0, -1.0}, btorg = {40.0, 0.0, 4.0}, rokref = {38.0, 0.3, 1.5};
    for (int i = 1; i <= 3; ++i) {
      LGECOM.JTORG(i) = jtorg[i - 1];
      LGECOM.BTORG(i) = LSTCOM.RPBORG(i) = btorg[i - 1];
      ROKCOM.ROKREF(i) = rokref[i - 1];
    }
    LGECOM.TRKWID = 10.0;
    LGECOM.TRKLNJ = 25.0;
    const double rows[2][3] = {{2.0, 2.0, 10.0}, {1.5, 1.0, 10.0}};
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= 3; ++i) LGECOM.RPNPOS(i, k) = rows[k - 1][i - 1];
    tw::launch::rocker_pin_table();
  }

  void barge_at(const Vec3& p, const Mat3& a) {
    Vec3 g{};
    ANGXYZ(g, tr(a));
    for (int i = 1; i <= 3; ++i) {
      STSCOM.STSPOS(i, 2) = p[i - 1];
      STSCOM.STSPOS(i + 3, 2) = g[i - 1];
    }
    tw::launch::set_tmat(2, a.data());
  }
  Mat3 jacket_axes() {
    Mat3 t{};
    tw::launch::get_tmat(1, t.data());
    return t;
  }
  Mat3 rocker_axes() { return tr(copy9(ROKCOM.ROKMAT)); }  // local to global
};

// One relative state: RPOSN(1), (4), (5), the rocker angle, the roll state
// and the contact kind, with the rates of the three coordinates and the angle.
struct Chain {
  const char* name;
  int lincon, iroll;
  double s, phi, theta, rot;
  double sdot, phidot, thetadot, rotdot;
};

void PrintTo(const Chain& c, std::ostream* os) { *os << c.name; }

class KinematicChain : public RockerMotion, public ::testing::WithParamInterface<Chain> {};

// For a barge moving and turning, the velocities of the jacket (CPVJRP) and
// of the rocker (CPVROK) are the central differences of the positions and
// axes they give, error O(dt^2).
TEST_P(KinematicChain, VelocitiesAreTheRatesOfThePositions) {
  const Chain c = GetParam();
  const Vec3 pb = {3.0, -2.0, 0.4}, vb = {1.2, -0.4, 0.3}, wb = {0.05, -0.08, 0.11};
  const Mat3 a0 = axes(0.03, -0.05, 0.7);
  ROKCOM.LINCON = c.lincon;
  ROKCOM.NROKIN = c.lincon == 1 ? 2 : 1;
  LGECOM.IROLL = c.iroll;
  auto state_at = [&](double t) {
    barge_at({pb[0] + vb[0] * t, pb[1] + vb[1] * t, pb[2] + vb[2] * t}, mul(turn_by({wb[0] * t, wb[1] * t, wb[2] * t}), a0));
    for (int i = 1; i <= 3; ++i) {
      STSCOM.STSVEL(i, 2) = vb[i - 1];
      STSCOM.STSVEL(i + 3, 2) = wb[i - 1];
    }
    LSTCOM.RPOSN.fill(0.0);
    LSTCOM.RVEL.fill(0.0);
    LSTCOM.RPOSN(1) = c.s + c.sdot * t;
    LSTCOM.RPOSN(4) = c.phi + c.phidot * t;
    LSTCOM.RPOSN(5) = c.theta + c.thetadot * t;
    LSTCOM.RVEL(1) = c.sdot;
    LSTCOM.RVEL(4) = c.phidot;
    LSTCOM.RVEL(5) = c.thetadot;
    ROKCOM.ROKROT = c.rot + c.rotdot * t;
    ROKCOM.ROKVEL = c.rotdot;
    CPVJRP();
    CPVROK();
    const Vec3 pj = {STSCOM.STSPOS(1, 1), STSCOM.STSPOS(2, 1), STSCOM.STSPOS(3, 1)};
    const Vec3 pr = {ROKCOM.POSNRP(1), ROKCOM.POSNRP(2), ROKCOM.POSNRP(3)};
    return std::array<std::pair<Vec3, Mat3>, 2>{{{pj, jacket_axes()}, {pr, rocker_axes()}}};
  };
  const double dt = 1e-5;
  const auto plus = state_at(dt);
  const auto minus = state_at(-dt);
  const auto now = state_at(0.0);
  const tw::Arr1<double> vj = [] {
    tw::Arr1<double> v(6);
    for (int i = 1; i <= 6; ++i) v(i) = STSCOM.STSVEL(i, 1);
    return v;
  }();
  const double* vel[2] = {vj.data(), ROKCOM.VELRP.data()};
  const char* body[2] = {"jacket", "rocker"};
  for (int b = 0; b < 2; ++b) {
    const Vec3 w = spin(plus[std::size_t(b)].second, minus[std::size_t(b)].second, now[std::size_t(b)].second, dt);
    for (int i = 0; i < 3; ++i) {
      const double v = (plus[std::size_t(b)].first[std::size_t(i)] - minus[std::size_t(b)].first[std::size_t(i)]) / (2.0 * dt);
      EXPECT_NEAR(vel[b][i], v, 1e-7) << body[b] << " velocity " << i + 1;
      EXPECT_NEAR(vel[b][i + 3], w[std::size_t(i)], 1e-8) << body[b] << " angular velocity " << i + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, KinematicChain,
    ::testing::Values(Chain{"FullContact", 0, 0, 4.0, 0.0, 0.15, 0.0, 0.6, 0.0, -0.09, 0.0},
                      Chain{"RollingOnTheNegativeEdge", 0, 1, 4.0, 0.04, 0.15, 0.0, 0.6, 0.03, -0.09, 0.0},
                      Chain{"RollingOnThePositiveEdge", 0, 3, -2.0, -0.05, 0.1, 0.0, 0.3, -0.02, 0.07, 0.0},
                      Chain{"LineContact", 1, 0, -6.0, 0.0, 0.22, 0.18, 0.5, 0.0, 0.04, -0.06}),
    [](const ::testing::TestParamInfo<Chain>& i) { return std::string(i.param.name); });

// Where line contact starts (the track origin moved to the end of the
// jacket track, the travel shortened by the track length, the rocker angle
// the jacket's pitch) the rocker-pin frame, its origin and the jacket stay
// where they were, also on a trimmed barge; where the integration moves to
// the centres of gravity (CGAS, after separation) the frame the rocker
// gives itself is the same again.
TEST_F(RockerMotion, FrameContinuousIntoLineContactAndCentreAxes) {
  barge_at({3.0, -2.0, 0.4}, axes(0.02, -0.04, 0.6));
  const double theta = 0.12;
  LSTCOM.RPOSN(1) = 22.0;
  LSTCOM.RPOSN(5) = theta;
  LGECOM.NRPIN = 1;
  CPVJRP();
  CPVROK();
  EXPECT_EQ(ROKCOM.ROKROT, theta);
  const Mat3 adc0 = copy9(LSTCOM.RPADC), jax0 = jacket_axes();
  const Vec3 org0 = {LSTCOM.RPAORG(1), LSTCOM.RPAORG(2), LSTCOM.RPAORG(3)};
  const Vec3 pj0 = {STSCOM.STSPOS(1, 1), STSCOM.STSPOS(2, 1), STSCOM.STSPOS(3, 1)};

  ROKCOM.LINCON = 1;
  ROKCOM.NROKIN = 2;
  for (int i = 1; i <= 3; ++i) LGECOM.JTORG(i) = LGECOM.JTORG(i) - LGECOM.TRKLNJ * LGECOM.JTDC(1, i);
  LSTCOM.RPOSN(1) = LSTCOM.RPOSN(1) - LGECOM.TRKLNJ;
  LGECOM.TRKLNJ = 0.0;
  CPVJRP();
  CPVROK();
  const Mat3 adc1 = copy9(LSTCOM.RPADC), jax1 = jacket_axes();
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(adc1[std::size_t(k)], adc0[std::size_t(k)], 1e-15) << "RPADC " << k;
    EXPECT_NEAR(jax1[std::size_t(k)], jax0[std::size_t(k)], 1e-15) << "jacket axes " << k;
  }
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(LSTCOM.RPAORG(i), org0[std::size_t(i - 1)], 1e-13);
    EXPECT_NEAR(STSCOM.STSPOS(i, 1), pj0[std::size_t(i - 1)], 1e-12);
  }
  // In rocker-pin axes the track end lies on the rocker, the track height
  // above the pin, at the travel left.
  Vec3 rel{};
  for (int i = 1; i <= 3; ++i) rel[std::size_t(i - 1)] = LGECOM.JTPOS(i) - LSTCOM.RPAORG(i);
  const Vec3 p = mat_vec(adc1, rel);
  EXPECT_NEAR(p[0], 22.0 - 25.0, 1e-12);
  EXPECT_NEAR(p[1], 0.0, 1e-12);
  EXPECT_NEAR(p[2], LGECOM.RPST(1, 1), 1e-12);

  TIMCOM.NCNPT = 0;
  optflg(OPT_CGAS) = 1;
  CPVROK();
  const Mat3 adc2 = copy9(LSTCOM.RPADC);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(adc2[std::size_t(k)], adc0[std::size_t(k)], 1e-15) << "RPADC " << k;
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(LSTCOM.RPAORG(i), org0[std::size_t(i - 1)], 1e-13);
}

// The rocker at a rotation limit: at the lower bound it rests on pin 1, at
// the upper one it stays at the limit and turns with the barge's pitch.
TEST_F(RockerMotion, RotationLimits) {
  barge_at({0.0, 0.0, 0.0}, axes(0.0, 0.0, 0.0));
  STSCOM.STSVEL(5, 2) = 0.07;
  ROKCOM.LINCON = 1;
  ROKCOM.NROKIN = 2;
  ROKCOM.ROKROT = 0.1;
  ROKCOM.ROKVEL = 0.2;
  ROKCOM.ROKACC = 0.3;
  TRVCOM.ITRVON = 1;
  TRVCOM.ITRVUP = 1;
  TRVCOM.ITRVLO = 1;
  TRVCOM.TRVACC = 0.5;
  TRVCOM.RKANGS = 0.35;
  TRVCOM.NRKPIN = 2;
  LGECOM.NRPIN = 1;
  LSTCOM.NBACK = 1;
  CPVJRP();
  CPVROK();
  EXPECT_EQ(ROKCOM.ROKROT, 0.0);
  EXPECT_EQ(ROKCOM.ROKVEL, 0.0);
  EXPECT_EQ(ROKCOM.ROKACC, 0.0);
  EXPECT_EQ(TRVCOM.TRVACC, 0.0);
  for (int i = 1; i <= 3; ++i)  // placed from pin 1
    EXPECT_NEAR(ROKCOM.POSNRP(i), LSTCOM.RPAORG(i) + ROKCOM.ROKREF(i) - LGECOM.RPNPOS(i, 1), 1e-13);

  // At the upper limit ROKVEL takes the barge's pitch rate, and the rocker's
  // angular velocity adds it to the barge's own.
  TRVCOM.ITRVLO = 0;
  CPVJRP();
  CPVROK();
  EXPECT_EQ(ROKCOM.ROKROT, 0.35);
  EXPECT_EQ(ROKCOM.ROKVEL, 0.07);
  EXPECT_NEAR(ROKCOM.VELRP(5), 0.07 + 0.07, 1e-15);
  for (int i = 1; i <= 3; ++i) {  // placed from the limit's pin, turned by the limit angle
    const Vec3 e = {ROKCOM.ROKREF(1) - LGECOM.RPNPOS(1, 2), ROKCOM.ROKREF(2) - LGECOM.RPNPOS(2, 2),
                    ROKCOM.ROKREF(3) - LGECOM.RPNPOS(3, 2)};
    const Vec3 arm = mat_vec(tr(copy9(LSTCOM.RPADC)), e);
    EXPECT_NEAR(ROKCOM.POSNRP(i), LSTCOM.RPAORG(i) + arm[std::size_t(i - 1)], 1e-13);
  }
}

// Without rocker arms the rocker words stay as they were.
TEST_F(RockerMotion, NothingWithoutRockerArms) {
  ROKCOM.NROKIN = 0;
  LSTCOM.RPOSN(5) = 0.2;
  CPVROK();
  EXPECT_EQ(ROKCOM.ROKROT, 0.0);
  EXPECT_EQ(ROKCOM.POSNRP(1), 0.0);
}

// ---- SUMFAM for the rocker system ----

class RockerSums : public RockerMotion {
 protected:
  const double mr = 2.0e4;
  void SetUp() override {
    RockerMotion::SetUp();
    // The rocker's mass matrix about its centre, principal inertias.
    ROKCOM.ROKSMT.fill(0.0);
    for (int i = 1; i <= 3; ++i) ROKCOM.ROKSMT(i, i) = mr;
    ROKCOM.ROKSMT(4, 4) = 1.0e5;
    ROKCOM.ROKSMT(5, 5) = 3.0e5;
    ROKCOM.ROKSMT(6, 6) = 2.5e5;
  }
  // The barge's share of the rocker (RKBMAS, RKBLOD) carried back from the
  // barge's centre to the pin in rocker-pin axes, without rotation.
  static void barge_share_at_the_pin(double m[36], double f[6]) {
    for (int k = 0; k < 36; ++k) m[k] = STFWRK.RKBMAS.data()[k];
    for (int k = 0; k < 6; ++k) f[k] = STFWRK.RKBLOD.data()[k];
    double unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, w[3] = {0, 0, 0};
    TRMASS(m, f, w, STSCOM.STSPOS.column(2), LSTCOM.RPAORG, unit, LSTCOM.RPADC);
  }
  void barge_resting(const Mat3& a) {
    barge_at({5.0, 1.0, -1.0}, a);
    LGECOM.NRPIN = 1;
    LSTCOM.RPOSN(5) = 0.08;
    CPVJRP();
    CPVROK();
  }
};

// On a level barge a rocker without loads weighs m_r g at the pin, straight
// down in the rocker-pin axes of the level track.
TEST_F(RockerSums, WeightAtThePinOnALevelBarge) {
  barge_at({5.0, 1.0, -1.0}, axes(0.0, 0.0, 0.0));
  LGECOM.NRPIN = 1;
  CPVJRP();
  CPVROK();
  SUMFAM(4, 1);
  EXPECT_NEAR(STFWRK.RKLOAD(3), -mr * PHYCOM.GRAV, 1e-9);
  EXPECT_NEAR(STFWRK.RKLOAD(1), 0.0, 1e-9);
  EXPECT_NEAR(STFWRK.RKLOAD(2), 0.0, 1e-9);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(STFWRK.RKMASS(i, i), mr, 1e-9);
  for (int k = 1; k <= 36; ++k) {
    EXPECT_EQ(STFWRK.RKMASC.data()[k - 1], STFWRK.RKMASS.data()[k - 1]);
  }
  EXPECT_EQ(STFWRK.RKLODC(3), STFWRK.RKLOAD(3));
}

// Without angular velocity the transfer is a rigid change of point and axes:
// carrying RKBMAS, RKBLOD back from the barge's centre to the pin in
// rocker-pin axes gives RKMASS, RKLOAD again.
TEST_F(RockerSums, BargeCentreAndPinAgreeWithoutRotation) {
  barge_resting(axes(0.02, -0.05, 0.3));
  SUMFAM(4, 1);
  double m[36], f[6];
  barge_share_at_the_pin(m, f);
  for (int k = 0; k < 36; ++k) EXPECT_NEAR(m[k], STFWRK.RKMASS.data()[k], 1e-6) << "mass " << k;
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(f[k], STFWRK.RKLOAD.data()[k], 1e-6) << "load " << k;
}

// A rocker that turns by itself carries its pitch about the pin as its own
// freedom: the barge's share, seen at the pin in rocker-pin axes, has no
// pitch row, column or load, and the rest of the rocker's mass; with the
// barge's centre at the pin and level axes that is the share itself.
TEST_F(RockerSums, OwnRotationLeavesNoPitchForTheBarge) {
  ROKCOM.NROKIN = 2;
  ROKCOM.LINCON = 1;
  ROKCOM.ROKROT = 0.1;
  ROKCOM.ROKVEL = 0.05;
  barge_resting(axes(0.02, 0.03, 0.2));
  SUMFAM(4, 1);
  double m[36], f[6];
  barge_share_at_the_pin(m, f);
  const tw::MatRef<const double> back(m, 6);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      const double want = (i == 5 || j == 5) ? 0.0 : STFWRK.RKMASS(i, j);
      EXPECT_NEAR(back(i, j), want, 1e-6) << "(" << i << "," << j << ")";
    }
  EXPECT_NEAR(f[4], 0.0, 1e-6);
  EXPECT_NE(STFWRK.RKMASS(5, 5), 0.0);

  // The barge's centre at the pin, level: nothing to move.
  barge_at({0.0, 0.0, 0.0}, axes(0.0, 0.0, 0.0));
  ROKCOM.ROKROT = 0.0;
  for (int i = 1; i <= 3; ++i) STSCOM.STSREF(i, 2) = LGECOM.RPNPOS(i, 1);
  CPVJRP();
  CPVROK();
  SUMFAM(4, 1);
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(STFWRK.RKBMAS(5, j), 0.0);
    EXPECT_EQ(STFWRK.RKBMAS(j, 5), 0.0);
  }
  EXPECT_EQ(STFWRK.RKBLOD(5), 0.0);
}

// The rocker's trace solves the three systems on copies: a rocker turning
// by itself leaves the barge's share singular (no pitch), which the trace
// reports without counting an error of the run or changing the sums.
TEST_F(RockerSums, TraceSolvesNeverStopARun) {
  ROKCOM.NROKIN = 2;
  ROKCOM.LINCON = 1;
  barge_resting(axes(0.0, 0.0, 0.0));
  SUMFAM(4, 1);
  const tw::Mat1<double> bmas = STFWRK.RKBMAS;
  trace("SUMFAM  ", {2});
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [] { SUMFAM(4, 1); });
  for (const char* label : {" RGLMM ", " FRACCC", " FRACCR", " RBGLMM", " FRACB1", " FRACB2"}) {
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; });
    EXPECT_TRUE(found) << label;
  }
  EXPECT_EQ(UNITCOM.NFATAL + UNITCOM.NERR, 0);
  for (int k = 0; k < 36; ++k) EXPECT_EQ(STFWRK.RKBMAS.data()[k], bmas.data()[k]);
}

}  // namespace
