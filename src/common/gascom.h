// GASCOM: the valve schedule of controlled flooding.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/flocom.h"
#include "common/onebased.h"

struct GasCom {
  // ---- Deck 13: valve open/close events (the deck's VLVOPR) ----
  /// ICFTIM(1..3, k) of event k, in time order (its time in FLOCOM's
  /// VLVTIM): 1 member row (0 when the valve name was not found), 2 valve
  /// (0 flood, 1 vent), 3 new state (1 open, 0 closed).
  tw::Mat1<int32_t> ICFTIM = tw::Mat1<int32_t>(3, FloCom::MAXVLV);
  // ---- end of deck 13 block ----
};

TW_DATA_AREA(GasCom, GASCOM);
