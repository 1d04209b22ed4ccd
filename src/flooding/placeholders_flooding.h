// Flooded members in the launch, as the step driver calls them; their
// bodies are not built yet.
#pragma once

/// One stage of a flooding sub-step for the valved members.
void CFIINV();
/// Content of the time-controlled members at the end of a step.
void CFINTE();
