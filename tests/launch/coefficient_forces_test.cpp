// Deck-15 coefficient forces against hand-computed closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "common/area.h"
#include "common/cwvcom.h"
#include "common/d15com.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/wavcom.h"
#include "hydro/waves.h"
#include "launch/coefficient_forces.h"

namespace {

constexpr double kTol = 1e-12;

class CoefficientForces : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
    STSCOM.NSTRUC = 2;
    for (int is = 1; is <= 3; ++is) set_yaw(is, 0.0);
  }
  void TearDown() override { tw::reset_all_areas(); }

  // Body axes of structure IS turned by YAW about z: T = Rz(yaw).
  static void set_yaw(int is, double yaw) {
    const double c = std::cos(yaw), s = std::sin(yaw);
    for (int i = 1; i <= 3; ++i) {
      LSTCOM.STRAX1(i, is) = LSTCOM.STRAX2(i, is) = LSTCOM.STRAX3(i, is) = 0.0;
    }
    LSTCOM.STRAX1(1, is) = c;
    LSTCOM.STRAX1(2, is) = s;
    LSTCOM.STRAX2(1, is) = -s;
    LSTCOM.STRAX2(2, is) = c;
    LSTCOM.STRAX3(3, is) = 1.0;
    STSCOM.STSPOS(6, is) = yaw;
  }
  static void add_all(int is) {
    DDDFRC(is, 1);
    LNSFRC(is, 1);
    RDMFRC(is, 1);
    SUMRAM(is, 1);
  }
  static double sum_abs() {
    double s = 0.0;
    for (int i = 1; i <= 6; ++i) s += std::fabs(FRCCOM.HSTF(i)) + std::fabs(STFWRK.DIFF(i)) + std::fabs(STFWRK.DMPF(i));
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) s += std::fabs(HYDCOM.ADDM(i, j));
    return s;
  }
  // One wave: period T, amplitude a, phase phi, direction dir, wave number k.
  static void set_wave(double period, double a, double phi, double dir, double k) {
    WAVCOM.NWAVE = 1;
    WAVCOM.WAVPRD(1) = period;
    WAVCOM.WAVFRQ(1) = 2 * PHYCOM.PI / period;
    WAVCOM.WAVAMP(1) = a;
    WAVCOM.WAVPHS(1) = phi;
    WAVCOM.WAVDIR(1) = dir;
    WAVCOM.WAVNUM(1) = k;
    WAVCOM.WAVLEN(1) = 2 * PHYCOM.PI / k;
  }
};

TEST_F(CoefficientForces, WithoutDeckDataEveryRoutineAddsZero) {
  STSCOM.STSPOS(3, 1) = 2.0;
  STSCOM.STSVEL(3, 1) = 1.0;
  set_wave(8.0, 1.0, 0.0, 0.0, 0.06);
  add_all(1);
  EXPECT_EQ(sum_abs(), 0.0);
}

TEST_F(CoefficientForces, LinearStiffnessAtEquilibriumAndDisplaced) {
  // At ZCGE, all other position values 0: T (0, 0, BFEQ, -LSTF(5,6), LSTF(4,6), 0).
  const double yaw = 0.4;
  set_yaw(2, yaw);
  STSCOM.STSPOS(6, 2) = 0.0;  // position row at equilibrium; the axes stay turned
  D15COM.EQBUOY(2) = 5.0e6;
  D15COM.EQZCOG(2) = -1.5;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) D15COM.LINSTF(i, j, 2) = 10.0 * i + j;
  STSCOM.STSPOS(3, 2) = -1.5;
  LNSFRC(2, 7);
  const double m4 = -D15COM.LINSTF(5, 6, 2), m5 = D15COM.LINSTF(4, 6, 2);
  const double c = std::cos(yaw), s = std::sin(yaw);
  const double expect[6] = {0, 0, 5.0e6, c * m4 - s * m5, s * m4 + c * m5, 0};
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(FRCCOM.HSTF(i), expect[i - 1], kTol * 5e6) << i;

  // Displaced by dz in heave only (axes unturned): F = BFEQ - K(., 3) dz plus the moments.
  set_yaw(2, 0.0);
  FRCCOM.HSTF.fill(0.0);
  const double dz = 0.25;
  STSCOM.STSPOS(3, 2) = -1.5 + dz;
  LNSFRC(2, 7);
  for (int i = 1; i <= 6; ++i) {
    double e = -D15COM.LINSTF(i, 3, 2) * dz;
    if (i == 3) e += 5.0e6;
    if (i == 4) e += m4;
    if (i == 5) e += m5;
    EXPECT_NEAR(FRCCOM.HSTF(i), e, kTol * 5e6) << i;
  }
}

TEST_F(CoefficientForces, DampingOpposesTheBodyVelocityAndAddedMassTurnsWithTheBody) {
  // At rest: no damping force.
  for (int i = 1; i <= 6; ++i) D15COM.LINDMP(i, i, 1) = 100.0 * i;
  RDMFRC(1, 1);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(STFWRK.DMPF(i), 0.0);
  // Yawed 90 degrees: the global x velocity is the body's -y (sway) velocity,
  // damped by DAMP(2,2), and the force turns back to global x.
  set_yaw(1, 0.5 * M_PI);
  STSCOM.STSVEL(1, 1) = 2.0;
  STSCOM.STSVEL(6, 1) = 0.5;
  RDMFRC(1, 1);
  EXPECT_NEAR(STFWRK.DMPF(1), -200.0 * 2.0, 1e-10);
  EXPECT_NEAR(STFWRK.DMPF(2), 0.0, 1e-10);
  EXPECT_NEAR(STFWRK.DMPF(6), -600.0 * 0.5, 1e-10);

  // Added mass diag(1..6) in body axes yawed 90 degrees is diag(2, 1, 3, 5, 4, 6) globally.
  for (int i = 1; i <= 6; ++i) D15COM.ADDMAS(i, i, 1) = i;
  D15COM.ADDMAS(3, 5, 1) = D15COM.ADDMAS(5, 3, 1) = 0.5;  // heave-pitch coupling: heave-roll globally
  SUMRAM(1, 1);
  const double diag[6] = {2, 1, 3, 5, 4, 6};
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      double e = i == j ? diag[i - 1] : 0.0;
      if ((i == 3 && j == 4) || (i == 4 && j == 3)) e = -0.5;
      EXPECT_NEAR(HYDCOM.ADDM(i, j), e, 1e-14) << i << "," << j;
    }
}

TEST_F(CoefficientForces, DiffractionHeaveForceFollowsTheWaveAtTheReferencePoint) {
  // Heave transfer amplitude 1, phase 0 at every heading; WHT 2:
  // F3 = 2 cos theta, theta = k p + phi - 2 pi t / T, p the reference
  // point's projection on the wave direction; t + h in the corrector.
  for (int k = 1; k <= 9; ++k) D15COM.DIFAMP(3, k, 1) = 1.0;
  const double period = 9.0, k = 0.05, phi = 0.3, dir = 0.6;
  set_wave(period, 2.0, phi, dir, k);
  STSCOM.STSPOS(1, 1) = 12.0;
  STSCOM.STSPOS(2, 1) = -7.0;
  LSTCOM.TIMNOW = 20.0;
  LSTCOM.DT(4) = 0.05;
  for (int nback : {0, 1}) {
    LSTCOM.NBACK = nback;
    STFWRK.DIFF.fill(0.0);
    DDDFRC(1, 3);
    const double t = 20.0 + (nback == 1 ? 0.05 : 0.0);
    const double p = 12.0 * std::cos(dir) - 7.0 * std::sin(dir);
    const double theta = k * p + phi - tw::hydro::kTwoPiSingle * (t / period - std::floor(t / period));
    EXPECT_NEAR(STFWRK.DIFF(3), 2.0 * std::cos(theta), kTol) << "NBACK " << nback;
    for (int i : {1, 2, 4, 5, 6}) EXPECT_EQ(STFWRK.DIFF(i), 0.0);
  }
}

TEST_F(CoefficientForces, DiffractionHeadingsAtPlusAndMinusPiAndTheirFolding) {
  // Column 1 (-pi) and column 9 (+pi) differ, so the heading picks one.
  D15COM.DIFAMP(1, 1, 1) = 3.0;
  D15COM.DIFAMP(1, 9, 1) = 5.0;
  D15COM.DIFAMP(1, 5, 1) = 1.0;  // heading 0
  const double pi = PHYCOM.PI;
  struct Case {
    double dir, yaw, amplitude;
  };
  // At t = 0 and the origin theta = phase = 0: F1 = WHT x amplitude.
  for (const Case& c : {Case{pi, 0.0, 5.0}, Case{-pi, 0.0, 3.0}, Case{0.0, 0.0, 1.0},
                        Case{0.5 * pi, -0.5 * pi + 1e-9, 5.0 - 5e-9 / (pi / 4)},  // pi - 1e-9: columns 8 and 9
                        Case{-0.9 * pi, 1.1 * pi, 1.0}}) {                          // -2 pi folds to 0
    STFWRK.DIFF.fill(0.0);
    set_wave(8.0, 1.0, 0.0, c.dir, 0.06);
    STSCOM.STSPOS(6, 1) = c.yaw;
    DDDFRC(1, 1);
    EXPECT_NEAR(STFWRK.DIFF(1), c.amplitude, 1e-9) << c.dir << " " << c.yaw;
  }
  EXPECT_NEAR(tw::launch::relative_heading(-0.75 * pi, 0.75 * pi, pi), 0.5 * pi, 1e-15);
  EXPECT_NEAR(tw::launch::relative_heading(0.75 * pi, -0.75 * pi, pi), -0.5 * pi, 1e-15);
}

TEST_F(CoefficientForces, DiffractionPhaseAndStillWater) {
  // Surge transfer of amplitude 2 and phase pi/2: F1 = WHT 2 cos(theta + pi/2).
  for (int k = 1; k <= 9; ++k) {
    D15COM.DIFAMP(1, k, 1) = 2.0;
    D15COM.DIFPHA(1, k, 1) = 0.5 * M_PI;
  }
  set_wave(8.0, 1.5, 0.2, 0.0, 0.06);
  DDDFRC(1, 1);
  EXPECT_NEAR(STFWRK.DIFF(1), 1.5 * 2.0 * std::cos(0.2 + 0.5 * M_PI), kTol);
  // A wave of period 0 adds no diffraction force.
  STFWRK.DIFF.fill(0.0);
  WAVCOM.WAVPRD(1) = 0.0;
  DDDFRC(1, 1);
  EXPECT_EQ(STFWRK.DIFF(1), 0.0);
  EXPECT_FALSE(std::isnan(STFWRK.DIFF(1)));
}

}  // namespace
