// Framework start-up: units, program name, message log, input file, exit.
#include <gtest/gtest.h>

#include "common/stop.h"
#include "framework/banner.h"
#include "framework/file_open.h"
#include "framework/settings.h"
#include "framework/startup.h"
#include "fw_test_util.h"

using namespace fwtest;

namespace {

std::string setting(std::string_view key) {
  std::string v(90, ' ');
  SETTNG("GET", key, v);
  return trim(v);
}

template <class F>
int stop_status(F f) {
  try {
    f();
  } catch (const tw::RunStop& s) {
    return s.status;
  }
  return -999;
}

class Startup : public FrameworkRun {
 protected:
  void SetUp() override {
    FrameworkRun::SetUp();
    int in = 62, log = 63;
    FWUNIT(1, in, log);
  }
  void start(const char* prog = "TIDEWRIGHT", const char* style = "SHORT") {
    int istat = 0;
    FWSTRT(prog, "Launch and flotation of jackets", "8.2-00", " ", " ", "16-DEC-2014", style, istat);
    EXPECT_EQ(istat, -1);
  }
};

TEST(FrameworkUnits, StoredAndFetched) {
  tw::reset_all_areas();
  int in = 0, log = 0;
  FWUNIT(2, in, log);
  EXPECT_EQ(in, 5);
  EXPECT_EQ(log, 6);
  int a = 62, b = 63;
  FWUNIT(1, a, b);
  int c = 1, d = 2;
  FWUNIT(3, c, d);  // any other mode does nothing
  EXPECT_EQ(c, 1);
  FWUNIT(2, in, log);
  EXPECT_EQ(in, 62);
  EXPECT_EQ(log, 63);

  std::string name(20, '#');
  PRGNAM("GET", name);
  EXPECT_EQ(name, std::string(20, ' '));
  PRGNAM("put", "TIDEWRIGHT");
  PRGNAM("PUT", "   ");  // a blank name is not stored
  std::string shortname(6, ' ');
  PRGNAM("GET", shortname);
  EXPECT_EQ(shortname, "TIDEWR");
  tw::reset_all_areas();
}

TEST_F(Startup, EveryRunWritesTheLogBeginningWithTheBanner) {
  site_config({"INSTALLATION North Sea", " Offshore"});
  write_file(dir / "TIDEWRIGHT.MLG", "earlier run\n");
  start();
  // The earlier log is kept as ".bak".
  EXPECT_EQ(read_lines(dir / "TIDEWRIGHT.MLG.bak"), (std::vector<std::string>{"earlier run"}));
  EXPECT_TRUE(tw::units::is_open(63));
  EXPECT_FALSE(tw::units::is_open(62));  // no framework input file named
  tw::units::close_all();
  const auto log = read_lines(dir / "TIDEWRIGHT.MLG");

  // The same banner on a plain file: the log stores each line less its
  // carriage-control column and ends it with a blank line.
  int ios = 0;
  OPNFIL(30, "", "plain", ".txt", "NEW", "FORMATTED", ios);
  BANNER(30, "TIDEWRIGHT", "Launch and flotation of jackets", "8.2-00", " ", " ", "16-DEC-2014", "SHORT");
  CLSFIL(30, ios);
  std::vector<std::string> expected;
  for (const std::string& l : read_lines(dir / "plain.txt")) expected.push_back(l.substr(1));
  expected.push_back("");
  EXPECT_EQ(log, expected);

  std::string comp(80, ' ');
  GTCOMP(comp);
  bool installation_shown = false;
  for (const std::string& l : log)
    if (l.find("Installation     : North " + trim(comp)) != std::string::npos) installation_shown = true;
  EXPECT_TRUE(installation_shown);
  // The installation name joins every value with one blank.
  EXPECT_EQ(setting("INSTALLATION"), "North Sea Offshore");
  std::string prog(20, ' ');
  PRGNAM("GET", prog);
  EXPECT_EQ(trim(prog), "TIDEWRIGHT");
}

TEST_F(Startup, ANewPageBannerBeginsWithAFormFeed) {
  start("TIDEWRIGHT", "LONG");
  tw::units::close_all();
  const std::string all = read_text(dir / "TIDEWRIGHT.MLG");
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0], '\f');
}

TEST_F(Startup, OutnameSettingChoosesTheLog) {
  // An existing file is left alone and nothing is opened or reported.
  write_file(dir / "mine.log", "keep\n");
  SETTNG("PUT", "OUTNAME", "mine.log");
  ::testing::internal::CaptureStderr();
  start();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(tw::units::is_open(63));
  EXPECT_EQ(read_text(dir / "mine.log"), "keep\n");
  EXPECT_FALSE(fs::exists(dir / "TIDEWRIGHT.MLG"));

  // A name not yet there is created as the log.
  tw::reset_all_areas();
  int in = 62, log = 63;
  FWUNIT(1, in, log);
  SETTNG("PUT", "OUTNAME", "fresh.log");
  start();
  EXPECT_TRUE(tw::units::is_open(63));
  tw::units::close_all();
  EXPECT_FALSE(read_lines(dir / "fresh.log").empty());

  // "NOOPEN": no log at all.
  tw::reset_all_areas();
  FWUNIT(1, in, log);
  SETTNG("PUT", "OUTNAME", "NOOPEN");
  start();
  EXPECT_FALSE(tw::units::is_open(63));
  EXPECT_FALSE(fs::exists(dir / "NOOPEN"));
}

TEST_F(Startup, ALogThatCannotBeCreatedEndsTheRunWithStatusOne) {
  OpenMessageWindow("Tidewright  ", 0);  // window mode: both error boxes
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(stop_status([this] { start("no_such_dir/TIDEWRIGHT"); }), 1);
  const std::string boxes = ::testing::internal::GetCapturedStderr();
  std::string ios_text(72, ' ');
  IOSTXT(tw::units::IOS_FILE_NOT_FOUND, ios_text);
  EXPECT_EQ(boxes, "Error: Error opening no_such_dir/TIDEWRIGHT.MLG\nError: " + trim(ios_text) + "\n");
}

TEST_F(Startup, InBatchModeOnlyTheFirstErrorBoxIsShown) {
  SetNamedArg("RUN-MODE", "batch");
  SETTNG("PUT", "OUTNAME", "no_such_dir/run.mlg");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(stop_status([this] { start(); }), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Error opening no_such_dir/run.mlg\n");
}

TEST_F(Startup, FrameworkInputFileFromTheInpnameSetting) {
  write_file(dir / "fw.inp", "FIRST CARD\n");
  SETTNG("PUT", "INPNAME", "fw.inp");
  start();
  std::string line;
  ASSERT_EQ(tw::units::read_line(62, line, 0), 0);
  EXPECT_EQ(line, "FIRST CARD");

  tw::units::close_all();
  tw::reset_all_areas();
  int in = 62, log = 63;
  FWUNIT(1, in, log);
  SETTNG("PUT", "INPNAME", "missing.inp");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(stop_status([this] { start(); }), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr().substr(0, 34), "Error: Error opening missing.inp\nE");
}

TEST_F(Startup, InstallationOfASingleCommaIsNotStored) {
  site_config({"INSTALLATION ,"});
  SETTNG("PUT", "INSTALLATION", "before");
  start();
  EXPECT_EQ(setting("INSTALLATION"), "before");
}

TEST_F(Startup, LongInstallationNamesAreCutAtColumn80) {
  site_config({"INSTALLATION " + std::string(50, 'a'), " " + std::string(20, 'b'), " " + std::string(10, 'c'), " dd"});
  start();
  // 50 + 1 + 20 = 71; "c..." would start at column 73 and is cut at 80; "dd" would start beyond 79.
  EXPECT_EQ(setting("INSTALLATION"), std::string(50, 'a') + " " + std::string(20, 'b') + " " + std::string(8, 'c'));
}

TEST_F(Startup, BatchModeIsDecidedOnceFromRunMode) {
  SetNamedArg("RUN-MODE", "Batch");
  EXPECT_TRUE(ISBTCH());
  tw::args::reset();
  EXPECT_TRUE(ISBTCH());  // remembered for the rest of the run
  tw::reset_all_areas();
  EXPECT_FALSE(ISBTCH());
}

TEST_F(Startup, ExitpgClosesEveryUnitAndStopsWithTheStatus) {
  int ios = 0;
  OPNFIL(40, "", "open", ".txt", "NEW", "FORMATTED", ios);
  tw::units::write_line(40, "written");
  EXPECT_EQ(stop_status([] { EXITPG(3); }), 3);
  EXPECT_FALSE(tw::units::is_open(40));
  EXPECT_EQ(read_lines(dir / "open.txt"), (std::vector<std::string>{"written"}));
}

}  // namespace

namespace {

class ProgramRun : public FrameworkRun {
 protected:
  void SetUp() override {
    if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
    FrameworkRun::SetUp();
    write_file(dir / "job.inp", "JOB  LAUNCH\n");
    opt.stdout_file = "out.txt";
    opt.stderr_file = "err.txt";
  }
  /// Runs the built program in the folder with ARGS; its exit status.
  int run(const std::string& args) { return dir.run(tw::test::split_args(args), opt).status; }

  tw::test::RunOptions opt;
};

TEST_F(ProgramRun, EveryRunLeavesTheLogWithTheBannerAndKeepsTheLastOne) {
  opt.env = {{"TIDEWRIGHT_CLOCK", "20141216090507"}};
  site_config({"INSTALLATION Test Yard"});
  EXPECT_EQ(run("/INPUT=job.inp /RUN-MODE=BATCH"), 0);
  const std::string first = read_text(dir / "TIDEWRIGHT.MLG");
  EXPECT_EQ(run("/INPUT=job.inp /RUN-MODE=BATCH"), 0);
  EXPECT_EQ(read_text(dir / "TIDEWRIGHT.MLG.bak"), first);

  const auto log = read_lines(dir / "TIDEWRIGHT.MLG");
  ASSERT_GT(log.size(), 30u);
  EXPECT_EQ(log[0], "\f");  // batch mode: the long banner on a new page
  auto line_with = [&](const std::string& text) {
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  EXPECT_GT(line_with("K   O   R   A   L"), 0);
  EXPECT_GT(line_with("Program id   : 8.2-00"), 0);
  EXPECT_GT(line_with("Access time  : 16-DEC-2014 09:05:07"), 0);
  EXPECT_GT(line_with("Installation     : Test "), 0);
}

TEST_F(ProgramRun, ALogThatCannotBeCreatedEndsTheProcessWithStatusOne) {
  // The earlier log cannot be moved aside: its ".bak" name is a directory in use.
  write_file(dir / "TIDEWRIGHT.MLG", "earlier\n");
  write_file(dir / "TIDEWRIGHT.MLG.bak" / "inside", "x");
  EXPECT_EQ(run("/INPUT=job.inp /RUN-MODE=BATCH"), 1);
  EXPECT_EQ(read_text(dir / "TIDEWRIGHT.MLG"), "earlier\n");
  EXPECT_EQ(read_lines(dir / "err.txt").at(0), "Error: Error opening TIDEWRIGHT.MLG");
  EXPECT_FALSE(fs::exists(dir / "job.LOG"));  // the run went no further
}

}  // namespace
