// The support conditions of the jacket on the barge: the uncoupled
// equations of the jacket (variables 1-6) and the first barge (7-12) become
// the equations of the supported pair.
//
// While the jacket rests on the barge both are written in rocker-pin axes
// at the pin RPAORG.  A condition a_J . g_J - a_B . g_B = c on a held
// relative freedom is applied by elimination: the support force acts on the
// jacket's row of the freedom and, opposite, on the barge's, so adding the
// jacket's row to the barge's (with the condition's factors) removes it;
// substituting the jacket's acceleration by the condition adds its column to
// the others and moves its known part c to the right-hand sides; the
// jacket's row then becomes the condition itself.  A rocker that turns with
// the jacket (NROKIN 2) has its rotation as a further variable, whose row
// and column (RKCPL row and column 13, right-hand side RPRHS) take part.
#include <algorithm>
#include <initializer_list>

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
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "launch/launch.h"
#include "launch/launch_trace.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

namespace {

using tw::launch::trace_text;
using tw::launch::trace_values;

constexpr int kPair = 12;   ///< the jacket's and the first barge's variables
constexpr int kAll = 18;    ///< with the second barge's
constexpr int kRocker = 13; ///< the rocker rotation in RKCPL

// The structure equations with the rocker's row and column, as far as the
// rocker rotation is a variable.
struct Equations {
  tw::Mat1<double>& a = EQMCOM.STRLHS;
  tw::Arr1<double>& f = SOLCOM.TOTF;
  tw::Mat1<double>& cp = EQMWRK.RKCPL;
  double& rprhs = EQMWRK.RPRHS;
  bool rocker = false;  ///< the rocker rotation takes part

  // Row TO += S row FROM over columns 1..N and the right-hand side.
  void add_row(int to, double s, int from, int n = kPair) {
    for (int c = 1; c <= n; ++c) a(to, c) = a(to, c) + s * a(from, c);
    f(to) = f(to) + s * f(from);
    if (rocker) cp(to, kRocker) = cp(to, kRocker) + s * cp(from, kRocker);
  }
  // Column TO += S column FROM over rows 1..N.
  void add_column(int to, double s, int from, int n = kPair) {
    for (int r = 1; r <= n; ++r) a(r, to) = a(r, to) + s * a(r, from);
    if (rocker) cp(kRocker, to) = cp(kRocker, to) + s * cp(kRocker, from);
  }
  // The rocker row -= S row FROM, and the rocker column -= S column FROM.
  void rocker_row_less(double s, int from) {
    for (int c = 1; c <= kPair; ++c) cp(kRocker, c) = cp(kRocker, c) - s * a(from, c);
    cp(kRocker, kRocker) = cp(kRocker, kRocker) - s * cp(from, kRocker);
    rprhs = rprhs - s * f(from);
  }
  void rocker_column_less(double s, int from) {
    for (int r = 1; r <= kPair; ++r) cp(r, kRocker) = cp(r, kRocker) - s * a(r, from);
    cp(kRocker, kRocker) = cp(kRocker, kRocker) - s * cp(kRocker, from);
  }
  // The known part C of variable D moved to the right-hand sides of rows 1..N.
  void move_known(int d, double c, int n = kPair) {
    for (int r = 1; r <= n; ++r) f(r) = f(r) - a(r, d) * c;
    if (rocker) rprhs = rprhs - cp(kRocker, d) * c;
  }
  // Row and column D cleared (with their rocker entries).
  void clear(int d) {
    for (int k = 1; k <= kAll; ++k) a(d, k) = a(k, d) = 0.0;
    if (rocker) cp(d, kRocker) = cp(kRocker, d) = 0.0;
  }
};

// One term s x_k of a condition x_d = c + sum of s x_k: K a structure
// variable (1..18), or kRotation for the rocker's rotation.
constexpr int kRotation = 0;
struct Term {
  int var;
  double s;
};

// The condition on the jacket's variable D: the support force eliminated
// from the rows of the terms (they carry it with the opposite factors), the
// variable substituted in their columns (rows and columns 1..N), its known
// part moved to the right-hand sides, and row D made the condition.
void apply_condition(Equations& e, int d, std::initializer_list<Term> terms, double c, int n) {
  for (const Term& t : terms) {
    if (t.var == kRotation)
      e.rocker_row_less(-t.s, d);
    else
      e.add_row(t.var, t.s, d, n);
  }
  for (const Term& t : terms) {
    if (t.var == kRotation)
      e.rocker_column_less(-t.s, d);
    else
      e.add_column(t.var, t.s, d, n);
  }
  e.move_known(d, c, n);
  e.clear(d);
  e.a(d, d) = 1.0;
  for (const Term& t : terms) {
    if (t.var == kRotation)
      e.cp(d, kRocker) = -t.s;
    else
      e.a(d, t.var) = -t.s;
  }
  e.f(d) = c;
}

// The rocker's inertia: in contact it translates, rolls and yaws with the
// barge; its pitch follows the jacket in full contact and the barge in line
// contact while it does not turn by itself, and is its own equation when it
// does (NROKIN 2).
void attach_rocker(Equations& e) {
  const auto& m = STFWRK.RKMASS;
  const auto& load = STFWRK.RKLOAD;
  const bool own = ROKCOM.NROKIN == 2;
  const int pitch = ROKCOM.LINCON == 0 ? 5 : 11;
  for (int i = 1; i <= 6; ++i) {
    int r = 6 + i;
    if (i == 5) {
      if (own) continue;
      r = pitch;
    }
    for (int j = 1; j <= 4; ++j) e.a(r, 6 + j) = e.a(r, 6 + j) + m(i, j);
    e.a(r, 12) = e.a(r, 12) + m(i, 6);
    if (!own) e.a(r, pitch) = e.a(r, pitch) + m(i, 5);
    e.f(r) = e.f(r) + load(i);
  }
}

// Velocity of the point of structure IS at the pin and its angular
// velocity, in rocker-pin axes.
void pin_point_velocity(int is, double v[3], double w[3]) {
  const tw::CRef vel = STSCOM.STSVEL.column(is);
  double r[3], wr[3], vg[3];
  VECSUB(r, LSTCOM.RPAORG, STSCOM.STSPOS.column(is), 3);
  VECCRS(vel.from(4), r, wr);
  VECADD(vg, vel, wr, 3);
  MATVEC(LSTCOM.RPADC, vg, v, 3);
  MATVEC(LSTCOM.RPADC, vel.from(4), w, 3);
}

// The rocker's coupling row and column as the trace shows them.
void trace_coupling() {
  const auto& cp = EQMWRK.RKCPL;
  trace_text(" ROCKER ROT-BARGE/JACKET COUPLING");
  double row[kPair], col[kPair];
  for (int k = 1; k <= kPair; ++k) {
    row[k - 1] = cp(kRocker, k);
    col[k - 1] = cp(k, kRocker);
  }
  trace_text(" ROW   ");
  trace_values(" LHSRPJ", row);
  trace_values(" LHSRPB", row + 6);
  trace_text(" COL   ");
  trace_values(" LHSRPJ", col);
  trace_values(" LHSRPB", col + 6);
  const double diag = cp(kRocker, kRocker);
  trace_values(" DIAG  ", &diag, 1);
  trace_values(" RPRHS ", &EQMWRK.RPRHS, 1);
}

}  // namespace

void APPBC() {
  const int level = tw::trace_level("APPBC   ");
  const int u = UNITCOM.NTRC;
  const int n = 6 * STSCOM.NSTRUC;
  if (level >= 1) {
    tw::launch::trace_name("APPBC   ");
    tw::launch::trace_text(" LINCON NROKIN NCNPT NRPIN");
    tw::fmt::print(u, "(4I7)", {ROKCOM.LINCON, ROKCOM.NROKIN, TIMCOM.NCNPT, LGECOM.NRPIN});
  }
  if (level >= 5)
    tw::launch::trace_system(" EQN OF MOTION BEFORE APP OF ROCKER B.C.", EQMCOM.STRLHS, kAll, SOLCOM.TOTF, n, " RHS");

  Equations e;
  e.rocker = ROKCOM.NROKIN == 2;

  // 2. After separation the rocker travels with the barge, at its centre.
  if (TIMCOM.NCNPT == 0) {
    for (int j = 1; j <= 6; ++j) {
      for (int i = 1; i <= 6; ++i) e.a(6 + i, 6 + j) = e.a(6 + i, 6 + j) + STFWRK.RKBMAS(i, j);
      e.f(6 + j) = e.f(6 + j) + STFWRK.RKBLOD(j);
    }
    if (level >= 5)
      tw::launch::trace_system(" EQN OF MOTION ATFER APP OF ROCKER B.C.", EQMCOM.STRLHS, kAll, SOLCOM.TOTF, n, " RHS");
    return;
  }
  attach_rocker(e);

  // 3. The jacket's and the barge's points at the pin.
  double vj[3], wj[3], vb[3], wb[3];
  pin_point_velocity(1, vj, wj);
  pin_point_velocity(2, vb, wb);

  // 4. The contact point d and the frame it moves with: above the pin at the
  // track height in full contact, at the track end along the rocker in line
  // contact, where the frame turns with the barge and the rocker.
  const int k = std::max(LGECOM.NRPIN, 1);
  const double h = LGECOM.RPST(1, k);
  double x = 0.0, we[3], wf[3];
  if (ROKCOM.LINCON == 0) {
    we[0] = wb[0];
    we[1] = wj[1];
    we[2] = wj[2];
    CPYDBL(wf, wj, 3);
  } else {
    double rel[3], p[3];
    VECSUB(rel, LGECOM.JTPOS, LSTCOM.RPAORG, 3);
    MATVEC(LSTCOM.RPADC, rel, p, 3);
    x = p[0];
    we[0] = wb[0];
    we[1] = wb[1] + ROKCOM.ROKVEL;
    we[2] = wb[2];
    CPYDBL(wf, we, 3);
  }
  const double d[3] = {x, 0.0, h};

  // 5. c = wE x (wE x d) - wJ x (wJ x d) + 2 wF x ((vJ + wJ x d) - (vB + wE x d)).
  double c[3], t1[3], t2[3], sj[3], sb[3], rel[3], cor[3];
  VECCRS(we, d, t1);
  VECCRS(we, t1, c);
  VECADD(sb, vb, t1, 3);
  VECCRS(wj, d, t1);
  VECADD(sj, vj, t1, 3);
  VECCRS(wj, t1, t2);
  VECDEC(c, t2, 3);
  VECSUB(rel, sj, sb, 3);
  VECCRS(wf, rel, cor);
  VECAXP(2.0, c, cor, 3);
  auto& aspec = STPCOM.ASPEC;
  for (int i = 1; i <= 3; ++i) aspec(i) = c[i - 1];
  for (int i = 4; i <= 6; ++i) aspec(i) = 0.0;

  // 6. Sway: a_J(2) - h alpha_J(4) - a_B(2) + h alpha_B(4) = c(2).  The
  // rocker's column holds nothing yet, and its row may keep the jacket's
  // sway: that variable stays in the system as the condition's.
  const bool rocker = e.rocker;
  e.rocker = false;
  apply_condition(e, 2, {{8, 1.0}, {4, h}, {10, -h}}, c[1], kPair);
  e.rocker = rocker;

  // 7. Heave: a_J(3) - x alpha_J(5) - a_B(3) + x alpha_B(5) = c(3), the
  // barge's pitch being the rocker's rotation when that is a variable.
  const int ill = e.rocker ? 1 : 0;
  if (level >= 3) {
    trace_text(" APPLYING Z BOUNDARY CONDITION");
    tw::fmt::print(u, "(A,I6)", {" ILL   ", ill});
    if (LGECOM.NRPIN + 2 * ill == 2) trace_text(" *SYSTEM LOGIC ERROR 1 IN APPBC*");
  }
  apply_condition(e, 3, {{5, x}, {9, 1.0}, {e.rocker ? kRotation : 11, -x}}, c[2], kPair);

  // 8. Surge, roll, pitch, yaw where held: a_J(d) - a_B(d) = c(d).
  for (int dof : {1, 4, 5, 6}) {
    if (STPCOM.NR(dof) != 1) continue;
    apply_condition(e, dof, {{dof + 6, 1.0}}, aspec(dof), kAll);
  }

  if (level >= 5) {
    tw::launch::trace_system(" EQN OF MOTION ATFER APP OF ROCKER B.C.", EQMCOM.STRLHS, kAll, SOLCOM.TOTF, n, " RHS");
    if (e.rocker) trace_coupling();
  }
}
