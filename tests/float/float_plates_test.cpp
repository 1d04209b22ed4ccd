// Float hydrostatics of plates, element by element against the pressure of
// still water: a horizontal bottom plate at depth d carries rho g d a up and
// displaces the prism a d, side plates of a box cancel and displace
// nothing, a plate on the surface or above it is dry, a half hull with its
// mirror image gives the whole box, and a hydrostatic factor of 0 gives no
// force and no volume.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "float/float_elements.h"
#include "float_fixture.h"
#include "hydro/tube_bench.h"

namespace {

class FloatPlates : public tw::test::FloatTest {
 protected:
  void SetUp() override {
    FloatTest::SetUp();
    tw::test::tube_structure();
    const double inr[3] = {1.0, 1.0, 1.0}, pos[6] = {0, 0, 0, 0, 0, 0};
    place(1, 1.0, inr, pos);
  }
  static int node(double x, double y, double z) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = n;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
    return n;
  }
  /// A plate on the corners given (three: TPPL, four: QPPL).
  static int plate(std::initializer_list<std::array<double, 3>> corners) {
    const int e = ++SIZCOM.NELEM;
    int k = 1;
    for (const auto& c : corners) ELMCOM.ELMTOP(k++, e) = node(c[0], c[1], c[2]);
    ELMCOM.ELMTOP(6, e) = corners.size() == 3 ? ELT_TPPL : ELT_QPPL;
    ELMCOM.ELMNUM(e) = 200 + e;
    ++STSCOM.NELSTR(1);
    return e;
  }
  /// HFPPPL of plate E in the half (IY, IX); its immersion state.
  static int evaluate(int e, int iy = 1, int ix = 1) {
    int istat = 0;
    double zmax = 0.0, zmin = 0.0;
    HFPPPL(1, e, istat, zmax, zmin, iy, ix);
    return istat;
  }
  static double rhog() { return PHYCOM.RHOW * PHYCOM.GRAV; }
  static double sum(int word) { return HYDCOM.HYDBLK(word); }
};

void expect_rel(double got, double want, double scale, const char* what) {
  EXPECT_NEAR(got, want, 1e-6 * scale) << what;
}

// The bottom of a hull: corners anticlockwise seen from below.
TEST_F(FloatPlates, HorizontalPlateAtDepthCarriesItsPrism) {
  const double d = 3.0, lx = 4.0, ly = 2.0, a = lx * ly;
  const int e = plate({{1, 1, -d}, {1, 1 + ly, -d}, {1 + lx, 1 + ly, -d}, {1 + lx, 1, -d}});
  EXPECT_EQ(evaluate(e), 8);
  const double f = rhog() * d * a;
  expect_rel(FRCCOM.HSTF(3), f, f, "Fz");
  expect_rel(FRCCOM.HSTF(1), 0.0, f, "Fx");
  // Moments about the structure position (the origin) of the force at the plate's centre (3, 2).
  expect_rel(FRCCOM.HSTF(4), f * 2.0, f, "Mx");
  expect_rel(FRCCOM.HSTF(5), -f * 3.0, f, "My");
  expect_rel(CUTCOM.VOL, a * d, a * d, "volume");
  expect_rel(CUTCOM.AWP, a, a, "waterplane");
  expect_rel(CUTCOM.ZB, -d / 2, d, "zB");
  expect_rel(sum(HydCom::kFirstSum), a, a, "area sum");
  // Word 4: the buoyancy times its centre's depth, zB = -d/2.
  expect_rel(HYDCOM.HYDBLK(4), f * -d / 2, f * d, "FB zB");
  // Second moments about the global axes: Jx = a (ly2/12 + yc2), Jy = a (lx2/12 + xc2).
  expect_rel(sum(HydCom::kFirstSum + 3), a * (ly * ly / 12 + 4.0), a * 10, "Jx");
  expect_rel(sum(HydCom::kFirstSum + 4), a * (lx * lx / 12 + 9.0), a * 10, "Jy");
}

// The four sides of a box 4 x 2 from z = -3 to +1: the horizontal
// pressures cancel in pairs, no volume, no waterplane; a plate above the
// water adds nothing and is dry; one whose corners lie on the surface (within
// 1.0e-6) is dry too.
TEST_F(FloatPlates, SidePlatesCancelAndDryPlatesAddNothing) {
  const double lo = -3.0, hi = 1.0;
  const int sides[4] = {plate({{0, 0, lo}, {4, 0, lo}, {4, 0, hi}, {0, 0, hi}}),
                        plate({{0, 2, lo}, {0, 2, hi}, {4, 2, hi}, {4, 2, lo}}),
                        plate({{0, 0, lo}, {0, 0, hi}, {0, 2, hi}, {0, 2, lo}}),
                        plate({{4, 0, lo}, {4, 2, lo}, {4, 2, hi}, {4, 0, hi}})};
  double vol = 0.0;
  for (int e : sides) {
    evaluate(e);
    vol += CUTCOM.VOL;
  }
  const double scale = rhog() * 9.0 * 4.0;
  for (int k = 1; k <= 3; ++k) expect_rel(FRCCOM.HSTF(k), 0.0, scale, "force");
  expect_rel(vol, 0.0, 1.0, "volume");
  expect_rel(sum(HydCom::kFirstSum), 0.0, 1.0, "waterplane");
  // One side alone is pushed inward by rho g T2/2 per unit width.
  FRCCOM.HSTF.fill(0.0);
  evaluate(sides[0]);
  expect_rel(FRCCOM.HSTF(2), rhog() * 9.0 / 2 * 4.0, scale, "one side");

  FRCCOM.HSTF.fill(0.0);
  EXPECT_EQ(evaluate(plate({{0, 0, 2}, {0, 2, 2}, {4, 2, 2}})), 7);
  EXPECT_EQ(evaluate(plate({{0, 0, -5e-7}, {0, 2, 0.0}, {4, 2, 9e-7}, {4, 0, -9e-7}})), 7);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(FRCCOM.HSTF(k), 0.0) << k;
  EXPECT_EQ(CUTCOM.VOL, 0.0);
}

// Half a box (y >= 0) 10 x 6 x 4 at draught 2, open on its plane of
// symmetry and evaluated in both images: the force, the volume and the
// waterplane of the whole box, the mirror keeping every outer side outward.
TEST_F(FloatPlates, HalfBoxWithItsMirrorImageIsTheWholeBox) {
  const double x = 5.0, y = 3.0, lo = -2.0, hi = 2.0;
  const int half[5] = {plate({{-x, 0, lo}, {-x, y, lo}, {x, y, lo}, {x, 0, lo}}),   // bottom
                       plate({{-x, 0, hi}, {x, 0, hi}, {x, y, hi}, {-x, y, hi}}),   // deck
                       plate({{-x, y, lo}, {-x, y, hi}, {x, y, hi}, {x, y, lo}}),   // side +y
                       plate({{-x, 0, lo}, {-x, 0, hi}, {-x, y, hi}, {-x, y, lo}}),  // end -x
                       plate({{x, 0, lo}, {x, y, lo}, {x, y, hi}, {x, 0, hi}})};    // end +x
  double vol = 0.0;
  for (int iy = 1; iy <= 2; ++iy)
    for (int e : half) {
      evaluate(e, iy, 1);
      vol += CUTCOM.VOL;
    }
  const double a = 2 * x * 2 * y, v = a * 2.0, f = rhog() * v;
  expect_rel(FRCCOM.HSTF(3), f, f, "Fz");
  for (int k : {1, 2, 4, 5, 6}) expect_rel(FRCCOM.HSTF(k), 0.0, f * x, "balance");
  expect_rel(vol, v, v, "volume");
  expect_rel(sum(HydCom::kFirstSum), a, a, "waterplane");
  expect_rel(sum(HydCom::kFirstSum + 3), 2 * x * std::pow(2 * y, 3) / 12, a * y * y, "Jx");
  expect_rel(sum(HydCom::kFirstMomentSum + 2), f * -1.0, f, "FB zB");
}

// With the structure's hydrostatic factor 0 the water pushes nothing and the
// plate displaces nothing; its waterplane share stays.
TEST_F(FloatPlates, HydrostaticFactorZeroGivesNoForceAndNoVolume) {
  STSCOM.HYDFAC(1) = 0.0;
  const int e = plate({{0, 0, -2}, {0, 1, -2}, {1, 1, -2}, {1, 0, -2}});
  EXPECT_EQ(evaluate(e), 8);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(FRCCOM.HSTF(k), 0.0) << k;
  EXPECT_EQ(CUTCOM.VOL, 0.0);
  expect_rel(CUTCOM.AWP, 1.0, 1.0, "waterplane");
}

}  // namespace
