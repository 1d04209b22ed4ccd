// Trapezoid elements: geometry, kinematics, strip added mass and normal drag.
#include "hydro/trapezoid.h"

#include <algorithm>
#include <cmath>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "decks/options.h"
#include "hydro/element_kinematics.h"
#include "hydro/element_sum.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/panel_toolkit.h"
#include "hydro/waves.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/vecmat.h"

using tw::elem::trace_line;
using tw::elem::trace_reals;

namespace tw::elem {

int trapezoid_state(const double z[4]) {
  for (int n = 1; n <= 4; ++n)
    for (int i = 1; i <= 4; ++i) {
      bool fits = true;
      for (int k = 0; k < 4 && fits; ++k) {
        const int c = (i - 1 + k) % 4;
        fits = k < n ? z[c] <= 0.0 : z[c] >= 0.0;
      }
      if (fits) return i + 4 * (n - 1);
    }
  return kTrapezoidDry;
}

}  // namespace tw::elem

namespace {

// Panel values of a trapezoid in ELMWRK.PANEL1: h, L, L + a, then the global
// z of N1, N2, N3, N4, N1, N2 (the corners taken cyclically).
constexpr int kHeight = 1, kBottom = 2, kTop = 3, kCornerZ = 4;

/// Strips shorter than this share of the height are left out.
constexpr double kShortStrip = double(0.01f);

double panel(int k) { return ELMWRK.PANEL1(k); }

// A bounding line of the wet strips, x = a0 + a1 t in the plate's (x, z = t) plane.
struct Line {
  double a0 = 0.0, a1 = 0.0;
};

// Strip added mass of the heights [T0, T1] between the lines P and Q: each
// strip of half-width b about its centre m adds K b^2 for the normal
// motion, lever arms -t (rotation about e1) and m (about e3), and the
// rotary inertia K b^4 / 8 of the strip about its centre.
void add_strips(double t0, double t1, const Line& p, const Line& q, double k) {
  const double m0 = 0.5 * (p.a0 + q.a0), m1 = 0.5 * (p.a1 + q.a1);
  const double b0 = 0.5 * (q.a0 - p.a0), b1 = 0.5 * (q.a1 - p.a1);
  double b2[3], b4[5], m2[3], pw[5];
  const double m[2] = {m0, m1};
  BINCOF(b0, b1, b2, 3);
  BINCOF(b0, b1, b4, 5);
  BINCOF(m0, m1, m2, 3);
  PWRINT(t0, t1, pw, 5);
  // Integral of the polynomial C (N rising coefficients) times t^S.
  auto integral = [&pw](const double* c, int n, int s) {
    double r = 0.0;
    for (int i = 0; i < n; ++i) r += c[i] * pw[i + s];
    return r;
  };
  double b2m[4] = {}, b2m2[5] = {};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 2; ++j) b2m[i + j] += b2[i] * m[j];
    for (int j = 0; j < 3; ++j) b2m2[i + j] += b2[i] * m2[j];
  }
  auto& a = FRCWRK.ADDL;
  const double i_b2t = integral(b2, 3, 1), i_b2m = integral(b2m, 4, 0), i_b2mt = integral(b2m, 4, 1);
  a(2, 2) += k * integral(b2, 3, 0);
  a(4, 4) += k * integral(b2, 3, 2);
  a(6, 6) += k * (integral(b4, 5, 0) / 8.0 + integral(b2m2, 5, 0));
  a(2, 4) -= k * i_b2t;
  a(4, 2) -= k * i_b2t;
  a(2, 6) += k * i_b2m;
  a(6, 2) += k * i_b2m;
  a(4, 6) -= k * i_b2mt;
  a(6, 4) -= k * i_b2mt;
}

// The wet strips of state ISTAT: up to two height intervals, each with the
// code of the two lines that bound it (1 the left edge and the waterline,
// 2 the waterline and the slanted right edge, 3 the left and right edges).
void strip_added_mass(int istat, double k) {
  const double h = panel(kHeight), len = panel(kBottom), a = panel(kTop) - len;
  if (!(h > 0.0)) return;
  const double z1 = panel(kCornerZ);
  const double c31 = ELMWRK.TLOC(1, 3), c33 = ELMWRK.TLOC(3, 3);
  // Heights at which the left and the right edge meet z = 0.
  const double tl = c33 != 0.0 ? -z1 / c33 : 0.0;
  const double den = c31 * a / h + c33;
  const double tr = den != 0.0 ? -(z1 + c31 * len) / den : 0.0;
  const double lo = std::min(tl, tr), hi = std::max(tl, tr);
  const int s = tr <= tl ? 1 : 2, s2 = tr <= tl ? 2 : 1;

  struct Interval {
    double t0, t1;
    int code;
  };
  Interval iv[2] = {};
  int n = 1;
  switch (istat) {
    case 1: iv[0] = {0.0, tl, 1}; break;
    case 2: iv[0] = {0.0, tr, 2}; break;
    case 3: iv[0] = {tr, h, 2}; break;
    case 4: iv[0] = {tl, h, 1}; break;
    case 5: iv[0] = {0.0, lo, 3}; iv[1] = {lo, hi, s}; n = 2; break;
    case 6: iv[0] = {0.0, h, 2}; break;
    case 7: iv[0] = {lo, hi, s2}; iv[1] = {hi, h, 3}; n = 2; break;
    case 8: iv[0] = {0.0, h, 1}; break;
    case 9: iv[0] = {0.0, tl, 3}; iv[1] = {tl, h, 2}; n = 2; break;
    case 10: iv[0] = {0.0, tl, 2}; iv[1] = {tl, h, 3}; n = 2; break;
    case 11: iv[0] = {0.0, tr, 1}; iv[1] = {tr, h, 3}; n = 2; break;
    case 12: iv[0] = {0.0, tr, 3}; iv[1] = {tr, h, 1}; n = 2; break;
    case 13: iv[0] = {0.0, h, 3}; break;
    default: return;
  }
  // The waterline x = -(z1 + c33 t) / c31; parallel to the bottom edge
  // (c31 = 0) it bounds no strip of any height.
  const Line left{0.0, 0.0}, right{len, a / h};
  const Line water = c31 != 0.0 ? Line{-z1 / c31, -c33 / c31} : Line{};
  for (int i = 0; i < n; ++i) {
    if (iv[i].t1 - iv[i].t0 < kShortStrip * h) continue;
    const Line& p = iv[i].code == 2 ? water : left;
    const Line& q = iv[i].code == 1 ? water : right;
    add_strips(iv[i].t0, iv[i].t1, p, q, k);
  }
}

// Normal drag over the triangles (N1, N2, N4) and (N4, N2, N3), corners as
// (local z, local x), the normal relative velocity p = u2 + w3 x - w1 z.
void normal_drag(double cdh, int level) {
  const double h = panel(kHeight), len = panel(kBottom), top = panel(kTop);
  const double u2 = ELMWRK.VEL1(2), w1 = ELMWRK.VEL2(1), w3 = ELMWRK.VEL2(3);
  // Corners N1, N2, N3, N4: local z, local x and global z.
  const double zl[4] = {0.0, 0.0, h, h}, xl[4] = {0.0, len, top, 0.0};
  const int tri[2][3] = {{0, 1, 3}, {3, 1, 2}};
  if (level >= 3) {
    const double rc[2] = {PHYCOM.RHOW, cdh};
    trace_reals(" MORISON DRAG", rc, 2);
  }
  for (const auto& t : tri) {
    double p[9], z[3], w[18], out[9], r1[3], r2[3];
    for (int v = 0; v < 3; ++v) {
      const int c = t[v];
      p[v] = zl[c];
      p[3 + v] = xl[c];
      p[6 + v] = u2 + w3 * xl[c] - w1 * zl[c];
      z[v] = panel(kCornerZ + c);
    }
    if (level >= 3) {
      trace_reals(" LOC X ", p + 3, 3);
      trace_reals(" LOC Z ", p, 3);
      trace_reals(" LOC VL", p + 6, 3);
    }
    double fn = 0.0, mx = 0.0, my = 0.0;
    PANPRF(p, z, PHYCOM.RHOW, cdh, fn, mx, my, w, out, r1, r2);
    if (level >= 3) {
      const double f[3] = {fn, mx, my};
      trace_reals(" FN/MX/MY", f, 3);
    }
    ELMWRK.DRGL()(2) += fn;
    ELMWRK.DRGL()(4) += my;
    ELMWRK.DRGL()(6) += mx;
  }
}

}  // namespace

void CLTRAP(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN) {
  const int level = tw::elem::element_trace_level("CLTRAP  ", IEL, optflg(OPT_TRC1));
  if (level >= 1) {
    trace_line(" *CLTRAP  *");
    tw::elem::trace_ints(" NSI IJ2", {IS, IEL});
  }
  auto& ew = ELMWRK;

  // Corners and local axes.
  double nc[4][3];
  for (int k = 1; k <= 3; ++k) NODEPN(ELMCOM.ELMTOP(k, IEL), IS, nc[k - 1][0], nc[k - 1][1], nc[k - 1][2]);
  double d1[3], d2[3], r3[3], e1[3], e2[3], e3[3];
  VECSUB(d1, nc[1], nc[0], 3);
  VECSUB(d2, nc[2], nc[1], 3);
  VECSUB(r3, nc[2], nc[0], 3);
  double len = 0.0, top = 0.0, h = 0.0;
  VECLEN(d1, len, 3);
  CPYDBL(e1, d1, 3);
  VECUNI(e1);
  VECCRS(d2, d1, e2);
  VECUNI(e2);
  VECCRS(e1, e2, e3);
  VECDOT(r3, e1, top, 3);
  VECDOT(r3, e3, h, 3);
  for (int c = 0; c < 3; ++c) nc[3][c] = nc[0][c] + h * e3[c];
  for (int j = 1; j <= 3; ++j) {
    ew.TLOC(1, j) = e1[j - 1];
    ew.TLOC(2, j) = e2[j - 1];
    ew.TLOC(3, j) = e3[j - 1];
  }
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c) ew.XN(3 * k + c + 1) = nc[k][c];
  ew.PANEL1(kHeight) = h;
  ew.PANEL1(kBottom) = len;
  ew.PANEL1(kTop) = top;
  for (int k = 0; k < 6; ++k) ew.PANEL1(kCornerZ + k) = nc[k % 4][2];
  ew.ETAC = 0.0;
  ew.WMASS = 0.0;
  ew.ACCL.fill(0.0);
  CUTCOM.XB = CUTCOM.YB = CUTCOM.ZB = 0.0;

  const double z[4] = {nc[0][2], nc[1][2], nc[2][2], nc[3][2]};
  for (double zk : z) {
    ZMAX = std::max(ZMAX, zk);
    ZMIN = std::min(ZMIN, zk);
  }
  ISTAT = tw::elem::trapezoid_state(z);

  // Kinematics: the water relative to N1, current less its velocity (kept
  // in VWL), in local axes.
  double g[3];
  tw::elem::copy_structure_motion(IS, g);
  VECSUB(ew.RCG, g, nc[0], 3);
  double rel[3], omega[3];
  tw::elem::water_relative_to_point(rel, omega);
  MATVEC(ew.TLOC, rel, ew.VEL1, 3);
  MATVEC(ew.TLOC, omega, ew.VEL2, 3);

  // A current profile: its normal component at N1, N2 and N3 varies over the
  // plate as a rotation field, exact at N1, N2 and (0, h).
  if (STSCOM.NCPRF > 0) {
    const double z[3] = {nc[0][2], nc[1][2], nc[2][2]};
    double cn[3];
    tw::elem::profile_normals(z, cn);
    ew.VEL1(2) += cn[0];
    if (len > 0.0) ew.VEL2(3) += (cn[1] - cn[0]) / len;
    if (h > 0.0) ew.VEL2(1) -= (cn[2] - cn[0]) / h;
  }
  tw::elem::form_gca();

  if (level >= 5) {
    for (int k = 1; k <= 3; ++k) {
      const int n = ELMCOM.ELMTOP(k, IEL);
      tw::elem::trace_ints(" NODE  ", {k, NODCOM.NODNUM(n)});
      trace_reals(" COORDS", nc[k - 1], 3);
    }
  }
  if (level >= 4) {
    trace_line(" NODE COORDINATES,VEL,ACC AND TRANS MATRIX");
    const double rgvg[6] = {ew.RCG(1), ew.RCG(2), ew.RCG(3), FRCWRK.VSTR(1), FRCWRK.VSTR(2), FRCWRK.VSTR(3)};
    const double rava[6] = {ew.ASTR(1), ew.ASTR(2), ew.ASTR(3), ew.ALSTR(1), ew.ALSTR(2), ew.ALSTR(3)};
    const double u1[6] = {ew.VEL1(1), ew.VEL1(2), ew.VEL1(3), ew.VEL2(1), ew.VEL2(2), ew.VEL2(3)};
    trace_reals(" RG VG ", rgvg, 6);
    trace_reals(" RA VA ", rava, 6);
    trace_reals(" X1    ", nc[0], 3);
    trace_reals(" U1    ", u1, 6);
    trace_reals(" TR    ", ew.TLOC, 9);
  }
}

void DATRAP(int IS, int IEL, int ISTAT) {
  const int level = tw::trace_level("DATRAP  ");
  if (level >= 1) {
    trace_line(" *DATRAP  *");
    tw::elem::trace_ints(" NSI IJ2 NCS", {IS, IEL, ISTAT});
  }
  ZERDBL(ELMWRK.HSTL(), 6);
  ZERDBL(ELMWRK.DRGL(), 6);
  ZERDBL(ELMWRK.SLML(), 6);
  ZERDBL(ELMWRK.AMIL(), 6);
  FRCWRK.ADDL.fill(0.0);
  if (ISTAT == tw::elem::kTrapezoidDry) return;

  const int geo = ELMCOM.ELMTOP(5, IEL);
  const double cd = GEOCOM.GEOPAR(geo, 6), ca = GEOCOM.GEOPAR(geo, 7);
  const bool body = IS >= 1 && IS <= StsCom::MAXSTR;
  const double cdh = cd * 0.5 * (body ? STSCOM.DRGFAC(IS) : 1.0);
  const double cah = ca * 0.5 * (body ? STSCOM.AMSFAC(IS) : 1.0);
  strip_added_mass(ISTAT, PHYCOM.PI * PHYCOM.RHOW * cah);
  normal_drag(cdh, level);
  if (level >= 3) tw::elem::trace_matrix(" ADDL  ", FRCWRK.ADDL);
}
