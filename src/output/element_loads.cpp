// Element-load records of spheres, point buoys, point masses, discs and
// triangles in the load-output pass.
#include "output/element_loads.h"

#include <array>

#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "hydro/tube_loads.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "output/loads_records.h"

namespace {

constexpr int kDry = 7;
constexpr int kSphere = 7, kPointBuoy = 8, kPointMass = 9, kDisc = 10, kTriangle = 11;

using V3 = std::array<double, 3>;
using Six = std::array<double, 6>;
using M3 = std::array<double, 9>;  // column-major

V3 cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V3 sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 mul(const M3& m, const V3& v) {
  V3 r{};
  for (int i = 0; i < 3; ++i) r[i] = m[i] * v[0] + m[i + 3] * v[1] + m[i + 6] * v[2];
  return r;
}
M3 transposed(const M3& m) {
  M3 t{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i + 3 * j] = m[j + 3 * i];
  return t;
}
M3 product(const M3& a, const M3& b) {
  M3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i + 3 * j] += a[i + 3 * k] * b[k + 3 * j];
  return c;
}
constexpr M3 kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// The element's direction matrix D (global to element axes).
M3 direction_matrix() {
  M3 d{};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) d[(i - 1) + 3 * (j - 1)] = ELMWRK.TLOC(i, j);
  return d;
}

// Six-vector helpers: D applied to both halves, and sums of work vectors.
Six turned(const M3& d, const Six& g) {
  const V3 f = mul(d, {g[0], g[1], g[2]}), m = mul(d, {g[3], g[4], g[5]});
  return {f[0], f[1], f[2], m[0], m[1], m[2]};
}
void add(Six& to, tw::Vec1<double> v) {
  for (int i = 0; i < 6; ++i) to[i] += v(i + 1);
}
void add(Six& to, const tw::Arr1<double>& v) {
  for (int i = 0; i < 6; ++i) to[i] += v(i + 1);
}

// The element's material value and geometry value K; 0 for an element
// that names no material or geometry.
double material_value(int IEL) {
  const int m = ELMCOM.ELMTOP(4, IEL);
  return m >= 1 ? MATCOM.MATVAL(m) : 0.0;
}
double geometry_value(int IEL, int k) {
  const int g = ELMCOM.ELMTOP(5, IEL);
  return g >= 1 ? GEOCOM.GEOPAR(g, k) : 0.0;
}

bool skipped(int IS, int IEL) {
  if (ELMCOM.LDANY == 1 && ELMCOM.ELMAUX(1, IEL) == 0) return true;
  return IS > 1;
}

V3 node_position(int n, int is) {
  V3 p{};
  NODEPN(n, is, p[0], p[1], p[2]);
  return p;
}

// The rigid-body acceleration of structure 1 at node N: (a + alpha x r + w x (w x r), alpha).
Six node_acceleration(int n, int is) {
  const V3 r = sub(node_position(n, is), {STSCOM.STSPOS(1, 1), STSCOM.STSPOS(2, 1), STSCOM.STSPOS(3, 1)});
  const V3 w{STSCOM.STSVEL(4, 1), STSCOM.STSVEL(5, 1), STSCOM.STSVEL(6, 1)};
  const V3 al{STSCOM.STSACC(4, 1), STSCOM.STSACC(5, 1), STSCOM.STSACC(6, 1)};
  const V3 ar = cross(al, r), wwr = cross(w, cross(w, r));
  Six g{};
  for (int i = 0; i < 3; ++i) {
    g[i] = STSCOM.STSACC(i + 1, 1) + ar[i] + wwr[i];
    g[i + 3] = al[i];
  }
  return g;
}

// -A Gl: the inertia of the added mass, Gl the node acceleration in element axes.
Six added_mass_inertia(const M3& d, const Six& g) {
  const Six gl = turned(d, g);
  Six f{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) f[i] -= FRCWRK.ADDL(i + 1, j + 1) * gl[j];
  return f;
}

// The record and the loads file for one element: node loads F1..F4 in the
// element's axes, T element to global.
void finish(int IS, int IEL, int type, int nn, const std::array<Six, 4>& f, const M3& t) {
  EldRec rec;
  rec.head = {IEL, type, ELMCOM.ELMTOP(1, IEL), ELMCOM.ELMTOP(2, IEL), ELMCOM.ELMTOP(3, IEL)};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 6; ++i) rec.vals[std::size_t(6 * k + i)] = f[std::size_t(k)][std::size_t(i)];
  for (int i = 0; i < 9; ++i) rec.vals[std::size_t(24 + i)] = t[std::size_t(i)];
  write_eldrec(UNITCOM.NSD13, rec);
  PELVON(IS, IEL, nn, rec.head[2], rec.head[3], rec.head[4], f[0].data(), f[1].data(), f[2].data(), t.data());
}

// Adds the water loads of a wet element to F in their order: DRGL, -A Gl,
// AMIL, SLML, FRKL, WVIL (a sphere adds its HSTL before them).
void add_water_loads(Six& f, const M3& d, const Six& g) {
  add(f, ELMWRK.DRGL());
  const Six am = added_mass_inertia(d, g);
  for (int i = 0; i < 6; ++i) f[i] += am[i];
  add(f, ELMWRK.AMIL());
  add(f, ELMWRK.SLML());
  add(f, FRCWRK.FRKL);
  add(f, FRCWRK.WVIL);
}

}  // namespace

void REWRES() {
  if (tw::units::is_open(UNITCOM.NSD13)) tw::units::rewind(UNITCOM.NSD13);
}

void LDSPHE(int IS, int IEL, int ISTAT) {
  if (skipped(IS, IEL)) return;
  const double d0 = geometry_value(IEL, 1), t = geometry_value(IEL, 2), di = d0 - 2.0 * t;
  const double rho = material_value(IEL);
  const double pi = PHYCOM.PI;
  const double m = rho * pi * (d0 * d0 * d0 - di * di * di) / 6.0;
  const double j = rho * pi * (d0 * d0 * d0 * d0 * d0 - di * di * di * di * di) / 60.0;
  const Six g = node_acceleration(ELMCOM.ELMTOP(1, IEL), IS);
  const Six w = {-m * g[0], -m * g[1], -m * g[2] - m * PHYCOM.GRAV, -j * g[3], -j * g[4], -j * g[5]};
  const bool wet = ISTAT != kDry;
  const M3 d = wet ? direction_matrix() : kIdentity;
  std::array<Six, 4> f{};
  f[1] = turned(d, w);
  f[0] = f[1];
  if (wet) {
    add(f[0], ELMWRK.HSTL());
    add_water_loads(f[0], d, g);
  }
  finish(IS, IEL, kSphere, 1, f, transposed(d));
}

void LDPBOY(int IS, int IEL, int /*ISTAT*/) {
  if (skipped(IS, IEL)) return;
  std::array<Six, 4> f{};
  add(f[0], ELMWRK.HSTL());
  add(f[0], FRCWRK.FRKL);
  add(f[0], FRCWRK.WVIL);
  finish(IS, IEL, kPointBuoy, 1, f, kIdentity);
}

void LDPMAS(int IS, int IEL) {
  if (skipped(IS, IEL)) return;
  const double m = material_value(IEL);
  auto p = [&](int k) { return geometry_value(IEL, k); };
  // The inertia in structure axes, symmetric: rows (P1, P2, P3), (P2, P4, P5), (P3, P5, P6).
  const M3 inertia = {p(1), p(2), p(3), p(2), p(4), p(5), p(3), p(5), p(6)};
  // ROTMAT maps global to structure axes, so the global inertia is R^T I R.
  double ang[3], r[9];
  for (int i = 0; i < 3; ++i) ang[i] = STSCOM.STSPOS(4 + i, 1);
  ROTMAT(ang, r);
  M3 rm{};
  for (int i = 0; i < 9; ++i) rm[std::size_t(i)] = r[i];
  const M3 ig = product(transposed(rm), product(inertia, rm));
  const Six g = node_acceleration(ELMCOM.ELMTOP(1, IEL), IS);
  const V3 w{STSCOM.STSVEL(4, 1), STSCOM.STSVEL(5, 1), STSCOM.STSVEL(6, 1)};
  const V3 ia = mul(ig, {g[3], g[4], g[5]}), gyro = cross(w, mul(ig, w));
  std::array<Six, 4> f{};
  // D'Alembert: -m a - m g e_z, and -Ig alpha - w x (Ig w).
  f[0] = {-m * g[0], -m * g[1], -m * g[2] - m * PHYCOM.GRAV, -ia[0] - gyro[0], -ia[1] - gyro[1], -ia[2] - gyro[2]};
  finish(IS, IEL, kPointMass, 1, f, kIdentity);
}

void LDDISC(int IS, int IEL, int ISTAT) {
  if (skipped(IS, IEL)) return;
  std::array<Six, 4> f{};
  M3 d = kIdentity;
  if (ISTAT != kDry) {
    d = direction_matrix();
    add_water_loads(f[0], d, node_acceleration(ELMCOM.ELMTOP(1, IEL), IS));
  }
  finish(IS, IEL, kDisc, 1, f, transposed(d));
}

void LDTRIA(int IS, int IEL, int ISTAT) {
  if (skipped(IS, IEL)) return;
  std::array<Six, 4> f{};
  M3 d = kIdentity;
  if (ISTAT != kDry) {
    d = direction_matrix();
    // The local node order: K1 the triangle's reference corner, then cyclically.
    const int k1 = FRCWRK.IPANEL(1), k2 = k1 % 3 + 1, k3 = k2 % 3 + 1;
    Six ft{};
    add_water_loads(ft, d, node_acceleration(ELMCOM.ELMTOP(k1, IEL), IS));
    const V3 x1 = node_position(ELMCOM.ELMTOP(k1, IEL), IS);
    const V3 e2 = mul(d, sub(node_position(ELMCOM.ELMTOP(k2, IEL), IS), x1));
    const V3 e3 = mul(d, sub(node_position(ELMCOM.ELMTOP(k3, IEL), IS), x1));
    V3 c{};
    for (int i = 0; i < 3; ++i) c[i] = (e2[i] + e3[i]) / 3.0;
    // Moved to the centroid, a third to each node, lever arms made up.
    V3 fo{ft[0], ft[1], ft[2]}, mo{ft[3], ft[4], ft[5]};
    const V3 fc = cross(fo, c);
    for (int i = 0; i < 3; ++i) {
      mo[i] = (mo[i] + fc[i]) / 3.0;
      fo[i] /= 3.0;
    }
    const std::array<std::pair<int, V3>, 3> at = {{{k1, V3{0.0, 0.0, 0.0}}, {k2, e2}, {k3, e3}}};
    for (const auto& [k, e] : at) {
      const V3 arm = cross(fo, sub(e, c));
      f[std::size_t(k - 1)] = {fo[0], fo[1], fo[2], mo[0] + arm[0], mo[1] + arm[1], mo[2] + arm[2]};
    }
    f[3] = f[2];
  }
  finish(IS, IEL, kTriangle, 3, f, transposed(d));
}
