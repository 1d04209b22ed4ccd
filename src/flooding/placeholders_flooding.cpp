// Placeholders: the launch flooding routines are not built yet.  They
// compute nothing: the valves pass nothing and a member's content stays.
#include "flooding/placeholders_flooding.h"

void CFBOPV() {}
void CFIINV() {}
void CFINTE() {}
