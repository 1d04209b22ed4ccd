// GEOCOM: the geometry table by internal index.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"
#include "common/sizcom.h"

struct GeoCom {
  tw::Arr1<int32_t> GEONUM = tw::Arr1<int32_t>(SizCom::MAXGEO);  ///< user geometry number
};

TW_DATA_AREA(GeoCom, GEOCOM);
