// Test plumbing shared by the tests that run on files: a fresh temporary
// folder per test, reading and writing its files, running the built program
// in it, and comparing lines with the first difference reported.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw::test {

namespace fs = std::filesystem;

/// Every line of a file, without its '\n' (a '\r' stays); empty when the file is missing.
std::vector<std::string> read_lines(const fs::path& p);
/// The whole file as it stands; empty when it is missing.
std::string read_text(const fs::path& p);
/// Writes TEXT as it stands (binary), creating the parent folders.
void write_file(const fs::path& p, std::string_view text);
/// Writes each of LINES followed by '\n', creating the parent folders.
void write_lines(const fs::path& p, const std::vector<std::string>& lines);

/// Number of LINES that contain TEXT.
int count_lines_with(const std::vector<std::string>& lines, std::string_view text);
/// Index of the first of LINES from FROM on that contains TEXT; npos when none.
std::size_t find_line(const std::vector<std::string>& lines, std::string_view text, std::size_t from = 0);
/// The numbers after LABEL on the first of LINES that holds it, with '=' and
/// the axis letters X, Y, Z read as blanks (" = X 1.0 Y 2.0"); empty when no line holds it.
std::vector<double> numbers_after(const std::vector<std::string>& lines, std::string_view label);
/// The last N of LINES (all of them when there are fewer).
std::vector<std::string> last_lines(const std::vector<std::string>& lines, std::size_t n);

/// Success when GOT and WANT hold the same lines; otherwise a failure naming
/// WHAT and the first differing line by its one-based number (a line beyond
/// the end of one side shows as "<missing>"). Use as
/// EXPECT_TRUE(same_lines(got, want, "inp_echo.txt")).
::testing::AssertionResult same_lines(const std::vector<std::string>& got, const std::vector<std::string>& want,
                                      std::string_view what = "lines");

/// How a program is started by run_program.
struct RunOptions {
  /// Variables set for the program only, on top of the test's environment.
  std::vector<std::pair<std::string, std::string>> env;
  /// Standard input from /dev/null instead of the test's own.
  bool close_stdin = false;
  /// Working folder relative to the run folder ("" = the run folder itself).
  std::string cwd;
  /// File of the run folder that takes standard output; "" keeps it in RunResult::out.
  std::string stdout_file;
  /// File of the run folder that takes standard error; "" discards it.
  std::string stderr_file;
};

struct RunResult {
  int status = -1;  ///< exit status; -1 when the program did not end normally
  int signal = 0;   ///< the signal that ended it, 0 when none did
  long max_rss_kb = 0;  ///< its peak resident memory in kilobytes
  std::string out;  ///< standard output, when not sent to a file
};

/// A program started by start_program, not yet waited for.
struct Started {
  int pid = -1;  ///< its process id; -1 when it could not be started
};

/// The built program TW_EXE; empty when it was not built.
const std::string& program_path();

/// Runs PROGRAM (default: the built tidewright) with ARGS, each passed as one
/// argument, in folder DIR.
RunResult run_program(const fs::path& dir, const std::vector<std::string>& args, const RunOptions& opt = {},
                      const std::string& program = program_path());

/// Starts PROGRAM as run_program does and returns at once; its standard
/// output goes to OPT.stdout_file ("stdout.txt" when none is named).
Started start_program(const fs::path& dir, const std::vector<std::string>& args, RunOptions opt = {},
                      const std::string& program = program_path());
/// Waits for a started program to end.
RunResult wait_program(const Started& started);

/// ARGS split at blanks, as a shell splits an argument line without quotes.
std::vector<std::string> split_args(std::string_view args);

/// A fresh temporary folder for one test, named from PREFIX, the process id,
/// the test's name and TAG (the tests of one process run one after another),
/// removed with what is in it when the RunDir ends, unless the variable
/// TW_KEEP is set. With ENTER the process works in the folder while the
/// RunDir lives and goes back to where it was.
class RunDir {
 public:
  explicit RunDir(std::string_view prefix, std::string_view tag = {}, bool enter = false);
  RunDir(RunDir&& other) noexcept;
  RunDir& operator=(RunDir&&) = delete;
  RunDir(const RunDir&) = delete;
  RunDir& operator=(const RunDir&) = delete;
  ~RunDir();

  const fs::path& path() const { return path_; }
  operator const fs::path&() const { return path_; }
  fs::path operator/(const fs::path& name) const { return path_ / name; }
  std::string string() const { return path_.string(); }

  void write(const fs::path& name, std::string_view text) const { write_file(path_ / name, text); }
  std::vector<std::string> lines(const fs::path& name) const { return read_lines(path_ / name); }
  std::string text(const fs::path& name) const { return read_text(path_ / name); }
  bool exists(const fs::path& name) const { return fs::exists(path_ / name); }

  /// Runs the built program with ARGS in this folder.
  RunResult run(const std::vector<std::string>& args, const RunOptions& opt = {}) const {
    return run_program(path_, args, opt);
  }

 private:
  fs::path path_;
  fs::path back_;  // where the process worked before, when entered
};

}  // namespace tw::test
