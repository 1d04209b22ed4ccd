// Disc elements against closed forms: the added mass of a wholly wet disc
// (4/3 CA rho R^3, potential flow 8/3 rho R^3 at CA 2) and of its wet
// segments, the drag and moment of a linear normal velocity over the face
// against a quadrature of the integral of u_n |u_n|, the hexagon's drag of
// a half-wet face, the face against the surface (states, wet centre, end
// offsets), and the disc through the launch step's calls.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "common/cutcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "hydro/disc.h"
#include "hydro/element_sum.h"
#include "hydro/tube_kinematics.h"
#include "launch/launch_fixture.h"
#include "numerics/printed_lines.h"
#include "support/panel_model.h"
#include "support/quadrature.h"
#include "support/run_dir.h"

namespace {

using tw::test::P3;
using tw::test::simpson;

constexpr double kSingleRel = 1e-6;  // the single-precision constants and the stored PI
constexpr double kMomentRel = 2e-8;  // the single-precision 0.1 of the triangle integrals

// The integrals over a face of radius R of u_n |u_n| and of rho u_n |u_n|,
// u_n = u + W rho / R, by strips across the gradient: rho = R cos(phi),
// the strip's width 2 R sin(phi); split where u_n changes sign so that each
// piece is smooth.
struct FaceIntegrals {
  double f = 0.0, m = 0.0;
};
FaceIntegrals face_quadrature(double r, double u, double w) {
  FaceIntegrals q;
  auto piece = [&](double p0, double p1) {
    q.f += simpson([&](double p) {
      const double un = u + w * std::cos(p);
      return un * std::fabs(un) * 2.0 * r * r * std::sin(p) * std::sin(p);
    }, p0, p1);
    q.m += simpson([&](double p) {
      const double un = u + w * std::cos(p);
      return r * std::cos(p) * un * std::fabs(un) * 2.0 * r * r * std::sin(p) * std::sin(p);
    }, p0, p1);
  };
  if (w > 0.0 && std::fabs(u / w) < 1.0) {
    const double p = std::acos(-u / w);
    piece(0.0, p);
    piece(p, M_PI);
  } else {
    piece(0.0, M_PI);
  }
  return q;
}

TEST(DiscFace, DragAndMomentAgainstAQuadratureOfTheLinearNormalVelocity) {
  // u / W from -2 to 2: the sign change on the face for |u / W| below 0.99,
  // reversed flow included (F odd in u, M even).
  const double r = 1.3, w = 1.0;
  for (double ratio = -2.0; ratio <= 2.0001; ratio += 0.1) {
    const double u = ratio * w;
    const auto got = tw::elem::disc_face_drag(r, u, w, PHYCOM.PI);
    const FaceIntegrals want = face_quadrature(r, u, w);
    const double scale = M_PI * r * r * (u * u + w * w / 4.0);
    EXPECT_NEAR(got.f, want.f, kSingleRel * scale) << "u/W " << ratio;
    EXPECT_NEAR(got.m, want.m, kSingleRel * scale * r) << "u/W " << ratio;
  }
  // The reversed-flow case of R 1.3, W 1, u -0.3: F about -1.413.
  const auto rev = tw::elem::disc_face_drag(r, -0.3, w, PHYCOM.PI);
  EXPECT_NEAR(rev.f, -1.413, 1e-3);
  EXPECT_NEAR(rev.m, tw::elem::disc_face_drag(r, 0.3, w, PHYCOM.PI).m, 1e-15);
  // Pure rotation: M = 8/15 R^3 W^2 (so 8/15 R^3 W^2 K in DRGL), F = 0.
  const auto rot = tw::elem::disc_face_drag(r, 0.0, w, PHYCOM.PI);
  EXPECT_NEAR(rot.m, 8.0 / 15.0 * r * r * r * w * w, kSingleRel * r * r * r);
  EXPECT_NEAR(rot.f, 0.0, kSingleRel * M_PI * r * r * w * w / 4.0);
  // No rotation: pi R^2 u |u| and no moment.
  const auto ax = tw::elem::disc_face_drag(r, -0.7, 0.0, PHYCOM.PI);
  EXPECT_DOUBLE_EQ(ax.f, -PHYCOM.PI * r * r * 0.49);
  EXPECT_EQ(ax.m, 0.0);
}

TEST(DiscFace, PartAddedMassFromDryToWholeAndAtTheFlip) {
  // m0 = 1, R = 1: the whole face m = m0 / 0.375 = 8/3 with the rotary
  // terms 16/45; half of them at t = 0; the branches meet at the flip; a
  // face whose waterline is at its top is wet through, at its bottom dry.
  // The flip turns the angle with the stored PI: 1e-6 of the whole.
  const double m0 = 1.0, r = 1.0, pi = PHYCOM.PI;
  const auto dry = tw::elem::disc_part_added_mass(1.0, r, m0, pi);
  EXPECT_NEAR(dry.a11, 0.0, 1e-15);
  EXPECT_NEAR(dry.a55, 0.0, 1e-15);
  EXPECT_NEAR(dry.a66, 0.0, 1e-15);
  const auto whole = tw::elem::disc_part_added_mass(-1.0, r, m0, pi);
  EXPECT_NEAR(whole.a11, 8.0 / 3.0, kSingleRel * 8.0 / 3.0);
  EXPECT_NEAR(whole.a55, 16.0 / 45.0, kSingleRel * 16.0 / 45.0);
  EXPECT_NEAR(whole.a66, 16.0 / 45.0, kSingleRel * 16.0 / 45.0);
  EXPECT_NEAR(whole.a51, 0.0, kSingleRel);
  const auto half = tw::elem::disc_part_added_mass(0.0, r, m0, pi);
  EXPECT_NEAR(half.a11, 4.0 / 3.0, 1e-7);
  EXPECT_NEAR(half.a55, 8.0 / 45.0, 1e-6);
  EXPECT_NEAR(half.a66, 8.0 / 45.0, 1e-6);
  const auto above = tw::elem::disc_part_added_mass(1e-7, r, m0, pi);
  const auto below = tw::elem::disc_part_added_mass(-1e-7, r, m0, pi);
  EXPECT_NEAR(above.a11, below.a11, 1e-6);
  EXPECT_NEAR(above.a51, below.a51, 1e-6);
  EXPECT_NEAR(above.a55, below.a55, 1e-6);
  EXPECT_NEAR(above.a66, below.a66, 1e-6);
  // The wet part below the centre carries its mass below the centre: the
  // coupling with the rotation about the horizontal diameter is negative.
  for (double t : {0.6, 0.0, -0.6}) EXPECT_LT(tw::elem::disc_part_added_mass(t, r, m0, pi).a51, 0.0) << t;
  // More of the face wet, more added mass.
  double last = 0.0;
  for (double t = 0.95; t >= -0.95; t -= 0.1) {
    const double a = tw::elem::disc_part_added_mass(t, r, m0, pi).a11;
    EXPECT_GT(a, last) << t;
    last = a;
  }
}

class Disc : public tw::test::LaunchTest {
 protected:
  tw::test::PanelModel model;
  static constexpr double kCd = 1.2, kCa = 2.0, kDiam = 3.0, kThick = 0.1;
  static constexpr double kR = 0.5 * kDiam;

  void SetUp() override {
    LaunchTest::SetUp();
    unit_body();
  }
  // A disc on the nodes N1 and N2 with its own geometry (end offsets E1, E2).
  int disc(const P3& n1, const P3& n2, double e1 = 0.0, double e2 = 0.0) {
    const int g = model.geometry(kCd, kCa);
    GEOCOM.GEOPAR(g, 1) = kDiam;
    GEOCOM.GEOPAR(g, 4) = e1;
    GEOCOM.GEOPAR(g, 5) = e2;
    const int e = model.element(ELT_DISC, {n1, n2}, g);
    STSCOM.NELSTR(1) = STSCOM.NELSTR(4) = e;
    return e;
  }
  // A disc of thickness kThick whose face centre is C and whose axis is A (unit).
  int disc_at(const P3& c, const P3& a) {
    return disc(c, {c[0] + kThick * a[0], c[1] + kThick * a[1], c[2] + kThick * a[2]});
  }
  static int hydro(int iel) {
    int istat = 0;
    double zmax = 0.0, zmin = 0.0;
    HLDISC(1, iel, istat, zmax, zmin);
    return istat;
  }
  // The launch step's calls for a disc; its state.
  static int run(int iel) {
    const int istat = hydro(iel);
    if (istat != 7) {
      CLTBDC(1, iel);
      DADISC(1, iel, istat);
      SSGNRL(1, iel);
    }
    return istat;
  }
};

TEST_F(Disc, WhollyWetDiscMovingAlongItsAxis) {
  // Axis along x, submerged, the body moving at U along -x: ADDL(1,1) = 4/3
  // CA rho R^3 (8/3 rho R^3 at CA 2, the potential-flow disc), ADDL(5,5) =
  // ADDL(6,6) = 2/15 m R^2; drag rho CD / 4 pi R^2 U |U| along the axis.
  const double u = 0.8;
  const int iel = disc_at({2, 0, -6}, {1, 0, 0});
  STSCOM.STSVEL(1, 1) = -u;
  EXPECT_EQ(run(iel), 8);
  const double m = 8.0 / 3.0 * PHYCOM.RHOW * kR * kR * kR;
  EXPECT_NEAR(FRCWRK.ADDL(1, 1), m, kSingleRel * m);
  EXPECT_NEAR(FRCWRK.ADDL(5, 5), 2.0 / 15.0 * m * kR * kR, kSingleRel * m * kR * kR);
  EXPECT_NEAR(FRCWRK.ADDL(6, 6), FRCWRK.ADDL(5, 5), 1e-12 * m);
  const double drag = 0.25 * PHYCOM.RHOW * kCd * M_PI * kR * kR * u * u;
  EXPECT_NEAR(ELMWRK.DRGL()(1), drag, kSingleRel * drag);
  EXPECT_NEAR(FRCCOM.DRGF(1), drag, kSingleRel * drag);
  EXPECT_EQ(ELMWRK.DRGL()(5), 0.0);
  EXPECT_NEAR(ELMWRK.WMASS, PHYCOM.RHOW * 0.25 * PHYCOM.PI * kThick * kDiam * kDiam, 1e-9);
}

TEST_F(Disc, TurningFaceDragAlongTheGradientOfItsNormalVelocity) {
  // Set relative velocities on a wet face: DRGL(1) = K F and the moment K M
  // about the axis (w2, w3) / |w|, K = rho CD / 4, against a quadrature of
  // the face in polar coordinates (u_n = u + w2 z - w3 y; M2 = integral of
  // z f, M3 = -integral of y f).
  const int iel = disc_at({0, 0, -10}, {1, 0, 0});
  ASSERT_EQ(hydro(iel), 8);
  const double k = 0.25 * PHYCOM.RHOW * kCd;
  struct Case {
    double u, w2, w3;
  } cases[] = {{0.3, 0.4, -0.2}, {-0.5, 0.1, 0.6}, {0.0, -0.3, 0.0}, {2.0, 0.2, 0.2}};
  for (const Case& c : cases) {
    ELMWRK.VEL1(1) = c.u;
    ELMWRK.VEL2(2) = c.w2;
    ELMWRK.VEL2(3) = c.w3;
    DADISC(1, iel, 8);
    double f = 0.0, m2 = 0.0, m3 = 0.0;
    const int nr = 400, na = 720;
    for (int i = 0; i < nr; ++i) {
      const double rr = (i + 0.5) * kR / nr;
      for (int j = 0; j < na; ++j) {
        const double a = (j + 0.5) * 2.0 * M_PI / na, y = rr * std::cos(a), z = rr * std::sin(a);
        const double un = c.u + c.w2 * z - c.w3 * y, da = rr * (kR / nr) * (2.0 * M_PI / na);
        f += un * std::fabs(un) * da;
        m2 += z * un * std::fabs(un) * da;
        m3 -= y * un * std::fabs(un) * da;
      }
    }
    const double scale = k * M_PI * kR * kR * (c.u * c.u + (c.w2 * c.w2 + c.w3 * c.w3) * kR * kR);
    EXPECT_NEAR(ELMWRK.DRGL()(1), k * f, 1e-4 * scale) << c.u;
    EXPECT_NEAR(ELMWRK.DRGL()(5), k * m2, 1e-4 * scale * kR) << c.u;
    EXPECT_NEAR(ELMWRK.DRGL()(6), k * m3, 1e-4 * scale * kR) << c.u;
  }
}

TEST_F(Disc, HalfWetFaceTakesHalfTheAddedMassAndTheHexagonsDrag) {
  // A vertical face (axis along x) centred on the surface: the waterline
  // through the centre (t = 0) leaves m / 2 and the rotary terms 8/45 m0
  // R^2; the wet half of the equal-area hexagon (circumradius a = 1.0996 R)
  // carries rho CD / 4 U^2 (3 sqrt 3 / 4) a^2 along the axis, with the
  // moment of its centre below the face's: -a^3 / 2 times that per area.
  // The hexagon's corners and centre on the waterline are held at 1.0e-6
  // above it, which takes 1e-6 of the wet half's edge off it.
  const double u = 0.6;
  const int iel = disc_at({0, 0, 0}, {1, 0, 0});
  STSCOM.UCURX = u;
  EXPECT_EQ(run(iel), 2);
  const double m0 = 0.5 * kCa * kR * kR * kR * PHYCOM.RHOW;
  EXPECT_NEAR(FRCWRK.ADDL(1, 1), 4.0 / 3.0 * m0, 1e-7 * m0);
  EXPECT_NEAR(FRCWRK.ADDL(5, 5), 8.0 / 45.0 * m0 * kR * kR, kSingleRel * m0 * kR * kR);
  EXPECT_NEAR(FRCWRK.ADDL(6, 6), 8.0 / 45.0 * m0 * kR * kR, kSingleRel * m0 * kR * kR);
  EXPECT_EQ(FRCWRK.ADDL(1, 5), FRCWRK.ADDL(5, 1));
  const double a = double(1.0996f) * kR, k = 0.25 * PHYCOM.RHOW * kCd * u * u;
  const double area = 3.0 * std::sqrt(3.0) / 4.0 * a * a;
  EXPECT_NEAR(ELMWRK.DRGL()(1), k * area, 1e-5 * k * area);
  EXPECT_NEAR(area, 0.5 * M_PI * kR * kR, 1e-4 * area);
  EXPECT_NEAR(ELMWRK.DRGL()(5), -k * a * a * a / 2.0, 1e-5 * k * a * a * a);
  EXPECT_NEAR(ELMWRK.DRGL()(6), 0.0, 1e-9 * k * a * a * a);
  // The wet centre: the half disc's centroid 4 R / (3 pi) below the centre.
  EXPECT_NEAR(CUTCOM.ZB, -4.0 * kR / (3.0 * M_PI), 1e-7 * kR);
}

TEST_F(Disc, WetCentreOfATiltedFaceAtItsSegmentCentroid) {
  // Axis at 30 degrees to the horizontal in the x-z plane: the face's
  // steepest ascent n = (-sin 30, 0, cos 30) and its vertical half-extent
  // Rv = R cos 30.  With the centre q Rv above the surface the waterline
  // lies q R from the centre in the face; the wet segment's centroid (by
  // quadrature; 4 R / (3 pi) for the half face) lies along -n, and its
  // added mass is that of the segment at t = q.
  const double c = 0.5, sc = std::sqrt(0.75);
  for (double q : {0.0, 0.3, -0.6}) {
    const double z1 = q * kR * sc;
    const int iel = disc_at({1, 2, z1}, {sc, 0, c});
    EXPECT_EQ(hydro(iel), 2);
    // Strips eta = R cos(phi) of width 2 R sin(phi) across the face.
    const double p0 = std::acos(-q);
    const double area = simpson([](double p) { return 2.0 * kR * kR * std::sin(p) * std::sin(p); }, p0, M_PI);
    const double mom = simpson([](double p) { return 2.0 * kR * kR * kR * std::cos(p) * std::sin(p) * std::sin(p); },
                               p0, M_PI);
    const double d = mom / area;
    if (q == 0.0) {
      EXPECT_NEAR(d, -4.0 * kR / (3.0 * M_PI), 1e-9 * kR);
    }
    EXPECT_NEAR(CUTCOM.XB, 1.0 - 0.5 * d, 1e-7 * kR) << q;
    EXPECT_NEAR(CUTCOM.YB, 2.0, 1e-12) << q;
    EXPECT_NEAR(CUTCOM.ZB, z1 + sc * d, 1e-7 * kR) << q;
    EXPECT_EQ(CUTCOM.VOL, 0.0);
    CLTBDC(1, iel);
    DADISC(1, iel, 2);
    const auto seg = tw::elem::disc_part_added_mass(q, kR, 0.5 * kCa * kR * kR * kR * PHYCOM.RHOW, PHYCOM.PI);
    EXPECT_NEAR(FRCWRK.ADDL(1, 1), seg.a11, 1e-9 * seg.a11) << q;
  }
}

TEST_F(Disc, StatesOfTheFaceAgainstTheSurface) {
  // Top at or below the surface: 8; bottom at or above: 7; else 2.  A
  // horizontal face (vertical axis) has no vertical extent: at or below the
  // surface it is wet through, above it dry.  ZMAX and ZMIN take in the
  // face's top and bottom; the axis is turned upwards.
  struct Case {
    P3 centre, axis;
    int state;
  } cases[] = {
      {{0, 0, -kR}, {1, 0, 0}, 8},       {{0, 0, kR}, {1, 0, 0}, 7},         {{0, 0, 0.5}, {1, 0, 0}, 2},
      {{0, 0, -0.01}, {0, 0, 1}, 8},     {{0, 0, 0.0}, {0, 0, -1}, 8},       {{0, 0, 0.01}, {0, 0, 1}, 7},
  };
  for (const Case& c : cases) {
    const int iel = disc_at(c.centre, c.axis);
    int istat = 0;
    double zmax = 0.0, zmin = 0.0;
    HLDISC(1, iel, istat, zmax, zmin);
    EXPECT_EQ(istat, c.state) << c.centre[2];
    const double rv = kR * std::sqrt(1.0 - c.axis[2] * c.axis[2]);
    EXPECT_NEAR(zmax, std::fmax(0.0, c.centre[2] + rv), 1e-7);
    EXPECT_NEAR(zmin, std::fmin(0.0, c.centre[2] - rv), 1e-7);
    EXPECT_GE(ELMWRK.XN(6), ELMWRK.XN(3));
  }
  // The horizontal face under the surface is treated as wholly wet.
  const int iel = disc_at({0, 0, -0.01}, {0, 0, 1});
  STSCOM.STSVEL(3, 1) = 0.5;
  EXPECT_EQ(run(iel), 8);
  EXPECT_NEAR(FRCWRK.ADDL(1, 1), double(1.3333333f) * kCa * kR * kR * kR * PHYCOM.RHOW, 1e-9);
  EXPECT_LT(FRCCOM.DRGF(3), 0.0);  // against the heave
}

TEST_F(Disc, EndOffsetsMoveTheFaceOrAreClearedWhenTooLong) {
  // Offsets along the node line; offsets at least as long as the node
  // distance leave the full distance and are cleared in the geometry table.
  const int iel = disc({0, 0, -5}, {2, 0, -5}, 0.5, 0.3);
  hydro(iel);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(1), 0.5);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(4), 1.7);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(12), 1.2);
  const int geo = ELMCOM.ELMTOP(5, iel);
  EXPECT_EQ(GEOCOM.GEOPAR(geo, 4), 0.5);

  const int far = disc({0, 0, -5}, {2, 0, -5}, 1.5, 0.6);
  hydro(far);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(1), 0.0);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(4), 2.0);
  EXPECT_DOUBLE_EQ(ELMWRK.XN(12), 2.0);
  const int gfar = ELMCOM.ELMTOP(5, far);
  EXPECT_EQ(GEOCOM.GEOPAR(gfar, 4), 0.0);
  EXPECT_EQ(GEOCOM.GEOPAR(gfar, 5), 0.0);
}

TEST_F(Disc, DryDiscAfterAWetOneKeepsNoAddedMass) {
  STSCOM.STSVEL(4, 1) = 0.2;
  const int wet = disc_at({0, 0, -5}, {1, 0, 0});
  const int dry = disc_at({0, 0, 5}, {1, 0, 0});
  EXPECT_EQ(run(wet), 8);
  ASSERT_GT(FRCWRK.ADDL(1, 1), 0.0);
  EXPECT_EQ(run(dry), 7);
  for (int k = 1; k <= 36; ++k) {
    EXPECT_EQ(FRCWRK.ADDL.data()[k - 1], 0.0);
    EXPECT_EQ(ELMWRK.ADDG.data()[k - 1], 0.0);
  }
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(ELMWRK.AMIL()(k), 0.0);
    EXPECT_EQ(ELMWRK.AMIG()(k), 0.0);
  }
}

TEST_F(Disc, TraceOfTheFaceAgainstTheSurface) {
  // HLDISC at level 2: its name, the nodes, the end points and the
  // immersion values, the wet centre.
  const int iel = disc_at({0, 0, 0.3}, {1, 0, 0});
  trace("HLDISC  ", {2});
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [&] { hydro(iel); });
  for (const char* label : {" *HLDISC  *", " N1245 ", " XYZ/BA", " E1    ", " X/Y/ZB"})
    EXPECT_EQ(tw::test::count_lines_with(lines, label), 1) << label;
}

}  // namespace
