// DHWCOM: the shared work storage of the data handling system.
//
// The work area holds NWORK words (the parameter of DHSCOM); a routine that
// borrows it for a long transfer saves its contents on an MD-file first and
// restores them afterwards, so a caller's data in it survive.  It is sized at
// its first use (tw::dhs::work_area()) and grows when NWORK is raised.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct DhwCom {
  tw::Arr1<int32_t> IWORK;  ///< the work area, 4-byte words; NWORK words once in use
};

TW_DATA_AREA(DhwCom, DHWCOM);
