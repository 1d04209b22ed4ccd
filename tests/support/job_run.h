// One run of the built program on a job given as card lines, in a test's run
// folder: the print file, the trace file and the three counts of the end
// summary.
#pragma once

#include <string>
#include <vector>

#include "support/run_dir.h"

namespace tw::test {

struct JobRun {
  std::vector<std::string> log;    ///< the print file job.LOG
  std::vector<std::string> trace;  ///< the trace file (empty when the run traced nothing)
  int nwarn = -1, nerr = -1, nfatal = -1;  ///< the end summary's counts; -1 when it is missing
  /// Number of print lines that contain TEXT.
  int count(const std::string& text) const { return count_lines_with(log, text); }
};

/// Writes JOB as job.inp in DIR and runs the program on it with the clock
/// set (so that page headers compare), expecting exit status 0.  The trace
/// file of an earlier run in DIR is removed first.
JobRun run_job(const RunDir& dir, const std::vector<std::string>& job);

}  // namespace tw::test
