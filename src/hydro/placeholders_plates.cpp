// Placeholders: element summation, plates and trapezoids are not built yet.
// They compute nothing and leave ISTAT, ZMAX and ZMIN as given.
#include "hydro/placeholders_plates.h"

void SSGNRL(int /*IS*/, int /*IEL*/) {}
void HLPPPL(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, double& /*ZMAX*/, double& /*ZMIN*/, int /*IHALFY*/,
            int /*IHALFX*/) {}
void CLTRAP(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, double& /*ZMAX*/, double& /*ZMIN*/) {}
void DATRAP(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
