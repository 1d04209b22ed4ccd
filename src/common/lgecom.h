// LGECOM: launch geometry of deck 7 and the launch state words.
#pragma once

#include <cstdint>

#include "common/area.h"

struct LgeCom {
  int32_t IROCKR = 0;  ///< rocker switch: 1 when the launch has a rocker system
};

TW_DATA_AREA(LgeCom, LGECOM);
