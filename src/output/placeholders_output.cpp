// Placeholders: the launch result prints, time histories, backing file
// and animation writers are not built yet.  They write nothing.
#include "output/placeholders_output.h"

void WRPNOD() {}
void VTFGEO() {}
void VTFSTP() {}
void VTFROK(double& /*W*/, int& /*NODCNT*/, int& /*ELMCNT*/) {}
void VTFPLT(std::string_view /*FORM*/) {}
void PRNODH() {}
void PRBALL() {}
void PRHOOK() {}
