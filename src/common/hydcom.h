// HYDCOM: the hydrodynamic sums of the structure in hand, shared by the
// launch and the float analysis.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct HydCom {
  /// Added-mass sum of the structure, 6 x 6 about its centre of gravity in
  /// global axes (element routines and the radiation added mass; cleared by ZERACC).
  tw::Mat1<double> ADDM = tw::Mat1<double>(6, 6);
  /// Each structure's total mass matrix as handed to the equations of motion:
  /// rows 6 IS - 5 .. 6 IS hold structure IS's 6 x 6 block (leading dimension 18).
  tw::Mat1<double> STRMCP = tw::Mat1<double>(18, 6);

  // ---- Hydrostatic block of the float element sums ----
  // Words 1-10 describe the current element (stored, not summed), 11-16 are
  // the structure's waterplane sums, 17-18 belong to the centre-of-flotation
  // routine, 19-21 are the structure's buoyancy-moment sums.  ZERFRC clears
  // words 1-16 and 19-21.
  static constexpr int kElementWords = 10;  ///< FB, FB(y-ys), -FB(x-xs), FB zB, AW, AW y, AW x, Ixx+AW y2, Iyy+AW x2, Ixy-AW x y
  static constexpr int kFirstSum = 11;      ///< sums of words 5-10: 11 .. 16
  static constexpr int kFlotationCentre = 17;  ///< x, y of the centre of flotation (global): 17, 18
  static constexpr int kFirstMomentSum = 19;  ///< sums of words 2-4: 19 .. 21
  tw::Arr1<double> HYDBLK = tw::Arr1<double>(21);
};

TW_DATA_AREA(HydCom, HYDCOM);
