// End to end: the step table of a body of point masses in free flight.
// The first block is compared line by line with its closed form; on every
// printed step the centre of gravity follows the parabola of the flight, and
// the print nodes move as points of the rigid body.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "point_mass_job.h"
#include "support/run_dir.h"

namespace {

using tw::test::point_mass::job;
using tw::test::point_mass::kBody;
using tw::test::point_mass::kGrav;
using tw::test::point_mass::kMass;
using tw::test::point_mass::PointMass;

std::string fmt(const char* f, double a, double b, double c) {
  char s[64];
  std::snprintf(s, sizeof s, f, a, b, c);
  return s;
}

class StepPrintJob : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"step_print"};

  void SetUp() override {
    if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
  }

  std::vector<std::string> run(const std::vector<std::string>& lines) {
    return tw::test::point_mass::run(dir, lines);
  }

  /// The six numbers of the first row with LABEL at or after line FROM.
  static std::vector<double> row(const std::vector<std::string>& log, std::size_t from, const std::string& label) {
    const std::size_t i = tw::test::find_line(log, label, from);
    if (i == std::string::npos) return {};
    std::vector<double> v;
    std::string rest = log[i].substr(log[i].find(label) + label.size());
    char* p = rest.data();
    for (char* end = nullptr;; p = end) {
      const double x = std::strtod(p, &end);
      if (end == p) break;
      v.push_back(x);
    }
    return v;
  }
};

// The first print step, line by line: heading, rule, the first-row layout
// with time, step and structure, then the rows in their class layouts.
TEST_F(StepPrintJob, FirstBlockIsTheHeadingAndTheClassLayouts) {
  const double vel[6] = {5.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  const auto log = run(job(vel, 2, 0.1, {}));
  const std::size_t at = tw::test::find_line(log, " JOB TITLE-");
  ASSERT_NE(at, std::string::npos);
  const std::string rule = " " + std::string(125, '-');
  const std::string z2 = "   0.0000E+00";
  const std::vector<std::string> want = {
      " ",
      " JOB TITLE-POINT MASSES IN FREE FLIGHT" + std::string(60 - 27, ' '),
      rule,
      std::string(69, ' ') + "D E G R E E   O F   F R E E D O M         ",
      "   TIME  RECORD STRUC    POSITION,FORCES   ",
      "  (SECS) NUMBER NUMBER   AND MOMENTS AT             X            Y            Z              RX           RY"
      "           RZ      ",
      "                         CENTRE OF GRAVITY         SURGE        SWAY         HEAVE           ROLL         "
      "PITCH        YAW     ",
      rule,
      "",
      "    0.00    1      1  POSITION    -COG        " + fmt("%11.4f%13.4f%13.4f", 10.0, -3.0, 50.0) + "  " +
          fmt("%13.4f%13.4f%13.4f", 0.0, 0.0, 0.0),
      std::string(22, ' ') + "VELOCITY    -COG        " + fmt("%11.4f%13.4f%13.4f", 5.0, 0.0, 10.0) + "  " +
          fmt("%13.4f%13.4f%13.4f", 0.0, 0.0, 0.0),
  };
  ASSERT_LT(at, log.size());
  const std::vector<std::string> got(log.begin() + static_cast<std::ptrdiff_t>(at - 1),
                                     log.begin() + static_cast<std::ptrdiff_t>(std::min(log.size(), at - 1 + want.size())));
  EXPECT_TRUE(tw::test::same_lines(got, want, "first step block"));
  // GRAVITY z is minus the weight of the mass summary, in the exponent layout.
  char g[16];
  std::snprintf(g, sizeof g, "%13.4E", -kGrav * kMass);
  EXPECT_NE(tw::test::find_line(log, std::string(22, ' ') + "GRAVITY                 " + z2 + z2 + g + "  " + z2 +
                                         z2 + z2, at),
            std::string::npos);
}

// PREV 3 over seven steps prints steps 1, 4 and 7; on each the centre of
// gravity is on the parabola at the row's time and the acceleration is
// gravity.  The first block prints the initial state as deck 9 gives it,
// before any solution: its acceleration is the ACC1 card's.
TEST_F(StepPrintJob, CentreOfGravityRowsFollowTheFlightAtEveryPrintStep) {
  const double vel[6] = {5.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  const double h = 0.05;
  char acc[96];
  std::snprintf(acc, sizeof acc, "      ACC1%10.4f%10.4f%10.4f%10.4f%10.4f%10.4f", 0.0, 0.0, -9.81, 0.0, 0.0, 0.0);
  const auto log = run(job(vel, 7, h, {"      PREV    3"}, {acc}));
  std::vector<int> steps;
  for (std::size_t i = tw::test::find_line(log, " JOB TITLE-"); i != std::string::npos;
       i = tw::test::find_line(log, " JOB TITLE-", i + 1)) {
    const std::size_t first = tw::test::find_line(log, "POSITION    -COG", i);
    ASSERT_NE(first, std::string::npos);
    const double t = std::stod(log[first].substr(1, 7));
    steps.push_back(std::stoi(log[first].substr(8, 5)));
    EXPECT_NEAR(t, (steps.back() - 1) * h, 1e-9);
    const auto p = row(log, i, "POSITION    -COG");
    const auto v = row(log, i, "VELOCITY    -COG");
    const auto a = row(log, i, "ACCELERATION-COG");
    ASSERT_EQ(p.size(), 6u);
    ASSERT_EQ(v.size(), 6u);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_NEAR(p[0], 10.0 + 5.0 * t, 5e-5);
    EXPECT_NEAR(p[2], 50.0 + 10.0 * t - kGrav * t * t / 2.0, 5e-5);
    EXPECT_NEAR(v[0], 5.0, 5e-5);
    EXPECT_NEAR(v[2], 10.0 - kGrav * t, 5e-5);
    EXPECT_NEAR(a[2], -kGrav, 5e-5);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 4, 7}));
}

// A print node of a body started with an angular velocity: its position row
// is the node carried with the centre of gravity, its velocity v + w x r.
TEST_F(StepPrintJob, PrintNodeVelocityIsThatOfAPointOfTheBody) {
  const double w[3] = {0.1, -0.2, 0.3};  // rad/s
  constexpr double kDeg = 57.29578;
  const double vel[6] = {5.0, 0.0, 10.0, w[0] * kDeg, w[1] * kDeg, w[2] * kDeg};
  const auto log = run(job(vel, 1, 0.01, {"      NOD1    4"}));
  double c[3] = {0, 0, 0};
  for (const PointMass& p : kBody) {
    c[0] += p.m * p.x / kMass;
    c[1] += p.m * p.y / kMass;
    c[2] += p.m * p.z / kMass;
  }
  const double r[3] = {1.0 - c[0], -2.0 - c[1], 3.0 - c[2]};
  const auto x = row(log, 0, "POSITION    -NODE");
  const auto v = row(log, 0, "VELOCITY    -NODE");
  ASSERT_EQ(x.size(), 4u);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(x[0], 4.0);
  EXPECT_NEAR(x[1], 10.0 + r[0], 5e-5);
  EXPECT_NEAR(x[2], -3.0 + r[1], 5e-5);
  EXPECT_NEAR(x[3], 50.0 + r[2], 5e-5);
  // The VEL1 rotations go through single precision on the card.
  EXPECT_NEAR(v[1], 5.0 + w[1] * r[2] - w[2] * r[1], 1e-4);
  EXPECT_NEAR(v[2], 0.0 + w[2] * r[0] - w[0] * r[2], 1e-4);
  EXPECT_NEAR(v[3], 10.0 + w[0] * r[1] - w[1] * r[0], 1e-4);
}

// The traced step print lists its print decision, selections and counts.
TEST_F(StepPrintJob, TraceLevelTwoListsTheSelectionsAndCounts) {
  const double vel[6] = {5.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  auto lines = job(vel, 1, 0.1, {});
  lines.insert(lines.begin() + 3, "TRACE PRINT1  2");
  run(lines);
  const auto dbg = dir.lines("tidewright.dbg");
  const std::size_t at = tw::test::find_line(dbg, " *PRINT1  *");
  ASSERT_NE(at, std::string::npos);
  ASSERT_LT(at + 12, dbg.size());
  EXPECT_EQ(dbg[at + 1], " NSI NUMREC NPREV NCONST");
  EXPECT_EQ(dbg[at + 2], "    1    1    1    0");
  EXPECT_EQ(dbg[at + 3], " IPRINT    1");
  EXPECT_EQ(dbg[at + 4], " NPLINE   55");
  EXPECT_EQ(dbg[at + 5].substr(0, 7), " IOPR  ");
  EXPECT_EQ(dbg[at + 10].substr(0, 7), " LINEPS");
  EXPECT_EQ(dbg[at + 13], " NNODES     0");
}

}  // namespace
