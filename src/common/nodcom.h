// NODCOM: the node table by internal index.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct NodCom {
  static constexpr int ROOM = 100000;                     ///< rows of the node columns (MAXNOD used by the model)
  tw::Arr1<int32_t> NODNUM = tw::Arr1<int32_t>(ROOM);     ///< user node number
  tw::Arr1<double> NODX = tw::Arr1<double>(ROOM);         ///< x in the model's global frame
  tw::Arr1<double> NODY = tw::Arr1<double>(ROOM);         ///< y in the model's global frame
  tw::Arr1<double> NODZ = tw::Arr1<double>(ROOM);         ///< z (vertical) in the model's global frame

  // ---- Model decks ----
  /// Node selection of the node reaction print (above 0: selected); zeroed by
  /// the member deck for MAXNOD rows, set by no model reader.
  tw::Arr1<int32_t> NODFLG = tw::Arr1<int32_t>(ROOM);
};

TW_DATA_AREA(NodCom, NODCOM);
