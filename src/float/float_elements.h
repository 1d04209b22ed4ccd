// The element forces of the float iteration: the hydrostatic routines of
// tubes, point buoys and spheres, the summation of a wet element's local
// loads, and the hook that follows every element the driver dispatches.
//
// Each hydrostatic routine takes the element arguments of the launch
// (hydro/element_work.h: IS, IEL, ISTAT, ZMAX, ZMIN) and besides the
// element's force writes its share of the structure's float hydrostatic
// block of HYDCOM: element words 1-10 (its buoyancy FB, the moments
// FB (y - ys) and -FB (x - xs) about the structure position, FB zB with zB
// below the local surface, and its waterplane area AW with AW y, AW x,
// Ixx + AW y2, Iyy + AW x2, Ixy - AW x y, Ixy being minus the product of
// inertia), the structure's waterplane sums
// 11-16 and its buoyancy-moment sums 19-21.  Coordinates are global; (x, y)
// is the element's waterplane centre or its centre of buoyancy, (xs, ys)
// the structure position.
#pragma once

/// Float hydrostatics of TUBE element IEL of structure IS in flooding
/// sequence ISEQ: the member steps of the launch tube (hydro/
/// tube_hydrostatics.h), the buoyancy GRAV RHOW HYD(IS) VOL, the element's
/// words and sums, its local force HSTL, and for a structure without
/// Morison loads HSTG and the structure's HSTF.  A cut member's waterplane
/// second moments are turned from its own axes (along and across its
/// horizontal direction) into global ones; a submerged member clears words
/// 5, 8, 9, 10 and adds no waterplane.
void HFTUBE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int ISEQ);

/// Float hydrostatics of PBOY element IEL of structure IS: a sphere whose
/// volume is the buoy's buoyancy B (MATVAL, a mass of water), D =
/// (6 B / (PI RHOW))^(1/3); dry (7) when its bottom is at or above the
/// still water, submerged (8) when its top is at or below it, else a cap
/// (5).  Adds its buoyancy to the structure's HSTF itself.
void HFPBOY(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);

/// Float hydrostatics of SPHE element IEL of structure IS: its immersion
/// against the local surface of all waves at its centre (ETAC), the cap or
/// the whole sphere, the element's words and sums and HSTL; for a structure
/// without Morison loads the buoyancy goes to HSTF here, otherwise through
/// SSGNRF.
void HFSPHE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);

/// Adds element IEL's local loads to structure IS's sums: the added-mass
/// rotation term into AMIL (unless the TRACE entry of "SSGNRF" has -1 as
/// its second integer), then HSTG, DRGG, AMIG = GCA times the local vectors,
/// added to HSTF, DRGF, AMIF.
void SSGNRF(int IS, int IEL);

/// Float hydrostatics of plate element IEL (TPPL, QPPL) of structure IS in
/// the symmetry half (IHALFY, IHALFX), each 1 or 2 (2 mirrors y, resp. x):
/// the still-water pressure on its wetted triangles (a corner within 1.0e-6
/// of the surface counts dry) times the structure's hydrostatic factor, as
/// HSTL in global axes about the structure position, added to HSTF; the
/// prism between the wetted plate and the surface as its volume share (none
/// with a factor of 0); its signed waterplane share (the horizontal
/// projection, negative for a plate facing up); element words 1-10 (words 2
/// and 3 the whole moment of HSTL) and the sums.  ISTAT is that of its last
/// triangle.
void HFPPPL(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int IHALFY, int IHALFX);

/// The hook after every element the float driver dispatches; it does nothing.
void HFNONE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int IHALFY, int IHALFX);

namespace tw::flt {

/// The immersion of a sphere of radius R whose centre is ZC above the water
/// surface, when it is cut by it (|ZC| < R): the cap below the surface.
struct SphereCap {
  double h = 0.0;    ///< depth of the cap, R - ZC
  double vol = 0.0;  ///< its volume PI h2 (R - h/3)
  double zb = 0.0;   ///< its centre of buoyancy below the surface, -h (4R - h) / (4 (3R - h))
  double aw = 0.0;   ///< waterplane area PI a2, a2 = R2 - ZC2
  double inertia = 0.0;  ///< waterplane second moment about either horizontal axis, PI a4 / 4
};
/// The cap of a sphere of radius R at height ZC, with PI the run's value.
SphereCap sphere_cap(double r, double zc, double pi);

/// Element words 1-4 of the float hydrostatic block: FB, FB (y - ys),
/// -FB (x - xs), FB ZB for buoyancy FB at (X, Y) on structure IS; the
/// three moment sums 19-21 take in words 2-4.
void add_element_buoyancy(int is, double fb, double x, double y, double zb);

/// Element words 5-10 for a waterplane of area AW centred at (X, Y) with
/// second moments IXX, IYY and product IXY about axes through its centre
/// parallel to the global ones, the product taken negative (IXY = -integral
/// of x y dA, as the block's Ixy - AW x y sums it); the waterplane sums
/// 11-16 take them in.
void add_element_waterplane(double aw, double x, double y, double ixx, double iyy, double ixy);

}  // namespace tw::flt
