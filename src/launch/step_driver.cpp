// The launch time-step driver: the time table of deck 10 walked step by
// step, one pass of the force and equation machinery per integration stage
// (predictor, then corrector), the motion integrated after each pass.
//
// Built so far: the rigid-body machine of a pass (force summation, the
// equations of motion, their solution, integration and orientation update)
// for structures that are free of the barge.  The element loads, contact
// checks, support conditions, line forces, flooding sub-steps and the result
// prints join at their places in the pass as they are built.
#include <cmath>

#include "common/area.h"
#include "common/eqmcom.h"
#include "common/lstcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "launch/launch.h"
#include "launch/launch_trace.h"
#include "main/utilities.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"

namespace {

constexpr int kIntervals = 10;  ///< intervals of the deck-10 time table

// Target length of a flooding sub-step (s); a trace entry of MDYNAM may set
// it from the step size, and it keeps that value for the rest of the run.
double g_dtf = double(0.1f);
const bool g_dtf_reset_registered = tw::register_area_reset([] { g_dtf = double(0.1f); });

// Position in the time table.
struct TimeTable {
  int interval = 1;
  int step = 0;  ///< step within the interval

  // The next step: past the interval's count the next interval begins (the
  // tenth is never left) and its step size becomes the present step.
  void advance() {
    step = step + 1;
    if (step > TIMCOM.TSTCNT(interval) && interval < kIntervals) {
      interval = interval + 1;
      step = 1;
      LSTCOM.DT(4) = TIMCOM.TSTSIZ(interval);
    }
  }
};

// What the element routines and the step print of a structure receive.
struct StructureScan {
  double zmax = 0.0;  ///< highest z reached by the structure's elements
  double zmin = 0.0;  ///< lowest z reached
};

// Flooding sub-steps of the step: NSUB = int(DT(4) / DTF + 0.99999), at least 1.
void set_sub_steps() {
  const double dt = LSTCOM.DT(4);
  int nsub = static_cast<int>(dt / g_dtf + double(0.99999f));
  if (nsub == 0) nsub = 1;
  STFWRK.NSUB = nsub;
  STFWRK.DTSUB = dt / nsub;
  STFWRK.TSUBST = LSTCOM.TIMNOW;
  STFWRK.ISUBFL = 0;
}

// The motion of each structure after an integration, on the trace file.
void trace_motion() {
  const int u = UNITCOM.NTRC;
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    tw::fmt::print(u, "(A,I2,A,I2,A,1PE23.15)",
                   {" MOTION STRUCTURE", is, " NBACK", LSTCOM.NBACK, " TIME", LSTCOM.TIMNOW});
    const char* labels[3] = {" POSN  ", " VEL   ", " ACC   "};
    const tw::Mat1<double>* rows[3] = {&STSCOM.STSPOS, &STSCOM.STSVEL, &STSCOM.STSACC};
    for (int r = 0; r < 3; ++r) {
      const tw::Mat1<double>& m = *rows[r];
      tw::fmt::print(u, "(A,1P,6E23.15)",
                     {labels[r], m(1, is), m(2, is), m(3, is), m(4, is), m(5, is), m(6, is)});
    }
  }
}

// One pass of the current stage.  False when a fatal error ends the launch.
bool run_pass() {
  STFWRK.ISUBFL = 0;
  EQMCOM.STRLHS.fill(0.0);
  STFWRK.RKMASS.fill(0.0);
  ZERDBL(SOLCOM.TOTF.view(), 18);
  STFWRK.RKLOAD.fill(0.0);
  ZERFRC();
  if (UNITCOM.NFATAL > 0) return false;

  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    StructureScan scan;
    scan.zmax = STSCOM.STSPOS(3, is);
    scan.zmin = scan.zmax;
    ZERFRC();
    ZERACC();
    SUMFAM(is, STPCOM.ITIME);
  }

  if (UNITCOM.NFATAL > 0) return false;
  int neq = 6 * STSCOM.NSTRUC;
  APPCON(neq);
  SOLVEG(EQMCOM.EQMLHS, EQMCOM.EQMRHS, neq, UNITCOM.NPRT, UNITCOM.NFATAL);
  CPYDBL(tw::DRef(SOLCOM.TOTF), tw::CRef(EQMCOM.EQMRHS), 6 * STSCOM.NSTRUC);
  if (UNITCOM.NFATAL > 0) return false;

  CLOCSY();
  CPYSTA();

  INTEG();
  UPDORI();
  if (tw::trace_level("INTEG   ") >= 1) trace_motion();
  return true;
}

}  // namespace

void MDYNAM() {
  const int u = UNITCOM.NTRC;
  const int row = tw::trace_row("MDYNAM  ");
  const int level = tw::trace_level("MDYNAM  ");
  if (row > 0 && TRCCOM.ITRACE(2, row) > 0) g_dtf = LSTCOM.DT(4) / TRCCOM.ITRACE(2, row);
  if (level > 0) {
    tw::units::write_line(u, "");
    tw::launch::trace_name("MDYNAM  ");
    tw::launch::trace_text(" NSTRUC ITIME NBACK");
    tw::fmt::print(u, "(3I6)", {STSCOM.NSTRUC, STPCOM.ITIME, LSTCOM.NBACK});
  }

  STFWRK.ICOUNT.fill(0);
  for (int unit : {UNITCOM.NSD3, UNITCOM.NSD13, UNITCOM.NSD4, UNITCOM.NSD12}) {
    if (tw::units::is_open(unit)) tw::units::rewind(unit);
  }
  STNCOM.ISTEP = 0;
  if (STPCOM.NSTEP < 1) return;
  // A jacket resting on the barge needs the contact state, the support
  // conditions and the rocker kinematics in every pass; until they are built
  // such a launch takes no step.
  if (TIMCOM.NCNPT != 0) return;

  TimeTable table;
  LSTCOM.DT(4) = TIMCOM.TSTSIZ(1);
  STFWRK.ICONV = 1;

  const int nstep = STPCOM.NSTEP;
  for (STNCOM.ISTEP = 1; STNCOM.ISTEP <= nstep; STNCOM.ISTEP = STNCOM.ISTEP + 1) {
    table.advance();
    set_sub_steps();
    if (level > 0) {
      tw::fmt::print(u, "(A,I6,A,F7.2,A)", {" ISTEP", STNCOM.ISTEP, " TIME=", LSTCOM.TIMNOW, " SECS"});
    }
    // Predictor, then (scheme 1) the corrector: INTEG leaves NBACK at 1
    // after a predictor and at 0 after a corrector or a single stage.
    do {
      if (!run_pass()) return;
    } while (LSTCOM.NBACK == 1);
    STPCOM.ITIME = STPCOM.ITIME + 1;
  }
}
