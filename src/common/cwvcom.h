// CWVCOM: the current wave, the one of the wave table that the wave
// kinematics evaluate at the moment (filled by CPWAVE).
#pragma once

#include <cstdint>

#include "common/area.h"

struct CwvCom {
  double WHT = 0.0;     ///< wave amplitude factor
  double WPRD = 0.0;    ///< period (s); 0 means still water
  double WDIRN = 0.0;   ///< direction (rad)
  double WAVEL = 0.0;   ///< wave length
  double WNUMB = 0.0;   ///< wave number (rad per length unit)
  double WFREQ = 0.0;   ///< frequency (rad/s)
  double WTIME = 0.0;   ///< time value read only by the diffraction forces (s)
  double WVPHAS = 0.0;  ///< phase (rad)
  int32_t NWAVTH = 0;   ///< wave theory: 1 linear deep water, 2 linear finite depth
};

TW_DATA_AREA(CwvCom, CWVCOM);
