// A flooded member through a whole LAUNCH run: a spar (a closed vertical
// tube piercing the surface, ballasted by a point mass) whose bore holds a
// constant 10 % of water.  By Archimedes the water sinks it by its own
// volume in flood water over the waterplane, and the water heaves with it
// as a rigid mass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "flooding/flooding_cards.h"
#include "launch/heave_cycles.h"
#include "launch/launch_jobs.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double kRhow = double(1025.64f), kGrav = double(9.81f), kPi = double(3.141592f);

std::string card(const char* fmt, double a = 0, double b = 0) {
  char s[96];
  std::snprintf(s, sizeof s, fmt, a, b);
  return s;
}

class FloodedSpar : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"flooded_spar"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

// The spar: D 10, t 0.05, from z -20 to 10, steel 785 kg/m3, and a point
// mass at z -18 that floats it dry at the draft 20; 10 % of its bore
// flooded holds V = 0.1 pi/4 (D - 2t)^2 30 of sea water.
struct Spar {
  double d = 10.0, t = 0.05, len = 30.0, draft = 20.0, awp = kPi / 4 * d * d;
  double steel = 785.0 * kPi * (d - t) * t * len;
  double pm = std::round((kRhow * awp * draft - steel) * 10.0) / 10.0;
  double m = steel + pm;
  double zcog = (steel * (-20.0 + len / 2) + pm * -18.0) / m;
  double v = 0.1 * kPi / 4 * (d - 2 * t) * (d - 2 * t) * len, mw = kRhow * v;

  Lines job(const std::string& options, double z0, int nstep, double h) const {
    return {
        "JOB LAUNCH METRIC",
        "TITLE FLOODED SPAR",
        options,
        "TRACE INTEG   1",
        "      NODE         1       0.0       0.0     -20.0",
        "      NODE         2       0.0       0.0      10.0",
        "      NODE         3       0.0       0.0     -18.0",
        "      MATE         1    785.00",
        card("      MATE         2%10.1f", pm),
        card("      GEOM TUBE    1%10.4f%10.4f       0.0", d, t),
        "      GEOM PMAS    2   5.0E+07       0.0       0.0   5.0E+07       0.0   5.0E+07",
        "      STRE TUBE    1    1    2         1    1",
        "      NSE1 PMAS  103    3              2    2",
        card("      POS1       0.0       0.0%10.4f       0.0       0.0       0.0", z0),
        "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
        card("      TIME%10.0f         0%10.4f", double(nstep), h),
        "      DRG1       0.0",
        tw::test::member("TUBE", {"1", "1", "2", "", "", "1"}, "10"),
    };
  }
};

// With the water the spar's centre of gravity's equilibrium lies V / AWP
// lower, and the heave period is that of the mass with the water,
// 2 pi sqrt((m + rho V) / (rho g AWP)).  Started 0.5 above it, the spar
// swings between the two sides of that equilibrium.
TEST_F(FloodedSpar, WaterSinksTheSparByItsVolumeAndHeavesWithIt) {
  const Spar sp;
  const double awp = sp.awp, m = sp.m, v = sp.v, mw = sp.mw;
  const double z_dry = sp.zcog + (sp.draft - m / (kRhow * awp));
  const double z_eq = z_dry - v / awp;
  const double period = 2.0 * M_PI * std::sqrt((m + mw) / (kRhow * kGrav * awp)), h = 0.05;
  const double z0 = z_eq + 0.5;
  const Lines job = sp.job("OPTIONS STR1 END", z0, static_cast<int>(std::floor(5 * period / h)), h);
  const tw::test::JobRun r = tw::test::run_job(dir, job);
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const std::vector<double> z = tw::test::heave_of(r.trace, z0);
  ASSERT_GT(z.size(), 900u);
  // The trough of the swing mirrors the start about the equilibrium (the
  // samples miss the lowest point by up to A (w h)^2 / 8, 7e-5).
  EXPECT_NEAR(*std::min_element(z.begin(), z.end()), z_eq - 0.5, 2e-4);
  const tw::test::Cycles cy = tw::test::cycles(z, z_eq, h);
  ASSERT_GE(cy.up.size(), 4u);
  // The scheme lengthens the period by (w h)^2 / 24, 4e-5.
  EXPECT_NEAR((cy.up.back() - cy.up[1]) / double(cy.up.size() - 2), period, 2e-4 * period);
  // Without the water it would swing about the dry equilibrium, 2.9 m higher.
  EXPECT_GT(z_dry - z_eq, 2.5);
}

// PTBF: the ballast table has one STRUCTURE ONE row per step with the
// water's weight force, -g rho V, as mass; on the spar's axis the water has
// no moment about x or y (to round-off).
TEST_F(FloodedSpar, BallastTableRowsCarryTheWaterWeight) {
  const Spar sp;
  const int nstep = 4;
  const tw::test::JobRun r = tw::test::run_job(dir, sp.job("OPTIONS STR1 PTBF END", sp.zcog, nstep, 0.05));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const std::size_t at = tw::test::find_line(
      r.log, "* * * * T I M E   H I S T O R Y   O F   T O T A L   B A L L A S T   F O R C E S * * * *");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(tw::test::count_lines_with(r.log, " STRUCTURE ONE"), nstep);
  EXPECT_EQ(tw::test::count_lines_with(r.log, " BOTH STRUCTURES"), 0);
  for (std::size_t i = tw::test::find_line(r.log, " STRUCTURE ONE", at); i != std::string::npos;
       i = tw::test::find_line(r.log, " STRUCTURE ONE", i + 1)) {
    const std::string& row = r.log[i + 1];
    ASSERT_GE(row.size(), 84u);
    const double b1 = std::stod(row.substr(38, 10)), b2 = std::stod(row.substr(56, 10)), b3 = std::stod(row.substr(74, 10));
    EXPECT_NEAR(b1, -kGrav * kRhow * sp.v, 0.5e4) << row;  // half the last of m10.3's three digits
    EXPECT_EQ(row.substr(38, 2), "-0") << row;
    EXPECT_NEAR(b2, 0.0, 1e-9 * kGrav * kRhow * sp.v) << row;
    EXPECT_NEAR(b3, 0.0, 1e-9 * kGrav * kRhow * sp.v) << row;
  }
}

}  // namespace
