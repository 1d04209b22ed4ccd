// STNCOM: current step and start of the launch time integration.
#pragma once

#include <cstdint>

#include "common/area.h"

struct StnCom {
  int32_t ISTEP = 0;    ///< current step of the MDYNAM call (0 before the first)
  double STRSTP = 0.0;  ///< start step of the TIME card (V2 + 0.5), the record number before the first step
  double STRTIM = 0.0;  ///< start time of the time integration, s

  // ---- Animation steps ----
  /// VTF step counter: the number of the last step whose animation results
  /// were written (the step number of the last VTFSTP call); the plots take
  /// it as their number of points.
  int32_t NVTFST = 0;
  // ---- end of animation steps block ----
};

TW_DATA_AREA(StnCom, STNCOM);
