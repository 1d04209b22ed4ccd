// PRUNOD: the positions of the print nodes of deck 12, in both modules.
//
// Each node's global position (the node moved with its structure) and the
// same less the structure's translations: A (p - STSREF), the node relative
// to the structure's reference point, its centre of gravity, in global axes.
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "decks/summaries.h"
#include "decks/summary_kit.h"
#include "decks/summary_layout.h"
#include "numerics/node_transforms.h"

namespace {

using namespace tw::summary;
using L = tw::summary::layout::Nodes;

void page() {
  new_page("* * * * P O S I T I O N   O F   U S E R - R E Q U E S T E D   N O D E S * * * * ");
  put(L::groups, {" WITH RESPECT TO THE FIXED REFERENCE AXIS   RELATIVE TO THE CENTER OF GRAVITY"});
  put(L::head);
  blank();
}

}  // namespace

void PRUNOD() {
  int rows = 0;
  // The list ends at its first empty entry.
  for (int k = 1; k <= StpCom::MAXPRN && STPCOM.PRNIDX(k) != 0; ++k) {
    const int n = STPCOM.PRNIDX(k), is = STPCOM.PRNSTR(k);
    if (n < 1 || n > SIZCOM.NNODE) continue;  // a number the model lacks, reported by deck 12
    if (rows % L::kRowsPerPage == 0) page();
    ++rows;
    double x = 0.0, y = 0.0, z = 0.0;
    NODEPN(n, is, x, y, z);
    double t[3] = {0.0, 0.0, 0.0};
    if (is >= 1 && is <= StsCom::MAXSTR)
      for (int i = 1; i <= 3; ++i) t[i - 1] = STSCOM.STSPOS(i, is);
    put(L::row, {is, NODCOM.NODNUM(n), "POSITION", x, y, z, x - t[0], y - t[1], z - t[2]});
  }
}
