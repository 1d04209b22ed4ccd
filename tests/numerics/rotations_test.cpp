// Rotations, angle extractions and direction cosines against closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "common/onebased.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

constexpr double kTol = 1e-12;  ///< round-off of a few trigonometric evaluations
const double kPi = std::acos(-1.0);
const double kDeg = kPi / 180.0;

using M3 = tw::Mat1<double>;

M3 rot_x(double a) {
  M3 r(3, 3);
  r(1, 1) = 1;
  r(2, 2) = std::cos(a);
  r(2, 3) = -std::sin(a);
  r(3, 2) = std::sin(a);
  r(3, 3) = std::cos(a);
  return r;
}
M3 rot_y(double b) {
  M3 r(3, 3);
  r(2, 2) = 1;
  r(1, 1) = std::cos(b);
  r(1, 3) = std::sin(b);
  r(3, 1) = -std::sin(b);
  r(3, 3) = std::cos(b);
  return r;
}
M3 rot_z(double c) {
  M3 r(3, 3);
  r(3, 3) = 1;
  r(1, 1) = std::cos(c);
  r(1, 2) = -std::sin(c);
  r(2, 1) = std::sin(c);
  r(2, 2) = std::cos(c);
  return r;
}
M3 mul(const M3& a, const M3& b) {
  M3 c(3, 3);
  MATMUL(a, b, c, 3);
  return c;
}
M3 transpose(const M3& a) {
  M3 t(3, 3);
  MATTRP(t, a, 3);
  return t;
}
void expect_near(const M3& a, const M3& b, double tol, const char* what) {
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(a(i, j), b(i, j), tol) << what << " (" << i << "," << j << ")";
}
M3 rotmat(double a1, double a2, double a3) {
  const double ang[3] = {a1, a2, a3};
  M3 t(3, 3);
  ROTMAT(ang, t);
  return t;
}

// ROTMAT is the transpose of Rz Ry Rx; the angle routines invert it.
TEST(Rotations, RotmatIsTransposeOfZYXProductAndAnglesRoundTrip) {
  const double cases[][3] = {{0, 0, 0}, {10, 20, 30}, {-45, 60, 170}, {179, -89, -120}, {5, 89.9, 0}};
  for (const auto& c : cases) {
    const double a1 = c[0] * kDeg, a2 = c[1] * kDeg, a3 = c[2] * kDeg;
    const M3 t = rotmat(a1, a2, a3);
    expect_near(t, transpose(mul(rot_z(a3), mul(rot_y(a2), rot_x(a1)))), kTol, "ROTMAT");
    double ang[3], ang2[3];
    ANGXYZ(ang, t);
    EXPECT_NEAR(ang[0], a1, 1e-9) << c[0];
    EXPECT_NEAR(ang[1], a2, 1e-9) << c[1];
    EXPECT_NEAR(ang[2], a3, 1e-9) << c[2];
    // With T(1,1) positive ANGXY2 agrees with ANGXYZ.
    ANGXY2(ang2, t);
    if (t(1, 1) > 0) {
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(ang2[i], ang[i], 1e-12);
    }
  }
  M3 id(3, 3);
  MATUNI(id, 3);
  EXPECT_EQ(rotmat(0, 0, 0), id);
}

TEST(Rotations, Angxy2GivesPitchBeyondNinetyWhenT11Negative) {
  // (roll 20, pitch 120, yaw 30) has T(1,1) = cos(120) cos(30) < 0.
  const M3 t = rotmat(20 * kDeg, 120 * kDeg, 30 * kDeg);
  ASSERT_LT(t(1, 1), 0.0);
  double ang[3];
  ANGXY2(ang, t);
  EXPECT_NEAR(ang[1], 120 * kDeg, 1e-9);
  expect_near(rotmat(ang[0], ang[1], ang[2]), t, kTol, "ANGXY2 beyond 90");
}

TEST(Rotations, AngxzyInvertsTheYZXOrder) {
  const double cases[][3] = {{10, 20, 30}, {-70, 150, -80}, {0, 0, 89.9}};
  for (const auto& c : cases) {
    const double a = c[0] * kDeg, b = c[1] * kDeg, y = c[2] * kDeg;
    const M3 t = transpose(mul(rot_y(b), mul(rot_z(y), rot_x(a))));
    double ang[3];
    ANGXZY(ang, t);
    const M3 back = transpose(mul(rot_y(ang[1]), mul(rot_z(ang[2]), rot_x(ang[0]))));
    expect_near(back, t, 1e-9, "ANGXZY");
  }
}

// At a pitch of exactly +-90 degrees T(2,3) = T(3,3) = 0 and only the
// difference (or sum) of roll and yaw is defined.  The matrices are built
// from the closed form with cos(pitch) = 0 exactly, since cos of the double
// nearest 90 degrees is not 0.
M3 rotmat_at_lock(double a1, double s2, double a3) {
  const double s1 = std::sin(a1), c1 = std::cos(a1), s3 = std::sin(a3), c3 = std::cos(a3);
  M3 t(3, 3);
  t(1, 1) = 0;
  t(1, 2) = 0;
  t(1, 3) = -s2;
  t(2, 1) = s1 * s2 * c3 - c1 * s3;
  t(2, 2) = s1 * s2 * s3 + c1 * c3;
  t(2, 3) = 0;
  t(3, 1) = c1 * s2 * c3 + s1 * s3;
  t(3, 2) = c1 * s2 * s3 - s1 * c3;
  t(3, 3) = 0;
  return t;
}

TEST(Rotations, GimbalLockRoundTripOfAngxyzAndAngxy2) {
  for (double s2 : {1.0, -1.0}) {
    for (double a1 : {0.0, 25.0, -60.0}) {
      for (double a3 : {0.0, 40.0, -110.0}) {
        const M3 t = rotmat_at_lock(a1 * kDeg, s2, a3 * kDeg);
        double ang[3];
        ANGXYZ(ang, t);
        EXPECT_EQ(ang[0], 0.0);
        expect_near(rotmat(ang[0], ang[1], ang[2]), t, kTol, "ANGXYZ at lock");
        ANGXY2(ang, t);
        EXPECT_EQ(ang[2], 0.0);
        expect_near(rotmat(ang[0], ang[1], ang[2]), t, kTol, "ANGXY2 at lock");
      }
    }
  }
}

TEST(Rotations, NearGimbalLockRoundTripOfAllAngleOrders) {
  for (double pitch : {90.0, 90.0 - 1e-7, 90.0 + 1e-7, -90.0, -90.0 + 1e-7}) {
    const double a1 = 30 * kDeg, a2 = pitch * kDeg, a3 = -50 * kDeg;
    const M3 t = rotmat(a1, a2, a3);
    double ang[3];
    ANGXYZ(ang, t);
    expect_near(rotmat(ang[0], ang[1], ang[2]), t, 1e-9, "ANGXYZ near lock");
    ANGXY2(ang, t);
    expect_near(rotmat(ang[0], ang[1], ang[2]), t, 1e-9, "ANGXY2 near lock");
    // The same yaw in the other order.
    const M3 u = transpose(mul(rot_y(a1), mul(rot_z(a2), rot_x(a3))));
    ANGXZY(ang, u);
    expect_near(transpose(mul(rot_y(ang[1]), mul(rot_z(ang[2]), rot_x(ang[0])))), u, 1e-9, "ANGXZY near lock");
  }
}

TEST(Rotations, AngxzyGimbalLockRoundTrip) {
  // Yaw of exactly +-90 degrees in the Y Z X order: T(1,1) = T(1,3) = 0.
  for (double sc : {1.0, -1.0}) {
    for (double a : {0.0, 35.0, -70.0}) {
      for (double b : {0.0, 20.0, 130.0}) {
        const double ca = std::cos(a * kDeg), sa = std::sin(a * kDeg), cb = std::cos(b * kDeg),
                     sb = std::sin(b * kDeg);
        // M = Ry(b) Rz(yaw) Rx(a) with cos(yaw) = 0, sin(yaw) = sc; T = M^T.
        M3 m(3, 3);
        m(1, 1) = 0;
        m(1, 2) = -cb * sc * ca + sb * sa;
        m(1, 3) = cb * sc * sa + sb * ca;
        m(2, 1) = sc;
        m(2, 2) = 0;
        m(2, 3) = 0;
        m(3, 1) = 0;
        m(3, 2) = sb * sc * ca + cb * sa;
        m(3, 3) = -sb * sc * sa + cb * ca;
        const M3 t = transpose(m);
        double ang[3];
        ANGXZY(ang, t);
        EXPECT_EQ(ang[0], 0.0);
        expect_near(transpose(mul(rot_y(ang[1]), mul(rot_z(ang[2]), rot_x(ang[0])))), t, kTol, "ANGXZY at lock");
      }
    }
  }
}

TEST(Rotations, RotvecIsTransposedRodriguesAndSmallAngleForm) {
  // A rotation of 90 degrees about z: global x turns into global y.
  const double th[3] = {0, 0, kPi / 2};
  M3 t(3, 3);
  ROTVEC(th, t);
  expect_near(t, rotmat(0, 0, kPi / 2), kTol, "ROTVEC about z");
  // A general axis equals the composed rotation about the same axis.
  const double axis[3] = {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)};
  const double ang = 2 * kPi / 3;  // turns x into y, y into z
  const double th2[3] = {axis[0] * ang, axis[1] * ang, axis[2] * ang};
  ROTVEC(th2, t);
  // R takes x to y, y to z, z to x; T is its transpose.
  EXPECT_NEAR(t(1, 2), 1.0, kTol);
  EXPECT_NEAR(t(2, 3), 1.0, kTol);
  EXPECT_NEAR(t(3, 1), 1.0, kTol);

  const double zero[3] = {0, 0, 0};
  ROTVEC(zero, t);
  M3 id(3, 3);
  MATUNI(id, 3);
  EXPECT_EQ(t, id);
  // Below 0.0001: T = I + 0.5 TH TH^T - K.
  const double small[3] = {2e-5, -3e-5, 5e-5};
  ROTVEC(small, t);
  EXPECT_DOUBLE_EQ(t(1, 2), 0.5 * small[0] * small[1] + small[2]);
  EXPECT_DOUBLE_EQ(t(3, 2), 0.5 * small[2] * small[1] - small[0]);
  EXPECT_DOUBLE_EQ(t(1, 1), 1 + 0.5 * small[0] * small[0]);
}

TEST(Rotations, DircosRowsAreAxisHorizontalAndThird) {
  struct Case {
    double d[3];
  };
  const Case cases[] = {{{3, 4, 0}}, {{1, -2, 2}}, {{-1, 0, 1}}, {{0, 0, 5}}, {{0, 0, -2}}, {{-2, -3, -6}}};
  for (const Case& c : cases) {
    M3 t(3, 3);
    DIRCOS(c.d, t);
    const double h = std::hypot(c.d[0], c.d[1]);
    const double len = std::sqrt(h * h + c.d[2] * c.d[2]);
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(t(1, j), c.d[j - 1] / len, kTol);
    if (h > 0) {
      EXPECT_NEAR(t(2, 1), -c.d[1] / h, kTol);
      EXPECT_NEAR(t(2, 2), c.d[0] / h, kTol);
      EXPECT_NEAR(t(3, 1), -c.d[0] * c.d[2] / (h * len), kTol);
      EXPECT_NEAR(t(3, 2), -c.d[1] * c.d[2] / (h * len), kTol);
      EXPECT_NEAR(t(3, 3), h / len, kTol);
    } else {
      EXPECT_EQ(t(2, 1), 0.0);
      EXPECT_EQ(t(2, 2), 1.0);
    }
    // Orthonormal and right-handed.
    M3 ttt = mul(t, transpose(t));
    M3 id(3, 3);
    MATUNI(id, 3);
    expect_near(ttt, id, kTol, "DIRCOS orthonormal");
    const double r1[3] = {t(1, 1), t(1, 2), t(1, 3)}, r2[3] = {t(2, 1), t(2, 2), t(2, 3)};
    double r3[3];
    VECCRS(r1, r2, r3);
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(t(3, j), r3[j - 1], kTol);
  }
  const double zero[3] = {0, 0, 0};
  M3 t(3, 3);
  DIRCOS(zero, t);
  M3 id(3, 3);
  MATUNI(id, 3);
  EXPECT_EQ(t, id);
}

// A thin rod of mass m and length L along the unit vector u, about one end:
// integrating the point masses along it, I = int (s^2 (1 - u u^T)) m/L ds =
// (m L^2 / 3)(1 - u u^T).  In member axes (x along the rod) that is
// I11 = 0, I22 = I33 = m L^2 / 3.  The parallel-axis theorem gives the same
// from the centre: m L^2 / 12 + m (L/2)^2.
TEST(Rotations, RotinrThinRodInertiaMatchesParallelAxisTheoremInAnyOrientation) {
  const double m = 7.0, len = 3.0;
  const double about_end = m * len * len / 12.0 + m * (len / 2) * (len / 2);
  ASSERT_NEAR(about_end, m * len * len / 3.0, 1e-12);
  const double dirs[][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},  {0, 0, 1},  {0, 0, -1},  {1, 2, 3},
                            {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-2, 1, 0}, {-1, -1, 2}, {3, -4, -1}};
  for (const auto& d : dirs) {
    double u[3] = {d[0], d[1], d[2]};
    VECUNI(u);
    double tens[6] = {0, 0, 0, about_end, 0, about_end};
    ROTINR(d, tens);
    const int row[6] = {0, 0, 0, 1, 1, 2}, col[6] = {0, 1, 2, 1, 2, 2};
    for (int k = 0; k < 6; ++k) {
      const double expected = about_end * ((row[k] == col[k] ? 1.0 : 0.0) - u[row[k]] * u[col[k]]);
      EXPECT_NEAR(tens[k], expected, 1e-12) << "dir (" << d[0] << "," << d[1] << "," << d[2] << ") term " << k;
    }
  }
}

TEST(Rotations, RotinrSameInertiaForBothNodeOrders) {
  // A rod along (-1, 0, 1): XZ term +k/2, as for the rod along (1, 0, -1).
  const double k = 4.0;
  double fwd[6] = {0, 0, 0, k, 0, k}, rev[6] = {0, 0, 0, k, 0, k};
  const double d1[3] = {-1, 0, 1}, d2[3] = {1, 0, -1};
  ROTINR(d1, fwd);
  ROTINR(d2, rev);
  EXPECT_NEAR(fwd[2], k / 2, 1e-12);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(fwd[i], rev[i], 1e-12) << i;
}

}  // namespace
