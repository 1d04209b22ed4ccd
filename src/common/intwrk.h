// INTWRK: the predictor increments kept for the corrector of the launch integration.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct IntWrk {
  /// ADTSTR(i, IS): the predictor's acceleration times the step, a h, of freedom i of structure IS.
  tw::Mat1<double> ADTSTR = tw::Mat1<double>(6, 3);
  /// The same for the six relative freedoms of the jacket on the barge.
  tw::Arr1<double> ADTREL = tw::Arr1<double>(6);
};

TW_DATA_AREA(IntWrk, INTWRK);
