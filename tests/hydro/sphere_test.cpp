// Spheres and point buoys against closed forms: Archimedes for a sphere at
// any draft (the spherical cap and its centroid, by slices), the drag and
// added mass of a submerged and of a half-wet sphere, the local axes along
// the relative velocity, and the buoy's lift and wave forces.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/cutcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/matcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "hydro/element_sum.h"
#include "hydro/sphere.h"
#include "hydro/waves.h"
#include "launch/launch_fixture.h"
#include "numerics/printed_lines.h"
#include "support/panel_model.h"
#include "support/quadrature.h"
#include "support/run_dir.h"
#include "support/sea_state.h"

namespace {

using tw::test::P3;
using tw::test::simpson;

constexpr double kSingleRel = 1e-6;  // PI as stored and the single-precision sixth
constexpr double kAddedRel = 1e-4;   // the added mass's 0.66667 and 1.3333

TEST(SphereCap, VolumeAndCentroidBySlices) {
  // Horizontal slices at height y above the bottom have the area pi (2 R y
  // - y^2); the cap of height h holds their integral, its centroid lies at
  // the mean depth h - y below the waterline.
  const double r = 1.7;
  for (double h = 0.1 * r; h < 2.0 * r; h += 0.3 * r) {
    auto area = [&](double y) { return M_PI * (2.0 * r * y - y * y); };
    const double v = simpson(area, 0.0, h);
    const double m = simpson([&](double y) { return (h - y) * area(y); }, 0.0, h);
    const auto cap = tw::elem::sphere_cap(r, h, M_PI);
    EXPECT_NEAR(cap.volume, v, 1e-12 * v) << h;
    EXPECT_NEAR(cap.depth, m / v, 1e-12 * r) << h;
    EXPECT_NEAR(cap.depth, h * (4.0 * r - h) / (4.0 * (3.0 * r - h)), 1e-14 * r) << h;
  }
}

TEST(SpherePart, HalfWetFromBothSides) {
  // Centre on the surface: half the horizontal and the vertical projected
  // areas wet, ADDL(3,3) = KA R^3 / 3 from both branches (and so the
  // across terms); wet through at the bottom, dry at the top.
  const double r = 2.0, pi = double(3.141592f), r3 = r * r * r;
  for (double z : {0.0, -1e-12}) {
    const auto p = tw::elem::sphere_part(r, z, pi);
    EXPECT_NEAR(p.horizontal, M_PI * r * r / 2.0, kSingleRel * r * r) << z;
    EXPECT_NEAR(p.vertical, M_PI * r * r / 2.0, kSingleRel * r * r) << z;
    EXPECT_NEAR(p.along, r3 / 3.0, kAddedRel * r3) << z;
    EXPECT_NEAR(p.across, r3 / 3.0, kAddedRel * r3) << z;
  }
  const auto wet = tw::elem::sphere_part(r, -r, pi), dry = tw::elem::sphere_part(r, r, pi);
  EXPECT_NEAR(wet.horizontal, M_PI * r * r, kSingleRel * r * r);
  EXPECT_NEAR(wet.vertical, M_PI * r * r, kSingleRel * r * r);
  EXPECT_NEAR(wet.along, 2.0 / 3.0 * r3, kAddedRel * r3);
  EXPECT_NEAR(wet.across, 2.0 / 3.0 * r3, kAddedRel * r3);
  EXPECT_NEAR(dry.horizontal, 0.0, 1e-15);
  EXPECT_NEAR(dry.vertical, 0.0, 1e-15);
  EXPECT_NEAR(dry.along, 0.0, 1e-15);
  EXPECT_NEAR(dry.across, 0.0, 1e-15);
}

class Sphere : public tw::test::LaunchTest {
 protected:
  tw::test::PanelModel model;
  static constexpr double kCd = 0.6, kCa = 0.5, kDiam = 2.4;
  static constexpr double kR = 0.5 * kDiam;

  void SetUp() override {
    LaunchTest::SetUp();
    unit_body();
  }
  int sphere(const P3& c) {
    const int g = model.geometry(kCd, kCa);
    GEOCOM.GEOPAR(g, 1) = kDiam;
    return model.element(ELT_SPHE, {c}, g);
  }
  int buoy(const P3& c, double b) {
    const int e = model.element(ELT_PBOY, {c});
    ELMCOM.ELMTOP(4, e) = e;
    MATCOM.MATVAL(e) = b;
    return e;
  }
  static int hydro(int iel, double& zmax, double& zmin) {
    int istat = 0;
    HLSPHE(1, iel, istat, zmax, zmin);
    return istat;
  }
  static int run(int iel) {
    int istat = 0;
    double zmax = 0.0, zmin = 0.0;
    HLSPHE(1, iel, istat, zmax, zmin);
    if (istat != 7) {
      CLSPHE(1);
      DASPHE(1, iel, istat);
      SSGNRL(1, iel);
    }
    return istat;
  }
  static double rho_g() { return PHYCOM.RHOW * PHYCOM.GRAV; }
};

TEST_F(Sphere, ArchimedesAtAnyDraft) {
  // Centre at z: wholly wet from z = -R down (rho g pi D^3 / 6 with the
  // stored PI and 0.1666667), a cap of height R - z above that, dry from z =
  // R up; the wet centre at the cap's centroid; ZMAX, ZMIN the top and bottom.
  STSCOM.HYDFAC(1) = 0.9;
  for (double z : {-5.0, -kR, -0.7, 0.0, 0.3, 1.1, kR, 3.0}) {
    const int iel = sphere({1.0, -2.0, z});
    double zmax = 0.0, zmin = 0.0;
    const int istat = hydro(iel, zmax, zmin);
    const double h = std::clamp(kR - z, 0.0, kDiam);
    const double v = h >= kDiam ? M_PI * kDiam * kDiam * kDiam / 6.0 : M_PI * h * h * (kR - h / 3.0);
    const double f = 0.9 * rho_g() * v;
    EXPECT_EQ(istat, z <= -kR ? 8 : z >= kR ? 7 : 5) << z;
    EXPECT_NEAR(ELMWRK.HSTL()(3), f, kSingleRel * rho_g() * kDiam * kDiam * kDiam) << z;
    EXPECT_EQ(HYDCOM.HYDBLK(1), ELMWRK.HSTL()(3));
    EXPECT_NEAR(CUTCOM.VOL, v, kSingleRel * kDiam * kDiam * kDiam) << z;
    EXPECT_EQ(CUTCOM.XB, 1.0);
    EXPECT_EQ(CUTCOM.YB, -2.0);
    if (istat == 5) {
      EXPECT_NEAR(CUTCOM.ZB, -h * (4.0 * kR - h) / (4.0 * (3.0 * kR - h)), 1e-14) << z;
    } else {
      EXPECT_EQ(CUTCOM.ZB, z);
    }
    EXPECT_EQ(zmax, std::fmax(0.0, z + kR));
    EXPECT_EQ(zmin, std::fmin(0.0, z - kR));
  }
  // Diameter 1 submerged: GRAV RHOW PI / 6 exactly as stored.
  GEOCOM.GEOPAR(ELMCOM.ELMTOP(5, sphere({0, 0, -3})), 1) = 1.0;
  double zmax = 0.0, zmin = 0.0;
  hydro(model.elements, zmax, zmin);
  EXPECT_DOUBLE_EQ(ELMWRK.HSTL()(3), 0.9 * PHYCOM.GRAV * PHYCOM.RHOW * PHYCOM.PI * double(0.1666667f));
}

TEST_F(Sphere, SubmergedSphereInACurrent) {
  // Drag rho CD / 2 pi R^2 U^2 along the current, the local x axis along
  // it, added mass CA rho 0.66667 pi R^3 on the diagonal; the buoyancy
  // turned into the local axes and back by SSGNRL.
  const double ux = 0.6, uy = -0.8, uz = 0.2, u = std::sqrt(ux * ux + uy * uy + uz * uz);
  STSCOM.UCURX = ux;
  STSCOM.UCURY = uy;
  STSCOM.UCURZ = uz;
  const int iel = sphere({0, 0, -6});
  EXPECT_EQ(run(iel), 8);
  EXPECT_NEAR(ELMWRK.VEL1(1), u, 1e-14);
  EXPECT_NEAR(ELMWRK.VEL1(2), 0.0, 1e-14);
  EXPECT_NEAR(ELMWRK.VEL1(3), 0.0, 1e-14);
  const double drag = 0.5 * PHYCOM.RHOW * kCd * M_PI * kR * kR * u * u;
  EXPECT_NEAR(ELMWRK.DRGL()(1), drag, kSingleRel * drag);
  const double cur[3] = {ux, uy, uz};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(ELMWRK.TLOC(1, k), cur[k - 1] / u, 1e-15);
    EXPECT_NEAR(FRCCOM.DRGF(k), drag * cur[k - 1] / u, kSingleRel * drag) << k;
    const double ma = kCa * PHYCOM.RHOW * 0.66667 * M_PI * kR * kR * kR;
    EXPECT_NEAR(FRCWRK.ADDL(k, k), ma, kSingleRel * ma) << k;
  }
  const double b = rho_g() * M_PI * kDiam * kDiam * kDiam / 6.0;
  EXPECT_NEAR(FRCCOM.HSTF(3), b, kSingleRel * b);
  EXPECT_NEAR(FRCCOM.HSTF(1), 0.0, 1e-9 * b);
}

TEST_F(Sphere, MovingWithTheWaterTakesTheGlobalAxesAndNoDrag) {
  STSCOM.UCURX = 0.5;
  STSCOM.STSVEL(1, 1) = 0.5;
  const int iel = sphere({0, 0, -6});
  EXPECT_EQ(run(iel), 8);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(ELMWRK.TLOC(i, j), i == j ? 1.0 : 0.0);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(ELMWRK.DRGL()(k), 0.0);
}

TEST_F(Sphere, HalfWetSphereInAHorizontalCurrent) {
  // Centre on the surface, a current along y: the wet half's projected
  // area pi R^2 / 2 carries the drag; ADDL(3,3) = KA R^3 / 3 (local z
  // vertical for a horizontal current), half the buoyancy.
  const double v = 1.1;
  STSCOM.UCURY = v;
  const int iel = sphere({3, 4, 0});
  EXPECT_EQ(run(iel), 5);
  const double drag = 0.5 * PHYCOM.RHOW * kCd * M_PI * kR * kR / 2.0 * v * v;
  EXPECT_NEAR(ELMWRK.DRGL()(1), drag, kSingleRel * drag);
  EXPECT_NEAR(ELMWRK.TLOC(3, 3), 1.0, 1e-15);
  const double ka = kCa * PHYCOM.RHOW * PHYCOM.PI, r3 = kR * kR * kR;
  EXPECT_NEAR(FRCWRK.ADDL(3, 3), ka * r3 / 3.0, kAddedRel * ka * r3);
  EXPECT_NEAR(FRCWRK.ADDL(1, 1), FRCWRK.ADDL(2, 2), 1e-15);
  const double b = rho_g() * M_PI * kDiam * kDiam * kDiam / 12.0;
  EXPECT_NEAR(FRCCOM.HSTF(3), b, kSingleRel * b);
}

TEST_F(Sphere, CurrentProfileAtTheCentresHeightAboveStillWater) {
  // A wave raises the local surface over the sphere: the profile is still
  // read at the centre's own height above still water, the wave's particle
  // velocity at the wet centre added.
  const double a = 0.8;
  tw::test::one_deep_wave(a, 9.0);
  STSCOM.NCPRF = 2;
  STSCOM.CPRFZ(1) = -20.0;
  STSCOM.CPRFZ(2) = 0.0;
  STSCOM.CPRFV(1) = 0.0;
  STSCOM.CPRFV(2) = 2.0;  // along x
  const double zc = -5.0;
  const int iel = sphere({0, 0, zc});
  EXPECT_EQ(run(iel), 8);
  ASSERT_NEAR(ELMWRK.ETAC, a, 1e-12);
  double eta = 0.0, vw[3], aw[3];
  const double at[3] = {0.0, 0.0, zc};
  CPWAVE(1);
  WVKINE(at, eta, vw, aw);
  const double ux = 2.0 * (zc + 20.0) / 20.0 + vw[0];
  double u[3] = {};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) u[j - 1] += ELMWRK.TLOC(i, j) * ELMWRK.VEL1(i);
  EXPECT_NEAR(u[0], ux, 1e-12);
  EXPECT_NEAR(u[2], vw[2], 1e-12);
  // The wave acceleration in local axes, for SSGNRL's Froude-Krylov force.
  double acc[3] = {};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) acc[j - 1] += ELMWRK.TLOC(i, j) * ELMWRK.ACCL(i);
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(acc[j], aw[j], 1e-12);
  const double m = PHYCOM.RHOW * PHYCOM.PI * double(0.1666667f) * kDiam * kDiam * kDiam;
  for (int j = 1; j <= 3; ++j) EXPECT_NEAR(FRCWRK.FRKG(j), m * aw[j - 1], 1e-9 * m) << j;
}

TEST_F(Sphere, PointBuoyLiftAndWaveForces) {
  // Buoyancy B: the lift GRAV B HYD at the buoy, moments about the
  // structure's position; a buoy on the surface counts as submerged, one
  // above it is dry; in a wave FK = B a and WVI = B a / 2.
  STSCOM.HYDFAC(1) = 0.8;
  const double b = 5000.0, g = PHYCOM.GRAV;
  for (int c = 1; c <= 3; ++c) STSCOM.STSPOS(c, 1) = STSCOM.STSREF(c, 1) = 1.0;
  const int at_surface = buoy({3.0, -1.0, 0.0}, b);
  int istat = 0;
  double zmax = 7.0, zmin = -7.0;
  HLPBOY(1, at_surface, istat, zmax, zmin);
  EXPECT_EQ(istat, 8);
  EXPECT_EQ(zmax, 7.0);
  EXPECT_EQ(zmin, -7.0);
  const double fz = g * b * 0.8;
  EXPECT_DOUBLE_EQ(ELMWRK.HSTL()(3), fz);
  EXPECT_DOUBLE_EQ(HYDCOM.HYDBLK(1), fz);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(3), fz);
  // Arm (2, -2, -1) from the structure's position: M = arm x (0, 0, F).
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(4), -2.0 * fz);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(5), -2.0 * fz);
  EXPECT_EQ(FRCCOM.HSTF(6), 0.0);

  const int above = buoy({0.0, 0.0, 0.01}, b);
  HLPBOY(1, above, istat, zmax, zmin);
  EXPECT_EQ(istat, 7);
  EXPECT_EQ(HYDCOM.HYDBLK(1), 0.0);
  EXPECT_EQ(ELMWRK.HSTL()(3), 0.0);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(3), fz);  // nothing added

  const double a = 0.5, period = 7.0, w = 2.0 * M_PI / period, k = w * w / g;
  tw::test::one_deep_wave(a, period);
  const int deep = buoy({1.0, 1.0, -4.0}, b);
  FRCCOM.HSTF.fill(0.0);
  HLPBOY(1, deep, istat, zmax, zmin);
  EXPECT_EQ(istat, 8);
  // The wave's crest passes x = 0 at t = 0: at x = 1 the phase is k.
  const double th = k * 1.0, e = std::exp(-k * 4.0);
  const double acc[3] = {a * w * w * e * std::sin(th), 0.0, -a * w * w * e * std::cos(th)};
  for (int c = 1; c <= 3; ++c) {
    EXPECT_NEAR(FRCWRK.FRKL(c), b * acc[c - 1], 1e-9 * b) << c;
    EXPECT_NEAR(STFWRK.FRKF(c), b * acc[c - 1], 1e-9 * b) << c;
    EXPECT_NEAR(STFWRK.WVIF(c), 0.5 * b * acc[c - 1], 1e-9 * b) << c;
  }
  // Moments of the Froude-Krylov force about the position (1, 1, 1): arm (0, 0, -5).
  EXPECT_NEAR(STFWRK.FRKF(4), 5.0 * b * acc[1], 1e-9 * b);
  EXPECT_NEAR(STFWRK.FRKF(5), -5.0 * b * acc[0], 1e-9 * b);
  EXPECT_NEAR(ELMWRK.ETAC, a * std::cos(th), 1e-12);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(3), fz);
}

TEST_F(Sphere, TraceOfAPointBuoy) {
  // HLPBOY at level 3: its force vectors, the buoyancy mass and the position.
  const int iel = buoy({0, 0, -1}, 100.0);
  trace("HLPBOY  ", {3});
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [&] {
    int istat = 0;
    double zmax = 0.0, zmin = 0.0;
    HLPBOY(1, iel, istat, zmax, zmin);
  });
  for (const char* label : {" HSTF  ", " FRKF  ", " WVIF  ", " HSTG  ", " FRKG  ", " WVIG  ", " HSTL  ", " FRKL  ",
                            " WVIL  ", " BMASS ", " POSN  "})
    EXPECT_EQ(tw::test::count_lines_with(lines, label), 1) << label;
}

}  // namespace
