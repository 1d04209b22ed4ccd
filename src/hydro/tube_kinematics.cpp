// Tube and disc kinematics: CLTBDC.
#include "hydro/tube_kinematics.h"

#include <cmath>
#include <cstdlib>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "hydro/waves.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

using tw::CRef;
using tw::DRef;

namespace tw::hydro {

void local_to_reference(CRef tloc, CRef rcg, DRef gca) {
  tw::MatRef<const double> t(tloc.data(), 3);
  tw::MatRef<double> g(gca.data(), 6);
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) g(i, j) = 0.0;
  for (int j = 1; j <= 3; ++j) {
    // Column j: the unit force along local axis j at the point, and its
    // moment (-RCG) x e_j = e_j x RCG about the reference point; column
    // 3 + j: the unit moment about local axis j.
    const double e[3] = {t(j, 1), t(j, 2), t(j, 3)};
    double m[3];
    VECCRS(e, rcg, m);
    for (int i = 1; i <= 3; ++i) {
      g(i, j) = e[i - 1];
      g(i + 3, j) = m[i - 1];
      g(i + 3, j + 3) = e[i - 1];
    }
  }
}

}  // namespace tw::hydro

namespace {

constexpr int kDisc = 10;  ///< element type code of a DISC

// The motion rows of structure IS: position, velocity and acceleration
// (translations then rotations); the rocker system keeps its own.
struct MotionRows {
  const double* pos;
  const double* vel;
  const double* acc;
};

MotionRows motion_rows(int is) {
  if (is >= 1 && is <= StsCom::MAXSTR)
    return {STSCOM.STSPOS.column(is).data(), STSCOM.STSVEL.column(is).data(), STSCOM.STSACC.column(is).data()};
  return {ROKCOM.POSNRP.data(), ROKCOM.VELRP.data(), ROKCOM.ACCRP.data()};
}

// Adds the difference of the local y and z components of the velocities VL
// (lower end) and VU (upper end), per unit length L, to the relative
// rotation VEL2, so that VEL2 x (s, 0, 0) carries the change along the member.
void add_gradient(const double vl[3], const double vu[3], double l) {
  if (l <= 0.0) return;
  ELMWRK.VEL2(2) -= (vu[2] - vl[2]) / l;
  ELMWRK.VEL2(3) += (vu[1] - vl[1]) / l;
}

// Values LOWER and UPPER at the two Gauss points become the values of the
// linear field through them at the member's ends.
void extrapolate_to_ends(tw::Arr1<double>& lower, tw::Arr1<double>& upper) {
  for (int i = 1; i <= 3; ++i) {
    const double m = 0.5 * (lower(i) + upper(i));
    const double h = (upper(i) - lower(i)) / (2.0 * tw::hydro::kGaussSpacing);
    lower(i) = m - h;
    upper(i) = m + h;
  }
}

// Step 8: the wave particle velocity and acceleration at the ends, summed
// over the waves, into VEL1, VEL2 and ACCL.
void wave_terms(bool disc, int lo, int up, double l, int level) {
  auto& w = ELMWRK;
  auto& pe = w.PEVAL;
  // a. The two ends with their heights clamped to the local surface, absolute again.
  for (int i = 1; i <= 3; ++i) {
    pe(1, i) = w.XN(lo + i - 1);
    pe(2, i) = w.XN(up + i - 1);
  }
  for (int k = 1; k <= 2; ++k) pe(k, 3) = std::fmin(pe(k, 3), 0.0) + w.ETAC;
  // b. A tube is sampled at its two Gauss points; a disc at the centre of
  // its wetted part and at its upper end.
  if (disc) {
    pe(1, 1) = CUTCOM.XB;
    pe(1, 2) = CUTCOM.YB;
    pe(1, 3) = w.ETAC + CUTCOM.ZB;
    if (level >= 4) {
      const double c[3] = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB};
      tw::trace::reals(" X/Y/ZB", c, 3);
      tw::trace::reals(" +ZBABS", &pe(1, 3), 1);
    }
  } else {
    for (int i = 1; i <= 3; ++i) {
      const double d = tw::hydro::kGaussOffset * (pe(2, i) - pe(1, i));
      pe(1, i) += d;
      pe(2, i) -= d;
    }
  }
  double p[2][3];
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i) p[k][i] = pe(k + 1, i + 1);
  // c. With a single wave no point lies above that wave's surface.
  if (WAVCOM.NWAVE == 1) {
    CPWAVE(1);
    for (int k = 0; k < 2; ++k) {
      double eta = 0.0;
      WVELEV(p[k], eta);
      if (eta < p[k][2]) p[k][2] = eta;
    }
  }
  for (int k = 0; k < 2; ++k) pe(k + 1, 3) = p[k][2];
  if (level >= 4) tw::trace::reals(" PEVAL ", p[0], 6);

  // d. The sums over the waves.
  w.VWL.fill(0.0);
  w.VWU.fill(0.0);
  w.AWL.fill(0.0);
  w.AWU.fill(0.0);
  for (int iw = 1; iw <= WAVCOM.NWAVE; ++iw) {
    double eta = 0.0, v1[3], v2[3];
    CPWAVE(iw);
    WVKINE(p[0], eta, v1, w.AWK1);
    WVKINE(p[1], eta, v2, w.AWK2);
    VECINC(w.VWL, v1, 3);
    VECINC(w.VWU, v2, 3);
    VECINC(w.AWL, w.AWK1, 3);
    VECINC(w.AWU, w.AWK2, 3);
    if (level >= 5) {
      tw::trace::integer(" IWAVE ", iw);
      const double vv[6] = {v1[0], v1[1], v1[2], v2[0], v2[1], v2[2]};
      const double aa[6] = {w.AWK1(1), w.AWK1(2), w.AWK1(3), w.AWK2(1), w.AWK2(2), w.AWK2(3)};
      tw::trace::reals(" VW1/2 ", vv, 6);
      tw::trace::reals(" AW1/2 ", aa, 6);
    }
  }

  // e. A tube's Gauss-point values extrapolated to its ends: exact for a
  // field linear along the member.
  if (!disc) {
    extrapolate_to_ends(w.VWL, w.VWU);
    extrapolate_to_ends(w.AWL, w.AWU);
  }
  if (level >= 4) {
    const double vv[6] = {w.VWL(1), w.VWL(2), w.VWL(3), w.VWU(1), w.VWU(2), w.VWU(3)};
    const double aa[6] = {w.AWL(1), w.AWL(2), w.AWL(3), w.AWU(1), w.AWU(2), w.AWU(3)};
    tw::trace::reals(" VWL/U ", vv, 6);
    tw::trace::reals(" AWL/U ", aa, 6);
  }

  // f. Velocities into local axes: the lower end's into VEL1, the change along the member into VEL2.
  double vl[3], vu[3];
  MATVEC(w.TLOC, w.VWL, vl, 3);
  MATVEC(w.TLOC, w.VWU, vu, 3);
  VECINC(w.VEL1, vl, 3);
  add_gradient(vl, vu, l);

  // g. Accelerations: the lower end's local components (a tube's axial one
  // the mean of its ends) and their changes per unit length.
  double al[3], au[3];
  MATVEC(w.TLOC, w.AWL, al, 3);
  MATVEC(w.TLOC, w.AWU, au, 3);
  for (int i = 1; i <= 3; ++i) w.ACCL(i) = al[i - 1];
  if (!disc) w.ACCL(1) = 0.5 * (al[0] + au[0]);
  const double len = w.XN(12);
  w.ACCL(4) = 0.0;
  if (len > 0.0) {
    w.ACCL(5) = -(au[2] - al[2]) / len;
    w.ACCL(6) = (au[1] - al[1]) / len;
  }
}

}  // namespace

void CLTBDC(int IS, int IEL) {
  const int level = tw::trace_level("CLTBDC  ");
  if (level >= 1) tw::fmt::print(UNITCOM.NTRC, "(A,2I6)", {" *CLTBDC  * NSI IEL", IS, IEL});
  auto& w = ELMWRK;
  auto& f = FRCWRK;
  const bool disc = std::abs(ELMCOM.ELMTOP(6, IEL)) == kDisc;

  // The lower end has the smaller z; end 1 when both are equal.
  const int lo = w.XN(6) < w.XN(3) ? 4 : 1;
  const int up = lo == 1 ? 4 : 1;
  for (int i = 1; i <= 3; ++i) {
    f.IXEND(i) = lo + i - 1;
    f.IXEND(i + 3) = up + i - 1;
  }

  // The structure's motion; RCG from the lower end to the reference point
  // with the true height difference (the record's z are from the local surface).
  const MotionRows m = motion_rows(IS);
  for (int i = 1; i <= 3; ++i) {
    f.VSTR(i) = m.vel[i - 1];
    f.WSTR(i) = m.vel[i + 2];
    w.ASTR(i) = m.acc[i - 1];
    w.ALSTR(i) = m.acc[i + 2];
    w.RCG(i) = m.pos[i - 1] - w.XN(lo + i - 1);
  }
  w.RCG(3) -= w.ETAC;

  // Body velocity of the lower end less the uniform current; under energy
  // extraction the body's motion is left out.
  const double vc[3] = {STSCOM.UCURX, STSCOM.UCURY, STSCOM.UCURZ};
  double v1[3];
  if (optflg(OPT_EQON) != 0) {
    VECSCT(-1.0, vc, v1, 3);
  } else {
    double rw[3];
    VECCRS(w.RCG, f.WSTR, rw);
    for (int i = 0; i < 3; ++i) v1[i] = f.VSTR(i + 1) + rw[i] - vc[i];
  }

  // Local axes of the member and the transformation to the reference point.
  double d[3];
  for (int i = 0; i < 3; ++i) d[i] = w.XN(up + i) - w.XN(lo + i);
  const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  DIRCOS(d, w.TLOC);
  tw::hydro::local_to_reference(w.TLOC, w.RCG, f.GCA);

  // Water relative to the body, local axes.
  MATVEC(w.TLOC, v1, w.VEL1, 3);
  VECSCL(-1.0, w.VEL1, 3);
  MATVEC(w.TLOC, f.WSTR, w.VEL2, 3);
  VECSCL(-1.0, w.VEL2, 3);
  w.ACCL.fill(0.0);

  if (WAVCOM.NWAVE > 0) wave_terms(disc, lo, up, l, level);
  if (optflg(OPT_EQON) == 1) w.VEL2.fill(0.0);

  // The current profile at the ends' heights from the local surface.
  if (STSCOM.NCPRF >= 1) {
    double cl[3], cu[3], ll[3], lu[3];
    CURVEL(w.XN(lo + 2), cl);
    CURVEL(w.XN(up + 2), cu);
    MATVEC(w.TLOC, cl, ll, 3);
    MATVEC(w.TLOC, cu, lu, 3);
    VECINC(w.VEL1, ll, 3);
    add_gradient(ll, lu, l);
  }

  if (level >= 4) {
    const double rel[6] = {w.VEL1(1), w.VEL1(2), w.VEL1(3), w.VEL2(1), w.VEL2(2), w.VEL2(3)};
    tw::trace::reals(" VEL1/2", rel, 6);
    tw::trace::reals(" ACCL  ", w.ACCL.data(), 6);
    tw::trace::reals(" TLOC  ", w.TLOC.data(), 9);
    tw::trace::reals(" RCG   ", w.RCG.data(), 3);
  }
}
