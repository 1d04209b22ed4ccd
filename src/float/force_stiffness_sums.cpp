// Force and stiffness sums of the FLOAT analysis: a structure's out-of-balance
// force into the global load TOTF and its stiffness into its diagonal block of
// the global stiffness GLSTF.
//
// Forces are Fx, Fy, Fz, Mx, My, Mz in global axes, moments about the
// structure position; the stiffness is the force change per displacement
// (translations in the job's length unit, rotations in rad).
#include "common/crncom.h"
#include "common/d15com.h"
#include "common/eqmcom.h"
#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "float/equilibrium.h"
#include "launch/launch_trace.h"
#include "launch/structure_axes.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

using tw::launch::trace_ints;
using tw::launch::trace_name;
using tw::launch::trace_rows;
using tw::launch::trace_values;

void SUMFRC(int NSI) {
  const int lev = tw::trace_level("SUMFRC  ");
  // The weight acts at the structure position (its centre of gravity): no moment.
  const double grvf[6] = {0.0, 0.0, -PHYCOM.GRAV * STSCOM.STRMAS(NSI), 0.0, 0.0, 0.0};
  const int d0 = 6 * (NSI - 1);
  const tw::DRef totf = SOLCOM.TOTF.data() + d0;
  VECINC(totf, FRCCOM.HSTF, 6);
  VECINC(totf, FRCCOM.DRGF, 6);
  VECINC(totf, FRCCOM.AMIF, 6);
  VECINC(totf, CRNCOM.HAWF, 6);
  VECINC(totf, grvf, 6);
  // The residual force, kept for the records and prints: the solve overwrites TOTF.
  CPYDBL(SOLCOM.TOTF.data() + 18 + d0, totf, 6);
  if (lev >= 1) {
    trace_name("SUMFRC  ");
    trace_ints(" NSI   ", {NSI});
  }
  if (lev >= 2) {
    trace_values(" HSTF  ", FRCCOM.HSTF);
    trace_values(" DRGF  ", FRCCOM.DRGF);
    trace_values(" AMIF  ", FRCCOM.AMIF);
    trace_values(" HAWF  ", CRNCOM.HAWF);
    trace_values(" GRVF  ", grvf);
    trace_values(" TOTF  ", totf);
  }
}

namespace tw::flt {

void turn_six(const double q[9], tw::CRef k, double out[36]) {
  double t6[36] = {}, t6t[36], tk[36];
  PTBLK3(t6, q, 1, 1);
  PTBLK3(t6, q, 2, 2);
  MATTRP(t6t, t6, 6);
  MATMUL(t6, k, tk, 6);
  MATMUL(tk, t6t, out, 6);
}

void turn_six_load(const double q[9], tw::CRef f, double out[6]) {
  MATVEC(q, f, out, 3);
  MATVEC(q, f.from(4), out + 3, 3);
}

}  // namespace tw::flt

void SUMSTF(int NSI) {
  const int lev = tw::trace_level("SUMSTF  ");
  double totstf[36];
  VECADD(totstf, FLTCOM.HYDSTF, CRNCOM.HAWSTF.slice(NSI), 36);

  // The deck-15 linear stiffness in structure axes; its restoring force
  // f = L p (heave measured from the equilibrium height) turns with yaw.
  double l[36], p[6], f[6];
  CPYDBL(l, D15COM.LINSTF.slice(NSI), 36);
  CPYDBL(p, STSCOM.STSPOS.column(NSI), 6);
  p[2] = p[2] - D15COM.EQZCOG(NSI);
  MATVEC(l, p, f, 6);
  tw::MatRef<double> lm(l, 6);
  lm(4, 6) = lm(4, 6) - f[4];
  lm(5, 6) = lm(5, 6) + f[3];

  // Into global axes with the local-to-global axes.
  double q[9], lg[36];
  tw::launch::get_tmat(NSI, q);
  tw::flt::turn_six(q, l, lg);
  VECINC(totstf, lg, 36);

  // Stored, not added: the block is the structure's whole stiffness.
  PTBLK6(EQMCOM.STRLHS, totstf, 18, NSI, NSI);
  if (lev >= 1) {
    trace_name("SUMSTF  ");
    trace_ints(" NSI   ", {NSI});
  }
  if (lev >= 3) {
    trace_rows(" HYDSTF", FLTCOM.HYDSTF);
    trace_rows(" HAWSTF", CRNCOM.HAWSTF.slice(NSI));
    trace_rows(" LSTF  ", l);
    trace_rows(" GL LST", lg);
    trace_rows(" STIFFN", totstf);
  }
  if (lev >= 2) trace_rows(" GLSTF ", EQMCOM.STRLHS.data() + (6 * (NSI - 1)) * 19, 18);
}
