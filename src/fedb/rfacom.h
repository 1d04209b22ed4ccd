// RFACOM: the per-file attributes of the record layer and the pool of
// scratch CD-arrays that temporary pointer tables borrow.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"
#include "fedb/rescom.h"

/// Arrays the scratch-array pool can hold.
constexpr int32_t MXSCRA = 5;
/// Words of the readers' staging area.
constexpr int32_t LSTAGE = 1028;

struct RfaCom {
  // ---- scratch-array pool, set up at the first selection of a library-kind file ----
  int32_t NSCRA = 0;  ///< arrays in the pool: 2 with fewer than 50 CD-arrays, else 5
  /// CD-array numbers of the pool (8, 9 or 46-50), stored negated while lent to a temporary table.
  tw::Arr1<int32_t> ISCRA = tw::Arr1<int32_t>(MXSCRA, 0);
  tw::Arr1<int32_t> ISCRBR = tw::Arr1<int32_t>(MXSCRA, 0);  ///< descriptor that borrowed each array; 0 free

  // ---- per results-file slot ----
  tw::Arr1<int32_t> IFLDW = tw::Arr1<int32_t>(NRESFL, 16);  ///< field width of a FORMATTED file: 16 or 24
  tw::Mat1<float> PENVAL = tw::Mat1<float>(4, NRESFL);      ///< PENVAL(k, slot): the four pending values of the readers
  /// Superelement words, reset to 0 and -1 by a release: the header address
  /// of the current superelement's key table, and the superelement marker
  /// (the reference saved or restored last; -1 none).
  tw::Arr1<int32_t> IKEYHD = tw::Arr1<int32_t>(NRESFL, 0);
  tw::Arr1<int32_t> ISUPEL = tw::Arr1<int32_t>(NRESFL, -1);

  // ---- sequential readers: what a truncated record leaves for the next part ----
  tw::Arr1<int32_t> IREMW = tw::Arr1<int32_t>(NRESFL, 0);   ///< words of a cut count-first record still on file
  tw::Arr1<int32_t> ITXNXT = tw::Arr1<int32_t>(NRESFL, 0);  ///< next text line not delivered; 0 none
  tw::Arr1<int32_t> ITXNL = tw::Arr1<int32_t>(NRESFL, 0);   ///< text lines of the cut record
  tw::Arr1<int32_t> ITXLEN = tw::Arr1<int32_t>(NRESFL, 0);  ///< characters of its text lines (72, or a name record's count)

  /// Staging area of the readers for double-precision records.
  tw::Arr1<float> RSTAGE = tw::Arr1<float>(LSTAGE, 0.0F);
};

TW_DATA_AREA(RfaCom, RFACOM);
