// Placeholders: the crane-stability, stiffness-check and animation routines
// of the float analysis are not built yet.  They compute, write and count
// nothing, and leave their output arguments as given: the print summary
// stays that of the hydrostatics, and no animation step is listed.
#include "float/placeholders_float.h"

void CSACRA(int /*NSI*/, int /*ICRN*/) {}
void LINSTC(int /*IANAL*/, int /*NSI*/, int /*I*/) {}
void VTFUPE() {}
// The tables of the results pass other than the report of position and
// properties, the coordinates and the ballast: they print nothing yet.
void PRSTRP(int /*IANAL*/, int /*ICRAN*/, int /*IFLOOD*/, int /*INC*/, int /*NUMREC*/, int /*IS*/) {}
void PROBRP(int /*IANAL*/, int /*ICRAN*/, int /*IFLOOD*/, int /*INC*/, int /*NUMREC*/, int /*IS*/) {}
void PRHKLD(int /*IANAL*/, int /*ICRAN*/, int /*IFLOOD*/, int /*INC*/, int /*NUMREC*/, int /*IS*/) {}
