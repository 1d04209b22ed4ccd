// The fluid-ballast tables: PRLBAL (LAUNCH) and PRFBAL (FLOAT).
//
// Both list, structure by structure, the flooded members of deck 13 (taken
// from its member record) and the free-flooding tubes of a sequence whose
// element belongs to the structure.  A listed tube whose end values leave no
// length loses them in GEOCOM for the rest of the run.  Nothing under NODL.
#include <algorithm>
#include <string>
#include <vector>

#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "decks/options.h"
#include "decks/summaries.h"
#include "decks/summary_kit.h"
#include "decks/summary_layout.h"
#include "flooding/flooding.h"
#include "main/utilities.h"

namespace {

using namespace tw::summary;
using tw::flood::Member;

constexpr const char* kHeading =
    "* * * * P R O P E R T I E S   O F   F L U I D - B A L L A S T   E L E M E N T S * * * * ";
const double kPerCent = double(0.01f);  ///< per cent to a fraction, as the analysis stores it

int structures() { return std::clamp(STSCOM.NSTRUC, 0, StsCom::MAXSTR); }
int user_node(int n) { return n >= 1 && n <= SIZCOM.NNODE ? NODCOM.NODNUM(n) : 0; }
double geometry_value(int g, int k) { return g >= 1 && g <= SIZCOM.NGEOM ? GEOCOM.GEOPAR(g, k) : 0.0; }
double density(int k) { return k >= 1 && k <= SIZCOM.NMATE ? MATCOM.MATVAL(k) : 0.0; }

/// The elements of structure IS: they are stored structure after structure.
bool in_structure(int e, int is) {
  int first = 1;
  for (int j = 1; j < is; ++j) first += STSCOM.NELSTR(j);
  return e >= first && e < first + STSCOM.NELSTR(is);
}

/// The free-flooding entries of sequence Q whose element belongs to structure IS.
std::vector<int> free_entries(int q, int is) {
  std::vector<int> k;
  const int n = std::clamp(FSQCOM.NFREFL(q), 0, FsqCom::MAXFRE);
  for (int j = 1; j <= n; ++j)
    if (in_structure(FSQCOM.IFREFL(j, q), is)) k.push_back(j);
  return k;
}

/// A tube of the tables measured by the rules of its end values: the end
/// points (moved inwards by the cuts, unless they are eccentric end points),
/// its length, inner diameter and the mass of the fluid that fills it.
struct Tube {
  int element = 0;  ///< the element that joins its nodes
  int n1 = 0, n2 = 0;
  Vec3 p1{}, p2{};
  double cut1 = 0, cut2 = 0, length = 0, din = 0;
  double full(double rho) const { return PHYCOM.PI / 4.0 * din * din * length * rho; }
};

Tube measured(int e, int is) {
  Tube t;
  t.n1 = ELMCOM.ELMTOP(1, e);
  t.n2 = ELMCOM.ELMTOP(2, e);
  const int g = ELMCOM.ELMTOP(5, e);
  const BallastEnds b = ballast_ends(t.n1, t.n2, g, is, false);
  t.element = b.element;
  const Vec3 x1 = node_point(t.n1), x2 = node_point(t.n2);
  if (b.eccentric) {
    t.p1 = x1;
    t.p2 = x2;
    t.cut1 = b.cut1;
    t.cut2 = b.cut2;
    t.length = b.eccentric_length;
  } else {
    const CutTube c = cut_tube(x1, x2, b.cut1, b.cut2);
    t.p1 = c.p1;
    t.p2 = c.p2;
    t.cut1 = c.cut1;
    t.cut2 = c.cut2;
    t.length = c.length;
  }
  t.din = geometry_value(g, 1) - 2.0 * geometry_value(g, 2);
  return t;
}

// ---- PRLBAL ----

/// The pages of the LAUNCH table: 40 rows a page, every page closed by a rule.
class LaunchPages {
 public:
  using L = tw::summary::layout::LaunchBallast;
  void structure() {
    close();
    open();
  }
  void row() {
    if (rows_ == L::kRowsPerPage) structure();
    ++rows_;
  }
  void close() {
    if (open_) rule(L::kRule);
    open_ = false;
  }

 private:
  void open() {
    new_page(kHeading);
    put(L::groups);
    put(L::head);
    blank();
    open_ = true;
    rows_ = 0;
  }
  bool open_ = false;
  int rows_ = 0;
};

Vec3 stored_point(int point, int m) {
  return {FLOCOM.CFCOOR(1, point, m), FLOCOM.CFCOOR(2, point, m), FLOCOM.CFCOOR(3, point, m)};
}

/// A flooded member of a LAUNCH job, by its kind: 2 valved, 3 a further
/// element of a supermember, any other a tube of constant or changing content.
void launch_member(const Member& mb, int is) {
  using L = tw::summary::layout::LaunchBallast;
  const int e = mb.e, m = mb.m;
  const int kind = FLOCOM.ICFPAR(1, m);
  const int n1 = ELMCOM.ELMTOP(1, e), n2 = ELMCOM.ELMTOP(2, e), g = ELMCOM.ELMTOP(5, e);
  int master = FLOCOM.ICFPAR(8, m);
  if (master < 1 || master > FloCom::MAXMEM) master = m;
  const auto& prop = FLOCOM.CFPROP;
  const auto& par = FLOCOM.RCFPAR;
  const Vec3 a = stored_point(1, m), b = stored_point(2, m);
  const int u1 = user_node(n1), u2 = user_node(n2);
  if (kind == 3) {
    put(L::super1, {e, "SMEM", "END1", u1, a[0], a[1], a[2], prop(7, m), prop(6, m), prop(8, m), ballast_mass(prop(5, m))});
    put(L::super2, {"END2", u2, b[0], b[1], b[2], prop(3, master), ballast_mass(prop(2, master))});
    return;
  }
  // The content at the initial and the final per cent of the total volume.
  const double v0 = par(1, m) / 100.0 * prop(1, m), v1 = par(2, m) / 100.0 * prop(1, m);
  const BallastEnds c = ballast_ends(n1, n2, g, is, kind == 2);
  if (kind == 2) {
    put(L::valved1, {e, D13COM.VLVNAM(m), "END1", u1, a[0], a[1], a[2], prop(7, m), c.cut1, prop(6, m), prop(8, m), v0,
                     par(4, m), par(6, m), ballast_mass(prop(5, m)), par(3, m), par(7, m)});
    put(L::valved2, {"END2", u2, b[0], b[1], b[2], c.cut2, prop(3, master), prop(9, m), v1, par(5, m),
                     ballast_mass(prop(2, master)), par(8, m)});
    // The valve points: the flood valve's wall point and pipe node, then the vent valve's.
    const char* const labels[4] = {"FLOOD  WALL", "       PIPE", " VENT  WALL", "       PIPE"};
    for (int j = 0; j < 4; ++j) {
      if (j == 2) blank();
      const Vec3 p = stored_point(3 + j, m);
      put(L::valve, {labels[j], user_node(FLOCOM.ICFPAR(2 + j, m)), p[0], p[1], p[2], prop(j < 2 ? 11 : 13, m)});
    }
    return;
  }
  put(L::tube1, {e, "TUBE", "END1", u1, a[0], a[1], a[2], prop(7, m), c.cut1, prop(6, m), prop(8, m), v0, par(4, m),
                 par(6, m), ballast_mass(prop(5, m))});
  put(L::tube2, {"END2", u2, b[0], b[1], b[2], c.cut2, prop(3, master), v1, par(5, m), ballast_mass(prop(2, master))});
}

void launch_free_tube(int k, int is) {
  using L = tw::summary::layout::LaunchBallast;
  const Tube t = measured(FSQCOM.IFREFL(k, 1), is);
  const bool open = FSQCOM.IFRFLG(k, 1) == 1;
  put(L::free1, {t.element, "TUBE", "END1", user_node(t.n1), t.p1[0], t.p1[1], t.p1[2], t.din, t.cut1, t.length,
                 PHYCOM.RHOW, open ? " OPEN -FREE FLOODING" : " CLOSE-FREE FLOODING",
                 ballast_mass(t.full(PHYCOM.RHOW))});
  put(L::free2, {"END2", user_node(t.n2), t.p2[0], t.p2[1], t.p2[2], t.cut2});
}

// ---- PRFBAL ----

/// The pages of the FLOAT table, structure by structure: 40 rows a page;
/// the first row of a sequence and of a page carry the sequence number.
class FloatPages {
 public:
  using L = tw::summary::layout::FloatBallast;
  void sequence(int q) {
    q_ = q;
    first_ = true;
  }
  /// The sequence field of the next row.
  std::string row() {
    if (rows_ % L::kRowsPerPage == 0) {
      new_page(kHeading);
      put(L::groups);
      put(L::head);
      first_ = true;
    }
    ++rows_;
    if (!first_) return std::string(5, ' ');
    first_ = false;
    blank();
    return tw::fmt::line(L::sequence, {q_});
  }

 private:
  int rows_ = 0, q_ = 0;
  bool first_ = true;
};

std::string float_row(const std::string& seq, int e, const Tube& t, double rho) {
  using L = tw::summary::layout::FloatBallast;
  return seq + tw::fmt::line(L::row, {e, "TUBE", t.p1[0], t.p1[1], t.p1[2], t.p2[0], t.p2[1], t.p2[2], t.din, t.cut1,
                                      t.cut2, t.length, rho});
}

void float_member(FloatPages& pages, const Member& mb, int is) {
  using L = tw::summary::layout::FloatBallast;
  const int e = mb.e;
  const Tube t = measured(e, is);
  const double rho = density(ELMCOM.ELMTOP(4, e));
  // The member's per cent of deck 13: the constant content of a TUBE or ETUB
  // card of a FLOAT job, the initial content of a valved one.
  const int type = ELMCOM.ELMTOP(6, e);
  const double pct = type == ELT_TUBE || type == ELT_ETUB ? FLOCOM.FLDPCT(mb.m) : FLOCOM.RCFPAR(1, mb.m);
  const double full = t.full(rho);
  const std::string s = float_row(pages.row(), e, t, rho);
  if (type == ELT_ETUB)
    put_line(s + tw::fmt::line(L::entrapped, {pct, "  ENTRAPPED", full}));
  else
    put_line(s + tw::fmt::line(L::contained, {pct, kPerCent * pct * full, full}));
}

void float_free_tube(FloatPages& pages, int k, int q, int is) {
  using L = tw::summary::layout::FloatBallast;
  const int e = FSQCOM.IFREFL(k, q);
  const Tube t = measured(e, is);
  const std::string s = float_row(pages.row(), e, t, PHYCOM.RHOW);
  put_line(s + tw::fmt::line(L::free, {FSQCOM.IFRFLG(k, q) == 1 ? "  OPEN  F/F" : "  CLOSE F/F", t.full(PHYCOM.RHOW)}));
}

}  // namespace

void PRLBAL() {
  if (optflg(OPT_NODL) == 1) return;
  const tw::ModelLookups lookups;  // the element on two nodes, for every listed tube
  LaunchPages pages;
  for (int is = 1; is <= structures(); ++is) {
    const std::vector<Member> members = tw::flood::group_members(1, is);
    const std::vector<int> free = free_entries(1, is);
    if (members.empty() && free.empty()) continue;
    pages.structure();
    for (const Member& mb : members) {
      pages.row();
      launch_member(mb, is);
    }
    for (int k : free) {
      pages.row();
      launch_free_tube(k, is);
    }
  }
  pages.close();
}

void PRFBAL() {
  if (optflg(OPT_NODL) == 1) return;
  const tw::ModelLookups lookups;
  using L = tw::summary::layout::FloatBallast;
  const int nseq = std::clamp(FSQCOM.NOFSEQ, 0, FsqCom::MAXSEQ);
  // The members by sequence and structure, in one pass over the member record.
  std::vector<std::vector<Member>> groups(static_cast<std::size_t>(nseq * StsCom::MAXSTR));
  for (const Member& mb : tw::flood::flooded_members()) {
    const int q = D13COM.MEMSEQ(mb.m), is = D13COM.MEMSTR(mb.m);
    if (q >= 1 && q <= nseq && is >= 1 && is <= StsCom::MAXSTR)
      groups[static_cast<std::size_t>((q - 1) * StsCom::MAXSTR + is - 1)].push_back(mb);
  }
  for (int is = 1; is <= structures(); ++is) {
    FloatPages pages;
    for (int q = 1; q <= nseq; ++q) {
      const std::vector<Member>& members = groups[static_cast<std::size_t>((q - 1) * StsCom::MAXSTR + is - 1)];
      const std::vector<int> free = free_entries(q, is);
      if (members.empty() && free.empty()) continue;
      pages.sequence(q);
      for (const Member& mb : members) float_member(pages, mb, is);
      for (int k : free) float_free_tube(pages, k, q, is);
      rule(L::kRule);
    }
  }
}
