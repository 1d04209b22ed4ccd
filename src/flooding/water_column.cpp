// CFTUBE, the water column of a flooded TUBE member in the launch.
//
// The column is the part of the tube's bore (a solid cylinder of the internal
// diameter between the cut ends) below a horizontal free surface that holds
// the member's flooded volume.  The cut-member routines give the volume below
// a plane z = 0, so the member record is measured from the ends' mid-height
// zmid and shifted by s: the record's z is z - zmid + s and the free surface
// lies at z = zmid - s.  Two attitudes have closed forms (vertical, and a
// column between the end faces: the lower hoof plus an oblique cylinder);
// the others are found by Newton steps on s with the waterplane area as the
// slope, kept within the range of s of their case.
#include <algorithm>
#include <cmath>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/flocom.h"
#include "common/frccom.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/vtfcom.h"
#include "decks/options.h"
#include "flooding/flooding.h"
#include "hydro/tube_hydrostatics.h"
#include "main/trace_lines.h"
#include "main/utilities.h"

namespace tw::flood {

namespace {

using tw::hydro::CutBlock;
using tw::hydro::CutConstants;

constexpr double kFull = double(99.9f);       ///< per cent from which the member counts as full
constexpr double kPerCent = double(0.01f);    ///< per cent to share
constexpr double kSinSnap = double(1.0e-6f);  ///< a sine this close to 1 is 1: the member is vertical
constexpr double kThird = double(1.0f / 3.0f);
constexpr int kMaxEvaluations = 11;

/// The case routine of searched state ISTAT on record MEMB (lower end at
/// offset I1); ZBOT the bottom of the section, for the horizontal case.
CutBlock evaluate(int istat, const double* memb, int i1, int i2, double zbot, const CutConstants& k) {
  switch (istat) {
    case 1: return tw::hydro::cut_horizontal(memb, i1, i2, zbot, k);
    case 2: return tw::hydro::cut_both_faces(memb, i1, i2, k);
    case 3: return tw::hydro::cut_lower_hoof(memb, i1, i2, k);
    default: return tw::hydro::cut_upper_hoof(memb, i1, i2, 1.0, k);
  }
}

}  // namespace

std::array<double, 4> weight_words(double fw, const Vec3& c, const Vec3& p) {
  return {fw, fw * (c[1] - p[1]), -fw * (c[0] - p[0]), fw * (c[2] - p[2])};
}

std::array<double, 36> rigid_body_mass(double m, const Vec3& r) {
  const double rx = r[0], ry = r[1], rz = r[2];
  std::array<double, 36> a{};
  auto at = [&a](int i, int j) -> double& { return a[static_cast<std::size_t>(i - 1 + 6 * (j - 1))]; };
  auto pair = [&at](int i, int j, double v) { at(i, j) = at(j, i) = v; };
  for (int i = 1; i <= 3; ++i) at(i, i) = m;
  at(4, 4) = m * (ry * ry + rz * rz);
  at(5, 5) = m * (rx * rx + rz * rz);
  at(6, 6) = m * (rx * rx + ry * ry);
  pair(4, 5, -m * rx * ry);
  pair(4, 6, -m * rx * rz);
  pair(5, 6, -m * ry * rz);
  // F = m (a + alpha x r): the translations couple to the rotations through r.
  pair(1, 5, m * rz);
  pair(1, 6, -m * ry);
  pair(2, 4, -m * rz);
  pair(2, 6, m * rx);
  pair(3, 4, m * ry);
  pair(3, 5, -m * rx);
  return a;
}

std::array<double, 3> free_surface_global(double i1, double i2, double dx, double dy) {
  const double h = std::sqrt(dx * dx + dy * dy);
  if (!(h > 0.0)) return {i1, i2, 0.0};
  const double c = dx / h, s = dy / h;
  return {i1 * c * c + i2 * s * s, i2 * c * c + i1 * s * s, (i1 - i2) * s * c};
}

WaterColumn water_column(const ColumnMember& mb, double pfl, double tolp, const CutConstants& run) {
  // The record's last value is the whole column's volume, which the case
  // routines read as a mass of density 1.
  CutConstants k = run;
  k.rhow = 1.0;
  WaterColumn w;
  w.vi = k.pi / 4.0 * mb.din * mb.din * mb.lc;
  w.cut.VOL = w.vi;
  // A member without bore holds no water.
  if (!(w.vi > 0.0)) return w;
  w.vw = pfl * kPerCent * w.vi;
  CutBlock& b = w.cut;
  if (pfl >= kFull) {
    w.istat = 8;
    b.XB = 0.5 * (mb.end1[0] + mb.end2[0]);
    b.YB = 0.5 * (mb.end1[1] + mb.end2[1]);
    b.ZB = 0.5 * (mb.end1[2] + mb.end2[2]);
    return w;
  }

  // The record: heights from zmid; the lower end is end 2 unless end 1 is lower.
  const double zmid = 0.5 * (mb.end1[2] + mb.end2[2]);
  const bool end2_low = mb.end2[2] <= mb.end1[2];
  const int i1 = end2_low ? 3 : 0, i2 = 3 - i1;
  const Vec3& lo = end2_low ? mb.end2 : mb.end1;
  const Vec3& up = end2_low ? mb.end1 : mb.end2;
  double memb[13] = {mb.end1[0], mb.end1[1], mb.end1[2] - zmid, mb.end2[0], mb.end2[1], mb.end2[2] - zmid,
                     mb.din,     mb.t,       0.0,               mb.e1,     mb.e2,     mb.lc,
                     w.vi};
  const double zl = lo[2] - zmid, zu = up[2] - zmid;
  // End cuts shorter than their nodes' height difference would take the sine past 1.
  double sn = std::min(1.0, (up[2] - lo[2]) / mb.lc);
  if (std::fabs(sn - 1.0) < kSinSnap) sn = 1.0;
  const double cs = std::sqrt(1.0 - sn * sn);
  const double rz = mb.din / 2.0 * cs;
  const double a1 = zl - rz, a2 = zl + rz, b1 = zu - rz, b2 = zu + rz;
  // The member's horizontal direction from the lower to the upper end.
  double hx = up[0] - lo[0], hy = up[1] - lo[1];
  const double hl = std::sqrt(hx * hx + hy * hy);
  if (hl > 0.0) {
    hx /= hl;
    hy /= hl;
  } else {
    hx = 1.0;
    hy = 0.0;
  }

  double smin = 0.0, smax = 0.0, s = 0.0;
  if (a1 == b1) {
    // Horizontal: from the volume-proportional height of the section.
    w.istat = 1;
    smin = -a2;
    smax = -a1;
    s = -(a1 + (a2 - a1) * w.vw / w.vi);
  } else if (a1 == a2) {
    // Vertical: a cylinder of the section standing on the lower face.
    w.istat = 4;
    b.AWP = k.pi * mb.din * mb.din / 4.0;
    b.XB = b.XF = lo[0];
    b.YB = b.YF = lo[1];
    b.ZB = lo[2] + w.vw / (2.0 * b.AWP);
    b.XI1 = b.XI2 = mb.din * mb.din / 16.0 * b.AWP;
    w.level = lo[2] + w.vw / b.AWP;
    return w;
  } else {
    // The lower hoof: the water below the top of the lower face (or, where
    // the faces overlap in height, below the bottom of the upper face).
    double va = 0.0;
    if (a2 <= b1) {
      va = k.pi / 8.0 * mb.din * mb.din * mb.din * cs / sn;
    } else {
      double hoof[13];
      std::copy(memb, memb + 13, hoof);
      hoof[2] -= b1;
      hoof[5] -= b1;
      va = tw::hydro::cut_lower_hoof(hoof, i1, i2, k).VOL;
    }
    if (w.vw <= va) {
      w.istat = 3;
      smin = -std::min(a2, b1);
      smax = -a1;
      s = std::min(-a1, -a1 - std::pow(w.vw / va, kThird) * (smax - smin));
    } else if (w.vw <= w.vi - va && a2 <= b1) {
      // Between the end faces: the hoof and an oblique cylinder of height h above a2.
      w.istat = 5;
      b.AWP = k.pi * mb.din * mb.din / (4.0 * sn);
      const double h = (w.vw - va) / b.AWP;
      b.VOL = w.vi - va;
      const double r1 = mb.din * va / (8.0 * w.vw);
      const double r2 = 0.5 / sn * (0.625 * mb.din * cs * va + (w.vw - va) * (mb.din * cs + h)) / w.vw;
      const double rh = sn * r1 + cs * r2;
      b.XB = lo[0] + rh * hx;
      b.YB = lo[1] + rh * hy;
      b.ZB = lo[2] - r1 * cs + r2 * sn;
      const double rf = cs * (rz + h) / sn;
      b.XF = lo[0] + rf * hx;
      b.YF = lo[1] + rf * hy;
      b.XI1 = mb.din * mb.din / 16.0 * b.AWP;
      b.XI2 = b.XI1 / (sn * sn);
      w.level = lo[2] + rz + h;
      return w;
    } else if (w.vw <= w.vi - va) {
      w.istat = 2;
      smin = -a2;
      smax = -b1;
      s = -(b1 + (a2 - b1) * (w.vw - va) / (w.vi - 2.0 * va));
    } else {
      w.istat = 6;
      smin = -b2;
      smax = -std::max(b1, a2);
      s = smax - (1.0 - std::pow(1.0 - (w.vw - (w.vi - va)) / va, kThird)) * (smax - smin);
    }
  }

  // Newton steps on s: the column grows by AWP ds as the surface rises.
  const double tol = kPerCent * tolp;
  CutBlock e;
  for (int n = 1; n <= kMaxEvaluations; ++n) {
    memb[2] = mb.end1[2] - zmid + s;
    memb[5] = mb.end2[2] - zmid + s;
    e = evaluate(w.istat, memb, i1, i2, a1 + s, k);
    w.evaluations = n;
    const double dv = w.vw - e.VOL;
    if (std::fabs(dv / w.vi) < tol || n == kMaxEvaluations) break;
    // A zero waterplane (the surface at a tangent line) steps to the end of the range.
    s = e.AWP > 0.0 ? s - dv / e.AWP : (dv > 0.0 ? smin : smax);
    s = std::clamp(s, smin, smax);
  }
  b = e;
  b.ZB = e.ZB + zmid - s;
  w.level = zmid - s;
  return w;
}

}  // namespace tw::flood

namespace {

/// Water-column entries made in the run (never reset by the launch stages).
int g_column_entries = 0;
const bool g_column_entries_reset = tw::register_area_reset([] { g_column_entries = 0; });

constexpr double kEmpty = double(0.01f);        ///< below this per cent the member is empty
constexpr double kDefaultTolp = double(0.01f);  ///< convergence tolerance of the column search, per cent

/// The water-column entry of element IEL: its end nodes, its id, D and t.
void append_column_entry(int iel, double d, double t) {
  VtfCom& v = VTFCOM;
  constexpr int kColumn = 6;
  if (v.MSHNEN(kColumn) >= VtfCom::MAXENT) return;
  const int k = ++v.MSHNEN(kColumn);
  for (int c = 1; c <= 2; ++c) {
    const int n = ELMCOM.ELMTOP(c, iel);
    v.MSHNOD(kColumn, k, c) = n >= 1 && n <= SIZCOM.NNODE ? NODCOM.NODNUM(n) : 0;
  }
  v.MSHEID(kColumn, k) = ELMCOM.ELMNUM(iel);
  v.MSHFPP(k, 1) = d;
  v.MSHFPP(k, 2) = t;
}

}  // namespace

void CFTUBE(int IS, int IEL, int& ISTAT, int NFLD) {
  using tw::flood::Vec3;
  // Flooded members belong to the jacket and the barges only.
  if (IS < 1 || IS > StsCom::MAXSTR || IEL < 1 || IEL > SizCom::MAXELE) return;
  const int m = ELMCOM.ELMTOP(3, IEL);
  if (m < 1 || m > FloCom::MAXMEM || tw::flood::member_kind(IEL, m) != tw::flood::kTube) return;
  const int row = tw::trace_row("CFTUBE  ");
  const int level = tw::trace_level("CFTUBE  ");
  double tolp = row > 0 ? TRCCOM.RTRACE(1, row) : 0.0;
  tolp = tolp > 0.0 ? std::min(tolp, 100.0) : kDefaultTolp;
  if (level >= 1) {
    tw::trace::line("");
    tw::trace::line(" *CFTUBE  *");
    const int ids[3] = {IS, IEL, m};
    tw::trace::ints(" NSI IJ2 MEMBER", ids, 3);
  }

  // 1-2. The share flooded; an empty member weighs nothing and keeps the centre.
  const double tvol = FLOCOM.CFPROP(1, m);
  const double pfl = tvol > 0.0 ? std::min(100.0, FLOCOM.RCFVAR(1, m) / tvol * 100.0) : 0.0;
  CUTCOM.AWP = CUTCOM.XI1 = CUTCOM.XI2 = 0.0;
  ISTAT = 7;
  const int igeo = ELMCOM.ELMTOP(5, IEL), imat = ELMCOM.ELMTOP(4, IEL);
  const bool has_geometry = igeo >= 1 && igeo <= SIZCOM.NGEOM;
  const double d = has_geometry ? GEOCOM.GEOPAR(igeo, 1) : 0.0, t = has_geometry ? GEOCOM.GEOPAR(igeo, 2) : 0.0;
  const double rho = imat >= 1 && imat <= SIZCOM.NMATE ? MATCOM.MATVAL(imat) : 0.0;
  double vw = 0.0, i1 = 0.0, i2 = 0.0, dx = 0.0, dy = 0.0;
  if (pfl >= kEmpty && has_geometry) {
    // 3-7. The cut ends and the column.
    const tw::hydro::MemberEnds ends = tw::hydro::member_ends(IS, IEL);
    tw::flood::ColumnMember mb;
    mb.end1 = {ends.p1[0], ends.p1[1], ends.p1[2]};
    mb.end2 = {ends.p2[0], ends.p2[1], ends.p2[2]};
    mb.din = d - 2.0 * t;
    mb.t = t;
    mb.e1 = ends.e1;
    mb.e2 = ends.e2;
    mb.lc = ends.len;
    const tw::flood::WaterColumn w = tw::flood::water_column(mb, pfl, tolp, tw::hydro::run_cut_constants());
    CUTCOM.VOL = w.cut.VOL;
    if (w.istat != 7) {
      ISTAT = w.istat;
      vw = w.vw;
      CUTCOM.AWP = w.cut.AWP;
      CUTCOM.XB = w.cut.XB;
      CUTCOM.YB = w.cut.YB;
      CUTCOM.ZB = w.cut.ZB;
      CUTCOM.XI1 = w.cut.XI1;
      CUTCOM.XI2 = w.cut.XI2;
      if (w.istat != 8) {
        CUTCOM.XF = w.cut.XF;
        CUTCOM.YF = w.cut.YF;
      }
      i1 = CUTCOM.XI1;
      i2 = CUTCOM.XI2;
    }
    dx = mb.end1[0] - mb.end2[0];
    dy = mb.end1[1] - mb.end2[1];
    if (level >= 3) {
      const double v[6] = {pfl, w.vi, w.vw, w.level, tolp, double(w.evaluations)};
      tw::trace::reals(" PFL VI VW LEVEL TOLP EVALS", v, 6);
    }
  }

  // 8. Weight and moments about the structure's position; the free surface in global axes.
  const Vec3 pos = {STSCOM.STSPOS(1, IS), STSCOM.STSPOS(2, IS), STSCOM.STSPOS(3, IS)};
  const Vec3 centre = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB};
  const double fw = -vw * PHYCOM.GRAV * rho;
  const std::array<double, 4> words = tw::flood::weight_words(fw, centre, pos);
  const std::array<double, 3> fs = tw::flood::free_surface_global(i1, i2, dx, dy);
  auto& blk = HYDCOM.HYDBLK;
  for (int k = 1; k <= 4; ++k) blk(k) = words[static_cast<std::size_t>(k - 1)];
  for (int k = 5; k <= 7; ++k) blk(k) = 0.0;
  for (int k = 8; k <= 10; ++k) blk(k) = fs[static_cast<std::size_t>(k - 8)];

  // 9. The water-column group of the animation, in the predictor, once per member.
  if (optflg(OPT_FLOD) == 1 && optflg(OPT_VTFF) == 1 && LSTCOM.NBACK == 0 && g_column_entries < NFLD) {
    append_column_entry(IEL, d, t);
    ++g_column_entries;
  }

  if (level >= 2) {
    // For the print only: the structure's hydrostatic force with this column, and the column's mass.
    tw::trace::line(" OLD BUOYANCY FORCES AND ADD/MASS-ELEM");
    tw::trace::integer(" IEL   ", IEL);
    tw::trace::reals(" POSN13", pos.data(), 3);
    const double lever[3] = {centre[0] - pos[0], centre[1] - pos[1], centre[2] - pos[2]};
    tw::trace::reals(" X/YZBR", lever, 3);
    tw::trace::reals(" B2XYZD", words.data(), 4);
    double hstt[6];
    for (int k = 0; k < 6; ++k) hstt[k] = FRCCOM.HSTF(k + 1);
    hstt[2] += words[0];
    hstt[3] += words[1];
    hstt[4] += words[2];
    tw::trace::reals(" HSTT  ", hstt, 6);
    const std::array<double, 36> addl = tw::flood::rigid_body_mass(vw * rho, {lever[0], lever[1], lever[2]});
    tw::trace::reals(" ADDL  ", addl.data(), 36);
  }
}
