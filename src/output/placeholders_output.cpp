// Placeholders: the launch result prints, time histories, backing file,
// loads file and plot writers are not built yet.  They write nothing.
#include "output/placeholders_output.h"

void WRPNOD() {}
void REWRES() {}
void VTFPLT(std::string_view /*FORM*/) {}
void PRREAC() {}
void WRIEND(bool /*FORMATTED*/) {}
void PRNODH() {}
void PRBALL() {}
void PRHOOK() {}
void LDTRIA(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDDISC(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDPBOY(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDSPHE(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDPMAS(int /*IS*/, int /*IEL*/) {}
