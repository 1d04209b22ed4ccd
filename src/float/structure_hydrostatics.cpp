// Structure hydrostatics of the FLOAT analysis: the centre of flotation, the
// hydrostatic stiffness about the structure position, and the stability
// values about the principal axes of the waterplane.
//
// The element routines leave in HYDCOM's float block the waterplane sums
// (11 area A, 12 Sy = sum A y, 13 Sx = sum A x, 14 Jx = sum (Ixx + A y^2),
// 15 Jy = sum (Iyy + A x^2), 16 P = sum (Ixy - A x y), global x and y) and
// the buoyancy-moment sums (19 Mx = sum FB (y - ys), 20 My = sum -FB (x - xs),
// 21 Mz = sum FB zB, zB from the water surface); the vertical hydrostatic
// force FZ is HSTF(3).  Moments are per radian, lengths in the job's unit.
#include <cmath>

#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "float/analysis_messages.h"
#include "float/equilibrium.h"
#include "launch/launch_trace.h"
#include "main/utilities.h"

using tw::launch::trace_ints;
using tw::launch::trace_name;
using tw::launch::trace_rows;
using tw::launch::trace_values;

namespace {

double& sum(int word) { return HYDCOM.HYDBLK(word); }

// Words of the float block of HYDCOM.
constexpr int kArea = HydCom::kFirstSum, kSy = kArea + 1, kSx = kArea + 2, kJx = kArea + 3, kJy = kArea + 4,
              kP = kArea + 5;
constexpr int kXF = HydCom::kFlotationCentre, kYF = kXF + 1;
constexpr int kMx = HydCom::kFirstMomentSum, kMy = kMx + 1, kMz = kMx + 2;

void trace_header(const char* name8, int nsi) {
  trace_name(name8);
  trace_ints(" NSI   ", {nsi});
}

}  // namespace

namespace tw::flt {

PrincipalAxes principal_axes(double jx, double jy, double p) {
  // P is minus the product integral; an exact zero is taken as +0 so that
  // Jy < Jx gives atan2(+0, negative) = +pi, a turn of +90 degrees.
  if (p == 0.0) p = 0.0;
  const double d = jy - jx;
  const double r = std::sqrt(d * d + p * p);
  PrincipalAxes a;
  a.phi = r > double(1.0e-6f) ? 0.5 * std::atan2(2.0 * p, d) : 0.0;
  const double s = std::sin(a.phi), c = std::cos(a.phi);
  a.i1 = c * c * jx - 2.0 * s * c * p + s * s * jy;
  a.i2 = s * s * jx + 2.0 * s * c * p + c * c * jy;
  return a;
}

}  // namespace tw::flt

void WPPCOA() {
  const double a = sum(kArea);
  double xf = 0.0, yf = 0.0;
  if (std::fabs(a) > double(1.0e-4f) * PHYCOM.GRAV) {
    // The second moments move from the global axes to axes through the
    // centre of flotation (P is minus the product integral).
    xf = sum(kSx) / a;
    yf = sum(kSy) / a;
    sum(kJx) = sum(kJx) - a * yf * yf;
    sum(kJy) = sum(kJy) - a * xf * xf;
    sum(kP) = sum(kP) + a * xf * yf;
  }
  sum(kXF) = xf;
  sum(kYF) = yf;
  if (tw::trace_level("WPPCOA  ") >= 2) {
    trace_name("WPPCOA  ");
    const double area[3] = {a, sum(kSy), sum(kSx)};
    trace_values(" CAREA ", area, 3);
    const double moments[3] = {sum(kJx), sum(kJy), sum(kP)};
    trace_values(" AREAXY", moments, 3);
    const double centre[2] = {xf, yf};
    trace_values(" TX/YW ", centre, 2);
  }
}

void CALHST(int NSI) {
  const int lev = tw::trace_level("CALHST  ");
  if (lev >= 1) trace_header("CALHST  ", NSI);
  FLTCOM.HYDSTF.fill(0.0);
  const double rhogee = PHYCOM.RHOW * PHYCOM.GRAV;
  const double fz = FRCCOM.HSTF(3);
  const double vol = fz / rhogee;
  // One limit for every structure, from structure 1's weight.
  const double small = double(1.0e-6f) * PHYCOM.GRAV * STSCOM.STRMAS(1);
  if (lev >= 2) {
    const double v[3] = {rhogee, vol, small};
    trace_values(" RHOGEE", v, 3);
  }
  if (std::fabs(fz) <= small) {
    // No buoyancy: no stiffness; the singularity check holds or limits the heave.
    ANLMSG(0, 1, 0, 0, 0, 0.0);
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
    return;
  }
  const tw::Vec1<double> pos = STSCOM.STSPOS.column(NSI);
  const double bx = -sum(kMy) / fz, by = sum(kMx) / fz;
  const double h = pos(3) - sum(kMz) / fz;  // structure position above the centre of buoyancy
  const double a = sum(kArea);
  const double k33 = rhogee * a;
  const double dx = sum(kXF) - pos(1), dy = sum(kYF) - pos(2);
  // Second moments about axes through the structure position.
  const double jx = sum(kJx) + a * dy * dy, jy = sum(kJy) + a * dx * dx, p = sum(kP) - a * dx * dy;

  tw::Mat1<double>& k = FLTCOM.HYDSTF;
  k(3, 3) = k33;
  k(4, 3) = k(3, 4) = dy * k33;
  k(5, 3) = k(3, 5) = -dx * k33;
  k(4, 4) = (jx / vol - h) * fz;
  k(5, 5) = (jy / vol - h) * fz;
  k(5, 4) = k(4, 5) = p * fz / vol;
  // The buoyancy turning with yaw; these terms are not symmetric, so they
  // are kept apart as well for the symmetric eigen check.
  k(4, 6) = -fz * bx;
  k(5, 6) = -fz * by;
  FLTCOM.STFNSY(4, 6, NSI) = FLTCOM.STFNSY(4, 6, NSI) - fz * bx;
  FLTCOM.STFNSY(5, 6, NSI) = FLTCOM.STFNSY(5, 6, NSI) - fz * by;
  if (lev >= 2) {
    trace_values(" BGDIST", &h, 1);
    const double cb[2] = {bx, by};
    trace_values(" CBX/Y ", cb, 2);
    trace_rows(" HYDSTF", FLTCOM.HYDSTF);
  }
}

void CSAHYD(int NSI) {
  const int lev = tw::trace_level("CSAHYD  ");
  if (lev >= 1) trace_header("CSAHYD  ", NSI);
  const double mass = STSCOM.STRMAS(NSI);
  const double w = PHYCOM.GRAV * mass;
  const double fz = FRCCOM.HSTF(3);
  const tw::Vec1<double> pos = STSCOM.STSPOS.column(NSI);
  FltCom& f = FLTCOM;

  f.AVOL = fz / (PHYCOM.GRAV * PHYCOM.RHOW);
  f.SVOL = mass / PHYCOM.RHOW;
  f.CNBUOY.fill(0.0);
  if (fz != 0.0) {
    f.CNBUOY(1) = -sum(kMy) / fz;
    f.CNBUOY(2) = sum(kMx) / fz;
    f.CNBUOY(3) = sum(kMz) / fz;
  }
  for (int i = 1; i <= 6; ++i) f.RESFOR(i) = SOLCOM.TOTF(18 + 6 * (NSI - 1) + i) / w;
  f.TLAREA = sum(kArea);
  f.WPCENT(1) = sum(kXF) - pos(1);
  f.WPCENT(2) = sum(kYF) - pos(2);

  const tw::flt::PrincipalAxes ax = tw::flt::principal_axes(sum(kJx), sum(kJy), sum(kP));
  f.PHIWP = ax.phi;
  f.WPPRIN(1) = ax.i1;
  f.WPPRIN(2) = ax.i2;
  f.BMX = f.AVOL != 0.0 ? ax.i1 / f.AVOL : 0.0;
  f.BMY = f.AVOL != 0.0 ? ax.i2 / f.AVOL : 0.0;
  f.BG = pos(3) - f.CNBUOY(3);
  const double buoyancy = PHYCOM.RHOW * PHYCOM.GRAV * f.AVOL;
  f.PMX = (f.BMX - f.BG) * buoyancy;
  f.PMY = (f.BMY - f.BG) * buoyancy;
  // Per the structure's own weight: BM - BG when buoyancy equals weight.
  f.GMX = f.PMX / w;
  f.GMY = f.PMY / w;

  const double summary[10] = {f.CNBUOY(1), f.CNBUOY(2), f.CNBUOY(3), f.WPCENT(1), f.WPCENT(2),
                              f.GMX,       f.GMY,       f.PMX,       f.PMY,       f.PHIWP};
  for (int i = 1; i <= 10; ++i) f.HYDSUM(i) = summary[i - 1];

  if (lev >= 2) {
    const double vols[2] = {f.AVOL, f.SVOL};
    trace_values(" AVOL SVOL", vols, 2);
    trace_values(" CNBUOY", f.CNBUOY, 3);
    trace_values(" RESFOR", f.RESFOR);
    trace_values(" TLAREA", &f.TLAREA, 1);
    trace_values(" PHIWP ", &f.PHIWP, 1);
    trace_values(" XX/YY PRINCIPAL", f.WPPRIN, 2);
    const double bm[2] = {f.BMX, f.BMY};
    trace_values(" BMX BMY", bm, 2);
    trace_values(" BG    ", &f.BG, 1);
    const double gm[2] = {f.GMX, f.GMY};
    trace_values(" GMX GMY", gm, 2);
    const double pm[2] = {f.PMX, f.PMY};
    trace_values(" PMX PMY", pm, 2);
  }
}
