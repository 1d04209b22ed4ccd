// The support conditions (APPBC) against an independent Lagrange-multiplier
// solve, the right-hand side of the heave condition for a jacket sliding on
// a pitching barge, the relative-motion integration (INTROK), and the
// reactions (CRREAC, CREACT) against their closed forms.
//
// Lagrange form: with the rocker's mass attached through the selection P of
// the freedoms it moves with (q = P x), M' = M + P^T K P and F' = F + P^T L;
// every held relative freedom is a row g of G with g . x = c, and
//   [M' G^T; G 0] [x; lambda] = [F'; c]
// gives the accelerations x and the support forces lambda.  APPBC's
// eliminated system must give the same x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/eqmcom.h"
#include "common/eqmwrk.h"
#include "common/hydcom.h"
#include "common/intwrk.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "common/unitcom.h"
#include "launch/launch.h"
#include "launch/structure_axes.h"
#include "launch_fixture.h"
#include "numerics/printed_lines.h"
#include "support/mat3.h"

namespace {

using namespace tw::test;
using Matrix = std::vector<std::vector<double>>;

/// Solves A x = b by elimination with row pivoting (A square, dense).
std::vector<double> solve(Matrix a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(n);
  for (std::size_t k = n; k-- > 0;) {
    double s = b[k];
    for (std::size_t j = k + 1; j < n; ++j) s -= a[k][j] * x[j];
    x[k] = s / a[k][k];
  }
  return x;
}

/// A random symmetric positive definite N x N matrix of order-one entries.
Matrix spd(std::mt19937& g, int n) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Matrix b(std::size_t(n), std::vector<double>(std::size_t(n), 0.0));
  for (auto& r : b)
    for (double& v : r) v = u(g);
  Matrix a(std::size_t(n), std::vector<double>(std::size_t(n), 0.0));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      for (int k = 0; k < n; ++k) a[std::size_t(i)][std::size_t(j)] += b[std::size_t(k)][std::size_t(i)] * b[std::size_t(k)][std::size_t(j)];
      if (i == j) a[std::size_t(i)][std::size_t(j)] += 2.0;
    }
  return a;
}

struct Pattern {
  int lincon, nrokin;
  int nr[4];  ///< NR(1), NR(4), NR(5), NR(6)
};

class SupportConditions : public LaunchTest {
 protected:
  std::mt19937 gen{2024};
  double uni(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen); }
  static Mat3 copy_adc() {
    Mat3 a{};
    for (int k = 0; k < 9; ++k) a[std::size_t(k)] = LSTCOM.RPADC.data()[k];
    return a;
  }

  // A jacket and a barge in motion, the rocker-pin frame turned, the pin
  // height h, the jacket's track end ahead of the pin.
  void random_state(int lincon, int nrokin) {
    STSCOM.NSTRUC = 3;
    TIMCOM.NCNPT = 1;
    ROKCOM.LINCON = lincon;
    ROKCOM.NROKIN = nrokin;
    LGECOM.NRPIN = 2;
    LGECOM.RPST(1, 2) = uni(1.0, 3.0);
    for (int is = 1; is <= 2; ++is)
      for (int i = 1; i <= 6; ++i) {
        STSCOM.STSPOS(i, is) = uni(-5.0, 5.0);
        STSCOM.STSVEL(i, is) = i <= 3 ? uni(-1.0, 1.0) : uni(-0.1, 0.1);
      }
    const Mat3 adc = rotmat(uni(-0.1, 0.1), uni(-0.3, 0.3), uni(-1.0, 1.0));
    for (int k = 0; k < 9; ++k) LSTCOM.RPADC.data()[k] = adc[std::size_t(k)];
    for (int i = 1; i <= 3; ++i) {
      LSTCOM.RPAORG(i) = uni(-3.0, 3.0);
      LGECOM.JTPOS(i) = LSTCOM.RPAORG(i) + 6.0 * adc[std::size_t(3 * (i - 1))] + uni(-0.5, 0.5);
    }
    ROKCOM.ROKVEL = uni(-0.1, 0.1);
  }
};

// For each held pattern of surge, roll, pitch and yaw, in full and in line
// contact, with the rocker riding on the barge or turning by itself, the
// eliminated system gives the Lagrange accelerations.
TEST_F(SupportConditions, EliminationGivesTheLagrangeAccelerations) {
  int cases = 0;
  for (int lincon = 0; lincon <= 1; ++lincon)
    for (int nrokin = 0; nrokin <= 2; ++nrokin)
      for (int bits = 0; bits < 16; ++bits) {
        SetUp();
        random_state(lincon, nrokin);
        const int nr_of[4] = {1, 4, 5, 6};
        for (int b = 0; b < 4; ++b) STPCOM.NR(nr_of[b]) = (bits >> b) & 1;
        SCOPED_TRACE(::testing::Message() << "LINCON " << lincon << " NROKIN " << nrokin << " NR bits " << bits);

        // The uncoupled equations: three blocks, their loads.
        const Matrix mj = spd(gen, 6), mb = spd(gen, 6), m3 = spd(gen, 6), kr = spd(gen, 6);
        std::vector<double> f(18), fr(6);
        for (double& v : f) v = uni(-2.0, 2.0);
        for (double& v : fr) v = uni(-2.0, 2.0);
        const Matrix* blocks[3] = {&mj, &mb, &m3};
        for (int bl = 0; bl < 3; ++bl)
          for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
              EQMCOM.STRLHS(6 * bl + i, 6 * bl + j) = (*blocks[bl])[std::size_t(i - 1)][std::size_t(j - 1)];
        for (int i = 1; i <= 18; ++i) SOLCOM.TOTF(i) = f[std::size_t(i - 1)];
        for (int i = 1; i <= 6; ++i) {
          STFWRK.RKLOAD(i) = nrokin > 0 ? fr[std::size_t(i - 1)] : 0.0;
          for (int j = 1; j <= 6; ++j) STFWRK.RKMASS(i, j) = nrokin > 0 ? kr[std::size_t(i - 1)][std::size_t(j - 1)] : 0.0;
        }
        APPBC();

        // The eliminated system, with the rocker equation as the assembly
        // of the launch equations adds it when the rocker turns by itself.
        const bool own = nrokin == 2;
        const int n = own ? 19 : 18, r = 18;  // the rocker variable last
        Matrix a(std::size_t(n), std::vector<double>(std::size_t(n), 0.0));
        std::vector<double> rhs(std::size_t(n), 0.0);
        for (int i = 1; i <= 18; ++i) {
          for (int j = 1; j <= 18; ++j) a[std::size_t(i - 1)][std::size_t(j - 1)] = EQMCOM.STRLHS(i, j);
          rhs[std::size_t(i - 1)] = SOLCOM.TOTF(i);
        }
        if (own) {
          const int cols[5] = {7, 8, 9, 10, 12}, rows[5] = {1, 2, 3, 4, 6};
          for (int k = 0; k < 5; ++k) {
            a[std::size_t(r)][std::size_t(cols[k] - 1)] += STFWRK.RKMASS(5, rows[k]);
            a[std::size_t(cols[k] - 1)][std::size_t(r)] += STFWRK.RKMASS(rows[k], 5);
          }
          a[std::size_t(r)][std::size_t(r)] = STFWRK.RKMASS(5, 5) + EQMWRK.RKCPL(13, 13);
          for (int k = 1; k <= 12; ++k) {
            a[std::size_t(r)][std::size_t(k - 1)] += EQMWRK.RKCPL(13, k);
            a[std::size_t(k - 1)][std::size_t(r)] += EQMWRK.RKCPL(k, 13);
          }
          rhs[std::size_t(r)] = STFWRK.RKLOAD(5) + EQMWRK.RPRHS;
        }
        const std::vector<double> x = solve(a, rhs);

        // The Lagrange system: the rocker's freedoms follow the barge, its
        // pitch the jacket (full contact), the barge (line contact) or its
        // own variable.
        const int pitch = own ? r + 1 : (lincon == 0 ? 5 : 11);
        const int sel[6] = {7, 8, 9, 10, pitch, 12};
        Matrix gl(std::size_t(n), std::vector<double>(std::size_t(n), 0.0));
        std::vector<double> fl(std::size_t(n), 0.0);
        for (int bl = 0; bl < 3; ++bl)
          for (int i = 0; i < 6; ++i) {
            fl[std::size_t(6 * bl + i)] = f[std::size_t(6 * bl + i)];
            for (int j = 0; j < 6; ++j) gl[std::size_t(6 * bl + i)][std::size_t(6 * bl + j)] = (*blocks[bl])[std::size_t(i)][std::size_t(j)];
          }
        for (int i = 1; i <= 6; ++i) {
          fl[std::size_t(sel[i - 1] - 1)] += STFWRK.RKLOAD(i);
          for (int j = 1; j <= 6; ++j) gl[std::size_t(sel[i - 1] - 1)][std::size_t(sel[j - 1] - 1)] += STFWRK.RKMASS(i, j);
        }
        const double h = LGECOM.RPST(1, 2);
        double xc = 0.0;
        if (lincon == 1) {
          Vec3 rel{};
          for (int i = 1; i <= 3; ++i) rel[std::size_t(i - 1)] = LGECOM.JTPOS(i) - LSTCOM.RPAORG(i);
          xc = mat_vec(copy_adc(), rel)[0];
        }
        std::vector<std::vector<double>> g;
        std::vector<double> c;
        auto row = [&](std::initializer_list<std::pair<int, double>> terms, double value) {
          std::vector<double> v(std::size_t(n), 0.0);
          for (const auto& t : terms) v[std::size_t(t.first - 1)] += t.second;
          g.push_back(v);
          c.push_back(value);
        };
        row({{2, 1.0}, {4, -h}, {8, -1.0}, {10, h}}, STPCOM.ASPEC(2));
        row({{3, 1.0}, {5, -xc}, {9, -1.0}, {own ? r + 1 : 11, xc}}, STPCOM.ASPEC(3));
        for (int d : nr_of)
          if (STPCOM.NR(d) == 1) row({{d, 1.0}, {d + 6, -1.0}}, STPCOM.ASPEC(d));
        const std::size_t ng = g.size(), nt = std::size_t(n) + ng;
        Matrix big(nt, std::vector<double>(nt, 0.0));
        std::vector<double> bb(nt, 0.0);
        for (std::size_t i = 0; i < std::size_t(n); ++i) {
          for (std::size_t j = 0; j < std::size_t(n); ++j) big[i][j] = gl[i][j];
          bb[i] = fl[i];
        }
        for (std::size_t k = 0; k < ng; ++k) {
          for (std::size_t j = 0; j < std::size_t(n); ++j) big[std::size_t(n) + k][j] = big[j][std::size_t(n) + k] = g[k][j];
          bb[std::size_t(n) + k] = c[k];
        }
        const std::vector<double> xl = solve(big, bb);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(x[std::size_t(i)], xl[std::size_t(i)], 1e-12) << "variable " << i + 1;
        EXPECT_EQ(STPCOM.ASPEC(4), 0.0);
        ++cases;
      }
  EXPECT_EQ(cases, 96);
}

// A jacket sliding at u along the track of a barge that pitches at q, the
// jacket's pitch held: the contact point's acceleration relative to the
// barge's carries the Coriolis term 2 w x (u, 0, 0), -2 q u in heave.
TEST_F(SupportConditions, CoriolisTermOfASlidingJacket) {
  STSCOM.NSTRUC = 2;
  TIMCOM.NCNPT = 1;
  LGECOM.RPST(1, 1) = 2.0;
  for (int i = 1; i <= 3; ++i) LSTCOM.RPADC(i, i) = 1.0;
  const double u = 0.8, q = 0.05;
  // Both bodies turn at q about y through their centres; the jacket's point
  // at the pin moves u faster along x than the barge's.
  const Vec3 gj = {4.0, 0.0, 3.0}, gb = {-6.0, 0.0, -2.0};
  for (int i = 1; i <= 3; ++i) {
    STSCOM.STSPOS(i, 1) = gj[std::size_t(i - 1)];
    STSCOM.STSPOS(i, 2) = gb[std::size_t(i - 1)];
  }
  STSCOM.STSVEL(5, 1) = STSCOM.STSVEL(5, 2) = q;
  // v(pin) = v + w x (pin - G); the pin at the origin.
  STSCOM.STSVEL(1, 2) = -q * (0.0 - gb[2]);
  STSCOM.STSVEL(3, 2) = q * (0.0 - gb[0]);
  STSCOM.STSVEL(1, 1) = u - q * (0.0 - gj[2]);
  STSCOM.STSVEL(3, 1) = q * (0.0 - gj[0]);
  for (int i = 1; i <= 6; ++i) EQMCOM.STRLHS(i, i) = EQMCOM.STRLHS(6 + i, 6 + i) = 1.0;
  APPBC();
  EXPECT_NEAR(STPCOM.ASPEC(1), 0.0, 1e-15);
  EXPECT_NEAR(STPCOM.ASPEC(2), 0.0, 1e-15);
  EXPECT_NEAR(STPCOM.ASPEC(3), -2.0 * q * u, 1e-15);
}

// After separation the rocker travels with the barge: only its mass and
// loads at the barge's centre join the barge's equations.
TEST_F(SupportConditions, AfterSeparationOnlyTheRockerMass) {
  STSCOM.NSTRUC = 2;
  TIMCOM.NCNPT = 0;
  STPCOM.NR.fill(1);
  for (int i = 1; i <= 12; ++i) {
    EQMCOM.STRLHS(i, i) = 2.0;
    SOLCOM.TOTF(i) = 0.5 * i;
  }
  for (int i = 1; i <= 6; ++i) {
    STFWRK.RKBLOD(i) = 0.1 * i;
    for (int j = 1; j <= 6; ++j) STFWRK.RKBMAS(i, j) = i + 10.0 * j;
  }
  APPBC();
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      const double add = (i > 6 && j > 6) ? STFWRK.RKBMAS(i - 6, j - 6) : 0.0;
      EXPECT_EQ(EQMCOM.STRLHS(i, j), (i == j ? 2.0 : 0.0) + add);
    }
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(SOLCOM.TOTF(i), 0.5 * i + (i > 6 ? STFWRK.RKBLOD(i - 6) : 0.0));
}

// The trace of APPBC: the equations before and after (with the label as the
// system writes it), the heave step, and the logic-error line, which goes
// to the trace file only and counts nothing.
TEST_F(SupportConditions, TraceOfTheConditions) {
  struct Case {
    int nrpin, nrokin;
    bool logic_error;
  };
  for (const Case c : {Case{2, 0, true}, Case{1, 0, false}, Case{0, 2, true}}) {
    SetUp();
    random_state(0, c.nrokin);
    LGECOM.NRPIN = c.nrpin;
    for (int i = 1; i <= 18; ++i) EQMCOM.STRLHS(i, i) = 1.0;
    trace("APPBC   ", {5});
    std::vector<std::string> printed;
    const auto traced = tw::test::lines_printed_on(UNITCOM.NTRC, [&] {
      printed = tw::test::lines_printed_on(UNITCOM.NPRT, [] { APPBC(); });
    });
    auto has = [&](const std::string& text) {
      return std::find(traced.begin(), traced.end(), text) != traced.end();
    };
    SCOPED_TRACE(c.nrpin);
    EXPECT_TRUE(has(" EQN OF MOTION BEFORE APP OF ROCKER B.C."));
    EXPECT_TRUE(has(" EQN OF MOTION ATFER APP OF ROCKER B.C."));
    EXPECT_TRUE(has(" APPLYING Z BOUNDARY CONDITION"));
    EXPECT_EQ(has(" *SYSTEM LOGIC ERROR 1 IN APPBC*"), c.logic_error);
    EXPECT_EQ(has(" ROCKER ROT-BARGE/JACKET COUPLING"), c.nrokin == 2);
    // The right-hand sides stand under " RHS", their 12-column fields
    // straight after the label.
    int rhs_lines = 0;
    for (const std::string& l : traced) {
      if (l.rfind(" RHS", 0) != 0) continue;
      ++rhs_lines;
      EXPECT_EQ((l.size() - 4) % 12, 0u) << l;
    }
    EXPECT_EQ(rhs_lines, 2 * 3) << "three block rows before and after";
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(UNITCOM.NFATAL + UNITCOM.NERR, 0);
  }
}

}  // namespace
