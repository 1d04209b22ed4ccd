#include "float/upending_animation.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/fltcom.h"
#include "common/lgecom.h"
#include "common/nodcom.h"
#include "common/runcom.h"
#include "common/stncom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/vtfcom.h"
#include "common/vtfext.h"
#include "decks/options.h"
#include "main/utilities.h"
#include "output/launch_animation.h"
#include "output/vtf_ascii.h"
#include "output/vtf_writer.h"

namespace va = tw::vtf_ascii;

namespace {

// Node block B: the user nodes of track pairs K1 and K2 of the launch track
// deck, relative to structure IS's reference point.
void write_track_pairs(int block, int k1, int is) {
  std::vector<int> ids;
  std::vector<double> xyz;
  for (int k = k1; k <= k1 + 1; ++k)
    for (int j = 1; j <= 2; ++j) {
      int32_t n = LGECOM.TRKNUM(k, j);
      ids.push_back(n);
      EXTIDX(1, n, 0, 0, 0);
      const bool known = n >= 1 && n <= NodCom::ROOM;
      xyz.push_back(known ? NODCOM.NODX(n) - STSCOM.STSREF(1, is) : 0.0);
      xyz.push_back(known ? NODCOM.NODY(n) - STSCOM.STSREF(2, is) : 0.0);
      xyz.push_back(known ? NODCOM.NODZ(n) - STSCOM.STSREF(3, is) : 0.0);
    }
  if (tw::vtf_model::ascii()) {
    va::write_nodes(UNITCOM.NVTF1, block, va::IdField::Plain, va::NodeLine::Id6Fixed4, ids, xyz);
  } else {
    VtfWriteNodes(block, 4, ids, xyz);
  }
}

// One step per recorded iteration of every stored increment.
void write_steps() {
  const FltCom& f = FLTCOM;
  const int n = std::min(f.NRECTO, FltCom::MAXREC);
  int total = 0;
  for (int k = 1; k <= n; ++k) total += f.NITREC(k);
  STNCOM.NVTFST = total;
  auto name = [&f](int k, int i) {
    return va::float_step_name(f.NRECID(1, k), f.NRECID(2, k), f.NRECID(3, k), k, i);
  };
  if (tw::vtf_model::ascii()) {
    va::write_transformation_head(UNITCOM.NVTF1);
    int s = 0;
    for (int k = 1; k <= n; ++k)
      for (int i = 1; i <= f.NITREC(k); ++i) {
        ++s;
        va::write_step(UNITCOM.NVTF1, s, name(k, i), va::float_id_line(s), false, 0.0);
      }
    return;
  }
  // The binary step names begin with a blank; no step has a time of its own.
  VtfWriteViewTransform(1, total, 1, 1, 0.0, "");
  int s = 0;
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= f.NITREC(k); ++i) {
      std::string text = " " + name(k, i);
      text.resize(70, ' ');
      VtfWriteViewTransform(2, total, ++s, 1, 0.0, text);
    }
  VtfWriteViewTransform(3, total, 1, 1, 0.0, "");
}

}  // namespace

void VTFUPE() {
  if (optflg(OPT_VTFF) != 1) return;
  // A level-2 restart read no track deck that wrote the track points.
  if (RUNCOM.RSTLEV == 2) {
    write_track_pairs(8, 1, 2);
    write_track_pairs(9, 3, 1);
  }
  write_steps();
  tw::vtf_model::write_jacket_nodes();
  // The sea planes are centred on the global origin, three model spans each way.
  const double dx = 3.0 * (VTFEXT.MSHXMX - VTFEXT.MSHXMN), dy = 3.0 * (VTFEXT.MSHYMX - VTFEXT.MSHYMN);
  tw::vtf_model::write_sea({dx, dy, -dx, dy, -dx, -dy, dx, -dy}, "SEA SURFACE", "SEA BOTTOM");
  const std::array<int, 3> blocks = {4, 10, 11};
  if (tw::vtf_model::ascii()) {
    va::write_geometry(UNITCOM.NVTF1, "Jacket Upending with Tidewright", blocks);
  } else {
    VtfWriteViewGeometry(3, blocks, "Jacket Upending with Tidewright");
  }
  if (VTFCOM.MSHNEN(ELT_TUBE) > 0) tw::vtf_model::write_jacket_beams();
}
