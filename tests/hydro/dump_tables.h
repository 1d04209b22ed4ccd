// The load tables of an element's page of the diagnostics (DUMP).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace tw::test {

/// Every value of the six rows of the first local and global load tables
/// in the print file's LINES (the added mass and the loads) is zero.
inline void expect_zero_load_tables(const std::vector<std::string>& lines) {
  for (const char* table : {" L O C A L", " G L O B A L"}) {
    const auto at = find_line(lines, table);
    ASSERT_NE(at, std::string::npos) << table;
    for (std::size_t r = at + 1; r <= at + 6; ++r) {
      std::istringstream in(lines[r]);
      double v = 0.0, sum = 0.0;
      in >> v;  // the row number
      while (in >> v) sum += std::fabs(v);
      EXPECT_EQ(sum, 0.0) << lines[r];
    }
  }
}

}  // namespace tw::test
