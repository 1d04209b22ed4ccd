// CUTCOM: the cut-member result block of one member cut by the water surface.
#pragma once

#include "common/area.h"

struct CutCom {
  double VOL = 0.0;     ///< displaced volume of the wetted part
  double AWP = 0.0;     ///< area of the waterplane section
  double XB = 0.0;      ///< centre of buoyancy, global x
  double YB = 0.0;      ///< centre of buoyancy, global y
  double ZB = 0.0;      ///< centre of buoyancy, z from the local water surface
  double XI1 = 0.0;     ///< second moment of the waterplane section about its first principal axis
  double XI2 = 0.0;     ///< second moment about its second principal axis
  double XF = 0.0;      ///< centroid of the waterplane section, x
  double YF = 0.0;      ///< centroid of the waterplane section, y
  double ANGTOL = 0.0;  ///< angular tolerance of the inclined-cut formulas, rad (0.14 from the run defaults)
};

TW_DATA_AREA(CutCom, CUTCOM);
