// Mass, displaced water and inertia of one element, by element type.
//
// Two layers:
//  - pure computations in tw::mass that take an element's coordinates and
//    section values as arguments and return its contribution (no data area
//    read or written), so that each can be checked against its closed form;
//  - the per-type routines of the mass summary (MVSPHE, MVPMAS, ...), which
//    read one element of the model tables, call the computation and add the
//    result to the accumulators of MASCOM (and, for plates, FRCCOM).
//
// Conventions: coordinates in the model's global frame (z up, water surface
// at z = 0); masses and displaced "volumes" both in mass units (a volume is
// carried as volume x RHOW); inertia tensors packed XX, XY, XZ, YY, YZ, ZZ
// in tensor form: diagonal terms sum m (y^2 + z^2) and so on, product terms
// with negative sign (XY = - sum m x y).
#pragma once

#include <array>

namespace tw::mass {

using Vec3 = std::array<double, 3>;
using Tensor6 = std::array<double, 6>;  ///< XX, XY, XZ, YY, YZ, ZZ (product terms negative)

/// What one element adds to a structure's sums.
struct ElementMass {
  double mass = 0.0;  ///< element mass
  double disp = 0.0;  ///< mass of the water it displaces when submerged
  Vec3 cog{};         ///< centre of its mass
  Vec3 cob{};         ///< centre of its displaced water
  Tensor6 own{};      ///< its own inertia about cog, global axes
};

/// The inertia of a point mass M at P about the origin: M ([p][p]^T), i.e.
/// XX = M (y^2 + z^2), XY = -M x y, ...
Tensor6 point_inertia(double m, const Vec3& p);

/// Spherical shell of outer diameter D and wall thickness T at C: mass with
/// density RHO, displaced water of the whole outer volume (RHOW), own inertia
/// pi (D^5 - Di^5)/60 RHO about every axis (Di = D - 2T).  PI as the run stores it.
ElementMass sphere_mass(const Vec3& c, double d, double t, double rho, double rhow, double pi);

/// Point mass M at C with its own inertia OWN (tensor convention).
ElementMass point_mass(const Vec3& c, double m, const Tensor6& own);

/// Point buoy at C displacing the water mass D.
ElementMass point_buoy(const Vec3& c, double d);

/// Right-angled triangular prism: corners X1 (the right angle), X2, X3 and
/// length LEN along the triangle normal (X2 - X1) x (X1 - X3).
struct PrismMass {
  bool right_angled = false;  ///< false: not right angled at X1 (or a side of length 0); nothing added
  double area = 0.0;          ///< triangle area (Heron)
  ElementMass em;             ///< displaced water only (a prism carries no mass)
};
PrismMass prism_mass(const Vec3& x1, const Vec3& x2, const Vec3& x3, double len, double rhow);

/// Hydrostatic closure contribution of one plate triangle P1, P2, P3 whose
/// normal (P2 - P1) x (P1 - P3) points into the body (corners running
/// anticlockwise seen from outside).  REVERSE turns the normal round (one
/// mirror applied).  Over a closed hull the vertical forces sum to its
/// displaced water mass and the horizontal forces cancel.
struct PlateLoad {
  Vec3 force{};     ///< hydrostatic force as a mass of water (force / GRAV)
  Vec3 moment{};    ///< its moment about the origin
  double disp = 0;  ///< the vertical force: share of the displaced water
  Vec3 disp_mom{};  ///< share of the first moments of the displaced water
};
PlateLoad plate_triangle(const Vec3& p1, const Vec3& p2, const Vec3& p3, double rhow, bool reverse);

/// P mirrored for the pass (IY, IX) of the plate routines: x times 3 - 2 IX,
/// y times 3 - 2 IY.
Vec3 mirrored(const Vec3& p, int iy, int ix);

/// Detail values of a triangle: the three side lengths |X2-X1|, |X3-X2|,
/// |X1-X3| and the area by Heron's formula.
struct TriangleDetail {
  Vec3 sides{};
  double area = 0.0;
};
TriangleDetail triangle_detail(const Vec3& x1, const Vec3& x2, const Vec3& x3);

/// Detail values of a trapezoid X1, X2, X3 (X1-X2 one parallel side, X2-X3 a
/// leg): a = |X2 - X1|, the second parallel side a + (X3-X2).(X2-X1)/a, the
/// height |X3 - X2| sin(theta) and the area (a + second)/2 x height.
struct TrapezoidDetail {
  double side1 = 0.0, side2 = 0.0, height = 0.0, area = 0.0;
};
TrapezoidDetail trapezoid_detail(const Vec3& x1, const Vec3& x2, const Vec3& x3);

}  // namespace tw::mass

// ---- Per-type routines of the mass summary --------------------------------
// IEL is the element index.  Each adds to MASCOM; the plate routines take the
// mirror pass (IY, IX), each 1 or 2.
void MVPRIS(int& IEL);
void MVBEAM(int& IEL);
void MVVTUB(int& IEL);
void MVSPHE(int& IEL);
void MVPBOY(int& IEL);
void MVPMAS(int& IEL);
void MVDISC(int& IEL);
void MVTRIA(int& IEL);
void MVTRAP(int& IEL);
void MVTPPL(int& IEL, int& IY, int& IX);
void MVQPPL(int& IEL, int& IY, int& IX);

namespace tw::mass {
/// Adds EM to the MASCOM sums of element type ITYPE (1-14): mass, displaced
/// water, both first moments and the inertia about the origin (own + point terms).
void add_to_sums(int itype, const ElementMass& em);
/// Clears the MASCOM detail record.
void clear_detail();
/// Clears the MASCOM sums (per type, first and second moments) for the next body.
void clear_sums();
}  // namespace tw::mass

namespace tw::mass {
/// Coordinates of node N as stored.
Vec3 node_point(int n);
/// Puts P into the detail record as node (or end) K (1-4).
void set_detail_point(int k, const Vec3& p);
}  // namespace tw::mass
