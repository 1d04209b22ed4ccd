// HLTUBE with the model tables and the structure's state filled directly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/femluk.h"
#include "common/frccom.h"
#include "common/fsqcom.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/modcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "decks/options.h"
#include "hydro/tube_hydrostatics.h"
#include "hydro/waves.h"
#include "numerics/printed_lines.h"
#include "tube_bench.h"

namespace {

constexpr double kPi = double(3.141592f);

class Tube : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
    tw::test::tube_structure();
  }
  void TearDown() override { tw::reset_all_areas(); }

  /// Tube element E from P1 to P2 (model coordinates, structure 1 at rest at
  /// the origin) with its own geometry E: D, t, flooded value, end values.
  static void tube(int e, const double p1[3], const double p2[3], double d, double t, double fld, double ec1 = 0,
                   double ec2 = 0) {
    tw::test::tube_element(e, p1, p2, d, t, fld, ec1, ec2);
  }

  struct Result {
    int istat = 0;
    double zmax = 0, zmin = 0;
  };
  static Result run(int e, int is = 1, int iseq = 1) {
    Result r;
    r.zmax = r.zmin = STSCOM.STSPOS(3, is);
    HLTUBE(is, e, r.istat, r.zmax, r.zmin, iseq);
    return r;
  }

  static double hstl(int k) { return ELMWRK.HSTL()(k); }
  static double rho_g() { return PHYCOM.RHOW * PHYCOM.GRAV; }
};

// The immersion states at their exact boundaries and the vertical case:
// the top of the upper end section exactly at the surface is submerged, the
// bottom of the lower one exactly at the surface dry.
TEST_F(Tube, ImmersionStatesAtTheirBoundaries) {
  const double level_high[3] = {0, 0, 0.5}, level_high2[3] = {6, 0, 0.5};
  const double level_low[3] = {0, 0, -0.5}, level_low2[3] = {6, 0, -0.5};
  tube(1, level_high, level_high2, 1.0, 0.05, 0.0);
  tube(2, level_low, level_low2, 1.0, 0.05, 0.0);
  ELMWRK.HSTL()(3) = 7.0;
  HYDCOM.HYDBLK(1) = 7.0;
  EXPECT_EQ(run(1).istat, 7);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(hstl(k), 0.0);
  EXPECT_EQ(HYDCOM.HYDBLK(1), 0.0);
  EXPECT_EQ(run(2).istat, 8);
  EXPECT_NEAR(HYDCOM.HYDBLK(1), rho_g() * kPi / 4 * 6, 1e-9);
}

// A vertical tube piercing the surface takes CUTVRT: B = rho g pi/4 D^2
// times the depth of its lower end, all of it along the member's axis.
TEST_F(Tube, VerticalPiercingTube) {
  const double p1[3] = {2, 3, -7}, p2[3] = {2, 3, 5};
  tube(1, p1, p2, 1.5, 0.05, 0.0);
  const Result r = run(1);
  EXPECT_EQ(r.istat, 4);
  const double b = rho_g() * kPi / 4 * 1.5 * 1.5 * 7;
  const double expect[6] = {b, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(hstl(k), expect[k - 1], 1e-9 * b) << k;
  EXPECT_EQ(HYDCOM.HYDBLK(1), hstl(1));
  EXPECT_NEAR(CUTCOM.ZB, -3.5, 1e-12);
  // The absolute top and bottom of the member.
  EXPECT_EQ(r.zmax, 5.0);
  EXPECT_EQ(r.zmin, -7.0);
}

// Archimedes for a submerged tube at 45 degrees: B = rho g pi/4 D^2 L closed,
// rho g pi (D - t) t L flooded, in local axes (B/sqrt2, 0, B/sqrt2, 0,
// -B (L/2) cos 45, 0) at the lower end.
TEST_F(Tube, SubmergedTubeAtFortyFiveDegrees) {
  const double l = 8.0, c = std::sqrt(0.5);
  const double p1[3] = {1, 1, -20}, p2[3] = {1 + l * c, 1, -20 + l * c};
  for (double fld : {0.0, 1.0}) {
    tube(1, p1, p2, 0.8, 0.04, fld);
    EXPECT_EQ(run(1).istat, 8);
    const double vol = fld > 0 ? kPi * (0.8 - 0.04) * 0.04 * l : kPi / 4 * 0.64 * l;
    const double b = rho_g() * vol;
    const double expect[6] = {b * c, 0, b * c, 0, -b * (l / 2) * c, 0};
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(hstl(k), expect[k - 1], 1e-9 * b) << "FLD " << fld << " " << k;
    EXPECT_NEAR(CUTCOM.ZB, -20 + 0.5 * l * c, 1e-12);
    EXPECT_NEAR(ELMWRK.WMASS, PHYCOM.RHOW * kPi / 4 * 0.64 * l, 1e-9);
  }
}

// End cuts move the ends inwards; end values longer than the member are
// dropped and cleared in the geometry for its later elements.
TEST_F(Tube, EndCutsAndEndValuesLongerThanTheMember) {
  const double p1[3] = {0, 0, -10}, p2[3] = {10, 0, -10};
  tube(1, p1, p2, 1.0, 0.05, 0.0, 1.0, 0.5);
  run(1);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(1), 1.0);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(4), 9.5);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(12), 8.5);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(10), 1.0);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(11), 0.5);
  EXPECT_NEAR(HYDCOM.HYDBLK(1), rho_g() * kPi / 4 * 8.5, 1e-9);

  tube(2, p1, p2, 1.0, 0.05, 0.0, 6.0, 5.0);
  run(2);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(12), 10.0);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(1), 0.0);
  EXPECT_EQ(GEOCOM.GEOPAR(2, 4), 0.0);
  EXPECT_EQ(GEOCOM.GEOPAR(2, 5), 0.0);
}

// Without Morison loads the structure gets the buoyancy here, once, about
// its position; with them HSTG stays for the summation.
TEST_F(Tube, StructureWithoutMorisonLoadsGetsTheBuoyancy) {
  STSCOM.STSPOS(1, 1) = 1.0;
  STSCOM.STSPOS(2, 1) = -2.0;
  STSCOM.STSREF(1, 1) = 1.0;
  STSCOM.STSREF(2, 1) = -2.0;
  const double p1[3] = {4, 1, -3}, p2[3] = {4, 1, 3};
  tube(1, p1, p2, 1.0, 0.05, 0.0);
  run(1);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(FRCCOM.HSTF(k), 0.0);
  EXPECT_EQ(ELMWRK.HSTG()(3), 0.0);

  STSCOM.DRGFAC(1) = 0.0;
  STSCOM.AMSFAC(1) = double(0.99e-5f);
  run(1);
  const double b = rho_g() * kPi / 4 * 3;
  const double expect[6] = {0, 0, b, 3 * b, -3 * b, 0};  // arm (3, 3) from the position
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(FRCCOM.HSTF(k), expect[k - 1], 1e-9 * b) << k;
    EXPECT_NEAR(ELMWRK.HSTG()(k), expect[k - 1], 1e-9 * b) << k;
  }
  // The hydrostatic factor scales the buoyancy.
  FRCCOM.HSTF.fill(0.0);
  STSCOM.HYDFAC(1) = 0.5;
  run(1);
  EXPECT_NEAR(FRCCOM.HSTF(3), 0.5 * b, 1e-9 * b);
}

// The free-flooding list of the sequence overrides the geometry's value.
TEST_F(Tube, FreeFloodingListOverridesTheFloodedValue) {
  const double p1[3] = {0, 0, -5}, p2[3] = {0, 6, -5};
  tube(1, p1, p2, 1.0, 0.1, 0.0);
  tube(2, p1, p2, 1.0, 0.1, 1.0);
  FSQCOM.NFREFL(2) = 2;
  FSQCOM.IFREFL(1, 2) = 1;
  FSQCOM.IFRFLG(1, 2) = 1;
  FSQCOM.IFREFL(2, 2) = 2;
  FSQCOM.IFRFLG(2, 2) = 0;
  const double solid = rho_g() * kPi / 4 * 6, annulus = rho_g() * kPi * 0.9 * 0.1 * 6;
  run(1, 1, 1);
  EXPECT_NEAR(HYDCOM.HYDBLK(1), solid, 1e-9 * solid);
  run(1, 1, 2);
  EXPECT_NEAR(HYDCOM.HYDBLK(1), annulus, 1e-9 * solid);
  EXPECT_EQ(ELMWRK.XN(9), 1.0);
  run(2, 1, 2);
  EXPECT_NEAR(HYDCOM.HYDBLK(1), solid, 1e-9 * solid);
  run(2, 1, 1);
  EXPECT_NEAR(HYDCOM.HYDBLK(1), annulus, 1e-9 * solid);
}

// With waves the member is measured from the local surface at its midpoint:
// ETAC is the sum of the waves' elevations there, the record's z are
// reduced by it, and ZMAX and ZMIN stay absolute.
TEST_F(Tube, LocalSurfaceOfTheWaves) {
  WAVCOM.NWAVE = 2;
  const double per[2] = {8.0, 11.0}, amp[2] = {1.5, 0.8}, dir[2] = {0.0, 0.7};
  for (int w = 1; w <= 2; ++w) {
    WAVCOM.WAVPRD(w) = per[w - 1];
    WAVCOM.WAVFRQ(w) = 2 * M_PI / per[w - 1];
    WAVCOM.WAVAMP(w) = amp[w - 1];
    WAVCOM.WAVHGT(w) = 2 * amp[w - 1];
    WAVCOM.WAVDIR(w) = dir[w - 1];
    WAVCOM.WAVNUM(w) = std::pow(2 * M_PI / per[w - 1], 2) / PHYCOM.GRAV;
    WAVCOM.WAVLEN(w) = 2 * M_PI / WAVCOM.WAVNUM(w);
  }
  const double p1[3] = {3, 4, -1}, p2[3] = {5, 4, 1};
  tube(1, p1, p2, 0.6, 0.03, 0.0);
  const Result r = run(1);
  double eta = 0;
  const double mid[3] = {4, 4, 0};
  for (int w = 1; w <= 2; ++w) {
    double e = 0;
    CPWAVE(w);
    WVELEV(mid, e);
    eta += e;
  }
  ASSERT_GT(std::fabs(eta), 0.1);
  EXPECT_DOUBLE_EQ(ELMWRK.ETAC, eta);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(3), -1 - eta);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(6), 1 - eta);
  const double a = 0.3 * std::sqrt(0.5);
  EXPECT_NEAR(r.zmax, 1 + a, 1e-12);
  EXPECT_NEAR(r.zmin, -1 - a, 1e-12);
}

// Under the eccentricity option the jacket's tube runs between its
// eccentric ends, with the axial projections as its end values; its ends
// are not cut again.
TEST_F(Tube, EccentricEndsOfTheJacket) {
  RUNCOM.ECCENT = 1;
  MODCOM.NELF = 1;
  const double p1[3] = {0, 0, -10}, p2[3] = {10, 0, -10};
  tube(1, p1, p2, 1.0, 0.05, 0.0, 0.7, 0.2);
  FEMLUK.NECCEL = 1;
  FEMLUK.FECCEL = tw::Arr1<int32_t>{101};
  FEMLUK.FECCX = tw::Mat1<float>(2, 1);
  FEMLUK.FECCY = tw::Mat1<float>(2, 1);
  FEMLUK.FECCZ = tw::Mat1<float>(2, 1);
  FEMLUK.FECCX(1, 1) = 0.5f;
  FEMLUK.FECCZ(1, 1) = 0.25f;
  FEMLUK.FECCX(2, 1) = -0.75f;
  run(1);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(1), 0.5);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(3), -9.75);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(4), 9.25);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(10), 0.5);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(11), 0.75);
  EXPECT_NEAR(ELMWRK.XN(12), std::sqrt(8.75 * 8.75 + 0.25 * 0.25), 1e-12);

  // A structure other than the jacket keeps its node ends.
  STSCOM.NSTRUC = 2;
  STSCOM.HYDFAC(2) = 1.0;
  LSTCOM.STRAX1(1, 2) = LSTCOM.STRAX2(2, 2) = LSTCOM.STRAX3(3, 2) = 1.0;
  run(1, 2);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(1), 0.0);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(4), 10.0);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(12), 9.1);
}

TEST_F(Tube, TraceNamesTheElement) {
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "HLTUBE  ";
  TRCCOM.ITRACE(1, 1) = 4;
  const double p1[3] = {0, 0, -3}, p2[3] = {0, 0, 3};
  tube(1, p1, p2, 1.0, 0.05, 0.0);
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [&] { run(1); });
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " *HLTUBE  * NSI IJ2 ISEQ     1     1     1");
  for (const char* label : {" UT UB LT LB", " MEMB  ", " CUTCOM", " HSTL  "}) {
    bool found = false;
    for (const auto& l : lines) found = found || l.rfind(label, 0) == 0;
    EXPECT_TRUE(found) << label;
  }
}

}  // namespace
