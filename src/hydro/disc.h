// Disc elements (DISC): thin circular plates whose axis runs from their
// first to their second node, typically set on a member between its end
// cuts.
//
// A disc carries no buoyancy: only drag and added mass for motion along its
// axis and rotation about its diameters, and through SSGNRL the wave
// inertia and the centrifugal and gyroscopic added-mass terms.  HLDISC
// places the face and measures it against the local water surface, the
// tube and disc kinematics CLTBDC gives its axes (1 the disc axis, 2 and 3
// in its face, 3 the face's direction of steepest ascent) and the relative
// velocity, DADISC the added mass and drag.
#pragma once

namespace tw::elem {

/// The integrals over a face of radius R of the normal velocity u_n = u +
/// W rho / R, linear across the face (rho the distance from the centre
/// along its gradient, W the rotation's speed at the rim, W >= 0):
/// F = integral of u_n |u_n| and M = integral of rho u_n |u_n|.  F is odd
/// in u and M even: the face is evaluated with |u| and F takes the sign of
/// u.  PI is the run's stored value.
struct DiscFaceDrag {
  double f = 0.0, m = 0.0;
};
DiscFaceDrag disc_face_drag(double r, double u, double w, double pi);

/// Added mass of the part of a face of radius R below its waterline, the
/// waterline at T R from the centre toward the face's top (T in [-1, 1];
/// T > 0 leaves the smaller part wet): axial ADDL(1,1), the coupling
/// ADDL(5,1) with the rotation about the horizontal diameter, and the
/// rotary terms ADDL(5,5), ADDL(6,6); M0 = 0.5 CA AMS R^3 RHOW.  A larger
/// wet part is the whole face less the dry part.
struct DiscPartMass {
  double a11 = 0.0, a51 = 0.0, a55 = 0.0, a66 = 0.0;
};
DiscPartMass disc_part_added_mass(double t, double r, double m0, double pi);

}  // namespace tw::elem

/// Hydrostatics of DISC element IEL of structure IS: the face's end points
/// in XN as a member record (after end offsets, or the end eccentricities
/// of the jacket under the eccentricity option; offsets that leave no
/// thickness are cleared in the geometry table), the axis turned upwards,
/// D, the second and third geometry values, the end values and the
/// thickness T; WMASS = RHOW PI/4 T D^2; heights from the local surface at
/// the face centre (ETAC); the immersion state ISTAT (8 submerged, 7 dry, 2
/// partly wet; 1 partly wet with a horizontal face, which a face of no
/// vertical extent never reaches); the centre of the wetted part in CUTCOM
/// (VOL 0).  ZMAX and ZMIN take in the face's top and bottom.  Every load
/// vector and added-mass matrix of the element is cleared, and the
/// kinematic fields too: a dry disc reaches no kinematics routine.
void HLDISC(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);

/// Morison loads of DISC element IEL of structure IS in state ISTAT: HSTL,
/// DRGL, SLML, AMIL and ADDL cleared; a wholly wet face (states 1 and 8)
/// gets the axial added mass 4/3 CA AMS RHOW R^3 and its rotary terms, and
/// the drag CD DRG RHOW / 4 times the integrals of the linear normal
/// velocity u_n |u_n| over the face and of the moment of it; a partly wet
/// face (state 2) the added mass of its wet segment and the drag of the
/// equal-area hexagon's wet part.
void DADISC(int IS, int IEL, int ISTAT);
