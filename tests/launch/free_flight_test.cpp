// The step loop with the rigid-body machine: a free body flies.
//
// A body in air under gravity alone, with the structure areas filled as the
// decks and the mass summary leave them (STR1: one structure, separated,
// integrated at its own centre of gravity).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "launch/launch.h"
#include "launch/launch_fixture.h"
#include "numerics/printed_lines.h"

namespace {

using tw::test::LaunchTest;

// A full inertia tensor about the centre of gravity (products stored negative).
const double kInertia[6] = {4.0e4, -6.0e3, 2.0e3, 7.0e4, -4.0e3, 9.0e4};

using Invariants = tw::test::InvariantDrift;

class FreeFlight : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    optflg(OPT_STR1) = 1;
    optflg(OPT_CGAS) = 1;
    TIMCOM.NCNPT = 0;
    LSTCOM.INTSCH = 1;
    STPCOM.ITIME = 1;
  }
  // N steps of H in one interval.
  static void time_table(int n, double h) {
    TIMCOM.TSTCNT(1) = n;
    TIMCOM.TSTSIZ(1) = h;
    LSTCOM.DT.fill(h);
    STPCOM.NSTEP = n;
  }

  // Torque-free spin: the angular momentum T I T^T w and the energy
  // 1/2 w.(T I T^T w) of the body are constants of the motion; the scheme keeps
  // them to second order in the step.
  static Invariants spin(double h, double seconds) {
    const double ang[3] = {0.2, -0.1, 0.3};
    place(1, 5.0e3, kInertia, ang);
    STSCOM.STSVEL(4, 1) = 0.09;
    STSCOM.STSVEL(5, 1) = -0.06;
    STSCOM.STSVEL(6, 1) = 0.075;
    const int n = static_cast<int>(std::lround(seconds / h));
    time_table(n, h);

    auto invariants = [](double l[3], double& e) {
      double t[9], ig[9];
      tw::test::tmat(1, t);
      tw::launch::rotate_inertia(t, STSCOM.STRINR.column(1), ig);
      const tw::CRef w = STSCOM.STSVEL.column(1).from(4);
      MATVEC(ig, w, l, 3);
      VECDOT(w, l, e, 3);
      e = 0.5 * e;
    };
    // The largest deviation from the start over the run, step by step.
    double l0[3], e0;
    invariants(l0, e0);
    Invariants worst;
    STPCOM.NSTEP = 1;
    for (int step = 1; step <= n; ++step) {
      MDYNAM();
      double l1[3], e1;
      invariants(l1, e1);
      worst.add(l0, e0, l1, e1);
    }
    return worst;
  }
};

// Ballistic flight: x = x0 + vx t, z = z0 + vz t - g t^2/2 (the scheme is
// exact for a constant acceleration, so only rounding separates them).
TEST_F(FreeFlight, CentreOfGravityFollowsTheBallisticParabola) {
  place(1, 3.0e3, kInertia);
  const double x0 = 12.0, y0 = -3.0, z0 = 20.0;
  STSCOM.STSPOS(1, 1) = x0;
  STSCOM.STSPOS(2, 1) = y0;
  STSCOM.STSPOS(3, 1) = z0;
  STSCOM.STSVEL(1, 1) = 5.0;
  STSCOM.STSVEL(3, 1) = 10.0;
  const int n = 60;
  const double h = 0.05;
  time_table(n, h);
  trace("INTEG   ", {1});

  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [] { MDYNAM(); });
  const double g = PHYCOM.GRAV;
  auto expect_flight = [&](double t, const double* p, const char* what) {
    const double z = z0 + 10.0 * t - g * t * t / 2.0;
    EXPECT_NEAR(p[0], x0 + 5.0 * t, 1e-12 * (x0 + 5.0 * t)) << what << " t " << t;
    EXPECT_EQ(p[1], y0) << what;
    EXPECT_NEAR(p[2], z, 1e-12 * std::fmax(1.0, std::fabs(z))) << what << " t " << t;
  };
  const double t_end = LSTCOM.TIMNOW;
  EXPECT_NEAR(t_end, n * h, 1e-12);
  expect_flight(t_end, &STSCOM.STSPOS(1, 1), "end");
  EXPECT_NEAR(STSCOM.STSVEL(3, 1), 10.0 - g * t_end, 1e-12 * 10.0);
  EXPECT_EQ(STPCOM.ITIME, n + 1);
  EXPECT_EQ(STNCOM.ISTEP, n + 1);
  EXPECT_EQ(UNITCOM.NFATAL, 0);

  // Every stage's trace: the predictor's position is that of the step's end.
  int blocks = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind(" MOTION STRUCTURE 1 NBACK", 0) != 0) continue;
    ++blocks;
    const int nback = std::stoi(lines[i].substr(25, 2));
    const double time = std::stod(lines[i].substr(32));
    double p[6];
    for (int k = 0; k < 6; ++k) p[k] = std::stod(lines[i + 1].substr(7 + 23 * k, 23));
    expect_flight(time + (nback == 1 ? h : 0.0), p, nback == 1 ? "predictor" : "corrector");
  }
  EXPECT_EQ(blocks, 2 * n);
}

TEST_F(FreeFlight, SpinKeepsAngularMomentumAndEnergyToSecondOrder) {
  PHYCOM.GRAV = 0.0;  // the spin alone
  const Invariants coarse = spin(0.05, 100.0);
  tw::reset_all_areas();
  SetUp();
  PHYCOM.GRAV = 0.0;
  const Invariants fine = spin(0.025, 100.0);
  EXPECT_LT(coarse.momentum, 1e-3);
  EXPECT_LT(coarse.energy, 1e-3);
  EXPECT_GT(coarse.momentum, 0.0);
  // Halving the step takes about a quarter of the drift (w h about 0.007:
  // the second-order term leads).
  EXPECT_NEAR(coarse.momentum / fine.momentum, 4.0, 0.5) << coarse.momentum << " " << fine.momentum;
  EXPECT_NEAR(coarse.energy / fine.energy, 4.0, 0.5) << coarse.energy << " " << fine.energy;
}

// Point masses on one line through the centre, oblique to the axes: the
// inertia about that line is 0, the tensor k (E - u u^T) with u = (1, 1, 0)/sqrt 2
// is singular, and the first solve of the launch meets an exactly zero pivot.
TEST_F(FreeFlight, SingularInertiaStopsTheLaunchAtTheFirstSolve) {
  const double k = 800.0;
  const double line[6] = {k / 2.0, -k / 2.0, 0.0, k / 2.0, 0.0, k};
  place(1, 100.0, line);
  time_table(10, 0.1);
  const auto printed = tw::test::lines_printed_on(UNITCOM.NPRT, [] { MDYNAM(); });
  EXPECT_EQ(tw::test::count_lines_with(
                printed, " **** SYSTEM ERROR - PRINCIPLE MINORS ARE NOT NON-ZERO IN SOLVEG, TRIANGULISATION ABANDONED"),
            1);
  EXPECT_EQ(UNITCOM.NFATAL, 1);
  EXPECT_EQ(STNCOM.ISTEP, 1);
  EXPECT_EQ(STPCOM.ITIME, 1);
  EXPECT_EQ(LSTCOM.TIMNOW, 0.0);
}

TEST_F(FreeFlight, TimeTableIntervalsSetTheStepSizeAndNoStepsDoNothing) {
  place(1, 1.0e3, kInertia);
  // 10 steps of 0.1, then 5 of 0.05: 1.25 s.
  TIMCOM.TSTCNT(1) = 10;
  TIMCOM.TSTSIZ(1) = 0.1;
  TIMCOM.TSTCNT(2) = 5;
  TIMCOM.TSTSIZ(2) = 0.05;
  LSTCOM.DT.fill(0.1);
  STPCOM.NSTEP = 15;
  MDYNAM();
  EXPECT_NEAR(LSTCOM.TIMNOW, 1.25, 1e-12);
  EXPECT_EQ(LSTCOM.DT(4), 0.05);
  EXPECT_EQ(STPCOM.ITIME, 16);

  STPCOM.NSTEP = 0;
  MDYNAM();
  EXPECT_EQ(STNCOM.ISTEP, 0);
  EXPECT_NEAR(LSTCOM.TIMNOW, 1.25, 1e-12);
}

// Flooding sub-steps: NSUB = int(DT / 0.1 + 0.99999), at least 1.
TEST_F(FreeFlight, SubStepCountFollowsTheStepSize) {
  place(1, 1.0e3, kInertia);
  for (const auto& [dt, nsub] : std::vector<std::pair<double, int>>{{0.2, 2}, {0.25, 3}, {1.0, 10}, {0.1, 1}, {0.05, 1}}) {
    time_table(1, dt);
    MDYNAM();
    EXPECT_EQ(STFWRK.NSUB, nsub) << dt;
    EXPECT_DOUBLE_EQ(STFWRK.DTSUB, dt / nsub) << dt;
  }
}

}  // namespace
