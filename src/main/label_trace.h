// Trace lines of the routines whose traces are labels only.
//
// The label as given, its values on the same line when they are six or
// fewer, else the label alone and the values six to a line below it; reals
// 1PE15.7, integers I8.  A 6 x 6 matrix is written by columns: one column a
// line.  Every line goes to the trace unit.
#pragma once

#include <string_view>

namespace tw {

/// LABEL and the N reals from V.
void trace_reals(std::string_view label, const double* v, int n);
/// LABEL and the integer V.
void trace_int(std::string_view label, int v);
/// LABEL and the 6 x 6 column-major matrix A, by columns.
void trace_matrix6(std::string_view label, const double* a);

}  // namespace tw
