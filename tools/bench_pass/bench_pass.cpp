// Benchmark of the rigid-body machine of a launch pass: summation, solve and
// integration should cost a fixed amount per structure and pass.  Runs the
// step loop for one, two and three free bodies and prints the time per
// structure and pass.  Run by hand (run.sh), not by CI.
#include <chrono>
#include <cstdio>

#include "common/area.h"
#include "common/lstcom.h"
#include "common/runcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "decks/options.h"
#include "launch/launch.h"

int main() {
  const int steps = 200000;
  for (int nstruc = 1; nstruc <= 3; ++nstruc) {
    tw::reset_all_areas();
    optflg(OPT_CGAS) = 1;
    STSCOM.NSTRUC = nstruc;
    for (int is = 1; is <= nstruc; ++is) {
      STSCOM.STRMAS(is) = 1.0e3 * is;
      const double inr[6] = {4.0e4, -6.0e3, 2.0e3, 7.0e4, -4.0e3, 9.0e4};
      for (int k = 1; k <= 6; ++k) STSCOM.STRINR(k, is) = inr[k - 1];
      LSTCOM.STRAX1(1, is) = LSTCOM.STRAX2(2, is) = LSTCOM.STRAX3(3, is) = 1.0;
      STSCOM.STSVEL(1, is) = 5.0;
      STSCOM.STSVEL(6, is) = 0.05;
    }
    LSTCOM.INTSCH = 1;
    LSTCOM.DT.fill(0.01);
    TIMCOM.TSTCNT(1) = steps;
    TIMCOM.TSTSIZ(1) = 0.01;
    STPCOM.NSTEP = steps;
    STPCOM.ITIME = 1;
    const auto t0 = std::chrono::steady_clock::now();
    MDYNAM();
    const auto t1 = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
    std::printf("%d structure(s): %8.3f us per pass, %8.3f us per structure and pass\n", nstruc, us / (2.0 * steps),
                us / (2.0 * steps * nstruc));
  }
  return 0;
}
