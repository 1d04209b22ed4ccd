// CRNCOM: the crane hooks, slings and lines of the run.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct CrnCom {
  // ---- Line forces of the last call, for the structure in hand ----
  /// Force (3) and moment (3) of all lines of the crane-hook sequence on the
  /// structure, moments about its reference position; zero until lines act.
  tw::Arr1<double> HAWF = tw::Arr1<double>(6);
};

TW_DATA_AREA(CrnCom, CRNCOM);
