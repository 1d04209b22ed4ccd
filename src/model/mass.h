// Mass and displaced-volume summary of every structure.
//
// MASVOL sums, structure by structure, the mass, the displaced water (when
// fully submerged), the first moments and the inertia of the structure's
// elements through the per-type routines (model/element_mass.h,
// model/tube_mass.h), stores the mass properties in STSCOM (a run without
// restart only), prints the optional element detail and the summary page,
// and reports implausible results through the modelling messages.
#pragma once

#include <array>

void MASVOL();

namespace tw::mass {

/// The inertia about the centre of gravity C of a body of mass M whose
/// inertia about the origin is ASM (XX, XY, XZ, YY, YZ, ZZ, product terms
/// negative): the parallel-axis terms taken off.
std::array<double, 6> inertia_about(const std::array<double, 6>& asm_origin, double m, const std::array<double, 3>& c);

}  // namespace tw::mass
