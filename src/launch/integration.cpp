// Time integration of the structures' rigid-body freedoms.
//
// Scheme 1 is a two-stage predictor/corrector: with a0 the predictor's and
// a1 the corrector's solved acceleration over a step h, the two stages give
//   v1 = v0 + h (a0 + a1)/2,   dx = h v0 + h^2 (a0/3 + a1/6),
// exact for an acceleration that changes linearly over the step.  Positions
// are not changed here: the increments go to DELU, which the orientation
// update applies (a rotation increment is a rotation vector).  Scheme 2 is a
// single stage that, under EQON, takes the energy out of a freedom whose
// acceleration changes sign, to find an equilibrium position.
#include <algorithm>
#include <cmath>

#include "common/intwrk.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "decks/options.h"
#include "launch/launch.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

// The stage flag's toggle as the integer division 1 / (NBACK + 1): 0 <-> 1.
void toggle_stage() { LSTCOM.NBACK = 1 / (LSTCOM.NBACK + 1); }

int freedom(int k, int is) { return k + 6 * (is - 1); }

// Shift of the predictor histories: the newer entry becomes the older and
// the freedom's present values the newer.
void shift_histories(int k, int is, double a) {
  const int d = freedom(k, is);
  LSTCOM.ACCHIS(1, d) = LSTCOM.ACCHIS(2, d);
  LSTCOM.ACCHIS(2, d) = a;
  LSTCOM.POSHIS(1, d) = LSTCOM.POSHIS(2, d);
  LSTCOM.POSHIS(2, d) = STSCOM.STSPOS(k, is);
  LSTCOM.VELHIS(1, d) = LSTCOM.VELHIS(2, d);
  LSTCOM.VELHIS(2, d) = STSCOM.STSVEL(k, is);
}

// The reference point of a hinged barge, in model coordinates for NODPVA
// (node 0 and the point), or the hinge node's index: the first hinge's node
// on this barge while the hinge is not rigid, else the barges' composite
// centre of gravity.
int hinge_point(int is, double p[3]) {
  if (ROKCOM.IHTYPE(1) < 3) {
    for (int side = 1; side <= 2; ++side) {
      if (ROKCOM.ihnode(1, side, 1) == is && ROKCOM.ihnode(2, side, 1) > 0) return ROKCOM.ihnode(2, side, 1);
    }
    // No node of this barge in the hinge: it moves about its own centre.
    for (int i = 1; i <= 3; ++i) p[i - 1] = STSCOM.STSREF(i, is);
    return 0;
  }
  for (int i = 1; i <= 3; ++i) p[i - 1] = ROKCOM.HNGCCG(i, is);
  return 0;
}

// A hinged barge: its motion integrated at the point P and carried rigidly
// to its centre of gravity G.  The predictor's increment is
// h Vp + h^2/2 Ap (ADTSTR keeps h Ap), the corrector's (h/3) dV with
// dV = h/2 Ap - ADTSTR/2 added to the point's velocity.
void integrate_hinged(int is, double h, bool corrector) {
  const tw::DRef acc = STSCOM.STSACC.column(is);
  const tw::DRef vel = STSCOM.STSVEL.column(is);
  CPYDBL(acc, SOLCOM.TOTF.view().from(6 * is - 5), 6);

  double p[3] = {0.0, 0.0, 0.0}, vp[6], ap[6];
  const int node = hinge_point(is, p);
  NODPVA(node, is, p, vp, ap);
  CPYDBL(vp + 3, vel.from(4), 3);
  CPYDBL(ap + 3, acc.from(4), 3);

  const tw::DRef kept = INTWRK.ADTSTR.column(is);
  double delta[6];
  if (!corrector) {
    VECSCT(h, ap, kept, 6);
    VECLCP(h, h * h / 2.0, delta, vp, ap, 6);
    VECINC(vp, kept, 6);
  } else {
    double dv[6];
    VECLCM(h / 2.0, 0.5, dv, ap, kept, 6);
    VECINC(vp, dv, 6);
    VECSCT(h / 3.0, dv, delta, 6);
  }

  // P' = P + delta; G' = P' - R (P - G), R the rotation of delta(4..6).
  double pnew[3], rot[9], d[3], dnew[3], gnew[3];
  VECADD(pnew, p, delta, 3);
  ROTVEC(delta + 3, rot);
  MATTRN(rot, 3);
  const tw::DRef g = STSCOM.STSPOS.column(is);
  VECSUB(d, p, g, 3);
  MATVEC(rot, d, dnew, 3);
  VECSUB(gnew, pnew, dnew, 3);
  const tw::DRef delu = LSTCOM.DELU.column(is);
  VECSUB(delu, gnew, g, 3);
  CPYDBL(delu.from(4), delta + 3, 3);
  double wd[3];
  VECCRS(vp + 3, dnew, wd);
  VECSUB(vel, vp, wd, 3);
  CPYDBL(vel.from(4), vp + 3, 3);
}

void scheme1(int hinge_count) {
  const double h = LSTCOM.DT(4);
  const int nstruc = STSCOM.NSTRUC;
  auto& totf = SOLCOM.TOTF;
  const bool corrector = LSTCOM.NBACK == 1;

  if (!corrector) {
    // Position-error indicator before the histories shift.
    for (int is = 1; is <= nstruc; ++is) {
      for (int k = 1; k <= 6; ++k) {
        const int d = freedom(k, is);
        const double a = totf(d);
        LSTCOM.ERRPOS(k, is) = h * h / 24.0 * (2.0 * LSTCOM.ACCHIS(2, d) - LSTCOM.ACCHIS(1, d) - a);
        shift_histories(k, is, a);
      }
    }
  } else {
    toggle_stage();
  }

  for (int is = 1; is <= nstruc; ++is) {
    if (is >= 2 && hinge_count > 0) {
      integrate_hinged(is, h, corrector);
      continue;
    }
    for (int k = 1; k <= 6; ++k) {
      const int d = freedom(k, is);
      const double a = totf(d);
      STSCOM.STSACC(k, is) = a;
      if (!corrector) {
        const double ah = a * h;
        INTWRK.ADTSTR(k, is) = ah;
        LSTCOM.DELU(k, is) = (STSCOM.STSVEL(k, is) + ah / 2.0) * h;
        STSCOM.STSVEL(k, is) = STSCOM.STSVEL(k, is) + ah;
        totf(d) = ah;
      } else {
        // (a1 - a0) h / 2 corrects the velocity, (a1 - a0) h^2 / 6 the position.
        const double c = (a * h - INTWRK.ADTSTR(k, is)) / 2.0;
        STSCOM.STSVEL(k, is) = STSCOM.STSVEL(k, is) + c;
        LSTCOM.DELU(k, is) = c * h / 3.0;
        totf(d) = c;
      }
    }
  }

  if (!corrector) {
    toggle_stage();
    return;
  }
  LSTCOM.DT(1) = LSTCOM.DT(2);
  LSTCOM.DT(2) = LSTCOM.DT(3);
  LSTCOM.DT(3) = LSTCOM.DT(4);
  LSTCOM.TIMNOW = LSTCOM.TIMNOW + LSTCOM.DT(4);
}

void scheme2() {
  const double h = LSTCOM.DT(4);
  const bool eqon = optflg(OPT_EQON) == 1;
  auto& totf = SOLCOM.TOTF;
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    for (int k = 1; k <= 6; ++k) {
      const int d = freedom(k, is);
      const double a = totf(d);
      const double a_old = LSTCOM.ACCHIS(2, d);
      const double v = STSCOM.STSVEL(k, is);
      shift_histories(k, is, a);
      LSTCOM.ERRPOS(k, is) = h * h / 6.0 * (a - a_old);
      if (!eqon || a * a_old >= 0.0) {
        STSCOM.STSACC(k, is) = a;
        const double v1 = v + a * h;
        LSTCOM.DELU(k, is) = (v + v1) * h / 2.0;
        STSCOM.STSVEL(k, is) = v1;
      } else {
        // The freedom passed its equilibrium: step back the estimated part
        // of the last increment and take its energy out.
        LSTCOM.DELU(k, is) = -a / (a - a_old) * LSTCOM.DELU(k, is);
        STSCOM.STSVEL(k, is) = 0.0;
        LSTCOM.VELHIS(2, d) = 0.0;
        LSTCOM.ACCHIS(2, d) = 0.0;
        STSCOM.STSACC(k, is) = 0.0;
        totf(d) = 0.0;
        INTWRK.ADTSTR(k, is) = 0.0;
      }
    }
  }
  if (!eqon) LSTCOM.TIMNOW = LSTCOM.TIMNOW + LSTCOM.DT(4);
}

}  // namespace

void INTEG() {
  // Debugging words of the trace entry: word 2 is taken off the hinge count;
  // word 3 = 1 (always) or word 4 = 1 (in line contact) clears the solved
  // accelerations, so that the structures move at constant velocity.
  const int row = tw::trace_row("INTEG   ");
  const int hinge_offset = row > 0 ? TRCCOM.ITRACE(2, row) : 0;
  if (row > 0 && (TRCCOM.ITRACE(3, row) == 1 || (TRCCOM.ITRACE(4, row) == 1 && ROKCOM.LINCON == 1))) {
    ZERDBL(SOLCOM.TOTF.view(), 18);
  }
  switch (LSTCOM.INTSCH) {
    case 2: scheme2(); return;
    case 3:
    case 4: return;
    default: scheme1(ROKCOM.NCONST - hinge_offset); return;
  }
}

void INTROK() {
  // The jacket's motion relative to the barge, the same two stages as the
  // structures' (INTEG has just flipped NBACK: 1 after a predictor).
  const double h = LSTCOM.DT(4);
  auto& racc = LSTCOM.RACC;
  auto& rpos = LSTCOM.RPOSN;
  auto& rvel = LSTCOM.RVEL;
  auto& kept = INTWRK.ADTREL;
  for (int k = 1; k <= 6; ++k)
    if (STPCOM.NR(k) == 1) racc(k) = 0.0;
  if (LSTCOM.NBACK == 1) {
    for (int k = 1; k <= 6; ++k) {
      kept(k) = h * racc(k);
      rpos(k) = rpos(k) + (rvel(k) + h * racc(k) / 2.0) * h;
      rvel(k) = rvel(k) + h * racc(k);
    }
    return;
  }
  for (int k = 1; k <= 6; ++k) {
    const double delta = h * racc(k) - kept(k);
    rpos(k) = rpos(k) + delta * h / 6.0;
    rvel(k) = rvel(k) + delta / 2.0;
  }
  // The jacket does not travel backwards along the track, nor faster than
  // the winch while the winch pulls.
  rvel(1) = std::max(0.0, rvel(1));
  if (LGECOM.NWINCH == 1) rvel(1) = std::max(0.0, std::min(LGECOM.WNCHV, rvel(1)));
}
