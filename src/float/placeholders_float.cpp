// Placeholder: the animation routine of the float analysis is not built
// yet.  It computes, writes and counts nothing: no animation step is listed.
#include "float/placeholders_float.h"

void VTFUPE() {}
