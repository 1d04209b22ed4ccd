// The jacket placed on its barge (CPVJRP) and the rocker-pin table, against
// the geometry of a body resting on a pin: the track point travels along the
// pitched track, the jacket's track origin sits on it, and the velocity is
// the rate of change of the positions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "launch/rocker_kinematics.h"
#include "launch/structure_axes.h"
#include "launch_fixture.h"
#include "numerics/node_transforms.h"
#include "support/mat3.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

using namespace tw::test;

class RockerKinematics : public tw::test::LaunchTest {
 protected:
  const Vec3 cb = {0.0, 0.0, -2.0}, cj = {1.0, 0.5, 3.0};  // reference points (centres of gravity)
  const double h = 2.0;                                  // track height above pin 1

  void SetUp() override {
    LaunchTest::SetUp();
    STSCOM.NSTRUC = 2;
    for (int i = 1; i <= 3; ++i) {
      STSCOM.STSREF(i, 2) = cb[i - 1];
      STSCOM.STSREF(i, 1) = cj[i - 1];
    }
    // Barge tracks along the barge's x axis, jacket tracks turned in the jacket.
    const Mat3 jtdc = rotmat(0.0, 0.05, 0.3);
    for (int k = 0; k < 9; ++k) LGECOM.JTDC.data()[k] = jtdc[std::size_t(k)];
    for (int i = 1; i <= 3; ++i) LGECOM.BTDC(i, i) = 1.0;
    const Vec3 jtorg = {30.0, 0.0, -1.0}, btorg = {40.0, 0.0, 4.0};
    for (int i = 1; i <= 3; ++i) {
      LGECOM.JTORG(i) = jtorg[i - 1];
      LGECOM.BTORG(i) = LSTCOM.RPBORG(i) = btorg[i - 1];
    }
    LGECOM.TRKWID = 10.0;
    LGECOM.RPNPOS(1, 1) = h;
    LGECOM.RPNPOS(2, 1) = 2.0;
    LGECOM.RPNPOS(3, 1) = 10.0;
    tw::launch::rocker_pin_table();
  }
  void barge_at(const Vec3& p, const Vec3& ang) {
    for (int i = 1; i <= 3; ++i) {
      STSCOM.STSPOS(i, 2) = p[i - 1];
      STSCOM.STSPOS(i + 3, 2) = ang[i - 1];
    }
    const Mat3 t = tr(rotmat(ang[0], ang[1], ang[2]));
    tw::launch::set_tmat(2, t.data());
  }
  Vec3 jacket_point(const Vec3& model) {
    Vec3 p = model;
    NODEPN(0, 1, p[0], p[1], p[2]);
    return p;
  }
  Vec3 jacket_track_origin() {
    return jacket_point({LGECOM.JTORG(1) + cj[0], LGECOM.JTORG(2) + cj[1], LGECOM.JTORG(3) + cj[2]});
  }
  Mat3 jacket_axes() {
    Mat3 t{};
    tw::launch::get_tmat(1, t.data());
    return t;
  }
  Mat3 barge_track_axes() {  // BTDC R2: global to barge track
    Mat3 b{};
    for (int k = 0; k < 9; ++k) b[std::size_t(k)] = LGECOM.BTGDC.data()[k];
    return b;
  }
};

// Relative position zero on a level barge: the jacket's orientation (global
// to local) is JTDC^T BTDC, and its track origin sits on the barge track
// origin, at pin 1's track level.
TEST_F(RockerKinematics, AtRestOnALevelBarge) {
  barge_at({5.0, -1.0, 0.5}, {0.0, 0.0, 0.0});
  CPVJRP();
  Mat3 jtdc{}, btdc{};
  for (int k = 0; k < 9; ++k) {
    jtdc[std::size_t(k)] = LGECOM.JTDC.data()[k];
    btdc[std::size_t(k)] = LGECOM.BTDC.data()[k];
  }
  const Mat3 orient = mul(tr(jtdc), btdc), axes = jacket_axes();
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(axes[std::size_t(k)], tr(orient)[std::size_t(k)], 1e-14);
  const Vec3 btpos = {5.0 + 40.0, -1.0, 0.5 + 4.0};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(LGECOM.BTPOS(i), btpos[i - 1], 1e-12);
    EXPECT_NEAR(LGECOM.JTPOS(i), btpos[i - 1], 1e-12);
    EXPECT_NEAR(jacket_track_origin()[i - 1], btpos[i - 1], 1e-12);
    // Pin 1 is the track height below the track origin.
    EXPECT_NEAR(LSTCOM.RPAORG(i), btpos[i - 1] - (i == 3 ? h : 0.0), 1e-12);
  }
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(STSCOM.STSVEL(i, 1), 0.0);
}

// Travel s and pitch theta about pin 1 (height h) on a barge that is itself
// turned: the track point is (s cos t + h sin t, 0, h cos t - s sin t - h)
// from the barge track origin in the barge track axes, the jacket's track
// origin is there, and its track runs along the pitched barge track.
TEST_F(RockerKinematics, TravelAndPitchOnTheTrack) {
  const double s = 3.0, th = 0.2;
  barge_at({-2.0, 1.0, 0.3}, {0.02, -0.03, 0.4});
  LSTCOM.RPOSN(1) = s;
  LSTCOM.RPOSN(5) = th;
  LSTCOM.RPOSN(2) = 7.0;  // held by the contact: cleared
  LSTCOM.RPOSN(6) = 0.1;  // yaw without YAWR: cleared
  CPVJRP();
  EXPECT_EQ(LSTCOM.RPOSN(2), 0.0);
  EXPECT_EQ(LSTCOM.RPOSN(6), 0.0);
  EXPECT_EQ(ROKCOM.ROKROT, th);  // the rocker follows the pitch
  const Vec3 x = {s * std::cos(th) + h * std::sin(th), 0.0, h * std::cos(th) - s * std::sin(th) - h};
  const Vec3 d = mat_vec(tr(barge_track_axes()), x);
  const Vec3 origin = jacket_track_origin();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(LGECOM.JTPOS(i) - LGECOM.BTPOS(i), d[i - 1], 1e-12);
    EXPECT_NEAR(origin[i - 1], LGECOM.JTPOS(i), 1e-12);
  }
  // The jacket track direction: the barge track direction pitched by theta.
  Mat3 jtdc{};
  for (int k = 0; k < 9; ++k) jtdc[std::size_t(k)] = LGECOM.JTDC.data()[k];
  const Vec3 track_local = {jtdc[0], jtdc[3], jtdc[6]};  // row 1 of JTDC
  const Vec3 track = mat_vec(jacket_axes(), track_local);
  const Vec3 want = mat_vec(tr(barge_track_axes()), {std::cos(th), 0.0, -std::sin(th)});
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(track[i], want[i], 1e-12);
}

// In full contact the jacket's velocity is the rate of change of its
// position, and its angular velocity that of its axes, for any barge motion,
// travel and pitch and their rates (central differences, error O(dt^2)).
TEST_F(RockerKinematics, FullContactVelocityIsTheRateOfThePositions) {
  const Vec3 pb = {3.0, -2.0, 0.4}, ang = {0.03, -0.05, 0.7}, vb = {1.2, -0.4, 0.3}, wb = {0.05, -0.08, 0.11};
  const double s = 4.0, th = 0.15, sdot = 0.6, thdot = -0.09;
  const Mat3 a0 = tr(rotmat(ang[0], ang[1], ang[2]));
  auto state_at = [&](double t) {
    const Mat3 a = mul(turn_by({wb[0] * t, wb[1] * t, wb[2] * t}), a0);
    Vec3 g{};
    ANGXYZ(g, tr(a));
    barge_at({pb[0] + vb[0] * t, pb[1] + vb[1] * t, pb[2] + vb[2] * t}, g);
    for (int i = 1; i <= 3; ++i) {
      STSCOM.STSVEL(i, 2) = vb[i - 1];
      STSCOM.STSVEL(i + 3, 2) = wb[i - 1];
    }
    LSTCOM.RPOSN.fill(0.0);
    LSTCOM.RVEL.fill(0.0);
    LSTCOM.RPOSN(1) = s + sdot * t;
    LSTCOM.RPOSN(5) = th + thdot * t;
    LSTCOM.RVEL(1) = sdot;
    LSTCOM.RVEL(5) = thdot;
    CPVJRP();
    return std::pair{Vec3{STSCOM.STSPOS(1, 1), STSCOM.STSPOS(2, 1), STSCOM.STSPOS(3, 1)}, jacket_axes()};
  };
  const double dt = 1e-5;
  const auto [p1, a1] = state_at(dt);
  const auto [p2, a2] = state_at(-dt);
  state_at(0.0);
  const Mat3 a = jacket_axes();
  // dA/dt A^T is the cross-product matrix of the angular velocity.
  Mat3 da{};
  for (int k = 0; k < 9; ++k) da[std::size_t(k)] = (a1[std::size_t(k)] - a2[std::size_t(k)]) / (2.0 * dt);
  const Mat3 w = mul(da, tr(a));
  const Vec3 omega = {w[5], w[6], w[1]};  // (3,2), (1,3), (2,1)
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(STSCOM.STSVEL(i, 1), (p1[i - 1] - p2[i - 1]) / (2.0 * dt), 1e-7) << "velocity " << i;
    EXPECT_NEAR(STSCOM.STSVEL(i + 3, 1), omega[i - 1], 1e-8) << "angular velocity " << i;
  }
}

// Deck 7's pin rows as the pin table: heights and widths kept, limit angles
// in radians (0 meaning a right angle); pin 1 the track height below the
// barge track origin, pin 2 half the width difference ahead and the height
// difference down from pin 1, turned by pin 1's limit angle.
TEST_F(RockerKinematics, PinTableFromTheDeckRows) {
  LGECOM.RPNPOS(1, 2) = 1.5;
  LGECOM.RPNPOS(2, 2) = 3.0;
  LGECOM.RPNPOS(3, 2) = 0.0;
  LGECOM.RPNPOS(1, 1) = h;  // the table call of SetUp replaced the rows
  LGECOM.RPNPOS(2, 1) = 2.0;
  LGECOM.RPNPOS(3, 1) = 10.0;
  tw::launch::rocker_pin_table();
  EXPECT_EQ(LGECOM.RPST(1, 1), h);
  EXPECT_EQ(LGECOM.RPST(2, 1), 2.0);
  EXPECT_EQ(LGECOM.RPST(3, 1), 0.1745329238474369);
  EXPECT_EQ(LGECOM.RPST(3, 2), 0.5 * PHYCOM.PI);
  const double t1 = LGECOM.RPST(3, 1), x = 0.5 * (2.0 - 3.0), z = h - 1.5;
  const Vec3 pin1 = {40.0 + cb[0], cb[1], 4.0 - h + cb[2]};
  const Vec3 pin2 = {pin1[0] + x * std::cos(t1) + z * std::sin(t1), pin1[1],
                     pin1[2] + z * std::cos(t1) - x * std::sin(t1)};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(LGECOM.RPNPOS(i, 1), pin1[i - 1], 1e-14);
    EXPECT_NEAR(LGECOM.RPNPOS(i, 2), pin2[i - 1], 1e-14);
  }
  EXPECT_EQ(LGECOM.RPNPOS(4, 1), 0.0);
}

}  // namespace
