// ITLCOM: the iteration limits of the FLOAT deck 8, which the equilibrium
// iteration reads.
//
// One column per structure 1-3, one row per freedom (surge, sway, heave,
// roll, pitch, yaw); translations in the length unit, rotations in radians.
// The deck reader sets the defaults before it reads its header, so they hold
// for a job without deck 8 too.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct ItlCom {
  static constexpr int MAXSTR = 3;  ///< structures with limits

  // ---- FLOAT deck 8: iteration limits ----
  /// AMAXMV(k, s): largest movement of freedom k of structure s in one
  /// iteration (MMVE); default the smallest radius of gyration for the
  /// translations and 0.025, 0.025, 0.04 rad for the rotations.
  tw::Mat1<double> AMAXMV = tw::Mat1<double>(6, MAXSTR);
  /// AMAXER(k, s): movement allowed at convergence (MERR; the float
  /// iteration's ERMAX); default 0.02 x 9.81 / GRAV and 0.001 rad.
  tw::Mat1<double> AMAXER = tw::Mat1<double>(6, MAXSTR);
  int32_t MAXNIT = 0;  ///< iterations allowed per increment (MXNI); default 100
};

TW_DATA_AREA(ItlCom, ITLCOM);
