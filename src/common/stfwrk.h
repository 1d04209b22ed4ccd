// STFWRK: the structure work sums of the launch and its sub-step words.
//
// Six-vectors are Fx, Fy, Fz, Mx, My, Mz in global axes about the structure's
// centre of gravity unless said otherwise; 6 x 6 matrices are column-major.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct StfWrk {
  tw::Arr1<double> DIFF = tw::Arr1<double>(6);  ///< diffraction force sum of the structure in hand
  tw::Arr1<double> DMPF = tw::Arr1<double>(6);  ///< radiation damping force sum
  tw::Arr1<double> FRKF = tw::Arr1<double>(6);  ///< Froude-Krylov force sum
  tw::Arr1<double> WVIF = tw::Arr1<double>(6);  ///< wave inertia force sum
  /// Counters cleared at the start of a launch; the float iteration counters share them.
  tw::Arr1<int32_t> ICOUNT = tw::Arr1<int32_t>(10);
  int32_t ICONV = 0;     ///< float convergence word (0 iterating, 1 converged, 2 failed); the launch sets 1
  double DTSUB = 0.0;    ///< flooding sub-step length DT(4) / NSUB (s)
  double TSUBST = 0.0;   ///< sub-step time: TIMNOW at the start of the step, advanced by each sub-step (s)
  int32_t ISUBFL = 0;    ///< sub-step flag: 0 during a pass and at a step's start, else the sub-step number
  int32_t ISUB = 0;      ///< current flooding sub-step, 0 during a pass
  int32_t NSUB = 0;      ///< flooding sub-steps of the step, at least 1
  tw::Mat1<double> RKMASS = tw::Mat1<double>(6, 6);  ///< rocker system mass matrix in rocker-pin axes
  tw::Mat1<double> RKMASC = tw::Mat1<double>(6, 6);  ///< RKMASS as first transferred (trace)
  tw::Arr1<double> RKLODC = tw::Arr1<double>(6);     ///< RKLOAD as first transferred (trace)
  tw::Arr1<double> RKLOAD = tw::Arr1<double>(6);     ///< rocker system loads in rocker-pin axes
  tw::Mat1<double> RKBMAS = tw::Mat1<double>(6, 6);  ///< rocker mass carried to the first barge's centre of gravity
  tw::Arr1<double> RKBLOD = tw::Arr1<double>(6);     ///< rocker loads carried to the first barge's centre of gravity
  tw::Arr1<double> RKACEN = tw::Arr1<double>(6);     ///< rocker pin acceleration from the barge's rotation
  tw::Arr1<double> RREACT = tw::Arr1<double>(6);     ///< reaction at the rocker pin
  // ---- Flooding sub-step integration ----
  /// Stage flag of the flooding sub-steps, the integration's own: 0 before
  /// a sub-step's predictor stage, 1 before its corrector stage.
  int32_t ISTAGE = 0;
  // ---- end of flooding sub-step block ----
};

TW_DATA_AREA(StfWrk, STFWRK);
