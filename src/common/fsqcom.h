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

  // ---- Deck 13 and the flooding set-up: sequences and their ballast ----
  /// TOTCFB(q): weight of the flood fluid of all members of sequence q when
  /// full (GRAV x flood density x member volume, summed; force unit); written
  /// by the flooding set-up CALCFB.
  tw::Arr1<double> TOTCFB = tw::Arr1<double>(MAXSEQ);
  /// NOFSEQ (the deck's NSEQFL): number of flooding sequences; while deck 13
  /// is read the sequence being filled (1 at the start, at most MAXSEQ).
  int32_t NOFSEQ = 1;
  /// NFSEQ(q, IS) (the deck's NFLSEQ): flooded members of sequence q on
  /// structure IS (1..3; deck 13 fills structures 1 and 2 only).
  tw::Mat1<int32_t> NFSEQ = tw::Mat1<int32_t>(MAXSEQ, 3);
  // ---- end of deck 13 block ----
};

TW_DATA_AREA(FsqCom, FSQCOM);
