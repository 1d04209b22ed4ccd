// Element force summation, plate elements and trapezoid elements, as the
// launch step calls them; their bodies are not built yet.
#pragma once

/// Summation of non-tube element IEL of structure IS into the structure's sums.
void SSGNRL(int IS, int IEL);
/// Loads of plate element IEL of structure IS for the symmetry half (IHALFY, IHALFX).
void HLPPPL(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int IHALFY, int IHALFX);
/// Geometry, immersion state and kinematics of TRAP element IEL of structure IS.
void CLTRAP(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);
/// Morison loads of TRAP element IEL of structure IS.
void DATRAP(int IS, int IEL, int ISTAT);
