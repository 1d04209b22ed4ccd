// Structure hydrostatics against closed forms: the box barge's waterplane,
// stiffness and stability values, the principal axes of turned and circular
// waterplanes, a half-submerged cylinder and sphere, and a structure without
// buoyancy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/fltcom.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/timcom.h"
#include "float/equilibrium.h"
#include "float/float_fixture.h"

namespace {

using tw::test::Body;
using tw::test::box;

constexpr double kRel = 1e-9;  ///< relative tolerance of the closed forms
const double kPi = std::acos(-1.0);

void expect_rel(double got, double want, const char* what) {
  EXPECT_NEAR(got, want, kRel * std::fabs(want)) << what;
}

class Hydrostatics : public tw::test::FloatTest {
 protected:
  /// The three routines in the driver's order for structure 1.
  void evaluate() {
    WPPCOA();
    CALHST(1);
    CSAHYD(1);
  }
};

// A box barge L 100, B 30, T 4 with KG 5, floating freely with its centre of
// gravity above the waterplane's centre (z = KG - T):
//   A = L B, Jx = L B^3/12, Jy = B L^3/12, V = L B T, KB = T/2;
//   K33 = rho g L B; BMX = Jx/V = B^2/(12 T), BMY = L^2/(12 T);
//   BG = KG - T/2; GMX = KB + BMX - KG; K44 = W GMX, K55 = W (BMY - BG).
TEST_F(Hydrostatics, BoxBargeStiffnessAndStabilityValues) {
  const double l = 100.0, b = 30.0, t = 4.0, kg = 5.0;
  const double rho = PHYCOM.RHOW, g = PHYCOM.GRAV;
  const double m = rho * l * b * t, w = m * g;
  const double inr[3] = {m * b * b / 12.0, m * l * l / 12.0, m * (l * l + b * b) / 12.0};
  const double pos[6] = {0.0, 0.0, kg - t, 0.0, 0.0, 0.0};
  place(1, m, inr, pos);
  sums_of(box(l, b, t));
  evaluate();

  const tw::Mat1<double>& k = FLTCOM.HYDSTF;
  const double bmx = b * b / (12.0 * t), bmy = l * l / (12.0 * t), bg = kg - t / 2.0;
  const double gmx = t / 2.0 + bmx - kg;
  expect_rel(k(3, 3), rho * g * l * b, "K33");
  expect_rel(FLTCOM.BMX, bmx, "BMX");
  expect_rel(FLTCOM.BMY, bmy, "BMY");
  expect_rel(FLTCOM.BG, bg, "BG");
  expect_rel(FLTCOM.GMX, gmx, "GMX");
  expect_rel(FLTCOM.GMY, bmy - bg, "GMY");
  expect_rel(k(4, 4), w * gmx, "K44");
  expect_rel(k(5, 5), w * (bmy - bg), "K55");
  EXPECT_EQ(FLTCOM.PHIWP, 0.0);
  expect_rel(FLTCOM.AVOL, l * b * t, "AVOL");
  expect_rel(FLTCOM.TLAREA, l * b, "TLAREA");
  expect_rel(FLTCOM.CNBUOY(3), -t / 2.0, "z of the centre of buoyancy");
  // Level and centred: no coupling, no yaw terms.
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      if (!(i == j && i >= 3 && i <= 5)) {
        EXPECT_EQ(k(i, j), 0.0) << i << "," << j;
      }
  EXPECT_EQ(nwarn(), 0);
}

// The same box centred 10 forward and 2 to port of the structure position:
// the centre of flotation moves the second moments (WPPCOA) and the
// stiffness about the position takes the parallel axes back:
//   K35 = -dx K33, K34 = dy K33, K55 = rho g (B L^3/12 + A dx^2) - FZ h,
//   K45 = -rho g A dx dy, and the yaw terms -FZ bx, -FZ by.
TEST_F(Hydrostatics, OffCentreWaterplaneAboutTheStructurePosition) {
  const double l = 100.0, b = 30.0, t = 4.0, dx = 10.0, dy = 2.0;
  const double rho = PHYCOM.RHOW, g = PHYCOM.GRAV;
  const double m = rho * l * b * t;
  const double inr[3] = {1.0e8, 1.0e9, 1.0e9};
  const double pos[6] = {0.0, 0.0, 1.0, 0.0, 0.0, 0.0};
  place(1, m, inr, pos);
  sums_of(box(l, b, t, dx, dy));
  evaluate();

  const double a = l * b, k33 = rho * g * a, fz = rho * g * l * b * t, v = l * b * t;
  const double h = 1.0 + t / 2.0;
  EXPECT_NEAR(HYDCOM.HYDBLK(17), dx, 1e-12);
  EXPECT_NEAR(HYDCOM.HYDBLK(18), dy, 1e-12);
  expect_rel(HYDCOM.HYDBLK(14), l * b * b * b / 12.0, "Jx about the centre of flotation");
  const tw::Mat1<double>& k = FLTCOM.HYDSTF;
  expect_rel(k(3, 5), -dx * k33, "K35");
  expect_rel(k(5, 3), -dx * k33, "K53");
  expect_rel(k(3, 4), dy * k33, "K34");
  expect_rel(k(5, 5), (b * l * l * l / 12.0 + a * dx * dx) * fz / v - h * fz, "K55");
  expect_rel(k(4, 4), (l * b * b * b / 12.0 + a * dy * dy) * fz / v - h * fz, "K44");
  expect_rel(k(4, 5), -a * dx * dy * fz / v, "K45");
  expect_rel(k(4, 6), -fz * dx, "K46 = -FZ bx");
  expect_rel(k(5, 6), -fz * dy, "K56 = -FZ by");
  // The same yaw terms go to the load-dependent block.
  EXPECT_EQ(FLTCOM.STFNSY(4, 6, 1), k(4, 6));
  EXPECT_EQ(FLTCOM.STFNSY(5, 6, 1), k(5, 6));
  expect_rel(FLTCOM.WPCENT(1), dx, "centre of flotation x");
  expect_rel(FLTCOM.CNBUOY(2), dy, "centre of buoyancy y");
}

// Principal axes and metacentric radii of other waterplanes:
//  - a D x L rectangle whose long axis is turned +30 degrees from x has
//    Jx = s^2 Ivv + c^2 Iuu, Jy = c^2 Ivv + s^2 Iuu, P = -s c (Ivv - Iuu)
//    with Iuu = L D^3/12, Ivv = D L^3/12: PHIWP = -30 degrees, I1 = Iuu;
//  - Jy < Jx with P = 0 (also -0): 90 degrees, I1 = Jy, I2 = Jx;
//  - a horizontal cylinder of diameter D half submerged: V = pi D^2 L/8,
//    Jx = L D^3/12, zB = -2D/(3 pi): BMX = 2D/(3 pi), so with the structure
//    position on the axis BG = BMX and the metacentre lies on the axis;
//  - a half-submerged sphere: Jx = Jy = pi r^4/4, V = 2 pi r^3/3: BM = 3r/8, PHIWP 0.
TEST_F(Hydrostatics, PrincipalAxesAndMetacentricRadii) {
  struct Case {
    const char* what;
    Body w;
    double phi, i1, i2, bmx, bmy;
  };
  const double l = 40.0, d = 6.0, r = 3.0;
  const double iuu = l * d * d * d / 12.0, ivv = d * l * l * l / 12.0;
  const double th = 30.0 * kPi / 180.0, s = std::sin(th), c = std::cos(th);
  Body turned;
  turned.area = l * d;
  turned.jx = s * s * ivv + c * c * iuu;
  turned.jy = c * c * ivv + s * s * iuu;
  turned.p = -s * c * (ivv - iuu);
  turned.volume = l * d * 2.0;
  turned.zb = -1.0;
  Body across = turned;
  across.jx = ivv;
  across.jy = iuu;
  across.p = -0.0;
  Body cylinder;
  cylinder.area = l * d;
  cylinder.jx = l * d * d * d / 12.0;
  cylinder.jy = d * l * l * l / 12.0;
  cylinder.volume = kPi * d * d * l / 8.0;
  cylinder.zb = -2.0 * d / (3.0 * kPi);
  Body sphere;
  sphere.area = kPi * r * r;
  sphere.jx = sphere.jy = kPi * r * r * r * r / 4.0;
  sphere.volume = 2.0 * kPi * r * r * r / 3.0;
  sphere.zb = -3.0 * r / 8.0;
  const std::vector<Case> cases = {
      {"rectangle turned +30 degrees", turned, -th, iuu, ivv, iuu / turned.volume, ivv / turned.volume},
      {"Jy < Jx, P = -0", across, kPi / 2.0, iuu, ivv, iuu / across.volume, ivv / across.volume},
      {"half-submerged horizontal cylinder", cylinder, 0.0, cylinder.jx, cylinder.jy, 2.0 * d / (3.0 * kPi),
       cylinder.jy / cylinder.volume},
      {"half-submerged sphere", sphere, 0.0, sphere.jx, sphere.jx, 3.0 * r / 8.0, 3.0 * r / 8.0},
  };
  for (const Case& x : cases) {
    SCOPED_TRACE(x.what);
    // Floating freely: the mass is the displaced water, the position on the
    // waterline above the centre of buoyancy.
    const double m = PHYCOM.RHOW * x.w.volume;
    const double inr[3] = {1.0, 1.0, 1.0}, pos[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    place(1, m, inr, pos);
    sums_of(x.w);
    evaluate();
    EXPECT_NEAR(FLTCOM.PHIWP, x.phi, 1e-12);
    expect_rel(FLTCOM.WPPRIN(1), x.i1, "I1");
    expect_rel(FLTCOM.WPPRIN(2), x.i2, "I2");
    expect_rel(FLTCOM.BMX, x.bmx, "BMX");
    expect_rel(FLTCOM.BMY, x.bmy, "BMY");
    // The position on the waterline: BG = -zB; buoyancy equals weight, so
    // GM = BM - BG (0 for the cylinder: its metacentre lies on its axis).
    expect_rel(FLTCOM.BG, -x.w.zb, "BG");
    EXPECT_NEAR(FLTCOM.GMX, x.bmx + x.w.zb, kRel * x.bmx);
    EXPECT_NEAR(FLTCOM.GMY, x.bmy + x.w.zb, kRel * x.bmy);
    EXPECT_EQ(FLTCOM.HYDSUM(10), FLTCOM.PHIWP);
    EXPECT_EQ(FLTCOM.HYDSUM(6), FLTCOM.GMX);
  }
  EXPECT_EQ(tw::flt::principal_axes(2.0, 2.0, 0.0).phi, 0.0);  // circular: no direction
}

// Without buoyancy (out of the water): message 1, one warning, a zero
// stiffness and zero metacentric radii; the page line count rises by 2.
TEST_F(Hydrostatics, ZeroBuoyancyGivesMessageOneAndNoStiffness) {
  const double inr[3] = {1.0e6, 1.0e6, 1.0e6}, pos[6] = {0.0, 0.0, 20.0, 0.0, 0.0, 0.0};
  place(1, 1.0e5, inr, pos);
  sums_of(Body{});
  FLTCOM.HYDSTF(3, 3) = 7.0;  // left from an earlier call
  TIMCOM.NPGLIN = 10;
  evaluate();
  EXPECT_EQ(count_printed(" **** ANALYSIS WARNING **** HYDROSTATIC FORCES ZERO.STRUCTURE OUT OF WATER OR BALLASTED TO "
                          "NEUTRAL EQUILIBRIUM"),
            1);
  EXPECT_EQ(nwarn(), 1);
  EXPECT_EQ(TIMCOM.NPGLIN, 12);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(FLTCOM.HYDSTF(i, j), 0.0);
  EXPECT_EQ(FLTCOM.AVOL, 0.0);
  EXPECT_EQ(FLTCOM.BMX, 0.0);
  EXPECT_EQ(FLTCOM.CNBUOY(3), 0.0);
  expect_rel(FLTCOM.BG, 20.0, "BG");

  // The limit 1.0e-6 GRAV M is structure 1's for every structure: a light
  // structure 2 with a buoyancy below it has no stiffness either.
  const double light = 1.0e3, fb = 0.5e-6 * PHYCOM.GRAV * 1.0e5;
  place(2, light, inr, pos);
  Body small;
  small.area = 1.0;
  small.jx = small.jy = 0.1;
  small.volume = fb / (PHYCOM.RHOW * PHYCOM.GRAV);
  small.zb = -0.1;
  sums_of(small, 2);
  WPPCOA();
  CALHST(2);
  EXPECT_EQ(nwarn(), 2);
  EXPECT_EQ(FLTCOM.HYDSTF(3, 3), 0.0);
}

}  // namespace
