// ELMWRK: the work area of the element in hand.
//
// The element routines of one element (hydrostatics, kinematics, Morison
// loads, summation, load output) hand their results on through this area in
// that fixed order; nothing in it survives from one element to the next
// except what the element's hydrostatic routine sets first.  Coordinates in
// the run's length unit, global axes x and y horizontal and z up from the
// still-water level; force six-vectors are Fx, Fy, Fz, Mx, My, Mz.  The
// suffix G marks global axes about the structure's reference point, L the
// element's local axes at its lower end.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct ElmWrk {
  tw::Arr1<double> TRIWRK = tw::Arr1<double>(3);  ///< leading values, private to the triangle routines
  /// Global x, y, z of up to four element nodes; for a TUBE the member record
  /// MEMB: end 1 (1-3) and end 2 (4-6) after end cuts or eccentricities (z
  /// from the local water surface when there are waves), D, t, the flooded
  /// value, the two end cuts and the length between the cut ends.
  tw::Arr1<double> XN = tw::Arr1<double>(12);
  double WMASS = 0.0;  ///< tube: RHOW PI/4 D**2 LEN, the water of the whole member as a solid cylinder (no factor)
  double ETAC = 0.0;   ///< local water surface above still water at the element centre (0 without waves)
  tw::Arr1<double> RCG = tw::Arr1<double>(3);    ///< lower end to the structure's reference point, true z
  tw::Arr1<double> ASTR = tw::Arr1<double>(3);   ///< linear acceleration of the structure, global
  tw::Arr1<double> VWL = tw::Arr1<double>(3);    ///< wave particle velocity at the lower end, global
  tw::Arr1<double> VWU = tw::Arr1<double>(3);    ///< wave particle velocity at the upper end, global
  tw::Arr1<double> AWL = tw::Arr1<double>(3);    ///< wave particle acceleration at the lower end, global
  tw::Arr1<double> AWU = tw::Arr1<double>(3);    ///< wave particle acceleration at the upper end, global
  tw::Arr1<double> ALSTR = tw::Arr1<double>(3);  ///< angular acceleration of the structure
  tw::Arr1<double> SCRWRK = tw::Arr1<double>(45);  ///< work vectors of the load-output and summation routines
  tw::Mat1<double> ADDG = tw::Mat1<double>(6, 6);  ///< added-mass matrix, global about the reference point
  tw::Arr1<double> VEL1 = tw::Arr1<double>(3);  ///< water velocity relative to the element at its lower end, local
  /// Relative rotation of the water about the element, local: the relative
  /// velocity at axial distance s is VEL1 + VEL2 x (s, 0, 0).
  tw::Arr1<double> VEL2 = tw::Arr1<double>(3);
  /// Wave particle acceleration: local x, y, z at the lower end, then 0 and
  /// the changes of the local z and y components per unit length (-dz, dy).
  tw::Arr1<double> ACCL = tw::Arr1<double>(6);
  /// Global to local: row 1 the member axis (lower to upper end), row 2 the
  /// horizontal normal (-dy, dx, 0)/h ((0, 1, 0) when vertical), row 3 their cross product.
  tw::Mat1<double> TLOC = tw::Mat1<double>(3, 3);
  tw::Arr1<double> PANEL1 = tw::Arr1<double>(9);  ///< constants of the panel types (trapezoids, plates, discs)
  tw::Arr1<double> AWK1 = tw::Arr1<double>(3);    ///< wave particle acceleration of one wave at the first point
  tw::Arr1<double> AWK2 = tw::Arr1<double>(3);    ///< the same at the second point
  tw::Arr1<double> PANEL2 = tw::Arr1<double>(6);  ///< further constants of the panel types

  // ---- The element's force six-vectors, held contiguously in this order ----
  static constexpr int kHSTG = 1, kHSTL = 2, kDRGG = 3, kDRGL = 4, kSLMG = 5, kSLML = 6, kCFGG = 7, kAMIG = 8,
                       kAMIL = 9;
  /// Column k is one six-vector: HSTG, HSTL, DRGG, DRGL, SLMG, SLML, CFGG,
  /// AMIG, AMIL (the accessors below name them).
  tw::Mat1<double> ELMFRC = tw::Mat1<double>(6, 9);
  tw::Vec1<double> HSTG() { return ELMFRC.column(kHSTG); }  ///< hydrostatic, global
  tw::Vec1<double> HSTL() { return ELMFRC.column(kHSTL); }  ///< hydrostatic, local
  tw::Vec1<double> DRGG() { return ELMFRC.column(kDRGG); }  ///< drag, global
  tw::Vec1<double> DRGL() { return ELMFRC.column(kDRGL); }  ///< drag, local
  tw::Vec1<double> SLMG() { return ELMFRC.column(kSLMG); }  ///< slam, global
  tw::Vec1<double> SLML() { return ELMFRC.column(kSLML); }  ///< slam, local
  tw::Vec1<double> CFGG() { return ELMFRC.column(kCFGG); }  ///< centrifugal force of the added mass, global
  tw::Vec1<double> AMIG() { return ELMFRC.column(kAMIG); }  ///< added-mass inertia, global
  tw::Vec1<double> AMIL() { return ELMFRC.column(kAMIL); }  ///< added-mass inertia, local

  /// PEVAL(k, i): coordinate i of wave evaluation point k (tube: its two Gauss points).
  tw::Mat1<double> PEVAL = tw::Mat1<double>(2, 3);
  tw::Arr1<double> ENDSUM = tw::Arr1<double>(3);  ///< sum of end values inside the kinematics and summation routines
  tw::Arr1<double> ENDDIF = tw::Arr1<double>(3);  ///< difference of end values, the same routines
};

TW_DATA_AREA(ElmWrk, ELMWRK);
