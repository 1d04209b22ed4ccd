// The arithmetic of the tube loads output: a member's steel properties, the
// spreading of a total load over the member as linear distributed loads and
// their fixed-end (clamped-clamped) equivalents, the hydrostatic end-face
// pressure and the transfer of end loads to the nodes.  Local member axes:
// x along the member from end A, loads as six-vectors (force; moment).
#pragma once

namespace tw::tube_loads {

/// Steel mass and inertias of a tube of diameter D, wall t, density RHO and
/// length L, with PI the analysis's stored value of pi (as the mass summary
/// takes it, so that the member's weight is the jacket's share of it).
struct Steel {
  double mass = 0.0;
  double axial = 0.0;       ///< about the member axis
  double transverse = 0.0;  ///< about a transverse axis through the centre
};
Steel steel(double D, double t, double rho, double L, double PI);

/// A total load spread along [0, A] of a member of length L.
struct Spread {
  double FA[6] = {};  ///< equivalent end load at end A
  double FB[6] = {};  ///< equivalent end load at end B
  double QA[6] = {};  ///< distributed load at x = 0: (axial/A, qy, qz, torsion, 0, 0)
  double QB[6] = {};  ///< distributed load at x = A: (axial/A, qy, qz, 0, 0, 0)
};
/// The total T (force and moment about end A) as linear loads over [0, L]
/// whose force and moment equal T, with the clamped-beam end values.
Spread spread_full(const double T[6], double L);
/// As spread_full, over the part [0, A] of a member of length L (A <= L).
Spread spread_part(const double T[6], double L, double A);
/// As spread_part, the load lying on [X0, X0 + A] with T about X0; the end
/// values stay those of the ends x = 0 and x = L.
Spread spread_range(const double T[6], double L, double X0, double A);

/// The hydrostatic force on the lower end face of a tube, diameter D, face
/// centre ZA from the water surface, C the cosine of the member's elevation.
double end_pressure(double D, double ZA, double C, double RHOW, double GRAV);

/// Moves the local six-vector F from the member centre (half of L along x) to end A.
void centre_to_end(const double F[6], double L, double out[6]);

/// An end load in local axes to the node: rotated by R (3 x 3, column-major,
/// local into node-line axes) and its moment taken about the node through E
/// (end minus node, node-line axes).
void to_node(const double F[6], const double R[9], const double E[3], double out[6]);

}  // namespace tw::tube_loads
