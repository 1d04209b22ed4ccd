// Tube and disc kinematics: local axes, the relative velocity of current,
// body motion and waves as CLTBDC leaves it after HLTUBE, against the rigid
// body's velocity field and the Airy wave at the member.
#include <gtest/gtest.h>

#include <cmath>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "common/wavcom.h"
#include "decks/deck_waves.h"
#include "decks/options.h"
#include "hydro/tube_hydrostatics.h"
#include "hydro/tube_kinematics.h"
#include "hydro/waves.h"
#include "numerics/vecmat.h"
#include "tube_bench.h"

namespace {

class Kinematics : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
    tw::test::tube_structure();
  }
  void TearDown() override { tw::reset_all_areas(); }

  /// Tube element 1 from P1 to P2 (model coordinates of structure 1, at the origin), diameter D.
  static void tube(const double p1[3], const double p2[3], double d = 1.0, int type = 4) {
    tw::test::tube_element(1, p1, p2, d, 0.02, 0.0, 0.0, 0.0, type);
  }
  /// HLTUBE, then CLTBDC: the immersion state.
  static int run(int is = 1) {
    int istat = 0;
    double zmax = 0, zmin = 0;
    HLTUBE(is == 4 ? 1 : is, 1, istat, zmax, zmin, 1);
    CLTBDC(is, 1);
    return istat;
  }
  /// Wave 1: deep water, period T, amplitude A, heading BETA (radians).
  static void wave(double period, double amp, double beta, double phase = 0.0) {
    WAVCOM.NWAVE = 1;
    WAVCOM.WAVPRD(1) = period;
    WAVCOM.WAVFRQ(1) = 2 * PHYCOM.PI / period;
    WAVCOM.WAVAMP(1) = amp;
    WAVCOM.WAVPHS(1) = phase;
    WAVCOM.WAVDIR(1) = beta;
    CALCWN(WAVCOM.WAVFRQ(1), WAVCOM.WAVNUM(1));
    WAVCOM.WAVLEN(1) = 2 * PHYCOM.PI / WAVCOM.WAVNUM(1);
  }
  /// The wave's particle velocity and acceleration at P (global).
  static tw::hydro::WaveKinematics airy(const double p[3]) {
    CPWAVE(1);
    return tw::hydro::wave_kinematics(CWVCOM, PHYCOM.DEPTH, p, tw::hydro::wave_time());
  }
  /// Local components of the global vector V.
  static void local(const double v[3], double out[3]) { MATVEC(ELMWRK.TLOC, v, out, 3); }
  /// The relative velocity at axial distance S from the lower end, local axes.
  static void relative(double s, double out[3]) {
    out[0] = ELMWRK.VEL1(1);
    out[1] = ELMWRK.VEL1(2) + ELMWRK.VEL2(3) * s;
    out[2] = ELMWRK.VEL1(3) - ELMWRK.VEL2(2) * s;
  }
};

// The relative velocity of current and body motion (no waves), as a table:
// each row a member, the structure's motion and the local values expected.
TEST_F(Kinematics, CurrentAndBodyMotion) {
  const double u = 1.5, om = 0.2, r = 7.0;
  struct Row {
    const char* what;
    double p1[3], p2[3];
    double current[3], vel[6];
    double vel1[3], vel2[3];
  };
  const Row rows[] = {
      // Along +y at rest in a current (U, 0, 0): local y is (-1, 0, 0).
      {"current", {0, 0, -5}, {0, 10, -5}, {u, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, -u, 0}, {0, 0, 0}},
      // Turning at OM about z, along x from radius R: -OM r at the lower end, slope -OM.
      {"turning", {r, 0, -5}, {r + 6, 0, -5}, {0, 0, 0}, {0, 0, 0, 0, 0, om}, {0, -om * r, 0}, {0, 0, -om}},
      // Moving at (1, 2, 3) along an axis tilted in x-z: the water's velocity is minus that.
      {"moving", {0, 0, -9}, {3, 0, -5}, {0, 0, 0}, {1, 2, 3, 0, 0, 0}, {-(3 * 1 + 4 * 3) / 5.0, -2, -(-4 * 1 + 3 * 3) / 5.0}, {0, 0, 0}},
  };
  for (const Row& row : rows) {
    tw::reset_all_areas();
    SetUp();
    tube(row.p1, row.p2);
    STSCOM.UCURX = row.current[0];
    STSCOM.UCURY = row.current[1];
    STSCOM.UCURZ = row.current[2];
    for (int k = 1; k <= 6; ++k) STSCOM.STSVEL(k, 1) = row.vel[k - 1];
    EXPECT_EQ(run(), 8) << row.what;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(ELMWRK.VEL1(k), row.vel1[k - 1], 1e-14 * 10) << row.what << " VEL1 " << k;
      EXPECT_NEAR(ELMWRK.VEL2(k), row.vel2[k - 1], 1e-15 * 10) << row.what << " VEL2 " << k;
    }
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(ELMWRK.ACCL(k), 0.0) << row.what;
  }
}

// The rigid body's velocity at every point of the member: VEL1 + VEL2 x
// (s, 0, 0) = -TLOC (v + w x (p - x_ref)) for an arbitrary motion; RCG runs
// from the lower end to the reference point, also with the ends swapped.
TEST_F(Kinematics, RigidBodyVelocityAlongTheMember) {
  const double p1[3] = {4, -2, -3}, p2[3] = {1, 3, -8};  // end 2 is the lower end
  tube(p1, p2);
  STSCOM.STSPOS(1, 1) = STSCOM.STSREF(1, 1) = 0.5;
  STSCOM.STSPOS(2, 1) = STSCOM.STSREF(2, 1) = -1.0;
  STSCOM.STSPOS(3, 1) = STSCOM.STSREF(3, 1) = 2.0;
  const double v[6] = {0.3, -0.7, 0.2, 0.05, -0.11, 0.08};
  for (int k = 1; k <= 6; ++k) STSCOM.STSVEL(k, 1) = v[k - 1];
  run();
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(FRCWRK.IXEND(k), k + 3);
    EXPECT_EQ(FRCWRK.IXEND(k + 3), k);
    EXPECT_NEAR(ELMWRK.RCG(k), STSCOM.STSPOS(k, 1) - p2[k - 1], 1e-14);
  }
  const double len = ELMWRK.XN(12);
  for (double f : {0.0, 0.3, 1.0}) {
    double p[3], rp[3], body[3], water[3], expect[3], got[3];
    for (int k = 0; k < 3; ++k) {
      p[k] = p2[k] + f * (p1[k] - p2[k]);
      rp[k] = p[k] - STSCOM.STSPOS(k + 1, 1);
    }
    VECCRS(v + 3, rp, body);
    for (int k = 0; k < 3; ++k) water[k] = -(v[k] + body[k]);
    local(water, expect);
    relative(f * len, got);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], expect[k], 1e-14) << f << " " << k;
  }
}

// A vertical member: azimuth 0, local y (0, 1, 0) and local z (-1, 0, 0);
// the motion rows copied; GCA moves a unit local force at the lower end to
// the reference point with its moment (-RCG) x F.
TEST_F(Kinematics, VerticalMemberAxesAndTheTransformation) {
  const double p1[3] = {2, 1, -6}, p2[3] = {2, 1, 4};
  tube(p1, p2);
  for (int k = 1; k <= 6; ++k) {
    STSCOM.STSVEL(k, 1) = 0.1 * k;
    STSCOM.STSACC(k, 1) = -0.2 * k;
  }
  run();
  const double rows[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(ELMWRK.TLOC(i, j), rows[i - 1][j - 1], 1e-15) << i << j;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(FRCWRK.VSTR(k), 0.1 * k);
    EXPECT_EQ(FRCWRK.WSTR(k), 0.1 * (k + 3));
    EXPECT_EQ(ELMWRK.ASTR(k), -0.2 * k);
    EXPECT_EQ(ELMWRK.ALSTR(k), -0.2 * (k + 3));
  }
  for (int j = 1; j <= 6; ++j) {
    double fl[6] = {}, fg[6];
    fl[j - 1] = 1.0;
    MATVEC(FRCWRK.GCA, fl, fg, 6);
    double f[3], m[3], arm[3], rxf[3];
    for (int k = 0; k < 3; ++k) {
      // Global force and moment of the local unit vector: TLOC^T e.
      f[k] = j <= 3 ? ELMWRK.TLOC(j, k + 1) : 0.0;
      m[k] = j > 3 ? ELMWRK.TLOC(j - 3, k + 1) : 0.0;
      arm[k] = -ELMWRK.RCG(k + 1);
    }
    VECCRS(arm, f, rxf);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(fg[k], f[k], 1e-15) << j;
      EXPECT_NEAR(fg[k + 3], m[k] + rxf[k], 1e-14) << j;
    }
  }
}

// The rocker system (structure 4) takes its motion from the rocker rows.
TEST_F(Kinematics, RockerSystemMotion) {
  const double p1[3] = {0, 0, -5}, p2[3] = {0, 10, -5};
  tube(p1, p2);
  const double pos[6] = {1, 2, 3, 0, 0, 0}, vel[6] = {0.5, 0, 0, 0, 0, 0.1}, acc[6] = {1, 1, 1, 2, 2, 2};
  for (int k = 1; k <= 6; ++k) {
    ROKCOM.POSNRP(k) = pos[k - 1];
    ROKCOM.VELRP(k) = vel[k - 1];
    ROKCOM.ACCRP(k) = acc[k - 1];
  }
  run(4);
  EXPECT_NEAR(ELMWRK.RCG(1), 1.0, 1e-15);
  EXPECT_NEAR(ELMWRK.RCG(2), 2.0, 1e-15);
  EXPECT_NEAR(ELMWRK.RCG(3), 8.0, 1e-15);
  EXPECT_EQ(FRCWRK.WSTR(3), 0.1);
  EXPECT_EQ(ELMWRK.ALSTR(1), 2.0);
  // Lower end at -RCG from the rocker's origin: velocity (0.5, 0, 0) + 0.1 z x (-1, -2, -8)
  // = (0.7, -0.1, 0); local y of a member along +y is (-1, 0, 0).
  EXPECT_NEAR(ELMWRK.VEL1(2), 0.7, 1e-15);
  EXPECT_NEAR(ELMWRK.VEL1(1), 0.1, 1e-15);
}

// In a deep-water wave: a horizontal member normal to the wave feels the
// same particle motion all along, which VEL1 and ACCL hold in local axes
// (the body at rest); along the wave, the transverse relative velocity at the
// two Gauss points is the wave's own there, so a field linear along the
// member comes out exact at every point.
TEST_F(Kinematics, AiryWaveAtTheMember) {
  const double period = 8.0, amp = 1.2;
  wave(period, amp, 0.0, 0.7);
  const double zc = -6.0;
  const double n1[3] = {3, -8, zc}, n2[3] = {3, 8, zc};
  tube(n1, n2);
  run();
  const auto k = airy(n1);
  double vl[3], al[3];
  local(k.vel, vl);
  local(k.acc, al);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(ELMWRK.VEL1(i), vl[i - 1], 1e-12) << i;
    EXPECT_NEAR(ELMWRK.ACCL(i), al[i - 1], 1e-12) << i;
  }
  for (int i = 4; i <= 6; ++i) EXPECT_NEAR(ELMWRK.ACCL(i), 0.0, 1e-12);
  EXPECT_NEAR(ELMWRK.VEL2(2), 0.0, 1e-13);
  EXPECT_NEAR(ELMWRK.VEL2(3), 0.0, 1e-13);

  // Along the wave, inclined: the linear field through the Gauss points.
  const double a1[3] = {-4, 0, -14}, a2[3] = {5, 0, -9};
  tube(a1, a2);
  run();
  const double len = ELMWRK.XN(12);
  for (double f : {tw::hydro::kGaussOffset, 1.0 - tw::hydro::kGaussOffset}) {
    double p[3], got[3], expect[3];
    for (int i = 0; i < 3; ++i) p[i] = a1[i] + f * (a2[i] - a1[i]);
    const auto w = airy(p);
    local(w.vel, expect);
    relative(f * len, got);
    // The Gauss spacing 0.5774 against 1 - 2 (0.2113) in single precision:
    // 5e-8 of the change.  (The axial component is the lower end's all along.)
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(got[i], expect[i], 1e-7 * amp) << f << " " << i;
    local(w.acc, expect);
    // ACCL(1) is the mean axial acceleration; the transverse ones are linear likewise.
    EXPECT_NEAR(ELMWRK.ACCL(2) + ELMWRK.ACCL(6) * f * len, expect[1], 1e-7 * amp);
    EXPECT_NEAR(ELMWRK.ACCL(3) - ELMWRK.ACCL(5) * f * len, expect[2], 1e-7 * amp);
  }
}

// The waves are sampled below the surface: the ends are clamped to the local
// surface before the Gauss points are taken, and with one wave each point is
// lowered to that wave's surface where it lies above it.
TEST_F(Kinematics, EvaluationPointsStayInTheWater) {
  wave(6.0, 1.0, 0.0);
  const double p1[3] = {0, 0, -4}, p2[3] = {0, 0, 6};
  tube(p1, p2);
  EXPECT_EQ(run(), 4);
  const double etac = ELMWRK.ETAC;
  const double lower = -4.0, upper = etac;  // upper end clamped to the local surface
  const double g = tw::hydro::kGaussOffset * (upper - lower);
  EXPECT_NEAR(ELMWRK.PEVAL(1, 3), lower + g, 1e-12);
  double eta = 0.0;
  const double top[3] = {ELMWRK.PEVAL(2, 1), ELMWRK.PEVAL(2, 2), upper - g};
  CPWAVE(1);
  WVELEV(top, eta);
  EXPECT_NEAR(ELMWRK.PEVAL(2, 3), std::fmin(upper - g, eta), 1e-12);
  EXPECT_LE(ELMWRK.PEVAL(2, 3), etac);
}

// EQON: the body's motion is left out and VEL2 cleared, so without current
// VEL1 is the wave's velocity alone; a current profile then adds its value at
// the lower end and its gradient.  Without waves ACCL is 0.
TEST_F(Kinematics, EnergyExtractionAndTheCurrentProfile) {
  optflg(OPT_EQON) = 1;
  wave(10.0, 0.8, 0.3);
  const double p1[3] = {0, 0, -12}, p2[3] = {6, 0, -4};
  tube(p1, p2);
  for (int k = 1; k <= 6; ++k) STSCOM.STSVEL(k, 1) = 0.3;
  run();
  // The extrapolated lower-end wave velocity.
  double vwl[3], vl[3];
  for (int i = 1; i <= 3; ++i) vwl[i - 1] = ELMWRK.VWL(i);
  local(vwl, vl);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(ELMWRK.VEL1(i), vl[i - 1], 1e-14) << i;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(ELMWRK.VEL2(i), 0.0);

  // A profile from 0.5 at z -12 to 1.5 at z -4 along y (direction 90 degrees), no waves.
  WAVCOM.NWAVE = 0;
  STSCOM.NCPRF = 2;
  STSCOM.CPRFZ(1) = -12;
  STSCOM.CPRFZ(2) = -4;
  STSCOM.CPRFV(1) = 0.5;
  STSCOM.CPRFV(2) = 1.5;
  STSCOM.CPRFD(1) = STSCOM.CPRFD(2) = M_PI / 2;
  STSCOM.UCURX = 0.25;
  run();
  // Local y of a member in the x-z plane is (0, 1, 0): 0.5 at the lower end,
  // 1.5 at the upper; the uniform x current enters along the axis and local z.
  const double len = 10.0;
  EXPECT_NEAR(ELMWRK.VEL1(2), 0.5, 1e-12);
  EXPECT_NEAR(ELMWRK.VEL1(2) + ELMWRK.VEL2(3) * len, 1.5, 1e-12);
  EXPECT_NEAR(ELMWRK.VEL1(1), 0.25 * 0.6, 1e-15);
  EXPECT_NEAR(ELMWRK.VEL1(3), -0.25 * 0.8, 1e-15);
  EXPECT_NEAR(ELMWRK.VEL2(2), 0.0, 1e-15);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(ELMWRK.ACCL(k), 0.0);
}

// A disc samples the waves at the centre of its wetted part and at its upper
// end, without the Gauss points or the extrapolation.
TEST_F(Kinematics, DiscSamplesAtItsWetCentre) {
  wave(7.0, 0.5, 0.0);
  const double p1[3] = {1, 0, -3}, p2[3] = {1, 0, -2.9};
  tube(p1, p2, 4.0, 10);
  int istat = 0;
  double zmax = 0, zmin = 0;
  HLTUBE(1, 1, istat, zmax, zmin, 1);  // fills the record as a disc's routine would
  CUTCOM.XB = 1.2;
  CUTCOM.YB = 0.4;
  CUTCOM.ZB = -3.5;
  CLTBDC(1, 1);
  EXPECT_DOUBLE_EQ(ELMWRK.PEVAL(1, 1), 1.2);
  EXPECT_DOUBLE_EQ(ELMWRK.PEVAL(1, 3), ELMWRK.ETAC - 3.5);
  const double c[3] = {1.2, 0.4, ELMWRK.ETAC - 3.5};
  const auto k = airy(c);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(ELMWRK.VWL(i), k.vel[i - 1], 1e-14);
    EXPECT_NEAR(ELMWRK.AWL(i), k.acc[i - 1], 1e-14);
  }
  double al[3];
  local(k.acc, al);
  EXPECT_NEAR(ELMWRK.ACCL(1), al[0], 1e-14);  // not the mean of the two points
}

}  // namespace
