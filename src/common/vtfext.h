// VTFEXT: the extents of the animation mesh.
//
// Largest and smallest stored (model) coordinates of the mesh nodes seen
// while the launch driver collected the mesh; they size the sea surface of
// the animation, and the height range gives the launch state's ZEXTNT.
#pragma once

#include <cstdint>

#include "common/area.h"

struct VtfExt {
  int32_t MSHSEN = 0;   ///< 1 once a mesh node has been seen (until then the extents are 0)
  double MSHXMX = 0.0;  ///< largest x (length unit)
  double MSHXMN = 0.0;  ///< smallest x
  double MSHYMX = 0.0;  ///< largest y
  double MSHYMN = 0.0;  ///< smallest y
  double MSHZMX = 0.0;  ///< largest z
  double MSHZMN = 0.0;  ///< smallest z
};

TW_DATA_AREA(VtfExt, VTFEXT);
