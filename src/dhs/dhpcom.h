// DHPCOM: the I/O trace record and the further settings of the data
// handling system.
#pragma once

#include <cstdint>

#include "common/area.h"

struct DhpCom {
  // ---- I/O trace record, kept by the transfer that runs ----
  int32_t IOKIND =
      0;  ///< operation kind in progress: 1 IBWT, 2 IBRD, 3 IERR, 4 MAWT, 5 MARD, 6 FLSH, 7 IAWT, 8 IARD, 9 ICHK
  int32_t IOHEAD = 0;     ///< chain head (entry index + 18) of the file being moved
  int32_t IONREM = 0;     ///< words remaining of the request
  int32_t IOADDR = 0;     ///< current 0-based word address in the file
  int32_t IOPOS = 0;      ///< position in the caller's array
  int32_t IOBUF = 0;      ///< buffer in use (its index in the buffer area)
  int32_t IOSTAT = 0;     ///< last status
  int32_t IOLINE = 0;     ///< trace lines printed so far; a header before every 25th
  int32_t IOCNT[9] = {};  ///< calls of the trace per operation code 1-9
  int64_t IOWRD[9] = {};  ///< words moved per operation code 1-9

  // ---- settings ----
  int32_t NWS = 1;         ///< settable and readable; consulted by no routine
  int32_t DIRTRA = 16000;  ///< direct-transfer threshold in words of the buffered read and write
  int32_t LENEXT = 0;      ///< length of the extended buffer area, in 8-byte numbers
  int32_t NBYIN = 4;       ///< bytes per integer word
  int32_t NIPRL = 1;       ///< default item code of MD-files: code 1000 + (NIPRL mod 1000)
  bool LMASY = false;      ///< asynchronous MD-file transfers
  bool LASY = false;       ///< asynchronous (write-behind) buffered transfers
  bool LZERO = true;       ///< new blocks of a file are cleared when a write extends it
  int32_t IZERO = 0;       ///< the value written into cleared words

  // ---- message log ----
  /// I/O unit of the library's message log "TAVREK.MLG"; 0 (no log) unless a
  /// caller sets it, and nothing in a run does.
  int32_t LOGUNI = 0;

  // ---- buffer pool ----
  /// Access counter of the buffer pool: every copy into or out of a buffer
  /// stores it in the buffer's counter word and then adds 1; 1 when the pool
  /// is laid out.
  int32_t IACCL = 1;
  /// Buffers per file number 1-52 (25 MD-files, 25 save files and the two
  /// CD-array files), kept for the I/O trace while IPSWMD is not 0: modified
  /// and clean ones.
  int32_t NBMOD[52] = {};
  int32_t NBCLN[52] = {};
};

TW_DATA_AREA(DhpCom, DHPCOM);
