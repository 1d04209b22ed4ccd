// MATCOM: the material table by internal index.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"
#include "common/sizcom.h"

struct MatCom {
  tw::Arr1<int32_t> MATNUM = tw::Arr1<int32_t>(SizCom::MAXMAT);  ///< user material number
};

TW_DATA_AREA(MatCom, MATCOM);
