// The per-step print of the launch: the step record of a structure and, at
// print steps, its block of rows on the print file.
#pragma once

#include <string_view>

/// Step record and, at print steps, the print block of structure IS (1-3).
/// ZMIN is the lowest element height of the pass (ZMAX is not used); ISTEP
/// is the driver's step counter, which runs on over restarts.
void PRINT1(int IS, double ZMAX, double ZMIN, int ISTEP);
/// Copies the rows and print-node values of structure IS at the current
/// step into the plotted time histories (TIME and TEXT are not used).
void PTTHIS(int IS, double TIME, std::string_view TEXT);

namespace tw::output {

/// Values per step and structure of the plotted time histories: room for
/// all 40 rows and twelve values of each print node.
int plot_stride();
/// Allocates and clears the print-node results and (with VTFF) the plotted
/// time histories for max(NSTEP, 0) steps; called before the first step.
void allocate_step_work();
/// Releases the work arrays of the step print and of the plot collection.
void release_step_work();

}  // namespace tw::output
