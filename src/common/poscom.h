// POSCOM: the start positions of the FLOAT deck 9, one record per analysis.
//
// POSTAB(i, s, k): value i (x, y, z of the reference point, then the
// rotations about x, y, z in radians) of structure s in record k.  Record k
// is where structure s starts analysis k (the float driver's POSREF); the
// records after the last one given repeat it.  Each record has room for all
// three structures.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct PosCom {
  static constexpr int MAXSTR = 3;   ///< structures per record
  static constexpr int MAXREC = 100; ///< records, one per analysis definition

  // ---- FLOAT deck 9: start positions ----
  tw::Arr3<double> POSTAB = tw::Arr3<double>(6, MAXSTR, MAXREC);
  /// Structure s's entry of record k: its six values as one array.
  tw::Vec1<double> entry(int s, int k) { return tw::Vec1<double>(&POSTAB(1, s, k), 6); }
};

TW_DATA_AREA(PosCom, POSCOM);
