// LCSCOM: load cases of a launch run.
#pragma once

#include <cstdint>

#include "common/area.h"

struct LcsCom {
  int32_t NBDEC7 = 0;  ///< sorted-card lines before the launch decks (the card unit is put back there per case)
  int32_t NLCASE = 0;  ///< number of load cases; 0 for a run without load cases
  int32_t ILCASE = 0;  ///< current load case
};

TW_DATA_AREA(LcsCom, LCSCOM);
