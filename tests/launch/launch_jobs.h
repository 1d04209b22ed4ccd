// Running a LAUNCH job through the built program: the job's lines written
// as job.inp in the run folder, the program run on it with the test clock,
// and the print file and the trace file read back; the heave of structure 1
// from the integration trace.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace tw::test {

// The launch tests' own run of a job: in a namespace of its own, so that it
// can never be taken for the shared job run of tests/support/job_run.h,
// whose struct and function bear the same names.
inline namespace launch_jobs {

struct JobRun {
  std::vector<std::string> log, trace;
};

/// A card of the job: FMT (printf) with up to three reals.
inline std::string card(const char* fmt, double a = 0, double b = 0, double c = 0) {
  char s[96];
  std::snprintf(s, sizeof s, fmt, a, b, c);
  return s;
}

inline JobRun run_job(const RunDir& dir, const std::vector<std::string>& job) {
  std::string text;
  for (const std::string& l : job) text += l + "\n";
  dir.write("job.inp", text);
  RunOptions opt;
  opt.env = {{"TIDEWRIGHT_CLOCK", "20141216091011"}};
  opt.stdout_file = "stdout.txt";
  opt.stderr_file = "stderr.txt";
  EXPECT_EQ(dir.run({"/INPUT=job"}, opt).status, 0);
  return {dir.lines("job.LOG"), dir.lines("tidewright.dbg")};
}

}  // namespace launch_jobs

/// Component K (1..6) of structure 1's position at the end of every step
/// (the lines of the INTEG trace after an integration that leaves NBACK 0),
/// the start value first.
inline std::vector<double> position_of(const std::vector<std::string>& trace, int k, double start) {
  std::vector<double> v{start};
  for (std::size_t i = 0; i + 1 < trace.size(); ++i) {
    if (trace[i].rfind(" MOTION STRUCTURE 1 NBACK 0", 0) != 0) continue;
    std::istringstream in(trace[i + 1].substr(7));
    double x[6] = {};
    for (double& c : x) in >> c;
    v.push_back(x[k - 1]);
  }
  return v;
}

/// Heave of structure 1 at the end of every step, the start position first.
inline std::vector<double> heave_of(const std::vector<std::string>& trace, double z_start) {
  return position_of(trace, 3, z_start);
}

}  // namespace tw::test
