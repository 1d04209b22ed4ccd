// The ballast of flooded members against closed forms: the fluid held in a
// tube at its per cent (level, centre and free surface in the tube's
// attitude, checked against the numerical integration of the member), the
// water an entrapped-air tube takes in under Boyle's law, the free-surface
// loss of roll stiffness, and the coordinate and ballast prints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/cutcom.h"
#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/fldcom.h"
#include "common/flocom.h"
#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/fsqcom.h"
#include "common/hydcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "float/equilibrium.h"
#include "float/flooded_ballast.h"
#include "float_fixture.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "hydro/member_oracle.h"
#include "hydro/tube_bench.h"

namespace {

constexpr double kPi = double(3.141592f);  ///< PI as the run stores it
constexpr double kAngtol = double(0.14f);
constexpr double kRelTight = 1e-9;

using tw::flt::ContainedFluid;
using tw::flt::contained_fluid;
using tw::test::P3;

/// The tube record (ends, D, t, flooded value, no end cuts, Lc = |P2 - P1|).
struct Record {
  double r[12] = {};
  Record(const P3& p1, const P3& p2, double d, double t) {
    for (int k = 0; k < 3; ++k) {
      r[k] = p1[k];
      r[k + 3] = p2[k];
    }
    r[6] = d;
    r[7] = t;
    r[11] = std::sqrt((p2[0] - p1[0]) * (p2[0] - p1[0]) + (p2[1] - p1[1]) * (p2[1] - p1[1]) +
                      (p2[2] - p1[2]) * (p2[2] - p1[2]));
  }
  P3 end(int i, double dz = 0.0) const { return {r[3 * i], r[3 * i + 1], r[3 * i + 2] - dz}; }
  double di() const { return r[6] - 2.0 * r[7]; }
};

// A horizontal bore (Di 2, Lc 18, the axis at z0) half full: the per cent's
// single-precision 0.01 makes the fluid 0.01f 50 = 0.49999999 of the bore,
// so the first estimate of the level, exact for the segment's linear rule
// about the axis, lies 2.2e-8 of the radius below the axis and needs no
// second pass.  The segment of a half bore has its centre 4 r / (3 pi)
// below the axis (to that offset), its free surface the Di x Lc rectangle
// with I = Lc Di3 / 12 about the member line and Di Lc3 / 12 across it.
TEST(ContainedFluid, HorizontalHalfFullHasItsSurfaceOnTheAxis) {
  const double z0 = -1.3, lc = 18.0, di = 2.0;
  const Record m({-9.0, 2.0, z0}, {9.0, 2.0, z0}, di + 0.1, 0.05);
  const ContainedFluid f = contained_fluid(m.r, 50.0, kPi, kAngtol);
  EXPECT_EQ(f.icase, 1);
  EXPECT_EQ(f.passes, 1);
  const double offset = 2.2e-8;  // of the radius, from the single-precision per cent
  EXPECT_NEAR(f.level, z0, 2.0 * offset);
  EXPECT_NEAR(f.zg, z0 - 4.0 * (di / 2) / (3.0 * M_PI), 3.0 * offset);
  EXPECT_NEAR(f.xg, 0.0, 1e-12);
  EXPECT_NEAR(f.yg, 2.0, 1e-12);
  EXPECT_NEAR(f.area, di * lc, kRelTight * di * lc);
  EXPECT_NEAR(f.i1, lc * di * di * di / 12.0, kRelTight * lc * di * di * di / 12.0);
  EXPECT_NEAR(f.i2, di * lc * lc * lc / 12.0, kRelTight * di * lc * lc * lc / 12.0);
  EXPECT_NEAR(f.vf, double(0.01f) * 50.0 * kPi / 4.0 * di * di * lc, 1e-12);
}

// A vertical bore: the fluid column of height Vf / (PI Di2 / 4) = F/100 Lc
// stands on the lower end (end 2 here), its centre at half that height;
// the free surface is the bore's circle, I = PI Di4 / 64 = Di2/16 A.
TEST(ContainedFluid, VerticalMemberHoldsAColumn) {
  const double di = 0.8;
  const Record m({1.0, 2.0, 3.0}, {1.0, 2.0, -7.0}, di + 0.04, 0.02);
  const double f_pc = 30.0;
  const ContainedFluid f = contained_fluid(m.r, f_pc, kPi, kAngtol);
  EXPECT_EQ(f.icase, 4);
  EXPECT_EQ(f.passes, 0);
  const double a = kPi * di * di / 4.0, h = f.vf / a;
  EXPECT_DOUBLE_EQ(h, double(0.01f) * f_pc * 10.0);
  EXPECT_DOUBLE_EQ(f.zg, -7.0 + h / 2.0);
  EXPECT_DOUBLE_EQ(f.level, -7.0 + h);
  EXPECT_DOUBLE_EQ(f.area, a);
  EXPECT_DOUBLE_EQ(f.i1, di * di / 16.0 * a);
  EXPECT_DOUBLE_EQ(f.i2, f.i1);
  EXPECT_EQ(f.xg, 1.0);
  EXPECT_EQ(f.yg, 2.0);
  EXPECT_EQ(f.xw, 1.0);
  EXPECT_EQ(f.yw, 2.0);
}

// Inclined bores in each case of the level: across the bore between the
// end wedges (5, closed form), in the lower wedge (3), in the upper wedge
// (6), and across both end faces of a nearly level bore (2).  At the level
// found, the numerical integration of the bore below it gives the fluid's
// volume (exactly for case 5; within the search tolerance 0.01 Vi for the
// searched cases), its centre and its free surface.
TEST(ContainedFluid, InclinedCasesMatchTheIntegratedBore) {
  struct Case {
    P3 p1, p2;
    double f;
    int icase;
    double vol_tol;  ///< of Vi
  };
  const double s30 = 0.5, c30 = std::sqrt(0.75);
  const Case cases[] = {
      {{0, 0, -3}, {20 * c30 * 0.6, 20 * c30 * 0.8, -3 + 20 * s30}, 50.0, 5, 1e-6},
      {{2, 1, -3}, {2 + 20 * c30, 1, -3 + 20 * s30}, 2.0, 3, 0.01},
      {{0, 0, 4}, {20 * c30, 0, 4 - 20 * s30}, 98.0, 6, 0.01},
      {{0, 0, -1}, {0, std::sqrt(100.0 - 0.25), -0.5}, 50.0, 2, 0.01},
      {{0, 0, -1}, {0, std::sqrt(100.0 - 0.25), -0.5}, 30.0, 2, 0.01},
  };
  for (const Case& c : cases) {
    const Record m(c.p1, c.p2, 1.04, 0.02);
    const double di = m.di();
    const ContainedFluid f = contained_fluid(m.r, c.f, kPi, kAngtol);
    SCOPED_TRACE(testing::Message() << "case " << c.icase << ", " << c.f << " per cent");
    EXPECT_EQ(f.icase, c.icase);
    if (c.icase != 5) {
      EXPECT_GE(f.passes, 1);
      EXPECT_LE(f.passes, 11);
    }
    const tw::test::Wetted w = tw::test::wetted_part(m.end(0, f.level), m.end(1, f.level), di, 0.0);
    EXPECT_LT(std::fabs(w.vol - f.vf) / f.vi, c.vol_tol);
    const double tol = 1e-3 * di;
    EXPECT_NEAR(f.xg, w.cx, tol);
    EXPECT_NEAR(f.yg, w.cy, tol);
    EXPECT_NEAR(f.zg, w.cz + f.level, tol);
    EXPECT_NEAR(f.area, w.awp, 1e-3 * w.awp);
    EXPECT_NEAR(f.xw, w.fx, tol);
    EXPECT_NEAR(f.yw, w.fy, tol);
    EXPECT_NEAR(f.i1, w.xi1, 1e-3 * w.xi1);
    EXPECT_NEAR(f.i2, w.xi2, 1e-3 * w.xi2);
  }
}

// A full member (from 99.9 per cent on) has its fluid centre at the middle
// of its ends and no free surface.
TEST(ContainedFluid, FullMemberHasNoFreeSurface) {
  const Record m({0, 0, -3}, {4, 3, 5}, 1.0, 0.01);
  const ContainedFluid f = contained_fluid(m.r, double(99.9f), kPi, kAngtol);
  EXPECT_EQ(f.icase, 0);
  EXPECT_EQ(f.area, 0.0);
  EXPECT_EQ(f.i1, 0.0);
  EXPECT_EQ(f.xg, 2.0);
  EXPECT_EQ(f.yg, 1.5);
  EXPECT_EQ(f.zg, 1.0);
}

// ---- The routines on the model tables ----

class FloodedBallast : public tw::test::FloatTest {
 protected:
  void SetUp() override {
    FloatTest::SetUp();
    tw::test::tube_structure();
    STSCOM.STRMAS(1) = 1.0e5;
  }
  /// Flooded element E of type CODE, member row M at per cent PC, from P1
  /// to P2 with D x t, filled with fluid of density RHO (material row E);
  /// the member of flooding sequence 1 of structure 1.
  static void member(int e, int m, int code, const P3& p1, const P3& p2, double d, double t, double pc,
                     double rho) {
    tw::test::tube_element(e, p1.data(), p2.data(), d, t, 0.0, 0.0, 0.0, code);
    ELMCOM.ELMTOP(3, e) = m;
    ELMCOM.ELMTOP(4, e) = e;
    MATCOM.MATVAL(e) = rho;
    FLOCOM.FLDPCT(m) = pc;
    D13COM.MEMELM(m) = e;
    D13COM.MEMSEQ(m) = 1;
    D13COM.MEMSTR(m) = 1;
    FSQCOM.NFSEQ(1, 1) = m;
    SIZCOM.NELEM = std::max(SIZCOM.NELEM, e);
    if (D13COM.NFLEL1 == 0) D13COM.NFLEL1 = e;
  }
  static double word(int k) { return HYDCOM.HYDBLK(k); }
  std::vector<std::string> printed(const std::string& name = "print.txt") {
    tw::units::close(UNITCOM.NPRT);
    return tw::test::read_lines(dir / name);
  }
  static int count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }
};

// A half-full tube along y (Di 2, Lc 18) of fluid density 1000 at
// (3, -1, -0.5), the structure at (1, 2): its weight -g rho Vf acts at the
// fluid centre; the free surface's second moments, its own I1 about the
// member line (here along y: the global Iyy) and I2 across it (Ixx), are
// subtracted from the waterplane sums 14-16 and enter the ballast totals
// with the weight and its moments; the waterplane area sums 11-13 keep.
TEST_F(FloodedBallast, HalfFullTubeAddsWeightAndLowersTheWaterplane) {
  STSCOM.STSPOS(1, 1) = 1.0;
  STSCOM.STSPOS(2, 1) = 2.0;
  const double rho = 1000.0, di = 2.0, lc = 18.0, z0 = -0.5;
  // The nodes are stored from the structure position: the member runs from (3, -10) to (3, 8).
  member(1, 1, ELT_TUBE, {2, -12, z0}, {2, 6, z0}, di + 0.04, 0.02, 50.0, rho);
  HYDCOM.HYDBLK(14) = 5.0e4;
  HYDCOM.HYDBLK(15) = 6.0e4;
  CONFLD(1, 1);
  const double vf = double(0.01f) * 50.0 * kPi / 4.0 * di * di * lc;
  const double wf = -PHYCOM.GRAV * rho * vf;
  const double i1 = lc * di * di * di / 12.0, i2 = di * lc * lc * lc / 12.0;
  EXPECT_DOUBLE_EQ(word(1), wf);
  EXPECT_NEAR(word(2), (-1.0 - 2.0) * wf, 1e-9 * std::fabs(wf));
  EXPECT_NEAR(word(3), -(3.0 - 1.0) * wf, 1e-9 * std::fabs(wf));
  EXPECT_NEAR(word(4) / wf, z0 - 4.0 / (3.0 * M_PI), 1e-7);
  EXPECT_NEAR(word(5), di * lc, 1e-9 * di * lc);
  EXPECT_EQ(word(6), 0.0);
  EXPECT_EQ(word(7), 0.0);
  EXPECT_NEAR(word(8), i2, 1e-9 * i2);
  EXPECT_NEAR(word(9), i1, 1e-9 * i1);
  EXPECT_NEAR(word(10), 0.0, 1e-9 * i2);
  EXPECT_NEAR(HYDCOM.HYDBLK(14), 5.0e4 - i2, 1e-9 * i2);
  EXPECT_NEAR(HYDCOM.HYDBLK(15), 6.0e4 - i1, 1e-9 * i2);
  for (int k = 11; k <= 13; ++k) EXPECT_EQ(HYDCOM.HYDBLK(k), 0.0) << k;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(HYDCOM.HYDBLK(19 + k), word(2 + k)) << k;
  const tw::Arr1<double>& t = FLDCOM.BALTOT;
  for (int k : {1, 2, 3, 4, 5, 8, 9, 10}) EXPECT_EQ(t(k), word(k)) << k;
  EXPECT_EQ(t(6), 0.0);
  EXPECT_EQ(t(7), 0.0);
  EXPECT_EQ(FRCCOM.HSTF(3), wf);
  EXPECT_EQ(FRCCOM.HSTF(4), word(2));
  EXPECT_EQ(FRCCOM.HSTF(5), word(3));
  EXPECT_EQ(WRNCOM.NWARN, 0);
}

// Below 0.01 per cent the member is empty: nothing is added.  Above 100.01
// it is reported (message 2, a warning) and full: the weight of the whole
// bore at its middle, no free surface.
TEST_F(FloodedBallast, EmptyAndOverfullMembers) {
  member(1, 1, ELT_TUBE, {0, 0, -2}, {10, 0, -1}, 1.0, 0.0, double(0.0099f), 1025.0);
  CONFLD(1, 1);
  for (int k = 1; k <= 21; ++k) EXPECT_EQ(HYDCOM.HYDBLK(k), 0.0) << k;
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(FLDCOM.BALTOT(k), 0.0) << k;
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(FRCCOM.HSTF(k), 0.0) << k;

  FLOCOM.FLDPCT(1) = 100.5;
  CONFLD(1, 1);
  EXPECT_EQ(WRNCOM.NWARN, 1);
  const double vi = kPi / 4.0 * std::sqrt(101.0);
  EXPECT_NEAR(word(1), -PHYCOM.GRAV * 1025.0 * double(0.01f) * 100.0 * vi, 1e-9 * 1025.0 * 9.81 * vi);
  EXPECT_DOUBLE_EQ(word(4) / word(1), -1.5);
  EXPECT_EQ(word(5), 0.0);
  EXPECT_EQ(HYDCOM.HYDBLK(14), 0.0);
  EXPECT_EQ(count(printed(), " **** WARNING **** PERCENTAGE FLOODED GREATER THAN 100 PER CENT - REDUCED TO 100"), 1);
}

// The free-surface loss of stiffness.  A body floats with buoyancy B equal
// to the whole weight; its ballast, a half-full sea-water tube along x
// (Di 2, Lc 18), is held once as contained fluid of the dry structure at
// its centre of gravity zs, once as a point mass at the fluid centre zg,
// which moves the structure's centre of gravity to zc = (Ws zs + Wf zg) /
// (Ws + Wf).  The roll stiffness about the centre of gravity is
// rho g J - B (zG - zB) either way except that the fluid's free surface
// lowers J by Lc Di3 / 12: the difference is RHOW g Lc Di3 / 12.
TEST_F(FloodedBallast, FreeSurfaceLowersTheRollStiffness) {
  const double di = 2.0, lc = 18.0, zf = -0.4;
  member(1, 1, ELT_TUBE, {-9, 0, zf}, {9, 0, zf}, di, 0.0, 50.0, PHYCOM.RHOW);
  const tw::test::Body body = tw::test::box(20.0, 6.0, 1.5);
  const double b = PHYCOM.RHOW * PHYCOM.GRAV * body.volume;
  const double zs = 0.8;
  const double inr[3] = {1e6, 1e6, 1e6};

  // The contained fluid: the dry structure of weight B - Wf.
  const double pos1[6] = {0, 0, zs, 0, 0, 0};
  place(1, 1.0, inr, pos1);
  sums_of(body);
  CONFLD(1, 1);
  const double wf = -FLDCOM.BALTOT(1), zg = FLDCOM.BALTOT(4) / FLDCOM.BALTOT(1);
  STSCOM.STRMAS(1) = (b - wf) / PHYCOM.GRAV;
  WPPCOA();
  CALHST(1);
  const double k44_fluid = FLTCOM.HYDSTF(4, 4), k55_fluid = FLTCOM.HYDSTF(5, 5);

  // The point mass at the fluid centre: the whole weight B at the combined centre.
  const double zc = ((b - wf) * zs + wf * zg) / b;
  const double pos2[6] = {0, 0, zc, 0, 0, 0};
  place(1, b / PHYCOM.GRAV, inr, pos2);
  sums_of(body);
  WPPCOA();
  CALHST(1);
  const double k44_mass = FLTCOM.HYDSTF(4, 4), k55_mass = FLTCOM.HYDSTF(5, 5);

  const double loss = PHYCOM.RHOW * PHYCOM.GRAV * lc * di * di * di / 12.0;
  EXPECT_NEAR(k44_mass - k44_fluid, loss, kRelTight * loss);
  const double loss_pitch = PHYCOM.RHOW * PHYCOM.GRAV * di * lc * lc * lc / 12.0;
  EXPECT_NEAR(k55_mass - k55_fluid, loss_pitch, kRelTight * loss_pitch);
}

// ---- Entrapped air ----

constexpr double kHa = double(9.81f) * double(1.0347f);

// A vertical tube Di 1 from z = -20 (the valve end) to -10, its air filling
// it at atmospheric pressure (per cent 100, H0 = 1): Boyle's law for the
// air column from the inner level zs to the top, (ha - zs)(z2 - zs) =
// ha H0 (z2 - z1); the air pressure (ha - zs)/ha atmospheres, the water
// the per cent (zs - z1)/(z2 - z1) of the tube; the rate f is the
// derivative of the air column z2 - zs with the tube's height.
TEST_F(FloodedBallast, EntrappedAirObeysBoyle) {
  const double z1 = -20.0, z2 = -10.0, di = 1.0;
  member(1, 1, ELT_ETUB, {0, 0, z1}, {0, 0, z2}, di + 0.02, 0.01, 100.0, PHYCOM.RHOW);
  double prair = 0.0, pcwat = 0.0;
  ENTRAP(1, 1, prair, pcwat);

  const Record m({0, 0, z1}, {0, 0, z2}, di + 0.02, 0.01);
  const tw::flt::EntrappedAir a = tw::flt::entrapped_air(m.r, 1.0, kHa, kPi, PHYCOM.RHOW, kAngtol);
  EXPECT_EQ(a.istat, 4);
  EXPECT_EQ(a.message, 0);
  const double zs = a.zs;
  EXPECT_NEAR((kHa - zs) * (z2 - zs), kHa * (z2 - z1), 1e-12 * kHa * (z2 - z1));
  EXPECT_LT(z1, zs);
  EXPECT_LT(zs, z2);
  EXPECT_NEAR(prair, (kHa - zs) / kHa, 1e-12);
  EXPECT_NEAR(pcwat, 100.0 * (zs - z1) / (z2 - z1), 1e-10);

  auto column = [&](double dz) {
    const Record moved({0, 0, z1 + dz}, {0, 0, z2 + dz}, di + 0.02, 0.01);
    return z2 + dz - tw::flt::entrapped_air(moved.r, 1.0, kHa, kPi, PHYCOM.RHOW, kAngtol).zs;
  };
  const double h = 1e-4;
  EXPECT_NEAR(a.f, (column(h) - column(-h)) / (2 * h), 1e-6);

  // The water's weight at the middle of its column; the effective free
  // surface f A rho_b / RHOW taken off the waterplane sums.
  const double aw = kPi / 4.0 * di * di, vw = aw * (zs - z1);
  EXPECT_NEAR(word(1), -PHYCOM.RHOW * PHYCOM.GRAV * vw, 1e-9 * PHYCOM.RHOW * PHYCOM.GRAV * vw);
  EXPECT_NEAR(word(4) / word(1), 0.5 * (z1 + zs), 1e-9);
  EXPECT_NEAR(word(5), a.f * aw, 1e-12);
  EXPECT_NEAR(HYDCOM.HYDBLK(11), -a.f * aw, 1e-12);
  EXPECT_NEAR(HYDCOM.HYDBLK(14), -di * di / 16.0 * aw, 1e-12);
  EXPECT_EQ(FRCCOM.HSTF(3), word(1));
  EXPECT_EQ(FLDCOM.BALTOT(1), word(1));
  EXPECT_EQ(FLDCOM.BALTOT(5), word(5));
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

// An inclined tube (30 degrees, Lc 10, Di 1) whose inner surface crosses
// the bore between its end sections: the air fills the bore from the level
// zs to the upper end section, a volume Ah (z2 - zs) with Ah = A0 / s the
// bore's horizontal section (the plane through the upper section's centre
// cuts off as much as it adds), so that the water is 1 - (z2 - zs) / (Lc s)
// of the bore, the air pressure is (ha - zs)/ha by Boyle's law, and the
// inner free surface is the ellipse A0 / s.
TEST_F(FloodedBallast, InclinedEntrappedAirCrossesTheBore) {
  const double s = 0.5, c = std::sqrt(0.75), di = 1.0, lc = 10.0;
  const P3 p1 = {0, 0, -30}, p2 = {lc * c, 0, -30 + lc * s};
  member(1, 1, ELT_ETUB, p1, p2, di + 0.02, 0.01, 60.0, PHYCOM.RHOW);
  double prair = 0.0, pcwat = 0.0;
  ENTRAP(1, 1, prair, pcwat);
  const Record m(p1, p2, di + 0.02, 0.01);
  const tw::flt::EntrappedAir a = tw::flt::entrapped_air(m.r, 0.6, kHa, kPi, PHYCOM.RHOW, kAngtol);
  ASSERT_EQ(a.istat, 5);
  const double z2 = p2[2], zs = a.zs;
  EXPECT_NEAR((kHa - zs) * (z2 - zs), kHa * 0.6 * lc * s, 1e-12 * kHa * lc);
  EXPECT_NEAR(pcwat, 100.0 * (1.0 - (z2 - zs) / (lc * s)), 1e-9);
  EXPECT_NEAR(prair, (kHa - zs) / kHa, 1e-9);
  const double a0 = kPi / 4.0 * di * di;
  EXPECT_NEAR(word(5), a.f * a0 / s, 1e-12);
  EXPECT_EQ(WRNCOM.NWARN, 0);
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

// The cases of an entrapped-air tube (Di 1 in a D 1.02 tube, Lc about 10):
// a valve end above the other end (message 6, fatal, no force); a tube
// too flat for its end sections to part in height (message 7); one inclined
// less than Di/Lc (logic error 1); a tube above the water (no water
// inside: PCWAT 0, PRAIR = H0); an inner surface cutting the lower end
// section (warning 8) or the upper one (warning 9).
TEST_F(FloodedBallast, EntrappedAirCases) {
  const double sq = std::sqrt(0.75);
  struct Case {
    P3 p1, p2;
    double pc;
    int message, fatal, warn, istat;
    const char* text;
  };
  const double dz1 = 0.99999, dx1 = std::sqrt(100.0 - dz1 * dz1);
  const Case cases[] = {
      {{0, 0, -10}, {0, 0, -20}, 100, 6, 1, 0, 0, " **** ANALYSIS ERROR **** BALLAST VALVE FOR ENTRAPPED AIR IS AT THE UPPER END OF THE TUBE - ELEMENT    1"},
      {{0, 0, -10}, {std::sqrt(99.75), 0, -9.5}, 100, 7, 1, 0, 0, " **** ANALYSIS ERROR **** BALLAST TUBE USING ENTRAPPED AIR IS NEAR HORIZONTAL - ELEMENT    1"},
      {{0, 0, -20}, {dx1, 0, -20 + dz1}, 100, 0, 1, 0, 0, " **** SYSTEM LOGIC ERROR 1.1 **** IN ENTRAP"},
      {{0, 0, 5}, {0, 0, 15}, 100, 0, 0, 0, 7, ""},
      {{0, 0, -0.2}, {10 * sq, 0, 4.8}, 100, 8, 0, 1, 3, " **** ANALYSIS WARNING **** FREE SURFACE OF ENTRAPPED TUBE    1 CUTS LOWER DISC - APPROXIMATE SOLUTION USED"},
      {{0, 0, -20}, {10 * sq, 0, -15}, 1, 9, 0, 1, 6, " **** ANALYSIS WARNING **** FREE SURFACE OF ENTRAPPED TUBE    1 CUTS UPPER DISC - APPROXIMATE SOLUTION USED"},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "message " << c.message << ", state " << c.istat);
    const std::string file = "case" + std::to_string(++k) + ".txt";
    tw::units::close_all();
    tw::reset_all_areas();
    open_new(UNITCOM.NPRT, file);
    tw::test::tube_structure();
    member(1, 1, ELT_ETUB, c.p1, c.p2, 1.02, 0.01, c.pc, PHYCOM.RHOW);
    const Record m(c.p1, c.p2, 1.02, 0.01);
    const tw::flt::EntrappedAir a = tw::flt::entrapped_air(m.r, c.pc / 100.0, kHa, kPi, PHYCOM.RHOW, kAngtol);
    EXPECT_EQ(a.message, c.message);
    double prair = -1.0, pcwat = -1.0;
    const int lines = TIMCOM.NPGLIN;
    ENTRAP(1, 1, prair, pcwat);
    EXPECT_EQ(UNITCOM.NFATAL, c.fatal);
    EXPECT_EQ(WRNCOM.NWARN, c.warn);
    EXPECT_EQ(TIMCOM.NPGLIN - lines, c.message != 0 ? 2 : 0);
    if (c.fatal > 0) {
      EXPECT_EQ(word(1), 0.0);
      EXPECT_EQ(FRCCOM.HSTF(3), 0.0);
      EXPECT_EQ(prair, -1.0);
    } else {
      EXPECT_EQ(a.istat, c.istat);
      EXPECT_NEAR(pcwat, 100.0 * a.cut.VOL / a.vi, 1e-12);
    }
    if (c.istat == 7) {
      EXPECT_EQ(pcwat, 0.0);
      EXPECT_EQ(prair, c.pc / 100.0);
      EXPECT_EQ(word(1), 0.0);
    }
    if (c.istat == 3 || c.istat == 6) {
      EXPECT_GT(pcwat, 0.0);
      EXPECT_LT(word(1), 0.0);
    }
    const std::vector<std::string> out = printed(file);
    if (*c.text != '\0') {
      EXPECT_EQ(count(out, c.text), 1);
    }
  }
}

// Logic error 2 of a case the levels cannot reach, as its print shows it:
// the element and the state, then the 14 words of the record, six to a
// line, the later lines indented by ten blanks; a fatal error is counted.
TEST_F(FloodedBallast, LogicErrorPrint) {
  double cout[14];
  for (int k = 0; k < 14; ++k) cout[k] = k + 1.5;
  ENTERR(2, 0, 7, 8, 0.0, 0.0, 0.0, cout);
  const std::vector<std::string> out = printed();
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], " **** SYSTEM LOGIC ERROR 2.1 **** IN ENTRAP-IJ2 NCS    7    8");
  EXPECT_EQ(out[1], " COUT 1-14  1.5000D+00  2.5000D+00  3.5000D+00  4.5000D+00  5.5000D+00  6.5000D+00");
  EXPECT_EQ(out[2].substr(0, 22), "            7.5000D+00");
  EXPECT_EQ(out[3], "            1.3500D+01  1.4500D+01");
  EXPECT_EQ(UNITCOM.NFATAL, 1);
}

// ---- The prints ----

// 45 print nodes: one new page, the heading again before node 41 without
// a new page, a blank line before nodes 1, 6, 11, ...; each node in global
// axes and relative to the structure position.  No print for an
// intermediate increment or without print nodes.
TEST_F(FloodedBallast, NodalCoordinates) {
  TIMCOM.IPGFST = 1;
  ANLCOM.NADEFS(7, 1) = 1;
  ANLCOM.NADEFS(8, 1) = 3;
  const double pos[6] = {1.0, 2.0, -3.0, 0, 0, 0}, inr[3] = {1, 1, 1};
  place(1, 1.0, inr, pos);
  PRNCOR(1, 1, 1, 3, 5, 1);
  for (int n = 1; n <= 45; ++n) {
    NODCOM.NODX(n) = n;
    NODCOM.NODY(n) = -n;
    NODCOM.NODZ(n) = 0.5 * n;
    NODCOM.NODNUM(n) = 1000 + n;
    STPCOM.PRNIDX(n) = n;
    STPCOM.PRNSTR(n) = 1;
  }
  PRNCOR(1, 1, 1, 2, 5, 1);
  PRNCOR(1, 2, 3, 3, 5, 1);
  const std::vector<std::string> out = printed();
  EXPECT_EQ(count(out, "\f"), 1);
  const std::string title = std::string(35, ' ') + "* * * * N O D A L   C O O D I N A T E S * * * * ";
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (out[i] == title) at.push_back(i);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_EQ(out[at[0] + 2], std::string(35, ' ') + " RECORD NUMBER        5 - ANALYSIS NUMBER    1");
  EXPECT_EQ(out[at[0] + 3], std::string(35, ' ') + " CRANE HOOK SEQUENCE  2 - FLOODING SEQUENCE  3");
  EXPECT_EQ(out[at[0] + 7], std::string(25, ' ') + std::string(67, '-'));
  EXPECT_EQ(out[at[0] + 8], "");
  // Node 1 stored at (1, -1, 0.5) from the structure position (1, 2, -3).
  EXPECT_EQ(out[at[0] + 9], std::string(24, ' ') + " 1001" + " " + "     2.000" + "     1.000" + "    -2.500" + "  " +
                                "     1.000" + "    -1.000" + "     0.500");
  EXPECT_EQ(out[at[0] + 14], "");  // before node 6
  EXPECT_EQ(out[at[0] + 15].substr(24, 5), " 1006");
  // Node 41 follows its heading and a blank line, after the 40th and the
  // heading's own blank line.
  EXPECT_EQ(out[at[1] - 1], "");
  EXPECT_EQ(out[at[1] - 2].substr(24, 5), " 1040");
  EXPECT_EQ(out[at[1] + 8], "");
  EXPECT_EQ(out[at[1] + 9].substr(24, 5), " 1041");
  EXPECT_EQ(out.size(), at[1] + 14);
}

// A 50-per-cent member of fluid density 1000 and an entrapped-air member
// in sequence 1: the totals page shows the fluid weights, the centre of
// ballast from the moments relative to the structure position and the
// second moments; the member table an ETUB line with its water content and
// air pressure and a TUBE line with its per cent.  Only the last increment
// prints, and a sequence without members prints nothing.
TEST_F(FloodedBallast, BallastTables) {
  TIMCOM.IPGFST = 1;
  const double pos[6] = {1.0, 0.5, 2.0, 0, 0, 0}, inr[3] = {1, 1, 1};
  place(1, 1.0, inr, pos);
  // Stored from the structure position: the tube from (-9, 0, -1) to (9, 0, -1),
  // the ETUB from (4, 0, -20) to (4, 0, -10).
  member(1, 1, ELT_TUBE, {-10, -0.5, -3}, {8, -0.5, -3}, 2.0, 0.0, 50.0, 1000.0);
  member(2, 2, ELT_ETUB, {3, -0.5, -22}, {3, -0.5, -12}, 1.02, 0.01, 100.0, PHYCOM.RHOW);
  FSQCOM.NFSEQ(1, 1) = 2;
  CONFLD(1, 1);
  const tw::Arr1<double> fluid = FLDCOM.BALTOT;
  PRBALP(1, 1, 2, 1, 4, 1);  // no members in sequence 2
  ANLCOM.NADEFS(8, 1) = 1;
  PRBALP(1, 1, 1, 1, 4, 1);  // not the last increment
  ANLCOM.NADEFS(8, 1) = 0;
  double prair = 0, pcwat = 0;
  {
    // The ETUB's own values, from a run of its own.
    const Record m({4, 0, -20}, {4, 0, -10}, 1.02, 0.01);
    const tw::flt::EntrappedAir a = tw::flt::entrapped_air(m.r, 1.0, kHa, kPi, PHYCOM.RHOW, kAngtol);
    pcwat = 100.0 * a.cut.VOL / a.vi;
    prair = 1.0 / (1.0 - a.cut.VOL / a.vi);
  }
  PRBALP(1, 1, 1, 1, 4, 1);
  // The ETUB was evaluated again by the print and added to the totals.
  EXPECT_LT(FLDCOM.BALTOT(1), fluid(1));
  const std::vector<std::string> out = printed();
  EXPECT_EQ(count(out, "\f"), 1);
  const double vf = double(0.01f) * 50.0 * kPi * 18.0;
  const double w = 1000.0 * PHYCOM.GRAV * vf;
  auto line = [&](const char* label, const char* fmt, double v) {
    return std::string(33, ' ') + label + tw::fmt::line(fmt, {v});
  };
  EXPECT_EQ(count(out, line(" WEIGHT OF BALLAST . . . . . . . . . . =", "(1P,D12.3)", w)), 1);
  EXPECT_EQ(count(out, line(" CENTER OF BALLAST RELATIVE TO COG . X =", "(F12.3)", -1.0)), 1);
  EXPECT_EQ(count(out, line("                                     Y =", "(F12.3)", -0.5)), 1);
  EXPECT_EQ(count(out, line("                                     Z =", "(F12.3)", -1.0 - 4.0 / (3 * M_PI) - 2.0)), 1);
  EXPECT_EQ(count(out, line(" 2ND LOCAL MOMENTS OF AREA . . . . X-X =", "(1P,D12.3)", 18.0 * 8.0 / 12.0)), 1);
  EXPECT_EQ(count(out, line("                                   Y-Y =", "(1P,D12.3)", 2.0 * 18.0 * 18.0 * 18.0 / 12.0)), 1);
  EXPECT_EQ(count(out, "* * * * M E M B E R   B A L L A S T   P A R A M E T E R S * * * * "), 1);
  EXPECT_EQ(count(out, std::string(33, ' ') + "       1       TUBE       50.0"), 1);
  EXPECT_EQ(count(out, std::string(33, ' ') + "       2       ETUB" + tw::fmt::line("(F11.1,F16.3)", {pcwat, prair})), 1);
}

// 31 members of a sequence: the member heading again once the table has
// passed 47 lines (12 of the heading, one a member, a blank line after every
// fifth), before the 31st, without a new page.
TEST_F(FloodedBallast, MemberTableRepeatsItsHeading) {
  TIMCOM.IPGFST = 1;
  for (int m = 1; m <= 31; ++m) member(m, m, ELT_TUBE, {0, 0, -2}, {10, 0, -2}, 1.0, 0.0, 10.0 + m, 1000.0);
  PRBALP(1, 1, 1, 1, 1, 1);
  const std::vector<std::string> out = printed();
  EXPECT_EQ(count(out, "\f"), 1);
  const std::string head = "* * * * M E M B E R   B A L L A S T   P A R A M E T E R S * * * * ";
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (out[i].find(head) != std::string::npos) at.push_back(i);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_EQ(out[at[1] - 1], "");
  EXPECT_EQ(out[at[1] - 2], "");  // the blank line after the 30th member
  EXPECT_EQ(out[at[1] - 3], std::string(33, ' ') + "      30       TUBE       40.0");
  EXPECT_EQ(out[at[1] + 10], std::string(33, ' ') + "      31       TUBE       41.0");
  EXPECT_EQ(out.size(), at[1] + 11);
}

}  // namespace
