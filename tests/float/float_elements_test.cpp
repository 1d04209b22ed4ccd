// The float element routines with the model tables filled by hand: the tube's
// waterplane words and buoyancy, the free-flooding list, the immersion
// boundaries; the point buoy's and the sphere's caps against their closed
// forms, the sphere in a wave; the summation of a wet element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/fsqcom.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/wavcom.h"
#include "decks/options.h"
#include "float/float_elements.h"
#include "hydro/tube_bench.h"
#include "hydro/waves.h"

namespace {

constexpr double kPi = double(3.141592f);

class FloatElements : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
    tw::test::tube_structure();
  }
  void TearDown() override { tw::reset_all_areas(); }

  struct Result {
    int istat = 0;
    double zmax = 0, zmin = 0;
  };
  template <class F>
  static Result run(F routine) {
    Result r;
    r.zmax = r.zmin = STSCOM.STSPOS(3, 1);
    routine(r);
    return r;
  }
  static Result tube(int e, int iseq = 1) {
    return run([&](Result& r) { HFTUBE(1, e, r.istat, r.zmax, r.zmin, iseq); });
  }
  static Result buoy(int e) {
    return run([&](Result& r) { HFPBOY(1, e, r.istat, r.zmax, r.zmin); });
  }
  static Result sphere(int e) {
    return run([&](Result& r) { HFSPHE(1, e, r.istat, r.zmax, r.zmin); });
  }
  /// A one-node element E of type CODE at P with material row E (value
  /// MATV) and geometry row E (D, t).
  static void point_element(int e, int code, const double p[3], double matv, double d = 0.0, double t = 0.0) {
    NODCOM.NODX(e) = p[0], NODCOM.NODY(e) = p[1], NODCOM.NODZ(e) = p[2];
    ELMCOM.ELMTOP(1, e) = e;
    ELMCOM.ELMTOP(4, e) = e;
    ELMCOM.ELMTOP(5, e) = e;
    ELMCOM.ELMTOP(6, e) = code;
    MATCOM.MATVAL(e) = matv;
    GEOCOM.GEOPAR(e, 1) = d;
    GEOCOM.GEOPAR(e, 2) = t;
  }
  static double word(int k) { return HYDCOM.HYDBLK(k); }
  static double rho_g() { return PHYCOM.RHOW * PHYCOM.GRAV; }
};

// A horizontal closed tube D x L with its axis in the surface, along the
// direction at angle A: its waterplane is the L x D rectangle centred at the
// member's midpoint (xc, yc); about its own axes XI1 = L D3/12 (about the
// member line) and XI2 = D L3/12, so that in global axes
// Ixx = c2 XI1 + s2 XI2, Iyy = s2 XI1 + c2 XI2 and the block's product
// -integral x y dA = s c (XI1 - XI2).  Along x word 8 holds XI1 and word 9 XI2,
// along y the other way.  The half cylinder displaces pi D2 L / 8 with its
// centre of buoyancy 2 D / (3 pi) below the surface.
TEST_F(FloatElements, TubeCutByTheSurfaceAddsItsWaterplane) {
  const double d = 1.2, l = 8.0, xc = 3.0, yc = -2.0;
  STSCOM.STSPOS(1, 1) = 1.0;
  STSCOM.STSPOS(2, 1) = 0.5;
  STSCOM.STSREF(1, 1) = 1.0;
  STSCOM.STSREF(2, 1) = 0.5;
  const double xi1 = l * d * d * d / 12.0, xi2 = d * l * l * l / 12.0, aw = l * d;
  for (double deg : {0.0, 90.0, 30.0}) {
    HYDCOM.HYDBLK.fill(0.0);
    FRCCOM.HSTF.fill(0.0);
    const double a = deg * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    // The structure stands at its reference point: model and global coordinates agree.
    const double p1[3] = {xc - 0.5 * l * c, yc - 0.5 * l * s, 0.0};
    const double p2[3] = {xc + 0.5 * l * c, yc + 0.5 * l * s, 0.0};
    tw::test::tube_element(1, p1, p2, d, 0.04);
    const Result r = tube(1);
    EXPECT_EQ(r.istat, 1) << deg;
    const double ixx = c * c * xi1 + s * s * xi2, iyy = s * s * xi1 + c * c * xi2, ixy = s * c * (xi1 - xi2);
    const double want[10] = {0, 0, 0, 0, aw, aw * yc, aw * xc, ixx + aw * yc * yc, iyy + aw * xc * xc,
                             ixy - aw * xc * yc};
    for (int k = 5; k <= 10; ++k) {
      EXPECT_NEAR(word(k), want[k - 1], 1e-9 * xi2) << deg << " word " << k;
      EXPECT_NEAR(word(HydCom::kFirstSum + k - 5), want[k - 1], 1e-9 * xi2) << deg << " sum of word " << k;
    }
    if (deg == 0.0) {
      EXPECT_NEAR(word(8) - aw * yc * yc, xi1, 1e-9 * xi2);
      EXPECT_NEAR(word(9) - aw * xc * xc, xi2, 1e-9 * xi2);
    } else if (deg == 90.0) {
      EXPECT_NEAR(word(8) - aw * yc * yc, xi2, 1e-9 * xi2);
      EXPECT_NEAR(word(9) - aw * xc * xc, xi1, 1e-9 * xi2);
    }
    // Buoyancy and its moments about the structure position (1, 0.5).
    const double b = rho_g() * kPi * d * d * l / 8.0, zb = -2.0 * d / (3.0 * kPi);
    const double bw[4] = {b, b * (yc - 0.5), -b * (xc - 1.0), b * zb};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(word(k), bw[k - 1], 1e-6 * b) << deg << " word " << k;
    for (int k = 2; k <= 4; ++k)
      EXPECT_DOUBLE_EQ(word(HydCom::kFirstMomentSum + k - 2), word(k)) << deg << " moment sum " << k;
    // Structure 1 has Morison loads: the buoyancy waits for the summation.
    EXPECT_NEAR(ELMWRK.HSTL()(3), b, 1e-6 * b);
    EXPECT_EQ(FRCCOM.HSTF(3), 0.0);
  }
}

// Without Morison loads the tube adds its buoyancy to HSTF itself, about
// the structure position.
TEST_F(FloatElements, TubeWithoutMorisonLoadsSumsItself) {
  STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 0.0;
  const double p1[3] = {2, 1, -3}, p2[3] = {2, 1, 3};
  tw::test::tube_element(1, p1, p2, 1.0, 0.05);
  EXPECT_EQ(tube(1).istat, 4);
  const double b = rho_g() * kPi / 4 * 3;
  const double want[6] = {0, 0, b, b, -2 * b, 0};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(FRCCOM.HSTF(k), want[k - 1], 1e-9 * b) << k;
  // A vertical member's waterplane is the circle, equal second moments.
  const double i = kPi * std::pow(1.0, 4) / 64.0;
  EXPECT_NEAR(word(8) - word(5) * 1.0, i, 1e-9);
  EXPECT_NEAR(word(9) - word(5) * 4.0, i, 1e-9);
  EXPECT_NEAR(word(5), kPi / 4, 1e-12);
}

// A submerged member flooded by the sequence's list displaces its wall
// only, pi (D - t) t L; it clears words 5 and 8-10 and adds nothing to the
// waterplane sums.  In a sequence whose list does not hold it, it keeps the
// geometry's (closed) value.
TEST_F(FloatElements, SubmergedMemberFloodedByTheSequence) {
  const double d = 1.0, t = 0.1, l = 6.0;
  const double p1[3] = {0, 0, -5}, p2[3] = {0, l, -5};
  tw::test::tube_element(1, p1, p2, d, t, 0.0);
  FSQCOM.NFREFL(2) = 1;
  FSQCOM.IFREFL(1, 2) = 1;
  FSQCOM.IFRFLG(1, 2) = 1;
  for (int k = 5; k <= 16; ++k) HYDCOM.HYDBLK(k) = 7.0;
  EXPECT_EQ(tube(1, 2).istat, 8);
  const double wall = rho_g() * kPi * (d - t) * t * l;
  EXPECT_NEAR(word(1), wall, 1e-9 * wall);
  EXPECT_NEAR(word(4), -5.0 * wall, 1e-9 * wall);
  for (int k : {5, 8, 9, 10}) EXPECT_EQ(word(k), 0.0) << k;
  for (int k : {6, 7}) EXPECT_EQ(word(k), 7.0) << k;
  for (int k = 11; k <= 16; ++k) EXPECT_EQ(word(k), 7.0) << k;
  EXPECT_NEAR(CUTCOM.YB, 0.5 * l, 1e-12);
  tube(1, 1);
  const double solid = rho_g() * kPi / 4 * d * d * l;
  EXPECT_NEAR(word(1), solid, 1e-9 * solid);
}

// The immersion boundaries: the upper section's top exactly at the surface
// (Ut = 0) is submerged; the lower section's bottom at it (Lb = 0) is dry,
// which changes no word and no sum.
TEST_F(FloatElements, TubeImmersionBoundaries) {
  const double lo1[3] = {0, 0, -0.5}, lo2[3] = {4, 0, -0.5}, hi1[3] = {0, 0, 0.5}, hi2[3] = {4, 0, 0.5};
  tw::test::tube_element(1, lo1, lo2, 1.0, 0.05);
  tw::test::tube_element(2, hi1, hi2, 1.0, 0.05);
  EXPECT_EQ(tube(1).istat, 8);
  HYDCOM.HYDBLK.fill(3.0);
  FRCCOM.HSTF.fill(3.0);
  const Result r = tube(2);
  EXPECT_EQ(r.istat, 7);
  for (int k = 1; k <= 21; ++k) EXPECT_EQ(word(k), 3.0) << k;
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(FRCCOM.HSTF(k), 3.0) << k;
  EXPECT_EQ(r.zmin, 0.0);
  EXPECT_EQ(r.zmax, 1.0);
}

// The spherical cap of height h = r - z below the surface: volume
// pi h2 (r - h/3), centre of buoyancy -h (4r - h) / (4 (3r - h)) below the
// surface, waterplane circle of radius a, a2 = r2 - z2, with second moments
// pi a4 / 4 about both axes.  The buoy's radius comes from its buoyancy B
// (a mass of water): D = (6 B / (PI RHOW))^(1/3), one third as 0.333333.
TEST_F(FloatElements, BuoyCapAgainstItsClosedForm) {
  const double bmass = 4.0e4;
  const double r = 0.5 * std::pow(6.0 * bmass / kPi / PHYCOM.RHOW, double(0.333333f));
  const double x = 2.0, y = -1.0;
  for (double z : {-0.9 * r, -0.5 * r, 0.0, 0.3 * r, 0.8 * r}) {
    HYDCOM.HYDBLK.fill(0.0);
    FRCCOM.HSTF.fill(0.0);
    const double p[3] = {x, y, z};
    point_element(1, 8, p, bmass);
    const Result res = buoy(1);
    EXPECT_EQ(res.istat, 5) << z;
    const double h = r - z, vol = kPi * h * h * (r - h / 3.0), zb = -h * (4 * r - h) / (4 * (3 * r - h));
    const double a2 = r * r - z * z;
    EXPECT_NEAR(CUTCOM.VOL, vol, 1e-12 * vol) << z;
    EXPECT_NEAR(CUTCOM.ZB, zb, 1e-12 * std::fabs(zb)) << z;
    EXPECT_NEAR(word(5), kPi * a2, 1e-12 * a2) << z;
    EXPECT_NEAR(word(8) - word(5) * y * y, kPi * a2 * a2 / 4, 1e-12 * a2 * a2) << z;
    EXPECT_NEAR(word(9) - word(5) * x * x, kPi * a2 * a2 / 4, 1e-12 * a2 * a2) << z;
    EXPECT_NEAR(word(10), -word(5) * x * y, 1e-12 * a2) << z;
    const double fb = rho_g() * CUTCOM.VOL;
    EXPECT_DOUBLE_EQ(word(1), fb);
    EXPECT_NEAR(FRCCOM.HSTF(3), fb, 1e-12 * fb);
    EXPECT_NEAR(FRCCOM.HSTF(4), fb * y, 1e-12 * fb);
    EXPECT_NEAR(FRCCOM.HSTF(5), -fb * x, 1e-12 * fb);
    EXPECT_NEAR(word(HydCom::kFirstMomentSum + 2), fb * zb, 1e-9 * fb);
    EXPECT_NEAR(res.zmax, z + r, 1e-12);
    EXPECT_NEAR(res.zmin, z - r, 1e-12);
  }
}

// The buoy's boundaries: its top exactly at the surface is submerged, with
// the buoyancy GRAV B HYD and words 1-4 at its centre; its bottom exactly at
// the surface is dry; a buoy of zero buoyancy has no size: dry at or above
// the surface, else submerged with a zero force.
TEST_F(FloatElements, BuoyBoundaries) {
  const double bmass = 1.0e4;
  const double r = 0.5 * std::pow(6.0 * bmass / kPi / PHYCOM.RHOW, double(0.333333f));
  STSCOM.HYDFAC(1) = 0.8;
  const double top[3] = {1, 0, -r};
  point_element(1, 8, top, bmass);
  EXPECT_EQ(buoy(1).istat, 8);
  const double fb = PHYCOM.GRAV * bmass * 0.8;
  EXPECT_DOUBLE_EQ(word(1), fb);
  EXPECT_DOUBLE_EQ(word(3), -fb);
  EXPECT_DOUBLE_EQ(word(4), -fb * r);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(3), fb);
  const double bottom[3] = {1, 0, r};
  point_element(1, 8, bottom, bmass);
  EXPECT_EQ(buoy(1).istat, 7);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(3), fb);
  const double at[3] = {0, 0, 0}, below[3] = {0, 0, -1};
  point_element(1, 8, at, 0.0);
  EXPECT_EQ(buoy(1).istat, 7);
  point_element(1, 8, below, 0.0);
  EXPECT_EQ(buoy(1).istat, 8);
  EXPECT_EQ(word(1), 0.0);
}

// A sphere with its centre on the surface: V = (2/3) pi r3, AW = pi r2,
// zB = -3r/8; its local force HSTL(3) is the buoyancy, and only without
// Morison loads does it reach HSTF here.  Submerged it displaces
// (1/6) pi RHOW D3 (1/6 single precision) as a mass.  Its top exactly at
// the surface is submerged, its bottom there dry.
TEST_F(FloatElements, SphereHalfAndWhollySubmerged) {
  const double d = 3.0, r = 1.5;
  const double centre[3] = {0, 0, 0};
  point_element(1, 7, centre, 7850.0, d, 0.02);
  EXPECT_EQ(sphere(1).istat, 5);
  EXPECT_NEAR(CUTCOM.VOL, 2.0 / 3.0 * kPi * r * r * r, 1e-12);
  EXPECT_NEAR(word(5), kPi * r * r, 1e-12);
  EXPECT_NEAR(CUTCOM.ZB, -3.0 * r / 8.0, 1e-12);
  const double fb = rho_g() * 2.0 / 3.0 * kPi * r * r * r;
  EXPECT_NEAR(ELMWRK.HSTL()(3), fb, 1e-9 * fb);
  EXPECT_EQ(FRCCOM.HSTF(3), 0.0);
  STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 0.0;
  sphere(1);
  EXPECT_NEAR(FRCCOM.HSTF(3), fb, 1e-9 * fb);
  const double deep[3] = {0, 0, -10};
  point_element(1, 7, deep, 7850.0, d, 0.02);
  EXPECT_EQ(sphere(1).istat, 8);
  const double full = double(0.16666667f) * kPi * PHYCOM.RHOW * d * d * d;
  EXPECT_DOUBLE_EQ(ELMWRK.XN(6), full);
  EXPECT_NEAR(word(1), full * PHYCOM.GRAV, 1e-9 * full);
  EXPECT_NEAR(word(4), -10.0 * word(1), 1e-9 * full);
  const double top[3] = {0, 0, -r}, bottom[3] = {0, 0, r};
  point_element(1, 7, top, 7850.0, d, 0.02);
  EXPECT_EQ(sphere(1).istat, 8);
  point_element(1, 7, bottom, 7850.0, d, 0.02);
  EXPECT_EQ(sphere(1).istat, 7);
}

// In a regular wave the sphere's immersion is judged against the local
// surface eta at its centre (ETAC): a centre at eta is half immersed,
// whatever eta is, while ZMAX and ZMIN are its absolute top and bottom.
TEST_F(FloatElements, SphereFollowsTheLocalSurface) {
  WAVCOM.NWAVE = 1;
  WAVCOM.WAVPRD(1) = 9.0;
  WAVCOM.WAVFRQ(1) = 2 * M_PI / 9.0;
  WAVCOM.WAVAMP(1) = 1.2;
  WAVCOM.WAVHGT(1) = 2.4;
  WAVCOM.WAVNUM(1) = std::pow(2 * M_PI / 9.0, 2) / PHYCOM.GRAV;
  WAVCOM.WAVLEN(1) = 2 * M_PI / WAVCOM.WAVNUM(1);
  const double d = 2.0, x = 7.0;
  double eta = 0.0;
  const double p0[3] = {x, 0.0, 0.0};
  CPWAVE(1);
  WVELEV(p0, eta);
  ASSERT_GT(std::fabs(eta), 0.3);
  const double centre[3] = {x, 0.0, eta};
  point_element(1, 7, centre, 7850.0, d);
  const Result res = sphere(1);
  EXPECT_EQ(res.istat, 5);
  EXPECT_DOUBLE_EQ(ELMWRK.ETAC, eta);
  EXPECT_NEAR(CUTCOM.VOL, 2.0 / 3.0 * kPi, 1e-12);
  EXPECT_NEAR(res.zmax, std::max(0.0, eta + 1.0), 1e-12);
  EXPECT_NEAR(res.zmin, std::min(0.0, eta - 1.0), 1e-12);
}

// SSGNRF turns the local loads with GCA and sums them; the added-mass
// rotation term of ADDL = diag(m1, m2, m3) moving along local x at v while
// turning at w about local z is (0, (m2 - m1) w v, 0) (the Munk force),
// left out when the TRACE entry's second integer is -1.
TEST_F(FloatElements, SummationOfAWetElement) {
  auto setup = [] {
    tw::reset_all_areas();
    tw::test::tube_structure();
    FRCWRK.GCA.fill(0.0);
    for (int k = 1; k <= 6; ++k) FRCWRK.GCA(k, k) = 1.0;
    FRCWRK.GCA(5, 3) = -2.0;  // a lever arm of 2 along x: Fz gives My = -2 Fz
    ELMWRK.HSTL()(3) = 100.0;
    ELMWRK.DRGL()(1) = 5.0;
    FRCWRK.ADDL(1, 1) = 10.0;
    FRCWRK.ADDL(2, 2) = 30.0;
    FRCWRK.ADDL(3, 3) = 30.0;
    ELMWRK.VEL1(1) = 2.0;
    ELMWRK.VEL2(3) = 0.5;
    ELMCOM.ELMTOP(6, 1) = 7;
  };
  setup();
  SSGNRF(1, 1);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(3), 100.0);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(5), -200.0);
  EXPECT_DOUBLE_EQ(FRCCOM.DRGF(1), 5.0);
  EXPECT_DOUBLE_EQ(ELMWRK.AMIL()(2), (30.0 - 10.0) * 0.5 * 2.0);
  EXPECT_DOUBLE_EQ(FRCCOM.AMIF(2), 20.0);
  setup();
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "SSGNRF  ";
  TRCCOM.ITRACE(2, 1) = -1;
  SSGNRF(1, 1);
  EXPECT_EQ(ELMWRK.AMIL()(2), 0.0);
  EXPECT_EQ(FRCCOM.AMIF(2), 0.0);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(3), 100.0);
}

}  // namespace
