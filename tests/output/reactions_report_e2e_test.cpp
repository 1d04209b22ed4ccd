// End to end: the reactions report of a load-output pass with the jacket
// still on its barge (the level-track acceptance job run on with LDOP): the
// force lines by their conditions and in order, the balance of the loads
// against the support's reaction, and the rocker arm's track nodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/job_run.h"
#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::vector<double> numbers(const std::string& line, std::size_t from) {
  std::vector<double> v;
  std::istringstream in(line.substr(from));
  for (double x; in >> x;) v.push_back(x);
  return v;
}

class ReactionsReportE2E : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"reactions_report_e2e"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

TEST_F(ReactionsReportE2E, JacketOnItsBargeBalancesItsSupport) {
  // The frame (12 tubes D 1, t 0.025, 160 in all, dry) rests on rocker pin 1
  // (its track 1.0 above the pin, rocker width 2.0) between jacket tracks
  // 10 apart; three steps, then the load-output pass.
  Lines job = tw::test::read_lines(fs::path(TW_TEST_DATA) / "accept" / "jacket_on_barge" / "job.inp");
  Lines run_job;
  for (const std::string& l : job) {
    if (l.rfind("TIME,", 0) == 0) {
      run_job.push_back("TIME,3,0,0.05");
      continue;
    }
    run_job.push_back(l);
    if (l.rfind("TITLE,", 0) == 0) run_job.push_back("OPTIONS,LDOP,END");
    if (l.rfind("VEL2,", 0) == 0) {
      run_job.push_back("POS3,0.0,0.0,0.0,0.0,0.0,0.0");
      run_job.push_back("VEL3,0.0,0.0,0.0,0.0,0.0,0.0");
    }
  }
  const tw::test::JobRun r = tw::test::run_job(dir, run_job);
  EXPECT_EQ(r.nerr + r.nfatal, 0);
  const double weight = 7850.0 * double(3.141592f) * 0.025 * 0.975 * 160.0 * double(9.81f);

  // The labels of the report, in order; no rocker pin is operative and no
  // hinge joins the barges, so neither the pin reaction nor the lead barge
  // force is printed.
  const std::vector<std::string> order = {
      "   POSITION OF STRUCTURE       ",  "   POSITION OF ROCKER REACTION ", "   ROCKER NUMBER OPERATIVE     ",
      "   ROCKER ARM TRACK NODES      ", "   AFT PORT                    ", "   FORWARD PORT                ",
      "   AFT STARBOARD               ", "   FORWARD STARBOARD           ", "   JACKET TRACK FORCE    (LSA) ",
      "   MAGNITUDE OF EXT FORCE(LSA) ", "   RESIDUAL FORCE              "};
  std::size_t at = tw::test::find_line(r.log, "* * * * R E A C T I O N A L   A N D   R E S I D U A L");
  ASSERT_LT(at, r.log.size());
  std::vector<std::size_t> where;
  for (const std::string& label : order) {
    at = tw::test::find_line(r.log, label, at);
    ASSERT_LT(at, r.log.size()) << label;
    where.push_back(at);
  }
  EXPECT_EQ(numbers(r.log[where[2]], 31), std::vector<double>{0.0});
  EXPECT_EQ(tw::test::count_lines_with(r.log, "   ROCKER PIN REACTION   (LSA) "), 0);
  EXPECT_EQ(tw::test::count_lines_with(r.log, "   LEAD BARGE FORCE      (LSA) "), 0);
  EXPECT_EQ(r.log[where[8] - 1], "");
  EXPECT_EQ(r.log[where[8] - 2], "");

  // The support balances the loads: the residual vanishes, and the track
  // force carries the weight.
  const std::vector<double> jt = numbers(r.log[where[8]], 31), res = numbers(r.log[where[10]], 31);
  ASSERT_EQ(jt.size(), 6u);
  ASSERT_EQ(res.size(), 6u);
  EXPECT_NEAR(jt[2], weight, 1e-6 * weight);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(res[i], 0.0, 1e-6 * weight) << i;

  // The track nodes about the pin (the rocker reaction point while no pin
  // is operative and the frame sits level): 1.0 up, +-1.0 along the track,
  // +-5.0 across it.
  const std::vector<double> pin = numbers(r.log[where[1]], 31);
  ASSERT_EQ(pin.size(), 3u);
  const double along[4] = {1, -1, 1, -1}, across[4] = {-5, -5, 5, 5};
  for (int k = 0; k < 4; ++k) {
    const std::vector<double> x = numbers(r.log[where[std::size_t(4 + k)]], 31);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_NEAR(x[0], pin[0] + along[k], 1e-4) << k;
    EXPECT_NEAR(x[1], pin[1] + across[k], 1e-4) << k;
    EXPECT_NEAR(x[2], pin[2] + 1.0, 1e-4) << k;
  }
}

}  // namespace
