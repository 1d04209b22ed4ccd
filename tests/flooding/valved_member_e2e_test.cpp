// A valved member through a whole LAUNCH run: the spar holds a valved
// flooded member whose flood valve, at the foot, opens at t = 1; the print
// ends with the time history of the valved member at the print steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

// A spar that floats at rest holding a valved ballast tube (bore 0.9, from
// z = -19 to 9) whose flood valve (d 0.2, CL 1.5) at the foot opens at
// t = 1, its vent at the top (d 0.1, CL 2) shut, or (d 0.5, CL 1) opened
// then too when VENT; with
// BARGE a second such spar 100 m off as structure 2, its tube's flood
// valve opened at the start.
Lines ballast_job(bool vent, bool barge) {
  const double kPi = double(3.141592f), kRho = double(1025.64f);
  const double d = 10.0, t = 0.05, len = 30.0, awp = kPi / 4 * d * d;
  const double steel = 785.0 * kPi * (d - t) * t * len;
  const double pm = std::round((kRho * awp * 20.0 - steel) * 10.0) / 10.0;
  const double zcog = (steel * (-20.0 + len / 2) + pm * -18.0) / (steel + pm);
  char mate[64], pos[2][96];
  std::snprintf(mate, sizeof mate, "      MATE         2%10.1f", pm);
  for (int s = 0; s < 2; ++s)
    std::snprintf(pos[s], sizeof pos[s], "      POS%d%10.1f       0.0%10.4f       0.0       0.0       0.0", s + 1,
                  100.0 * s, zcog);
  Lines j = {
      "JOB LAUNCH METRIC",
      "TITLE SPAR WITH A VALVED BALLAST TUBE",
      barge ? "OPTIONS END" : "OPTIONS STR1 END",
      "      NODE         1       0.0       0.0     -20.0",
      "      NODE         2       0.0       0.0      10.0",
      "      NODE         3       0.0       0.0     -18.0",
      "      NODE         4       0.0       0.0     -19.0",
      "      NODE         5       0.0       0.0       9.0",
      "      MATE         1    785.00",
      mate,
      "      GEOM TUBE    1   10.0000    0.0500       0.0",
      "      GEOM VTUB    3    1.0000    0.0500    0.2000    1.5000    0.1000    2.0000",
      "      GEOM VTUB    4    1.0000    0.0500    0.2000    1.5000    0.5000    1.0000",
      "      GEOM PMAS    2   5.0E+07       0.0       0.0   5.0E+07       0.0   5.0E+07",
      "      STRE TUBE    1    1    2         1    1",
      "      NSE1 PMAS  103    3              2    2",
      pos[0],
      "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
      "      TIME        12         0      0.25",
      "      DRG1       0.0",
      "      PREV    2",
      tw::test::vtub({"1", "4", "5", "", "", vent ? "4" : "3"}, "10", "100", {"4", "4", "5", "5"}, "BALL1"),
  };
  if (barge) {
    const Lines b = {
        "      NODE        11     100.0       0.0     -20.0",
        "      NODE        12     100.0       0.0      10.0",
        "      NODE        13     100.0       0.0     -18.0",
        "      NODE        14     100.0       0.0     -19.0",
        "      NODE        15     100.0       0.0       9.0",
        "      NSE2 TUBE  201   11   12         1    1",
        "      NSE2 PMAS  203   13              2    2",
        pos[1],
        "      VEL2       0.0       0.0       0.0       0.0       0.0       0.0",
        tw::test::vtub({"2", "14", "15", "", "", "3"}, "10", "100", {"14", "14", "15", "15"}, "BALL2"),
        tw::test::valve("OPVL", "FLD", "BALL2", "0.0"),
    };
    j.insert(j.end(), b.begin(), b.end());
  }
  j.push_back(tw::test::valve("OPVL", "FLD", "BALL1", "1.0"));
  if (vent) j.push_back(tw::test::valve("OPVL", "VNT", "BALL1", "1.0"));
  return j;
}

/// The two lines of each row of member BALL1 in the valved-member table.
Lines ballast_rows(const Lines& log) {
  Lines rows;
  for (std::size_t i = 0; i + 1 < log.size(); ++i)
    if (log[i].find("       1  BALL1 ") != std::string::npos) rows.push_back(log[i]), rows.push_back(log[i + 1]);
  return rows;
}

// With the vent shut the sea flows in and the print shows the tube filling.
// By continuity the water gained between two print steps is the flow
// through the valve, Q = A v with the printed velocities, over the 0.5 s
// between them (trapezoidal rule).
TEST_F(ValvedMember, BallastTubeFillsAfterItsValveOpens) {
  const double kPi = double(3.141592f), kRho = double(1025.64f);
  const Lines j = ballast_job(false, false);
  const tw::test::JobRun r = tw::test::run_job(dir, j);
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  struct Row {
    double pfl, mass, vel;
    std::string state;
  };
  std::vector<Row> rows;
  for (const std::string& l : r.log)
    if (l.find("       1  BALL1 ") != std::string::npos)
      rows.push_back({std::stod(l.substr(35, 9)), std::stod(l.substr(44, 10)), std::stod(l.substr(83, 9)), l.substr(117)});
  ASSERT_EQ(rows.size(), 6u);  // steps 1, 3, 5, 7, 9, 11
  // Closed until t = 1: the content at the start of step 5 is still the initial 10 %.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(rows[k].pfl, 10.0) << k;
  for (int k = 0; k < 6; ++k) EXPECT_EQ(rows[k].state, k < 2 ? "CLOSED  NONE " : " OPEN   WATER") << k;
  const double tvol = rows[0].mass / (kRho * 0.1);
  const double a = kPi / 4 * 0.2 * 0.2;
  for (int k = 2; k + 1 < 6; ++k) {
    EXPECT_GT(rows[k + 1].pfl, rows[k].pfl) << k;
    const double gained = (rows[k + 1].pfl - rows[k].pfl) / 100.0 * tvol;
    const double flowed = a * (rows[k].vel + rows[k + 1].vel) / 2 * 0.5;
    EXPECT_NEAR(gained, flowed, 0.03 * flowed) << k;
  }
  // The trapped air slows the filling as it is squeezed.
  EXPECT_LT(rows[5].vel, rows[2].vel);
}

// With the vent open too the air leaves as the water comes in, and the tube
// fills at the same rate whether or not the other structure floods: the
// valve flows are evaluated after each structure's flooded members, and
// each member's content moves once per step.
TEST_F(ValvedMember, VentedBallastTubeFillsTheSameBesideAFloodedBarge) {
  const tw::test::JobRun alone = tw::test::run_job(dir, ballast_job(true, false));
  EXPECT_EQ(alone.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const tw::test::JobRun beside = tw::test::run_job(dir, ballast_job(true, true));
  EXPECT_EQ(beside.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const Lines rows = ballast_rows(alone.log);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[10].substr(117), " OPEN   WATER");
  EXPECT_EQ(rows[11].substr(117), " OPEN   GAS  ");
  EXPECT_GT(std::stod(rows[10].substr(35, 9)), std::stod(rows[4].substr(35, 9)) + 1.0);
  EXPECT_EQ(ballast_rows(beside.log), rows);
}

TEST_F(ValvedMember, NoValvedMemberNoPage) {
  const tw::test::JobRun r = tw::test::run_job(dir, job(false));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  EXPECT_EQ(tw::test::count_lines_with(r.log, kTitle), 0);
}

}  // namespace
