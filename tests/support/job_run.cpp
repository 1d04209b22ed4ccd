#include "support/job_run.h"

#include <filesystem>

namespace tw::test {

JobRun run_job(const RunDir& dir, const std::vector<std::string>& job) {
  std::string text;
  for (const std::string& l : job) text += l + "\n";
  dir.write("job.inp", text);
  // The trace file is opened as it stands: a run that traces less would leave the last run's lines behind.
  std::filesystem::remove(dir / "tidewright.dbg");
  RunOptions opt;
  opt.env = {{"TIDEWRIGHT_CLOCK", "20141216091011"}};
  opt.stdout_file = "stdout.txt";
  opt.stderr_file = "stderr.txt";
  EXPECT_EQ(dir.run({"/INPUT=job"}, opt).status, 0);
  JobRun r;
  r.log = dir.lines("job.LOG");
  r.trace = dir.lines("tidewright.dbg");
  auto count = [&](const std::string& label) {
    const std::vector<double> v = numbers_after(r.log, label);
    return v.empty() ? -1 : static_cast<int>(v[0]);
  };
  r.nwarn = count("  NO. OF WARNINGS =");
  r.nerr = count("  NO. OF ERRORS =");
  r.nfatal = count("  NO. OF FATAL ERRORS =");
  return r;
}

}  // namespace tw::test
