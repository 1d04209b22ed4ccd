// The winch and the skid friction of the jacket on its barge (FRKSHN), the
// first step of the equation assembly in every pass.
//
// The jacket's equations (variables 1-6) and the first barge's (7-12) are in
// rocker-pin axes at the pin: x along the track, z normal to it.  The winch
// pulls the jacket forward along the track from the barge, at the height of
// pin 1.  The friction opposes the forward travel with mu times the normal
// force, which is the heave equation's residual (M a - F)(3), so it enters
// as a row operation: surge row += mu heave row, for the jacket and,
// opposite, the barge.
#include <algorithm>
#include <cmath>

#include "common/eqmcom.h"
#include "common/eqmwrk.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/prtcom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "launch/contact.h"
#include "launch/launch_trace.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

namespace {

constexpr int kPair = 12;    ///< the jacket's and the first barge's variables
constexpr int kRocker = 13;  ///< the rocker rotation's row of RKCPL

void released(int ievent) {
  WNCMSG(ievent);
  TIMCOM.NPGLIN = 0;
}

// With several rocker arms (MROC) the friction coefficients are the sums
// of each arm's weight times its coefficients, and the arms' dynamic
// friction, off the track line, turns the jacket: A is the sum of each
// arm's lever (across the track, or along it for a side launch) times its
// weight and coefficient.
double rocker_arm_friction() {
  auto& lg = LGECOM;
  double frdyn = 0.0, frsta = 0.0, arm = 0.0;
  for (int j = 1; j <= LgeCom::MAXRAS; ++j) {
    double d[3], t[3];
    for (int i = 1; i <= 3; ++i) d[i - 1] = PRTCOM.RAPOS(i, j) - lg.RPNPOS(i, 1);
    MATVEC(lg.JTDC, d, t, 3);
    const double a = optflg(OPT_YLCH) == 1 ? t[0] : t[1];
    frdyn = frdyn + lg.RAWGT(j) * lg.RAMUD(j);
    frsta = frsta + lg.RAWGT(j) * lg.RAMUS(j);
    arm = arm + a * lg.RAWGT(j) * lg.RAMUD(j);
  }
  lg.FRDYN = frdyn;
  lg.FRSTA = frsta;
  return arm;
}

enum class Next { Winch, Friction, Done };

// The predictor's decision: the winch state and whether the winch pulls (F).
Next decide(double& f) {
  auto& lg = LGECOM;
  auto& nr = STPCOM.NR;
  const double v = LSTCOM.RVEL(1);
  const double fz = TIMCOM.REACTF(3, 1);
  const double pull = SOLCOM.TOTF(1);

  // Not moving forward: static friction against the winch and the loads.
  if (v <= 0.0) {
    const double drive = nr(4) + nr(5) >= 2 ? lg.WNCHF : 0.0;
    if (lg.FRSTA * fz > drive + pull) {
      lg.NWINCH = -2;
      nr(1) = 1;
      return Next::Done;
    }
    lg.NWINCH = drive != 0.0 ? 1 : 0;
    released(1);
    f = lg.NWINCH > 0 ? 1.0 : 0.0;
    return Next::Winch;
  }
  // Rolling or pitching on the barge: the winch lets go.
  if (nr(4) == 0 || nr(5) == 0) {
    if (lg.NRPINO == 0 && lg.WNCHF > 0.0) released(4);
    lg.NWINCH = 0;
    return Next::Friction;
  }
  // Full contact, moving forward: below, above or at the winch velocity.
  bool below = v < lg.WNCHV;
  if (!below) {
    if (v > lg.WNCHV || pull > lg.FRDYN * fz) {
      if (std::abs(lg.NWINCH) == 1) released(3);
      lg.NWINCH = 0;
      return Next::Friction;
    }
    // At the winch velocity with the load within friction: the line holds
    // the jacket unless its force would exceed the winch's.
    below = TIMCOM.REACTF(1, 2) < -lg.WNCHF;
  }
  if (below) {
    if (lg.NWINCH <= 0 && lg.WNCHF > 0.0) released(5);
    lg.NWINCH = 1;
    f = 1.0;
    return Next::Winch;
  }
  if (lg.NWINCH == 1) released(2);
  lg.NWINCH = -1;
  nr(1) = 1;
  return Next::Friction;
}

}  // namespace

void FRKSHN() {
  auto& lg = LGECOM;
  auto& a = EQMCOM.STRLHS;
  auto& totf = SOLCOM.TOTF;
  auto& cp = EQMWRK.RKCPL;

  // 1. Trace.
  const int row = tw::trace_row("FRKSHN  ");
  const int level = tw::trace_level("FRKSHN  ");
  const int d2 = row > 0 ? TRCCOM.ITRACE(2, row) : 0;
  if (level >= 1) {
    tw::launch::trace_name("FRKSHN  ");
    tw::launch::trace_text(" NCNPT NWINCH NBACK");
    tw::fmt::print(UNITCOM.NTRC, "(3I6)", {TIMCOM.NCNPT, lg.NWINCH, LSTCOM.NBACK});
  }

  // 2. Nothing under EQON, after separation, or while friction holds the jacket in the corrector.
  if (optflg(OPT_EQON) == 1 || TIMCOM.NCNPT == 0) return;
  if (LSTCOM.NBACK == 1 && lg.NWINCH == -2) return;

  // 3. The rocker coupling starts empty.
  cp.fill(0.0);
  EQMWRK.RPRHS = 0.0;

  // 4-5. The winch state: the predictor decides, the corrector keeps it.
  // The arms' sums are the same in both passes: the corrector's friction
  // turns the jacket as the predictor's did.
  const double arm = optflg(OPT_MROC) == 1 ? rocker_arm_friction() : 0.0;
  double f = 0.0;
  Next next = Next::Winch;
  if (LSTCOM.NBACK == 1) {
    f = lg.NWINCH > 0 ? 1.0 : 0.0;
  } else {
    STPCOM.ASPEC.fill(0.0);
    next = decide(f);
    if (next == Next::Done) return;
  }

  // 6. The winch force along the track at pin 1's height, on the jacket
  // and back on the barge.
  if (next == Next::Winch) {
    const double w = f * lg.WNCHF, h1 = lg.RPST(1, 1);
    totf(1) = totf(1) + w;
    totf(7) = totf(7) - w;
    totf(5) = totf(5) + w * h1;
    totf(11) = totf(11) - w * h1;
  }
  if (d2 > 0) return;

  // 7. Friction on the tracks, with the arms' yaw moment while yaw is free.
  const double mu = lg.FRDYN;
  const bool yaw_free = STPCOM.NR(6) != 1;
  for (int c = 1; c <= kPair; ++c) {
    a(1, c) = a(1, c) + mu * a(3, c);
    a(7, c) = a(7, c) + mu * a(9, c);
    if (yaw_free) {
      a(6, c) = a(6, c) - arm * a(3, c);
      a(12, c) = a(12, c) - arm * a(9, c);
    }
  }
  totf(1) = totf(1) + mu * totf(3);
  totf(7) = totf(7) + mu * totf(9);
  if (yaw_free) {
    totf(12) = totf(12) - arm * totf(9);
    totf(6) = totf(6) - arm * totf(3);
  }

  // 8. The friction's moment about the pin, acting at the track's height
  // above it: on the jacket in line contact (and the barge unless the
  // rocker turns by itself), on the rocker's own row when it does, and the
  // rocker's friction on the barge when it has arms.
  const int k = std::max(lg.NRPIN, 1);
  const double hmu = lg.RPST(1, k) * mu;
  if (ROKCOM.LINCON != 0) {
    for (int c = 1; c <= kPair; ++c) a(5, c) = a(5, c) + hmu * a(3, c);
    totf(5) = totf(5) + hmu * totf(3);
    if (ROKCOM.NROKIN != 2) {
      for (int c = 1; c <= kPair; ++c) a(11, c) = a(11, c) + hmu * a(9, c);
      totf(11) = totf(11) + hmu * totf(9);
    }
  }
  if (ROKCOM.NROKIN == 0) return;
  if (ROKCOM.NROKIN == 2) {
    for (int c = 1; c <= kPair; ++c) cp(kRocker, c) = -hmu * a(3, c);
    EQMWRK.RPRHS = -hmu * totf(3);
  }
  auto& rm = STFWRK.RKMASS;
  for (int c = 1; c <= 6; ++c) rm(1, c) = rm(1, c) + mu * rm(3, c);
  STFWRK.RKLOAD(1) = STFWRK.RKLOAD(1) + mu * STFWRK.RKLOAD(3);
}
