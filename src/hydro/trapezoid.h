// Trapezoid elements (TRAP): the barge hull panels of the launch.
//
// A TRAP is a flat right trapezoid given by three nodes N1, N2, N3.  Its
// local axes: e1 along N2 - N1, e2 = (N3 - N2) x (N2 - N1) the plate
// normal, e3 = e1 x e2.  In the local (x, z) plane the bottom edge runs
// from N1 (0, 0) to N2 (L, 0), N3 lies at (L + a, h) and the fourth corner
// N4 = N1 + h e3 at (0, h).  It carries normal drag and the strip added
// mass of a plate moving normal to itself, taken against the still-water
// plane z = 0: no buoyancy, slam or wave load.
#pragma once

namespace tw::elem {

/// Immersion state of a trapezoid from the global z of its corners N1, N2,
/// N3, N4: i + 4 (n - 1) when the n corners from corner i on (cyclically)
/// have z at most 0 and all others z at least 0, the first match taken over
/// n = 1..4 and, for each n, i = 1..4 (so a corner at exactly 0 counts as
/// dry where it can); 13 all four wet; 14 dry or no such run.
int trapezoid_state(const double z[4]);

}  // namespace tw::elem

/// Geometry, immersion state ISTAT, kinematics and transformation of TRAP
/// element IEL of structure IS (1-3 a body, 4 the rocker system): corners
/// N1-N4 in XN, h, L and L + a and the corner heights in the panel values,
/// TLOC, RCG = G - N1, the structure's motion words, the relative water
/// velocity (current less the motion of N1) VEL1 and rotation VEL2 in local
/// axes (body motion left out with EQON; a current profile added as a
/// linear normal velocity over the plate), GCA; ETAC, ACCL and the centre
/// of buoyancy of CUTCOM zero.  ZMAX and ZMIN take the corners' global z.
void CLTRAP(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);

/// Morison loads of TRAP element IEL: HSTL, DRGL, SLML, AMIL and ADDL
/// cleared; unless dry (14) the strip added mass of the wetted part into
/// ADDL and the normal drag (RHOW CDH / 2) times the integral of p |p| over
/// the part below z = 0 into DRGL, p the normal relative velocity, with the
/// halved coefficients CDH = 0.5 CD DRG and CAH = 0.5 CA AMS of the
/// geometry's CD and CA and the structure's deck-11 factors (none for the
/// rocker system).
void DATRAP(int IS, int IEL, int ISTAT);
