// The iteration print of the float analysis: one line per evaluation of a
// structure in the equilibrium iteration, and one transformation result of
// the animation file per evaluation.
#pragma once

#include <string>

/// Reports the evaluation of structure NSI at iteration ITER of increment
/// NUMREC (analysis IANAL, crane-hook sequence ICRN, flooding sequence IFLD):
/// with OPTIONS VTFF one transformation result (number NVTFTR, element
/// block 4) of structure 1's axes and position, written at the call for
/// structure 1 only so that result k is animation step k; unless OPTIONS
/// NPIT, the iteration line (a full line at ITER 1 and at the top of a page,
/// where NRECID of NUMREC is kept, else a short one; a page is begun with
/// the three header blocks once the page line count TIMCOM.NPGLIN passes 47)
/// and, once the increment has converged or failed, the closing rule.
void PRITER(int IANAL, int ICRN, int IFLD, int ITER, int NUMREC, int NSI);

namespace tw::flt {

/// The printed residual of a force or moment R given as a fraction of the
/// weight: 9999 beyond +-0.9999 (either sign), else 10000 R + 0.5 truncated
/// towards zero (so -0.5 prints -4999).
int residual_print(double r);

/// The three stability symbols of structure NSI, heave, roll and pitch:
/// " * " unstable (a negative heave stiffness HYDSTF(3,3) + HAWSTF(3,3), a
/// negative metacentric height of the print summary), " O " neutral (that
/// value small against the structure's size SVOL^(1/3): |K33 / L2| or
/// |GM / L| below 0.001), else " - ".
std::string stability_symbols(int NSI);

}  // namespace tw::flt
