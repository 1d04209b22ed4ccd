// FEMLUK: look-up tables of the model converted from an interface file.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"
#include "common/sizcom.h"

struct FemLuk {
  // End eccentricities of the converted beams (one entry per eccentric element).
  int32_t NECCEL = 0;           ///< entries of FECCEL in use
  tw::Arr1<int32_t> FECCEL;     ///< external element number of the k-th eccentric element
  tw::Mat1<float> FECCX;        ///< FECCX(end, k): x of the eccentricity vector at end 1 or 2
  tw::Mat1<float> FECCY;        ///< FECCY(end, k): y of the eccentricity vector
  tw::Mat1<float> FECCZ;        ///< FECCZ(end, k): z of the eccentricity vector
  double ECCPR1 = 0.0;          ///< axial projection of the end-1 eccentricity (ELMEND)
  double ECCPR2 = 0.0;          ///< axial projection of the end-2 eccentricity (ELMEND)

  // ---- Converted beams (restart record 4) ----
  /// FEMBEL(e): the interface file's internal element number of element e,
  /// filled by the element-card writer of the conversion and read by the
  /// loads-file writer; 0 for an element that no conversion wrote.
  tw::Arr1<int32_t> FEMBEL = tw::Arr1<int32_t>(SizCom::MAXELE);
  // ---- end of converted beams block ----
};

TW_DATA_AREA(FemLuk, FEMLUK);
