// Plate elements TPPL (a triangle) and QPPL (a quadrilateral of two
// triangles): hydrostatic and wave pressure on their wetted part.
//
// A plate carries pressure only.  Its corners are taken in the order of the
// element's nodes, mirrored for the structure's symmetry halves; the
// pressure acts along N = (C - A) x (B - A) of each triangle (A, B, C), so
// a plate whose corners run anticlockwise seen from the water side is
// pushed in from that side.
#pragma once

namespace tw::elem {

/// Immersion state of a triangle from the immersions Z of its corners
/// (corner k wet when Z(k) is negative): 7 none wet, 8 all, 1-3 only that
/// corner wet, 4-6 two wet and corner ISTAT - 3 dry (9 less the sum of the
/// wet corners' numbers).
int triangle_state(const double z[3]);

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
