// End to end: a normal run reaches the VOSK reader with its switch off.  With
// TRACE RDVOSK the trace file holds the reader's start line alone, and the
// model reports and the mass summary are those of the run without the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;

using tw::test::read_lines;

/// The print file from the coordinate report to the run's counts.
std::vector<std::string> model_and_mass(const std::vector<std::string>& print) {
  const std::size_t a = tw::test::find_line(print, "C O O R D I N A T E    D A T A");
  const std::size_t b = tw::test::find_line(print, "NO. OF FATAL ERRORS", a == std::string::npos ? 0 : a);
  if (a == std::string::npos || b == std::string::npos) return {};
  return {print.begin() + static_cast<std::ptrdiff_t>(a), print.begin() + static_cast<std::ptrdiff_t>(b) + 1};
}

TEST(VoskRun, TraceShowsTheSwitchOffAndTheModelIsUnchanged) {
  if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
  const fs::path job = fs::path(TW_TEST_DATA) / "model" / "frame" / "frame.inp";
  std::vector<std::string> traced = read_lines(job);
  traced.insert(traced.begin() + 3, "TRACE RDVOSK  3");
  tw::test::RunOptions opt;
  opt.close_stdin = true;
  opt.stdout_file = "stdout.txt";
  opt.env = {{"TIDEWRIGHT_CLOCK", "20240101120000"}};

  tw::test::RunDir plain("vosk", "plain"), trace("vosk", "trace");
  tw::test::write_lines(plain / "frame.inp", read_lines(job));
  tw::test::write_lines(trace / "frame.inp", traced);
  ASSERT_EQ(plain.run({"/INPUT=frame.inp", "/RUN-MODE=BATCH"}, opt).status, 0);
  ASSERT_EQ(trace.run({"/INPUT=frame.inp", "/RUN-MODE=BATCH"}, opt).status, 0);

  EXPECT_EQ(trace.lines("tidewright.dbg"), (std::vector<std::string>{" STARTING RDVOSK ROUTINE    SWITCH =  0"}));
  const std::vector<std::string> p = plain.lines("frame.LOG"), t = trace.lines("frame.LOG");
  EXPECT_EQ(tw::test::count_lines_with(t, "VOSK"), 0);
  const std::vector<std::string> want = model_and_mass(p);
  ASSERT_FALSE(want.empty());
  EXPECT_TRUE(tw::test::same_lines(model_and_mass(t), want, "model reports and mass summary"));
  EXPECT_EQ(t.back(), " *** TIDEWRIGHT ENDED - OK ***");
}

}  // namespace
