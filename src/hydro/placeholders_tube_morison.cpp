// Placeholders: tube and disc kinematics, tube Morison loads and tube force
// summation are not built yet.  They compute nothing, so a tube carries its
// buoyancy alone.
#include "hydro/placeholders_tube_morison.h"

void CLTBDC(int /*IS*/, int /*IEL*/) {}
void DATUBE(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void SSTUBE() {}
