// Trace lines of the element load routines, written to the trace file.
//
// A traced quantity is its label as the routine names it, then its values:
// on the label's line when there are at most six, else on lines of six
// below it.  Reals are written 1PE15.7, integers I8; a 6 x 6 matrix is its
// 36 values in storage order, so each line below the label is one column.
#pragma once

#include <initializer_list>
#include <string_view>

#include "numerics/array_args.h"

namespace tw::elem {

/// A line of text (a routine's name line " *NAME    *", a heading).
void trace_line(std::string_view text);
/// LABEL and the N reals of V.
void trace_reals(std::string_view label, tw::CRef v, int n);
/// LABEL and the 6 x 6 column-major matrix A, one column a line.
void trace_matrix(std::string_view label, tw::CRef a);
/// LABEL and the integers given.
void trace_ints(std::string_view label, std::initializer_list<int> values);

/// The element in hand as its summation traces it: the record XN
/// (" COUT  "), the centre of buoyancy (" X/Y/ZB") and its absolute height
/// (" +ZBABS"), the first node (" X1    ") and the relative velocity and
/// rotation (" VEL1/2").
void trace_element_state();

/// Trace level of routine NAME (8 characters) for element IEL: the routine's
/// level, except that a TRACE entry whose second integer is positive and
/// names another element gives OTHER for this one.
int element_trace_level(std::string_view name, int iel, int other);

}  // namespace tw::elem
