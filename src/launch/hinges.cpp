// The hinged barges: their composite centre (CABCCG) and the hinges
// enforced kinematically at the start of each step (CONCON).
//
// A structure's axes T (STRAX1-3) turn local components into global ones;
// its angles are those of T^T (global to local) in ROTMAT's order.
#include "launch/hinges.h"

#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "decks/options.h"
#include "launch/launch_trace.h"
#include "launch/structure_axes.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

using Vec3 = double[3];

/// The side of hinge I on structure IS (1 or 2), 0 when it has none.
int side_on(int i, int is) {
  for (int j = 1; j <= 2; ++j)
    if (ROKCOM.ihnode(1, j, i) == is) return j;
  return 0;
}

/// Global position of node N of structure IS (its stored coordinates for the fixed world).
void node_position(int n, int is, double p[3]) {
  double x = 0.0, y = 0.0, z = 0.0;
  NODEPN(n, is, x, y, z);
  p[0] = x;
  p[1] = y;
  p[2] = z;
}

/// Unit vector from side J's hinge node to its axis node, global.
void side_axis(int i, int j, double e[3]) {
  const int is = ROKCOM.ihnode(1, j, i);
  double a[3], b[3];
  node_position(ROKCOM.ihnode(2, j, i), is, a);
  node_position(ROKCOM.ihnode(3, j, i), is, b);
  VECSUB(e, b, a, 3);
  VECUNI(e);
}

/// M (column-major) with the columns C1, C2, C3.
void set_columns(double m[9], const double c1[3], const double c2[3], const double c3[3]) {
  for (int r = 0; r < 3; ++r) {
    m[r] = c1[r];
    m[3 + r] = c2[r];
    m[6 + r] = c3[r];
  }
}

/// The hinge axes H of a type-1 or type-2 hinge and the second side's frame
/// F that is to be turned onto them.
void hinge_frames(int i, int type, double h[9], double f[9]) {
  double e1[3], e2[3];
  side_axis(i, 1, e1);
  side_axis(i, 2, e2);
  if (type == 2) {
    // One common axis: H's columns are e1, its horizontal normal and their
    // cross product h3; F has e2 and the normal of h3 and e2.
    double d[9];
    DIRCOS(e1, d);
    MATTRP(h, d, 3);
    double f2[3], f3[3];
    VECCRS(h + 6, e2, f2);
    VECUNI(f2);
    VECCRS(e2, f2, f3);
    set_columns(f, e2, f2, f3);
    return;
  }
  // Two crossing axes about their common normal n.
  double n[3], ne1[3], e2n[3];
  VECCRS(e1, e2, n);
  VECUNI(n);
  VECCRS(n, e1, ne1);
  VECCRS(e2, n, e2n);
  set_columns(h, e1, ne1, n);
  set_columns(f, e2n, e2, n);
}

}  // namespace

void CABCCG() {
  ROKCOM.HNGCCG.fill(0.0);
  if (STSCOM.NSTRUC < 3 || ROKCOM.NCONST == 0) return;
  const int s3 = side_on(1, 3), s2 = side_on(1, 2);
  if (s2 == 0 || s3 == 0) return;  // the first hinge does not join the two barges
  double ha[3], hb[3], d[3];
  node_position(ROKCOM.ihnode(2, s3, 1), 0, ha);
  node_position(ROKCOM.ihnode(2, s2, 1), 0, hb);
  // d: the offset of barge 3's hinge node from its centre less barge 2's.
  for (int k = 1; k <= 3; ++k) d[k - 1] = (ha[k - 1] - STSCOM.STSREF(k, 3)) - (hb[k - 1] - STSCOM.STSREF(k, 2));
  const double m2 = STSCOM.STRMAS(2), m3 = STSCOM.STRMAS(3), m = m2 + m3;
  if (m > 0.0) {
    for (int k = 1; k <= 3; ++k) {
      ROKCOM.HNGCCG(k, 2) = STSCOM.STSREF(k, 2) - m3 / m * d[k - 1];
      ROKCOM.HNGCCG(k, 3) = STSCOM.STSREF(k, 3) + m2 / m * d[k - 1];
    }
  }
  const int level = tw::trace_level("CABCCG  ");
  if (level >= 2) {
    tw::launch::trace_name("CABCCG  ");
    tw::trace::reals(" HA    ", ha, 3);
    tw::trace::reals(" HB    ", hb, 3);
    tw::trace::reals(" D     ", d, 3);
    tw::trace::reals(" HNGCCG", &ROKCOM.HNGCCG(1, 2), 6);
  }
}

void CONCON() {
  const bool side_launch = optflg(OPT_YLCH) == 1;
  for (int i = 1; i <= ROKCOM.NCONST && i <= RokCom::MAXHNG; ++i) {
    const int s1 = ROKCOM.ihnode(1, 1, i), s2 = ROKCOM.ihnode(1, 2, i);
    if (s2 < 1 || s2 > StsCom::MAXSTR) continue;  // the second side is the fixed world
    const int type = ROKCOM.IHTYPE(i);
    const bool world1 = s1 < 1 || s1 > StsCom::MAXSTR;
    double h[9];
    MATUNI(h, 3);
    const tw::DRef w2 = STSCOM.STSVEL.column(s2).from(4);

    // The axes: the second structure turned so that its frame lies on the
    // first side's (R = H F^T is the identity when they agree already).
    if (type == 1 || type == 2) {
      double f[9];
      hinge_frames(i, type, h, f);
      if (!side_launch) {
        double ft[9], r[9], t[9], rt[9], tt[9], w[3];
        MATTRP(ft, f, 3);
        MATMUL(h, ft, r, 3);
        MATVEC(r, w2, w, 3);
        CPYDBL(w2, w, 3);
        tw::launch::get_tmat(s2, t);
        MATMUL(r, t, rt, 3);
        tw::launch::set_tmat(s2, rt);
        MATTRP(tt, rt, 3);
        ANGXYZ(STSCOM.STSPOS.column(s2).from(4), tt);
      }
    }
    // The locked rotations: in hinge axes the last IHTYPE components of the
    // relative angular velocity vanish.
    if (type >= 1 && type <= 3 && !side_launch) {
      double ht[9], w1[3] = {0.0, 0.0, 0.0}, wh2[3], rel[3], out[3];
      MATTRP(ht, h, 3);
      if (!world1) MATVEC(ht, STSCOM.STSVEL.column(s1).from(4), w1, 3);
      MATVEC(ht, w2, wh2, 3);
      for (int k = 0; k < 3; ++k) rel[k] = k >= 3 - type ? 0.0 : wh2[k] - w1[k];
      VECINC(rel, w1, 3);
      MATVEC(h, rel, out, 3);
      CPYDBL(w2, out, 3);
    }
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 3; ++r) ROKCOM.HNGTRN(r, c, i) = h[r - 1 + 3 * (c - 1)];
    if (side_launch) continue;

    // The hinge nodes made to coincide; the second structure moves with
    // the hinge point's velocity.
    double ph[3], vh[3] = {0.0, 0.0, 0.0}, p2[3], d[3], wd[3];
    node_position(ROKCOM.ihnode(2, 1, i), world1 ? 0 : s1, ph);
    if (!world1) {
      double r[3], wr[3];
      VECSUB(r, ph, STSCOM.STSPOS.column(s1), 3);
      VECCRS(STSCOM.STSVEL.column(s1).from(4), r, wr);
      VECADD(vh, STSCOM.STSVEL.column(s1), wr, 3);
    }
    node_position(ROKCOM.ihnode(2, 2, i), s2, p2);
    const tw::DRef g2 = STSCOM.STSPOS.column(s2);
    VECSUB(d, g2, p2, 3);
    VECADD(g2, ph, d, 3);
    VECCRS(w2, d, wd);
    VECADD(STSCOM.STSVEL.column(s2), vh, wd, 3);
  }
}
