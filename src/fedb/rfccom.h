// RFCCOM: the character fields of the record layer, blank-padded texts.
#pragma once

#include <string>

#include "common/area.h"
#include "common/onebased.h"
#include "fedb/rescom.h"

/// Characters of a kind word and of a data-group name.
constexpr std::size_t LKIND = 11;
constexpr std::size_t LDGNAM = 8;

struct RfcCom {
  /// Kind word per slot: "FORMATTED", "UNFORMATTED" or "TAVREK" (the
  /// library's own direct-access kind); blank for a free slot.
  tw::Arr1<std::string> CRESKD = tw::Arr1<std::string>(NRESFL, std::string(LKIND, ' '));
  /// Data-group name of each descriptor; blank for a released one.
  tw::Arr1<std::string> CPTNAM = tw::Arr1<std::string>(MXPTAB, std::string(LDGNAM, ' '));
  /// Per slot: the name of the last record written (the writers) and the
  /// pending name of the readers; blank for none.
  tw::Arr1<std::string> CRESNM = tw::Arr1<std::string>(NRESFL, std::string(LDGNAM, ' '));
};

TW_DATA_AREA(RfcCom, RFCCOM);
