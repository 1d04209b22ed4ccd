// ROKCOM: the rocker system (structure 4 for loads) and its current state.
//
// The rocker routines keep the position and orientation current; the node
// transforms read them to place the rocker's nodes.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct RokCom {
  /// Reference point of the rocker system in model coordinates (the centre
  /// of gravity of the whole rocker system).
  tw::Arr1<double> ROKREF = tw::Arr1<double>(3);
  /// Current global position of the reference point (the first three words
  /// of the rocker's motion row).
  tw::Arr1<double> ROKPOS = tw::Arr1<double>(3);
  /// Current orientation, global to rocker axes (column-major 3 x 3).
  tw::Mat1<double> ROKMAT = tw::Mat1<double>(3, 3);

  // ---- Hinged barges: composite centre of gravity ----
  /// HNGCCG(1..3, IS): the composite centre of gravity of the two hinged
  /// barges, reached from structure IS (entries 2 and 3 used; 0 without a hinge).
  tw::Mat1<double> HNGCCG = tw::Mat1<double>(3, 3);
};

TW_DATA_AREA(RokCom, ROKCOM);
