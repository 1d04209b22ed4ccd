// TRVCOM: rocker travel limits.
#pragma once

#include <cstdint>

#include "common/area.h"

struct TrvCom {
  // ---- Deck 7: the rocker pins given ----
  /// Largest rocker-pin number given (RPN1-RPN3); only grows over the launch
  /// stages of a run (the launch routines' ITRVPN).
  int32_t NRKPIN = 0;
  /// Sum of the limit angles of pins 1..NRKPIN (rad): the upper limit of the
  /// rocker rotation (the launch routines' TRVMAX).
  double RKANGS = 0.0;
  int32_t ITRVON = 0;  ///< 1 once any rocker pin was given: the travel limits apply
  // ---- end of deck 7 block ----

  // ---- Rocker rotation at its limits (the launch integration) ----
  int32_t ITRVLO = 0;  ///< 1 while the rocker rotation rests at its lower bound 0
  /// 1 while the rotation rests at a limit (with ITRVLO at the lower bound, alone at the upper one).
  int32_t ITRVUP = 0;
  // ---- end of rocker limit block ----

  // ---- Rocker rotation: the predictor's rate and the state after separation ----
  /// 1 once the rotation reached its lower bound after the jacket separated from the barge.
  int32_t ITRVSP = 0;
  /// Rocker angular acceleration of the predictor stage, kept for the corrector (rad/s2).
  double TRVACC = 0.0;
  // ---- end of rocker rate block ----
};

TW_DATA_AREA(TrvCom, TRVCOM);
