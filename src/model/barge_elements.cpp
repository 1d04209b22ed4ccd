// Barge element generation: TRAP panels on the sides, across the width and at
// the ends of a barge from its outline nodes (HBN card) and width (HBW card).
#include <array>
#include <cmath>
#include <vector>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/model_decks.h"
#include "model/model_rules.h"
#include "numerics/vecmat.h"

namespace {

void trace_line(const std::string& text) { tw::units::write_line(UNITCOM.NTRC, text); }

void node_point(int idx, double* p) {
  p[0] = NODCOM.NODX(idx);
  p[1] = NODCOM.NODY(idx);
  p[2] = NODCOM.NODZ(idx);
}

/// The frame of a barge from its first three outline nodes P1, P2, P3.
struct BargeFrame {
  double matrix[9];  ///< column-major, rows v/|v|, m/|m|, -u/|u|: row 2 the width direction, row 3 the axis reversed
  double mhat[3];    ///< the width direction
  double uhat[3];    ///< the barge axis, P1 towards P2
};

/// With u = P2 - P1, w = P3 - P2, m = w x u and v = u x m.  False when the
/// three nodes lie on one line and give no frame.
bool barge_frame(int s, BargeFrame& f) {
  double p1[3], p2[3], p3[3];
  node_point(STSCOM.HBNNOD(1, s), p1);
  node_point(STSCOM.HBNNOD(2, s), p2);
  node_point(STSCOM.HBNNOD(3, s), p3);
  double u[3], w[3], m[3], v[3];
  VECSUB(u, p2, p1, 3);
  VECSUB(w, p3, p2, 3);
  VECCRS(w, u, m);
  VECCRS(u, m, v);
  double lu = 0, lm = 0, lv = 0;
  VECLEN(u, lu, 3);
  VECLEN(m, lm, 3);
  VECLEN(v, lv, 3);
  if (lu <= 0.0 || lm <= 0.0 || lv <= 0.0) return false;
  for (int j = 0; j < 3; ++j) {
    f.matrix[0 + 3 * j] = v[j] / lv;
    f.matrix[1 + 3 * j] = m[j] / lm;
    f.matrix[2 + 3 * j] = -u[j] / lu;
  }
  for (int j = 0; j < 3; ++j) {
    f.mhat[j] = f.matrix[1 + 3 * j];
    f.uhat[j] = u[j] / lu;
  }
  return true;
}

/// The nodes of the sections j = 2..n-1 of barge S: for each the outline
/// node P_j and three new nodes, A_j (P_j moved along the axis into the end
/// plane through P1), A_j + B m and P_j + B m (B the width).  SLOT(4 (j - 2)
/// + 1..4) receives A_j, P_j, P_j + B m, A_j + B m.  False (with the
/// modelling message) when the node table is full.
bool add_section_nodes(int s, const BargeFrame& f, std::vector<int>& slot, int level) {
  const int n = STSCOM.NHBN(s);
  const double width = STSCOM.BRGWID(s);
  double p1[3];
  node_point(STSCOM.HBNNOD(1, s), p1);
  int nnode = SIZCOM.NNODE;
  std::vector<std::array<double, 3>> added;
  for (int j = 2; j <= n - 1; ++j) {
    if (nnode + 3 > tw::model::kNodeRoom) {
      MSGMOD(0, 3, 0, 0, 0, 0.0);
      return false;
    }
    const int pj = STSCOM.HBNNOD(j, s);
    double p[3], d[3], local[3];
    node_point(pj, p);
    VECSUB(d, p1, p, 3);
    MATVEC(f.matrix, d, local, 3);
    // The distance of P_j along the axis from P1: A_j lies in the end plane through P1.
    const double a = local[2];
    const double aj[3] = {p[0] - a * f.uhat[0], p[1] - a * f.uhat[1], p[2] - a * f.uhat[2]};
    const double ajw[3] = {aj[0] + width * f.mhat[0], aj[1] + width * f.mhat[1], aj[2] + width * f.mhat[2]};
    const double pjw[3] = {p[0] + width * f.mhat[0], p[1] + width * f.mhat[1], p[2] + width * f.mhat[2]};
    const int o = 4 * (j - 2);
    const double* made[3] = {aj, ajw, pjw};
    const int slots[3] = {o + 1, o + 4, o + 3};
    for (int k = 0; k < 3; ++k) {
      ++nnode;
      NODCOM.NODNUM(nnode) = 0;
      NODCOM.NODX(nnode) = made[k][0];
      NODCOM.NODY(nnode) = made[k][1];
      NODCOM.NODZ(nnode) = made[k][2];
      slot[static_cast<std::size_t>(slots[k])] = nnode;
      added.push_back({made[k][0], made[k][1], made[k][2]});
    }
    slot[static_cast<std::size_t>(o + 2)] = pj;
  }
  SIZCOM.NNODE = nnode;
  if (level > 2) {
    trace_line(tw::fmt::line("(' NUMBER OF NEW COORDINATES     GENERATED =',I6)", {static_cast<int>(added.size())}));
    for (const auto& c : added) trace_line(tw::fmt::line("(1X,3F12.3)", {c[0], c[1], c[2]}));
  }
  return true;
}

/// The one TRAP geometry shared by all panels (user number 0; CD 1.5 and CA
/// 1.0 unless the test switch asks for none).  Its row, or 0 (with the
/// modelling message) when the geometry table is full.
int add_trap_geometry(bool no_coefficients, int level) {
  if (SIZCOM.NGEOM + 1 > tw::model::kGeometryRoom) {
    MSGMOD(0, 4, 0, 0, 0, 0.0);
    return 0;
  }
  const int g = ++SIZCOM.NGEOM;
  GEOCOM.GEONUM(g) = 0;
  GEOCOM.GEOTYP(g) = ELT_TRAP;
  for (int k = 1; k <= 7; ++k) GEOCOM.GEOPAR(g, k) = 0.0;
  GEOCOM.GEOPAR(g, 6) = no_coefficients ? 0.0 : double(1.5f);
  GEOCOM.GEOPAR(g, 7) = no_coefficients ? 0.0 : double(1.0f);
  GEOCOM.GEOXTR(1, g) = 0.0;
  GEOCOM.GEOXTR(2, g) = 0.0;
  if (level > 2) {
    trace_line(tw::fmt::line("(' NUMBER OF NEW GEOM PROPERTIES GENERATED =',I6)", {1}));
    trace_line(tw::fmt::line("(1X,I6,7F10.3)", {g, GEOCOM.GEOPAR(g, 1), GEOCOM.GEOPAR(g, 2), GEOCOM.GEOPAR(g, 3),
                                                 GEOCOM.GEOPAR(g, 4), GEOCOM.GEOPAR(g, 5), GEOCOM.GEOPAR(g, 6),
                                                 GEOCOM.GEOPAR(g, 7)}));
  }
  return g;
}

/// The panels by their node slots: three strips (side, far side, bottom)
/// between each pair of neighbouring sections, then the three closure
/// panels (first end, last end, across the width); the test switch leaves
/// out closure panel s - 1.
std::vector<std::array<int, 3>> panel_slots(int n, int s, bool drop_closure) {
  std::vector<std::array<int, 3>> panels;
  const int nsec = n - 2;
  for (int sec = 1; sec < nsec; ++sec) {
    const int o = 4 * (sec - 1);
    panels.push_back({o + 1, o + 2, o + 6});
    panels.push_back({o + 4, o + 3, o + 7});
    panels.push_back({o + 2, o + 3, o + 7});
  }
  const int last = 4 * (n - 3);
  const std::array<int, 3> closure[3] = {{1, 2, 3}, {last + 1, last + 2, last + 3}, {1, 4, last + 4}};
  for (int c = 1; c <= 3; ++c)
    if (!(drop_closure && c == s - 1)) panels.push_back(closure[c - 1]);
  return panels;
}

/// One TRAP element of geometry G per panel, as long as the element table
/// has room (the modelling message at the first that does not fit).
/// Returns the number made.
int add_panels(const std::vector<std::array<int, 3>>& panels, const std::vector<int>& slot, int g, int level) {
  int made = 0;
  for (const auto& p : panels) {
    if (SIZCOM.NELEM >= tw::model::kElementRoom) {
      MSGMOD(0, 5, 0, 0, 0, 0.0);
      break;
    }
    const int e = ++SIZCOM.NELEM;
    for (int k = 1; k <= 3; ++k) ELMCOM.ELMTOP(k, e) = slot[static_cast<std::size_t>(p[static_cast<std::size_t>(k - 1)])];
    ELMCOM.ELMTOP(4, e) = 0;
    ELMCOM.ELMTOP(5, e) = g;
    ELMCOM.ELMTOP(6, e) = ELT_TRAP;
    ELMCOM.ELMNUM(e) = 0;
    ELMCOM.ELMREF(e) = 0;
    for (int k = 1; k <= 5; ++k) ELMCOM.ELMAUX(k, e) = 0;
    ++made;
    if (level > 2 && made == 1) trace_line(tw::fmt::line("(' NUMBER OF NEW ELEMENTS (TRAP) GENERATED =',I6)",
                                                         {static_cast<int>(panels.size())}));
    if (level > 2) trace_line(tw::fmt::line("(1X,4I8)", {e, ELMCOM.ELMTOP(1, e), ELMCOM.ELMTOP(2, e), ELMCOM.ELMTOP(3, e)}));
  }
  return made;
}

}  // namespace

void BETRAP() {
  const int s = STSCOM.NSTRUC;
  const int level = tw::trace_level("BETRAP  ");
  const int row = tw::trace_row("BETRAP  ");
  // Test switches of the TRACE entry: its third integer 1 gives CD = CA = 0,
  // its second 1 leaves out closure element s - 1.
  const bool no_coefficients = row > 0 && TRCCOM.ITRACE(3, row) == 1;
  const bool drop_closure = row > 0 && TRCCOM.ITRACE(2, row) == 1;
  if (level > 0) {
    trace_line("");
    trace_line(tw::fmt::line("(' *BETRAP  * NSTRUC =',I3)", {s}));
  }
  const int n = STSCOM.NHBN(s);
  if (s < 1 || s > 3 || n < 4) return;

  // 1. The frame of the barge.  Three barge nodes on one line give none: the
  //    outline is refused as too few nodes rather than generating panels of
  //    undefined coordinates.
  BargeFrame frame;
  if (!barge_frame(s, frame)) {
    MSGEL5(s, 4, 0, 0, 0, 0.0);
    return;
  }
  // 2. The section nodes, 3. the panel geometry, 4. the panels.
  std::vector<int> slot(static_cast<std::size_t>(4 * (n - 2) + 1), 0);
  if (!add_section_nodes(s, frame, slot, level)) return;
  const int g = add_trap_geometry(no_coefficients, level);
  if (g == 0) return;
  const int made = add_panels(panel_slots(n, s, drop_closure), slot, g, level);

  // 5. The counts of the structure.
  STSCOM.NELSTR(s) += made;
  ELMCOM.NETYP(ELT_TRAP, s) += made;
  if (level > 2)
    for (int t = 1; t <= 14; ++t)
      trace_line(tw::fmt::line("(1X,A4,3I8)", {tw::model::type_keyword(t), ELMCOM.NETYP(t, 1), ELMCOM.NETYP(t, 2),
                                               ELMCOM.NETYP(t, 3)}));
}
