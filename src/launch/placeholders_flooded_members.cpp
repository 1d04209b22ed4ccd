// Placeholder: the flooding deck's member record is not built yet, so no
// structure has flooded members.
#include <vector>

namespace tw::launch {

std::vector<int> flooded_members_from_tables(int /*iseq*/, int /*is*/) { return {}; }

}  // namespace tw::launch
