// EQMCOM: the equations of motion of the launch.
//
// Variables 1 .. 6 NSTRUC of the launch system are the structures'
// accelerations, then 6 per hinge, then the rocker's angular acceleration;
// at most 30 unknowns.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct EqmCom {
  static constexpr int MAXEQN = 30;  ///< largest launch system
  tw::Mat1<double> EQMLHS = tw::Mat1<double>(MAXEQN, MAXEQN);  ///< launch system matrix (leading dimension 30)
  tw::Arr1<double> EQMRHS = tw::Arr1<double>(MAXEQN);          ///< its right-hand side, the solution after SOLVEG
  /// Structure equation matrix (leading dimension 18): block (IS, IS) the
  /// total mass matrix of structure IS.  The float analysis keeps its global
  /// stiffness GLSTF in this same storage.
  tw::Mat1<double> STRLHS = tw::Mat1<double>(18, 18);
};

TW_DATA_AREA(EqmCom, EQMCOM);
