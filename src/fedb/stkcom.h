// STKCOM: the integer stack of the superelement walk (two entries a level).
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

/// Entries the stack holds.
constexpr int32_t MXSTK = 200;

struct StkCom {
  int32_t NSTK = 0;                                      ///< entries in use; 0 empty
  tw::Arr1<int32_t> ISTK = tw::Arr1<int32_t>(MXSTK, 0);  ///< the entries 1 .. NSTK, the top at NSTK
};

TW_DATA_AREA(StkCom, STKCOM);
