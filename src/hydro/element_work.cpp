// The element work areas.
#include "hydro/element_work.h"

#include "common/cutcom.h"
#include "common/stscom.h"

void CUTCLR() {
  CUTCOM.VOL = 0.0;
  CUTCOM.AWP = 0.0;
  CUTCOM.XB = 0.0;
  CUTCOM.YB = 0.0;
  CUTCOM.ZB = 0.0;
  CUTCOM.XI1 = 0.0;
  CUTCOM.XI2 = 0.0;
  CUTCOM.XF = 0.0;
  CUTCOM.YF = 0.0;
}

namespace tw::elem {

bool without_morison(int is) {
  // Both factors must be below the limit: drag 0 with added mass 1 returns false, so the Morison
  // routines still run.
  return is >= 1 && is <= StsCom::MAXSTR && STSCOM.DRGFAC(is) < kNoMorisonFactor && STSCOM.AMSFAC(is) < kNoMorisonFactor;
}

}  // namespace tw::elem
