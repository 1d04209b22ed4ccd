// Hinged barges: the composite centre, the hinge enforced on the positions
// and velocities, the hinge equations against Newton's law for two barges
// moving as one, the equation count limit, and the watch on the hinge and
// the lead barge with its messages.
#include "launch/hinges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/eqmcom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/sizcom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "launch/launch.h"
#include "launch/launch_fixture.h"
#include "numerics/node_transforms.h"
#include "numerics/printed_lines.h"
#include "numerics/rotations.h"
#include "numerics/solvers.h"

namespace {

using tw::test::LaunchTest;

// Two barges joined at node 1 (barge 2) and node 3 (barge 3), with axis
// nodes 2 and 4; the jacket (structure 1) free of them.
class Hinges : public LaunchTest {
 protected:
  const double m2 = 4.0e6, m3 = 2.5e6;
  void SetUp() override {
    LaunchTest::SetUp();
    const double inr[6] = {1.0e8, 0.0, 0.0, 3.0e8, 0.0, 3.5e8};
    const double unit[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 1.0};
    place(1, 1.0e5, unit);
    place(2, m2, inr);
    place(3, m3, inr);
    const double ref[2][3] = {{0.0, 0.0, 0.0}, {-60.0, 0.0, 0.0}};
    for (int is = 2; is <= 3; ++is)
      for (int k = 1; k <= 3; ++k) STSCOM.STSREF(k, is) = STSCOM.STSPOS(k, is) = ref[is - 2][k - 1];
    node(1, -30.0, 0.0, 0.0);
    node(2, -30.0, 10.0, 0.0);
    node(3, -30.0, 0.0, 0.0);
    node(4, -30.0, 10.0, 0.0);
    SIZCOM.NNODE = 4;
    ROKCOM.NCONST = 1;
    ROKCOM.IHTYPE(1) = 3;
    ROKCOM.ihnode(1, 1, 1) = 2;
    ROKCOM.ihnode(2, 1, 1) = 1;
    ROKCOM.ihnode(3, 1, 1) = 2;
    ROKCOM.ihnode(1, 2, 1) = 3;
    ROKCOM.ihnode(2, 2, 1) = 3;
    ROKCOM.ihnode(3, 2, 1) = 4;
    TIMCOM.NCNPT = 0;
    for (int i = 1; i <= 3; ++i) LSTCOM.RPADC(i, i) = 1.0;
  }
  static void node(int n, double x, double y, double z) {
    NODCOM.NODNUM(n) = 100 + n;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
  }
  static void where(int n, int is, double p[3]) {
    double x = 0.0, y = 0.0, z = 0.0;
    NODEPN(n, is, x, y, z);
    p[0] = x;
    p[1] = y;
    p[2] = z;
  }
  /// Barge IS displaced by D and turned by the angles ANG, moving with (V, W).
  static void move(int is, const double d[3], const double ang[3], const double v[3], const double w[3]) {
    double t[9];
    ROTMAT(ang, t);
    MATTRN(t, 3);
    tw::launch::set_tmat(is, t);
    for (int k = 1; k <= 3; ++k) {
      STSCOM.STSPOS(k, is) += d[k - 1];
      STSCOM.STSPOS(k + 3, is) = ang[k - 1];
      STSCOM.STSVEL(k, is) = v[k - 1];
      STSCOM.STSVEL(k + 3, is) = w[k - 1];
    }
  }
};

// Equal masses joined at coinciding hinge nodes: the composite centre seen
// from either barge is the mid-point of their reference points; unequal
// masses give the mass mean.
TEST_F(Hinges, CompositeCentreIsTheMassMean) {
  STSCOM.STRMAS(3) = m2;
  CABCCG();
  for (int is = 2; is <= 3; ++is) {
    EXPECT_DOUBLE_EQ(ROKCOM.HNGCCG(1, is), -30.0);
    EXPECT_DOUBLE_EQ(ROKCOM.HNGCCG(2, is), 0.0);
  }
  STSCOM.STRMAS(3) = m3;
  CABCCG();
  EXPECT_NEAR(ROKCOM.HNGCCG(1, 2), -60.0 * m3 / (m2 + m3), 1e-12);
  EXPECT_NEAR(ROKCOM.HNGCCG(1, 3), -60.0 * m3 / (m2 + m3), 1e-12);
  ROKCOM.NCONST = 0;
  CABCCG();
  EXPECT_EQ(ROKCOM.HNGCCG(1, 2), 0.0);
}

// A rigid hinge: after CONCON the hinge nodes coincide and move alike, the
// second barge turns with the first; a second call changes nothing.
TEST_F(Hinges, RigidHingeJoinsTheNodesAndTheRates) {
  const double d2[3] = {0.3, -0.1, 0.2}, a2[3] = {0.01, 0.02, -0.03}, v2[3] = {1.0, 0.2, -0.1}, w2[3] = {0.01, -0.02, 0.03};
  const double d3[3] = {-0.5, 0.4, 0.1}, a3[3] = {0.0, -0.01, 0.02}, v3[3] = {0.5, 0.0, 0.0}, w3[3] = {0.0, 0.05, 0.0};
  move(2, d2, a2, v2, w2);
  move(3, d3, a3, v3, w3);
  CONCON();
  double p1[3], p3[3];
  where(1, 2, p1);
  where(3, 3, p3);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(p1[k], p3[k], 1e-12) << k;
  for (int k = 4; k <= 6; ++k) EXPECT_DOUBLE_EQ(STSCOM.STSVEL(k, 3), STSCOM.STSVEL(k, 2));
  // The hinge point's velocity is the same on both barges.
  double pa[3], va[6], aa[6], pb[3], vb[6], ab[6];
  NODPVA(1, 2, pa, va, aa);
  NODPVA(3, 3, pb, vb, ab);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(va[k], vb[k], 1e-12) << k;
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(ROKCOM.HNGTRN(r, c, 1), r == c ? 1.0 : 0.0);

  const tw::Mat1<double> pos = STSCOM.STSPOS, vel = STSCOM.STSVEL;
  CONCON();
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(STSCOM.STSPOS(k, 3), pos(k, 3), 1e-12) << k;
    EXPECT_NEAR(STSCOM.STSVEL(k, 3), vel(k, 3), 1e-12) << k;
  }
}

// A ball joint moves the second barge onto the hinge point and leaves its
// rotation alone; a hinge to the fixed world (second side structure 0) is
// passed over; a side launch only stores the axes.
TEST_F(Hinges, BallJointWorldSideAndSideLaunch) {
  const double zero[3] = {0.0, 0.0, 0.0}, d3[3] = {1.0, 0.0, 0.0}, w3[3] = {0.0, 0.05, 0.0};
  move(3, d3, zero, zero, w3);
  ROKCOM.IHTYPE(1) = 0;
  CONCON();
  EXPECT_NEAR(STSCOM.STSPOS(1, 3), -60.0, 1e-12);
  EXPECT_EQ(STSCOM.STSVEL(5, 3), 0.05);
  EXPECT_NEAR(STSCOM.STSVEL(3, 3), 0.05 * 30.0, 1e-12);  // w x d, d = (-30, 0, 0) from the hinge to the centre

  move(3, d3, zero, zero, w3);
  const tw::Mat1<double> pos = STSCOM.STSPOS;
  ROKCOM.ihnode(1, 2, 1) = 0;
  CONCON();
  EXPECT_EQ(STSCOM.STSPOS(1, 3), pos(1, 3));

  ROKCOM.ihnode(1, 2, 1) = 3;
  ROKCOM.IHTYPE(1) = 2;
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) ROKCOM.HNGTRN(r, c, 1) = 7.0;
  optflg(OPT_YLCH) = 1;
  CONCON();
  EXPECT_EQ(STSCOM.STSPOS(1, 3), pos(1, 3));
  EXPECT_EQ(STSCOM.STSVEL(5, 3), 0.05);
  // One common axis along y: H's first column is that axis.
  EXPECT_NEAR(ROKCOM.HNGTRN(2, 1, 1), 1.0, 1e-15);
  EXPECT_NEAR(ROKCOM.HNGTRN(1, 1, 1), 0.0, 1e-15);
}

// A locked hinge between two floating barges and a horizontal force F on
// barge 3 at the hinge's height: both accelerate at a = F / (m2 + m3) and
// the hinge carries m2 a to barge 2 (its reactions follow the structures'
// variables, the force in the hinge's first variable).
TEST_F(Hinges, LockedHingeMovesBothBargesAsOne) {
  const double f = 3.0e5;
  for (int is = 1; is <= 3; ++is) {
    const double m = STSCOM.STRMAS(is);
    for (int k = 1; k <= 3; ++k) EQMCOM.STRLHS(6 * is - 6 + k, 6 * is - 6 + k) = m;
    for (int k = 1; k <= 3; ++k) EQMCOM.STRLHS(6 * is - 3 + k, 6 * is - 3 + k) = STSCOM.STRINR(k == 1 ? 1 : k == 2 ? 4 : 6, is);
  }
  SOLCOM.TOTF(13) = f;
  int neq = 0;
  APPCON(neq);
  ASSERT_EQ(neq, 24);
  SOLVEG(EQMCOM.EQMLHS, EQMCOM.EQMRHS, neq, UNITCOM.NPRT, UNITCOM.NFATAL);
  ASSERT_EQ(UNITCOM.NFATAL, 0);
  const double a = f / (m2 + m3);
  EXPECT_NEAR(EQMCOM.EQMRHS(7), a, 1e-12 * a);
  EXPECT_NEAR(EQMCOM.EQMRHS(13), a, 1e-12 * a);
  for (int k : {8, 9, 10, 11, 12, 14, 15, 16, 17, 18}) EXPECT_NEAR(EQMCOM.EQMRHS(k), 0.0, 1e-12) << k;
  // The hinge force on barge 2 is m2 a (the variable is its reaction, -m2 a).
  CPYDBL(tw::DRef(SOLCOM.TOTF), tw::CRef(EQMCOM.EQMRHS), 18);
  CREACT();
  EXPECT_NEAR(-TIMCOM.REACTF(1, 3), m2 * a, 1e-6 * m2 * a);
}

// Three structures, two hinges and a turning rocker ask for 31 equations:
// the system holds 30, so none is written, the run counts one fatal error
// with its message and the system's size is 0.
TEST_F(Hinges, TooManyEquationsAreRefused) {
  ROKCOM.NCONST = 2;
  ROKCOM.NROKIN = 2;
  for (int k = 1; k <= 4; ++k) {
    ROKCOM.ihnode(k, 1, 2) = ROKCOM.ihnode(k, 1, 1);
    ROKCOM.ihnode(k, 2, 2) = ROKCOM.ihnode(k, 2, 1);
  }
  ROKCOM.IHTYPE(2) = 3;
  int neq = -1;
  const auto lines = tw::test::lines_printed_on(UNITCOM.NPRT, [&] { APPCON(neq); });
  EXPECT_EQ(neq, 0);
  EXPECT_EQ(UNITCOM.NFATAL, 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), " **** SYSTEM ERROR **** TOO MANY LAUNCH EQUATIONS - 31 - MAXIMUM = 30"), 1);
  for (int r = 19; r <= 30; ++r)
    for (int c = 1; c <= 30; ++c) EXPECT_EQ(EQMCOM.EQMLHS(r, c), 0.0);
}

// Traced at level 2, CHIMNE prints the first hinge's two sides (structure,
// node, position, velocity, and before the integration the acceleration);
// untraced it prints nothing; it changes nothing either way.
TEST_F(Hinges, HingeNodeTrace) {
  const double zero[3] = {0.0, 0.0, 0.0}, w3[3] = {0.0, 0.05, 0.0};
  move(3, zero, zero, zero, w3);
  const tw::Mat1<double> pos = STSCOM.STSPOS, vel = STSCOM.STSVEL;
  EXPECT_TRUE(tw::test::lines_printed_on(UNITCOM.NTRC, [] { CHIMNE(1); }).empty());
  trace("CHIMNE  ", {2});
  const auto before = tw::test::lines_printed_on(UNITCOM.NTRC, [] { CHIMNE(1); });
  const auto after = tw::test::lines_printed_on(UNITCOM.NTRC, [] { CHIMNE(2); });
  auto count = [](const std::vector<std::string>& lines, const std::string& label) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; });
  };
  EXPECT_EQ(count(before, " POS/VEL/ACC OF HINGE NODES BEFORE INTEG"), 1);
  EXPECT_EQ(count(after, " POS AND VEL OF HINGE NODES AFTER  INTEG"), 1);
  for (const char* label : {" ST/NOD", " POSN  ", " VEL   "}) {
    EXPECT_EQ(count(before, label), 2) << label;
    EXPECT_EQ(count(after, label), 2) << label;
  }
  EXPECT_EQ(count(before, " ACC   "), 2);
  EXPECT_EQ(count(after, " ACC   "), 0);
  // Barge 3's hinge node, 30 ahead of its centre, moves down at 0.05 x 30.
  const auto v = std::find_if(before.rbegin(), before.rend(), [](const std::string& l) { return l.rfind(" VEL   ", 0) == 0; });
  ASSERT_NE(v, before.rend());
  EXPECT_NE(v->find("-1.5000000E+00"), std::string::npos) << *v;
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(STSCOM.STSPOS(k, 3), pos(k, 3));
    EXPECT_EQ(STSCOM.STSVEL(k, 3), vel(k, 3));
  }
}

// ---- The watch on the hinge and the lead barge ----

class BargeWatch : public Hinges {
 protected:
  void SetUp() override {
    Hinges::SetUp();
    TIMCOM.NCNPT = 1;
    LGECOM.NRPIN = 1;
    ROKCOM.IHMODE = 3;
    ROKCOM.HNGLIM = 0.1;
    // Jacket track point 10 ahead of the hinge at its height, barge track
    // origin 5 ahead of it 2 below: remaining lengths 20 and 15, lever 10.
    LGECOM.TRKLNJ = 30.0;
    LGECOM.TRKLNB = 20.0;
    LGECOM.JTPOS(1) = -20.0;
    LGECOM.BTPOS(1) = -25.0;
    LGECOM.BTPOS(3) = -2.0;
  }
  /// The lead barge pitched THETA relative to the trailing one.
  static void hinge_angle(double theta) {
    const double ang[3] = {0.0, theta, 0.0}, zero[3] = {0.0, 0.0, 0.0};
    move(2, zero, ang, zero, zero);
  }
  /// The lines HMOMON(ISTEP) prints.
  static std::vector<std::string> watch(int istep) {
    return tw::test::lines_printed_on(UNITCOM.NPRT, [&] { HMOMON(istep); });
  }
  static int count(const std::vector<std::string>& lines, int n) {
    const std::string text = tw::launch::barge_messages()[n - 1].lines[0];
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  }
};

// The fourteen messages on pages of their own, 9 warnings and 5 fatal errors.
TEST_F(BargeWatch, AllMessages) {
  const auto lines = tw::test::lines_printed_on(UNITCOM.NPRT, [] { LBMSG2(0); });
  std::vector<std::string> want;
  for (int n = 1; n <= 14; ++n) {
    want.push_back("1");
    want.push_back("");
    const tw::launch::BargeMessage& m = tw::launch::barge_messages()[n - 1];
    EXPECT_EQ(m.number, n);
    for (int k = 0; k < m.count; ++k) want.push_back(m.lines[k]);
  }
  EXPECT_EQ(lines, want);
  EXPECT_EQ(WRNCOM.NWARN, 9);
  EXPECT_EQ(UNITCOM.NFATAL, 5);
  EXPECT_EQ(lines[2], " **** ERROR **** LIMIT ON HINGE ANGLE EXCEEDED - ANALYSIS ABORTED");
  const auto twelve = std::find(lines.begin(), lines.end(),
                                " **** ERROR **** FORCE BETWEEN THE JACKET AND LEAD BARGE IS TOO CLOSE TO THE END OF "
                                "THE JACKET TRACK");
  ASSERT_NE(twelve, lines.end());
  EXPECT_EQ(*(twelve + 1), std::string(16, ' ') + " OR END OF JACKET TRACK HAS SLID OVER THE GAP IN THE TRACKS WHILST "
                                                 "IN CONTACT WITH LEAD BARGE - ANALYSIS ABORTED");
}

// A small hinge angle while the rocker holds the jacket on pin 1: with the
// hinge locked message 7 at step 1 only; after separation with mode 0 the
// hinge is released (message 4).
TEST_F(BargeWatch, SmallAngleByMode) {
  hinge_angle(0.5e-4);
  EXPECT_EQ(count(watch(1), 7), 1);
  EXPECT_EQ(watch(2).size(), 0u);
  EXPECT_EQ(ROKCOM.IHTYPE(1), 3);
  EXPECT_EQ(WRNCOM.NWARN, 1);
  EXPECT_EQ(UNITCOM.NFATAL, 0);

  ROKCOM.IHMODE = 0;
  TIMCOM.NCNPT = 0;
  EXPECT_EQ(count(watch(5), 4), 1);
  EXPECT_EQ(ROKCOM.IHTYPE(1), 2);
}

// Larger angles on a locked hinge at step 1: hogging message 3, sagging
// message 2; past the limit message 1 (fatal).  The load-output pass checks
// nothing; a run that only asks for load output keeps the checks.
TEST_F(BargeWatch, LargerAnglesLimitAndLoadOutput) {
  hinge_angle(2.0e-4);
  EXPECT_EQ(count(watch(1), 3), 1);
  hinge_angle(-2.0e-4);
  EXPECT_EQ(count(watch(1), 2), 1);
  optflg(OPT_LDOP) = 1;
  EXPECT_EQ(count(watch(1), 2), 1);
  optflg(OPT_LDOP) = -1;
  EXPECT_EQ(watch(1).size(), 0u);
  optflg(OPT_LDOP) = 0;
  LSTCOM.NBACK = 1;
  EXPECT_EQ(watch(1).size(), 0u);
  LSTCOM.NBACK = 0;
  EXPECT_EQ(UNITCOM.NFATAL, 0);
  hinge_angle(0.2);
  EXPECT_EQ(count(watch(3), 1), 1);
  EXPECT_EQ(UNITCOM.NFATAL, 1);
}

// The contact force from the hinge moment: P = -My / e with e the lever (no
// friction), and BRGREA(5) its moment P (b1 + L) about the pin.  A tensile
// force on the locked hinge is reported (message 14); with mode 0 it
// releases the hinge (message 13) and the barge carries nothing.
TEST_F(BargeWatch, ContactForceFromTheHingeMoment) {
  hinge_angle(0.5e-4);
  CONCON();  // the hinge's axes
  TIMCOM.REACTF(5, 3) = -2.0e6;
  watch(2);
  // (the lead barge's pitch of 0.5e-4 moves its hinge node by 30 x 0.5e-4
  // vertically and by far less along the tracks)
  EXPECT_NEAR(ROKCOM.BRGREA(3), 2.0e6 / 10.0, 1e-7 * 2.0e5);
  EXPECT_NEAR(ROKCOM.BRGREA(5), 2.0e5 * (5.0 + 10.0), 1e-7 * 3.0e6);
  EXPECT_EQ(ROKCOM.BRGREA(1), 0.0);
  EXPECT_EQ(ROKCOM.BRGLST, ROKCOM.BRGREA(3));

  TIMCOM.REACTF(5, 3) = 2.0e6;
  EXPECT_EQ(count(watch(2), 14), 1);
  EXPECT_EQ(ROKCOM.IHTYPE(1), 3);
  ROKCOM.IHMODE = 0;
  LGECOM.NRPIN = 0;
  EXPECT_EQ(count(watch(2), 13), 1);
  EXPECT_EQ(ROKCOM.IHTYPE(1), 2);
  EXPECT_EQ(ROKCOM.BRGREA(3), 0.0);
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

// A released hinge: the lead barge sagging by theta strikes the jacket when
// the clearance W = a3 - b3 cos(theta) + S sin(theta) reaches 0, S the
// shorter remaining track.  With the jacket not on a pin that is message 8;
// on a pin, 9 when the barge track's end is the contact, else 10.
TEST_F(BargeWatch, ReleasedHingeStrikesTheJacket) {
  ROKCOM.IHTYPE(1) = 2;
  hinge_angle(-0.01);
  // Clearance with S = 15: 0 - (-2) cos + 15 sin(-0.01) = 1.85 > 0.
  EXPECT_EQ(watch(2).size(), 0u);
  hinge_angle(-0.2);  // 2 cos 0.2 - 15 sin 0.2 < 0
  LGECOM.NRPIN = 0;
  EXPECT_EQ(count(watch(2), 8), 1);
  LGECOM.NRPIN = 1;
  EXPECT_EQ(count(watch(2), 9), 1);
  LGECOM.TRKLNJ = 20.0;  // jacket track left 10, shorter than the barge's
  EXPECT_EQ(count(watch(2), 10), 1);
  EXPECT_EQ(UNITCOM.NFATAL, 3);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(ROKCOM.BRGREA(k), 0.0);
}

}  // namespace
