// STPCOM: step control and print selection of the launch.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct StpCom {
  // ---- Step control (deck 10, the launch driver) ----
  /// NFLCUR(IS): flooded members of structure IS in the current flooding sequence.
  tw::Arr1<int32_t> NFLCUR = tw::Arr1<int32_t>(3);
  int32_t NSTEP = 0;  ///< time steps of the run (deck 10 default 100; may be negative as read)
  /// Step counter: the first step number (deck 10: 1 for a fresh run or one
  /// with load output), +1 at the end of every step.
  int32_t ITIME = 0;
  /// Four step-control words that deck 10 clears (the launch routines' winch and contact words).
  tw::Arr1<int32_t> ISTPWD = tw::Arr1<int32_t>(4);
  /// NR(1..6): 1 where a relative freedom of the jacket is held (surge .. yaw);
  /// deck 10 sets all six under EQON while the jacket starts on the barge.
  tw::Arr1<int32_t> NR = tw::Arr1<int32_t>(6);
  /// ASPEC(1..6): right-hand sides of the kinematic support conditions (cleared by deck 9).
  tw::Arr1<double> ASPEC = tw::Arr1<double>(6);
  /// 1 when the jacket's initial relative motion along the track (RPOSN(1)) is
  /// below 1e-5 in magnitude at deck 10, else 0 (set only while it starts on the barge).
  int32_t ISTILL = 0;
  // ---- end of deck 10 block ----

  // ---- Deck 12: the print-node list of the step print ----
  static constexpr int MAXPRN = 70;  ///< print nodes of all structures
  /// PRNSTR(k): structure of the k-th print node in input order (0 after the last).
  tw::Arr1<int32_t> PRNSTR = tw::Arr1<int32_t>(MAXPRN);
  /// PRNIDX(k): its internal node index (0 after the last).
  tw::Arr1<int32_t> PRNIDX = tw::Arr1<int32_t>(MAXPRN);
  // ---- end of deck 12 block ----

  // ---- Restart record 7: the step-control and print-selection words that no routine sets ----
  // The file keeps them in this order around the print-node lists; deck 12
  // keeps this system's print selection in PRTCOM.
  tw::Arr1<double> ASPXTR = tw::Arr1<double>(6);       ///< the six values the file keeps after ASPEC
  tw::Arr1<int32_t> PRSIW1 = tw::Arr1<int32_t>(14);    ///< the 14 integers the file keeps after the print-node lists
  tw::Mat1<int32_t> PRSIW2 = tw::Mat1<int32_t>(12, 2); ///< the two blocks of 12 integers after PRSIW1
  tw::Arr1<double> PRSDW1 = tw::Arr1<double>(12);      ///< the 12 values after PRSIW2
  tw::Arr1<double> PRSDW2 = tw::Arr1<double>(36);      ///< the 36 values after PRSDW1
  int32_t IPRSTH = 0;  ///< the file's print-selection and time-history switch; nothing in this system sets it
  tw::Arr1<int32_t> PRSIW3 = tw::Arr1<int32_t>(12);    ///< the 12 integers after IPRSTH
  tw::Arr1<double> PRSDW3 = tw::Arr1<double>(12);      ///< the 12 values that end the print-selection block
  // ---- end of restart record 7 block ----
};

TW_DATA_AREA(StpCom, STPCOM);
