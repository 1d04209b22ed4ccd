// Element loads of the load-output pass: the element-load records of point
// masses, spheres, triangles, discs and point buoys against closed forms
// (weight, Euler's equations, statics), and their node loads in the loads
// file.
#include "output/element_loads.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/lcscom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "hydro/tube_loads.h"
#include "support/interface_records.h"
#include "support/load_output_fixture.h"
#include "support/run_dir.h"

namespace {

using V3 = std::array<double, 3>;
using M3 = std::array<std::array<double, 3>, 3>;  // [row][column]
constexpr int kLoads = 24;

V3 cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V3 mul(const M3& m, const V3& v) {
  V3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i] += m[i][j] * v[j];
  return r;
}
M3 mul(const M3& a, const M3& b) {
  M3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}
M3 transpose(const M3& a) {
  M3 t{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i][j] = a[j][i];
  return t;
}

class ElementLoads : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"element_loads"};
  void SetUp() override {
    tw::reset_all_areas();
    tw::test::unrotated_jacket_with_load_unit();
    STSCOM.NSTRUC = 2;
    STSCOM.NELSTR(1) = 5;
    STSCOM.NELSTR(2) = 1;
    LCSCOM.ILCASE = 1;
    optflg(OPT_LDOP) = -1;
    optflg(OPT_FORM) = 1;
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(kLoads, (dir / "loads.fem").string(), mode), 0);
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }
  static void node(int n, double x, double y, double z) {
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
  }
  // Element E of type CODE on nodes N1-N3 with material M and geometry G.
  static void element(int e, int n1, int n2, int n3, int m, int g) {
    ELMCOM.ELMTOP(1, e) = n1;
    ELMCOM.ELMTOP(2, e) = n2;
    ELMCOM.ELMTOP(3, e) = n3;
    ELMCOM.ELMTOP(4, e) = m;
    ELMCOM.ELMTOP(5, e) = g;
  }
  static std::vector<EldRec> records() {
    std::vector<EldRec> out;
    EXPECT_EQ(tw::units::rewind(UNITCOM.NSD13), 0);
    EldRec r;
    while (read_eldrec(UNITCOM.NSD13, r) == 0) out.push_back(r);
    return out;
  }
  std::vector<tw::test::InterfaceRecord> loads() {
    tw::units::close(kLoads);
    return tw::test::read_formatted_records(dir.lines("loads.fem"));
  }
  static void expect_identity_t(const EldRec& r) {
    for (int i = 0; i < 9; ++i) EXPECT_EQ(r.vals[std::size_t(24 + i)], i % 4 == 0 ? 1.0 : 0.0) << i;
  }
};

// ---- Point masses ----

class PointMass : public ElementLoads {
 protected:
  static constexpr double kMass = 2500.0;
  // The inertia in structure axes, not principal.
  const M3 inertia = {{{400.0, -30.0, 20.0}, {-30.0, 500.0, -10.0}, {20.0, -10.0, 600.0}}};
  void SetUp() override {
    ElementLoads::SetUp();
    node(1, 4.0, -2.0, 3.0);
    for (int i = 1; i <= 3; ++i) STSCOM.STSPOS(i, 1) = STSCOM.STSREF(i, 1) = (i == 1 ? 4.0 : i == 2 ? -2.0 : 3.0);
    element(1, 1, 0, 0, 1, 1);
    MATCOM.MATVAL(1) = kMass;
    const double p[6] = {inertia[0][0], inertia[0][1], inertia[0][2], inertia[1][1], inertia[1][2], inertia[2][2]};
    for (int k = 1; k <= 6; ++k) GEOCOM.GEOPAR(1, k) = p[k - 1];
  }
};

TEST_F(PointMass, AtRestCarriesItsWeight) {
  LDPMAS(1, 1);
  const auto r = records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].head, (std::array<int, 5>{1, 9, 1, 0, 0}));
  const double w = kMass * PHYCOM.GRAV;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r[0].vals[std::size_t(i)], i == 2 ? -w : 0.0) << i;
  expect_identity_t(r[0]);
  const auto f = loads();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].values, (std::vector<float>{1, 1, 0, 0, 1, 6, 0, 0, float(-w), 0, 0, 0}));
}

TEST_F(PointMass, SpinningAboutANonPrincipalAxisNeedsTheEulerMoment) {
  // Constant spin w: no angular acceleration, the node at the centre of
  // gravity, so the only load besides the weight is -w x (Ig w); in a
  // jacket yawed by psi the global inertia is Rz I Rz^T.
  const V3 w = {0.3, -0.2, 0.5};
  for (double psi : {0.0, 0.7, 3.14159265358979 / 2}) {
    SCOPED_TRACE(psi);
    STSCOM.STSPOS(6, 1) = psi;
    for (int i = 0; i < 3; ++i) STSCOM.STSVEL(4 + i, 1) = w[std::size_t(i)];
    const M3 rz = {{{std::cos(psi), -std::sin(psi), 0.0}, {std::sin(psi), std::cos(psi), 0.0}, {0.0, 0.0, 1.0}}};
    const M3 ig = mul(rz, mul(inertia, transpose(rz)));
    const V3 euler = cross(w, mul(ig, w));
    ASSERT_EQ(tw::units::rewind(UNITCOM.NSD13), 0);
    LDPMAS(1, 1);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].vals[2], -kMass * PHYCOM.GRAV, 1e-9);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[0].vals[std::size_t(3 + i)], -euler[std::size_t(i)], 1e-10) << i;
  }
}

TEST_F(PointMass, AcceleratedAwayFromTheCentreOfGravity) {
  // A node 2 m out along x on a structure with angular acceleration about
  // z and linear acceleration in y: a = a0 + alpha x r, moment -I alpha.
  node(1, 6.0, -2.0, 3.0);
  STSCOM.STSACC(2, 1) = 0.5;
  STSCOM.STSACC(6, 1) = 0.1;
  LDPMAS(1, 1);
  const auto r = records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(r[0].vals[0], 0.0, 1e-12);
  EXPECT_NEAR(r[0].vals[1], -kMass * (0.5 + 0.1 * 2.0), 1e-9);
  EXPECT_NEAR(r[0].vals[3], -inertia[0][2] * 0.1, 1e-12);
  EXPECT_NEAR(r[0].vals[4], -inertia[1][2] * 0.1, 1e-12);
  EXPECT_NEAR(r[0].vals[5], -inertia[2][2] * 0.1, 1e-12);
}

TEST_F(PointMass, SelectionAndOtherStructures) {
  ELMCOM.LDANY = 1;  // element 1 without the LOAD key
  LDPMAS(1, 1);
  ELMCOM.LDANY = 0;
  LDPMAS(2, 1);  // the first barge: only the jacket yields loads
  EXPECT_TRUE(records().empty());
  EXPECT_TRUE(loads().empty());
}

// ---- Spheres ----

TEST_F(ElementLoads, DrySolidSphereCarriesItsWeightAndInertia) {
  node(1, 0.0, 0.0, 5.0);
  element(1, 1, 0, 0, 1, 1);
  MATCOM.MATVAL(1) = 7850.0;
  GEOCOM.GEOPAR(1, 1) = 1.0;
  GEOCOM.GEOPAR(1, 2) = 0.5;  // solid
  STSCOM.STSPOS(3, 1) = 5.0;
  STSCOM.STSREF(3, 1) = 5.0;
  STSCOM.STSACC(6, 1) = 2.0;  // angular acceleration about z at the sphere's centre
  for (int i = 1; i <= 3; ++i) ELMWRK.TLOC(i, 4 - i) = 1.0;  // stale axes of an earlier element: not used when dry
  ELMWRK.HSTL()(3) = 1.0e6;                                     // nor its loads
  LDSPHE(1, 1, 7);
  const auto r = records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].head[1], 7);
  const double m = 7850.0 * PHYCOM.PI / 6.0, j = m / 10.0;
  const double expect[6] = {0.0, 0.0, -m * PHYCOM.GRAV, 0.0, 0.0, -j * 2.0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(r[0].vals[std::size_t(i)], expect[i], 1e-9 * m) << i;
    EXPECT_NEAR(r[0].vals[std::size_t(6 + i)], expect[i], 1e-9 * m) << "F2, the inertia and weight " << i;
  }
  expect_identity_t(r[0]);
}

TEST_F(ElementLoads, WetSphereAddsItsWaterLoadsInElementAxes) {
  node(1, 0.0, 0.0, -5.0);
  element(1, 1, 0, 0, 1, 1);
  MATCOM.MATVAL(1) = 7850.0;
  GEOCOM.GEOPAR(1, 1) = 1.0;
  GEOCOM.GEOPAR(1, 2) = 0.02;
  STSCOM.STSPOS(3, 1) = STSCOM.STSREF(3, 1) = -5.0;
  STSCOM.STSACC(3, 1) = 0.4;  // heaving up
  // Element x along global y, y along -x, z up: D (global to element) by rows.
  const double d[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) ELMWRK.TLOC(i + 1, k + 1) = d[i][k];
  const double b = 5000.0, ma = 300.0;
  ELMWRK.HSTL()(3) = b;
  FRCWRK.ADDL(3, 3) = ma;
  ELMWRK.DRGL()(1) = 7.0;
  FRCWRK.WVIL(2) = 11.0;
  LDSPHE(1, 1, 8);
  const auto r = records();
  ASSERT_EQ(r.size(), 1u);
  const double di = 1.0 - 0.04, m = 7850.0 * PHYCOM.PI * (1.0 - di * di * di) / 6.0;
  EXPECT_NEAR(r[0].vals[0], 7.0, 1e-9);
  EXPECT_NEAR(r[0].vals[1], 11.0, 1e-9);
  EXPECT_NEAR(r[0].vals[2], b - m * (PHYCOM.GRAV + 0.4) - ma * 0.4, 1e-9 * b);
  EXPECT_NEAR(r[0].vals[8], -m * (PHYCOM.GRAV + 0.4), 1e-9 * b);
  // T: element to global, column by column, the transpose of D.
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(r[0].vals[std::size_t(24 + i + 3 * k)], d[k][i]);
  // In the loads file the element's x force (drag 7) is global y, its y force -x.
  const auto f = loads();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NEAR(f[0].values[6], -11.0, 1e-5);
  EXPECT_NEAR(f[0].values[7], 7.0, 1e-5);
}

// ---- Triangles and discs ----

class Triangle : public ElementLoads {
 protected:
  void SetUp() override {
    ElementLoads::SetUp();
    node(1, 0.0, 0.0, 0.0);
    node(2, 3.0, 0.0, 0.0);
    node(3, 0.0, 3.0, 0.0);
    element(2, 1, 2, 3, 0, 0);
    for (int i = 1; i <= 3; ++i) ELMWRK.TLOC(i, i) = 1.0;
  }
  const V3 f = {12.0, -6.0, 30.0}, m = {5.0, 8.0, -4.0};
  void load() {
    for (int i = 0; i < 3; ++i) {
      ELMWRK.DRGL()(i + 1) = f[std::size_t(i)];
      ELMWRK.DRGL()(i + 4) = m[std::size_t(i)];
    }
  }
};

TEST_F(Triangle, NodeLoadsAreStaticallyEquivalentToTheTotal) {
  // Whichever corner K1 the kinematics chose: a third of the force at each
  // node, the moment about node K1 made up, and node K1's load in its own slot.
  const V3 x[3] = {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}};
  for (int k1 = 1; k1 <= 3; ++k1) {
    SCOPED_TRACE(k1);
    ASSERT_EQ(tw::units::rewind(UNITCOM.NSD13), 0);
    FRCWRK.IPANEL(1) = k1;
    load();
    LDTRIA(1, 2, 8);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].head, (std::array<int, 5>{2, 11, 1, 2, 3}));
    V3 sum{}, moment{};
    for (int n = 0; n < 3; ++n) {
      const double* v = &r[0].vals[std::size_t(6 * n)];
      V3 arm{};
      for (int i = 0; i < 3; ++i) arm[std::size_t(i)] = x[n][std::size_t(i)] - x[k1 - 1][std::size_t(i)];
      const V3 lever = cross(arm, {v[0], v[1], v[2]});
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(v[i], f[std::size_t(i)] / 3.0, 1e-12) << n;
        sum[std::size_t(i)] += v[i];
        moment[std::size_t(i)] += v[3 + i] + lever[std::size_t(i)];
      }
      // The moment of node K1 is a third of the total's; the others add f/3 x arm.
      const V3 own = cross({f[0] / 3.0, f[1] / 3.0, f[2] / 3.0}, arm);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[3 + i], m[std::size_t(i)] / 3.0 + own[std::size_t(i)], 1e-12) << n;
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(sum[std::size_t(i)], f[std::size_t(i)], 1e-12);
      EXPECT_NEAR(moment[std::size_t(i)], m[std::size_t(i)], 1e-12);
      EXPECT_EQ(r[0].vals[std::size_t(18 + i)], r[0].vals[std::size_t(12 + i)]) << "F4 a copy of F3";
    }
  }
  EXPECT_EQ(loads().size(), 9u);  // three nodes in each of the three runs
}

TEST_F(Triangle, DryTriangleAndDiscGiveZeroLoadsAndNoNodeRecords) {
  load();
  for (int i = 1; i <= 3; ++i) ELMWRK.TLOC(i, 4 - i) = 1.0;  // any axes: a dry element takes the identity
  LDTRIA(1, 2, 7);
  element(3, 1, 2, 0, 0, 0);
  LDDISC(1, 3, 7);
  const auto r = records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].head[1], 10);
  for (const EldRec& e : r) {
    for (int i = 0; i < 24; ++i) EXPECT_EQ(e.vals[std::size_t(i)], 0.0);
    expect_identity_t(e);
  }
  EXPECT_TRUE(loads().empty());
}

TEST_F(ElementLoads, WetDiscAndPointBuoy) {
  // A disc at the structure's centre of gravity accelerating along its
  // axis (element x along global z) with added mass A11: -A a plus its drag.
  node(1, 0.0, 0.0, -3.0);
  node(2, 0.0, 0.0, -2.9);
  element(3, 1, 2, 0, 0, 0);
  STSCOM.STSPOS(3, 1) = STSCOM.STSREF(3, 1) = -3.0;
  STSCOM.STSACC(3, 1) = 0.25;
  ELMWRK.TLOC(1, 3) = 1.0;
  ELMWRK.TLOC(2, 2) = 1.0;
  ELMWRK.TLOC(3, 1) = -1.0;
  FRCWRK.ADDL(1, 1) = 800.0;
  ELMWRK.DRGL()(1) = -40.0;
  LDDISC(1, 3, 8);
  // A point buoy: its lift, Froude-Krylov and wave inertia, whatever its state.
  element(4, 1, 0, 0, 0, 0);
  ELMWRK.HSTL()(3) = 900.0;
  FRCWRK.FRKL(1) = 30.0;
  FRCWRK.WVIL(1) = 15.0;
  LDPBOY(1, 4, 7);
  const auto r = records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0].vals[0], -800.0 * 0.25 - 40.0, 1e-9);
  EXPECT_EQ(r[1].head, (std::array<int, 5>{4, 8, 1, 0, 0}));
  EXPECT_EQ(r[1].vals[0], 45.0);
  EXPECT_EQ(r[1].vals[2], 900.0);
  expect_identity_t(r[1]);
  const auto f = loads();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_NEAR(f[0].values[8], -240.0, 1e-4);  // the disc's axial load is global z
  EXPECT_EQ(f[1].values[6], 45.0f);
}

}  // namespace
