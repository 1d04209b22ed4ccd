// Placeholders: the launch flooding routines are not built yet.  They
// compute nothing: the sub-steps leave a member's content as it is.
#include "flooding/placeholders_flooding.h"

#include "flooding/valve_flow.h"

void CFIINV() {}
void CFINTE() {}

namespace tw::flood {
void valve_step_cases(int /*m*/, const StepCaseValues& /*v*/) {}
}  // namespace tw::flood
