// Spheres, point buoys, triangles and discs through the rigid-body machine
// of a launch pass: the element calls in the order of the launch step
// (hydrostatics; unless dry kinematics, Morison loads and the summation;
// a buoy sums its own loads), then SUMFAM and the equations, so that
// Archimedes for a floating sphere and the sums the SUMFAM trace shows can
// be checked without a whole job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/eqmcom.h"
#include "common/frccom.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "hydro/disc.h"
#include "hydro/element_sum.h"
#include "hydro/sphere.h"
#include "hydro/triangle.h"
#include "hydro/tube_kinematics.h"
#include "launch/launch.h"
#include "launch_fixture.h"
#include "main/utilities.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"
#include "support/panel_model.h"
#include "support/run_dir.h"
#include "support/unit_files.h"

namespace {

using tw::test::P3;

class PointBodies : public tw::test::LaunchTest {
 protected:
  static constexpr double kDiam = 4.0, kR = 0.5 * kDiam, kCd = 0.5, kCa = 1.0;
  tw::test::PanelModel model;
  std::vector<int> elements;

  void SetUp() override {
    LaunchTest::SetUp();
    free_structure();
  }

  // Structure 1 of mass M with its centre of gravity at G (model and global
  // axes alike at the start), the factors 1.
  void body(double m, const P3& g) {
    const double i0 = 0.4 * m * kR * kR;
    const double inr[6] = {i0, 0, 0, i0, 0, i0};
    place(1, m, inr);
    for (int c = 1; c <= 3; ++c) STSCOM.STSREF(c, 1) = STSCOM.STSPOS(c, 1) = g[c - 1];
    STSCOM.HYDFAC(1) = STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 1.0;
  }
  int sphere(const P3& c) {
    const int g = model.geometry(kCd, kCa);
    GEOCOM.GEOPAR(g, 1) = kDiam;
    elements.push_back(model.element(ELT_SPHE, {c}, g));
    STSCOM.NELSTR(1) = STSCOM.NELSTR(4) = model.elements;
    return elements.back();
  }
  int buoy(const P3& c, double b) {
    elements.push_back(model.element(ELT_PBOY, {c}));
    ELMCOM.ELMTOP(4, elements.back()) = elements.back();
    MATCOM.MATVAL(elements.back()) = b;
    return elements.back();
  }
  int tria(const P3& a, const P3& b, const P3& c) {
    elements.push_back(model.element(ELT_TRIA, {a, b, c}, model.geometry(kCd, kCa)));
    return elements.back();
  }
  int disc(const P3& a, const P3& b) {
    const int g = model.geometry(kCd, kCa);
    GEOCOM.GEOPAR(g, 1) = kDiam;
    elements.push_back(model.element(ELT_DISC, {a, b}, g));
    STSCOM.NELSTR(1) = STSCOM.NELSTR(4) = model.elements;
    return elements.back();
  }

  // The element loads of structure 1 in the order of the launch step.
  void element_loads() {
    double zmax = STSCOM.STSPOS(3, 1), zmin = zmax;
    for (int iel : elements) {
      int istat = 0;
      switch (ELMCOM.ELMTOP(6, iel)) {
        case ELT_PBOY: HLPBOY(1, iel, istat, zmax, zmin); break;
        case ELT_SPHE:
          HLSPHE(1, iel, istat, zmax, zmin);
          if (istat == 7) break;
          CLSPHE(1);
          DASPHE(1, iel, istat);
          SSGNRL(1, iel);
          break;
        case ELT_TRIA:
          HLTRIA(1, iel, istat, zmax, zmin);
          if (istat == 7) break;
          CLTRIA(1);
          DATRIA(1, iel, istat);
          SSGNRL(1, iel);
          break;
        case ELT_DISC:
          HLDISC(1, iel, istat, zmax, zmin);
          if (istat == 7) break;
          CLTBDC(1, iel);
          DADISC(1, iel, istat);
          SSGNRL(1, iel);
          break;
        default: break;
      }
    }
  }

  // One pass's sums: the element loads, then SUMFAM.
  void sums() {
    EQMCOM.STRLHS.fill(0.0);
    ZERDBL(SOLCOM.TOTF.view(), 18);
    ZERFRC();
    ZERACC();
    element_loads();
    SUMFAM(1, 1);
  }

  // One step: a predictor and a corrector pass.
  void step() {
    one_body_step([this] { element_loads(); });
  }

  // The vertical force of the SUMFAM trace's " HSTF  " line (1P,6D12.4).
  static double traced_hstf_z(const std::vector<std::string>& lines) {
    std::string sum = lines.at(tw::test::find_line(lines, " HSTF  "));
    std::replace(sum.begin(), sum.end(), 'D', 'E');
    std::istringstream in(sum.substr(7));
    std::vector<double> v;
    for (double x = 0.0; in >> x;) v.push_back(x);
    return v.size() == 6 ? v[2] : 0.0;
  }
};

TEST_F(PointBodies, FloatingSphereStaysAtItsArchimedesDraft) {
  // A sphere with a point mass making the weight that of the water its cap
  // of height h displaces, rho pi h^2 (R - h / 3), floats at the draft h;
  // started there it stays.  The stored PI of the cap and the true one of
  // the mass differ by 2e-7: the draft moves by that share of V / A_wp.
  for (double h : {0.6 * kR, kR, 1.7 * kR}) {
    SetUp();
    model = {};
    elements.clear();
    const double m = PHYCOM.RHOW * M_PI * h * h * (kR - h / 3.0);
    const double zc = kR - h;  // the centre above the surface
    body(m, {0.0, 0.0, zc});
    sphere({0.0, 0.0, zc});
    LSTCOM.DT.fill(0.05);
    for (int i = 0; i < 100; ++i) step();
    const double awp = M_PI * (kR * kR - zc * zc), bound = 1e-6 * m / PHYCOM.RHOW / awp + 1e-9;
    EXPECT_NEAR(STSCOM.STSPOS(3, 1), zc, bound) << h;
    EXPECT_NEAR(FRCCOM.HSTF(3), m * PHYCOM.GRAV, 1e-6 * m * PHYCOM.GRAV) << h;
  }
}

TEST_F(PointBodies, SubmergedSphereBuoyancyInTheSumfamTrace) {
  // Wholly submerged: rho g pi D^3 / 6 in HSTF (the stored PI and 1/6 within
  // 1e-6), shown by the SUMFAM trace (four decimals); with its centre on
  // the surface half of it.
  const double full = PHYCOM.RHOW * PHYCOM.GRAV * M_PI * kDiam * kDiam * kDiam / 6.0;
  for (double zc : {-10.0, 0.0}) {
    SetUp();
    model = {};
    elements.clear();
    tw::test::RunDir dir{zc < 0.0 ? "sphere_sumfam_wet" : "sphere_sumfam_half"};
    ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NTRC, dir / "trace.txt"), 0);
    trace("SUMFAM  ", {2});
    body(1.0e5, {0.0, 0.0, zc + 1.0});
    sphere({0.0, 0.0, zc});
    sums();
    tw::units::close_all();
    const double want = zc < 0.0 ? full : 0.5 * full;
    EXPECT_NEAR(FRCCOM.HSTF(3), want, 1e-6 * want);
    EXPECT_NEAR(traced_hstf_z(tw::test::read_lines(dir / "trace.txt")), want, 1e-4 * want);
  }
}

TEST_F(PointBodies, PointBuoyAtTheSurfaceLiftsItsStructure) {
  // A PBOY of buoyancy B on the surface counts as submerged: GRAV B in the
  // sums, and its moment about the structure's position.
  tw::test::RunDir dir{"pboy_sumfam"};
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NTRC, dir / "trace.txt"), 0);
  trace("SUMFAM  ", {2});
  const double b = 2.0e4;
  body(5.0e4, {0.0, 0.0, 2.0});
  buoy({3.0, 0.0, 0.0}, b);
  sums();
  tw::units::close_all();
  const double f = PHYCOM.GRAV * b;
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(3), f);
  EXPECT_DOUBLE_EQ(FRCCOM.HSTF(5), -3.0 * f);
  EXPECT_NEAR(traced_hstf_z(tw::test::read_lines(dir / "trace.txt")), f, 1e-4 * f);
}

TEST_F(PointBodies, MudMatAndDiscInACurrent) {
  // A horizontal triangle of side L at depth, a vertical disc facing the
  // current: at rest in a current U along x the disc carries rho CD / 4 pi
  // R^2 U^2 along x and the mat nothing (the flow runs in its plane); with
  // the body heaving down at W the mat carries rho CD / 2 (sqrt 3 / 4) L^2
  // W^2 upwards besides.
  const double l = 3.0, u = 0.7, w = 0.4;
  body(1.0e6, {0.0, 0.0, -5.0});
  tria({0, 0, -12}, {l, 0, -12}, {0.5 * l, std::sqrt(3.0) / 2.0 * l, -12});
  disc({5, 0, -6}, {5.1, 0, -6});
  STSCOM.UCURX = u;
  sums();
  const double disc_drag = 0.25 * PHYCOM.RHOW * kCd * M_PI * kR * kR * u * u;
  EXPECT_NEAR(FRCCOM.DRGF(1), disc_drag, 1e-6 * disc_drag);
  EXPECT_NEAR(FRCCOM.DRGF(3), 0.0, 1e-9 * disc_drag);

  STSCOM.STSVEL(3, 1) = -w;
  sums();
  const double mat_drag = 0.5 * PHYCOM.RHOW * kCd * std::sqrt(3.0) / 4.0 * l * l * w * w;
  EXPECT_NEAR(FRCCOM.DRGF(3), mat_drag, 1e-9 * mat_drag);
  EXPECT_NEAR(FRCCOM.DRGF(1), disc_drag, 1e-6 * disc_drag);
  // The mat's heave added mass, 0.25 x 0.58 pi rho CA L^3 / 4, about its
  // centroid; the disc's along x, 4/3 CA rho R^3.
  const double mat_mass = 0.25 * 0.58 * M_PI * PHYCOM.RHOW * kCa * l * l * l / 4.0;
  const double disc_mass = 4.0 / 3.0 * kCa * PHYCOM.RHOW * kR * kR * kR;
  EXPECT_NEAR(HYDCOM.ADDM(3, 3), mat_mass, 1e-6 * mat_mass);
  EXPECT_NEAR(HYDCOM.ADDM(1, 1), disc_mass, 1e-6 * disc_mass);
}

}  // namespace
