// Dense equation solvers and the messages of the numeric routines.
//
// Matrices are column-major with a leading dimension LDA: A(i, j) at
// i + (j - 1) LDA.  Both solvers work through a permutation vector IPERM
// instead of moving rows or columns, and overwrite A and B.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/fortran_format.h"
#include "numerics/array_args.h"

/// Solves A X = B for NRHS right-hand sides (B is LDA x NRHS) by elimination
/// with column pivoting: in pivot row k the largest |A(k, c)| over the
/// remaining columns c, ties going to the later column; each pivot row is
/// normalised.  B holds the N x NRHS solution on return.  An exactly zero
/// pivot prints " **** MATRIX SINGULAR IN SOLVEM - ABORT ****" on IOUT, adds
/// 1 to NFATAL (the caller passes the run's fatal-error count) and returns at
/// once with A and B part-eliminated.
void SOLVEM(tw::DRef A, tw::DRef B, tw::DRef WORK, tw::IRef IPERM, int LDA, int NRHS, int N, int IOUT,
            int32_t& NFATAL);

/// Solves the N equations A X = B of a floating body without interchanges
/// (IPERM is set to the identity), suppressing the freedoms without
/// stiffness: a freedom i with IACT(i) not 0 and |A(i, i)| at most SMALL(i),
/// before or during the elimination (the pivot also at most 1.0e-6 of its
/// starting size), gets solution 0 and IFLAG(i) = 1 when |B(i)| is at most
/// TOL(i) SMALL(i), else 2 (a freedom taken out before the elimination keeps
/// the flag of its load: the unit diagonal it is given is no stiffness).
/// IFLAG of the other freedoms is left as it was.
/// X and B hold the solution on return.
void SOLVES(tw::DRef A, tw::DRef B, tw::DRef X, tw::DRef WORK, tw::IRef IPERM, int LDA, int N, tw::IRef IFLAG,
            tw::CIRef IACT, tw::CRef TOL, tw::CRef SMALL);

/// Solves the N equations A X = B (leading dimension LD) by Gauss
/// elimination in natural order, without pivoting; B holds the solution and A
/// is overwritten.  An exactly zero pivot at row i prints NUMERR message 5
/// with i on IOUT, adds 1 to IERR (the caller passes its error count) and
/// returns at once with A and B part-reduced.
void SOLVED(tw::DRef A, tw::DRef B, int LD, int N, int IOUT, int32_t& IERR);

/// The same elimination on the launch equations (leading dimension 30): an
/// exactly zero pivot prints NUMERR message 6 on IOUT, adds 1 to NFAT and
/// abandons the solution.
void SOLVEG(tw::DRef A, tw::DRef B, int N, int IOUT, int32_t& NFAT);

/// Prints message ICODE of the numeric routines on unit IOUT: a blank line,
/// then the message line with IVAL1 / IVAL2 where the message shows them.
/// Nothing when IOUT is below 1; a code outside 1..13 prints the text of
/// code 1.  No counter of the run is changed.
void NUMERR(int ICODE, int IOUT, int IVAL1 = 0, int IVAL2 = 0);

/// Some callers pass further arguments; they are not used.
template <class... Unused>
  requires(sizeof...(Unused) > 0)
void NUMERR(int ICODE, int IOUT, int IVAL1, int IVAL2, const Unused&...) {
  NUMERR(ICODE, IOUT, IVAL1, IVAL2);
}

namespace tw {

/// The record of one NUMERR message as the formatter takes it: the format
/// (a blank record, then one line of texts and integers) and its items.
struct NumericMessage {
  std::string format;
  std::vector<fmt::Arg> args;
};

/// The message of NUMERR code ICODE (code 1 for a code outside 1..13).
NumericMessage numerr_message(int icode, int ival1, int ival2);

}  // namespace tw
