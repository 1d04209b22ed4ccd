// The launch start-up of a jacket on its barge's rocker (INIROK) against
// hand values: the pin table of a three-pin rocker, the barge carried from
// its pin to its centre of gravity as a rigid body, the jacket's input rows
// as its relative motion, the operational pin, the roll state, the support
// flags and the primed reactions.
#include <gtest/gtest.h>

#include <cmath>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "launch/launch.h"
#include "launch_fixture.h"
#include "support/mat3.h"

namespace {

using namespace tw::test;

const double kDeg = 0.01745329238474369;  // pi/180 as a single-precision constant

Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// (x, z) turned by t about the track's y axis: (x cos t + z sin t, z cos t - x sin t).
std::array<double, 2> turn(double x, double z, double t) {
  return {x * std::cos(t) + z * std::sin(t), z * std::cos(t) - x * std::sin(t)};
}

class LaunchStart : public LaunchTest {
 protected:
  const Vec3 ref2 = {1.0, 0.5, -3.0};   // barge reference point (its centre of gravity)
  const Vec3 rpborg = {20.0, 0.0, 4.0};  // barge track origin, barge axes
  // Deck 7's pin rows: height, width, limit angle (degrees).
  const double rows[3][3] = {{2.0, 3.0, 2.0}, {1.5, 2.0, 3.0}, {1.0, 1.0, 4.0}};

  void SetUp() override {
    LaunchTest::SetUp();
    const double inr[6] = {1.0e6, 0.0, 0.0, 2.0e6, 0.0, 2.0e6};
    place(1, 1.0e4, inr);
    place(2, 1.0e6, inr);
    LGECOM.IROCKR = 1;
    for (int i = 1; i <= 3; ++i) {
      STSCOM.STSREF(i, 2) = ref2[i - 1];
      LSTCOM.RPBORG(i) = LGECOM.BTORG(i) = rpborg[i - 1];
      LGECOM.BTDC(i, i) = LGECOM.JTDC(i, i) = 1.0;
    }
    LGECOM.TRKWID = 8.0;
    LGECOM.TRKLNJ = 30.0;
    for (int k = 1; k <= 3; ++k)
      for (int i = 1; i <= 3; ++i) LGECOM.RPNPOS(i, k) = rows[k - 1][i - 1];
  }
};

// The pin table: heights and widths as read, limit angles in radians; pin 2
// half the width difference ahead of pin 1 and the height difference down,
// turned by pin 1's limit angle; pin 3 the same from pin 2, its own step
// turned once more by pin 2's angle; all below the track origin by pin 1's
// height, in the barge's model coordinates.
TEST_F(LaunchStart, PinTableOfAThreePinRocker) {
  INIROK();
  const double t1 = 2.0 * kDeg, t2 = 3.0 * kDeg;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(LGECOM.RPST(1, k), rows[k - 1][0]);
    EXPECT_EQ(LGECOM.RPST(2, k), rows[k - 1][1]);
    EXPECT_DOUBLE_EQ(LGECOM.RPST(3, k), rows[k - 1][2] * kDeg);
  }
  const auto p2 = turn(0.5 * (3.0 - 2.0), 2.0 - 1.5, t1);
  const auto r3 = turn(0.5 * (3.0 - 1.0), 2.0 - 1.0, t1);
  const auto step = turn(r3[0] - p2[0], r3[1] - p2[1], t2);
  const double x[3] = {0.0, p2[0], p2[0] + step[0]};
  const double z[3] = {0.0, p2[1], p2[1] + step[1]};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(LGECOM.RPNPOS(1, k), rpborg[0] + ref2[0] + x[k - 1], 1e-14) << "pin " << k;
    EXPECT_NEAR(LGECOM.RPNPOS(2, k), rpborg[1] + ref2[1], 1e-14) << "pin " << k;
    EXPECT_NEAR(LGECOM.RPNPOS(3, k), rpborg[2] + ref2[2] + z[k - 1] - 2.0, 1e-14) << "pin " << k;
    EXPECT_EQ(LGECOM.RPNPOS(4, k), 0.0);
  }
  EXPECT_EQ(TIMCOM.NCNPT, 1);
}

// A limit angle of 0 (a pin not given) stands for a right angle.
TEST_F(LaunchStart, NoLimitAngleIsARightAngle) {
  LGECOM.RPNPOS(3, 3) = 0.0;
  INIROK();
  EXPECT_EQ(LGECOM.RPST(3, 3), 0.5 * PHYCOM.PI);
}

// The barge's input row is pin 1's: its centre lies d = A (ref - pin 1) from
// it, and its velocity and acceleration are carried there rigidly.
TEST_F(LaunchStart, BargeFromItsPinToItsCentre) {
  const Vec3 pin = {50.0, -2.0, 1.5}, ang = {0.02, -0.03, 0.4};
  const Vec3 v = {1.0, 0.2, -0.1}, w = {0.01, -0.02, 0.03}, a = {0.3, -0.1, 0.05}, al = {-0.004, 0.002, 0.001};
  for (int i = 1; i <= 3; ++i) {
    STSCOM.STSPOS(i, 2) = pin[i - 1];
    STSCOM.STSPOS(i + 3, 2) = ang[i - 1];
    STSCOM.STSVEL(i, 2) = v[i - 1];
    STSCOM.STSVEL(i + 3, 2) = w[i - 1];
    STSCOM.STSACC(i, 2) = a[i - 1];
    STSCOM.STSACC(i + 3, 2) = al[i - 1];
  }
  INIROK();
  const Mat3 ax = axes(ang[0], ang[1], ang[2]);
  const Vec3 pin1 = {LGECOM.RPNPOS(1, 1), LGECOM.RPNPOS(2, 1), LGECOM.RPNPOS(3, 1)};
  const Vec3 d = mat_vec(ax, {ref2[0] - pin1[0], ref2[1] - pin1[1], ref2[2] - pin1[2]});
  const Vec3 wd = cross(w, d), ad = cross(al, d), wwd = cross(w, wd);
  Mat3 t{};
  tmat(2, t.data());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(STSCOM.STSPOS(i, 2), pin[i - 1] + d[i - 1], 1e-13);
    EXPECT_NEAR(STSCOM.STSVEL(i, 2), v[i - 1] + wd[i - 1], 1e-15);
    EXPECT_NEAR(STSCOM.STSACC(i, 2), a[i - 1] + ad[i - 1] + wwd[i - 1], 1e-15);
    EXPECT_EQ(STSCOM.STSVEL(i + 3, 2), w[i - 1]);
  }
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(t[std::size_t(k)], ax[std::size_t(k)], 1e-15);
}

// The jacket's rows become its relative motion; the operational pin follows
// the pitch through the running sums of the limit angles; the roll state
// the sign of the relative roll; the support flags and the winch state
// wait for the first contact check.
TEST_F(LaunchStart, RelativeMotionPinRollAndFlags) {
  struct Case {
    double pitch, roll;
    int nrpin, iroll, nr5;
  };
  const double s1 = 2.0 * kDeg, s2 = s1 + 3.0 * kDeg, s3 = s2 + 4.0 * kDeg;
  const Case cases[] = {
      {0.0000099, 0.0, 0, 0, 1},   // below 1.0e-5: flat on the tracks
      {0.5 * s1, 0.0, 1, 0, 0},    // on pin 1
      {s1 + 1e-6, -2e-6, 2, 3, 0}, // just past the first limit; rolling about the positive-y edge
      {s2 + 1e-6, 2e-6, 3, 1, 0},
      {s3 + 0.1, 0.5e-6, 3, 0, 0},  // beyond every limit: the last pin
  };
  for (const Case& c : cases) {
    SetUp();
    const double rows1[6] = {3.0, 0.4, -0.2, c.roll, c.pitch, 0.01};
    for (int i = 1; i <= 6; ++i) {
      STSCOM.STSPOS(i, 1) = rows1[i - 1];
      STSCOM.STSVEL(i, 1) = 0.1 * i;
      STSCOM.STSACC(i, 1) = -0.01 * i;
    }
    LGECOM.WNCHF = 5.0e3;
    INIROK();
    SCOPED_TRACE(c.pitch);
    EXPECT_EQ(LGECOM.NRPIN, c.nrpin);
    EXPECT_EQ(LGECOM.IROLL, c.iroll);
    EXPECT_EQ(LSTCOM.RPOSN(1), 3.0);
    EXPECT_EQ(LSTCOM.RPOSN(5), c.pitch);
    EXPECT_EQ(LSTCOM.RVEL(1), 0.1);
    EXPECT_EQ(LSTCOM.RACC(6), -0.06);
    // Held by the contact: cleared by the placement.
    EXPECT_EQ(LSTCOM.RPOSN(2), 0.0);
    EXPECT_EQ(LSTCOM.RPOSN(6), 0.0);
    const int nr[6] = {0, 1, 1, 1, c.nr5, 1};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(STPCOM.NR(i), nr[i - 1]) << "NR(" << i << ")";
    EXPECT_EQ(LGECOM.NWINCH, 1);
    EXPECT_EQ(TIMCOM.REACTF(3, 1), 1.0000000150474662e29);
    EXPECT_EQ(TIMCOM.REACTF(5, 1), c.nrpin != 0 ? -1.0000000150474662e29 : 1.0000000150474662e29);
    EXPECT_EQ(TIMCOM.REACTF(3, 2), 0.0);
  }
}

// Without a winch force the jacket starts free; with YAWR the yaw is free;
// in line contact the jacket rests on the end of its track, its roll
// cleared, and the operational pin follows the rocker's own rotation when
// the rocker turns by itself.
TEST_F(LaunchStart, LineContactYawAndNoWinch) {
  optflg(OPT_YAWR) = 1;
  ROKCOM.LINCON = 1;
  ROKCOM.NROKIN = 2;
  ROKCOM.ROKROT = 2.5 * kDeg;
  STSCOM.STSPOS(4, 1) = 0.3;
  STSCOM.STSPOS(5, 1) = 0.0;
  const double jtorg[3] = {-2.0, 0.0, 1.0};
  for (int i = 1; i <= 3; ++i) LGECOM.JTORG(i) = jtorg[i - 1];
  INIROK();
  EXPECT_EQ(LGECOM.JTORG(1), -2.0 - 30.0);
  EXPECT_EQ(LGECOM.JTORG(3), 1.0);
  EXPECT_EQ(LGECOM.TRKLNJ, 0.0);
  EXPECT_EQ(LSTCOM.RPOSN(4), 0.0);
  EXPECT_EQ(LGECOM.IROLL, 0);
  EXPECT_EQ(LGECOM.NRPIN, 2);
  EXPECT_EQ(STPCOM.NR(5), 0);
  EXPECT_EQ(STPCOM.NR(6), 0);
  EXPECT_EQ(LGECOM.NWINCH, 0);
}

// Without the rocker start nothing is set.
TEST_F(LaunchStart, NothingWithoutTheRockerStart) {
  LGECOM.IROCKR = 0;
  INIROK();
  EXPECT_EQ(TIMCOM.NCNPT, 0);
  EXPECT_EQ(LGECOM.RPST(1, 1), 0.0);
  EXPECT_EQ(TIMCOM.REACTF(3, 1), 0.0);
}

}  // namespace
