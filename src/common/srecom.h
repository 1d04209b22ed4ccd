// SRECOM: the launch step record, and the step print's row tables.
//
// The step record holds six components of each of 50 result items
// (component k of item n is element 6 (n - 1) + k), in the run's units with
// rotations in radians; the step print fills it at every call and the
// backing file keeps it.  The row tables keep what the last print step
// printed (rotations in degrees) for the plotted time histories.
#pragma once

#include <cstdint>
#include <vector>

#include "common/area.h"
#include "common/onebased.h"

struct SreCom {
  static constexpr int NITEM = 50;  ///< result item slots of the record
  static constexpr int NROWMX = 40; ///< rows one structure may store at a print step
  tw::Arr1<double> SRECOM = tw::Arr1<double>(6 * NITEM);

  // ---- Step print: rows, relative motions and the kept rocker rotation ----
  /// PRTROW(k, r, IS): value k of row r stored for structure IS at the last print step.
  tw::Arr3<double> PRTROW = tw::Arr3<double>(6, NROWMX, 3);
  tw::Arr1<int32_t> NROW = tw::Arr1<int32_t>(3);  ///< NROW(IS): rows in PRTROW for IS
  /// Relative motions of the call in hand (cleared by every call past the
  /// stage filter): jacket relative to the rocker system, and the lead
  /// barge's rocker pin (global position, then the barge's rotations).
  tw::Arr1<double> RELPOS = tw::Arr1<double>(6);
  tw::Arr1<double> RELVEL = tw::Arr1<double>(6);  ///< see RELPOS
  tw::Arr1<double> RELACC = tw::Arr1<double>(6);  ///< see RELPOS
  tw::Arr1<double> RPNPSN = tw::Arr1<double>(6);  ///< rocker-pin position
  tw::Arr1<double> RPNVEL = tw::Arr1<double>(6);  ///< rocker-pin velocity
  tw::Arr1<double> RPNACC = tw::Arr1<double>(6);  ///< rocker-pin acceleration
  double ROTKPT = 0.0;  ///< rocker rotation at the last active-rocker print (rad)
  /// Print-node results: 12 values per slot, MAXPN slots, structures 1-3;
  /// value v of slot s of IS is element v + 12 (s - 1) + 12 MAXPN (IS - 1)
  /// (zero-based).  Values 10-12 stay 0.
  std::vector<double> NODRES;
  /// Plotted time histories (VTFF only): PLTSTR values per step and
  /// structure column, element v + PLTSTR ((t - 1) + NSTEPS (IS - 1)) - 1.
  std::vector<double> PLTRES;
  int32_t PLTSTR = 0;  ///< values per step and structure: 6 NROWMX + 12 MAXPN
  int32_t PLTNST = 0;  ///< steps held in PLTRES
  // ---- end of step print block ----

  // ---- Step print: the relative motions' loads and the hinge reactions ----
  /// TOTFRA: the structure's six load terms of the call in hand, for the
  /// jacket and the lead barge on the rocker turned back into global axes at
  /// the centre of gravity with their support reaction included.
  tw::Arr1<double> TOTFRA = tw::Arr1<double>(6);
  /// HNGFRA(1..6, IS): the hinge reaction on barge IS (2, 3) in the fixed
  /// reference axes, its moment about the barge's centre of gravity; cleared
  /// by every call past the stage filter.
  tw::Mat1<double> HNGFRA = tw::Mat1<double>(6, 3);
  /// HNGLOC(1..6, IS): the same reaction in the barge's hinge axes.
  tw::Mat1<double> HNGLOC = tw::Mat1<double>(6, 3);
  // ---- end of relative-motion loads block ----
};

TW_DATA_AREA(SreCom, SRECOM);
