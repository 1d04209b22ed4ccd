// Structure positioning of the FLOAT analysis: a stored position set, the
// step of an increment, and the movement of an iteration.
//
// The angles are those of ROTMAT (global-to-local T = transpose of
// Rz Ry Rx); a structure's axes are the rows of T.  Every routine that turns
// a structure forms T first and takes the angles from it with ANGXY2, so that
// a pitch beyond 90 degrees stays on the branch that keeps the matrix.
#include <string>

#include "common/anlcom.h"
#include "common/fltcom.h"
#include "common/stscom.h"
#include "float/equilibrium.h"
#include "launch/launch_trace.h"
#include "launch/structure_axes.h"
#include "main/utilities.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

using tw::launch::trace_ints;
using tw::launch::trace_name;
using tw::launch::trace_values;

namespace {

/// The axes of structure IS := the rows of the global-to-local matrix T.
void set_axes_from(int is, const double t[9]) {
  double q[9];
  MATTRP(q, t, 3);
  tw::launch::set_tmat(is, q);
}

/// T := the global-to-local matrix of structure IS, its axes as rows.
void axes_as_rows(int is, double t[9]) {
  double q[9];
  tw::launch::get_tmat(is, q);
  MATTRP(t, q, 3);
}

/// Axes of structure IS from its angles.
void axes_from_angles(int is) {
  double t[9];
  ROTMAT(STSCOM.STSPOS.column(is).from(4), t);
  set_axes_from(is, t);
}

void trace_axes(int is) {
  double q[9];
  tw::launch::get_tmat(is, q);
  trace_values(" XREF  ", q, 3);
  trace_values(" YREF  ", q + 3, 3);
  trace_values(" ZREF  ", q + 6, 3);
}

void trace_matrix(const char* label, const double t[9]) {
  const std::string under(7, ' ');
  for (int i = 0; i < 3; ++i) {
    const double row[3] = {t[i], t[i + 3], t[i + 6]};
    trace_values(i == 0 ? std::string(label) : under, row, 3);
  }
}

/// Structure IS turned to T = G R, G a global-to-local matrix and R that of
/// a rotation about global axes after it: its angles from T by ANGXY2, its
/// axes the rows of T.  At trace level 3 the two matrices are written.
void turn_to(int is, const double g[9], const double r[9], const char* glabel, const char* rlabel, int lev) {
  double t[9];
  MATMUL(g, r, t, 3);
  ANGXY2(STSCOM.STSPOS.column(is).from(4), t);
  set_axes_from(is, t);
  if (lev >= 3) {
    trace_matrix(glabel, g);
    trace_matrix(rlabel, r);
  }
}

}  // namespace

namespace tw::flt {

void rebuild_axes() {
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) axes_from_angles(is);
}

}  // namespace tw::flt

void RESETP(int IAPOS, const tw::Arr3<double>& TABLE) {
  const int lev = tw::trace_level("RESETP  ");
  if (lev >= 1) {
    trace_name("RESETP  ");
    trace_ints(" IAPOS ", {IAPOS});
  }
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    for (int i = 1; i <= 6; ++i) STSCOM.STSPOS(i, is) = TABLE(i, is, IAPOS);
    axes_from_angles(is);
    if (lev >= 2) {
      trace_values(" POSN  ", STSCOM.STSPOS.column(is));
      trace_axes(is);
    }
  }
}

void ROTTRA(int IANAL, int I) {
  const int k = ANLCOM.NADEFS(2, IANAL);
  const int lev = tw::trace_level("ROTTRA  ");
  if (lev >= 1) {
    trace_name("ROTTRA  ");
    trace_ints(" IANAL ", {IANAL, I});
    trace_ints(" NADEFS", {ANLCOM.NADEFS(1, IANAL), k, ANLCOM.NADEFS(3, IANAL), ANLCOM.NADEFS(4, IANAL),
                           ANLCOM.NADEFS(5, IANAL), ANLCOM.NADEFS(6, IANAL)});
  }
  // Kind 1 steps nothing; a freedom outside 1-6 has no axis to step.
  if (k < 1 || k > 6) return;
  const int n = I - 1 + ANLCOM.NADEFS(7, IANAL);
  const double step = ANLCOM.ANLINC(IANAL) * n;

  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    const tw::Vec1<double> posn = STSCOM.STSPOS.column(is);
    const tw::Vec1<double> base = FLTCOM.STPOSB.column(is);
    if (I == 1) CPYDBL(base, posn, 6);
    if (k <= 3) {
      // A translation from the base; angles and axes stay.
      CPYDBL(posn, base, 3);
      posn(k) = posn(k) + step;
    } else {
      // A rotation about global axis k - 3 after the base orientation:
      // T = T0 T1 is the transpose of R1 R0.  The translation stays where
      // the last increment left it.
      double t0[9], t1[9];
      double a[3] = {0.0, 0.0, 0.0};
      a[k - 4] = step;
      ROTMAT(base.from(4), t0);
      ROTMAT(a, t1);
      turn_to(is, t0, t1, " T0    ", " T1    ", lev);
    }
    if (lev >= 2) {
      trace_values(" STPOSB", base);
      trace_values(" POSN  ", posn);
      trace_axes(is);
    }
  }
}

void MOVEST() {
  const int lev = tw::trace_level("MOVEST  ");
  if (lev >= 1) trace_name("MOVEST  ");
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    const tw::Vec1<double> posn = STSCOM.STSPOS.column(is);
    const tw::Vec1<double> delta = FLTCOM.DELTAM.column(is);
    if (lev >= 2) {
      trace_values(" POSN B", posn);
      trace_values(" DELTAM", delta);
    }
    VECINC(posn, delta, 6);
    // The rotation vector turns the structure about global axes after its
    // present orientation: T = G R is the transpose of R(delta) Q.
    double r[9], g[9];
    ROTVEC(delta.from(4), r);
    axes_as_rows(is, g);
    turn_to(is, g, r, " G     ", " ROTVEC", lev);
    if (lev >= 2) {
      trace_values(" POSN A", posn);
      trace_axes(is);
    }
  }
}
