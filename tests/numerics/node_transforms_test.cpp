// Node position transforms against rigid-body kinematics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/sizcom.h"
#include "common/femluk.h"
#include "common/lstcom.h"
#include "common/modcom.h"
#include "common/nodcom.h"
#include "common/rokcom.h"
#include "common/runcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "numerics/node_transforms.h"
#include "numerics/printed_lines.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

constexpr double kTol = 1e-12;

class NodeTransforms : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::reset_all_areas(); }

  static void set_node(int n, double x, double y, double z) {
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
  }
  // Structure IS at position c with local-to-global rotation a (3 x 3,
  // column-major), reference point ref.
  static void set_pose(int is, const double c[3], const double a[9], const double ref[3]) {
    for (int i = 1; i <= 3; ++i) {
      STSCOM.STSPOS(i, is) = c[i - 1];
      STSCOM.STSREF(i, is) = ref[i - 1];
      LSTCOM.STRAX1(i, is) = a[i - 1];
      LSTCOM.STRAX2(i, is) = a[i + 2];
      LSTCOM.STRAX3(i, is) = a[i + 5];
    }
  }
  // Local-to-global rotation of the angles ANG (transpose of ROTMAT).
  static void axes_of(const double ang[3], double a[9]) {
    double t[9];
    ROTMAT(ang, t);
    MATTRP(a, t, 3);
  }
};

TEST_F(NodeTransforms, FixedStructureGivesStoredCoordinates) {
  set_node(3, 1.5, -2, 7);
  double x = 99, y = 99, z = 99;
  NODEPN(3, 0, x, y, z);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, -2.0);
  EXPECT_EQ(z, 7.0);
}

TEST_F(NodeTransforms, BodyInGlobalAxesShiftsByItsReferencePoint) {
  set_node(1, 10, 20, 30);
  const double c[3] = {0, 0, 0}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, ref[3] = {1, 2, 3};
  set_pose(2, c, id, ref);
  double x, y, z;
  NODEPN(1, 2, x, y, z);
  EXPECT_EQ(x, 9.0);
  EXPECT_EQ(y, 18.0);
  EXPECT_EQ(z, 27.0);
}

// p_global = c + R (p - ref), R = Rz(yaw) Ry(pitch) Rx(roll).
TEST_F(NodeTransforms, RotatedBodyAndPointModeMatchRigidBodyPlacement) {
  set_node(4, 12, -3, 5);
  const double ang[3] = {0.1, -0.3, 1.2}, c[3] = {100, 50, -4}, ref[3] = {2, 1, 0.5};
  double a[9];
  axes_of(ang, a);
  set_pose(3, c, a, ref);
  const double rel[3] = {12 - 2, -3 - 1, 5 - 0.5};
  double expect[3];
  MATVEC(a, rel, expect, 3);
  VECINC(expect, c, 3);
  double x, y, z;
  NODEPN(4, 3, x, y, z);
  EXPECT_NEAR(x, expect[0], kTol);
  EXPECT_NEAR(y, expect[1], kTol);
  EXPECT_NEAR(z, expect[2], kTol);
  // N = 0: the point given in X, Y, Z moves the same way.
  x = 12, y = -3, z = 5;
  NODEPN(0, 3, x, y, z);
  EXPECT_NEAR(x, expect[0], kTol);
  EXPECT_NEAR(z, expect[2], kTol);
}

TEST_F(NodeTransforms, RockerUsesTransposeOfItsGlobalToLocalMatrix) {
  set_node(2, 3, 4, 5);
  const double ang[3] = {0, 0.4, 0};
  ROTMAT(ang, ROKCOM.ROKMAT);
  for (int i = 1; i <= 3; ++i) {
    ROKCOM.ROKREF(i) = 1.0;
    ROKCOM.ROKPOS(i) = 10.0 * i;
  }
  double a[9], expect[3];
  axes_of(ang, a);
  const double rel[3] = {2, 3, 4};
  MATVEC(a, rel, expect, 3);
  double x, y, z;
  NODEPN(2, 4, x, y, z);
  EXPECT_NEAR(x, expect[0] + 10, kTol);
  EXPECT_NEAR(y, expect[1] + 20, kTol);
  EXPECT_NEAR(z, expect[2] + 30, kTol);
}

// A body turning about the fixed unit axis n with angle th(t) = w t + al t^2 / 2
// while its reference point moves as c(t) = c0 + v t + a t^2 / 2.  A body
// point p(t) = c(t) + R(t) R0 q has dp/dt = v + w x r and
// d2p/dt2 = a + w x (w x r) + alpha x r (r = p - c, w = n w, alpha = n al).
// Central differences of NODEPN positions check NODPVA to O(h^2).
TEST_F(NodeTransforms, NodeVelocityAndAccelerationMatchFiniteDifferences) {
  set_node(7, 8, -2, 3);
  const double ref[3] = {1, 1, 1}, c0[3] = {5, 6, 7}, v[3] = {0.5, -1, 0.2}, acc[3] = {0.1, 0.05, -0.3};
  double n[3] = {1, 2, 2};
  VECUNI(n);
  const double w = 0.3, al = 0.07, ang0[3] = {0.2, -0.1, 0.5};
  double r0[9];
  axes_of(ang0, r0);

  // Rodrigues' rotation by ANGLE about n (the exact form at every angle).
  auto rotation = [&](double angle, double rt[9]) {
    const double c = std::cos(angle), s = std::sin(angle);
    tw::MatRef<double> m(rt, 3);
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 3; ++i) m(i, j) = (i == j ? c : 0.0) + (1 - c) * n[i - 1] * n[j - 1];
    m(1, 2) -= s * n[2];
    m(2, 1) += s * n[2];
    m(1, 3) += s * n[1];
    m(3, 1) -= s * n[1];
    m(2, 3) -= s * n[0];
    m(3, 2) += s * n[0];
  };
  auto pose_at = [&](double t) {
    double rt[9], a[9], c[3];
    rotation(w * t + al * t * t / 2, rt);
    MATMUL(rt, r0, a, 3);
    for (int i = 0; i < 3; ++i) c[i] = c0[i] + v[i] * t + acc[i] * t * t / 2;
    set_pose(1, c, a, ref);
  };
  auto position_at = [&](double t, double p[3]) {
    pose_at(t);
    NODEPN(7, 1, p[0], p[1], p[2]);
  };

  const double h = 1e-4;
  double pm[3], p0[3], pp[3];
  position_at(-h, pm);
  position_at(h, pp);
  position_at(0, p0);
  for (int i = 1; i <= 3; ++i) {
    STSCOM.STSVEL(i, 1) = v[i - 1];
    STSCOM.STSVEL(i + 3, 1) = w * n[i - 1];
    STSCOM.STSACC(i, 1) = acc[i - 1];
    STSCOM.STSACC(i + 3, 1) = al * n[i - 1];
  }
  double p[3], vv[6] = {9, 9, 9, 7, 7, 7}, aa[6] = {9, 9, 9, 7, 7, 7};
  NODPVA(7, 1, p, vv, aa);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(p[i], p0[i], kTol);
    EXPECT_NEAR(vv[i], (pp[i] - pm[i]) / (2 * h), 1e-7) << i;
    EXPECT_NEAR(aa[i], (pp[i] - 2 * p0[i] + pm[i]) / (h * h), 1e-4) << i;
  }
  // The angular parts are not written.
  EXPECT_EQ(vv[3], 7.0);
  EXPECT_EQ(aa[5], 7.0);
}

TEST_F(NodeTransforms, PointAtTheBodyPositionMovesWithTheBody) {
  // The body's position is where its reference point is now: r = 0.
  const double c[3] = {3, 4, 5}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, ref[3] = {1, 1, 1};
  set_pose(2, c, id, ref);
  for (int i = 1; i <= 6; ++i) {
    STSCOM.STSVEL(i, 2) = i;
    STSCOM.STSACC(i, 2) = 10 * i;
  }
  double p[3] = {1, 1, 1}, vv[6], aa[6];
  NODPVA(0, 2, p, vv, aa);
  EXPECT_EQ(p[0], 3.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(vv[i], i + 1.0);
    EXPECT_EQ(aa[i], 10.0 * (i + 1));
  }
  // Structure 0 with N = 0: the caller's point and motion.
  double q[3] = {1, 0, 0}, v0[6] = {1, 0, 0, 0, 0, 2}, a0[6] = {0, 0, 0, 0, 0, 0};
  NODPVA(0, 0, q, v0, a0);
  EXPECT_EQ(q[0], 1.0);
  EXPECT_EQ(v0[1], 2.0);   // v + w x r = (1, 0, 0) + (0, 0, 2) x (1, 0, 0)
  EXPECT_EQ(a0[0], -4.0);  // w x (w x r)
}

TEST_F(NodeTransforms, EccentricityOfConvertedBeamEndsOnTheJacketOnly) {
  set_node(1, 10, 0, 0);
  const double ang[3] = {0, 0, 0.5}, c[3] = {1, 2, 3}, ref[3] = {0, 0, 0};
  double a[9];
  axes_of(ang, a);
  set_pose(1, c, a, ref);
  set_pose(2, c, a, ref);
  // Element 2 (user number 77) of the converted model has an eccentricity
  // entry at position 1 (not at its own position).
  MODCOM.NELF = 3;
  ELMCOM.ELMNUM(2) = 77;
  FEMLUK.NECCEL = 1;
  FEMLUK.FECCEL = tw::Arr1<int32_t>{77, 0, 0};
  FEMLUK.FECCX = tw::Mat1<float>(2, 3);
  FEMLUK.FECCY = tw::Mat1<float>(2, 3);
  FEMLUK.FECCZ = tw::Mat1<float>(2, 3);
  FEMLUK.FECCX(2, 1) = 0.3f;
  FEMLUK.FECCZ(2, 1) = -0.4f;

  double x, y, z, emag = -1;
  NODPEC(1, 2, 1, 2, x, y, z, emag);
  EXPECT_NEAR(emag, std::hypot(double(0.3f), double(-0.4f)), kTol);
  double ex = 10 + double(0.3f), ey = 0, ez = double(-0.4f);
  NODEPN(0, 1, ex, ey, ez);
  EXPECT_NEAR(x, ex, kTol);
  EXPECT_NEAR(y, ey, kTol);
  EXPECT_NEAR(z, ez, kTol);
  // N below 0 reuses the relative vector of the previous call.
  double x2 = 0, y2 = 0, z2 = 0;
  NODPEC(-1, 1, 1, 1, x2, y2, z2, emag);
  EXPECT_NEAR(x2, ex, kTol);
  EXPECT_NEAR(z2, ez, kTol);

  // A barge element, or a jacket end without an entry: the plain position.
  double bx, by, bz, px, py, pz;
  NODEPN(1, 2, px, py, pz);
  NODPEC(1, 2, 2, 2, bx, by, bz, emag);
  EXPECT_EQ(emag, 0.0);
  EXPECT_EQ(bx, px);
  EXPECT_EQ(bz, pz);
  NODPEC(1, 1, 1, 3, bx, by, bz, emag);
  EXPECT_EQ(emag, 0.0);
  EXPECT_EQ(by, py);
  // A new run (the areas reset) has no previous call: the vector is zero
  // and the point is the structure's position.
  tw::reset_all_areas();
  set_pose(1, c, a, ref);
  NODPEC(-1, 1, 1, 1, x2, y2, z2, emag);
  EXPECT_EQ(x2, c[0]);
  EXPECT_EQ(y2, c[1]);
  EXPECT_EQ(z2, c[2]);
}

TEST_F(NodeTransforms, ElmptrUnpacksMemberReferences) {
  for (int e = 5; e <= 7; ++e) {
    ELMCOM.ELMTOP(1, e) = 100 + e;
    ELMCOM.ELMTOP(2, e) = 200 + e;
  }
  SIZCOM.NELEM = 7;
  ELMCOM.ELMREF(1) = 500003;  // elements 5, 6, 7
  ELMCOM.ELMREF(2) = 42;      // a plain element number
  ELMCOM.ELMREF(3) = 600005;  // elements 6..10 run past the table: a plain number
  ELMCOM.ELMREF(4) = 500000;  // no elements: a plain number
  struct Case {
    int iel, iflag, p1, p2;
  };
  for (const Case c : {Case{1, 0, 105, 207}, Case{1, 1, 207, 105}, Case{1, -1, 0, 0}, Case{2, 0, 0, 0},
                       Case{3, 0, 0, 0}, Case{4, 0, 0, 0}}) {
    int p1 = -1, p2 = -1;
    ELMPTR(c.iel, c.iflag, p1, p2);
    EXPECT_EQ(p1, c.p1) << c.iel << " " << c.iflag;
    EXPECT_EQ(p2, c.p2) << c.iel << " " << c.iflag;
  }
}

TEST_F(NodeTransforms, TraceEntryFiltersByStructureAndNode) {
  constexpr int kTRCE = 49;
  RUNCOM.OPTFLG[kTRCE - 1] = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "NODEPN  ";
  TRCCOM.ITRACE(1, 1) = 2;  // level 2
  TRCCOM.ITRACE(2, 1) = 1;  // structure 1 only
  TRCCOM.ITRACE(3, 1) = 9;  // node 9 only
  set_node(9, 1, 2, 3);
  set_node(8, 1, 2, 3);
  const double c[3] = {0, 0, 0}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, ref[3] = {0, 0, 0};
  set_pose(1, c, id, ref);
  set_pose(2, c, id, ref);
  double x, y, z;
  const auto traced = tw::test::lines_printed_on(UNITCOM.NTRC, [&] { NODEPN(9, 1, x, y, z); });
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[0], " *NODEPN  * NSI N    1    9");
  EXPECT_EQ(traced[1].substr(0, 7), " X Y Z ");
  EXPECT_EQ(traced[1].size(), 7u + 3 * 12);
  // Another structure or another node: the default level (0) applies.
  EXPECT_TRUE(tw::test::lines_printed_on(UNITCOM.NTRC, [&] { NODEPN(9, 2, x, y, z); }).empty());
  EXPECT_TRUE(tw::test::lines_printed_on(UNITCOM.NTRC, [&] { NODEPN(8, 1, x, y, z); }).empty());
}

}  // namespace
