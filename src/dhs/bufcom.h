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
};

TW_DATA_AREA(BufCom, BUFCOM);
