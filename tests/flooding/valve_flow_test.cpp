// The valve flows of a valved flooded member against relations derived on
// their own: Bernoulli with a loss coefficient through each valve, Boyle's
// law for the gas, continuity between the gas going out and the water
// coming in; the valve schedule; the warnings once per run.
#include <gtest/gtest.h>

#include <cmath>

#include "common/d13com.h"
#include "common/flocom.h"
#include "common/gascom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "flooding/flooding.h"
#include "flooding/valve_flow.h"
#include "model/model_fixture.h"
#include "numerics/printed_lines.h"

namespace {

using namespace tw::flood;

constexpr double kPatm = 2116.224, kRhow = 1.988, kGrav = 32.2;
const Fluids kFl{kRhow, 0.00238, kPatm, kRhow, kGrav};

void expect_rel(double got, double want, double tol, const char* what) {
  EXPECT_NEAR(got, want, tol * std::max(1.0, std::abs(want))) << what;
}

TEST(ValveFlow, NoPumpingBalancesGasOutAgainstWaterIn) {
  // Gas out of the vent valve above water, water in at the flood valve 10
  // below the sea surface, the internal surface below the flood valve.
  struct Case {
    ValvePair v;
    double zw1, zp1, zw2, zp2, zint;
  };
  const Case cases[] = {
      {{0.2, 0.05, 1.5, 2.5}, -10, -10, 5, 5, -12},
      {{0.05, 0.3, 1.0, 1.0}, -30, -31, -2, 3, -35},
      {{0.01, 0.01, 4.0, 0.5}, -3, -3, 1, 2, -4},
  };
  for (const Case& c : cases) {
    const QuasiSteady q = no_pumping(c.v, kFl, c.zw1, c.zp1, c.zw2, c.zp2, c.zint, 0.0);
    ASSERT_EQ(q.ivgas, 2);
    EXPECT_GE(q.x, std::min(q.vcarat, q.a));
    EXPECT_LE(q.x, std::max(q.vcarat, q.a));
    const double p = q.pint;
    expect_rel(p, q.x * kPatm / q.c, 1e-12, "P = X PATM / C");
    const double pext12 = kPatm - kRhow * std::min(0.0, c.zp2) * kGrav;
    const double pextat = kPatm - kRhow * kGrav * c.zw1;
    const double f = (pext12 + p) / (2 * kPatm);
    // Gas: half CL rho F v^2 = P - PEXT12; water in: Bernoulli from the sea.
    const double vg = std::sqrt((p - pext12) / (0.5 * c.v.cl2 * kFl.densg * f));
    const double qw = c.v.a1 * std::sqrt(2 * (pextat - p) / (c.v.cl1 * kFl.densf));
    expect_rel(qw, c.v.a2 * vg * f * kPatm / p, 1e-9, "continuity");
    expect_rel(q.gvel, -vg, 1e-9, "gas velocity");
    expect_rel(q.wflow, qw, 1e-9, "water flow");
  }
}

TEST(ValveFlow, FlowPumpingRaisesTheVentPressureByTheLoss) {
  ValveIn in;
  in.state = 1;
  in.area = 0.05;
  in.cl = 2.0;
  in.zw = in.zp = -20;
  in.zint = -25;
  in.pint = 1.5 * kPatm;
  in.airf = 0.5;
  in.pumping = true;
  in.qg = 3.0;
  in.flood_open = true;
  const ValveOut o = evaluate_valve(in, kFl);
  const double v = in.qg / in.area;
  expect_rel(o.p2, std::sqrt(o.p1 * o.p1 + in.cl * kFl.densg * v * v * kPatm), 1e-12, "P2");
  EXPECT_EQ(o.fluid, 1);
  // The pumped member's pressure drives out the water the free-air flow displaces.
  const ValvePair vp{0.1, 0.05, 1.5, 2.0};
  const double pextfs = 1.3 * kPatm;
  const QuasiSteady q = flow_pumping(vp, kFl, 3.0, pextfs, o.p1, v);
  const double dpw = 0.5 * kFl.densf * vp.cl1 * std::pow(3.0 * kPatm / vp.a1, 2);
  expect_rel((q.pint - pextfs) * q.pint * q.pint, dpw, 1e-9, "flow pumping cubic");
  expect_rel(q.wflow, -3.0 * kPatm / q.pint, 1e-12, "water out");
}

TEST(ValveFlow, SingleValves) {
  const double a = 0.03, cl = 1.7;
  struct Case {
    const char* what;
    int state;
    double zw, zp, zint, pint;
    int fluid;
    double fflow;  // expected
  };
  const double dpw = kRhow * 5 * kGrav;  // sea 10 deep outside, water 5 above the wall point inside
  const double pg = 1.2 * kPatm;
  const double mean = (pg + kPatm) / (2 * kPatm);
  const Case cases[] = {
      {"water in", 1, -10, -10, -5, kPatm, 2, a * std::sqrt(2 * dpw / (cl * kRhow))},
      {"gas out", 1, 5, 5, -5, pg, 1,
       -a * std::sqrt(2 * (pg - kPatm) / (cl * kFl.densg * mean)) * mean},
      {"closed", 0, -10, -10, -5, kPatm, 0, 0.0},
      {"no pressure difference", 1, 5, 6, -5, kPatm, 0, double(1.0e-30f)},
  };
  for (const Case& c : cases) {
    ValveIn in;
    in.state = c.state;
    in.area = a;
    in.cl = cl;
    in.zw = c.zw;
    in.zp = c.zp;
    in.zint = c.zint;
    in.pint = c.pint;
    in.airf = 0.5;
    const ValveOut o = evaluate_valve(in, kFl);
    EXPECT_EQ(o.fluid, c.fluid) << c.what;
    expect_rel(o.fflow, c.fflow, 1e-12, c.what);
    if (c.fflow > 1e-20) {
      EXPECT_EQ(o.state, 2) << c.what;
    }
    if (c.fflow < 0) {
      EXPECT_EQ(o.state, 1) << c.what;
    }
  }
}

TEST(ValveFlow, TheFluidChangesOnlyInTheStepPass) {
  // Sea water at the pipe, gas at the wall point: water would come in, but
  // a sub-step keeps the gas that the step pass chose.
  ValveIn in;
  in.state = 1;
  in.fluid = 1;
  in.area = 0.03;
  in.cl = 1.7;
  in.zw = in.zp = -10;
  in.zint = -12;
  in.pint = kPatm;
  in.airf = 0.5;
  EXPECT_EQ(evaluate_valve(in, kFl).fluid, 2);
  in.step_pass = false;
  const ValveOut o = evaluate_valve(in, kFl);
  EXPECT_EQ(o.fluid, 1);
  expect_rel(o.dp, kRhow * 10 * kGrav, 1e-12, "gas pressure difference");
}

TEST(ValveFlow, EventReachedHalfAStepAhead) {
  EXPECT_TRUE(event_reached(-5.0, 0.0, 0.1));
  EXPECT_TRUE(event_reached(1.04, 1.0, 0.1));
  EXPECT_FALSE(event_reached(1.06, 1.0, 0.1));
  EXPECT_FALSE(event_reached(1.0e30, 0.0, 0.1));
}

// One valved member of structure 1 at rest in global axes: flood valve 10
// below the sea, vent valve 5 above it.
class ValveMember : public tw::test::DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    STSCOM.NSTRUC = 1;
    PHYCOM.RHOW = kRhow;
    PHYCOM.GRAV = kGrav;
    LSTCOM.STRAX1(1, 1) = LSTCOM.STRAX2(2, 1) = LSTCOM.STRAX3(3, 1) = 1.0;
    LSTCOM.DT(4) = 0.1;
    auto& F = FLOCOM;
    F.PATM = kPatm;
    F.CSOUND = 1100.0;
    D13COM.MEMSEQ(1) = 1;
    D13COM.MEMSTR(1) = 1;
    D13COM.VLVNAM(1) = "VLV01";
    F.ICFPAR(1, 1) = kVtube;
    F.ICFPAR(2, 1) = 11;
    F.ICFPAR(4, 1) = 12;
    F.CFPROP(1, 1) = 100.0;
    F.CFPROP(8, 1) = kRhow;
    F.CFPROP(9, 1) = 0.00238;
    F.CFPROP(10, 1) = 0.5;
    F.CFPROP(11, 1) = 1.5;
    F.CFPROP(12, 1) = 0.3;
    F.CFPROP(13, 1) = 2.0;
    const double pts[4][3] = {{0, 0, -10}, {0, 0, -10}, {0, 0, 5}, {0, 0, 5}};
    for (int p = 0; p < 4; ++p)
      for (int i = 0; i < 3; ++i) F.CFCOOR(i + 1, p + 3, 1) = pts[p][i];
    F.CFZVAR(1, 1) = -12.0;
    F.RCFVAR(1, 1) = 20.0;
    F.RCFVAR(3, 1) = 0.9;
  }
  /// The step pass of a step, then its corrector pass, which ends it (a
  /// member is evaluated once in a step pass).
  static void step_pass() {
    CFBOPV();
    const int nback = LSTCOM.NBACK;
    LSTCOM.NBACK = 1;
    CFBOPV();
    LSTCOM.NBACK = nback;
  }
  void event(int k, double t, int valve, int state) {
    D13COM.NVLVOP = k;
    GASCOM.ICFTIM(1, k) = 1;
    GASCOM.ICFTIM(2, k) = valve;
    GASCOM.ICFTIM(3, k) = state;
    FLOCOM.VLVTIM(k) = t;
  }
};

TEST_F(ValveMember, BoyleAndTheSchedule) {
  event(1, -1.0, 0, 1);  // flood valve open before the start
  event(2, 2.0, 0, 0);   // and closed at t = 2
  LSTCOM.TIMNOW = 0.0;
  step_pass();
  expect_rel(FLOCOM.RCFVAR(6, 1), 0.9 * 100.0 * kPatm / 80.0, 1e-12, "Boyle");
  EXPECT_NE(FLOCOM.ICFVAR(1, 1), 0);
  EXPECT_EQ(FLOCOM.ICFVAR(3, 1), 0);
  EXPECT_EQ(FLOCOM.ICFVAR(2, 1), 2);  // the sea comes in at the flood valve
  EXPECT_GT(FLOCOM.RCFVAR(18, 1), 0.0);
  EXPECT_EQ(FLOCOM.RCFVAR(17, 1), 0.0);
  LSTCOM.TIMNOW = 1.96;  // half a step ahead counts
  step_pass();
  EXPECT_EQ(FLOCOM.ICFVAR(1, 1), 0);
  EXPECT_EQ(FLOCOM.RCFVAR(17, 1), 0.0);
  EXPECT_EQ(FLOCOM.RCFVAR(18, 1), 0.0);
  // A valve without a wall node follows no event.
  FLOCOM.ICFPAR(4, 1) = 0;
  event(3, 0.0, 1, 1);
  step_pass();
  EXPECT_EQ(FLOCOM.ICFVAR(3, 1), 0);
  // The corrector pass of a step does nothing.
  FLOCOM.RCFVAR(17, 1) = 7.0;
  LSTCOM.NBACK = 1;
  step_pass();
  EXPECT_EQ(FLOCOM.RCFVAR(17, 1), 7.0);
}

TEST_F(ValveMember, WarningsOncePerRun) {
  // Pumping with the flood valve closed: one warning, the vent stays closed.
  FLOCOM.RCFPAR(7, 1) = 3.0 * kPatm;
  FLOCOM.ICFVAR(3, 1) = 1;
  step_pass();
  step_pass();
  EXPECT_EQ(FLOCOM.ICFVAR(3, 1), 0);
  EXPECT_EQ(count_printed("CANNOT START PUMPING ON VALVE MEMBER VLV01 - FLOOD VALVE CLOSED"), 1);
  // Gas far above the sea's pressure blows out the vent above Mach 0.5.
  FLOCOM.RCFPAR(7, 1) = 0.0;
  FLOCOM.RCFVAR(3, 1) = 8.0;
  FLOCOM.ICFVAR(3, 1) = 1;
  step_pass();
  step_pass();
  EXPECT_GT(std::abs(FLOCOM.RCFVAR(14, 1)), 550.0);
  EXPECT_EQ(count_printed("VENT VALVE GAS VELOCITY ON MEMBER VLV01 EXCEEDS MACH .5"), 1);
  EXPECT_EQ(nwarn(), 2);
}

TEST_F(ValveMember, TraceEntryKeepsToOneMemberRow) {
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "CFBOPV  ";
  TRCCOM.ITRACE(1, 1) = 4;
  TRCCOM.ITRACE(2, 1) = 2;  // a row other than the member's: header only
  const auto other = tw::test::lines_printed_on(UNITCOM.NTRC, [] { step_pass(); });
  EXPECT_EQ(tw::test::count_lines_with(other, " *CFBOPV  *"), 1);
  EXPECT_EQ(tw::test::count_lines_with(other, " VALVE FLOODED MEMBER NUMBER"), 0);
  TRCCOM.ITRACE(2, 1) = 1;
  const auto own = tw::test::lines_printed_on(UNITCOM.NTRC, [] { step_pass(); });
  EXPECT_EQ(tw::test::count_lines_with(own, " VALVE FLOODED MEMBER NUMBER"), 1);
  EXPECT_EQ(tw::test::count_lines_with(own, " PRESSURE AT WALL/PIPE - VENT  VALVE 2"), 1);
  EXPECT_EQ(tw::test::count_lines_with(own, " NO PUMPING  - QUASI STEADY STATE PRESS"), 1);
  EXPECT_EQ(tw::test::count_lines_with(own, " FLUIDS NFL1 NFL2 NFLEMP NFLFUL NFLP NFL STATE"), 2);
  // Both valves closed: no flow, the water-only step case, which changes nothing.
  EXPECT_EQ(tw::test::count_lines_with(own, " 2.WATER ONLY - STEADY STATE SOLUTION"), 1);
}

}  // namespace
