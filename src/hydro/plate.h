// Plate elements TPPL (a triangle) and QPPL (a quadrilateral of two
// triangles): hydrostatic and wave pressure on their wetted part.
//
// A plate carries pressure only.  Its corners are taken in the order of the
// element's nodes, mirrored for the structure's symmetry halves; the
// pressure acts along N = (C - A) x (B - A) of each triangle (A, B, C), so
// a plate whose corners run anticlockwise seen from the water side is
// pushed in from that side.
#pragma once

#include <array>

namespace tw::elem {

/// Immersion state of a triangle from the immersions Z of its corners
/// (corner k wet when Z(k) is negative): 7 none wet, 8 all, 1-3 only that
/// corner wet, 4-6 two wet and corner ISTAT - 3 dry (9 less the sum of the
/// wet corners' numbers).
int triangle_state(const double z[3]);

/// An immersion closer to 0 than this is set to it: a corner on the surface
/// counts as dry (1.0e-6 as a single-precision value).
constexpr double kPlateImmersionFloor = double(1.0E-6f);

/// The point A + T (B - A).
std::array<double, 3> along(const std::array<double, 3>& a, const std::array<double, 3>& b, double t);

/// Corner numbers (1-4) of triangle IT (0 the first, 1 the second of a
/// QPPL) of a plate in the symmetry half (IHALFY, IHALFX): 1 2 3 and 1 3 4,
/// reversed to 1 3 2 and 1 4 3 under exactly one mirror so that the mirrored
/// plate keeps its outer side.
const int* plate_triangle_corners(int ihalfy, int ihalfx, int it);

/// Global position of corner K (1-4) of plate IEL of structure IS (1-3 a
/// body, 4 the rocker system) in the symmetry half (IY, IX): the stored
/// coordinates mirrored, then placed by the structure's transform.
std::array<double, 3> plate_corner(int is, int iel, int k, int iy, int ix);

/// The wetted part of a triangle of corners X (global) with immersions Z (as
/// floored) in immersion state ISTAT (triangle_state): none when dry, the
/// whole triangle when submerged, else cut where the immersion passes 0 on
/// the two edges from the lone corner (wet for 1-3, dry for 4-6): the
/// triangle of the lone corner, or the quadrilateral of the other two split
/// into two.  The pieces keep the triangle's orientation.  Returns their
/// number (0-2) and puts them in WET.
int wetted_part(const std::array<double, 3> (&x)[3], const double z[3], int istat,
                std::array<double, 3> (&wet)[2][3]);

}  // namespace tw::elem

/// Loads of plate element IEL of structure IS (1-3 a body, 4 the rocker
/// system) for the symmetry half (IHALFY, IHALFX), each 1 or 2 (2 mirrors
/// the stored y, respectively x, before the rigid-body transform):
/// the still-water pressure (times the structure's hydrostatic factor,
/// bodies only) into HSTL and the waves' dynamic pressure into FRKL, both
/// global axes, summed about the plate's first corner (left in RCG) and
/// moved to the structure's position, then added to HSTF and FRKF.
/// ISTAT: the immersion state of the plate's last triangle (1-3 that corner
/// alone wet, 4-6 corner ISTAT - 3 alone dry, 7 dry, 8 wholly wet).  ZMAX
/// and ZMIN are raised and lowered to the corners' global z.  The element's
/// other loads and added mass are cleared: a plate carries none.
void HLPPPL(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int IHALFY, int IHALFX);
