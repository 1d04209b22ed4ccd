// HDRCOM: the library's record work buffer.
//
// One record of the header chain of an MD-file fits in it: the packed name,
// the count word and the data words.  The header-chain routines build and
// read their records here, and the fill of an MD-file area (MDCI02) uses it
// as the source of the value it writes, so its contents never outlive one
// call of a library routine.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

/// Words of the record work buffer.
constexpr int32_t LHDREC = 1024;

struct HdrCom {
  tw::Arr1<int32_t> IHREC = tw::Arr1<int32_t>(LHDREC, 0);  ///< the record work buffer, 4-byte words
};

TW_DATA_AREA(HdrCom, HDRCOM);
