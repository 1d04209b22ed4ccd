// DHSCOM: the control area of the data handling system.
//
// Every routine of the data handling system reads its settings, its error
// flag and its trace levels from here.  All words are 4-byte signed integers,
// in the order of the control area; IDHS00 sets and reads them by name.
// Only the database library reads this area, so it lives with the library.
#pragma once

#include <cstdint>

#include "common/area.h"

struct DhsCom {
  int32_t IERR = 0;         ///< error flag: 0, or the negative code left by the routine that failed
  int32_t IW = 6;           ///< I/O unit of the library's print (traces, reports, banner)
  int32_t MAXSUB = 36;      ///< submatrix size; kept and reported, used by no routine
  int32_t NWORK = 20000;    ///< length in words of the real work area
  int32_t NCDA = 0;         ///< number of CD-arrays, set by the opening
  int32_t NMDFRQ = 0;       ///< number of MD-files asked of the opening
  int32_t NSFRQ = 0;        ///< number of save files asked of the opening
  int32_t NIWORK = 7500;    ///< length in words of the integer work area
  int32_t IPSW01 = 0;       ///< trace switch; settable and readable, consulted by no routine
  int32_t IPSW02 = 0;       ///< trace switch, as IPSW01
  int32_t IPSW03 = 0;       ///< trace switch, as IPSW01
  int32_t IPSW04 = 0;       ///< trace switch, as IPSW01
  int32_t IPSW05 = 0;       ///< trace switch, as IPSW01
  int32_t IPSW06 = 0;       ///< trace switch, as IPSW01
  int32_t IPSW07 = 0;       ///< trace switch, as IPSW01
  int32_t IPSW08 = 0;       ///< trace switch, as IPSW01
  int32_t IPSW09 = 0;       ///< trace switch, as IPSW01
  int32_t IPSWCD = 0;       ///< trace and print level of the CD-array routines
  int32_t IPSWMD = 0;       ///< trace and print level of file opening, MD-file and buffer routines
  int32_t IPSWAL = 0;       ///< trace and print level of allocation and control routines
  int32_t IPSWSA = 0;       ///< trace and print level of the save files and sequential files
  int32_t LENGT = 1000000;  ///< length in words of the buffer area
  int32_t NEXT = 0;         ///< index of the next free word of the buffer area
  int32_t IHEAD = 0;        ///< index of the head of the chain of all buffers
  int32_t NWR = 1024;       ///< block size in words of the buffered files and of the CD storage
  int32_t NBUF = 0;         ///< number of buffers of the pool
  int32_t NMDF = 0;         ///< number of MD-files opened
  int32_t NSF = 0;          ///< number of save files opened
  int32_t NCDF = 0;         ///< number of CD-array files: 0, or 2 (Master-file and CD-file)
  int32_t LENTRY = 19;      ///< words per file-table entry; a constant
};

TW_DATA_AREA(DhsCom, DHSCOM);
