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
  static constexpr int MAXREC = 200;  ///< increments of a run kept in the per-increment tables

  // ---- Structure results of the hydrostatics and the iteration state ----
  /// Hydrostatic stiffness of the structure in hand about its position
  /// (force per length, moment per radian); CALHST clears it at each call.
  tw::Mat1<double> HYDSTF = tw::Mat1<double>(6, 6);
  double AVOL = 0.0;  ///< displaced volume, vertical hydrostatic force / (RHOW GRAV)
  double SVOL = 0.0;  ///< structure mass / RHOW (volume unit)
  /// Centre of buoyancy: x, y relative to the structure position, z relative
  /// to the water surface (0, 0, 0 without buoyancy).
  tw::Arr1<double> CNBUOY = tw::Arr1<double>(3);
  tw::Arr1<double> RESFOR = tw::Arr1<double>(6);  ///< residual force and moments / the structure's weight (moments in length)
  double TLAREA = 0.0;                            ///< waterplane area
  tw::Arr1<double> WPCENT = tw::Arr1<double>(2);  ///< centre of flotation x, y relative to the structure position
  double PHIWP = 0.0;                             ///< angle of the waterplane's principal axes from global x (rad)
  tw::Arr1<double> WPPRIN = tw::Arr1<double>(2);  ///< second moments of the waterplane about its principal axes 1, 2
  double BMX = 0.0;  ///< metacentric radius about principal axis 1 (length)
  double BMY = 0.0;  ///< metacentric radius about principal axis 2 (length)
  double BG = 0.0;   ///< height of the structure position above the centre of buoyancy
  double GMX = 0.0;  ///< metacentric height about axis 1: PMX / weight
  double GMY = 0.0;  ///< metacentric height about axis 2: PMY / weight
  double PMX = 0.0;  ///< righting moment per radian about principal axis 1
  double PMY = 0.0;  ///< righting moment per radian about principal axis 2
  /// The values of the prints: CNBUOY (3), WPCENT (2), GMX, GMY, PMX, PMY,
  /// PHIWP; the crane routine replaces them with its own that include the
  /// line stiffness.
  tw::Arr1<double> HYDSUM = tw::Arr1<double>(10);
  /// DELTAM(k, IS): movement of freedom k of structure IS in the iteration,
  /// as applied (after the movement limit).
  tw::Mat1<double> DELTAM = tw::Mat1<double>(6, MAXSTR);
  tw::Arr1<double> CLRNCE = tw::Arr1<double>(MAXSTR);  ///< height of each structure's lowest point above the sea bed
  /// IACTDF(k, IS): 1 freedom free, 0 held by the analysis kind (or the
  /// trace window of APPFBC).
  tw::Mat1<int32_t> IACTDF = tw::Mat1<int32_t>(6, MAXSTR);
  /// ISING(k, IS): 1 when the freedom is held in this iteration for want of stiffness.
  tw::Mat1<int32_t> ISING = tw::Mat1<int32_t>(6, MAXSTR);
  int32_t ITER = 0;  ///< iteration of the increment in hand, from 1; 0 in the results pass

  // ---- Load-dependent stiffness terms (the hydrostatics and the crane routine add) ----
  /// STFNSY(i, j, IS): the non-symmetric stiffness terms of structure IS that
  /// depend on the loads: the yaw coupling of the buoyancy and, in the
  /// rotation block, the -[F]x[r]x terms of the crane lines (force F at arm r
  /// from the reference position).  The float driver clears them at the start
  /// of each structure in every iteration.
  tw::Arr3<double> STFNSY = tw::Arr3<double>(6, 6, MAXSTR);

  // ---- Per-increment tables of the first pass (the animation reads them) ----
  int32_t NVTFTR = 0;  ///< transformation results written to the animation file so far
  /// NRECID(1..3, n) of increment n of the run: analysis, crane-hook
  /// sequence, flooding sequence.
  tw::Mat1<int32_t> NRECID = tw::Mat1<int32_t>(3, MAXREC);
  /// ITER at the recorded evaluation of each increment: one more than its solves.
  tw::Arr1<int32_t> NITREC = tw::Arr1<int32_t>(MAXREC);
  int32_t NRECTO = 0;  ///< increments run in the first pass

  // ---- Words of the equilibrium step (the boundary conditions, the movement limit, convergence) ----
  int32_t NACTDF = 0;  ///< active size of the global equations, 6 x number of structures
  /// Largest normalised movement error of the last convergence test (the
  /// convergence routine's AMAXER; the deck-8 table keeps that name).
  double ERRNRM = 0.0;
  tw::Arr1<double> URFM = tw::Arr1<double>(MAXSTR);  ///< movement factor of each structure in the last iteration (at most 1)
  double YAWANC = 0.0;  ///< yaw anchor of structure 1 that the yaw spring pulls towards (rad)
  /// STPOSB(1..6, IS): the base position from which an increment steps its
  /// freedom, taken at the first increment of each pair of sequences.
  tw::Mat1<double> STPOSB = tw::Mat1<double>(6, MAXSTR);
};

TW_DATA_AREA(FltCom, FLTCOM);
