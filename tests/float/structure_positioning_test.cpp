// Structure positioning: a stored position set, the increments of a stepped
// translation and of a stepped rotation, and the movement of an iteration,
// with the angles and the axes kept consistent.
#include <gtest/gtest.h>

#include <cmath>

#include "common/anlcom.h"
#include "common/fltcom.h"
#include "common/poscom.h"
#include "float/equilibrium.h"
#include "float/float_fixture.h"

namespace {

const double kPi = std::acos(-1.0);
constexpr double kTol = 1e-12;

class Positioning : public tw::test::FloatTest {
 protected:
  /// Analysis 1 of KIND stepping freedom K over the increment numbers FIRST..LAST by V.
  static void analysis(int kind, int k, int first, int last, double v) {
    ANLCOM.NANAL = 1;
    ANLCOM.NADEFS(1, 1) = kind;
    ANLCOM.NADEFS(2, 1) = k;
    ANLCOM.NADEFS(7, 1) = first;
    ANLCOM.NADEFS(8, 1) = last;
    ANLCOM.ANLINC(1) = v;
  }
  /// The global-to-local matrix of structure IS from its axes.
  static void axes_of(int is, double t[9]) {
    double q[9];
    tw::launch::get_tmat(is, q);
    MATTRP(t, q, 3);
  }
  /// Largest difference between the axes of IS and ROTMAT of its angles.
  static double axes_vs_angles(int is) {
    double t[9], r[9];
    axes_of(is, t);
    ROTMAT(STSCOM.STSPOS.column(is).from(4), r);
    double e = 0.0;
    for (int i = 0; i < 9; ++i) e = std::max(e, std::fabs(t[i] - r[i]));
    return e;
  }
};

const double kUnit[3] = {1.0, 1.0, 1.0};

// Out-of-balance report stepping heave over the increments -1, 0, 1: the
// structure stands at base z - v, z, z + v with the base x and y (whatever
// the previous increment left there) and the base angles.
TEST_F(Positioning, SteppedHeaveFromTheBase) {
  const double base[6] = {3.0, -2.0, 1.5, 0.01, 0.02, 0.3};
  place(1, 1.0, kUnit, base);
  analysis(3, 3, -1, 1, 0.25);
  const double want_z[3] = {1.25, 1.5, 1.75};
  for (int i = 1; i <= 3; ++i) {
    ROTTRA(1, i);
    EXPECT_EQ(STSCOM.STSPOS(1, 1), 3.0);
    EXPECT_EQ(STSCOM.STSPOS(2, 1), -2.0);
    EXPECT_NEAR(STSCOM.STSPOS(3, 1), want_z[i - 1], kTol);
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(STSCOM.STSPOS(k, 1), base[k - 1]);
    STSCOM.STSPOS(1, 1) += 5.0;  // as if the evaluation had moved it
  }
  // Kind 1 steps nothing.
  analysis(1, 0, 1, 1, 0.25);
  const double before = STSCOM.STSPOS(3, 1);
  ROTTRA(1, 1);
  EXPECT_EQ(STSCOM.STSPOS(3, 1), before);
}

// Stability report stepping pitch from step 0: increment n turns the base
// orientation by n v about the global y axis, T = ROTMAT(base) ROTMAT(0, n v,
// 0), whatever heave the iterations found; the translation stays as the
// iteration left it.  A level base pitches by exactly n v.
TEST_F(Positioning, SteppedPitchAboutTheGlobalAxis) {
  const double v = 5.0 * kPi / 180.0;
  for (double yaw : {0.0, 0.7}) {
    SCOPED_TRACE(yaw);
    TearDown();
    SetUp();
    const double base[6] = {0.0, 0.0, 1.0, 0.0, 0.0, yaw};
    place(1, 1.0, kUnit, base);
    analysis(2, 5, 0, 4, v);
    for (int i = 1; i <= 5; ++i) {
      const double z = STSCOM.STSPOS(3, 1);
      ROTTRA(1, i);
      double t0[9], t1[9], want[9], t[9];
      const double a[3] = {0.0, (i - 1) * v, 0.0};
      ROTMAT(base + 3, t0);
      ROTMAT(a, t1);
      MATMUL(t0, t1, want, 3);
      axes_of(1, t);
      for (int k = 0; k < 9; ++k) EXPECT_NEAR(t[k], want[k], kTol) << i;
      EXPECT_LT(axes_vs_angles(1), kTol);
      if (yaw == 0.0) {
        EXPECT_NEAR(STSCOM.STSPOS(5, 1), (i - 1) * v, kTol);
        EXPECT_NEAR(STSCOM.STSPOS(4, 1), 0.0, kTol);
      }
      EXPECT_EQ(STSCOM.STSPOS(3, 1), z);
      STSCOM.STSPOS(3, 1) -= 0.1;  // the heave the iteration found
    }
  }
}

// A pitch step beyond 90 degrees stays on the branch beyond 90 (T(1,1) < 0),
// not the one of roll and yaw at 180 degrees with a pitch of 80; either gives
// the same matrix.
TEST_F(Positioning, PitchBeyondNinetyDegreesKeepsItsBranch) {
  const double base[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  place(1, 1.0, kUnit, base);
  analysis(2, 5, 1, 1, 100.0 * kPi / 180.0);
  ROTTRA(1, 1);
  EXPECT_NEAR(STSCOM.STSPOS(5, 1), 100.0 * kPi / 180.0, kTol);
  EXPECT_NEAR(STSCOM.STSPOS(4, 1), 0.0, kTol);
  EXPECT_NEAR(STSCOM.STSPOS(6, 1), 0.0, kTol);
  EXPECT_LT(axes_vs_angles(1), kTol);
  double t[9], other[9];
  axes_of(1, t);
  EXPECT_NEAR(t[0], std::cos(100.0 * kPi / 180.0), kTol);
  const double flipped[3] = {kPi, 80.0 * kPi / 180.0, kPi};
  ROTMAT(flipped, other);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(t[k], other[k], kTol);
}

// MOVEST adds the translation and turns by the rotation vector about global
// axes after the present orientation; a zero rotation keeps the axes as they
// were and gives back the same angles.
TEST_F(Positioning, MovementOfAnIteration) {
  const double start[6] = {1.0, 2.0, 3.0, 0.1, -0.2, 0.3};
  place(1, 1.0, kUnit, start);
  place(2, 1.0, kUnit, start);
  double g0[9];
  axes_of(1, g0);
  const double d1[6] = {0.5, -0.25, 0.125, 0.0, 0.0, 0.0};
  const double d2[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.05};
  for (int k = 1; k <= 6; ++k) {
    FLTCOM.DELTAM(k, 1) = d1[k - 1];
    FLTCOM.DELTAM(k, 2) = d2[k - 1];
  }
  MOVEST();
  double g[9];
  axes_of(1, g);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(g[k], g0[k]);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(STSCOM.STSPOS(k, 1), start[k - 1] + d1[k - 1]);
  for (int k = 4; k <= 6; ++k) EXPECT_NEAR(STSCOM.STSPOS(k, 1), start[k - 1], 1e-15);
  // Structure 2 yaws by 0.05 about global z: its axes are Rz(0.05) Q.
  double rz[9], q0[9], q[9], want[9];
  const double a[3] = {0.0, 0.0, 0.05};
  ROTMAT(a, rz);
  MATTRN(rz, 3);
  MATTRP(q0, g0, 3);
  MATMUL(rz, q0, want, 3);
  tw::launch::get_tmat(2, q);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(q[k], want[k], kTol);
  EXPECT_LT(axes_vs_angles(2), kTol);
}

// RESETP puts every structure at its entry of the record and rebuilds its
// axes from its angles; the axes-only rebuild keeps the positions.
TEST_F(Positioning, PositionSetAndAxesRebuild) {
  const double zero[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  place(1, 1.0, kUnit, zero);
  place(2, 1.0, kUnit, zero);
  for (int i = 1; i <= 6; ++i) {
    POSCOM.POSTAB(i, 1, 3) = 0.1 * i;
    POSCOM.POSTAB(i, 2, 3) = -0.05 * i;
  }
  RESETP(3, POSCOM.POSTAB);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(STSCOM.STSPOS(i, 1), 0.1 * i);
    EXPECT_EQ(STSCOM.STSPOS(i, 2), -0.05 * i);
  }
  EXPECT_LT(axes_vs_angles(1), kTol);
  EXPECT_LT(axes_vs_angles(2), kTol);
  STSCOM.STSPOS(6, 2) = 1.0;
  tw::flt::rebuild_axes();
  EXPECT_EQ(STSCOM.STSPOS(6, 2), 1.0);
  EXPECT_LT(axes_vs_angles(2), kTol);
}

}  // namespace
