// The interface file of the conversion tests: a small tripod model.
#pragma once

#include <vector>

#include "support/fem_file.h"

namespace tw::test {

// Two beams and a shell of a tripod: internal nodes 1-4 (external 101-104),
// written out of internal order; beams 11 (nodes 1-2) and 12 (nodes 2-3) of
// pipe section 5 (D 1.0, t 0.025) and material 1 (7850); a four-node shell
// 900 (the largest element number); a mass of 2000 in x, y, z at node 3.
inline std::vector<FemRecord> tripod() {
  return {
      {"IDENT", {1, 1, 3, 0}},
      {"GNODE", {103, 3, 6, 123456}},
      {"GNODE", {101, 1, 6, 123456}},
      {"GNODE", {104, 4, 6, 123456}},
      {"GNODE", {102, 2, 6, 123456}},
      {"GCOORD", {2, 10.0, 0.0, -20.0}},
      {"GCOORD", {1, 0.0, 0.0, -20.0}},
      {"GCOORD", {3, 10.0, 0.0, 0.0}},
      {"GCOORD", {4, 0.0, 5.0, 0.0}},
      {"GELMNT1", {11, 1, 15, 0, 1, 2}},
      {"GELMNT1", {12, 2, 15, 0, 2, 3}},
      {"GELMNT1", {900, 3, 24, 0, 1, 2, 3, 4}},
      {"GELREF1", {1, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}},
      {"GELREF1", {2, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}},
      {"GELREF1", {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"MISOSEL", {1, 2.1e11, 0.3, 7850.0, 0, 0}},
      {"GPIPE", {5, 0.95, 1.0, 0.025, 1, 1}},
      {"BNMASS", {3, 6, 2000, 2000, 2000, 0, 0, 0}},
      {"IEND", {0, 0, 0, 0}},
  };
}

}  // namespace tw::test
