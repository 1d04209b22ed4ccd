// The jacket placed on its barge from the rocker-pin geometry, and the
// rocker-pin table that this placement reads.
//
// While the jacket rests on the first barge (structure 2) its motion is
// carried relative to the barge track (LSTCOM's RPOSN, RVEL: travel along
// the track, two further translations, relative roll, pitch and yaw).
#pragma once

#include "numerics/array_args.h"

/// Places the jacket (structure 1) from the first barge's position, the
/// active rocker pin and the relative motion: its position (STSPOS), axes
/// (STRAX1-3) and velocity (STSVEL), the track points JTPOS and BTPOS, the
/// track axes JTGDC and BTGDC in global components, and the rocker-pin axes
/// RPADC with their origin RPAORG.  The relative freedoms the contact holds
/// are cleared in RPOSN and RVEL first; the rocker angle follows the
/// relative pitch while the rocker does not turn by itself.
void CPVJRP();

namespace tw::launch {

/// The rocker-pin table from deck 7's pin rows (LGECOM.RPNPOS: height of the
/// track above the pin, rocker width, limit angle in degrees): RPST(., k)
/// gets the height, the width and the limit angle in radians (an angle of
/// magnitude below 1.0e-5 stands for a right angle), and RPNPOS(1..3, k)
/// the pin's position in the barge's model coordinates (the pins below the
/// barge track origin, each further pin turned about the one before by its
/// limit angle); RPNPOS(4, k) is cleared.
void rocker_pin_table();

/// AXES := ROTMAT(0, ANGLE, 0) TRACK: the global-to-track matrix TRACK
/// (rows the track axes) turned by ANGLE (rad) about the track's y axis,
/// the rocker-pin axes of a rocker turned by ANGLE.
void pitched_track_axes(double angle, tw::CRef track, tw::DRef axes);

}  // namespace tw::launch
