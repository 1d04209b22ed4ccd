// TYPCOM: the element types and their needs; initialised, never written.
//
// The code of an element type is the position of its keyword in ELTKEY.
// Codes 1-14 are element types, 19 and 20 the symmetry keys of deck 5;
// "XXXX" marks positions that name no type (position 6 is nevertheless a
// valid code: an element with no nodes, material or geometry).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/onebased.h"

constexpr int ELT_PRIS = 1, ELT_BEAM = 2, ELT_ETUB = 3, ELT_TUBE = 4, ELT_VTUB = 5, ELT_NONE = 6, ELT_SPHE = 7,
              ELT_PBOY = 8, ELT_PMAS = 9, ELT_DISC = 10, ELT_TRIA = 11, ELT_TRAP = 12, ELT_TPPL = 13,
              ELT_QPPL = 14, ELT_SYMX = 19, ELT_SYMY = 20;

struct TypCom {
  static constexpr int NKEY = 20;  ///< keywords in ELTKEY
  /// ELTKEY(code): the 4-character keyword of each code.
  tw::Arr1<std::string> ELTKEY = {"PRIS", "BEAM", "ETUB", "TUBE", "VTUB", "XXXX", "SPHE",
                                  "PBOY", "PMAS", "DISC", "TRIA", "TRAP", "TPPL", "QPPL",
                                  "XXXX", "XXXX", "XXXX", "XXXX", "SYMX", "SYMY"};
  int32_t NGTYPE = 14;  ///< number of element types
  /// ELNEED(1, t) nodes of type t, (2, t) 1 when it needs a material, (3, t) 1 when it needs a geometry.
  tw::Mat1<int32_t> ELNEED = [] {
    tw::Mat1<int32_t> m(3, 14);
    static constexpr int need[14][3] = {{3, 0, 1}, {0, 0, 0}, {2, 1, 1}, {2, 1, 1}, {2, 1, 1}, {0, 0, 0}, {1, 1, 1},
                                        {1, 1, 0}, {1, 1, 1}, {2, 0, 1}, {3, 0, 1}, {3, 0, 1}, {3, 0, 0}, {4, 0, 0}};
    for (int t = 1; t <= 14; ++t)
      for (int k = 1; k <= 3; ++k) m(k, t) = need[t - 1][k - 1];
    return m;
  }();
};

TW_DATA_AREA(TypCom, TYPCOM);
