// Labelled trace lines of the routines whose trace prints only labels: the
// label, then its values on the same line when there are at most six, else
// six to a line below it; reals 1PE15.7, integers I8.  A 6 x 6 (or 3 x 3)
// matrix is given in storage order, so it prints column by column.  Every
// line goes to the trace unit.
#pragma once

#include <initializer_list>
#include <string_view>

namespace tw {

/// A line of text on the trace unit.
void trace_line(std::string_view text);
/// A blank line and the routine's name NAME8 (8 characters) between " *" and "*".
void trace_name(std::string_view name8);
/// LABEL and the N reals V(0..N-1).
void trace_reals(std::string_view label, const double* v, int n);
/// LABEL and one integer.
void trace_int(std::string_view label, int v);
/// LABEL and the integers given (at most six on the line, as the reals).
void trace_ints(std::string_view label, std::initializer_list<int> v);

}  // namespace tw
