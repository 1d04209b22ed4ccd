// WRNCOM: the warning counter.
#pragma once

#include <cstdint>

#include "common/area.h"

struct WrnCom {
  int32_t NWARN = 0;  ///< count of warnings; nothing lowers it
};

TW_DATA_AREA(WrnCom, WRNCOM);
