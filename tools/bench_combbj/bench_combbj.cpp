// Benchmark of the barge and jacket combination (COMBBJ): the cost should
// grow with nodes plus elements (one pass over each body's elements, the
// mark table, no searches).  Builds models of growing size, half jacket
// tubes and half barge point masses, up to the 40,000 nodes of the node
// table, and prints the time per node and element.  Run by hand (run.sh),
// not by CI.
#include <chrono>
#include <cstdio>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "decks/float_decks.h"
#include "launch/structure_axes.h"

namespace {

/// A jacket chain of tubes over the first half of NNODE nodes (each node in
/// two tubes) and a barge point mass on each node of the second half.
void build(int nnode) {
  tw::reset_all_areas();
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int is = 1; is <= 2; ++is) {
    tw::launch::set_tmat(is, identity);
    STSCOM.STRMAS(is) = 1.0e3 * is;
  }
  STSCOM.STSPOS(1, 1) = 10.0;
  STSCOM.NSTRUC = 2;
  SIZCOM.NNODE = nnode;
  for (int n = 1; n <= nnode; ++n) {
    NODCOM.NODNUM(n) = n;
    NODCOM.NODX(n) = n;
  }
  const int half = nnode / 2;
  int e = 0;
  for (int n = 1; n < half; ++n) {
    ++e;
    ELMCOM.ELMTOP(1, e) = n;
    ELMCOM.ELMTOP(2, e) = n + 1;
    ELMCOM.ELMTOP(6, e) = ELT_TUBE;
  }
  STSCOM.NELSTR(1) = e;
  for (int n = half + 1; n <= nnode; ++n) {
    ++e;
    ELMCOM.ELMTOP(1, e) = n;
    ELMCOM.ELMTOP(6, e) = ELT_PMAS;
  }
  STSCOM.NELSTR(2) = e - STSCOM.NELSTR(1);
  STSCOM.NELSTR(4) = SIZCOM.NELEM = e;
}

}  // namespace

int main() {
  const int repeats = 20;
  for (int nnode : {5000, 10000, 20000, 39990}) {
    double us = 0.0;
    for (int r = 0; r < repeats; ++r) {
      build(nnode);
      const auto t0 = std::chrono::steady_clock::now();
      COMBBJ();
      const auto t1 = std::chrono::steady_clock::now();
      us += std::chrono::duration<double, std::micro>(t1 - t0).count();
    }
    us /= repeats;
    const int items = nnode + SIZCOM.NELEM;
    std::printf("%6d nodes, %6d elements: %10.1f us, %7.4f us per node and element\n", nnode, SIZCOM.NELEM, us,
                us / items);
  }
  return 0;
}
