// Generalised Jacobi eigen-solver.
#include "numerics/jacobi.h"

#include <cmath>

#include "common/runcom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"

using tw::DRef;
using tw::IRef;
using tw::MatRef;

namespace {

// OPTIONS flags (one-based positions in the keyword order) that switch the trace on.
constexpr int kOptionFMSK = 42;
constexpr int kOptionDBUG = 50;

constexpr int kMaxSweeps = 20;
constexpr int kMinSweeps = 5;  ///< sweeps before convergence may be accepted

// Removes freedom k: row and column cleared, unit diagonal, flag 0.
void remove_freedom(MatRef<double> k_, MatRef<double> m_, IRef iact, int n, int k) {
  for (int l = 1; l <= n; ++l) {
    k_(k, l) = 0.0;
    k_(l, k) = 0.0;
    m_(k, l) = 0.0;
    m_(l, k) = 0.0;
  }
  k_(k, k) = 1.0;
  m_(k, k) = 1.0;
  iact(k) = 0;
}

// P^T A P for P the identity except P(j, i) = gamma and P(i, j) = alpha,
// updating rows i and j, then columns i and j (old values on the right).
void rotate(MatRef<double> a, int n, int i, int j, double alpha, double gamma) {
  for (int l = 1; l <= n; ++l) {
    const double ai = a(i, l), aj = a(j, l);
    a(i, l) = ai + gamma * aj;
    a(j, l) = aj + alpha * ai;
  }
  for (int l = 1; l <= n; ++l) {
    const double ai = a(l, i), aj = a(l, j);
    a(l, i) = ai + gamma * aj;
    a(l, j) = aj + alpha * ai;
  }
}

}  // namespace

void JACOBI(DRef K, DRef M, DRef X, IRef IACT, int LD, int N, int IOUT, int32_t& NFAIL) {
  MatRef<double> k(K, LD), m(M, LD), x(X, LD);

  int debug = 0;
  if (RUNCOM.OPTFLG[kOptionFMSK - 1] != 0) debug += 1;
  if (RUNCOM.OPTFLG[kOptionDBUG - 1] != 0) debug += 2;
  if (debug != 0) tw::fmt::print(UNITCOM.NTRC, "(A)", {" *JACOBI*"});

  // Scale of the rotation coefficients: the sum of the squared mass diagonal.
  double scale = 0.0;
  for (int i = 1; i <= N; ++i) scale = scale + m(i, i) * m(i, i);
  if (debug >= 2) tw::fmt::print(UNITCOM.NTRC, "(A,G12.5)", {"AMAG  ", scale});

  for (int j = 1; j <= N; ++j) {
    for (int i = j + 1; i <= N; ++i) {
      k(i, j) = k(j, i);
      m(i, j) = m(j, i);
    }
  }
  for (int i = 1; i <= N; ++i) IACT(i) = 1;
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= N; ++i) x(i, j) = (i == j) ? 1.0 : 0.0;

  const double stiffness_ratio_limit = double(3.0462e-6f);
  double threshold = double(0.1f);
  for (int sweep = 1; sweep <= kMaxSweeps; ++sweep) {
    // The threshold falls tenfold in each of sweeps 2 to 5, then stays.
    if (sweep >= 2 && sweep <= kMinSweeps) threshold = threshold / 10.0;
    int rotations = 0;
    for (int i = 1; i <= N - 1; ++i) {
      for (int j = i + 1; j <= N; ++j) {
        for (int kk : {i, j}) {
          if (m(kk, kk) <= 0.0 || std::fabs(k(kk, kk) / m(kk, kk)) < stiffness_ratio_limit)
            remove_freedom(k, m, IACT, N, kk);
        }
        const double fk = std::sqrt(k(i, j) * k(i, j) / std::fabs(k(i, i) * k(j, j)));
        const double fm = std::sqrt(m(i, j) * m(i, j) / std::fabs(m(i, i) * m(j, j)));
        if (fk <= threshold && fm <= threshold) continue;

        ++rotations;
        const double kii = k(i, i), kjj = k(j, j), kij = k(i, j);
        const double mii = m(i, i), mjj = m(j, j), mij = m(i, j);
        const double a = (kii * mjj - mii * kjj) / scale;
        const double b = (mij * kjj - kij * mjj) / scale;
        const double c = (kii * mij - mii * kij) / scale;
        const double q = std::sqrt(c * b + (a / 2.0) * (a / 2.0));
        const double d = a / 2.0 + (a < 0.0 ? -1.0 : 1.0) * q;
        double alpha, gamma;
        if (std::fabs(d) > 0.0) {
          alpha = b / d;
          gamma = -c / d;
        } else {
          alpha = 0.0;
          gamma = -kij / kjj;
        }
        rotate(k, N, i, j, alpha, gamma);
        rotate(m, N, i, j, alpha, gamma);
        for (int r = 1; r <= N; ++r) {
          const double xi = x(r, i), xj = x(r, j);
          x(r, i) = xi + gamma * xj;
          x(r, j) = xj + alpha * xi;
        }
      }
    }

    if (rotations == 0 && sweep >= kMinSweeps) {
      // Converged: eigenvalues into the first column of K (0 for a removed
      // freedom), eigenvectors normalised to unit modal mass.
      for (int mm = 1; mm <= N; ++mm) {
        const double mass = m(mm, mm);
        k(mm, 1) = k(mm, mm) / mass * IACT(mm);
        const double f = IACT(mm) / std::sqrt(mass);
        for (int r = 1; r <= N; ++r) x(r, mm) = x(r, mm) * f;
      }
      return;
    }
  }

  tw::fmt::print(IOUT, "(5X,A,A,I3,A)",
                 {"**** ANALYSIS ERROR **** ILL-CONDITIONED MATRIX.", "JACOBI FAILED TO CONVERGE IN", kMaxSweeps,
                  "ITERATIONS"});
  NFAIL = NFAIL + 1;
}
