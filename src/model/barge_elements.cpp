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
  const double width = STSCOM.BRGWID(s);
  auto point = [](int idx, double* p) {
    p[0] = NODCOM.NODX(idx);
    p[1] = NODCOM.NODY(idx);
    p[2] = NODCOM.NODZ(idx);
  };

  // Frame of the barge from its first three nodes: rows v/|v|, m/|m|, -u/|u|
  // with u = P2 - P1, w = P3 - P2, m = w x u, v = u x m.  Row 2 is the width
  // direction, row 3 the barge axis reversed.
  double p1[3], p2[3], p3[3];
  point(STSCOM.HBNNOD(1, s), p1);
  point(STSCOM.HBNNOD(2, s), p2);
  point(STSCOM.HBNNOD(3, s), p3);
  double u[3], w[3], m[3], v[3];
  VECSUB(u, p2, p1, 3);
  VECSUB(w, p3, p2, 3);
  VECCRS(w, u, m);
  VECCRS(u, m, v);
  double lu = 0, lm = 0, lv = 0;
  VECLEN(u, lu, 3);
  VECLEN(m, lm, 3);
  VECLEN(v, lv, 3);
  // Three barge nodes on one line give no frame: the outline is refused as
  // too few nodes rather than generating panels of undefined coordinates.
  if (lu <= 0.0 || lm <= 0.0 || lv <= 0.0) {
    MSGEL5(s, 4, 0, 0, 0, 0.0);
    return;
  }
  // Column-major frame matrix: element (i, j) at i + 3 (j - 1).
  double frame[9];
  for (int j = 0; j < 3; ++j) {
    frame[0 + 3 * j] = v[j] / lv;
    frame[1 + 3 * j] = m[j] / lm;
    frame[2 + 3 * j] = -u[j] / lu;
  }
  const double mhat[3] = {frame[1], frame[4], frame[7]};
  const double uhat[3] = {u[0] / lu, u[1] / lu, u[2] / lu};

  // Node slots per section j = 2..n-1: A_j, P_j, P_j + B m, A_j + B m.
  const int nsec = n - 2;
  std::vector<int> slot(static_cast<std::size_t>(4 * nsec + 1), 0);
  auto slot_of = [&](int k) -> int& { return slot[static_cast<std::size_t>(k)]; };
  int nnode = SIZCOM.NNODE;
  std::vector<std::array<double, 3>> added;
  for (int j = 2; j <= n - 1; ++j) {
    if (nnode + 3 > tw::model::kNodeRoom) {
      MSGMOD(0, 3, 0, 0, 0, 0.0);
      return;
    }
    const int pj = STSCOM.HBNNOD(j, s);
    double p[3], d[3], local[3];
    point(pj, p);
    VECSUB(d, p1, p, 3);
    MATVEC(frame, d, local, 3);
    // The distance of P_j along the axis from P1: A_j lies in the end plane through P1.
    const double a = local[2];
    const double aj[3] = {p[0] - a * uhat[0], p[1] - a * uhat[1], p[2] - a * uhat[2]};
    const double ajw[3] = {aj[0] + width * mhat[0], aj[1] + width * mhat[1], aj[2] + width * mhat[2]};
    const double pjw[3] = {p[0] + width * mhat[0], p[1] + width * mhat[1], p[2] + width * mhat[2]};
    const int o = 4 * (j - 2);
    const double* made[3] = {aj, ajw, pjw};
    const int slots[3] = {o + 1, o + 4, o + 3};
    for (int k = 0; k < 3; ++k) {
      ++nnode;
      NODCOM.NODNUM(nnode) = 0;
      NODCOM.NODX(nnode) = made[k][0];
      NODCOM.NODY(nnode) = made[k][1];
      NODCOM.NODZ(nnode) = made[k][2];
      slot_of(slots[k]) = nnode;
      added.push_back({made[k][0], made[k][1], made[k][2]});
    }
    slot_of(o + 2) = pj;
  }
  SIZCOM.NNODE = nnode;
  if (level > 2) {
    trace_line(tw::fmt::line("(' NUMBER OF NEW COORDINATES     GENERATED =',I6)", {static_cast<int>(added.size())}));
    for (const auto& c : added) trace_line(tw::fmt::line("(1X,3F12.3)", {c[0], c[1], c[2]}));
  }

  // One TRAP geometry shared by all panels; its user number stays 0.
  if (SIZCOM.NGEOM + 1 > tw::model::kGeometryRoom) {
    MSGMOD(0, 4, 0, 0, 0, 0.0);
    return;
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

  // n-3 side strips between neighbouring sections, then the closure.
  std::vector<std::array<int, 3>> panels;
  for (int sec = 1; sec <= nsec; ++sec) {
    if (sec < nsec) {
      const int o = 4 * (sec - 1);
      panels.push_back({o + 1, o + 2, o + 6});
      panels.push_back({o + 4, o + 3, o + 7});
      panels.push_back({o + 2, o + 3, o + 7});
    } else {
      const int last = 4 * (n - 3);
      const std::array<int, 3> closure[3] = {{1, 2, 3}, {last + 1, last + 2, last + 3}, {1, 4, last + 4}};
      for (int c = 1; c <= 3; ++c)
        if (!(drop_closure && c == s - 1)) panels.push_back(closure[c - 1]);
    }
  }
  int made = 0;
  for (const auto& p : panels) {
    if (SIZCOM.NELEM >= tw::model::kElementRoom) {
      MSGMOD(0, 5, 0, 0, 0, 0.0);
      break;
    }
    const int e = ++SIZCOM.NELEM;
    for (int k = 1; k <= 3; ++k) ELMCOM.ELMTOP(k, e) = slot_of(p[static_cast<std::size_t>(k - 1)]);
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
  STSCOM.NELSTR(s) += made;
  ELMCOM.NETYP(ELT_TRAP, s) += made;
  if (level > 2)
    for (int t = 1; t <= 14; ++t)
      trace_line(tw::fmt::line("(1X,A4,3I8)", {tw::model::type_keyword(t), ELMCOM.NETYP(t, 1), ELMCOM.NETYP(t, 2),
                                               ELMCOM.NETYP(t, 3)}));
}
