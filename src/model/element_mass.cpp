#include "model/element_mass.h"

#include <cmath>

namespace tw::mass {

namespace {

Vec3 sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double norm(const Vec3& a) { return std::sqrt(dot(a, a)); }

/// Heron's formula from the three side lengths (0 for a degenerate triangle).
double heron(double a, double b, double c) {
  const double s = 0.5 * (a + b + c);
  const double q = s * (s - a) * (s - b) * (s - c);
  return q > 0.0 ? std::sqrt(q) : 0.0;
}

}  // namespace

Tensor6 point_inertia(double m, const Vec3& p) {
  const double x = p[0], y = p[1], z = p[2];
  return {m * (y * y + z * z), -m * x * y, -m * x * z, m * (z * z + x * x), -m * y * z, m * (y * y + x * x)};
}

ElementMass sphere_mass(const Vec3& c, double d, double t, double rho, double rhow, double pi) {
  const double di = d - 2.0 * t;
  ElementMass em;
  em.mass = pi * (d * d * d - di * di * di) / 6.0 * rho;
  em.disp = pi * d * d * d / 6.0 * rhow;
  em.cog = c;
  em.cob = c;
  const double i0 = pi * (std::pow(d, 5) - std::pow(di, 5)) / 60.0 * rho;
  em.own = {i0, 0.0, 0.0, i0, 0.0, i0};
  return em;
}

ElementMass point_mass(const Vec3& c, double m, const Tensor6& own) {
  ElementMass em;
  em.mass = m;
  em.cog = c;
  em.cob = c;
  em.own = own;
  return em;
}

ElementMass point_buoy(const Vec3& c, double d) {
  ElementMass em;
  em.disp = d;
  em.cog = c;
  em.cob = c;
  return em;
}

PrismMass prism_mass(const Vec3& x1, const Vec3& x2, const Vec3& x3, double len, double rhow) {
  PrismMass pr;
  const Vec3 c = sub(x2, x1);
  const Vec3 b = sub(x1, x3);
  const double lb = norm(b), lc = norm(c);
  // The right angle must be at node 1; a side of length 0 is no triangle.
  if (lb == 0.0 || lc == 0.0) return pr;
  if (std::fabs(dot(b, c)) / (lb * lc) >= double(1.0E-4f)) return pr;
  pr.right_angled = true;
  pr.area = heron(lc, norm(sub(x3, x2)), lb);
  pr.em.disp = len * rhow * pr.area;
  // Centre of buoyancy: the triangle's centroid moved half the prism length
  // along the normal c x b.
  Vec3 n = cross(c, b);
  const double ln = norm(n);
  const double shift = ln > 0.0 ? 0.5 * len / ln : 0.0;
  for (int k = 0; k < 3; ++k) pr.em.cob[k] = (x1[k] + x2[k] + x3[k]) / 3.0 + shift * n[k];
  pr.em.cog = pr.em.cob;
  return pr;
}

PlateLoad plate_triangle(const Vec3& p1, const Vec3& p2, const Vec3& p3, double rhow, bool reverse) {
  // Pressure (as a head of water times RHOW) at the triangle's mean depth
  // times the normal, whose length is twice the area: p n is the force.
  const double p = -(rhow / 6.0) * (p1[2] + p2[2] + p3[2]);
  Vec3 n = cross(sub(p2, p1), sub(p1, p3));
  if (reverse) n = {-n[0], -n[1], -n[2]};
  // Centre vector: the integrals of x z, y z and z^2 over the triangle, as
  // sums over its sides; with the force it gives the moment and the first
  // moments of the displaced water.  The force carries the factor p and the
  // centre 1/p, so both products are formed without p: a triangle whose
  // corner depths sum to zero (p = 0) still adds its moments.
  const double zs12 = p1[2] + p2[2], zs23 = p2[2] + p3[2], zs31 = p3[2] + p1[2];
  const Vec3 cv = {-(p1[0] + p2[0]) * zs12 - (p2[0] + p3[0]) * zs23 - (p3[0] + p1[0]) * zs31,
                   -(p1[1] + p2[1]) * zs12 - (p2[1] + p3[1]) * zs23 - (p3[1] + p1[1]) * zs31,
                   -zs12 * zs12 - zs23 * zs23 - zs31 * zs31};
  const double f = rhow / 24.0;  // c = f cv / p
  PlateLoad pl;
  for (int k = 0; k < 3; ++k) pl.force[k] = p * n[k];
  const Vec3 cxn = cross(cv, n);
  for (int k = 0; k < 3; ++k) pl.moment[k] = f * cxn[k];  // c x F
  pl.disp = pl.force[2];
  // F_z c1, F_z c2 and F_z c3 / 2, with F_z c = f n_z cv.
  pl.disp_mom = {f * n[2] * cv[0], f * n[2] * cv[1], 0.5 * f * n[2] * cv[2]};
  return pl;
}

Vec3 mirrored(const Vec3& p, int iy, int ix) {
  return {p[0] * double(3 - 2 * ix), p[1] * double(3 - 2 * iy), p[2]};
}

TriangleDetail triangle_detail(const Vec3& x1, const Vec3& x2, const Vec3& x3) {
  TriangleDetail td;
  td.sides = {norm(sub(x2, x1)), norm(sub(x3, x2)), norm(sub(x1, x3))};
  td.area = heron(td.sides[0], td.sides[1], td.sides[2]);
  return td;
}

TrapezoidDetail trapezoid_detail(const Vec3& x1, const Vec3& x2, const Vec3& x3) {
  TrapezoidDetail td;
  const Vec3 u = sub(x2, x1);
  const Vec3 v = sub(x3, x2);
  td.side1 = norm(u);
  const double lv = norm(v);
  if (td.side1 > 0.0) {
    td.side2 = td.side1 + dot(v, u) / td.side1;
    // |v| sin(theta), theta the angle between u and v.
    if (lv > 0.0) td.height = lv * (norm(cross(u, v)) / (td.side1 * lv));
  }
  td.area = 0.5 * (td.side1 + td.side2) * td.height;
  return td;
}

}  // namespace tw::mass
