// Prism buoyancy against Archimedes: displaced volume, centre of buoyancy,
// and the hydrostatic spring of a box barge made of two prisms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "hydro/prism.h"
#include "model/element_mass.h"

namespace {

using tw::hydro::Vec3;

// The 3-point Gauss weights are 7-digit values summing to 2 within 6e-8,
// and the centroid factor is 0.333333: volumes hold to 1e-7 relative,
// centres to 2e-6 of their size.
constexpr double kVolRel = 1e-7;
constexpr double kCentreRel = 2e-6;

class Prism : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
    STSCOM.NSTRUC = 1;
    STSCOM.HYDFAC(1) = 1.0;
    LSTCOM.STRAX1(1, 1) = LSTCOM.STRAX2(2, 1) = LSTCOM.STRAX3(3, 1) = 1.0;
  }
  void TearDown() override { tw::reset_all_areas(); }

  // Prism element IEL with corners Q1, Q2, Q3 (model = global: the
  // structure at its reference point with identity axes) and length LEN.
  static void define(int iel, const Vec3& q1, const Vec3& q2, const Vec3& q3, double len) {
    const Vec3 q[3] = {q1, q2, q3};
    for (int k = 1; k <= 3; ++k) {
      const int n = 3 * (iel - 1) + k;
      NODCOM.NODX(n) = q[k - 1][0];
      NODCOM.NODY(n) = q[k - 1][1];
      NODCOM.NODZ(n) = q[k - 1][2];
      ELMCOM.ELMTOP(k, iel) = n;
    }
    ELMCOM.ELMTOP(5, iel) = iel;
    ELMCOM.ELMTOP(6, iel) = 1;
    GEOCOM.GEOPAR(iel, 1) = len;
  }
  static int run(int iel) {
    int istat = 0;
    double zmax = 1.5, zmin = -1.5;
    HLPRIS(1, iel, istat, zmax, zmin);
    EXPECT_EQ(zmax, 1.5);
    EXPECT_EQ(zmin, -1.5);
    return istat;
  }
  static double rho_g() { return PHYCOM.RHOW * PHYCOM.GRAV; }
  // Displaced volume and centre of the element just run, from its HSTG.
  static double volume() { return ELMWRK.HSTG()(3) / rho_g(); }
};

// Independent wet area of a section: the triangle clipped to z < 0
// (Sutherland-Hodgman) and its polygon area in 3-D.
double clipped_area(const std::array<Vec3, 3>& tri) {
  std::vector<Vec3> poly;
  for (int k = 0; k < 3; ++k) {
    const Vec3& a = tri[k];
    const Vec3& b = tri[(k + 1) % 3];
    if (a[2] < 0) poly.push_back(a);
    if ((a[2] < 0) != (b[2] < 0)) {
      const double t = a[2] / (a[2] - b[2]);
      poly.push_back({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), 0.0});
    }
  }
  // Fan of triangles from the first vertex.
  Vec3 s{};
  for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
    const Vec3& p0 = poly[0];
    const Vec3& p1 = poly[k];
    const Vec3& p2 = poly[k + 1];
    const Vec3 u = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const Vec3 v = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
    s[0] += u[1] * v[2] - u[2] * v[1];
    s[1] += u[2] * v[0] - u[0] * v[2];
    s[2] += u[0] * v[1] - u[1] * v[0];
  }
  return 0.5 * std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
}

TEST_F(Prism, SubmergedPrismDisplacesItsWholeVolumeAtMidAxisAsInTheMassSummary) {
  // Right angle at Q1 in the y-z plane; n = (Q3 - Q1) x (Q2 - Q1) along +x.
  const Vec3 q1 = {0, 0, -10}, q2 = {0, 0, -6}, q3 = {0, 3, -10};
  const double len = 20.0;
  define(1, q1, q2, q3, len);
  STSCOM.STSPOS(1, 1) = 4.0;  // the structure's position, about which HSTG's moment is taken
  STSCOM.STSREF(1, 1) = 4.0;
  // Loads of an earlier element must not survive into this one.
  ELMWRK.ELMFRC.fill(7.0);
  FRCWRK.FRKL.fill(7.0);
  FRCWRK.ADDL.fill(7.0);
  ELMWRK.ADDG.fill(7.0);
  EXPECT_EQ(run(1), 8);

  const double v = 0.5 * 3 * 4 * len;  // A0 L
  const auto mass = tw::mass::prism_mass(q1, q2, q3, len, PHYCOM.RHOW);
  ASSERT_TRUE(mass.right_angled);
  EXPECT_NEAR(volume(), v, kVolRel * v);
  EXPECT_NEAR(volume(), mass.em.disp / PHYCOM.RHOW, kVolRel * v);

  // Centre of buoyancy: the face centroid moved L/2 along the axis, the mass
  // summary's centre; HSTG's moment is (B - G) x F with G the position.
  const Vec3 b = {10.0, 1.0, -26.0 / 3};
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(mass.em.cob[c], b[c], 1e-12);
  const double fz = ELMWRK.HSTG()(3);
  EXPECT_NEAR(ELMWRK.HSTG()(4), (b[1] - 0.0) * fz, kCentreRel * 10 * fz);
  EXPECT_NEAR(ELMWRK.HSTG()(5), -(b[0] - 4.0) * fz, kCentreRel * 10 * fz);
  EXPECT_EQ(ELMWRK.HSTG()(6), 0.0);
  // HSTL: rows n = x, a = y, b = z; about Q1: (B - Q1) x F = (1 Fz, -10 Fz, 0).
  EXPECT_NEAR(ELMWRK.HSTL()(3), fz, 1e-9 * fz);
  EXPECT_NEAR(ELMWRK.HSTL()(4), 1.0 * fz, kCentreRel * 10 * fz);
  EXPECT_NEAR(ELMWRK.HSTL()(5), -10.0 * fz, kCentreRel * 10 * fz);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(FRCCOM.HSTF(c), ELMWRK.HSTG()(c));
  // Every other load of the element is zero.
  for (int col = 3; col <= 9; ++col)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(ELMWRK.ELMFRC(c, col), 0.0) << "vector " << col;
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(FRCWRK.FRKL(c), 0.0);
  EXPECT_EQ(FRCWRK.ADDL(2, 2), 0.0);
  EXPECT_EQ(ELMWRK.ADDG(6, 6), 0.0);
  // The corners are in XN.
  EXPECT_EQ(ELMWRK.XN(4), 0.0);
  EXPECT_EQ(ELMWRK.XN(9), -10.0);
}

TEST_F(Prism, DryPrismHasStateSevenAndNoLoads) {
  define(1, {0, 0, 1}, {0, 0, 5}, {0, 3, 1}, 20.0);
  ELMWRK.ELMFRC.fill(7.0);
  FRCWRK.WVIG.fill(7.0);
  EXPECT_EQ(run(1), 7);
  for (int col = 1; col <= 9; ++col)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(ELMWRK.ELMFRC(c, col), 0.0);
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(FRCWRK.WVIG(c), 0.0);
    EXPECT_EQ(FRCCOM.HSTF(c), 0.0);
  }
}

TEST_F(Prism, VerticalPrismPiercingTheSurfaceDisplacesItsSubmergedLength) {
  // End face horizontal at depth d, axis up: the three crossings coincide at
  // t = d, the area jumps there, and the bounds make the integral exact.
  const double d = 4.0, len = 10.0;
  define(1, {0, 0, -d}, {0, 3, -d}, {3, 0, -d}, len);
  // The state is that of the last section evaluated, here a dry one.
  EXPECT_EQ(run(1), 7);
  const double v = 4.5 * d;
  EXPECT_NEAR(volume(), v, kVolRel * v);
  // Centre at half the submerged length: HSTG(4) = y_B Fz, HSTG(5) = -x_B Fz.
  const double fz = ELMWRK.HSTG()(3);
  EXPECT_NEAR(ELMWRK.HSTG()(4), 1.0 * fz, kCentreRel * fz);
  EXPECT_NEAR(ELMWRK.HSTG()(5), -1.0 * fz, kCentreRel * fz);
  // HSTL about Q1 in prism axes: the axis n is z, so F lies along row 1.
  EXPECT_NEAR(ELMWRK.HSTL()(1), fz, 1e-9 * fz);
}

TEST_F(Prism, HorizontalPrismCutByTheSurfaceDisplacesLengthTimesTheWetSection) {
  // Section in the y-z plane from z -2 to 2; the corner Q2 at z 2 is alone
  // above the water: ISTAT 2 + 3.  The wet trapezoid z in [-2, 0] of widths
  // 3 and 1.5 has area 4.5 and centroid y 7/6, z -10/9.
  const double len = 8.0;
  define(1, {0, 0, -2}, {0, 0, 2}, {0, 3, -2}, len);
  EXPECT_EQ(run(1), 5);
  EXPECT_NEAR(volume(), 4.5 * len, kVolRel * 4.5 * len);
  const double fz = ELMWRK.HSTG()(3);
  EXPECT_NEAR(ELMWRK.HSTG()(4), 7.0 / 6 * fz, kCentreRel * 3 * fz);
  EXPECT_NEAR(ELMWRK.HSTG()(5), -0.5 * len * fz, kCentreRel * len * fz);
  // Hydrostatic factor: the force scales with HYD(IS).
  STSCOM.HYDFAC(1) = 0.5;
  run(1);
  EXPECT_NEAR(ELMWRK.HSTG()(3), 0.5 * fz, 1e-12 * fz);
}

TEST_F(Prism, InclinedPrismMatchesASlicedVolume) {
  // A tilted prism crossing the surface corner by corner: the volume by fine
  // slices of the independently clipped section.
  const Vec3 q1 = {0.3, -0.2, -3.0}, q2 = {0.5, 1.8, -1.2}, q3 = {2.6, 0.1, -2.1};
  const double len = 5.0;
  define(1, q1, q2, q3, len);
  run(1);
  const auto r = tw::hydro::prism_buoyancy(q1, q2, q3, len);
  EXPECT_EQ(r.bounds.size(), 5u);  // three crossings inside (0, L)
  EXPECT_TRUE(std::is_sorted(r.bounds.begin(), r.bounds.end()));
  const int nslice = 20000;
  double v = 0.0;
  for (int i = 0; i < nslice; ++i) {
    const double t = (i + 0.5) * len / nslice;
    std::array<Vec3, 3> s;
    const Vec3 q[3] = {q1, q2, q3};
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c) s[k][c] = q[k][c] + t * r.n[c];
    v += clipped_area(s) * len / nslice;
  }
  EXPECT_NEAR(r.vol, v, 1e-6 * v);
  EXPECT_NEAR(volume(), r.vol, 1e-12 * r.vol);
}

TEST_F(Prism, BoxBargeOfTwoPrismsFloatsAtItsDraftWithTheBoxSpring) {
  // A box L x B x D as two right-angled prisms along x.  Archimedes: at draft
  // T the buoyancy is RHOW GRAV L B T; raised by dz it loses RHOW GRAV L B dz.
  const double len = 40.0, b = 12.0, depth = 8.0;
  auto box_volume = [&](double draft) {
    FRCCOM.HSTF.fill(0.0);
    const double zb = -draft;
    define(1, {0, -b / 2, zb}, {0, -b / 2, zb + depth}, {0, b / 2, zb}, len);
    define(2, {0, b / 2, zb + depth}, {0, b / 2, zb}, {0, -b / 2, zb + depth}, len);
    run(1);
    run(2);
    return FRCCOM.HSTF(3) / rho_g();
  };
  const double t0 = 5.0;
  const double v0 = box_volume(t0);
  EXPECT_NEAR(v0, len * b * t0, kVolRel * len * b * t0);
  // Centre of buoyancy of the pair at mid-length, on the centre line, T/2 down:
  // the moments about the origin (the structure's position) are y_B F and -x_B F.
  EXPECT_NEAR(FRCCOM.HSTF(4), 0.0, kCentreRel * b * FRCCOM.HSTF(3));
  EXPECT_NEAR(FRCCOM.HSTF(5), -0.5 * len * FRCCOM.HSTF(3), kCentreRel * len * FRCCOM.HSTF(3));
  for (double dz : {0.5, -0.3}) {
    const double v = box_volume(t0 - dz);
    EXPECT_NEAR(v0 - v, len * b * dz, kVolRel * len * b * t0) << dz;
  }
}

}  // namespace
