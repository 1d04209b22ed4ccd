// Tube and disc kinematics: the element's local axes, the rigid-body motion
// of its structure at the element and the water's motion relative to it.
//
// CLTBDC runs after the element's hydrostatic routine (which leaves the
// member record in XN with z measured from the local water surface) and
// before its Morison routine.  The relative velocity of the water at axial
// distance s from the lower end is VEL1 + VEL2 x (s, 0, 0) in local axes,
// the wave particle acceleration ACCL(1..3) + ACCL(4..6) x (s, 0, 0): the
// current, the waves and the body's motion, each linear along the member.
#pragma once

#include "numerics/array_args.h"

/// Kinematics of TUBE or DISC element IEL (the type is |ELMTOP(6, IEL)|) of
/// structure IS (1-3, or 4 the rocker system): IXEND, RCG, VSTR, WSTR, ASTR,
/// ALSTR, TLOC, GCA, VEL1, VEL2, ACCL and PEVAL of the element work areas.
void CLTBDC(int IS, int IEL);

namespace tw::hydro {

/// Two-point Gauss rule of the wave kinematics along a tube: the points lie
/// 0.2113 of the member from each end and 0.5774 of it apart (single precision).
inline constexpr double kGaussOffset = double(0.2113f);
inline constexpr double kGaussSpacing = double(0.5774f);

/// GCA (6 x 6, column-major) of local axes TLOC (3 x 3, column-major, rows
/// the local axes) at a point lying -RCG from the reference point: a local
/// force and moment at the point become the global force and moment about
/// the reference point.
void local_to_reference(tw::CRef tloc, tw::CRef rcg, tw::DRef gca);

}  // namespace tw::hydro
