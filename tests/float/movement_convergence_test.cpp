// The movement limit and the convergence test: one factor for the whole
// movement, the submerged and sea-bed warnings, the allowed errors with
// their floor, the iteration limit, and a test called twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/d14com.h"
#include "common/fltcom.h"
#include "common/stfwrk.h"
#include "common/timcom.h"
#include "float/equilibrium.h"
#include "float/float_fixture.h"

namespace {

const double kUnit[3] = {1.0, 1.0, 1.0};
const double kZero[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
const std::string kSubmerged = " **** ANALYSIS WARNING **** STRUCTURE FULLY SUBMERGED";
const std::string kSeaBed = " **** ANALYSIS WARNING **** STRUCTURE IN CONTACT WITH SEA BED";

class Convergence : public tw::test::FloatTest {
 protected:
  void SetUp() override {
    FloatTest::SetUp();
    place(1, 1.0, kUnit, kZero);
  }
  static void solved(int is, const double d[6]) {
    for (int k = 1; k <= 6; ++k) totf(6 * (is - 1) + k) = d[k - 1];
  }
};

// A solved movement (0.5, 0, 0.3, 0, 0.1, 0) with AMAXMV (0.25, 1, 1, 0.025,
// 0.025, 0.04): the ratios 2 and 4 give URFM = 1/4 and DELTAM = (0.125, 0,
// 0.075, 0, 0.025, 0), the direction kept; a movement within its limits is
// applied whole.
TEST_F(Convergence, OneFactorShortensTheWholeMovement) {
  place(2, 1.0, kUnit, kZero);
  const double limits[6] = {0.25, 1.0, 1.0, 0.025, 0.025, 0.04};
  for (int is = 1; is <= 2; ++is)
    for (int k = 1; k <= 6; ++k) ITLCOM.AMAXMV(k, is) = limits[k - 1];
  const double d1[6] = {0.5, 0.0, 0.3, 0.0, 0.1, 0.0}, d2[6] = {-0.1, 0.5, 0.0, 0.01, 0.0, -0.04};
  solved(1, d1);
  solved(2, d2);
  RESMOV(1, 1, -5.0, 5.0);
  const double want[6] = {0.125, 0.0, 0.075, 0.0, 0.025, 0.0};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_DOUBLE_EQ(FLTCOM.DELTAM(k, 1), want[k - 1]) << k;
    EXPECT_EQ(FLTCOM.DELTAM(k, 2), d2[k - 1]) << k;
  }
  EXPECT_EQ(FLTCOM.URFM(1), 0.25);
  EXPECT_EQ(FLTCOM.URFM(2), 1.0);
  EXPECT_EQ(nwarn(), 0);
}

// The convergence test on the movement just applied, e = |DELTAM| /
// max(1e-6, AMAXER): e = 1 passes; an allowed error of 0 is floored at
// 1.0e-6; with MAXNIT 100 the 101st solve fails with message 3 (the limit
// and the largest error 2.5) and one fatal error, the 100th goes on.
TEST_F(Convergence, AllowedErrorsAndTheIterationLimit) {
  struct Case {
    const char* what;
    double heave, allowed;  // DELTAM(3, 1) and AMAXER(3, 1)
    int iter, iconv, nfatal;
  };
  const double floor = double(1.0e-6f);
  const std::vector<Case> cases = {
      {"a movement equal to its allowed error converges", double(0.02f), double(0.02f), 5, 1, 0},
      {"just above it goes on", double(0.02f) * (1.0 + 1e-12), double(0.02f), 5, 0, 0},
      {"an allowed error of 0 is floored", floor, 0.0, 5, 1, 0},
      {"twice the floor goes on", 2.0 * floor, 0.0, 5, 0, 0},
      {"iteration 100 of 100 goes on", 0.05, double(0.02f), 100, 0, 0},
      {"iteration 101 fails", 0.05, double(0.02f), 101, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    FLTCOM.DELTAM(3, 1) = c.heave;
    ITLCOM.AMAXER(3, 1) = c.allowed;
    TIMCOM.NPGLIN = 0;
    CHCONV(c.iter);
    EXPECT_EQ(STFWRK.ICONV, c.iconv);
    EXPECT_EQ(nfatal(), c.nfatal);
    EXPECT_EQ(TIMCOM.NPGLIN, 2 * c.nfatal);
    if (c.iconv == 2) {
      EXPECT_NEAR(FLTCOM.ERRNRM, 2.5, 1e-6);
      EXPECT_EQ(count_printed(" **** ANALYSIS ERROR **** ITERATION FAILED TO CONVERGE IN  100 ITERATIONS. FINAL "
                              "NORMALISED ERROR= 2.5D+00"),
                1);
    }
  }
}

// Called again with ICONV set: the system logic message 4 with its value (a
// fatal error) and nothing else.
TEST_F(Convergence, TestCalledTwiceIsALogicError) {
  STFWRK.ICONV = 1;
  FLTCOM.DELTAM(3, 1) = 10.0;
  CHCONV(3);
  EXPECT_EQ(STFWRK.ICONV, 1);
  EXPECT_EQ(FLTCOM.ERRNRM, 0.0);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(count_printed(" *** SYSTEM LOGIC ERROR 1.1 *** IN CKCONV.ICONV=  1"), 1);
}

// The highest point at the surface: fully submerged (13); the lowest point at
// the sea bed: contact (14) and an event; with hard points in the crane-hook
// sequence the sea bed is theirs and there is no warning.
TEST_F(Convergence, SubmergedAndSeaBedWarnings) {
  struct Case {
    const char* what;
    double zmin, zmax;
    int hard_points;
    int submerged, seabed;
  };
  const double depth = PHYCOM.DEPTH;
  const std::vector<Case> cases = {
      {"afloat", -10.0, 5.0, 0, 0, 0},
      {"top at the surface", -10.0, 0.0, 0, 1, 0},
      {"bottom at the sea bed", -depth, 5.0, 0, 0, 1},
      {"bottom at the sea bed with hard points", -depth, 5.0, 2, 0, 0},
      {"submerged on the sea bed", -depth - 1.0, -1.0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    D14COM.NHPLIN(3) = c.hard_points;
    RESMOV(1, 3, c.zmin, c.zmax);
    EXPECT_EQ(count_printed(kSubmerged), c.submerged);
    EXPECT_EQ(count_printed(kSeaBed), c.seabed);
    EXPECT_EQ(nwarn(), c.submerged + c.seabed);
    EXPECT_EQ(TIMCOM.NPGLIN, 2 * (c.submerged + c.seabed));
    EXPECT_EQ(TIMCOM.NEVENT, c.seabed);
  }
}

}  // namespace
