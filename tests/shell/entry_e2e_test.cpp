// The built program started as a user starts it: arguments split by the
// shell, the run in a temporary directory, standard output and the exit
// status checked.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;
  std::string out;
};

std::string shell_quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
    dir_ = fs::temp_directory_path() /
           ("tw_entry_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  RunResult run(const std::vector<std::string>& args) {
    std::string cmd = "cd " + shell_quote(dir_.string()) + " && " + shell_quote(TW_EXE);
    for (const std::string& a : args) cmd += " " + shell_quote(a);
    cmd += " 2>/dev/null </dev/null";
    RunResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int w = ::pclose(p);
    r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    return r;
  }
  fs::path dir_;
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
  std::ofstream(dir_ / "args.txt") << "[Other]\n/MODE=m\n[TIDEWRIGHT]\nVTFILE=anim\n/INPUT=fromfile\n";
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
