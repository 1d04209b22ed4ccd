// Disc elements: the face against the water surface, added mass and drag.
#include "hydro/disc.h"

#include <algorithm>
#include <cmath>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/wavcom.h"
#include "hydro/element_loads.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/panel_toolkit.h"
#include "hydro/tube_hydrostatics.h"
#include "hydro/waves.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "numerics/rotations.h"

using tw::elem::trace_line;
using tw::elem::trace_reals;

namespace {

/// The face's normal velocity changes sign on it below this ratio of |u| to W.
constexpr double kSignChange = double(0.99f);
/// The ratio |u| / W taken when the face does not turn.
constexpr double kNoTurn = 1.0e29;
/// A wet segment factor at most this has no centroid of its own.
constexpr double kNoSegment = double(1.0e-6f);
/// Circumradius of the hexagon of the disc's area, in radii (single precision).
constexpr double kHexagon = double(1.0996f);

// Panel values of a disc in ELMWRK.PANEL1: the axis' vertical component c
// and the face's vertical half-extent Rv.
constexpr int kAxisZ = 1, kHalfExtent = 2;

}  // namespace

namespace tw::elem {

DiscFaceDrag disc_face_drag(double r, double u, double w, double pi) {
  const double su = u >= 0.0 ? 1.0 : -1.0, ua = std::fabs(u);
  double f = pi * r * r * (ua * ua + w * w / 4.0);
  double m = 0.5 * pi * r * r * r * ua * w;
  const double ratio = w != 0.0 ? ua / w : kNoTurn;
  if (ratio <= kSignChange) {
    // u_n is negative on the segment beyond the chord at ratio R from the
    // centre: its share, counted twice, is taken off the integrals of u_n^2.
    const double s = std::sqrt(1.0 - ratio * ratio), th = std::atan2(s, ratio);
    const double b0 = (th - ratio * s) / 2.0, b1 = s * s * s / 3.0;
    const double b2 = (th - ratio * (2.0 * ratio * ratio - 1.0) * s) / 8.0;
    const double b3 = (1.0 - double(0.6f) * s * s) * b1;
    f -= 4.0 * r * r * (b0 * ua * ua - 2.0 * ua * w * b1 + w * w * b2);
    m += 4.0 * r * r * r * (ua * ua * b1 - 2.0 * ua * w * b2 + w * w * b3);
  }
  return {su * f, m};
}

DiscPartMass disc_part_added_mass(double t, double r, double m0, double pi) {
  double s = std::sqrt(std::max(0.0, 1.0 - t * t)), th = std::atan2(s, t);
  // The larger part wet: the dry segment's values, taken off the whole face's.
  const bool larger = th > pi / 2.0;
  if (larger) {
    t = -t;
    th = pi - th;
  }
  const double s3 = s * s * s, t2 = t * t;
  const double a1 = (th + t * s) / 2.0, a2 = s - s3 / 3.0;
  const double a3 = ((2.0 * t2 - 1.0) * 0.125 + 0.5) * t * s + 0.375 * th;
  const double a4 = s - s3 / 1.5 + double(0.2f) * s * s * s3;
  DiscPartMass p;
  p.a11 = 2.0 * m0 * (s * t2 - 2.0 * t * a1 + a2);
  const double q = r * m0 * (3.0 * (t2 * a1 - t * a2) - t2 * (t * s) + a3);
  const double e = p.a11 != 0.0 ? q / p.a11 : 0.0;
  // The coupling of the dry segment's mirror is that of the larger part.
  p.a51 = -q - r * t * p.a11;
  const double j = ((s * t2 - 4.0 * t * a1 + 6.0 * a2) * t2 - 4.0 * t * a3 + a4) * r * r * m0 / 3.0;
  p.a55 = ((t * r + e) * (t * r + e) - e * e) * p.a11 / 1.5 + j;
  p.a66 = ((a2 + t2 * (s - a2)) - 2.0 * t * (a1 - a3) - a4) * r * r * m0 / 0.75;
  if (larger) {
    p.a11 = m0 / 0.375 - p.a11;
    const double jf = double(0.35555556f) * r * r * m0;
    p.a55 = jf - p.a55;
    p.a66 = jf - p.a66;
  }
  return p;
}

}  // namespace tw::elem

void HLDISC(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN) {
  const int level = tw::trace_level("HLDISC  ");
  if (level >= 1) {
    trace_line(" *HLDISC  *");
    tw::elem::trace_ints(" NSI IJ2", {IS, IEL});
  }
  auto& ew = ELMWRK;
  tw::elem::clear_element_loads();
  tw::elem::clear_element_kinematics();

  // The face's end points, as a member's ends after its end values.
  const int igeo = ELMCOM.ELMTOP(5, IEL);
  const tw::hydro::MemberEnds ends = tw::hydro::member_ends(IS, IEL);
  double p1[3], p2[3];
  for (int c = 0; c < 3; ++c) {
    p1[c] = ends.p1[c];
    p2[c] = ends.p2[c];
  }
  const double d = GEOCOM.GEOPAR(igeo, 1), r = 0.5 * d, thick = ends.len;
  ew.XN(7) = d;
  ew.XN(8) = GEOCOM.GEOPAR(igeo, 2);
  ew.XN(9) = GEOCOM.GEOPAR(igeo, 3);
  ew.XN(10) = ends.e1;
  ew.XN(11) = ends.e2;
  ew.XN(12) = thick;
  ew.WMASS = PHYCOM.RHOW * 0.25 * PHYCOM.PI * thick * d * d;

  // Heights from the local surface at the face centre P1; the axis upwards.
  ew.ETAC = tw::hydro::elevation_sum(p1);
  p1[2] -= ew.ETAC;
  p2[2] -= ew.ETAC;
  if (p2[2] < p1[2])
    for (int c = 0; c < 3; ++c) p2[c] = 2.0 * p1[c] - p2[c];
  for (int c = 0; c < 3; ++c) {
    ew.XN(c + 1) = p1[c];
    ew.XN(c + 4) = p2[c];
  }

  // The face's vertical half-extent and its top and bottom.
  const double c = thick > 0.0 ? std::clamp((p2[2] - p1[2]) / thick, -1.0, 1.0) : 0.0;
  const double rv = r * std::sqrt(1.0 - c * c);
  const double top = p1[2] + rv, bottom = p1[2] - rv;
  ew.PANEL1(kAxisZ) = c;
  ew.PANEL1(kHalfExtent) = rv;
  ZMAX = std::max(ZMAX, ew.ETAC + top);
  ZMIN = std::min(ZMIN, ew.ETAC + bottom);
  if (top <= 0.0) {
    ISTAT = tw::elem::kSubmerged;
  } else if (bottom >= 0.0) {
    ISTAT = tw::elem::kDry;
  } else if (rv == 0.0) {
    ISTAT = 1;
  } else {
    ISTAT = 2;
  }

  // The wet centre: the face centre, or for a partly wet face the centroid
  // of its wet segment, d from the centre along the face's steepest ascent
  // n.  The waterline lies z(P1) / sqrt(1 - c^2) from the centre in the
  // face, at q = z(P1) / Rv of the radius.
  double wc[3] = {p1[0], p1[1], p1[2]};
  if (ISTAT == 2) {
    const double q = p1[2] / rv;
    double dist = -r;
    if (q > 1.0) {
      MSGSYA(8, ELMCOM.ELMNUM(IEL), 0, 0, 0.0);
    } else {
      const double s = std::sqrt(std::max(0.0, 1.0 - q * q)), th = std::atan2(s, q), seg = th - q * s;
      if (seg > kNoSegment)
        dist = -(double(0.6666667f) * r * s * s * s) / seg;
      else
        dist = q > double(0.99f) ? -r : 0.0;
    }
    double axis[3], t[9];
    for (int k = 0; k < 3; ++k) axis[k] = p2[k] - p1[k];
    DIRCOS(axis, t);
    for (int k = 0; k < 3; ++k) wc[k] += dist * t[2 + 3 * k];
  }
  CUTCOM.VOL = 0.0;
  CUTCOM.XB = wc[0];
  CUTCOM.YB = wc[1];
  CUTCOM.ZB = wc[2];

  if (level >= 2) {
    const int n1 = ELMCOM.ELMTOP(1, IEL), n2 = ELMCOM.ELMTOP(2, IEL);
    tw::elem::trace_ints(" N1245 ", {NODCOM.NODNUM(n1), NODCOM.NODNUM(n2), ISTAT});
    trace_reals(" XYZ/BA", ew.XN, 6);
    const double v[6] = {ends.e1, ends.e2, thick, c, top, bottom};
    trace_reals(" E1    ", v, 6);
    trace_reals(" X/Y/ZB", wc, 3);
  }
}

void DADISC(int IS, int IEL, int ISTAT) {
  auto& ew = ELMWRK;
  auto& am = FRCWRK.ADDL;
  ZERDBL(ew.HSTL(), 6);
  tw::elem::clear_morison_loads();
  const tw::elem::MorisonFactors mf = tw::elem::morison_factors(IS, IEL);
  const double cdf = mf.cd, caf = mf.ca;
  const double r = 0.5 * ew.XN(7), r3 = r * r * r, rho = PHYCOM.RHOW, pi = PHYCOM.PI;
  const double u = ew.VEL1(1), w2 = ew.VEL2(2), w3 = ew.VEL2(3);
  const double wn = std::sqrt(w2 * w2 + w3 * w3);

  if (ISTAT == 1 || ISTAT == tw::elem::kSubmerged) {
    const double m = double(1.3333333f) * caf * r3 * rho;
    am(1, 1) = m;
    am(5, 5) = am(6, 6) = m * double(0.13333334f) * r * r;
    // The face's normal velocity u + w2 z - w3 y is linear, its gradient
    // along (-w3, w2): the moment lies along (w2, w3) / |w|.
    const tw::elem::DiscFaceDrag dr = tw::elem::disc_face_drag(r, u, r * wn, pi);
    const double k = cdf * 0.25 * rho;
    ew.DRGL()(1) = k * dr.f;
    if (wn > 0.0) {
      ew.DRGL()(5) = k * dr.m * w2 / wn;
      ew.DRGL()(6) = k * dr.m * w3 / wn;
    }
    return;
  }
  if (ISTAT != 2) return;

  // The waterline in the face at t of the radius from the centre.
  const double c = ew.PANEL1(kAxisZ), sc = std::sqrt(1.0 - c * c);
  const double t = std::clamp(ew.XN(3) / (r * sc), -1.0, 1.0);
  const tw::elem::DiscPartMass pm = tw::elem::disc_part_added_mass(t, r, 0.5 * caf * r3 * rho, pi);
  am(1, 1) = pm.a11;
  am(5, 1) = am(1, 5) = pm.a51;
  am(5, 5) = pm.a55;
  am(6, 6) = pm.a66;

  // Drag over the wet part of the hexagon of the face's area: six
  // triangles from the centre, clockwise in the face's (y, z) coordinates,
  // immersed by the centre's depth in the face plus their in-plane height.
  static constexpr double kCos[7] = {1.0, 0.5, -0.5, -1.0, -0.5, 0.5, 1.0};
  static constexpr double kSin[7] = {0.0, 0.8660254037844386, 0.8660254037844386, 0.0,
                                     -0.8660254037844386, -0.8660254037844386, 0.0};
  const double a = kHexagon * r, zc = ew.XN(3) / sc;
  for (int k = 0; k < 6; ++k) {
    const double y[3] = {0.0, a * kCos[k + 1], a * kCos[k]};
    const double z[3] = {0.0, a * kSin[k + 1], a * kSin[k]};
    double panel[9], imm[3], work[18], out[9], r1[3], r2[3];
    for (int v = 0; v < 3; ++v) {
      panel[v] = y[v];
      panel[3 + v] = z[v];
      panel[6 + v] = u + w2 * z[v] - w3 * y[v];
      imm[v] = zc + z[v];
    }
    double fn = 0.0, mx = 0.0, my = 0.0;
    PANPRF(panel, imm, rho, 0.5 * cdf, fn, mx, my, work, out, r1, r2);
    ew.DRGL()(1) += fn;
    ew.DRGL()(5) += mx;
    ew.DRGL()(6) += my;
  }
}
