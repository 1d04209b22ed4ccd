// Placeholders: the plate, contained-fluid, entrapped-air, crane-stability,
// backing-file and stiffness-check routines of the float
// analysis are not built yet.  They compute, write and count nothing, and
// leave their output arguments as given: a plate adds no force, a flooded
// member no ballast, the print summary stays that of the hydrostatics, no
// record reaches the backing file.
#include "float/placeholders_float.h"

void HFPPPL(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, double& /*ZMAX*/, double& /*ZMIN*/, int /*IHALFY*/,
            int /*IHALFX*/) {}
void CONFLD(int /*IS*/, int /*IEL*/) {}
void ENTRAP(int /*IS*/, int /*IEL*/, double& /*PRAIR*/, double& /*PCWAT*/) {}
void CSACRA(int /*NSI*/, int /*ICRN*/) {}
void FWTREL(int /*IANAL*/, int /*ICRN*/, int /*NUMREC*/, int /*NSI*/, double /*ZMIN*/) {}
void LINSTC(int /*IANAL*/, int /*NSI*/, int /*I*/) {}
