// Launch dynamics as the main program calls it.
#pragma once

#include "numerics/array_args.h"

/// One launch simulation of the current load case from the decks read; raises NFATAL
/// when it cannot go on and fills the launch event table (TIMCOM) that PRLSUM lists.
void MDYNAM();
/// Sets up the rocker system of deck 7 before a launch pass (called when the rocker switch is 1).
void INIROK();

// ---- The rigid-body machine of a launch pass ----
// Force summation, equations of motion, integration and orientation update,
// in the order a pass calls them.  All work on the launch state areas.

/// Clears the hydrostatic block of HYDCOM (all but the two centre-of-flotation
/// words) and the ballast totals of FLDCOM.
void ZERFRC();
/// Clears the structure's force families (FRCCOM), the wave-body sums of
/// STFWRK, the element's AMIG and AMIL and the added-mass sum ADDM.
void ZERACC();
/// Sums structure IS's (1..3) families, its gravity and its gyroscopic moment
/// into its total load, and its rigid and added mass into its total mass
/// matrix; hands both to the equations (TOTF words 6 IS - 5 .. 6 IS and their
/// copy in 18 + ..., STRLHS block (IS, IS), STRMCP block IS), in rocker-pin
/// axes at the active pin while the jacket rests on the barge (IS 1, 2).
/// ITIME is read by the trace options only.
void SUMFAM(int IS, int ITIME);
/// Assembles the launch equations EQMLHS, EQMRHS from the structure
/// equations; NEQ := the number of equations, 6 NSTRUC.
void APPCON(int& NEQ);
/// Turns the solved accelerations of the jacket and the first barge from
/// rocker-pin axes at the pin into global accelerations at their centres of
/// gravity, and forms the jacket's acceleration relative to the barge (RACC);
/// after separation they are global already and stay.
void CLOCSY();
/// The solved accelerations (TOTF) become the structures' accelerations (STSACC).
void CPYSTA();
/// Integrates the six freedoms of every structure for the present stage
/// (INTSCH 1 predictor/corrector, 2 single stage, 3 and 4 none), leaves the
/// increments in DELU, flips NBACK and advances the time in the corrector.
void INTEG();
/// Applies the stage's increments: moves each structure's centre of gravity,
/// turns its axes by the rotation vector DELU(4..6) and renews its angles;
/// with CGAS and the jacket on the barge rebuilds the rocker-pin axes.
void UPDORI();

namespace tw::launch {

/// IG := T I T^T for the axes T (local to global) and the inertia INR6
/// (XX, XY, XZ, YY, YZ, ZZ in structure axes, product terms stored negative).
void rotate_inertia(const double t[9], tw::CRef inr6, double ig[9]);
/// M := -w x (IG w), the gyroscopic moment of angular velocity W.
void gyroscopic_moment(const double ig[9], tw::CRef w, double m[3]);
/// DR := the rotation by |THETA| about THETA (column-major, vectors turn as DR v).
void rotation_increment(const double theta[3], double dr[9]);

}  // namespace tw::launch
