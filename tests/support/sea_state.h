// Waves of the tests' runs set straight into the wave data, as deck 15
// would leave them.
#pragma once

#include <cmath>

#include "common/phycom.h"
#include "common/wavcom.h"

namespace tw::test {

/// One deep-water wave of amplitude A and period T heading along x, its
/// crest over x = 0 at time 0: frequency w = 2 pi / T, number w^2 / GRAV.
inline void one_deep_wave(double a, double period) {
  const double w = 2.0 * M_PI / period, k = w * w / PHYCOM.GRAV;
  WAVCOM.NWAVE = 1;
  WAVCOM.WAVAMP(1) = a;
  WAVCOM.WAVPRD(1) = period;
  WAVCOM.WAVFRQ(1) = w;
  WAVCOM.WAVNUM(1) = k;
  WAVCOM.WAVLEN(1) = 2.0 * M_PI / k;
}

}  // namespace tw::test
