// PRTCOM: print selection of deck 12 and the rocker-arm section positions of deck 7.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct PrtCom {
  // ---- Deck 7: rocker-arm sections (RP01-RP10, MRPA-MRPJ) ----
  static constexpr int MAXRAS = 10;  ///< rocker-arm sections
  int32_t NRKSEC = 0;                ///< rocker-arm section cards read, at most MAXRAS
  /// RAPOS(1..3, k): V3, V4, V5 of section card k (the launch routines' arm
  /// position in jacket axes).
  tw::Mat1<double> RAPOS = tw::Mat1<double>(3, MAXRAS);
  // ---- end of deck 7 block ----
};

TW_DATA_AREA(PrtCom, PRTCOM);
