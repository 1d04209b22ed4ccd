// Contained fluid: CONFLD.
//
// The fluid finds its own level in the tube.  Its free surface is searched
// on a copy of the member record whose diameter is the bore's, whose
// flooded value is 0 (the bore as a solid) and whose z values are taken
// from the member's mid-height zm; W is the upward shift of the copy, so
// that the cut routines (which cut at z = 0) see the level -W above zm.
// The search is Newton's on the volume below the level, whose rate is the
// free-surface area; a vertical member and a level across the bore between
// the two end wedges have closed forms.
#include <algorithm>
#include <cmath>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/fldcom.h"
#include "common/flocom.h"
#include "common/frccom.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/matcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "float/analysis_messages.h"
#include "float/float_elements.h"
#include "float/flooded_ballast.h"
#include "hydro/element_trace.h"
#include "hydro/tube_hydrostatics.h"
#include "main/utilities.h"

namespace {

using tw::hydro::CutBlock;
using tw::hydro::CutConstants;

constexpr double kEmpty = double(0.01f);         ///< per cents below it hold nothing
constexpr double kOverfull = double(100.01f);    ///< per cents above it are reported and taken as 100
constexpr double kFull = double(99.9f);          ///< from it on the member is full: no free surface
constexpr double kPerCent = double(0.01f);       ///< one per cent as a single-precision literal
constexpr double kSearchTol = double(0.01f);     ///< volume error of the level search, per inner volume
constexpr double kUnitSine = double(1.0e-6f);    ///< a sine this close to 1 is vertical
constexpr double kOneThird = double(0.33333334f);  ///< the wedge's cube-root exponent, single precision
constexpr int kMaxPasses = 11;                   ///< cut-member evaluations of a search
constexpr int kPerCentFlooded = 2;               ///< analysis message: per cent above 100

// The copy of the record with its z values shifted up by W.
struct Copy {
  double m[13] = {};
  int i1 = 0, i2 = 3;  ///< offsets of the lower and the upper end
  double zm = 0.0;
  double shifted[13] = {};
  tw::CRef at(double w) {
    std::copy(std::begin(m), std::end(m), std::begin(shifted));
    shifted[2] += w;
    shifted[5] += w;
    return shifted;
  }
};

}  // namespace

namespace tw::flt {

ContainedFluid contained_fluid(tw::CRef rec, double f, double pi, double angtol) {
  ContainedFluid r;
  const double di = rec(7) - 2.0 * rec(8), lc = rec(12);
  r.vi = pi * 0.25 * lc * di * di;
  r.vf = kPerCent * f * r.vi;
  if (f >= kFull) {
    r.xg = 0.5 * (rec(1) + rec(4));
    r.yg = 0.5 * (rec(2) + rec(5));
    r.zg = 0.5 * (rec(3) + rec(6));
    return r;
  }

  // The copy: the bore as a solid member, z from mid-height; its word 13 is
  // the bore's volume, which the routines of a whole member divide by the
  // density they are given (1 here).
  Copy cp;
  for (int k = 1; k <= 12; ++k) cp.m[k - 1] = rec(k);
  cp.zm = 0.5 * (rec(3) + rec(6));
  cp.m[2] -= cp.zm;
  cp.m[5] -= cp.zm;
  cp.m[6] = di;
  cp.m[8] = 0.0;
  cp.m[12] = r.vi;
  const CutConstants k{pi, 1.0, angtol};
  if (!(cp.m[2] < cp.m[5])) {
    cp.i1 = 3;
    cp.i2 = 0;
  }
  const double zlow = cp.m[cp.i1 + 2], zhigh = cp.m[cp.i2 + 2];
  double s = (zhigh - zlow) / lc;
  if (std::fabs(s - 1.0) < kUnitSine) s = 1.0;
  const double c = std::sqrt(std::max(0.0, 1.0 - s * s));
  const double kh = 0.5 * di * c;
  const double top = zhigh + kh, bu = zhigh - kh, bl = zlow - kh, tl = zlow + kh;
  const double xl = cp.m[cp.i1], yl = cp.m[cp.i1 + 1];
  const double vf = r.vf, vi = r.vi;

  // The closed forms.
  if (bl != bu && bl == tl) {
    // Vertical: the circle of the bore at the fluid's height.
    r.icase = 4;
    r.area = 0.25 * pi * di * di;
    r.i1 = r.i2 = di * di / 16.0 * r.area;
    r.xg = r.xw = xl;
    r.yg = r.yw = yl;
    r.zg = zlow + cp.zm + 0.5 * vf / r.area;
    r.level = zlow + cp.zm + vf / r.area;
    return r;
  }

  // The searched cases: the cut routine, its bounds on W and the first estimate.
  auto lower_wedge = [&](double w) { return tw::hydro::cut_lower_hoof(cp.at(w), cp.i1, cp.i2, k); };
  CutBlock (*routine)(tw::CRef, int, int, const CutConstants&) = nullptr;
  double lo = 0.0, hi = 0.0, w = 0.0;
  if (bl == bu) {
    r.icase = 1;
    lo = -tl;
    hi = -bl;
    w = -bl - (tl - bl) * vf / vi;
  } else {
    const bool overlap = bu < tl;
    const double u = overlap ? lower_wedge(-bu).VOL : 0.125 * pi * di * di * di * c / s;
    if (u >= vf) {
      r.icase = 3;
      routine = tw::hydro::cut_lower_hoof;
      const double hw = overlap ? bu : tl;
      lo = -hw;
      hi = -bl;
      w = std::min(-bl, -bl - std::pow(vf / u, kOneThird) * (hw - bl));
    } else if (vf > vi - u) {
      r.icase = 6;
      const double hu = overlap ? tl : bu;
      lo = -top;
      hi = -hu;
      w = -hu - (1.0 - std::pow((vi - vf) / u, kOneThird)) * (top - hu);
    } else if (overlap) {
      r.icase = 2;
      routine = tw::hydro::cut_both_faces;
      lo = -tl;
      hi = -bu;
      w = -bu - (tl - bu) * (vf - u) / (vi - 2.0 * u);
    } else {
      // Across the bore between the wedges: the full lower wedge and a
      // slab of horizontal section PI Di2 / (4 s) up to the level.
      r.icase = 5;
      r.area = pi * di * di / s * 0.25;
      const double h = (vf - u) / r.area;
      const double a = 0.5 / s * (0.625 * di * c * u + (vf - u) * (di * c + h)) / vf;  // along the axis
      const double b = 0.125 * di * u / vf;                                           // across it, downward
      const double dx = cp.m[cp.i2] - xl, dy = cp.m[cp.i2 + 1] - yl, hl = std::sqrt(dx * dx + dy * dy);
      const double hx = hl > 0.0 ? dx / hl : 1.0, hy = hl > 0.0 ? dy / hl : 0.0;
      const double hg = s * b + c * a, hw = c * (kh + h) / s;
      r.xg = xl + hg * hx;
      r.yg = yl + hg * hy;
      r.zg = zlow + cp.zm - b * c + a * s;
      r.xw = xl + hw * hx;
      r.yw = yl + hw * hy;
      r.i1 = 0.0625 * di * di * r.area;
      r.i2 = r.i1 / (s * s);
      r.level = tl + h + cp.zm;
      return r;
    }
  }

  // The search: at most kMaxPasses evaluations; the last one stands.  A
  // level without a free surface (at a bound, where the surface touches
  // the bore) moves to the other bound's side at once.
  CutBlock b;
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    const tw::CRef m = cp.at(w);
    switch (r.icase) {
      case 1: b = tw::hydro::cut_horizontal(m, cp.i1, cp.i2, bu + w, k); break;
      case 6: b = tw::hydro::cut_upper_hoof(m, cp.i1, cp.i2, 1.0, k); break;
      default: b = routine(m, cp.i1, cp.i2, k); break;
    }
    r.passes = pass;
    if (std::fabs(vf - b.VOL) / vi < kSearchTol || pass == kMaxPasses) break;
    const double next = b.AWP > 0.0 ? w - (vf - b.VOL) / b.AWP : (vf > b.VOL ? lo : hi);
    w = std::max(lo, std::min(hi, next));
  }
  r.xg = b.XB;
  r.yg = b.YB;
  r.zg = b.ZB + cp.zm - w;
  r.area = b.AWP;
  r.i1 = b.XI1;
  r.i2 = b.XI2;
  r.xw = b.XF;
  r.yw = b.YF;
  r.level = cp.zm - w;
  return r;
}

void flooded_member_record(int is, int iel, double rec[12]) {
  const int igeo = ELMCOM.ELMTOP(5, iel);
  const tw::hydro::MemberEnds ends = tw::hydro::member_ends(is, iel);
  for (int k = 0; k < 3; ++k) {
    rec[k] = ends.p1[k];
    rec[k + 3] = ends.p2[k];
  }
  for (int k = 1; k <= 3; ++k) rec[5 + k] = GEOCOM.GEOPAR(igeo, k);
  rec[9] = ends.e1;
  rec[10] = ends.e2;
  rec[11] = ends.len;
}

void horizontal_direction(tw::CRef rec, double& ch, double& sh) {
  const double dx = rec(4) - rec(1), dy = rec(5) - rec(2), hl = std::sqrt(dx * dx + dy * dy);
  ch = hl > 0.0 ? dx / hl : 1.0;
  sh = hl > 0.0 ? dy / hl : 0.0;
}

void add_member_ballast() {
  const auto& w = HYDCOM.HYDBLK;
  auto& t = FLDCOM.BALTOT;
  for (int k = 1; k <= 5; ++k) t(k) += w(k);
  for (int k = 8; k <= 10; ++k) t(k) += w(k);
  for (int k = 1; k <= 3; ++k) FRCCOM.HSTF(2 + k) += w(k);
}

}  // namespace tw::flt

void CONFLD(int IS, int IEL) {
  using tw::elem::trace_reals;
  const int level = tw::trace_level("CONFLD  ");
  if (level >= 1) tw::elem::trace_ints(" *CONFLD  * NSI IJ2", {IS, IEL});
  CUTCOM.AWP = CUTCOM.XI1 = CUTCOM.XI2 = 0.0;

  // The per cent of the member's row.
  const int m = ELMCOM.ELMTOP(3, IEL);
  double f = m >= 1 && m <= FloCom::MAXMEM ? FLOCOM.FLDPCT(m) : 0.0;
  if (f < kEmpty) return;
  if (f > kOverfull) {
    ANLMSG(0, kPerCentFlooded, 0, 0, 0, 0.0);
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
    f = 100.0;
  }

  double rec[12];
  tw::flt::flooded_member_record(IS, IEL, rec);
  if (level >= 4) trace_reals(" MEMB  ", rec, 12);

  const tw::flt::ContainedFluid fl = tw::flt::contained_fluid(rec, f, PHYCOM.PI, CUTCOM.ANGTOL);
  CUTCOM.VOL = fl.vi;
  CUTCOM.AWP = fl.area;
  CUTCOM.XB = fl.xg;
  CUTCOM.YB = fl.yg;
  CUTCOM.ZB = fl.zg;
  CUTCOM.XI1 = fl.i1;
  CUTCOM.XI2 = fl.i2;
  CUTCOM.XF = fl.xw;
  CUTCOM.YF = fl.yw;
  if (level >= 3) {
    tw::elem::trace_ints(" CASE PASSES", {fl.icase, fl.passes});
    const double v[3] = {fl.vi, fl.vf, fl.level};
    trace_reals(" VI VF LEVEL", v, 3);
  }

  // The weight at the fluid centre; the free surface's second moments turned
  // from the member's own axes into global ones lower the waterplane sums.
  const double wf = -PHYCOM.GRAV * MATCOM.MATVAL(ELMCOM.ELMTOP(4, IEL)) * fl.vf;
  tw::flt::add_element_buoyancy(IS, wf, fl.xg, fl.yg, fl.zg);
  auto& w = HYDCOM.HYDBLK;
  w(5) = fl.area;
  w(6) = w(7) = 0.0;
  double ch = 1.0, sh = 0.0;
  tw::flt::horizontal_direction(rec, ch, sh);
  w(8) = fl.i1 * ch * ch + fl.i2 * sh * sh;
  w(9) = fl.i2 * ch * ch + fl.i1 * sh * sh;
  w(10) = (fl.i1 - fl.i2) * ch * sh;
  for (int k = 0; k < 3; ++k) w(HydCom::kFirstSum + 3 + k) -= w(8 + k);

  tw::flt::add_member_ballast();
  if (level >= 2) {
    trace_reals(" HYDBLK", w, 10);
    trace_reals(" BALTOT", FLDCOM.BALTOT, 10);
    trace_reals(" HSTF  ", FRCCOM.HSTF, 6);
  }
}
