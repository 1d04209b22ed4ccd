// Equations of motion of a launch pass: assembly, the accelerations turned
// to the centres of gravity, and their copy into the motion state.
#include <gtest/gtest.h>

#include <cmath>

#include "common/eqmcom.h"
#include "common/lgecom.h"
#include "common/solcom.h"
#include "common/stpcom.h"
#include "common/timcom.h"
#include "launch/launch.h"
#include "launch/launch_fixture.h"

namespace {

using tw::test::LaunchTest;

const double kUnitInertia[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 1.0};

void cross(const double a[3], const double b[3], double c[3]) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// In contact the jacket's and the first barge's solution is the acceleration
// of the pin in rocker-pin axes; at the centre of gravity G, r = G - pin
// away, in global axes it is a + alpha x r + w x (w x r), alpha unchanged
// but for the axes.  The second barge keeps its solution.
TEST_F(LaunchTest, ClocsyCarriesThePinAccelerationsToTheCentresInGlobalAxes) {
  for (int is = 1; is <= 3; ++is) place(is, 1.0, kUnitInertia);
  TIMCOM.NCNPT = 1;
  const double rpang[3] = {0.1, -0.25, 0.4};
  ROTMAT(rpang, LSTCOM.RPADC);
  const double pin[3] = {5.0, -1.0, 2.0};
  for (int k = 1; k <= 3; ++k) LSTCOM.RPAORG(k) = pin[k - 1];
  const double g[2][3] = {{8.0, 1.0, 4.0}, {-3.0, 0.5, -6.0}};
  const double w[2][3] = {{0.1, -0.2, 0.3}, {-0.05, 0.02, 0.01}};
  const double sol[18] = {1, 2, 3, 0.1, 0.2, 0.3, -1, 0.5, 2, -0.02, 0.01, 0.03, 7, 8, 9, 10, 11, 12};
  for (int is = 1; is <= 2; ++is)
    for (int k = 1; k <= 3; ++k) {
      STSCOM.STSPOS(k, is) = g[is - 1][k - 1];
      STSCOM.STSVEL(k + 3, is) = w[is - 1][k - 1];
    }
  for (int k = 1; k <= 18; ++k) SOLCOM.TOTF(k) = sol[k - 1];
  STPCOM.ASPEC(1) = 0.25;
  LGECOM.NRPIN = 2;
  LGECOM.RPST(1, 2) = 1.5;

  CLOCSY();

  // Relative acceleration in rocker-pin axes, the sway corrected by the roll at the pin height.
  for (int k = 1; k <= 6; ++k) {
    double want = sol[k - 1] - sol[k + 5] - (k == 1 ? 0.25 : 0.0);
    if (k == 2) want -= (sol[3] - sol[9]) * 1.5;
    EXPECT_NEAR(LSTCOM.RACC(k), want, 1e-15) << k;
  }
  for (int is = 1; is <= 2; ++is) {
    const double* s = sol + 6 * (is - 1);
    double a[3] = {}, alpha[3] = {}, r[3];
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        a[i] += LSTCOM.RPADC(j + 1, i + 1) * s[j];  // transpose: pin axes to global
        alpha[i] += LSTCOM.RPADC(j + 1, i + 1) * s[j + 3];
      }
      r[i] = g[is - 1][i] - pin[i];
    }
    double ar[3], wr[3], wwr[3];
    cross(alpha, r, ar);
    cross(w[is - 1], r, wr);
    cross(w[is - 1], wr, wwr);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(SOLCOM.TOTF(6 * is - 5 + i), a[i] + ar[i] + wwr[i], 1e-13) << is << " a" << i;
      EXPECT_NEAR(SOLCOM.TOTF(6 * is - 2 + i), alpha[i], 1e-15) << is << " alpha" << i;
    }
  }
  for (int k = 13; k <= 18; ++k) EXPECT_EQ(SOLCOM.TOTF(k), sol[k - 1]);

  // After separation the solution is global at the centres already.
  TIMCOM.NCNPT = 0;
  for (int k = 1; k <= 18; ++k) SOLCOM.TOTF(k) = sol[k - 1];
  CLOCSY();
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(SOLCOM.TOTF(k), sol[k - 1]);
  CPYSTA();
  for (int is = 1; is <= 3; ++is)
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(STSCOM.STSACC(k, is), sol[6 * is - 7 + k]);
}

TEST_F(LaunchTest, AppconCopiesTheStructureEquations) {
  place(1, 1.0, kUnitInertia);
  place(2, 1.0, kUnitInertia);
  EQMCOM.EQMLHS.fill(9.0);
  for (int j = 1; j <= 18; ++j) {
    SOLCOM.TOTF(j) = 100.0 + j;
    for (int i = 1; i <= 18; ++i) EQMCOM.STRLHS(i, j) = i + 0.01 * j;
  }
  int neq = 0;
  APPCON(neq);
  EXPECT_EQ(neq, 12);
  for (int j = 1; j <= 30; ++j) {
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(EQMCOM.EQMLHS(i, j), (i <= 12 && j <= 12) ? i + 0.01 * j : 0.0);
  }
  for (int j = 1; j <= 12; ++j) EXPECT_EQ(EQMCOM.EQMRHS(j), 100.0 + j);
}

}  // namespace
