// Plate elements: hydrostatic and wave pressure.
#include "hydro/plate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/nodcom.h"
#include "common/rokcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "framework/fortran_format.h"
#include "hydro/element_loads.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/waves.h"
#include "model/element_mass.h"
#include "numerics/node_transforms.h"
#include "numerics/vecmat.h"

using tw::elem::trace_line;
using tw::elem::trace_reals;

namespace tw::elem {

int triangle_state(const double z[3]) {
  int wet = 0, sum = 0;
  for (int k = 0; k < 3; ++k)
    if (z[k] < 0.0) {
      ++wet;
      sum += k + 1;
    }
  if (wet == 0) return kDry;
  if (wet == 3) return kSubmerged;
  if (wet == 1) return sum;
  return 9 - sum;
}

namespace {
constexpr int kCorners[3][2][3] = {{{1, 2, 3}, {1, 3, 4}}, {{1, 3, 2}, {1, 4, 3}}, {{1, 2, 3}, {1, 3, 4}}};
}  // namespace

std::array<double, 3> along(const std::array<double, 3>& a, const std::array<double, 3>& b, double t) {
  return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

const int* plate_triangle_corners(int ihalfy, int ihalfx, int it) {
  const int k = std::clamp(ihalfy + ihalfx - 1, 1, 3);
  return kCorners[k - 1][std::clamp(it, 0, 1)];
}

std::array<double, 3> plate_corner(int is, int iel, int k, int iy, int ix) {
  double x = 0.0, y = 0.0, z = 0.0;
  NODEPN(ELMCOM.ELMTOP(k, iel), 0, x, y, z);
  const std::array<double, 3> m = tw::mass::mirrored({x, y, z}, iy, ix);
  x = m[0];
  y = m[1];
  z = m[2];
  NODEPN(0, is, x, y, z);
  return {x, y, z};
}

int wetted_part(const std::array<double, 3> (&x)[3], const double z[3], int istat,
                std::array<double, 3> (&wet)[2][3]) {
  if (istat == kDry) return 0;
  if (istat == kSubmerged) {
    for (int v = 0; v < 3; ++v) wet[0][v] = x[v];
    return 1;
  }
  const int lone = istat <= 3 ? istat - 1 : istat - 4;
  const int i2 = (lone + 1) % 3, i3 = (lone + 2) % 3;
  const auto q12 = along(x[lone], x[i2], -z[lone] / (z[i2] - z[lone]));
  const auto q13 = along(x[lone], x[i3], -z[lone] / (z[i3] - z[lone]));
  if (istat <= 3) {
    wet[0][0] = x[lone];
    wet[0][1] = q12;
    wet[0][2] = q13;
    return 1;
  }
  wet[0][0] = q13;
  wet[0][1] = q12;
  wet[0][2] = x[i2];
  wet[1][0] = q13;
  wet[1][1] = x[i2];
  wet[1][2] = x[i3];
  return 2;
}

}  // namespace tw::elem

namespace {

using tw::elem::triangle_state;
using V3 = std::array<double, 3>;

/// The weight of an edge midpoint in the triangle rule, 1/6 in single precision.
constexpr double kSixth = double(0.1666667f);

struct Corner {
  V3 x{};          ///< global position
  double z = 0.0;  ///< immersion: z less the summed wave elevation, floored away from 0
  int node = 0;    ///< internal node index
};

V3 sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
using tw::elem::along;

// The corner of the element at its position K (1-4) for the half (IY, IX).
Corner corner_of(int is, int iel, int k, int iy, int ix, int nwaves) {
  Corner c;
  c.node = ELMCOM.ELMTOP(k, iel);
  c.x = tw::elem::plate_corner(is, iel, k, iy, ix);
  double eta = 0.0;
  for (int w = 1; w <= nwaves; ++w) {
    double e = 0.0;
    CPWAVE(w);
    WVELEV(c.x, e);
    eta += e;
  }
  c.z = c.x[2] - eta;
  if (std::abs(c.z) < tw::elem::kPlateImmersionFloor) c.z = tw::elem::kPlateImmersionFloor;
  return c;
}

// Pressure of one wet triangle (A, B, C) by its edge midpoints, added about
// P1: the still-water part (times FAC) to HST, the waves' dynamic part to DYN.
void add_wet_triangle(const V3 (&t)[3], const V3& p1, int nwaves, double fac, int level, tw::DRef hst,
                      tw::DRef dyn) {
  double ss = 0.0, sd = 0.0;
  V3 rs{}, rd{};
  for (int k = 0; k < 3; ++k) {
    const V3 m = along(t[k], t[(k + 1) % 3], 0.5);
    double pstat = 0.0, pdyn = 0.0, psum = 0.0;
    for (int w = 1; w <= nwaves; ++w) {
      CPWAVE(w);
      WVPRES(m, pstat, pdyn);
      psum += pdyn;
    }
    const double pd = psum * kSixth;
    const double ps = pstat * fac * kSixth;
    if (level >= 4) {
      trace_reals(" COORDS(3)", m, 3);
      const double pr[2] = {ps, pd};
      trace_reals(" PRESSURE", pr, 2);
    }
    const V3 r = sub(m, p1);
    sd += pd;
    ss += ps;
    for (int c = 0; c < 3; ++c) {
      rd[c] += r[c] * pd;
      rs[c] += r[c] * ps;
    }
  }
  // N = (C - A) x (B - A), twice the area along the triangle's normal.
  const V3 ca = sub(t[2], t[0]), ba = sub(t[1], t[0]);
  double n[3];
  VECCRS(ca, ba, n);
  const struct {
    double s;
    const V3& r;
    tw::DRef out;
  } parts[2] = {{sd, rd, dyn}, {ss, rs, hst}};
  for (const auto& p : parts) {
    double centre[3] = {}, f[3], m[3];
    if (p.s != 0.0)
      for (int c = 0; c < 3; ++c) centre[c] = p.r[c] / p.s;
    VECSCT(p.s, n, f, 3);
    VECCRS(centre, f, m);
    VECINC(p.out, f, 3);
    VECINC(p.out.from(4), m, 3);
  }
}

// Moves the six-vector V about P1 to the origin O (W = P1 - O) and adds it to SUM.
void move_and_add(tw::DRef v, const double w[3], tw::DRef sum) {
  double m[3];
  VECCRS(w, v, m);
  VECINC(v.from(4), m, 3);
  VECINC(sum, v, 6);
}

}  // namespace

void HLPPPL(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int IHALFY, int IHALFX) {
  const int level = tw::elem::element_trace_level("HLPPPL  ", IEL, 0);
  if (level >= 1) {
    trace_line(" *HLPPPL  *");
    tw::elem::trace_ints(" NSI IJ2 IHY IHX", {IS, IEL, IHALFY, IHALFX});
  }

  // A plate carries no drag, slam or added mass and has no kinematics: what
  // the diagnostics print of those is zero, not the last element's.
  tw::elem::clear_element_loads();
  ELMWRK.XN.fill(0.0);
  ELMWRK.WMASS = 0.0;
  ELMWRK.ETAC = 0.0;
  ELMWRK.VEL1.fill(0.0);
  ELMWRK.VEL2.fill(0.0);
  ELMWRK.ACCL.fill(0.0);

  const int nwaves = std::max(WAVCOM.NWAVE, 1);
  const int type = std::abs(ELMCOM.ELMTOP(6, IEL));
  const int nodes = type >= 1 && type <= TYPCOM.NGTYPE ? std::clamp(TYPCOM.ELNEED(1, type), 3, 4) : 3;
  const int ntri = nodes - 2;
  const double fac = IS >= 1 && IS <= StsCom::MAXSTR ? STSCOM.HYDFAC(IS) : 1.0;

  // The corners in global axes, kept in XN.
  Corner corners[4];
  if (level >= 3) trace_line(" IJ2   I   IS   NN  COORDS");
  for (int c = 1; c <= nodes; ++c) {
    const Corner& cn = corners[c - 1] = corner_of(IS, IEL, c, IHALFY, IHALFX, nwaves);
    for (int i = 0; i < 3; ++i) ELMWRK.XN(3 * (c - 1) + i + 1) = cn.x[i];
    ZMIN = std::min(ZMIN, cn.x[2]);
    ZMAX = std::max(ZMAX, cn.x[2]);
    if (level >= 3) {
      tw::fmt::print(UNITCOM.NTRC, "(2I6,I4,I8,1P3E15.7)",
                     {IEL, c, IS, NODCOM.NODNUM(cn.node), cn.x[0], cn.x[1], cn.x[2]});
    }
  }

  const tw::DRef hstl = ELMWRK.HSTL();
  const tw::DRef dyn = FRCWRK.FRKL;
  V3 p1{};
  ISTAT = tw::elem::kDry;
  for (int it = 0; it < ntri; ++it) {
    const int* ids = tw::elem::plate_triangle_corners(IHALFY, IHALFX, it);
    const Corner* c[3] = {&corners[ids[0] - 1], &corners[ids[1] - 1], &corners[ids[2] - 1]};
    const double z[3] = {c[0]->z, c[1]->z, c[2]->z};
    ISTAT = triangle_state(z);
    p1 = c[0]->x;
    if (ISTAT == tw::elem::kDry) continue;

    const V3 xs[3] = {c[0]->x, c[1]->x, c[2]->x};
    V3 wet[2][3];
    const int nwet = tw::elem::wetted_part(xs, z, ISTAT, wet);
    for (int w = 0; w < nwet; ++w) {
      if (level >= 3) {
        double t9[9];
        for (int v = 0; v < 3; ++v)
          for (int i = 0; i < 3; ++i) t9[3 * v + i] = wet[w][v][i];
        trace_reals(" WETTRI", t9, 9);
      }
      add_wet_triangle(wet[w], p1, nwaves, fac, level, hstl, dyn);
    }
  }

  // The plate's reference point P1, and its loads moved to the structure's position.
  for (int i = 0; i < 3; ++i) ELMWRK.RCG(i + 1) = p1[i];
  double w[3];
  for (int i = 1; i <= 3; ++i) w[i - 1] = p1[i - 1] - (IS == 4 ? ROKCOM.POSNRP(i) : STSCOM.STSPOS(i, IS));
  move_and_add(hstl, w, FRCCOM.HSTF);
  move_and_add(dyn, w, STFWRK.FRKF);

  if (level >= 2) {
    trace_reals(" HSTL  ", hstl, 6);
    trace_reals(" FRKL  ", dyn, 6);
  }
  if (level >= 3) {
    trace_reals(" HSTF  ", FRCCOM.HSTF, 6);
    trace_reals(" FRKF  ", STFWRK.FRKF, 6);
  }
}
