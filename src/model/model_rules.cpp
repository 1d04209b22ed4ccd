#include "model/model_rules.h"

#include <array>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/runcom.h"
#include "common/typcom.h"
#include "decks/options.h"
#include "framework/text.h"

namespace tw::model {

const GeometryRule& geometry_rule(int type) {
  // The coefficients are single-precision constants widened to 64 bits.
  static const std::array<GeometryRule, 15> rules = {{
      {0.0, 0.0, 0, 0},                       // no type
      {0.0, 0.0, 1, 1},                       // 1 PRIS
      {0.0, 0.0, 0, 0},                       // 2 BEAM
      {double(1.0f), 0.0, 0, 0},              // 3 ETUB
      {double(0.7f), double(1.0f), 2, 1},     // 4 TUBE
      {0.0, 0.0, 2, 2},                       // 5 VTUB
      {0.0, 0.0, 0, 0},                       // 6 (none)
      {double(0.3f), double(1.0f), 2, 1},     // 7 SPHE
      {0.0, 0.0, 1, 1},                       // 8 PBOY
      {0.0, 0.0, 1, 0},                       // 9 PMAS
      {double(1.0f), double(1.0f), 2, 1},     // 10 DISC
      {double(1.5f), double(1.0f), 2, 1},     // 11 TRIA
      {double(1.0f), double(1.0f), 2, 1},     // 12 TRAP
      {0.0, 0.0, 1, 1},                       // 13 TPPL
      {0.0, 0.0, 1, 1},                       // 14 QPPL
  }};
  // Codes outside 1..14 share the all-zero row 0, so the reference is valid for any input.
  return rules[type >= 1 && type <= 14 ? static_cast<std::size_t>(type) : 0];
}

int element_type_of(std::string_view key, int nkeys) {
  const std::string k = tw::padded(key, 4);
  // An NKEYS above the table size is cut to NKEY; 0 or less finds nothing.
  for (int t = 1; t <= nkeys && t <= TypCom::NKEY; ++t)
    if (TYPCOM.ELTKEY(t) == k) return t;
  return 0;
}

std::string type_keyword(int t) { return t >= 1 && t <= TypCom::NKEY ? TYPCOM.ELTKEY(t) : std::string("????"); }

bool packed_run(int32_t ref, int& first, int& last) {
  // Cleared first, so a rejected REF leaves 0 and 0; test the result, since a loop from 0 to 0
  // still runs once.
  first = last = 0;
  if (ref < 100000) return false;
  const int f = ref / 100000;
  const int n = ref % 100000;
  // REF 1200003 gives f = 12, n = 3, thus elements 12..14, and needs NELEM of at least 14; 1200000
  // fails for its zero count.
  if (f < 1 || n < 1 || f > SIZCOM.NELEM - n + 1) return false;
  first = f;
  last = f + n - 1;
  return true;
}

// The upper bound is the current row count, not the table's capacity.
int node_user(int idx) { return idx >= 1 && idx <= SIZCOM.NNODE ? NODCOM.NODNUM(idx) : 0; }
int material_user(int idx) { return idx >= 1 && idx <= SIZCOM.NMATE ? MATCOM.MATNUM(idx) : 0; }
int geometry_user(int idx) { return idx >= 1 && idx <= SIZCOM.NGEOM ? GEOCOM.GEONUM(idx) : 0; }

bool member_loads_active() { return optflg(OPT_LDOP) != 0 && RUNCOM.NEWFRM >= 3; }

}  // namespace tw::model
