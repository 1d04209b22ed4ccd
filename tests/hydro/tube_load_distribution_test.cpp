// Tube loads output arithmetic against beam statics and closed forms.
#include "hydro/tube_load_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tl = tw::tube_loads;

namespace {

constexpr double kPi = 3.14159265358979;

// The end loads must carry the total: forces add up, and the moments about
// end A of the two end loads (end B at x = L) equal the total's moment.
void expect_statics(const tl::Spread& s, const double T[6], double L) {
  const double scale = std::abs(T[0]) + std::abs(T[1]) + std::abs(T[2]) + std::abs(T[3]) +
                       (std::abs(T[4]) + std::abs(T[5])) / L;
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(s.FA[i] + s.FB[i], T[i], 1e-12 * scale) << i;
  EXPECT_NEAR(s.FA[4] + s.FB[4] - L * s.FB[2], T[4], 1e-12 * scale * L);
  EXPECT_NEAR(s.FA[5] + s.FB[5] + L * s.FB[1], T[5], 1e-12 * scale * L);
}

// Force and moment about x = 0 of a linear load q1..q2 over [0, a].
void linear_total(double q1, double q2, double a, double& F, double& xm) {
  F = (q1 + q2) * a / 2.0;
  xm = a * a * (q1 / 6.0 + q2 / 3.0);
}

}  // namespace

TEST(TubeLoadDistribution, UniformLoadGivesHalfToEachEndAndWLover12) {
  const double W = 123.4, L = 7.5;
  // The weight at the centre, moved to end A.
  const double centre[6] = {0.0, 0.0, -W, 0.0, 0.0, 0.0};
  double T[6];
  tl::centre_to_end(centre, L, T);
  EXPECT_DOUBLE_EQ(T[4], W * L / 2.0);
  const tl::Spread s = tl::spread_full(T, L);
  EXPECT_NEAR(s.FA[2], -W / 2.0, 1e-12 * W);
  EXPECT_NEAR(s.FB[2], -W / 2.0, 1e-12 * W);
  EXPECT_NEAR(s.FA[4], W * L / 12.0, 1e-12 * W * L);
  EXPECT_NEAR(s.FB[4], -W * L / 12.0, 1e-12 * W * L);
  EXPECT_NEAR(s.QA[2], -W / L, 1e-12 * W);
  EXPECT_NEAR(s.QB[2], -W / L, 1e-12 * W);
  // The same load sideways: y loads mirror the sign of the moments.
  const double side[6] = {0.0, -W, 0.0, 0.0, 0.0, 0.0};
  tl::centre_to_end(side, L, T);
  const tl::Spread y = tl::spread_full(T, L);
  EXPECT_NEAR(y.FA[1], -W / 2.0, 1e-12 * W);
  EXPECT_NEAR(y.FA[5], -W * L / 12.0, 1e-12 * W * L);
  EXPECT_NEAR(y.FB[5], W * L / 12.0, 1e-12 * W * L);
}

TEST(TubeLoadDistribution, RandomLinearLoadsMatchClampedBeamAndStatics) {
  std::mt19937 gen(31);
  std::uniform_real_distribution<double> u(-10.0, 10.0);
  for (int trial = 0; trial < 20; ++trial) {
    const double L = 2.0 + std::abs(u(gen));
    const double qz1 = u(gen), qz2 = u(gen), qy1 = u(gen), qy2 = u(gen);
    double Fz, xmz, Fy, xmy;
    linear_total(qz1, qz2, L, Fz, xmz);
    linear_total(qy1, qy2, L, Fy, xmy);
    const double T[6] = {u(gen), Fy, Fz, u(gen), -xmz, xmy};
    const tl::Spread s = tl::spread_full(T, L);
    EXPECT_NEAR(s.QA[2], qz1, 1e-10);
    EXPECT_NEAR(s.QB[2], qz2, 1e-10);
    EXPECT_NEAR(s.QA[1], qy1, 1e-10);
    EXPECT_NEAR(s.QB[1], qy2, 1e-10);
    // Clamped-clamped beam under a trapezoidal load (load in +z): end shears
    // (7 q1 + 3 q2) L/20 and (3 q1 + 7 q2) L/20, fixing moments
    // (3 q1 + 2 q2) L^2/60 and (2 q1 + 3 q2) L^2/60 acting against the load.
    EXPECT_NEAR(s.FA[2], (7 * qz1 + 3 * qz2) * L / 20, 1e-10);
    EXPECT_NEAR(s.FB[2], (3 * qz1 + 7 * qz2) * L / 20, 1e-10);
    EXPECT_NEAR(s.FA[4], -(3 * qz1 + 2 * qz2) * L * L / 60, 1e-9);
    EXPECT_NEAR(s.FB[4], (2 * qz1 + 3 * qz2) * L * L / 60, 1e-9);
    EXPECT_NEAR(s.FA[5], (3 * qy1 + 2 * qy2) * L * L / 60, 1e-9);
    EXPECT_NEAR(s.FB[5], -(2 * qy1 + 3 * qy2) * L * L / 60, 1e-9);
    expect_statics(s, T, L);
    // Over the whole length the part-length loading is the full-length one.
    const tl::Spread p = tl::spread_part(T, L, L);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(p.FA[i], s.FA[i], 1e-9) << i;
      EXPECT_NEAR(p.FB[i], s.FB[i], 1e-9) << i;
      EXPECT_NEAR(p.QA[i], s.QA[i], 1e-12) << i;
    }
    // A part of the length keeps the statics.
    const double a = L * (0.1 + 0.8 * std::abs(u(gen)) / 10.0);
    expect_statics(tl::spread_part(T, L, a), T, L);
  }
}

TEST(TubeLoadDistribution, PartLengthUniformLoadMatchesClampedBeam) {
  // Clamped-clamped beam of span L, uniform q on [0, a]:
  // R_A = q a (2 L^3 - 2 a^2 L + a^3) / (2 L^3), M_A = q a^2 (6 L^2 - 8 a L + 3 a^2) / (12 L^2),
  // M_B = q a^3 (4 L - 3 a) / (12 L^2).
  const double L = 10.0, q = -3.0;
  for (double a : {1.0, 4.0, 7.5}) {
    const double T[6] = {0.0, 0.0, q * a, 0.0, -q * a * a / 2.0, 0.0};
    const tl::Spread s = tl::spread_part(T, L, a);
    EXPECT_NEAR(s.QA[2], q, 1e-12);
    EXPECT_NEAR(s.QB[2], q, 1e-12);
    EXPECT_NEAR(s.FA[2], q * a * (2 * L * L * L - 2 * a * a * L + a * a * a) / (2 * L * L * L), 1e-12);
    EXPECT_NEAR(s.FA[4], -q * a * a * (6 * L * L - 8 * a * L + 3 * a * a) / (12 * L * L), 1e-11);
    EXPECT_NEAR(s.FB[4], q * a * a * a * (4 * L - 3 * a) / (12 * L * L), 1e-11);
  }
}

TEST(TubeLoadDistribution, EndFacePressure) {
  const double rho = 1025.0, g = 9.81, D = 1.2;
  struct Case {
    double za, c;
  };
  // Wholly wet faces: rho g (PI D^2/4) depth, for any tilt.
  for (const Case k : {Case{-3.0, 0.0}, Case{-3.0, 0.6}, Case{-0.37, 0.6}}) {
    const double want = rho * g * kPi * D * D / 4.0 * -k.za;
    EXPECT_NEAR(tl::end_pressure(D, k.za, k.c, rho, g), want, 1e-6 * want);
  }
  // A face cut by the surface through its centre: rho g c D^3/12.
  const double c = 0.8;
  EXPECT_NEAR(tl::end_pressure(D, 0.0, c, rho, g), rho * g * c * D * D * D / 12.0, 1e-9);
  // Dry faces and a horizontal face at the surface carry nothing.
  EXPECT_EQ(tl::end_pressure(D, 0.48, c, rho, g), 0.0);
  EXPECT_EQ(tl::end_pressure(D, 2.0, c, rho, g), 0.0);
  EXPECT_EQ(tl::end_pressure(D, 0.0, 0.0, rho, g), 0.0);
  // The partly wet force joins the full one at the face's lowest point.
  const double a = D / 2.0 * c;
  const double full = tl::end_pressure(D, -a, c, rho, g);
  EXPECT_NEAR(tl::end_pressure(D, -a + 1e-9, c, rho, g), full, 1e-6 * full);
}

TEST(TubeLoadDistribution, SteelPropertiesAndNodeTransfer) {
  const double D = 1.0, t = 0.05, rho = 7850.0, L = 12.0;
  const tl::Steel s = tl::steel(D, t, rho, L, kPi);
  const double area = kPi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t));
  EXPECT_NEAR(s.mass, rho * area * L, 1e-9 * s.mass);
  const double r2 = (D * D + (D - 2 * t) * (D - 2 * t)) / 4.0;  // ro^2 + ri^2
  EXPECT_NEAR(s.axial, s.mass * r2 / 2.0, 1e-9 * s.axial);
  EXPECT_NEAR(s.transverse, s.mass * (r2 / 4.0 + L * L / 12.0), 1e-9 * s.transverse);

  // Node transfer: a local load rotated a quarter turn about z (local x to
  // node-line y), taken to a node offset by E: moment = R M + E x R F.
  const double R[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  const double F[6] = {1.0, 2.0, 3.0, 0.5, -0.25, 0.75};
  const double E[3] = {0.1, -0.2, 0.3};
  double out[6];
  tl::to_node(F, R, E, out);
  const double f[3] = {-2.0, 1.0, 3.0};
  EXPECT_DOUBLE_EQ(out[0], f[0]);
  EXPECT_DOUBLE_EQ(out[1], f[1]);
  EXPECT_DOUBLE_EQ(out[2], f[2]);
  EXPECT_NEAR(out[3], 0.25 + (E[1] * f[2] - E[2] * f[1]), 1e-15);
  EXPECT_NEAR(out[4], 0.5 + (E[2] * f[0] - E[0] * f[2]), 1e-15);
  EXPECT_NEAR(out[5], 0.75 + (E[0] * f[1] - E[1] * f[0]), 1e-15);
}
