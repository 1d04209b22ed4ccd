// A valved member through a whole LAUNCH run: the spar holds a valved
// flooded member whose flood valve, at the foot, opens at t = 1; the print
// ends with the time history of the valved member at the print steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flooding/flooding_cards.h"
#include "launch/launch_jobs.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;

class ValvedMember : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"valved_member"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  /// The spar with a valved (or a constant TUBE) member; with BARGE a
  /// second spar as structure 2, 100 m off, whose own valved member opens
  /// at the start.
  Lines job(bool valved, bool barge = false) const {
    Lines j = {
        "JOB LAUNCH METRIC",
        "TITLE VALVED SPAR",
        barge ? "OPTIONS END" : "OPTIONS STR1 END",
        "      NODE         1       0.0       0.0     -20.0",
        "      NODE         2       0.0       0.0      10.0",
        "      NODE         3       0.0       0.0     -18.0",
        "      NODE         4       0.0       0.0     -19.0",
        "      NODE         5       0.0       0.0     -19.0",
        "      NODE         6       0.0       0.0       9.0",
        "      NODE         7       0.0       0.0       9.0",
        "      MATE         1    785.00",
        "      MATE         2 1915633.0",
        "      GEOM TUBE    1   10.0000    0.0500       0.0",
        "      GEOM VTUB    3   10.0000    0.0500    0.2000    1.5000    0.1000    2.0000",
        "      GEOM PMAS    2   5.0E+07       0.0       0.0   5.0E+07       0.0   5.0E+07",
        "      STRE TUBE    1    1    2         1    1",
        "      NSE1 PMAS  103    3              2    2",
        "      POS1       0.0       0.0       0.0       0.0       0.0       0.0",
        "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
        "      TIME        10         0      0.25",
        "      DRG1       0.0",
        "      PREV    2",
    };
    if (barge) {
      const Lines b = {
          "      NODE        11     100.0       0.0     -20.0",
          "      NODE        12     100.0       0.0      10.0",
          "      NODE        13     100.0       0.0     -18.0",
          "      NODE        14     100.0       0.0     -19.0",
          "      NODE        15     100.0       0.0     -19.0",
          "      NODE        16     100.0       0.0       9.0",
          "      NODE        17     100.0       0.0       9.0",
          "      NSE2 TUBE  201   11   12         1    1",
          "      NSE2 PMAS  203   13              2    2",
          "      POS2     100.0       0.0       0.0       0.0       0.0       0.0",
          "      VEL2       0.0       0.0       0.0       0.0       0.0       0.0",
      };
      j.insert(j.end() - 4, b.begin(), b.end());
    }
    if (valved) {
      j.push_back(tw::test::vtub({"1", "1", "2", "", "", "3"}, "10", "100", {"4", "5", "6", "7"}, "VLV01"));
      if (barge) j.push_back(tw::test::vtub({"2", "11", "12", "", "", "3"}, "20", "100", {"14", "15", "16", "17"}, "VLV02"));
      if (barge) j.push_back(tw::test::valve("OPVL", "FLD", "VLV02", "0.0"));
      j.push_back(tw::test::valve("OPVL", "FLD", "VLV01", "1.0"));
    } else {
      j.push_back(tw::test::member("TUBE", {"1", "1", "2", "", "", "1"}, "10"));
    }
    return j;
  }
};

const char* const kTitle = "T I M E   H I S T O R Y   O F   V A L V E   F L O O D E D   M E M B E R S";

TEST_F(ValvedMember, PrintsTheValveHistoryOnThePrintSteps) {
  const tw::test::JobRun r = tw::test::run_job(dir, job(true));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  std::vector<std::string> rows;
  for (std::size_t i = 0; i + 1 < r.log.size(); ++i)
    if (r.log[i].find("       1  VLV01 ") != std::string::npos) rows.push_back(r.log[i]), rows.push_back(r.log[i + 1]);
  // PREV 2: steps 1, 3, 5, 7 and 9, each with its time, step and structure.
  ASSERT_EQ(rows.size(), 10u);
  const char* const steps[] = {"    0.00      1    1       1  VLV01", "    0.50      3    1       1  VLV01",
                               "    1.00      5    1       1  VLV01", "    1.50      7    1       1  VLV01",
                               "    2.00      9    1       1  VLV01"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(rows[2 * k].substr(0, 35), steps[k]);
    // The vent valve never opens and passes nothing.
    EXPECT_EQ(rows[2 * k + 1].substr(75), "    0.00     0.00  0.0000E+00  1.0133E+05 CLOSED  NONE ");
    EXPECT_EQ(rows[2 * k].substr(117), k < 2 ? "CLOSED  NONE " : " OPEN   WATER") << k;
  }
  // Water comes in through the open flood valve at Q = A sqrt(2 dP / (CL rho)),
  // with the differential pressure printed beside it.
  for (int k = 2; k < 5; ++k) {
    const double q = std::stod(rows[2 * k].substr(75, 8)), v = std::stod(rows[2 * k].substr(83, 9));
    const double dp = std::stod(rows[2 * k].substr(92, 12));
    const double a = double(3.141592f) / 4 * 0.2 * 0.2;
    EXPECT_NEAR(v, std::sqrt(2 * dp / (1.5 * double(1025.64f))), 0.006) << k;
    EXPECT_NEAR(q, a * v, 0.006) << k;
  }
  EXPECT_EQ(tw::test::count_lines_with(r.log, kTitle), 1);
}

// The jacket's valved members only: a barge's flooded member beside them
// leaves the table as it was (its records are passed over).
TEST_F(ValvedMember, BargeMemberLeavesTheJacketTableAsItWas) {
  const auto table = [&](bool barge) {
    const tw::test::JobRun r = tw::test::run_job(dir, job(true, barge));
    EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***") << barge;
    std::size_t at = 0;
    while (at < r.log.size() && r.log[at].find(kTitle) == std::string::npos) ++at;
    Lines t;
    for (std::size_t i = at; i < r.log.size(); ++i)
      if (r.log[i].find("VLV0") != std::string::npos || r.log[i].find("CLOSED") != std::string::npos ||
          r.log[i].find(" OPEN ") != std::string::npos)
        t.push_back(r.log[i]);
    return t;
  };
  const Lines alone = table(false), beside = table(true);
  ASSERT_EQ(alone.size(), 10u);
  EXPECT_EQ(beside, alone);
}

TEST_F(ValvedMember, NoValvedMemberNoPage) {
  const tw::test::JobRun r = tw::test::run_job(dir, job(false));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  EXPECT_EQ(tw::test::count_lines_with(r.log, kTitle), 0);
}

}  // namespace
