// Summation of a wet non-tube element in the float iteration: its local
// hydrostatic, drag and added-mass inertia loads turned into global axes
// about the structure position and added to the structure's sums.  The
// float iteration is static, so none of the launch's wave, centrifugal or
// added-mass terms join them.
#include <cstdlib>
#include <string>

#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/phycom.h"
#include "common/trccom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "float/float_elements.h"
#include "framework/fortran_format.h"
#include "hydro/element_sum.h"
#include "hydro/element_trace.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

void SSGNRF(int IS, int IEL) {
  using tw::elem::trace_reals;
  const int row = tw::trace_row("SSGNRF  ");
  const int level = tw::trace_level("SSGNRF  ");
  const int rotation_switch = row > 0 ? TRCCOM.ITRACE(2, row) : 0;
  if (level >= 1) tw::elem::trace_line(" *SSGNRF  *");

  auto& ew = ELMWRK;
  auto& fw = FRCWRK;
  // The added-mass rotation term is evaluated even when the velocities are
  // zero (still water, a structure at rest), where it vanishes.
  if (rotation_switch != -1) tw::elem::add_gyroscopic();

  MATVEC(fw.GCA, ew.HSTL(), ew.HSTG(), 6);
  MATVEC(fw.GCA, ew.DRGL(), ew.DRGG(), 6);
  MATVEC(fw.GCA, ew.AMIL(), ew.AMIG(), 6);
  VECINC(FRCCOM.HSTF, ew.HSTG(), 6);
  VECINC(FRCCOM.DRGF, ew.DRGG(), 6);
  VECINC(FRCCOM.AMIF, ew.AMIG(), 6);

  if (level >= 2) {
    const int type = std::abs(ELMCOM.ELMTOP(6, IEL));
    const std::string key = type >= 1 && type <= TYPCOM.NKEY ? TYPCOM.ELTKEY(type) : std::string("    ");
    tw::fmt::print(UNITCOM.NTRC, "(A,2I8,1X,A)", {" ELEMNT", IS, ELMCOM.ELMNUM(IEL), key});
    trace_reals(" HSTL  ", ew.HSTL(), 6);
    trace_reals(" DRGL  ", ew.DRGL(), 6);
    trace_reals(" AMIL  ", ew.AMIL(), 6);
  }
  if (level >= 3) {
    double hl = 0.0;
    VECLEN(ew.HSTL(), hl, 3);
    const double displm = hl / PHYCOM.GRAV;
    trace_reals(" DISPLM", &displm, 1);
    tw::elem::trace_element_state();
    trace_reals(" HSTG  ", ew.HSTG(), 6);
    trace_reals(" DRGG  ", ew.DRGG(), 6);
    trace_reals(" AMIG  ", ew.AMIG(), 6);
  }
  if (level >= 4) {
    trace_reals(" HSTF  ", FRCCOM.HSTF, 6);
    trace_reals(" DRGF  ", FRCCOM.DRGF, 6);
    trace_reals(" AMIF  ", FRCCOM.AMIF, 6);
  }
}
