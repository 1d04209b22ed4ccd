// Trace lines of the launch routines.
#include "launch/launch_trace.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/unitcom.h"
#include "framework/fortran_format.h"

namespace tw::launch {

void trace_name(std::string_view name8) { tw::fmt::print(UNITCOM.NTRC, "(A,A8,A)", {" *", name8, "*"}); }

void trace_text(std::string_view text) { tw::fmt::print(UNITCOM.NTRC, "(A)", {text}); }

// N stays within 6 because the format has one label and six numbers; a seventh value would meet
// the label's A again.
void trace_values(std::string_view label, tw::CRef v, int n) {
  std::vector<tw::fmt::Arg> args{label};
  for (int i = 1; i <= n; ++i) args.emplace_back(v(i));
  tw::fmt::print(UNITCOM.NTRC, "(A,1P,6D12.4)", args);
}

void trace_rows(std::string_view label, tw::CRef a, int ld) {
  const tw::MatRef<const double> m(a, ld);
  // Blanks as wide as the label keep rows 2 to 6 aligned under row 1; the string outlives the loop
  // because the arguments only view it.
  const std::string under(label.size(), ' ');
  for (int i = 1; i <= 6; ++i) {
    std::vector<tw::fmt::Arg> args{i == 1 ? label : std::string_view(under)};
    for (int j = 1; j <= 6; ++j) args.emplace_back(m(i, j));
    tw::fmt::print(UNITCOM.NTRC, "(A,1P,6D12.4)", args);
  }
}

void trace_system(std::string_view title, tw::CRef a, int ld, tw::CRef rhs, int n, std::string_view rhs_label) {
  const tw::MatRef<const double> m(a, ld);
  trace_text(title);
  // Rounds up, so N = 8 gives two blocks, the second covering rows 7 to 8, and N = 0 prints the
  // title alone.
  const int blocks = (n + 5) / 6;
  for (int bi = 1; bi <= blocks; ++bi) {
    const int r0 = 6 * bi - 5, r1 = std::min(n, 6 * bi);
    for (int bj = 1; bj <= blocks; ++bj) {
      const int c0 = 6 * bj - 5, c1 = std::min(n, 6 * bj);
      tw::fmt::print(UNITCOM.NTRC, "(A,I3,A,I3)", {" ROW NO.", bi, " COLUMN NO.", bj});
      for (int r = r0; r <= r1; ++r) {
        double v[6] = {};
        // Column c of the system goes to slot c - c0, so column 7 starts the second block at slot
        // 0.
        for (int c = c0; c <= c1; ++c) v[c - c0] = m(r, c);
        trace_values(" LHS ", v, c1 - c0 + 1);
      }
    }
    // Written once per block row, after its last column block.
    trace_values(rhs_label, rhs.from(r0), r1 - r0 + 1);
  }
}

void trace_ints(std::string_view label, std::initializer_list<int> values) {
  std::vector<tw::fmt::Arg> args{label};
  for (int v : values) args.emplace_back(v);
  // All the values on the one line of their label: with a fixed repeat count
  // the format would revert to the label's A for a seventh value.
  const std::size_t n = std::max<std::size_t>(6, values.size());
  // Three values give (A,6I6), eight give (A,8I6).
  tw::fmt::print(UNITCOM.NTRC, "(A," + std::to_string(n) + "I6)", args);
}

}  // namespace tw::launch
