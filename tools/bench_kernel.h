// The reference kernel of the benchmarks: y := A x for a 6 x 6 matrix, as the
// element routines do for every element; and the free structure that the
// element benchmarks load.  A benchmark divides its time per
// member by this one, measured in the same process, so that the ratio does not
// depend on the machine.
#pragma once

#include <chrono>
#include <cstdio>

#include "common/area.h"
#include "common/lstcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "decks/options.h"
#include "numerics/vecmat.h"

namespace tw::bench {

/// Seconds of one 6 x 6 matrix-vector product (MATVEC).
inline double kernel_seconds() {
  using Clock = std::chrono::steady_clock;
  double a[36], x[6], y[6];
  for (int k = 0; k < 36; ++k) a[k] = 1.0 + 1.0e-3 * k;
  for (int k = 0; k < 6; ++k) x[k] = 0.5 + k;
  const long reps = 20000000;
  double sink = 0.0;
  const auto t0 = Clock::now();
  for (long r = 0; r < reps; ++r) {
    x[r % 6] += 1.0e-12;  // keeps the product from being hoisted out of the loop
    MATVEC(a, x, y, 6);
    sink += y[r % 6];
  }
  const double s = std::chrono::duration<double>(Clock::now() - t0).count();
  if (sink == 42.0) std::printf(" ");  // uses the sums, so the loop is not dropped
  return s / reps;
}

/// All areas reset, then one structure of mass M free in the water at the
/// origin, unturned, integrated at its centre of gravity, with its element
/// loads at full factors and no mirrored halves.
inline void one_free_structure(double m) {
  tw::reset_all_areas();
  optflg(OPT_CGAS) = 1;
  optflg(OPT_STR1) = 1;
  TIMCOM.NCNPT = 0;
  STSCOM.NSTRUC = 1;
  STSCOM.ISYMX(1) = STSCOM.ISYMY(1) = 1;
  STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = STSCOM.HYDFAC(1) = 1.0;
  STSCOM.STRMAS(1) = m;
  LSTCOM.STRAX1(1, 1) = LSTCOM.STRAX2(2, 1) = LSTCOM.STRAX3(3, 1) = 1.0;
}

}  // namespace tw::bench
