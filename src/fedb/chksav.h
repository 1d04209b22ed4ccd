// CHKSAV: the chunk state of the record areas of 2-reference data groups and
// the release option of the pointer tables, kept from call to call.
#pragma once

#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/onebased.h"

/// Chunks the state holds.
constexpr int32_t MXCHNK = 50;

struct ChkSav {
  // ---- chunk state of CHNK73: one per run, keyed by its MD-file ----
  std::string CHNAME = std::string(8, ' ');  ///< data group that set the state up; blank: no state
  int32_t ICHFIL = 0;                        ///< MD-file of the state; 0 none
  int32_t NWRCH = 0;                         ///< block size NWR of the data handling system, in words
  int32_t NCHNK = 0;                         ///< chunks requested so far (may exceed 50)
  tw::Arr1<int32_t> ICHNXT = tw::Arr1<int32_t>(MXCHNK, 0);  ///< next free word address of each chunk
  tw::Arr1<int32_t> ICHLFT = tw::Arr1<int32_t>(MXCHNK, 0);  ///< words left in each chunk

  // ---- release option of SPLT73 ----
  int32_t ISPLTC = 0;  ///< release option code 0-5; 0 at program start
};

TW_DATA_AREA(ChkSav, CHKSAV);
