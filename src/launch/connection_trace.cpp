// Hinge and track kinematics on the trace file (CHIMNE, CHLINC): checking
// aids that change nothing.  FRA are the fixed reference axes (global),
// RPA the rocker-pin axes (RPADC, rows the pin axes).
#include <algorithm>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/rokcom.h"
#include "common/sizcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "launch/hinges.h"
#include "launch/launch_trace.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/vecmat.h"

namespace {

using tw::trace::reals;

// Structure numbers, used as one-based columns of the STSCOM arrays; the pin is taken to move with
// structure 2.
constexpr int kJacket = 1, kBarge = 2;

/// Velocity and acceleration of the point P (global) moving with structure
/// IS (0 for the fixed world: at rest).
void point_motion(int is, const double p[3], double v[3], double a[3]) {
  // Zeroed before the range test, so the early return hands back a point at rest instead of unset
  // values.
  for (int k = 0; k < 3; ++k) v[k] = a[k] = 0.0;
  if (is < 1 || is > StsCom::MAXSTR) return;
  double r[3], wr[3], wwr[3], ar[3];
  VECSUB(r, p, STSCOM.STSPOS.column(is), 3);
  const tw::CRef w = STSCOM.STSVEL.column(is).from(4);
  VECCRS(w, r, wr);
  // Rigid-body velocity: that of the structure's origin plus w x r, with r the arm from the origin
  // to P.
  VECADD(v, STSCOM.STSVEL.column(is), wr, 3);
  // Crossing w with the w x r just found gives the centripetal term; the angular acceleration
  // crossed with r gives the tangential one. Both add to the origin's acceleration.
  VECCRS(w, wr, wwr);
  VECCRS(STSCOM.STSACC.column(is).from(4), r, ar);
  VECADD(a, STSCOM.STSACC.column(is), ar, 3);
  VECINC(a, wwr, 3);
}

/// V in rocker-pin axes.
void to_rpa(const double v[3], double out[3]) { MATVEC(LSTCOM.RPADC, v, out, 3); }

}  // namespace

// Level 1 prints only the connection count; the two hinge nodes need level 2 and at least one
// connection.
void CHIMNE(int MODE) {
  if (tw::trace_row("CHIMNE  ") == 0) return;
  const int level = tw::trace_level("CHIMNE  ");
  if (level < 1) return;
  tw::launch::trace_name("CHIMNE  ");
  tw::trace::integer(" NCONST", ROKCOM.NCONST);
  if (level < 2 || ROKCOM.NCONST < 1) return;
  tw::trace::line(MODE == 1 ? " POS/VEL/ACC OF HINGE NODES BEFORE INTEG" : " POS AND VEL OF HINGE NODES AFTER  INTEG");
  for (int j = 1; j <= 2; ++j) {
    const int is = ROKCOM.ihnode(1, j, 1), n = ROKCOM.ihnode(2, j, 1);
    // The range test keeps an unset node number from indexing NODNUM; such a node is listed as 0.
    const int ids[2] = {is, n >= 1 && n <= SizCom::MAXNOD ? NODCOM.NODNUM(n) : 0};
    tw::trace::ints(" ST/NOD", ids, 2);
    double x = 0.0, y = 0.0, z = 0.0;
    NODEPN(n, is, x, y, z);
    const double p[3] = {x, y, z};
    double v[3], a[3];
    point_motion(is, p, v, a);
    reals(" POSN  ", p, 3);
    reals(" VEL   ", v, 3);
    if (MODE == 1) reals(" ACC   ", a, 3);
  }
}

// Rebuilds the track point's motion relative to the rocker frame from the global motions of jacket
// and barge. The stages build on each other: rel_rpa feeds wr, and wr feeds the centripetal term.
void CHLINC(int MODE) {
  const int row = tw::trace_row("CHLINC  ");
  if (row == 0) return;
  const int level = tw::trace_level("CHLINC  ");
  if (level < 1) return;
  tw::launch::trace_name("CHLINC  ");
  const int head[4] = {MODE, STPCOM.NR(5), LGECOM.NRPIN, ROKCOM.LINCON};
  tw::trace::ints(" MODE NR(5) NRPIN LINCON", head, 4);
  if (level < 2) return;
  if (ROKCOM.LINCON != 0) {
    tw::trace::line(" LINE CONTACT WITH BARGE TRACKS");
  } else {
    // Without line contact the calculation goes on only if the second integer of the trace entry
    // is exactly 1.
    if (TRCCOM.ITRACE(2, row) != 1) return;
    tw::trace::line(" NO LINE CONTACT-DBUG TRACK CALC OVERIDE");
  }

  // Position of the track point: jacket axes, global, and from the pin in RPA.
  double local[3], glob[3], rel[3], rel_rpa[3];
  // JTORG is counted from the jacket's reference point, so STSREF is added before NODEPN turns the
  // coordinates into global ones in place. start_line_contact sets JTPOS the same way, so the two
  // FRA lines can be compared.
  for (int k = 1; k <= 3; ++k) local[k - 1] = LGECOM.JTORG(k) + STSCOM.STSREF(k, kJacket);
  double x = local[0], y = local[1], z = local[2];
  NODEPN(0, kJacket, x, y, z);
  glob[0] = x;
  glob[1] = y;
  glob[2] = z;
  VECSUB(rel, LGECOM.JTPOS, LSTCOM.RPAORG, 3);
  to_rpa(rel, rel_rpa);
  tw::trace::line(" POSITION OF JACKET TRACKS");
  reals(" JACKET AXES   ", local, 3);
  reals(" FRA           ", glob, 3);
  reals(" JTPOS (FRA)   ", &LGECOM.JTPOS(1), 3);
  reals(" REL PIN (FRA) ", rel, 3);
  reals(" REL PIN (RPA) ", rel_rpa, 3);
  reals(" RPADC         ", &LSTCOM.RPADC(1, 1), 9);

  // Velocities: the centres, the track point and the pin, in RPA; the
  // rocker frame's rate; the track point's velocity relative to the frame.
  double vt[3], at[3], vp[3], ap[3], vt_r[3], vp_r[3], om[3], wr[3], vrel[3];
  point_motion(kJacket, &LGECOM.JTPOS(1), vt, at);
  point_motion(kBarge, &LSTCOM.RPAORG(1), vp, ap);
  to_rpa(vt, vt_r);
  to_rpa(vp, vp_r);
  to_rpa(&STSCOM.STSVEL(4, kBarge), om);
  // The rocker turns about the second pin axis, so its own rate adds to that component of the
  // barge's rotation.
  om[1] += ROKCOM.ROKVEL;
  VECCRS(om, rel_rpa, wr);
  // Taking off the pin's velocity and the frame's rotation leaves the sliding of the track: 5 for
  // the track, 1 for the pin and 0.5 from rotation give 3.5.
  for (int k = 0; k < 3; ++k) vrel[k] = vt_r[k] - vp_r[k] - wr[k];
  tw::trace::line(" VELOCITY OF JACKET TRACKS");
  reals(" VEL JACKET CG ", &STSCOM.STSVEL(1, kJacket), 6);
  reals(" VEL BARGE CG  ", &STSCOM.STSVEL(1, kBarge), 6);
  reals(" VEL TRACK RPA ", vt_r, 3);
  reals(" VEL PIN RPA   ", vp_r, 3);
  reals(" OMEGA ROCKER  ", om, 3);
  reals(" VEL RELATIVE  ", vrel, 3);

  // Accelerations: the track point's against the rocker frame's terms.
  double at_r[3], ap_r[3], alpha[3], wwr[3], ar[3], cor[3], sum[3], diff[3];
  to_rpa(at, at_r);
  to_rpa(ap, ap_r);
  to_rpa(&STSCOM.STSACC(4, kBarge), alpha);
  alpha[1] += ROKCOM.ROKACC;
  VECCRS(om, wr, wwr);
  VECCRS(alpha, rel_rpa, ar);
  // Uses the stored RVEL, not the vrel worked out above; the doubling that follows completes 2 w x
  // v.
  VECCRS(om, &LSTCOM.RVEL(1), cor);
  VECSCL(2.0, cor, 3);
  for (int k = 0; k < 3; ++k) {
    sum[k] = ap_r[k] + wwr[k] + ar[k] + cor[k];
    // The sum has no term for acceleration relative to the frame, so the difference is that
    // relative acceleration, printed shortly before RACC.
    diff[k] = at_r[k] - sum[k];
  }
  tw::trace::line(" ACCELRTN OF BACK OF JACKET TRACKS");
  reals(" ACC JACKET CG ", &STSCOM.STSACC(1, kJacket), 6);
  reals(" ACC BARGE CG  ", &STSCOM.STSACC(1, kBarge), 6);
  reals(" ACC TRACK RPA ", at_r, 3);
  reals(" ACC PIN RPA   ", ap_r, 3);
  reals(" W X (W X R)   ", wwr, 3);
  reals(" ALPHA X R     ", ar, 3);
  reals(" CORIOLIS      ", cor, 3);
  reals(" SUM           ", sum, 3);
  reals(" DIFFERENCE    ", diff, 3);
  reals(" RACC          ", &LSTCOM.RACC(1), 6);
  reals(" ASPEC         ", &STPCOM.ASPEC(1), 6);

  // The jacket's reactions about the track point.
  const int k = std::max(LGECOM.NRPIN, 1);
  // Both are printed because they differ before pin 1 operates: NRPIN 0 gives k = 1, so that RPST
  // is read at a real pin.
  const int pins[2] = {LGECOM.NRPIN, k};
  double r[3], f[3], fr[3], m[3];
  for (int i = 1; i <= 3; ++i) {
    r[i - 1] = LSTCOM.RPOSN(i);
    f[i - 1] = TIMCOM.REACTF(i, 1);
  }
  // Adds the pin's height to the normal component of the arm.
  r[2] += LGECOM.RPST(1, k);
  // The order is F x R because the moment is moved to the far end of the arm: a force of 10 along
  // z with an arm of 4 along x adds 40 to the pitch moment.
  VECCRS(f, r, fr);
  for (int i = 1; i <= 3; ++i) m[i - 1] = TIMCOM.REACTF(3 + i, 1) + fr[i - 1];
  tw::trace::line(" REACTIONS AT THE JACKET TRACK IN RPA");
  tw::trace::ints(" NRPIN K", pins, 2);
  reals(" RPOSN         ", &LSTCOM.RPOSN(1), 6);
  reals(" REACTF        ", &TIMCOM.REACTF(1, 1), 6);
  reals(" R FROM PIN    ", r, 3);
  reals(" M + F X R     ", m, 3);
}
