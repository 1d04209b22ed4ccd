// ALCSAV: the words the allocation routines keep between calls.
//
// IAMS03, IAMI03 and IAMD03 each keep their own: whether the warning that an
// MD-file's reserve is being used has been printed (once per run), and the
// limit values they read last, which their failure report prints.
#pragma once

#include <cstdint>

#include "common/area.h"

struct AlcSav {
  /// Index 0 IAMS03, 1 IAMI03, 2 IAMD03.
  bool LWARNED[3] = {};    ///< the reserve warning has been printed
  int64_t LASTU[3] = {};   ///< usable limit U of the last search, in items
  int64_t LASTL1[3] = {};  ///< IPL1 read last, in items
  int64_t LASTLU[3] = {};  ///< IPLU read last, in items
};

TW_DATA_AREA(AlcSav, ALCSAV);
