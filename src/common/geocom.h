// GEOCOM: the geometry table by internal index.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"
#include "common/sizcom.h"

struct GeoCom {
  tw::Arr1<int32_t> GEONUM = tw::Arr1<int32_t>(SizCom::MAXGEO);  ///< user geometry number

  // ---- Model decks ----
  tw::Arr1<int32_t> GEOTYP = tw::Arr1<int32_t>(SizCom::MAXGEO);  ///< element-type code 1-14 of the geometry
  /// GEOPAR(g, k), k = 1..7: the parameters P1..P7, seven columns of MAXGEO
  /// rows.  For a TUBE: outer diameter, wall thickness, flooding flag (above
  /// 0.9 flooded), end values 1 and 2 (end cuts, or axial eccentricities
  /// under ECCENT), drag coefficient CD, added-mass coefficient CA.
  tw::Mat1<double> GEOPAR = tw::Mat1<double>(SizCom::MAXGEO, 7);
  /// GEOXTR(1..2, g): the two values of a continuation card of a type without
  /// coefficient defaults (BEAM, ETUB, VTUB, type 6); 0 otherwise.
  tw::Mat1<double> GEOXTR = tw::Mat1<double>(2, SizCom::MAXGEO);
};

TW_DATA_AREA(GeoCom, GEOCOM);
