// Trace lines of the routines whose traces are labels only.
#include "main/label_trace.h"

#include <algorithm>
#include <vector>

#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "framework/units.h"

namespace tw {

namespace {

void value_lines(const double* v, int n) {
  // Steps in sixes and cuts the last group at N, so n = 8 prints six values and then two.
  for (int k = 0; k < n; k += 6) {
    std::vector<fmt::Arg> args;
    for (int j = k; j < std::min(n, k + 6); ++j) args.emplace_back(v[j]);
    fmt::print(UNITCOM.NTRC, "(1P6E15.7)", args);
  }
}

}  // namespace

void trace_reals(std::string_view label, const double* v, int n) {
  if (n <= 6) {
    std::vector<fmt::Arg> args{label};
    for (int k = 0; k < n; ++k) args.emplace_back(v[k]);
    // With N zero or negative the argument list holds the label alone, so the format has no real
    // field.
    fmt::print(UNITCOM.NTRC, n > 0 ? "(A,1P6E15.7)" : "(A)", args);
    return;
  }
  units::write_line(UNITCOM.NTRC, label);
  value_lines(v, n);
}

void trace_int(std::string_view label, int v) { fmt::print(UNITCOM.NTRC, "(A,I8)", {label, v}); }

void trace_matrix6(std::string_view label, const double* a) {
  units::write_line(UNITCOM.NTRC, label);
  // The 36 values must be contiguous: six to a line matches one column only because the column
  // length is also six.
  value_lines(a, 36);
}

}  // namespace tw
