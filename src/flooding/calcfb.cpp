// CALCFB, the set-up of the flooded members that deck 13 created.
//
// The members are walked by flooding sequence and structure.  Deck 13 numbers
// them in card order and records each member's sequence, structure and
// element (D13COM), so every member takes its own element and its row from
// word 3 of that element's ELMTOP row, whatever order the cards of several
// groups stand in.  Three passes run over each group: geometry, volume and
// mass (both modes, with the ballast TOTCFB), then for a launch the finish
// time or flow rate, and the content at the start time.  A FLOAT job (and a
// TRELM job for FLOAT input) is static: it takes only TOTCFB.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "flooding/flooding.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "main/messages.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace tw::flood {

namespace {
const double kNoAxis = 1.0e-10;             ///< a wall offset below this is a node on the axis
const double kMinRateShare = double(1.0e-4f);  ///< smallest flow rate, as a share of the volume per second
constexpr double kMinDuration = 1.0;        ///< shortest flooding time taken (s)
}  // namespace

WallPoint wall_point(const Vec3& x1, const Vec3& a, double din, const Vec3& p) {
  double t[9];
  DIRCOS(a.data(), t);
  const Vec3 d = {p[0] - x1[0], p[1] - x1[1], p[2] - x1[2]};
  Vec3 l{};
  MATVEC(t, d.data(), l.data(), 3);
  WallPoint w;
  const double radius = din / 2.0;
  w.has_bore = radius > 0.0;
  if (w.has_bore) w.miss = std::fabs(std::sqrt(l[1] * l[1] + l[2] * l[2]) / radius - 1.0);
  // Radially onto the wall at the node's axial station.
  Vec3 r = {0.0, l[1], l[2]};
  double len = 0.0;
  VECLEN(r.data(), len, 3);
  if (len < kNoAxis) {
    r = {0.0, 0.0, -1.0};
    len = 1.0;
  }
  for (double& c : r) c = c / len * radius;
  r[0] = l[0];
  // Back to structure axes: T is global-to-local, so its transpose.
  double tt[9];
  MATTRP(tt, t, 3);
  Vec3 g{};
  MATVEC(tt, r.data(), g.data(), 3);
  for (int k = 0; k < 3; ++k) w.point[static_cast<std::size_t>(k)] = g[static_cast<std::size_t>(k)] + x1[static_cast<std::size_t>(k)];
  return w;
}

double flow_rate(double pfl1, double pfl2, double tvol, double t1, double t2) {
  const double delt = std::max(t2 - t1, kMinDuration);
  return (pfl2 - pfl1) * tvol / delt / 100.0;
}

double finish_time(double pfl1, double pfl2, double tvol, double t1, double rate) {
  const double r = std::max(tvol * kMinRateShare, rate);
  // Without volume nothing flows: a rate of 0 would give 0/0.
  if (r == 0.0) return t1;
  return t1 + (pfl2 - pfl1) * tvol / r / 100.0;
}

double percent_at(double pfl1, double pfl2, double t1, double t2, double t0) {
  const double time = std::min(t2, std::max(t1, t0));
  const double delt = std::max(t2 - t1, kMinDuration);
  return pfl1 + (pfl2 - pfl1) * (time - t1) / delt;
}

int member_kind(int e, int m) {
  if (e >= 1 && e <= SizCom::MAXELE && ELMCOM.ELMTOP(6, e) == ELT_ETUB) return kEtube;
  return m >= 1 && m <= FloCom::MAXMEM ? FLOCOM.ICFPAR(1, m) : kTube;
}

Content content(double pfl, double tvol, double rho, double ppr) {
  Content c;
  c.rvol = pfl / 100.0 * tvol;
  c.wmas = rho * c.rvol;
  // A member without bore holds no gas: its fraction would be 0/0.
  c.airf = tvol != 0.0 ? (tvol - c.rvol) / tvol * ppr / 100.0 : 0.0;
  return c;
}

}  // namespace tw::flood

namespace {

using tw::flood::Member;
using tw::flood::Vec3;

/// The restart-carried switch word whose bit 0 makes the end values count as
/// end cuts even under ECCENT: the interface-file conversion clears it, so it
/// is 0 in this system.
constexpr bool kEndValuesAreCuts = false;

enum Kind { TUBE = 0, ETUBE = 1, VTUBE = 2, SMEM = 3 };

int kind_of(int e, int m) { return tw::flood::member_kind(e, m); }

/// Stored coordinates of node N (structure axes); a node the model does not
/// hold (a number deck 13 could not convert, reported there) is the origin.
Vec3 node_point(int n) {
  Vec3 p{};
  if (n >= 1 && n <= SIZCOM.NNODE) NODEPN(n, 0, p[0], p[1], p[2]);
  return p;
}

double geometry_value(int g, int k) { return g >= 1 && g <= SIZCOM.NGEOM ? GEOCOM.GEOPAR(g, k) : 0.0; }
double density(int k) { return k >= 1 && k <= SIZCOM.NMATE ? MATCOM.MATVAL(k) : 0.0; }
double gas_density(int k) { return k >= 1 && k <= SIZCOM.NMATE ? MATCOM.MATVL2(k) : 0.0; }

double distance(const Vec3& a, const Vec3& b) {
  const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  double l = 0.0;
  VECLEN(d, l, 3);
  return l;
}

const char* const kPropLabels[13] = {
    " 1.TOTAL VOLUME OF SUPERMEMBER", " 2.TOTAL MASS OF SUPERMEMBER", " 3.LENGTH OF SUPERMEMBER",
    " 4.VOLUME OF MEMBER",            " 5.MASS OF MEMBER",            " 6.LENGTH OF MEMBER",
    " 7.INTERNAL DIAMETER",           " 8.FLOOD DENSITY",             " 9.GAS DENSITY",
    " 10.FLOOD VALVE DIAMETER",       " 11.FLOOD VALVE LOSS COEFF",   " 12.VENT  VALVE DIAMETER",
    " 13.VENT  VALVE LOSS COEFF"};

void trace_member(int m) {
  tw::trace::integer(" MEMBER", m);
  tw::trace::reals(" RCFPAR - REAL PARAMS(5,6 CALCED HERE)", &FLOCOM.RCFPAR(1, m), 10);
  tw::trace::ints(" ICFPAR - INTEGER PARAMS(CALCED IN RC13)", &FLOCOM.ICFPAR(1, m), 10);
  tw::trace::reals(" CFCOOR- COORDS OF ENDS,WALL,PIPE NODES", &FLOCOM.CFCOOR(1, 1, m), 18);
  tw::trace::line(" CFPROP- CONTROL FLOODED PROPERTIES(CONST)");
  for (int k = 1; k <= 13; ++k)
    tw::fmt::print(UNITCOM.NTRC, "(A,1PE15.7)", {tw::padded(kPropLabels[k - 1], 30), FLOCOM.CFPROP(k, m)});
  tw::trace::reals(" RCFVAR- REAL CONTROL FLOODED VARIABLES", &FLOCOM.RCFVAR(1, m), 30);
}

}  // namespace

namespace {

Vec3 minus(const Vec3& b, const Vec3& a) { return {b[0] - a[0], b[1] - a[1], b[2] - a[2]}; }

/// Under ECCENT (jacket only) the ends of the model element that joins the
/// member's nodes move by its end eccentricities: X1 and X2 become the
/// eccentric ends unless the eccentricities are negligible, and E1, E2 the
/// axial projections (the second negated).  True when the ends moved.
bool eccentric_ends(int n1, int n2, Vec3& x1, Vec3& x2, double& e1, double& e2) {
  int iel = 0, iuser = 0, igeo = 0, iori = 0, iend = 0, iflag = 0;
  FNDELM(n1, n2, D13COM.NFLEL1 - 1, iel, iuser, igeo, iori, iend);
  Vec3 p1{}, p2{};
  ELMEND(n1, n2, iori, iend, iuser, iflag, p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]);
  e1 = FEMLUK.ECCPR1;
  e2 = -FEMLUK.ECCPR2;
  if (iflag == 1) return false;
  x1 = p1;
  x2 = p2;
  return true;
}

/// Pass A for one member of sequence Q, structure IS: its length, volume and
/// full mass, the sequence's ballast, and for a launch the valve points and
/// the stored properties.
void geometry_pass(const Member& mb, int q, int is, bool dynamic, int level) {
  const int e = mb.e, m = mb.m;
  const int kind = kind_of(e, m);
  const int master = kind == SMEM ? FLOCOM.ICFPAR(8, m) : m;
  const int n1 = ELMCOM.ELMTOP(1, e), n2 = ELMCOM.ELMTOP(2, e), k = ELMCOM.ELMTOP(4, e), g = ELMCOM.ELMTOP(5, e);
  Vec3 x1 = node_point(n1), x2 = node_point(n2);
  Vec3 a = minus(x2, x1);
  const double l = distance(x1, x2);
  const bool eccent = (RUNCOM.ECCENT & 1) != 0 && is == 1;
  double e1 = geometry_value(g, 4), e2 = geometry_value(g, 5);
  double lc = l;
  if (kind == VTUBE) {
    // Values 4 and 5 of a valved tube's geometry are its flood-valve loss
    // coefficient and vent diameter, not end cuts: the member keeps its length.
    double p4 = 0.0, p5 = 0.0;
    if (eccent && eccentric_ends(n1, n2, x1, x2, p4, p5)) {
      a = minus(x2, x1);
      if (!kEndValuesAreCuts) lc = distance(x1, x2);
    }
  } else {
    lc = l - e1 - e2;
    if (lc <= 0.0) {
      // End values beyond the member: dropped for every later user of the geometry.
      lc = l;
      if (g >= 1 && g <= SIZCOM.NGEOM) GEOCOM.GEOPAR(g, 4) = GEOCOM.GEOPAR(g, 5) = 0.0;
      e1 = e2 = 0.0;
    } else {
      int iel = 0, iuser = 0, igeo = 0, iori = 0, iend = 0;
      FNDELM(n1, n2, D13COM.NFLEL1 - 1, iel, iuser, igeo, iori, iend);
      if (iuser == 0) e1 = e2 = 0.0;
      if (eccent && eccentric_ends(n1, n2, x1, x2, e1, e2)) {
        a = minus(x2, x1);
        if (!kEndValuesAreCuts) lc = distance(x1, x2);
      }
    }
  }
  const double din = geometry_value(g, 1) - 2.0 * geometry_value(g, 2);
  const double v = PHYCOM.PI / 4.0 * din * din * lc;
  // A supermember holds one fluid: its further elements take the master's.
  int kf = k;
  if (kind == SMEM && master >= 1 && master <= FloCom::MAXMEM) {
    const int me = D13COM.MEMELM(master);
    if (me >= 1 && me <= SizCom::MAXELE) kf = ELMCOM.ELMTOP(4, me);
  }
  const double rho = density(kf);
  const double mass = v * rho;
  FSQCOM.TOTCFB(q) += PHYCOM.GRAV * mass;
  if (level >= 4) {
    const int ids[3] = {e, m, master};
    tw::trace::ints(" IEL M MASTER", ids, 3);
    tw::trace::reals(" X1    ", x1.data(), 3);
    tw::trace::reals(" X2    ", x2.data(), 3);
    const double lens[4] = {l, lc, e1, e2};
    tw::trace::reals(" L LC E1 E2", lens, 4);
    const double vol[4] = {din, v, rho, mass};
    tw::trace::reals(" DIN V RHO M", vol, 4);
  }
  if (!dynamic) return;

  // Valve points (valved members): a node not given is the member's end node.
  Vec3 pts[4] = {};
  if (kind == VTUBE) {
    int nv[4];
    for (int j = 0; j < 4; ++j) {
      nv[j] = FLOCOM.ICFPAR(2 + j, m);
      if (nv[j] <= 0) nv[j] = j < 2 ? n1 : n2;
    }
    for (int j = 0; j < 4; j += 2) {
      const tw::flood::WallPoint w = tw::flood::wall_point(x1, a, din, node_point(nv[j]));
      if (FLOCOM.VTOL > 0.0 && w.has_bore && w.miss > FLOCOM.VTOL) MSGMOD(1, 13, e, 0, 0, w.miss);
      pts[j] = w.point;
      pts[j + 1] = node_point(nv[j + 1]);
    }
  }
  for (int c = 1; c <= 3; ++c) {
    const std::size_t i = static_cast<std::size_t>(c - 1);
    FLOCOM.CFCOOR(c, 1, m) = x1[i];
    FLOCOM.CFCOOR(c, 2, m) = x2[i];
    for (int j = 0; j < 4; ++j) FLOCOM.CFCOOR(c, 3 + j, m) = pts[j][i];
  }
  if (master >= 1 && master <= FloCom::MAXMEM) {
    FLOCOM.CFPROP(1, master) += v;
    FLOCOM.CFPROP(2, master) += mass;
    FLOCOM.CFPROP(3, master) += lc;
  }
  const double own[5] = {v, mass, lc, din, rho};
  for (int j = 0; j < 5; ++j) FLOCOM.CFPROP(4 + j, m) = own[j];
  if (kind != TUBE) {
    FLOCOM.CFPROP(9, m) = gas_density(k);
    FLOCOM.CFPROP(10, m) = geometry_value(g, 3);
    FLOCOM.CFPROP(11, m) = kind == VTUBE ? geometry_value(g, 4) : e1;
    FLOCOM.CFPROP(12, m) = kind == VTUBE ? geometry_value(g, 5) : e2;
    FLOCOM.CFPROP(13, m) = geometry_value(g, 6);
  }
}

/// Pass B for a time- or rate-controlled member: the value the card did not give.
void timing_pass(int m, int level) {
  const double tvol = FLOCOM.CFPROP(1, m);
  const double pfl1 = FLOCOM.RCFPAR(1, m), pfl2 = FLOCOM.RCFPAR(2, m), t1 = FLOCOM.RCFPAR(4, m);
  const int itq = FLOCOM.ICFPAR(6, m);
  if (itq == 1)
    FLOCOM.RCFPAR(6, m) = tw::flood::flow_rate(pfl1, pfl2, tvol, t1, FLOCOM.RCFPAR(5, m));
  else if (itq != 0)
    FLOCOM.RCFPAR(5, m) = tw::flood::finish_time(pfl1, pfl2, tvol, t1, FLOCOM.RCFPAR(6, m));
  if (level >= 4) {
    const int ids[2] = {m, itq};
    tw::trace::ints(" M ITQ", ids, 2);
    const double v[4] = {tvol, t1, FLOCOM.RCFPAR(5, m), FLOCOM.RCFPAR(6, m)};
    tw::trace::reals(" TVOL T1 T2 RATE", v, 4);
  }
}

/// Pass C: the content at the present time of the launch.
void content_pass(const Member& mb, int level) {
  const int m = mb.m;
  const int kind = kind_of(mb.e, m);
  double pfl = 0.0, ppr = FLOCOM.RCFPAR(3, m);
  if (kind == TUBE)
    pfl = tw::flood::percent_at(FLOCOM.RCFPAR(1, m), FLOCOM.RCFPAR(2, m), FLOCOM.RCFPAR(4, m), FLOCOM.RCFPAR(5, m),
                                LSTCOM.TIMNOW);
  else if (kind == VTUBE)
    pfl = FLOCOM.RCFPAR(1, m);
  else {
    // An ETUB member keeps its constant content and has no gas pressure of its own.
    pfl = FLOCOM.FLDPCT(m);
    ppr = 0.0;
  }
  const double tvol = FLOCOM.CFPROP(1, m);
  const tw::flood::Content c = tw::flood::content(pfl, tvol, FLOCOM.CFPROP(8, m), ppr);
  FLOCOM.RCFVAR(1, m) = c.rvol;
  FLOCOM.RCFVAR(2, m) = c.wmas;
  FLOCOM.RCFVAR(3, m) = c.airf;
  for (int j = 1; j <= 4; ++j) FLOCOM.ICFVAR(j, m) = 0;
  if (level >= 4) {
    tw::trace::integer(" M     ", m);
    const double v[5] = {pfl, tvol, c.rvol, c.wmas, c.airf};
    tw::trace::reals(" PFL TVOL RVOL WMAS AIRF", v, 5);
  }
}

}  // namespace

namespace tw::flood {

std::vector<Member> flooded_members() {
  std::vector<Member> all;
  const int last = std::min<int>(SIZCOM.NELEM, SizCom::MAXELE);
  for (int e = std::max(1, D13COM.NFLEL1); e <= last; ++e) {
    const int m = ELMCOM.ELMTOP(3, e);
    if (m >= 1 && m <= FloCom::MAXMEM && D13COM.MEMELM(m) == e) all.push_back({e, m});
  }
  return all;
}

std::vector<Member> group_members(int q, int is) {
  std::vector<Member> g;
  for (const Member& mb : flooded_members())
    if (D13COM.MEMSEQ(mb.m) == q && D13COM.MEMSTR(mb.m) == is) g.push_back(mb);
  return g;
}

}  // namespace tw::flood

void CALCFB() {
  const int level = tw::trace_level("CALCFB  ");
  if (level >= 1) {
    tw::trace::line("");
    tw::trace::line(" *CALCFB  *");
    tw::trace::integer(" NSTRUC", STSCOM.NSTRUC);
  }
  const bool dynamic = !(RUNCOM.IPROG == 2 || (RUNCOM.IPROG == 3 && optflg(OPT_FLTE) == 1));
  FSQCOM.TOTCFB.fill(0.0);
  const int nseq = std::clamp(FSQCOM.NOFSEQ, 0, FsqCom::MAXSEQ);
  if (level >= 3) tw::trace::integer(" NOFSEQ", FSQCOM.NOFSEQ);
  for (int q = 1; q <= nseq; ++q) {
    if (level >= 3) tw::trace::integer(" ISEQ  ", q);
    for (int is = 1; is <= std::min(STSCOM.NSTRUC, 3); ++is) {
      const int n = FSQCOM.NFSEQ(q, is);
      if (n == 0) continue;
      if (level >= 3) {
        tw::trace::integer(" NSI   ", is);
        tw::trace::integer(" NCFMEM", n);
      }
      const std::vector<Member> members = tw::flood::group_members(q, is);
      if (level >= 4) tw::trace::line(" SET UP PROPERTIES FOR EACH MEMBER");
      for (const Member& mb : members) geometry_pass(mb, q, is, dynamic, level);
      if (!dynamic) continue;
      if (level >= 4) tw::trace::line(" CALC TIME/FLOW IF FLOW/TIME SPEC");
      for (const Member& mb : members)
        if (kind_of(mb.e, mb.m) == TUBE) timing_pass(mb.m, level);
      if (level >= 4) tw::trace::line(" CALC P/C FLOODED/AIR FRACT AT T=0");
      for (const Member& mb : members)
        if (kind_of(mb.e, mb.m) != SMEM) content_pass(mb, level);
      if (level >= 2)
        for (const Member& mb : members) trace_member(mb.m);
    }
    if (level >= 2) tw::fmt::print(UNITCOM.NTRC, "(A,I8,1PE15.7)", {" TOTCFB", q, FSQCOM.TOTCFB(q)});
  }
}
