// Vector and matrix operations: direct loops in index order, sums from 0.
#include "numerics/vecmat.h"

#include <cmath>

using tw::CRef;
using tw::DRef;
using tw::MatRef;

// Elements are copied in ascending order. Full aliasing is harmless, but a destination starting
// one element after its source in the same storage would read values this loop has just written.
void CPYDBL(DRef ATO, CRef AFROM, int N) {
  for (int i = 1; i <= N; ++i) ATO(i) = AFROM(i);
}

void VECADD(DRef C, CRef A, CRef B, int N) {
  for (int i = 1; i <= N; ++i) C(i) = A(i) + B(i);
}

void VECSUB(DRef C, CRef A, CRef B, int N) {
  for (int i = 1; i <= N; ++i) C(i) = A(i) - B(i);
}

void VECINC(DRef A, CRef B, int N) {
  for (int i = 1; i <= N; ++i) A(i) = A(i) + B(i);
}

void VECDEC(DRef A, CRef B, int N) {
  for (int i = 1; i <= N; ++i) A(i) = A(i) - B(i);
}

void VECSCL(double S, DRef A, int N) {
  for (int i = 1; i <= N; ++i) A(i) = S * A(i);
}

// S is used as given, with no test for zero: IEEE division then yields infinities or NaN. A caller
// whose S can be 0 has to guard it first, as VECUNI does.
void VECDIV(double S, DRef A, int N) {
  for (int i = 1; i <= N; ++i) A(i) = A(i) / S;
}

void VECSCT(double S, CRef B, DRef C, int N) {
  for (int i = 1; i <= N; ++i) C(i) = S * B(i);
}

void VECDVT(double S, CRef B, DRef C, int N) {
  for (int i = 1; i <= N; ++i) C(i) = B(i) / S;
}

void VECAXP(double S, DRef Y, CRef X, int N) {
  for (int i = 1; i <= N; ++i) Y(i) = Y(i) + S * X(i);
}

void VECLCP(double S1, double S2, DRef C, CRef A, CRef B, int N) {
  for (int i = 1; i <= N; ++i) C(i) = S1 * A(i) + S2 * B(i);
}

void VECLCM(double S1, double S2, DRef C, CRef A, CRef B, int N) {
  for (int i = 1; i <= N; ++i) C(i) = S1 * A(i) - S2 * B(i);
}

// The squares are summed without scaling, so components beyond about 1e154 overflow to infinity.
// XLEN is assigned once at the end: (3, 4) sums to 25 and gives 5.
void VECLEN(CRef A, double& XLEN, int N) {
  double sum = 0.0;
  for (int i = 1; i <= N; ++i) sum = sum + A(i) * A(i);
  XLEN = std::sqrt(sum);
}

void VECDOT(CRef A, CRef B, double& DOT, int N) {
  double sum = 0.0;
  for (int i = 1; i <= N; ++i) sum = sum + A(i) * B(i);
  DOT = sum;
}

void VECSUM(CRef A, double& SUM, int N) {
  double sum = 0.0;
  for (int i = 1; i <= N; ++i) sum = sum + A(i);
  SUM = sum;
}

// C(1) is stored while A(1) and B(1) are still needed for C(2) and C(3), which is why C may not
// share storage with an operand. Example: (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
void VECCRS(CRef A, CRef B, DRef C) {
  C(1) = A(2) * B(3) - A(3) * B(2);
  C(2) = A(3) * B(1) - A(1) * B(3);
  C(3) = A(1) * B(2) - A(2) * B(1);
}

void VECUNI(DRef A) {
  double len = 0.0;
  VECLEN(A, len, 3);
  // A zero length is taken as 1 so that a zero vector stays zero.
  if (len == 0.0) len = 1.0;
  VECDIV(len, A, 3);
}

// The sign is that of W x V, not V x W; for the latter product use the transpose, which equals -S.
void VECSKW(CRef V, DRef S) {
  // Rows (0, V3, -V2), (-V3, 0, V1), (V2, -V1, 0): S W = W x V.
  MatRef<double> s(S, 3);
  s(1, 1) = 0.0;
  s(1, 2) = V(3);
  s(1, 3) = -V(2);
  s(2, 1) = -V(3);
  s(2, 2) = 0.0;
  s(2, 3) = V(1);
  s(3, 1) = V(2);
  s(3, 2) = -V(1);
  s(3, 3) = 0.0;
}

// Y(i) is stored after its row sum, while the later rows still read the whole of X. Writing into X
// would spoil those rows.
void MATVEC(CRef A, CRef X, DRef Y, int N) {
  MatRef<const double> a(A, N);
  for (int i = 1; i <= N; ++i) {
    double sum = 0.0;
    for (int j = 1; j <= N; ++j) sum = sum + a(i, j) * X(j);
    Y(i) = sum;
  }
}

void MATMUL(CRef A, CRef B, DRef C, int N) {
  MatRef<const double> a(A, N), b(B, N);
  MatRef<double> c(C, N);
  for (int j = 1; j <= N; ++j) {
    for (int i = 1; i <= N; ++i) {
      double sum = 0.0;
      for (int k = 1; k <= N; ++k) sum = sum + a(i, k) * b(k, j);
      c(i, j) = sum;
    }
  }
}

// The inner loop stops below the diagonal so that a pair is swapped once. Running i over the full
// range would swap it twice and restore the original matrix.
void MATTRN(DRef A, int N) {
  MatRef<double> a(A, N);
  for (int j = 2; j <= N; ++j) {
    for (int i = 1; i < j; ++i) {
      const double t = a(i, j);
      a(i, j) = a(j, i);
      a(j, i) = t;
    }
  }
}

void MATTRP(DRef B, CRef A, int N) { MATTRR(B, A, N, N); }

// The two views have different leading dimensions, M for A and N for B. With M = 2 and N = 3, A(1,
// 3) at place 5 goes to B(3, 1) at place 3.
void MATTRR(DRef B, CRef A, int M, int N) {
  MatRef<const double> a(A, M);  // M x N
  MatRef<double> b(B, N);        // N x M
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= M; ++i) b(j, i) = a(i, j);
}

void MATCPY(DRef B, CRef A, int N) {
  // Needed because the count is squared: N = -2 would otherwise ask CPYDBL for 4 elements.
  if (N < 1) return;
  CPYDBL(B, A, N * N);
}

void MATUNI(DRef A, int N) {
  MatRef<double> a(A, N);
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= N; ++i) a(i, j) = (i == j) ? 1.0 : 0.0;
}

void MATSYM(DRef A, int N) {
  MatRef<double> a(A, N);
  for (int j = 2; j <= N; ++j) {
    for (int i = 1; i < j; ++i) {
      // The mean is taken before either element is overwritten, so both get the same value: 1 and
      // 3 both become 2. The diagonal is not touched.
      const double mean = (a(i, j) + a(j, i)) / 2.0;
      a(i, j) = mean;
      a(j, i) = mean;
    }
  }
}

void PTBLK3(DRef A, CRef B, int I, int J) {
  MatRef<double> a(A, 6);
  MatRef<const double> b(B, 3);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) a(3 * (I - 1) + r, 3 * (J - 1) + c) = b(r, c);
}

void GTBLK3(DRef B, CRef A, int I, int J) {
  MatRef<const double> a(A, 6);
  MatRef<double> b(B, 3);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) b(r, c) = a(3 * (I - 1) + r, 3 * (J - 1) + c);
}

// Adds to what the block already holds, so A must have been set before the first contribution.
void ADBLK3(DRef A, CRef B, int I, int J) {
  MatRef<double> a(A, 6);
  MatRef<const double> b(B, 3);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) a(3 * (I - 1) + r, 3 * (J - 1) + c) += b(r, c);
}

void PTBLK6(DRef A, CRef B, int LDA, int I, int J) {
  MatRef<double> a(A, LDA);
  MatRef<const double> b(B, 6);
  for (int c = 1; c <= 6; ++c)
    for (int r = 1; r <= 6; ++r) a(6 * (I - 1) + r, 6 * (J - 1) + c) = b(r, c);
}

void GTBLK6(DRef B, CRef A, int LDA, int I, int J) {
  MatRef<const double> a(A, LDA);
  MatRef<double> b(B, 6);
  for (int c = 1; c <= 6; ++c)
    for (int r = 1; r <= 6; ++r) b(r, c) = a(6 * (I - 1) + r, 6 * (J - 1) + c);
}
