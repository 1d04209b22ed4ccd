// Triangle elements: immersion, kinematics, strip added mass and normal drag.
#include "hydro/triangle.h"

#include <cmath>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/wavcom.h"
#include "hydro/element_kinematics.h"
#include "hydro/element_loads.h"
#include "hydro/element_sum.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/panel_toolkit.h"
#include "hydro/plate.h"
#include "hydro/waves.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/vecmat.h"

using tw::elem::trace_line;
using tw::elem::trace_reals;

namespace {

/// A corner height of exactly 0 is held as this: a corner on the surface is dry.
constexpr double kZeroHeight = double(1.0E-6f);
/// The centroid factor of the wet corner triangle (single precision).
constexpr double kThird = double(0.3333333f);
/// A quadrilateral wet part at most this share of the whole has no centre of its own.
constexpr double kSmallWetShare = double(0.001f);
/// A strip interval shorter than this share of the longest side is skipped.
constexpr double kShortInterval = double(0.001f);

// Leading values of the triangle routines in ELMWRK.TRIWRK: the longest
// side L, then x_a and h of the third corner in the local (x, z) plane; the
// corner of the element that is the reference point P in FRCWRK.IPANEL(1).
constexpr int kSide = 1, kFoot = 2, kHeight = 3;

double held(double z) { return z == 0.0 ? kZeroHeight : z; }

void cross(const double a[3], const double b[3], double c[3]) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}
double norm(const double a[3]) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// The corners of the triangle in hand as XN holds them.
void corners(double p[3][3]) {
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 3; ++c) p[k][c] = ELMWRK.XN(3 * k + c + 1);
}

// The local (x, z) coordinates of the global point B from the reference corner P.
void local_xz(const double b[3], const double p[3], double& x, double& z) {
  x = z = 0.0;
  for (int c = 1; c <= 3; ++c) {
    x += ELMWRK.TLOC(1, c) * (b[c - 1] - p[c - 1]);
    z += ELMWRK.TLOC(3, c) * (b[c - 1] - p[c - 1]);
  }
}

}  // namespace

namespace tw::elem {

TriangleWet triangle_wet_part(const double p[3][3], int istat) {
  TriangleWet w;
  double e1[3], e2[3], n[3];
  for (int c = 0; c < 3; ++c) {
    e1[c] = p[1][c] - p[0][c];
    e2[c] = p[2][c] - p[0][c];
  }
  cross(e1, e2, n);
  w.whole = 0.5 * norm(n);
  if (istat < 1 || istat > 6) {
    for (int c = 0; c < 3; ++c) w.centre[c] = (p[0][c] + p[1][c] + p[2][c]) / 3.0;
    w.wet = istat == kSubmerged ? w.whole : 0.0;
    return w;
  }
  // The lone corner Pk and its edges d1 = P(k+1) - Pk, d2 = P(k+2) - Pk,
  // cut by the waterline at the fractions t1 and t2.
  const int k = istat <= 3 ? istat - 1 : istat - 4;
  const double* pk = p[k];
  const double* pa = p[(k + 1) % 3];
  const double* pb = p[(k + 2) % 3];
  double d1[3], d2[3];
  for (int c = 0; c < 3; ++c) {
    d1[c] = pa[c] - pk[c];
    d2[c] = pb[c] - pk[c];
  }
  w.lone = k + 1;
  w.t1 = std::fabs(pk[2] / (pa[2] - pk[2]));
  w.t2 = std::fabs(pk[2] / (pb[2] - pk[2]));
  double s1[3], s2[3], sn[3];
  for (int c = 0; c < 3; ++c) {
    s1[c] = w.t1 * d1[c];
    s2[c] = w.t2 * d2[c];
  }
  cross(s1, s2, sn);
  const double as = norm(sn), af = norm(n);  // twice the areas
  w.corner = 0.5 * as;
  if (istat <= 3) {
    w.wet = w.corner;
    for (int c = 0; c < 3; ++c) w.centre[c] = pk[c] + (s1[c] + s2[c]) * kThird;
    return w;
  }
  const double aq = af - as;
  w.wet = 0.5 * aq;
  if (aq / af > kSmallWetShare) {
    for (int c = 0; c < 3; ++c) w.centre[c] = pk[c] + (af * (d1[c] + d2[c]) / 3.0 - as * (s1[c] + s2[c]) / 3.0) / aq;
  } else {
    for (int c = 0; c < 3; ++c) w.centre[c] = pk[c] + 0.5 * (d1[c] + d2[c]);
  }
  return w;
}

double triangle_shape_factor(double h, double l) {
  const double r = h / (double(0.8660254f) * l);
  return 1.0 - double(0.42f) * std::pow(r, double(0.81f));
}

}  // namespace tw::elem

void HLTRIA(int IS, int IEL, int& ISTAT, double& /*ZMAX*/, double& /*ZMIN*/) {
  const int level = tw::trace_level("HLTRIA  ");
  if (level >= 1) {
    trace_line(" *HLTRIA  *");
    tw::elem::trace_ints(" NSI IJ2", {IS, IEL});
  }
  auto& ew = ELMWRK;
  tw::elem::clear_element_loads();
  tw::elem::clear_element_kinematics();

  // Corners, heights from the local surface at the centroid.
  double p[3][3];
  for (int k = 0; k < 3; ++k) {
    NODEPN(ELMCOM.ELMTOP(k + 1, IEL), IS, p[k][0], p[k][1], p[k][2]);
    p[k][2] = held(p[k][2]);
  }
  ew.ETAC = 0.0;
  if (WAVCOM.NWAVE > 0) {
    double c[3];
    for (int i = 0; i < 3; ++i) c[i] = (p[0][i] + p[1][i] + p[2][i]) / 3.0;
    ew.ETAC = tw::hydro::elevation_sum(c);
    for (auto& q : p) q[2] = held(q[2] - ew.ETAC);
  }
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 3; ++c) ew.XN(3 * k + c + 1) = p[k][c];

  const double z[3] = {p[0][2], p[1][2], p[2][2]};
  ISTAT = tw::elem::triangle_state(z);
  const tw::elem::TriangleWet wet = tw::elem::triangle_wet_part(p, ISTAT);
  CUTCOM.VOL = 0.0;
  CUTCOM.XB = wet.centre[0];
  CUTCOM.YB = wet.centre[1];
  CUTCOM.ZB = wet.centre[2];

  if (level >= 2) {
    trace_reals(" COORDS", ew.XN, 9);
    trace_reals(" ZHGHT ", z, 3);
    tw::elem::trace_ints(" ISTAT ", {ISTAT});
    double centroid[3];
    for (int c = 0; c < 3; ++c) centroid[c] = (p[0][c] + p[1][c] + p[2][c]) / 3.0;
    trace_reals(" CNTRDS", centroid, 3);
    const double areas[3] = {wet.whole, wet.corner, wet.wet};
    trace_reals(" AREA*V", areas, 3);
    trace_reals(" X/Y/ZB", wet.centre, 3);
  }
}

void CLTRIA(int IS) {
  const int level = tw::trace_level("CLTRIA  ");
  if (level >= 1) {
    trace_line(" *CLTRIA  *");
    tw::elem::trace_ints(" NSI   ", {IS});
  }
  auto& ew = ELMWRK;
  double p[3][3];
  corners(p);

  // The longest side, the later one on equal lengths; its first corner is
  // the reference point and the corners are renumbered cyclically from it.
  double side[3], longest = -1e29;
  int first = 1;
  for (int k = 0; k < 3; ++k) {
    double d[3];
    for (int c = 0; c < 3; ++c) d[c] = p[(k + 1) % 3][c] - p[k][c];
    side[k] = norm(d);
    if (side[k] >= longest) {
      longest = side[k];
      first = k + 1;
    }
  }
  const double* p1 = p[first - 1];
  const double* p2 = p[first % 3];
  const double* p3 = p[(first + 1) % 3];
  FRCWRK.IPANEL(1) = first;

  // Axes: x along P2' - P1', y the normal (P3' - P1') x (P2' - P1'), z = x x y.
  double a[3], b[3], e1[3], e2[3], e3[3];
  for (int c = 0; c < 3; ++c) {
    a[c] = p2[c] - p1[c];
    b[c] = p3[c] - p1[c];
  }
  const double len = norm(a);
  cross(b, a, e2);
  const double ne2 = norm(e2);
  for (int c = 0; c < 3; ++c) {
    e1[c] = len > 0.0 ? a[c] / len : 0.0;
    e2[c] = ne2 > 0.0 ? e2[c] / ne2 : 0.0;
  }
  cross(e1, e2, e3);
  double xa = 0.0, h = 0.0;
  for (int c = 0; c < 3; ++c) {
    ew.TLOC(1, c + 1) = e1[c];
    ew.TLOC(2, c + 1) = e2[c];
    ew.TLOC(3, c + 1) = e3[c];
    xa += b[c] * e1[c];
    h += b[c] * e3[c];
  }
  ew.TRIWRK(kSide) = len;
  ew.TRIWRK(kFoot) = xa;
  ew.TRIWRK(kHeight) = h;

  // Rigid-body motion at P (its true height: ETAC added back).
  double g[3];
  tw::elem::copy_structure_motion(IS, g);
  VECSUB(ew.RCG, g, p1, 3);
  ew.RCG(3) -= ew.ETAC;
  double rel[3], omega[3];
  tw::elem::water_relative_to_point(rel, omega);
  MATVEC(ew.TLOC, rel, ew.VEL1, 3);
  MATVEC(ew.TLOC, omega, ew.VEL2, 3);

  // Waves at the centre of the wetted part.
  ew.ACCL.fill(0.0);
  if (WAVCOM.NWAVE > 0) {
    const double at[3] = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB + ew.ETAC};
    const tw::hydro::WaveKinematics wk = tw::hydro::wave_sum(at);
    const double* vel = wk.vel;
    const double* acc = wk.acc;
    double vl[3], al[3];
    MATVEC(ew.TLOC, vel, vl, 3);
    MATVEC(ew.TLOC, acc, al, 3);
    VECINC(ew.VEL1, vl, 3);
    for (int c = 1; c <= 3; ++c) ew.ACCL(c) = al[c - 1];
    if (level >= 3) {
      const double gl[6] = {vel[0], vel[1], vel[2], acc[0], acc[1], acc[2]};
      const double lo[6] = {vl[0], vl[1], vl[2], al[0], al[1], al[2]};
      trace_reals(" GLOBAL WAVE VEL/ACCG", gl, 6);
      trace_reals(" LOCAL  WAVE VEL/ACCG", lo, 6);
    }
  }

  // A current profile at the held corner heights: its normal components at
  // P1', P2', P3' make a linear normal velocity over the plate.  The height
  // over the longest side is 2 A / L, A by Heron's formula.
  if (STSCOM.NCPRF > 0) {
    const double z[3] = {p1[2], p2[2], p3[2]};
    double cn[3];
    tw::elem::profile_normals(z, cn);
    const double s = 0.5 * (side[0] + side[1] + side[2]);
    const double area = std::sqrt(std::fmax(0.0, s * (s - side[0]) * (s - side[1]) * (s - side[2])));
    const double hh = len > 0.0 ? 2.0 * area / len : 0.0;
    ew.VEL1(2) += cn[0];
    if (len > 0.0) ew.VEL2(3) += (cn[1] - cn[0]) / len;
    if (hh > 0.0) ew.VEL2(1) -= (cn[2] - cn[0]) / hh;
  }
  tw::elem::form_gca();
  if (level >= 2) tw::elem::trace_matrix(" GCA   ", FRCWRK.GCA);
}

void DATRIA(int IS, int IEL, int ISTAT) {
  if (ISTAT == tw::elem::kDry) return;
  auto& ew = ELMWRK;
  ZERDBL(ew.HSTL(), 6);
  tw::elem::clear_morison_loads();

  const double len = ew.TRIWRK(kSide), xa = ew.TRIWRK(kFoot), h = ew.TRIWRK(kHeight);
  if (!(len > 0.0) || !(h > 0.0)) return;  // no area
  double p[3][3];
  corners(p);
  const tw::elem::TriangleWet wet = tw::elem::triangle_wet_part(p, ISTAT);
  // The strip mass scales with the square of the wetted share of the area.
  double share = 1.0;
  if (ISTAT >= 1 && ISTAT <= 3) {
    share = wet.corner / wet.whole;
  } else if (ISTAT >= 4 && ISTAT <= 6) {
    if (1.0 - wet.t1 * wet.t2 < kSmallWetShare) return;
    share = wet.wet / wet.whole;
  }

  const tw::elem::MorisonFactors mf = tw::elem::morison_factors(IS, IEL);

  // Added mass normal to the plate: strips across the longest side, each of
  // width w(x) adding 0.25 K w^2 (the two-dimensional plate's K (w / 2)^2),
  // times the shape factor; lumped at the centre (xc, zc) of the wetted part.
  const int first = FRCWRK.IPANEL(1);
  const double* pref = p[first - 1];
  const double centre[3] = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB};
  double xc = 0.0, zc = 0.0;
  local_xz(centre, pref, xc, zc);
  const double k = PHYCOM.RHOW * PHYCOM.PI * mf.ca;
  const double km = 0.25 * k * tw::elem::triangle_shape_factor(h, len) * share * share;
  // The plate's height w = c0 + c1 x over [0, x_a] and over [x_a, L].
  struct Interval {
    double x0, x1, c0, c1;
  };
  const Interval iv[2] = {{0.0, xa, 0.0, xa > 0.0 ? h / xa : 0.0},
                          {xa, len, len > xa ? h * len / (len - xa) : 0.0, len > xa ? -h / (len - xa) : 0.0}};
  auto& am = FRCWRK.ADDL;
  for (const Interval& i : iv) {
    if (i.x1 - i.x0 < kShortInterval * len) continue;
    double w2[3], pw[3], m = 0.0;
    BINCOF(i.c0, i.c1, w2, 3);
    PWRINT(i.x0, i.x1, pw, 3);
    VECDOT(w2, pw, m, 3);
    m *= km;
    am(2, 2) += m;
    am(2, 4) -= m * zc;
    am(4, 4) += m * zc * zc;
    am(2, 6) += m * xc;
    am(6, 6) += m * xc * xc;
    am(4, 6) -= m * xc * zc;
  }
  am(4, 2) = am(2, 4);
  am(6, 2) = am(2, 6);
  am(6, 4) = am(4, 6);

  // Normal drag over the wetted part: corners as (local z, local x), the
  // normal relative velocity p = u2 + w3 x - w1 z, the corner heights as
  // the immersion values.
  const double u2 = ew.VEL1(2), w1 = ew.VEL2(1), w3 = ew.VEL2(3);
  const double zl[3] = {0.0, 0.0, h}, xl[3] = {0.0, len, xa};
  double panel[9], z[3], work[18], out[9], r1[3], r2[3];
  for (int v = 0; v < 3; ++v) {
    panel[v] = zl[v];
    panel[3 + v] = xl[v];
    panel[6 + v] = u2 + w3 * xl[v] - w1 * zl[v];
    z[v] = p[(first - 1 + v) % 3][2];
  }
  double fn = 0.0, mx = 0.0, my = 0.0;
  PANPRF(panel, z, PHYCOM.RHOW, mf.cd, fn, mx, my, work, out, r1, r2);
  ew.DRGL()(2) += fn;
  ew.DRGL()(4) += my;
  ew.DRGL()(6) += mx;
}
