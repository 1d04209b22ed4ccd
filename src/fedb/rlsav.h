// RLSAV: what the file selection and the text swap of the record layer keep
// between calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/area.h"

struct RlSav {
  bool LSLOTS = false;  ///< the results-file slots have been cleared by the first selection of the run
  /// Chain version found by the last walk of an input file's header chain;
  /// the output walk follows an "IEXT" record by it.
  int32_t IVERIN = 1;
  bool LTDLST = false;             ///< the list of name records (code 41) has been built
  std::vector<std::string> CTDLST;  ///< the names of the predefined data groups of code 41
};

TW_DATA_AREA(RlSav, RLSAV);
