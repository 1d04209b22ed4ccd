// Benchmark of reading a model: jobs of about 1000, 10000 and 40000 nodes
// (the last at the node limit, 39991) are generated and run in this process
// as the program runs them (arguments, card front end, deck sorting, decks
// 1-6 with their checks and prints, the mass summary, the end summary), and
// the time per node of each is printed.  Reading is linear in the model's
// size when the largest time per node is below twice the smallest; the
// program says so and ends with status 0, else with status 1.
//
// The model: nodes on a line, a tube between each pair of neighbours (every
// tube has its own pair of nodes, so the mass summary looks each one up),
// one material, one geometry.  The runs work in a folder of TMPDIR (else
// /tmp), removed at the end.
//
// Usage: model_read [repeats]   (each size is run REPEATS times, the fastest
// run counts; default 3)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/shell_start.h"

namespace fs = std::filesystem;

namespace {

/// The comma-form job of NODES nodes and NODES - 1 tubes.
std::string model_job(int nodes) {
  std::string j = "JOB,LAUNCH,METRIC\nTITLE MODEL READ BENCHMARK\nOPTIONS,DATA,END\n";
  j.reserve(static_cast<std::size_t>(nodes) * 60);
  for (int n = 1; n <= nodes; ++n) j += "NODE," + std::to_string(n) + "," + std::to_string(n) + ".0,0.0,-10.0\n";
  for (int e = 1; e < nodes; ++e)
    j += "STRE,TUBE," + std::to_string(e) + "," + std::to_string(e) + "," + std::to_string(e + 1) + ",,1,1\n";
  j += "MATE,1,1000.0\nGEOM,TUBE,1,0.5,0.01\nTIME,0.10,100\n";
  return j;
}

/// One whole run of job.inp in the current folder, in this process.
void run_job() { tw::shell::run_in_process("/INPUT=job /RUN-MODE=BATCH"); }

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const fs::path home = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("tw_bench_model_read_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  ::setenv("TIDEWRIGHT_CLOCK", "20141216091011", 1);

  const int sizes[] = {1000, 10000, 39991};
  std::vector<double> per_node;
  std::printf("%10s %12s %16s\n", "nodes", "seconds", "microseconds/node");
  for (int nodes : sizes) {
    std::ofstream(dir / "job.inp", std::ios::binary) << model_job(nodes);
    double best = 1e30;
    for (int r = 0; r < repeats; ++r) {
      const auto t0 = std::chrono::steady_clock::now();
      run_job();
      const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
      best = std::min(best, dt.count());
    }
    per_node.push_back(best / nodes * 1e6);
    std::printf("%10d %12.4f %16.3f\n", nodes, best, per_node.back());
  }
  fs::current_path(home);
  std::error_code ec;
  fs::remove_all(dir, ec);

  const double ratio = *std::max_element(per_node.begin(), per_node.end()) /
                       *std::min_element(per_node.begin(), per_node.end());
  const bool linear = ratio < 2.0;
  std::printf("largest / smallest time per node = %.3f: %s\n", ratio,
              linear ? "linear in the model's size" : "NOT linear in the model's size");
  return linear ? 0 : 1;
}
