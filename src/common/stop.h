// The end of a run.
//
// A routine that must end the process (the "stop" of a message routine that
// halts the run, EXITPG with a status) throws RunStop.  The program entry is
// the one place that catches it: it closes every unit and returns the status
// from main.  Library code never calls exit().
#pragma once

namespace tw {

struct RunStop {
  int status = 0;  ///< process exit status
};

/// Ends the run with the given status (0 for the plain "stop").
[[noreturn]] inline void stop_run(int status = 0) { throw RunStop{status}; }

}  // namespace tw
