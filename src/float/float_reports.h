// The reports of the results pass of the FLOAT analysis that are built from
// the records read back.
#pragma once

#include "common/onebased.h"

/// The report of the position and properties of structure IS for increment
/// INC (record NUMREC) of analysis IANAL in crane-hook sequence ICRAN and
/// flooding sequence IFLOOD: for an equilibrium analysis at every increment,
/// for the other kinds at the first (initial position) and the last (final
/// position) only.  Sections: the position (with the restraint moment of an
/// equilibrium analysis that has a restraint vector), the residual forces,
/// the small-angle stability (in its crane form when the sequence has
/// lines), the waterplane, and for equilibrium the weight, buoyancy and
/// ballast; for structure 1 at equilibrium the small-displacement stiffness
/// modes on a page of their own (analysis message 21 when one is not stable).
void PRINFP(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS);

/// The stability report at constant displacement of an analysis of kind 2
/// (nothing for other kinds): one line per increment of structure IS with
/// the step's rotation, the depth, roll and pitch, the excess buoyancy and
/// its moments, the waterplane's principal angle and the centre of
/// buoyancy; the heading on a page of its own at the first increment and
/// whenever the page is full.
void PRSTRP(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS);
/// The out-of-balance forces report of an analysis of kind 3 stepping the
/// depth or the roll or pitch (nothing for other kinds and freedoms), laid
/// out as PRSTRP's; depths print as -z.
void PROBRP(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS);

/// The crane-hook and sea-bed loads of structure IS at the last increment
/// INC of its analysis IANAL in crane-hook sequence ICRAN (nothing at other
/// increments or without lines): one row per line of the sequence that
/// belongs to the structure (its tension, force, moment about the centre of
/// gravity, its attachment and its hook or sea-bed point), each group of
/// lines closed by its " TOTAL HOOK" line, or for a hard point by its
/// sea-bed point relative to the attachment.  Record NUMREC, flooding
/// sequence IFLOOD for the header.
void PRHKLD(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS);

/// The check of the linearised stiffness under the OPTIONS keyword CHST
/// (nothing without it), called for structure IS at increment INC of
/// analysis IANL of the check's seven analyses: analyses 1-6 collect
/// F(-step) - F(+step) of the hydrostatic, line and total forces in column
/// k (increments 1 and 3; 2 takes no part), analysis 7 divides each column
/// by the structure's largest movement AMAXMV(k) and prints, per kind, the
/// percentage differences against the analytical matrices, the analytical
/// and the numerical matrix (the hydrostatic and crane-hook pages only when
/// the run has lines).  Two structures are checked; a third is not.
void LINSTC(int IANL, int IS, int INC);

/// The hook loads of structure NSI for increment INC: nothing is kept, as no
/// report reads them.
void HOOKLD(int IANAL, int ICRN, int INC, int NSI);

namespace tw::flt {

/// One stiffness mode: the generalised force per unit displacement over the
/// weight, its class (" STABLE   ", "*UNSTABLE*", " NEUTRAL  ") and the
/// mode shape in the freedoms surge .. yaw.
struct Mode {
  double value = 0.0;
  const char* cls = " NEUTRAL  ";
  double shape[6] = {};
};

/// The six modes of the 6 x 6 stiffness K (column-major) of a structure of
/// weight W whose waterplane has area AREA, centre of flotation (XF, YF)
/// from the structure position and principal angle PHI: K moved to the
/// centre of flotation and turned into the principal axes (when AREA is
/// not 0), made symmetric and solved for its eigenvalues, left in freedom
/// order.  Modes 1-3 are neutral within 5.0e-4, 4-6 within 5.0e-3.
void stiffness_modes(const double k[36], double w, double area, double xf, double yf, double phi, Mode out[6]);

/// The section-5 shares of the control-flooded members: PN the per cent of
/// the total ballast TOTAL still unused (integer part) and PU = 100 - PN;
/// with TOTAL 0 nothing can be used: PN 100, PU 0.
struct BallastShares {
  int pn = 100, pu = 0;
};
BallastShares ballast_shares(double unused, double total);

/// The normalised difference in per cent of a numerical stiffness term N
/// and its analytical value A, with the analytical diagonal terms AII, AJJ
/// and the small values SI, SJ of the two freedoms: 100 |N - A| over the
/// largest of |A|, |N|, 0.01 sqrt((AII2 + AJJ2)/2) and sqrt((SI2 + SJ2)/2),
/// at most 999.9, truncated.
int stiffness_difference(double n, double a, double aii, double ajj, double si, double sj);

}  // namespace tw::flt
