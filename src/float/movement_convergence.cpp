// The movement limit and the convergence test of the equilibrium iteration:
// a Newton step shortened so that no freedom moves more than it may in one
// iteration, and the test of the movement just applied against the allowed
// error.
#include <algorithm>
#include <cmath>

#include "common/crncom.h"
#include "common/d14com.h"
#include "common/fltcom.h"
#include "common/itlcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "float/analysis_messages.h"
#include "float/equilibrium.h"
#include "launch/launch_trace.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

using tw::launch::trace_ints;
using tw::launch::trace_name;
using tw::launch::trace_values;

namespace tw::flt {

double movement_factor(tw::CRef delta, tw::CRef amaxmv) {
  double urfm = 1.0;
  for (int k = 1; k <= 6; ++k) {
    const double r = std::fabs(delta(k) / amaxmv(k));
    if (r > 1.0) urfm = std::min(urfm, 1.0 / r);
  }
  return urfm;
}

}  // namespace tw::flt

void RESMOV(int IANAL, int ICRSEQ, double ZMIN, double ZMAX) {
  const int lev = tw::trace_level("RESMOV  ");
  if (lev >= 1) {
    trace_name("RESMOV  ");
    trace_ints(" IANAL ", {IANAL, ICRSEQ});
    const double z[2] = {ZMIN, ZMAX};
    trace_values(" ZMIN/X", z, 2);
  }
  // Sea-bed contact is the hard points' own when the sequence has them.
  const bool hard_points = ICRSEQ >= 1 && ICRSEQ <= CrnCom::MAXSEQ && D14COM.NHPLIN(ICRSEQ) > 0;
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    const tw::Vec1<double> delta = FLTCOM.DELTAM.column(is);
    const tw::Vec1<double> amaxmv = ITLCOM.AMAXMV.column(is);
    CPYDBL(delta, SOLCOM.TOTF.data() + 6 * (is - 1), 6);
    if (lev >= 2) trace_values(" SOLVED", delta);
    // One factor for the whole movement keeps its direction.
    const double urfm = tw::flt::movement_factor(delta, amaxmv);
    FLTCOM.URFM(is) = urfm;
    VECSCL(urfm, delta, 6);
    if (lev >= 2) {
      double ratio[6];
      for (int k = 1; k <= 6; ++k) ratio[k - 1] = delta(k) / amaxmv(k);
      trace_values(" DELTAM", delta);
      trace_values(" RATIO ", ratio);
      trace_values(" URFM  ", &FLTCOM.URFM(is), 1);
      trace_values(" AMAXMV", amaxmv);
    }
    if (ZMAX <= 0.0) {
      ANLMSG(0, 13, 0, 0, 0, 0.0);
      TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
    }
    if (ZMIN <= -PHYCOM.DEPTH && !hard_points) {
      ANLMSG(0, 14, 0, 0, 0, 0.0);
      TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
    }
  }
}

void CHCONV(int ITER) {
  const int lev = tw::trace_level("CHCONV  ");
  if (lev >= 1) {
    trace_name("CHCONV  ");
    trace_ints(" ITER  ", {ITER, ITLCOM.MAXNIT, STFWRK.ICONV});
  }
  if (STFWRK.ICONV != 0) {
    MSGSYA(4, STFWRK.ICONV, 0, 0, 0.0);
    return;
  }
  // The floor keeps an allowed error of 0 from dividing by zero.
  const double smalle = double(1.0e-6f);
  bool converged = true;
  FLTCOM.ERRNRM = 0.0;
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    double e[6];
    for (int k = 1; k <= 6; ++k) {
      e[k - 1] = std::fabs(FLTCOM.DELTAM(k, is)) / std::max(smalle, ITLCOM.AMAXER(k, is));
      converged = converged && e[k - 1] <= 1.0;
      FLTCOM.ERRNRM = std::max(FLTCOM.ERRNRM, e[k - 1]);
    }
    if (lev >= 3) {
      trace_values(" ERROR ", e);
      const double v[2] = {smalle, FLTCOM.ERRNRM};
      trace_values(" SMALLE", v, 2);
      trace_values(" ERMAX ", ITLCOM.AMAXER.column(is));
    }
  }
  if (converged) {
    STFWRK.ICONV = 1;
  } else if (ITER > ITLCOM.MAXNIT) {
    STFWRK.ICONV = 2;
    ANLMSG(0, 3, ITLCOM.MAXNIT, 0, lev, FLTCOM.ERRNRM);
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
  }
  if (lev >= 2) {
    trace_values(" AMAXER", &FLTCOM.ERRNRM, 1);
    trace_ints(" ICONV ", {STFWRK.ICONV});
    for (int is = 1; is <= STSCOM.NSTRUC; ++is) trace_values(" POSN  ", STSCOM.STSPOS.column(is));
  }
}
