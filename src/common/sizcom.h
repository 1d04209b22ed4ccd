// SIZCOM: model counts and the fixed table limits.
#pragma once

#include <cstdint>

#include "common/area.h"

struct SizCom {
  int32_t NNODE = 0;                   ///< nodes in NODCOM
  int32_t NGEOM = 0;                   ///< geometries in GEOCOM
  int32_t NMATE = 0;                   ///< materials in MATCOM
  static constexpr int32_t MAXNOD = 40000;  ///< node limit
  static constexpr int32_t MAXGEO = 20000;  ///< geometry limit
  static constexpr int32_t MAXMAT = 20000;  ///< material limit
  int32_t NELEM = 0;                   ///< elements in ELMCOM
  static constexpr int32_t MAXELE = 60000;  ///< element limit
};

TW_DATA_AREA(SizCom, SIZCOM);
