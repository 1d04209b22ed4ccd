// Rotations, Euler angles and direction cosines.
//
// A body's orientation is a global-to-local matrix T (local components = T
// times global components), 3 x 3, stored column by column (T(i, j) at
// i + 3 (j - 1)).  Angles are radians: ANG(1) about x (roll), ANG(2) about y
// (pitch), ANG(3) about z (yaw); Rx, Ry, Rz are the right-handed rotations of
// vectors about the global axes.  The output is always the last argument.
#pragma once

#include "numerics/array_args.h"

/// T = transpose of Rz(ANG(3)) Ry(ANG(2)) Rx(ANG(1)).
void ROTMAT(tw::CRef ANG, tw::DRef T);
/// The angles of T in the order of ROTMAT, pitch within +-90 degrees.
void ANGXYZ(tw::DRef ANG, tw::CRef T);
/// As ANGXYZ, but with the pitch beyond 90 degrees when T(1,1) is negative.
void ANGXY2(tw::DRef ANG, tw::CRef T);
/// The angles of T = transpose of Ry(ANG(2)) Rz(ANG(3)) Rx(ANG(1)).
void ANGXZY(tw::DRef ANG, tw::CRef T);
/// T of the rotation by the rotation vector TH (stored like ROTMAT's).
void ROTVEC(tw::CRef TH, tw::DRef T);
/// T of a member axis along D: row 1 the axis, row 2 horizontal.
void DIRCOS(tw::CRef D, tw::DRef T);
/// The packed symmetric tensor TENS = (I11, I12, I13, I22, I23, I33) of a
/// member, given in member axes (x along the member, no I12 and I23), turned
/// into global axes in place.  DIR is the member's direction.
void ROTINR(tw::CRef DIR, tw::DRef TENS);
