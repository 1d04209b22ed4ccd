// BUFCOM: the buffer area of the data handling system and the byte-order
// flags of its files.
//
// The buffer area is one integer array of LENGT words (DHSCOM), indexed from
// 1.  It holds, from the front, the file-table entries (19 words each, the
// n-th at INDU = 1 + 19 (n - 1)), then the buffer-chain head, the hashing
// table and the block buffers.  It is sized to LENGT words at its first use
// and cleared to LENGT words when the MD-files are opened; nothing is ever
// removed from it.  Indices are 64-bit and checked in debug and sanitizer
// builds.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct BufCom {
  tw::Arr1<int32_t> IBUF;  ///< the buffer area, LENGT words once in use
  /// Byte-order flag per file number 1-100: -2 autodetect wanted (native so
  /// far), 2 found byte-swapped, 1 swap forced by a caller, other negative
  /// values native.
  tw::Arr1<int32_t> ISWFL = tw::Arr1<int32_t>(100, -2);

  // ---- buffer pool, as BUOP01 laid it out ----
  int32_t NWRP = 0;    ///< block size of the pool in words (NWR at the lay-out)
  int32_t LNGTBF = 0;  ///< words per buffer: NWRP + 5
  int32_t NEXT0 = 0;   ///< NEXT at the lay-out: the free chain's links lie at NEXT0, NEXT0 + 1
  int32_t NB0 = 0;     ///< index B0 of the first buffer (NEXT after the lay-out)
  int32_t NBMAIN = 0;  ///< buffers in the buffer area, from B0 on
  int32_t NBEXT = 0;   ///< buffers in the extended area (0 when it is not used)
  int32_t LENGTP = 0;  ///< words of the buffer area at the lay-out; IO packets lie below it
  /// The extended buffer area (setting DHSBUF or LENEXT): one owned block,
  /// addressed as if it lay directly behind the buffer area, so its word 1
  /// has the buffer-area index LENGT + 1.
  tw::Arr1<int32_t> IBUFX;
  bool LEXTRQ = false;  ///< the extended area has been asked for (the first lay-out only)
  /// Test hook: the extended area comes back at a negative offset, as a
  /// block placed below the buffer area would.
  bool LEXTNG = false;
};

TW_DATA_AREA(BufCom, BUFCOM);
