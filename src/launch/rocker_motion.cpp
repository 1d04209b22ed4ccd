// The rocker arm's motion on the barge: its rotation about the active pin,
// its position and axes, and its velocity.
//
// The rocker's reference point ROKREF and the pins RPNPOS are model points
// of the barge; the rocker frame is the rocker-pin frame (RPADC, rows the
// axes in global components), so a rocker point p is at
// RPAORG + RPADC^T (p - pin).  The frame turns with the barge and with the
// rocker's rotation rate about its y axis.
#include <algorithm>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "decks/options.h"
#include "launch/launch.h"
#include "launch/rocker_kinematics.h"
#include "launch/structure_axes.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

void CPVROK() {
  if (ROKCOM.NROKIN == 0 || LGECOM.IROCKR == 0) return;
  constexpr int kBarge = 2;
  int k = LGECOM.NRPIN == 0 ? 1 : LGECOM.NRPIN;

  // 2. In full contact a rocker that does not turn by itself follows the
  // jacket's pitch.
  if (TIMCOM.NCNPT != 0 && ROKCOM.LINCON != 1 && ROKCOM.NROKIN != 2) {
    ROKCOM.ROKROT = LSTCOM.RPOSN(5);
    ROKCOM.ROKVEL = LSTCOM.RVEL(5);
  }
  // 3. At a rotation limit: at the lower bound the rocker rests on pin 1,
  // at the upper one it turns with the barge about the limit's pin.
  if (TRVCOM.ITRVON != 0 && TRVCOM.ITRVUP == 1) {
    if (TRVCOM.ITRVLO == 1) {
      k = 1;
      ROKCOM.ROKROT = ROKCOM.ROKVEL = ROKCOM.ROKACC = 0.0;
      if (LSTCOM.NBACK == 1) TRVCOM.TRVACC = 0.0;
    } else {
      ROKCOM.ROKROT = TRVCOM.RKANGS;
      k = std::clamp(TRVCOM.NRKPIN, 1, LgeCom::MAXPIN);
      ROKCOM.ROKVEL = STSCOM.STSVEL(5, kBarge);
    }
  }

  // 4. Integrated at the centres of gravity, the rocker-pin frame is the
  // rocker's own: pin k, the barge track axes turned by the rotation.
  if (optflg(OPT_CGAS) == 1) {
    double x = LGECOM.RPNPOS(1, k), y = LGECOM.RPNPOS(2, k), z = LGECOM.RPNPOS(3, k);
    NODEPN(0, kBarge, x, y, z);
    LSTCOM.RPAORG(1) = x;
    LSTCOM.RPAORG(2) = y;
    LSTCOM.RPAORG(3) = z;
    double t2[9], t2t[9], track[9];
    tw::launch::get_tmat(kBarge, t2);
    MATTRP(t2t, t2, 3);
    MATMUL(LGECOM.BTDC, t2t, track, 3);
    tw::launch::pitched_track_axes(ROKCOM.ROKROT, track, LSTCOM.RPADC);
  }

  // 5. Axes and position.
  const auto& adc = LSTCOM.RPADC;
  double adct[9];
  MATTRP(adct, adc, 3);
  CPYDBL(ROKCOM.ROKMAT, adc, 9);
  double e[3], arm[3];
  for (int i = 1; i <= 3; ++i) e[i - 1] = ROKCOM.ROKREF(i) - LGECOM.RPNPOS(i, k);
  MATVEC(adct, e, arm, 3);
  auto& pos = ROKCOM.POSNRP;
  VECADD(pos, LSTCOM.RPAORG, arm, 3);
  CPYDBL(ROKCOM.ROKPOS, pos, 3);
  ANGXYZ(pos.view().from(4), ROKCOM.ROKMAT);

  // 6. Velocity: the barge's at the rocker centre and the rotation about the pin.
  const tw::CRef vb = STSCOM.STSVEL.column(kBarge);
  const double omega[3] = {0.0, ROKCOM.ROKVEL, 0.0};
  double r[3], wr[3], v[3], vr[3], we[3], wb[3];
  VECSUB(r, pos, STSCOM.STSPOS.column(kBarge), 3);
  VECCRS(vb.from(4), r, wr);
  VECADD(v, vb, wr, 3);
  MATVEC(adc, v, vr, 3);
  VECCRS(omega, e, we);
  VECINC(vr, we, 3);
  MATVEC(adct, vr, ROKCOM.VELRP, 3);
  MATVEC(adc, vb.from(4), wb, 3);
  VECINC(wb, omega, 3);
  MATVEC(adct, wb, ROKCOM.VELRP.view().from(4), 3);
}
