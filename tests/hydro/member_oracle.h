// Numerical oracle of a tube member cut by the water plane z = 0.
//
// The member is the cylinder (or, with DI > 0, the annulus between D and DI)
// between its two end faces, square to the axis.  Everything is integrated
// numerically from that definition alone, independent of the closed forms:
//  - the wetted volume as a grid over the section: each strip across the
//    section (fixed section coordinate u, exact chord in the other) carries
//    the wetted length along the axis, clipped to the member, and its
//    first moments;
//  - the waterplane as a grid over the plane: each strip across the
//    member's horizontal direction (fixed xi) carries the exact chord of the
//    plane inside the cylinder, clipped to the stretch between the faces.
// Each strip grid is split at the points where its integrand has a kink or a
// jump, and each piece uses the midpoint rule; the square-root ends of the
// chords leave an error of order n^-1.5, well below 1e-6 relative here.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "support/quadrature.h"

namespace tw::test {

using P3 = std::array<double, 3>;

struct Wetted {
  double vol = 0, cx = 0, cy = 0, cz = 0;  // volume and its centre
  double awp = 0, fx = 0, fy = 0;          // waterplane area and centre
  double xi1 = 0, xi2 = 0;                 // about the along-member and the across axis
};

/// The midpoint-rule integral of F over [A, B] split at the points CUTS.
template <class F>
double pieces(double a, double b, std::vector<double> cuts, int n, const F& f) {
  if (!(b > a)) return 0.0;
  double sum = 0.0;
  split_panels(a, b, std::move(cuts), n, [&](double m, double h) { sum += f(m) * h; });
  return sum;
}

/// The wetted part of the member from P1 to P2 (DI 0: solid); WATERPLANE
/// false leaves the waterplane fields at 0; N strips per piece of the section.
inline Wetted wetted_part(const P3& p1, const P3& p2, double d, double di, bool waterplane = true, int n = 4000) {
  const P3& pl = p1[2] <= p2[2] ? p1 : p2;
  const P3& pu = p1[2] <= p2[2] ? p2 : p1;
  const P3 dv = {pu[0] - pl[0], pu[1] - pl[1], pu[2] - pl[2]};
  const double len = std::sqrt(dv[0] * dv[0] + dv[1] * dv[1] + dv[2] * dv[2]);
  const double hor = std::sqrt(dv[0] * dv[0] + dv[1] * dv[1]);
  const double sn = dv[2] / len, cs = hor / len;
  const double hx = hor > 0 ? dv[0] / hor : 1.0, hy = hor > 0 ? dv[1] / hor : 0.0;
  const P3 e = {dv[0] / len, dv[1] / len, dv[2] / len};
  const P3 up = {-sn * hx, -sn * hy, cs};  // section direction of steepest ascent
  const double r = d / 2, ri = di / 2, zl = pl[2];
  auto chord = [&](double u) {
    double c = 2.0 * std::sqrt(std::max(0.0, r * r - u * u));
    if (ri > 0) c -= 2.0 * std::sqrt(std::max(0.0, ri * ri - u * u));
    return c;
  };
  Wetted w;

  // Volume: wetted length along the axis of the strip at section coordinate u.
  auto wet = [&](double u) {
    if (sn > 0) return std::clamp((-zl - u * cs) / sn, 0.0, len);
    return zl + u * cs < 0 ? len : 0.0;
  };
  std::vector<double> ucuts = {-ri, ri};
  if (cs > 0) {
    ucuts.push_back(-zl / cs);
    ucuts.push_back((-zl - len * sn) / cs);
  }
  w.vol = pieces(-r, r, ucuts, n, [&](double u) { return chord(u) * wet(u); });
  if (w.vol > 0) {
    const double s = pieces(-r, r, ucuts, n, [&](double u) { return chord(u) * wet(u) * wet(u) / 2; }) / w.vol;
    const double t = pieces(-r, r, ucuts, n, [&](double u) { return u * chord(u) * wet(u); }) / w.vol;
    w.cx = pl[0] + s * e[0] + t * up[0];
    w.cy = pl[1] + s * e[1] + t * up[1];
    w.cz = pl[2] + s * e[2] + t * up[2];
  }

  if (!waterplane) return w;

  // Waterplane: xi along the horizontal direction from (xl, yl); the strip
  // at xi crosses the section at u(xi) and the axis at station s(xi).
  auto u_of = [&](double xi) { return -(xi * sn + zl * cs); };
  double lo = -1e30, hi = 1e30;
  if (cs > 0) {
    lo = zl * sn / cs;
    hi = (len + zl * sn) / cs;
  } else if (!(-zl >= 0 && -zl <= len)) {
    lo = hi = 0;  // a vertical member not reaching the plane
  }
  std::vector<double> xcuts;
  if (sn > 0) {
    lo = std::max(lo, (-r - zl * cs) / sn);
    hi = std::min(hi, (r - zl * cs) / sn);
    xcuts = {(-ri - zl * cs) / sn, (ri - zl * cs) / sn};
  } else if (std::fabs(zl) >= r) {
    lo = hi = 0;
  }
  const int m = 20000;
  auto width = [&](double xi) { return chord(u_of(xi)); };
  w.awp = pieces(lo, hi, xcuts, m, width);
  if (w.awp > 0) {
    const double xbar = pieces(lo, hi, xcuts, m, [&](double xi) { return xi * width(xi); }) / w.awp;
    w.xi2 = pieces(lo, hi, xcuts, m, [&](double xi) { return (xi - xbar) * (xi - xbar) * width(xi); });
    w.xi1 = pieces(lo, hi, xcuts, m, [&](double xi) {
      const double u = u_of(xi);
      const double co = std::sqrt(std::max(0.0, r * r - u * u));
      const double ci = ri > 0 ? std::sqrt(std::max(0.0, ri * ri - u * u)) : 0.0;
      return 8.0 * (co * co * co - ci * ci * ci) / 12.0;
    });
    w.fx = pl[0] + xbar * hx;
    w.fy = pl[1] + xbar * hy;
  }
  return w;
}

}  // namespace tw::test
