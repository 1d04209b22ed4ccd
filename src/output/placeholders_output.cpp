// Placeholders: the reactions report and the loads file's writers are not
// built yet.  They write nothing.
#include "output/placeholders_output.h"

void REWRES() {}
void PRREAC() {}
void WRIEND(bool /*FORMATTED*/) {}
void LDTRIA(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDDISC(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDPBOY(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDSPHE(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDPMAS(int /*IS*/, int /*IEL*/) {}
