// PDGCOM: the predefined data groups; initialised, never written.
//
// 200 slots of an 8-character name and a data-group code (100 precision +
// 10 type + the number of references); 140 are named, the others blank with
// code 0.  The order of the slots is part of the table: a blank name finds
// the first blank slot (44).
#pragma once

#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/onebased.h"

/// Slots of the table.
constexpr int32_t MXPDG = 200;

namespace tw::fedb {
/// The names of the slots 1 .. 200 in order (blank for an unnamed slot) with their codes.
struct PdgSlot {
  const char* name;
  int32_t code;
};
/// The table as built into the library.
const PdgSlot* predefined_slots();
}  // namespace tw::fedb

struct PdgCom {
  int32_t NPDG = MXPDG;  ///< the slot count
  tw::Arr1<std::string> CPDGNM = [] {
    tw::Arr1<std::string> a(MXPDG);
    for (int32_t s = 1; s <= MXPDG; ++s) a(s) = std::string(tw::fedb::predefined_slots()[s - 1].name);
    for (std::string& n : a) n.resize(8, ' ');
    return a;
  }();  ///< name of each slot, 8 characters
  tw::Arr1<int32_t> IPDGCD = [] {
    tw::Arr1<int32_t> a(MXPDG);
    for (int32_t s = 1; s <= MXPDG; ++s) a(s) = tw::fedb::predefined_slots()[s - 1].code;
    return a;
  }();  ///< data-group code of each slot
};

TW_DATA_AREA(PdgCom, PDGCOM);
