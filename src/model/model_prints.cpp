// The model reports (nodes, members, materials, geometries), the topology of
// the deck-5 and generated elements, and the element reference check.
//
// A reference slot whose value is no row of its table (a number that the
// readers could not resolve and kept as read) is treated as unresolved: it is
// never used as a table index.
#include <string>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/headers.h"
#include "main/messages.h"
#include "model/model_decks.h"
#include "model/model_rules.h"

namespace {

using tw::model::geometry_user;
using tw::model::material_user;
using tw::model::node_user;

int nprt() { return UNITCOM.NPRT; }

void report_heading(int isel) {
  NEWPAG();
  PRGHDR(nprt(), isel);
}

/// Print kind of a geometry by its type: 1 the common layout, 2 VTUB, 3 PMAS, 0 none.
int print_kind(int t) {
  switch (t) {
    case ELT_VTUB: return 2;
    case ELT_PMAS: return 3;
    case ELT_BEAM:
    case ELT_ETUB:
    case ELT_NONE: return 0;
    default: return t >= 1 && t <= 14 ? 1 : 0;
  }
}

void tube_warnings(int num, double d, double t) {
  if (t > d / 2.0) {
    tw::fmt::print(nprt(), "(' WARNING! GEOMETRY NO.',I6,': Thickness',F10.4,' exceeds radius of tube. Outer diameter =',F10.4)",
                   {num, t, d});
    ++WRNCOM.NWARN;
  } else if (t <= 0.0) {
    tw::fmt::print(nprt(), "(' WARNING! GEOMETRY NO.',I6,': Tube thickness',F10.4,' is zero or non-positive.')",
                   {num, t});
    ++WRNCOM.NWARN;
  }
}

void print_geometries() {
  report_heading(5);
  for (int g = 1; g <= SIZCOM.NGEOM; ++g) {
    const int num = GEOCOM.GEONUM(g);
    if (num == 0) continue;
    const int t = GEOCOM.GEOTYP(g);
    const std::string key = tw::model::type_keyword(t);
    auto p = [g](int k) { return GEOCOM.GEOPAR(g, k); };
    switch (print_kind(t)) {
      case 1:
        tw::fmt::print(nprt(), "(I6,I7,5X,A4,F8.3,F15.6,F9.3,3F12.3,5X,2F12.7,2F6.2)",
                       {g, num, key, p(1), p(2), p(3), p(4), p(5), 0.0, 0.0, 0.0, p(7), p(6)});
        if (t == ELT_TUBE) tube_warnings(num, p(1), p(2));
        break;
      case 2:
        tw::fmt::print(nprt(), "(I6,I7,5X,A4,F8.3,F15.6,F9.3,3F12.3)", {g, num, key, p(1), p(2), p(3), p(4), p(5), p(6)});
        break;
      case 3:
        tw::fmt::print(nprt(), "(I6,I7,5X,A4,1X,1P,6E12.4,0P,24X,2F6.2)",
                       {g, num, key, p(1), p(2), p(3), p(4), p(5), p(6), p(7), 0.0});
        break;
      default:
        break;
    }
  }
}

// ---- Topology of the added elements ----

/// TEXT placed so that it ends in column END of LINE.
void place(std::string& line, int end, std::string_view text) {
  const std::size_t first = static_cast<std::size_t>(end) - text.size();
  if (line.size() < static_cast<std::size_t>(end)) line.resize(static_cast<std::size_t>(end), ' ');
  line.replace(first, text.size(), text);
}

std::string spaced_dashes(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += (i % 2 == 0) ? '-' : ' ';
  return s;
}

/// The 15 heading lines of a topology page of structure S.
void topology_heading(int s) {
  NEWPAG();
  const std::string title = s == 1 ? std::string("* * * * A D D I T I O N A L    E L E M E N T S * * * *")
                                   : tw::fmt::line("('* * * * S T R U C T U R E    N U M B E R    ',I1,' * * * *')", {s});
  const std::string topo = "* * * * E L E M E N T    T O P O L O G Y";
  std::string cols2;
  place(cols2, 23, "NO.");
  place(cols2, 32, "USER NO.");
  place(cols2, 40, "TYPE");
  place(cols2, 52, "NODE");
  place(cols2, 62, "NODE");
  place(cols2, 72, "NODE");
  place(cols2, 84, "NO.");
  place(cols2, 97, "NO.");
  const std::vector<std::string> lines = {
      " ",
      "",
      std::string(30, ' ') + title,
      std::string(30, ' ') + spaced_dashes(title.size()),
      "",
      "",
      std::string(35, ' ') + topo,
      std::string(35, ' ') + spaced_dashes(topo.size()),
      "",
      "",
      std::string(26, ' ') + "E L E M E N T        FIRST     SECOND     THIRD   MATERIAL     GEOMETRY",
      cols2,
      std::string(18, ' ') + std::string(79, '-'),
      "",
      "",
  };
  for (const std::string& l : lines) tw::fmt::print(nprt(), "(A)", {l});
}

/// The five printed values of element E, or false when it is left out: a
/// needed slot that holds 0, or a value that is no row of its table.  A
/// generated node or geometry prints its user number 0.
bool topology_values(int e, int v[5]) {
  const int t = ELMCOM.ELMTOP(6, e);
  if (t < 1 || t > 14) return false;
  for (int k = 1; k <= 5; ++k) v[k - 1] = ELMCOM.ELMTOP(k, e);
  const int nnode = TYPCOM.ELNEED(1, t);
  for (int k = 1; k <= nnode; ++k) {
    const int n = v[k - 1];
    if (n < 1 || n > SIZCOM.NNODE) return false;
    v[k - 1] = NODCOM.NODNUM(n);
  }
  if (TYPCOM.ELNEED(2, t) == 1) {
    if (v[3] < 1 || v[3] > SIZCOM.NMATE) return false;
    v[3] = MATCOM.MATNUM(v[3]);
  }
  if (TYPCOM.ELNEED(3, t) == 1) {
    if (v[4] < 1 || v[4] > SIZCOM.NGEOM) return false;
    v[4] = GEOCOM.GEONUM(v[4]);
  }
  return true;
}

constexpr int kTopologyPageLines = 56;  ///< lines of a topology page, its 15 heading lines included
constexpr int kTopologyHeadingLines = 15;

}  // namespace

void PRMODL() {
  if (optflg(OPT_COOR) == 1) {
    report_heading(2);
    for (int i = 1; i <= SIZCOM.NNODE; ++i) {
      if (NODCOM.NODNUM(i) <= 0) continue;
      tw::fmt::print(nprt(), "(35X,2I8,1X,3F10.3)",
                     {i, NODCOM.NODNUM(i), NODCOM.NODX(i), NODCOM.NODY(i), NODCOM.NODZ(i)});
    }
  }
  if (optflg(OPT_ELEM) == 1 && STSCOM.NSTREL != 0) {
    report_heading(3);
    for (int i = 1; i <= STSCOM.NSTREL && i <= SIZCOM.NELEM; ++i) {
      const int n1 = node_user(ELMCOM.ELMTOP(1, i));
      const int n2 = node_user(ELMCOM.ELMTOP(2, i));
      const int m = material_user(ELMCOM.ELMTOP(4, i));
      const int g = geometry_user(ELMCOM.ELMTOP(5, i));
      if (n1 == 0 || n2 == 0 || m == 0 || g == 0) continue;
      tw::fmt::print(nprt(), "(I26,1X,I13,6X,A4,4I10)",
                     {i, ELMCOM.ELMNUM(i), tw::model::type_keyword(ELMCOM.ELMTOP(6, i)), n1, n2, m, g});
    }
  }
  if (optflg(OPT_MATE) == 1) {
    report_heading(4);
    for (int i = 1; i <= SIZCOM.NMATE; ++i) {
      if (MATCOM.MATNUM(i) == 0) continue;
      tw::fmt::print(nprt(), "(I54,2F15.3)", {MATCOM.MATNUM(i), MATCOM.MATVAL(i), MATCOM.MATVL2(i)});
    }
  }
  if (optflg(OPT_GEOM) == 1) print_geometries();
}

void PRTOPO() {
  if (optflg(OPT_ELEM) != 1) return;
  int first = 1;
  for (int s = 1; s <= STSCOM.NSTRUC && s <= 3; ++s) {
    const int block_first = first;
    const int block_last = first + STSCOM.NELSTR(s) - 1;
    first = block_last + 1;
    const int from = s == 1 ? block_first + STSCOM.NSTREL : block_first;
    const int to = std::min(block_last, static_cast<int>(SIZCOM.NELEM));
    if (from > to) continue;
    topology_heading(s);
    int lines = kTopologyHeadingLines;
    for (int e = from; e <= to; ++e) {
      int v[5];
      if (!topology_values(e, v)) continue;
      if (lines >= kTopologyPageLines) {
        topology_heading(s);
        lines = kTopologyHeadingLines;
      }
      tw::fmt::print(nprt(), "(18X,I5,I8,5X,A4,I12,2I10,I12,I13)",
                     {e, ELMCOM.ELMNUM(e), tw::model::type_keyword(ELMCOM.ELMTOP(6, e)), v[0], v[1], v[2], v[3], v[4]});
      ++lines;
    }
  }
}

void CHELRF() {
  int32_t total = 0;
  for (int s = 1; s <= STSCOM.NSTRUC && s <= 3; ++s) total += STSCOM.NELSTR(s);
  STSCOM.NELSTR(4) = total;
  // A slot below 1 is a reference that was never given.  A slot beyond its
  // table holds a user number that the readers could not resolve: it was
  // reported when read, passes this test and is never used as a row.
  for (int e = 1; e <= total && e <= SizCom::MAXELE; ++e) {
    const int t = ELMCOM.ELMTOP(6, e);
    if (t < 1 || t > 14) continue;
    const int nnode = TYPCOM.ELNEED(1, t);
    for (int k = 1; k <= 3; ++k)
      if (k <= nnode && ELMCOM.ELMTOP(k, e) < 1) MSGIND(12, k, e);
    if (TYPCOM.ELNEED(2, t) == 1 && ELMCOM.ELMTOP(4, e) < 1) MSGIND(13, e, 0);
    if (TYPCOM.ELNEED(3, t) == 1) {
      const int g = ELMCOM.ELMTOP(5, e);
      if (g < 1)
        MSGIND(14, e, 0);
      else if (g <= SIZCOM.NGEOM && GEOCOM.GEOTYP(g) != t)
        MSGIND(15, e, 0);
    }
  }
}
