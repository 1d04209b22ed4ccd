// The water column of a flooded tube: the closed forms of its attitudes and
// the searched cases against a numerical integration of the bore below the
// free surface found, then CFTUBE on a member of deck 13 (its weight and
// moments, the free surface in global axes, the empty, full and other kinds
// of member, and the animation's water-column group).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/cutcom.h"
#include "common/flocom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/vtfcom.h"
#include "decks/options.h"
#include "flooding/flooding.h"
#include "flooding/flooding_bench.h"
#include "hydro/member_oracle.h"
#include "numerics/printed_lines.h"
#include "support/run_dir.h"

namespace {

using tw::flood::ColumnMember;
using tw::flood::Vec3;
using tw::flood::WaterColumn;

const double kPi = double(3.141592f);
const tw::hydro::CutConstants kRun{kPi, double(1025.64f), double(0.14f)};
const double kTolp = double(0.01f);  ///< the default tolerance, per cent
constexpr double kClosed = 1e-9;      ///< closed forms, relative
constexpr double kOracle = 1e-4;      ///< against the numerical integration, relative

/// A member of bore DIN from END1 to END2 (its length the cut length).
ColumnMember tube(const Vec3& end1, const Vec3& end2, double din = 0.76) {
  ColumnMember mb;
  mb.end1 = end1;
  mb.end2 = end2;
  mb.din = din;
  mb.t = 0.02;
  mb.lc = std::sqrt((end2[0] - end1[0]) * (end2[0] - end1[0]) + (end2[1] - end1[1]) * (end2[1] - end1[1]) +
                    (end2[2] - end1[2]) * (end2[2] - end1[2]));
  return mb;
}

/// A member of length 12 from (2, 1, -4) rising at THETA degrees along the azimuth PHI degrees.
ColumnMember inclined(double theta, double phi = 0.0) {
  const double t = theta * M_PI / 180.0, p = phi * M_PI / 180.0;
  const Vec3 a = {2.0, 1.0, -4.0};
  return tube(a, {a[0] + 12 * std::cos(t) * std::cos(p), a[1] + 12 * std::cos(t) * std::sin(p), a[2] + 12 * std::sin(t)});
}

/// The bore of MB below z = LEVEL, integrated numerically.
tw::test::Wetted below(const ColumnMember& mb, double level) {
  const tw::test::P3 p1 = {mb.end1[0], mb.end1[1], mb.end1[2] - level};
  const tw::test::P3 p2 = {mb.end2[0], mb.end2[1], mb.end2[2] - level};
  return tw::test::wetted_part(p1, p2, mb.din, 0.0);
}

/// The column W of MB against the integration below its own free surface:
/// the volume it holds, its centre and its waterplane.
void expect_integrated(const ColumnMember& mb, const WaterColumn& w, const std::string& what) {
  const tw::test::Wetted o = below(mb, w.level);
  EXPECT_NEAR(o.vol, w.vw, kOracle * w.vi) << what;
  const double len = mb.lc;
  EXPECT_NEAR(w.cut.XB, o.cx, kOracle * len) << what;
  EXPECT_NEAR(w.cut.YB, o.cy, kOracle * len) << what;
  EXPECT_NEAR(w.cut.ZB, o.cz + w.level, kOracle * len) << what;
  EXPECT_NEAR(w.cut.AWP, o.awp, kOracle * o.awp) << what;
  EXPECT_NEAR(w.cut.XF, o.fx, kOracle * len) << what;
  EXPECT_NEAR(w.cut.YF, o.fy, kOracle * len) << what;
  EXPECT_NEAR(w.cut.XI1, o.xi1, kOracle * o.xi1) << what;
  EXPECT_NEAR(w.cut.XI2, o.xi2, kOracle * o.xi2) << what;
}

// ---- The column of a member ----

// A horizontal tube half full: the volume-proportional start puts the
// surface on the axis, the water is a half cylinder whose centre lies
// 4 R / (3 pi) = 2 Din / (3 pi) below it, and its waterplane is the
// rectangle Din x Lc: I1 = Lc Din^3 / 12, I2 = Din Lc^3 / 12.  The per cent
// is chosen so that PFL x 0.01 (single precision) is exactly one half.
TEST(WaterColumn, HorizontalTubeHalfFull) {
  const ColumnMember mb = tube({1, 2, -5}, {13, 2, -5});
  const WaterColumn w = tw::flood::water_column(mb, 0.5 / double(0.01f), kTolp, kRun);
  EXPECT_EQ(w.istat, 1);
  EXPECT_EQ(w.evaluations, 1);
  EXPECT_NEAR(w.level, -5.0, kClosed * 5.0);
  EXPECT_NEAR(w.cut.ZB, -5.0 - 2.0 * 0.76 / (3.0 * M_PI), kClosed * 5.0);
  EXPECT_NEAR(w.cut.XB, 7.0, kClosed * 7.0);
  EXPECT_NEAR(w.cut.YB, 2.0, kClosed * 2.0);
  EXPECT_NEAR(w.cut.AWP, 0.76 * 12.0, kClosed * 9.12);
  EXPECT_NEAR(w.cut.XI1, 12.0 * std::pow(0.76, 3) / 12.0, kClosed * 0.44);
  EXPECT_NEAR(w.cut.XI2, 0.76 * std::pow(12.0, 3) / 12.0, kClosed * 109.0);
  EXPECT_NEAR(w.vw, w.vi / 2.0, 1e-15 * w.vi);
}

// A vertical tube: the water stands VW / AWP high on the lower face, its
// centre half-way up, and its surface is the full section, XI1 = XI2 =
// pi Din^4 / 64.  A member within 1e-6 of the vertical (sine snapped to 1)
// is the same; end 1 may be the upper end.
TEST(WaterColumn, VerticalTubeIsClosedForm) {
  const double din = 0.76, pfl = 30.0;
  const ColumnMember cases[] = {tube({1, 2, -10}, {1, 2, 2}), tube({1, 2, 2}, {1, 2, -10}),
                                tube({1, 2, -10}, {1.0 + 1.0e-4, 2, 2})};
  for (const ColumnMember& mb : cases) {
    const WaterColumn w = tw::flood::water_column(mb, pfl, kTolp, kRun);
    EXPECT_EQ(w.istat, 4);
    const double awp = kPi * din * din / 4.0, vw = pfl * double(0.01f) * awp * mb.lc;
    EXPECT_NEAR(w.vw, vw, kClosed * vw);
    EXPECT_NEAR(w.cut.AWP, awp, kClosed * awp);
    EXPECT_NEAR(w.cut.ZB, -10.0 + vw / (2.0 * awp), kClosed * 10.0);
    EXPECT_NEAR(w.level, -10.0 + vw / awp, kClosed * 10.0);
    EXPECT_NEAR(w.cut.XI1, kPi * std::pow(din, 4) / 64.0, kClosed * 0.02);
    EXPECT_EQ(w.cut.XI2, w.cut.XI1);
    const Vec3& low = mb.end1[2] < mb.end2[2] ? mb.end1 : mb.end2;
    EXPECT_EQ(w.cut.XB, low[0]);
    EXPECT_EQ(w.cut.YF, low[1]);
  }
}

// Between the end faces (30 degrees, 40 %): the lower hoof and an oblique
// cylinder.  The waterplane is the ellipse of horizontal section
// pi Din^2 / (4 sin theta); the column's volume, centre and free-surface
// moments are those of the bore below its surface.  The record's volume
// word holds VI less the hoof, pi/8 Din^3 cot theta.
TEST(WaterColumn, ColumnBetweenTheEndFacesIsClosedForm) {
  for (double phi : {0.0, 130.0}) {
    const ColumnMember mb = inclined(30.0, phi);
    const WaterColumn w = tw::flood::water_column(mb, 40.0, kTolp, kRun);
    EXPECT_EQ(w.istat, 5);
    EXPECT_EQ(w.evaluations, 0);
    const double sn = std::sin(M_PI / 6.0), cot = std::cos(M_PI / 6.0) / sn;
    EXPECT_NEAR(w.cut.AWP, kPi * 0.76 * 0.76 / (4.0 * sn), kClosed * w.cut.AWP);
    EXPECT_NEAR(w.cut.VOL, w.vi - kPi / 8.0 * std::pow(0.76, 3) * cot, kClosed * w.vi);
    expect_integrated(mb, w, "azimuth " + std::to_string(phi));
  }
}

// The searched attitudes: the horizontal tube off its axis (1), the two end
// faces overlapping in height (2: 2 degrees), a column within the lower
// hoof (3, also where the faces overlap), and one reaching past the upper
// face's lowest point (6).  Each holds its volume to the tolerance and has
// the centre and waterplane of the bore below its surface.
TEST(WaterColumn, SearchedAttitudesHoldTheirVolume) {
  struct Case {
    const char* name;
    ColumnMember mb;
    double pfl;
    int istat;
  };
  const Case cases[] = {
      {"horizontal, 20 %", tube({1, 2, -5}, {1, 14, -5}), 20.0, 1},
      {"horizontal, 85 %", tube({1, 2, -5}, {13, 2, -5}), 85.0, 1},
      {"2 degrees, 50 %", inclined(2.0), 50.0, 2},
      {"2 degrees, 30 % downhill", inclined(-2.0, 45.0), 30.0, 2},
      {"30 degrees, 3 %", inclined(30.0), 3.0, 3},
      {"2 degrees, 1 %", inclined(2.0), 1.0, 3},
      {"30 degrees, 97 %", inclined(30.0, 200.0), 97.0, 6},
      {"2 degrees, 99 %", inclined(2.0), 99.0, 6},
  };
  for (const Case& c : cases) {
    const WaterColumn w = tw::flood::water_column(c.mb, c.pfl, kTolp, kRun);
    EXPECT_EQ(w.istat, c.istat) << c.name;
    EXPECT_GE(w.evaluations, 1) << c.name;
    EXPECT_LE(w.evaluations, 11) << c.name;
    EXPECT_LT(std::fabs(w.vw - w.cut.VOL) / w.vi, 0.01 * kTolp) << c.name;
    expect_integrated(c.mb, w, c.name);
  }
  // A tolerance of 100 % takes the first evaluation.
  EXPECT_EQ(tw::flood::water_column(inclined(2.0), 50.0, 100.0, kRun).evaluations, 1);
}

// From 99.9 % the member is full: its centre at mid-length, no waterplane.
TEST(WaterColumn, FullMemberIsCentredAtMidLength) {
  const WaterColumn w = tw::flood::water_column(inclined(30.0), double(99.9f), kTolp, kRun);
  EXPECT_EQ(w.istat, 8);
  EXPECT_NEAR(w.cut.ZB, -4.0 + 3.0, 1e-15);
  EXPECT_NEAR(w.cut.XB, 2.0 + 6.0 * std::cos(M_PI / 6.0), 1e-14);
  EXPECT_EQ(w.cut.AWP, 0.0);
  EXPECT_EQ(w.cut.VOL, w.vi);
  EXPECT_EQ(tw::flood::water_column(inclined(30.0), double(99.9f) * (1 - 1e-9), kTolp, kRun).istat, 6);
}

// ---- The loads' closed forms ----

// Rigid-body mass: A (a, alpha) is F = m (a + alpha x r) and M = r x F for
// any a, alpha; the matrix is symmetric.
TEST(WaterLoads, RigidBodyMassIsTheMassAtItsCentre) {
  const double m = 3.5e3;
  const Vec3 r = {1.5, -2.0, 0.7};
  const std::array<double, 36> a = tw::flood::rigid_body_mass(m, r);
  const double acc[6] = {0.3, -1.1, 2.0, 0.05, -0.2, 0.4};
  const double* al = acc + 3;
  const double f[3] = {m * (acc[0] + al[1] * r[2] - al[2] * r[1]), m * (acc[1] + al[2] * r[0] - al[0] * r[2]),
                       m * (acc[2] + al[0] * r[1] - al[1] * r[0])};
  const double want[6] = {f[0], f[1], f[2], r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2],
                          r[0] * f[1] - r[1] * f[0]};
  for (int i = 0; i < 6; ++i) {
    double got = 0.0;
    for (int j = 0; j < 6; ++j) got += a[std::size_t(i + 6 * j)] * acc[j];
    EXPECT_NEAR(got, want[i], 1e-12 * m * 10) << "row " << i + 1;
    for (int j = 0; j < 6; ++j) EXPECT_EQ(a[std::size_t(i + 6 * j)], a[std::size_t(j + 6 * i)]);
  }
}

// The waterplane of a horizontal member, a rectangle of width w and length
// L along azimuth phi: Ixx = L w (w^2 cos^2 + L^2 sin^2) / 12, Iyy with sin
// and cos exchanged, and the product -(integral of x y) = L w (w^2 - L^2) sin cos / 12.
TEST(WaterLoads, FreeSurfaceInGlobalAxes) {
  const double w = 0.7, len = 12.0, i1 = len * w * w * w / 12.0, i2 = w * len * len * len / 12.0;
  for (double phi : {0.0, 90.0, 30.0, 200.0}) {
    const double p = phi * M_PI / 180.0, c = std::cos(p), s = std::sin(p);
    const std::array<double, 3> g = tw::flood::free_surface_global(i1, i2, -len * c, -len * s);
    const double scale = i2;
    EXPECT_NEAR(g[0], len * w * (w * w * c * c + len * len * s * s) / 12.0, 1e-14 * scale) << phi;
    EXPECT_NEAR(g[1], len * w * (w * w * s * s + len * len * c * c) / 12.0, 1e-14 * scale) << phi;
    EXPECT_NEAR(g[2], len * w * (w * w - len * len) * s * c / 12.0, 1e-14 * scale) << phi;
  }
  const std::array<double, 3> vertical = tw::flood::free_surface_global(2.0, 3.0, 0.0, 0.0);
  EXPECT_EQ(vertical, (std::array<double, 3>{2.0, 3.0, 0.0}));
}

// ---- CFTUBE on a member of deck 13 ----

using namespace tw::test;

class Cftube : public FloodBench {
 protected:
  void SetUp() override {
    FloodBench::SetUp();
    CUTCOM.ANGTOL = double(0.14f);
  }
  /// Deck 13 with CARDS, and structure 1 placed at P (its reference point at the origin).
  void flood(const std::vector<std::string>& cards, const Vec3& p = {0.0, 0.0, 0.0}) {
    read(cards);
    for (int k = 1; k <= 3; ++k) STSCOM.STSPOS(k, 1) = p[std::size_t(k - 1)];
    for (int k = 1; k <= 3; ++k) {
      LSTCOM.STRAX1(k, 1) = k == 1;
      LSTCOM.STRAX2(k, 1) = k == 2;
      LSTCOM.STRAX3(k, 1) = k == 3;
    }
  }
  static int run(int e, int nfld = 1) {
    int istat = 0;
    CFTUBE(1, e, istat, nfld);
    return istat;
  }
  static double word(int k) { return HYDCOM.HYDBLK(k); }
};

// The 30 % member of 101-102 (vertical, D 0.8, t 0.02, L 12, flood water of
// RHOW) on a structure moved to P: weight FW = -0.3 g rho pi/4 Din^2 L at
// the column's centre, r = (0, 0, -10 + 1.8) from P, moments FW ry, -FW rx,
// FW rz; no buoyancy words; the surface pi Din^4 / 64 about both axes.
TEST_F(Cftube, VerticalMemberWeightAndMoments) {
  const Vec3 p = {3.0, -2.0, 1.0};
  flood({member("TUBE", {"1", "101", "102", "", "", "1"}, "30")}, p);
  EXPECT_EQ(run(flooded(1)), 4);
  const double din = 0.76, vi = kPi / 4 * din * din * 12.0;
  const double fw = -30.0 * double(0.01f) * vi * PHYCOM.GRAV * PHYCOM.RHOW;
  const double zb = -10.0 + 30.0 * double(0.01f) * 12.0 / 2.0;
  const double want[10] = {fw, 0, 0, fw * zb, 0, 0, 0, kPi * std::pow(din, 4) / 64, kPi * std::pow(din, 4) / 64, 0};
  for (int k = 1; k <= 10; ++k) EXPECT_NEAR(word(k), want[k - 1], kClosed * std::fabs(fw) * 10) << "word " << k;
  EXPECT_NEAR(CUTCOM.XB, p[0], kClosed);
  EXPECT_NEAR(CUTCOM.ZB, zb + p[2], kClosed * 10);
}

// A horizontal member along the azimuth of 103-104 moved by the structure:
// the structure turned 90 degrees about z puts it along y, so Ixx = I2 and
// Iyy = I1 of the column (the product 0); end values 0.5 and 1.0 cut it
// (103-104 is a model element), so the column is centred at the cut length's middle.
TEST_F(Cftube, FreeSurfaceTurnsWithTheStructure) {
  flood({member("TUBE", {"1", "103", "104", "", "", "2"}, "50")});
  // x -> y, y -> -x.
  for (int k = 1; k <= 3; ++k) {
    LSTCOM.STRAX1(k, 1) = k == 2;
    LSTCOM.STRAX2(k, 1) = -(k == 1);
    LSTCOM.STRAX3(k, 1) = k == 3;
  }
  EXPECT_EQ(run(flooded(1)), 1);
  const double din = 0.9, lc = 12.0 - 1.5;
  EXPECT_NEAR(CUTCOM.YB, 10.0 + 0.5 + lc / 2, 1e-12);
  EXPECT_NEAR(CUTCOM.XB, 0.0, 1e-12);
  const double i1 = lc * std::pow(din, 3) / 12.0, i2 = din * std::pow(lc, 3) / 12.0;
  EXPECT_NEAR(word(8), i2, 1e-6 * i2);
  EXPECT_NEAR(word(9), i1, 1e-6 * i1);
  EXPECT_NEAR(word(10), 0.0, 1e-12 * i2);
}

// Empty (below 0.01 %): state 7, no weight, the centre of CUTCOM as it was;
// from 99.9 % the state is 8 and the column sits at mid-length.
TEST_F(Cftube, EmptyAndFullMembers) {
  flood({member("TUBE", {"1", "101", "102", "", "", "1"}, "30")});
  const int e = flooded(1);
  const double tvol = FLOCOM.CFPROP(1, 1);
  CUTCOM.XB = 7.0;
  CUTCOM.ZB = -3.0;
  CUTCOM.AWP = 5.0;
  FLOCOM.RCFVAR(1, 1) = tvol * double(0.01f) / 100.0 * 0.999;
  EXPECT_EQ(run(e), 7);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(word(k), 0.0) << k;
  EXPECT_EQ(CUTCOM.XB, 7.0);
  EXPECT_EQ(CUTCOM.ZB, -3.0);
  EXPECT_EQ(CUTCOM.AWP, 0.0);
  FLOCOM.RCFVAR(1, 1) = tvol;
  EXPECT_EQ(run(e), 8);
  EXPECT_NEAR(CUTCOM.ZB, -4.0, 1e-12);
  EXPECT_NEAR(word(1), -100.0 * double(0.01f) * tvol * PHYCOM.GRAV * PHYCOM.RHOW, 1e-12 * tvol * 1e4);
  EXPECT_EQ(word(8), 0.0);
}

// A valved member and an ETUB member are not CFTUBE's: state, CUTCOM and
// HYDCOM stay as they were.
TEST_F(Cftube, OtherKindsAreLeftAlone) {
  flood({vtub({"1", "101", "102", "", "", "3"}, "30", "100"), member("ETUB", {"1", "103", "104", "", "", "2"}, "30")});
  for (int e : {flooded(1), flooded(2)}) {
    HYDCOM.HYDBLK(1) = 11.0;
    CUTCOM.VOL = 12.0;
    int istat = 5;
    CFTUBE(1, e, istat, 2);
    EXPECT_EQ(istat, 5) << e;
    EXPECT_EQ(HYDCOM.HYDBLK(1), 11.0) << e;
    EXPECT_EQ(CUTCOM.VOL, 12.0) << e;
  }
}

// With FLOD and VTFF, each member enters the water-column group (type 6) in
// the predictor until NFLD entries are made in the run: its end nodes' and
// its own user numbers, D and t; the jacket's tube entries keep their sections.
TEST_F(Cftube, WaterColumnGroupOfTheAnimation) {
  optflg(OPT_FLOD) = 1;
  optflg(OPT_VTFF) = 1;
  flood({member("TUBE", {"1", "101", "102", "", "", "1"}, "30"), member("TUBE", {"1", "103", "104", "", "", "2"}, "50")});
  VTFCOM.MSHPIP(1, 1) = 9.0;
  LSTCOM.NBACK = 1;
  run(flooded(1), 2);
  EXPECT_EQ(VTFCOM.MSHNEN(6), 0);
  LSTCOM.NBACK = 0;
  for (int pass = 0; pass < 3; ++pass) {
    run(flooded(1), 2);
    run(flooded(2), 2);
  }
  ASSERT_EQ(VTFCOM.MSHNEN(6), 2);
  const int nodes[2][2] = {{101, 102}, {103, 104}};
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(VTFCOM.MSHNOD(6, k, 1), nodes[k - 1][0]);
    EXPECT_EQ(VTFCOM.MSHNOD(6, k, 2), nodes[k - 1][1]);
    EXPECT_EQ(VTFCOM.MSHEID(6, k), ELMCOM.ELMNUM(flooded(k)));
  }
  EXPECT_EQ(VTFCOM.MSHFPP(1, 1), 0.8);
  EXPECT_EQ(VTFCOM.MSHFPP(2, 1), 1.0);
  EXPECT_EQ(VTFCOM.MSHFPP(2, 2), 0.05);
  EXPECT_EQ(VTFCOM.MSHPIP(1, 1), 9.0);
}

// The TRACE entry's first real is the tolerance in per cent, at most 100.
TEST_F(Cftube, TraceEntrySetsTheTolerance) {
  flood({member("TUBE", {"1", "103", "104", "", "", "2"}, "20")});
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "CFTUBE  ";
  TRCCOM.ITRACE(1, 1) = 3;
  TRCCOM.RTRACE(1, 1) = 500.0;
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [this] { run(flooded(1)); });
  const std::vector<double> v = tw::test::numbers_after(lines, " PFL VI VW LEVEL TOLP EVALS");
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[4], 100.0);
  EXPECT_EQ(v[5], 1.0);
}

}  // namespace
