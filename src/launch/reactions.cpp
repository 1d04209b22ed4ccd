// Reactions of the solved launch equations: the rocker's accelerations and
// its pin reaction (CRREAC), and the support reactions of the jacket, the
// barge tracks and the first hinge (CREACT).
//
// Before CLOCSY turns them, the solved accelerations of the jacket and the
// first barge are in rocker-pin axes at the pin while the jacket rests on
// the barge; a reaction is the body's mass times its acceleration less the
// loads applied to it, M a - F, so that it is the force the support exerts.
#include <algorithm>
#include <cmath>

#include "common/eqmcom.h"
#include "common/hydcom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "launch/launch.h"
#include "launch/launch_trace.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

using tw::launch::trace_ints;
using tw::launch::trace_text;
using tw::launch::trace_values;

namespace {

constexpr int kBarge = 2;

// The reaction lines of the trace: each column of REACTF with its full
// precision, so that a reaction can be read back to round-off.
void trace_reactions(int columns) {
  for (int j = 1; j <= columns; ++j) {
    const tw::CRef r = TIMCOM.REACTF.column(j);
    tw::fmt::print(UNITCOM.NTRC, "(A,I2,1P,6E23.15)", {" REACTF", j, r(1), r(2), r(3), r(4), r(5), r(6)});
  }
}

// The rocker pin's acceleration after separation: the barge's solved motion
// (global, at its centre) carried to the pin, in rocker-pin axes.
void pin_acceleration_of_barge(double x6[6]) {
  const tw::CRef acc = SOLCOM.TOTF.view().from(7);
  const tw::CRef w = STSCOM.STSVEL.column(kBarge).from(4);
  double r[3], ar[3], wr[3], wwr[3], a[3];
  VECSUB(r, LSTCOM.RPAORG, STSCOM.STSPOS.column(kBarge), 3);
  VECCRS(acc.from(4), r, ar);
  VECCRS(w, r, wr);
  VECCRS(w, wr, wwr);
  VECADD(a, acc, ar, 3);
  VECINC(a, wwr, 3);
  MATVEC(LSTCOM.RPADC, a, x6, 3);
  MATVEC(LSTCOM.RPADC, acc.from(4), x6 + 3, 3);
}

}  // namespace

void CRREAC() {
  const int level = tw::trace_level("CRREAC  ");
  if (level >= 1) {
    tw::launch::trace_name("CRREAC  ");
    trace_text(" NCNPT NCONST");
    trace_ints("", {TIMCOM.NCNPT, ROKCOM.NCONST});
  }
  STFWRK.RREACT.fill(0.0);
  ROKCOM.ACCRP.fill(0.0);
  if (ROKCOM.NROKIN == 0) return;

  // 3. The pin's acceleration X6 in rocker-pin axes: with the barge in
  // contact its solved value, the rocker pitching with the jacket in full
  // contact while it does not turn by itself.
  double x6[6];
  if (TIMCOM.NCNPT == 0) {
    pin_acceleration_of_barge(x6);
  } else {
    CPYDBL(x6, SOLCOM.TOTF.view().from(7), 6);
    if (ROKCOM.LINCON == 0 && ROKCOM.NROKIN == 1) x6[4] = SOLCOM.TOTF(5);
  }
  if (level >= 3) {
    for (int is = 1; is <= STSCOM.NSTRUC; ++is) trace_values(" TOTF  ", SOLCOM.TOTF.view().from(6 * is - 5));
    trace_values(" X6 ACC", x6);
  }

  // 4. The rocker's angular acceleration, its own variable m when it turns
  // by itself, relative to the barge's pitch; at a limit it rests or turns
  // with the barge.
  const int m = 6 * (STSCOM.NSTRUC + ROKCOM.NCONST) + 1;
  const double own = m <= EqmCom::MAXEQN ? EQMCOM.EQMRHS(m) : 0.0;
  const bool turns = ROKCOM.NROKIN >= 2;
  if (TRVCOM.ITRVON == 0) {
    if (turns) {
      ROKCOM.ROKACC = own - x6[4];
      x6[4] = own;
    }
  } else {
    if (turns && TRVCOM.ITRVSP == 0) ROKCOM.ROKACC = own - x6[4];
    const bool at_limit = TRVCOM.ITRVUP == 1;
    if (at_limit) {
      if (TRVCOM.ITRVLO == 1) {
        ROKCOM.ROKROT = ROKCOM.ROKVEL = ROKCOM.ROKACC = 0.0;
        if (LSTCOM.NBACK == 1) TRVCOM.TRVACC = 0.0;
      } else {
        ROKCOM.ROKROT = TRVCOM.RKANGS;
        ROKCOM.ROKVEL = STSCOM.STSVEL(5, kBarge);
        ROKCOM.ROKACC = STSCOM.STSACC(5, kBarge);
        if (LSTCOM.NBACK == 1) TRVCOM.TRVACC = ROKCOM.ROKACC;
      }
    }
    if (turns) x6[4] = own;
    if (at_limit) x6[4] = ROKCOM.ROKACC;
  }

  // 5. The pin reaction from the rocker's mass and loads at the pin as the
  // summation left them (before the friction rows).
  auto& rr = STFWRK.RREACT;
  MATVEC(STFWRK.RKMASC, x6, rr, 6);
  VECDEC(rr, STFWRK.RKLODC, 6);

  // 6. The rocker's acceleration at its centre, global axes.
  double adct[9], a[3], alpha[3], d[3], ad[3], wd[3], wwd[3];
  MATTRP(adct, LSTCOM.RPADC, 3);
  MATVEC(adct, x6, a, 3);
  MATVEC(adct, x6 + 3, alpha, 3);
  VECSUB(d, ROKCOM.POSNRP, LSTCOM.RPAORG, 3);
  const tw::CRef w = ROKCOM.VELRP.view().from(4);
  VECCRS(alpha, d, ad);
  VECCRS(w, d, wd);
  VECCRS(w, wd, wwd);
  VECINC(a, ad, 3);
  VECINC(a, wwd, 3);
  CPYDBL(ROKCOM.ACCRP, a, 3);
  CPYDBL(ROKCOM.ACCRP.view().from(4), alpha, 3);

  if (level >= 2) {
    trace_values(" EQMRHS", EQMCOM.EQMRHS, std::min(6, m));
    trace_values(" ROKACC", &ROKCOM.ROKACC, 1);
    trace_values(" RREACT", rr);
    trace_values(" ACCRP ", ROKCOM.ACCRP);
  }
}

namespace tw::launch {

TrackLoads split_track_load(double fz, double mx, double fy, double h, double width, int iroll) {
  TrackLoads t;
  if (iroll >= 1) {
    // Rolling on one edge: the track that stays down carries everything.
    (iroll == 1 ? t.negative_y : t.positive_y) = fz;
    return t;
  }
  // The moment about the track line, shared as a couple across the width.
  const double m = (mx + h * fy) / width;
  const double e1 = fz / 2.0 + m, e2 = fz / 2.0 - m;
  if (e1 <= 0.0 && e2 <= 0.0) {
    t.negative_y = e2;
    t.positive_y = e1;
  } else if (e2 <= 0.0) {
    t.negative_y = std::min(e1 + e2, 0.0);
  } else {
    t.positive_y = std::min(e1 + e2, 0.0);
  }
  return t;
}

}  // namespace tw::launch

void CREACT() {
  const int level = tw::trace_level("CREACT  ");
  if (level >= 1) {
    tw::launch::trace_name("CREACT  ");
    trace_text(" NCNPT NCONST NWINCH");
    trace_ints("", {TIMCOM.NCNPT, ROKCOM.NCONST, LGECOM.NWINCH});
  }
  auto& r = TIMCOM.REACTF;
  auto& totf = SOLCOM.TOTF;
  r.fill(0.0);

  // 3. Jacket and barge: mass times acceleration less the loads applied.
  const tw::MatRef<const double> mcp(HYDCOM.STRMCP, 18);
  if (TIMCOM.NCNPT == 1) {
    for (int i = 1; i <= 6; ++i) {
      double rj = 0.0, rb = 0.0;
      for (int j = 1; j <= 6; ++j) {
        rj = rj + mcp(i, j) * totf(j);
        rb = rb + mcp(6 + i, j) * totf(6 + j);
      }
      r(i, 1) = rj - totf(18 + i);
      r(i, 2) = rb - totf(24 + i);
    }
  }
  // 4. The rocker's pin reaction on the barge; a hinge takes the jacket's.
  if (ROKCOM.NROKIN > 0)
    for (int i = 1; i <= 6; ++i) r(i, 2) = r(i, 2) + STFWRK.RREACT(i);
  if (ROKCOM.NCONST > 0)
    for (int i = 1; i <= 6; ++i) r(i, 2) = -r(i, 1);
  if (level >= 3) {
    trace_text(" RAW REACTIONS");
    trace_values(" RREACT", STFWRK.RREACT);
    trace_values(" REACTF", r.column(1));
    trace_values(" REACTF", r.column(2));
  }

  // 5. The surge reaction the winch line carries, by the winch state.
  switch (LGECOM.NWINCH) {
    case 1: r(1, 2) = -LGECOM.WNCHF; break;
    case 0: r(1, 2) = 0.0; break;
    case -1: r(1, 2) = r(1, 2) + LGECOM.FRDYN * r(3, 2); break;
    case -2: r(1, 2) = STPCOM.NR(4) + STPCOM.NR(5) == 2 ? -LGECOM.WNCHF : 0.0; break;
    default: break;
  }

  // 6. The barge column becomes the track loads: line force, the loads on
  // the tracks at negative and positive y (compression negative), the pitch
  // moment of the line force about the pin.
  const int k = std::max(LGECOM.NRPIN, 1);
  const double h = LGECOM.RPST(1, k);
  const double mx = r(4, 2), fy = r(2, 2);
  r(4, 2) = 0.0;
  r(6, 2) = 0.0;
  r(5, 2) = r(1, 2) * h;
  const tw::launch::TrackLoads t = tw::launch::split_track_load(r(3, 2), mx, fy, h, LGECOM.TRKWID, LGECOM.IROLL);
  r(2, 2) = t.negative_y;
  r(3, 2) = t.positive_y;

  if (level >= 3 && ROKCOM.LINCON != 0) {
    // The moment of the jacket's reactions about the line contact point.
    double rel[3], p[3], f[3], mom[3], tot[3];
    VECSUB(rel, LGECOM.JTPOS, LSTCOM.RPAORG, 3);
    MATVEC(LSTCOM.RPADC, rel, p, 3);
    for (int i = 1; i <= 3; ++i) f[i - 1] = r(i, 1);
    VECCRS(f, p, mom);
    for (int i = 1; i <= 3; ++i) tot[i - 1] = r(3 + i, 1) + mom[i - 1];
    trace_text(" MOMENT AT LINE CONTACT POINT");
    trace_values(" X1-REL PN OF PIN  ", p, 3);
    trace_values(" X2-MOM ABOUT CN/PT", mom, 3);
    trace_values(" X3-TOTAL MOMENT   ", tot, 3);
  }

  // 7. The first hinge's reactions: its variables follow the structures'.
  if (ROKCOM.NCONST > 0)
    for (int i = 1; i <= 6; ++i) r(i, 3) = EQMCOM.EQMRHS(6 * STSCOM.NSTRUC + i);
  if (level >= 2) trace_reactions(3);
}
