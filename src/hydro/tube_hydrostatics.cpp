// Tube hydrostatics: HLTUBE.
#include "hydro/tube_hydrostatics.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/fsqcom.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "framework/fortran_format.h"
#include "hydro/element_loads.h"
#include "hydro/element_work.h"
#include "hydro/waves.h"
#include "main/utilities.h"
#include "model/tube_mass.h"
#include "numerics/node_transforms.h"

namespace {

constexpr double kEndCutTol = double(1.0e-6f);  ///< smaller end values move no end

// The interface-file conversion's switch word that would let the end values
// count as end cuts under the eccentricity option is always clear in this
// system (the conversion clears it and the restart file carries it clear).
constexpr bool kEndValuesAreCuts = false;

void trace_reals(std::string_view label, const double* v, int n) {
  std::vector<tw::fmt::Arg> args{label};
  for (int i = 0; i < n; ++i) args.emplace_back(v[i]);
  tw::fmt::print(UNITCOM.NTRC, "(A,1P,6E13.5:/(7X,6E13.5))", args);
}

double distance(const double a[3], const double b[3]) {
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

}  // namespace

namespace tw::hydro {

MemberEnds member_ends(int is, int iel) {
  MemberEnds m;
  double* p1 = m.p1;
  double* p2 = m.p2;
  const int n1 = ELMCOM.ELMTOP(1, iel), n2 = ELMCOM.ELMTOP(2, iel), igeo = ELMCOM.ELMTOP(5, iel);
  NODEPN(n1, is, p1[0], p1[1], p1[2]);
  NODEPN(n2, is, p2[0], p2[1], p2[2]);
  const double l0 = distance(p1, p2);
  double ec1 = GEOCOM.GEOPAR(igeo, 4), ec2 = GEOCOM.GEOPAR(igeo, 5);
  double len = l0 - ec1 - ec2;
  const bool eccent = (RUNCOM.ECCENT & 1) != 0;
  if (len <= 0.0) {
    // End values that leave no length are dropped, for every later element
    // of this geometry too.
    len = l0;
    ec1 = ec2 = 0.0;
    GEOCOM.GEOPAR(igeo, 4) = 0.0;
    GEOCOM.GEOPAR(igeo, 5) = 0.0;
  } else {
    int jel = 0, iuser = 0, jgeo = 0, iori = 0, iend = 0;
    FNDELM(n1, n2, STSCOM.NELSTR(4), jel, iuser, jgeo, iori, iend);
    if (iuser == 0) ec1 = ec2 = 0.0;
    if (eccent && is == 1) {
      // The end values are the axial projections of the eccentricities.
      const tw::mass::TubeEnds ends = tw::mass::eccentric_ends(n1, n2, iuser, iend);
      ec1 = ends.a1;
      ec2 = -ends.a2;
      if (!ends.negligible && !kEndValuesAreCuts) {
        double emag = 0.0;
        NODPEC(n1, 1, is, iel, p1[0], p1[1], p1[2], emag);
        NODPEC(n2, 2, is, iel, p2[0], p2[1], p2[2], emag);
        len = distance(p1, p2);
      }
    }
  }

  // End cuts proper move the ends inwards along the member.
  if ((!eccent || kEndValuesAreCuts) && l0 > 0.0) {
    const double u[3] = {(p2[0] - p1[0]) / l0, (p2[1] - p1[1]) / l0, (p2[2] - p1[2]) / l0};
    if (std::fabs(ec1) >= kEndCutTol)
      for (int k = 0; k < 3; ++k) p1[k] += ec1 * u[k];
    if (std::fabs(ec2) >= kEndCutTol)
      for (int k = 0; k < 3; ++k) p2[k] -= ec2 * u[k];
  }
  m.e1 = ec1;
  m.e2 = ec2;
  m.len = len;
  return m;
}

TubeImmersion tube_member(int IS, int IEL, double& ZMAX, double& ZMIN, int ISEQ, int level) {
  tw::elem::clear_element_loads();

  // Ends and length between the cut ends.
  const int igeo = ELMCOM.ELMTOP(5, IEL);
  const MemberEnds ends = member_ends(IS, IEL);
  const double *p1 = ends.p1, *p2 = ends.p2;
  const double ec1 = ends.e1, ec2 = ends.e2, len = ends.len;
  const int n1 = ELMCOM.ELMTOP(1, IEL), n2 = ELMCOM.ELMTOP(2, IEL);

  // The member record; a free-flooding entry of sequence ISEQ overrides the
  // geometry's flooded value.
  auto& xn = ELMWRK.XN;
  for (int k = 1; k <= 3; ++k) {
    xn(k) = p1[k - 1];
    xn(k + 3) = p2[k - 1];
  }
  const double d = GEOCOM.GEOPAR(igeo, 1);
  xn(7) = d;
  xn(8) = GEOCOM.GEOPAR(igeo, 2);
  xn(9) = GEOCOM.GEOPAR(igeo, 3);
  xn(10) = ec1;
  xn(11) = ec2;
  xn(12) = len;
  if (ISEQ >= 1 && ISEQ <= FsqCom::MAXSEQ && FSQCOM.NFREFL(ISEQ) > 0) {
    int k = 0;
    FNDINT(FSQCOM.IFREFL.column(ISEQ), std::min(FSQCOM.NFREFL(ISEQ), FsqCom::MAXFRE), IEL, k);
    if (k > 0) xn(9) = FSQCOM.IFRFLG(k, ISEQ);
  }
  ELMWRK.WMASS = PHYCOM.RHOW * 0.25 * len * PHYCOM.PI * d * d;

  // Heights from the local water surface at the member's midpoint.
  ELMWRK.ETAC = 0.0;
  if (WAVCOM.NWAVE > 0) {
    const double mid[3] = {0.5 * (xn(1) + xn(4)), 0.5 * (xn(2) + xn(5)), 0.5 * (xn(3) + xn(6))};
    for (int iw = 1; iw <= WAVCOM.NWAVE; ++iw) {
      double eta = 0.0;
      CPWAVE(iw);
      WVELEV(mid, eta);
      ELMWRK.ETAC += eta;
    }
    xn(3) -= ELMWRK.ETAC;
    xn(6) -= ELMWRK.ETAC;
  }
  if (level >= 4) {
    tw::fmt::print(UNITCOM.NTRC, "(A,2I8)", {" NODES ", n1, n2});
    trace_reals(" END1  ", p1, 3);
    trace_reals(" END2  ", p2, 3);
    trace_reals(" MEMB  ", xn.data(), 12);
  }

  // Immersion of the record (with WMASS after it for the cut routines).
  double memb[13];
  for (int k = 1; k <= 12; ++k) memb[k - 1] = xn(k);
  memb[12] = ELMWRK.WMASS;
  const TubeImmersion im = tube_immersion(memb);
  CUTCOM.ZB = memb[im.i2 + 2];
  ZMAX = std::max(ZMAX, ELMWRK.ETAC + im.ut);
  ZMIN = std::min(ZMIN, ELMWRK.ETAC + im.lb);
  if (level >= 3) {
    const double dist[4] = {im.ut, im.ub, im.lt, im.lb};
    trace_reals(" UT UB LT LB", dist, 4);
  }
  if (im.istat == tw::elem::kDry) return im;
  const CutBlock cut = tube_cut_block(memb, im, run_cut_constants());
  if (im.istat == tw::elem::kSubmerged) {
    // The waterplane fields are not the submerged member's to set.
    CUTCOM.VOL = cut.VOL;
    CUTCOM.XB = cut.XB;
    CUTCOM.YB = cut.YB;
    CUTCOM.ZB = cut.ZB;
  } else {
    store_cut_block(cut);
  }
  return im;
}

void tube_local_buoyancy(const TubeImmersion& im, double b) {
  // Local axes at the lower end: the vertical force has an axial and a
  // normal part and a moment from its horizontal distance to the lower end.
  const double hx = CUTCOM.XB - ELMWRK.XN(im.i1 + 1), hy = CUTCOM.YB - ELMWRK.XN(im.i1 + 2);
  const double h = std::sqrt(hx * hx + hy * hy);
  auto hstl = ELMWRK.HSTL();
  hstl(1) = im.s * b;
  hstl(3) = im.c * b;
  hstl(5) = -h * b;
}

void add_tube_buoyancy(int is, double b) {
  auto hstg = ELMWRK.HSTG();
  hstg(3) = b;
  hstg(4) = (CUTCOM.YB - STSCOM.STSPOS(2, is)) * b;
  hstg(5) = -(CUTCOM.XB - STSCOM.STSPOS(1, is)) * b;
  for (int k = 3; k <= 5; ++k) FRCCOM.HSTF(k) += hstg(k);
}

}  // namespace tw::hydro

void HLTUBE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int ISEQ) {
  const int level = tw::trace_level("HLTUBE  ");
  if (level >= 1) tw::fmt::print(UNITCOM.NTRC, "(A,3I6)", {" *HLTUBE  * NSI IJ2 ISEQ", IS, IEL, ISEQ});
  const tw::hydro::TubeImmersion im = tw::hydro::tube_member(IS, IEL, ZMAX, ZMIN, ISEQ, level);
  ISTAT = im.istat;
  if (ISTAT == tw::elem::kDry) {
    // No buoyancy: the element word holds none either.
    HYDCOM.HYDBLK(1) = 0.0;
    if (level >= 2) tw::fmt::print(UNITCOM.NTRC, "(A,I3)", {" ISTAT ", ISTAT});
    return;
  }

  // Buoyancy, with the structure's hydrostatic factor (none for the rocker).
  double b = PHYCOM.GRAV * CUTCOM.VOL * PHYCOM.RHOW;
  if (IS >= 1 && IS <= StsCom::MAXSTR) b *= STSCOM.HYDFAC(IS);
  HYDCOM.HYDBLK(1) = b;
  tw::hydro::tube_local_buoyancy(im, b);

  // Without Morison loads no summation follows: the buoyancy goes to the
  // structure's sum here, about its position.
  if (tw::elem::without_morison(IS)) tw::hydro::add_tube_buoyancy(IS, b);
  if (level >= 2) {
    tw::fmt::print(UNITCOM.NTRC, "(A,I3)", {" ISTAT ", ISTAT});
    const double cut_values[9] = {CUTCOM.VOL, CUTCOM.AWP, CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB,
                                  CUTCOM.XI1, CUTCOM.XI2, CUTCOM.XF, CUTCOM.YF};
    trace_reals(" CUTCOM", cut_values, 9);
    trace_reals(" HSTL  ", ELMWRK.HSTL().data(), 6);
    trace_reals(" HSTG  ", ELMWRK.HSTG().data(), 6);
  }
}
