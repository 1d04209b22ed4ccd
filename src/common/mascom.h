// MASCOM: the accumulators of the mass summary for the structure in hand.
//
// The per-type mass routines add each element's mass, displaced water (as a
// mass of water, volume x RHOW), first moments and inertia to these sums; the
// mass summary clears them at the start of each structure and the rocker
// set-up of the launch analysis clears them for each rocker arm.  Masses in
// the run's mass unit, lengths in its length unit.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct MasCom {
  // ---- Element detail record (the detail print) ----
  tw::Arr1<double> DETSEC = tw::Arr1<double>(3);     ///< D1, D2 (diameter or area, thickness), D3 (> 0.9: flooded)
  tw::Arr1<double> DETLEN = tw::Arr1<double>(3);     ///< L1, L2 (the two end values), L3 (the length)
  double DETMAS = 0.0;                               ///< the element's mass
  double DETDIS = 0.0;                               ///< the element's displaced-water mass
  tw::Arr1<double> DETINR = tw::Arr1<double>(3);     ///< moments of inertia: axial, two transverse
  double DETCD = 0.0;                                ///< drag coefficient CD
  double DETCA = 0.0;                                ///< added-mass coefficient CA
  tw::Mat1<double> DETXYZ = tw::Mat1<double>(3, 4);  ///< DETXYZ(1..3, k): coordinates of node (or end) k

  // ---- Sums of the structure ----
  tw::Arr1<double> DISPT = tw::Arr1<double>(14);  ///< DISPT(t): displaced-water mass of element type t
  tw::Arr1<double> MASST = tw::Arr1<double>(14);  ///< MASST(t): mass of element type t
  tw::Arr1<double> AFM = tw::Arr1<double>(3);     ///< first moments of mass: sum m x, sum m y, sum m z
  tw::Arr1<double> DFM = tw::Arr1<double>(3);     ///< first moments of displaced water: sum d x, sum d y, sum d z
  /// Inertia about the global origin XX, XY, XZ, YY, YZ, ZZ: diagonal terms
  /// sum m (y^2 + z^2) etc., product terms negative (XY = - sum m x y), each
  /// with the elements' own inertia added in the same convention.
  tw::Arr1<double> ASM = tw::Arr1<double>(6);

  // ---- Run state ----
  int32_t LOGCUT = 0;  ///< 1 once the endcut warning table heading is on the message log
  int32_t LOGECC = 0;  ///< 1 once the eccentricity warning table heading is on the message log
};

TW_DATA_AREA(MasCom, MASCOM);
