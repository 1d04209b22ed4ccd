// Cut-member hydrostatics: CUTVRT, CUTHOR, CUTCRS, CUTINC, CUTIN2, CUTBTH.
//
// Notation of the formulas: lower end (xl, yl, zl), upper end (xu, yu, zu),
// L = LEN, theta the elevation of the axis (sin = dz / L, cos = H / L with
// H the horizontal length, cot = H / dz), h the unit horizontal direction
// from the lower to the upper end, (xc, yc) where the axis meets z = 0.
// Section coordinates: the wetted chord of an end face at axis depth z is
// at c = 2 z / (Dk cos theta) of the radius, alpha = acos c its wetted
// half-angle (0 dry, PI submerged), s = sin alpha.
#include "hydro/cut_hydrostatics.h"

#include <cmath>

#include "common/cutcom.h"
#include "common/phycom.h"
#include "hydro/element_work.h"
#include "numerics/gauss.h"

namespace tw::hydro {

namespace {

constexpr double kVolumeTol = double(1.0e-10f); ///< below it a net volume has no centre
/// Above this sine the elevation is taken from the horizontal distance of
/// the ends instead (the cosine of a nearly vertical member is then exact).
constexpr double kNearlyVertical = double(0.9999f);

/// Clamped to [-1, 1], so that rounding never takes acos outside [0, PI].
double clamp_unit(double c) { return std::fmin(1.0, std::fmax(-1.0, c)); }

/// The axis of the member from the lower to the upper end.
struct Axis {
  double xl = 0, yl = 0, zl = 0, xu = 0, yu = 0, zu = 0;
  double len = 0;                // LEN
  double sn = 0, cs = 0, cot = 0;  // elevation: sin, cos, cot
  double hx = 1, hy = 0;         // horizontal direction (x for a vertical member)
  double xc = 0, yc = 0;         // crossing of the axis with z = 0
};

Axis make_axis(CRef m, int i1, int i2) {
  Axis a;
  a.xl = m(i1 + 1);
  a.yl = m(i1 + 2);
  a.zl = m(i1 + 3);
  a.xu = m(i2 + 1);
  a.yu = m(i2 + 2);
  a.zu = m(i2 + 3);
  const double dx = a.xu - a.xl, dy = a.yu - a.yl, dz = a.zu - a.zl;
  const double h = std::sqrt(dx * dx + dy * dy);
  a.len = m(12);
  a.sn = dz / a.len;
  a.cs = h / a.len;
  a.cot = h / dz;
  if (h > 0.0) {
    a.hx = dx / h;
    a.hy = dy / h;
  }
  if (a.zl != a.zu) {
    a.xc = (a.xu * a.zl - a.zu * a.xl) / (a.zl - a.zu);
    a.yc = (a.yu * a.zl - a.zu * a.yl) / (a.zl - a.zu);
  }
  return a;
}

/// A less B, for the bore of a flooded member or the far hoof of a member
/// with both faces cut.  The volume centre is the volume-weighted difference
/// (none when the net volume is below the tolerance).  The waterplane: areas
/// and XI1 subtract (both sections are symmetric about the member's vertical
/// plane); the centre is the area-weighted difference and XI2 is taken about
/// one common point and moved back to the net centre, because the two parts
/// have their centres at different places along H.  (HX, HY) is the
/// member's horizontal direction, along which the centres lie.
CutBlock difference(const CutBlock& a, const CutBlock& b, double hx, double hy) {
  CutBlock r;
  r.VOL = a.VOL - b.VOL;
  if (std::fabs(r.VOL) >= kVolumeTol) {
    r.XB = (a.VOL * a.XB - b.VOL * b.XB) / r.VOL;
    r.YB = (a.VOL * a.YB - b.VOL * b.YB) / r.VOL;
    r.ZB = (a.VOL * a.ZB - b.VOL * b.ZB) / r.VOL;
  }
  r.AWP = a.AWP - b.AWP;
  r.XI1 = a.XI1 - b.XI1;
  if (std::fabs(r.AWP) >= kVolumeTol) {
    r.XF = (a.AWP * a.XF - b.AWP * b.XF) / r.AWP;
    r.YF = (a.AWP * a.YF - b.AWP * b.YF) / r.AWP;
    const double da = (a.XF - r.XF) * hx + (a.YF - r.YF) * hy;
    const double db = (b.XF - r.XF) * hx + (b.YF - r.YF) * hy;
    r.XI2 = (a.XI2 + a.AWP * da * da) - (b.XI2 + b.AWP * db * db);
  } else {
    r.XF = b.XF;
    r.YF = b.YF;
    r.XI2 = a.XI2 - b.XI2;
  }
  return r;
}

/// The hoof that the water plane cuts off at an end face of diameter DK
/// whose centre is at (XF, YF, ZF), the member extending from it towards its
/// upper end without limit.  False (P untouched) when the wetted half-angle
/// is within half the angular tolerance of 0: the hoof is negligible.
bool hoof(const Axis& a, double dk, double xf, double yf, double zf, const CutConstants& k, CutBlock& p) {
  const double half = 0.5 * k.angtol;
  const double c = clamp_unit(2.0 * zf / (dk * a.cs));
  const double s = std::sqrt(1.0 - c * c);
  const double alpha = std::acos(c);
  if (alpha <= half) return false;
  const double sn = a.sn, cot = a.cot;
  double r1 = 0, r2 = 0, xi = 0;  // transverse and axial centroid distances; waterplane centre from (xc, yc)
  if (k.pi - alpha > half) {
    // General hoof.
    const double e = c * c - s * s, f = 2.0 * s * c, g = 2.0 * f * e;
    const double pp = s - s * s * s / 3.0 - c * alpha;
    p.VOL = dk * dk * dk * cot * pp / 8.0;
    const double q1 = 3.0 * alpha - 2.0 * f + g / 4.0;
    const double q2 = alpha - f / 2.0;
    const double m1 = cot * std::pow(dk, 4) * q1 / 192.0;
    const double m2 = std::pow(dk, 4) * cot * cot / 16.0 * (-pp * c + (4.0 * (f - alpha) - 8.0 * alpha * e + g) / 32.0);
    r2 = m2 / p.VOL;
    r1 = m1 / p.VOL;
    p.AWP = dk * dk * q2 / (4.0 * sn);
    xi = dk * dk * dk * s * s * s / (12.0 * sn * sn * p.AWP);
    p.XI1 = std::pow(dk, 4) * (alpha - 2.0 * f / 3.0 + g / 12.0) / (64.0 * sn);
    p.XI2 = std::pow(dk, 4) / (64.0 * sn * sn * sn) * (alpha - g / 4.0 - 16.0 * std::pow(s, 6) / (9.0 * q2));
  } else {
    // The face is submerged all but a sliver: the full ellipse.
    r1 = dk / 8.0;
    p.VOL = k.pi * dk * dk * dk * cot / 8.0;
    r2 = 5.0 / 16.0 * dk * cot;
    p.AWP = k.pi * dk * dk / (4.0 * sn);
    p.XI1 = dk * dk * p.AWP / 16.0;
    p.XI2 = p.XI1 / (sn * sn);
  }
  // The centre lies r2 along the axis and r1 on its lower side.
  const double along = r2 * a.cs + r1 * sn;
  p.XB = xf + along * a.hx;
  p.YB = yf + along * a.hy;
  p.ZB = zf + r2 * sn - r1 * a.cs;
  p.XF = a.xc + xi * a.hx;
  p.YF = a.yc + xi * a.hy;
  return true;
}

/// The exact waterplane of a member with both end faces cut, where the
/// two wetted half-angles AL (lower face) and AU (upper face) are close: the
/// strip of the plane inside the cylinder between the two faces, integrated
/// over the chord angle with the seven-point rule (the integrands are smooth
/// in the angle, and measuring along the strip from the lower face keeps the
/// moments free of cancellation however flat the member lies).
void waterplane_strip(const Axis& a, double dk, double cl_raw, double cu_raw, CutBlock& p) {
  const double cl = clamp_unit(cl_raw), cu = clamp_unit(cu_raw);
  const double al = std::acos(cl), au = std::acos(cu);
  const double r = 0.5 * dk;
  double delta = al - au;
  if (cl == cl_raw && cu == cu_raw) {
    // al - au from the rise of the axis, not as the difference of two acos.
    const double sh = std::sin(0.5 * (al + au));
    if (sh > 0.0) delta = 2.0 * std::asin(clamp_unit((a.zu - a.zl) / (dk * a.cs * sh)));
  }
  if (!(delta > 0.0) || !(a.sn > 0.0)) {
    // No rise along the member: the strip is the rectangle of the chord.
    const double w = dk * std::sin(al), l = a.len * a.cs;
    p.AWP = w * l;
    p.XI1 = p.AWP * w * w / 12.0;
    p.XI2 = p.AWP * l * l / 12.0;
    p.XF = 0.5 * (a.xl + a.xu);
    p.YF = 0.5 * (a.yl + a.yu);
    return;
  }
  const double hh = 0.5 * delta;
  double sa = 0, sm = 0, sj = 0, s4 = 0;
  for (int i = 1; i <= 7; ++i) {
    double x = 0, xi = 0, w = 0;
    GAUSPT(7, i, hh, x, xi, w);
    const double d = xi - hh;  // alpha - al, not above 0
    const double alpha = au + x;
    const double sa2 = std::sin(alpha) * std::sin(alpha);
    // Distance along H from the lower face's chord: R (cos alpha - cos al) / sin.
    const double eta = -2.0 * r * std::sin(al + 0.5 * d) * std::sin(0.5 * d) / a.sn;
    sa += w * sa2;
    sm += w * sa2 * eta;
    sj += w * sa2 * eta * eta;
    s4 += w * sa2 * sa2;
  }
  // The plane's element over the chord angle: R sin(alpha) / sin(theta).
  const double f = hh * dk * r / a.sn;
  p.AWP = f * sa;
  const double eta_bar = f * sm / p.AWP;
  p.XI2 = f * sj - p.AWP * eta_bar * eta_bar;
  p.XI1 = hh * dk * dk * dk * r / (12.0 * a.sn) * s4;
  // The chord at angle al lies zl tan(theta) along H from the lower end
  // when it is the lower face's own chord, else (face submerged or dry) the
  // clamped chord's distance from it is added.
  double from_lower = a.zl * a.sn / a.cs + eta_bar;
  if (cl != cl_raw) from_lower += (r * cl - a.zl / a.cs) / a.sn;
  p.XF = a.xl + from_lower * a.hx;
  p.YF = a.yl + from_lower * a.hy;
}

/// One pass of CUTBTH for diameter DK; WHOLE is the volume of the whole
/// cylinder of that diameter.
CutBlock both_faces_pass(const Axis& a, double dk, double whole, const CutConstants& k) {
  const double half = 0.5 * k.angtol;
  const double cl = 2.0 * a.zl / (dk * a.cs), cu = 2.0 * a.zu / (dk * a.cs);
  const double al = std::acos(clamp_unit(cl)), au = std::acos(clamp_unit(cu));
  CutBlock p;
  if (std::fabs(al - au) < k.angtol) {
    // Nearly level: a prism of the section at mid-length.
    const double zm = 0.5 * (a.zl + a.zu);
    const double c = clamp_unit(2.0 * zm / (dk * a.cs));
    const double s = std::sqrt(1.0 - c * c);
    const double alpha = std::acos(c);
    const double xm = 0.5 * (a.xl + a.xu), ym = 0.5 * (a.yl + a.yu);
    if (alpha > half && alpha < k.pi - half) {
      const double seg = alpha - s * c;
      p.VOL = dk * dk / 4.0 * a.len * seg;
      // The segment's centre lies below the axis in the section plane.
      const double t = dk * s * s * s / (3.0 * seg);
      p.XB = xm + t * a.sn * a.hx;
      p.YB = ym + t * a.sn * a.hy;
      p.ZB = zm - t * a.cs;
      waterplane_strip(a, dk, cl, cu, p);
    } else if (alpha >= k.pi - half) {
      // The whole section, no waterplane.
      p.VOL = whole;
      p.XB = xm;
      p.YB = ym;
      p.ZB = zm;
    }
    return p;
  }
  // The hoof of the lower face less the hoof that the upper face would cut
  // off the member's extension.
  CutBlock lower, upper;
  hoof(a, dk, a.xl, a.yl, a.zl, k, lower);
  hoof(a, dk, a.xu, a.yu, a.zu, k, upper);
  return difference(lower, upper, a.hx, a.hy);
}

/// The bore of flooded member MEMB as a closed member of its own diameter,
/// in the case of its own section; its whole volume is pi/4 Di^2 L.
CutBlock bore_pass(CRef memb, const CutConstants& k) {
  double bore[13];
  for (int i = 1; i <= 13; ++i) bore[i - 1] = memb(i);
  const double di = memb(7) - 2.0 * memb(8);
  bore[6] = di;
  bore[8] = 0.0;
  bore[12] = k.rhow * k.pi / 4.0 * di * di * memb(12);
  return tube_cut_block(bore, tube_immersion(bore), k);
}

}  // namespace

CutConstants run_cut_constants() { return CutConstants{PHYCOM.PI, PHYCOM.RHOW, CUTCOM.ANGTOL}; }

bool is_flooded(double fld) { return fld >= tw::elem::kFloodedValue; }

void store_cut_block(const CutBlock& b) {
  CUTCOM.VOL = b.VOL;
  CUTCOM.AWP = b.AWP;
  CUTCOM.XB = b.XB;
  CUTCOM.YB = b.YB;
  CUTCOM.ZB = b.ZB;
  CUTCOM.XI1 = b.XI1;
  CUTCOM.XI2 = b.XI2;
  CUTCOM.XF = b.XF;
  CUTCOM.YF = b.YF;
}

CutBlock cut_vertical(CRef memb, int i1, int /*i2*/, const CutConstants& k) {
  const double d = memb(7), t = memb(8), zl = memb(i1 + 3);
  CutBlock b;
  b.AWP = k.pi / 4.0 * d * d;
  b.XI1 = b.XI2 = d * d * b.AWP / 16.0;
  b.XB = b.XF = memb(i1 + 1);
  b.YB = b.YF = memb(i1 + 2);
  b.ZB = zl / 2.0;
  b.VOL = -zl * b.AWP;
  if (is_flooded(memb(9))) {
    const double di = d - 2.0 * t;
    const double awpi = k.pi / 4.0 * di * di;
    b.VOL = -zl * (b.AWP - awpi);
    b.AWP -= awpi;
    b.XI1 -= di * di * awpi / 16.0;
    b.XI2 = b.XI1;
  }
  return b;
}

CutBlock cut_horizontal(CRef memb, int i1, int i2, double zbot, const CutConstants& /*k*/) {
  const Axis a = make_axis(memb, i1, i2);
  const double hl = std::sqrt((a.xu - a.xl) * (a.xu - a.xl) + (a.yu - a.yl) * (a.yu - a.yl));
  auto pass = [&](double dk) {
    CutBlock p;
    const double c = clamp_unit(2.0 * a.zl / dk);
    const double s = std::sqrt(1.0 - c * c);
    const double seg = std::acos(c) - s * c;
    p.VOL = hl * dk * dk / 4.0 * seg;
    p.XB = p.XF = 0.5 * (a.xl + a.xu);
    p.YB = p.YF = 0.5 * (a.yl + a.yu);
    p.ZB = seg > 0.0 ? a.zl - s * s * s * dk / (3.0 * seg) : a.zl;
    p.AWP = s * dk * hl;
    p.XI1 = p.AWP * (s * dk) * (s * dk) / 12.0;
    p.XI2 = p.AWP * hl * hl / 12.0;
    return p;
  };
  const double d = memb(7), t = memb(8);
  CutBlock p = pass(d);
  // The bore takes water only when the water reaches below the wall.
  if (is_flooded(memb(9)) && zbot < -t) p = difference(p, pass(d - 2.0 * t), a.hx, a.hy);
  return p;
}

CutBlock cut_crossing(CRef memb, int i1, int i2, const CutConstants& k) {
  const Axis a = make_axis(memb, i1, i2);
  auto pass = [&](double dk) {
    CutBlock p;
    const double l = a.zl / (-a.sn);  // axial length to the crossing
    p.VOL = k.pi / 4.0 * dk * dk * l;
    const double q = a.cot;
    const double across = q * dk * dk / (16.0 * l);
    const double along = q * q * dk * dk / (32.0 * l) + l / 2.0;
    const double hor = along * a.cs + across * a.sn;
    p.XB = a.xl + hor * a.hx;
    p.YB = a.yl + hor * a.hy;
    p.ZB = a.zl + along * a.sn - across * a.cs;
    // The waterplane ellipse.
    p.AWP = k.pi / 4.0 * dk * dk / a.sn;
    p.XI1 = dk * dk * p.AWP / 16.0;
    p.XI2 = p.XI1 / (a.sn * a.sn);
    p.XF = a.xc;
    p.YF = a.yc;
    return p;
  };
  const double d = memb(7), t = memb(8);
  CutBlock p = pass(d);
  if (is_flooded(memb(9))) p = difference(p, pass(d - 2.0 * t), a.hx, a.hy);
  return p;
}

CutBlock cut_lower_hoof(CRef memb, int i1, int i2, const CutConstants& k) {
  const Axis a = make_axis(memb, i1, i2);
  CutBlock p;
  if (!hoof(a, memb(7), a.xl, a.yl, a.zl, k, p)) return CutBlock{};
  if (is_flooded(memb(9))) p = difference(p, bore_pass(memb, k), a.hx, a.hy);
  return p;
}

CutBlock cut_upper_hoof(CRef memb, int i1, int i2, double rho, const CutConstants& k) {
  // Turned half a turn about y (x and z change sign), the dry part at the
  // upper end face becomes a hoof at the lower end face of the turned member.
  double turned[13];
  for (int i = 1; i <= 13; ++i) turned[i - 1] = memb(i);
  for (int off : {0, 3}) {
    turned[off] = -turned[off];
    turned[off + 2] = -turned[off + 2];
  }
  const Axis a = make_axis(turned, i2, i1);
  const double d = memb(7);
  CutBlock dry;
  hoof(a, d, a.xl, a.yl, a.zl, k, dry);
  // Back to the member's own frame.
  dry.XB = -dry.XB;
  dry.ZB = -dry.ZB;
  dry.XF = -dry.XF;

  // The whole member less the dry hoof; the waterplane is the hoof's.  A
  // flooded member's outer cylinder is whole at pi/4 D^2 L, so that with its
  // bore taken off it displaces the annulus pi (D - t) t L.
  const bool flooded = is_flooded(memb(9));
  const double whole = flooded ? k.pi / 4.0 * d * d * memb(12) : memb(13) / rho;
  const double xm = 0.5 * (memb(1) + memb(4)), ym = 0.5 * (memb(2) + memb(5)), zm = 0.5 * (memb(3) + memb(6));
  CutBlock p = dry;
  p.VOL = whole - dry.VOL;
  p.XB = p.YB = p.ZB = 0.0;
  if (std::fabs(p.VOL) >= kVolumeTol) {
    p.XB = (whole * xm - dry.VOL * dry.XB) / p.VOL;
    p.YB = (whole * ym - dry.VOL * dry.YB) / p.VOL;
    p.ZB = (whole * zm - dry.VOL * dry.ZB) / p.VOL;
  }
  if (flooded) {
    const Axis own = make_axis(memb, i1, i2);
    p = difference(p, bore_pass(memb, k), own.hx, own.hy);
  }
  return p;
}

CutBlock cut_both_faces(CRef memb, int i1, int i2, const CutConstants& k) {
  const Axis a = make_axis(memb, i1, i2);
  const CutBlock outer = both_faces_pass(a, memb(7), memb(13) / k.rhow, k);
  if (!is_flooded(memb(9))) return outer;
  // The bore's whole section is its own, pi/4 Di^2 L, not the outer
  // cylinder's WMASS / RHOW.
  const CutBlock bore = bore_pass(memb, k);
  CutBlock p = difference(outer, bore, a.hx, a.hy);
  if (std::fabs(p.VOL) < kVolumeTol) {
    // No net volume: no centre, and the bore's waterplane.
    p = bore;
    p.VOL = outer.VOL - bore.VOL;
    p.XB = p.YB = p.ZB = 0.0;
  }
  return p;
}

TubeImmersion tube_immersion(CRef memb) {
  TubeImmersion im;
  // The lower end is end 1 unless end 2 is strictly lower.
  if (memb(3) > memb(6)) {
    im.i1 = 3;
    im.i2 = 0;
  }
  const double len = memb(12);
  const double zl = memb(im.i1 + 3), zu = memb(im.i2 + 3);
  im.s = len != 0.0 ? std::fmin(1.0, std::fmax(-1.0, (zu - zl) / len)) : 0.0;
  im.c = std::sqrt(1.0 - im.s * im.s);
  if (im.s > kNearlyVertical) {
    const double dx = memb(4) - memb(1), dy = memb(5) - memb(2);
    im.c = std::fmin(1.0, std::sqrt(dx * dx + dy * dy) / len);
    im.s = std::sqrt(1.0 - im.c * im.c);
  }
  im.a = 0.5 * memb(7) * im.c;
  im.ut = zu + im.a;
  im.ub = zu - im.a;
  im.lt = zl + im.a;
  im.lb = zl - im.a;
  // The cases in their order; the equalities are exact.
  if (im.ut <= 0.0) {
    im.istat = 8;
  } else if (im.lb >= 0.0) {
    im.istat = 7;
  } else if (im.ut == im.ub) {
    im.istat = 4;
  } else if (im.ut == im.lt) {
    im.istat = 1;
  } else if (im.ub > 0.0 && im.lt > 0.0) {
    im.istat = 3;
  } else if (im.ub < 0.0 && im.lt < 0.0) {
    im.istat = 6;
  } else if (im.ub < 0.0) {
    im.istat = 2;
  } else {
    im.istat = 5;
  }
  return im;
}

CutBlock tube_cut_block(CRef memb, const TubeImmersion& im, const CutConstants& k) {
  switch (im.istat) {
    case 8: {
      CutBlock b;
      const double d = memb(7), t = memb(8), len = memb(12);
      b.VOL = is_flooded(memb(9)) ? k.pi * (d - t) * t * len : k.pi / 4.0 * len * d * d;
      b.XB = 0.5 * (memb(1) + memb(4));
      b.YB = 0.5 * (memb(2) + memb(5));
      b.ZB = 0.5 * (memb(3) + memb(6));
      return b;
    }
    case 4: return cut_vertical(memb, im.i1, im.i2, k);
    case 1: return cut_horizontal(memb, im.i1, im.i2, im.ub, k);
    case 3: return cut_lower_hoof(memb, im.i1, im.i2, k);
    case 6: return cut_upper_hoof(memb, im.i1, im.i2, k.rhow, k);
    case 2: return cut_both_faces(memb, im.i1, im.i2, k);
    case 5: return cut_crossing(memb, im.i1, im.i2, k);
    default: return CutBlock{};
  }
}

}  // namespace tw::hydro

using namespace tw::hydro;

void CUTVRT(tw::CRef MEMB, int I1, int I2) { store_cut_block(cut_vertical(MEMB, I1, I2, run_cut_constants())); }

void CUTHOR(tw::CRef MEMB, int I1, int I2, double ZBOT) {
  store_cut_block(cut_horizontal(MEMB, I1, I2, ZBOT, run_cut_constants()));
}

void CUTCRS(tw::CRef MEMB, int I1, int I2) { store_cut_block(cut_crossing(MEMB, I1, I2, run_cut_constants())); }

void CUTINC(tw::CRef MEMB, int I1, int I2) { store_cut_block(cut_lower_hoof(MEMB, I1, I2, run_cut_constants())); }

void CUTIN2(tw::CRef MEMB, int I1, int I2, double RHO) {
  store_cut_block(cut_upper_hoof(MEMB, I1, I2, RHO, run_cut_constants()));
}

void CUTBTH(tw::CRef MEMB, int I1, int I2) { store_cut_block(cut_both_faces(MEMB, I1, I2, run_cut_constants())); }
