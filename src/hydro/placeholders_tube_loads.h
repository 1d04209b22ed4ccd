// Tube loads output for structural analysis, as the launch step calls it;
// its bodies are not built yet.
#pragma once

/// Loads output of TUBE element IEL of structure IS with end eccentricities.
void LDTUBE(int IS, int IEL, int ISTAT);
/// Loads output of TUBE element IEL of structure IS with end cuts.
void LDTUEC(int IS, int IEL, int ISTAT);
