// Registration of the global data areas.
//
// Each data area is one plain struct with one instance, declared in its own
// header under src/common with TW_DATA_AREA.  The macro also registers a reset
// of the instance to its start values, so that reset_all_areas() gives a test a
// clean run whatever areas the program links.
#pragma once

#include <vector>

namespace tw {

using AreaReset = void (*)();

inline std::vector<AreaReset>& area_resets() {
  static std::vector<AreaReset> resets;
  return resets;
}

inline bool register_area_reset(AreaReset fn) {
  area_resets().push_back(fn);
  return true;
}

/// Puts every registered data area back to its start values.
inline void reset_all_areas() {
  for (AreaReset fn : area_resets()) fn();
}

}  // namespace tw

#define TW_DATA_AREA(Type, Name)   \
  inline Type Name;                \
  inline const bool Name##_reset_registered_ = ::tw::register_area_reset([] { Name = Type{}; })
