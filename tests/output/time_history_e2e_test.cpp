// End to end: the time history of the print nodes and the time-series plots
// of the body of point masses in free flight.  A node of the body moves with
// its centre of gravity: x0 + 5t, z0 + 10t - g t^2/2 at velocity
// (5, 0, 10 - g t); with ACC1 (0, 0, -g) its acceleration is gravity from the
// first step on.  A body spinning at w about z moves a node at r from its
// centre with |v| = w |r| in the horizontal plane.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "point_mass_job.h"
#include "support/run_dir.h"
#include "vtf_test_reader.h"

namespace {

namespace pm = tw::test::point_mass;
using Lines = std::vector<std::string>;

const std::string kTitle = "* * * * T I M E   H I S T O R Y   O F   S P E C I F I E D   N O D E S * * * *";

/// The centre of gravity of the body in model coordinates.
std::array<double, 3> centre() {
  std::array<double, 3> c{0, 0, 0};
  for (const pm::PointMass& p : pm::kBody) {
    c[0] += p.m * p.x / pm::kMass;
    c[1] += p.m * p.y / pm::kMass;
    c[2] += p.m * p.z / pm::kMass;
  }
  return c;
}

std::string acc1_gravity() {
  char b[96];
  std::snprintf(b, sizeof b, "      ACC1%10.4f%10.4f%10.4f%10.4f%10.4f%10.4f", 0.0, 0.0, -9.81, 0.0, 0.0, 0.0);
  return b;
}

/// One row of the node table: the time (-1 when the row has none), node,
/// structure and the nine motion values.
struct NodeRow {
  double t;
  int node, is;
  double v[9];
};

std::vector<NodeRow> node_rows(const Lines& log) {
  std::vector<NodeRow> rows;
  std::size_t i = tw::test::find_line(log, kTitle);
  if (i == std::string::npos) return rows;
  for (; i < log.size(); ++i) {
    const std::string& l = log[i];
    if (l.size() < 120 || l.find_first_not_of(" 0123456789.-") != std::string::npos || l.find("--") != std::string::npos)
      continue;
    NodeRow r{};
    const std::string t = l.substr(1, 8);
    r.t = t.find_first_not_of(' ') == std::string::npos ? -1.0 : std::stod(t);
    r.node = std::stoi(l.substr(9, 8));
    r.is = std::stoi(l.substr(17, 6));
    for (int k = 0; k < 9; ++k) r.v[k] = std::stod(l.substr(30 + 10 * static_cast<std::size_t>(k), 10));
    rows.push_back(r);
    EXPECT_EQ(i + 1 < log.size() ? log[i + 1] : "", " ") << "a blank line after every row";
  }
  return rows;
}

class TimeHistoryJob : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"time_history"};
  void SetUp() override {
    if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
  }
};

// PREV 5 over 12 steps prints steps 1, 6, 11 and 12; two print nodes give
// two rows a step, the time on the first; the rows follow the flight.
TEST_F(TimeHistoryJob, NodeRowsFollowTheFlightAtThePrintedSteps) {
  const double vel[6] = {5.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  const double h = 0.05;
  const Lines log = pm::run(dir, pm::job(vel, 12, h, {"      NOD1    2    4", "      PREV    5"}, {acc1_gravity()}));
  const std::size_t at = tw::test::find_line(log, kTitle);
  ASSERT_NE(at, std::string::npos);
  ASSERT_GE(at, 1u);
  std::string dashes, columns = "     TIME     NODE STRUCTURE   ";
  for (int k = 0; k < 31; ++k) dashes += "- ";
  for (int k = 0; k < 3; ++k) columns += "     X         Y         Z    ";
  columns.resize(columns.size() - 4);  // a closing 4X writes nothing, as in Fortran
  const Lines want = {" ",
                      std::string(20, ' ') + kTitle,
                      std::string(28, ' ') + dashes,
                      "",
                      std::string(41, ' ') + "POSITION" + std::string(22, ' ') + "VELOCITY" + std::string(20, ' ') +
                          "ACCELERATION",
                      columns,
                      " " + std::string(120, '-'),
                      ""};
  const Lines got(log.begin() + static_cast<std::ptrdiff_t>(at - 1),
                  log.begin() + static_cast<std::ptrdiff_t>(std::min(log.size(), at - 1 + want.size())));
  EXPECT_TRUE(tw::test::same_lines(got, want, "node table heading"));
  const auto rows = node_rows(log);
  ASSERT_EQ(rows.size(), 8u);
  const auto c = centre();
  const int steps[4] = {1, 6, 11, 12};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const NodeRow& r = rows[k];
    const double t = (steps[k / 2] - 1) * h;
    if (k % 2 == 0) {
      EXPECT_NEAR(r.t, t, 1e-9) << k;
    } else {
      EXPECT_EQ(r.t, -1.0) << "only the first row of a step has its time";
    }
    const pm::PointMass& p = pm::kBody[k % 2 == 0 ? 1 : 3];
    EXPECT_EQ(r.node, k % 2 == 0 ? 2 : 4);
    EXPECT_EQ(r.is, 1);
    const double x[3] = {10.0 + p.x - c[0] + 5.0 * t, -3.0 + p.y - c[1],
                         50.0 + p.z - c[2] + 10.0 * t - pm::kGrav * t * t / 2.0};
    const double v[3] = {5.0, 0.0, 10.0 - pm::kGrav * t};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(r.v[i], x[i], 5e-4) << k << " x" << i;
      EXPECT_NEAR(r.v[3 + i], v[i], 5e-4) << k << " v" << i;
      EXPECT_NEAR(r.v[6 + i], i == 2 ? -pm::kGrav : 0.0, 5e-4) << k << " a" << i;
    }
  }
}

// A body spinning at w about z: at the first step a node's speed is w times
// its distance from the vertical through the centre of gravity.
TEST_F(TimeHistoryJob, NodeOfASpinningBodyMovesAtOmegaR) {
  const double w = 0.2;
  const double vel[6] = {0.0, 0.0, 0.0, 0.0, 0.0, w * 57.29578};
  const Lines log = pm::run(dir, pm::job(vel, 1, 0.01, {"      NOD1    3"}));
  const auto rows = node_rows(log);
  ASSERT_EQ(rows.size(), 1u);
  const auto c = centre();
  const pm::PointMass& p = pm::kBody[2];
  const double r = std::hypot(p.x - c[0], p.y - c[1]);
  EXPECT_NEAR(std::hypot(rows[0].v[3], rows[0].v[4]), w * r, 1e-3);
  EXPECT_NEAR(rows[0].v[5], 0.0, 5e-4);
}

/// The body's job with the options OPTIONS.
Lines plot_job(const std::string& options, int nstep, double h) {
  const double vel[6] = {5.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  Lines j = pm::job(vel, nstep, h, {"      NOD1    2"}, {acc1_gravity()});
  j[2] = options;
  return j;
}

/// The names of the variable list on the print file.
Lines listed_variables(const Lines& log) {
  Lines names;
  const std::size_t at = tw::test::find_line(log, "T I M E S E R I E S  V A R I A B L E S");
  if (at == std::string::npos) return names;
  for (std::size_t i = at + 5; i < log.size(); ++i) {
    if (log[i].size() < 39 || log[i].substr(0, 22) != std::string(22, ' ') || log[i][38] != '-') break;
    names.push_back(log[i].substr(22, 8));
  }
  return names;
}

// The binary plot file replaces the animation file at the end: one plot
// block the reader walks, its series those of the printed list, the centre
// of gravity's x and z series on the flight at the start time plus m dt.
TEST_F(TimeHistoryJob, BinaryPlotFileHoldsTheListedSeries) {
  const double h = 0.05;
  const int nstep = 6;
  const Lines log = pm::run(dir, plot_job("OPTIONS STR1 VTFF END", nstep, h));
  const vtfread::File f = vtfread::read_file((dir / "job_PL.vtf").string());
  ASSERT_TRUE(f.ok()) << f.error << " at " << f.error_offset;
  int plot_blocks = 0;
  for (int b : f.block_types) plot_blocks += b == 1016 ? 1 : 0;
  EXPECT_EQ(plot_blocks, 1);
  ASSERT_EQ(f.plots.size(), 1u);
  const Lines listed = listed_variables(log);
  ASSERT_FALSE(listed.empty());
  ASSERT_EQ(f.plots[0].series.size(), listed.size());
  int checked = 0;
  for (std::size_t k = 0; k < listed.size(); ++k) {
    const vtfread::Series& s = f.plots[0].series[k];
    EXPECT_EQ(s.name.substr(0, 8), listed[k].substr(0, s.name.size() < 8 ? s.name.size() : 8)) << k;
    ASSERT_EQ(s.x.size(), static_cast<std::size_t>(nstep));
    if (listed[k] != "JPOSCGX " && listed[k] != "JPOSCGZ ") continue;
    ++checked;
    for (int m = 0; m < nstep; ++m) {
      const double t = m * h;
      const double want = listed[k] == "JPOSCGX " ? 10.0 + 5.0 * t : 50.0 + 10.0 * t - pm::kGrav * t * t / 2.0;
      EXPECT_NEAR(s.x[static_cast<std::size_t>(m)], t, 1e-6);
      EXPECT_NEAR(s.y[static_cast<std::size_t>(m)], want, 1e-6 * std::fabs(want) + 1e-5) << listed[k] << " " << m;
    }
  }
  EXPECT_EQ(checked, 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "job.vtf"));
}

// An input named a.b (four characters or fewer are not cut) gives a.b_PL.vtf.
TEST_F(TimeHistoryJob, ShortInputNameGivesItsWholePlotName) {
  pm::run(dir, plot_job("OPTIONS STR1 VTFF END", 2, 0.05), "a.b");
  const vtfread::File f = vtfread::read_file((dir / "a.b_PL.vtf").string());
  EXPECT_TRUE(f.ok()) << f.error;
  EXPECT_EQ(f.plots.size(), 1u);
}

// With FORM the series go to the ASCII plot file; VTFF off writes no plot
// and lists no variables.
TEST_F(TimeHistoryJob, AsciiPlotFileAndNoPlotWithoutVtff) {
  const Lines log = pm::run(dir, plot_job("OPTIONS STR1 VTFF FORM END", 3, 0.05));
  const Lines plot = dir.lines("job_PL.vtf");
  ASSERT_FALSE(plot.empty());
  EXPECT_NE(tw::test::find_line(plot, "%NAME \"Variables plot of job job\""), std::string::npos);
  const std::size_t x = tw::test::find_line(plot, "%SERIES_NAME \"JPOSCGX \"");
  ASSERT_NE(x, std::string::npos);
  ASSERT_LT(x + 3, plot.size());
  EXPECT_EQ(plot[x + 1], "     0.000   1.000000E+01");
  EXPECT_EQ(plot[x + 3], "     0.100   1.050000E+01");
  EXPECT_EQ(tw::test::count_lines_with(plot, "%SERIES "), static_cast<int>(listed_variables(log).size()));

  tw::test::RunDir off{"time_history_off"};
  const Lines log_off = pm::run(off, plot_job("OPTIONS STR1 END", 3, 0.05));
  EXPECT_EQ(listed_variables(log_off).size(), 0u);
  EXPECT_EQ(tw::test::find_line(log_off, "T I M E S E R I E S"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(off / "job_PL.vtf"));
}

}  // namespace
