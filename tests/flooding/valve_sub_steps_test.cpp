// The content of valved flooded members over launch steps, against closed
// forms: a prismatic tube filling through its flood valve from a constant
// head (Torricelli), the same tube with its vent shut settling where its
// trapped air balances the sea (Boyle), the limiting states of the step
// cases, the bounds of the sub-step integration, and the linear ramps of the
// time- and rate-controlled tubes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/fldcom.h"
#include "common/flocom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "flooding/flooding.h"
#include "flooding/flooding_bench.h"
#include "flooding/valve_flow.h"
#include "numerics/printed_lines.h"

namespace {

using namespace tw::test;
using tw::flood::StepCaseValues;
using tw::flood::valve_step_cases;

// The test tube: bore 1.0 (geometry 8: D 1.02, t 0.01) from z = -10 to +2
// (nodes 101 and 102), its flood valve (d 0.1, CL 1.5) at the foot, its vent
// (d 0.5, CL 1.0) at the top; nodes 401-402 and 403-404 stand the same bore
// above the sea.
constexpr double kD0 = 10.0;   ///< depth of the flood valve below the sea
constexpr double kLc = 12.0;   ///< length of the tube
constexpr double kDv = 0.1, kCl = 1.5;

class ValvedTube : public FloodBench {
 protected:
  void SetUp() override {
    FloodBench::SetUp();
    add_node(401, 0.0, 0.0, 1.0);
    add_node(402, 0.0, 0.0, 25.0);
    add_node(403, 0.0, 0.0, 9.0);
    add_node(404, 0.0, 0.0, 33.0);
    add_geometry(8, ELT_VTUB, {1.02, 0.01, kDv, kCl, 0.5, 1.0});
    LSTCOM.DT(4) = 0.1;
    STPCOM.ITIME = 1;
  }
  /// Deck 13 with CARDS; structure 1 at rest where the model stands.
  void flood(const std::vector<std::string>& cards) {
    read(cards);
    for (int is = 1; is <= 2; ++is)
      for (int k = 1; k <= 3; ++k) {
        LSTCOM.STRAX1(k, is) = k == 1;
        LSTCOM.STRAX2(k, is) = k == 2;
        LSTCOM.STRAX3(k, is) = k == 3;
      }
  }
  /// A valved tube (geometry 8) from node N1 to N2, PFL per cent full, its gas at PPR per cent of
  /// the atmosphere, with its flood valve at N1 (and its vent at N2 when VENT) open from the start.
  void valved_tube(const std::string& n1, const std::string& n2, const std::string& pfl, const std::string& ppr,
                   bool vent) {
    std::vector<std::string> cards = {vtub({"1", n1, n2, "", "", "8"}, pfl, ppr, {n1, n1, n2, n2}, "TUBE1"),
                                      valve("OPVL", "FLD", "TUBE1", "0.0")};
    if (vent) cards.push_back(valve("OPVL", "VNT", "TUBE1", "0.0"));
    flood(cards);
  }
  static void level(int mode) {
    int istat = 0;
    CFVTUB(mode, 1, flooded(1), istat);
  }
  /// One launch step of the driver's flooding calls for the structure held
  /// at rest: the level and the valve flows of the step pass, the corrector
  /// pass (which leaves the valves alone), then NSUB sub-steps of two stages
  /// and the time-controlled content.
  void step(int nsub = 1) {
    const double dt = LSTCOM.DT(4);
    STFWRK.ISUB = 0;
    LSTCOM.NBACK = 0;
    level(0);
    CFBOPV();
    LSTCOM.NBACK = 1;
    CFBOPV();
    LSTCOM.NBACK = 0;
    LSTCOM.TIMNOW = LSTCOM.TIMNOW + dt;
    STPCOM.ITIME = STPCOM.ITIME + 1;
    STFWRK.NSUB = nsub;
    STFWRK.DTSUB = dt / nsub;
    for (int isub = 1; isub <= nsub; ++isub) {
      STFWRK.ISUB = isub;
      for (int stage = 1; stage <= 2; ++stage) {
        level(1);
        CFBOPV();
        CFIINV();
      }
    }
    STFWRK.ISUB = 0;
    CFINTE();
  }
  /// The step-case values of member row 1 as its content stands, at its level.
  static StepCaseValues present_values() {
    level(1);
    const auto& F = FLOCOM;
    StepCaseValues c;
    c.tvol = F.CFPROP(1, 1);
    c.densf = F.CFPROP(8, 1);
    c.wvol = F.RCFVAR(1, 1);
    c.avol = c.tvol - c.wvol;
    c.airf = F.RCFVAR(3, 1);
    c.small = c.tvol * double(1.0e-4f);
    c.pint = c.airf * c.tvol * F.PATM / c.avol;
    c.pextfs = PHYCOM.GRAV * c.densf * -F.CFZVAR(1, 1) + F.PATM;
    return c;
  }
  /// Water height in the prismatic bore of member row 1.
  static double height() { return FLOCOM.RCFVAR(1, 1) / (FLOCOM.CFPROP(1, 1) / FLOCOM.CFPROP(6, 1)); }
};

// Torricelli through a valve: with the vent wide open the gas stays at the
// atmosphere, and the sea drives water in at v = sqrt(2 g (D0 - h) / CL).
// Continuity Ai dh/dt = A1 v integrates to
//   t(h) = 2 (Ai / A1) sqrt(CL / (2 g)) (sqrt(D0) - sqrt(D0 - h)),
// so the levels equalise at T = (Ai / A1) sqrt(2 D0 CL / g).
TEST_F(ValvedTube, FillsThroughItsFloodValveAsTorricelli) {
  valved_tube("101", "102", "0", "100", true);
  const double g = PHYCOM.GRAV, ratio = 1.0 / (kDv * kDv);
  const auto t_of = [&](double h) { return 2.0 * ratio * std::sqrt(kCl / (2.0 * g)) * (std::sqrt(kD0) - std::sqrt(kD0 - h)); };
  const double t_end = ratio * std::sqrt(2.0 * kD0 * kCl / g);
  const double near = 0.01;  // "equal": the inner level within 1 cm of the sea (ten level tolerances)
  double t_half = -1.0, t_equal = -1.0, h_prev = 0.0, worst_after = 0.0;
  while (LSTCOM.TIMNOW < 1.1 * t_end) {
    const double t0 = LSTCOM.TIMNOW;
    step();
    const double h = height();
    if (t_half < 0.0 && h >= kD0 / 2) t_half = t0 + (kD0 / 2 - h_prev) / (h - h_prev) * (LSTCOM.TIMNOW - t0);
    if (t_equal < 0.0 && kD0 - h <= near) t_equal = LSTCOM.TIMNOW;
    if (t_equal >= 0.0) worst_after = std::max(worst_after, std::abs(kD0 - h));
    h_prev = h;
  }
  EXPECT_NEAR(t_half, t_of(kD0 / 2), 1e-3 * t_of(kD0 / 2));
  EXPECT_NEAR(t_equal, t_of(kD0 - near), 0.01 * t_end);
  EXPECT_LE(worst_after, near);
  // The water came in at the flood valve, the air left through the vent.
  EXPECT_EQ(FLOCOM.ICFVAR(2, 1), 2);
  EXPECT_EQ(FLOCOM.ICFVAR(4, 1), 1);
}

// With flooded members on two structures the step driver calls the valve
// flows after each structure's flooded members, and each call evaluates the
// members of both: a member put into its limiting state by the first call
// keeps it, and the step moves its content once.
TEST_F(ValvedTube, TwoFloodedStructuresMoveTheContentOncePerStep) {
  flood({vtub({"1", "101", "102", "", "", "8"}, "0", "100", {"101", "101", "102", "102"}, "TUBE1"),
         vtub({"2", "201", "202", "", "", "8"}, "10", "100", {"201", "201", "202", "202"}, "TUBE2"),
         valve("OPVL", "FLD", "TUBE1", "0.0"), valve("OPVL", "VNT", "TUBE1", "0.0")});
  for (int k = 0; k < 3; ++k) step();
  STFWRK.ISUB = 0;
  LSTCOM.NBACK = 0;
  level(0);
  CFBOPV();
  ASSERT_EQ(FLOCOM.ICFVAR(8, 1), 1);  // the vent keeps the quasi-steady pressure: settled each step
  const double once = FLOCOM.RCFVAR(1, 1), flow = FLOCOM.RCFVAR(18, 1);
  int istat = 0;
  CFVTUB(0, 2, flooded(2), istat);
  CFBOPV();
  EXPECT_EQ(FLOCOM.RCFVAR(1, 1), once);
  EXPECT_EQ(FLOCOM.RCFVAR(18, 1), flow);
  EXPECT_EQ(FLOCOM.ICFVAR(8, 1), 1);
}

// Isothermal trapped air, p V = const: with the vent shut the air of the
// empty tube (Lc of it at PATM) is squeezed into Lc - h, and the level
// settles where its pressure balances the sea at the inner surface:
//   PATM Lc / (Lc - h) = PATM + rho g (D0 - h),
// a quadratic a h^2 - (PATM + a D0 + a Lc) h + a D0 Lc = 0 with a = rho g.
TEST_F(ValvedTube, TrappedAirSettlesAtBoylesLevel) {
  valved_tube("101", "102", "0", "100", false);
  const double a = PHYCOM.RHOW * PHYCOM.GRAV, p = FLOCOM.PATM;
  const double b = p + a * kD0 + a * kLc;
  const double h_eq = (b - std::sqrt(b * b - 4.0 * a * a * kD0 * kLc)) / (2.0 * a);
  step();
  const double first_flow = FLOCOM.RCFVAR(18, 1);
  ASSERT_GT(first_flow, 0.0);
  int steps = 1;
  while (FLOCOM.ICFVAR(8, 1) != 1 && steps < 2000) step(), ++steps;
  ASSERT_EQ(FLOCOM.ICFVAR(8, 1), 1) << "never settled";
  EXPECT_NEAR(height(), h_eq, 0.01) << "after " << steps << " steps";
  // Later steps find it settled again, or without a flow to settle.
  for (int k = 0; k < 20; ++k) {
    step();
    EXPECT_TRUE(FLOCOM.ICFVAR(8, 1) == 1 || FLOCOM.RCFVAR(18, 1) == 0.0) << k;
  }
  EXPECT_NEAR(height(), h_eq, 0.002);
  EXPECT_LT(std::abs(FLOCOM.RCFVAR(18, 1)), 1e-3 * first_flow);
  // The gas quantity never changed: it is still the empty tube's at PATM.
  EXPECT_NEAR(FLOCOM.RCFVAR(3, 1), 1.0, 1e-12);
  // The water's weight is the ballast of the structure.
  FLDCOM.BALTOT.fill(0.0);
  level(0);
  EXPECT_NEAR(FLDCOM.BALTOT(1), -PHYCOM.GRAV * FLOCOM.CFPROP(8, 1) * FLOCOM.RCFVAR(1, 1), 1e-9);
}

// The step cases on member row 1 of the tube, its state put in by hand.
class StepCases : public ValvedTube {
 protected:
  void SetUp() override {
    ValvedTube::SetUp();
    valved_tube("101", "102", "0", "100", true);
    tvol = FLOCOM.CFPROP(1, 1);
    // Water at the flood valve, gas at the vent.
    FLOCOM.ICFVAR(2, 1) = 2;
    FLOCOM.ICFVAR(4, 1) = 1;
    for (int k = 13; k <= 16; ++k) FLOCOM.RCFVAR(k, 1) = 1.0;
  }
  StepCaseValues values(double wshare, double airf) const {
    StepCaseValues c;
    c.tvol = tvol;
    c.densf = FLOCOM.CFPROP(8, 1);
    c.wvol = wshare * tvol;
    c.avol = tvol - c.wvol;
    c.airf = airf;
    c.small = tvol * double(1.0e-4f);
    c.pint = c.avol > c.small ? airf * tvol * FLOCOM.PATM / c.avol : 0.0;
    c.pextfs = FLOCOM.PATM + PHYCOM.RHOW * PHYCOM.GRAV * 5.0;
    c.pnflow = FLOCOM.PATM;
    return c;
  }
  void put(const StepCaseValues& c, double gflow, double wflow) {
    FLOCOM.RCFVAR(1, 1) = c.wvol;
    FLOCOM.RCFVAR(3, 1) = c.airf;
    FLOCOM.RCFVAR(17, 1) = gflow;
    FLOCOM.RCFVAR(18, 1) = wflow;
    FLOCOM.ICFVAR(8, 1) = 0;
  }
  double tvol = 0.0;
  const double dt = 0.1;
};

TEST_F(StepCases, FullMemberStaysFull) {
  StepCaseValues c = values(1.0, 0.0);
  put(c, 0.0, 0.5);
  valve_step_cases(1, 1, c, 0);
  EXPECT_EQ(FLOCOM.RCFVAR(1, 1), tvol);
  EXPECT_EQ(FLOCOM.RCFVAR(2, 1), FLOCOM.CFPROP(8, 1) * tvol);
  EXPECT_EQ(FLOCOM.RCFVAR(3, 1), 0.0);
  for (int k = 13; k <= 18; ++k) EXPECT_EQ(FLOCOM.RCFVAR(k, 1), 0.0) << k;
  EXPECT_EQ(FLOCOM.ICFVAR(2, 1), 0);
  EXPECT_EQ(FLOCOM.ICFVAR(4, 1), 0);
  EXPECT_EQ(FLOCOM.ICFVAR(8, 1), 1);
}

TEST_F(StepCases, GasOnlyEndsAtTheNoFlowPressure) {
  // Gas at 1.6 atmospheres blowing out faster than one step allows.
  StepCaseValues c = values(0.5, 0.8);
  put(c, -100.0, 0.0);
  FLOCOM.RCFVAR(16, 1) = -100.0;
  valve_step_cases(1, 1, c, 0);
  const double airf = c.avol * c.pnflow / (FLOCOM.PATM * tvol);
  EXPECT_EQ(FLOCOM.RCFVAR(3, 1), airf);
  EXPECT_NEAR(FLOCOM.RCFVAR(17, 1), (airf - 0.8) * tvol / dt, 1e-12 * tvol / dt);
  // The vent's flow word is scaled to the flow that got there; the water
  // valve's words are left.
  EXPECT_NEAR(FLOCOM.RCFVAR(16, 1), FLOCOM.RCFVAR(17, 1), 1e-12 * tvol / dt);
  EXPECT_EQ(FLOCOM.RCFVAR(15, 1), 1.0);
  EXPECT_EQ(FLOCOM.ICFVAR(8, 1), 1);
  // A flow that does not reach it in the step changes nothing.
  put(c, -1.0, 0.0);
  valve_step_cases(1, 1, c, 0);
  EXPECT_EQ(FLOCOM.RCFVAR(3, 1), 0.8);
  EXPECT_EQ(FLOCOM.ICFVAR(8, 1), 0);
}

TEST_F(StepCases, OppositeFlowsEndAtTheQuasiSteadyPressure) {
  StepCaseValues c = values(0.3, 0.7);  // gas at PATM
  c.qpintp = 1.05 * FLOCOM.PATM;
  c.gflowp = -0.5;
  c.wflowp = 0.45;
  c.gvelp = -3.0;
  c.wvelp = 4.0;
  // Water in 20, gas out 1: the step would take the gas past QPINTP.
  put(c, -1.0, 20.0);
  valve_step_cases(1, 1, c, 0);
  const double wvol = c.wvol + c.wflowp * dt;
  EXPECT_NEAR(FLOCOM.RCFVAR(1, 1), wvol, 1e-12 * tvol);
  EXPECT_EQ(FLOCOM.RCFVAR(6, 1), c.qpintp);
  // The gas left at QPINTP in the new air volume (Boyle).
  EXPECT_NEAR(FLOCOM.PATM * FLOCOM.RCFVAR(3, 1) * tvol / (tvol - FLOCOM.RCFVAR(1, 1)), c.qpintp, 1e-9 * c.qpintp);
  const double words[6] = {4.0, -3.0, 0.45, -0.5, -0.5, 0.45};
  for (int k = 13; k <= 18; ++k) EXPECT_EQ(FLOCOM.RCFVAR(k, 1), words[k - 13]) << k;
  EXPECT_EQ(FLOCOM.ICFVAR(8, 1), 1);
  // Water in 2 does not get there in the step: the sub-steps take it.
  put(c, -1.0, 2.0);
  valve_step_cases(1, 1, c, 0);
  EXPECT_EQ(FLOCOM.RCFVAR(1, 1), c.wvol);
  EXPECT_EQ(FLOCOM.ICFVAR(8, 1), 0);
}

TEST_F(StepCases, SameWayFlowsStopJustPastTheNearerNoFlowPressure) {
  // Water and gas both coming in; the no-flow pressures 1.2 and 1.5 atm.
  StepCaseValues c = values(0.3, 0.7);
  c.pnflow = 1.2 * FLOCOM.PATM;
  c.pextfs = 1.5 * FLOCOM.PATM;
  put(c, 5.0, 10.0);
  valve_step_cases(1, 1, c, 0);
  const double wvol = FLOCOM.RCFVAR(1, 1), airf = FLOCOM.RCFVAR(3, 1);
  // Boyle: the content left holds the gas just above 1.2 atm.
  EXPECT_NEAR(FLOCOM.PATM * airf * tvol / (tvol - wvol), c.pnflow * double(1.000001f), 1e-12 * c.pnflow);
  // The water and gas moved are the flows' share of the step that led there.
  const double fac = FLOCOM.RCFVAR(18, 1) / 10.0;
  EXPECT_GT(fac, 0.0);
  EXPECT_LT(fac, 1.0);
  EXPECT_NEAR(wvol - c.wvol, fac * 10.0 * dt, 1e-12 * tvol);
  EXPECT_NEAR(FLOCOM.RCFVAR(17, 1), fac * 5.0, 1e-12);
  EXPECT_NEAR(airf * tvol / double(1.000001f) - c.airf * tvol, fac * 5.0 * dt, 1e-9 * tvol);
  EXPECT_NEAR(FLOCOM.RCFVAR(13, 1), fac, 1e-12);
  EXPECT_NEAR(FLOCOM.RCFVAR(16, 1), fac, 1e-12);
  EXPECT_EQ(FLOCOM.ICFVAR(8, 1), 1);
}

TEST_F(StepCases, UndefinedFlowChangesNothing) {
  StepCaseValues c = values(0.3, 0.7);
  put(c, std::nan(""), 1.0);
  const auto lines = lines_printed_on(UNITCOM.NTRC, [&] { valve_step_cases(1, 1, c, 1); });
  EXPECT_EQ(count_lines_with(lines, " **** UNDEFINED FLOW ****"), 1);
  EXPECT_EQ(FLOCOM.RCFVAR(1, 1), c.wvol);
  EXPECT_EQ(FLOCOM.RCFVAR(3, 1), 0.7);
  EXPECT_EQ(FLOCOM.RCFVAR(18, 1), 1.0);
  EXPECT_EQ(FLOCOM.ICFVAR(8, 1), 0);
}

// Water only from a tube standing above the sea: the hydrostatic
// equilibrium of its trapped gas is not always there to go to.
TEST_F(ValvedTube, WaterOnlyAboveTheSeaStaysFinite) {
  // Half full to z = 13, nearly a vacuum above: the surface stands more
  // than PATM / (rho g) above the sea, and the water drains at the foot.
  valved_tube("401", "402", "50", "0.01", false);
  ASSERT_GT(PHYCOM.RHOW * PHYCOM.GRAV * 13.0, FLOCOM.PATM);
  for (int k = 0; k < 30; ++k) {
    step(2);
    for (int w : {1, 3, 6}) ASSERT_TRUE(std::isfinite(FLOCOM.RCFVAR(w, 1))) << "word " << w << " step " << k;
    ASSERT_TRUE(std::isfinite(FLOCOM.CFZVAR(1, 1))) << k;
    level(0);
    for (int w = 1; w <= 4; ++w) ASSERT_TRUE(std::isfinite(HYDCOM.HYDBLK(w))) << w;
  }
  EXPECT_LT(FLOCOM.RCFVAR(1, 1), 0.5 * FLOCOM.CFPROP(1, 1));
  EXPECT_GE(FLOCOM.RCFVAR(1, 1), 0.0);
}

TEST_F(ValvedTube, WaterOnlyLevelUpdatesBelowZeroPressureChangeNothing) {
  // A bore from z = 9 to 33 holding 4 % of water, its surface just below
  // PATM / (rho g): the gas at that pressure would stand the water so high
  // that the sea pressure at the surface is negative.
  valved_tube("403", "404", "4", "0.5", false);
  auto& F = FLOCOM;
  const StepCaseValues c = present_values();
  const double zint = F.CFZVAR(1, 1), wvol = F.RCFVAR(1, 1);
  ASSERT_GT(c.pextfs, 0.0);
  F.RCFVAR(18, 1) = 1.0;
  valve_step_cases(1, 1, c, 0);
  EXPECT_EQ(F.RCFVAR(1, 1), wvol);
  EXPECT_EQ(F.CFZVAR(1, 1), zint);
  EXPECT_EQ(F.ICFVAR(8, 1), 0);
}

TEST_F(ValvedTube, WaterOnlyGasThatWouldOverfillTheBoreEmptiesIt) {
  // Draining above the sea with 95 % of the bore's air: even at the foot
  // the gas, expanded to the sea pressure there, would fill more than the bore.
  valved_tube("401", "402", "5", "100", false);
  auto& F = FLOCOM;
  const StepCaseValues c = present_values();
  F.RCFVAR(18, 1) = -30.0;
  valve_step_cases(1, 1, c, 0);
  EXPECT_EQ(F.RCFVAR(1, 1), 0.0);
  EXPECT_EQ(F.RCFVAR(2, 1), 0.0);
  EXPECT_EQ(F.ICFVAR(8, 1), 1);
}

// One stage of CFIINV on the tube's state put in by hand.
class SubStep : public StepCases {
 protected:
  void SetUp() override {
    StepCases::SetUp();
    STFWRK.DTSUB = 0.1;
    STFWRK.ISTAGE = 0;
    STFWRK.TSUBST = 2.0;
    FLOCOM.CFZVAR(1, 1) = -5.0;
    FLOCOM.RCFVAR(25, 1) = 0.0;
    FLOCOM.RCFVAR(26, 1) = FLOCOM.PATM;
  }
  void state(double wshare, double airf, double g2, double w2, double g1 = 0.0, double w1 = 0.0) {
    auto& F = FLOCOM;
    F.RCFVAR(1, 1) = wshare * tvol;
    F.RCFVAR(3, 1) = airf;
    F.RCFVAR(6, 1) = airf * tvol * F.PATM / (tvol - wshare * tvol);
    F.RCFVAR(17, 1) = g2;
    F.RCFVAR(18, 1) = w2;
    F.RCFVAR(19, 1) = g1;
    F.RCFVAR(20, 1) = w1;
  }
};

TEST_F(SubStep, WaterThatWouldOverflowFillsExactlyToTheVolume) {
  state(0.9, 0.1, -0.01, 1000.0);
  CFIINV();
  EXPECT_NEAR(FLOCOM.RCFVAR(1, 1), tvol, 1e-12 * tvol);
  EXPECT_LE(FLOCOM.RCFVAR(1, 1), tvol);
  EXPECT_NEAR(FLOCOM.RCFVAR(20, 1), 0.1 * tvol / 0.1, 1e-9 * tvol);
  // The stage flag turns to the corrector and the sub-step time moves on.
  EXPECT_EQ(STFWRK.ISTAGE, 1);
  EXPECT_NEAR(STFWRK.TSUBST, 2.1, 1e-15);
  CFIINV();
  EXPECT_EQ(STFWRK.ISTAGE, 0);
  EXPECT_NEAR(STFWRK.TSUBST, 2.1, 1e-15);
}

TEST_F(SubStep, AirFractionFallsToZeroAtOneMillionth) {
  FLOCOM.RCFVAR(26, 1) = 0.0;  // no pressure to hold the gas
  struct Case {
    double left;  ///< the air fraction the flow leaves
    double want;
  };
  for (const Case& k : {Case{0.99e-6, 0.0}, Case{1.01e-6, 1.01e-6}}) {
    const double airf = 1.0e-3;
    state(0.5, airf, -(airf - k.left) * tvol / 0.1, 0.0);
    STFWRK.ISTAGE = 0;
    CFIINV();
    EXPECT_NEAR(FLOCOM.RCFVAR(3, 1), k.want, 1e-15) << k.left;
  }
}

TEST_F(SubStep, OppositeGasRatesBoundTheCorrectorToTheEquilibriumQuantity) {
  // Predictor gas in, corrector gas out: the gas goes to the quantity that
  // is at EP in the present air volume.
  FLOCOM.RCFVAR(25, 1) = 1.2 * FLOCOM.PATM;
  state(0.4, 0.5, -0.5, 0.0, 0.5, 0.0);
  STFWRK.ISTAGE = 1;
  CFIINV();
  EXPECT_NEAR(FLOCOM.RCFVAR(3, 1), 1.2 * 0.6, 1e-12);
  EXPECT_NEAR(FLOCOM.RCFVAR(19, 1), (1.2 * 0.6 - 0.5) * tvol / 0.1, 1e-9 * tvol);
}

TEST_F(SubStep, CorrectorAddsHalfTheRelaxedDifference) {
  // Water rates 0.01 then 0.03: half the difference, 0.01, relaxed by
  // 1 - (0.01 / 0.02)^2 / 1000.
  state(0.4, 0.5, 0.0, 0.03, 0.0, 0.01);
  STFWRK.ISTAGE = 1;
  CFIINV();
  const double wflow = 0.01 * (1.0 - 0.25 / 1000.0);
  EXPECT_NEAR(FLOCOM.RCFVAR(1, 1), 0.4 * tvol + 0.1 * wflow, 1e-14 * tvol);
  EXPECT_NEAR(FLOCOM.RCFVAR(20, 1), wflow, 1e-15);
  EXPECT_EQ(FLOCOM.RCFVAR(3, 1), 0.5);
}

TEST_F(SubStep, WaterStopsAtTheEquilibriumOfTheTrappedGas) {
  // No gas flow: the water may not pass the volume at which the gas,
  // compressed by Boyle along the bore, balances the sea at the surface.
  state(0.4, 0.6, 0.0, 1000.0);
  CFIINV();
  const double avol = 0.6 * tvol, pint = FLOCOM.PATM;
  const double pext = FLOCOM.PATM + PHYCOM.GRAV * FLOCOM.CFPROP(8, 1) * 5.0;
  const double dv = (pext - pint) * avol / (PHYCOM.RHOW * PHYCOM.GRAV * avol / (tvol / kLc) + pext);
  EXPECT_NEAR(FLOCOM.RCFVAR(1, 1), 0.4 * tvol + dv, 1e-12 * tvol);
  EXPECT_EQ(FLOCOM.RCFVAR(20, 1), 0.0);  // cut to its limit: not carried to the corrector
}

TEST_F(SubStep, SettledMembersAreSkipped) {
  state(0.4, 0.5, -0.5, 2.0);
  FLOCOM.ICFVAR(8, 1) = 1;
  CFIINV();
  EXPECT_EQ(FLOCOM.RCFVAR(1, 1), 0.4 * tvol);
  EXPECT_EQ(FLOCOM.RCFVAR(3, 1), 0.5);
  EXPECT_EQ(FLOCOM.RCFVAR(19, 1), 0.0);
}

// The time-controlled tubes follow their ramps, the valved tube is left.
TEST_F(ValvedTube, TimeAndRateControlledTubesFollowTheirRamps) {
  flood({member("TUBE", {"1", "103", "104", "", "", "1"}, "20", "80", "TIME", "1.0", "3.0"),
         member("TUBE", {"1", "101", "102", "", "", "1"}, "10", "90", "FLOW", "0.5", "0.2"),
         member("TUBE", {"1", "105", "106", "", "", "1"}, "30"),
         vtub({"1", "401", "402", "", "", "8"}, "40", "100", {}, "TUBE4")});
  auto& F = FLOCOM;
  const double tv1 = F.CFPROP(1, 1), tv2 = F.CFPROP(1, 2), tv3 = F.CFPROP(1, 3);
  struct Case {
    double t, pfl1;
  };
  for (const Case& c : {Case{0.5, 20.0}, Case{1.0, 20.0}, Case{1.7, 20.0 + 60.0 * 0.35}, Case{3.0, 80.0},
                        Case{9.0, 80.0}}) {
    LSTCOM.TIMNOW = c.t;
    CFINTE();
    EXPECT_NEAR(F.RCFVAR(1, 1), tv1 * c.pfl1 / 100.0, 1e-12 * tv1) << c.t;
  }
  // The flow-rate tube: its water rises at the rate given from T1 on.
  LSTCOM.TIMNOW = 0.7;
  CFINTE();
  const double v07 = F.RCFVAR(1, 2);
  EXPECT_NEAR(v07, tv2 * 0.1 + 0.2 * 0.2, 1e-12 * tv2);
  LSTCOM.TIMNOW = 2.7;
  CFINTE();
  EXPECT_NEAR((F.RCFVAR(1, 2) - v07) / 2.0, 0.2, 1e-12);
  EXPECT_NEAR(F.RCFVAR(1, 3), tv3 * 0.3, 1e-12 * tv3);  // constant content
  EXPECT_NEAR(F.RCFVAR(1, 4), 0.4 * F.CFPROP(1, 4), 1e-12);
  // T1 = T2: PFL1 before, PFL2 from T1 on, no division.
  F.RCFPAR(4, 1) = F.RCFPAR(5, 1) = 2.0;
  for (const Case& c : {Case{1.9, 20.0}, Case{2.0, 80.0}, Case{2.1, 80.0}}) {
    LSTCOM.TIMNOW = c.t;
    CFINTE();
    EXPECT_EQ(F.RCFVAR(1, 1), tv1 * c.pfl1 / 100.0) << c.t;
  }
  // Nothing in the corrector pass.
  LSTCOM.NBACK = 1;
  LSTCOM.TIMNOW = 0.0;
  CFINTE();
  EXPECT_NEAR(F.RCFVAR(1, 1), tv1 * 0.8, 1e-12 * tv1);
}

}  // namespace
