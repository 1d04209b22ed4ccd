// SOLCOM: the load terms of the equations of motion and their solution.
#pragma once

#include "common/area.h"
#include "common/onebased.h"

struct SolCom {
  /// Words 1-18: the loads of structures 1-3 (six each, in the axes handed to
  /// the equations), after the solve their accelerations; words 19-36: the
  /// loads of structures 1-3 as summed, kept for the reactions (the float
  /// analysis' STOTF).
  tw::Arr1<double> TOTF = tw::Arr1<double>(36);
};

TW_DATA_AREA(SolCom, SOLCOM);
