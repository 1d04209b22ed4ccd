// Benchmark of the fluid-ballast tables and the print-node page: PRLBAL and
// PRFBAL should take time in proportion to the members they list (one pass
// over the member record per table, the element on two nodes answered by
// table), PRUNOD in proportion to its nodes.  Builds jackets of 125 to 500
// flooded tubes, each on a model leg of its own with end cuts, 40
// free-flooding legs and 70 print nodes, and prints the time per member.
// Run by hand (run.sh), not by CI; ends with status 1 when the largest time
// per member is twice the smallest or more.
#include <chrono>
#include <cstdio>
#include <string>

#include "common/area.h"
#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/summaries.h"
#include "framework/units.h"

namespace {

/// N legs 20 high at x = 1..N, each flooded by a member of deck 13.
void build(int n) {
  tw::reset_all_areas();
  tw::units::OpenMode m;
  m.disposition = tw::units::OpenMode::Disposition::New;
  tw::units::open(UNITCOM.NPRT, "/dev/null", m);
  STSCOM.NSTRUC = 1;
  for (int i = 1; i <= 3; ++i) {
    LSTCOM.STRAX1(i, 1) = i == 1;
    LSTCOM.STRAX2(i, 1) = i == 2;
    LSTCOM.STRAX3(i, 1) = i == 3;
  }
  SIZCOM.NGEOM = 1;
  GEOCOM.GEONUM(1) = 1;
  GEOCOM.GEOTYP(1) = ELT_TUBE;
  GEOCOM.GEOPAR(1, 1) = 1.0;
  GEOCOM.GEOPAR(1, 2) = 0.05;
  GEOCOM.GEOPAR(1, 4) = 0.5;
  GEOCOM.GEOPAR(1, 5) = 1.0;
  SIZCOM.NMATE = 1;
  MATCOM.MATNUM(1) = 1;
  MATCOM.MATVAL(1) = 1025.0;
  for (int k = 1; k <= n; ++k) {
    for (int j = 0; j < 2; ++j) {
      const int node = 2 * k - 1 + j;
      NODCOM.NODNUM(node) = node;
      NODCOM.NODX(node) = k;
      NODCOM.NODZ(node) = j == 0 ? -20.0 : 0.0;
    }
    for (int e : {k, n + k}) {
      ELMCOM.ELMNUM(e) = e;
      ELMCOM.ELMTOP(1, e) = 2 * k - 1;
      ELMCOM.ELMTOP(2, e) = 2 * k;
      ELMCOM.ELMTOP(4, e) = 1;
      ELMCOM.ELMTOP(5, e) = 1;
      ELMCOM.ELMTOP(6, e) = e == k ? ELT_TUBE : ELT_ETUB;
    }
    ELMCOM.ELMTOP(3, n + k) = k;
    D13COM.MEMELM(k) = n + k;
    D13COM.MEMSEQ(k) = 1;
    D13COM.MEMSTR(k) = 1;
    FLOCOM.FLDPCT(k) = 50.0;
  }
  SIZCOM.NNODE = 2 * n;
  STSCOM.NELSTR(1) = STSCOM.NELSTR(4) = n;
  SIZCOM.NELEM = 2 * n;
  D13COM.NFLEL1 = n + 1;
  FSQCOM.NOFSEQ = 1;
  FSQCOM.NFSEQ(1, 1) = n;
  FSQCOM.NFREFL(1) = FsqCom::MAXFRE;
  for (int k = 1; k <= FsqCom::MAXFRE; ++k) FSQCOM.IFREFL(k, 1) = k;
  for (int k = 1; k <= StpCom::MAXPRN; ++k) {
    STPCOM.PRNSTR(k) = 1;
    STPCOM.PRNIDX(k) = k;
  }
}

/// Microseconds of one call of ROUTINE on a jacket of N members, the best of REPEATS.
double time_of(void (*routine)(), int n, int module, int repeats) {
  double best = 1e300;
  for (int r = 0; r < repeats; ++r) {
    build(n);
    RUNCOM.IPROG = module;
    const auto t0 = std::chrono::steady_clock::now();
    routine();
    const auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count());
    tw::units::close_all();
  }
  return best;
}

}  // namespace

int main() {
  const int repeats = 10;
  double lo = 1e300, hi = 0.0;
  for (int n : {125, 250, 500}) {
    const double l = time_of(PRLBAL, n, 1, repeats), f = time_of(PRFBAL, n, 2, repeats);
    const int rows = n + FsqCom::MAXFRE;
    std::printf("%4d members: PRLBAL %9.1f us (%6.3f us per row), PRFBAL %9.1f us (%6.3f us per row)\n", n, l,
                l / rows, f, f / rows);
    for (double per : {l / rows, f / rows}) {
      lo = std::min(lo, per);
      hi = std::max(hi, per);
    }
  }
  std::printf("  70 print nodes: PRUNOD %9.1f us\n", time_of(PRUNOD, 125, 1, repeats));
  return hi < 2.0 * lo ? 0 : 1;
}
