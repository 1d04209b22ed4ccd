// Routines of the float iteration that the driver calls at their places but
// whose bodies are not built yet.
#pragma once

/// Float hydrostatics of TPPL or QPPL element IEL of structure IS in the
/// mirror image (IHALFY, IHALFX); adds to the structure's sums itself.
void HFPPPL(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int IHALFY, int IHALFX);
/// The stability values of structure NSI with the stiffness of the lines of
/// crane-hook sequence ICRN (replaces the print summary of the hydrostatics).
void CSACRA(int NSI, int ICRN);
/// Backing-file record of structure NSI for increment NUMREC once it has
/// converged (ICONV not 0); ZMIN the structure's lowest point.
void FWTREL(int IANAL, int ICRN, int NUMREC, int NSI, double ZMIN);
/// Linear stiffness check of structure NSI at increment I of analysis IANAL (OPTIONS CHST).
void LINSTC(int IANAL, int NSI, int I);
/// The upending animation from the per-increment tables, after the first pass.
void VTFUPE();
