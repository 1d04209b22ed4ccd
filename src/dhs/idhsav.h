// IDHSAV: settings that IDHS00 alone keeps.  They can be set and read by
// name; no other routine consults them.
#pragma once

#include <cstdint>

#include "common/area.h"

struct IdhSav {
  int32_t FSAVE = 0;  ///< kept for IDHS00 only
  int32_t MEMA = 0;   ///< kept for IDHS00 only
  int32_t MEMH = 0;   ///< kept for IDHS00 only
  int32_t MEMR = 0;   ///< kept for IDHS00 only
  int32_t MEMP = 0;   ///< kept for IDHS00 only
  int32_t MEMV = 0;   ///< kept for IDHS00 only
};

TW_DATA_AREA(IdhSav, IDHSAV);
