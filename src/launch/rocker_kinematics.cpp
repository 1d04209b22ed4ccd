// The jacket on its barge: the rocker-pin table and the jacket's position,
// axes and velocity from the barge and the relative motion.
//
// Matrices are column-major 3 x 3.  ROTMAT gives global-to-local matrices;
// the track axes BTDC and JTDC have the track directions as rows, in barge
// and jacket axes; BTGDC and JTGDC the same rows in global components.
#include "launch/rocker_kinematics.h"

#include <cmath>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "common/trvcom.h"
#include "decks/options.h"
#include "launch/structure_axes.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

const double kDegToRad = 0.01745329238474369;  ///< pi/180 as a single-precision constant
const double kNoAngle = double(1.0e-5f);       ///< a limit angle below this (degrees) stands for a right angle

/// (x, z) of a point in the track's x-z plane turned by TH about the track's y axis.
void turn(double& x, double& z, double th) {
  const double c = std::cos(th), s = std::sin(th);
  const double xn = x * c + z * s;
  z = z * c - x * s;
  x = xn;
}

}  // namespace

namespace tw::launch {

void rocker_pin_table() {
  auto& pin = LGECOM.RPNPOS;
  auto& st = LGECOM.RPST;
  for (int k = 1; k <= LgeCom::MAXPIN; ++k) {
    st(1, k) = pin(1, k);
    st(2, k) = pin(2, k);
    const double a = pin(3, k);
    st(3, k) = std::fabs(a) < kNoAngle ? 0.5 * PHYCOM.PI : a * kDegToRad;
  }
  // Pins 2 and 3 relative to pin 1 in the track's x-z plane: half the width
  // difference ahead, the height difference down, pin 2 turned about pin 1 by
  // pin 1's limit angle and pin 3 about pin 2 by pin 2's.
  double x[3] = {0.0, 0.0, 0.0}, z[3] = {0.0, 0.0, 0.0};
  for (int k = 2; k <= 3; ++k) {
    x[k - 1] = 0.5 * (st(2, 1) - st(2, k));
    z[k - 1] = st(1, 1) - st(1, k);
    turn(x[k - 1], z[k - 1], st(3, 1));
  }
  double dx = x[2] - x[1], dz = z[2] - z[1];
  turn(dx, dz, st(3, 2));
  x[2] = x[1] + dx;
  z[2] = z[1] + dz;
  // The track lies the height of pin 1 above it; track axes to barge axes,
  // then from the track origin to the barge's model coordinates.
  for (int k = 1; k <= LgeCom::MAXPIN; ++k) {
    const double t[3] = {x[k - 1], 0.0, z[k - 1] - st(1, 1)};
    double b[3], dct[9];
    MATTRP(dct, LGECOM.BTDC, 3);
    MATVEC(dct, t, b, 3);
    for (int i = 1; i <= 3; ++i) pin(i, k) = b[i - 1] + LSTCOM.RPBORG(i) + STSCOM.STSREF(i, 2);
    pin(4, k) = 0.0;
  }
}

void pitched_track_axes(double angle, tw::CRef track, tw::DRef axes) {
  const double pitch[3] = {0.0, angle, 0.0};
  double rp[9];
  ROTMAT(pitch, rp);
  MATMUL(rp, track, axes, 3);
}

}  // namespace tw::launch

void CPVJRP() {
  auto& rpos = LSTCOM.RPOSN;
  auto& rvel = LSTCOM.RVEL;
  const bool line_contact = ROKCOM.LINCON == 1;

  // 1. The freedoms the contact holds; the rocker follows the relative pitch
  // unless it turns by itself, and rests at a limit it has reached.
  rpos(2) = rpos(3) = rvel(2) = rvel(3) = 0.0;
  if (line_contact) rpos(4) = rvel(4) = 0.0;
  if (optflg(OPT_YAWR) == 0) rpos(6) = rvel(6) = 0.0;
  if (ROKCOM.LINCON == 0 && ROKCOM.NROKIN <= 1) ROKCOM.ROKROT = rpos(5);
  if (TRVCOM.ITRVON != 0 && TRVCOM.ITRVUP == 1) ROKCOM.ROKROT = TRVCOM.ITRVLO == 1 ? 0.0 : TRVCOM.RKANGS;

  // 2-3. Travel, roll and pitch about the active pin k.
  const int k = LGECOM.NRPIN == 0 ? 1 : LGECOM.NRPIN;
  const double w = (LGECOM.IROLL == 1 ? -0.5 : 0.5) * LGECOM.TRKWID;
  double s = rpos(1);
  const double phi = rpos(4);
  const double theta = line_contact ? ROKCOM.ROKROT : rpos(5);
  double c = (1.0 - std::cos(phi)) * w;
  const double h = LGECOM.RPST(1, k) - w * std::sin(phi);
  if (optflg(OPT_YAWR) == 1) {
    const double psi = rpos(6), s0 = s, c0 = c;
    s = s0 * std::cos(psi) - c0 * std::sin(psi);
    c = s0 * std::sin(psi) + c0 * std::cos(psi);
  }

  // 4. The jacket track point from the barge track origin, in barge track
  // axes: pin k's offset from pin 1 added, the track height of pin 1 taken off.
  double x[3] = {s * std::cos(theta) + h * std::sin(theta), c, h * std::cos(theta) - s * std::sin(theta)};
  {
    double d[3], dd[3];
    for (int i = 1; i <= 3; ++i) d[i - 1] = LGECOM.RPNPOS(i, k) - LGECOM.RPNPOS(i, 1);
    MATVEC(LGECOM.BTDC, d, dd, 3);
    VECINC(x, dd, 3);
    x[2] -= LGECOM.RPST(1, 1);
  }

  // 5. Frames and the jacket's position.
  double r2[9], rr[9], o[9], ot[9], tmp[9];
  ROTMAT(STSCOM.STSPOS.column(2).from(4), r2);
  ROTMAT(rpos.view().from(4), rr);
  MATMUL(LGECOM.BTDC, r2, LGECOM.BTGDC, 3);
  MATMUL(rr, LGECOM.BTGDC, LGECOM.JTGDC, 3);
  MATTRP(tmp, LGECOM.JTDC, 3);
  MATMUL(tmp, LGECOM.JTGDC, o, 3);  // global to jacket axes
  MATTRP(ot, o, 3);
  {
    double r2t[9], v[3];
    MATTRP(r2t, r2, 3);
    MATVEC(r2t, LGECOM.BTORG, v, 3);
    VECADD(LGECOM.BTPOS, v, STSCOM.STSPOS.column(2), 3);
    MATTRP(tmp, LGECOM.BTGDC, 3);
    MATVEC(tmp, x, v, 3);
    VECADD(LGECOM.JTPOS, v, LGECOM.BTPOS, 3);
    MATVEC(ot, LGECOM.JTORG, v, 3);
    const tw::DRef pos1 = STSCOM.STSPOS.column(1);
    VECSUB(pos1, LGECOM.JTPOS, v, 3);
    ANGXYZ(pos1.from(4), o);
    tw::launch::set_tmat(1, ot);
  }

  // 6. Rocker-pin axes (rows, global components) and their origin at pin k.
  if (line_contact) {
    // The barge track axes pitched by the rocker rotation: the rows that full
    // contact had when it ended, the jacket track direction pitched by the
    // same angle.
    tw::launch::pitched_track_axes(ROKCOM.ROKROT, LGECOM.BTGDC, LSTCOM.RPADC);
  } else {
    // The jacket track direction, the barge track's transverse axis, their cross product.
    double a1[3], a2[3], a3[3];
    for (int j = 1; j <= 3; ++j) {
      a1[j - 1] = LGECOM.JTGDC(1, j);
      a2[j - 1] = LGECOM.BTGDC(2, j);
    }
    VECCRS(a1, a2, a3);
    for (int j = 1; j <= 3; ++j) {
      LSTCOM.RPADC(1, j) = a1[j - 1];
      LSTCOM.RPADC(2, j) = a2[j - 1];
      LSTCOM.RPADC(3, j) = a3[j - 1];
    }
  }
  {
    double px = LGECOM.RPNPOS(1, k), py = LGECOM.RPNPOS(2, k), pz = LGECOM.RPNPOS(3, k);
    NODEPN(0, 2, px, py, pz);
    LSTCOM.RPAORG(1) = px;
    LSTCOM.RPAORG(2) = py;
    LSTCOM.RPAORG(3) = pz;
    if (LGECOM.IROLL != 0)
      for (int j = 1; j <= 3; ++j) LSTCOM.RPAORG(j) += w * LSTCOM.RPADC(2, j);
  }

  // 7. Velocities, in rocker-pin axes until the last step.
  const auto& adc = LSTCOM.RPADC;
  const tw::DRef vb = STSCOM.STSVEL.column(2);
  double d[3], wxd[3], vbp[3], vp[3], wbp[3], vj[3], wj[3], r[3];
  VECSUB(d, LSTCOM.RPAORG, STSCOM.STSPOS.column(2), 3);
  VECCRS(vb.from(4), d, wxd);
  VECADD(vbp, vb, wxd, 3);
  MATVEC(adc, vbp, vp, 3);
  MATVEC(adc, vb.from(4), wbp, 3);
  VECADD(wj, wbp, rvel.view().from(4), 3);
  if (!line_contact) {
    VECADD(vj, vp, rvel, 3);
    vj[1] += rvel(4) * LGECOM.RPST(1, k);
    VECSUB(r, STSCOM.STSPOS.column(1), LSTCOM.RPAORG, 3);
  } else {
    // The track point on the turning rocker arm.
    double x13[3] = {rpos(1), rpos(2), rpos(3) + LGECOM.RPST(1, k)};
    double x14[3] = {wbp[0], wbp[1] + ROKCOM.ROKVEL, wbp[2]};
    double arm[3];
    VECCRS(x14, x13, arm);
    VECADD(vj, vp, arm, 3);
    VECINC(vj, rvel, 3);
    VECSUB(r, STSCOM.STSPOS.column(1), LGECOM.JTPOS, 3);
  }
  double adct[9], wg[3], v[3], wxr[3];
  MATTRP(adct, adc, 3);
  MATVEC(adct, wj, wg, 3);
  MATVEC(adct, vj, v, 3);
  VECCRS(wg, r, wxr);
  const tw::DRef vel1 = STSCOM.STSVEL.column(1);
  VECADD(vel1, v, wxr, 3);
  CPYDBL(vel1.from(4), wg, 3);
}
