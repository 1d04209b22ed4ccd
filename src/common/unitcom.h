// UNITCOM: the unit table of the run and the error counters.
#pragma once

#include <cstdint>

#include "common/area.h"

struct UnitCom {
  int32_t NXINP = 0;    ///< number of further card files; always 0
  int32_t IXINP = 20;   ///< first unit of further card files
  int32_t ISPAR1[6] = {0, 0, 0, 0, 0, 0};  ///< spare words
  int32_t NCARD = 5;    ///< card unit read by the deck readers (8 after deck sorting)
  int32_t NPRT = 6;     ///< print file
  int32_t NTRC = 7;     ///< trace file "tidewright.dbg"
  int32_t NRST = 1;     ///< restart file "tidewright.res"
  int32_t NSD2 = 2;     ///< scratch: sorted data cards
  int32_t NSD3 = 3;     ///< scratch: class-coded cards, later launch time histories
  int32_t NSD4 = 4;     ///< scratch: backing records
  int32_t NSD8 = 8;     ///< sorted-card file "inp_echo.txt"
  int32_t NSD9 = 9;     ///< formatted scratch
  int32_t NSD10 = 10;   ///< unformatted scratch, opened and not used further
  int32_t NSP11 = 11;   ///< spare, not opened
  int32_t NSD12 = 12;   ///< scratch: valved-member records
  int32_t NSD13 = 13;   ///< scratch: element-load records
  int32_t NSP14[4] = {14, 15, 16, 17};  ///< spare units, not opened
  int32_t NERR = 0;     ///< count of errors
  int32_t NFATAL = 0;   ///< count of fatal errors
  int32_t NKORLD = 24;  ///< loads interface file
  int32_t NSP23 = 23;   ///< spare, not opened
  int32_t NVTF1 = 64;   ///< first ASCII VTF file
  int32_t NVTF2 = 65;   ///< second ASCII VTF file
  int32_t NSP66 = 66;   ///< spare, not opened
  int32_t NCONV[8] = {67, 91, 92, 93, 94, 95, 96, 97};  ///< conversion units (92 loads copy, 93 endcut)
  int32_t NLOG = 63;    ///< message log of the framework
  int32_t NSRC = 59;    ///< the input file itself while a restart copy is written
};

TW_DATA_AREA(UnitCom, UNITCOM);
