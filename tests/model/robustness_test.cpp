// Malformed input a user is likely to write, run by the program as a whole
// job: each case must end with its message in the print file and the three
// counts it implies, never with a crash, a hang or a card lost without word.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

// Each job runs under timeout(1), so that a hang ends as a failed run.
const std::string kTimeout = "/usr/bin/timeout";

/// The four-leg frame of the mass tests in comma form, with LINE replaced.
std::string comma_frame(const std::string& from = "", const std::string& to = "") {
  std::string j =
      "JOB,LAUNCH,METRIC\nTITLE ROBUSTNESS FRAME\nOPTIONS,DATA,END\n"
      "NODE,1,-10.0,-10.0,-30.0\nNODE,2,10.0,-10.0,-30.0\nNODE,3,10.0,10.0,-30.0\nNODE,4,-10.0,10.0,-30.0\n"
      "NODE,5,-10.0,-10.0,0.0\nNODE,6,10.0,-10.0,0.0\nNODE,7,10.0,10.0,0.0\nNODE,8,-10.0,10.0,0.0\n"
      "NODE,9,0.0,0.0,5.0\n"
      "STRE,TUBE,1,1,5,,1,1\nSTRE,TUBE,2,6,2,,1,1\nSTRE,TUBE,3,3,7,,1,1\nSTRE,TUBE,4,8,4,,1,1\n"
      "MATE,1,7850.0\nGEOM,TUBE,1,1.5,0.05\nTIME,0.10,100\n";
  if (!from.empty()) j.replace(j.find(from), from.size(), to);
  return j;
}

/// The same frame in fixed columns.
std::string fixed_frame(const std::string& from = "", const std::string& to = "") {
  std::string j =
      "JOB LAUNCH METRIC\nTITLE ROBUSTNESS FRAME\nOPTIONS DATA END\n"
      "      NODE         1     -10.0     -10.0     -30.0\n"
      "      NODE         2      10.0     -10.0     -30.0\n"
      "      NODE         3      10.0      10.0     -30.0\n"
      "      NODE         4     -10.0      10.0     -30.0\n"
      "      NODE         5     -10.0     -10.0       0.0\n"
      "      NODE         6      10.0     -10.0       0.0\n"
      "      NODE         7      10.0      10.0       0.0\n"
      "      NODE         8     -10.0      10.0       0.0\n"
      "      STRE TUBE    1    1    5         1    1\n"
      "      STRE TUBE    2    6    2         1    1\n"
      "      STRE TUBE    3    3    7         1    1\n"
      "      STRE TUBE    4    8    4         1    1\n"
      "      MATE         1    7850.0\n"
      "      GEOM TUBE    1       1.5      0.05\n"
      "      TIME      0.10   100\n";
  if (!from.empty()) j.replace(j.find(from), from.size(), to);
  return j;
}

class Robustness : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"robust"};

  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }

  /// Runs TEXT as job.inp in an empty directory; the exit status (-1: killed, 124: hung).
  int run(const std::string& text) {
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    dir.write("job.inp", text);
    tw::test::RunOptions opt;
    opt.env = {{"TIDEWRIGHT_CLOCK", "20141216091011"}};
    opt.close_stdin = true;
    opt.stdout_file = "stdout.txt";
    opt.stderr_file = "stderr.txt";
    return tw::test::run_program(dir, {"60", tw::test::program_path(), "/INPUT=job", "/RUN-MODE=BATCH"}, opt, kTimeout)
        .status;
  }
  std::vector<std::string> lines(const std::string& name) const { return dir.lines(name); }
  std::string text(const std::string& name) const { return dir.text(name); }
  /// The index of the first line of NAME that begins with HEAD, or -1.
  int find_line(const std::string& name, const std::string& head) {
    const auto l = lines(name);
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i].compare(0, head.size(), head) == 0) return static_cast<int>(i);
    return -1;
  }
};

struct Case {
  const char* name;
  std::string input;
  std::string message;  ///< the start of a print-file line ("" when none is expected)
  std::string next;     ///< the start of the line after it ("" when not checked)
  int warnings, errors, fatals;
};

std::string counts(int w, int e, int f) {
  char b[160];
  std::snprintf(b, sizeof b, "  NO. OF WARNINGS = %5d\n  NO. OF ERRORS = %5d\n  NO. OF FATAL ERRORS = %5d\n", w, e, f);
  return b;
}

TEST_F(Robustness, MalformedCardsEndWithTheirMessageAndCounts) {
  const std::string bracket = " **** ERROR - FAILURE IN DECODING BRACKET NUMBER ";
  const std::vector<Case> cases = {
      // A fixed-column card in a comma-form job cannot be split: it is refused
      // with its first value named, not stored as node 0 at the origin.
      {"fixed card in comma job", comma_frame("NODE,9,0.0,0.0,5.0", "      NODE         9       0.0       0.0       5.0"),
       bracket + " 1 ON THE CARD BELOW - THIS CARD IGNORED", "      END  NODE         9       0.0       0.0       5.0", 0,
       0, 1},
      {"fixed element card in comma job",
       comma_frame("STRE,TUBE,4,8,4,,1,1", "      STRE TUBE    4    8    4         1    1"),
       bracket + " 1 ON THE CARD BELOW - THIS CARD IGNORED", "      END  STRE TUBE    4    8    4         1    1", 0,
       0, 1},
      // Node numbers start at 1: a node 0 (also a blank number or a bare
      // keyword) or a negative one would be stored but never printed.
      {"node number 0", fixed_frame("      NODE         8", "      NODE         0"),
       bracket + " 1 ON THE CARD BELOW - THIS CARD IGNORED", "      END  NODE         0     -10.0      10.0", 0, 1,
       1},
      {"node number left of its columns", fixed_frame("      NODE         8", "      NODE    8     "),
       bracket + " 1 ON THE CARD BELOW - THIS CARD IGNORED", "      END  NODE    8", 0, 1, 1},
      {"negative node number", comma_frame("NODE,9,", "NODE,-9,"), bracket + " 1 ON THE CARD BELOW - THIS CARD IGNORED",
       "      END  NODE,-9,0.0,0.0,5.0", 0, 0, 1},
      {"bare node keyword", comma_frame("NODE,9,0.0,0.0,5.0", "NODE"),
       bracket + " 1 ON THE CARD BELOW - THIS CARD IGNORED", "      END  NODE", 0, 0, 1},
      {"letters in a coordinate", fixed_frame("      NODE         3      10.0", "      NODE         3      1X.0"),
       bracket + " 2 ON THE CARD BELOW - THIS CARD IGNORED", "", 0, 1, 1},
      // Eleven digits spill into the X field, which pushes the Z field's
      // minus sign into the middle of its digits.
      {"node number over its columns", fixed_frame("      NODE         3", "      NODE99999999999"),
       bracket + " 4 ON THE CARD BELOW - THIS CARD IGNORED", "           NODE99999999999      10.0      10.0", 0, 1,
       1},
      {"node number too large, comma form", comma_frame("NODE,9,", "NODE,99999999999,"),
       bracket + " 1 ON THE CARD BELOW - THIS CARD IGNORED", "", 0, 0, 1},
      {"letters in an element node", fixed_frame("      STRE TUBE    3    3", "      STRE TUBE    3    A"),
       bracket + " 2 ON THE CARD BELOW - THIS CARD IGNORED", "", 0, 0, 1},
      {"element to a missing node", comma_frame("STRE,TUBE,4,8,4", "STRE,TUBE,4,8,44"),
       "     ERROR - NODE    44 HAS NOT BEEN SPECIFIED", "             FOR ELEMENT     8    44", 0, 1, 0},
      {"duplicate node", fixed_frame("      NODE         8", "      NODE         7"),
       " **** WARNING - EXISTANT NODE NUMBER      7", "", 1, 1, 0},
      {"no node cards", "JOB,LAUNCH,METRIC\nTITLE X\nSTRE,TUBE,1,1,5,,1,1\nMATE,1,7850.0\nGEOM,TUBE,1,1.5,0.05\nTIME,0.1,100\n",
       "                                 COORDINATE CARDS MISSING - PROGRAM HALTED", "", 0, 0, 1},
      {"file ends in deck 2", fixed_frame().substr(0, fixed_frame().find("      STRE TUBE    3")),
       "                                 MATERIAL PROPERTIES MISSING - PROGRAM HALTED", "", 0, 0, 2},
      {"deck-5 card with an unknown type", comma_frame("TIME", "NSE2,CONE,21,1,2\nTIME"), "", "", 0, 1, 0},
      // A card image is 132 columns: text beyond them is cut off, and the
      // line is named in a warning.  Blanks beyond column 132 are no text.
      {"text beyond column 132", comma_frame("NODE,9,0.0,0.0,5.0", "NODE,9,0.0,0.0,5.0" + std::string(114, ' ') + "6.0"),
       " **** WARNING - CARD    12 IS LONGER THAN 132 COLUMNS - THE REST OF IT IS IGNORED", "", 1, 0, 0},
      // A value pushed past column 132 leaves a comma field longer than its 16
      // characters: the card is refused, naming the value, besides the warning.
      {"value beyond column 132", comma_frame("NODE,9,0.0,0.0,5.0", "NODE,9," + std::string(118, ' ') + "0.0,0.0,5.0"),
       bracket + " 2 ON THE CARD BELOW - THIS CARD IGNORED", "", 1, 0, 1},
      {"blanks beyond column 132", comma_frame("NODE,9,0.0,0.0,5.0", "NODE,9,0.0,0.0,5.0" + std::string(200, ' ')), "", "",
       0, 0, 0},
      {"CRLF line ends", [] {
         std::string j = fixed_frame(), o;
         for (char c : j) o += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return o;
       }(),
       "", "", 0, 0, 0},
      {"tabs between the fields", fixed_frame("      NODE         8     -10.0      10.0       0.0", "\tNODE\t8\t-10.0\t10.0\t0.0"),
       bracket + " 1 ON THE CARD BELOW - THIS CARD IGNORED", "", 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.input), 0) << text("stderr.txt");
    const std::string print = text("job.LOG");
    if (!c.message.empty()) {
      const int at = find_line("job.LOG", c.message);
      ASSERT_GE(at, 0) << print;
      if (!c.next.empty()) {
        const auto l = lines("job.LOG");
        ASSERT_LT(at + 1, static_cast<int>(l.size()));
        EXPECT_EQ(l[static_cast<std::size_t>(at + 1)].compare(0, c.next.size(), c.next), 0)
            << l[static_cast<std::size_t>(at + 1)];
      }
    }
    EXPECT_NE(print.find(counts(c.warnings, c.errors, c.fatals)), std::string::npos) << print;
  }
}

TEST_F(Robustness, UnreadableFilesStopWithTheJobCardMessage) {
  std::string garbage;
  for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  for (const std::string& input : {std::string(), garbage, std::string("\xef\xbb\xbfJOB,LAUNCH,METRIC\n")}) {
    EXPECT_EQ(run(input), 0);
    EXPECT_NE(text("TIDEWRIGHT.MLG").find("JOB CARD MISSING/KEYWORD JOB MISPLACED"), std::string::npos);
  }
}

}  // namespace
