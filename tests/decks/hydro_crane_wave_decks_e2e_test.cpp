// Decks 11, 12, 14 and 15 run through the program: their echoes, the same
// values from the comma form, the water depth of deck 11 in deck 15's
// element check, and the hard-point warning of a FLOAT job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_dir.h"

namespace {

using tw::test::RunDir;

/// One card of decks 11-15: NINT integers of 5 columns from column 11, then
/// reals of 10 columns; in comma form the same values after the keyword.
struct DeckCard {
  std::string key;
  // The count of integer columns on the card, not of values given: ints may be shorter, and the
  // rest stay blank. It decides where the reals begin, so nint 2 puts the first real at column 21
  // and nint 4 at column 31.
  int nint;
  std::vector<std::string> ints, reals;

  // Builds the card by right-aligning values in their columns. An integer may have at most 5
  // characters and a real at most 10, because the pad width is an unsigned difference that would
  // wrap for a longer value.
  std::string fixed() const {
    std::string s = "      " + key;
    // Six blanks and a four-letter keyword already make 10 columns; a shorter keyword is padded so
    // that the first field still starts at column 11.
    s.resize(10, ' ');
    for (int k = 0; k < nint; ++k) {
      const std::string v = k < int(ints.size()) ? ints[std::size_t(k)] : "";
      s += std::string(5 - v.size(), ' ') + v;
    }
    for (const std::string& v : reals) s += std::string(10 - v.size(), ' ') + v;
    return s;
  }
  std::string comma() const {
    std::string s = key;
    // Integers left out still get their comma, otherwise the first real would be read as an
    // integer. PLYN, with nint 4 and no integers, becomes "PLYN,,,,,100.0,0.0,1.0".
    for (int k = 0; k < nint; ++k) s += "," + (k < int(ints.size()) ? ints[std::size_t(k)] : std::string());
    for (const std::string& v : reals) s += "," + v;
    return s;
  }
};

/// The analysis decks of the job: load factors, current and profile; print
/// nodes and items; a winch line, a non-linear line and a sling; one wave with
/// every linear table of the jacket.  DEPTH, when given, is CURR's depth.
std::vector<DeckCard> decks(const std::string& depth = "") {
  // The cards stand in deck order, and the expected echo relies on it: the last card of a deck is
  // the one marked END. An empty string, such as the second real of SLN0 or a depth not given, is
  // written as a blank field.
  std::vector<DeckCard> d = {
      {"HYD1", 0, {}, {"0.9"}},
      {"DRG1", 0, {}, {"1.1"}},
      {"CURR", 0, {}, {"0.5", "0.2", "0.0", depth}},
      {"CPRF", 0, {}, {"-40.0", "1.0", "0.0"}},
      {"CPRF", 0, {}, {"0.0", "0.5", "20.0"}},
      {"CDRN", 0, {}, {"5.0"}},
      {"NOD1", 14, {"101", "102"}, {}},
      {"PRN1", 14, {"15"}, {}},
      {"PREV", 14, {"5"}, {}},
      {"LDSW", 14, {"1", "2", "7"}, {}},
      {"LTOL", 0, {}, {"10.0", "20.0", "30.0"}},
      {"CWIN", 4, {"1", "102"}, {"2000.0", "50.0", "0.0", "0.0", "20.0"}},
      {"PLYN", 4, {}, {"100.0", "0.0", "1.0"}},
      {"SLN0", 4, {}, {"500.0", "", "0.0", "0.0", "1.0"}},
      {"NLIN", 4, {"1", "101"}, {"0.0", "30.0", "0.0", "0.0", "-30.0"}},
      {"WDEF", 2, {}, {"8.0", "2.0", "30.0", "190.0"}},
      {"BFEQ", 2, {"1"}, {"150.0"}},
      {"ZCGE", 2, {"1"}, {"-5.0"}},
  };
  // Each keyword gets six cards that together form a diagonal 6 by 6 table.
  for (const char* key : {"LSTF", "ADDM", "DAMP"})
    for (int i = 1; i <= 6; ++i) {
      std::vector<std::string> row(6, "0.0");
      // Card i has its one non-zero value in column i, so i = 3 gives 0.0, 0.0, 300.0, 0.0, 0.0,
      // 0.0. A value in a wrong row or column would show in the echo.
      row[std::size_t(i - 1)] = std::to_string(i) + "00.0";
      d.push_back({key, 2, {"1"}, row});
    }
  // Eight cards per keyword, the second value rising by 45 a card: n = 3 starts with 3.0 and
  // 135.0. The DIFM card with n = 8 closes deck 15 and is looked up by its END mark in the first
  // test.
  for (const char* key : {"DIFF", "DIFM"})
    for (int n = 1; n <= 8; ++n)
      d.push_back({key, 2, {"1"}, {std::to_string(n) + ".0", std::to_string(45 * n) + ".0", "1.0", "0.0", "2.0", "-90.0"}});
  return d;
}

/// A LAUNCH job of two jacket tubes (20 and 22 long) without launch tracks,
/// and the decks; in comma form when COMMA.
std::string launch_job(bool comma, const std::vector<DeckCard>& cards) {
  std::string t;
  if (comma) {
    // The same model as the fixed form below. The empty field after the two node numbers of a STRE
    // card stands for the blank five columns there, and zeros at the end of a card are left out.
    t = "JOB,LAUNCH,METRIC\nTITLE,ANALYSIS DECKS\n"
        "NODE,101,0.0,0.0,-10.0\nNODE,102,0.0,0.0,10.0\nNODE,103,22.0,0.0,-10.0\n"
        "STRE,TUBE,1,101,102,,1,1\nSTRE,TUBE,2,101,103,,1,1\nMATE,1,7850.0\nGEOM,TUBE,1,1.0,0.025\n"
        "TIME,300,0,0.02\n";
  } else {
    t = "JOB LAUNCH METRIC\nTITLE ANALYSIS DECKS\n"
        "      NODE       101       0.0       0.0     -10.0\n"
        "      NODE       102       0.0       0.0      10.0\n"
        "      NODE       103      22.0       0.0     -10.0\n"
        "      STRE TUBE    1  101  102         1    1\n"
        "      STRE TUBE    2  101  103         1    1\n"
        "      MATE         1    7850.0       0.0\n"
        "      GEOM TUBE    1       1.0     0.025       0.0       0.0       0.0\n"
        "      TIME       300         0      0.02\n";
  }
  // The cards follow the model in the order given; no sorting is done here.
  for (const DeckCard& c : cards) t += (comma ? c.comma() : c.fixed()) + "\n";
  return t;
}

std::vector<std::string> run(const RunDir& dir, const std::string& job) {
  dir.write("job.inp", job);
  tw::test::RunOptions opt;
  opt.env = {{"TIDEWRIGHT_CLOCK", "20141216091011"}};
  opt.stdout_file = "stdout.txt";
  opt.stderr_file = "stderr.txt";
  // A non-fatal check, as ASSERT_EQ cannot be used in a function that returns a value. The log is
  // still returned after a failure, so the caller's checks show what was printed. Jobs that only
  // warn must also exit with 0.
  EXPECT_EQ(dir.run({"/INPUT=job"}, opt).status, 0);
  return dir.lines("job.LOG");
}

/// The print lines from the deck-11 title to the end summary.
std::vector<std::string> deck_section(const std::vector<std::string>& log) {
  const std::size_t from = tw::test::find_line(log, "     DECK 11");
  const std::size_t to = tw::test::find_line(log, "  NO. OF WARNINGS =");
  // A missing or misplaced marker gives an empty section instead of an invalid iterator range.
  // Callers must therefore check for content before they compare.
  if (from == std::string::npos || to == std::string::npos || to < from) return {};
  return {log.begin() + std::ptrdiff_t(from), log.begin() + std::ptrdiff_t(to)};
}

int count(const std::vector<std::string>& log, const std::string& text) { return tw::test::count_lines_with(log, text); }

class AnalysisDecks : public ::testing::Test {
 protected:
  RunDir dir{"analysis_decks"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

TEST_F(AnalysisDecks, AllFourDecksAreReadAndTheJobEndsOk) {
  const std::vector<std::string> log = run(dir, launch_job(false, decks()));
  // Values not given on a card are echoed as zeros, and deck 13 prints its title without any card.
  // In deck 14 a negative number fills its whole column, so -3.000E+01 touches the value before
  // it. The list ends at the second card of deck 15.
  const std::vector<std::string> want = {
      "     DECK 11",
      "     -------",
      "",
      "           HYD1   0.90000   0.00000   0.00000   0.00000   0.00000   0.00000",
      "           DRG1   1.10000   0.00000   0.00000   0.00000   0.00000   0.00000",
      "           CURR   0.50000   0.20000   0.00000   0.00000   0.00000   0.00000",
      "           CPRF -40.00000   1.00000   0.00000   0.00000   0.00000   0.00000",
      "           CPRF   0.00000   0.50000  20.00000   0.00000   0.00000   0.00000",
      "      END  CDRN   5.00000   0.00000   0.00000   0.00000   0.00000   0.00000",
      "",
      "     DECK 12",
      "     -------",
      "",
      "           NOD1  101  102    0    0    0    0    0    0    0    0    0    0    0    0",
      "           PRN1   15    0    0    0    0    0    0    0    0    0    0    0    0    0",
      "           PREV    5    0    0    0    0    0    0    0    0    0    0    0    0    0",
      "           LDSW    1    2    7    0    0    0    0    0    0    0    0    0    0    0",
      "      END  LTOL      10.0      20.0      30.0",
      "",
      "     DECK 13",
      "     -------",
      "",
      "",
      "     DECK 14",
      "     -------",
      "",
      "           CWIN    1  102    0    0 2.000E+03 5.000E+01 0.000E+00 0.000E+00 2.000E+01",
      "           PLYN    0    0    0    0 1.000E+02 0.000E+00 1.000E+00 0.000E+00 0.000E+00",
      "           SLN0    0    0    0    0 5.000E+02 0.000E+00 0.000E+00 0.000E+00 1.000E+00",
      "      END  NLIN    1  101    0    0 0.000E+00 3.000E+01 0.000E+00 0.000E+00-3.000E+01",
      "",
      "     DECK 15",
      "     -------",
      "",
      "           WDEF    0    0  8.00E+00  2.00E+00  3.00E+01  1.90E+02  0.00E+00  0.00E+00",
      "           BFEQ    1    0  1.50E+02  0.00E+00  0.00E+00  0.00E+00  0.00E+00  0.00E+00",
  };
  const std::vector<std::string> got = deck_section(log);
  // Must stop the test on failure, since the next statement takes want.size() lines from got.
  ASSERT_GE(got.size(), want.size());
  EXPECT_TRUE(tw::test::same_lines(std::vector<std::string>(got.begin(), got.begin() + std::ptrdiff_t(want.size())),
                                   want, "decks 11-15"));
  // The last card of the whole input, with 45 * 8 = 360 as its second value. Its END mark shows
  // that deck 15 was read through to the end.
  EXPECT_EQ(count(log, "      END  DIFM    1    0  8.00E+00  3.60E+02  1.00E+00  0.00E+00  2.00E+00 -9.00E+01"), 1);
  // Deck 13 between them has no cards; nothing is reported.
  EXPECT_EQ(count(log, "  NO. OF WARNINGS =     0"), 1);
  EXPECT_EQ(count(log, "  NO. OF ERRORS =     0"), 1);
  EXPECT_EQ(count(log, "  NO. OF FATAL ERRORS =     0"), 1);
  EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
}

TEST_F(AnalysisDecks, TheCommaFormReadsTheSameValues) {
  const std::vector<std::string> fixed = deck_section(run(dir, launch_job(false, decks())));
  const std::vector<std::string> comma = deck_section(run(dir, launch_job(true, decks())));
  // Without this, two empty sections would compare as equal and the test would pass with nothing
  // read.
  ASSERT_FALSE(fixed.empty());
  EXPECT_TRUE(tw::test::same_lines(comma, fixed, "decks 11-15 in comma form"));
}

TEST_F(AnalysisDecks, TheDepthOfTheCurrentCardIsTheDepthOfTheWaves) {
  // 8 s waves: 99.92 long in the deep water of the default depth, 81.79 in 15;
  // the 22 long tube exceeds a quarter of the shorter one only.
  const std::string kWarn =
      " **** WARNING **** TUBE ELEMENT NUMBER    2 IS GREATER THAN 1/4 OF THE SHORTEST WAVELENGTH";
  std::vector<std::string> log = run(dir, launch_job(false, decks()));
  // A quarter of 99.92 is 24.98, which is more than either tube, so no warning is due.
  EXPECT_EQ(count(log, kWarn), 0);
  log = run(dir, launch_job(false, decks("15.0")));
  // A quarter of 81.79 is about 20.45: the tube of 22 exceeds it and the tube of 20 does not. The
  // next check, without an element number, makes sure that element 1 is not reported too.
  EXPECT_EQ(count(log, kWarn), 1);
  EXPECT_EQ(count(log, "IS GREATER THAN 1/4"), 1);
  EXPECT_EQ(count(log, "  NO. OF WARNINGS =     1"), 1);
}

TEST_F(AnalysisDecks, HardPointsStifferThanTenTimesTheMassWarnInAFloatJob) {
  // The jacket's mass is the point mass alone: 1000.
  auto job = [](const std::string& k) {
    // The tube uses material 1, whose values are zero here, so it adds nothing to the mass. Only
    // the stiffness on the HPNT card differs between the two runs.
    return "JOB FLOAT  METRIC\nTITLE FLOAT HARD POINT\n"
           "      NODE       101       0.0       0.0     -10.0\n"
           "      NODE       102       0.0       0.0      10.0\n"
           "      STRE TUBE    1  101  102         1    1\n"
           "      NSE1 PMAS   11  101              2    3\n"
           "      MATE         1       0.0       0.0\n"
           "      MATE         2    1000.0       0.0\n"
           "      GEOM TUBE    1       1.0     0.025       0.0       0.0       0.0\n"
           "      GEOM PMAS    3     100.0       0.0       0.0     100.0       0.0     100.0\n"
           "      EQON\n" +
           DeckCard{"HPNT", 4, {}, {k}}.fixed() + "\n";
  };
  const std::string kWarn = " **** INPUT DATA WARNING C14.11/12 ****";
  // The limit is 10 * 1000 = 10000. A stiffness exactly on it already warns, while 9999 further
  // down does not, so the two runs enclose the limit from both sides.
  std::vector<std::string> log = run(dir, job("10000.0"));
  EXPECT_EQ(count(log, kWarn), 1);
  EXPECT_EQ(count(log, "                 HARD POINT STIFFNESS EXCEEDS 10 TIME THE MASS OF THE STRUCTURE. CONVERGENCE MAY "
                       "BE ADVERSLY EFFECTED"),
            1);
  // The analysis warns besides of the floating jacket's neutral modes (surge, sway, yaw).
  const std::string kModes = " **** ANALYSIS WARNING **** NEUTRAL/UNSTABLE MODES MEAN";
  // Adds the mode warnings found in the log to the n expected from the hard point, so the total
  // holds however many modes are reported: one such line and n = 1 ask for 2. The log is captured
  // by reference, so after the second run the same lambda counts in the new log. The spacing fits
  // a one-digit total.
  const auto warnings = [&](int n) { return "  NO. OF WARNINGS =     " + std::to_string(n + count(log, kModes)); };
  EXPECT_EQ(count(log, warnings(1)), 1);
  log = run(dir, job("9999.0"));
  EXPECT_EQ(count(log, kWarn), 0);
  EXPECT_EQ(count(log, warnings(0)), 1);
}

}  // namespace
