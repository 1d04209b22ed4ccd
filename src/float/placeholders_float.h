// Routines of the float iteration that the driver calls at their places but
// whose bodies are not built yet.
#pragma once

/// Contained fluid of flooded TUBE member element IEL of structure IS.
void CONFLD(int IS, int IEL);
/// Entrapped air of flooded ETUB member element IEL of structure IS: the air
/// pressure PRAIR (in atmospheres) and the per cent PCWAT of the inner
/// volume filled with water.
void ENTRAP(int IS, int IEL, double& PRAIR, double& PCWAT);
/// The upending animation from the per-increment tables, after the first pass.
void VTFUPE();
/// The nodal coordinates of structure IS at the increment read back.
void PRNCOR(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS);
/// The ballast of the flooded members of structure IS at the increment read back.
void PRBALP(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS);
