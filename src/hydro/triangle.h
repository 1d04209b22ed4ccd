// Triangle elements (TRIA): flat triangular plates given by three nodes,
// such as the mud mats of a jacket.
//
// A triangle carries no buoyancy: only the normal drag and the strip added
// mass of a plate moving normal to itself, and through SSGNRL the wave
// inertia and the centrifugal and gyroscopic added-mass terms.  Its corners
// are measured against the local water surface at its centroid (ETAC): a
// corner is wet when its height is negative, and a height of exactly 0
// counts as 1.0e-6, so a corner on the surface is dry.  Its local axes: x
// along the longest side (from its first corner P, the reference point), y
// the plate normal (P3' - P) x (P2' - P), z = x x y; in the local (x, z)
// plane the longest side runs from (0, 0) to (L, 0) and the third corner
// lies at (x_a, h), h > 0.
#pragma once

namespace tw::elem {

/// The wetted part of a triangle in immersion state ISTAT (as
/// triangle_state gives it), corners P (global x, y; heights from the
/// local surface).
struct TriangleWet {
  int lone = 0;               ///< the corner alone on its side (1-3); 0 for states 7 and 8
  double t1 = 0.0, t2 = 0.0;  ///< fractions of the lone corner's edges to the waterline
  double whole = 0.0;         ///< area Af of the triangle
  double corner = 0.0;        ///< area As of the lone corner's triangle up to the waterline
  double wet = 0.0;           ///< wetted area: As (1-3), Af - As (4-6), Af (8), 0 (7)
  double centre[3] = {};      ///< centre of the wetted part (the centroid for states 7 and 8)
};

/// The wetted part of the triangle P in state ISTAT: for one wet corner
/// the centroid of its triangle (single-precision third), for one dry
/// corner that of the remaining quadrilateral, or the middle of the side
/// opposite the dry corner when the quadrilateral is at most 0.001 of the
/// whole.
TriangleWet triangle_wet_part(const double p[3][3], int istat);

/// Added-mass shape factor of a triangle of height H over its longest side
/// L: 1 - 0.42 r^0.81 with r = h / (0.8660254 L), the height over that of
/// the equilateral triangle on the side (single-precision constants); 0.58
/// for an equilateral triangle.
double triangle_shape_factor(double h, double l);

}  // namespace tw::elem

/// Hydrostatics of TRIA element IEL of structure IS: its corners in XN
/// (heights from the local surface at the centroid, ETAC), the immersion
/// state ISTAT (7 dry, 8 wet, 1-3 only that corner wet, 4-6 corner ISTAT - 3
/// alone dry) and the centre of the wetted part in CUTCOM (VOL 0).  Every
/// load vector and added-mass matrix of the element is cleared, and the
/// kinematic fields too: a dry triangle reaches no kinematics routine.
/// ZMAX and ZMIN are not changed.
void HLTRIA(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);

/// Kinematics of the triangle in hand of structure IS (1-3, or 4 the
/// rocker system): local axes TLOC with L, x_a and h, RCG from the
/// reference point to the structure's position, the motion words, the
/// relative water velocity VEL1 and rotation VEL2 in local axes (current
/// and waves less the body's motion at the reference point; a current
/// profile as a linear normal velocity over the plate), the waves'
/// acceleration ACCL at the centre of the wetted part, and GCA.
void CLTRIA(int IS);

/// Morison loads of TRIA element IEL of structure IS in state ISTAT:
/// nothing for a dry one; else HSTL, DRGL, SLML, AMIL and ADDL cleared, the
/// strip added mass normal to the plate (times the shape factor and the
/// square of the wetted share of the area) at the centre of the wetted part
/// into ADDL, and the normal drag (RHOW CD DRG / 2) times the integral of
/// p |p| over the wetted part into DRGL, p the normal relative velocity.  A
/// triangle with one dry corner whose wetted part is below 0.001 of its
/// area gets neither.
void DATRIA(int IS, int IEL, int ISTAT);
