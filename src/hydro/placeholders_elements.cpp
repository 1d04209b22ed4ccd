// Placeholders: triangles, discs, spheres and point buoys are not built yet.
// They compute nothing and leave ISTAT, ZMAX and ZMIN as given.
#include "hydro/placeholders_elements.h"

void HLTRIA(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, double& /*ZMAX*/, double& /*ZMIN*/) {}
void CLTRIA(int /*IS*/) {}
void DATRIA(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void HLDISC(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, double& /*ZMAX*/, double& /*ZMIN*/) {}
void DADISC(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void HLPBOY(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, double& /*ZMAX*/, double& /*ZMIN*/) {}
void HLSPHE(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, double& /*ZMAX*/, double& /*ZMIN*/) {}
void CLSPHE(int /*IS*/) {}
void DASPHE(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
