// Routines of the float iteration that the driver calls at their places but
// whose bodies are not built yet.
#pragma once

/// Float hydrostatics of TPPL or QPPL element IEL of structure IS in the
/// mirror image (IHALFY, IHALFX); adds to the structure's sums itself.
void HFPPPL(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int IHALFY, int IHALFX);
/// Contained fluid of flooded TUBE member element IEL of structure IS.
void CONFLD(int IS, int IEL);
/// Entrapped air of flooded ETUB member element IEL of structure IS: the air
/// pressure PRAIR (in atmospheres) and the per cent PCWAT of the inner
/// volume filled with water.
void ENTRAP(int IS, int IEL, double& PRAIR, double& PCWAT);
/// The stability values of structure NSI with the stiffness of the lines of
/// crane-hook sequence ICRN (replaces the print summary of the hydrostatics).
void CSACRA(int NSI, int ICRN);
/// Backing-file record of structure NSI for increment NUMREC once it has
/// converged (ICONV not 0); ZMIN the structure's lowest point.
void FWTREL(int IANAL, int ICRN, int NUMREC, int NSI, double ZMIN);
/// Linear stiffness check of structure NSI at increment I of analysis IANAL (OPTIONS CHST).
void LINSTC(int IANAL, int NSI, int I);
