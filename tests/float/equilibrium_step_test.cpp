// The equilibrium step as the float driver runs it: the structure sums, the
// freedoms of the analysis kinds, the restraint vector, the singularity check
// with its heave release and yaw spring, the solve, the movement limit, the
// move and the convergence test, against closed forms of box barges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/crncom.h"
#include "common/d15com.h"
#include "common/eqmcom.h"
#include "common/fltcom.h"
#include "common/stfwrk.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "float/equilibrium.h"
#include "float/float_fixture.h"
#include "numerics/solvers.h"

namespace {

using tw::test::Body;
using tw::test::box;

const double kPi = std::acos(-1.0);
const std::string kHeaveZero = " **** ANALYSIS WARNING **** HEAVE(Z) STIFFNESS ZERO.";
const std::string kHeaveNegative = " **** ANALYSIS WARNING **** HEAVE(Z) STIFFNESS NEGATIVE.";
const std::string kInsufficient = " **** ANALYSIS WARNING **** INSUFFICIENT STIFFNESS IN ";

/// A box barge L x B with its centre of gravity KG above the keel and the
/// mass of draught T: structure IS floats at draught KG - z.
struct Barge {
  double l = 100.0, b = 30.0, kg = 5.0, t = 4.0;
  double mass() const { return PHYCOM.RHOW * l * b * t; }
  Body at(int is) const { return box(l, b, kg - STSCOM.STSPOS(3, is), STSCOM.STSPOS(1, is), STSCOM.STSPOS(2, is)); }
};

class EquilibriumStep : public tw::test::FloatTest {
 protected:
  /// Structure IS: the barge floating at draught T0.
  void launch_barge(int is, const Barge& g, double t0) {
    const double m = g.mass();
    const double inr[3] = {m * g.b * g.b / 12.0, m * g.l * g.l / 12.0, m * (g.l * g.l + g.b * g.b) / 12.0};
    const double pos[6] = {0.0, 0.0, g.kg - t0, 0.0, 0.0, 0.0};
    place(is, m, inr, pos);
  }
  /// One analysis definition of KIND stepping K (word 9 W9), restraint vector RVEC.
  static void analysis(int kind, int k = 0, int w9 = 0, const double rvec[3] = nullptr) {
    ANLCOM.NANAL = 1;
    ANLCOM.NADEFS(1, 1) = kind;
    ANLCOM.NADEFS(2, 1) = k;
    ANLCOM.NADEFS(9, 1) = w9;
    for (int i = 1; i <= 3; ++i) ANLCOM.ANLVEC(i, 1) = rvec != nullptr ? rvec[i - 1] : 0.0;
  }
  /// The driver's structure step: its loads cleared, its sums from BODY,
  /// then the hydrostatics and the sums in the driver's order.
  static void evaluate(int is, const Body& body) {
    for (int k = 1; k <= 6; ++k) totf(6 * (is - 1) + k) = 0.0;
    FLTCOM.STFNSY.fill(0.0);
    sums_of(body, is);
    WPPCOA();
    CALHST(is);
    SUMFRC(is);
    SUMSTF(is);
    CSAHYD(is);
  }
  /// The boundary conditions, the singularity check and the solve.
  static void solve(int iter) {
    APPFBC(1);
    CHSING(1, iter);
    SOLVED(EQMCOM.STRLHS, SOLCOM.TOTF, 18, 6 * STSCOM.NSTRUC, UNITCOM.NPRT, UNITCOM.NFATAL);
  }
  /// Movement limit, move and convergence test.
  static void move(int iter) {
    RESMOV(1, 1, -10.0, 10.0);
    MOVEST();
    CHCONV(iter);
  }
};

// Newton on a linear heave: the box at draught 3 with the weight of draught
// 4 has TOTF(3) = rho g L B (3 - 4) and K33 = rho g L B, so one solve moves
// it by exactly -1 (AMAXMV(3) = 2 does not limit it).  Surge, sway and yaw
// have neither stiffness nor load: held without message 22.  At draught 4
// the force vanishes: no movement, converged.
TEST_F(EquilibriumStep, NewtonOnALinearHeave) {
  const Barge g;
  launch_barge(1, g, 3.0);
  analysis(1);
  evaluate(1, g.at(1));
  EXPECT_NEAR(totf(3), -PHYCOM.RHOW * PHYCOM.GRAV * g.l * g.b, 1e-9 * g.mass() * PHYCOM.GRAV);
  solve(1);
  EXPECT_NEAR(totf(3), -1.0, 1e-12);
  for (int d : {1, 2, 4, 5, 6}) EXPECT_EQ(totf(d), 0.0) << d;
  EXPECT_EQ(FLTCOM.ISING(1, 1), 1);
  EXPECT_EQ(FLTCOM.ISING(2, 1), 1);
  EXPECT_EQ(FLTCOM.ISING(3, 1), 0);
  EXPECT_EQ(FLTCOM.ISING(6, 1), 1);
  move(1);
  EXPECT_EQ(STFWRK.ICONV, 0);
  EXPECT_NEAR(STSCOM.STSPOS(3, 1), g.kg - 4.0, 1e-12);

  evaluate(1, g.at(1));
  solve(2);
  move(2);
  EXPECT_NEAR(FLTCOM.DELTAM(3, 1), 0.0, 1e-12);
  EXPECT_EQ(STFWRK.ICONV, 1);
  EXPECT_EQ(count_printed(kInsufficient), 0);
  EXPECT_EQ(nwarn(), 0);
  EXPECT_EQ(nfatal(), 0);
}

// A fully submerged body (no waterplane) with a net vertical force F above
// SMALLK(3) has its heave released with the stiffness |F| / AMAXMV(3): it
// heaves by exactly AMAXMV(3) towards F, every other load of the structure
// set to 0 (message 4).  A force below SMALLK(3) holds the heave silently.
TEST_F(EquilibriumStep, ZeroWaterplaneHeavesByTheLargestStep) {
  struct Case {
    const char* what;
    double buoyancy_ratio;  // buoyancy / weight
    double heave;           // the solved movement
    int messages;
  };
  const std::vector<Case> cases = {
      {"buoyant", 1.25, 2.0, 1}, {"heavy", 0.5, -2.0, 1}, {"balanced within SMALLK", 1.0 + 1e-6, 0.0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // A sphere of radius 5 whose centre of buoyancy lies 1 above and 0.5 to
    // port of its centre of gravity (righting in roll and pitch), 20 down.
    const double r = 5.0, v = 4.0 / 3.0 * kPi * r * r * r;
    const double m = PHYCOM.RHOW * v / c.buoyancy_ratio;
    const double inr[3] = {0.4 * m * r * r, 0.4 * m * r * r, 0.4 * m * r * r};
    const double pos[6] = {0.0, 0.0, -21.0, 0.0, 0.0, 0.0};
    place(1, m, inr, pos);
    analysis(1);
    Body s;
    s.volume = v;
    s.yb = 0.5;
    s.zb = -20.0;
    evaluate(1, s);
    const double f = totf(3);
    ASSERT_NE(totf(4), 0.0);
    TIMCOM.NPGLIN = 0;
    APPFBC(1);
    CHSING(1, 1);
    EXPECT_EQ(count_printed(kHeaveZero), c.messages);
    EXPECT_EQ(count_printed("MOVEMENT IS MAXIMUM ALLOWABLE(   2.000)"), c.messages);
    EXPECT_EQ(TIMCOM.NPGLIN, 2 * c.messages);
    EXPECT_EQ(FLTCOM.ISING(3, 1), c.messages == 1 ? 0 : 1);
    if (c.messages == 1) {
      EXPECT_DOUBLE_EQ(glstf(3, 3), std::fabs(f) / 2.0);
      for (int d : {1, 2, 4, 5, 6}) EXPECT_EQ(totf(d), 0.0) << d;
    }
    SOLVED(EQMCOM.STRLHS, SOLCOM.TOTF, 18, 6, UNITCOM.NPRT, UNITCOM.NFATAL);
    EXPECT_NEAR(totf(3), c.heave, 1e-12);
    // Released, the structure only heaves; held, it still rolls to its load.
    if (c.messages == 1) {
      for (int d : {1, 2, 4, 5, 6}) EXPECT_EQ(totf(d), 0.0) << d;
    } else {
      EXPECT_NE(totf(4), 0.0);
    }
  }
}

// The freedoms of the analysis kinds after APPFBC: a held freedom d has row
// and column d cleared, a unit diagonal and no load, so only the free ones
// move.  Kind 2 without word 9 solves heave only; with word 9 the rotation
// that is not stepped is free too; kind 3 holds all; kind 1 holds its
// stepped freedom; the TRACE window of APPFBC leaves only its range free.
TEST_F(EquilibriumStep, FreedomsOfTheAnalysisKinds) {
  struct Case {
    const char* what;
    int kind, k, w9;
    int lo, hi;  // TRACE window (0: none)
    int free[6];
  };
  const std::vector<Case> cases = {
      {"kind 2 stepping pitch", 2, 5, 0, 0, 0, {0, 0, 1, 0, 0, 0}},
      {"kind 2 stepping pitch, roll free", 2, 5, 1, 0, 0, {0, 0, 1, 1, 0, 0}},
      {"kind 2 stepping roll, pitch free", 2, 4, 1, 0, 0, {0, 0, 1, 0, 1, 0}},
      {"kind 3", 3, 3, 0, 0, 0, {0, 0, 0, 0, 0, 0}},
      {"kind 1", 1, 0, 0, 0, 0, {1, 1, 1, 1, 1, 1}},
      {"kind 1 with a stepped freedom", 1, 2, 0, 0, 0, {1, 0, 1, 1, 1, 1}},
      {"kind 1 with the trace window 3-5", 1, 0, 0, 3, 5, {0, 0, 1, 1, 1, 0}},
  };
  const Barge g;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    if (c.lo != 0) trace("APPFBC  ", {0, c.lo, c.hi});
    launch_barge(1, g, 3.0);
    // A heel: the waterplane's centre 1 to starboard, so every rotation is loaded.
    evaluate(1, box(g.l, g.b, 3.0, 2.0, -1.0));
    analysis(c.kind, c.k, c.w9);
    APPFBC(1);
    for (int d = 1; d <= 6; ++d) {
      EXPECT_EQ(FLTCOM.IACTDF(d, 1), c.free[d - 1]) << d;
      if (c.free[d - 1] == 1) continue;
      EXPECT_EQ(glstf(d, d), 1.0) << d;
      EXPECT_EQ(totf(d), 0.0) << d;
      for (int j = 1; j <= 6; ++j)
        if (j != d) {
          EXPECT_EQ(glstf(d, j), 0.0) << d << "," << j;
          EXPECT_EQ(glstf(j, d), 0.0) << d << "," << j;
        }
    }
    EXPECT_EQ(FLTCOM.NACTDF, 6);
  }
}

// A restraint vector along the local x axis of a level barge yawed by 30
// degrees: in the frame of the vector the rotations about it and about the
// vertical lose their coupling and load, so the solved rotation is
// horizontal and perpendicular to the vector; without the vector it is not.
TEST_F(EquilibriumStep, RestraintVectorLeavesOneRotation) {
  const double psi = 30.0 * kPi / 180.0;
  const double v[3] = {std::cos(psi), std::sin(psi), 0.0};
  const double along_x[3] = {1.0, 0.0, 0.0};
  for (bool restrained : {true, false}) {
    SCOPED_TRACE(restrained);
    TearDown();
    SetUp();
    const double inr[3] = {1.0e8, 1.0e9, 1.0e9};
    const double pos[6] = {0.0, 0.0, 0.0, 0.0, 0.0, psi};
    place(1, 1.0e6, inr, pos);
    // A full symmetric positive definite stiffness and a load in every freedom.
    for (int i = 1; i <= 6; ++i) {
      for (int j = 1; j <= 6; ++j) glstf(i, j) = 1.0e5 / (1.0 + std::abs(i - j));
      glstf(i, i) = 1.0e6;
      totf(i) = 1.0e3 * i;
    }
    analysis(1, 0, 0, restrained ? along_x : nullptr);
    APPFBC(1);
    SOLVED(EQMCOM.STRLHS, SOLCOM.TOTF, 18, 6, UNITCOM.NPRT, UNITCOM.NFATAL);
    const double th[3] = {totf(4), totf(5), totf(6)};
    const double along = th[0] * v[0] + th[1] * v[1] + th[2] * v[2];
    const double size = std::sqrt(th[0] * th[0] + th[1] * th[1] + th[2] * th[2]);
    ASSERT_GT(size, 1e-6);
    if (restrained) {
      EXPECT_NEAR(along, 0.0, 1e-12 * size);
      EXPECT_NEAR(th[2], 0.0, 1e-12 * size);
    } else {
      EXPECT_GT(std::fabs(th[2]), 1e-3 * size);
    }
  }
}

// The yaw spring of structure 1 with a deck-15 yaw stiffness k and a yaw
// moment M: psiL = max(AMAXMV(6), 2.5 degrees) and the spring |M| / psiL is
// added to GLSTF(6, 6); the anchor taken at iteration 1 pulls a drift d back
// by -d |M| / psiL, and a drift beyond 0.9 psiL moves the anchor to the
// structure.  Without stiffness the yaw is held instead (message 22).
TEST_F(EquilibriumStep, YawSpringPullsTheDriftBack) {
  const Barge g;
  const double moment = 2.0e5;
  const double psil = double(0.043634f);
  const double kyaw = 1.0e9;
  struct Iteration {
    int iter;
    double psi;
    double drift;  // from the anchor after the call
  };
  const std::vector<Iteration> steps = {{1, 0.01, 0.0}, {2, 0.03, 0.02}, {3, 0.08, 0.0}, {4, 0.09, 0.01}};
  launch_barge(1, g, 4.0);
  ITLCOM.AMAXMV(6, 1) = double(0.04f);  // the default, below 2.5 degrees
  D15COM.LINSTF(6, 6, 1) = kyaw;
  analysis(1);
  for (const Iteration& s : steps) {
    SCOPED_TRACE(s.iter);
    STSCOM.STSPOS(6, 1) = s.psi;
    evaluate(1, g.at(1));
    totf(6) = totf(6) + moment;
    APPFBC(1);
    CHSING(1, s.iter);
    EXPECT_EQ(FLTCOM.ISING(6, 1), 0);
    EXPECT_DOUBLE_EQ(glstf(6, 6), kyaw + moment / psil);
    EXPECT_NEAR(totf(6), moment - s.drift * moment / psil, 1e-9 * moment);
    EXPECT_NEAR(FLTCOM.YAWANC, s.psi - s.drift, 1e-15);
  }
  // The trace entry's second integer 1 leaves out the pull, its third > 0 the spring.
  trace("CHSING  ", {0, 1, 0});
  STSCOM.STSPOS(6, 1) = 0.1;
  evaluate(1, g.at(1));
  totf(6) = totf(6) + moment;
  APPFBC(1);
  CHSING(1, 2);
  EXPECT_DOUBLE_EQ(glstf(6, 6), kyaw + moment / psil);
  EXPECT_EQ(totf(6), moment);
  TRCCOM.ITRACE(3, 1) = 1;
  evaluate(1, g.at(1));
  APPFBC(1);
  CHSING(1, 2);
  EXPECT_EQ(glstf(6, 6), kyaw);
  EXPECT_EQ(count_printed(kInsufficient), 0);

  // A free barge: no yaw stiffness, so the yaw is held and flagged.
  D15COM.LINSTF(6, 6, 1) = 0.0;
  TRCCOM.NTRACE = 0;
  evaluate(1, g.at(1));
  totf(6) = totf(6) + moment;
  APPFBC(1);
  CHSING(1, 1);
  EXPECT_EQ(FLTCOM.ISING(6, 1), 1);
  EXPECT_EQ(glstf(6, 6), 1.0);
  EXPECT_EQ(totf(6), 0.0);
  EXPECT_EQ(count_printed(kInsufficient + "RZ-YAW   STRUCTURE 1."), 1);
}

// SUMSTF stores HYDSTF + HAWSTF + T6 L' T6^T as the structure's block: L' is
// the deck-15 stiffness with the yaw terms of its restoring force f = L p,
// p the position with heave from ZCGE: L'(4,6) = L(4,6) - f(5), L'(5,6) =
// L(5,6) + f(4).  Level axes leave L' as it is; a structure yawed by 90
// degrees turns local surge into global sway.  A second call gives the same
// block (stored, not added).
TEST_F(EquilibriumStep, StiffnessSumWithTheLinearStiffnessOfDeck15) {
  const double k11 = 3.0e5, k43 = 2.0e4, k55 = 7.0e6, zcge = -1.5, z = 0.5, ry = 0.02;
  for (double yaw : {0.0, kPi / 2.0}) {
    SCOPED_TRACE(yaw);
    TearDown();
    SetUp();
    const double inr[3] = {1.0e8, 1.0e9, 1.0e9}, pos[6] = {0.0, 0.0, z, 0.0, 0.0, yaw};
    place(1, 1.0e6, inr, pos);
    STSCOM.STSPOS(5, 1) = ry;  // a pitch in the position only: the axes stay
    D15COM.LINSTF(1, 1, 1) = k11;
    D15COM.LINSTF(4, 3, 1) = k43;
    D15COM.LINSTF(5, 5, 1) = k55;
    D15COM.EQZCOG(1) = zcge;
    FLTCOM.HYDSTF(3, 3) = 1.0e6;
    CRNCOM.HAWSTF(3, 3, 1) = 5.0e4;
    CRNCOM.HAWSTF(1, 1, 2) = 9.0;  // another structure's: not added
    for (int call = 1; call <= 2; ++call) {
      SUMSTF(1);
      const double f4 = k43 * (z - zcge), f5 = k55 * ry;
      const int surge = yaw == 0.0 ? 1 : 2;
      EXPECT_NEAR(glstf(surge, surge), k11, 1e-9 * k11);
      EXPECT_NEAR(glstf(3 - surge, 3 - surge), 0.0, 1e-9 * k11);
      EXPECT_EQ(glstf(3, 3), 1.0e6 + 5.0e4);
      if (yaw == 0.0) {
        EXPECT_EQ(glstf(4, 6), -f5);
        EXPECT_EQ(glstf(5, 6), f4);
        EXPECT_EQ(glstf(4, 3), k43);
      } else {
        // Local roll and pitch are global pitch and -roll.
        EXPECT_NEAR(glstf(5, 6), -f5, 1e-9 * f5);
        EXPECT_NEAR(glstf(4, 6), -f4, 1e-9 * f4);
        EXPECT_NEAR(glstf(5, 3), k43, 1e-9 * k43);
      }
    }
  }
}

// A heave stiffness below zero (a deck-15 heave stiffness of -2 rho g A)
// gives message 5, and the page line count rises by 2.
TEST_F(EquilibriumStep, NegativeHeaveStiffnessWarns) {
  const Barge g;
  launch_barge(1, g, 4.0);
  D15COM.LINSTF(3, 3, 1) = -2.0 * PHYCOM.RHOW * PHYCOM.GRAV * g.l * g.b;
  analysis(1);
  evaluate(1, g.at(1));
  TIMCOM.NPGLIN = 0;
  APPFBC(1);
  CHSING(1, 1);
  EXPECT_LT(glstf(3, 3), 0.0);
  EXPECT_EQ(count_printed(kHeaveNegative), 1);
  EXPECT_EQ(TIMCOM.NPGLIN, 2);
}

// Two barges (the second 40 x 12, its limits those of structure 1): each
// block of GLSTF is its own, the coupling blocks stay 0, and one solve sinks
// each by the difference of its draughts.  A restraint along structure 1's
// x axis does not touch its heave.  Every routine traces at level 3 (the
// default level TRC1), the eigen analysis of structure 1 among them; the
// eigen analysis works on copies.
TEST_F(EquilibriumStep, TwoStructuresSolveApart) {
  const Barge g1;
  Barge g2;
  g2.l = 40.0;
  g2.b = 12.0;
  g2.t = 3.5;
  launch_barge(1, g1, 3.0);
  launch_barge(2, g2, 3.0);
  optflg(OPT_TRC1) = 3;
  const double along_x[3] = {1.0, 0.0, 0.0};
  analysis(1, 0, 0, along_x);
  evaluate(1, g1.at(1));
  evaluate(2, g2.at(2));
  for (int i = 1; i <= 6; ++i)
    for (int j = 7; j <= 12; ++j) {
      EXPECT_EQ(glstf(i, j), 0.0);
      EXPECT_EQ(glstf(j, i), 0.0);
    }
  EXPECT_DOUBLE_EQ(glstf(9, 9), PHYCOM.RHOW * PHYCOM.GRAV * g2.l * g2.b);
  solve(1);
  EXPECT_NEAR(totf(3), -1.0, 1e-12);
  EXPECT_NEAR(totf(9), -0.5, 1e-12);
  move(1);
  EXPECT_NEAR(STSCOM.STSPOS(3, 2), g2.kg - 3.5, 1e-12);
  EXPECT_EQ(nfatal(), 0);
  EXPECT_EQ(count_printed(kInsufficient), 0);
  tw::units::flush_all();
  const std::vector<std::string> trace = dir.lines("trace.txt");
  for (const char* label : {" *APPFBC  *", " LOCAL ROTATION AXIS", " *CHSING  *", " VALUES", " *RESMOV  *",
                            " *MOVEST  *", " *CHCONV  *", " *SUMSTF  *", " *CSAHYD  *"})
    EXPECT_GE(tw::test::count_lines_with(trace, label), 1) << label;
  // The eigenvalues of structure 1's block after the restraint: K33, and
  // K55 for pitch and for the roll and yaw it decoupled; surge and sway have
  // no stiffness and are removed (eigenvalue 0).
  const std::size_t at = tw::test::find_line(trace, " VALUES");
  ASSERT_NE(at, std::string::npos);
  std::vector<double> values;  // six D12.4 fields after the label
  for (int k = 0; k < 6; ++k) {
    std::string field = trace[at].substr(7 + 12 * std::size_t(k), 12);
    std::replace(field.begin(), field.end(), 'D', 'E');
    values.push_back(std::stod(field));
  }
  const double k33 = PHYCOM.RHOW * PHYCOM.GRAV * g1.l * g1.b;
  EXPECT_EQ(std::count_if(values.begin(), values.end(), [&](double v) { return std::fabs(v - k33) < 1e-3 * k33; }), 1);
  EXPECT_EQ(std::count(values.begin(), values.end(), 0.0), 2);
  const double k55 = *std::max_element(values.begin(), values.end());
  EXPECT_EQ(std::count_if(values.begin(), values.end(), [&](double v) { return std::fabs(v - k55) < 1e-3 * k55; }), 3);
}

}  // namespace
