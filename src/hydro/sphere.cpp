// Point buoys and spheres: buoyancy, kinematics, drag and added mass.
#include "hydro/sphere.h"

#include <algorithm>
#include <cmath>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/matcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/wavcom.h"
#include "hydro/element_kinematics.h"
#include "hydro/element_loads.h"
#include "hydro/element_sum.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/waves.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

using tw::elem::trace_reals;

namespace {

/// A sixth (single precision) of the whole sphere's volume D^3 PI / 6.
constexpr double kSixth = double(0.1666667f);
/// Two thirds and four thirds of the added-mass terms (single precision).
constexpr double kTwoThirds = double(0.66667f), kFourThirds = double(1.3333f);

// The hydrostatic factor of structure IS (none for the rocker system).
double hyd_factor(int is) { return is >= 1 && is <= StsCom::MAXSTR ? STSCOM.HYDFAC(is) : 1.0; }

// The position of structure IS, or of the rocker system.
void origin_of(int is, double o[3]) {
  // Any number other than 4 goes straight into STSPOS as an index, so the caller must pass a valid
  // structure number.
  for (int c = 1; c <= 3; ++c) o[c - 1] = is == 4 ? ROKCOM.POSNRP(c) : STSCOM.STSPOS(c, is);
}

}  // namespace

namespace tw::elem {

// Volume of a cap of height H cut from a sphere of radius R, and the depth of its centroid below
// the flat face. For a half sphere, R = H = 1, this gives 2 PI / 3 and 0.75 / 2 = 0.375. H is
// expected within 0 to 2 R, which keeps the divisor positive.
SphereCap sphere_cap(double r, double h, double pi) {
  return {pi * h * h * (r - h / 3.0), h * (r - h / 4.0) / (3.0 * (r - h / 3.0))};
}

// Projected areas and added-mass volumes of the part of a sphere below the surface, with Z the
// centre's height above it. At Z = 0 both areas are PI R^2 / 2 and both volumes about R^3 / 3; at
// Z = -R they reach PI R^2 and about 2 R^3 / 3, the values DASPHE uses for a submerged sphere, so
// the loads do not jump there.
SpherePart sphere_part(double r, double z, double pi) {
  // The clamp keeps 1 - q^2 from going negative when rounding puts Z just beyond R. TH runs from 0
  // (Z = R) to PI (Z = -R).
  const double q = std::clamp(z / r, -1.0, 1.0), s = std::sqrt(1.0 - q * q), th = std::atan2(s, q);
  const double r2 = r * r, r3 = r2 * r, s3 = s * s * s;
  SpherePart p;
  p.horizontal = r2 * (th - q * s);
  p.vertical = pi * r2 * (z >= 0.0 ? s * s / 2.0 : 1.0 - s * s / 2.0);
  if (z >= 0.0) {
    p.across = 0.5 * r3 * ((s - s3 / 3.0) - q * th);
    p.along = r3 * s3 / 3.0;
  } else {
    p.across = 0.5 * r3 * ((kFourThirds - s) + s3 / 3.0 - q * (pi - th));
    p.along = r3 * (kTwoThirds - s3 / 3.0);
  }
  return p;
}

}  // namespace tw::elem

// Treats the buoy as a point: it is either wholly wet or dry, and its loads go into the
// structure's sums here, whereas HLSPHE leaves its buoyancy in HSTL.
void HLPBOY(int IS, int IEL, int& ISTAT, double& /*ZMAX*/, double& /*ZMIN*/) {
  const int level = tw::trace_level("HLPBOY  ");
  auto& ew = ELMWRK;
  auto& fw = FRCWRK;
  tw::elem::clear_element_loads();
  tw::elem::clear_element_kinematics();

  double p[3];
  NODEPN(ELMCOM.ELMTOP(1, IEL), IS, p[0], p[1], p[2]);
  for (int c = 1; c <= 3; ++c) ew.RCG(c) = p[c - 1];
  const double b = MATCOM.MATVAL(ELMCOM.ELMTOP(4, IEL));

  // The waves' elevation and particle acceleration at P.
  const tw::hydro::WaveKinematics wk = tw::hydro::wave_sum(p);
  const double eta = wk.eta;
  for (int c = 1; c <= 3; ++c) ew.ACCL(c) = wk.acc[c - 1];
  ew.ETAC = eta;
  for (int c = 1; c <= 3; ++c) ew.XN(c) = p[c - 1];
  // XN(3) holds the height above the local wave surface, not the global z; RCG keeps the global
  // position.
  ew.XN(3) = p[2] - eta;

  if (p[2] > eta) {
    // Above the local surface; a buoy on it counts as submerged.
    ISTAT = tw::elem::kDry;
    HYDCOM.HYDBLK(1) = 0.0;
  } else {
    ISTAT = tw::elem::kSubmerged;
    CUTCOM.XB = p[0];
    CUTCOM.YB = p[1];
    CUTCOM.ZB = p[2] - eta;
    double g[3], arm[3];
    origin_of(IS, g);
    VECSUB(arm, p, g, 3);
    const double fz = PHYCOM.GRAV * b * hyd_factor(IS);
    auto hstg = ew.HSTG();
    hstg(3) = fz;
    // Moment of a purely vertical force about the structure's position, arm x (0, 0, fz); its z
    // component is zero and is not set.
    hstg(4) = arm[1] * fz;
    hstg(5) = -arm[0] * fz;
    ew.HSTL()(3) = fz;
    HYDCOM.HYDBLK(1) = fz;
    VECINC(FRCCOM.HSTF, hstg, 6);
    if (WAVCOM.NWAVE > 0) {
      // The water displaced moves with the waves' particles: B a, and half
      // of it for the water dragged along.
      for (int c = 1; c <= 3; ++c) fw.FRKL(c) = fw.FRKG(c) = b * ew.ACCL(c);
      // Only the global set gets a moment, taken about the structure's position; the local force
      // acts at the point itself.
      VECCRS(arm, fw.FRKG, fw.FRKG.view().from(4));
      for (int k = 1; k <= 6; ++k) {
        fw.WVIL(k) = 0.5 * fw.FRKL(k);
        fw.WVIG(k) = 0.5 * fw.FRKG(k);
      }
      VECINC(STFWRK.FRKF, fw.FRKG, 6);
      VECINC(STFWRK.WVIF, fw.WVIG, 6);
    }
  }

  if (level >= 2) {
    tw::elem::trace_line(" *HLPBOY  *");
    tw::elem::trace_ints(" NSI IJ2 NCS", {IS, IEL, ISTAT});
    trace_reals(" HSTF  ", FRCCOM.HSTF, 6);
    trace_reals(" FRKF  ", STFWRK.FRKF, 6);
    trace_reals(" WVIF  ", STFWRK.WVIF, 6);
    trace_reals(" HSTG  ", ew.HSTG(), 6);
    trace_reals(" FRKG  ", fw.FRKG, 6);
    trace_reals(" WVIG  ", fw.WVIG, 6);
    trace_reals(" HSTL  ", ew.HSTL(), 6);
    trace_reals(" FRKL  ", fw.FRKL, 6);
    trace_reals(" WVIL  ", fw.WVIL, 6);
  }
  if (level >= 3) {
    trace_reals(" BMASS ", &b, 1);
    trace_reals(" POSN  ", p, 3);
  }
}

// Sets the state that CLSPHE and DASPHE read afterwards: XN, ETAC, the buoyancy centre in CUTCOM
// and HSTL. Heights are measured from the wave surface at the centre, which is taken as level
// across the sphere.
void HLSPHE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN) {
  auto& ew = ELMWRK;
  tw::elem::clear_element_loads();
  tw::elem::clear_element_kinematics();

  double p[3];
  NODEPN(ELMCOM.ELMTOP(1, IEL), IS, p[0], p[1], p[2]);
  const int geo = ELMCOM.ELMTOP(5, IEL);
  const double d = GEOCOM.GEOPAR(geo, 1), r = 0.5 * d;
  const double mfull = PHYCOM.PI * kSixth * PHYCOM.RHOW * d * d * d;
  ew.ETAC = tw::hydro::elevation_sum(p);
  const double z = p[2] - ew.ETAC;
  ew.XN(1) = p[0];
  ew.XN(2) = p[1];
  ew.XN(3) = z;
  ew.XN(7) = d;
  ew.XN(8) = GEOCOM.GEOPAR(geo, 2);

  const double bottom = z - r, top = z + r;
  // Adding ETAC back gives global heights. With p z = -1, ETAC = 0.5 and r = 2, bottom is -3.5 and
  // the global lowest point -3.
  ZMIN = std::min(ZMIN, bottom + ew.ETAC);
  ZMAX = std::max(ZMAX, top + ew.ETAC);
  CUTCOM.XB = p[0];
  CUTCOM.YB = p[1];
  CUTCOM.ZB = z;
  CUTCOM.VOL = 0.0;
  double f = 0.0;
  if (bottom >= 0.0) {
    ISTAT = tw::elem::kDry;
  } else if (top <= 0.0) {
    ISTAT = tw::elem::kSubmerged;
    CUTCOM.VOL = mfull / PHYCOM.RHOW;
    f = PHYCOM.GRAV * mfull * hyd_factor(IS);
  } else {
    // The cap below the surface, its centre of buoyancy its centroid.
    ISTAT = 5;
    // The cap's height is the depth of the sphere's lowest point: r = 2 and z = 0.5 give bottom =
    // -1.5, so h = 1.5.
    const tw::elem::SphereCap cap = tw::elem::sphere_cap(r, -bottom, PHYCOM.PI);
    CUTCOM.VOL = cap.volume;
    CUTCOM.ZB = -cap.depth;
    f = PHYCOM.RHOW * cap.volume * PHYCOM.GRAV * hyd_factor(IS);
  }
  // Still a force along global z at this stage; CLSPHE turns it into the local axes.
  ew.HSTL()(3) = f;
  HYDCOM.HYDBLK(1) = f;
}

// Must run once after HLSPHE for the same element: it rotates HSTL in place, so a second call
// would rotate it again.
void CLSPHE(int IS) {
  auto& ew = ELMWRK;
  double g[3];
  tw::elem::copy_structure_motion(IS, g);
  for (int c = 1; c <= 3; ++c) ew.RCG(c) = g[c - 1] - ew.XN(c);
  // XN(3) is z less ETAC, so ETAC is taken off too, leaving the true global offset from the
  // sphere's centre to the structure's position.
  ew.RCG(3) -= ew.ETAC;
  double u[3], w[3];
  tw::elem::water_relative_to_point(u, w);

  // The current profile once, at the centre's height above still water.
  if (STSCOM.NCPRF > 0) {
    double cur[3];
    CURVEL(ew.XN(3) + ew.ETAC, cur);
    VECINC(u, cur, 3);
  }
  // The waves at the centre of the wetted part.
  const double at[3] = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB + ew.ETAC};
  const tw::hydro::WaveKinematics wk = tw::hydro::wave_sum(at);
  VECINC(u, wk.vel, 3);
  const double* acc = wk.acc;

  // Local x along the relative velocity (the global axes when it is zero).
  DIRCOS(u, ew.TLOC);
  MATVEC(ew.TLOC, u, ew.VEL1, 3);
  MATVEC(ew.TLOC, w, ew.VEL2, 3);
  double hst[6], loc[3];
  // HSTL is copied first because the rotation writes its result back over HSTL.
  CPYDBL(hst, ew.HSTL(), 6);
  MATVEC(ew.TLOC, hst, ew.HSTL(), 3);
  MATVEC(ew.TLOC, hst + 3, ew.HSTL().from(4), 3);
  MATVEC(ew.TLOC, acc, loc, 3);
  ew.ACCL.fill(0.0);
  for (int c = 1; c <= 3; ++c) ew.ACCL(c) = loc[c - 1];
  tw::elem::form_gca();
}

// Needs the diameter and height HLSPHE left in XN and the local velocity from CLSPHE. A dry sphere
// matches neither branch, so its loads stay as cleared.
void DASPHE(int IS, int IEL, int ISTAT) {
  auto& ew = ELMWRK;
  auto& am = FRCWRK.ADDL;
  tw::elem::clear_morison_loads();
  const tw::elem::MorisonFactors mf = tw::elem::morison_factors(IS, IEL);
  const double cdf = mf.cd, ka = mf.ca * PHYCOM.RHOW * PHYCOM.PI;
  const double r = 0.5 * ew.XN(7), r3 = r * r * r;
  const double cdh = cdf * 0.5 * PHYCOM.RHOW;
  // The product v |v| keeps the sign of the velocity, so drag follows the flow along each local
  // axis.
  auto drag = [&](int k, double area) { ew.DRGL()(k) = cdh * area * ew.VEL1(k) * std::fabs(ew.VEL1(k)); };

  if (ISTAT == tw::elem::kSubmerged) {
    const double ad = PHYCOM.PI * r * r;
    for (int k = 1; k <= 3; ++k) {
      drag(k, ad);
      // KA already holds RHOW PI, so with a coefficient of 1 this is 2/3 PI RHOW r^3, half the
      // displaced mass.
      am(k, k) = ka * kTwoThirds * r3;
    }
  } else if (ISTAT == 5) {
    const tw::elem::SpherePart part = tw::elem::sphere_part(r, ew.XN(3), PHYCOM.PI);
    drag(1, part.horizontal);
    drag(2, part.horizontal);
    drag(3, part.vertical);
    am(1, 1) = am(2, 2) = ka * part.across;
    am(3, 3) = ka * part.along;
  }
}
