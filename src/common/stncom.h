// STNCOM: current step and start of the launch time integration.
#pragma once

#include <cstdint>

#include "common/area.h"

struct StnCom {
  int32_t ISTEP = 0;    ///< current step of the MDYNAM call (0 before the first)
  double STRSTP = 0.0;  ///< start step of the TIME card (V2 + 0.5), the record number before the first step
  double STRTIM = 0.0;  ///< start time of the time integration, s
  /// Animation steps written: the step of the last transformation results
  /// (launch; the plots take it as their number of points) or the listed
  /// iterations (float).
  int32_t NVTFST = 0;
};

TW_DATA_AREA(StnCom, STNCOM);
