// MATCOM: the material table by internal index.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"
#include "common/sizcom.h"

struct MatCom {
  tw::Arr1<int32_t> MATNUM = tw::Arr1<int32_t>(SizCom::MAXMAT);  ///< user material number

  // ---- Model decks ----
  /// First material value: mass density of a tube, sphere or beam material;
  /// the mass itself for a PMAS; the buoyancy (mass of displaced water) for a PBOY.
  tw::Arr1<double> MATVAL = tw::Arr1<double>(SizCom::MAXMAT);
  tw::Arr1<double> MATVL2 = tw::Arr1<double>(SizCom::MAXMAT);  ///< second material value, stored as read
};

TW_DATA_AREA(MatCom, MATCOM);
