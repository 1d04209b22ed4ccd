// WAVCOM: the regular waves of deck 15.
//
// One entry per wave in the order of the WDEF cards; the wave kinematics make
// one of them the current wave, the wave print lists them all.  Lengths in the
// job's length unit, angles in radians.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct WavCom {
  static constexpr int MAXWAV = 100;  ///< waves

  // ---- Deck 15: waves ----
  int32_t NWAVE = 0;  ///< number of waves; 0 for still water
  tw::Arr1<double> WAVPRD = tw::Arr1<double>(MAXWAV);  ///< period T (s)
  tw::Arr1<double> WAVFRQ = tw::Arr1<double>(MAXWAV);  ///< angular frequency 2 pi / T (rad/s)
  tw::Arr1<double> WAVHGT = tw::Arr1<double>(MAXWAV);  ///< wave height H
  tw::Arr1<double> WAVAMP = tw::Arr1<double>(MAXWAV);  ///< amplitude H / 2
  tw::Arr1<double> WAVPHS = tw::Arr1<double>(MAXWAV);  ///< phase angle (rad)
  tw::Arr1<double> WAVDIR = tw::Arr1<double>(MAXWAV);  ///< direction (rad), -pi to pi
  tw::Arr1<double> WAVNUM = tw::Arr1<double>(MAXWAV);  ///< wave number k (rad per length unit); 0 when not found
  tw::Arr1<double> WAVLEN = tw::Arr1<double>(MAXWAV);  ///< wave length 2 pi / k; 0 when k was not found
};

TW_DATA_AREA(WavCom, WAVCOM);
