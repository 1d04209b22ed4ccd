// ELMCOM: the element table by internal index.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"
#include "common/sizcom.h"

struct ElmCom {
  /// ELMTOP(1..3, e) node indices, (4, e) material index or fourth node, (5, e) geometry index,
  /// (6, e) element-type code.
  tw::Mat1<int32_t> ELMTOP = tw::Mat1<int32_t>(6, SizCom::MAXELE);
  tw::Arr1<int32_t> ELMNUM = tw::Arr1<int32_t>(SizCom::MAXELE);  ///< user element number

  // ---- Element references (numerical library: member look-up of ELMPTR) ----
  /// The element number as read (0 for a VOSK-format model); 100000 or more
  /// is a packed member: 100000 x (index of its first element) + (number of
  /// its elements).
  tw::Arr1<int32_t> ELMREF = tw::Arr1<int32_t>(SizCom::MAXELE);
};

TW_DATA_AREA(ElmCom, ELMCOM);
