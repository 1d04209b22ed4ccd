// Whole runs of the built program in a temporary directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

// Starts the program named by TW_EXE with real input decks and judges each run by the files it
// leaves behind. A test builds a deck with good_job, stores it through the Run fixture, calls run,
// then reads the message log TIDEWRIGHT.MLG and the print file back as text. The expected exit
// status is 0 even for rejected input, so success and failure are told apart by the text of those
// files. Runs within one test share a directory, and some tests depend on that: the restart tests
// need the file left by an earlier run.
const std::string kExe = TW_EXE;

// Compared as whole strings with the last four lines of a print file, so the blanks before each
// count are part of the expectation.
const std::vector<std::string> kEndOk = {"  NO. OF WARNINGS =     0", "  NO. OF ERRORS =     0",
                                         "  NO. OF FATAL ERRORS =     0", " *** TIDEWRIGHT ENDED - OK ***"};
/// The end of the good FLOAT job: its free-floating spar is neutral in surge,
/// sway and yaw, which the stiffness modes of its equilibrium report warn of.
const std::vector<std::string> kEndOkFloat = {"  NO. OF WARNINGS =     1", "  NO. OF ERRORS =     0",
                                              "  NO. OF FATAL ERRORS =     0", " *** TIDEWRIGHT ENDED - OK ***"};

/// A small job with the decks its module needs, in comma form or fixed columns.
std::string good_job(const std::string& job_card, bool float_job, bool comma) {
  // The job card has to come first. A deck that opens with its TITLE card is rejected with JOB
  // CARD MISSING/KEYWORD JOB MISPLACED.
  std::string j = job_card + "\nTITLE GOOD JOB\n";
  // Both forms carry the same cards and values, so a test can expect the same ending from either.
  // The empty field in the comma STRE card is the blank gap in the fixed one.
  if (comma) {
    j += "NODE,1,0.0,0.0,0.0\nNODE,2,0.0,0.0,-10.0\nSTRE,TUBE,1,1,2,,1,1\nMATE,1,7.85\nGEOM,TUBE,1,1.0,0.05\n";
    // A FLOAT deck ends with EQON, MMVE and POS1 cards, the others with a TIME card. Nothing here
    // compares float_job with the module on job_card, so the caller must keep the two in step.
    j += float_job ? "EQON,1\nMMVE,1,1.0\nPOS1,1,0.0,0.0,0.0\n" : "TIME,100,0,0.10\n";
  } else {
    // Position gives these fields their meaning, so the blanks are data: adding or removing one
    // moves the values after it into other columns.
    j += "      NODE     1       0.0       0.0       0.0\n"
         "      NODE     2       0.0       0.0     -10.0\n"
         "      STRE TUBE    1    1    2         1    1\n"
         "      MATE     1    7.85\n"
         "      GEOM TUBE    1       1.0      0.05\n";
    j += float_job ? "      EQON     1\n      MMVE     1       1.0\n      POS1     1       0.0       0.0       0.0\n"
                   : "      TIME       100         0      0.10\n";
  }
  return j;
}

class Run : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test gets its own RunDir.
  tw::test::RunDir dir{"run"};

  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so a build without the program
    // reports skipped tests, not failed ones.
    if (kExe.empty()) GTEST_SKIP() << "tidewright not built";
  }

  void write(const std::string& name, const std::string& text) { dir.write(name, text); }

  /// Runs tidewright with ARGS in the directory at a fixed clock; the exit status.
  int run(const std::string& args) {
    tw::test::RunOptions opt;
    // The clock makes the page headers predictable: 20141216091011 is printed as
    // 16-DEC-2014/09:10:11.
    opt.env = {{"TIDEWRIGHT_CLOCK", "20141216091011"}};
    opt.stdout_file = "stdout.txt";
    opt.stderr_file = "stderr.txt";
    return dir.run(tw::test::split_args(args), opt).status;
  }

  std::vector<std::string> lines(const std::string& name) { return dir.lines(name); }
  std::string text(const std::string& name) { return dir.text(name); }
  bool has_line(const std::string& name, const std::string& line) {
    const auto l = lines(name);
    // Matches a complete line, leading blanks and trailing text included. Tests that look for part
    // of a line search text() instead.
    return std::find(l.begin(), l.end(), line) != l.end();
  }
  std::vector<std::string> tail(const std::string& name, std::size_t n) { return tw::test::last_lines(lines(name), n); }
  /// Writes the restart file of the good LAUNCH job: records 1-6 when it runs
  /// with DATA, else records 1-9.
  void write_restart_file(bool data) {
    std::string job = good_job("JOB,LAUNCH,METRIC", false, true);
    // The first "NODE" in the deck is the start of the first node card, so the option card lands
    // between TITLE and the model. The title must not contain that word.
    if (data) job.insert(job.find("NODE"), "OPTIONS,DATA,END\n");
    write("first.inp", job);
    // ASSERT macros return from the function they stand in, which is why this helper has to return
    // void.
    ASSERT_EQ(run("/INPUT=first"), 0);
    ASSERT_EQ(tail("first.LOG", 4), kEndOk);
  }
  /// The page header lines (after a form feed) of a print file.
  std::vector<std::string> page_headers(const std::string& name) {
    std::vector<std::string> out;
    // The form feed is cut off, so column positions in the returned headers count from the
    // character after it.
    for (const auto& l : lines(name))
      if (!l.empty() && l[0] == '\f') out.push_back(l.substr(1));
    return out;
  }
};

TEST_F(Run, NoArgumentsAsksForAnInputFile) {
  EXPECT_EQ(run(""), 0);
  EXPECT_TRUE(has_line("TIDEWRIGHT.MLG", "**** ERROR: An input file must be specified. ****")) << text("TIDEWRIGHT.MLG");
  // The print file is named after the input, so an empty input name would give a bare ".LOG". Its
  // absence shows that the run ended before a print file was opened.
  EXPECT_FALSE(fs::exists(dir / ".LOG"));
}

TEST_F(Run, MissingInputFile) {
  EXPECT_EQ(run("/INPUT=nothere"), 0);
  // A name without an extension gets ".inp" added, and the message shows the completed name.
  EXPECT_TRUE(has_line("TIDEWRIGHT.MLG", "**** ERROR: Cannot open/find input file nothere.inp"))
      << text("TIDEWRIGHT.MLG");
  EXPECT_FALSE(fs::exists(dir / "nothere.LOG"));
}

TEST_F(Run, GoodJobCardOfEachModuleAndUnitSystem) {
  struct C {
    const char* card;
    const char* module;
  };
  for (const C& c : std::vector<C>{{"JOB,LAUNCH,METRIC", "LAUNCH  "},
                                   {"JOB,LAUNCH,ENGLISH", "LAUNCH  "},
                                   {"JOB,FLOAT,METRIC", "FLOAT   "},
                                   {"JOB,FLOAT,ENGLISH,ECHO", "FLOAT   "},
                                   {"JOB LAUNCH METRIC", "LAUNCH  "},
                                   {"JOB FLOAT  ENGLISH", "FLOAT   "}}) {
    SCOPED_TRACE(c.card);
    // All six cards use the same file names. Without the removal, a print file from the card
    // before could satisfy the existence check below.
    fs::remove(dir / "job.LOG");
    fs::remove(dir / "job.LOG.bak");
    const std::string card(c.card);
    // The deck follows its job card: a comma in the card selects the comma form, and FLOAT in it
    // selects the FLOAT cards.
    write("job.inp", good_job(card, card.find("FLOAT") != std::string::npos, card.find(',') != std::string::npos));
    EXPECT_EQ(run("/INPUT=job"), 0);
    ASSERT_TRUE(fs::exists(dir / "job.LOG"));
    const auto l = lines("job.LOG");
    ASSERT_FALSE(l.empty());
    // The program header opens the first page: the banner (a new-page "1")
    // with the program title, before any page header.
    EXPECT_EQ(l[0].substr(0, 1), "1");
    // l.size() means "not found". A missing title therefore fails the EXPECT_LT below, and a log
    // without any form feed is caught by the check on the headers.
    std::size_t first_ff = l.size(), title = l.size();
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (first_ff == l.size() && !l[i].empty() && l[i][0] == '\f') first_ff = i;
      if (title == l.size() && l[i].find("Launching, Upending and Hydrostatic Analysis of Jackets") != std::string::npos)
        title = i;
    }
    EXPECT_LT(title, first_ff);
    const auto headers = page_headers("job.LOG");
    ASSERT_FALSE(headers.empty());
    // The module name is padded to eight characters, so VERSION starts in the same column for
    // LAUNCH and FLOAT.
    EXPECT_EQ(headers[0], std::string(" DATE:16-DEC-2014/09:10:11  PROGRAM:KORAL TIDEWRIGHT -  ") + c.module +
                              " VERSION: 8.2-00 ");
    EXPECT_EQ(tail("job.LOG", 4), card.find("FLOAT") != std::string::npos ? kEndOkFloat : kEndOk);
    // No output name: the message log says which print file is used.
    EXPECT_TRUE(has_line("TIDEWRIGHT.MLG", "**** INFO: No output file name specified"));
    EXPECT_TRUE(has_line("TIDEWRIGHT.MLG", "****       Using job.LOG as output."));
  }
}

TEST_F(Run, TrelmEndsAfterTheCardChecks) {
  write("job.inp", good_job("JOB,TRELM,METRIC", false, true));
  EXPECT_EQ(run("/INPUT=job"), 0);
  const auto headers = page_headers("job.LOG");
  ASSERT_FALSE(headers.empty());
  // The header text before the module name, from " DATE:" to "-  ", is 56 characters long, so the
  // eight-character module field starts at index 56.
  EXPECT_EQ(headers.back().substr(56, 8), "TRELM   ");
  // The card checks ran (the card summary is printed), then the counts: no
  // model deck is read and no launch summary printed.
  EXPECT_NE(text("job.LOG").find("TOTAL NUMBER OF CARDS PROCESSED"), std::string::npos);
  const auto end = tail("job.LOG", 4);
  ASSERT_EQ(end.size(), 4u);
  EXPECT_EQ(end[0], kEndOk[0]);
  // The 24 characters end with the blank after the equals sign. The label is checked and the
  // number of fatal errors is left open.
  EXPECT_EQ(end[2].substr(0, 24), "  NO. OF FATAL ERRORS = ");
  EXPECT_EQ(text("job.LOG").find("* * * * S U M M A R Y * * * *"), std::string::npos);
}

TEST_F(Run, LaunchEndsWithTheLaunchSummary) {
  write("job.inp", good_job("JOB,LAUNCH,METRIC", false, true));
  EXPECT_EQ(run("/INPUT=job"), 0);
  EXPECT_NE(text("job.LOG").find("* * * * S U M M A R Y * * * *"), std::string::npos);
  // The second run writes job.LOG anew, and the LAUNCH print file moves to job.LOG.bak. The search
  // below therefore sees the FLOAT output alone.
  write("job.inp", good_job("JOB,FLOAT,METRIC", true, true));
  EXPECT_EQ(run("/INPUT=job"), 0);
  EXPECT_EQ(text("job.LOG").find("* * * * S U M M A R Y * * * *"), std::string::npos);
}

TEST_F(Run, RejectedJobCardsStopWithoutTheEndSummary) {
  struct C {
    const char* input;
    std::vector<std::string> message;  // lines after the banner and its empty line
  };
  // Message lines are indented by 32 blanks plus the one that opens each text. The continuation
  // line of the version message has 37.
  const std::string b(32, ' ');
  const std::vector<C> cases = {
      {"TITLE NO JOB CARD\n", {b + " JOB CARD MISSING/KEYWORD JOB MISPLACED"}},
      {"", {b + " JOB CARD MISSING/KEYWORD JOB MISPLACED"}},
      {"JOB,UPEND,METRIC\n", {b + " UNRECOGNISED PROGRAM SPECIFIED ON JOB CARD. SPECIFY - LAUNCH/FLOAT/TRELM"}},
      {"JOB,LAUNCH,CUBITS\n", {b + " UNITS NOT RECOGNISED ON JOB CARD. SPECIFY - ENGLISH/METRIC.(DEFAULT=METRIC)"}},
      {"JOB,LAUNCH,METRIC,,,9.0\n",
       {b + " PROGRAM VERSION NOT RECOGNISED ON JOB CARD. SPECIFY - 5.0,6.0,6.4,7.0,7.1,7.2,8.0,8.1,8.2,",
        std::string(37, ' ') + "(DEFAULT = 8.2)"}},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.input);
    write("job.inp", c.input);
    EXPECT_EQ(run("/INPUT=job"), 0);
    const auto log = lines("TIDEWRIGHT.MLG");
    bool found = false;
    // The bound keeps the whole message inside the log. For the two-line version message, i stops
    // at log.size() - 4, which leaves room for the banner, an empty line and both message lines.
    for (std::size_t i = 0; i + 2 + c.message.size() <= log.size(); ++i) {
      if (log[i] != " **** INPUT DATA FORMAT ERROR ****") continue;
      EXPECT_EQ(log[i - 1], "");
      EXPECT_EQ(log[i - 2], "");
      EXPECT_EQ(log[i + 1], "");
      for (std::size_t k = 0; k < c.message.size(); ++k) EXPECT_EQ(log[i + 2 + k], c.message[k]);
      // The loop goes on after a match, so each banner in the log has to carry this case's
      // message. Text kept from the case before would fail here, which means a run must start its
      // message log afresh.
      found = true;
    }
    EXPECT_TRUE(found) << text("TIDEWRIGHT.MLG");
    // The run stopped at once: the print file has no end summary.
    EXPECT_EQ(text("job.LOG").find("TIDEWRIGHT ENDED"), std::string::npos);
    EXPECT_EQ(text("job.LOG").find("NO. OF"), std::string::npos);
  }
}

TEST_F(Run, OutputArgumentNamesThePrintFile) {
  write("job.inp", good_job("JOB,LAUNCH,METRIC", false, true));
  EXPECT_EQ(run("/INPUT=job /OUTPUT=x.out"), 0);
  EXPECT_TRUE(fs::exists(dir / "x.out"));
  // The given name replaces the derived one; the run does not write both files.
  EXPECT_FALSE(fs::exists(dir / "job.LOG"));
  EXPECT_EQ(tail("x.out", 4), kEndOk);
  EXPECT_FALSE(has_line("TIDEWRIGHT.MLG", "**** INFO: No output file name specified"));
}

TEST_F(Run, ExistingPrintFileIsKeptAsBak) {
  write("job.inp", good_job("JOB,LAUNCH,METRIC", false, true));
  write("job.LOG", "an earlier print file\n");
  // Here the input name carries its extension, and the print file is still job.LOG, not
  // job.inp.LOG.
  EXPECT_EQ(run("/INPUT=job.inp"), 0);
  EXPECT_EQ(text("job.LOG.bak"), "an earlier print file\n");
  EXPECT_EQ(tail("job.LOG", 4), kEndOk);
}

TEST_F(Run, InputNameLongerThanFiftyCharacters) {
  // 51 is the shortest length over the limit of 50.
  EXPECT_EQ(run("/INPUT=" + std::string(51, 'a')), 0);
  EXPECT_TRUE(has_line("TIDEWRIGHT.MLG", "**** ERROR: The input file name is longer than 50 characters. ****"));
}

TEST_F(Run, ExtensionIsTheLastFourCharacters) {
  write("job.dat1", good_job("JOB,FLOAT,METRIC", true, true));
  EXPECT_EQ(run("/INPUT=job.dat1"), 0);
  // For job.dat1 the print file keeps "job.d": the final "at1" gives way to ".LOG". The cut is
  // made by position and not at the dot.
  EXPECT_TRUE(fs::exists(dir / "job.d.LOG"));
  EXPECT_EQ(tail("job.d.LOG", 4), kEndOkFloat);
  EXPECT_TRUE(has_line("TIDEWRIGHT.MLG", "****       Using job.d.LOG as output."));
}

TEST_F(Run, InputPathWithDirectory) {
  fs::create_directories(dir / "sub");
  write("sub/jacket.inp", good_job("JOB,LAUNCH,METRIC", false, true));
  EXPECT_EQ(run("/INPUT=sub/jacket"), 0);
  // The print file goes next to its input, not into the directory the program was started in.
  EXPECT_TRUE(fs::exists(dir / "sub" / "jacket.LOG")) << text("TIDEWRIGHT.MLG");
}

}  // namespace

namespace {

TEST_F(Run, RestartCopyIsNeverWrittenOverItsInput) {
  // A restart run needs the restart file of an earlier run in the same directory, so this call
  // must come first.
  write_restart_file(true);
  write("restart1.inp", "JOB,LAUNCH,METRIC\nTITLE R\nRESTART,1\nTIME,100,0,0.10\n");
  EXPECT_EQ(run("/INPUT=restart1"), 0);
  // The working copy is normally named after the restart number, as restart2.inp is for RESTART 2.
  // For RESTART,1 that would be the input itself, so the copy gets a leading underscore.
  ASSERT_TRUE(fs::exists(dir / "_restart1.inp"));
  EXPECT_EQ(lines("_restart1.inp")[2], "RESTART,1");
  EXPECT_EQ(text("restart1.inp"), "JOB,LAUNCH,METRIC\nTITLE R\nRESTART,1\nTIME,100,0,0.10\n");
  EXPECT_EQ(tail("restart1.LOG", 4), kEndOk);
}

TEST_F(Run, FixedColumnRestartCardIsPreScanned) {
  // A fixed-column restart run reads the restart file (it must exist) and works on its copy.
  write("job.inp", "JOB LAUNCH METRIC\nTITLE R\nRESTART   2\n      TIME       100         0      0.10\n");
  // No restart file exists yet, so this run has to fail. write_restart_file must stay below it.
  EXPECT_EQ(run("/INPUT=job"), 0);
  EXPECT_NE(text("TIDEWRIGHT.MLG").find("COULD NOT OPEN FILE tidewright.res"), std::string::npos)
      << text("TIDEWRIGHT.MLG");
  EXPECT_FALSE(fs::exists(dir / "job.LOG"));  // stopped before the print file
  // Leaves a restart file with records 1-9, after which the unchanged job.inp runs to a normal
  // end.
  write_restart_file(false);
  EXPECT_EQ(run("/INPUT=job"), 0);
  EXPECT_TRUE(fs::exists(dir / "restart2.inp"));
  EXPECT_EQ(tail("job.LOG", 4), kEndOk);
}

TEST_F(Run, LoadsFileOfALaunchRunWithLdop) {
  // Opened in a new run as in a restarted one: the first five characters of the
  // input name, "_LDOP", "T" and the superelement number, ".FEM".
  std::string job = good_job("JOB,LAUNCH,METRIC", false, true);
  job.insert(job.find("NODE"), "OPTIONS,LDOP,END\n");
  write("jacket.inp", job);
  EXPECT_EQ(run("/INPUT=jacket"), 0);
  // "jacket" is cut to "jacke", and the superelement number is 0, which gives jacke_LDOPT0.FEM.
  EXPECT_TRUE(fs::exists(dir / "jacke_LDOPT0.FEM"));
  EXPECT_EQ(tail("jacket.LOG", 4), kEndOk);
  // A FLOAT run writes no loads file.
  job = good_job("JOB,FLOAT,METRIC", true, true);
  job.insert(job.find("NODE"), "OPTIONS,LDOP,END\n");
  write("floats.inp", job);
  EXPECT_EQ(run("/INPUT=floats"), 0);
  // The name is built by the same rule, with "floats" cut to "float", so the check looks where the
  // file would be.
  EXPECT_FALSE(fs::exists(dir / "float_LDOPT0.FEM"));
}

TEST_F(Run, DataOptionEndsAfterTheFirstRestartBlock) {
  std::string job = good_job("JOB,LAUNCH,METRIC", false, true);
  job.insert(job.find("NODE"), "OPTIONS,DATA,END\n");
  write("job.inp", job);
  EXPECT_EQ(run("/INPUT=job"), 0);
  // Stopping early through DATA still counts as a normal end, with all counts at zero and the OK
  // line.
  EXPECT_EQ(tail("job.LOG", 4), kEndOk);
  EXPECT_TRUE(fs::exists(dir / "tidewright.res"));
}

}  // namespace

namespace {

TEST_F(Run, OutputThatCannotBeUsed) {
  write("job.inp", good_job("JOB,LAUNCH,METRIC", false, true));
  // An output name over 50 characters gets a general message without the name. The name below is
  // short enough but its directory does not exist, and that message does quote it.
  EXPECT_EQ(run("/INPUT=job /OUTPUT=" + std::string(51, 'x')), 0);
  EXPECT_TRUE(has_line("TIDEWRIGHT.MLG", "**** ERROR: Cannot open the output file specified"));
  EXPECT_EQ(run("/INPUT=job /OUTPUT=nodir/x.out"), 0);
  EXPECT_TRUE(has_line("TIDEWRIGHT.MLG", "**** ERROR: Cannot open output file nodir/x.out"));
  // Checked after both runs: an unusable output name does not make the program fall back on
  // job.LOG.
  EXPECT_FALSE(fs::exists(dir / "job.LOG"));
}

}  // namespace
