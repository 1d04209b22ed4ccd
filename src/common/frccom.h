// FRCCOM: force six-vectors of the structure in hand.
//
// Each vector holds force x, y, z and moment x, y, z (about the global origin
// for the mass summary, about the structure position in the analyses), in
// global axes.  The mass summary clears HSTF for each structure and adds the
// hydrostatic force and moment of the structure's TPPL and QPPL plates to it
// (as masses of water: force / GRAV) for its closure test; the launch and
// float analyses clear all five again before they use them.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct FrcCom {
  tw::Arr1<double> HSTF = tw::Arr1<double>(6);  ///< hydrostatic force and moment
  tw::Arr1<double> DRGF = tw::Arr1<double>(6);  ///< drag
  tw::Arr1<double> SLMF = tw::Arr1<double>(6);  ///< slam
  tw::Arr1<double> CFGF = tw::Arr1<double>(6);  ///< centrifugal and gyroscopic
  tw::Arr1<double> AMIF = tw::Arr1<double>(6);  ///< added-mass inertia
};

TW_DATA_AREA(FrcCom, FRCCOM);
