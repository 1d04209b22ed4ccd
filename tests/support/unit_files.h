// Numbered units of a test bound to new files of its run folder.
#pragma once

#include <filesystem>

#include "framework/units.h"

namespace tw::test {

/// Opens UNIT on the new file P (replacing one left there); 0 when it opened.
inline int open_new_unit(int unit, const std::filesystem::path& p) {
  tw::units::OpenMode mode;
  mode.disposition = tw::units::OpenMode::Disposition::New;
  return tw::units::open(unit, p.string(), mode);
}

}  // namespace tw::test
