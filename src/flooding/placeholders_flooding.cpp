// Placeholders: the launch flooding routines are not built yet.  They
// compute nothing: a flooded member adds no ballast and its content stays.
#include "flooding/placeholders_flooding.h"

void CFTUBE(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, int /*NFLD*/) {}
void CFVTUB(int /*MODE*/, int /*IS*/, int /*IEL*/, int& /*ISTAT*/) {}
void CFBOPV() {}
void CFIINV() {}
void CFINTE() {}
