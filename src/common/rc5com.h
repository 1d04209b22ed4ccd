// RC5COM: the user node numbers of the barge plates of deck 5.
//
// A sorted list of the distinct user node numbers of the TPPL and QPPL
// elements of structures 2 and 3; the launch analysis writes them into its
// first animation node block, and the restart file saves them.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct Rc5Com {
  static constexpr int MAXRC5 = 2000;  ///< room of the list
  int32_t NRC5 = 0;                    ///< numbers in the list
  tw::Arr1<int32_t> IRC5 = tw::Arr1<int32_t>(MAXRC5);  ///< IRC5(1..NRC5): the user node numbers, ascending
};

TW_DATA_AREA(Rc5Com, RC5COM);
