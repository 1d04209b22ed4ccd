// Entrapped air: ENTRAP and its logic-error print ENTERR.
//
// A ballast tube open at its valve end (node 1, the lower end) and closed
// at its upper end holds air that filled H0 of its volume at atmospheric
// pressure.  Under water the air is compressed isothermally: with the inner
// water level zs (from the still water, upward) and the atmospheric head
// ha, the air at the head ha - zs fills the column from zs to the upper end
// z2, so that Boyle's law reads
//     (ha - zs) Ah (z2 - zs) = ha H0 Vi,   Ah = A0 / s
// (Ah the horizontal section of the bore, s the sine of its elevation).
// The lower root is the level.  The water inside is then the part of the
// member record below zs, computed by the cut-member routines.  Its free
// surface moves with the tube at the rate f = d(z2 - zs)/dz2 of the air
// column, which scales the surface's area in the waterplane sums.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/fldcom.h"
#include "common/flocom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/matcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "float/analysis_messages.h"
#include "float/float_elements.h"
#include "float/flooded_ballast.h"
#include "framework/fortran_format.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/tube_hydrostatics.h"
#include "main/utilities.h"

namespace {

using tw::hydro::CutBlock;

constexpr double kHeadPerGrav = double(1.0347f);     ///< atmospheric head per unit of GRAV
constexpr double kNearlyVertical = double(0.9999f);  ///< above it the cosine comes from the horizontal distance
constexpr double kNoAir = double(1.0e-6f);           ///< the air fraction of a tube filled with water
constexpr int kRecordWords = 14;

enum Message { kValveAtTop = 6, kNearHorizontal = 7, kCutsLowerDisc = 8, kCutsUpperDisc = 9 };

}  // namespace

namespace tw::flt {

EntrappedAir entrapped_air(tw::CRef rec, double h0, double ha, double pi, double rhow, double angtol) {
  EntrappedAir r;
  double* m = r.record;
  for (int k = 1; k <= 12; ++k) m[k - 1] = rec(k);
  const double di = rec(7) - 2.0 * rec(8), lc = rec(12);
  m[6] = di;
  m[7] = 0.0;
  const double a0 = 0.25 * pi * di * di;
  r.vi = a0 * lc;
  m[12] = rhow * r.vi;  // the whole bore's mass of water, which CUTIN2 divides by RHOW

  // Orientation: end 2 must be the upper end.
  const double z1 = m[2], z2 = m[5];
  double s = std::clamp((z2 - z1) / lc, -1.0, 1.0);
  double c = std::sqrt(1.0 - s * s);
  if (s > kNearlyVertical) {
    c = std::min(1.0, std::hypot(m[3] - m[0], m[4] - m[1]) / lc);
    s = std::sqrt(1.0 - c * c);
  }
  r.s = s;
  const double half = 0.5 * di * c;  // vertical half-extent of the end sections
  if (z2 <= z1) {
    r.message = kValveAtTop;
    return r;
  }
  if (z2 - half <= z1 + half) {
    r.message = kNearHorizontal;
    return r;
  }
  if (s <= di / lc) {
    r.logic = 1;
    return r;
  }

  // Boyle's law, the lower root, and the rate of the air column.
  const double ah = a0 / s, i = -ha, j = z2;
  const double h = std::sqrt((j + i) * (j + i) - 4.0 * h0 * r.vi * i / ah);
  r.zs = (j - i - h) / 2.0;
  r.f = h == 0.0 ? 0.0 : 0.5 * ((j + i) / h + 1.0);

  // The record against the inner surface.
  const double kz = z1 - r.zs, lz = z2 - r.zs;
  m[2] = kz;
  m[5] = lz;
  const double tu = lz + half, bu = lz - half, tl = kz + half, bl = kz - half;
  const tw::hydro::CutConstants k{pi, rhow, angtol};
  if (tu <= 0.0) {
    r.logic = 2;
    r.istat = 8;
    return r;
  }
  if (bl >= 0.0) {
    r.istat = 7;  // no water inside
    return r;
  }
  if (tu == bu) {
    r.istat = 4;
    r.cut = tw::hydro::cut_vertical(m, 0, 3, k);
  } else if (tu == tl) {
    r.logic = 2;
    r.istat = 1;
    return r;
  } else if (bu > 0.0 && tl > 0.0) {
    r.message = kCutsLowerDisc;
    r.istat = 3;
    r.cut = tw::hydro::cut_lower_hoof(m, 0, 3, k);
  } else if (bu < 0.0 && tl < 0.0) {
    r.message = kCutsUpperDisc;
    r.istat = 6;
    r.cut = tw::hydro::cut_upper_hoof(m, 0, 3, rhow, k);
  } else if (bu < 0.0) {
    r.logic = 2;
    r.istat = 2;
    return r;
  } else {
    r.istat = 5;
    r.cut = tw::hydro::cut_crossing(m, 0, 3, k);
  }
  r.cut.ZB += r.zs;
  return r;
}

}  // namespace tw::flt

void ENTERR(int ICODE, int ITRACE, int IEL, int ISTAT, double CZ, double D, double AL, tw::CRef COUT) {
  std::vector<std::vector<std::string>> blocks;
  if (ICODE == 2) {
    blocks.push_back(tw::fmt::write("(' **** SYSTEM LOGIC ERROR 2.1 **** IN ENTRAP-IJ2 NCS',2I5)", {IEL, ISTAT}));
  } else {
    blocks.push_back(tw::fmt::write("(' **** SYSTEM LOGIC ERROR 1.1 **** IN ENTRAP')", {}));
    blocks.push_back(tw::fmt::write("(' CZ D AL  ',1P,3D12.4)", {CZ, D, AL}));
  }
  std::vector<tw::fmt::Arg> cout;
  for (int k = 1; k <= kRecordWords; ++k) cout.emplace_back(COUT(k));
  blocks.push_back(tw::fmt::write("(' COUT 1-14',1P,6D12.4/10X,1P,6D12.4/10X,1P,2D12.4)", cout));
  for (int unit : {UNITCOM.NPRT, ITRACE > 0 ? UNITCOM.NTRC : 0}) {
    if (unit == 0) continue;
    for (const auto& b : blocks)
      for (const std::string& l : b) tw::fmt::print(unit, "(A)", {l});
  }
  UNITCOM.NFATAL = UNITCOM.NFATAL + 1;
}

void ENTRAP(int IS, int IEL, double& PRAIR, double& PCWAT) {
  using tw::elem::trace_reals;
  const int level = tw::trace_level("ENTRAP  ");
  if (level >= 1) tw::elem::trace_ints(" *ENTRAP  * NSI IJ2", {IS, IEL});

  // The air's share of the inner volume at atmospheric pressure.
  const int m = ELMCOM.ELMTOP(3, IEL);
  const double pc = m >= 1 && m <= FloCom::MAXMEM ? FLOCOM.FLDPCT(m) : 0.0;
  const double h0 = pc / 100.0;
  CUTCOM.AWP = CUTCOM.XI1 = CUTCOM.XI2 = 0.0;

  double rec[12];
  tw::flt::flooded_member_record(IS, IEL, rec);
  const double ha = PHYCOM.GRAV * kHeadPerGrav;
  const tw::flt::EntrappedAir air = tw::flt::entrapped_air(rec, h0, ha, PHYCOM.PI, PHYCOM.RHOW, CUTCOM.ANGTOL);
  if (level >= 3) {
    const double v[4] = {pc, h0, -ha, air.vi};
    trace_reals(" PC H0 -HA VI", v, 4);
    const double b[3] = {air.s, air.zs, air.f};
    trace_reals(" S ZS F", b, 3);
    trace_reals(" COUT  ", air.record, kRecordWords);
  }

  // Errors: no force.
  if (air.message == kValveAtTop || air.message == kNearHorizontal) {
    ANLMSG(0, air.message, IEL, 0, level, 0.0);
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
    return;
  }
  if (air.logic != 0) {
    ENTERR(air.logic, level, IEL, air.istat, air.s, air.record[6], air.record[11], air.record);
    return;
  }
  if (air.message != 0) {
    ANLMSG(0, air.message, IEL, 0, level, 0.0);
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
  }
  if (air.istat == tw::elem::kDry) {
    CUTCLR();
  } else {
    tw::hydro::store_cut_block(air.cut);
  }

  // The water's weight at its centre, and its free surface, moving at the
  // rate f with the tube, as a negative waterplane in the sums.
  const CutBlock c = air.istat == tw::elem::kDry ? CutBlock{} : air.cut;
  const double rhob = MATCOM.MATVAL(ELMCOM.ELMTOP(4, IEL));
  const double ww = -rhob * PHYCOM.GRAV * c.VOL;
  tw::flt::add_element_buoyancy(IS, ww, c.XB, c.YB, c.ZB);
  const double rr = rhob / PHYCOM.RHOW;
  const double sa = air.f * c.AWP * rr;
  double ch = 1.0, sh = 0.0;
  tw::flt::horizontal_direction(rec, ch, sh);
  auto& w = HYDCOM.HYDBLK;
  w(5) = sa;
  w(6) = c.YF * sa;
  w(7) = c.XF * sa;
  w(8) = (c.XI1 * ch * ch + c.XI2 * sh * sh) * rr + c.YF * (c.YF * sa);
  w(9) = (c.XI1 * sh * sh + c.XI2 * ch * ch) * rr + c.XF * (c.XF * sa);
  w(10) = (c.XI1 - c.XI2) * sh * ch * rr - c.YF * (c.XF * sa);
  for (int k = 0; k < 6; ++k) w(HydCom::kFirstSum + k) -= w(5 + k);

  PCWAT = 100.0 * c.VOL / air.vi;
  double a = (air.vi - c.VOL) / air.vi;
  if (a <= 0.0) a = kNoAir;
  PRAIR = h0 / std::min(a, 1.0);

  tw::flt::add_member_ballast();
  if (level >= 2) {
    tw::elem::trace_ints(" ISTAT ", {air.istat});
    const double out[2] = {PCWAT, PRAIR};
    trace_reals(" PCWAT PRAIR", out, 2);
    trace_reals(" HYDBLK", w, 10);
    trace_reals(" HSTF  ", FRCCOM.HSTF, 6);
  }
}
