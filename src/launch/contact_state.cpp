// The contact check of the jacket on its barge (CTNDOF), once per predictor
// pass before the element loads.
//
// The decision reads the relative motion (RPOSN, RVEL), the rocker rotation
// and the support reactions of the previous solution: REACTF column 1, the
// force and moment the support exerts on the jacket at the active pin, in
// rocker-pin axes (x along the jacket track, z up from the barge deck).  Its
// outcome is the set of relative freedoms the equations hold (NR), the
// contact words, and an event for every change.
#include <algorithm>
#include <cmath>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "launch/contact.h"
#include "launch/launch.h"
#include "launch/launch_trace.h"
#include "launch/rocker_kinematics.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/vecmat.h"

namespace {

using tw::launch::trace_text;
using tw::launch::trace_values;

const double kStalled = double(-0.01f);     ///< travel velocity at or below which the jacket has stopped
const double kNoPitch = double(1.0e-5f);    ///< a pitch (rad) below this has not reached pin 1
const double kNoReaction = double(9.0e27f); ///< a normal reaction beyond this is the start value

// The debug switches of the trace entry (0 when CTNDOF is not listed).
struct Switches {
  int level = 0, d2 = 0, d3 = 0, d4 = 0;
};

Switches switches() {
  Switches s;
  const int row = tw::trace_row("CTNDOF  ");
  if (row == 0) return s;
  s.level = TRCCOM.ITRACE(1, row);
  s.d2 = TRCCOM.ITRACE(2, row);
  s.d3 = TRCCOM.ITRACE(3, row);
  s.d4 = TRCCOM.ITRACE(4, row);
  return s;
}

void trace_state() {
  const int u = UNITCOM.NTRC;
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    trace_values(" POSN  ", STSCOM.STSPOS.column(is));
    trace_values(" VEL   ", STSCOM.STSVEL.column(is));
  }
  trace_values(" RPOSN ", LSTCOM.RPOSN);
  trace_values(" RVEL  ", LSTCOM.RVEL);
  tw::fmt::print(u, "(A,I6)", {" LINCON", ROKCOM.LINCON});
  tw::fmt::print(u, "(A,I6)", {" NROKIN", ROKCOM.NROKIN});
  trace_values(" ROKROT", &ROKCOM.ROKROT, 1);
  trace_values(" ROKVEL", &ROKCOM.ROKVEL, 1);
  trace_values(" POSNRP", ROKCOM.POSNRP);
  trace_values(" VELRP ", ROKCOM.VELRP);
}

// The pin that carries the jacket at the angle THETA: 0 before pin 1, then
// the first whose cumulative limit angle THETA has not reached; beyond the
// last limit the pin stays as it was.
int operational_pin(double theta, int current, const Switches& sw) {
  const auto& st = LGECOM.RPST;
  const double s1 = st(3, 1), s2 = s1 + st(3, 2), s3 = s2 + st(3, 3);
  if (sw.level >= 3) {
    trace_text(" OPERATIONAL ROCKER NUMBER");
    const double lim[3] = {st(3, 1), st(3, 2), st(3, 3)}, sums[3] = {s1, s2, s3};
    trace_values(" RPST(3", lim, 3);
    trace_values(" SUMS  ", sums, 3);
    tw::fmt::print(UNITCOM.NTRC, "(A,I6)", {" NRPINS", current});
  }
  if (theta < kNoPitch) return 0;
  if (theta < s1) return 1;
  if (theta < s2) return 2;
  if (theta < s3) return 3;
  return current;
}

void print_both(std::string_view line) {
  tw::fmt::print(UNITCOM.NTRC, "(A)", {line});
  tw::fmt::print(UNITCOM.NPRT, "(A)", {line});
}

// Separation, by sliding off the pin or by lifting from it: the jacket flies
// free from here on, integrated at its centre of gravity.
void separate(std::string_view how4, std::string_view how3) {
  LEVMSG(2, 0, how4, how3, LGECOM.NRPIN, LSTCOM.TIMNOW);
  TIMCOM.NPGLIN = 0;
  TIMCOM.NCNPT = 0;
  optflg(OPT_CGAS) = 1;
}

// The jacket pitches about the pin while it still rests on the barge: pitch free.
void pitch_on_barge() {
  LEVMSG(4, 0, "", "", 0, LSTCOM.TIMNOW);
  TIMCOM.NPGLIN = 0;
  STPCOM.NR(5) = 0;
  if (ROKCOM.LINCON == 1 && ROKCOM.NROKIN == 1) ROKCOM.NROKIN = 2;
}

// Line contact: the jacket's track end rests on the rocker and pitches with
// it; the track origin moves to that end, so the travel and the track
// length are counted from it.
void start_line_contact(int k, const Switches& sw) {
  auto& lg = LGECOM;
  if (lg.NRPIN == 0) {
    LEVMSG(5, 0, "", "", 0, LSTCOM.TIMNOW);
  } else {
    LEVMSG(8, 0, "", "", 0, LSTCOM.TIMNOW);
    ROKCOM.NROKIN = 2;
  }
  TIMCOM.NPGLIN = 0;
  STPCOM.NR(5) = 0;
  ROKCOM.LINCON = 1;
  for (int i = 1; i <= 3; ++i) lg.JTORG(i) = lg.JTORG(i) - lg.TRKLNJ * lg.JTDC(1, i);
  double x = lg.JTORG(1) + STSCOM.STSREF(1, 1), y = lg.JTORG(2) + STSCOM.STSREF(2, 1),
         z = lg.JTORG(3) + STSCOM.STSREF(3, 1);
  NODEPN(0, 1, x, y, z);
  lg.JTPOS(1) = x;
  lg.JTPOS(2) = y;
  lg.JTPOS(3) = z;
  LSTCOM.RPOSN(1) = LSTCOM.RPOSN(1) - lg.TRKLNJ;
  lg.TRKLNJ = 0.0;
  lg.NRPINL = k;
  if (sw.d2 > 0) {
    CPVJRP();
    CPVROK();
  }
}

// Roll: the moments of the reactions about the two track edges decide
// whether an edge lifts.  Returns false when both lift (separation).
bool roll_test(int k) {
  auto& lg = LGECOM;
  const tw::CRef r = TIMCOM.REACTF.column(1);
  const double f[3] = {r(1), r(2), r(3)};
  double mplus[3], mminus[3];
  for (int side = -1; side <= 1; side += 2) {
    const double edge[3] = {0.0, side * lg.TRKWID / 2.0, lg.RPST(1, k)};
    double fxr[3];
    VECCRS(f, edge, fxr);
    double* m = side > 0 ? mplus : mminus;
    for (int i = 0; i < 3; ++i) m[i] = r(4 + i) + fxr[i];
  }
  const bool up = mplus[0] > lg.RESTM, down = mminus[0] < -lg.RESTM;
  if (up && down) return false;
  if ((!up && !down) || ROKCOM.NROKIN > 0) {
    STPCOM.NR(4) = 1;
    return true;
  }
  // One edge lifts: the jacket rolls about the edge that stays down, which
  // becomes the origin of the rocker-pin axes.
  const double s = down ? -1.0 : 1.0;
  for (int j = 1; j <= 3; ++j) LSTCOM.RPAORG(j) = LSTCOM.RPAORG(j) + 0.5 * lg.TRKWID * s * LSTCOM.RPADC(2, j);
  LEVMSG(7, down ? 1 : 2, "", "", 0, LSTCOM.TIMNOW);
  lg.IROLL = down ? 1 : 3;
  TIMCOM.NPGLIN = 0;
  return true;
}

}  // namespace

void CTNDOF() {
  auto& lg = LGECOM;
  auto& nr = STPCOM.NR;
  const tw::CRef reac = TIMCOM.REACTF.column(1);

  // 1. Trace.
  const Switches sw = switches();
  if (sw.level >= 1) tw::launch::trace_name("CTNDOF  ");
  if (sw.level >= 3) trace_state();

  // 2. Contact is decided in the predictor pass while the jacket is supported.
  if (TIMCOM.NCNPT == 0 || LSTCOM.NBACK == 1 || optflg(OPT_EQON) == 1) return;

  // 3. The jacket has stopped or moves backwards: the winch cannot pull it.
  if (LSTCOM.RVEL(1) <= kStalled) {
    LEVMSG(1, 0, "", "", 0, LSTCOM.TIMNOW);
    if (sw.d4 > 0) UNITCOM.NFATAL = 0;
    return;
  }

  // 4. The operational pin, from the relative pitch on the tracks or the
  // rocker's rotation in line contact.
  lg.NRPINO = lg.NRPIN;
  const double theta = ROKCOM.LINCON == 1 ? ROKCOM.ROKROT : LSTCOM.RPOSN(5);
  lg.NRPIN = operational_pin(theta, lg.NRPIN, sw);
  if (sw.level >= 2) tw::fmt::print(UNITCOM.NTRC, "(A,I6)", {" NRPIN ", lg.NRPIN});
  const int k = std::max(lg.NRPIN, 1);

  // 5. The freedoms of this check start free (pitch keeps its state).
  nr(1) = nr(2) = nr(3) = nr(4) = nr(6) = 0;

  // 6. Slide-off: the jacket track's reference point past the pin, plus half
  // the rocker's width where rocker arms are modelled.
  double rel[3];
  {
    double d[3];
    VECSUB(d, lg.JTPOS, LSTCOM.RPAORG, 3);
    MATVEC(LSTCOM.RPADC, d, rel, 3);
  }
  const int width_pin = ROKCOM.LINCON == 1 && lg.NRPINL > 0 ? lg.NRPINL : k;
  const double limit = lg.TRKLNJ + (ROKCOM.NROKIN > 0 ? 0.5 * lg.RPST(2, width_pin) : 0.0);
  if (limit <= rel[0]) {
    separate("SLID", "ING");
    return;
  }

  // 7. Pitch: the moment of the reactions about the track's far end, once a
  // first solution has replaced the start value of the reactions.
  bool forced_pitch = false;
  if (ROKCOM.LINCON != 1 && std::fabs(reac(3)) <= kNoReaction) {
    const double btm = reac(5) - reac(1) * lg.RPST(1, k) - reac(3) * (lg.TRKLNJ - LSTCOM.RPOSN(1));
    if (sw.level >= 3) trace_values(" BTM   ", &btm, 1);
    if (btm >= 0.0) {
      if (lg.NRPIN > 0 && ROKCOM.NROKIN == 0) {
        separate("SLID", "ING");
        return;
      }
      if (sw.d3 > 0) {
        print_both(" **** DBUG- FORCING SEPARATION ON LINE CONTACT ****");
        separate("SLID", "ING");
        return;
      }
      if (sw.d4 > 0) {
        print_both(" **** DBUG- FORCING ROCKER OPR ON LINE CONTACT ****");
        forced_pitch = true;
      } else {
        // 8. Into line contact.
        start_line_contact(k, sw);
      }
    }
  }

  // 9. Pin changes, and pitching while still on the barge.
  if (forced_pitch) {
    pitch_on_barge();
  } else if (lg.NRPIN == 0 && lg.NRPINO != 0) {
    LEVMSG(3, 0, "PITC", "HED", 0, LSTCOM.TIMNOW);
    return;
  } else if (lg.NRPIN == 0 && lg.NRPINO == 0) {
    if (reac(5) + STFWRK.RREACT(5) <= -lg.RESTM) pitch_on_barge();
  } else if (lg.NRPIN != lg.NRPINO) {
    LEVMSG(6, lg.NRPIN, "", "", 0, LSTCOM.TIMNOW);
    TIMCOM.NPGLIN = 0;
    if (lg.NRPINO != 0) {
      // The travel carries over to the new pin: its height changes the
      // track's speed at the pitch rate, its width the track's position.
      const int o = lg.NRPINO, n = lg.NRPIN;
      LSTCOM.RVEL(1) = LSTCOM.RVEL(1) + (lg.RPST(1, o) - lg.RPST(1, n)) * LSTCOM.RVEL(5);
      LSTCOM.RPOSN(1) = LSTCOM.RPOSN(1) - 0.5 * (lg.RPST(2, o) - lg.RPST(2, n));
      CPVJRP();
    }
  }

  // 10. Roll: an edge lifting starts a roll about the other.
  if (lg.IROLL == 0 && !roll_test(k)) {
    separate("LIFT", "ING");
    return;
  }
  if (lg.IROLL != 0) {
    // 11. Rolling (also from this check on): the lifted side back on the
    // deck stops the run; the jacket pulled off the rocker separates.
    const double roll = LSTCOM.RPOSN(4);
    if ((lg.IROLL == 1 && roll < 0.0) || (lg.IROLL == 3 && roll > 0.0)) {
      LEVMSG(3, 0, "ROLL", "ED ", 0, LSTCOM.TIMNOW);
      return;
    }
    if (reac(3) <= -lg.RESTF) {
      separate("LIFT", "ING");
      return;
    }
  }

  // 13. Sway and heave held, yaw unless released.
  nr(2) = 1;
  nr(3) = 1;
  nr(6) = optflg(OPT_YAWR) == 1 ? 0 : 1;
}
