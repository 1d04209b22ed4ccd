// Start of an element's hydrostatic and Morison routines: the load vectors
// they own cleared, and the coefficients of a Morison routine.
#pragma once

namespace tw::elem {

/// Sets the element's thirteen force six-vectors (HSTL, HSTG, DRGL, DRGG,
/// SLML, SLMG, CFGG, AMIL, AMIG, FRKL, FRKG, WVIL, WVIG) and its added-mass
/// matrices ADDL and ADDG to zero: a dry element, or one that carries only
/// some of them, leaves the rest at zero for the sums and the diagnostics.
void clear_element_loads();

/// Sets the fields the diagnostics print beside an element's loads (XN,
/// WMASS, RCG, VEL1, VEL2, ACCL) to zero: an element that is dry reaches no
/// kinematics routine and shows its own zeros, not the last element's.
void clear_element_kinematics();

/// Sets DRGL, SLML, AMIL and ADDL to zero, the loads a Morison routine fills.
void clear_morison_loads();

/// The drag and added-mass coefficients of element IEL (its geometry's CD
/// and CA) times the deck-11 factors DRG and AMS of structure IS (none for
/// the rocker system).
struct MorisonFactors {
  double cd = 0.0, ca = 0.0;
};
MorisonFactors morison_factors(int is, int iel);

}  // namespace tw::elem
