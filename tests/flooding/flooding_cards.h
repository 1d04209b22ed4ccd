// Card builders of deck 13, one per layout: input cards with the keyword
// "CTRL" in columns 7-10 and the fields in the columns of the sorted-card
// file (a blank text leaves its field blank).
#pragma once

#include <string>
#include <vector>

#include "model/model_fixture.h"

namespace tw::test {

/// The two jacket tubes of the flooding jobs (101-102 and 103-104, geometries 1
/// and 2), their steel, and the valved tube geometry 3.
inline std::vector<std::string> flooding_tube_cards() {
  return {
      "      STRE TUBE    1  101  102         1    1",
      "      STRE TUBE    2  103  104         1    2",
      "      MATE         1    7850.0       0.0",
      "      GEOM TUBE    1       0.8      0.02       0.0       0.0       0.0",
      "      GEOM TUBE    2       1.0      0.02       0.0       0.5       1.0",
      "      GEOM VTUB    3       1.1      0.05       0.1       1.5       0.1      10.0",
  };
}

/// Layout A (TUBE, ETUB, CTUB, FINI, SMEM): INTS are the structure, the two
/// nodes, the element, material and geometry numbers; then the per cents,
/// the indicator and the two times.
inline std::string member(const std::string& type, const std::vector<std::string>& ints, const std::string& p1 = "",
                          const std::string& p2 = "", const std::string& ind = "", const std::string& t1 = "",
                          const std::string& t2 = "") {
  std::vector<Col> f = {{12, 15, "<" + type}};
  for (std::size_t k = 0; k < ints.size(); ++k) f.push_back({16 + 5 * int(k), 20 + 5 * int(k), ints[k]});
  f.insert(f.end(), {{46, 50, p1}, {51, 55, p2}, {57, 60, "<" + ind}, {61, 70, t1}, {71, 80, t2}});
  return card("CTRL", f);
}
/// Layout B (VTUB): the six integers of layout A, the initial per cents of
/// content and of atmospheric pressure, the four valve nodes and the name.
inline std::string vtub(const std::vector<std::string>& ints, const std::string& p1, const std::string& ppr,
                        const std::vector<std::string>& nv = {}, const std::string& name = "") {
  std::vector<Col> f = {{12, 15, "<VTUB"}};
  for (std::size_t k = 0; k < ints.size(); ++k) f.push_back({16 + 5 * int(k), 20 + 5 * int(k), ints[k]});
  f.insert(f.end(), {{46, 50, p1}, {51, 55, ppr}});
  for (std::size_t k = 0; k < nv.size(); ++k) f.push_back({56 + 5 * int(k), 60 + 5 * int(k), nv[k]});
  f.push_back({76, 80, "<" + name});
  return card("CTRL", f);
}
/// Layout C (OPEN, CLOS, OPND, CLND): K1-K6.
inline std::string free_card(const std::string& type, const std::vector<int>& k) {
  std::vector<Col> f = {{12, 15, "<" + type}};
  for (std::size_t j = 0; j < k.size(); ++j) f.push_back({21 + 5 * int(j), 25 + 5 * int(j), std::to_string(k[j])});
  return card("CTRL", f);
}
/// Layout D (VTOL, FTOL).
inline std::string tolerance(const std::string& type, const std::string& v) {
  return card("CTRL", {{12, 15, "<" + type}, {16, 25, v}});
}
/// Layout E (OPVL, CLVL): valve kind, name, time.
inline std::string valve(const std::string& type, const std::string& kind, const std::string& name,
                         const std::string& t) {
  return card("CTRL", {{12, 15, "<" + type}, {17, 19, "<" + kind}, {21, 25, "<" + name}, {31, 40, t}});
}

}  // namespace tw::test
