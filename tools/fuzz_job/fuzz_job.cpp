// libFuzzer driver of a whole job: one input text is written as job.inp in a
// scratch directory of its own and run through the shell start-up and the
// main program, as `tidewright /INPUT=job /RUN-MODE=BATCH` would run it:
// arguments, JOB card, control cards, deck sorting, decks 1-6, the mass
// summary and the end summary.  A crash, hang or sanitizer report it finds
// becomes a table case of tests/model/robustness_test.cpp.  A run that ends
// as an internal error (an exception other than the stop of a run) is a
// finding too: the driver aborts on it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/shell_start.h"

namespace {

/// The run folder of this fuzzer process, in TMPDIR (else /tmp), removed
/// with what is in it when the fuzzer ends.
std::filesystem::path scratch() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("tw_fuzz_job_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    static std::filesystem::path removed_at_exit;
    removed_at_exit = d;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removed_at_exit, ec);
    });
    ::setenv("TIDEWRIGHT_CLOCK", "20141216091011", 1);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The run works in the current directory; libFuzzer keeps its corpus and
  // artifacts relative to its own, which is restored after the run.
  static const std::filesystem::path home = std::filesystem::current_path();
  const auto dir = scratch();
  // Every run starts in an empty directory: no print file, log or work file of the last one.
  for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
  if (::chdir(dir.c_str()) != 0) return 0;
  if (FILE* f = std::fopen("job.inp", "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  // An internal error (an exception the run did not stop with) is a finding.
  const int status = tw::shell::run_in_process("/INPUT=job /RUN-MODE=BATCH");
  if (::chdir(home.c_str()) != 0) std::abort();
  if (status == tw::shell::INTERNAL_ERROR_STATUS) std::abort();
  return 0;
}
