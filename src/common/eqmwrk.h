// EQMWRK: the rocker coupling system and the impulse sums of the launch.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct EqmWrk {
  /// Rocker coupling system: rows and columns 1-12 the jacket's and the first
  /// barge's freedoms, 13 the rocker rotation.
  tw::Mat1<double> RKCPL = tw::Mat1<double>(13, 13);
  double RPRHS = 0.0;  ///< right-hand side of the rocker row
  /// IMPSUM(1..6, IS): impulse sum of structure IS in the energy and momentum trace.
  tw::Mat1<double> IMPSUM = tw::Mat1<double>(6, 3);
};

TW_DATA_AREA(EqmWrk, EQMWRK);
