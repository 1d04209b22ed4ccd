#include "launch/flooded_members.h"

#include <algorithm>

#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/sizcom.h"

namespace tw::launch {

// The member record of deck 13: the elements it appended, in card order,
// each with its member row in the third place of its element row.
std::vector<int> flooded_member_elements(int iseq, int is) {
  std::vector<int> elements;
  if (iseq < 1 || iseq > FsqCom::MAXSEQ || is < 1 || is > 3 || FSQCOM.NFSEQ(iseq, is) <= 0) return elements;
  const int last = std::min<int>(SIZCOM.NELEM, SizCom::MAXELE);
  for (int e = std::max(1, D13COM.NFLEL1); e <= last; ++e) {
    const int m = ELMCOM.ELMTOP(3, e);
    if (m < 1 || m > FloCom::MAXMEM || D13COM.MEMELM(m) != e) continue;
    if (D13COM.MEMSEQ(m) == iseq && D13COM.MEMSTR(m) == is) elements.push_back(e);
  }
  return elements;
}

}  // namespace tw::launch
