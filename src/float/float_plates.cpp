// Float hydrostatics of the plate elements TPPL and QPPL: the still-water
// pressure on the wetted part of each triangle of the plate, and the
// vertical prism between the wetted plate and the water plane as the
// plate's share of the displaced volume.  Over a closed hull of plates
// (outer sides facing the water) the vertical forces sum to its buoyancy,
// the horizontal ones cancel and the waterplane shares of the bottom and
// deck make up the cut waterplane.
//
// The plate shares the launch plate's triangles, mirror order and clipping
// (hydro/plate.h); pressure here is hydrostatic only, -RHOW GRAV HYD z.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "float/float_elements.h"
#include "framework/fortran_format.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/plate.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

namespace {

using V3 = std::array<double, 3>;
using tw::elem::trace_reals;

constexpr double kSixth = double(0.1666667f);   ///< the edge-midpoint weight of the pressure rule, 1/6 single
constexpr double kThird = double(0.333333f);    ///< the centroid weight of a triangle's corners, 1/3 single

V3 sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The trace of the float plate: under DBUG when the TRACE list names it, at
// the entry's level (FMSK without one); an entry naming another element
// (its second integer) leaves this one untraced.
int plate_trace_level(int iel) {
  if (optflg(OPT_DBUG) == 0) return 0;
  int row = 0;
  FNDNAM(TRCCOM.TRNAME.view(), std::min(TRCCOM.NTRACE, TrcCom::MAXTRC), "HFPPPL  ", row);
  if (row <= 0) return 0;
  if (TRCCOM.ITRACE(2, row) > 0 && TRCCOM.ITRACE(2, row) != iel) return 0;
  return TRCCOM.ITRACE(1, row) != 0 ? TRCCOM.ITRACE(1, row) : optflg(OPT_FMSK);
}

// The running sums of one plate, about its first corner R0.
struct Sums {
  double vol = 0.0;
  V3 vmom{};          ///< sum x v, y v, z v / 2 (absolute coordinates)
  double area = 0.0;  ///< signed waterplane area
  double ax = 0.0, ay = 0.0;  ///< area first moments, relative to R0
  double ixx = 0.0, iyy = 0.0, pxy = 0.0;  ///< integral y2, x2 and minus integral x y dA, about R0
};

// One wetted triangle T (A, B, C) into HSTL about R0 and into the sums.
void wet_triangle(const V3 (&t)[3], const V3& r0, double rhog, double hyd, int level, tw::DRef hstl, Sums& s) {
  double s1 = 0.0;
  V3 mc{};
  for (int k = 0; k < 3; ++k) {
    const V3 m = tw::elem::along(t[k], t[(k + 1) % 3], 0.5);
    const double p = -rhog * hyd * m[2];
    if (level >= 4) {
      trace_reals(" COORDS(3)", m, 3);
      trace_reals(" PRESSURE", &p, 1);
    }
    s1 += p * kSixth;
    const V3 r = sub(m, r0);
    for (int c = 0; c < 3; ++c) mc[c] += r[c] * p / 6.0;
  }
  const V3 ca = sub(t[2], t[0]), ba = sub(t[1], t[0]);
  double n[3], f[3], c[3] = {}, mom[3];
  VECCRS(ca, ba, n);
  VECSCT(s1, n, f, 3);
  if (s1 != 0.0)
    for (int k = 0; k < 3; ++k) c[k] = mc[k] / s1;
  VECCRS(c, f, mom);
  VECINC(hstl, f, 3);
  VECINC(hstl.from(4), mom, 3);

  const double v = hyd != 0.0 ? f[2] / (rhog * hyd) : 0.0;
  s.vol += v;
  s.vmom[0] += (r0[0] + c[0]) * v;
  s.vmom[1] += (r0[1] + c[1]) * v;
  s.vmom[2] += (r0[2] + c[2]) * v / 2.0;

  // The waterplane share: the horizontal projection, signed by the side
  // the plate faces (a bottom counts positive, a deck negative).
  const double nz = ca[0] * ba[1] - ca[1] * ba[0];
  const double a = (nz < 0.0 ? -1.0 : 1.0) * std::fabs(nz) / 2.0;
  CUTCOM.AWP = a;
  s.area += a;
  double x[3], y[3];
  for (int k = 0; k < 3; ++k) {
    x[k] = t[k][0] - r0[0];
    y[k] = t[k][1] - r0[1];
  }
  s.ax += a * kThird * (x[0] + x[1] + x[2]);
  s.ay += a * kThird * (y[0] + y[1] + y[2]);
  double ex = 0.0, ey = 0.0, exy = 0.0;
  for (int k = 0; k < 3; ++k) {
    const int j = (k + 1) % 3;
    ex += (x[k] + x[j]) * (x[k] + x[j]);
    ey += (y[k] + y[j]) * (y[k] + y[j]);
    exy += (x[k] + x[j]) * (y[k] + y[j]);
  }
  s.iyy += a / 12.0 * ex;
  s.ixx += a / 12.0 * ey;
  s.pxy += -a / 12.0 * exy;
  if (level >= 5) {
    const double run[6] = {s.vol, s.vmom[0], s.vmom[1], s.vmom[2], s.area, s.ax};
    trace_reals(" DISP VOL -X 1ST FRA-Y 1ST FRA-Z 1ST FRA- EL AREA  ", run, 6);
  }
}

}  // namespace

void HFPPPL(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int IHALFY, int IHALFX) {
  const int level = plate_trace_level(IEL);
  if (level >= 1) {
    tw::elem::trace_line(" *HFPPPL  *");
    tw::elem::trace_ints(" NSI IJ2 NX NY", {IS, IEL, IHALFY, IHALFX});
  }
  const tw::DRef hstl = ELMWRK.HSTL();
  for (int k = 1; k <= 6; ++k) hstl(k) = 0.0;
  Sums s;
  const double rhog = PHYCOM.RHOW * PHYCOM.GRAV;
  const double hyd = STSCOM.HYDFAC(IS);
  const int type = std::abs(ELMCOM.ELMTOP(6, IEL));
  const int nodes = type >= 1 && type <= TYPCOM.NGTYPE ? std::clamp(TYPCOM.ELNEED(1, type), 3, 4) : 3;

  V3 corner[4];
  double h[4];
  if (level >= 3) tw::elem::trace_line(" IJ2   I   IS   NN  COORDS");
  for (int c = 0; c < nodes; ++c) {
    corner[c] = tw::elem::plate_corner(IS, IEL, c + 1, IHALFY, IHALFX);
    h[c] = std::fabs(corner[c][2]) < tw::elem::kPlateImmersionFloor ? tw::elem::kPlateImmersionFloor : corner[c][2];
    ZMAX = std::max(ZMAX, corner[c][2]);
    ZMIN = std::min(ZMIN, corner[c][2]);
    if (level >= 3)
      tw::fmt::print(UNITCOM.NTRC, "(2I6,I4,I8,1P3E15.7)",
                     {IEL, c + 1, IS, NODCOM.NODNUM(ELMCOM.ELMTOP(c + 1, IEL)), corner[c][0], corner[c][1],
                      corner[c][2]});
  }
  // Every triangle of a plate starts at its node 1: one reference point.
  const V3 r0 = corner[0];
  ISTAT = tw::elem::kDry;
  for (int it = 0; it < nodes - 2; ++it) {
    const int* ids = tw::elem::plate_triangle_corners(IHALFY, IHALFX, it);
    const V3 x[3] = {corner[ids[0] - 1], corner[ids[1] - 1], corner[ids[2] - 1]};
    const double z[3] = {h[ids[0] - 1], h[ids[1] - 1], h[ids[2] - 1]};
    ISTAT = tw::elem::triangle_state(z);
    V3 wet[2][3];
    const int nwet = tw::elem::wetted_part(x, z, ISTAT, wet);
    for (int w = 0; w < nwet; ++w) {
      if (level >= 3) {
        double t9[9];
        for (int v = 0; v < 3; ++v)
          for (int i = 0; i < 3; ++i) t9[3 * v + i] = wet[w][v][i];
        trace_reals(" TR ", t9, 9);
      }
      wet_triangle(wet[w], r0, rhog, hyd, level, hstl, s);
    }
  }

  // The moment moved from R0 to the structure position; the plate adds its
  // own force, as no summation follows it.
  double arm[3], m[3];
  for (int i = 0; i < 3; ++i) arm[i] = r0[i] - STSCOM.STSPOS(i + 1, IS);
  VECCRS(arm, hstl, m);
  VECINC(hstl.from(4), m, 3);
  VECINC(FRCCOM.HSTF, hstl, 6);

  V3 cb{};
  if (s.vol != 0.0)
    for (int k = 0; k < 3; ++k) cb[k] = s.vmom[k] / s.vol;
  double xc = 0.0, yc = 0.0;
  if (s.area != 0.0) {
    xc = s.ax / s.area;
    yc = s.ay / s.area;
  }
  const double jx = s.ixx - s.area * yc * yc, jy = s.iyy - s.area * xc * xc, jxy = s.pxy + xc * yc * s.area;
  const double xw = r0[0] + xc, yw = r0[1] + yc;

  CUTCOM.VOL = s.vol;
  CUTCOM.AWP = s.area;
  CUTCOM.XB = cb[0];
  CUTCOM.YB = cb[1];
  CUTCOM.ZB = cb[2];
  CUTCOM.XF = xw;
  CUTCOM.YF = yw;

  tw::Arr1<double>& b = HYDCOM.HYDBLK;
  b(1) = hstl(3);
  b(2) = hstl(4);
  b(3) = hstl(5);
  b(4) = rhog * s.vmom[2] * hyd;
  for (int k = 0; k < 3; ++k) b(HydCom::kFirstMomentSum + k) += b(2 + k);
  tw::flt::add_element_waterplane(s.area, xw, yw, jx, jy, jxy);

  if (level >= 2) trace_reals(" HSTL  ", hstl, 6);
  if (level >= 3) {
    const double el[6] = {s.area, cb[0], cb[1], cb[2], jx, jy};
    trace_reals("  EL AREA -X POS FRA-Y POS FRA-Z POS FRA-X 2ND FRA", el, 6);
    const double c2[3] = {s.vol, xw, yw};
    trace_reals(" XBYBZB", cb, 3);
    trace_reals(" XW YW ", &c2[1], 2);
  }
  if (level >= 4) trace_reals(" CAREA ", &HYDCOM.HYDBLK(HydCom::kFirstSum), 6);
}
