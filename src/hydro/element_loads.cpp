// Start of an element's hydrostatic routine: its load vectors cleared.
#include "hydro/element_loads.h"

#include "common/elmwrk.h"
#include "common/frcwrk.h"

namespace tw::elem {

void clear_element_loads() {
  ELMWRK.ELMFRC.fill(0.0);
  ELMWRK.ADDG.fill(0.0);
  FRCWRK.ADDL.fill(0.0);
  FRCWRK.FRKL.fill(0.0);
  FRCWRK.FRKG.fill(0.0);
  FRCWRK.WVIL.fill(0.0);
  FRCWRK.WVIG.fill(0.0);
}

}  // namespace tw::elem
