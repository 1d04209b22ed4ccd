// The value layout of the cards of decks 12, 14 and 15: a run of integer
// fields from column 11, then a run of real fields (either run may be
// empty); in comma form the same values are the split fields from field 2
// on, in the same order.
#pragma once

#include <vector>

#include "decks/deck_kit.h"

namespace tw::deck {

/// Specs of NINT integers of INT_WIDTH columns from column 11, then NREAL
/// reals of REAL_WIDTH columns (comma fields 2 .. NINT + NREAL + 1).
std::vector<ValueSpec> int_real_fields(int nint, int int_width, int nreal, int real_width);

}  // namespace tw::deck
