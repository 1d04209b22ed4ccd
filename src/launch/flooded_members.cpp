#include "launch/flooded_members.h"

namespace tw::launch {

std::vector<int> flooded_members_from_tables(int iseq, int is);

namespace {
FloodedMemberSource g_source = nullptr;
}

std::vector<int> flooded_member_elements(int iseq, int is) {
  return g_source != nullptr ? g_source(iseq, is) : flooded_members_from_tables(iseq, is);
}

void set_flooded_member_source(FloodedMemberSource source) { g_source = source; }

}  // namespace tw::launch
