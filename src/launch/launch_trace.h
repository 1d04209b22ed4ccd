// Trace lines of the launch routines, written to the trace file.
//
// Loads, accelerations and matrix rows are written 1P,6D12.4 after a label
// of seven characters; a 6 x 6 matrix is its label with row 1, then rows 2-6
// under it.
#pragma once

#include <string_view>

#include "numerics/array_args.h"

namespace tw::launch {

/// " *NAME    *": the routine's name line.
void trace_name(std::string_view name8);
/// A line of text.
void trace_text(std::string_view text);
/// LABEL and the N values of V (N at most 6), 1P,6D12.4.
void trace_values(std::string_view label, tw::CRef v, int n = 6);
/// LABEL and the rows of the 6 x 6 column-major matrix A (leading dimension LD).
void trace_rows(std::string_view label, tw::CRef a, int ld = 6);
/// The N x N system A X = RHS (A column-major, leading dimension LD) under
/// TITLE in 6 x 6 blocks: per block " ROW NO." and " COLUMN NO." with its
/// " LHS " rows, then the block row's right-hand side values under
/// RHS_LABEL (the hinge equations write " RHS ", the support conditions " RHS").
void trace_system(std::string_view title, tw::CRef a, int ld, tw::CRef rhs, int n,
                  std::string_view rhs_label = " RHS ");
/// LABEL and the integers given.
void trace_ints(std::string_view label, std::initializer_list<int> values);

}  // namespace tw::launch
