// The input summaries of LAUNCH and FLOAT jobs run through the program: the
// golden pages of three jobs (tests/data/summaries/<case>: job.inp and the
// summary pages expected after deck 15, expected_pages.txt), the numbers of
// those pages against hand computations, the pages that only a restarted run
// prints, the page breaks of long tables and the OPTIONS flags that silence
// the pages.
//
// Hand computations (pi as stored, 3.141592; RHOW 1025.64 METRIC):
//   a closed tube of diameter D, wall t, length L: mass 7850 pi/4 (D^2 -
//   (D - 2t)^2) L, displaced water RHOW pi/4 D^2 L; the fluid that fills a
//   tube of inner diameter d over length l: pi/4 d^2 l rho;
//   a node p of a structure at translation T rotated by A about its centre
//   c: A (p - c) + T, and relative to its centre A (p - c);
//   the significant height of waves H_i: sqrt(2 sum H_i^2).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "decks/barge_track_model.h"
#include "support/job_run.h"
#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;
using tw::test::JobRun;
using tw::test::RunDir;
using tw::test::run_job;

const fs::path kCases = fs::path(TW_TEST_DATA) / "summaries";
const double kPi = double(3.141592f), kRhow = double(1025.64f);

/// The headings of the summary pages, as they stand in their heading lines.
const char* const kHeadings[] = {
    "G L O B A L    P A R A M E T E R S",     "P R O P E R T I E S   O F   S T R U C T U R E",
    "P O S I T I O N , V E L O C I T Y",      "T I M E   I N T E G R A T I O N",
    "P A R A M E T E R S   D I R E C T L Y",  "P A R A M E T E R S   A F F E C T I N G",
    "P O S I T I O N   O F   U S E R",        "F L U I D - B A L L A S T",
    "C A B L E / M O O R I N G",              "L I N E A R   W A V E",
    "W A V E   S P E C T R U M",              "I T E R A T I O N   L I M I T S",
    "I N I T I A L   P O S I T I O N S",      "D E F I N I T I O N   O F   A N A L Y S E S",
    "U N I F O R M  C U R R E N T",
};

std::string rtrim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

bool page_start(const std::string& l) { return !l.empty() && l[0] == '\f'; }

/// The summary pages of a print file: the pages after deck 15 whose heading
/// (two lines after the page header) is one of the summaries', up to the
/// first page that is not; trailing blanks dropped.
std::vector<std::string> summary_pages(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  std::size_t at = tw::test::find_line(log, "     DECK 15");
  if (at == std::string::npos) return out;
  while (at < log.size() && !page_start(log[at])) ++at;
  while (at + 2 < log.size()) {
    bool summary = false;
    for (const char* h : kHeadings) summary = summary || log[at + 2].find(h) != std::string::npos;
    if (!summary) break;
    do out.push_back(rtrim(log[at++]));
    while (at < log.size() && !page_start(log[at]));
  }
  return out;
}

std::vector<std::string> expected_pages(const std::string& which) {
  std::vector<std::string> want = tw::test::read_lines(kCases / which / "expected_pages.txt");
  for (std::string& l : want) l = rtrim(l);
  return want;
}

/// The job of a case folder as card lines.
std::vector<std::string> case_job(const std::string& which) { return tw::test::read_lines(kCases / which / "job.inp"); }

/// The lines of LOG from the first that holds FROM, to the end.
std::vector<std::string> after(const std::vector<std::string>& log, const std::string& from) {
  const std::size_t at = tw::test::find_line(log, from);
  if (at == std::string::npos) return {};
  return {log.begin() + std::ptrdiff_t(at), log.end()};
}

/// The numbers after LABEL (and its dotted leader) on the first of LINES that holds it.
std::vector<double> values(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines) {
    const std::size_t p = l.find(label);
    if (p == std::string::npos) continue;
    // The numbers among the words after the label: a leader, "=", texts are passed over.
    std::istringstream words(l.substr(p + label.size()));
    std::vector<double> v;
    for (std::string w; words >> w;) {
      w.erase(0, std::min(w.size(), w.find_first_not_of('.')));
      char* end = nullptr;
      const double x = std::strtod(w.c_str(), &end);
      if (!w.empty() && end == w.c_str() + w.size()) v.push_back(x);
    }
    return v;
  }
  return {};
}

/// Lines of LINES that are TEXT exactly.
int exact(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

/// The numbers after LABEL on the first line that holds it after the line that holds FROM.
std::vector<double> numbers(const std::vector<std::string>& log, const std::string& from, const std::string& label) {
  return values(after(log, from), label);
}

int count(const std::vector<std::string>& log, const std::string& text) { return tw::test::count_lines_with(log, text); }

class Summaries : public ::testing::Test {
 protected:
  RunDir dir{"summaries"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

// ---- Golden pages ----

class GoldenSummaries : public Summaries, public ::testing::WithParamInterface<const char*> {};

TEST_P(GoldenSummaries, PagesAfterTheLastDeckAreTheGoldenOnes) {
  const JobRun r = run_job(dir, case_job(GetParam()));
  const std::vector<std::string> want = expected_pages(GetParam());
  ASSERT_FALSE(want.empty());
  // The analysis may follow the last summary on its page: only the
  // summaries' own lines are compared, and the input must be clean.
  std::vector<std::string> got = summary_pages(r.log);
  if (got.size() > want.size()) got.resize(want.size());
  EXPECT_TRUE(tw::test::same_lines(got, want, "summary pages"));
  EXPECT_EQ(r.nerr, 0);
}

INSTANTIATE_TEST_SUITE_P(Jobs, GoldenSummaries, ::testing::Values("launch_pred", "float_barge", "float_ballast"));

// ---- The LAUNCH pages against the deck values and hand computations ----

TEST_F(Summaries, LaunchPagesShowTheDeckValues) {
  const JobRun r = run_job(dir, case_job("launch_pred"));
  const std::vector<std::string>& log = r.log;
  const std::string time = "T I M E   I N T E G R A T I O N";
  // The TIME card: 150 steps of 0.04 s from step 1; the deck's defaults for the rest.
  EXPECT_EQ(numbers(log, time, "FIRST STEP NUMBER......."), std::vector<double>{1});
  EXPECT_EQ(numbers(log, time, "LAST STEP NUMBER........"), std::vector<double>{150});
  EXPECT_EQ(numbers(log, time, "NUMBER OF TIME STEPS...."), std::vector<double>{150});
  EXPECT_EQ(numbers(log, time, "PRESENT TIME STEP......."), std::vector<double>{0.04});
  EXPECT_EQ(numbers(log, time, "MAXIMUM TIME STEP......."), std::vector<double>{10.0});
  EXPECT_EQ(numbers(log, time, "MINIMUM TIME STEP......."), std::vector<double>{0.001});
  EXPECT_EQ(numbers(log, time, "TIME LIMIT.............."), std::vector<double>{1000.0});
  // Deck 7: the tracks 10 apart, 70 and 80 long; winch, friction, restraint.
  const std::string launch = "P A R A M E T E R S   D I R E C T L Y";
  const std::pair<const char*, double> deck7[] = {
      {"TRACK WIDTH...", 10.0},     {"LENGTH OF JACKET TRACK...", 70.0}, {"LENGTH OF BARGE TRACK...", 80.0},
      {"WINCH FORCE...", 1000.0},   {"WINCH VELOCITY...", 0.5},          {"STATIC FRICTION...", 0.15},
      {"DYNAMIC FRICTION...", 0.1}, {"RESTRAINT FORCE NORMAL TO ROCKER.", 1000.0},
      {"RESTRAINT MOMENT ON ROCKER ARM...", 100000.0}};
  for (const auto& [label, v] : deck7) EXPECT_EQ(numbers(log, launch, label), std::vector<double>{v}) << label;
  // The pitch of 10 degrees (0.174533 rad as stored) and the jacket's x axis (cos 10, 0, -sin 10).
  const std::vector<double> ry = numbers(log, "P O S I T I O N , V E L O C I T Y", "          RY");
  ASSERT_EQ(ry.size(), 6u);
  EXPECT_EQ(ry[3], 10.0);
  const std::vector<double> rx = numbers(log, "P O S I T I O N , V E L O C I T Y", "          RX");
  ASSERT_EQ(rx.size(), 6u);
  EXPECT_NEAR(rx[0], std::cos(10.0 / 57.29578), 5e-5);
  EXPECT_NEAR(rx[2], -std::sin(10.0 / 57.29578), 5e-5);
  // Deck 8 and deck 11: the alignment angle back in degrees, the Reynolds number per unit velocity and length.
  const std::string forces = "P A R A M E T E R S   A F F E C T I N G";
  EXPECT_EQ(numbers(log, forces, "VELOCITY ALIGNMENT ANGLE.........."), std::vector<double>{10.0});
  const std::vector<double> re = numbers(log, forces, "UNIT REYNOLDS NUMBER...");
  ASSERT_EQ(re.size(), 1u);
  EXPECT_NEAR(re[0], 1.0 / double(1.2e-6f), 0.5e-5 * re[0]);
  // The lines of deck 14: each line type by its name, an empty sequence, every sequence closed by 123 dashes.
  const std::vector<std::string> lines = after(log, "CABLE ATTACHMENTS");
  for (const char* t : {"CONST F/DIRN", "WINCH  CABLE", "LIN  ELASTIC", "NON - LINEAR"}) EXPECT_EQ(count(lines, t), 1) << t;
  EXPECT_EQ(count(lines, "      2   NO LINES FOR THIS CRANE HOOK SEQUENCE"), 1);
  EXPECT_EQ(exact(lines, std::string(123, '-')), 3);
  // Waves of heights 3 and 4.
  EXPECT_EQ(numbers(log, "W A V E   S P E C T R U M", " SIGNIFICANT WAVE HEIGHT ="),
            std::vector<double>{std::round(std::sqrt(50.0) * 100) / 100});
}

// The fluid-ballast rows of the LAUNCH job: a tube flooded to 40 per cent on
// a geometry D 1.0, t 0.05 with end values 0.5 and 1.0 over nodes 12 apart;
// a valved member D 1.2, t 0.1 and the further element of its supermember;
// a tube whose end values (7 and 6) exceed its length of 12.
TEST_F(Summaries, LaunchBallastRowsAreTheMembersOfTheFloodingSetUp) {
  const JobRun r = run_job(dir, case_job("launch_pred"));
  const std::vector<std::string> rows = after(r.log, "F L U I D - B A L L A S T");
  const double d = 0.9, l = 12.0 - 0.5 - 1.0, v = kPi / 4 * d * d * l;
  // Element 12 follows the model's 11; the stored end points are the nodes.
  std::vector<double> tube = values(rows, "    12  TUBE END1");
  const std::vector<double> want = {105, 0, -5, 2, d, 0.5, l, kRhow, 0.4 * v, 0, 0, std::round(v * kRhow)};
  ASSERT_EQ(tube.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(tube[k], want[k], 0.006) << "field " << k;
  const std::vector<double> end2 = values(rows, "             END2   106");
  ASSERT_EQ(end2.size(), 8u);
  EXPECT_EQ(end2[3], 1.0);   // CUT2
  EXPECT_EQ(end2[5], 2.67);  // the final volume of a constant member is its initial one
  EXPECT_EQ(end2[6], 6.0);   // finish: 150 steps of 0.04 s
  // The valved member: its valve name, cuts of 0 (its values 4 and 5 are valve data), the four valve points.
  const std::vector<double> valved = values(rows, "    13 VLV1  END1");
  ASSERT_GE(valved.size(), 6u);
  EXPECT_EQ(valved[5], 0.0);
  for (const char* p : {"      FLOOD  WALL   107", "             PIPE   103", "       VENT  WALL   108", "             PIPE   104"})
    EXPECT_EQ(count(rows, p), 1) << p;
  EXPECT_EQ(count(rows, "    14  SMEM END1   108"), 1);
  // The tube whose end values reach its length: cuts of 0, its whole length.
  const std::vector<double> over = values(rows, "    15  TUBE END1");
  ASSERT_GE(over.size(), 7u);
  EXPECT_EQ(over[5], 0.0);
  EXPECT_EQ(over[6], 12.0);
  EXPECT_EQ(exact(rows, std::string(128, '-')), 1);
}

// A start step N0 of 50: the run takes the card's 150 steps from step 51.
TEST_F(Summaries, AStartStepMovesTheFirstAndLastStepNumbers) {
  std::vector<std::string> job = case_job("launch_pred");
  for (std::string& l : job)
    if (l.rfind("      TIME", 0) == 0) l = "      TIME       200        50      0.04";
  const JobRun r = run_job(dir, job);
  const std::string time = "T I M E   I N T E G R A T I O N";
  EXPECT_EQ(numbers(r.log, time, "FIRST STEP NUMBER......."), std::vector<double>{51});
  EXPECT_EQ(numbers(r.log, time, "LAST STEP NUMBER........"), std::vector<double>{200});
  EXPECT_EQ(numbers(r.log, time, "NUMBER OF TIME STEPS...."), std::vector<double>{150});
}

// ---- Restarted runs ----

// A RESTART 1 or 2 run prints the global parameters and the structures'
// properties from the restart file: the jacket's four tubes (D 1.0, t 0.025,
// 160 long in all, closed) and the barge's point mass of 5.0E+06.
TEST_F(Summaries, ARestartedRunPrintsTheRestoredModel) {
  std::vector<std::string> first = {"JOB LAUNCH METRIC", "TITLE LAUNCH TRACKS"};
  for (const std::string& c : tw::test::barge_track_model()) first.push_back(c);
  first.push_back("      FLPR     150.0    1025.0");
  first.push_back("      TIME       300         0      0.02");
  // A fresh run, without PRED: no page of the launch parameters.
  const std::vector<std::string> fresh = summary_pages(run_job(dir, first).log);
  EXPECT_EQ(count(fresh, "P R O P E R T I E S   O F   S T R U C T U R E"), 0);
  EXPECT_EQ(count(fresh, "G L O B A L"), 0);
  const double mass = 7850.0 * kPi / 4 * (1.0 - 0.95 * 0.95) * 160.0, buoyancy = kRhow * kPi / 4 * 160.0;
  for (int level : {1, 2}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const JobRun r = run_job(dir, {"JOB LAUNCH METRIC", "TITLE RESTARTED", "RESTART   " + std::to_string(level),
                                   "      TIME       300         0      0.02"});
    const std::string globals = "* * * * G L O B A L    P A R A M E T E R S";
    ASSERT_EQ(count(r.log, globals), 1);
    EXPECT_EQ(numbers(r.log, globals, "WATER DEPTH ..."), std::vector<double>{150.0});
    EXPECT_EQ(numbers(r.log, globals, "DENSITY  OF  WATER..."), std::vector<double>{1025.0});
    EXPECT_EQ(numbers(r.log, globals, "ACCELERATION  DUE  TO GRAVITY..."), std::vector<double>{9.81});
    const std::string s1 = "P R O P E R T I E S   O F   S T R U C T U R E   1",
                      s2 = "P R O P E R T I E S   O F   S T R U C T U R E   2";
    EXPECT_EQ(numbers(r.log, s1, "NUMBER OF ELEMENTS..."), std::vector<double>{4});
    const std::vector<double> m = numbers(r.log, s1, "MASS OF STRUCTURE...");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0], mass, 0.5e-5 * mass);
    const std::vector<double> b = numbers(r.log, s1, "BUOYANCY WHEN FULLY SUBMERGED...");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0], buoyancy * 1025.0 / kRhow, 0.5e-5 * b[0]);  // the FLPR card's density
    EXPECT_EQ(numbers(r.log, s1, "POSITION OF THE CENTER OF GRAVITY(FRA)"), (std::vector<double>{0, 0, 2}));
    EXPECT_EQ(numbers(r.log, s2, "MASS OF STRUCTURE..."), std::vector<double>{5.0e6});
    EXPECT_EQ(numbers(r.log, s2, "POSITION OF THE CENTER OF GRAVITY(FRA)"), (std::vector<double>{0, 0, -2}));
    EXPECT_EQ(r.nerr + r.nfatal, 0);
  }
}

// ---- Print nodes ----

/// A jacket of one tube per print node (nodes 1..N at x = 1..N, y 0, z -5,
/// each to its partner 100 + k at z -15) and no barge, at POSITION.
std::vector<std::string> node_job(int n, const std::string& position, bool print_nodes = true) {
  std::vector<std::string> job = {"JOB LAUNCH METRIC", "TITLE PRINT NODES"};
  char b[128];
  for (int k = 1; k <= n; ++k) {
    std::snprintf(b, sizeof b, "      NODE     %5d%10.1f       0.0      -5.0", k, double(k));
    job.push_back(b);
    std::snprintf(b, sizeof b, "      NODE     %5d%10.1f       0.0     -15.0", 100 + k, double(k));
    job.push_back(b);
  }
  for (int k = 1; k <= n; ++k) {
    std::snprintf(b, sizeof b, "      STRE TUBE%5d%5d%5d         1    1", k, k, 100 + k);
    job.push_back(b);
  }
  job.push_back("      MATE         1    7850.0       0.0");
  job.push_back("      GEOM TUBE    1       1.0     0.025       0.0       0.0       0.0");
  job.push_back(position);
  job.push_back("      TIME       100         0      0.02");
  for (int k = 1; print_nodes && k <= n; k += 14) {
    std::string c = "      NOD1";
    for (int j = k; j < k + 14 && j <= n; ++j) {
      std::snprintf(b, sizeof b, "%5d", j);
      c += b;
    }
    job.push_back(c);
  }
  return job;
}

// Each row: the node moved with its structure, A (p - c) + T, and the same
// less T.  The centre c of equal tubes at x = 1..N is ((N + 1) / 2, 0, -10).
TEST_F(Summaries, PrintNodesAreMovedWithTheirStructure) {
  struct Case {
    const char* name;
    std::string position;
    double t[3], pitch;
  };
  const Case cases[] = {
      {"unrotated", "      POS1       1.0       2.0       3.0", {1, 2, 3}, 0.0},
      {"pitched 30 degrees", "      POS1       1.0       2.0       3.0       0.0      30.0", {1, 2, 3}, 30.0},
  };
  const int n = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JobRun r = run_job(dir, node_job(n, c.position));
    const double th = c.pitch / double(57.29578f);
    for (int k = 1; k <= n; ++k) {
      // Pitch turns x towards -z: A (x, y, z) = (x cos + z sin, y, -x sin + z cos).
      const double rx = k - (n + 1) / 2.0, rz = -5.0 + 10.0;
      const double ax = rx * std::cos(th) + rz * std::sin(th), az = -rx * std::sin(th) + rz * std::cos(th);
      const std::vector<double> want = {1, double(k), ax + c.t[0], c.t[1], az + c.t[2], ax, 0, az};
      char label[32];
      std::snprintf(label, sizeof label, "%10d%8d  POSITION", 1, k);
      const std::vector<double> got = numbers(r.log, "P O S I T I O N   O F   U S E R", label);
      ASSERT_EQ(got.size(), 6u) << label;
      for (std::size_t j = 0; j < 6; ++j) EXPECT_NEAR(got[j], want[j + 2], 0.0005) << label << " value " << j;
    }
  }
}

// 18 rows a page: 37 nodes give pages of 18, 18 and 1; none give no page.
TEST_F(Summaries, PrintNodesFillPagesOfEighteenRows) {
  const JobRun r = run_job(dir, node_job(37, "      POS1"));
  const std::vector<std::string> pages = summary_pages(r.log);
  std::vector<int> rows;
  for (const std::string& l : pages) {
    if (l.find("P O S I T I O N   O F   U S E R") != std::string::npos) rows.push_back(0);
    if (l.find("  POSITION ") != std::string::npos) ++rows.back();
  }
  EXPECT_EQ(rows, (std::vector<int>{18, 18, 1}));
  const JobRun none = run_job(dir, node_job(3, "      POS1", false));
  EXPECT_EQ(count(none.log, "P O S I T I O N   O F   U S E R"), 0);
}

// ---- Long tables ----

// 41 flooded tubes of one structure: 40 rows on the first page, the 41st on
// a second, each page closed by a line of 128 dashes.
TEST_F(Summaries, FortyOneBallastRowsGiveTwoPages) {
  std::vector<std::string> job = case_job("launch_pred");
  std::erase_if(job, [](const std::string& l) { return l.rfind("      CTRL", 0) == 0; });
  for (int k = 0; k < 41; ++k) job.push_back("      CTRL TUBE    1  105  106         0    4   40");
  const JobRun r = run_job(dir, job);
  const std::vector<std::string> log = after(r.log, "F L U I D - B A L L A S T");
  EXPECT_EQ(count(log, "F L U I D - B A L L A S T"), 2);
  EXPECT_EQ(exact(log, std::string(128, '-')), 2);
  // Elements 12 to 51 on the first page, closed by the rule; element 52 on the second.
  const std::size_t rule = tw::test::find_line(log, std::string(128, '-'));
  ASSERT_NE(rule, std::string::npos);
  EXPECT_EQ(log[rule - 2].substr(0, 17), "    51  TUBE END1");
  const std::size_t last = tw::test::find_line(log, "    52  TUBE END1");
  ASSERT_NE(last, std::string::npos);
  EXPECT_GT(last, rule);
  EXPECT_EQ(log[last + 2], std::string(128, '-'));
}

// 36 waves: the table breaks its page before the 36th; an empty line after every fifth wave.
TEST_F(Summaries, ThirtySixWavesBreakThePageBeforeTheLast) {
  std::vector<std::string> job = case_job("launch_pred");
  std::erase_if(job, [](const std::string& l) { return l.rfind("      WDEF", 0) == 0; });
  char b[96];
  for (int w = 1; w <= 36; ++w) {
    std::snprintf(b, sizeof b, "      WDEF          %10.1f       1.0", 1.0 + 0.5 * w);
    job.push_back(b);
  }
  const JobRun r = run_job(dir, job);
  const std::vector<std::string> waves = after(r.log, "* * * * W A V E   S P E C T R U M");
  const std::size_t second = tw::test::find_line(waves, "* * * * W A V E   S P E C T R U M", 1);
  ASSERT_NE(second, std::string::npos);
  const std::size_t w35 = tw::test::find_line(waves, "     35 "), w36 = tw::test::find_line(waves, "     36 ");
  ASSERT_NE(w36, std::string::npos);
  EXPECT_LT(w35, second);
  EXPECT_GT(w36, second);
  EXPECT_EQ(waves[tw::test::find_line(waves, "      5 ") + 1], "");
  // 36 waves of height 1.
  EXPECT_EQ(values(waves, " SIGNIFICANT WAVE HEIGHT ="), std::vector<double>{8.49});
}

// ---- FLOAT ----

TEST_F(Summaries, FloatPagesShowTheDeckValues) {
  const JobRun r = run_job(dir, case_job("float_barge"));
  const std::vector<std::string>& log = r.log;
  // Twelve analyses: start positions of 1-5, 6-10 and 11-12.
  std::vector<std::vector<int>> pages;
  for (const std::string& l : summary_pages(log)) {
    if (page_start(l)) pages.emplace_back();
    if (l.size() > 18 && l.find("         1 ") == 9 && std::isdigit(static_cast<unsigned char>(l[8])))
      pages.back().push_back(std::stoi(l.substr(0, 9)));
  }
  std::erase_if(pages, [](const std::vector<int>& p) { return p.empty(); });
  EXPECT_EQ(pages, (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12}}));
  // A yaw of 90 degrees: ROTMAT's rows (0, 1, 0), (-1, 0, 0), (0, 0, 1).
  const std::vector<double> row3 = numbers(log, "I N I T I A L", "        3         1");
  ASSERT_EQ(row3.size(), 9u);
  EXPECT_EQ(row3[5], 90.0);
  EXPECT_EQ((std::vector<double>{row3[6], row3[7], row3[8]}), (std::vector<double>{0, 1, 0}));
  const std::size_t at = tw::test::find_line(log, "        3         1");
  EXPECT_EQ(tw::test::numbers_after({log[at + 1]}, ""), (std::vector<double>{-1, 0, 0}));
  // The iteration limits: 100 iterations, the rotations of 0.025, 0.025 and 0.04 rad in degrees.
  EXPECT_EQ(numbers(log, "I T E R A T I O N", "MAXIMUM NUMBER OF ITERATIONS . . . "), std::vector<double>{100});
  const std::vector<double> mv = numbers(log, "I T E R A T I O N", "MAXIMUM MOVEMENT      FOR ONE ITERATION     ");
  ASSERT_EQ(mv.size(), 6u);
  EXPECT_EQ((std::vector<double>{mv[3], mv[4], mv[5]}), (std::vector<double>{1.43, 1.43, 2.29}));
  EXPECT_EQ(exact(log, std::string(92, '-')), 1);
  // The translation limits default to the jacket's smallest radius of
  // gyration, about x: two tubes of 70 at y = +-5 (their axial inertia and
  // the offset) and two of 10 across them (their transverse inertia), all D
  // 1.0, t 0.025: per tube m (D^2 + Di^2) / 8 axially, m (L^2 + 0.75 (D^2 +
  // Di^2)) / 12 across.
  const double mu = 7850.0 * kPi / 4 * (1.0 - 0.95 * 0.95), dd = 1.0 + 0.95 * 0.95;
  const double m70 = mu * 70.0, m10 = mu * 10.0;
  const double ixx = 2 * (m70 * dd / 8 + 25.0 * m70) + 2 * m10 * (100.0 + 0.75 * dd) / 12;
  EXPECT_NEAR(mv[0], std::sqrt(ixx / (mu * 160.0)), 0.005);
  // The combination (as the FLOAT decks' test derives it): the jacket's centre
  // from its track point 3 along the barge track, pitched 2 degrees about
  // rocker pin 1, with the barge's 5.0E+06 at (0, 0, -2).
  const double th = 2.0 / double(57.29578f), mj = mu * 160.0, mb = 5.0e6;
  const double tx = 40.0 + 3.0 * std::cos(th) + 2.0 * std::sin(th), tz = 2.0 + 2.0 * std::cos(th) - 3.0 * std::sin(th) - 2.0;
  const double ex = tx - 35.0 * std::cos(th), ez = tz + 35.0 * std::sin(th);
  const std::vector<double> centre = numbers(log, "I N I T I A L", " RELATIVE TO BARGE CENTER OF GRAVITY IN THE");
  ASSERT_EQ(centre.size(), 3u);
  EXPECT_NEAR(centre[0], mj * ex / (mj + mb), 0.0005);
  EXPECT_NEAR(centre[2], (mj * ez - 2.0 * mb) / (mj + mb) + 2.0, 0.0005);
  const std::vector<double> mass = numbers(log, "I N I T I A L", " MASS OF THE JACKET/BARGE COMBINATION");
  ASSERT_EQ(mass.size(), 1u);
  EXPECT_NEAR(mass[0], mj + mb, 0.5e-5 * (mj + mb));
  // The STRY analysis about an axis.
  EXPECT_EQ(count(log, "STABILITY REPORT-FR        1        1        1        1        1        5  Y(ROT)      2.00"), 1);
  // The defaults of deck 11 and deck 8 in a FLOAT job.
  EXPECT_EQ(numbers(log, "U N I F O R M", "                   1"), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(numbers(log, "U N I F O R M", "SIGNIFICANT FROUDE NUMBER SQUARED."), std::vector<double>{0.04});
  EXPECT_EQ(numbers(log, "U N I F O R M", "VELOCITY ALIGNMENT ANGLE.........."), std::vector<double>{5.7296});
}

// The ballast of a FLOAT job, by sequence: sequence 1 a tube flooded 50 per
// cent (d 0.95 over 20), an entrapped-air member (d 0.8 over 20, its end
// values 12 and 9 dropped) and an open leg (d 0.8, cut by 0.5 and 1.5 at its
// ends 20 apart); sequence 2 a tube on the cut leg flooded 25 per cent and
// the closed first leg.
TEST_F(Summaries, FloatBallastRowsShowContentsAndCutEnds) {
  const JobRun r = run_job(dir, case_job("float_ballast"));
  const std::vector<std::string> rows = after(r.log, "F L U I D - B A L L A S T");
  const auto full = [](double d, double l) { return kPi / 4 * d * d * l * kRhow; };
  struct Row {
    const char* label;
    std::vector<double> values;  // after the label: points, diameter, cuts, length, density, then by kind
    const char* kind;
  };
  const double a = full(0.95, 20.0), b = full(0.8, 18.0);
  const Row want[] = {
      {"    1     5 TUBE", {0, 0, -20, 0, 0, 0, 0.95, 0, 0, 20, kRhow, 50, 0.5 * a, a}, ""},
      {"          6 TUBE", {0, 10, -20, 0, 10, 0, 0.8, 0, 0, 20, kRhow, 30, full(0.8, 20.0)}, "ENTRAPPED"},
      {"          2 TUBE", {10, 0, -19.5, 10, 0, -1.5, 0.8, 0.5, 1.5, 18, kRhow, b}, "OPEN  F/F"},
      {"    2     7 TUBE", {10, 0, -19.5, 10, 0, -1.5, 0.8, 0.5, 1.5, 18, kRhow, 25, 0.25 * b, b}, ""},
      {"          1 TUBE", {0, 0, -20, 0, 0, 0, 0.95, 0, 0, 20, kRhow, a}, "CLOSE F/F"},
  };
  for (const Row& w : want) {
    const std::size_t at = tw::test::find_line(rows, w.label);
    ASSERT_NE(at, std::string::npos) << w.label;
    const std::vector<double> got = values({rows[at]}, w.label);
    ASSERT_EQ(got.size(), w.values.size()) << w.label;
    for (std::size_t k = 0; k < got.size(); ++k)
      EXPECT_NEAR(got[k], w.values[k], std::max(0.0051, 0.0005 * std::fabs(w.values[k]))) << w.label << " " << k;
    EXPECT_NE(rows[at].find(w.kind), std::string::npos) << w.label;
  }
  EXPECT_EQ(exact(rows, std::string(128, '-')), 2);
}

// ---- The flags ----

// Which pages a variant of a job prints: NOGL silences PRLPAR; NODL leaves
// PRLPAR and PRUNOD in a LAUNCH job and PRUNOD alone in a FLOAT job; a fresh
// run without PRED gets no page from PRLPAR; a job with characteristics but
// no lines gets no cable page.
TEST_F(Summaries, FlagsSilenceTheirPages) {
  using Edit = std::function<void(std::vector<std::string>&)>;
  const auto options = [](const std::string& o) {
    return [o](std::vector<std::string>& j) { j[2] = "OPTIONS " + o + " END"; };
  };
  struct Case {
    const char* name;
    const char* job;
    Edit edit;
    std::vector<std::string> present, absent;
  };
  const std::string motion = "P O S I T I O N , V E L O C I T Y", time = "T I M E   I N T E G R A T I O N",
                    forces = "P A R A M E T E R S   A F F E C T I N G", nodes = "P O S I T I O N   O F   U S E R",
                    ballast = "F L U I D - B A L L A S T", cables = "C A B L E / M O O R I N G",
                    waves = "L I N E A R   W A V E", limits = "I T E R A T I O N   L I M I T S",
                    starts = "I N I T I A L   P O S I T I O N S", current = "U N I F O R M  C U R R E N T";
  const Case cases[] = {
      {"LAUNCH as it is", "launch_pred", [](auto&) {}, {motion, time, forces, nodes, ballast, cables, waves}, {}},
      {"NOGL", "launch_pred", options("PRED NOGL"), {nodes, ballast, cables, waves}, {motion, time, forces}},
      {"LAUNCH NODL", "launch_pred", options("PRED NODL"), {motion, time, forces, nodes}, {ballast, cables, waves}},
      {"no PRED", "launch_pred", options("COOR"), {nodes, ballast}, {motion, time, forces}},
      {"characteristics without lines", "launch_pred",
       [](auto& j) {
         std::erase_if(j, [](const std::string& l) {
           for (const char* k : {"      FORC", "      LINE", "      NLIN", "      CWIN"})
             if (l.rfind(k, 0) == 0) return true;
           return false;
         });
       },
       {waves},
       {cables}},
      {"FLOAT NODL", "float_barge", [](auto& j) { j.insert(j.begin() + 2, "OPTIONS NODL END"); }, {nodes},
       {limits, starts, current, forces}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> job = case_job(c.job);
    c.edit(job);
    const std::vector<std::string> pages = summary_pages(run_job(dir, job).log);
    for (const std::string& h : c.present) EXPECT_GT(count(pages, h), 0) << h;
    for (const std::string& h : c.absent) EXPECT_EQ(count(pages, h), 0) << h;
  }
}

}  // namespace
