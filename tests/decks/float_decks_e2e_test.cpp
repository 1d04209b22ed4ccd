// The FLOAT decks 8-10 run through the program: their echoes, a jacket that
// starts on its barge placed from the rocker geometry and merged with the
// barge (hand-computed mass, displaced mass and centre in the trace), the
// decks after them seeing one structure, and the messages of a jacket on its
// barge without a barge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "decks/barge_track_model.h"
#include "support/job_run.h"
#include "support/run_dir.h"

namespace {

using tw::test::JobRun;
using tw::test::RunDir;
using tw::test::run_job;

/// The jacket on its barge (barge_track_model) in a FLOAT job: the jacket
/// starts 3 along the track pitched 2 degrees, the barge 1 down; two
/// analyses; the combination traced at level 2.
std::vector<std::string> base_job() {
  std::vector<std::string> job = {"JOB FLOAT  METRIC", "TITLE JACKET ON ITS BARGE", "TRACE COMBBJ  2"};
  const std::vector<std::string> model = tw::test::barge_track_model();
  job.insert(job.end(), model.begin(), model.end());
  const std::vector<std::string> decks = tw::test::barge_float_decks();
  job.insert(job.end(), decks.begin(), decks.end());
  return job;
}

/// Removes the cards whose keyword columns start with PREFIX.
void remove(std::vector<std::string>& job, const std::string& prefix) {
  std::erase_if(job, [&](const std::string& l) { return l.rfind("      " + prefix, 0) == 0; });
}

/// N lines of LOG from the first that holds TEXT (fewer at its end, none without it).
std::vector<std::string> lines_from(const std::vector<std::string>& log, const std::string& text, std::size_t n) {
  const std::size_t a = tw::test::find_line(log, text);
  if (a == std::string::npos) return {};
  return {log.begin() + std::ptrdiff_t(a), log.begin() + std::ptrdiff_t(std::min(log.size(), a + n))};
}

// The hand computation of the combination: the tubes (D 1.0, t 0.025, 160
// long, closed) and the barge's point mass; the displaced water of the
// tubes and of the two prisms (triangles of 90 x 5 / 2, 20 long).
struct Hand {
  double pi = double(3.141592f), rhow = double(1025.64f), deg = double(57.29578f);
  double mj = 7850.0 * pi / 4.0 * (1.0 - 0.95 * 0.95) * 160.0, mb = 5.0e6;
  double displaced = rhow * (pi / 4.0 * 160.0 + 2.0 * 225.0 * 20.0);
  /// The jacket's centre in barge model coordinates: the track point (3
  /// along the track pitched by 2 degrees about pin 1, two below the barge
  /// track origin (40, 0, 2)), less the jacket track origin (35, 0, 0)
  /// turned by the pitch; the combined centre with the barge's at (0, 0, -2).
  double cx, cz;
  Hand() {
    const double th = 2.0 / deg, s = 3.0, h = 2.0;
    const double tx = 40.0 + s * std::cos(th) + h * std::sin(th), tz = 2.0 + h * std::cos(th) - s * std::sin(th) - h;
    const double ex = tx - 35.0 * std::cos(th), ez = tz + 35.0 * std::sin(th);
    cx = mj * ex / (mj + mb);
    cz = (mj * ez - 2.0 * mb) / (mj + mb);
  }
};

/// The decks passed their checks: no error, no warning before the float
/// analysis, and the analysis started (its report's header is printed).  The
/// barge is made of prisms, which take no buoyancy in the float analysis, so
/// its iteration cannot settle: its own warnings and fatal error are not the
/// decks'.
void expect_decks_clean(const JobRun& r) {
  const std::size_t report =
      tw::test::find_line(r.log, " REPORTS OF POSITION AND PROPERTIES OF STRUCTURE FOR EACH ITERATION");
  ASSERT_NE(report, std::string::npos);
  EXPECT_EQ(r.nerr, 0);
  const std::size_t analysis = std::min(report, tw::test::find_line(r.log, " **** ANALYSIS "));
  for (std::size_t i = 0; i < analysis; ++i) EXPECT_EQ(r.log[i].find("WARNING"), std::string::npos) << r.log[i];
}

class FloatDecksRun : public ::testing::Test {
 protected:
  RunDir dir{"float_decks"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

TEST_F(FloatDecksRun, JacketOnItsBargeIsCombinedAndTheJobEndsOk) {
  const JobRun r = run_job(dir, base_job());
  const std::vector<std::string> want = {
      "     DECK  8",
      "     -------",
      "",
      "           MXNI    0   50     0.000     0.000     0.000     0.000     0.000     0.000",
      "      END  MMVE    1    0     0.500     0.500     0.500     2.000     0.000     0.000",
      "",
      "     DECK  9",
      "     -------",
      "",
      "           POS1     3.000     0.000     0.000     0.000     2.000     0.000",
      "      END  POS2     0.000     0.000    -1.000     0.000     0.000     0.000",
      "",
      "     DECK 10",
      "     -------",
      "",
      "           EQON    0    0    0    0    0    0     0.000     0.000     0.000     0.000",
      "      END  STRY    0    0    0    0    1    5     2.000     0.000     1.000     0.000",
      "",
      "     DECK 11",
  };
  EXPECT_TRUE(tw::test::same_lines(lines_from(r.log, "     DECK  8", want.size()), want, "decks 8-10"));
  expect_decks_clean(r);

  const Hand hand;
  auto value = [&](const std::string& label) {
    const std::vector<double> v = tw::test::numbers_after(r.trace, label);
    return v.empty() ? std::nan("") : v[0];
  };
  EXPECT_NEAR(value("N MASS"), hand.mj + hand.mb, 1e-6 * (hand.mj + hand.mb));
  EXPECT_NEAR(value("N BUOY"), hand.displaced, 1e-6 * hand.displaced);
  EXPECT_EQ(value("N EL N"), 7.0);
  const std::vector<double> c = tw::test::numbers_after(r.trace, "N CGST");
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[0], hand.cx, 1e-6);
  EXPECT_NEAR(c[1], 0.0, 1e-9);
  EXPECT_NEAR(c[2], hand.cz, 1e-6);
}

// After the combination the decks see one structure: a line of structure 2
// is refused by deck 14 and a flooded member of structure 2 by deck 13; the
// hard points are checked against the combined mass.
TEST_F(FloatDecksRun, LaterDecksSeeOneStructure) {
  const Hand hand;
  const double ten_m = 10.0 * (hand.mj + hand.mb);
  auto hpnt = [](double k) {
    char b[96];
    std::snprintf(b, sizeof b, "      HPNT                    %10.1f", k);
    return std::string(b);
  };
  const std::string warn12 = " **** INPUT DATA WARNING C14.11/12 ****";
  std::vector<std::string> job = base_job();
  job.push_back(hpnt(1.001 * ten_m));
  JobRun r = run_job(dir, job);
  EXPECT_EQ(r.count(warn12), 1);
  EXPECT_EQ(r.nerr, 0);
  job = base_job();
  job.push_back(hpnt(0.999 * ten_m));  // a hundred times the jacket's own mass
  r = run_job(dir, job);
  EXPECT_EQ(r.count(warn12), 0);
  expect_decks_clean(r);

  job = base_job();
  job.push_back("      LINE    2  220    0    0    1000.0      10.0       0.0       0.0      50.0");
  job.push_back("      CTRL TUBE    2  211  212              1   50");
  job.push_back("      CTRL TUBE    1  101  102              1   50");
  r = run_job(dir, job);
  EXPECT_EQ(r.count(" **** INPUT DATA ERROR C14. 3/ 1 ****"), 1);
  EXPECT_EQ(r.count("                NON-EXISTENT STRUCTURE"), 1);
  EXPECT_EQ(r.count(" **** ERROR **** STRUCTURE NUMBER    2 INVALID ON FLOODING CARD - CARD IGNORED"), 1);
  EXPECT_EQ(r.nerr, 2);
  EXPECT_EQ(r.nfatal, 0);
}

// Analyses asking for a third crane-hook and flooding sequence of decks
// with two each: deck 14 and deck 13 report them.
TEST_F(FloatDecksRun, SequencesAskedForByTheAnalyses) {
  std::vector<std::string> job = base_job();
  remove(job, "STRY");
  remove(job, "EQON");
  job.push_back("      EQON    3    3    3    3");
  job.push_back("      LINE    1  101    0    0    1000.0      10.0       0.0       0.0      50.0");
  job.push_back("      FINI");
  job.push_back("      LINE    1  102    0    0    1000.0      10.0       0.0       0.0      50.0");
  job.push_back("      CTRL TUBE    1  101  102              1   50");
  job.push_back("      CTRL FINI");
  job.push_back("      CTRL TUBE    1  103  104              1   50");
  job.insert(job.begin() + 3, "TRACE CALCFB  2");
  const JobRun r = run_job(dir, job);
  EXPECT_EQ(r.count("CRANE HOOK SEQUENCE  3 EXPECTED - AS SPECIFIED IN DECK 10,ANALYSIS NUMBER  1"), 1);
  EXPECT_EQ(r.count(" **** ERROR **** FLOODING SEQUENCE  3 EXPECTED - AS SPECIFIED IN DECK 10/ANALYSIS NUMBER  1"), 1);
  EXPECT_EQ(r.nerr, 2);
  // The static flooding set-up after the real decks 8-10: each sequence's
  // ballast is the weight of water filling its 70-long tube (inner diameter 0.95).
  const Hand hand;
  const double full = double(9.81f) * hand.rhow * hand.pi / 4.0 * 0.95 * 0.95 * 70.0;
  for (const char* seq : {" TOTCFB       1", " TOTCFB       2"}) {
    const std::vector<double> v = tw::test::numbers_after(r.trace, seq);
    ASSERT_EQ(v.size(), 1u) << seq;
    EXPECT_NEAR(v[0], full, 1e-6 * full) << seq;
  }
}

TEST_F(FloatDecksRun, BargeElementOnAJacketNode) {
  std::vector<std::string> job = base_job();
  job.push_back("      NSE2 PMAS  304  101              2    3");
  const JobRun r = run_job(dir, job);
  EXPECT_EQ(r.count(" **** ERROR **** NODE   101 HAS BEEN USED IN THE ELEMENT DESCRIPTION OF BOTH BARGE AND JACKET"),
            1);
  EXPECT_EQ(r.count(" *** TIDEWRIGHT ENDED WITH ERRORS ***"), 1);
}

TEST_F(FloatDecksRun, TracksWithoutABarge) {
  std::vector<std::string> job = base_job();
  remove(job, "NSE2");
  remove(job, "POS2");
  const JobRun r = run_job(dir, job);
  EXPECT_EQ(r.count(" **** ERROR - JACKET ON BARGE NEEDS A SEPARATE BARGE STRUCTURE - NOT COMBINED"), 1);
  EXPECT_EQ(r.nerr, 1);
  EXPECT_TRUE(r.trace.empty() || tw::test::count_lines_with(r.trace, "N MASS") == 0);
}

}  // namespace
