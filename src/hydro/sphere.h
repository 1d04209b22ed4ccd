// Point buoys (PBOY) and spheres (SPHE): one-node elements with closed-form
// loads.
//
// A point buoy is a buoyancy given as a mass B on its material row: under
// the local water surface (or on it) it lifts with GRAV B times the
// structure's hydrostatic factor, and in waves it carries the Froude-Krylov
// force B a and the wave inertia B a / 2.  HLPBOY adds its loads to the
// structure's sums itself.  A sphere of diameter D takes its buoyancy from
// its submerged cap, and drag, added mass and, through SSGNRL, the wave and
// added-mass inertia terms; its local x axis runs along the water's
// velocity relative to it.
#pragma once

namespace tw::elem {

/// The submerged cap of a sphere of radius R to the depth H below the
/// waterline (0 < H < 2R): its volume pi H^2 (R - H / 3) and the depth of
/// its centroid below the waterline, H (4R - H) / (4 (3R - H)).
struct SphereCap {
  double volume = 0.0, depth = 0.0;
};
SphereCap sphere_cap(double r, double h, double pi);

/// Drag areas and added mass of a sphere of radius R whose centre lies Z
/// above the local surface (|Z| < R), per unit coefficient: the wet
/// projected area for horizontal flow R^2 (theta - q s) and for vertical
/// flow pi R^2 f (f = s^2 / 2 above, 1 - s^2 / 2 below the centre, a ramp
/// from dry to wet), q = Z / R, s = sqrt(1 - q^2), theta = atan2(s, q);
/// the added mass across the vertical (in ADDL(1,1) and (2,2)) and along
/// it (ADDL(3,3)), per unit KA = CA AMS RHOW PI.
struct SpherePart {
  double horizontal = 0.0, vertical = 0.0;  ///< wet projected areas
  double across = 0.0, along = 0.0;         ///< added mass over KA
};
SpherePart sphere_part(double r, double z, double pi);

}  // namespace tw::elem

/// Loads of PBOY element IEL of structure IS, added to its sums HSTF, FRKF
/// and WVIF: the buoy's node P (RCG holds P itself), the waves' summed
/// elevation ETAC and acceleration ACCL at P; ISTAT 7 when P is above the
/// local surface (the buoyancy word of HYDCOM 0), else 8 with the lift
/// GRAV B HYD in HSTL, HSTG and the buoyancy word, and with waves the
/// Froude-Krylov force B a (FRKL, FRKG) and the wave inertia half of it
/// (WVIL, WVIG), moments about the structure's position.  ZMAX and ZMIN
/// are not changed.
void HLPBOY(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);

/// Hydrostatics of SPHE element IEL of structure IS: its centre in XN
/// (height from the local surface ETAC, the surface's elevation there), D
/// and the second geometry value after it; ISTAT 7 dry (bottom at or above
/// the surface), 8 submerged (top at or below it), 5 partly wet; the
/// buoyancy of the whole sphere (PI x 0.1666667 RHOW D^3, PI as stored) or
/// of its cap times GRAV and HYD, upwards in HSTL and in the buoyancy word
/// of HYDCOM; the wet volume and its centre in CUTCOM.  ZMAX and ZMIN take
/// in the sphere's top and bottom.  Every load vector and added-mass matrix
/// of the element is cleared, and the kinematic fields too.
void HLSPHE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);

/// Kinematics of the sphere in hand of structure IS: the motion words, RCG
/// from the centre to the structure's position, the relative water velocity
/// (current and its profile at the centre's height above still water,
/// waves at the wet centre, less the body's motion) and rotation, the local
/// axes TLOC with x along that velocity (the global axes when it is zero),
/// VEL1, VEL2, HSTL and the waves' acceleration ACCL turned into them, GCA.
void CLSPHE(int IS);

/// Morison loads of SPHE element IEL of structure IS in state ISTAT: SLML,
/// AMIL, DRGL and ADDL cleared; the drag rho CD DRG / 2 A u_k |u_k| per
/// local component over the wet projected areas and the added mass of the
/// wet part (CA AMS rho 0.66667 pi R^3 when submerged).
void DASPHE(int IS, int IEL, int ISTAT);
