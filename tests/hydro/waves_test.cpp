// Linear (Airy) waves and the current profile against their closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/area.h"
#include "common/cwvcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/wavcom.h"
#include "decks/deck_waves.h"
#include "decks/options.h"
#include "hydro/waves.h"

namespace {

// Airy wave of amplitude a, circular frequency w, wave number k in depth d,
// heading beta, phase theta = k (x cos beta + y sin beta) + phi - 2 pi t / T:
//   finite depth  u = a w cosh k(z+d) / sinh kd cos theta (along beta),
//                 w = a w sinh k(z+d) / sinh kd sin theta,
//                 du/dt = a w^2 cosh k(z+d) / sinh kd sin theta,
//                 dw/dt = -a w^2 sinh k(z+d) / sinh kd cos theta,
//                 p = rho g a cosh k(z+d) / cosh kd cos theta;
//   deep water    the same with both ratios e^(kz).
// k is the deck reader's CALCWN root of w^2 = g k tanh kd.
constexpr double kAmpTol = 1e-12;  // relative to the amplitude of the quantity

class Waves : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::reset_all_areas(); }

  // Wave 1 of the table: period T, height 2a, phase phi, heading beta in depth d.
  void set_wave(double period, double amp, double phi, double beta, double depth) {
    PHYCOM.DEPTH = depth;
    WAVCOM.NWAVE = 1;
    WAVCOM.WAVPRD(1) = period;
    WAVCOM.WAVFRQ(1) = (PHYCOM.PI + PHYCOM.PI) / period;
    WAVCOM.WAVAMP(1) = amp;
    WAVCOM.WAVHGT(1) = 2 * amp;
    WAVCOM.WAVPHS(1) = phi;
    WAVCOM.WAVDIR(1) = beta;
    CALCWN(WAVCOM.WAVFRQ(1), WAVCOM.WAVNUM(1));
    const double w = WAVCOM.WAVFRQ(1), k = WAVCOM.WAVNUM(1);
    EXPECT_NEAR(w * w, PHYCOM.GRAV * k * std::tanh(k * depth), 1e-4 * w * w);  // the deck's tolerance
    WAVCOM.WAVLEN(1) = 2 * PHYCOM.PI / WAVCOM.WAVNUM(1);
    CPWAVE(1);
  }
  // The reference phase with the phase constant C (t >= 0).
  static double theta(double x, double y, double t, double c) {
    const double f = t / CWVCOM.WPRD;
    return CWVCOM.WNUMB * (x * std::cos(CWVCOM.WDIRN) + y * std::sin(CWVCOM.WDIRN)) + CWVCOM.WVPHAS -
           (f - std::floor(f)) * c;
  }
  struct Motion {
    double eta, vel[3], acc[3];
  };
  static Motion kine(double x, double y, double z) {
    Motion m{};
    const double p[3] = {x, y, z};
    WVKINE(p, m.eta, m.vel, m.acc);
    return m;
  }
};

TEST_F(Waves, FiniteAndDeepWaterKinematicsAndPressureMatchAiry) {
  struct Case {
    std::string name;
    double period, depth;
    bool length_twice_depth;  // the wave length set to exactly twice the depth
    int theory;
  };
  for (const Case& c : {Case{"finite depth", 8.0, 30.0, false, 2}, Case{"deep water", 8.0, 1000.0, false, 1},
                        Case{"length exactly twice the depth", 8.0, 30.0, true, 1}}) {
    const double a = 1.7, phi = 0.4, beta = 0.3;
    set_wave(c.period, a, phi, beta, c.depth);
    if (c.length_twice_depth) {
      WAVCOM.WAVLEN(1) = 2.0 * c.depth;
      CPWAVE(1);
    }
    EXPECT_EQ(CWVCOM.NWAVTH, c.theory) << c.name;
    const double w = CWVCOM.WFREQ, k = CWVCOM.WNUMB, d = PHYCOM.DEPTH;
    LSTCOM.TIMNOW = 13.3;
    for (double z : {0.0, -3.0, -0.6 * d}) {
      const double x = 11.0, y = -4.0;
      const double th = theta(x, y, LSTCOM.TIMNOW, tw::hydro::kTwoPiSingle);
      const double ch = c.theory == 2 ? std::cosh(k * (z + d)) / std::sinh(k * d) : std::exp(k * z);
      const double sh = c.theory == 2 ? std::sinh(k * (z + d)) / std::sinh(k * d) : std::exp(k * z);
      const Motion m = kine(x, y, z);
      const double va = a * w, aa = a * w * w;
      EXPECT_NEAR(m.eta, a * std::cos(th), kAmpTol * a) << c.name;
      EXPECT_NEAR(m.vel[0], va * ch * std::cos(th) * std::cos(beta), kAmpTol * va) << c.name << " z " << z;
      EXPECT_NEAR(m.vel[1], va * ch * std::cos(th) * std::sin(beta), kAmpTol * va) << c.name << " z " << z;
      EXPECT_NEAR(m.vel[2], va * sh * std::sin(th), kAmpTol * va) << c.name << " z " << z;
      EXPECT_NEAR(m.acc[0], aa * ch * std::sin(th) * std::cos(beta), kAmpTol * aa) << c.name << " z " << z;
      EXPECT_NEAR(m.acc[2], -aa * sh * std::cos(th), kAmpTol * aa) << c.name << " z " << z;
      // The pressure's phase carries 2 PI with the stored PI.
      const double thp = theta(x, y, LSTCOM.TIMNOW, 2.0 * PHYCOM.PI);
      const double pr = c.theory == 2 ? std::cosh(k * (z + d)) / std::cosh(k * d) : std::exp(k * z);
      const double rga = PHYCOM.RHOW * PHYCOM.GRAV * a;
      double pstat = 0, pdyn = 0;
      const double p[3] = {x, y, z};
      WVPRES(p, pstat, pdyn);
      EXPECT_NEAR(pdyn, rga * pr * std::cos(thp), kAmpTol * rga) << c.name << " z " << z;
      EXPECT_EQ(pstat, -PHYCOM.RHOW * PHYCOM.GRAV * z);
    }
  }
}

TEST_F(Waves, PhaseHeadingAndTimeDerivative) {
  const double a = 1.0;
  set_wave(10.0, a, 0.7, 0.0, 1000.0);
  const double w = CWVCOM.WFREQ;
  // At z 0 in deep water the vertical amplitude is a w: w = a w sin theta,
  // its peak where theta = pi/2.
  LSTCOM.TIMNOW = 0.0;
  const double x_peak = (0.5 * PHYCOM.PI - 0.7) / CWVCOM.WNUMB;
  EXPECT_NEAR(kine(x_peak, 0, 0).vel[2], a * w, 1e-6 * a * w);
  // At t = n T and x = y = 0 the phase is the wave's own.
  for (double t : {0.0, 30.0, 1000.0}) {
    LSTCOM.TIMNOW = t;
    double eta = 0;
    const double p[3] = {0, 0, -5};
    WVELEV(p, eta);
    EXPECT_NEAR(eta, a * std::cos(0.7), 1e-15) << t;
  }
  // The acceleration is the time derivative of the velocity.
  LSTCOM.TIMNOW = 3.7;
  const double h = 1e-4;
  const Motion m0 = kine(4.0, 1.0, -2.0);
  LSTCOM.TIMNOW = 3.7 + h;
  const Motion mp = kine(4.0, 1.0, -2.0);
  LSTCOM.TIMNOW = 3.7 - h;
  const Motion mm = kine(4.0, 1.0, -2.0);
  for (int i : {0, 2}) EXPECT_NEAR((mp.vel[i] - mm.vel[i]) / (2 * h), m0.acc[i], 1e-5 * a * w * w) << i;

  // A heading of 90 degrees turns the horizontal velocity into y.
  set_wave(10.0, a, 0.7, 0.5 * M_PI, 1000.0);
  LSTCOM.TIMNOW = 2.0;
  const Motion my = kine(0.0, 3.0, -1.0);
  set_wave(10.0, a, 0.7, 0.0, 1000.0);
  const Motion mx = kine(3.0, 0.0, -1.0);
  EXPECT_NEAR(my.vel[1], mx.vel[0], 1e-12);
  EXPECT_NEAR(my.vel[0], 0.0, 1e-12);
  EXPECT_NEAR(my.acc[1], mx.acc[0], 1e-12);
}

TEST_F(Waves, EvaluationTimeOfPredictorCorrectorAndLoadOutputPasses) {
  LSTCOM.TIMNOW = 5.0;
  LSTCOM.DT(4) = 0.05;
  struct Case {
    int nback, ldop;
    double t;
  };
  for (const Case& c : {Case{0, 0, 5.0}, Case{1, 0, 5.05}, Case{1, 1, 5.05}, Case{0, 1, 5.0}, Case{1, -1, 5.0}}) {
    LSTCOM.NBACK = c.nback;
    optflg(OPT_LDOP) = c.ldop;
    EXPECT_EQ(tw::hydro::wave_time(), c.t) << "NBACK " << c.nback << " LDOP " << c.ldop;
  }
}

TEST_F(Waves, StillWaterHasNoMotionAndPurelyHydrostaticPressure) {
  set_wave(8.0, 1.0, 0.3, 0.0, 100.0);
  CWVCOM.WPRD = 0.0;
  const Motion m = kine(1, 2, -3);
  EXPECT_EQ(m.eta, 0.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.vel[i], 0.0);
    EXPECT_EQ(m.acc[i], 0.0);
  }
  double eta = 1, ps = 0, pd = 1;
  const double p[3] = {1, 2, -3};
  WVELEV(p, eta);
  WVPRES(p, ps, pd);
  EXPECT_EQ(eta, 0.0);
  EXPECT_EQ(pd, 0.0);
  EXPECT_EQ(ps, 3.0 * PHYCOM.RHOW * PHYCOM.GRAV);
}

TEST_F(Waves, CurrentProfileInterpolatesAndHoldsItsEndLevels) {
  STSCOM.NCPRF = 2;
  STSCOM.CPRFZ(1) = -20.0;
  STSCOM.CPRFV(1) = 1.0;
  STSCOM.CPRFD(1) = 0.0;
  STSCOM.CPRFZ(2) = 0.0;
  STSCOM.CPRFV(2) = 2.0;
  STSCOM.CPRFD(2) = 0.5 * M_PI;
  struct Case {
    double z, speed, dir;
  };
  for (const Case& c : {Case{-10.0, 1.5, 0.25 * M_PI}, Case{-20.0, 1.0, 0.0}, Case{-50.0, 1.0, 0.0},
                        Case{0.0, 2.0, 0.5 * M_PI}, Case{3.0, 2.0, 0.5 * M_PI}}) {
    double vc[3] = {9, 9, 9};
    CURVEL(c.z, vc);
    EXPECT_NEAR(vc[0], c.speed * std::cos(c.dir), 1e-15) << c.z;
    EXPECT_NEAR(vc[1], c.speed * std::sin(c.dir), 1e-15) << c.z;
    EXPECT_EQ(vc[2], 0.0);
  }
  // One level is a uniform current at every height.
  STSCOM.NCPRF = 1;
  for (double z : {-100.0, -20.0, 5.0}) {
    double vc[3] = {9, 9, 9};
    CURVEL(z, vc);
    EXPECT_EQ(vc[0], 1.0);
    EXPECT_EQ(vc[1], 0.0);
  }
}

}  // namespace
