// Placeholders: the plate, crane-stability, backing-file, stiffness-check
// and animation routines of the float analysis are not built yet.  They
// compute, write and count nothing, and leave their output arguments as
// given: a plate adds no force, the print summary stays that of the
// hydrostatics, no record reaches the backing file and no animation step
// is listed.
#include "float/placeholders_float.h"

void HFPPPL(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, double& /*ZMAX*/, double& /*ZMIN*/, int /*IHALFY*/,
            int /*IHALFX*/) {}
void CSACRA(int /*NSI*/, int /*ICRN*/) {}
void FWTREL(int /*IANAL*/, int /*ICRN*/, int /*NUMREC*/, int /*NSI*/, double /*ZMIN*/) {}
void LINSTC(int /*IANAL*/, int /*NSI*/, int /*I*/) {}
void VTFUPE() {}
