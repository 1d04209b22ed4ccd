// PRTCOM: print selection of deck 12 and the rocker-arm section positions of deck 7.
//
// Deck 14 and deck 15 switch off the print items of the lines and waves a
// job does not have.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct PrtCom {
  // ---- Deck 7: rocker-arm sections (RP01-RP10, MRPA-MRPJ) ----
  static constexpr int MAXRAS = 10;  ///< rocker-arm sections
  int32_t NRKSEC = 0;                ///< rocker-arm section cards read, at most MAXRAS
  /// RAPOS(1..3, k): V3, V4, V5 of section card k (the launch routines' arm
  /// position in jacket axes).
  tw::Mat1<double> RAPOS = tw::Mat1<double>(3, MAXRAS);
  // ---- end of deck 7 block ----

  // ---- Deck 12: print selection (the results output's IOPR, NNODES, NPREV, CLOADF, LTOL) ----
  static constexpr int NITEM = 50;   ///< print items per structure
  static constexpr int MAXPRS = 42;  ///< print nodes of one structure
  /// PRTITM(i, IS): print item i of structure IS, 1 on and 0 off after deck 12.
  /// While the deck is read: 1 or 0 fixed, -1 selectable and on by default,
  /// -2 selectable and off by default.
  tw::Mat1<int32_t> PRTITM = tw::Mat1<int32_t>(NITEM, 3);
  int32_t NPRNOD = 0;  ///< print nodes of all structures, at most StpCom::MAXPRN
  tw::Arr1<int32_t> NNODES = tw::Arr1<int32_t>(3);  ///< NNODES(IS): print nodes of structure IS
  /// PRNUSR(k, IS): user number of the k-th print node of structure IS, in input order.
  tw::Mat1<int32_t> PRNUSR = tw::Mat1<int32_t>(MAXPRS, 3);
  int32_t PRTINT = 1;  ///< print interval: steps between prints
  /// LDSWCH(k): the ten load-output switches (1.0 on, 0.0 off; the LDSW card).
  tw::Arr1<double> LDSWCH = tw::Arr1<double>(10, 1.0);
  /// LDTOL(1..3): load tolerances of the loads output, force unit (ENGLISH 10, METRIC 50).
  tw::Arr1<double> LDTOL = tw::Arr1<double>(3);
  /// Sizes of the two work areas of the results output, which allocates them:
  /// the print-node table of 3 x 12 x MAXPN values, and the time history of
  /// PLTLEN values per step for PLTSTP steps and PLTNST structure columns.
  int32_t MAXPN = 0;   ///< the largest per-structure print-node count
  int32_t PLTLEN = 0;  ///< time-history values per step and structure: 12 MAXPN + 144
  int32_t PLTSTP = 0;  ///< time-history steps: NSTEP, or 0 when NSTEP is negative
  int32_t PLTNST = 0;  ///< time-history structure columns: NSTRUC + 1
  // ---- end of deck 12 block ----

  // ---- Step print: page control ----
  /// Lines printed on the current page of the step print; the launch driver
  /// sets 55 at its start so that the first print step starts a page.
  int32_t NPLINE = 0;
  // ---- end of step print block ----
};

TW_DATA_AREA(PrtCom, PRTCOM);
