// FSQCOM: the flooding sequences of deck 13.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct FsqCom {
  static constexpr int MAXSEQ = 100;  ///< flooding sequences
  static constexpr int MAXFRE = 40;   ///< free-flooding entries per sequence

  // ---- Free-flooding lists (deck 13), read by the tube hydrostatics ----
  tw::Arr1<int32_t> NFREFL = tw::Arr1<int32_t>(MAXSEQ);  ///< free-flooding elements of each sequence, 0..40
  tw::Mat1<int32_t> IFREFL = tw::Mat1<int32_t>(MAXFRE, MAXSEQ);  ///< IFREFL(k, q): element index of entry k of sequence q
  /// IFRFLG(k, q): its flooded value, 1 open (flooded) or 0 closed; it
  /// replaces the flooded value of the element's geometry.
  tw::Mat1<int32_t> IFRFLG = tw::Mat1<int32_t>(MAXFRE, MAXSEQ);
};

TW_DATA_AREA(FsqCom, FSQCOM);
