// Whole runs of small jobs through the card front end and the deck sorter:
// the sorted-card file "inp_echo.txt", the preliminary data format summary,
// the options summary and the end line of the print file.
//
// Each case folder tests/data/cards/<case>/ holds job.inp and the expected
// inp_echo.txt, derived from the sorting rules by hand: decks in their fixed
// order, each deck's cards in input order with the keyword in column 7, the
// last card of a deck marked " END", "NONE" for an empty deck of the module.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

using tw::test::read_lines;
using tw::test::read_text;

// One run of tidewright on JOB (the text of job.inp) in a fresh folder.
struct JobRun {
  tw::test::RunDir dir;
  std::vector<std::string> print;  // job.LOG
  std::vector<std::string> echo;   // inp_echo.txt

  // The count printed after LABEL in the card-count block, -1 when absent.
  int count(std::string_view label) const {
    for (const std::string& l : print) {
      auto at = l.find(label);
      if (at != std::string::npos) return std::atoi(l.substr(at + label.size()).c_str());
    }
    return -1;
  }
  bool has(std::string_view text) const {
    for (const std::string& l : print)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::string last_line() const {
    for (auto it = print.rbegin(); it != print.rend(); ++it)
      if (it->find_first_not_of(" \f") != std::string::npos) return *it;
    return {};
  }
};

JobRun run_job(const std::string& name, const std::string& job, const std::string& before_run = {}) {
  JobRun r{tw::test::RunDir("cards", name), {}, {}};
  r.dir.write("job.inp", job);
  if (!before_run.empty()) r.dir.write("tidewright.res", before_run);
  tw::test::RunOptions opt;
  opt.stdout_file = "run.out";
  opt.stderr_file = "run.err";
  EXPECT_EQ(r.dir.run({"/INPUT=job.inp", "/RUN-MODE=BATCH"}, opt).status, 0) << name;
  r.print = r.dir.lines("job.LOG");
  r.echo = r.dir.lines("inp_echo.txt");
  return r;
}

std::string case_job(const std::string& c) { return read_text(fs::path(TW_TEST_DATA) / "cards" / c / "job.inp"); }

// The job's lines with line I (zero-based) replaced by LINE.
std::string with_line(const std::string& job, std::size_t i, const std::string& line) {
  std::stringstream in(job);
  std::string out, l;
  for (std::size_t k = 0; std::getline(in, l); ++k) out += (k == i ? line : l) + "\n";
  return out;
}

constexpr const char* kUnknown = " NUMBER OF UNRECOGNISED CARDS . . . . . . . . . . =";
constexpr const char* kPosition = " NUMBER OF CARDS INCORRECTLY POSITIONED . . . . . =";
constexpr const char* kUnrelated = " NUMBER OF CARDS UNRELATED TO CURRENT ANALYSIS  . =";
constexpr const char* kPrevious = " NUMBER OF CARDS RELATING TO PREVIOUS ANALYSIS  . =";
constexpr const char* kComment = " NUMBER OF COMMENT CARDS  . . . . . . . . . . . . =";
constexpr const char* kPreliminary = " NUMBER OF PRELIMINARY CARDS  . . . . . . . . . . =";
constexpr const char* kData = " NUMBER OF DATA CARDS . . . . . . . . . . . . . . =";
constexpr const char* kTotal = " TOTAL NUMBER OF CARDS PROCESSED  . . . . . . . . =";
constexpr const char* kOk = " *** TIDEWRIGHT ENDED - OK ***";
constexpr const char* kErrors = " *** TIDEWRIGHT ENDED WITH ERRORS ***";

class CardRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
  }
};

struct GoldenCase {
  const char* dir;
  int comment, preliminary, data, total;
};

TEST_F(CardRuns, GoldenJobsSortAndCount) {
  const GoldenCase cases[] = {
      {"launch_small", 4, 4, 9, 17},
      {"float_small", 2, 4, 8, 14},
      {"launch_free", 4, 4, 9, 17},
      {"float_free", 2, 4, 8, 14},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.dir);
    JobRun r = run_job(c.dir, case_job(c.dir));
    EXPECT_TRUE(tw::test::same_lines(r.echo, read_lines(fs::path(TW_TEST_DATA) / "cards" / c.dir / "inp_echo.txt"),
                                     "inp_echo.txt"));
    EXPECT_EQ(r.count(kUnknown), 0);
    EXPECT_EQ(r.count(kPosition), 0);
    EXPECT_EQ(r.count(kUnrelated), 0);
    EXPECT_EQ(r.count(kPrevious), 0);
    EXPECT_EQ(r.count(kComment), c.comment);
    EXPECT_EQ(r.count(kPreliminary), c.preliminary);
    EXPECT_EQ(r.count(kData), c.data);
    EXPECT_EQ(r.count(kTotal), c.total);
    EXPECT_EQ(r.last_line(), kOk);
  }
}

TEST_F(CardRuns, FreeFormatGivesTheSameDecks) {
  // The comma form keeps its commas in the card images; the decks, their
  // order, the keyword columns and the END marks are the same.
  const std::pair<std::string, std::string> pairs[] = {{"launch_small", "launch_free"},
                                                       {"float_small", "float_free"}};
  for (const auto& [fixed_case, free_case] : pairs) {
    auto fixed = read_lines(fs::path(TW_TEST_DATA) / "cards" / fixed_case / "inp_echo.txt");
    JobRun r = run_job(free_case + "_cmp", case_job(free_case));
    ASSERT_EQ(r.echo.size(), fixed.size()) << free_case;
    for (std::size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(r.echo[i].substr(0, 10), fixed[i].substr(0, 10)) << i;
  }
}

TEST_F(CardRuns, CommaJobRefusesControlCardsWrittenInColumns) {
  // Read by their commas, these cards would give blank entries and a blank
  // trace name: each is named as an error and the run stops after the
  // card summary instead of running without the options it was given.
  const struct {
    std::size_t line;
    const char* card;
    const char* text;
  } cases[] = {
      {2, "OPTIONS DATA END", " **** ERROR - CARD     3 HAS NO COMMA - THE OPTIONS CARD OF A COMMA-FORM JOB CANNOT BE READ"},
      {13, "TRACE REFORM  2", " **** ERROR - CARD    14 HAS NO COMMA - THE TRACE CARD OF A COMMA-FORM JOB CANNOT BE READ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    JobRun r = run_job("unsplit", with_line(case_job("launch_free"), c.line, c.card));
    EXPECT_TRUE(r.has(c.text));
    EXPECT_TRUE(r.has("  NO. OF ERRORS =     1"));
    EXPECT_EQ(r.count(kTotal), 17);
    EXPECT_EQ(r.last_line(), kErrors);
  }
}

TEST_F(CardRuns, CrlfInputReadsLikeLf) {
  std::string job = case_job("launch_small"), crlf;
  for (char ch : job) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  JobRun r = run_job("crlf", crlf);
  EXPECT_TRUE(tw::test::same_lines(
      r.echo, read_lines(fs::path(TW_TEST_DATA) / "cards" / "launch_small" / "inp_echo.txt"), "inp_echo.txt"));
  EXPECT_EQ(r.last_line(), kOk);
}

struct Variant {
  const char* name;
  std::size_t line;     // zero-based line of launch_small/job.inp replaced
  const char* card;     // the new line
  const char* message;  // text of the numbered message printed
  const char* counter;  // card-count label that rises
  int count;
  const char* end;
};

TEST_F(CardRuns, OneLineVariantsReportTheirMessage) {
  const Variant variants[] = {
      {"unknown", 5, "      BLTX     1     1     2", "KEY WORD ON THE CARD(S) BELOW IS UNRECOGNISED", kUnknown, 1,
       kErrors},
      {"other_module", 5, "      MMVE     1       1.0",
       "THE CARDS BELOW ARE UNRELATED TO THE CURRENT ANALYSIS", kUnrelated, 1, kOk},
      {"position", 4, "      CONT     1",
       "THE CARDS BELOW HAVE BEEN INPUT IN THE WRONG ORDER OR HAVE BEEN POSITIONED INCORRECTLY", kPosition, 1,
       kErrors},
      {"missing_deck", 14, "**** MATE CARD LEFT OUT", "MATERIAL PROPERTIES MISSING - PROGRAM HALTED", kComment, 5,
       kErrors},
      // Level 7 is taken as 3: every data card belongs to the previous stages.
      {"restart_level", 16, "RESTART   7", "THE CARDS BELOW ARE RELATED TO THE PREVIOUS ANALYSIS", kPrevious, 9, kOk},
  };
  const std::string base = case_job("launch_small");
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    JobRun r = run_job(v.name, with_line(base, v.line, v.card));
    EXPECT_TRUE(r.has(v.message));
    EXPECT_EQ(r.count(v.counter), v.count);
    EXPECT_EQ(r.count(kTotal), 17);
    EXPECT_EQ(r.last_line(), v.end);
  }
  // The rejected card is listed under its message with its card number.
  JobRun r = run_job("unknown_list", with_line(base, 5, "      BLTX     1     1     2"));
  EXPECT_TRUE(r.has("     (    6) BLTX     1     1     2"));
  EXPECT_TRUE(r.has("  NO. OF ERRORS =     1"));
  JobRun lvl = run_job("restart_list", with_line(base, 16, "RESTART   7"));
  EXPECT_TRUE(lvl.has("0RESTART CARD OPTION -     3"));
  EXPECT_TRUE(lvl.echo.empty());  // nothing is listed before deck 25, which LAUNCH has not
}

TEST_F(CardRuns, OptionsSummaryListsTheGivenFlags) {
  JobRun r = run_job("options", case_job("launch_small"));
  EXPECT_TRUE(r.has("* * * * O P T I O N S   S U M M A R Y * * * *"));
  EXPECT_TRUE(r.has("          PROGRAM OPTION SELECTED      LAUNCH"));
  EXPECT_TRUE(r.has("          DATA - ONLY READ DATA INPUT SECTION AND MAKE RESTART FILE"));
  // END switches the four model reports on; the TRACE card sets TRCE.
  EXPECT_TRUE(r.has("          COOR - PRINT COORDINATE DATA REPORT"));
  EXPECT_TRUE(r.has("          GEOM - PRINT GEOMETRY DATA REPORT"));
  EXPECT_TRUE(r.has("          TRCE - TRACE SWITCH FOR DEBUGGING"));
  EXPECT_FALSE(r.has("LDOP - OUTPUT LAUNCH LOADS"));
  EXPECT_TRUE(r.has(" RESTART CARD OPTION - NONE"));

  JobRun bad = run_job("bad_option", with_line(case_job("launch_small"), 2, "OPTIONS DATA XXXX END"));
  EXPECT_TRUE(bad.has("UNKNOWN ENTRY  XXXX  ON OPTIONS CARD.  ENTRY SKIPPED."));
  EXPECT_TRUE(bad.has("  NO. OF WARNINGS =     1"));
  EXPECT_EQ(bad.last_line(), kOk);
}

TEST_F(CardRuns, EchoAndAContinuedRejectList) {
  // ECHO on the JOB card (columns 20-23) and 60 cards with an unknown keyword:
  // the echo takes two pages of 50 cards, the list of rejected cards goes on
  // on a second page under its message again, and the error counts once.
  std::string job = with_line(case_job("launch_small"), 0, "JOB LAUNCH METRIC  ECHO");
  for (int i = 1; i <= 60; ++i) job += "      ZZZZ " + std::to_string(i) + "\n";
  JobRun r = run_job("echo", job);
  EXPECT_TRUE(r.has("           1  JOB LAUNCH METRIC  ECHO"));
  EXPECT_TRUE(r.has("          77        ZZZZ 60"));
  int echo_pages = 0, messages = 0;
  for (const std::string& l : r.print) {
    if (l.find("* * * * I N P U T   D A T A   E C H O * * * *") != std::string::npos) ++echo_pages;
    if (l.find("KEY WORD ON THE CARD(S) BELOW IS UNRECOGNISED") != std::string::npos) ++messages;
  }
  EXPECT_EQ(echo_pages, 2);
  EXPECT_EQ(messages, 2);
  EXPECT_EQ(r.count(kUnknown), 60);
  EXPECT_TRUE(r.has("     (   77) ZZZZ 60"));
  EXPECT_TRUE(r.has("  NO. OF ERRORS =     1"));
  EXPECT_EQ(r.last_line(), kErrors);
}

TEST_F(CardRuns, TraceCardReachesTheSorter) {
  JobRun r = run_job("trace", case_job("launch_small"));
  auto dbg = read_lines(r.dir / "tidewright.dbg");
  EXPECT_NE(std::find(dbg.begin(), dbg.end(), " *REFORM  *"), dbg.end());
  EXPECT_NE(std::find(dbg.begin(), dbg.end(), " NBDEC7     0"), dbg.end());

  // Level 3 adds the deck records, all on one line: COOR from card 11 to 13,
  // ELEM 8 to 9; a deck without cards starts at the total of 17 cards.
  JobRun r3 = run_job("trace3", with_line(case_job("launch_small"), 13, "TRACE REFORM  3"));
  auto dbg3 = read_lines(r3.dir / "tidewright.dbg");
  auto at = std::find_if(dbg3.begin(), dbg3.end(), [](const std::string& l) { return l.rfind(" NDPOSN", 0) == 0; });
  ASSERT_NE(at, dbg3.end());
  EXPECT_EQ(at->size(), 7u + 30u * 18u);
  EXPECT_EQ(at->substr(0, 43), " NDPOSN    11    13     3     8     9     2");
  EXPECT_EQ(at->substr(7 + 29 * 18), "    17     0     0");  // PLTR
  EXPECT_EQ(std::count_if(dbg3.begin(), dbg3.end(), [](const std::string& l) { return l.rfind(" NDPOSN", 0) == 0; }), 1);
}

TEST_F(CardRuns, ExistingRestartFileIsKeptAsBak) {
  JobRun r = run_job("bak", case_job("launch_small"), "restart file of an earlier run\n");
  EXPECT_EQ(read_text(r.dir / "tidewright.res.bak"), "restart file of an earlier run\n");
  EXPECT_TRUE(fs::exists(r.dir / "tidewright.res"));
}

}  // namespace
