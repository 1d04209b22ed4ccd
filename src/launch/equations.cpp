// The equations of motion of a launch pass: assembly from the structure
// equations, and the solved accelerations turned into the structures' motion.
//
// Variables 1 .. 6 NSTRUC are the structures' accelerations in the axes that
// the force summation handed on: global at the centre of gravity, or for the
// jacket and the first barge while the jacket rests on the barge, rocker-pin
// axes at the active pin.
#include <algorithm>
#include <string_view>

#include "common/eqmcom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "launch/launch.h"
#include "launch/launch_trace.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

using tw::launch::trace_ints;
using tw::launch::trace_system;
using tw::launch::trace_text;
using tw::launch::trace_values;

void APPCON(int& NEQ) {
  const int level = tw::trace_level("APPCON  ");
  if (level >= 1) tw::launch::trace_name("APPCON  ");

  // The structure equations as they stand after the support conditions.
  const int n = 6 * STSCOM.NSTRUC;
  EQMCOM.EQMLHS.fill(0.0);
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= n; ++i) EQMCOM.EQMLHS(i, j) = EQMCOM.STRLHS(i, j);
    EQMCOM.EQMRHS(j) = SOLCOM.TOTF(j);
  }
  NEQ = n;
  if (level >= 5) trace_system(" EQN OF MOTION BEFORE APP OF HINGE B.C.", EQMCOM.EQMLHS, EqmCom::MAXEQN, EQMCOM.EQMRHS, NEQ);
  if (level >= 2) trace_system(" EQN OF MOTION AFTER  APP OF HINGE B.C.", EQMCOM.EQMLHS, EqmCom::MAXEQN, EQMCOM.EQMRHS, NEQ);
}

void CLOCSY() {
  const int row = tw::trace_row("CLOCSY  ");
  const int level = tw::trace_level("CLOCSY  ");
  auto& totf = SOLCOM.TOTF;
  if (level >= 1) {
    tw::launch::trace_name("CLOCSY  ");
    trace_ints(" NCNPT", {TIMCOM.NCNPT});
  }
  // Debugging: the trace entry may clear the solved accelerations (always,
  // or only in line contact).
  if (row > 0 && (TRCCOM.ITRACE(2, row) == 1 || (TRCCOM.ITRACE(3, row) == 1 && ROKCOM.LINCON != 0))) {
    ZERDBL(totf.view(), 18);
    STPCOM.ASPEC.fill(0.0);
  }
  if (level >= 3) {
    trace_text(" ACCLERATIONS FROM SOLUTION OF MA=P DIRECT");
    for (int is = 1; is <= STSCOM.NSTRUC; ++is) trace_values(" TOTF  ", totf.view().from(6 * is - 5));
  }
  // After separation the solution holds global accelerations at the centres.
  if (TIMCOM.NCNPT == 0) {
    if (level >= 3) trace_text(" JACKET SEPARATED - NO LOCAL TRANFORMATION");
    return;
  }

  // The jacket's acceleration relative to the barge, rocker-pin axes; the
  // sway at the track level gains the roll of the pin height h.
  const int k = std::max(LGECOM.NRPIN, 1);
  const double h = LGECOM.RPST(1, k);
  auto& racc = LSTCOM.RACC;
  for (int i = 1; i <= 6; ++i) racc(i) = totf(i) - totf(6 + i) - STPCOM.ASPEC(i);
  racc(2) = racc(2) - racc(4) * h;
  double t[3] = {0.0, 0.0, 0.0}, x2[3] = {0.0, 0.0, 0.0}, x3[3] = {0.0, 0.0, 0.0};
  if (ROKCOM.LINCON != 0) {
    // Line contact: the track point turns with the jacket and the rocker arm.
    for (int i = 1; i <= 3; ++i) t[i - 1] = LSTCOM.RPOSN(i);
    t[2] = t[2] + h;
    const double rocker[3] = {0.0, ROKCOM.ROKACC, 0.0};
    VECCRS(racc.view().from(4), t, x2);
    VECCRS(rocker, t, x3);
    VECINC(racc, x2, 3);
    VECDEC(racc, x3, 3);
  }
  if (level >= 3) {
    trace_text(" RELATIVE ACC(R.PIN AXIS)-JACKET WRT BARGE");
    trace_ints(" NRPIN ", {LGECOM.NRPIN});
    trace_ints(" N     ", {k});
    trace_values(" RPST  ", LGECOM.RPST.column(k), 3);
    trace_values(" ASPEC ", STPCOM.ASPEC);
    trace_values(" X1    ", t, 3);
    trace_values(" X2    ", x2, 3);
    trace_values(" X3    ", x3, 3);
    trace_values(" RACC  ", racc);
  }

  // Jacket and first barge: from the pin in rocker-pin axes to the centre of
  // gravity in global axes, a = R a_pin + alpha x r + w x (w x r).
  double r_t[9];
  MATTRP(r_t, LSTCOM.RPADC, 3);
  for (int is = 1; is <= std::min(2, static_cast<int>(STSCOM.NSTRUC)); ++is) {
    const tw::DRef acc = totf.view().from(6 * is - 5);
    const tw::CRef w = STSCOM.STSVEL.column(is).from(4);
    double r[3], a[3], alpha[3], ar[3], wr[3], wwr[3];
    VECSUB(r, STSCOM.STSPOS.column(is), LSTCOM.RPAORG, 3);
    MATVEC(r_t, acc.from(4), alpha, 3);
    MATVEC(r_t, acc, a, 3);
    VECCRS(alpha, r, ar);
    VECCRS(w, r, wr);
    VECCRS(w, wr, wwr);
    VECINC(a, ar, 3);
    VECINC(a, wwr, 3);
    CPYDBL(acc, a, 3);
    CPYDBL(acc.from(4), alpha, 3);
  }
  if (level >= 2) {
    trace_values(" ACC OF JACKET AT THE CG(FRA)", totf);
    if (STSCOM.NSTRUC >= 2) trace_values(" ACC OF BARGE 1 AT THE CG(FRA)", totf.view().from(7));
    if (STSCOM.NSTRUC >= 3) trace_values(" ACC OF BARGE 2(STRAIGHT FROM SOL OF MA=P)", totf.view().from(13));
  }
}

void CPYSTA() {
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) CPYDBL(STSCOM.STSACC.column(is), SOLCOM.TOTF.view().from(6 * is - 5), 6);
}
