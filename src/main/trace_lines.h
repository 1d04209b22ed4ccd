// The lines of the trace file that the routines whose traces give labels only
// write: a label with its values on that line when there are at most six,
// else the label alone and the values six to a line below it; reals in
// 1PE15.7, integers in I8.
#pragma once

#include <string_view>

namespace tw::trace {

/// LINE as it stands.
void line(std::string_view text);
/// LABEL and the N reals from V.
void reals(std::string_view label, const double* v, int n);
/// LABEL and the N integers from V.
void ints(std::string_view label, const int* v, int n);
/// LABEL and one integer.
inline void integer(std::string_view label, int v) { ints(label, &v, 1); }

}  // namespace tw::trace
