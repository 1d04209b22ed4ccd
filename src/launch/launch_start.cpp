// The launch start-up of a jacket that rests on its barge's rocker: the
// rocker-pin table, the barge moved from its pin-referenced input to its
// centre of gravity, the jacket's input motion taken as its motion relative
// to the barge, the operational pin, the roll state and the support flags,
// then the jacket and the rocker placed by the rocker kinematics.
#include <cmath>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "decks/options.h"
#include "launch/launch.h"
#include "launch/rocker_kinematics.h"
#include "launch/structure_axes.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

const double kRollAngle = double(1.0e-6f);   ///< a relative roll beyond this (rad) starts on a track edge
const double kNoPitch = double(1.0e-5f);     ///< a pitch below this (rad) has not reached pin 1
const double kNoContact = double(1.0e29f);   ///< reaction start value: the contact tests wait for a solution

// The barge's input row is that of pin 1: its centre of gravity lies d =
// A (reference point - pin 1) from the pin (A local to global), and its
// velocity and acceleration are carried there as a rigid body's,
// v + w x d and a + alpha x d + w x (w x d).
void barge_to_its_centre() {
  constexpr int kBarge = 2;
  const tw::DRef pos = STSCOM.STSPOS.column(kBarge);
  const tw::DRef vel = STSCOM.STSVEL.column(kBarge);
  const tw::DRef acc = STSCOM.STSACC.column(kBarge);
  double r[9], a[9];
  ROTMAT(pos.from(4), r);
  MATTRP(a, r, 3);
  tw::launch::set_tmat(kBarge, a);
  double lever[3], d[3];
  for (int i = 1; i <= 3; ++i) lever[i - 1] = STSCOM.STSREF(i, kBarge) - LGECOM.RPNPOS(i, 1);
  MATVEC(a, lever, d, 3);
  VECINC(pos, d, 3);
  double wd[3], ad[3], wwd[3];
  VECCRS(vel.from(4), d, wd);
  VECCRS(acc.from(4), d, ad);
  VECCRS(vel.from(4), wd, wwd);
  VECINC(vel, wd, 3);
  VECINC(acc, ad, 3);
  VECINC(acc, wwd, 3);
}

// The first pin whose running sum of limit angles exceeds the angle P (3
// when none does); 0 while P has not reached pin 1.
int operational_pin(double p) {
  if (p < kNoPitch) return 0;
  double sum = 0.0;
  for (int k = 1; k <= LgeCom::MAXPIN; ++k) {
    sum = sum + LGECOM.RPST(3, k);
    if (sum > p) return k;
  }
  return LgeCom::MAXPIN;
}

}  // namespace

void INIROK() {
  if (LGECOM.IROCKR == 0) return;

  // 1. A jacket that starts in line contact rests on the end of its track.
  if (ROKCOM.LINCON != 0) {
    for (int i = 1; i <= 3; ++i) LGECOM.JTORG(i) = LGECOM.JTORG(i) - LGECOM.TRKLNJ * LGECOM.JTDC(1, i);
    LGECOM.TRKLNJ = 0.0;
  }

  // 2-3. The pin table and the pins' positions in the barge.
  tw::launch::rocker_pin_table();
  TIMCOM.NCNPT = 1;
  LGECOM.IROLL = 0;

  // 4. The barge from pin 1 to its centre of gravity.
  barge_to_its_centre();

  // 5. The jacket's input rows are its motion relative to the barge.
  for (int i = 1; i <= 6; ++i) {
    LSTCOM.RPOSN(i) = STSCOM.STSPOS(i, 1);
    LSTCOM.RVEL(i) = STSCOM.STSVEL(i, 1);
    LSTCOM.RACC(i) = STSCOM.STSACC(i, 1);
  }
  if (ROKCOM.LINCON != 0) LSTCOM.RPOSN(4) = 0.0;
  const double roll = LSTCOM.RPOSN(4);
  LGECOM.IROLL = roll < -kRollAngle ? 3 : (roll > kRollAngle ? 1 : 0);

  // 6. The operational pin, from the rocker's own rotation when it turns by itself.
  LGECOM.NRPIN = operational_pin(ROKCOM.NROKIN == 2 ? ROKCOM.ROKROT : LSTCOM.RPOSN(5));

  // Support flags until the first contact check: sway, heave and roll held,
  // yaw unless released, pitch while the jacket lies flat on the tracks; the
  // surge free, the winch pulling when it has a force, so that the first
  // predictor decides between sticking and sliding.
  auto& nr = STPCOM.NR;
  nr(1) = 0;
  nr(2) = nr(3) = nr(4) = 1;
  nr(5) = (LGECOM.NRPIN == 0 && ROKCOM.LINCON == 0) ? 1 : 0;
  nr(6) = optflg(OPT_YAWR) == 1 ? 0 : 1;
  LGECOM.NWINCH = LGECOM.WNCHF > 0.0 ? 1 : 0;

  // 7. The jacket and the rocker placed.
  CPVJRP();
  CPVROK();

  // 8. Reactions far beyond any load, so that the contact tests pass them
  // over until a first solution exists; the moment's sign as on a pin.
  TIMCOM.REACTF.fill(0.0);
  TIMCOM.REACTF(3, 1) = kNoContact;
  TIMCOM.REACTF(5, 1) = LGECOM.NRPIN != 0 ? -kNoContact : kNoContact;
}
