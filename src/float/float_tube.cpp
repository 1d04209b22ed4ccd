// Float hydrostatics of a tube: the launch tube's member steps, then the
// member's buoyancy and waterplane in the float hydrostatic block.
#include <cmath>

#include "common/cutcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "float/float_elements.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/tube_hydrostatics.h"
#include "main/utilities.h"

namespace {

// The member's horizontal direction (cos, sin) from end 1 to end 2 of its
// record; along x when the member is vertical.
void horizontal_direction(double& ch, double& sh) {
  const double dx = ELMWRK.XN(4) - ELMWRK.XN(1), dy = ELMWRK.XN(5) - ELMWRK.XN(2);
  const double h = std::sqrt(dx * dx + dy * dy);
  ch = h > 0.0 ? dx / h : 1.0;
  sh = h > 0.0 ? dy / h : 0.0;
}

void trace_tube(int level, int istat, double b) {
  using tw::elem::trace_reals;
  if (level < 2) return;
  tw::elem::trace_ints(" ISTAT ", {istat});
  const double cut[9] = {CUTCOM.VOL, CUTCOM.AWP, CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB,
                         CUTCOM.XI1, CUTCOM.XI2, CUTCOM.XF, CUTCOM.YF};
  trace_reals(" CUTCOM", cut, 9);
  trace_reals(" DELTA ", &b, 1);
  trace_reals(" HYDBLK", HYDCOM.HYDBLK, 10);
  trace_reals(" CAREA ", HYDCOM.HYDBLK.view().from(HydCom::kFirstSum), 6);
  trace_reals(" TM/XYZ", HYDCOM.HYDBLK.view().from(HydCom::kFirstMomentSum), 3);
  trace_reals(" HSTL  ", ELMWRK.HSTL(), 6);
  trace_reals(" HSTF  ", FRCCOM.HSTF, 6);
}

}  // namespace

void HFTUBE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int ISEQ) {
  const int level = tw::trace_level("HFTUBE  ");
  if (level >= 1) tw::elem::trace_ints(" *HFTUBE  * NSI IJ2 ISEQ", {IS, IEL, ISEQ});
  const tw::hydro::TubeImmersion im = tw::hydro::tube_member(IS, IEL, ZMAX, ZMIN, ISEQ, level);
  ISTAT = im.istat;
  if (ISTAT == tw::elem::kDry) {
    if (level >= 2) tw::elem::trace_ints(" ISTAT ", {ISTAT});
    return;
  }

  // The waterplane of a cut member: its second moments about its own axes
  // (along and across its horizontal direction) turned into global ones.  A
  // submerged member (its centre of buoyancy the midpoint of its ends) has
  // none and leaves the sums alone.
  if (ISTAT == tw::elem::kSubmerged) {
    auto& w = HYDCOM.HYDBLK;
    w(5) = w(8) = w(9) = w(10) = 0.0;
  } else {
    double ch = 1.0, sh = 0.0;
    horizontal_direction(ch, sh);
    const double xi1 = CUTCOM.XI1, xi2 = CUTCOM.XI2;
    tw::flt::add_element_waterplane(CUTCOM.AWP, CUTCOM.XF, CUTCOM.YF, xi1 * ch * ch + xi2 * sh * sh,
                                    xi1 * sh * sh + xi2 * ch * ch, 2.0 * sh * ch * 0.5 * (xi1 - xi2));
  }

  // Buoyancy, its words and its local force.
  const double b = PHYCOM.GRAV * PHYCOM.RHOW * STSCOM.HYDFAC(IS) * CUTCOM.VOL;
  tw::flt::add_element_buoyancy(IS, b, CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB);
  tw::hydro::tube_local_buoyancy(im, b);
  // Without Morison loads no summation follows the tube.
  if (tw::elem::without_morison(IS)) tw::hydro::add_tube_buoyancy(IS, b);
  trace_tube(level, ISTAT, b);
}
