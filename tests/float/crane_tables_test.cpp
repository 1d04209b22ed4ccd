// The crane stability values, the hook-load table, the out-of-balance table
// of an unprinted freedom and the normalised differences of the stiffness
// check, in process on states set by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/anlcom.h"
#include "common/crncom.h"
#include "common/d14com.h"
#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "float/equilibrium.h"
#include "float/float_reports.h"
#include "float_fixture.h"

namespace {

using tw::test::box;

class CraneTables : public tw::test::FloatTest {
 protected:
  double mass = 1.0e6;
  void SetUp() override {
    FloatTest::SetUp();
    const double inr[3] = {1.0e8, 1.0e8, 1.0e8}, pos[6] = {0, 0, 1.0, 0, 0, 0};
    place(1, mass, inr, pos);
    CRNCOM.NCRSEQ = 1;
    CRNCOM.LINFST(1) = 1;
  }
  /// The hydrostatics of BODY and the crane routine's words for a hook force
  /// FZ at the centre of gravity (no hawser stiffness) on NLINES lines.
  void hang(const tw::test::Body& body, double fz, int nlines = 1) {
    sums_of(body);
    WPPCOA();
    CALHST(1);
    CSAHYD(1);
    CRNCOM.LINSEQ(1) = nlines;
    CRNCOM.HAWF.fill(0.0);
    CRNCOM.HAWF(3) = fz;
    CRNCOM.HAWSTF.fill(0.0);
  }
  double w() const { return mass * PHYCOM.GRAV; }
};

// A vertical hook at the centre of gravity without hawser stiffness leaves
// the hydrostatic roll and pitch stiffness about the principal axes; the
// point of action is the centre of buoyancy weighted with the hook force.
TEST_F(CraneTables, VerticalHookAtTheCentreKeepsTheHydrostaticStiffness) {
  hang(box(40.0, 10.0, 2.0), 0.3 * w());
  CSACRA(1, 1);
  const tw::Arr1<double>& s = FLTCOM.HYDSUM;
  EXPECT_NEAR(s(8), FLTCOM.HYDSTF(4, 4), 1e-9 * FLTCOM.HYDSTF(4, 4));
  EXPECT_NEAR(s(9), FLTCOM.HYDSTF(5, 5), 1e-9 * FLTCOM.HYDSTF(5, 5));
  EXPECT_NEAR(s(6), FLTCOM.HYDSTF(4, 4) / w(), 1e-9 * s(6));
  EXPECT_EQ(s(4), 0.0);
  EXPECT_EQ(s(5), 0.0);
  EXPECT_NEAR(s(10), 0.0, 1e-12);
  // z: (FB zB + Fz z0) / (FB + Fz).
  const double fb = FRCCOM.HSTF(3), fz = 0.3 * w();
  EXPECT_NEAR(s(3), (fb * -1.0 + fz * 1.0) / (fb + fz), 1e-9);
}

// A hook force below 1.0e-10, or a sequence without lines: the hydrostatic
// values stand.
TEST_F(CraneTables, NoHookForceLeavesTheHydrostaticValues) {
  for (const auto& [fz, lines] : {std::pair{5.0e-11, 1}, std::pair{1.0e5, 0}}) {
    hang(box(40.0, 10.0, 2.0, 3.0, 1.0), fz, lines);
    const tw::Arr1<double> before = FLTCOM.HYDSUM;
    CSACRA(1, 1);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(FLTCOM.HYDSUM(i), before(i)) << i;
  }
}

// No heave stiffness at all (no waterplane, no hawser): the centre of
// rotation is the structure position.
TEST_F(CraneTables, ZeroHeaveStiffnessRotatesAboutThePosition) {
  tw::test::Body sunk = box(40.0, 10.0, 2.0);
  sunk.area = sunk.sx = sunk.sy = sunk.jx = sunk.jy = sunk.p = 0.0;
  hang(sunk, 0.5 * w());
  FLTCOM.HYDSUM(4) = FLTCOM.HYDSUM(5) = 7.0;
  CSACRA(1, 1);
  EXPECT_EQ(FLTCOM.HYDSUM(4), 0.0);
  EXPECT_EQ(FLTCOM.HYDSUM(5), 0.0);
}

// A waterplane whose principal axes are turned (a product term): the crane
// routine finds the same angle as the hydrostatics for the same moments.
TEST_F(CraneTables, TurnedWaterplaneGivesTheHydrostaticAngle) {
  tw::test::Body b = box(40.0, 10.0, 2.0);
  b.p = 0.3 * (b.jy - b.jx);
  hang(b, 0.2 * w());
  const double phi = FLTCOM.PHIWP;
  ASSERT_GT(std::fabs(phi), 0.1);
  CSACRA(1, 1);
  EXPECT_NEAR(FLTCOM.HYDSUM(10), phi, 1e-12);
}

// The hook-load table of the last increment: one row per line of the
// structure, a group of two lines closed by its total, a group of one line
// too, a hard point by its sea-bed point relative to the attachment; a
// structure on no line gets no rows.
TEST_F(CraneTables, HookTableRowsGroupsAndHardPoints) {
  ANLCOM.NANAL = 1;
  ANLCOM.NADEFS(1, 1) = 1;
  ANLCOM.NADEFS(7, 1) = ANLCOM.NADEFS(8, 1) = 0;
  for (int n = 1; n <= 4; ++n) {
    NODCOM.NODNUM(n) = 100 + n;
    NODCOM.NODX(n) = n;
    NODCOM.NODZ(n) = -1.0;
  }
  CrnCom& c = CRNCOM;
  c.LINSEQ(1) = 4;
  c.NCRLIN = 4;
  const int group[4] = {2, 2, 1, 1};
  for (int l = 1; l <= 4; ++l) {
    c.LINIDX(1, l) = 1;
    c.LINIDX(2, l) = l;
    c.LINIDX(6, l) = group[l - 1];
    c.LINVAL(3, l) = l;
    c.LINVAL(5, l) = 10.0;
    c.CABFRC(3, l) = 1000.0 * l;
  }
  c.CABFRC(1, 1) = 300.0;
  c.CABFRC(3, 4) = -4000.0;
  c.LINIDX(5, 4) = 1;
  D14COM.CHRTYP(1) = 2;  // line 4 a hard point
  c.LINVAL(5, 4) = -30.0;
  PRHKLD(1, 1, 1, 1, 1, 1);
  EXPECT_EQ(count_printed("* * * * C R A N E   H O O K / S E A   B E D   L O A D S * * * * "), 1);
  EXPECT_EQ(count_printed("   1    101  1.044D+03   3.000D+02  0.000D+00  1.000D+03   0.00D+00  1.70D+03  0.00D+00    1.00   0.00   0.00    1.00   0.00  10.00"), 1);
  // Moments of the force at the hook point (1, 0, 10) about the centre of
  // gravity (0, 0, 1): 9 x 300 - 1 x 1000 about y.  Lines
  // 1 and 2 together: (300, 0, 3000); line 3 alone.
  EXPECT_EQ(count_printed(" TOTAL HOOK  3.015D+03   3.000D+02  0.000D+00  3.000D+03   0.00D+00 -2.30D+03  0.00D+00"), 1);
  EXPECT_EQ(count_printed(" TOTAL HOOK  3.000D+03   0.000D+00  0.000D+00  3.000D+03"), 1);
  EXPECT_EQ(count_printed(" TOTAL HOOK"), 2);
  EXPECT_EQ(count_printed(std::string(110, ' ') + "  0.000  0.000-30.000"), 1);

  // Structure 2 is on none of the lines; an earlier increment prints nothing.
  const int before = static_cast<int>(printed().size());
  STSCOM.NSTRUC = 2;
  PRHKLD(1, 1, 1, 1, 2, 2);
  ANLCOM.NADEFS(8, 1) = 1;
  PRHKLD(1, 1, 1, 1, 3, 1);
  EXPECT_EQ(static_cast<int>(printed().size()), before);
}

// An out-of-balance analysis of surge (the check's first analysis) prints
// no table.
TEST_F(CraneTables, OutOfBalanceOfSurgePrintsNothing) {
  ANLCOM.NANAL = 1;
  const int words[10] = {3, 1, 1, 1, 1, 1, -1, 1, 0, 0};
  for (int k = 1; k <= 10; ++k) ANLCOM.NADEFS(k, 1) = words[k - 1];
  const std::size_t before = printed().size();
  PROBRP(1, 1, 1, 1, 1, 1);
  EXPECT_EQ(printed().size(), before);
}

// The normalised differences: equal terms 0; an analytical 0 against a
// numerical 0.001 W1 in a translation judged against the small value, 100;
// never above 200 however the two differ, and truncated.
TEST_F(CraneTables, StiffnessDifferences) {
  const double s = 1.0e3;
  EXPECT_EQ(tw::flt::stiffness_difference(5.0e6, 5.0e6, 5.0e6, 1.0e6, s, s), 0);
  EXPECT_EQ(tw::flt::stiffness_difference(s, 0.0, 0.0, 0.0, s, s), 100);
  EXPECT_EQ(tw::flt::stiffness_difference(-2.0e6, 2.0e6, 2.0e6, 2.0e6, s, s), 200);
  EXPECT_EQ(tw::flt::stiffness_difference(1.999e6, 2.0e6, 2.0e6, 2.0e6, s, s), 0);
  for (double a : {-3.0e5, 0.0, 7.0e6})
    for (double n : {-1.0e7, -1.0, 0.0, 2.0e2, 9.0e6}) EXPECT_LE(tw::flt::stiffness_difference(n, a, a, a, s, s), 200);
}

}  // namespace
