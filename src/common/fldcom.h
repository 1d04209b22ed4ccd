// FLDCOM: the ballast totals of the flooded members of the structure in hand.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct FldCom {
  /// 1 ballast weight force (negative for ballast), 2 its moment about x,
  /// 3 its moment about y, 4 its vertical moment (sum rz FW), 5-10 the
  /// free-surface and flooding totals of the flooded members.  Cleared by ZERFRC.
  tw::Arr1<double> BALTOT = tw::Arr1<double>(10);
};

TW_DATA_AREA(FldCom, FLDCOM);
