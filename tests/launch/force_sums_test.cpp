// Structure force summation: total load and total mass matrix of a structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/crncom.h"
#include "common/elmwrk.h"
#include "common/eqmcom.h"
#include "common/fldcom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "launch/launch.h"
#include "launch/launch_fixture.h"
#include "numerics/gauss.h"
#include "numerics/printed_lines.h"

namespace {

using tw::test::LaunchTest;

constexpr double kTol = 1e-12;  // relative, for sums of a few products

// T I T^T by plain loops, I from the six stored values.
std::array<double, 9> rotated_inertia(const double t[9], const double inr[6]) {
  const double i3[3][3] = {{inr[0], inr[1], inr[2]}, {inr[1], inr[3], inr[4]}, {inr[2], inr[4], inr[5]}};
  std::array<double, 9> ig{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      double s = 0.0;
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) s += t[r + 3 * a] * i3[a][b] * t[c + 3 * b];
      ig[r + 3 * c] = s;
    }
  return ig;
}

// The numbers of the first trace line that starts with LABEL (D exponents read as E).
std::vector<double> numbers_of(const std::vector<std::string>& lines, const std::string& label, std::size_t skip = 0) {
  for (const std::string& l : lines) {
    if (l.rfind(label, 0) != 0) continue;
    if (skip-- > 0) continue;
    std::string s = l.substr(label.size());
    std::replace(s.begin(), s.end(), 'D', 'E');
    std::vector<double> v;
    std::size_t pos = 0;
    while (pos < s.size()) {
      std::size_t used = 0;
      try {
        v.push_back(std::stod(s.substr(pos), &used));
      } catch (...) {
        break;
      }
      pos += used;
    }
    return v;
  }
  return {};
}

// ---- The table of loads and mass matrices --------------------------------
// A structure with no loads but gravity and its own motion: F = (0, 0, -g M)
// plus the gyroscopic moment -w x (Ig w), Ig = T I T^T, which vanishes when
// w lies along a principal axis of Ig (Ig w parallel to w).
struct SumCase {
  const char* name;
  double inr[6];
  double ang[3];
  double w[3];            ///< angular velocity; ignored when principal >= 0
  int principal;          ///< >= 0: w := 0.7 x the principal axis with this column of T
  double moment[3];       ///< expected moment
};

class SumfamTable : public LaunchTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(SumfamTable, LoadIsGravityPlusTheGyroscopicMomentAndMassIsDiagMPlusTITt) {
  const SumCase& c = GetParam();
  const double m = 2500.0;
  place(1, m, c.inr, c.ang);
  double t[9];
  tw::test::tmat(1, t);
  for (int k = 0; k < 3; ++k) STSCOM.STSVEL(k + 4, 1) = c.principal >= 0 ? 0.7 * t[k + 3 * c.principal] : c.w[k];

  trace("SUMFAM  ", {2});
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [] { SUMFAM(1, 1); });

  const double want[6] = {0.0, 0.0, -PHYCOM.GRAV * m, c.moment[0], c.moment[1], c.moment[2]};
  const auto ig = rotated_inertia(t, c.inr);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(SOLCOM.TOTF(k), want[k - 1], kTol * PHYCOM.GRAV * m) << c.name << " TOTF " << k;
    EXPECT_EQ(SOLCOM.TOTF(18 + k), SOLCOM.TOTF(k)) << "copy " << k;
  }
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      const double mij = (i <= 3 && j <= 3) ? (i == j ? m : 0.0)
                         : (i > 3 && j > 3) ? ig[(i - 4) + 3 * (j - 4)]
                                            : 0.0;
      EXPECT_NEAR(EQMCOM.STRLHS(i, j), mij, kTol * 100.0) << c.name << " STRLHS " << i << "," << j;
      EXPECT_EQ(HYDCOM.STRMCP(i, j), EQMCOM.STRLHS(i, j)) << "STRMCP " << i << "," << j;
    }
  // The trace shows the same load and matrix.
  const auto totfor = numbers_of(lines, " TOTFOR");
  ASSERT_EQ(totfor.size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(totfor[k], want[k], 1e-4 * std::fabs(want[2])) << "TOTFOR " << k;
  const auto row1 = numbers_of(lines, " TOTMAS");
  ASSERT_EQ(row1.size(), 6u);
  EXPECT_NEAR(row1[0], m, 1e-4 * m);
  EXPECT_EQ(tw::test::count_lines_with(lines, " IN FRA AFTER TRANS/ROT"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SumfamTable,
    ::testing::Values(
        SumCase{"gravity only", {40.0, -3.0, -5.0, 60.0, -7.0, 80.0}, {0.3, -0.2, 1.1}, {0, 0, 0}, -1, {0, 0, 0}},
        // w = (1, 1, 0), I = diag(1, 2, 3): I w = (1, 2, 0), w x I w = (0, 0, 1).
        SumCase{"w (1,1,0) on diag(1,2,3)", {1.0, 0.0, 0.0, 2.0, 0.0, 3.0}, {0, 0, 0}, {1, 1, 0}, -1, {0, 0, -1}},
        SumCase{"spin about the first principal axis", {40.0, 0.0, 0.0, 60.0, 0.0, 80.0}, {0.3, -0.2, 1.1},
                {0, 0, 0}, 0, {0, 0, 0}},
        SumCase{"spin about the third principal axis", {40.0, 0.0, 0.0, 60.0, 0.0, 80.0}, {-0.5, 0.4, 2.0},
                {0, 0, 0}, 2, {0, 0, 0}}),
    [](const auto& info) {
      std::string s = info.param.name;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST_F(LaunchTest, FamiliesAreSummedInOrderWithGravityAndTheAddedMass) {
  const double inr[6] = {10.0, 0.0, 0.0, 10.0, 0.0, 10.0};
  place(1, 100.0, inr);
  for (int k = 1; k <= 6; ++k) {
    FRCCOM.HSTF(k) = 1.0 * k;
    FRCCOM.DRGF(k) = 10.0 * k;
    FRCCOM.SLMF(k) = 100.0 * k;
    FRCCOM.CFGF(k) = 1000.0 * k;
    FRCCOM.AMIF(k) = 1.0e4 * k;
    CRNCOM.HAWF(k) = 1.0e5 * k;
    STFWRK.DIFF(k) = 1.0e6 * k;
    STFWRK.DMPF(k) = 1.0e7 * k;
    STFWRK.FRKF(k) = 1.0e8 * k;
    STFWRK.WVIF(k) = 1.0e9 * k;
  }
  HYDCOM.ADDM(2, 2) = 30.0;
  HYDCOM.ADDM(2, 6) = 4.0;
  SUMFAM(1, 1);
  for (int k = 1; k <= 6; ++k) {
    const double want = 1111111111.0 * k - (k == 3 ? PHYCOM.GRAV * 100.0 : 0.0);
    EXPECT_NEAR(SOLCOM.TOTF(k), want, 1e-5) << k;
  }
  EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(2, 2), 130.0);
  EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(2, 6), 4.0);

  // The debug scaling of the trace entry: structure 1 from step 5 on, factor 2.
  trace("SUMFAM  ", {0, 0, 0, 5, 1}, 2.0);
  SUMFAM(1, 4);
  EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(1, 1), 100.0);
  SUMFAM(1, 5);
  EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(1, 1), 200.0);
}

TEST_F(LaunchTest, InContactJacketAndFirstBargeGoToThePinAndBackTheSecondBargeStays) {
  const double inr[6] = {4.0e5, -2.0e4, 1.0e4, 6.0e5, -3.0e4, 8.0e5};
  const double ang[3] = {0.05, -0.1, 0.2};
  for (int is = 1; is <= 3; ++is) {
    place(is, 5.0e3, inr, ang);
    const double pos[3] = {10.0 * is, -2.0, 3.0};
    const double vel[6] = {1.0, 0.5, -0.2, 0.02, -0.03, 0.05};
    for (int k = 1; k <= 3; ++k) STSCOM.STSPOS(k, is) = pos[k - 1];
    for (int k = 1; k <= 6; ++k) STSCOM.STSVEL(k, is) = vel[k - 1];
  }
  // Separated: every structure in global axes at its centre.
  std::vector<double> global_f(18), global_m(3 * 36);
  for (int is = 1; is <= 3; ++is) {
    FRCCOM.HSTF(1) = 123.0 * is;  // a load of its own, besides gravity and the gyroscopic moment
    FRCCOM.HSTF(5) = -45.0;
    FRCCOM.CFGF.fill(0.0);
    SUMFAM(is, 1);
    for (int k = 1; k <= 6; ++k) global_f[6 * (is - 1) + k - 1] = SOLCOM.TOTF(6 * is - 6 + k);
    for (int j = 1; j <= 6; ++j)
      for (int i = 1; i <= 6; ++i) global_m[36 * (is - 1) + (i - 1) + 6 * (j - 1)] = EQMCOM.STRLHS(6 * is - 6 + i, 6 * is - 6 + j);
  }

  // Supported: a pin at (12, -1, 1), rocker-pin axes turned by 0.3 about y.
  TIMCOM.NCNPT = 1;
  const double pin[3] = {12.0, -1.0, 1.0};
  for (int k = 1; k <= 3; ++k) LSTCOM.RPAORG(k) = pin[k - 1];
  const double rpang[3] = {0.0, 0.3, 0.0};
  ROTMAT(rpang, LSTCOM.RPADC);
  for (int is = 1; is <= 3; ++is) {
    FRCCOM.HSTF(1) = 123.0 * is;
    FRCCOM.HSTF(5) = -45.0;
    FRCCOM.CFGF.fill(0.0);
    SUMFAM(is, 1);
  }
  EXPECT_EQ(SOLCOM.TOTF.size(), 36);
  for (int is = 1; is <= 3; ++is) {
    double mt[36], f[6];
    for (int j = 1; j <= 6; ++j)
      for (int i = 1; i <= 6; ++i) mt[(i - 1) + 6 * (j - 1)] = EQMCOM.STRLHS(6 * is - 6 + i, 6 * is - 6 + j);
    for (int k = 1; k <= 6; ++k) f[k - 1] = SOLCOM.TOTF(6 * is - 6 + k);
    // The copy of every structure, structure 3's in words 31-36.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(SOLCOM.TOTF(18 + 6 * is - 6 + k), f[k - 1]) << is << " copy " << k;
    if (is <= 2) {
      // Moved back from the pin in rocker-pin axes (angular velocity in those
      // axes) to the centre in global axes, they are the separated values.
      double w[3], ident[9];
      MATVEC(LSTCOM.RPADC, STSCOM.STSVEL.column(is).from(4), w, 3);
      MATUNI(ident, 3);
      EXPECT_GT(std::fabs(f[0] - global_f[6 * (is - 1)]), 1.0) << "structure " << is << " was moved";
      TRMASS(mt, f, w, LSTCOM.RPAORG, STSCOM.STSPOS.column(is), LSTCOM.RPADC, ident);
    }
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(f[k], global_f[6 * (is - 1) + k], 1e-9 * 5.0e4) << "structure " << is << " load " << k + 1;
    for (int k = 0; k < 36; ++k)
      EXPECT_NEAR(mt[k], global_m[36 * (is - 1) + k], 1e-9 * 8.0e5) << "structure " << is << " mass " << k;
  }
}

TEST_F(LaunchTest, ZerfrcAndZeraccClearTheirSumsOnly) {
  HYDCOM.HYDBLK.fill(1.0);
  FLDCOM.BALTOT.fill(1.0);
  FRCCOM.HSTF.fill(1.0);
  FRCCOM.AMIF.fill(1.0);
  STFWRK.WVIF.fill(1.0);
  HYDCOM.ADDM.fill(1.0);
  ELMWRK.ELMFRC.fill(1.0);
  ZERFRC();
  for (int k = 1; k <= 21; ++k) EXPECT_EQ(HYDCOM.HYDBLK(k), (k == 17 || k == 18) ? 1.0 : 0.0) << k;
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(FLDCOM.BALTOT(k), 0.0);
  EXPECT_EQ(FRCCOM.HSTF(1), 1.0);
  ZERACC();
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(FRCCOM.HSTF(k), 0.0);
    EXPECT_EQ(FRCCOM.AMIF(k), 0.0);
    EXPECT_EQ(STFWRK.WVIF(k), 0.0);
    EXPECT_EQ(ELMWRK.AMIG()(k), 0.0);
    EXPECT_EQ(ELMWRK.AMIL()(k), 0.0);
    EXPECT_EQ(ELMWRK.HSTG()(k), 1.0) << "the element's other vectors stay";
  }
  EXPECT_EQ(HYDCOM.ADDM(6, 6), 0.0);
}

// The energy line is the kinetic energy of the total mass, 1/2 v.(M v), and
// the weight's potential energy g M z; the momentum is M v.
TEST_F(LaunchTest, EnergyTraceUsesTheTotalMass) {
  const double inr[6] = {10.0, 0.0, 0.0, 10.0, 0.0, 10.0};
  place(1, 200.0, inr);
  STSCOM.STSPOS(3, 1) = 4.0;
  STSCOM.STSVEL(1, 1) = 3.0;
  STSCOM.STSVEL(3, 1) = -4.0;
  LSTCOM.NBACK = 1;
  trace("SUMFAM  ", {0, 0, 1});
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [] { SUMFAM(1, 1); });
  const auto e = numbers_of(lines, " ENERGY / STRUCTURE1");
  ASSERT_EQ(e.size(), 1u);
  const double want = 0.5 * 200.0 * 25.0 + PHYCOM.GRAV * 200.0 * 4.0;
  EXPECT_NEAR(e[0], want, 5e-4 * want);
  const auto p = numbers_of(lines, " MMNTUM");
  ASSERT_EQ(p.size(), 6u);
  EXPECT_NEAR(p[0], 600.0, 0.1);
  EXPECT_NEAR(p[2], -800.0, 0.1);
}

}  // namespace
