// Plate elements against the closed forms of hydrostatics: the pressure
// force on a flat panel, its centre of pressure, Archimedes on a closed box
// of plates (whole, and as a half mirrored by the symmetry halves), and the
// dynamic pressure of a long wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "framework/units.h"
#include "hydro/dump_tables.h"
#include "hydro/element_dump.h"
#include "hydro/plate.h"
#include "launch/launch.h"
#include "launch/launch_fixture.h"
#include "support/panel_model.h"
#include "support/run_dir.h"
#include "support/unit_files.h"

namespace {

using tw::test::P3;

// The single-precision 1/6 of the midpoint rule carries 2e-7.
constexpr double kRuleRel = 1e-6;

class Plate : public tw::test::LaunchTest {
 protected:
  tw::test::PanelModel model;

  void SetUp() override {
    LaunchTest::SetUp();
    const double inr[6] = {1, 0, 0, 1, 0, 1};
    place(1, 1.0, inr);
    STSCOM.HYDFAC(1) = 1.0;
  }
  double rhog() const { return PHYCOM.RHOW * PHYCOM.GRAV; }

  // HLPPPL of element IEL for the half (IY, IX); ISTAT returned.
  static int load(int iel, int iy = 1, int ix = 1, int is = 1) {
    int istat = 0;
    double zmax = 0.0, zmin = 0.0;
    HLPPPL(is, iel, istat, zmax, zmin, iy, ix);
    return istat;
  }
  static std::vector<double> hstf() { return {FRCCOM.HSTF.data(), FRCCOM.HSTF.data() + 6}; }
};

struct Horizontal {
  const char* name;
  bool down;       ///< corners anticlockwise seen from above: the water above pushes down
  double hyd;      ///< hydrostatic factor of structure 1
  int is;          ///< structure (4: the rocker system, never factored)
};

class HorizontalPlate : public Plate, public ::testing::WithParamInterface<Horizontal> {};

TEST_P(HorizontalPlate, GetsRhoGDepthArea) {
  // A submerged horizontal triangle of area A at depth d: rho g d A, its
  // direction set by the corner order, times the factor for a body.
  const Horizontal c = GetParam();
  const double d = 2.5, area = 3.0;
  STSCOM.HYDFAC(1) = c.hyd;
  for (int i = 1; i <= 3; ++i) ROKCOM.ROKMAT(i, i) = 1.0;
  const P3 a{1, 1, -d}, b{3, 1, -d}, e{1, 4, -d};
  const int iel = c.down ? model.element(ELT_TPPL, {a, b, e}) : model.element(ELT_TPPL, {a, e, b});
  EXPECT_EQ(load(iel, 1, 1, c.is), 8);
  const double f = rhog() * d * area * (c.is == 4 ? 1.0 : c.hyd);
  EXPECT_NEAR(ELMWRK.HSTL()(3), c.down ? -f : f, kRuleRel * f);
  EXPECT_NEAR(ELMWRK.HSTL()(1), 0.0, 1e-9 * f);
  EXPECT_NEAR(ELMWRK.HSTL()(2), 0.0, 1e-9 * f);
  // It acts at the centroid (5/3, 2): about the structure's position (the origin) Mx = y Fz, My = -x Fz.
  EXPECT_NEAR(ELMWRK.HSTL()(4), 2.0 * ELMWRK.HSTL()(3), kRuleRel * f);
  EXPECT_NEAR(ELMWRK.HSTL()(5), -5.0 / 3.0 * ELMWRK.HSTL()(3), kRuleRel * f);
  EXPECT_EQ(hstf(), std::vector<double>(ELMWRK.HSTL().data(), ELMWRK.HSTL().data() + 6));
  // P1, the first corner, stays in RCG; no wave, no dynamic part.
  EXPECT_EQ(ELMWRK.RCG(1), 1.0);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(STFWRK.FRKF(k), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HorizontalPlate,
                         ::testing::Values(Horizontal{"Down", true, 1.0, 1}, Horizontal{"Up", false, 1.0, 1},
                                           Horizontal{"Factored", true, 0.5, 1},
                                           Horizontal{"Rocker", false, 0.5, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Plate, HorizontalForceInTheTraces) {
  // Level 2 of HLPPPL prints the plate's HSTL (1PE15.7: eight digits); an
  // entry whose second integer names another element traces nothing of it.
  // The structure's sum follows in the SUMFAM trace (1P,6D12.4).
  tw::test::RunDir dir{"hlpppl"};
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NTRC, dir / "trace.txt"), 0);
  const double d = 4.0, area = 0.5, f = rhog() * d * area;
  const int iel = model.element(ELT_TPPL, {{0, 0, -d}, {1, 0, -d}, {0, 1, -d}});
  trace("HLPPPL  ", {2, iel + 1});
  trace("SUMFAM  ", {2});
  load(iel);
  TRCCOM.ITRACE(2, 1) = iel;
  ZERACC();
  load(iel);
  SUMFAM(1, 1);
  tw::units::close_all();
  const auto lines = tw::test::read_lines(dir / "trace.txt");
  const auto v = tw::test::numbers_after(lines, " HSTL  ");
  ASSERT_EQ(v.size(), 6u);
  EXPECT_NEAR(v[2], -f, kRuleRel * f);
  EXPECT_EQ(tw::test::count_lines_with(lines, " *HLPPPL  *"), 1);
  EXPECT_EQ(tw::test::count_lines_with(lines, " FRKL  "), 1);
  ASSERT_EQ(tw::test::count_lines_with(lines, " HSTF  "), 1);  // HLPPPL's own at level 3 only
  std::string sum = lines[tw::test::find_line(lines, " HSTF  ")];
  std::replace(sum.begin(), sum.end(), 'D', 'E');
  std::istringstream in(sum.substr(7));
  std::vector<double> hstf;
  for (double x = 0.0; in >> x;) hstf.push_back(x);
  ASSERT_EQ(hstf.size(), 6u);
  EXPECT_NEAR(hstf[2], -f, 1e-4 * f);
}

TEST_F(Plate, VerticalSquareWithItsTopEdgeAtTheSurface) {
  // A 1 x 1 plate from z = -1 to 0 facing -y: rho g / 2 along +y at two
  // thirds of its depth and mid-width.  Its top corners are on the surface
  // and count as dry: triangle 1 (corners 1 2 3) has corner 3 dry (state 6),
  // triangle 2 (1 3 4) only corner 1 wet (state 1), which is returned.
  const int iel = model.element(ELT_QPPL, {{0, 0, -1}, {1, 0, -1}, {1, 0, 0}, {0, 0, 0}});
  EXPECT_EQ(load(iel), 1);
  const double f = 0.5 * rhog();
  const auto h = ELMWRK.HSTL();
  EXPECT_NEAR(h(2), f, 5e-6 * f);
  EXPECT_NEAR(h(1), 0.0, 1e-9 * f);
  EXPECT_NEAR(h(3), 0.0, 1e-9 * f);
  EXPECT_NEAR(-h(4) / h(2), -2.0 / 3.0, 5e-6);  // Mx = -z Fy
  EXPECT_NEAR(h(6) / h(2), 0.5, 5e-6);          // Mz = x Fy
}

TEST_F(Plate, CornersOnTheSurfaceCountAsDry) {
  // Corner 1 on the surface, the others above: dry, nothing added; with
  // the others below, corner 1 is the one dry corner (state 4) and the
  // water above the plate (facing up) pushes it down.
  for (int k = 1; k <= 6; ++k) FRCCOM.HSTF(k) = 7.0;
  const int up = model.element(ELT_TPPL, {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}});
  double zmax = -5.0, zmin = -5.0;
  int istat = 0;
  HLPPPL(1, up, istat, zmax, zmin, 1, 1);
  EXPECT_EQ(istat, 7);
  EXPECT_EQ(zmax, 1.0);
  EXPECT_EQ(zmin, -5.0);
  EXPECT_EQ(hstf(), std::vector<double>(6, 7.0));
  const int down = model.element(ELT_TPPL, {{0, 0, 0}, {1, 0, -1}, {0, 1, -1}});
  EXPECT_EQ(load(down), 4);
  EXPECT_LT(ELMWRK.HSTL()(3), 0.0);
}

TEST_F(Plate, QuadrilateralWithItsSecondTriangleDry) {
  // Corners 1 and 3 on the surface, 2 below, 4 above: triangle (1 2 3) is
  // wet but for its surface corners (state 2), (1 3 4) dry.  The plate
  // returns 7 and carries the first triangle's load, that of the triangle
  // plate (1 2 3).
  const P3 c1{0, 0, 0}, c2{2, 0, -1.5}, c3{2, 2, 0}, c4{0, 2, 1.5};
  const int tppl = model.element(ELT_TPPL, {c1, c2, c3});
  const int qppl = model.element(ELT_QPPL, {c1, c2, c3, c4});
  EXPECT_EQ(load(tppl), 2);
  const auto first = std::vector<double>(ELMWRK.HSTL().data(), ELMWRK.HSTL().data() + 6);
  EXPECT_NE(first[2], 0.0);
  EXPECT_EQ(load(qppl), 7);
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(ELMWRK.HSTL()(k), first[k - 1], 1e-12 * std::abs(first[2])) << k;
}

TEST_F(Plate, OneMirrorKeepsTheForceOnTheOuterSide) {
  // A submerged plate on the side y = +1 facing out: the water pushes it
  // toward -y.  Its mirror in y (IHALFY 2) lies on y = -1 and is pushed
  // toward +y; mirrored in x alone it stays on y = +1 facing out; mirrored
  // in both (a half turn about z) it lies on y = -1 facing -y.
  const int iel = model.element(ELT_QPPL, {{0, 1, -2}, {0, 1, -1}, {1, 1, -1}, {1, 1, -2}});
  const double f = rhog() * 1.5;
  struct {
    int iy, ix;
    double fy, y;
  } cases[] = {{1, 1, -f, 1.0}, {2, 1, f, -1.0}, {1, 2, -f, 1.0}, {2, 2, f, -1.0}};
  for (const auto& c : cases) {
    EXPECT_EQ(load(iel, c.iy, c.ix), 8);
    EXPECT_NEAR(ELMWRK.HSTL()(2), c.fy, kRuleRel * f) << c.iy << c.ix;
    EXPECT_EQ(ELMWRK.XN(2), c.y);
  }
}

// Reference for a box rolled by THETA about its x axis and yawed: the part
// below z = 0 is the box's (y, z) section cut by zc + y sin(theta) + z
// cos(theta) < 0, extruded along x.  The section is clipped as a polygon.
struct Section {
  double area = 0.0, y = 0.0, z = 0.0;
};
Section wet_section(double b, double c, double zc, double theta) {
  std::vector<std::array<double, 2>> poly{{-b, -c}, {b, -c}, {b, c}, {-b, c}}, out;
  auto height = [&](const std::array<double, 2>& p) { return zc + p[0] * std::sin(theta) + p[1] * std::cos(theta); };
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto& p = poly[i];
    const auto& q = poly[(i + 1) % poly.size()];
    const double hp = height(p), hq = height(q);
    if (hp < 0) out.push_back(p);
    if ((hp < 0) != (hq < 0)) {
      const double t = hp / (hp - hq);
      out.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])});
    }
  }
  Section s;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto& p = out[i];
    const auto& q = out[(i + 1) % out.size()];
    const double cr = p[0] * q[1] - q[0] * p[1];
    s.area += 0.5 * cr;
    s.y += (p[0] + q[0]) * cr / 6.0;
    s.z += (p[1] + q[1]) * cr / 6.0;
  }
  s.y /= s.area;
  s.z /= s.area;
  return s;
}

class ClosedBox : public Plate {
 protected:
  static constexpr double kA = 3.0, kB = 2.0, kC = 1.5, kRoll = 0.3, kYaw = 0.5, kZc = -0.4;
  const P3 g_{5.0, -2.0, kZc};

  void SetUp() override {
    Plate::SetUp();
    const double inr[6] = {1, 0, 0, 1, 0, 1}, ang[3] = {kRoll, 0.0, kYaw};
    place(1, 1.0, inr, ang);
    for (int c = 1; c <= 3; ++c) STSCOM.STSPOS(c, 1) = g_[c - 1];
  }
  // Sums HSTF over ELEMENTS and the halves given.
  static void load_all(const std::vector<int>& elements, int halves_y) {
    FRCCOM.HSTF.fill(0.0);
    for (int iy = 1; iy <= halves_y; ++iy)
      for (int iel : elements) load(iel, iy, 1);
  }
  void expect_archimedes() const {
    const Section s = wet_section(kB, kC, kZc, kRoll);
    const double vol = 2.0 * kA * s.area, f = rhog() * vol;
    // Centre of buoyancy from G, turned by the roll, then the yaw.
    const double yr = s.y * std::cos(kRoll) - s.z * std::sin(kRoll);
    const double zr = s.y * std::sin(kRoll) + s.z * std::cos(kRoll);
    const double r[3] = {-yr * std::sin(kYaw), yr * std::cos(kYaw), zr};
    EXPECT_NEAR(FRCCOM.HSTF(1), 0.0, kRuleRel * f);
    EXPECT_NEAR(FRCCOM.HSTF(2), 0.0, kRuleRel * f);
    EXPECT_NEAR(FRCCOM.HSTF(3), f, kRuleRel * f);
    // (B - G) x (0, 0, F) = (r_y F, -r_x F, 0).
    const double arm = std::hypot(r[0], r[1]) + 1.0;
    EXPECT_NEAR(FRCCOM.HSTF(4), r[1] * f, kRuleRel * arm * f);
    EXPECT_NEAR(FRCCOM.HSTF(5), -r[0] * f, kRuleRel * arm * f);
    EXPECT_NEAR(FRCCOM.HSTF(6), 0.0, kRuleRel * arm * f);
  }
};

TEST_F(ClosedBox, DisplacesItsSubmergedVolumeAtItsCentreOfBuoyancy) {
  std::vector<int> faces;
  tw::test::box_faces({0, 0, 0}, {kA, kB, kC}, [&](int, int, const std::array<P3, 4>& q) {
    faces.push_back(model.element(ELT_QPPL, {q[0], q[1], q[2], q[3]}));
  });
  load_all(faces, 1);
  expect_archimedes();
}

TEST_F(ClosedBox, HalfBoxMirroredInY) {
  // The half y >= 0 without its face on the plane of symmetry; the second
  // half index mirrors it into the other half.
  std::vector<int> faces;
  tw::test::box_faces({0, 0.5 * kB, 0}, {kA, 0.5 * kB, kC}, [&](int axis, int sign, const std::array<P3, 4>& q) {
    if (axis == 1 && sign < 0) return;
    faces.push_back(model.element(ELT_QPPL, {q[0], q[1], q[2], q[3]}));
  });
  load_all(faces, 2);
  expect_archimedes();
}

TEST_F(Plate, DynamicPressureOfALongWave) {
  // A deep-water wave of amplitude a and number k at its crest over a small
  // submerged horizontal plate at depth d: the dynamic pressure rho g a
  // e^(-kd) pushes down on the plate facing up, the still water rho g d.
  const double a = 0.5, period = 8.0, d = 5.0, s = 0.2;
  const double k = 4.0 * M_PI * M_PI / (PHYCOM.GRAV * period * period);
  WAVCOM.NWAVE = 1;
  WAVCOM.WAVAMP(1) = a;
  WAVCOM.WAVPRD(1) = period;
  WAVCOM.WAVFRQ(1) = 2.0 * M_PI / period;
  WAVCOM.WAVNUM(1) = k;
  WAVCOM.WAVLEN(1) = 2.0 * M_PI / k;
  const int iel = model.element(ELT_QPPL, {{-s / 2, -s / 2, -d}, {s / 2, -s / 2, -d}, {s / 2, s / 2, -d}, {-s / 2, s / 2, -d}});
  EXPECT_EQ(load(iel), 8);
  const double area = s * s, pd = rhog() * a * std::exp(-k * d);
  EXPECT_NEAR(FRCWRK.FRKL(3), -pd * area, 1e-4 * pd * area);
  EXPECT_NEAR(STFWRK.FRKF(3), FRCWRK.FRKL(3), 1e-12);
  EXPECT_NEAR(ELMWRK.HSTL()(3), -rhog() * d * area, kRuleRel * rhog() * d * area);
}

TEST_F(Plate, DryPlateAfterAWetTubeDumpsNoDragSlamOrAddedMass) {
  // The work area as a wet tube left it; then a dry plate and its DUMP.
  tw::test::RunDir dir{"plate_dump"};
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NPRT, dir / "print.txt"), 0);
  TIMCOM.IPGFST = 1;
  trace("DUMP    ", {0});
  ELMWRK.ELMFRC.fill(3.0);
  ELMWRK.ADDG.fill(2.0);
  FRCWRK.ADDL.fill(1.0);
  ELMWRK.VEL1.fill(4.0);
  const int iel = model.element(ELT_TPPL, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
  EXPECT_EQ(load(iel), 7);
  DUMP(iel, 1, 7);
  tw::units::close_all();
  const auto lines = tw::test::read_lines(dir / "print.txt");
  tw::test::expect_zero_load_tables(lines);
  const auto vel = tw::test::find_line(lines, "VELOCITY(LOC ORGN)");
  ASSERT_NE(vel, std::string::npos);
  EXPECT_EQ(lines[vel].find("4.00E+00"), std::string::npos) << lines[vel];
}

}  // namespace
