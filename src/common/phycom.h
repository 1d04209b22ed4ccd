// PHYCOM: physical constants of the run.
//
// Single-precision values widened to 64 bits, as the analysis has always used
// them.  DEFUNT sets RHOW and GRAV from the unit system of the JOB card; the
// environment and restart decks may overwrite them.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct PhyCom {
  double RHOW = double(1025.64f);  ///< water density: kg/m3 (METRIC) or slugs/ft3 (ENGLISH, 1.988)
  double GRAV = double(9.81f);     ///< gravity: m/s2 (METRIC) or ft/s2 (ENGLISH, 32.2)
  double DEPTH = double(1000.0f);  ///< water depth, length unit of the job; 1000 until a deck sets it
  double PI = double(3.141592f);   ///< pi as the analysis stores it (3.141592 single precision)

  // ---- Mass summary (MASVOL): totals of the structure last processed ----
  double TOTMAS = 0.0;  ///< total mass, mass unit of the job
  double TOTDIS = 0.0;  ///< total displaced-water mass (volume x RHOW)

  // ---- Deck 8 (ERRL card): when slam and drag on cylinders are neglected ----
  /// ERRL(1) significant Froude number squared; ERRL(2) velocity profile ratio;
  /// ERRL(3) velocity alignment angle (rad).
  tw::Arr1<double> ERRL = tw::Arr1<double>{double(0.04f), double(0.1f), double(0.1f)};
};

TW_DATA_AREA(PhyCom, PHYCOM);
