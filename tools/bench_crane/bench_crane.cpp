// Benchmark of CCRANE: the time per line and call for crane-hook sequences
// of 10 to 500 lines (elastic lines, winch cables and, every twenty lines, a
// four-leg sling whose hook is iterated), on one structure.  A constant time
// per line shows a cost linear in the lines of a sequence.  Run by hand
// (run.sh), not by CI.
//
//   bench_crane [lines...]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/area.h"
#include "common/crncom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "launch/crane.h"

namespace {

using Clock = std::chrono::steady_clock;

// One structure with a node per line on a 10 x 10 grid; LINES lines in
// sequence 1, each from its node to a point above it.
void sequence(int lines) {
  tw::reset_all_areas();
  RUNCOM.IPROG = 1;
  STSCOM.NSTRUC = 1;
  STSCOM.STRMAS(1) = 1.0e6;
  LSTCOM.STRAX1(1, 1) = LSTCOM.STRAX2(2, 1) = LSTCOM.STRAX3(3, 1) = 1.0;
  CRNCOM.NCRSEQ = 1;
  CRNCOM.LINFST(1) = 1;
  for (int l = 1; l <= lines; ++l) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = n;
    NODCOM.NODX(n) = (l - 1) % 10;
    NODCOM.NODY(n) = ((l - 1) / 10) % 10;
    NODCOM.NODZ(n) = 0.0;
    ++CRNCOM.NCRLIN;
    ++CRNCOM.LINSEQ(1);
    const int pos = (l - 1) % 20;  // lines 17-20 of every twenty: a sling of four legs
    const bool leg = pos >= 16;
    CRNCOM.LINTYP(l) = leg || pos % 2 == 0 ? 3 : 2;
    CRNCOM.LINIDX(1, l) = 1;
    CRNCOM.LINIDX(2, l) = n;
    CRNCOM.LINIDX(6, l) = leg ? 4 : 1;
    CRNCOM.LINIDX(7, l) = leg ? (l + 3) / 20 : 0;
    CRNCOM.LINVAL(1, l) = leg ? 1.0e5 : 1.0e4;
    CRNCOM.LINVAL(2, l) = 9.0;
    CRNCOM.LINVAL(3, l) = NODCOM.NODX(n);
    CRNCOM.LINVAL(4, l) = NODCOM.NODY(n);
    CRNCOM.LINVAL(5, l) = 10.0;
    CRNCOM.LINVAL(6, l) = leg ? 2.0e5 : 0.0;
    CRNCOM.LINVAL(9, l) = leg ? 1.0 : 0.0;
  }
}

double seconds_per_line_call(int lines) {
  sequence(lines);
  const int calls = std::max(200, 200000 / lines);
  const auto t0 = Clock::now();
  for (int c = 0; c < calls; ++c) CCRANE(1, 1, c);
  return std::chrono::duration<double>(Clock::now() - t0).count() / (double(calls) * lines);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> lines;
  for (int i = 1; i < argc; ++i) lines.push_back(std::atoi(argv[i]));
  if (lines.empty()) lines = {20, 50, 100, 200, 500};
  std::printf("%8s %16s\n", "lines", "ns/line-call");
  for (int l : lines) std::printf("%8d %16.1f\n", l, 1.0e9 * seconds_per_line_call(l));
  return 0;
}
