#include "model/tube_mass.h"

#include <cmath>

#include "numerics/gauss.h"
#include "numerics/rotations.h"

namespace tw::mass {

namespace {

Vec3 sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double norm(const Vec3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
/// A unit along A; a zero vector stays zero.
Vec3 unit(const Vec3& a) {
  const double l = norm(a);
  return l > 0.0 ? Vec3{a[0] / l, a[1] / l, a[2] / l} : a;
}

}  // namespace

TubeMass tube_mass(const Vec3& x1, const Vec3& x2, const TubeSection& sec, double rho, double rhow, double pi,
                   bool eccent, bool unnumbered, const TubeEnds& ends) {
  TubeMass tm;
  // 1. Node-to-node length less the end values, taken in single precision.
  const Vec3 d = sub(x2, x1);
  tm.lnods = norm(d);
  tm.e1 = double(float(sec.end1));
  tm.e2 = double(float(sec.end2));
  tm.lends = tm.lnods - tm.e1 - tm.e2;
  tm.lends_node = tm.lends;
  // 2. The end values belong to a numbered element only.
  if (unnumbered) tm.e1 = tm.e2 = 0.0;
  tm.end1 = x1;
  tm.end2 = x2;
  if (!eccent) {
    // 3. Endcuts that leave no positive length are neglected.
    if (tm.lends <= 0.0) {
      tm.overflow = true;
      tm.warn_e1 = tm.e1;
      tm.warn_e2 = tm.e2;
      tm.lends = tm.lnods;
      tm.e1 = tm.e2 = 0.0;
    }
  } else {
    // 4. Eccentric ends; the axial offset of end 2 counts with its sign reversed.
    tm.e1 = ends.a1;
    tm.e2 = -ends.a2;
    if (!ends.negligible) {
      if (tm.lends <= 0.0) {
        tm.overflow = true;
        tm.warn_e1 = tm.e1;
        tm.warn_e2 = tm.e2;
        tm.e1 = tm.e2 = 0.0;
      } else {
        tm.end1 = ends.end1;
        tm.end2 = ends.end2;
      }
      // 5. The effective length runs between the end points.
      tm.lends = norm(sub(tm.end2, tm.end1));
    }
  }
  // A tube without positive length (a zero-length member) adds nothing.
  if (!(tm.lends > 0.0) || (!eccent && tm.lnods == 0.0)) {
    tm.lends = std::fmax(tm.lends, 0.0);
    return tm;
  }

  // 6. Mass of the exact annulus; a closed tube displaces its outer volume,
  // a flooded one only its steel.
  const double dd = sec.d, t = sec.t;
  ElementMass& em = tm.em;
  em.mass = tm.lends * rho * (dd - t) * t * pi;
  tm.flooded = float(sec.flood) > 0.9f;
  if (!tm.flooded) {
    em.disp = pi * rhow * dd * dd / 4.0 * tm.lends;
  } else if (rho != 0.0) {
    em.disp = rhow * em.mass / rho;
  } else {
    // Density 0: the steel volume itself, not the mass over the density.
    em.disp = rhow * tm.lends * (dd - t) * t * pi;
  }

  // 7. Centre of the effective tube.
  Vec3 c;
  if (!eccent) {
    const double f = (tm.e1 + 0.5 * tm.lends) / tm.lnods;
    for (int k = 0; k < 3; ++k) c[k] = x1[k] + d[k] * f;
  } else {
    for (int k = 0; k < 3; ++k) c[k] = 0.5 * (tm.end1[k] + tm.end2[k]);
  }
  em.cog = c;
  em.cob = c;

  // 8. Own inertia in member axes, turned into global axes along d.
  const double di = dd - 2.0 * t;
  const double k = dd * dd + di * di;
  tm.ia = em.mass * k / 8.0;
  tm.it = em.mass * (tm.lends * tm.lends + 0.75 * k) / 12.0;
  double tens[6] = {tm.ia, 0.0, 0.0, tm.it, 0.0, tm.it};
  const double dir[3] = {d[0], d[1], d[2]};
  ROTINR(dir, tens);
  for (int i = 0; i < 6; ++i) em.own[i] = tens[i];

  // 9. Ends of the effective tube (under ECCENT the end points themselves).
  if (!eccent) {
    const Vec3 u = unit(d);
    for (int i = 0; i < 3; ++i) {
      tm.end1[i] = c[i] - 0.5 * tm.lends * u[i];
      tm.end2[i] = c[i] + 0.5 * tm.lends * u[i];
    }
  }
  return tm;
}

namespace {

using Mat3 = std::array<std::array<double, 3>, 3>;

Mat3 full(const Tensor6& t) {
  return {{{t[0], t[1], t[2]}, {t[1], t[3], t[4]}, {t[2], t[4], t[5]}}};
}
Tensor6 packed(const Mat3& m) { return {m[0][0], m[0][1], m[0][2], m[1][1], m[1][2], m[2][2]}; }

}  // namespace

BeamMass beam_mass(const Vec3& x1, const Vec3& x2, const Vec3& x3, const BeamSection& sec, double rho,
                   double rhow) {
  BeamMass bm;
  const Vec3 d = sub(x2, x1);
  const double len = norm(d);
  bm.length = len;

  // Sums over the Gauss points of the volume and its moments in member axes
  // (x along the member from node 1, z along the section height).
  double v = 0.0, vx = 0.0, vz = 0.0, ixx = 0.0, ixz = 0.0, iyy = 0.0, izz = 0.0;
  double vd = 0.0, vdx = 0.0, vdz = 0.0;
  for (int ip = 1; ip <= 3; ++ip) {
    double xi = 0.0, xg = 0.0, w = 0.0;
    GAUSPT(3, ip, 0.5, xi, xg, w);  // xi: fraction of the length, w: weight on [-1, 1]
    const double a = sec.a1 + (sec.a2 - sec.a1) * xi;
    const double ad = sec.ad1 + (sec.ad2 - sec.ad1) * xi;
    const double h = sec.h1 + (sec.h2 - sec.h1) * xi;
    const double b = sec.b1 + (sec.b2 - sec.b1) * xi;
    const double x = len * xi;
    const double dv = 0.5 * len * a * w;
    const double dvd = 0.5 * len * ad * w;
    // Equivalent I-section of area a: flanges b x 1.5 t, web (h - 3 t) x t.
    double t = h / 3.0;
    const double bh = b + h / 3.0;
    if (bh * bh > 4.0 * a / 3.0) t = (bh - std::sqrt(bh * bh - 4.0 * a / 3.0)) / 2.0;
    const double tf = 1.5 * t;
    const double hw = h - 3.0 * t;
    const double i1 = 2.0 * b * tf * std::pow((h - tf) / 2.0, 2) + (2.0 * b * tf * tf * tf + t * hw * hw * hw) / 12.0;
    const double i2 = (2.0 * tf * b * b * b + hw * t * t * t) / 12.0;
    double r1 = i1, r2 = i2;
    if (a != 0.0) {
      r1 = i1 / a;
      r2 = i2 / a;
    }
    const double hh = 0.5 * h;
    v += dv;
    vx += x * dv;
    vz += -hh * dv;
    ixx += (r1 + hh * hh + r2) * dv;
    ixz += x * hh * dv;
    iyy += (hh * hh + x * x + r1) * dv;
    izz += (x * x + r2) * dv;
    vd += dvd;
    vdx += x * dvd;
    vdz += -hh * dvd;
  }

  // Member axes: e1 along the member, e3 along the section height.
  bm.e1 = unit(d);
  bm.e3 = unit(cross(bm.e1, sub(x3, x2)));
  bm.e2 = cross(bm.e3, bm.e1);
  const double rv = v > 0.0 ? 1.0 / v : 1.0;  // no mass area: no division by zero
  const double rvd = vd > 0.0 ? 1.0 / vd : 1.0;
  const Vec3 cl = {vx * rv, 0.0, vz * rv};
  const Vec3 bl = {vdx * rvd, 0.0, vdz * rvd};
  ElementMass& em = bm.em;
  for (int k = 0; k < 3; ++k) {
    em.cog[k] = x1[k] + cl[0] * bm.e1[k] + cl[2] * bm.e3[k];
    em.cob[k] = x1[k] + bl[0] * bm.e1[k] + bl[2] * bm.e3[k];
  }
  em.mass = rho * v;
  em.disp = rhow * vd;

  // Tensor about node 1 in member axes, moved to the centre of gravity
  // (minus V [c][c]^T), times the density, turned into global axes.
  Tensor6 t0 = {ixx, 0.0, ixz, iyy, 0.0, izz};
  const Tensor6 cc = point_inertia(v, cl);
  for (int i = 0; i < 6; ++i) bm.local[i] = rho * (t0[i] - cc[i]);
  const Mat3 tl = full(bm.local);
  const Mat3 r = {{{bm.e1[0], bm.e2[0], bm.e3[0]}, {bm.e1[1], bm.e2[1], bm.e3[1]}, {bm.e1[2], bm.e2[2], bm.e3[2]}}};
  Mat3 g{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) s += r[i][k] * tl[k][l] * r[j][l];
      g[i][j] = s;
    }
  em.own = packed(g);
  return bm;
}

}  // namespace tw::mass
