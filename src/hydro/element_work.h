// The element work areas as the element routines share them.
//
// Every element routine takes its arguments by reference, in this order, as
// far as it needs them: IS the structure (1 jacket, 2 and 3 barges, 4 the
// rocker system), IEL the internal element index, ISTAT the immersion state
// (set by the hydrostatic routine, read by the others), ZMAX and ZMIN the
// running highest and lowest absolute z of the structure's elements (seeded
// by the caller with the z of the structure's reference point; a hydrostatic
// routine only raises ZMAX and lowers ZMIN) and, for tube hydrostatics only,
// ISEQ the flooding sequence.  Per element the calls run hydrostatics,
// kinematics (not when dry), Morison loads, summation and, in a load-output
// pass, the load output; each reads only what an earlier routine of the same
// element wrote in the same pass (common/elmwrk.h, common/frcwrk.h).
#pragma once

namespace tw::elem {

/// Immersion states shared by every element type (ISTAT); the codes 1-6
/// have a meaning of their own per type, and trapezoids use 1-13 and 14 for dry.
inline constexpr int kDry = 7;        ///< entirely above the water: no buoyancy, no kinematics, Morison or summation
inline constexpr int kSubmerged = 8;  ///< entirely under the water
inline constexpr int kTrapezoidDry = 14;  ///< a trapezoid entirely above the water

/// Flooded value of a member: at or above it only the steel annulus displaces water.
inline constexpr double kFloodedValue = double(0.9f);

/// Drag and added-mass factors below this value (single precision) mean no Morison loads.
inline constexpr double kNoMorisonFactor = double(1.0e-5f);

/// True when structure IS (1-3) has no Morison loads: its deck-11 drag and
/// added-mass factors are both below kNoMorisonFactor.  The drivers then
/// skip the kinematics, Morison and summation routines of its tubes and
/// spheres, whose hydrostatic routines add the buoyancy to the structure's
/// sum themselves; one test for both, so that buoyancy is never lost or
/// added twice.  The rocker system (IS 4) always has Morison loads.
bool without_morison(int is);

}  // namespace tw::elem

/// Clears the cut-member result block CUTCOM from VOL to YF (nine values),
/// for callers that sum over parts of a member; ANGTOL stays.
void CUTCLR();
