// The built program started as a user starts it: arguments split by the
// shell, the run in a temporary directory, standard output and the exit
// status checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;

using tw::test::RunResult;

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
  }
  /// Runs the program with ARGS, each one argument; standard input closed,
  /// standard error dropped, standard output kept.
  RunResult run(const std::vector<std::string>& args) {
    tw::test::RunOptions opt;
    opt.close_stdin = true;
    return dir_.run(args, opt);
  }
  tw::test::RunDir dir_{"entry"};
};

bool starts_with(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

TEST_F(EntryTest, ArgInfoAllListsTheStoredValues) {
  const RunResult r = run({"/ARGINFO=ALL", "/INPUT=job", "/OUTPUT=x.out"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(starts_with(r.out,
                          "     /INPUT-FILE = job\n"
                          "     /OUTPUT = x.out\n"
                          "     /HWND = (Not specified)\n"
                          "     /HINST = (Not specified)\n"))
      << r.out;
}

TEST_F(EntryTest, MissingValueAtTheEndOfTheLine) {
  const RunResult r = run({"/INPUT=job", "/X="});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(starts_with(r.out,
                          "Cmd.Line: Missing value after /X= \n"
                          "Cmd.Line: 1 error in parsing of command line arguments.\n"))
      << r.out;
}

TEST_F(EntryTest, PathsWithSlashesAndBlanksArriveWhole) {
  const std::string path = (dir_ / "my job.inp").string();
  const RunResult r = run({"/ARGINFO=ALL", "/INPUT=" + path});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(starts_with(r.out, "     /INPUT-FILE = " + path + "\n")) << r.out;
}

TEST_F(EntryTest, ArgumentFileSectionOfTheProgram) {
  dir_.write("args.txt", "[Other]\n/MODE=m\n[TIDEWRIGHT]\nVTFILE=anim\n/INPUT=fromfile\n");
  const RunResult r = run({"/ARGINFO=ALL", "/INPUT=job", "/ARGFILE=args.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(starts_with(r.out,
                          "     /INPUT-FILE = job\n"
                          "     /ARGFILE = args.txt\n"
                          "Reading arg. file:  args.txt \n"
                          "     /VTFILE = anim\n"
                          "     /HWND = (Not specified)\n"))
      << r.out;
}

TEST_F(EntryTest, NoArgumentsAndBatchModeEndWithStatusZero) {
  EXPECT_EQ(run({}).status, 0);
  const RunResult r = run({"/RUN-MODE=BATCH", "/ARGINFO=NONE", "/X="});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.find("Cmd.Line"), std::string::npos) << r.out;
}

}  // namespace
