// The equilibrium system of the FLOAT analysis: the freedoms an analysis
// holds, the restraint vector of an equilibrium analysis, and the check that
// keeps freedoms without stiffness out of the solve.
//
// GLSTF is EQMCOM.STRLHS (leading dimension 18), TOTF the words 1-18 of
// SOLCOM.TOTF; a held freedom d has row and column d cleared, GLSTF(d, d) = 1
// and no load, so that the solve gives it no movement.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/anlcom.h"
#include "common/eqmcom.h"
#include "common/fltcom.h"
#include "common/itlcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "float/analysis_messages.h"
#include "float/equilibrium.h"
#include "launch/launch_trace.h"
#include "launch/structure_axes.h"
#include "main/utilities.h"
#include "numerics/jacobi.h"
#include "numerics/rotations.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"

using tw::launch::trace_ints;
using tw::launch::trace_name;
using tw::launch::trace_rows;
using tw::launch::trace_text;
using tw::launch::trace_values;

namespace {

constexpr int kLd = 18;  ///< leading dimension of GLSTF

double& glstf(int i, int j) { return EQMCOM.STRLHS(i, j); }
double& totf(int d) { return SOLCOM.TOTF(d); }

/// Freedom d taken out of the system of N freedoms: row and column cleared,
/// a unit diagonal, no load.
void hold_freedom(int d, int n) {
  for (int j = 1; j <= n; ++j) {
    glstf(d, j) = 0.0;
    glstf(j, d) = 0.0;
  }
  glstf(d, d) = 1.0;
  totf(d) = 0.0;
}

/// TRACE integer J (2..6) of routine NAME, 0 without a TRACE entry.
int trace_integer(std::string_view name, int j) {
  const int row = tw::trace_row(name);
  return row > 0 ? TRCCOM.ITRACE(j, row) : 0;
}

/// The N x N system in the trace: the 6 x 6 blocks of the structures, then the loads.
void trace_system(std::string_view title, int ns) {
  trace_text(title);
  for (int is = 1; is <= ns; ++is) {
    const int d0 = 6 * (is - 1);
    trace_rows(" GLSTF ", EQMCOM.STRLHS.data() + d0 + d0 * kLd, kLd);
    trace_values(" TOTF  ", SOLCOM.TOTF.data() + d0);
  }
}

/// The restraint vector RVEC (local axes of structure 1) of analysis IANAL
/// on structure 1's block: in the frame C of the vector (first axis along
/// it, second horizontal) the rotations about the vector and about the
/// third axis lose their coupling and their load, so the structure turns
/// only about the horizontal axis perpendicular to the vector.
void restraint_step(int ianal, int lev) {
  double k[36], f[6], q[9], v[3], c[9], ct[9], kp[36], fp[6];
  GTBLK6(k, EQMCOM.STRLHS, kLd, 1, 1);
  CPYDBL(f, SOLCOM.TOTF, 6);
  tw::launch::get_tmat(1, q);
  MATVEC(q, ANLCOM.ANLVEC.column(ianal), v, 3);
  DIRCOS(v, c);
  tw::flt::turn_six(c, k, kp);
  tw::flt::turn_six_load(c, f, fp);
  tw::MatRef<double> m(kp, 6);
  const double k55 = m(5, 5);
  for (int j = 1; j <= 6; ++j) {
    m(4, j) = m(j, 4) = 0.0;
    m(6, j) = m(j, 6) = 0.0;
  }
  m(4, 4) = m(6, 6) = k55;
  fp[3] = fp[5] = 0.0;
  MATTRP(ct, c, 3);
  tw::flt::turn_six(ct, kp, k);
  tw::flt::turn_six_load(ct, fp, f);
  PTBLK6(EQMCOM.STRLHS, k, kLd, 1, 1);
  CPYDBL(SOLCOM.TOTF, f, 6);
  if (lev >= 2) {
    trace_values(" RVEC  ", ANLCOM.ANLVEC.column(ianal), 3);
    trace_text(" LOCAL ROTATION AXIS");
    for (int i = 0; i < 3; ++i) {
      const double row[3] = {c[i], c[i + 3], c[i + 6]};
      trace_values("       ", row, 3);
    }
  }
}

}  // namespace

void APPFBC(int IANAL) {
  const int ns = STSCOM.NSTRUC, n = 6 * ns;
  const int kind = ANLCOM.NADEFS(1, IANAL), stepped = ANLCOM.NADEFS(2, IANAL), free_rot = ANLCOM.NADEFS(9, IANAL);
  const int lev = tw::trace_level("APPFBC  ");
  if (lev >= 1) {
    trace_name("APPFBC  ");
    trace_ints(" IANAL ", {IANAL, kind, stepped, free_rot});
  }

  // 1. The freedoms the analysis kind leaves free.
  for (int is = 1; is <= ns; ++is) {
    const tw::Vec1<int32_t> act = FLTCOM.IACTDF.column(is);
    const int32_t start[6] = {0, 0, 1, 1, 1, 0};
    for (int k = 1; k <= 6; ++k) act(k) = start[k - 1];
    if (kind == 2) {
      // Heave free; with word 9 the rotation that is not stepped too.
      if (free_rot != 1 || (stepped != 4 && stepped != 5)) {
        act(4) = act(5) = 0;
      } else {
        act(stepped) = 0;
      }
    } else if (kind == 3) {
      for (int k = 1; k <= 6; ++k) act(k) = 0;
    } else {
      for (int k = 1; k <= 6; ++k) act(k) = 1;
      if (stepped >= 1 && stepped <= 6) act(stepped) = 0;
    }
  }
  if (kind != 2 && kind != 3) {
    double len = 0.0;
    VECLEN(ANLCOM.ANLVEC.column(IANAL), len, 3);
    if (len != 0.0) {
      if (lev >= 2) trace_system(" BEFORE RESTRAINT B.C.", ns);
      // Once, on structure 1 with its own axes: what a restraint of a second
      // structure would mean is not defined.
      restraint_step(IANAL, lev);
      if (lev >= 2) trace_system(" AFTER  RESTRAINT B.C.", ns);
    }
    // A diagnostic window of the TRACE entry: only the freedoms from its
    // second to its third integer stay free.
    const int lo = trace_integer("APPFBC  ", 2), hi = trace_integer("APPFBC  ", 3);
    if (lo != 0 && hi != 0)
      for (int is = 1; is <= ns; ++is)
        for (int k = 1; k <= 6; ++k)
          if (k < lo || k > hi) FLTCOM.IACTDF(k, is) = 0;
  }

  // 3. The held freedoms out of the system.
  for (int is = 1; is <= ns; ++is)
    for (int k = 1; k <= 6; ++k)
      if (FLTCOM.IACTDF(k, is) != 1) hold_freedom(6 * (is - 1) + k, n);
  FLTCOM.NACTDF = n;
  if (lev >= 2) {
    for (int is = 1; is <= ns; ++is) {
      const tw::Vec1<int32_t> a = FLTCOM.IACTDF.column(is);
      trace_ints(" IACTDF", {a(1), a(2), a(3), a(4), a(5), a(6)});
    }
    trace_system(" AFTER FREEDOM B/CONDITIONS", ns);
  }
}

namespace {

/// The eight-character names of the freedoms in message 22.
constexpr std::array<std::string_view, 6> kDofName = {"X-SURGE ", "Y-SWAY  ", "Z-HEAVE ",
                                                      "RX-ROLL ", "RY-PITCH", "RZ-YAW  "};

/// Eigenvalues and vectors of structure 1's symmetric stiffness (its
/// load-dependent terms taken off), for the trace only.  JACOBI overwrites
/// what it is given, so it works on copies; a failure counts as a fatal error.
void eigen_diagnostics(int lev) {
  double k[36], m[36], x[36];
  int32_t act[6];
  GTBLK6(k, EQMCOM.STRLHS, kLd, 1, 1);
  VECDEC(k, FLTCOM.STFNSY.slice(1), 36);
  MATSYM(k, 6);
  MATUNI(m, 6);
  JACOBI(k, m, x, act, 6, 6, UNITCOM.NPRT, UNITCOM.NFATAL);
  if (lev < 3) return;
  trace_values(" VALUES", k);
  for (int j = 0; j < 6; ++j) trace_values(" VECTOR", x + 6 * j);
}

}  // namespace

void CHSING(int IANAL, int ITER) {
  const int ns = STSCOM.NSTRUC, n = 6 * ns;
  const int lev = tw::trace_level("CHSING  ");
  if (lev >= 1) {
    trace_name("CHSING  ");
    trace_ints(" IANAL ", {IANAL, ITER});
  }
  FLTCOM.ISING.fill(0);

  // 2. Small-stiffness limits from structure 1's weight and yaw inertia; the
  // solve reads one per freedom, so every structure gets structure 1's.
  const double factor = double(0.0005f) * PHYCOM.GRAV;
  const double smallk[6] = {factor * STSCOM.STRMAS(1),    factor * STSCOM.STRMAS(1),
                            factor * STSCOM.STRMAS(1),    factor * STSCOM.STRINR(6, 1),
                            factor * STSCOM.STRINR(6, 1), factor * STSCOM.STRINR(6, 1)};
  double small[kLd];
  for (int d = 0; d < kLd; ++d) small[d] = smallk[d % 6];

  // 3. Eigen diagnostics of structure 1.
  eigen_diagnostics(lev);

  // 4. Trial solution on copies: it flags each free freedom whose stiffness
  // is within its limit, 2 when a load above AMAXER times the limit acts on it.
  std::vector<double> a(EQMCOM.STRLHS.data(), EQMCOM.STRLHS.data() + kLd * kLd);
  double glforc[kLd] = {}, x[kLd], work[kLd];
  int32_t isingf[kLd] = {}, iperm[kLd];
  CPYDBL(glforc, SOLCOM.TOTF, n);
  SOLVES(a.data(), glforc, x, work, iperm, kLd, n, isingf, FLTCOM.IACTDF, ITLCOM.AMAXER, small);

  // 5. The flagged freedoms.
  for (int d = 1; d <= n; ++d) {
    if (isingf[d - 1] == 0) continue;
    const int is = (d - 1) / 6 + 1, k = d - 6 * (is - 1);
    FLTCOM.ISING(k, is) = 1;
    const double f = totf(d);
    hold_freedom(d, n);
    if (k == 3 && std::fabs(f) >= smallk[2]) {
      // No heave stiffness but a real load: the structure heaves by its
      // largest step towards the load, and only heaves this iteration.
      const double step = ITLCOM.AMAXMV(3, is);
      glstf(d, d) = std::fabs(f) / step;
      FLTCOM.ISING(k, is) = 0;
      for (int j = 1; j <= 6; ++j) totf(6 * (is - 1) + j) = 0.0;
      totf(d) = f;
      ANLMSG(0, 4, 0, 0, 0, step);
      TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
    } else if (k != 3 && isingf[d - 1] == 2) {
      ANLMSG(0, 22, kDofName[std::size_t(k - 1)], is, 0.0);
      TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
    }
  }
  if (lev >= 2) {
    for (int is = 1; is <= ns; ++is) {
      const int32_t* g = isingf + 6 * (is - 1);
      trace_ints(" ISINGF", {g[0], g[1], g[2], g[3], g[4], g[5]});
      const tw::Vec1<int32_t> s = FLTCOM.ISING.column(is);
      trace_ints(" ISING ", {s(1), s(2), s(3), s(4), s(5), s(6)});
    }
  }

  // 6. The yaw spring of structure 1: the yaw moment moves it by at most
  // psiL in one iteration, and a drift from the anchor is pulled back; the
  // anchor follows the structure once the drift passes 0.9 psiL.
  if (FLTCOM.ISING(6, 1) != 1 && trace_integer("CHSING  ", 3) <= 0) {
    const double psi = STSCOM.STSPOS(6, 1);
    if (ITER == 1) FLTCOM.YAWANC = psi;
    const double psil = std::max(ITLCOM.AMAXMV(6, 1), double(0.043634f));
    double dpsi = psi - FLTCOM.YAWANC;
    if (std::fabs(dpsi) > double(0.9f) * psil) {
      FLTCOM.YAWANC = psi;
      dpsi = 0.0;
    }
    const double yawstf = std::fabs(totf(6)) / psil;
    glstf(6, 6) = glstf(6, 6) + yawstf;
    const double yawfrc = -dpsi * yawstf;
    if (trace_integer("CHSING  ", 2) != 1) totf(6) = totf(6) + yawfrc;
    if (lev >= 2) {
      const double yaw[4] = {psi, dpsi, yawfrc, yawstf};
      trace_values(" YAW DYAW YAWFRC YAWSTF", yaw, 4);
    }
  }

  // 7. A negative heave stiffness slows or upsets the convergence.
  if (glstf(3, 3) <= 0.0) {
    ANLMSG(0, 5, 0, 0, 0, 0.0);
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
  }
}
