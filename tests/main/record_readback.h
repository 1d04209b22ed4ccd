// The records of the current input results file read back one by one
// through the record layer (GREC73_R), as the loads-file copy tests compare
// them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fedb/fedb.h"

namespace tw::test {

/// One record as GREC73_R hands it over.
struct ReadRecord {
  std::string name;
  int32_t ierr = 0, nw = 0;
  std::vector<float> w;
  bool operator==(const ReadRecord&) const = default;
};

/// At most MAX records of at most ROOM words each, up to the end of the
/// file's data (-7301; with END_OF_DATA also 7301) or the first error,
/// which is kept.
inline std::vector<ReadRecord> read_records(int max, int room, bool end_of_data) {
  std::vector<ReadRecord> got;
  for (int n = 0; n < max; ++n) {
    ReadRecord r;
    r.w.assign(static_cast<std::size_t>(room), 0.0f);
    r.name = std::string(8, ' ');
    int32_t maxw = room;
    GREC73_R(r.name, r.nw, r.w, maxw, r.ierr);
    r.w.resize(static_cast<std::size_t>(std::clamp(r.nw, 0, room)));
    if (r.ierr == -7301 || (end_of_data && r.ierr == 7301)) break;
    got.push_back(r);
    if (r.ierr < 0) break;
  }
  return got;
}

}  // namespace tw::test
