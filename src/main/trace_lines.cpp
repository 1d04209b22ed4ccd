#include "main/trace_lines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "framework/units.h"

namespace tw {

namespace {

/// LABEL and the values of ARGS in FORMAT (six to a format line): on the label's
/// line when they fit on one, else on the lines below it.
void trace_values(std::string_view label, std::vector<fmt::Arg> args, std::string_view one_line,
                  std::string_view per_line) {
  const int n = static_cast<int>(args.size());
  if (n <= 6) {
    args.insert(args.begin(), fmt::Arg(label));
    fmt::print(UNITCOM.NTRC, n > 0 ? one_line : std::string_view("(A)"), args);
    return;
  }
  trace_line(label);
  for (int k = 0; k < n; k += 6) {
    const std::vector<fmt::Arg> row(args.begin() + k, args.begin() + std::min(n, k + 6));
    fmt::print(UNITCOM.NTRC, per_line, row);
  }
}

}  // namespace

void trace_line(std::string_view text) { units::write_line(UNITCOM.NTRC, text); }

void trace_name(std::string_view name8) {
  trace_line("");
  trace_line(" *" + std::string(name8) + "*");
}

void trace_reals(std::string_view label, const double* v, int n) {
  std::vector<fmt::Arg> args;
  for (int k = 0; k < n; ++k) args.emplace_back(v[k]);
  trace_values(label, std::move(args), "(A,1P6E15.7)", "(1P6E15.7)");
}

void trace_int(std::string_view label, int v) { trace_ints(label, {v}); }

void trace_ints(std::string_view label, std::initializer_list<int> v) {
  std::vector<fmt::Arg> args;
  for (int x : v) args.emplace_back(x);
  trace_values(label, std::move(args), "(A,6I8)", "(6I8)");
}

}  // namespace tw
