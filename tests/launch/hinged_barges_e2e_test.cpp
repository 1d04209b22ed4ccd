// Two barges joined by a locked hinge, through a whole LAUNCH run: point
// masses m2 and m3 high above the water (no buoyancy), their hinge nodes
// coinciding half-way between them, a horizontal FORC line F on barge 3.
// Gravity moves both alike; along x the pair moves as one body, so both
// accelerate at a = F / (m2 + m3) and the hinge pulls barge 2 with m2 a
// (its reaction, REACTF column 3, is the force barge 2 exerts: -m2 a).  The
// hinge nodes stay together at every step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "launch_jobs.h"
#include "support/run_dir.h"
#include "trace_rows.h"

namespace {

using tw::test::Motion;

constexpr double kM2 = 2000.0, kM3 = 3000.0, kForce = 500.0;

std::vector<std::string> hinged_job() {
  return {
      "JOB LAUNCH METRIC",
      "TITLE TWO BARGES ON A LOCKED HINGE",
      "TRACE INTEG   1",
      "TRACE CREACT  2",
      "      NODE         1       0.0       0.0     100.0",
      "      NODE         2       0.0       0.0      50.0",
      "      NODE         3     -30.0       0.0      50.0",
      "      NODE        10     -15.0       0.0      50.0",
      "      NODE        11     -15.0      10.0      50.0",
      "      NODE        12     -15.0       0.0      50.0",
      "      NODE        13     -15.0      10.0      50.0",
      "      MATE         1    1000.0",
      tw::test::card("      MATE         2%10.1f", kM2),
      tw::test::card("      MATE         3%10.1f", kM3),
      "      GEOM PMAS    1   5.0E+07       0.0       0.0   3.0E+08       0.0   3.5E+08",
      "      NSE1 PMAS  101    1              1    1",
      "      NSE2 PMAS  201    2              2    1",
      "      NSE3 PMAS  301    3              3    1",
      "      AXIS      30.0   10   11   12   13",
      "      LOCK",
      "      POS1       0.0       0.0     100.0       0.0       0.0       0.0",
      "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
      "      POS2       0.0       0.0      50.0       0.0       0.0       0.0",
      "      VEL2       0.0       0.0       0.0       0.0       0.0       0.0",
      "      POS3     -30.0       0.0      50.0       0.0       0.0       0.0",
      "      VEL3       0.0       0.0       0.0       0.0       0.0       0.0",
      "      TIME        10         0       0.1",
      tw::test::card("      FORC    3    3    0    0%10.1f       0.0       1.0       0.0       0.0", kForce),
  };
}

TEST(HingedBarges, LockedHingeMovesThePairAsOneBody) {
  if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  tw::test::RunDir dir{"hinged_barges"};
  const tw::test::JobRun r = tw::test::run_job(dir, hinged_job());
  ASSERT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const double a = kForce / (kM2 + kM3);
  const std::vector<Motion> b2 = tw::test::motion(r.trace, 2), b3 = tw::test::motion(r.trace, 3);
  ASSERT_EQ(b2.size(), 10u);
  ASSERT_EQ(b3.size(), 10u);
  for (std::size_t k = 0; k < b2.size(); ++k) {
    EXPECT_NEAR(b2[k].acc[0], a, 1e-9 * a) << "t " << b2[k].time;
    EXPECT_NEAR(b3[k].acc[0], a, 1e-9 * a) << "t " << b3[k].time;
    // Node 10 of barge 2 is 15 behind its centre, node 12 of barge 3 15 ahead.
    for (int i = 0; i < 3; ++i) {
      const double off = i == 0 ? 15.0 : 0.0;
      EXPECT_NEAR(b2[k].pos[std::size_t(i)] - off, b3[k].pos[std::size_t(i)] + off, 1e-12 * 50.0) << i;
    }
    for (int i = 3; i < 6; ++i) EXPECT_EQ(b2[k].pos[std::size_t(i)], 0.0);
  }
  const auto hinge = tw::test::rows(r.trace, " REACTF 3");
  ASSERT_EQ(hinge.size(), 20u);  // both passes of every step
  for (const auto& f : hinge) {
    EXPECT_NEAR(-f[0], kM2 * a, 1e-6 * kM2 * a);
    for (int i = 1; i < 6; ++i) EXPECT_NEAR(f[std::size_t(i)], 0.0, 1e-9);
  }
}

// The level jacket-on-barge job with a third structure hinged twice to the
// barge and two rocker arms that turn by themselves: 6 (3 + 2) + 1 = 31
// launch equations, one more than the system holds.  The first pass says
// so once and the run ends with the fatal error, nothing written past the
// system (the sanitizer builds run this too).
TEST(HingedBarges, TooManyEquationsEndTheRun) {
  if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  const std::vector<std::string> base = tw::test::read_lines(std::filesystem::path(TW_TEST_DATA) / "accept" /
                                                             "jacket_on_barge" / "job.inp");
  std::vector<std::string> job;
  for (const std::string& l : base) {
    if (l.rfind("TRACE", 0) == 0) continue;
    if (l.rfind("POS1", 0) == 0) {
      job.push_back("POS1,0.5,0.0,0.0,0.0,0.0,0.0");
      continue;
    }
    job.push_back(l);
    if (l.rfind("NSE2,PMAS", 0) == 0) {
      // Structure 3 and its two hinges to the barge, ahead of the barge track.
      for (const char* c : {"NODE,230,-60.0,0.0,3.0", "NODE,231,20.0,0.0,3.0", "NODE,232,20.0,10.0,3.0",
                            "NSE3,PMAS,304,230,,,2,3", "AXIS,30.0,231,232,231,232", "LOCK",
                            "AXIS,30.0,231,232,231,232", "LOCK"})
        job.push_back(c);
    }
    if (l.rfind("VEL2", 0) == 0) {
      for (const char* c : {"POS3,-60.0,0.0,3.0,0.0,0.0,0.0", "VEL3,0.0,0.0,0.0,0.0,0.0,0.0", "RARV,0.0",
                            "RAMS,5000.0", "RAXS,-4.0,0.0,0.0,0.0,0.0,0.0,0.0", "RAXS,4.0,0.0,0.0,0.0,0.0,0.0,0.0",
                            "RAMS,5000.0", "RAXS,-4.0,0.0,0.0,0.0,0.0,0.0,0.0", "RAXS,4.0,0.0,0.0,0.0,0.0,0.0,0.0"})
        job.push_back(c);
    }
  }
  tw::test::RunDir dir{"hinged_barges", "neq"};
  const tw::test::JobRun r = tw::test::run_job(dir, job);
  EXPECT_EQ(tw::test::count_lines_with(r.log, " **** SYSTEM ERROR **** TOO MANY LAUNCH EQUATIONS - 31 - MAXIMUM = 30"), 1);
  EXPECT_EQ(tw::test::count_lines_with(r.log, "  NO. OF FATAL ERRORS =     1"), 1);
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED WITH ERRORS ***");
}

}  // namespace

