// Generalised Jacobi eigen-solver for the small stiffness and mass matrices
// of the floating bodies' freedoms.
#pragma once

#include <cstdint>

#include "numerics/array_args.h"

/// Solves K x = lambda M x (N freedoms, column-major with leading dimension
/// LD; only the upper triangles are read, both are overwritten) by
/// generalised Jacobi rotations.
///
/// Results: the eigenvalue of freedom m in K(m, 1), the first column of K;
/// the M-normalised eigenvectors in the columns of X.  IACT is output only:
/// 1 for a freedom that took part, 0 for one removed because it has no mass
/// or a stiffness below 3.0462e-6 of its mass (its eigenvalue and
/// eigenvector are then 0).
///
/// Without convergence in 20 sweeps a message goes to unit IOUT, NFAIL (the
/// callers pass the fatal-error count) rises by 1, and K, M and X are left as
/// the last sweep made them.  Under the OPTIONS flags FMSK and DBUG a trace
/// goes to the trace file.
void JACOBI(tw::DRef K, tw::DRef M, tw::DRef X, tw::IRef IACT, int LD, int N, int IOUT, int32_t& NFAIL);
