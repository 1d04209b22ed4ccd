// Start of an element's hydrostatic routine: its load vectors cleared.
#pragma once

namespace tw::elem {

/// Sets the element's thirteen force six-vectors (HSTL, HSTG, DRGL, DRGG,
/// SLML, SLMG, CFGG, AMIL, AMIG, FRKL, FRKG, WVIL, WVIG) and its added-mass
/// matrices ADDL and ADDG to zero: a dry element, or one that carries only
/// some of them, leaves the rest at zero for the sums and the diagnostics.
void clear_element_loads();

}  // namespace tw::elem
