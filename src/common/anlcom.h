// ANLCOM: the analysis definitions of the FLOAT deck 10.
//
// The float driver runs the analyses in their order; deck 14 checks that the
// crane-hook sequences they ask for exist.  A LAUNCH job has none.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct AnlCom {
  static constexpr int MAXANL = 100;  ///< analysis definitions

  // ---- FLOAT deck 10: analysis definitions ----
  int32_t NANAL = 0;  ///< number of analyses
  /// NADEFS(k, a) of analysis a: 1 kind (1 equilibrium, 2 stability report,
  /// 3 out-of-balance report); 2 degree of freedom; 3-4 first and last
  /// crane-hook sequence; 5-6 first and last flooding sequence; 7-8 first and
  /// last increment; 9 1 when a stability analysis has an axis vector; 10 not set.
  tw::Mat1<int32_t> NADEFS = tw::Mat1<int32_t>(10, MAXANL);
  /// ANLINC(a): increment of analysis a (the float driver's VALINC): a length
  /// for freedoms 1-3, an angle in radians for 4-6.
  tw::Arr1<double> ANLINC = tw::Arr1<double>(MAXANL);
  /// ANLVEC(1..3, a): the restraint vector of an equilibrium analysis as read,
  /// the unit axis vector of a stability analysis (the float driver's RVEC).
  tw::Mat1<double> ANLVEC = tw::Mat1<double>(3, MAXANL);
};

TW_DATA_AREA(AnlCom, ANLCOM);
