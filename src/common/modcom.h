// MODCOM: counts of the interface-file model being converted into cards.
#pragma once

#include <cstdint>

#include "common/area.h"

struct ModCom {
  int32_t NNODF = 0;   ///< nodes of the interface file ("GNODE" records)
  int32_t NELF = 0;    ///< elements of the interface file ("GELMNT1" records)
  int32_t MATNOF = 0;  ///< material number of the card just written
  int32_t GEONOF = 0;  ///< geometry number of the card just written
  int32_t MAXELF = 0;  ///< largest external element number of the file
  /// 1 once the section writer has warned of an inertia coefficient of 1.0
  /// under input version 7.0 (given once a run).
  int32_t ICAWRN = 0;
};

TW_DATA_AREA(ModCom, MODCOM);
