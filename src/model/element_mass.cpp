#include "model/element_mass.h"

#include <cmath>

#include "common/elmcom.h"
#include "common/frccom.h"
#include "common/geocom.h"
#include "common/mascom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/typcom.h"
#include "main/messages.h"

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

Vec3 mirrored(const Vec3& p, int iy, int ix) { return {p[0] * double(3 - 2 * ix), p[1] * double(3 - 2 * iy), p[2]}; }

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

// ---------------------------------------------------------------------------
// Per-type routines of the mass summary: one element of the model tables.

namespace tw::mass {

void add_to_sums(int itype, const ElementMass& em) {
  MASCOM.MASST(itype) += em.mass;
  MASCOM.DISPT(itype) += em.disp;
  for (int k = 0; k < 3; ++k) {
    MASCOM.AFM(k + 1) += em.mass * em.cog[k];
    MASCOM.DFM(k + 1) += em.disp * em.cob[k];
  }
  const Tensor6 pt = point_inertia(em.mass, em.cog);
  for (int k = 0; k < 6; ++k) MASCOM.ASM(k + 1) += em.own[k] + pt[k];
}

void clear_detail() {
  MASCOM.DETSEC.fill(0.0);
  MASCOM.DETLEN.fill(0.0);
  MASCOM.DETMAS = 0.0;
  MASCOM.DETDIS = 0.0;
  MASCOM.DETINR.fill(0.0);
  MASCOM.DETCD = 0.0;
  MASCOM.DETCA = 0.0;
  for (int k = 1; k <= 4; ++k)
    for (int i = 1; i <= 3; ++i) MASCOM.DETXYZ(i, k) = 0.0;
}

void clear_sums() {
  MASCOM.DISPT.fill(0.0);
  MASCOM.MASST.fill(0.0);
  MASCOM.AFM.fill(0.0);
  MASCOM.DFM.fill(0.0);
  MASCOM.ASM.fill(0.0);
}

Vec3 node_point(int n) { return {NODCOM.NODX(n), NODCOM.NODY(n), NODCOM.NODZ(n)}; }

void set_detail_point(int k, const Vec3& p) {
  for (int i = 0; i < 3; ++i) MASCOM.DETXYZ(i + 1, k) = p[i];
}

}  // namespace tw::mass

namespace {

using tw::mass::Vec3;

int node_of(int iel, int k) { return ELMCOM.ELMTOP(k, iel); }
Vec3 corner(int iel, int k) { return tw::mass::node_point(node_of(iel, k)); }
double par(int iel, int k) { return GEOCOM.GEOPAR(ELMCOM.ELMTOP(5, iel), k); }
double matval(int iel) { return MATCOM.MATVAL(ELMCOM.ELMTOP(4, iel)); }

void detail_coefficients(int iel) {
  MASCOM.DETCD = par(iel, 6);
  MASCOM.DETCA = par(iel, 7);
}

void detail_element(const tw::mass::ElementMass& em) {
  MASCOM.DETMAS = em.mass;
  MASCOM.DETDIS = em.disp;
}

/// One plate triangle of the mirror pass (IY, IX) into the plate sums.
void add_plate(int itype, const Vec3& a, const Vec3& b, const Vec3& c, int iy, int ix, double& disp) {
  const auto pl = tw::mass::plate_triangle(tw::mass::mirrored(a, iy, ix), tw::mass::mirrored(b, iy, ix),
                                           tw::mass::mirrored(c, iy, ix), PHYCOM.RHOW, iy + ix == 3);
  for (int k = 1; k <= 3; ++k) {
    FRCCOM.HSTF(k) += pl.force[k - 1];
    FRCCOM.HSTF(k + 3) += pl.moment[k - 1];
    MASCOM.DFM(k) += pl.disp_mom[k - 1];
  }
  MASCOM.DISPT(itype) += pl.disp;
  disp += pl.disp;
}

}  // namespace

void MVPRIS(int& IEL) {
  const double len = par(IEL, 1);
  const auto pr = tw::mass::prism_mass(corner(IEL, 1), corner(IEL, 2), corner(IEL, 3), len, PHYCOM.RHOW);
  if (!pr.right_angled) {
    MSGMOD(0, 11, IEL, 0, 0, 0.0);
    return;
  }
  tw::mass::add_to_sums(ELT_PRIS, pr.em);
  MASCOM.DETSEC(1) = pr.area;
  MASCOM.DETLEN(3) = len;
  detail_element(pr.em);
  detail_coefficients(IEL);
}

// Both stay empty: a BEAM element has no nodes (beam sections go the type-6
// route, PPBEAM) and a valved tube adds nothing to the summary.
void MVBEAM(int& /*IEL*/) {}
void MVVTUB(int& /*IEL*/) {}

void MVSPHE(int& IEL) {
  const auto em = tw::mass::sphere_mass(corner(IEL, 1), par(IEL, 1), par(IEL, 2), matval(IEL), PHYCOM.RHOW, PHYCOM.PI);
  tw::mass::add_to_sums(ELT_SPHE, em);
  for (int k = 1; k <= 3; ++k) MASCOM.DETSEC(k) = par(IEL, k);
  MASCOM.DETLEN(1) = par(IEL, 4);
  MASCOM.DETLEN(2) = par(IEL, 5);
  detail_element(em);
  for (int k = 1; k <= 3; ++k) MASCOM.DETINR(k) = em.own[0];
  detail_coefficients(IEL);
}

void MVPBOY(int& IEL) {
  const auto em = tw::mass::point_buoy(corner(IEL, 1), matval(IEL));
  tw::mass::add_to_sums(ELT_PBOY, em);
  detail_element(em);
}

void MVPMAS(int& IEL) {
  // P1..P6 of the geometry: the point mass's own inertia XX, XY, XZ, YY, YZ, ZZ.
  tw::mass::Tensor6 own;
  for (int k = 0; k < 6; ++k) own[k] = par(IEL, k + 1);
  const auto em = tw::mass::point_mass(corner(IEL, 1), matval(IEL), own);
  tw::mass::add_to_sums(ELT_PMAS, em);
  detail_element(em);
  MASCOM.DETINR(1) = own[0];
  MASCOM.DETINR(2) = own[3];
  MASCOM.DETINR(3) = own[5];
}

void MVDISC(int& IEL) {
  MASCOM.DETSEC(1) = par(IEL, 1);
  detail_coefficients(IEL);
}

void MVTRIA(int& IEL) {
  const auto td = tw::mass::triangle_detail(corner(IEL, 1), corner(IEL, 2), corner(IEL, 3));
  for (int k = 1; k <= 3; ++k) MASCOM.DETLEN(k) = td.sides[k - 1];
  MASCOM.DETSEC(1) = td.area;
  detail_coefficients(IEL);
}

void MVTRAP(int& IEL) {
  const auto td = tw::mass::trapezoid_detail(corner(IEL, 1), corner(IEL, 2), corner(IEL, 3));
  MASCOM.DETLEN(1) = td.side1;
  MASCOM.DETLEN(2) = td.side2;
  MASCOM.DETLEN(3) = td.height;
  MASCOM.DETSEC(1) = td.area;
  detail_coefficients(IEL);
}

void MVTPPL(int& IEL, int& IY, int& IX) {
  double disp = 0.0;
  add_plate(ELT_TPPL, corner(IEL, 1), corner(IEL, 2), corner(IEL, 3), IY, IX, disp);
  MASCOM.DETDIS = disp;
}

void MVQPPL(int& IEL, int& IY, int& IX) {
  // Two triangles 1-3-4 and 1-2-3; the fourth node stands in the material slot.
  const Vec3 p1 = corner(IEL, 1), p2 = corner(IEL, 2), p3 = corner(IEL, 3), p4 = corner(IEL, 4);
  double disp = 0.0;
  add_plate(ELT_QPPL, p1, p3, p4, IY, IX, disp);
  add_plate(ELT_QPPL, p1, p2, p3, IY, IX, disp);
  MASCOM.DETDIS = disp;
}
