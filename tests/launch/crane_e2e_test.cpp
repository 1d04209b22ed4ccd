// Lines through whole LAUNCH runs: a point mass hanging on an elastic line
// from a fixed point (its static stretch, its period and its energy), the
// same on a polynomial line, and a body that falls onto a sea-bed hard point.
//
// The mass m hangs on a line of stiffness k and unstretched length L0 from
// the point (0, 0, 10): at rest the line stretches by e = m g / k, so the
// mass settles at z = -e; released at rest from z = 0 (the line just taut) it
// swings between 0 and -2e with the period 2 pi sqrt(m / k), the line never
// slack, and 1/2 m v^2 + m g z + 1/2 k e^2 stays 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "heave_cycles.h"
#include "launch_jobs.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;
using tw::test::RunDir;

constexpr double kGrav = double(9.81f);
constexpr double kMass = 1000.0, kStiff = 1.0e4, kL0 = 10.0, kTop = 10.0;
const double kStretch = kMass * kGrav / kStiff;

std::string card(const char* fmt, double a = 0, double b = 0, double c = 0) {
  char s[120];
  std::snprintf(s, sizeof s, fmt, a, b, c);
  return s;
}

/// The point mass at (0, 0, Z0) at rest, NSTEP steps of H, with the options,
/// traces and deck-14 cards given.
Lines mass_job(const std::string& options, double z0, int nstep, double h, const Lines& extra) {
  Lines job = {
      "JOB LAUNCH METRIC",
      "TITLE POINT MASS ON LINES",
      "OPTIONS STR1 " + options + "END",
      "TRACE INTEG   1",
      "      NODE         1       0.0       0.0       0.0",
      "      MATE         1    1000.0",
      "      GEOM PMAS    1    1000.0       0.0       0.0    1000.0       0.0    1000.0",
      "      NSE1 PMAS  101    1              1    1",
      card("      POS1       0.0       0.0%10.4f       0.0       0.0       0.0", z0),
      "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
      card("      TIME%10.0f         0%10.4f", double(nstep), h),
  };
  job.insert(job.end(), extra.begin(), extra.end());
  return job;
}

/// A deck-14 card: KEY, four integers of 5 columns from column 11, then reals of 10.
std::string deck14(const std::string& key, std::vector<int> ints, const std::vector<double>& reals) {
  std::string s = "      " + key;
  ints.resize(4, 0);
  for (int v : ints) s += card("%5.0f", double(v));
  for (double v : reals) s += card("%10.4G", v);
  return s;
}

// The line from node 1 of structure 1 to the fixed point above.
const std::string kLine = deck14("LINE", {1, 1}, {kStiff, kL0, 0.0, 0.0, kTop});

using tw::test::heave_of;
using tw::test::JobRun;
using tw::test::run_job;

/// The values after LABEL (at the start of a line) on the last line that holds it.
double last_value(const Lines& trace, const std::string& label) {
  for (std::size_t i = trace.size(); i-- > 0;)
    if (trace[i].rfind(label, 0) == 0) return std::stod(trace[i].substr(label.size()));
  ADD_FAILURE() << "no line " << label;
  return 0.0;
}

class CraneRun : public ::testing::Test {
 protected:
  RunDir dir{"crane"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

TEST_F(CraneRun, HangingMassComesToRestAtItsStaticStretch) {
  // EQON takes the energy out at every turn of the acceleration.
  const JobRun r = run_job(dir, mass_job("EQON ", 0.0, 100, 0.01, {"TRACE CCRANE  3", "TRACE SUMFAM  2", kLine}));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const std::vector<double> z = heave_of(r.trace, 0.0);
  ASSERT_EQ(z.size(), 101u);
  EXPECT_NEAR(-z.back(), kStretch, 1e-6 * kStretch);
  // The last evaluation of the line: tension m g at the stretch e.
  EXPECT_NEAR(last_value(r.trace, " TENS"), kMass * kGrav, 1e-6 * kMass * kGrav);
  EXPECT_NEAR(last_value(r.trace, " EXT"), kStretch, 1e-6 * kStretch);
  // The structure's line family holds the weight, upward.
  std::vector<double> hawf;
  for (std::size_t i = r.trace.size(); i-- > 0 && hawf.empty();)
    if (r.trace[i].rfind(" HAWF  ", 0) == 0) {
      std::string s = r.trace[i].substr(7);
      for (char& ch : s)
        if (ch == 'D') ch = 'E';
      std::istringstream in(s);
      for (double v; in >> v;) hawf.push_back(v);
    }
  ASSERT_EQ(hawf.size(), 6u);
  EXPECT_NEAR(hawf[2], kMass * kGrav, 1e-4 * kMass * kGrav);
  for (int k : {0, 1, 3, 4, 5}) EXPECT_EQ(hawf[std::size_t(k)], 0.0) << k;
}

TEST_F(CraneRun, HangingMassSwingsAtItsPeriodWithItsEnergyKept) {
  const double h = 0.01;
  const JobRun r = run_job(dir, mass_job("", 0.0, 700, h, {"TRACE SUMFAM  0    0    1", kLine}));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const std::vector<double> z = heave_of(r.trace, 0.0);
  ASSERT_EQ(z.size(), 701u);
  const double period = 2.0 * M_PI * std::sqrt(kMass / kStiff);
  tw::test::expect_cycles(z, -kStretch, h, period, 5e-4, 0.0, 1e-3);
  // The energy line of every predictor pass: kinetic, line and weight energy
  // about z = 0 stay at their start value 0, to the integrator's error: a
  // share (wh)^2 of the swing's energy m g e (without the line's energy they
  // would swing by half of it).
  const double wh = std::sqrt(kStiff / kMass) * h;
  int lines = 0;
  for (const std::string& l : r.trace) {
    if (l.rfind(" ENERGY / STRUCTURE1", 0) != 0) continue;
    std::string s = l.substr(20);
    for (char& ch : s)
      if (ch == 'D') ch = 'E';
    EXPECT_NEAR(std::stod(s), 0.0, wh * wh * kMass * kGrav * kStretch) << l;
    ++lines;
  }
  EXPECT_EQ(lines, 700);
}

TEST_F(CraneRun, PolynomialLineOfFirstCoefficientOnlyMovesAsTheElasticLine) {
  const Lines nlin = {deck14("PLYN", {}, {kStiff, 0.0, 0.0, 0.0, 0.0}),
                      deck14("NLIN", {1, 1}, {0.0, kL0, 0.0, 0.0, kTop})};
  const JobRun elastic = run_job(dir, mass_job("", 0.0, 100, 0.01, {kLine}));
  const JobRun poly = run_job(dir, mass_job("", 0.0, 100, 0.01, nlin));
  const std::vector<double> a = heave_of(elastic.trace, 0.0), b = heave_of(poly.trace, 0.0);
  ASSERT_EQ(a.size(), 101u);
  EXPECT_EQ(a, b);
  EXPECT_LT(a[50], -kStretch);  // it did swing on the line
}

TEST_F(CraneRun, BodyFallingOntoTheSeaBedDefinesItsHardPoint) {
  // Water depth 50 (deck 11's current card); the mass starts 0.1 above the
  // sea bed and falls freely: it reaches it at t = sqrt(0.2 / g) = 0.1428,
  // in step 29 of 0.005.  A stiff spring with friction and a large pull-out
  // force holds it there.
  const Lines extra = {"      CURR       0.0       0.0       0.0      50.0",
                       deck14("HPNT", {}, {1.0e6, 0.5, 0.3, 0.1, 1.0e9}), deck14("NLIN", {1, 1}, {})};
  const JobRun r = run_job(dir, mass_job("", -49.9, 60, 0.005, extra));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const std::string comment =
      " **** ANALYSIS COMMENT **** HARD POINT NUMBER   1 AT NODE     1 HAS CONTACTED THE SEA BED";
  EXPECT_EQ(tw::test::count_lines_with(r.log, comment), 1);
  const std::size_t at = tw::test::find_line(r.log, comment);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(r.log[at - 1], "");
  EXPECT_EQ(r.log[at + 1], " ");
  // The comment counts nothing: the one warning is the mass summary's (a point mass has no buoyancy).
  EXPECT_EQ(tw::test::count_lines_with(r.log, " **** WARNING **** WEIGHT OF STRUCTURE EXCEEDS MAXIMUM BUOYANCY"), 1);
  EXPECT_EQ(tw::test::count_lines_with(r.log, "  NO. OF WARNINGS =     1"), 1);
  EXPECT_EQ(tw::test::count_lines_with(r.log, "  NO. OF FATAL ERRORS =     0"), 1);
  // The summary lists the event at the time of its step's start.
  const std::size_t ev = tw::test::find_line(r.log, "HARD POINT NUMBER    1 AT NODE   1 CONTACTED THE SEA BED");
  ASSERT_NE(ev, std::string::npos);
  EXPECT_EQ(r.log[ev].substr(0, 35), std::string(6, ' ') + "29" + std::string(7, ' ') + "      0.14" + std::string(10, ' '));
  // On the spring it swings about m g / k below the sea bed, no deeper than
  // the undamped swing v0 / w of the impact speed v0 = sqrt(2 g 0.1) adds.
  const std::vector<double> z = heave_of(r.trace, -49.9);
  const double lowest = *std::min_element(z.begin(), z.end());
  const double k = 1.0e6, v0 = std::sqrt(2.0 * kGrav * 0.1);
  EXPECT_LT(lowest, -50.0 - kMass * kGrav / k);
  EXPECT_GT(lowest, -50.0 - kMass * kGrav / k - v0 / std::sqrt(k / kMass));
  EXPECT_EQ(tw::test::count_lines_with(r.log, "PULLED OUT"), 0);
}

}  // namespace
