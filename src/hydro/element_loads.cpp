// Start of an element's hydrostatic routine: its load vectors cleared.
#include "hydro/element_loads.h"

#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/stscom.h"
#include "main/utilities.h"

namespace tw::elem {

void clear_element_loads() {
  // ELMFRC holds the nine vectors from HSTL to AMIG, local and global; the four Froude-Krylov and
  // wave-inertia vectors lie in FRCWRK and are cleared one by one.
  ELMWRK.ELMFRC.fill(0.0);
  ELMWRK.ADDG.fill(0.0);
  FRCWRK.ADDL.fill(0.0);
  FRCWRK.FRKL.fill(0.0);
  FRCWRK.FRKG.fill(0.0);
  FRCWRK.WVIL.fill(0.0);
  FRCWRK.WVIG.fill(0.0);
}

void clear_element_kinematics() {
  ELMWRK.XN.fill(0.0);
  ELMWRK.WMASS = 0.0;
  ELMWRK.RCG.fill(0.0);
  ELMWRK.VEL1.fill(0.0);
  ELMWRK.VEL2.fill(0.0);
  ELMWRK.ACCL.fill(0.0);
}

void clear_morison_loads() {
  ZERDBL(ELMWRK.DRGL(), 6);
  ZERDBL(ELMWRK.SLML(), 6);
  ZERDBL(ELMWRK.AMIL(), 6);
  FRCWRK.ADDL.fill(0.0);
}

MorisonFactors morison_factors(int is, int iel) {
  const int geo = ELMCOM.ELMTOP(5, iel);
  // The range test comes before the factor lookup, so the rocker system never indexes DRGFAC or
  // AMSFAC. A CD of 0.8 with factor 1.5 gives 1.2; for the rocker it stays 0.8.
  const bool body = is >= 1 && is <= StsCom::MAXSTR;
  return {GEOCOM.GEOPAR(geo, 6) * (body ? STSCOM.DRGFAC(is) : 1.0),
          GEOCOM.GEOPAR(geo, 7) * (body ? STSCOM.AMSFAC(is) : 1.0)};
}

}  // namespace tw::elem
