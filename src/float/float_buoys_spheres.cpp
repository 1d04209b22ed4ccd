// Float hydrostatics of point buoys and spheres, the element words of the
// float hydrostatic block, and the hook after every dispatched element.
#include <algorithm>
#include <cmath>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/matcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/wavcom.h"
#include "float/float_elements.h"
#include "hydro/element_loads.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/waves.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"

namespace {

constexpr double kOneThird = double(0.333333f);   ///< the cube root's exponent, one third as a single-precision literal
constexpr double kOneSixth = double(0.16666667f);  ///< the sphere's volume factor PI D3 / 6, single precision
constexpr int kCut = 5;                            ///< immersion state of a sphere or buoy cut by the surface

// The moment arms of the block's words are about the structure position.
double xs(int is) { return STSCOM.STSPOS(1, is); }
double ys(int is) { return STSCOM.STSPOS(2, is); }

// The buoyancy FB at (X, Y) into the structure's hydrostatic force sum.
void add_to_hstf(int is, double fb, double x, double y) {
  FRCCOM.HSTF(3) += fb;
  FRCCOM.HSTF(4) += fb * (y - ys(is));
  FRCCOM.HSTF(5) += -fb * (x - xs(is));
}

// A cut sphere or buoy at (X, Y): its cap's words 1-10 and the sums, its
// cut block; returns its buoyancy with the structure's hydrostatic factor.
double cut_sphere(int is, double x, double y, const tw::flt::SphereCap& cap) {
  CUTCOM.VOL = cap.vol;
  CUTCOM.AWP = cap.aw;
  CUTCOM.XB = x;
  CUTCOM.YB = y;
  CUTCOM.ZB = cap.zb;
  CUTCOM.XI1 = CUTCOM.XI2 = cap.inertia;
  CUTCOM.XF = x;
  CUTCOM.YF = y;
  const double fb = PHYCOM.RHOW * PHYCOM.GRAV * cap.vol * STSCOM.HYDFAC(is);
  tw::flt::add_element_buoyancy(is, fb, x, y, cap.zb);
  tw::flt::add_element_waterplane(cap.aw, x, y, cap.inertia, cap.inertia, 0.0);
  return fb;
}

void trace_result(int level, int istat, double fb) {
  if (level < 2) return;
  tw::elem::trace_ints(" ISTAT ", {istat});
  tw::elem::trace_reals(" FB    ", &fb, 1);
  tw::elem::trace_reals(" HYDBLK", HYDCOM.HYDBLK, 10);
  tw::elem::trace_reals(" HSTF  ", FRCCOM.HSTF, 6);
}

}  // namespace

namespace tw::flt {

SphereCap sphere_cap(double r, double zc, double pi) {
  SphereCap c;
  c.h = r - zc;
  c.vol = pi * c.h * c.h * (r - c.h / 3.0);
  c.zb = -c.h * (r - c.h / 4.0) / (r - c.h / 3.0) / 3.0;
  const double a2 = r * r - zc * zc;
  c.aw = pi * a2;
  c.inertia = a2 * c.aw / 4.0;
  return c;
}

void add_element_buoyancy(int is, double fb, double x, double y, double zb) {
  auto& w = HYDCOM.HYDBLK;
  w(1) = fb;
  w(2) = fb * (y - ys(is));
  w(3) = -fb * (x - xs(is));
  w(4) = fb * zb;
  for (int k = 0; k < 3; ++k) w(HydCom::kFirstMomentSum + k) += w(2 + k);
}

void add_element_waterplane(double aw, double x, double y, double ixx, double iyy, double ixy) {
  auto& w = HYDCOM.HYDBLK;
  w(5) = aw;
  w(6) = aw * y;
  w(7) = aw * x;
  w(8) = ixx + y * (aw * y);
  w(9) = iyy + x * (aw * x);
  w(10) = ixy - x * (aw * y);
  for (int k = 0; k < 6; ++k) w(HydCom::kFirstSum + k) += w(5 + k);
}

}  // namespace tw::flt

void HFPBOY(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN) {
  const int level = tw::trace_level("HFPBOY  ");
  if (level >= 1) tw::elem::trace_ints(" *HFPBOY  * NSI IJ2", {IS, IEL});
  double x = 0.0, y = 0.0, z = 0.0;
  NODEPN(ELMCOM.ELMTOP(1, IEL), IS, x, y, z);
  // The buoy is the sphere that displaces its buoyancy B (a mass of water).
  const double b = MATCOM.MATVAL(ELMCOM.ELMTOP(4, IEL));
  const double d = b > 0.0 ? std::pow(6.0 * b / PHYCOM.PI / PHYCOM.RHOW, kOneThird) : 0.0;
  const double r = d / 2.0;
  const double zb = z - r, zt = z + r;
  ZMIN = std::min(ZMIN, zb);
  ZMAX = std::max(ZMAX, zt);
  if (level >= 3) {
    const double v[5] = {b, d, x, y, z};
    tw::elem::trace_reals(" BMASS D XYZ", v, 5);
  }
  if (zb >= 0.0) {
    ISTAT = tw::elem::kDry;
    if (level >= 2) tw::elem::trace_ints(" ISTAT ", {ISTAT});
    return;
  }
  double fb = 0.0;
  if (zt <= 0.0) {
    ISTAT = tw::elem::kSubmerged;
    fb = PHYCOM.GRAV * b * STSCOM.HYDFAC(IS);
    tw::flt::add_element_buoyancy(IS, fb, x, y, z);
  } else {
    ISTAT = kCut;
    fb = cut_sphere(IS, x, y, tw::flt::sphere_cap(r, z, PHYCOM.PI));
  }
  add_to_hstf(IS, fb, x, y);
  trace_result(level, ISTAT, fb);
}

void HFSPHE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN) {
  const int level = tw::trace_level("HFSPHE  ");
  if (level >= 1) tw::elem::trace_ints(" *HFSPHE  * NSI IJ2", {IS, IEL});
  tw::elem::clear_element_loads();
  auto& xn = ELMWRK.XN;
  xn.fill(0.0);
  ELMWRK.WMASS = 0.0;
  ELMWRK.ETAC = 0.0;
  double x = 0.0, y = 0.0, z = 0.0;
  NODEPN(ELMCOM.ELMTOP(1, IEL), IS, x, y, z);
  const int igeo = ELMCOM.ELMTOP(5, IEL);
  const double d = GEOCOM.GEOPAR(igeo, 1);
  const double full_mass = kOneSixth * PHYCOM.PI * PHYCOM.RHOW * d * d * d;
  xn(1) = x;
  xn(2) = y;
  xn(4) = d;
  xn(5) = GEOCOM.GEOPAR(igeo, 2);
  xn(6) = full_mass;

  // Immersion against the local surface of all waves at the centre.
  double eta = 0.0;
  const double p[3] = {x, y, z};
  for (int iw = 1; iw <= WAVCOM.NWAVE; ++iw) {
    double e = 0.0;
    CPWAVE(iw);
    WVELEV(p, e);
    eta += e;
  }
  ELMWRK.ETAC = eta;
  const double zc = z - eta;
  xn(3) = zc;
  const double r = d / 2.0;
  const double hb = zc - r, ht = zc + r;
  ZMIN = std::min(ZMIN, hb + eta);
  ZMAX = std::max(ZMAX, ht + eta);
  if (level >= 3) {
    const double v[6] = {d, full_mass, x, y, z, eta};
    tw::elem::trace_reals(" D M XYZ ETA", v, 6);
  }
  if (hb >= 0.0) {
    ISTAT = tw::elem::kDry;
    if (level >= 2) tw::elem::trace_ints(" ISTAT ", {ISTAT});
    return;
  }
  double fb = 0.0;
  if (ht <= 0.0) {
    ISTAT = tw::elem::kSubmerged;
    fb = full_mass * PHYCOM.GRAV * STSCOM.HYDFAC(IS);
    CUTCOM.XB = x;
    CUTCOM.YB = y;
    CUTCOM.ZB = zc;
    tw::flt::add_element_buoyancy(IS, fb, x, y, zc);
  } else {
    ISTAT = kCut;
    fb = cut_sphere(IS, x, y, tw::flt::sphere_cap(r, zc, PHYCOM.PI));
  }
  ELMWRK.HSTL()(3) = fb;
  // Without Morison loads no summation follows the sphere.
  if (tw::elem::without_morison(IS)) add_to_hstf(IS, fb, x, y);
  trace_result(level, ISTAT, fb);
}

void HFNONE(int /*IS*/, int /*IEL*/, int& /*ISTAT*/, double& /*ZMAX*/, double& /*ZMIN*/, int /*IHALFY*/,
            int /*IHALFX*/) {}
