// Tube Morison loads: DATUBE, TUBDRG, TUBMOM.
#include "hydro/tube_morison.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "hydro/element_work.h"
#include "main/trace_lines.h"
#include "main/utilities.h"

using tw::DRef;

namespace {

constexpr double kPiSegment = double(3.14159f);   ///< the pi of the partly wet stretches
constexpr double kNoDrag = double(1.0e-4f);       ///< shorter stretches (times 1/GRAV) and smaller CD carry no drag
constexpr double kWindowLow = double(0.01f);      ///< a sign change nearer an end than this fraction is not split
constexpr double kWindowHigh = double(0.99f);
constexpr double kMethodA = double(0.1f);         ///< of ERRL1: the Froude-number gate of method A
constexpr double kFroudeLimit = double(0.99999f); ///< slam factor 1 up to this Froude ratio
constexpr double kSlamPeriodMore = double(0.2f);  ///< the Froude time scale, more than half the section wet
constexpr double kSlamPeriodLess = double(1.0e6f);  ///< the same, less than half wet (no reduction in practice)
constexpr double kFlatTube = double(0.01f);       ///< |dz| / D below it: a nearly horizontal member
constexpr double kShallowWet = double(0.005f);    ///< wetted depth / D below it: no Morison loads
constexpr double kLowerEndDry = double(0.99f);    ///< lower-end section surface ratio above it: nothing wet to load
constexpr double kShortSegment = double(0.02f);   ///< of LEN: shorter partly wet stretches are skipped
constexpr double kNearUpperEnd = double(0.01f);   ///< of LEN: a stretch starting this near the upper end ends the member
constexpr double kAxisOnSurface = double(1.0e-6f);  ///< of D: a lower end this near the surface is moved to it

double sign_of(double x) { return x < 0.0 ? -1.0 : 1.0; }

// A polynomial in the distance t along a stretch, c[0] + c[1] t + ...; the
// integrands of a stretch are products of at most six linear factors.
struct Poly {
  std::array<double, 8> c{};
  int degree = 0;
};

Poly linear(double a, double b) {
  Poly p;
  p.c[0] = a;
  p.c[1] = b;
  p.degree = 1;
  return p;
}

Poly constant(double a) {
  Poly p;
  p.c[0] = a;
  return p;
}

Poly operator*(const Poly& x, const Poly& y) {
  Poly p;
  p.degree = x.degree + y.degree;
  for (int i = 0; i <= x.degree; ++i)
    for (int j = 0; j <= y.degree; ++j) p.c[static_cast<std::size_t>(i + j)] += x.c[i] * y.c[j];
  return p;
}

Poly operator*(double s, const Poly& x) { return constant(s) * x; }

Poly operator+(const Poly& x, const Poly& y) {
  Poly p;
  p.degree = std::max(x.degree, y.degree);
  for (int i = 0; i <= p.degree; ++i) p.c[static_cast<std::size_t>(i)] = x.c[i] + y.c[i];
  return p;
}

// The integral of P over [a, b] by its moments (b^k - a^k) / k.
double integral(const Poly& p, double a, double b) {
  double sum = 0.0, ak = a, bk = b;
  for (int i = 0; i <= p.degree; ++i) {
    sum += p.c[static_cast<std::size_t>(i)] * (bk - ak) / (i + 1);
    ak *= a;
    bk *= b;
  }
  return sum;
}

// The integral over [0, LEN] of |u| u Q with u = U0 + U1 t linear: split at
// the sign change of u when it lies inside the window [0.01, 0.99] of the
// stretch, else with the sign that u has at the middle.
double signed_square_integral(double u0, double u1, double len, const Poly& q) {
  const Poly f = linear(u0, u1) * linear(u0, u1) * q;
  if (u1 != 0.0) {
    const double t0 = -u0 / u1;
    if (t0 > kWindowLow * len && t0 < kWindowHigh * len) {
      const double g = sign_of(u0 + u1 * len);
      return g * (integral(f, t0, len) - integral(f, 0.0, t0));
    }
  }
  return sign_of(u0 + u1 * 0.5 * len) * integral(f, 0.0, len);
}

// Method B: the exact integrals of |v| v and s |v| v over [0, SL] for
// v = vm + h t, t = 2 s / SL - 1 in [-1, 1], vm and h not parallel, so
// that |v|^2 = a t^2 + b t + c keeps a positive discriminant 4 a c - b^2.
// With S0, S1, S2 the integrals of t^k sqrt(|v|^2) over [-1, 1]:
// the force is SL/2 (vm S0 + h S1) and the moment (SL/2)^2 (vm (S0 + S1) + h (S1 + S2)).
void exact_integrals(const double vm[2], const double h[2], double sl, double force[2], double moment[2]) {
  const double a = h[0] * h[0] + h[1] * h[1];
  const double b = 2.0 * (vm[0] * h[0] + vm[1] * h[1]);
  const double c = vm[0] * vm[0] + vm[1] * vm[1];
  const double disc = 4.0 * a * c - b * b;
  const double sa = std::sqrt(a), sd = std::sqrt(disc);
  // Antiderivatives of sqrt(Q), t sqrt(Q), t^2 sqrt(Q).
  auto antiderivatives = [&](double t, double s[3]) {
    const double q = (a * t + b) * t + c;
    const double rq = std::sqrt(q), q32 = q * rq;
    const double inv = std::asinh((2.0 * a * t + b) / sd) / sa;  // of 1 / sqrt(Q)
    s[0] = (2.0 * a * t + b) * rq / (4.0 * a) + disc / (8.0 * a) * inv;
    s[1] = q32 / (3.0 * a) - b / (2.0 * a) * s[0];
    s[2] = (t / (4.0 * a) - 5.0 * b / (24.0 * a * a)) * q32 + (5.0 * b * b - 4.0 * a * c) / (16.0 * a * a) * s[0];
  };
  double hi[3], lo[3];
  antiderivatives(1.0, hi);
  antiderivatives(-1.0, lo);
  const double s0 = hi[0] - lo[0], s1 = hi[1] - lo[1], s2 = hi[2] - lo[2];
  const double half = 0.5 * sl;
  for (int k = 0; k < 2; ++k) {
    force[k] = half * (vm[k] * s0 + h[k] * s1);
    moment[k] = half * half * (vm[k] * (s0 + s1) + h[k] * (s1 + s2));
  }
}

// The Froude factor of the slam at relative velocity U: 1 up to the ratio
// r = U^2 / (G D T^2) = 0.99999, 1 / r beyond.
double froude_factor(double u, double g, double d, double t) {
  const double r = u * u / (g * d * t * t);
  return r <= kFroudeLimit ? 1.0 : 1.0 / r;
}

}  // namespace

namespace tw::hydro {

double reynolds_drag_coefficient(double re) {
  static constexpr std::array<float, 11> kLogRe = {-1.0f, 0.0f, 1.0f, 1.6f, 3.3f, 4.0f,
                                                   5.3f,  5.6f, 5.7f, 6.3f, 6.3f};
  static constexpr std::array<float, 11> kLogCd = {1.78f, 1.0f,  0.4f,  0.2f,   -0.02f, 0.079f,
                                                   0.079f, -0.1f, -0.42f, -0.125f, -0.125f};
  double y;
  if (re <= double(0.11f)) {
    y = kLogCd[0];
  } else {
    const double x = std::log10(re);
    if (x >= double(kLogRe[9])) {
      y = kLogCd[9];
    } else {
      std::size_t i = 0;
      while (i + 2 < kLogRe.size() && x >= double(kLogRe[i + 1])) ++i;
      const double x0 = kLogRe[i], x1 = kLogRe[i + 1], y0 = kLogCd[i], y1 = kLogCd[i + 1];
      y = y0 + (x - x0) * (y1 - y0) / (x1 - x0);
    }
  }
  return std::pow(10.0, y);
}

DragIntegrals transverse_drag(bool nvdr, double d, double vy, double vz, double wy, double wz, const double errl[3],
                              double sl, double grav, double cdf) {
  DragIntegrals r;
  if (sl < kNoDrag / grav || cdf < kNoDrag) return r;
  // Mid value and half change of v(s) = (vy + wz s, vz - wy s) over the stretch.
  const double vm[2] = {vy + 0.5 * wz * sl, vz - 0.5 * wy * sl};
  const double h[2] = {0.5 * wz * sl, -0.5 * wy * sl};
  const double vm2 = vm[0] * vm[0] + vm[1] * vm[1], h2 = h[0] * h[0] + h[1] * h[1];
  const double vmag = std::sqrt(vm2), hmag = std::sqrt(h2);

  // A: one of the two parts too small to matter against gravity.
  const double froude = kMethodA * errl[0];
  if (vm2 / (grav * d) < froude || h2 / (grav * d) < froude) {
    r.method = DragMethod::kA;
    r.iy = d * sl * vmag * vm[0];
    r.iz = d * sl * vmag * vm[1];
    r.imy = wy * d * sl * sl * sl * hmag / 16.0 - r.iz * sl / 2.0;
    r.imz = wz * d * sl * sl * sl * hmag / 16.0 + r.iy * sl / 2.0;
    return r;
  }

  // B: both parts comparable and far enough from parallel (the sine of
  // their angle weighted by their magnitude ratio either way).
  const double cross = std::fabs(vm[0] * h[1] - vm[1] * h[0]);
  if (nvdr && vmag > 0.0 && hmag > 0.0 && hmag >= errl[1] * vmag && vmag >= errl[1] * hmag &&
      cross >= errl[2] * vm2 && cross >= errl[2] * h2) {
    r.method = DragMethod::kB;
    double f[2], m[2];
    exact_integrals(vm, h, sl, f, m);
    r.iy = d * f[0];
    r.iz = d * f[1];
    r.imy = -d * m[1];
    r.imz = d * m[0];
    return r;
  }

  // C: the velocity split along h (when it is the larger part) or along vm
  // and the normal to it, each component integrated as u |u| by itself.
  r.method = DragMethod::kC;
  double e[2];
  if (hmag > vmag) {
    e[0] = h[0] / hmag;
    e[1] = h[1] / hmag;
  } else if (vmag > 0.0) {
    e[0] = vm[0] / vmag;
    e[1] = vm[1] / vmag;
  } else {
    return r;
  }
  const double dirs[2][2] = {{e[0], e[1]}, {-e[1], e[0]}};
  for (const auto& dir : dirs) {
    const double cb = dir[0], sb = dir[1];
    const double u0 = vy * cb + vz * sb, u1 = wz * cb - wy * sb;
    const double f = signed_square_integral(u0, u1, sl, constant(d));
    const double m = signed_square_integral(u0, u1, sl, linear(0.0, d));
    r.iy += f * cb;
    r.iz += f * sb;
    r.imy -= m * sb;
    r.imz += m * cb;
  }
  return r;
}

}  // namespace tw::hydro

void TUBDRG(int NVDR, double D, double VY, double VZ, double WY, double WZ, double ERRL1, double ERRL2, double ERRL3,
            double SL, double& FY, double& FZ, double& MY, double& MZ, double& AM, double& AI, double CDF,
            double CAF) {
  AM = CAF * PHYCOM.RHOW * PHYCOM.PI * D * D / 4.0 * SL;
  AI = AM * SL * SL / 12.0;
  const double errl[3] = {ERRL1, ERRL2, ERRL3};
  const tw::hydro::DragIntegrals in =
      tw::hydro::transverse_drag(NVDR != 0, D, VY, VZ, WY, WZ, errl, SL, PHYCOM.GRAV, CDF);
  const double k = PHYCOM.RHOW * CDF / 2.0;
  FY = k * in.iy;
  FZ = k * in.iz;
  MY = k * in.imy;
  MZ = k * in.imz;
}

void TUBMOM(int NSEG, double RHO, double G, double D, double VY, double VZ, double WY, double WZ, double P, double Q,
            double H0, double H1, double W0, double W1, DRef DRG, DRef SLM, DRef ADD, double CDF, double CAF,
            double CSF) {
  const double len = Q - P;
  if (len <= 0.0) return;
  tw::MatRef<double> add(ADD, 6);
  const bool more_than_half = NSEG == 2;
  const double r = D / 2.0;
  // Along the stretch, t from P: depth, width and the axial distance s = P + t.
  const Poly h = linear(H0, (H1 - H0) / len), w = linear(W0, (W1 - W0) / len), s = linear(P, 1.0);
  const double kd = 0.5 * RHO * CDF;

  // Local y: the wetted depth meets the flow; its centre lies R - h/2 below
  // the axis, which gives the roll moment and the roll couplings.
  {
    const double u0 = VY + WZ * P, u1 = WZ;
    const Poly arm = constant(r) + (-0.5) * h;
    DRG(2) += kd * signed_square_integral(u0, u1, len, h);
    DRG(6) += kd * signed_square_integral(u0, u1, len, h * s);
    DRG(4) += kd * signed_square_integral(u0, u1, len, h * arm);
    const Poly m = (CAF * kPiSegment * RHO / 4.0) * (h * h);
    add(2, 2) += integral(m, 0.0, len);
    add(2, 6) += integral(m * s, 0.0, len);
    add(6, 6) += integral(m * s * s, 0.0, len);
    add(4, 2) += integral(m * arm, 0.0, len);
    add(4, 6) += integral(m * s * arm, 0.0, len);
  }

  // Local z: the effective width is half the chord when less than half the
  // section is wet, the diameter less half the chord when more.
  {
    const double u0 = VZ - WY * P, u1 = -WY;
    const Poly width = more_than_half ? constant(D) + (-0.5) * w : 0.5 * w;
    DRG(3) += kd * signed_square_integral(u0, u1, len, width);
    DRG(5) -= kd * signed_square_integral(u0, u1, len, width * s);
    const double ka = CAF * kPiSegment * RHO;
    const Poly m = more_than_half ? constant(ka * D * D / 4.0) + (-ka / 8.0) * (w * w) : (ka / 8.0) * (w * w);
    add(3, 3) += integral(m, 0.0, len);
    add(5, 3) -= integral(m * s, 0.0, len);
    add(5, 5) += integral(m * s * s, 0.0, len);
    if (CSF != 0.0) {
      // Slam: the Froude factor at both ends, linear between them.
      const double t = more_than_half ? kSlamPeriodMore : kSlamPeriodLess;
      const double f0 = froude_factor(u0, G, D, t), f1 = froude_factor(u0 + u1 * len, G, D, t);
      const Poly gap = more_than_half ? 0.5 * w + constant(-r) : constant(r) + (-0.5) * w;
      const Poly q = (CSF * kPiSegment * RHO) * (gap * linear(f0, (f1 - f0) / len));
      SLM(3) += signed_square_integral(u0, u1, len, q);
      SLM(5) -= signed_square_integral(u0, u1, len, q * s);
    }
  }
}

namespace {

// A section of a partly wet inclined member: its axial distance from the
// lower end, the wetted chord width, the wetted depth and the segment-area
// function alpha - sin alpha cos alpha of its wetted half-angle alpha.
struct Section {
  double pos = 0.0, width = 0.0, depth = 0.0, area = 0.0;
};

// The section at POS whose axis stands CR R c above the surface (R c the
// half vertical extent of the section): -1 just fully wet, 0 half wet, 1 just dry.
Section section_at(double pos, double cr, double d) {
  const double sn = std::sqrt(std::fmax(0.0, 1.0 - cr * cr));
  return {pos, d * sn, (1.0 - cr) * d / 2.0, std::acos(cr) - cr * sn};
}

// Loads of the element in hand, with its coefficients, velocities and depths.
struct Member {
  double d, len, vy, vz, wy, wz, cdf, caf, csf;
  int nvdr;

  // A stretch [0, SL] from the lower end whose whole section is wet.
  void whole(double sl) const {
    double fy, fz, my, mz, am, ai;
    TUBDRG(nvdr, d, vy, vz, wy, wz, PHYCOM.ERRL(1), PHYCOM.ERRL(2), PHYCOM.ERRL(3), sl, fy, fz, my, mz, am, ai, cdf,
           caf);
    auto drgl = ELMWRK.DRGL();
    drgl(2) += fy;
    drgl(3) += fz;
    drgl(5) += my;
    drgl(6) += mz;
    auto& a = FRCWRK.ADDL;
    a(2, 2) += am;
    a(3, 3) += am;
    a(2, 6) += am * sl / 2.0;
    a(5, 3) -= am * sl / 2.0;
    a(5, 5) += ai + am * sl * sl / 4.0;
    a(6, 6) += ai + am * sl * sl / 4.0;
  }

  // A partly wet stretch between two sections.
  void partly(int kind, const Section& a, const Section& b, double scale) const {
    TUBMOM(kind, PHYCOM.RHOW, PHYCOM.GRAV, d, vy, vz, wy, wz, a.pos, b.pos, a.depth, b.depth, a.width * scale,
           b.width * scale, ELMWRK.DRGL(), ELMWRK.SLML(), FRCWRK.ADDL, cdf, caf, csf);
  }
};

// The partly wet stretches of an inclined member: between the sections where
// the top of the section (S1), the axis (S2) and the bottom (S3) reach the
// surface, clamped to the member.
void inclined(const Member& mb, int istat, double zl, double zu, double dz, double s, double c) {
  const double len = mb.len, d = mb.d, r = d / 2.0, rc = r * c;
  const double s1 = len * (zl + rc) / dz, s2 = len * zl / dz, s3 = len * (zl - rc) / dz;
  // Below S1 the whole section is wet.
  if ((istat == 4 || istat == 5 || istat == 6) && s1 > 0.0) mb.whole(std::fmin(s1, len));
  if (istat == 4 || rc <= 0.0) return;

  const Section nominal[3] = {section_at(s1, -1.0, d), section_at(s2, 0.0, d), section_at(s3, 1.0, d)};
  Section start = nominal[0];
  for (int k = 1; k <= 2; ++k) {
    const int kind = k + 1;
    const Section& end = nominal[k];
    if (kind == 2 && s2 <= 0.0) {
      start = end;
      continue;
    }
    Section a = start, b = end;
    start = end;  // the next stretch starts where this one ends
    if (a.pos < 0.0) {
      const double cl = std::fmax(zl / rc, -1.0);
      if (cl > kLowerEndDry) return;
      a = section_at(0.0, cl, d);
    }
    if (a.pos >= len - kNearUpperEnd * len) return;
    if (b.pos > len) b = section_at(len, std::clamp(zu / rc, -1.0, 1.0), d);
    if (b.pos - a.pos < kShortSegment * len) continue;
    // One factor on both end widths makes the linear width integrate to
    // the wetted area R^2 c (A0 - A1) / s of the stretch.
    const double wsum = a.width + b.width;
    if (wsum <= 0.0) continue;
    const double scale = 2.0 * (a.area - b.area) * c * r * r / s / ((b.pos - a.pos) * wsum);
    mb.partly(kind, a, b, scale);
  }
}

}  // namespace

void DATUBE(int IS, int IEL, int ISTAT) {
  const int level = tw::trace_level("DATUBE  ");
  if (level >= 1) tw::fmt::print(UNITCOM.NTRC, "(A,3I6)", {" *DATUBE  * NSI IEL NCS", IS, IEL, ISTAT});
  auto& w = ELMWRK;
  const int igeo = ELMCOM.ELMTOP(5, IEL);
  const double cd = GEOCOM.GEOPAR(igeo, 6), ca = GEOCOM.GEOPAR(igeo, 7);
  Member mb{};
  mb.d = w.XN(7);
  mb.len = w.XN(12);
  mb.vy = w.VEL1(2);
  mb.vz = w.VEL1(3);
  mb.wy = w.VEL2(2);
  mb.wz = w.VEL2(3);
  mb.nvdr = optflg(OPT_NVDR);
  // The deck-11 factors of the structure; the rocker system takes the
  // geometry's coefficients as they stand and no slam.
  if (IS >= 1 && IS <= StsCom::MAXSTR) {
    mb.cdf = cd * STSCOM.DRGFAC(IS);
    mb.caf = ca * STSCOM.AMSFAC(IS);
    mb.csf = STSCOM.SLMFAC(IS);
  } else {
    mb.cdf = cd;
    mb.caf = ca;
    mb.csf = 0.0;
  }
  if (optflg(OPT_RNDD) != 0) {
    // Reynolds number from the larger transverse speed of the two ends, at full scale.
    const double v0 = std::hypot(mb.vy, mb.vz);
    const double v1 = std::hypot(mb.vy + mb.wz * mb.len, mb.vz - mb.wy * mb.len);
    const double re = std::fmax(v0, v1) * mb.d / STSCOM.KINVIS * std::pow(STSCOM.SCALEF, -1.5);
    mb.cdf = tw::hydro::reynolds_drag_coefficient(re);
  }

  const double d = mb.d, r = d / 2.0, len = mb.len;
  double zl = w.XN(FRCWRK.IXEND(3));
  const double zu = w.XN(FRCWRK.IXEND(6));
  if (std::fabs(zl) < kAxisOnSurface * d) zl = kAxisOnSurface * d;
  const double dz = zl - zu;
  ZERDBL(w.DRGL(), 6);
  ZERDBL(w.SLML(), 6);
  FRCWRK.ADDL.fill(0.0);
  if (level >= 2) {
    const double v[6] = {mb.cdf, mb.caf, mb.csf, zl, zu, len};
    tw::trace::reals(" CDF CAF CSF ZL ZU LEN", v, 6);
  }
  if (len <= 0.0 || d <= 0.0) return;
  const double s = std::fmin(-dz / len, 1.0), c = std::sqrt(std::fmax(0.0, 1.0 - s * s));

  if (ISTAT == tw::elem::kSubmerged) {
    mb.whole(len);
  } else if (std::fabs(dz) / d < kFlatTube) {
    // Nearly horizontal: one depth and one width along the whole member.
    const double zm = 0.5 * (zl + zu);
    if (zm <= -r) {
      mb.whole(len);
    } else {
      const double dw = r - zm;
      if (dw < kShallowWet * d) return;
      const double width = d * std::sqrt(std::fmax(0.0, 1.0 - (zm / r) * (zm / r)));
      TUBMOM(zm < 0.0 ? 2 : 3, PHYCOM.RHOW, PHYCOM.GRAV, d, mb.vy, mb.vz, mb.wy, mb.wz, 0.0, len, dw, dw, width,
             width, w.DRGL(), w.SLML(), FRCWRK.ADDL, mb.cdf, mb.caf, mb.csf);
    }
  } else {
    inclined(mb, ISTAT, zl, zu, dz, s, c);
  }
  FRCWRK.ADDL(6, 2) = FRCWRK.ADDL(2, 6);
  FRCWRK.ADDL(3, 5) = FRCWRK.ADDL(5, 3);
  if (level >= 2) {
    tw::trace::reals(" DRGL  ", w.DRGL().data(), 6);
    tw::trace::reals(" SLML  ", w.SLML().data(), 6);
  }
}
