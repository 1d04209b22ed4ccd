// Rigid-body kinematics at the reference point of a panel or point element.
#include "hydro/element_kinematics.h"

#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "decks/options.h"
#include "hydro/waves.h"
#include "numerics/vecmat.h"

namespace tw::elem {

// Velocity and acceleration rows hold the linear components in entries 1 to 3 and the angular ones
// in 4 to 6, hence the offset c + 3 for body and rocker alike.
void copy_structure_motion(int is, double g[3]) {
  for (int c = 1; c <= 3; ++c) {
    if (is == 4) {
      g[c - 1] = ROKCOM.POSNRP(c);
      FRCWRK.VSTR(c) = ROKCOM.VELRP(c);
      FRCWRK.WSTR(c) = ROKCOM.VELRP(c + 3);
      ELMWRK.ASTR(c) = ROKCOM.ACCRP(c);
      ELMWRK.ALSTR(c) = ROKCOM.ACCRP(c + 3);
    } else {
      g[c - 1] = STSCOM.STSPOS(c, is);
      FRCWRK.VSTR(c) = STSCOM.STSVEL(c, is);
      FRCWRK.WSTR(c) = STSCOM.STSVEL(c + 3, is);
      ELMWRK.ASTR(c) = STSCOM.STSACC(c, is);
      ELMWRK.ALSTR(c) = STSCOM.STSACC(c + 3, is);
    }
  }
}

void water_relative_to_point(double rel[3], double omega[3]) {
  auto& ew = ELMWRK;
  double rxw[3];
  // RCG runs from P to G, so RCG x Omega equals Omega x (P - G). With Omega (0,0,1) and RCG
  // (-2,0,0) it gives (0,2,0); swapping the operands would reverse the sign.
  VECCRS(ew.RCG, FRCWRK.WSTR, rxw);
  VECADD(ew.VWL, rxw, FRCWRK.VSTR, 3);
  const bool still_body = optflg(OPT_EQON) != 0;
  const double vc[3] = {STSCOM.UCURX, STSCOM.UCURY, STSCOM.UCURZ};
  for (int c = 1; c <= 3; ++c) {
    // VWL keeps the body's velocity even when EQON drops it from REL.
    rel[c - 1] = vc[c - 1] - (still_body ? 0.0 : ew.VWL(c));
    omega[c - 1] = still_body ? 0.0 : -FRCWRK.WSTR(c);
  }
}

void profile_normals(const double z[3], double cn[3]) {
  for (int k = 0; k < 3; ++k) {
    double cur[3], loc[3];
    CURVEL(z[k], cur);
    MATVEC(ELMWRK.TLOC, cur, loc, 3);
    cn[k] = loc[1];
  }
}

}  // namespace tw::elem
