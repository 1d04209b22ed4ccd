/*
 * Writes labelled values to unit UNITCOM.NTRC; the real and integer entry points share one
 * template and differ only in the edit text they pass, which must cover six values.
 */
#include "main/trace_lines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "framework/units.h"

namespace tw::trace {
namespace {

template <class T>
void values(std::string_view label, const T* v, int n, std::string_view six_edit) {
  const std::string six(six_edit);
  if (n <= 6) {
    std::vector<tw::fmt::Arg> args{label};
    for (int k = 0; k < n; ++k) args.emplace_back(v[k]);
    // With n of 0 or less the format has no value edit and the label goes out alone.
    tw::fmt::print(UNITCOM.NTRC, n > 0 ? "(A," + six + ")" : std::string("(A)"), args);
    return;
  }
  line(label);
  // For n = 8 the first pass takes v[0] to v[5] and the second v[6] and v[7], fewer arguments than
  // the six edits.
  for (int k = 0; k < n; k += 6) {
    std::vector<tw::fmt::Arg> args;
    for (int j = k; j < std::min(n, k + 6); ++j) args.emplace_back(v[j]);
    tw::fmt::print(UNITCOM.NTRC, "(" + six + ")", args);
  }
}

}  // namespace

void line(std::string_view text) { tw::units::write_line(UNITCOM.NTRC, text); }

void reals(std::string_view label, const double* v, int n) { values(label, v, n, "1P6E15.7"); }

void ints(std::string_view label, const int* v, int n) { values(label, v, n, "6I8"); }

}  // namespace tw::trace
