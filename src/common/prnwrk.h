// PRNWRK: the print work area of the element diagnostics.
//
// The element diagnostics (DUMP) keep here what they print and the running
// sum of the loads moved to the rocker pin; the tube load output leaves
// three six-vectors here for them.  Six-vectors are Fx, Fy, Fz, Mx, My, Mz.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct PrnWrk {
  // ---- Element diagnostics ----
  /// DMOTN(., k): the motion rows printed, k = 1 position, 2 velocity, 3
  /// acceleration of the structure (rotations in degrees), 4 the acceleration
  /// of the rocker pin as a point of the structure followed by the structure's
  /// angular acceleration (rad/s2), zero after separation.
  tw::Mat1<double> DMOTN = tw::Mat1<double>(6, 4);
  /// DPINLD(., k): the element's hydrostatic, drag, slam, centrifugal and
  /// inertia loads (k = 1..5) moved to the rocker pin, in rocker-pin axes.
  tw::Mat1<double> DPINLD = tw::Mat1<double>(6, 5);
  /// Sum of DPINLD over the elements printed since element 1 (rocker-pin axes).
  tw::Arr1<double> TOTEX = tw::Arr1<double>(6);

  // ---- Left by the tube load output ----
  tw::Arr1<double> GYRO = tw::Arr1<double>(6);    ///< gyroscopic load of the element (GYRO)
  tw::Arr1<double> MASSA = tw::Arr1<double>(6);   ///< mass times acceleration of the element (MASS*A)
  tw::Arr1<double> TOTINR = tw::Arr1<double>(6);  ///< total inertia load, global about the structure's position
};

TW_DATA_AREA(PrnWrk, PRNWRK);
