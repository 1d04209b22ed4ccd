// FEMLUK: look-up tables of the model converted from an interface file.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct FemLuk {
  // End eccentricities of the converted beams (one entry per eccentric element).
  int32_t NECCEL = 0;           ///< entries of FECCEL in use
  tw::Arr1<int32_t> FECCEL;     ///< external element number of the k-th eccentric element
  tw::Mat1<float> FECCX;        ///< FECCX(end, k): x of the eccentricity vector at end 1 or 2
  tw::Mat1<float> FECCY;        ///< FECCY(end, k): y of the eccentricity vector
  tw::Mat1<float> FECCZ;        ///< FECCZ(end, k): z of the eccentricity vector
  double ECCPR1 = 0.0;          ///< axial projection of the end-1 eccentricity (ELMEND)
  double ECCPR2 = 0.0;          ///< axial projection of the end-2 eccentricity (ELMEND)
};

TW_DATA_AREA(FemLuk, FEMLUK);
