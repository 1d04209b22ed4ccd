// Formatted interface files written by the tests: each record its 8-character
// name and its values four to a line in 16 columns (1P,E16.8), continuation
// lines under a blank name field, the last line filled up with zeros.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tw::test {

struct FemRecord {
  std::string name;
  std::vector<double> values;
};

inline std::vector<std::string> fem_lines(const std::vector<FemRecord>& records) {
  std::vector<std::string> out;
  for (const FemRecord& r : records) {
    std::vector<double> v = r.values;
    if (v.empty()) v.push_back(0.0);
    while (v.size() % 4 != 0) v.push_back(0.0);
    for (std::size_t k = 0; k < v.size(); k += 4) {
      char b[128];
      std::snprintf(b, sizeof b, "%-8s%16.8E%16.8E%16.8E%16.8E", k == 0 ? r.name.c_str() : "", v[k], v[k + 1],
                    v[k + 2], v[k + 3]);
      out.emplace_back(b);
    }
  }
  return out;
}

}  // namespace tw::test
