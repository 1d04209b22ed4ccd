// TEMPORARY: link stand-ins for the formatter's print entries, which the
// formatter branch defines.  They are weak, so the formatter's own
// definitions replace them as soon as it is linked in; they print nothing and
// report a write failure.  Delete this file when the formatter is merged.
#include "framework/fortran_format.h"
#include "framework/units.h"

namespace tw::fmt {

__attribute__((weak)) int print(int, std::string_view, std::initializer_list<Arg>) {
  return units::IOS_WRITE_ERROR;
}

__attribute__((weak)) int print(int, std::string_view, const std::vector<Arg>&) { return units::IOS_WRITE_ERROR; }

}  // namespace tw::fmt
