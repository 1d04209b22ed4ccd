// The equations of motion of a launch pass: assembly from the structure
// equations, and the solved accelerations turned into the structures' motion.
//
// Variables 1 .. 6 NSTRUC are the structures' accelerations in the axes that
// the force summation handed on: global at the centre of gravity, or for the
// jacket and the first barge while the jacket rests on the barge, rocker-pin
// axes at the active pin.
#include <algorithm>
#include <span>
#include <string_view>

#include "common/eqmcom.h"
#include "common/eqmwrk.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "launch/launch.h"
#include "launch/launch_trace.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

using tw::launch::trace_ints;
using tw::launch::trace_system;
using tw::launch::trace_text;
using tw::launch::trace_values;

namespace {

constexpr int kBarge = 2;  ///< the first barge, on which the rocker and the jacket ride

/// The 6 x 6 transfer T of the rocker's row after separation: R = RPADC^T
/// in both diagonal blocks, S^T R below them (S w = w x r, r the pin from
/// the barge's centre), 0 above.
void separated_transfer(const double r[3], double t[36]) {
  double rt[9], s[9], st[9], str[9];
  MATTRP(rt, LSTCOM.RPADC, 3);
  VECSKW(r, s);
  MATTRP(st, s, 3);
  MATMUL(st, rt, str, 3);
  for (double& v : std::span(t, 36)) v = 0.0;
  PTBLK3(t, rt, 1, 1);
  PTBLK3(t, rt, 2, 2);
  PTBLK3(t, str, 2, 1);
}

/// The rocker's own equation in row and column M: its pitch about the pin
/// coupled to the first barge's freedoms (7..12).
void rocker_equation(int m, int level) {
  double centrifugal = 0.0;  // the pin's centripetal part of the rocker's load (after separation)
  auto& a = EQMCOM.EQMLHS;
  auto& rhs = EQMCOM.EQMRHS;
  const auto& k = STFWRK.RKMASS;
  if (TIMCOM.NCNPT == 0) {
    // Separated: the pin rides on the barge, whose accelerations are global
    // at its centre; the barge's rotation adds the pin's centripetal part.
    double r[3], t[36], row[6], col[6], u[6], w[6], q6[6] = {0, 0, 0, 0, 0, 0}, wr[3];
    VECSUB(r, LSTCOM.RPAORG, STSCOM.STSPOS.column(kBarge), 3);
    separated_transfer(r, t);
    for (int j = 1; j <= 6; ++j) {
      row[j - 1] = k(5, j);
      col[j - 1] = k(j, 5);
    }
    row[4] = col[4] = 0.0;
    MATVEC(t, row, u, 6);
    MATVEC(t, col, w, 6);
    const tw::CRef wb = STSCOM.STSVEL.column(kBarge).from(4);
    VECCRS(wb, r, wr);
    VECCRS(wb, wr, q6);
    MATVEC(t, q6, STFWRK.RKACEN, 6);
    VECDOT(u, q6, centrifugal, 3);
    const double uq = centrifugal;
    for (int j = 1; j <= 6; ++j) {
      a(m, 6 + j) = u[j - 1];
      a(6 + j, m) = w[j - 1];
    }
    a(m, m) = k(5, 5);
    rhs(m) = STFWRK.RKLOAD(5) - uq;
  } else {
    // In contact: the rocker rides on the barge in rocker-pin axes, its own
    // pitch in place of the barge's; then the support coupling.
    for (int j : {1, 2, 3, 4, 6}) {
      a(m, 6 + j) = k(5, j);
      a(6 + j, m) = k(j, 5);
    }
    a(m, m) = k(5, 5);
    rhs(m) = STFWRK.RKLOAD(5);
    const auto& c = EQMWRK.RKCPL;
    for (int j = 1; j <= 12; ++j) {
      a(m, j) = a(m, j) + c(13, j);
      a(j, m) = a(j, m) + c(j, 13);
    }
    a(m, m) = a(m, m) + c(13, 13);
    rhs(m) = rhs(m) + EQMWRK.RPRHS;
  }
  if (level >= 5) {
    trace_text(" ADDITIONAL EQUATION/COUPLING FOR ROCKER");
    double row[12], col[12];
    for (int j = 1; j <= 12; ++j) {
      row[j - 1] = a(m, j);
      col[j - 1] = a(j, m);
    }
    for (int h = 0; h < 12; h += 6) trace_values(" ROW ", row + h, 6);
    for (int h = 0; h < 12; h += 6) trace_values(" COL ", col + h, 6);
    trace_values(" DIAG", &a(m, m), 1);
    trace_values(" RHS ", &rhs(m), 1);
    trace_values(" RTOT", &STFWRK.RKLOAD(5), 1);
    trace_values(" CFRH", &centrifugal, 1);
  }
}

/// The axes matrix A of hinge I (rows the hinge axes, global components).
void hinge_axes(int i, double axes[9]) {
  MATUNI(axes, 3);
  const int type = ROKCOM.IHTYPE(i);
  if (type != 1 && type != 2) return;
  double e[2][3];
  for (int j = 1; j <= 2; ++j) {
    const int is = ROKCOM.ihnode(1, j, i);
    double p[2][3];
    for (int q = 0; q < 2; ++q) {
      double x = 0.0, y = 0.0, z = 0.0;
      NODEPN(ROKCOM.ihnode(2 + q, j, i), is, x, y, z);
      p[q][0] = x;
      p[q][1] = y;
      p[q][2] = z;
    }
    VECSUB(e[j - 1], p[1], p[0], 3);
    VECUNI(e[j - 1]);
  }
  if (type == 2) {
    DIRCOS(e[0], axes);
    return;
  }
  double n[3];
  VECCRS(e[0], e[1], n);
  for (int c = 0; c < 3; ++c) {
    axes[3 * c] = e[0][c];
    axes[3 * c + 1] = e[1][c];
    axes[3 * c + 2] = n[c];
  }
}

/// The six equations of hinge I, its reactions the variables BASE + 1 .. + 6
/// (three forces, three moments along the hinge axes).
void hinge_equations(int i, int base) {
  auto& a = EQMCOM.EQMLHS;
  auto& rhs = EQMCOM.EQMRHS;
  const int type = std::clamp(static_cast<int>(ROKCOM.IHTYPE(i)), 0, 3);
  const bool contact = TIMCOM.NCNPT != 0;
  double axes[9];
  hinge_axes(i, axes);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) ROKCOM.HNGTRN(r, c, i) = axes[c - 1 + 3 * (r - 1)];
  // A' = A RPADC^T: the hinge axes from rocker-pin axes, for the first barge in contact.
  double rt[9], axes_pin[9];
  MATTRP(rt, LSTCOM.RPADC, 3);
  MATMUL(axes, rt, axes_pin, 3);

  // A released rotation carries no moment: its reaction is 0.
  const int released = 3 - type;
  for (int k = 1; k <= released; ++k) a(base + 3 + k, base + 3 + k) = 1.0;

  for (int j = 1; j <= 2; ++j) {
    const int is = ROKCOM.ihnode(1, j, i);
    if (is < 1 || is > StsCom::MAXSTR) continue;  // the fixed world has no equations
    const double s = j == 1 ? 1.0 : -1.0;
    double x = 0.0, y = 0.0, z = 0.0;
    NODEPN(ROKCOM.ihnode(2, j, i), is, x, y, z);
    const double p[3] = {x, y, z};
    double r[3], w[3];
    const double* ax = axes;
    CPYDBL(w, STSCOM.STSVEL.column(is).from(4), 3);
    if (contact && is == kBarge) {
      // Rocker-pin axes at the pin: the lever from the pin, the rate in those axes.
      double d[3];
      VECSUB(d, p, LSTCOM.RPAORG, 3);
      MATVEC(LSTCOM.RPADC, d, r, 3);
      MATVEC(LSTCOM.RPADC, STSCOM.STSVEL.column(is).from(4), w, 3);
      ax = axes_pin;
    } else if (contact && is == 1) {
      CPYDBL(r, p, 3);
    } else {
      VECSUB(r, p, STSCOM.STSPOS.column(is), 3);
    }
    // A S gives the point's acceleration a + alpha x r in hinge axes (S w = w x r).
    double skew[9], as[9], moment[9];
    VECSKW(r, skew);
    MATMUL(ax, skew, as, 3);
    CPYDBL(moment, ax, 9);
    for (int k = 1; k <= released; ++k)
      for (int c = 0; c < 3; ++c) moment[k - 1 + 3 * c] = 0.0;
    const int row0 = 6 * (is - 1);
    for (int q = 1; q <= 3; ++q) {
      for (int c = 1; c <= 3; ++c) {
        const double f = s * ax[q - 1 + 3 * (c - 1)];       // A(q, c)
        const double fm = s * as[q - 1 + 3 * (c - 1)];      // (A S)(q, c)
        const double mm = s * moment[q - 1 + 3 * (c - 1)];  // A(q, c), released rows cleared
        a(row0 + c, base + q) = a(row0 + c, base + q) + f;
        a(base + q, row0 + c) = a(base + q, row0 + c) + f;
        a(row0 + 3 + c, base + q) = a(row0 + 3 + c, base + q) + fm;
        a(base + q, row0 + 3 + c) = a(base + q, row0 + 3 + c) + fm;
        a(row0 + 3 + c, base + 3 + q) = a(row0 + 3 + c, base + 3 + q) + mm;
        a(base + 3 + q, row0 + 3 + c) = a(base + 3 + q, row0 + 3 + c) + mm;
      }
    }
    // Friction of the barge track while the jacket slides on it.
    if (contact && is == kBarge && (STPCOM.NR(1) == 0 || LGECOM.NWINCH == -1)) {
      const int k = std::max(LGECOM.NRPIN, 1);
      const bool pitch = ROKCOM.LINCON != 0 && ROKCOM.NROKIN != 2;
      for (int c = base + 1; c <= base + 6; ++c) {
        a(row0 + 1, c) = a(row0 + 1, c) + LGECOM.FRDYN * a(row0 + 3, c);
        if (pitch) a(row0 + 5, c) = a(row0 + 5, c) + LGECOM.RPST(1, k) * LGECOM.FRDYN * a(row0 + 3, c);
      }
    }
    // The centripetal part of the hinge point's acceleration.
    double wr[3], wwr[3], cen[3];
    VECCRS(w, r, wr);
    VECCRS(w, wr, wwr);
    MATVEC(ax, wwr, cen, 3);
    for (int q = 1; q <= 3; ++q) rhs(base + q) = rhs(base + q) - s * cen[q - 1];
  }
}

}  // namespace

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
  const int nconst = ROKCOM.NCONST;
  const bool rocker = ROKCOM.NROKIN >= 2;
  NEQ = 6 * (STSCOM.NSTRUC + nconst) + (rocker ? 1 : 0);
  if (level >= 5) trace_system(" EQN OF MOTION BEFORE APP OF HINGE B.C.", EQMCOM.EQMLHS, EqmCom::MAXEQN, EQMCOM.EQMRHS, n);
  // Three structures, hinges and a turning rocker can ask for more
  // equations than the system holds: nothing is written past it.
  if (NEQ > EqmCom::MAXEQN) {
    MSGSYA(16, NEQ, 0, 0, 0.0);
    NEQ = 0;
    return;
  }

  if (rocker) {
    if (level >= 3) {
      trace_text(" ADDING FULL ROCKER EQUATION");
      trace_ints(" LINCON", {ROKCOM.LINCON});
      trace_ints(" NROKIN", {ROKCOM.NROKIN});
    }
    rocker_equation(NEQ, level);
  }
  if (nconst > 0) {
    for (int r = n + 1; r <= std::min(n + 6 * nconst, static_cast<int>(EqmCom::MAXEQN)); ++r) EQMCOM.EQMRHS(r) = 0.0;
    for (int i = 1; i <= nconst; ++i) hinge_equations(i, 6 * (STSCOM.NSTRUC + i - 1));
  }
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
