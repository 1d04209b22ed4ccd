// Equation solvers and the numeric messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/onebased.h"
#include "numerics/solvers.h"
#include "numerics/printed_lines.h"

namespace {

constexpr double kTol = 1e-12;
constexpr int kUnit = 81;  ///< unit of the captured print

// The lines a numeric message makes: format and items through the formatter.
std::vector<std::string> render_lines(const tw::NumericMessage& msg) { return tw::fmt::write(msg.format, msg.args); }
std::string render(const tw::NumericMessage& msg) { return render_lines(msg).at(1); }

TEST(Solvem, IdentityRightHandSidesGiveTheInverse) {
  // A = [4 -2 1; -2 4 -2; 1 -2 4] with inverse (1/36)[12 6 0; 6 15 6; 0 6 12].
  const int n = 3, lda = 4;  // leading dimension larger than N
  tw::Mat1<double> a(lda, n), b(lda, n);
  const double av[3][3] = {{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}};
  const double inv[3][3] = {{12, 6, 0}, {6, 15, 6}, {0, 6, 12}};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      a(i, j) = av[i - 1][j - 1];
      b(i, j) = (i == j) ? 1 : 0;
    }
  tw::Arr1<double> work(n);
  tw::Arr1<int32_t> iperm(n);
  int32_t nfatal = 0;
  SOLVEM(a, b, work, iperm, lda, n, n, 0, nfatal);
  EXPECT_EQ(nfatal, 0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(b(i, j), inv[i - 1][j - 1] / 36.0, kTol) << i << "," << j;
}

TEST(Solvem, PivotsOnTheLaterColumnOnTies) {
  // A = (0 1; 1 0): row 1 pivots on column 2.  x = (3, 2) for b = (2, 3).
  double a[4] = {0, 1, 1, 0}, b[2] = {2, 3}, work[2];
  int32_t iperm[2], nfatal = 0;
  SOLVEM(a, b, work, iperm, 2, 1, 2, 0, nfatal);
  EXPECT_EQ(iperm[0], 2);
  EXPECT_NEAR(b[0], 3.0, kTol);
  EXPECT_NEAR(b[1], 2.0, kTol);

  // Equal candidates in row 1 (2 and 2): the later column is taken.
  double t[4] = {2, 1, 2, 3}, c[2] = {4, 4};
  SOLVEM(t, c, work, iperm, 2, 1, 2, 0, nfatal);
  EXPECT_EQ(iperm[0], 2);
  // 2x + 2y = 4, x + 3y = 4: x = 1, y = 1.
  EXPECT_NEAR(c[0], 1.0, kTol);
  EXPECT_NEAR(c[1], 1.0, kTol);
  EXPECT_EQ(nfatal, 0);
}

TEST(Solvem, ZeroPivotCountsAFatalErrorAndNamesTheMatrix) {
  // Row 2 becomes zero after eliminating row 1: singular.
  double a[4] = {1, 2, 2, 4}, b[2] = {1, 1}, work[2];
  int32_t iperm[2], nfatal = 3;
  const std::vector<std::string> lines =
      tw::test::lines_printed_on(kUnit, [&] { SOLVEM(a, b, work, iperm, 2, 1, 2, kUnit, nfatal); });
  EXPECT_EQ(nfatal, 4);
  EXPECT_EQ(lines, (std::vector<std::string>{"", " **** MATRIX SINGULAR IN SOLVEM - ABORT ****"}));
}

TEST(Numerr, PrintsABlankLineAndTheMessageOnlyOnAUnitAboveZero) {
  EXPECT_EQ(tw::test::lines_printed_on(kUnit, [] { NUMERR(6, kUnit, 0, 0); }),
            (std::vector<std::string>{
                "", " **** SYSTEM ERROR - PRINCIPLE MINORS ARE NOT NON-ZERO IN SOLVEG, TRIANGULISATION ABANDONED"}));
  EXPECT_TRUE(tw::test::lines_printed_on(kUnit, [] { NUMERR(6, 0, 0, 0); }).empty());
  // Further arguments of some callers are accepted and not used.
  const std::string line = tw::test::lines_printed_on(kUnit, [] { NUMERR(5, kUnit, 17, 0, 3.5, 9); }).at(1);
  EXPECT_EQ(line.substr(line.size() - 11), "LINE     17");
}

TEST(Solves, SuppressesFreedomWithoutStiffnessAndSolvesTheRest) {
  // Freedom 2 has no stiffness (|A(2,2)| = SMALL exactly); freedoms 1 and 3
  // form [2 1; 1 3] x = (5, 10): x1 = 1, x3 = 3.
  const int n = 3;
  tw::Mat1<double> a(n, n);
  a(1, 1) = 2;
  a(1, 3) = 1;
  a(3, 1) = 1;
  a(3, 3) = 3;
  a(2, 2) = 1e-3;
  a(1, 2) = a(2, 1) = 0.5;  // coupling through the suppressed freedom is cut
  tw::Arr1<double> b{5.0, 7.0, 10.0}, x(n), work(n), tol{1, 1, 1}, small{1e-6, 1e-3, 1e-6};
  tw::Arr1<int32_t> iperm(n), iflag{0, 0, 0}, iact{1, 1, 1};
  // The load on freedom 2 (7.0) is not small against TOL * SMALL: flag 2.
  SOLVES(a, b, x, work, iperm, n, n, iflag, iact, tol, small);
  EXPECT_EQ(iflag(1), 0);
  EXPECT_EQ(iflag(2), 2);
  EXPECT_EQ(iflag(3), 0);
  EXPECT_NEAR(x(1), 1.0, kTol);
  EXPECT_EQ(x(2), 0.0);
  EXPECT_NEAR(x(3), 3.0, kTol);
  EXPECT_EQ(b, x);
  EXPECT_EQ(iperm, (tw::Arr1<int32_t>{1, 2, 3}));
}

TEST(Solves, SmallLoadOnSuppressedFreedomGivesFlagOne) {
  struct Case {
    double load;
    int flag;
  };
  // TOL * SMALL = 2 * 0.5 = 1.
  for (const Case c : {Case{1.0, 1}, Case{-1.0, 1}, Case{1.0000001, 2}}) {
    double a[4] = {4, 0, 0, 0.5}, b[2] = {8, c.load}, x[2], work[2], tol[2] = {2, 2}, small[2] = {0.5, 0.5};
    int32_t iperm[2], iflag[2] = {0, 0}, iact[2] = {1, 1};
    SOLVES(a, b, x, work, iperm, 2, 2, iflag, iact, tol, small);
    EXPECT_EQ(iflag[1], c.flag) << c.load;
    EXPECT_EQ(iflag[0], 0);
    EXPECT_NEAR(x[0], 2.0, kTol);
    EXPECT_EQ(x[1], 0.0);
  }
}

// A structure's stiffness limits are far above 1 (a fraction of its weight):
// a freedom taken out before the elimination keeps the flag its load gave
// it, though its unit diagonal is below SMALL too.
TEST(Solves, FlagOfAFreedomTakenOutSurvivesTheElimination) {
  for (double load : {0.0, 2.0e5, -2.0e5}) {
    double a[9] = {4.0e6, 1.0e5, 0, 1.0e5, 3.0e6, 0, 0, 0, 0}, b[3] = {8.0e6, 3.0e6, load}, x[3], work[3];
    const double tol[3] = {0.001, 0.001, 0.001}, small[3] = {5.0e4, 5.0e4, 5.0e4};
    int32_t iperm[3], iflag[3] = {0, 0, 0}, iact[3] = {1, 1, 1};
    SOLVES(a, b, x, work, iperm, 3, 3, iflag, iact, tol, small);
    EXPECT_EQ(iflag[2], load == 0.0 ? 1 : 2) << load;
    EXPECT_EQ(iflag[0], 0);
    EXPECT_EQ(iflag[1], 0);
    EXPECT_EQ(x[2], 0.0);
    // The rest solves as without the freedom: 4e6 x1 + 1e5 x2 = 8e6, 1e5 x1 + 3e6 x2 = 3e6.
    const double det = 4.0e6 * 3.0e6 - 1.0e10;
    EXPECT_NEAR(x[0], (8.0e6 * 3.0e6 - 1.0e5 * 3.0e6) / det, kTol);
    EXPECT_NEAR(x[1], (4.0e6 * 3.0e6 - 1.0e5 * 8.0e6) / det, kTol);
  }
}

TEST(Solves, StiffnessLostDuringEliminationIsSuppressed) {
  // [1 1; 1 1 + 1e-9]: after eliminating row 1 the pivot of row 2 is 1e-9,
  // below 1.0e-6 of its starting size.
  double a[4] = {1, 1, 1, 1 + 1e-9}, b[2] = {2, 2}, x[2], work[2], tol[2] = {1, 1}, small[2] = {0, 0};
  int32_t iperm[2], iflag[2] = {0, 0}, iact[2] = {1, 1};
  SOLVES(a, b, x, work, iperm, 2, 2, iflag, iact, tol, small);
  EXPECT_EQ(iflag[1], 1);
  EXPECT_EQ(x[1], 0.0);
  EXPECT_NEAR(x[0], 2.0, kTol);
}

TEST(Numerr, MessageLinesByCode) {
  struct Case {
    int code, v1, v2;
    const char* line;
  };
  const Case cases[] = {
      {5, 12, 0,
       " **** SYSTEM ERROR - PRINCIPLE MINORS ARE NOT NON-ZERO IN SOLVED,TRIANGULISATION ABANDONED LINE     12"},
      {6, 0, 0, " **** SYSTEM ERROR - PRINCIPLE MINORS ARE NOT NON-ZERO IN SOLVEG, TRIANGULISATION ABANDONED"},
      {9, 7, 8,
       " **** SYSTEM ANALYSIS ERROR **** LENGTH OF MAIN BUFFER SMALLER THAN THE NUMBER OF RECORDS IN ROUTINE "
       "TRANSD NREC=     7LBB=     8"},
      {12, 31, 0,
       " **** SYSTEM ANALYSIS COMMENT **** BUFFER SIZE SMALL FOR SIZE OF FILE - READING FILE MORE THAN 100 TIMES ON "
       "UNIT NO  31"},
      {13, 1, 2,
       " **** SYSTEM LOGIC ERROR **** NUMBER OF RECORDS O/P NOT EQUAL TO LENGTH OF ORIGINAL RECORDS IN TRANSD  "
       "LENREC=     1 NO OUT=     2"},
      {0, 0, 0, " **** SYSTEM ANALYSIS ERROR **** IN INTRPN. VAL .LE. 0"},
      {14, 0, 0, " **** SYSTEM ANALYSIS ERROR **** IN INTRPN. VAL .LE. 0"},
  };
  for (const Case& c : cases) {
    const tw::NumericMessage msg = tw::numerr_message(c.code, c.v1, c.v2);
    EXPECT_EQ(render(msg), c.line) << "code " << c.code;
    EXPECT_EQ(render_lines(msg).at(0), "") << "code " << c.code;  // a blank line first
  }
  EXPECT_EQ(tw::numerr_message(12, 31, 0).format, "(/A,A,A,I4)");
}

}  // namespace

// ---- Natural-order elimination (SOLVED, SOLVEG) ----------------------------

// A diagonally dominant N x N system in a matrix of leading dimension LD,
// filled from a fixed pseudo-random sequence, and its right-hand side.
struct DominantSystem {
  int n, ld;
  std::vector<double> a, b;
  DominantSystem(int n_, int ld_) : n(n_), ld(ld_), a(static_cast<std::size_t>(ld_ * n_), 0.0), b(n_) {
    unsigned s = 12345u + static_cast<unsigned>(n_);
    auto next = [&s] {
      s = s * 1103515245u + 12345u;
      return double((s >> 8) % 2001u) / 1000.0 - 1.0;  // -1 .. 1
    };
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) at(i, j) = next();
    for (int i = 0; i < n; ++i) {
      at(i, i) = n + 1.0 + std::fabs(next());  // row sum of |off-diagonal| is below n
      b[i] = 10.0 * next();
    }
  }
  double& at(int i, int j) { return a[static_cast<std::size_t>(i + j * ld)]; }
};

TEST(NaturalOrderSolvers, MatchAPivotingSolveOnDiagonallyDominantSystems) {
  for (int n : {1, 2, 6, 12, 18, 30}) {
    const DominantSystem sys(n, 30);
    // Reference: the pivoting solver on a copy.
    std::vector<double> ra = sys.a, rb = sys.b, work(n);
    std::vector<int32_t> iperm(n);
    int32_t nfatal = 0;
    SOLVEM(ra.data(), rb.data(), work.data(), iperm.data(), 30, 1, n, 0, nfatal);
    ASSERT_EQ(nfatal, 0);

    std::vector<double> ga = sys.a, gb = sys.b;
    int32_t nfat = 0;
    SOLVEG(ga.data(), gb.data(), n, 0, nfat);
    EXPECT_EQ(nfat, 0);

    std::vector<double> da = sys.a, db = sys.b;
    int32_t ierr = 0;
    SOLVED(da.data(), db.data(), 30, n, 0, ierr);
    EXPECT_EQ(ierr, 0);
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(gb[i], rb[i], 1e-12 * std::fmax(1.0, std::fabs(rb[i]))) << "SOLVEG N " << n << " row " << i + 1;
      EXPECT_NEAR(db[i], rb[i], 1e-12 * std::fmax(1.0, std::fabs(rb[i]))) << "SOLVED N " << n << " row " << i + 1;
    }
  }
  // SOLVED honours a leading dimension other than 30 (the float equations' 18).
  DominantSystem sys(12, 18);
  std::vector<double> a = sys.a, b = sys.b;
  int32_t ierr = 0;
  SOLVED(a.data(), b.data(), 18, 12, 0, ierr);
  for (int i = 0; i < 12; ++i) {
    double r = -sys.b[i];
    for (int j = 0; j < 12; ++j) r += sys.at(i, j) * b[j];
    EXPECT_NEAR(r, 0.0, 1e-12) << "residual of row " << i + 1;
  }
}

TEST(NaturalOrderSolvers, ZeroPivotPrintsOnceRaisesTheCountAndStops) {
  // Row 3 repeats row 1, so its pivot is exactly 0 once rows 1 and 2 are
  // eliminated: 1 - (1/2) 2 = 0.
  const double av[4][4] = {{2, 0, 1, 0}, {0, 4, 0, 1}, {2, 0, 1, 0}, {0, 1, 0, 3}};
  const double bv[4] = {1, 2, 3, 4};
  auto load = [&](int ld, std::vector<double>& a, std::vector<double>& b) {
    a.assign(static_cast<std::size_t>(ld * 4), 0.0);
    b.assign(bv, bv + 4);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) a[static_cast<std::size_t>(i + j * ld)] = av[i][j];
  };
  std::vector<double> a, b;

  load(30, a, b);
  int32_t nfat = 2;
  auto lines = tw::test::lines_printed_on(kUnit, [&] { SOLVEG(a.data(), b.data(), 4, kUnit, nfat); });
  EXPECT_EQ(nfat, 3);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "", " **** SYSTEM ERROR - PRINCIPLE MINORS ARE NOT NON-ZERO IN SOLVEG, TRIANGULISATION ABANDONED"}));
  // Rows 1 and 2 were normalised, row 4 only reduced: no back substitution ran.
  EXPECT_DOUBLE_EQ(b[0], 0.5);
  EXPECT_DOUBLE_EQ(b[1], 0.5);
  EXPECT_DOUBLE_EQ(b[3], 4.0 - 0.5);

  load(18, a, b);
  int32_t ierr = 0;
  lines = tw::test::lines_printed_on(kUnit, [&] { SOLVED(a.data(), b.data(), 18, 4, kUnit, ierr); });
  EXPECT_EQ(ierr, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(lines[1].size() - 11), "LINE      3");
  EXPECT_DOUBLE_EQ(b[3], 4.0 - 0.5);
}
