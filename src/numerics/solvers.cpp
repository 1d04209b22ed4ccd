// Dense equation solvers and the messages of the numeric routines.
#include "numerics/solvers.h"

#include <cmath>
#include <cstddef>
#include <vector>

using tw::CIRef;
using tw::CRef;
using tw::DRef;
using tw::IRef;
using tw::MatRef;

void SOLVEM(DRef A, DRef B, DRef WORK, IRef IPERM, int LDA, int NRHS, int N, int IOUT, int32_t& NFATAL) {
  MatRef<double> a(A, LDA), b(B, LDA);
  for (int i = 1; i <= N; ++i) IPERM(i) = i;

  for (int k = 1; k <= N; ++k) {
    // Pivot: the largest entry of row k over the remaining columns; a tie
    // goes to the later column.
    int p = IPERM(k);
    for (int j = k + 1; j <= N; ++j) {
      if (std::fabs(a(k, IPERM(j))) >= std::fabs(a(k, p))) {
        const int t = IPERM(j);
        IPERM(j) = IPERM(k);
        IPERM(k) = t;
        p = IPERM(k);
      }
    }
    const double pivot = a(k, p);
    if (pivot == 0.0) {
      NUMERR(7, IOUT, 0, 0);
      // A singular matrix leaves the caller's results meaningless: count it as
      // a fatal error so that the run cannot end as if it had succeeded.
      NFATAL = NFATAL + 1;
      return;
    }
    // Normalise the pivot row.
    for (int r = 1; r <= NRHS; ++r) b(k, r) = b(k, r) / pivot;
    for (int j = k + 1; j <= N; ++j) a(k, IPERM(j)) = a(k, IPERM(j)) / pivot;
    // Eliminate the pivot column from the rows below.
    for (int j = k + 1; j <= N; ++j) {
      const int c = IPERM(j);
      if (a(k, c) == 0.0) continue;
      for (int i = k + 1; i <= N; ++i) {
        if (a(i, p) != 0.0) a(i, c) = a(i, c) - a(k, c) * a(i, p);
      }
    }
    for (int r = 1; r <= NRHS; ++r)
      for (int i = k + 1; i <= N; ++i) b(i, r) = b(i, r) - b(k, r) * a(i, p);
  }

  // Back substitution; row k solves for the unknown of column IPERM(k).
  for (int r = 1; r <= NRHS; ++r) {
    for (int k = N - 1; k >= 1; --k) {
      double sum = 0.0;
      for (int j = k + 1; j <= N; ++j) sum = sum + a(k, IPERM(j)) * b(j, r);
      b(k, r) = b(k, r) - sum;
    }
  }
  // Un-permute every column.
  for (int r = 1; r <= NRHS; ++r) {
    for (int k = 1; k <= N; ++k) WORK(IPERM(k)) = b(k, r);
    for (int k = 1; k <= N; ++k) b(k, r) = WORK(k);
  }
}

namespace {

// With row i normalised, the rows below it lose their column-i terms (terms with a
// zero factor passed over).
void reduce_rows_below(MatRef<double> a, DRef B, int i, int N) {
  for (int j = i + 1; j <= N; ++j) {
    if (a(i, j) == 0.0) continue;
    for (int r = i + 1; r <= N; ++r) {
      if (a(r, i) != 0.0) a(r, j) = a(r, j) - a(i, j) * a(r, i);
    }
  }
  for (int r = i + 1; r <= N; ++r) B(r) = B(r) - B(i) * a(r, i);
}

// B := the solution of the unit upper triangle left in A.
void back_substitute(MatRef<double> a, DRef B, int N) {
  for (int i = N - 1; i >= 1; --i) {
    double sum = 0.0;
    for (int j = i + 1; j <= N; ++j) sum = sum + a(i, j) * B(j);
    B(i) = B(i) - sum;
  }
}

// Gauss elimination of A X = B in natural order without interchanges; each
// pivot row is normalised, terms with a zero factor are passed over.  The
// number of the row whose pivot is exactly zero, or 0 when B holds the
// solution.
int eliminate_in_order(MatRef<double> a, DRef B, int N) {
  for (int i = 1; i <= N; ++i) {
    const double pivot = a(i, i);
    if (pivot == 0.0) return i;
    B(i) = B(i) / pivot;
    for (int j = i + 1; j <= N; ++j) a(i, j) = a(i, j) / pivot;
    reduce_rows_below(a, B, i, N);
  }
  back_substitute(a, B, N);
  return 0;
}

constexpr int kLaunchLeadingDimension = 30;  ///< rows of the launch equation matrix

}  // namespace

void SOLVED(DRef A, DRef B, int LD, int N, int IOUT, int32_t& IERR) {
  const int row = eliminate_in_order(MatRef<double>(A, LD), B, N);
  if (row == 0) return;
  NUMERR(5, IOUT, row, 0);
  // A half-reduced system is no solution: the caller's count must show it,
  // or a float iteration could take the partial movement as converged.
  IERR = IERR + 1;
}

void SOLVEG(DRef A, DRef B, int N, int IOUT, int32_t& NFAT) {
  if (eliminate_in_order(MatRef<double>(A, kLaunchLeadingDimension), B, N) == 0) return;
  NUMERR(6, IOUT, 0, 0);
  NFAT = NFAT + 1;
}

namespace {

// The suppression flag of freedom i: 1 when its load is small, else 2.
int32_t suppression_flag(double b, double tol, double small) {
  return (std::fabs(b) <= tol * small) ? 1 : 2;
}

}  // namespace

void SOLVES(DRef A, DRef B, DRef X, DRef WORK, IRef IPERM, int LDA, int N, IRef IFLAG, CIRef IACT, CRef TOL,
            CRef SMALL) {
  MatRef<double> a(A, LDA);
  for (int i = 1; i <= N; ++i) IPERM(i) = i;

  // Freedoms without stiffness are taken out before the elimination.  Their
  // unit diagonal stands in for a stiffness they lack, so the elimination
  // leaves them and their flag, which tells whether a load acted on them.
  std::vector<char> taken_out(static_cast<std::size_t>(N > 0 ? N : 0), 0);
  for (int i = 1; i <= N; ++i) {
    if (IACT(i) == 0 || std::fabs(a(i, i)) > SMALL(i)) continue;
    taken_out[static_cast<std::size_t>(i - 1)] = 1;
    IFLAG(i) = suppression_flag(B(i), TOL(i), SMALL(i));
    for (int j = 1; j <= N; ++j) {
      a(i, j) = 0.0;
      a(j, i) = 0.0;
    }
    a(i, i) = 1.0;
    B(i) = 0.0;
  }
  for (int i = 1; i <= N; ++i) WORK(i) = std::fabs(a(i, i));

  // Forward elimination over the active freedoms; an inactive row is neither
  // normalised nor used to eliminate.
  const double relative_pivot = double(0.000001f);
  for (int i = 1; i <= N; ++i) {
    if (IACT(i) == 0 || taken_out[static_cast<std::size_t>(i - 1)] != 0) continue;
    const double pivot = a(i, i);
    if (std::fabs(pivot) <= relative_pivot * WORK(i) || std::fabs(pivot) <= SMALL(i)) {
      // The stiffness vanished during the elimination: suppress the freedom.
      IFLAG(i) = suppression_flag(B(i), TOL(i), SMALL(i));
      a(i, i) = 1.0;
      for (int j = i + 1; j <= N; ++j) a(i, j) = 0.0;
      B(i) = 0.0;
    } else {
      B(i) = B(i) / pivot;
      for (int j = i + 1; j <= N; ++j) a(i, j) = a(i, j) / pivot;
    }
    reduce_rows_below(a, B, i, N);
  }

  // Back substitution over all rows.
  back_substitute(a, B, N);
  for (int i = 1; i <= N; ++i) X(i) = B(i);
}

namespace {

// One item of a message line: a text, or value 1 or 2 in an integer field.
struct MessageItem {
  const char* text;  ///< the text, or nullptr for a value
  int value;         ///< 1 for IVAL1, 2 for IVAL2
  int width;         ///< field width of a value
};

struct MessageRow {
  int code;
  MessageItem items[6];
  int count;
};

constexpr MessageItem T(const char* s) { return {s, 0, 0}; }
constexpr MessageItem V(int which, int width = 6) { return {nullptr, which, width}; }

// The messages of the numeric routines, one row per code.
constexpr MessageRow kMessages[] = {
    {1, {T(" **** SYSTEM ANALYSIS ERROR **** IN INTRPN. VAL .LE. 0")}, 1},
    {2, {T(" **** SYSTEM ANALYSIS ERROR *** IN INTRPN.-VE RANGE VAL")}, 1},
    {3, {T(" **** SYSTEM ANALYSIS ERROR **** IN INTRPN. NULL IRANGE")}, 1},
    {4, {T(" **** SYSTEM ANALYSIS ERROR *** IN INTRPN. SCAN FAILED")}, 1},
    {5,
     {T(" **** SYSTEM ERROR - PRINCIPLE MINORS ARE NOT NON-ZERO IN SOLVED,TRIANGULISATION ABANDONED LINE "),
      V(1)},
     2},
    {6, {T(" **** SYSTEM ERROR - PRINCIPLE MINORS ARE NOT NON-ZERO IN SOLVEG, TRIANGULISATION ABANDONED")}, 1},
    {7, {T(" **** MATRIX SINGULAR IN SOLVEM - ABORT ****")}, 1},
    {8,
     {T(" **** SYSTEM ANALYSIS ERROR **** SCRATCH DISC UNIT"),
      T(" NUMBER IS THE SAME AS I/P AND O/P UNIT NUMBERS IN"), T(" ROUTINE TRANSD")},
     3},
    {9,
     {T(" **** SYSTEM ANALYSIS ERROR **** LENGTH OF MAIN BUFFER"),
      T(" SMALLER THAN THE NUMBER OF RECORDS IN ROUTINE TRANSD "), T("NREC="), V(1), T("LBB="), V(2)},
     6},
    {10,
     {T(" **** SYSTEM ANALYSIS ERROR **** NUMBER OF RECORDS ON "),
      T(" DISC LESS THAN OR EQUAL TO ZERO IN ROUTINE TRANSD"), T(" NREC="), V(1)},
     4},
    {11,
     {T(" **** SYSTEM ANALYSIS ERROR **** LENGTH OF RECORDS ON "),
      T(" DISC LESS THAN OR EQUAL TO ZERO IN ROUTINE TRANSD"), T(" LENREC="), V(1)},
     4},
    {12,
     {T(" **** SYSTEM ANALYSIS COMMENT **** BUFFER SIZE SMALL"),
      T(" FOR SIZE OF FILE - READING FILE MORE THAN 100 TIMES"), T(" ON UNIT NO"), V(1, 4)},
     4},
    {13,
     {T(" **** SYSTEM LOGIC ERROR **** NUMBER OF RECORDS O/P"),
      T(" NOT EQUAL TO LENGTH OF ORIGINAL RECORDS IN TRANSD "), T(" LENREC="), V(1), T(" NO OUT="), V(2)},
     6},
};

}  // namespace

namespace tw {

NumericMessage numerr_message(int icode, int ival1, int ival2) {
  const MessageRow* row = &kMessages[0];
  for (const MessageRow& r : kMessages) {
    if (r.code == icode) row = &r;
  }
  NumericMessage msg;
  msg.format = "(/";
  auto add = [&](const MessageItem& item) {
    if (msg.format.size() > 2) msg.format += ",";
    if (item.text != nullptr) {
      msg.format += "A";
      msg.args.emplace_back(std::string_view(item.text));
    } else {
      msg.format += "I" + std::to_string(item.width);
      msg.args.emplace_back(item.value == 1 ? ival1 : ival2);
    }
  };
  for (int k = 0; k < row->count; ++k) add(row->items[k]);
  msg.format += ")";
  return msg;
}

}  // namespace tw

void NUMERR(int ICODE, int IOUT, int IVAL1, int IVAL2) {
  if (IOUT < 1) return;
  const tw::NumericMessage msg = tw::numerr_message(ICODE, IVAL1, IVAL2);
  tw::fmt::print(IOUT, msg.format, msg.args);
}
