// CDSCOM: the control area of the CD-arrays, the library's numbered,
// growable integer arrays kept in blocks on the Master-file and the CD-file.
//
// The CD-array control entries themselves (4 words per array) lie in the
// buffer area behind the CD-file's entry: the entry of array IA ends at
// ICDX + 4 IA, its chain head, whose two words in front are the links of the
// array's buffer chain and whose own word is the array's high-water mark.
// The first word of an entry holds the file index of the CD-file, so that a
// block written back from the pool goes to the CD-file.
#pragma once

#include <cstdint>

#include "common/area.h"

struct CdsCom {
  int32_t NCDA = 0;   ///< number of CD-arrays
  int32_t NCDA1 = 0;  ///< NCDA + 1 once the storage is laid out
  int32_t IMAST = 0;  ///< file index of the Master-file
  int32_t ICDX = 0;   ///< index of the first CD-array control entry: the CD-file's chain head
  int32_t LCDE = 4;   ///< words per CD-array control entry
  int32_t MAXCD = 0;  ///< largest CD-array number accepted
  int32_t NLAID = 0;  ///< number of CD-arrays laid out

  // ---- storage bookkeeping ----
  int32_t NCDBLK = 0;  ///< data blocks used on the CD-file (the next one is NCDBLK + 1)
  int32_t NMSBLK = 0;  ///< directory records used on the Master-file (NCDA, then continuations)
  /// Direction of the last CD-array or MD-file transfer: 1 a write, 2 a read,
  /// 0 none yet.  A read right after a write skips the high-water check.
  int32_t IRWCD = 0;
};

TW_DATA_AREA(CdsCom, CDSCOM);
