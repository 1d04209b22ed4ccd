// RESCOM: the results-file control of the record layer.
//
// Every record routine reads from the current input results file and writes
// to the current output results file; the file selection (SRES73) sets both.
// A results file occupies one of ten slots; its kind word and the names it
// keeps are in RFCCOM, its other attributes in RFACOM.  A data group of a
// library-kind file (an MD-file) is described by a pointer-table descriptor;
// descriptor d is named in messages by IDGR = 18 (d - 1) + 1, the index of
// its first word counted over the descriptor words (tw::fedb::idgr_of).
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

/// Slots of the results-file table.
constexpr int32_t NRESFL = 10;
/// Pointer-table descriptors.
constexpr int32_t MXPTAB = 200;
/// Words of one descriptor.
constexpr int32_t LPTDSC = 18;

/// One pointer-table descriptor, its 18 words in their order.
struct PtabDescriptor {
  int32_t IATAB = 0;   ///< CD-array holding the table while it is temporary; 0 when it is on the MD-file
  int32_t IPTAB = 0;   ///< position of word 0 of the table (in IATAB, or on the MD-file)
  int32_t NWTAB = 0;   ///< highest first reference stored (no reference: number of records)
  int32_t NWALL = 0;   ///< allocated extent of the first reference; -1 temporary, 0 empty or corrupted
  int32_t IDSEQ = 0;   ///< cursor of the first reference; entries of a temporary 2- or 3-reference list
  int32_t IFTAB = 0;   ///< unit or MD-file number of the owning results file, as RESCOM holds it
  int32_t NRTAB = 0;   ///< data-group code: 100 precision + 10 type + NREF
  int32_t IPSEQ = 0;   ///< position of the last pointer written; type 5: the reader's chain cursor
  int32_t ITMODE = 0;  ///< traversal order of a 2- or 3-reference table read record by record
  int32_t IHTAB = 0;   ///< word address of the table's header on the MD-file; 0 none yet
  int32_t IKTAB = 0;   ///< word address of the table's slot in its superelement's key table; 0 none
  int32_t ISTAB = 0;   ///< superelement the table is bound to
  int32_t NWTAB2 = 0;  ///< highest second reference stored
  int32_t NWTAB3 = 0;  ///< highest third reference stored
  int32_t NWALL2 = 0;  ///< allocated extent of the second reference
  int32_t NWALL3 = 0;  ///< allocated extent of the third reference
  int32_t IDSEQ2 = 0;  ///< cursor of the second reference
  int32_t IDSEQ3 = 0;  ///< cursor of the third reference
};

struct ResCom {
  int32_t IRESIN = 0;                                       ///< slot (1-10) of the current input file; 0 none
  int32_t IRESOU = 0;                                       ///< slot (1-10) of the current output file; 0 none
  tw::Arr1<int32_t> IUNRES = tw::Arr1<int32_t>(NRESFL, 0);  ///< I/O unit or MD-file number per slot; 0 free
  tw::Arr1<int32_t> IRECSIZE = tw::Arr1<int32_t>(NRESFL, 0);  ///< record size in words of an UNFORMATTED file; 0 none
  /// Print and trace switch of the record layer, set at every file
  /// selection: warnings from 0, information from 1, traces from 2, 3 and 4.
  int32_t IPRSW = 0;
  int32_t IRDCAC = 0;  ///< read cache: the descriptor FPTB73 found last; 0 none
  int32_t ITRORD = 0;  ///< traversal order given to new tables; 1 once a library-kind file is selected
  int32_t IWRCAC = 0;  ///< write cache: the descriptor FPDG73 found last; 0 none
  /// CD-array of the temporary 2-reference tables of type 1: 7 with fewer
  /// than 50 CD-arrays, else 45; 0 until a library-kind file is selected,
  /// which is how the selection knows the pointer-table state is not set up.
  int32_t ITYP1A = 0;
  int32_t NPTAB = 0;  ///< descriptors in use, 0 to 200
  tw::Arr1<PtabDescriptor> PTDESC = tw::Arr1<PtabDescriptor>(MXPTAB);  ///< the descriptors 1 .. 200
};

TW_DATA_AREA(ResCom, RESCOM);
