// Summation of a non-tube element of the launch: its local loads and added
// mass turned into global axes about the structure's reference point and
// added to the structure's sums.
//
// The element's kinematics routine has left its local axes TLOC (global to
// local, rows the local unit axes), RCG (from the element's reference point
// P to the structure's reference point G, global, true z) and the
// transformation GCA; its Morison routine the local loads and ADDL.
#pragma once

namespace tw::elem {

/// GCA from TLOC and RCG: the transpose of TLOC in both diagonal blocks and
/// the lever-arm block S TLOC^T below them, S w = w x RCG, so that a local
/// six-vector (force; moment about P) becomes the global (force; moment
/// about G).
void form_gca();

/// The gyroscopic terms of the added mass ADDL moving with the relative
/// velocity VEL1 and rotation VEL2 (Kirchhoff's equations in the element's
/// axes), added to AMIL: with v = VEL1, w = VEL2, P = ADDL (v, w),
/// F = ADDL (w x v, 0) - (w x P1, w x P2 + v x P1).
void add_gyroscopic();

}  // namespace tw::elem

/// Closes the load pass of element IEL of structure IS (1-3 a body, 4 the
/// rocker system) for TRAP, TRIA, DISC and SPHE elements: ADDG = GCA ADDL
/// GCA^T; the centrifugal force of the added mass CFGG = ADDG (Omega x
/// (Omega x RCG), 0) (Omega x RCG left in VWL); with waves the Froude-Krylov
/// force FRKL (displaced mass |HSTL forces| / GRAV times the wave
/// acceleration) and the wave inertia WVIL (ADDL ACCL), both with moments
/// b x F about P, b the centre of buoyancy from P in local axes; the
/// gyroscopic added-mass terms into AMIL (not when the TRACE entry of
/// "SSGNRL" has -1 as its second integer); the global forms of HSTL, DRGL,
/// SLML, AMIL, FRKL, WVIL; and the sums HSTF, DRGF, SLMF, CFGF, AMIF, FRKF,
/// WVIF and ADDM.
void SSGNRL(int IS, int IEL);
