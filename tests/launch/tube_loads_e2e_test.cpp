// End to end: a one-tube jacket high above the water, launched with LDOP;
// the load-output pass writes one element-load record, seen in the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "launch_jobs.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double kGrav = double(9.81f);
constexpr double kPi = 3.14159265358979;

// A horizontal tube of length 20 at 50 m in free flight; LDSW keeps the
// weight (component 2) alone.
Lines job(bool weight_only) {
  Lines j = {"JOB LAUNCH METRIC", "TITLE ONE TUBE IN FREE FLIGHT", "OPTIONS LDOP END", "TRACE LDTUBE  3",
             "      NODE       101       0.0       0.0      50.0",
             "      NODE       102      20.0       0.0      50.0",
             "      STRE TUBE    1  101  102         1    1",
             "      MATE         1    7850.0       0.0",
             "      GEOM TUBE    1       1.0     0.025       0.0       0.0       0.0",
             "      POS1      10.0       0.0      50.0       0.0       0.0       0.0",
             "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
             // The load-output state asks for every structure's cards.
             "      POS2       0.0       0.0       0.0       0.0       0.0       0.0",
             "      VEL2       0.0       0.0       0.0       0.0       0.0       0.0",
             "      POS3       0.0       0.0       0.0       0.0       0.0       0.0",
             "      VEL3       0.0       0.0       0.0       0.0       0.0       0.0",
             "      TIME         2         0       0.1"};
  if (weight_only) j.push_back("      LDSW    1    2");
  return j;
}

// The reals of the n-th line after the record heading.
std::vector<double> reals(const Lines& trace, std::size_t at, std::size_t n) {
  std::vector<double> v;
  const std::string& l = trace[at + n];
  for (std::size_t p = 0; p + 15 <= l.size(); p += 15) v.push_back(std::stod(l.substr(p, 15)));
  return v;
}

class TubeLoadsE2E : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"tube_loads_e2e"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

TEST_F(TubeLoadsE2E, TheLoadOutputPassWritesOneRecordPerTube) {
  for (bool weight_only : {false, true}) {
    const tw::test::JobRun r = tw::test::run_job(dir, job(weight_only));
    ASSERT_EQ(tw::test::count_lines_with(r.trace, " ELDREC"), 1) << weight_only;
    const std::size_t at = tw::test::find_line(r.trace, " ELDREC");
    ASSERT_GE(r.trace.size(), at + 8);
    EXPECT_EQ(r.trace[at + 1], "       1       4       1       2       4");
    const double L = 20.0, W = kPi * 7850.0 * 0.025 * (1.0 - 0.025) * L * kGrav;
    const std::vector<double> a = reals(r.trace, at, 2), b = reals(r.trace, at, 3);
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    if (weight_only) {
      // End-cut layout: fields 18-23 hold the element's total.
      EXPECT_NEAR(reals(r.trace, at, 4)[2], -W, 1e-6 * W);
      EXPECT_NEAR(a[2], -W / 2, 1e-6 * W);
      EXPECT_NEAR(b[2], -W / 2, 1e-6 * W);
      EXPECT_NEAR(a[4], W * L / 12, 1e-6 * W * L);
      EXPECT_NEAR(b[4], -W * L / 12, 1e-6 * W * L);
    } else {
      // In free flight the inertia of the steel balances its weight.
      for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(a[std::size_t(k)], 0.0, 1e-5 * W) << k;
        EXPECT_NEAR(b[std::size_t(k)], 0.0, 1e-5 * W) << k;
      }
    }
  }
}

// The same tube under the JOB option ECC: the eccentricity layout, whose
// fields 18-29 are the element-end loads.
TEST_F(TubeLoadsE2E, TheEccentricityFormWritesTheEndLoadsTwice) {
  const Lines job = {"JOB,LAUNCH,METRIC,ECC", "TITLE,ONE TUBE ECC", "OPTIONS,LDOP,END", "TRACE,LDTUBE,3",
                     "NODE,101,0.0,0.0,50.0", "NODE,102,20.0,0.0,50.0", "STRE,TUBE,1,101,102,,1,1",
                     "MATE,1,7850.0,0.0", "GEOM,TUBE,1,1.0,0.025,0.0,0.0,0.0", "POS1,10.0,0.0,50.0,0.0,0.0,0.0",
                     "VEL1,0.0,0.0,0.0,0.0,0.0,0.0", "POS2,0.0,0.0,0.0,0.0,0.0,0.0", "VEL2,0.0,0.0,0.0,0.0,0.0,0.0",
                     "POS3,0.0,0.0,0.0,0.0,0.0,0.0", "VEL3,0.0,0.0,0.0,0.0,0.0,0.0", "TIME,2,0,0.1", "LDSW,1,2"};
  const tw::test::JobRun r = tw::test::run_job(dir, job);
  ASSERT_EQ(tw::test::count_lines_with(r.trace, " ELDREC"), 1);
  const std::size_t at = tw::test::find_line(r.trace, " ELDREC");
  ASSERT_GE(r.trace.size(), at + 8);
  const double L = 20.0, W = kPi * 7850.0 * 0.025 * (1.0 - 0.025) * L * kGrav;
  for (std::size_t n : {2, 4}) {
    const std::vector<double> a = reals(r.trace, at, n), b = reals(r.trace, at, n + 1);
    EXPECT_NEAR(a[2], -W / 2, 1e-6 * W) << n;
    EXPECT_NEAR(b[2], -W / 2, 1e-6 * W) << n;
    EXPECT_NEAR(a[4], W * L / 12, 1e-6 * W * L) << n;
    EXPECT_NEAR(b[4], -W * L / 12, 1e-6 * W * L) << n;
  }
}

// The end-cut acceptance job run on with LDOP: the mass summary reports the
// member whose end cuts exceed it once, and the loads output adds nothing.
TEST_F(TubeLoadsE2E, EndCutJobWithLoadOutputWarnsOnce) {
  Lines job = tw::test::read_lines(std::filesystem::path(TW_TEST_DATA) / "accept" / "english_endcuts" / "job.inp");
  for (std::string& l : job) {
    if (l == "OPTIONS GEOM END") l = "OPTIONS GEOM LDOP END";
    if (l.rfind("      TIME", 0) == 0) l = "      TIME         3         0      0.10";
  }
  job.insert(job.begin() + 2, "TRACE LDTUBE  3");
  const tw::test::JobRun r = tw::test::run_job(dir, job);
  EXPECT_EQ(tw::test::count_lines_with(r.trace, " ELDREC"), 3);  // the three jacket tubes
  EXPECT_EQ(tw::test::count_lines_with(r.log, "**** WARNING - ENDCUTS FOR ELEMENT"), 1);
  EXPECT_EQ(tw::test::count_lines_with(r.log, "  NO. OF WARNINGS =     3"), 1);
  const Lines mlg = tw::test::read_lines(dir / "TIDEWRIGHT.MLG");
  EXPECT_EQ(tw::test::count_lines_with(mlg, " **** WARNINGS - ENDCUT:"), 1);
}

}  // namespace
