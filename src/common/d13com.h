// D13COM: the counts and member names of deck 13.
#pragma once

#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/flocom.h"
#include "common/onebased.h"

struct D13Com {
  // ---- Deck 13: counts and names ----
  /// Index of the first element that deck 13 appends: the model's element
  /// total NELSTR(4) plus 1.
  int32_t NFLEL1 = 0;
  int32_t NVLVOP = 0;  ///< valve open/close events stored (GASCOM's ICFTIM, FLOCOM's VLVTIM)
  /// VLVNAM(m): the 5-character valve or member name of member m (given on
  /// its card, or "VMnnn" / "SMnnn" from deck 13; blank for TUBE members).
  tw::Arr1<std::string> VLVNAM = tw::Arr1<std::string>(FloCom::MAXMEM, std::string(5, ' '));
  /// Where each member of the present deck came from, so that the set-up
  /// takes every member's own element and group whatever order the cards
  /// of several sequences and structures stand in.
  tw::Arr1<int32_t> MEMSEQ = tw::Arr1<int32_t>(FloCom::MAXMEM);  ///< MEMSEQ(m): flooding sequence of member m
  tw::Arr1<int32_t> MEMSTR = tw::Arr1<int32_t>(FloCom::MAXMEM);  ///< MEMSTR(m): its structure (1 or 2)
  tw::Arr1<int32_t> MEMELM = tw::Arr1<int32_t>(FloCom::MAXMEM);  ///< MEMELM(m): the element deck 13 created for it
  // ---- end of deck 13 block ----
};

TW_DATA_AREA(D13Com, D13COM);
