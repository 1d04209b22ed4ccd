// TRCCOM: the TRACE list filled from the TRACE cards.
//
// Every traced routine looks its own 8-character name up in TRNAME (FNDNAM,
// tw::trace_row) on entry; a row found gives it its trace level ITRACE(1, k)
// and its own parameters.
#pragma once

#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/onebased.h"

struct TrcCom {
  static constexpr int MAXTRC = 20;  ///< room of the list
  int32_t NTRACE = 0;                ///< entries in use, 0..20
  tw::Arr1<std::string> TRNAME = tw::Arr1<std::string>(MAXTRC, std::string(8, ' '));  ///< routine names, 8 characters
  tw::Mat1<int32_t> ITRACE = tw::Mat1<int32_t>(6, MAXTRC);  ///< ITRACE(1, k) trace level; (2..6, k) the routine's own parameters
  tw::Mat1<double> RTRACE = tw::Mat1<double>(4, MAXTRC);    ///< the routine's own real parameters
};

TW_DATA_AREA(TrcCom, TRCCOM);
