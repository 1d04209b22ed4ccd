// The equilibrium step of the FLOAT analysis: what the float driver calls in
// every iteration of an increment, in the order of a run.
//
// Freedoms of a structure are surge, sway, heave, roll, pitch, yaw; global
// freedom d of structure IS is 6 (IS - 1) + k.  A structure's position
// (STSCOM.STSPOS) is its reference point (the centre of gravity) and its
// three angles (ROTMAT's order, rad); its axes (LSTCOM.STRAX1-3) are kept
// consistent with the angles by every routine that turns it.  The global
// equations are GLSTF (the storage of EQMCOM.STRLHS, leading dimension 18)
// and TOTF (SOLCOM.TOTF words 1-18; words 19-36 keep each structure's
// residual force, STOTF).  Messages go through ANLMSG; every message adds 2
// to the page line count TIMCOM.NPGLIN.
#pragma once

#include "common/onebased.h"
#include "numerics/array_args.h"

// ---- Positioning ----

/// Every structure 1..NSTRUC := its entry of record IAPOS of TABLE (six
/// values per structure, three structures per record: the deck-9 table
/// POSCOM.POSTAB), its axes rebuilt from its angles.
void RESETP(int IAPOS, const tw::Arr3<double>& TABLE);
/// Places the structures for increment I (1, 2, ...) of analysis IANAL: the
/// stepped freedom k of the analysis is set to its base value plus n VALINC,
/// n = I - 1 + the first increment number.  A translation is added to the
/// base position; a rotation turns the base orientation about global axis
/// k - 3.  The base is the position at I = 1.  Nothing for k = 0.
void ROTTRA(int IANAL, int I);
/// Applies each structure's movement DELTAM: the translation is added to its
/// position, the rotation vector turns it about global axes after its
/// present orientation.
void MOVEST();

namespace tw::flt {

/// The axes of every structure rebuilt from its angles, its position kept
/// (the results pass, after the positions are read back).
void rebuild_axes();

}  // namespace tw::flt

// ---- Structure hydrostatics ----

/// Centre of flotation of the structure in hand from its waterplane sums
/// (HYDCOM words 17, 18, global x and y), and the second moments moved to
/// it; a waterplane below 1.0e-4 GRAV in area gives the origin and leaves
/// the moments.
void WPPCOA();
/// Hydrostatic stiffness HYDSTF of structure NSI about its position from the
/// waterplane and the buoyancy, and the yaw terms of the buoyancy in its
/// STFNSY block.  A vertical hydrostatic force within 1.0e-6 GRAV times
/// structure 1's mass gives analysis message 1 and a zero stiffness.
void CALHST(int NSI);
/// Stability values of structure NSI about the waterplane's principal axes
/// (metacentric radii, BG, righting moments and metacentric heights), the
/// centre of buoyancy and the residual force per weight, for the prints.
void CSAHYD(int NSI);
/// The stability values of structure NSI with the stiffness of the lines of
/// crane-hook sequence ICRN added (after CCRANE and CSAHYD): the print
/// summary HYDSUM becomes the point of action of the buoyancy and hook forces
/// (1-3), the centre of rotation (4, 5, the centre of flotation of the total
/// stiffness), the metacentric heights (6, 7) and stiffnesses (8, 9) about
/// the principal axes of the total rotational stiffness and their angle
/// (10).  Nothing without lines or with a vertical hook force below 1.0e-10.
void CSACRA(int NSI, int ICRN);

// ---- Force and stiffness sums ----

/// TOTF of structure NSI += its hydrostatic, drag, inertia and line forces
/// and its weight at its position; STOTF := the sum.
void SUMFRC(int NSI);
/// Block (NSI, NSI) of GLSTF := HYDSTF + HAWSTF of NSI + its deck-15 linear
/// stiffness (with the yaw terms of its restoring force) turned into global
/// axes.
void SUMSTF(int NSI);

// ---- Equilibrium system ----

/// The freedoms analysis IANAL holds (IACTDF), the restraint vector of an
/// equilibrium analysis, and the held freedoms taken out of GLSTF and TOTF.
void APPFBC(int IANAL);
/// Holds the freedoms without stiffness for this iteration (ISING; message
/// 22 when a load acts on one), releases a heave without stiffness with the
/// stiffness that moves it by its largest step (message 4), adds the yaw
/// spring of structure 1, and warns of a negative heave stiffness (message
/// 5).  ITER is 1 on the first iteration of an increment.
void CHSING(int IANAL, int ITER);

// ---- Movement limit and convergence ----

/// DELTAM := each structure's solved movement (TOTF) shortened by one factor
/// URFM so that no freedom moves more than its AMAXMV; messages 13 (ZMAX at
/// or below the surface) and 14 (ZMIN at or below the sea bed, without hard
/// points in crane-hook sequence ICRSEQ) for each structure.
void RESMOV(int IANAL, int ICRSEQ, double ZMIN, double ZMAX);
/// ICONV := 1 when every movement is within its allowed error (AMAXER,
/// floored at 1.0e-6), 2 with message 3 when ITER exceeds MAXNIT, else 0.
/// Called with ICONV already set: system-analysis message 4 and nothing else.
void CHCONV(int ITER);

namespace tw::flt {

/// Angle PHI of the principal axes of a waterplane with second moments JX
/// (about x), JY (about y) and product term P (-integral of x y), and its
/// principal moments I1 (about the axis at PHI from x) and I2.
struct PrincipalAxes {
  double phi = 0.0, i1 = 0.0, i2 = 0.0;
};
PrincipalAxes principal_axes(double jx, double jy, double p);

/// OUT := T6 K T6^T, T6 the 6 x 6 block-diagonal matrix with the 3 x 3 Q
/// (column-major) twice: a stiffness K turned by Q in both its force and its
/// moment part.
void turn_six(const double q[9], tw::CRef k, double out[36]);
/// OUT := T6 F for the six-vector F.
void turn_six_load(const double q[9], tw::CRef f, double out[6]);

/// The common factor (at most 1) that keeps every |DELTA(k)| within AMAXMV(k), k = 1..6.
double movement_factor(tw::CRef delta, tw::CRef amaxmv);

}  // namespace tw::flt
