// Trace lines of the element load routines.
#include "hydro/element_trace.h"

#include <algorithm>
#include <vector>

#include "common/cutcom.h"
#include "common/elmwrk.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/utilities.h"

namespace tw::elem {

void trace_line(std::string_view text) { tw::units::write_line(UNITCOM.NTRC, text); }

void trace_reals(std::string_view label, tw::CRef v, int n) {
  // Short groups share the label's line, and n = 0 prints the label alone. Eight values would
  // instead give a label line, a line of six and a line of two.
  if (n <= 6) {
    std::vector<tw::fmt::Arg> args{label};
    for (int k = 1; k <= n; ++k) args.emplace_back(v(k));
    tw::fmt::print(UNITCOM.NTRC, n > 0 ? "(A,1P6E15.7)" : "(A)", args);
    return;
  }
  trace_line(label);
  for (int k = 1; k <= n; k += 6) {
    std::vector<tw::fmt::Arg> args;
    for (int j = k; j <= std::min(n, k + 5); ++j) args.emplace_back(v(j));
    tw::fmt::print(UNITCOM.NTRC, "(1P6E15.7)", args);
  }
}

void trace_matrix(std::string_view label, tw::CRef a) { trace_reals(label, a, 36); }

void trace_ints(std::string_view label, std::initializer_list<int> values) {
  std::vector<tw::fmt::Arg> args{label};
  for (int v : values) args.emplace_back(v);
  tw::fmt::print(UNITCOM.NTRC, "(A,6I8)", args);
}

void trace_element_state() {
  const auto& ew = ELMWRK;
  trace_reals(" COUT  ", ew.XN, 12);
  const double cb[3] = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB};
  trace_reals(" X/Y/ZB", cb, 3);
  // ETAC shifts ZB to the absolute height here, as in the wave-force lever arm of SSGNRL; the
  // X/Y/ZB line shows ZB without it.
  const double zabs = CUTCOM.ZB + ew.ETAC;
  trace_reals(" +ZBABS", &zabs, 1);
  trace_reals(" X1    ", ew.XN, 3);
  double vel[6];
  // VEL1 and VEL2 are separate three-vectors, packed here so that one line shows all six.
  for (int k = 1; k <= 3; ++k) {
    vel[k - 1] = ew.VEL1(k);
    vel[k + 2] = ew.VEL2(k);
  }
  trace_reals(" VEL1/2", vel, 6);
}

int element_trace_level(std::string_view name, int iel, int other) {
  const int row = tw::trace_row(name);
  // The row test must come first, since ITRACE is read only for a found entry. With 12 as second
  // integer, element 12 gets the routine's level and element 13 gets OTHER; zero or a negative
  // value singles out no element.
  if (row > 0 && TRCCOM.ITRACE(2, row) > 0 && TRCCOM.ITRACE(2, row) != iel) return other;
  return tw::trace_level(name);
}

}  // namespace tw::elem
