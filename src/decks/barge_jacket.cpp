// The barge and the jacket resting on it as one rigid body for the FLOAT
// analysis (COMBBJ).
//
// J is structure 1 (the jacket), B structure 2 (the barge).  A_J and A_B are
// their local-to-global matrices (STRAX1-3), column-major; inertia tensors
// are packed XX, XY, XZ, YY, YZ, ZZ about the centre of gravity with the
// product terms negative, so the packed values are the tensor's own
// components.  The combined body lives in the barge's frame: its nodes are
// in barge model coordinates and its axes are the barge's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/elmcom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/poscom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/float_decks.h"
#include "framework/fortran_format.h"
#include "launch/structure_axes.h"
#include "main/messages.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

constexpr int kJacket = 1, kBarge = 2;
constexpr int kModuleFloat = 2;  ///< module letter "F" of the modelling messages

/// Tv := T v for the 3 x 3 T.
void turn(const double t[9], const double v[3], double tv[3]) { MATVEC(t, v, tv, 3); }

/// The local-to-global matrix of the angles ANG(1..3): the transpose of ROTMAT's.
void axes_of(tw::CRef ang, double r[9]) {
  ROTMAT(ang, r);
  MATTRN(r, 3);
}

/// The nodes of element IEL that its type has (the fourth of a quadrilateral plate in slot 4).
int node_count(int iel) {
  const int type = std::abs(ELMCOM.ELMTOP(6, iel));
  if (type < 1 || type > TYPCOM.NGTYPE) return 0;
  return std::min(TYPCOM.ELNEED(1, type), 4);
}

bool is_node(int n) { return n >= 1 && n <= SIZCOM.NNODE; }

/// Index of the trace node of user number USER (0 when none is asked for or the model lacks it).
int trace_node(int user) {
  if (user <= 0) return 0;
  int32_t n = user;
  EXTIDX(1, n, 0, 0, 0);
  return is_node(n) && NODCOM.NODNUM(n) == user ? n : 0;
}

/// The global position of trace node N of structure IS, labelled LABEL.
void trace_node_position(const char* label, int n, int is) {
  if (n == 0) return;
  double p[3] = {0.0, 0.0, 0.0};
  NODEPN(n, is, p[0], p[1], p[2]);
  tw::fmt::print(UNITCOM.NTRC, "(A,I8,1P3E15.7)", {label, NODCOM.NODNUM(n), p[0], p[1], p[2]});
}

/// The symmetric tensor of a packed inertia.
void unpack(tw::CRef p, double t[9]) {
  const double v[9] = {p(1), p(2), p(3), p(2), p(4), p(5), p(3), p(5), p(6)};
  std::copy(v, v + 9, t);
}

/// T += M (|d|^2 1 - d d^T): the parallel-axis term of mass M at offset D.
void add_parallel_axis(double m, const double d[3], double t[9]) {
  double s[9], st[9], sst[9];
  VECSKW(d, s);
  MATTRP(st, s, 3);
  MATMUL(s, st, sst, 3);
  VECAXP(m, t, sst, 9);
}

}  // namespace

void COMBBJ() {
  const int level = tw::trace_level("COMBBJ  ");
  const int row = tw::trace_row("COMBBJ  ");
  if (level >= 1) {
    tw::trace::line("");
    tw::trace::line(" *COMBBJ  *");
  }
  // The entry's second and third integers name a jacket and a barge node
  // (user numbers) whose global positions are traced before and after.
  const int jnode = row > 0 && level >= 1 ? trace_node(TRCCOM.ITRACE(2, row)) : 0;
  const int bnode = row > 0 && level >= 1 ? trace_node(TRCCOM.ITRACE(3, row)) : 0;

  double aj[9], ab[9], abt[9];
  tw::launch::get_tmat(kJacket, aj);
  tw::launch::get_tmat(kBarge, ab);
  MATTRP(abt, ab, 3);
  const tw::DRef pj = STSCOM.STSPOS.column(kJacket);
  const tw::DRef pb = STSCOM.STSPOS.column(kBarge);
  const tw::DRef cog_b = STSCOM.STRCOG.column(kBarge);

  // 1. Rocker pin 1 from the barge's centre, in barge axes (w) and global (r):
  // the height of pin 1 below the barge track origin.
  double down[3] = {0.0, 0.0, -LGECOM.RPST(1, 1)}, below[3], btdct[9], w[3], r[3];
  MATTRP(btdct, LGECOM.BTDC, 3);
  turn(btdct, down, below);
  VECADD(w, below, LSTCOM.RPBORG, 3);
  turn(ab, w, r);
  if (level >= 3) {
    tw::trace::reals(" B DIRC", LGECOM.BTDC.data(), 9);
    tw::trace::reals(" POBT  ", LSTCOM.RPBORG.data(), 3);
    tw::trace::reals(" DEBT  ", below, 3);
    const double wr[6] = {w[0], w[1], w[2], r[0], r[1], r[2]};
    tw::trace::reals(" R PIN REL TO B COG", wr, 6);
  }

  // 2. The barge's positions are those of pin 1: move them, and the jacket
  // placed from them, to the barge's centre.
  VECDEC(pj, r, 3);
  VECDEC(pb, r, 3);
  for (int k = 1; k <= PosCom::MAXREC; ++k) {
    const tw::Vec1<double> b = POSCOM.entry(kBarge, k);
    double rk[9], rkw[3];
    axes_of(b.from(4), rk);
    turn(rk, w, rkw);
    VECDEC(b, rkw, 3);
    if (level >= 4) tw::trace::reals(" BPN ST", b.data(), 6);
  }
  if (level >= 3) {
    tw::trace::reals(" J POSN", pj.data(), 6);
    tw::trace::reals(" B POSN", pb.data(), 6);
  }

  // 3. The jacket's centre in barge model coordinates.
  double e[3], dp[3], t3[3];
  VECSUB(dp, pj, pb, 3);
  turn(abt, dp, t3);
  VECADD(e, t3, cog_b, 3);
  if (level >= 3) tw::trace::reals(" J POSN WRT B COG", e, 3);
  trace_node_position(" JACKET NODE BEFORE", jnode, kJacket);
  trace_node_position(" BARGE NODE BEFORE", bnode, kBarge);

  // 4. Every jacket node once into barge model coordinates, from where it is now.
  const int nnode = std::clamp(SIZCOM.NNODE, 0, SizCom::MAXNOD);
  std::vector<int32_t> mark(static_cast<std::size_t>(nnode) + 1, 0);
  const int nj = STSCOM.NELSTR(kJacket), nb = STSCOM.NELSTR(kBarge);
  for (int iel = 1; iel <= nj; ++iel)
    for (int kk = 1; kk <= node_count(iel); ++kk) {
      const int n = ELMCOM.ELMTOP(kk, iel);
      if (!is_node(n) || mark[std::size_t(n)] != 0) continue;
      double p[3] = {0.0, 0.0, 0.0};
      NODEPN(n, kJacket, p[0], p[1], p[2]);
      double q[3], loc[3];
      VECSUB(q, p, pb, 3);
      turn(abt, q, loc);
      if (level >= 4) {
        const double old_new[6] = {NODCOM.NODX(n), NODCOM.NODY(n), NODCOM.NODZ(n),
                                   loc[0] + cog_b(1), loc[1] + cog_b(2), loc[2] + cog_b(3)};
        tw::trace::reals(" OLD NODE PSN", old_new, 6);
      }
      NODCOM.NODX(n) = loc[0] + cog_b(1);
      NODCOM.NODY(n) = loc[1] + cog_b(2);
      NODCOM.NODZ(n) = loc[2] + cog_b(3);
      mark[std::size_t(n)] = 1;
    }

  // 5. A node of both bodies: one error for each barge element's reference to it.
  for (int iel = nj + 1; iel <= nj + nb; ++iel)
    for (int kk = 1; kk <= node_count(iel); ++kk) {
      const int n = ELMCOM.ELMTOP(kk, iel);
      if (is_node(n) && mark[std::size_t(n)] != 0) MSGMOD(kModuleFloat, 6, NODCOM.NODNUM(n), 0, 0, 0.0);
    }

  // 6. The common centre of gravity (midway between the centres when there is no mass at all).
  const double mj = STSCOM.STRMAS(kJacket), mb = STSCOM.STRMAS(kBarge), m = mj + mb;
  double c[3];
  for (int i = 0; i < 3; ++i) c[i] = m != 0.0 ? (mj * e[i] + mb * cog_b(i + 1)) / m : 0.5 * (e[i] + cog_b(i + 1));
  if (level >= 3) {
    const double masses[2] = {mj, mb};
    tw::trace::reals("O MASS", masses, 2);
  }

  // 7. Inertia about c in barge axes: the jacket's tensor turned from its axes
  // into the barge's by R = A_B^T A_J, and both parallel-axis terms.
  double rot[9], rt[9], ij[9], tmp[9], inr[9], ib[9], d1[3], d2[3];
  MATMUL(abt, aj, rot, 3);
  MATTRP(rt, rot, 3);
  unpack(STSCOM.STRINR.column(kJacket), ij);
  MATMUL(rot, ij, tmp, 3);
  MATMUL(tmp, rt, inr, 3);
  VECSUB(d1, c, e, 3);
  VECSUB(d2, c, cog_b, 3);
  add_parallel_axis(mj, d1, inr);
  add_parallel_axis(mb, d2, inr);
  unpack(STSCOM.STRINR.column(kBarge), ib);
  VECINC(inr, ib, 9);
  if (level >= 3) tw::trace::reals(" R J TO B", rot, 9);

  // 8. Structure 1 becomes the combined body; the barge's own mass words stay.
  STSCOM.NELSTR(kJacket) = nj + nb;
  STSCOM.NELSTR(kBarge) = 0;
  STSCOM.STRMAS(kJacket) = m;
  STSCOM.STRDIS(kJacket) += STSCOM.STRDIS(kBarge);
  const double packed[6] = {inr[0], inr[3], inr[6], inr[4], inr[7], inr[8]};
  for (int i = 1; i <= 3; ++i) {
    STSCOM.STRCOG(i, kJacket) = c[i - 1];
    STSCOM.STSREF(i, kJacket) = c[i - 1];
  }
  for (int i = 1; i <= 6; ++i) STSCOM.STRINR(i, kJacket) = packed[i - 1];
  STSCOM.NSTRUC = 1;

  // 9. Its position: the barge's, moved from the barge's centre to c.
  double ad2[3];
  turn(ab, d2, ad2);
  VECADD(pj, pb, ad2, 3);
  CPYDBL(pj.from(4), pb.from(4), 3);
  tw::launch::set_tmat(kJacket, ab);

  // 10. The start positions likewise, record by record.
  for (int k = 1; k <= PosCom::MAXREC; ++k) {
    const tw::Vec1<double> b = POSCOM.entry(kBarge, k), j = POSCOM.entry(kJacket, k);
    double rk[9], rkd[3];
    axes_of(b.from(4), rk);
    turn(rk, d2, rkd);
    VECADD(j, b, rkd, 3);
    CPYDBL(j.from(4), b.from(4), 3);
  }

  if (level >= 2) {
    tw::trace::reals("N MASS", &STSCOM.STRMAS(kJacket), 1);
    tw::trace::reals("N BUOY", &STSCOM.STRDIS(kJacket), 1);
    tw::trace::integer("N EL N", STSCOM.NELSTR(kJacket));
    tw::trace::reals("N CGST", c, 3);
    tw::trace::reals("B/J PN", pj.data(), 6);
    tw::trace::reals(" N INRT", packed, 6);
  }
  trace_node_position(" JACKET NODE AFTER", jnode, kJacket);
  trace_node_position(" BARGE NODE AFTER", bnode, kJacket);
}
