// FLTCOM: the float state shared by the equilibrium iteration of the FLOAT
// analysis.
//
// Six-vectors and 6 x 6 blocks of a structure are in the freedom order surge,
// sway, heave, roll, pitch, yaw about its reference position; matrices are
// column-major.  The other members of the float state join in their own
// marked blocks as the float analysis is built.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct FltCom {
  static constexpr int MAXSTR = 3;  ///< structures

  // ---- Load-dependent stiffness terms (the hydrostatics and the crane routine add) ----
  /// STFNSY(i, j, IS): the non-symmetric stiffness terms of structure IS that
  /// depend on the loads: the yaw coupling of the buoyancy and, in the
  /// rotation block, the -[F]x[r]x terms of the crane lines (force F at arm r
  /// from the reference position).  The float driver clears them at the start
  /// of each structure in every iteration.
  tw::Arr3<double> STFNSY = tw::Arr3<double>(6, 6, MAXSTR);
};

TW_DATA_AREA(FltCom, FLTCOM);
