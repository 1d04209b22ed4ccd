// Formatted output to a numbered unit.  Kept apart from the formatter so that
// code that only builds texts does not pull in the unit layer.
#include "framework/fortran_format.h"
#include "framework/units.h"

namespace tw::fmt {

namespace {
int print_records(int unit, const std::vector<std::string>& recs) {
  for (const auto& r : recs) {
    int st = tw::units::write_line(unit, r);
    if (st != 0) return st;
  }
  return 0;
}
}  // namespace

int print(int unit, std::string_view format_text, std::initializer_list<Arg> args) {
  return print_records(unit, write(format_text, args));
}

int print(int unit, std::string_view format_text, const std::vector<Arg>& args) {
  return print_records(unit, write(format_text, args));
}

}  // namespace tw::fmt
