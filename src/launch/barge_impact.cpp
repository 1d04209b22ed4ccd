// The watch on a two-barge launch (HMOMON) and its numbered messages
// (LBMSG2).
//
// The jacket rests on the lead barge (structure 2), which is hinged to the
// trailing barge (structure 3).  The hinge angle is the lead barge's pitch
// relative to the trailing barge about the rocker-pin axis; the contact
// force of the jacket on the lead barge follows from the hinge moment over
// the lever of the contact from the hinge.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "launch/hinges.h"
#include "launch/launch_trace.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace tw::launch {

namespace {

const char* const k1[] = {" **** ERROR **** LIMIT ON HINGE ANGLE EXCEEDED - ANALYSIS ABORTED"};
const char* const k2[] = {" **** WARNING **** NEGATIVE ANGLE (BARGE SAGGING) ON LOCKED HINGE"};
const char* const k3[] = {" **** WARNING **** POSITIVE ANGLE (BARGE HOGGING) ON LOCKED HINGE"};
const char* const k4[] = {
    " **** WARNING **** JACKET HAS SEPARATED WHILE LEAD BARGE WAS IN CONTACT WITH JACKET - HINGE RELEASED"};
const char* const k5[] = {" **** WARNING **** JACKET HAS SEPARATED AND HINGE IS LOCKED"};
const char* const k6[] = {
    " **** WARNING **** ROCKER HAS COME INTO OPERATION WHILE LEAD BARGE IS IN CONTACT WITH JACKET - HINGE RELEASED"};
const char* const k7[] = {" **** WARNING **** ROCKER HAS COME INTO OPERATION WHILE LEAD BARGE IS IN CONTACT WITH "
                          "JACKET - HINGE STILL LOCKED"};
const char* const k8[] = {" **** ERROR **** LEAD BARGE HAS RECONTACTED THE JACKET ON THE TRACKS - ANALYSIS ABORTED"};
const char* const k9[] = {" **** ERROR **** END OF LEAD BARGE TRACK HAS IMPACTED ON THE JACKET TRACK WHEN JACKET WAS "
                          "ROTATED ON THE ROCKER - ANALYSIS ABORTED"};
const char* const k10[] = {" **** ERROR **** END OF JACKET TRACK HAS IMPACTED ON THE LEAD BARGE TRACK WHEN JACKET WAS "
                           "ROTATED ON THE ROCKER - ANALYSIS ABORTED"};
const char* const k11[] = {" **** WARNING **** REACTION OF JACKET ON LEAD BARGE IS AT THE END OF THE BARGE TRACK"};
const char* const k12[] = {
    " **** ERROR **** FORCE BETWEEN THE JACKET AND LEAD BARGE IS TOO CLOSE TO THE END OF THE JACKET TRACK",
    "                 OR END OF JACKET TRACK HAS SLID OVER THE GAP IN THE TRACKS WHILST IN CONTACT WITH LEAD "
    "BARGE - ANALYSIS ABORTED"};
const char* const k13[] = {" **** WARNING **** REACTION OF JACKET ON LEAD BARGE BECOMING TENSILE - LEAD BARGE "
                           "ROTATING RELATIVE TO TRAILING BARGE"};
const char* const k14[] = {" **** WARNING **** REACTION OF JACKET ON LEAD BARGE TENSILE"};

const BargeMessage kMessages[14] = {
    {1, true, k1, 1},    {2, false, k2, 1},   {3, false, k3, 1},   {4, false, k4, 1},   {5, false, k5, 1},
    {6, false, k6, 1},   {7, false, k7, 1},   {8, true, k8, 1},    {9, true, k9, 1},    {10, true, k10, 1},
    {11, false, k11, 1}, {12, true, k12, 2},  {13, false, k13, 1}, {14, false, k14, 1},
};

}  // namespace

const BargeMessage* barge_messages() { return kMessages; }

}  // namespace tw::launch

void LBMSG2(int N) {
  const tw::launch::BargeMessage* all = tw::launch::barge_messages();
  const int first = N >= 1 && N <= 14 ? N : 1, last = N >= 1 && N <= 14 ? N : 14;
  for (int n = first; n <= last; ++n) {
    const tw::launch::BargeMessage& m = all[n - 1];
    // Each message on a new page: the page eject, an empty record, its text.
    tw::fmt::print(UNITCOM.NPRT, "(A)", {"1"});
    tw::fmt::print(UNITCOM.NPRT, "(A)", {""});
    for (int k = 0; k < m.count; ++k) tw::fmt::print(UNITCOM.NPRT, "(A)", {m.lines[k]});
    if (m.fatal)
      UNITCOM.NFATAL = UNITCOM.NFATAL + 1;
    else
      WRNCOM.NWARN = WRNCOM.NWARN + 1;
  }
}

namespace {

// Single-precision constants, widened: the small hinge angle (rad), the
// sliding surge velocity (length/s).
constexpr double kSmallAngle = double(1.0e-4f);
constexpr double kSliding = double(0.01f);

constexpr int kLead = 2, kTrailing = 3;

/// The lead barge's pitch relative to the trailing barge about the
/// rocker-pin axis.
double hinge_angle() {
  double r2[9], r3[9], r3t[9], m[9], ang[3];
  ROTMAT(STSCOM.STSPOS.column(kLead).from(4), r2);
  ROTMAT(STSCOM.STSPOS.column(kTrailing).from(4), r3);
  MATTRP(r3t, r3, 3);
  MATMUL(r2, r3t, m, 3);
  ANGXYZ(ang, m);
  double dot = 0.0;
  for (int k = 1; k <= 3; ++k) dot += LSTCOM.STRAX2(k, kTrailing) * LSTCOM.RPADC(2, k);
  return ang[1] * dot;
}

/// What the contact check measures.
struct Contact {
  double a[3]{};       ///< jacket track point from the hinge, rocker-pin axes
  double b[3]{};       ///< barge track origin from the hinge, rocker-pin axes
  double lj = 0.0;     ///< remaining jacket track length
  double lb = 0.0;     ///< remaining barge track length
  double lever = 0.0;  ///< lever of the contact from the hinge
  double mu = 0.0;     ///< friction ratio
  double arm = 0.0;    ///< effective arm
  double my = 0.0;     ///< hinge moment about the pin axis
  double p = 0.0;      ///< contact force
};

/// The lead barge's hinge node, global.
void lead_hinge_node(double ph[3]) {
  int node = 0;
  for (int j = 1; j <= 2; ++j)
    if (ROKCOM.ihnode(1, j, 1) == kLead) node = ROKCOM.ihnode(2, j, 1);
  double x = 0.0, y = 0.0, z = 0.0;
  if (node > 0) {
    NODEPN(node, kLead, x, y, z);
  } else {
    x = STSCOM.STSPOS(1, kLead);
    y = STSCOM.STSPOS(2, kLead);
    z = STSCOM.STSPOS(3, kLead);
  }
  ph[0] = x;
  ph[1] = y;
  ph[2] = z;
}

/// The contact of the jacket on the lead barge: lengths, lever, friction,
/// the hinge moment and the contact force, into BRGREA.
Contact contact_check() {
  Contact c;
  double ph[3], d[3];
  lead_hinge_node(ph);
  VECSUB(d, LGECOM.JTPOS, ph, 3);
  MATVEC(LSTCOM.RPADC, d, c.a, 3);
  VECSUB(d, LGECOM.BTPOS, ph, 3);
  MATVEC(LSTCOM.RPADC, d, c.b, 3);
  c.lj = LGECOM.TRKLNJ - c.a[0];
  c.lb = LGECOM.TRKLNB - c.b[0];
  c.lever = std::min(c.lb, 0.5 * c.lj);

  const auto& r = TIMCOM.REACTF;
  c.mu = r(3, 1) != 0.0 ? -r(1, 1) / r(3, 1) : 0.0;
  c.mu = std::clamp(c.mu, -LGECOM.FRSTA, LGECOM.FRSTA);
  if (LSTCOM.RVEL(1) >= kSliding) c.mu = LGECOM.FRDYN;
  c.arm = c.lever - c.mu * c.a[2];

  // The hinge's reaction moments from hinge axes to global, then to rocker-pin axes.
  double hinge[3], global[3], pin[3], t[9];
  for (int k = 1; k <= 3; ++k) hinge[k - 1] = r(3 + k, 3);
  for (int cc = 1; cc <= 3; ++cc)
    for (int rr = 1; rr <= 3; ++rr) t[rr - 1 + 3 * (cc - 1)] = ROKCOM.HNGTRN(rr, cc, 1);
  MATVEC(t, hinge, global, 3);
  MATVEC(LSTCOM.RPADC, global, pin, 3);
  c.my = pin[1];
  if (c.arm > 0.05 * PHYCOM.GRAV) {
    c.p = -c.my / c.arm;
    ROKCOM.BRGLST = c.p;
  } else {
    c.p = ROKCOM.BRGLST;
  }
  ROKCOM.BRGREA(3) = c.p;
  ROKCOM.BRGREA(1) = -c.mu * c.p;
  ROKCOM.BRGREA(5) = -c.mu * c.p * LGECOM.RPST(1, 1) + c.p * (c.b[0] + c.lever);
  return c;
}

/// The locked hinge's checks on the contact force.
void locked_checks(const Contact& c, int mode) {
  if (c.lb <= c.lever) LBMSG2(11);
  if (c.arm > 0.05 * PHYCOM.GRAV) {
    if (c.p < 0.0) {
      if (mode != 3) {
        LBMSG2(13);
        ROKCOM.IHTYPE(1) = 2;
        ROKCOM.BRGREA.fill(0.0);
      } else {
        LBMSG2(14);
      }
    }
  } else {
    LBMSG2(12);
    ROKCOM.BRGREA.fill(0.0);
  }
}

/// The released hinge: does the lead barge strike the jacket again?
void released_checks(const Contact& c, double theta) {
  ROKCOM.BRGREA.fill(0.0);
  if (c.lj < 0.0 || theta > -kSmallAngle) return;
  const double s = std::min(c.lj, c.lb);
  const double clearance = c.a[2] - c.b[2] * std::cos(theta) + s * std::sin(theta);
  if (clearance > 0.0) return;
  if (LGECOM.NRPIN == 0)
    LBMSG2(8);
  else
    LBMSG2(s == c.lb ? 9 : 10);
}

/// The checks of one call; false when it ends before the contact check.
bool hinge_state(int istep, int mode, double theta) {
  const bool separated = TIMCOM.NCNPT <= 0;
  const bool first_step = istep == 1;
  if (ROKCOM.IHTYPE(1) != 3) {
    if (separated) return false;
    if (ROKCOM.IHTYPE(1) == 2) return true;
  }
  if (std::fabs(theta) <= kSmallAngle) {
    if (separated) {
      if (mode == 0) {
        LBMSG2(4);
        ROKCOM.IHTYPE(1) = 2;
      } else if (mode == 3 && first_step) {
        LBMSG2(5);
      }
      return false;
    }
    if (LGECOM.NRPIN == 0) return true;
    if (mode != 3) {
      LBMSG2(6);
      ROKCOM.IHTYPE(1) = 2;
    } else if (first_step) {
      LBMSG2(7);
    }
    return true;
  }
  if (theta > kSmallAngle) {
    if (mode != 3) {
      ROKCOM.IHTYPE(1) = 2;
      return false;
    }
    if (first_step) LBMSG2(3);
    return !separated;
  }
  if (mode == 3) {
    if (first_step) LBMSG2(2);
  } else {
    ROKCOM.IHTYPE(1) = 2;
  }
  return !separated;
}

}  // namespace

void HMOMON(int ISTEP) {
  ROKCOM.BRGREA.fill(0.0);
  // Predictor passes only, and not in the load-output pass.
  if (STSCOM.NSTRUC < 3 || ROKCOM.NCONST == 0 || LSTCOM.NBACK != 0 || optflg(OPT_LDOP) == -1) return;
  const int mode = optflg(OPT_EQON) == 1 ? 3 : ROKCOM.IHMODE;
  const double theta = hinge_angle();
  const int level = tw::trace_level("HMOMON  ");
  if (level >= 1) {
    tw::launch::trace_name("HMOMON  ");
    tw::trace::reals(" THETAH", &theta, 1);
    tw::trace::ints(" IHTYPE", &ROKCOM.IHTYPE(1), 1);
  }

  if (theta > ROKCOM.HNGLIM) {
    LBMSG2(1);
  } else if (hinge_state(ISTEP, mode, theta)) {
    const bool locked = ROKCOM.IHTYPE(1) == 3;
    const Contact c = contact_check();
    if (level >= 2) {
      const double lengths[6] = {c.lj, c.lb, c.lever, c.mu, c.arm, c.my};
      tw::trace::reals(" A     ", c.a, 3);
      tw::trace::reals(" B     ", c.b, 3);
      tw::trace::reals(" LJ LB L MU E MY", lengths, 6);
      tw::trace::reals(" P     ", &c.p, 1);
    }
    if (locked)
      locked_checks(c, mode);
    else
      released_checks(c, theta);
    if (level >= 2) tw::trace::reals(" BRGREA", &ROKCOM.BRGREA(1), 6);
  }

  // Debugging: a positive second integer of the trace entry forgives the fatal errors.
  const int row = tw::trace_row("HMOMON  ");
  if (row > 0 && TRCCOM.ITRACE(2, row) > 0) UNITCOM.NFATAL = 0;
}
