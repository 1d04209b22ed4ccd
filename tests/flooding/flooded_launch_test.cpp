// Flooded members through the launch driver, run in process on the model of
// the flooding bench: the ballast record of every step against the water
// column of the member at the jacket's attitude of that step, the
// animation's water-column group, and two structures whose members' cards
// are interleaved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/cutcom.h"
#include "common/flocom.h"
#include "common/lstcom.h"
#include "common/solcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "common/vtfcom.h"
#include "decks/options.h"
#include "flooding/flooding_bench.h"
#include "framework/units.h"
#include "hydro/member_oracle.h"
#include "launch/launch.h"
#include "launch/structure_axes.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"
#include "support/run_dir.h"

namespace {

using namespace tw::test;

const double kInertia[6] = {4.0e5, -2.0e4, 1.0e4, 6.0e5, -3.0e4, 5.0e5};

class FloodedLaunch : public FloodBench {
 protected:
  void SetUp() override {
    FloodBench::SetUp();
    tw::units::OpenMode scratch;
    scratch.disposition = tw::units::OpenMode::Disposition::Scratch;
    scratch.formatted = false;
    ASSERT_EQ(tw::units::open(UNITCOM.NSD3, "", scratch), 0);
    CUTCOM.ANGTOL = double(0.14f);
    TIMCOM.NCNPT = 0;
    optflg(OPT_CGAS) = 1;
    LSTCOM.INTSCH = 1;
    STPCOM.ITIME = 1;
  }

  /// Structure IS of mass M at rest at height Z above the model, its axes
  /// turned by the angles ANG (ROTMAT's order), spinning at W.
  static void body(int is, double m, double z, const double ang[3], const double w[3]) {
    STSCOM.STRMAS(is) = m;
    for (int k = 1; k <= 6; ++k) STSCOM.STRINR(k, is) = kInertia[k - 1];
    double a[3] = {ang[0], ang[1], ang[2]}, t[9];
    ROTMAT(a, t);
    MATTRN(t, 3);  // local to global
    tw::launch::set_tmat(is, t);
    for (int k = 1; k <= 3; ++k) {
      STSCOM.STSPOS(k + 3, is) = a[k - 1];
      STSCOM.STSVEL(k + 3, is) = w[k - 1];
    }
    STSCOM.STSPOS(3, is) = z;
    STSCOM.ISYMX(is) = STSCOM.ISYMY(is) = 1;
  }
  static void steps(int n, double h) {
    TIMCOM.TSTCNT(1) = n;
    TIMCOM.TSTSIZ(1) = h;
    LSTCOM.DT.fill(h);
    STPCOM.NSTEP = n;
  }
  /// The THBALL records on the time-history unit: the four ballast totals and the time.
  static std::vector<std::array<double, 5>> records() {
    std::vector<std::array<double, 5>> r;
    EXPECT_EQ(tw::units::rewind(UNITCOM.NSD3), 0);
    for (;;) {
      tw::units::RecordReader rec;
      if (tw::units::read_record(UNITCOM.NSD3, rec) != 0) break;
      EXPECT_EQ(rec.size(), 40u);
      std::array<double, 5> v{};
      for (double& x : v) x = rec.r8();
      r.push_back(v);
    }
    return r;
  }
};

/// The centre of the water column of volume V in the bore DIN between the
/// global points P1 and P2: the level where the integrated bore below it
/// holds V (bisection), and the centre of that part.
P3 column_centre(const P3& p1, const P3& p2, double din, double v) {
  double lo = std::min(p1[2], p2[2]) - din, hi = std::max(p1[2], p2[2]) + din;
  auto below = [&](double level, int n) {
    return wetted_part({p1[0], p1[1], p1[2] - level}, {p2[0], p2[1], p2[2] - level}, din, 0.0, false, n);
  };
  for (int i = 0; i < 50; ++i) {
    const double mid = 0.5 * (lo + hi);
    (below(mid, 600).vol < v ? lo : hi) = mid;
  }
  const Wetted w = below(0.5 * (lo + hi), 4000);
  return {w.cx, w.cy, w.cz + 0.5 * (lo + hi)};
}

// A STR1 jacket in air, spinning as it falls, with the constant 30 % member
// of 101-102 (D 0.8, t 0.02, L 12): the record of every step carries the
// weight FW = -0.3 g rho pi/4 (D - 2t)^2 L and the moments ry FW, -rx FW,
// rz FW, r the centre of the column at the jacket's attitude of that step
// from the jacket's position.
TEST_F(FloodedLaunch, BallastRecordFollowsTheJacketsAttitude) {
  read({member("TUBE", {"1", "101", "102", "", "", "1"}, "30")});
  optflg(OPT_STR1) = 1;
  STSCOM.NSTRUC = 1;
  const double ang[3] = {0.3, -0.2, 0.1}, w[3] = {0.6, 0.9, -0.4};
  body(1, 5.0e4, 100.0, ang, w);
  const double fw = -0.3 * PHYCOM.GRAV * PHYCOM.RHOW * PHYCOM.PI / 4.0 * 0.76 * 0.76 * 12.0;
  steps(1, 0.1);
  double turned = 0.0, t0[9];
  tw::launch::get_tmat(1, t0);
  for (int step = 1; step <= 15; ++step) {
    // The state the step's predictor sees.
    P3 p1{}, p2{};
    NODEPN(1, 1, p1[0], p1[1], p1[2]);
    NODEPN(2, 1, p2[0], p2[1], p2[2]);
    const P3 c = column_centre(p1, p2, 0.76, 0.3 * FLOCOM.CFPROP(1, 1));
    const double r[3] = {c[0] - STSCOM.STSPOS(1, 1), c[1] - STSCOM.STSPOS(2, 1), c[2] - STSCOM.STSPOS(3, 1)};
    const double time = LSTCOM.TIMNOW;
    MDYNAM();
    ASSERT_EQ(UNITCOM.NFATAL, 0);
    const auto rec = records();
    ASSERT_EQ(rec.size(), 1u) << "step " << step;
    EXPECT_NEAR(rec[0][0], fw, 1e-9 * std::fabs(fw)) << "step " << step;
    // The level is held to 1e-4 of the member's volume: the centre to about that share of its length.
    const double scale = 1e-4 * std::fabs(fw) * 12.0;
    EXPECT_NEAR(rec[0][1], r[1] * fw, scale) << "step " << step;
    EXPECT_NEAR(rec[0][2], -r[0] * fw, scale) << "step " << step;
    EXPECT_NEAR(rec[0][3], r[2] * fw, scale) << "step " << step;
    EXPECT_EQ(rec[0][4], time);
  }
  // The jacket has turned well away from its start.
  double t1[9];
  tw::launch::get_tmat(1, t1);
  for (int k = 0; k < 9; ++k) turned = std::max(turned, std::fabs(t1[k] - t0[k]));
  EXPECT_GT(turned, 0.5);
}

// A valved member of the jacket held where the model stands (bore 1.0 from
// z = -10 to 2), its flood valve at the foot open from the start and its
// vent shut: the sea comes in, and each step's record carries the weight of
// the water the member held when the step began, -g rho WVOL.
TEST_F(FloodedLaunch, BallastRecordCarriesTheValvedMembersWaterAsItFills) {
  read({vtub({"1", "101", "102", "", "", "6"}, "10", "100", {"101", "101", "102", "102"}, "VALV1"),
        valve("OPVL", "FLD", "VALV1", "0.0")});
  optflg(OPT_STR1) = 1;
  STSCOM.NSTRUC = 1;
  const double zero[3] = {0.0, 0.0, 0.0};
  body(1, 5.0e4, 0.0, zero, zero);
  LSTCOM.INTSCH = 3;  // the motion is held
  steps(1, 0.1);
  const double g = PHYCOM.GRAV, rho = FLOCOM.CFPROP(8, 1);
  double wvol = FLOCOM.RCFVAR(1, 1);
  EXPECT_NEAR(wvol, 0.1 * FLOCOM.CFPROP(1, 1), 1e-12);
  for (int step = 1; step <= 20; ++step) {
    MDYNAM();
    ASSERT_EQ(UNITCOM.NFATAL, 0);
    const auto rec = records();
    ASSERT_EQ(rec.size(), 1u) << "step " << step;
    EXPECT_NEAR(rec[0][0], -g * rho * wvol, 1e-9 * g * rho * wvol) << "step " << step;
    EXPECT_GT(FLOCOM.RCFVAR(1, 1), wvol) << "step " << step;
    wvol = FLOCOM.RCFVAR(1, 1);
  }
  EXPECT_EQ(FLOCOM.ICFVAR(2, 1), 2);  // water at the flood valve
}

// With FLOD and VTFF the member enters the animation's water-column group
// once over the run's steps, with its nodes, its element and its section.
TEST_F(FloodedLaunch, MemberEntersTheWaterColumnGroupOnce) {
  const tw::test::RunDir dir{"flooded_launch_vtf", {}, true};  // the run's plot file lands here
  optflg(OPT_FLOD) = 1;
  read({member("TUBE", {"1", "101", "102", "31", "", "1"}, "30")});
  optflg(OPT_STR1) = 1;
  optflg(OPT_VTFF) = 1;
  STSCOM.NSTRUC = 1;
  const double zero[3] = {0.0, 0.0, 0.0};
  body(1, 5.0e4, 100.0, zero, zero);
  steps(3, 0.1);
  MDYNAM();
  ASSERT_EQ(VTFCOM.MSHNEN(6), 1);
  EXPECT_EQ(VTFCOM.MSHNOD(6, 1, 1), 101);
  EXPECT_EQ(VTFCOM.MSHNOD(6, 1, 2), 102);
  EXPECT_EQ(VTFCOM.MSHEID(6, 1), 31);
  EXPECT_EQ(VTFCOM.MSHFPP(1, 1), 0.8);
  EXPECT_EQ(VTFCOM.MSHFPP(1, 2), 0.02);
}

// Two structures with members in sequence 1, their cards interleaved: each
// structure's record carries the weight of its own members, and its force
// total (the last pass's) its own weight and its members': -g (M + rho V).
// The second member of structure 2 lies on its model tube, whose geometry's
// end values 0.5 and 1.0 cut it to 8.5.
TEST_F(FloodedLaunch, EachStructureTakesItsOwnMembers) {
  read({member("TUBE", {"2", "201", "202", "", "", "1"}, "20"), member("TUBE", {"1", "101", "102", "", "", "1"}, "30"),
        member("TUBE", {"2", "201", "202", "", "", "2"}, "50")});
  const double zero[3] = {0.0, 0.0, 0.0};
  body(1, 5.0e4, 100.0, zero, zero);
  body(2, 8.0e4, 100.0, zero, zero);
  steps(2, 0.1);
  MDYNAM();
  ASSERT_EQ(UNITCOM.NFATAL, 0);
  const double g = PHYCOM.GRAV, rho = PHYCOM.RHOW, pi = PHYCOM.PI;
  const double w1 = -g * rho * 0.3 * pi / 4 * 0.76 * 0.76 * 12.0;
  const double w2 = -g * rho * (0.2 * pi / 4 * 0.76 * 0.76 * 10.0 + 0.5 * pi / 4 * 0.9 * 0.9 * 8.5);
  const auto rec = records();
  ASSERT_EQ(rec.size(), 4u);
  for (int step = 0; step < 2; ++step) {
    EXPECT_NEAR(rec[std::size_t(2 * step)][0], w1, 1e-9 * std::fabs(w1)) << step;
    EXPECT_NEAR(rec[std::size_t(2 * step + 1)][0], w2, 1e-9 * std::fabs(w2)) << step;
  }
  EXPECT_NEAR(SOLCOM.TOTF(18 + 3), -g * 5.0e4 + w1, 1e-9 * g * 5.0e4);
  EXPECT_NEAR(SOLCOM.TOTF(18 + 9), -g * 8.0e4 + w2, 1e-9 * g * 8.0e4);
}

}  // namespace
