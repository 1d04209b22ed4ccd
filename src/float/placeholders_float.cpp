// Placeholders: the contained-fluid, entrapped-air and animation routines
// of the float analysis are not built yet.  They compute, write and count nothing, and
// leave their output arguments as given: a flooded
// member no ballast, and no
// animation step is listed.
#include "float/placeholders_float.h"

void CONFLD(int /*IS*/, int /*IEL*/) {}
void ENTRAP(int /*IS*/, int /*IEL*/, double& /*PRAIR*/, double& /*PCWAT*/) {}
void VTFUPE() {}
// The coordinate and ballast tables of the results pass: they print
// nothing yet.
void PRNCOR(int /*IANAL*/, int /*ICRAN*/, int /*IFLOOD*/, int /*INC*/, int /*NUMREC*/, int /*IS*/) {}
void PRBALP(int /*IANAL*/, int /*ICRAN*/, int /*IFLOOD*/, int /*INC*/, int /*NUMREC*/, int /*IS*/) {}
