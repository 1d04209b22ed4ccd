// Orientation update: the increments of the stage just integrated are
// applied to the structures' positions and axes.
#include <cmath>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "decks/options.h"
#include "launch/launch.h"
#include "launch/structure_axes.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace tw::launch {

void rotation_increment(const double theta[3], double dr[9]) {
  // The turn by t = |theta| about x, carried onto the axis of theta by the
  // frame Q whose first column is theta / t: DR = Q Rx Q^T.
  const double tx = theta[0], ty = theta[1], tz = theta[2];
  const double t = std::sqrt(tx * tx + ty * ty + tz * tz);
  const double h = std::sqrt(tx * tx + ty * ty);
  const double c = std::cos(t), s = std::sin(t);
  const double rx[9] = {1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c};
  // Any horizontal part, however small, sets the azimuth: an increment
  // (0, -5e-7, 0) turns about -y, not about +x.
  const double alpha = h > 0.0 ? std::atan2(ty, tx) : 0.0;
  const double beta = (tz != 0.0 || h != 0.0) ? std::atan2(tz, h) : 0.0;
  const double ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta);
  const double q[9] = {ca * cb, sa * cb, sb, -sa, ca, 0.0, -ca * sb, -sa * sb, cb};
  double qrx[9], qt[9];
  MATMUL(q, rx, qrx, 3);
  MATTRP(qt, q, 3);
  MATMUL(qrx, qt, dr, 3);
}

}  // namespace tw::launch

namespace {

// Global position of the model point P of structure IS.
void to_global(int is, const double p[3], tw::DRef out) {
  double x = p[0], y = p[1], z = p[2];
  NODEPN(0, is, x, y, z);
  out(1) = x;
  out(2) = y;
  out(3) = z;
}

// The rocker-pin axes from the present jacket and barge orientations (the
// jacket integrated at its own centre of gravity while it rests on the
// barge): the jacket track direction, the barge track's transverse axis and
// their cross product; the origin at the active pin, moved to the track edge
// the jacket rolls about.
void rebuild_rocker_pin_axes() {
  double t1[9], t2[9], t1t[9], t2t[9], jt[9], bt[9];
  tw::launch::get_tmat(1, t1);
  tw::launch::get_tmat(2, t2);
  MATTRP(t1t, t1, 3);
  MATTRP(t2t, t2, 3);
  MATMUL(LGECOM.JTDC, t1t, jt, 3);
  MATMUL(LGECOM.BTDC, t2t, bt, 3);
  CPYDBL(LGECOM.JTGDC, jt, 9);
  CPYDBL(LGECOM.BTGDC, bt, 9);

  // Columns of the transposes are the axes in global components.
  double axes[9];
  MATTRP(axes, jt, 3);
  double btt[9];
  MATTRP(btt, bt, 3);
  CPYDBL(axes + 3, btt + 3, 3);
  VECCRS(axes, axes + 3, axes + 6);
  MATTRP(LSTCOM.RPADC, axes, 3);

  double p[3];
  for (int i = 1; i <= 3; ++i) p[i - 1] = LGECOM.JTORG(i) + STSCOM.STSREF(i, 1);
  to_global(1, p, LGECOM.JTPOS);
  for (int i = 1; i <= 3; ++i) p[i - 1] = LGECOM.BTORG(i) + STSCOM.STSREF(i, 2);
  to_global(2, p, LGECOM.BTPOS);

  // The pin table holds the pins' positions in the barge's model coordinates.
  const int k = LGECOM.NRPIN == 0 ? 1 : LGECOM.NRPIN;
  for (int i = 1; i <= 3; ++i) p[i - 1] = LGECOM.RPNPOS(i, k);
  to_global(2, p, LSTCOM.RPAORG);
  if (LGECOM.IROLL == 1 || LGECOM.IROLL == 3) {
    const double w = (LGECOM.IROLL == 1 ? -0.5 : 0.5) * LGECOM.TRKWID;
    for (int i = 1; i <= 3; ++i) LSTCOM.RPAORG(i) = LSTCOM.RPAORG(i) + w * LSTCOM.RPADC(2, i);
  }
}

}  // namespace

void UPDORI() {
  // Without CGAS the jacket follows the barge through the rocker kinematics.
  const bool cgas = optflg(OPT_CGAS) == 1;
  for (int is = cgas ? 1 : 2; is <= STSCOM.NSTRUC; ++is) {
    const tw::DRef delu = LSTCOM.DELU.column(is);
    const double theta[3] = {delu(4), delu(5), delu(6)};
    double dr[9], t[9], tnew[9], tt[9];
    tw::launch::rotation_increment(theta, dr);
    tw::launch::get_tmat(is, t);
    MATMUL(dr, t, tnew, 3);
    tw::launch::set_tmat(is, tnew);
    MATTRP(tt, tnew, 3);
    const tw::DRef pos = STSCOM.STSPOS.column(is);
    ANGXYZ(pos.from(4), tt);
    VECINC(pos, delu, 3);
  }
  if (cgas && TIMCOM.NCNPT != 0 && STSCOM.NSTRUC >= 2) rebuild_rocker_pin_axes();
}
