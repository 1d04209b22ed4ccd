// Flooded members in the launch, as the step driver calls them; their
// bodies are not built yet.
#pragma once

/// Water column of flooded TUBE member element IEL of structure IS; NFLD the
/// flooded members of structure 1 in the current sequence.
void CFTUBE(int IS, int IEL, int& ISTAT, int NFLD);
/// Water level of a vented or valved member element IEL of structure IS:
/// MODE 0 in a pass, 1 in a flooding sub-step.
void CFVTUB(int MODE, int IS, int IEL, int& ISTAT);
/// Valve flows of the valved members.
void CFBOPV();
/// One stage of a flooding sub-step for the valved members.
void CFIINV();
/// Content of the time-controlled members at the end of a step.
void CFINTE();
