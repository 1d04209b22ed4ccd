// Closed-form checks of the element mass computations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/element_mass.h"
#include "model/tube_mass.h"

namespace {

using tw::mass::Tensor6;
using tw::mass::Vec3;

constexpr double kPi = double(3.141592f);   // pi as the run stores it
constexpr double kRhow = double(1025.64f);  // METRIC water density
constexpr double kSteel = 7850.0;
constexpr double kRel = 1e-12;  // relative tolerance of exact formulas

void expect_rel(double expected, double actual, const char* what) {
  EXPECT_NEAR(expected, actual, kRel * std::fmax(1.0, std::fabs(expected))) << what;
}

/// Tensor of a body of axial inertia IA about unit axis U and IT about every
/// axis across it, in tensor form: IT delta_ij + (IA - IT) u_i u_j.
Tensor6 axial_tensor(double ia, double it, const Vec3& u) {
  const int r[6] = {0, 0, 0, 1, 1, 2}, c[6] = {0, 1, 2, 1, 2, 2};
  Tensor6 t{};
  for (int k = 0; k < 6; ++k) t[k] = (r[k] == c[k] ? it : 0.0) + (ia - it) * u[r[k]] * u[c[k]];
  return t;
}

tw::mass::TubeMass closed_tube(const Vec3& a, const Vec3& b, double d, double t, double cut1 = 0, double cut2 = 0,
                               double flood = 0, double rho = kSteel) {
  tw::mass::TubeSection s;
  s.d = d;
  s.t = t;
  s.flood = flood;
  s.end1 = cut1;
  s.end2 = cut2;
  return tw::mass::tube_mass(a, b, s, rho, kRhow, kPi, false, false, tw::mass::TubeEnds{});
}

// ---- Tube ------------------------------------------------------------------
// A tube of outer diameter D, wall t, length L between its cut ends:
//   steel area  A = pi/4 (D^2 - Di^2) = pi t (D - t),  Di = D - 2t
//   mass m = rho A L; displaced water (closed) = RHOW pi D^2/4 L (Archimedes)
//   about its own centre: axial I = m (D^2 + Di^2)/8 (thick ring),
//   transverse I = m L^2/12 + m (D^2 + Di^2)/16 (thin rod plus ring)
// The global tensor is IT delta + (IA - IT) u u^T, whatever the orientation,
// and both node orders give the same tensor.
struct Orientation {
  Vec3 dir;
};
class TubeOrientation : public ::testing::TestWithParam<Orientation> {};

TEST_P(TubeOrientation, MassDisplacementAndInertiaMatchTheClosedForm) {
  const Vec3 dir = GetParam().dir;
  const double len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
  const Vec3 u = {dir[0] / len, dir[1] / len, dir[2] / len};
  const Vec3 a = {1.0, -2.0, -15.0};
  const Vec3 b = {a[0] + dir[0], a[1] + dir[1], a[2] + dir[2]};
  const double d = 1.2, t = 0.04, cut1 = 0.5, cut2 = 0.25;
  const double lc = len - cut1 - cut2;
  const double m = kSteel * kPi * t * (d - t) * lc;
  const double di = d - 2 * t;
  const double ia = m * (d * d + di * di) / 8.0;
  const double it = m * lc * lc / 12.0 + m * (d * d + di * di) / 16.0;
  const Tensor6 expected = axial_tensor(ia, it, u);

  for (int order = 0; order < 2; ++order) {
    // Reversed node order: the cuts go with their nodes.
    const auto tm = order == 0 ? closed_tube(a, b, d, t, cut1, cut2) : closed_tube(b, a, d, t, cut2, cut1);
    expect_rel(m, tm.em.mass, "mass");
    expect_rel(kRhow * kPi * d * d / 4.0 * lc, tm.em.disp, "displaced");
    // Centre of the cut tube: cut1 + lc/2 from node 1.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k] + u[k] * (cut1 + lc / 2), tm.em.cog[k], 1e-12) << k;
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(expected[k], tm.em.own[k], 1e-9 * it) << "order " << order << " term " << k;
    EXPECT_FALSE(tm.overflow);
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, TubeOrientation,
                         ::testing::Values(Orientation{{10, 0, 0}}, Orientation{{-10, 0, 0}}, Orientation{{0, 10, 0}},
                                           Orientation{{0, 0, 10}}, Orientation{{0, 0, -10}}, Orientation{{4, -8, 8}},
                                           Orientation{{-3, 0, 4}}, Orientation{{6, 8, 0}}));

TEST(TubeMass, FloodingThresholdIsSinglePrecisionAndFloodedTubesDisplaceTheirSteel) {
  const Vec3 a = {0, 0, -5}, b = {10, 0, -5};
  const double d = 1.0, t = 0.05;
  const double closed = kRhow * kPi * d * d / 4.0 * 10.0;
  const double m = kSteel * kPi * t * (d - t) * 10.0;
  struct Case {
    double flood;
    double disp;
  } cases[] = {
      {0.0, closed}, {0.9, closed}, {double(0.9f), closed}, {0.91, kRhow * m / kSteel}, {1.0, kRhow * m / kSteel}};
  for (const Case& c : cases) {
    const auto tm = closed_tube(a, b, d, t, 0, 0, c.flood);
    expect_rel(m, tm.em.mass, "mass");
    EXPECT_NEAR(c.disp, tm.em.disp, 1e-9 * c.disp) << "P3 = " << c.flood;
  }
  // A flooded tube of density 0 still displaces its steel volume (no 0/0).
  const auto tm0 = closed_tube(a, b, d, t, 0, 0, 1.0, 0.0);
  EXPECT_EQ(0.0, tm0.em.mass);
  expect_rel(kRhow * kPi * t * (d - t) * 10.0, tm0.em.disp, "density-0 flooded tube");
}

TEST(TubeMass, EndcutsLongerThanTheTubeAreNeglected) {
  // Length 10, cuts 6 and 5: the full length counts and the cuts are 0.
  const Vec3 a = {0, 0, 0}, b = {0, 0, 10};
  const auto tm = closed_tube(a, b, 1.0, 0.05, 6.0, 5.0);
  EXPECT_TRUE(tm.overflow);
  EXPECT_DOUBLE_EQ(-1.0, tm.lends_node);
  EXPECT_DOUBLE_EQ(10.0, tm.lends);
  EXPECT_EQ(0.0, tm.e1);
  EXPECT_EQ(0.0, tm.e2);
  expect_rel(kSteel * kPi * 0.05 * 0.95 * 10.0, tm.em.mass, "mass of the full length");
  EXPECT_NEAR(5.0, tm.em.cog[2], 1e-12);
}

TEST(TubeMass, ZeroLengthTubeAddsNothing) {
  const Vec3 a = {3, 3, 3};
  for (double cut : {0.0, 0.5}) {
    const auto tm = closed_tube(a, a, 1.0, 0.05, cut, cut);
    EXPECT_EQ(0.0, tm.em.mass);
    EXPECT_EQ(0.0, tm.em.disp);
    for (double v : tm.em.own) EXPECT_EQ(0.0, v);
    for (double v : tm.em.cog) EXPECT_FALSE(std::isnan(v));
  }
}

TEST(TubeMass, NoEccentricityEntryAndOverlongEndValuesAreNeglected) {
  // Under ECCENT a tube without eccentricities keeps the node length less its
  // end values; when that is not positive the end values are reported and
  // neglected: the full node length counts, never a negative mass.
  tw::mass::TubeSection s;
  s.d = 1.0;
  s.t = 0.1;
  s.end1 = 6.0;
  s.end2 = 5.0;
  const auto tm = tw::mass::tube_mass({0, 0, 0}, {10, 0, 0}, s, kSteel, kRhow, kPi, true, false, {});
  EXPECT_TRUE(tm.overflow);
  EXPECT_DOUBLE_EQ(-1.0, tm.lends_node);
  EXPECT_DOUBLE_EQ(10.0, tm.lends);
  EXPECT_EQ(6.0, tm.warn_e1);
  EXPECT_EQ(5.0, tm.warn_e2);
  EXPECT_EQ(0.0, tm.e1);
  EXPECT_EQ(0.0, tm.e2);
  expect_rel(kSteel * kPi * 0.1 * 0.9 * 10.0, tm.em.mass, "mass of the full length");
  EXPECT_NEAR(5.0, tm.em.cog[0], 1e-12);
}

TEST(TubeMass, UnnumberedElementKeepsTheNodeLengthLessCutsButCentresFromNodeOne) {
  // The end values of an element of user number 0 are not applied to the
  // centre, while the length keeps them.
  tw::mass::TubeSection s;
  s.d = 1.0;
  s.t = 0.1;
  s.end1 = 1.0;
  s.end2 = 3.0;
  const auto tm = tw::mass::tube_mass({0, 0, 0}, {10, 0, 0}, s, kSteel, kRhow, kPi, false, true, {});
  EXPECT_DOUBLE_EQ(6.0, tm.lends);
  EXPECT_NEAR(3.0, tm.em.cog[0], 1e-12);
}

TEST(TubeMass, EccentricEndsSetTheLengthAndCentre) {
  tw::mass::TubeSection s;
  s.d = 1.0;
  s.t = 0.1;
  s.end1 = 0.5;   // a1
  s.end2 = -0.5;  // -a2
  tw::mass::TubeEnds e;
  e.negligible = false;
  e.end1 = {0.5, 0.2, 0};
  e.end2 = {9.5, 0.2, 0};
  e.a1 = 0.5;
  e.a2 = -0.5;
  const auto tm = tw::mass::tube_mass({0, 0, 0}, {10, 0, 0}, s, kSteel, kRhow, kPi, true, false, e);
  EXPECT_DOUBLE_EQ(9.0, tm.lends);
  EXPECT_NEAR(5.0, tm.em.cog[0], 1e-12);
  EXPECT_NEAR(0.2, tm.em.cog[1], 1e-12);
  EXPECT_DOUBLE_EQ(0.5, tm.e1);
  EXPECT_DOUBLE_EQ(0.5, tm.e2);
  // Eccentricities that overlap: the node points and the node length.
  s.end1 = 6.0;
  s.end2 = 5.0;
  const auto over = tw::mass::tube_mass({0, 0, 0}, {10, 0, 0}, s, kSteel, kRhow, kPi, true, false, e);
  EXPECT_TRUE(over.overflow);
  EXPECT_DOUBLE_EQ(10.0, over.lends);
  EXPECT_NEAR(5.0, over.em.cog[0], 1e-12);
  EXPECT_NEAR(0.0, over.em.cog[1], 1e-12);
}

// ---- Beam route ------------------------------------------------------------
// Mass area 3, height 3, flange width 1: the equivalent I-section is a solid
// 1 x 3 rectangle (web thickness H/3 = 1, flanges 1.5 thick, no web height).
// A bar of length L, width b = 1 (across, e2), height h = 3 (e3), centre h/2
// below the member line: about its centre I(e1) = m (b^2 + h^2)/12,
// I(e2) = m (L^2 + h^2)/12, I(e3) = m (L^2 + b^2)/12, m = rho A L.
TEST(BeamMass, UniformRectangularBarInTwoOrientations) {
  // The Gauss table holds single-precision points and weights.
  constexpr double kGauss = 1e-6;
  tw::mass::BeamSection s;
  s.a1 = s.a2 = 3.0;
  s.ad1 = s.ad2 = 2.0;
  s.h1 = s.h2 = 3.0;
  s.b1 = s.b2 = 1.0;
  const double len = 12.0;
  const double m = kSteel * 3.0 * len;
  const double i_e1 = m * (1.0 + 9.0) / 12.0, i_e2 = m * (len * len + 9.0) / 12.0, i_e3 = m * (len * len + 1.0) / 12.0;
  struct Case {
    Vec3 x2, x3;
    Vec3 cog;
    Tensor6 inertia;
  } cases[] = {
      // Along x, height along z: cog below the line.
      {{len, 0, 0}, {len, 1, 0}, {len / 2, 0, -1.5}, {i_e1, 0, 0, i_e2, 0, i_e3}},
      // Along y, e3 = y x (-x) = z, e2 = -x.
      {{0, len, 0}, {-1, len, 0}, {0, len / 2, -1.5}, {i_e2, 0, 0, i_e1, 0, i_e3}},
  };
  for (const Case& c : cases) {
    const auto bm = tw::mass::beam_mass({0, 0, 0}, c.x2, c.x3, s, kSteel, kRhow);
    EXPECT_NEAR(m, bm.em.mass, kGauss * m);
    EXPECT_NEAR(kRhow * 2.0 * len, bm.em.disp, kGauss * kRhow * len);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(c.cog[k], bm.em.cog[k], kGauss * len) << k;
      EXPECT_NEAR(c.cog[k], bm.em.cob[k], kGauss * len) << k;
    }
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(c.inertia[k], bm.em.own[k], kGauss * i_e2) << k;
  }
}

TEST(BeamMass, NoMassAreaGivesZerosNotNaN) {
  tw::mass::BeamSection s;  // all areas 0
  s.h1 = s.h2 = 1.0;
  const auto bm = tw::mass::beam_mass({0, 0, 0}, {5, 0, 0}, {5, 1, 0}, s, kSteel, kRhow);
  EXPECT_EQ(0.0, bm.em.mass);
  for (double v : bm.em.cog) EXPECT_FALSE(std::isnan(v));
  for (double v : bm.em.own) EXPECT_FALSE(std::isnan(v));
}

// ---- Sphere, point mass, prism ----------------------------------------------
TEST(SphereMass, SolidBallOfDiameterOne) {
  // Thickness 0.5 = radius: m = pi/6 rho, displaced pi/6 RHOW, I = 2/5 m R^2 = pi/60 rho.
  const auto em = tw::mass::sphere_mass({1, 2, -3}, 1.0, 0.5, kSteel, kRhow, kPi);
  expect_rel(kPi / 6.0 * kSteel, em.mass, "mass");
  expect_rel(kPi / 6.0 * kRhow, em.disp, "displaced");
  expect_rel(0.4 * em.mass * 0.25, em.own[0], "inertia");
  EXPECT_EQ(em.own[0], em.own[3]);
  EXPECT_EQ(em.own[0], em.own[5]);
  EXPECT_EQ(0.0, em.own[1]);
}

TEST(PointInertia, ParallelAxisTermsWithNegativeProducts) {
  const Tensor6 t = tw::mass::point_inertia(2.0, {1, 2, 3});
  const Tensor6 expected = {2 * 13.0, -2 * 2.0, -2 * 3.0, 2 * 10.0, -2 * 6.0, 2 * 5.0};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(expected[k], t[k]) << k;
}

TEST(PrismMass, RightAngleAtNodeOneOnly) {
  // Legs 3 (x) and 4 (y) at node 1, length 2: displaced 2 x 6 x RHOW; the
  // centre is the centroid moved 1 along (x2-x1) x (x1-x3) = 3x x -4y = -12 z.
  const auto pr = tw::mass::prism_mass({0, 0, 0}, {3, 0, 0}, {0, 4, 0}, 2.0, kRhow);
  ASSERT_TRUE(pr.right_angled);
  EXPECT_NEAR(6.0, pr.area, 1e-12);
  expect_rel(12.0 * kRhow, pr.em.disp, "displaced");
  EXPECT_NEAR(1.0, pr.em.cob[0], 1e-12);
  EXPECT_NEAR(4.0 / 3.0, pr.em.cob[1], 1e-12);
  EXPECT_NEAR(-1.0, pr.em.cob[2], 1e-12);
  EXPECT_EQ(0.0, pr.em.mass);
  // The right angle at node 2, and a side of length 0: no prism.
  EXPECT_FALSE(tw::mass::prism_mass({3, 0, 0}, {0, 0, 0}, {0, 4, 0}, 2.0, kRhow).right_angled);
  EXPECT_FALSE(tw::mass::prism_mass({0, 0, 0}, {0, 0, 0}, {0, 4, 0}, 2.0, kRhow).right_angled);
}

TEST(DetailShapes, TriangleAndTrapezoid) {
  const auto tr = tw::mass::triangle_detail({0, 0, 0}, {3, 0, 0}, {0, 4, 0});
  EXPECT_NEAR(3.0, tr.sides[0], 1e-12);
  EXPECT_NEAR(5.0, tr.sides[1], 1e-12);
  EXPECT_NEAR(4.0, tr.sides[2], 1e-12);
  EXPECT_NEAR(6.0, tr.area, 1e-12);
  // a = 4, second side 4 + (-1, 2).(4, 0)/4 = 3, height 2, area 7.
  const auto tz = tw::mass::trapezoid_detail({0, 0, 0}, {4, 0, 0}, {3, 2, 0});
  EXPECT_NEAR(4.0, tz.side1, 1e-12);
  EXPECT_NEAR(3.0, tz.side2, 1e-12);
  EXPECT_NEAR(2.0, tz.height, 1e-12);
  EXPECT_NEAR(7.0, tz.area, 1e-12);
}

// ---- Plates ------------------------------------------------------------------
// A box [x0, x1] x [y0, y1] x [z0, z1] of plate triangles whose corners run
// anticlockwise seen from outside.  By the divergence theorem the vertical
// forces sum to RHOW V, the horizontal forces to 0, and the first moments
// of the displaced water to RHOW V times the box centre.
struct Tri {
  Vec3 a, b, c;
};

void add_quad(std::vector<Tri>& out, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  // Split like a QPPL element: triangles 1-3-4 and 1-2-3.
  out.push_back({p1, p3, p4});
  out.push_back({p1, p2, p3});
}

/// The faces of the box; HALF leaves out the face y = y0 (the symmetry plane);
/// OPEN leaves out the face x = x1.
std::vector<Tri> box(double x0, double x1, double y0, double y1, double z0, double z1, bool half = false,
                     bool open = false, bool no_x0 = false) {
  std::vector<Tri> t;
  add_quad(t, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0});              // bottom, outward -z
  add_quad(t, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1});              // top, outward +z
  if (!half) add_quad(t, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1});   // -y
  add_quad(t, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0});              // +y
  if (!no_x0) add_quad(t, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0});  // -x
  if (!open) add_quad(t, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1});   // +x
  return t;
}

struct PlateSums {
  Vec3 force{};
  double disp = 0.0;
  Vec3 mom{};
};

PlateSums sum_plates(const std::vector<Tri>& tris, int nsymx = 1, int nsymy = 1) {
  PlateSums s;
  for (int iy = 1; iy <= nsymx; ++iy)
    for (int ix = 1; ix <= nsymy; ++ix)
      for (const Tri& t : tris) {
        const auto pl = tw::mass::plate_triangle(tw::mass::mirrored(t.a, iy, ix), tw::mass::mirrored(t.b, iy, ix),
                                                 tw::mass::mirrored(t.c, iy, ix), kRhow, iy + ix == 3);
        for (int k = 0; k < 3; ++k) {
          s.force[k] += pl.force[k];
          s.mom[k] += pl.disp_mom[k];
        }
        s.disp += pl.disp;
      }
  return s;
}

TEST(PlateClosure, ClosedBoxDisplacesItsVolumeWithTheCentreOfBuoyancyAtItsCentre) {
  // 4 x 6 x 3 box, z from -2 to 1: the side-face triangles with corners at
  // z = -2, 1, 1 have corner depths summing to 0 and still carry their moments.
  const double v = 4.0 * 6.0 * 3.0;
  const PlateSums s = sum_plates(box(1, 5, -3, 3, -2, 1));
  EXPECT_NEAR(kRhow * v, s.disp, 1e-9 * kRhow * v);
  EXPECT_NEAR(0.0, s.force[0], 1e-9 * kRhow * v);
  EXPECT_NEAR(0.0, s.force[1], 1e-9 * kRhow * v);
  EXPECT_NEAR(3.0, s.mom[0] / s.disp, 1e-12);
  EXPECT_NEAR(0.0, s.mom[1] / s.disp, 1e-12);
  EXPECT_NEAR(-0.5, s.mom[2] / s.disp, 1e-12);
}

TEST(PlateClosure, HalfBoxWithItsMirrorGivesTheWholeBox) {
  // The half on y >= 0 without its face on the symmetry plane, mirrored in y.
  const double v = 4.0 * 6.0 * 3.0;
  const PlateSums s = sum_plates(box(1, 5, 0, 3, -2, 1, true), 2);
  EXPECT_NEAR(kRhow * v, s.disp, 1e-9 * kRhow * v);
  EXPECT_NEAR(0.0, s.force[0], 1e-9 * kRhow * v);
  EXPECT_NEAR(0.0, s.force[1], 1e-9 * kRhow * v);
  EXPECT_NEAR(3.0, s.mom[0] / s.disp, 1e-12);
  EXPECT_NEAR(0.0, s.mom[1] / s.disp, 1e-12);
  EXPECT_NEAR(-0.5, s.mom[2] / s.disp, 1e-12);
  // Without its mirror the half box is open on the plane y = 0.
  const PlateSums h = sum_plates(box(1, 5, 0, 3, -2, 1, true), 1);
  EXPECT_GT(std::fabs(h.force[1]), 1.0);
}

// A tetrahedron A(0,0,-2), B(4,0,1), C(0,4,1), D(0,0,1): volume 8, centroid
// (1, 1, 0.25).  Its inclined face ABC has corner depths summing to 0 (no
// pressure at its mean depth) but still carries its share of the first
// moments of the displaced water and of the moment.  For the closed body the
// moment about the origin is that of the buoyancy RHOW V upwards through the
// centroid: (RHOW V yc, -RHOW V xc, 0).
TEST(PlateClosure, FaceWithZeroMeanDepthKeepsItsMoments) {
  const Vec3 a = {0, 0, -2}, b = {4, 0, 1}, c = {0, 4, 1}, d = {0, 0, 1};
  const Vec3 centroid = {1, 1, 0.25};
  std::vector<Tri> faces = {{a, b, c}, {a, b, d}, {a, c, d}, {b, c, d}};
  Vec3 force{}, moment{}, dmom{};
  double disp = 0.0;
  for (Tri t : faces) {
    // Order the corners so that the normal (P2 - P1) x (P1 - P3) points inwards.
    const Vec3 u = {t.b[0] - t.a[0], t.b[1] - t.a[1], t.b[2] - t.a[2]};
    const Vec3 w = {t.a[0] - t.c[0], t.a[1] - t.c[1], t.a[2] - t.c[2]};
    const Vec3 n = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
    const double in = n[0] * (centroid[0] - t.a[0]) + n[1] * (centroid[1] - t.a[1]) + n[2] * (centroid[2] - t.a[2]);
    if (in < 0) std::swap(t.b, t.c);
    const auto pl = tw::mass::plate_triangle(t.a, t.b, t.c, kRhow, false);
    for (int k = 0; k < 3; ++k) {
      force[k] += pl.force[k];
      moment[k] += pl.moment[k];
      dmom[k] += pl.disp_mom[k];
    }
    disp += pl.disp;
  }
  const double v = kRhow * 8.0;
  EXPECT_NEAR(v, disp, 1e-9 * v);
  EXPECT_NEAR(0.0, force[0], 1e-9 * v);
  EXPECT_NEAR(0.0, force[1], 1e-9 * v);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(centroid[k], dmom[k] / disp, 1e-12) << k;
  EXPECT_NEAR(v * centroid[1], moment[0], 1e-9 * v);
  EXPECT_NEAR(-v * centroid[0], moment[1], 1e-9 * v);
  EXPECT_NEAR(0.0, moment[2], 1e-9 * v);
}

TEST(PlateClosure, QuarterBoxWithBothMirrorsGivesTheWholeBox) {
  // The quarter x >= 0, y >= 0 of the box [-4, 4] x [-3, 3] x [-2, 1]
  // without its faces on the two planes of symmetry; four copies close it.
  const double v = 8.0 * 6.0 * 3.0;
  const PlateSums s = sum_plates(box(0, 4, 0, 3, -2, 1, true, false, true), 2, 2);
  EXPECT_NEAR(kRhow * v, s.disp, 1e-9 * kRhow * v);
  EXPECT_NEAR(0.0, s.force[0], 1e-9 * kRhow * v);
  EXPECT_NEAR(0.0, s.force[1], 1e-9 * kRhow * v);
  EXPECT_NEAR(0.0, s.mom[0] / s.disp, 1e-12);
  EXPECT_NEAR(0.0, s.mom[1] / s.disp, 1e-12);
  EXPECT_NEAR(-0.5, s.mom[2] / s.disp, 1e-12);
}

TEST(PlateClosure, OpenBoxLeavesAHorizontalForce) {
  // Without the face x = 5 the pressure on x = 1 is not balanced:
  // RHOW x (mean depth 0.5 below water, with the part above pulling) x area.
  const PlateSums s = sum_plates(box(1, 5, -3, 3, -2, 1, false, true));
  // Face x = 1, outward -x, area 6 x 3, centroid z = -0.5: force on the body
  // +x RHOW * 0.5 * 18.
  EXPECT_NEAR(kRhow * 0.5 * 18.0, s.force[0], 1e-9 * kRhow * 18.0);
  EXPECT_NEAR(0.0, s.force[1], 1e-9 * kRhow * 18.0);
}

}  // namespace
