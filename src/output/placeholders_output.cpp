// Placeholders: the reactions report, the loads file and the animation
// writers are not built yet.  They write nothing.
#include "output/placeholders_output.h"

#include "common/stncom.h"

void REWRES() {}
void VTFGEO() {}
// The animation step itself is not written yet; its step counter, which the
// plots read as their number of points, is already the current step.
void VTFSTP() { STNCOM.NVTFST = STNCOM.ISTEP; }
void VTFROK(double& /*W*/, int& /*NODCNT*/, int& /*ELMCNT*/) {}
void PRREAC() {}
void WRIEND(bool /*FORMATTED*/) {}
void LDTRIA(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDDISC(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDPBOY(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDSPHE(int /*IS*/, int /*IEL*/, int /*ISTAT*/) {}
void LDPMAS(int /*IS*/, int /*IEL*/) {}
