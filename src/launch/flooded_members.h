// The flooded members of a structure as the launch step walks them.
//
// The flooding deck appends one element per flooded member after the model
// elements; the launch takes the member elements of a structure in the
// flooding sequence it uses (always 1) in the order of their cards.
#pragma once

#include <vector>

namespace tw::launch {

/// The elements of the flooded members of structure IS (1-3) in flooding
/// sequence ISEQ, in card order; empty when it has none.
std::vector<int> flooded_member_elements(int iseq, int is);

}  // namespace tw::launch
