// Launch dynamics as the main program calls it.
#pragma once

#include "numerics/array_args.h"

/// One launch simulation of the current load case from the decks read; raises NFATAL
/// when it cannot go on and fills the launch event table (TIMCOM) that PRLSUM lists.
void MDYNAM();
/// The launch start-up of a jacket resting on the rocker of its barge (the
/// rocker switch LGECOM.IROCKR): the rocker-pin table, the barge moved from
/// its pin to its centre of gravity, the jacket's input rows taken as its
/// motion relative to the barge (RPOSN, RVEL, RACC), the operational pin
/// NRPIN, the roll state IROLL, the support flags NR and the winch state,
/// the jacket and the rocker placed (CPVJRP, CPVROK), the reactions primed.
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
/// IS 4, the rocker system: its mass matrix (ROKSMT) and loads at its centre
/// moved to the pin in rocker-pin axes (RKMASS, RKLOAD and their copies
/// RKMASC, RKLODC) and carried to the first barge's centre of gravity
/// (RKBMAS, RKBLOD; without the pitch about the pin when the rocker turns
/// by itself).  ITIME is read by the trace options only.
void SUMFAM(int IS, int ITIME);
/// Assembles the launch equations EQMLHS, EQMRHS from the structure
/// equations; NEQ := the number of equations, 6 NSTRUC.
void APPCON(int& NEQ);
// ---- The jacket on the barge ----
// While the jacket rests on the first barge its motion is carried relative
// to the barge track; the equations of the jacket and the barge are in
// rocker-pin axes at the active pin (RPADC, RPAORG).

/// The rocker arm placed from the active pin and its rotation: ROKROT
/// following the relative pitch unless the rocker turns by itself, the
/// rotation limits, under CGAS the rocker-pin axes turned by the rocker's
/// rotation, ROKMAT (the rocker's axes) := RPADC, POSNRP, VELRP.  Nothing
/// without rocker arms (NROKIN 0) or without the rocker start.
void CPVROK();
/// The support conditions: the rocker mass attached to the barge (or the
/// jacket's pitch), then for every relative freedom held the support force
/// eliminated and the jacket's equation replaced by the kinematic condition
/// (ASPEC its right-hand sides); after separation only the rocker mass,
/// carried to the barge's centre of gravity.
void APPBC();
/// The rocker's acceleration at the pin, its angular acceleration ROKACC by
/// the limit state, the pin reaction RREACT = M X6 - F and the rocker's
/// acceleration at its centre ACCRP.
void CRREAC();
/// The support reactions REACTF: M a - F of the jacket and the barge in
/// rocker-pin axes, the winch line force, the split onto the two tracks,
/// the first hinge's reactions.
void CREACT();
/// Integrates the jacket's motion relative to the barge (RPOSN, RVEL from
/// RACC) for the stage INTEG has just done, the held freedoms at rest; the
/// travel velocity never negative, nor above the winch velocity while the
/// winch pulls.
void INTROK();
/// Integrates the rocker's own rotation (ROKROT, ROKVEL from ROKACC) for the
/// stage INTEG has just done and holds it between 0 and the limit angle
/// (TRVCOM's flags record where it rests).
void INTTRV();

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
/// The normal load of the barge track split onto its two tracks
/// (compression negative).
struct TrackLoads {
  double negative_y = 0.0;  ///< the track at negative y (track axes)
  double positive_y = 0.0;  ///< the track at positive y
};
/// The split of the normal load FZ with the roll moment MX and the side
/// force FY acting H above the pin, tracks WIDTH apart: the couple
/// m = (MX + H FY) / WIDTH gives FZ/2 + m at positive y and FZ/2 - m at
/// negative y while both stay in compression, else their sum on the track
/// in compression (none in tension); rolling (IROLL 1 about the negative-y
/// edge, 3 about the positive-y one) puts all of FZ on the track that
/// stays down.
TrackLoads split_track_load(double fz, double mx, double fy, double h, double width, int iroll);
/// DR := the rotation by |THETA| about THETA (column-major, vectors turn as DR v).
void rotation_increment(const double theta[3], double dr[9]);

}  // namespace tw::launch
