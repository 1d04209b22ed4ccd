// Captures what a routine prints on one unit.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "framework/units.h"

namespace tw::test {

/// Binds UNIT to a fresh file, runs BODY, closes the unit and returns the
/// lines written on it.
template <class Body>
std::vector<std::string> lines_printed_on(int unit, Body body) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tw_numerics_print_" + std::to_string(::getpid()) + "_" + std::to_string(unit) + ".txt");
  units::OpenMode mode;
  mode.disposition = units::OpenMode::Disposition::New;
  if (units::open(unit, path.string(), mode) != 0) return {"<unit could not be opened>"};
  body();
  units::close(unit);
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::filesystem::remove(path);
  return lines;
}

}  // namespace tw::test
