// Generalised Jacobi eigen-solver on systems with known modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/onebased.h"
#include "common/runcom.h"
#include "common/unitcom.h"
#include "numerics/jacobi.h"
#include "numerics/printed_lines.h"

namespace {

constexpr double kEigTol = 1e-10;  ///< relative tolerance of the eigenvalues

// Two masses m1, m2 on springs k1 (ground to m1) and k2 (m1 to m2):
// K = [k1 + k2, -k2; -k2, k2], M = diag(m1, m2).  The eigenvalues omega^2
// solve det(K - l M) = 0:
//   m1 m2 l^2 - (m1 k2 + m2 (k1 + k2)) l + k1 k2 = 0.
struct MassSpring {
  double m1, m2, k1, k2;
};

class JacobiMassSpring : public ::testing::TestWithParam<MassSpring> {};

TEST_P(JacobiMassSpring, EigenvaluesAndMassNormalisedModes) {
  const MassSpring s = GetParam();
  const int n = 2, ld = 3;  // leading dimension larger than N
  tw::Mat1<double> k(ld, n), m(ld, n), x(ld, n);
  // Only the upper triangles are read: the lower ones hold rubbish.
  k(1, 1) = s.k1 + s.k2;
  k(1, 2) = -s.k2;
  k(2, 1) = 99;
  k(2, 2) = s.k2;
  m(1, 1) = s.m1;
  m(2, 2) = s.m2;
  m(2, 1) = 42;
  tw::Arr1<int32_t> iact(n);
  int32_t nfail = 0;
  JACOBI(k, m, x, iact, ld, n, 0, nfail);
  EXPECT_EQ(nfail, 0);
  EXPECT_EQ(iact, (tw::Arr1<int32_t>{1, 1}));

  const double a = s.m1 * s.m2, b = -(s.m1 * s.k2 + s.m2 * (s.k1 + s.k2)), c = s.k1 * s.k2;
  const double disc = std::sqrt(b * b - 4 * a * c);
  const double lo = (-b - disc) / (2 * a), hi = (-b + disc) / (2 * a);
  const double got_lo = std::min(k(1, 1), k(2, 1)), got_hi = std::max(k(1, 1), k(2, 1));
  EXPECT_NEAR(got_lo, lo, kEigTol * hi);
  EXPECT_NEAR(got_hi, hi, kEigTol * hi);

  // Each column of X is a mode of the original system with unit modal mass:
  // K0 x = l M0 x and x^T M0 x = 1.
  const double k0[2][2] = {{s.k1 + s.k2, -s.k2}, {-s.k2, s.k2}}, m0[2] = {s.m1, s.m2};
  for (int j = 1; j <= 2; ++j) {
    const double l = k(j, 1);
    for (int i = 1; i <= 2; ++i) {
      const double kx = k0[i - 1][0] * x(1, j) + k0[i - 1][1] * x(2, j);
      EXPECT_NEAR(kx, l * m0[i - 1] * x(i, j), 1e-9 * hi) << "mode " << j;
    }
    EXPECT_NEAR(m0[0] * x(1, j) * x(1, j) + m0[1] * x(2, j) * x(2, j), 1.0, 1e-10);
  }
}

INSTANTIATE_TEST_SUITE_P(Systems, JacobiMassSpring,
                         ::testing::Values(MassSpring{1, 1, 1, 1}, MassSpring{2, 1, 300, 100},
                                           MassSpring{1e4, 3e3, 5e6, 2e5}),
                         [](const ::testing::TestParamInfo<MassSpring>& info) {
                           return "case" + std::to_string(info.index);
                         });

TEST(Jacobi, DiagonalSystemAndMasslessFreedom) {
  // Diagonal K and M: eigenvalues K/M, X scaled by 1/sqrt(M).  Freedom 2
  // has no mass and is removed: eigenvalue 0, eigenvector 0, IACT 0.
  const int n = 3;
  tw::Mat1<double> k(n, n), m(n, n), x(n, n);
  k(1, 1) = 8;
  k(2, 2) = 5;
  k(3, 3) = 27;
  m(1, 1) = 2;
  m(3, 3) = 3;
  tw::Arr1<int32_t> iact(n);
  int32_t nfail = 0;
  JACOBI(k, m, x, iact, n, n, 0, nfail);
  EXPECT_EQ(nfail, 0);
  EXPECT_EQ(iact, (tw::Arr1<int32_t>{1, 0, 1}));
  EXPECT_DOUBLE_EQ(k(1, 1), 4.0);
  EXPECT_EQ(k(2, 1), 0.0);
  EXPECT_DOUBLE_EQ(k(3, 1), 9.0);
  EXPECT_DOUBLE_EQ(x(1, 1), 1 / std::sqrt(2.0));
  EXPECT_EQ(x(2, 2), 0.0);
  EXPECT_DOUBLE_EQ(x(3, 3), 1 / std::sqrt(3.0));
  EXPECT_EQ(x(1, 3), 0.0);
}

TEST(Jacobi, NegligibleStiffnessIsRemoved) {
  // K/M = 1e-6 is below 3.0462e-6: freedom 1 is removed.
  double k[4] = {1e-6, 0, 0, 4}, m[4] = {1, 0, 0, 1}, x[4];
  int32_t iact[2], nfail = 0;
  JACOBI(k, m, x, iact, 2, 2, 0, nfail);
  EXPECT_EQ(iact[0], 0);
  EXPECT_EQ(iact[1], 1);
  EXPECT_EQ(k[0], 0.0);
  EXPECT_DOUBLE_EQ(k[1], 4.0);
}

TEST(Jacobi, NonConvergenceRaisesTheFailureCount) {
  // K = diag(1, -1), M = [1 2; 2 1]: det(K - l M) = -3 l^2 - 1 has no real
  // root, so no real rotation decouples the pair and no sweep converges.
  double k[4] = {1, 0, 0, -1}, m[4] = {1, 2, 2, 1}, x[4];
  int32_t iact[2], nfail = 5;
  const int unit = 82;
  const std::vector<std::string> lines =
      tw::test::lines_printed_on(unit, [&] { JACOBI(k, m, x, iact, 2, 2, unit, nfail); });
  EXPECT_EQ(nfail, 6);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "     **** ANALYSIS ERROR **** ILL-CONDITIONED MATRIX.JACOBI FAILED TO CONVERGE IN 20ITERATIONS"}));
}

TEST(Jacobi, DebugSwitchesTraceTheScaleOnTheTraceFile) {
  constexpr int kDBUG = 50, kFMSK = 42;
  tw::reset_all_areas();
  RUNCOM.OPTFLG[kDBUG - 1] = 1;
  double k[4] = {8, 0, 0, 5}, m[4] = {2, 0, 0, 1}, x[4];
  int32_t iact[2], nfail = 0;
  auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [&] { JACOBI(k, m, x, iact, 2, 2, 0, nfail); });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " *JACOBI*");
  EXPECT_EQ(lines[1].substr(0, 6), "AMAG  ");  // then the sum of squared masses, 5
  EXPECT_EQ(lines[1].size(), 6u + 12u);
  EXPECT_NE(lines[1].find("5.0000"), std::string::npos);
  // FMSK alone: the header line only.
  RUNCOM.OPTFLG[kDBUG - 1] = 0;
  RUNCOM.OPTFLG[kFMSK - 1] = 1;
  lines = tw::test::lines_printed_on(UNITCOM.NTRC, [&] { JACOBI(k, m, x, iact, 2, 2, 0, nfail); });
  EXPECT_EQ(lines, (std::vector<std::string>{" *JACOBI*"}));
  tw::reset_all_areas();
}

}  // namespace
