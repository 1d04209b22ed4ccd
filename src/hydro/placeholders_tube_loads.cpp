// Placeholders: the tube loads output is not built yet; nothing is written.
#include "hydro/placeholders_tube_loads.h"

void LDTUBE(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDTUEC(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
