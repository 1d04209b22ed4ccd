// Captures what a routine prints on one unit.
#pragma once

#include <string>
#include <vector>

#include "framework/units.h"
#include "support/run_dir.h"

namespace tw::test {

/// Binds UNIT to a fresh file, runs BODY, closes the unit and returns the
/// lines written on it.
template <class Body>
std::vector<std::string> lines_printed_on(int unit, Body body) {
  const RunDir dir("numerics_print", std::to_string(unit));
  const fs::path path = dir / "print.txt";
  units::OpenMode mode;
  mode.disposition = units::OpenMode::Disposition::New;
  if (units::open(unit, path.string(), mode) != 0) return {"<unit could not be opened>"};
  body();
  units::close(unit);
  return read_lines(path);
}

}  // namespace tw::test
