// Tube loads output: LDTUBE (end eccentricities) and LDTUEC (end cuts).
#include "hydro/tube_loads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/phycom.h"
#include "common/prnwrk.h"
#include "common/prtcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "hydro/tube_load_distribution.h"
#include "hydro/tube_summation.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "model/tube_mass.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "output/loads_records.h"

namespace tl = tw::tube_loads;

namespace {

constexpr int kTubeType = 4;
constexpr int kDry = 7;
constexpr const char* kLabels[9] = {" 1.STRL", " 2.GRVL", " 3.HSTL", " 4.DRGL", " 5.SLML",
                                    " 6.FRKL", " 7.WVIL", " 8.AMIL", " 9.AMML"};

using V3 = std::array<double, 3>;
using M3 = std::array<double, 9>;  // column-major, global to local

V3 sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double norm(const V3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
V3 apply(const M3& t, const V3& g) {
  V3 v{};
  for (int i = 0; i < 3; ++i) v[i] = t[i] * g[0] + t[i + 3] * g[1] + t[i + 6] * g[2];
  return v;
}
V3 apply_t(const M3& t, const V3& v) {
  V3 g{};
  for (int j = 0; j < 3; ++j) g[j] = t[3 * j] * v[0] + t[3 * j + 1] * v[1] + t[3 * j + 2] * v[2];
  return g;
}
M3 dircos(const V3& d) {
  M3 t{};
  DIRCOS(d.data(), t.data());
  return t;
}
V3 node_position(int n, int is) {
  V3 p{};
  NODEPN(n, is, p[0], p[1], p[2]);
  return p;
}

// The member as the two variants see it.  Distances run along the member
// line from node A; the loads lie on [x0, x0 + len].
struct Member {
  int node_a = 0, node_b = 0, iswap = 0;
  V3 na{}, nb{};  // node positions
  V3 pa{}, pb{};  // element ends (eccentric ends, or the node points)
  double len = 0.0;   // loaded length: between the eccentric ends, or the cut length
  double span = 0.0;  // beam span of the end reductions
  double x0 = 0.0;    // start of the loads from end A of the span
  M3 tloc{};          // member axes
  M3 tnode{};         // node-line axes
  bool ecc = false;
};

bool skipped(int IS, int IEL, int ISTAT) {
  if (ELMCOM.LDANY != 0 && ELMCOM.ELMAUX(1, IEL) == 0) return true;
  if (IS != 1 || IEL > STSCOM.NELSTR(1)) return true;
  return ISTAT == kDry && optflg(OPT_LDOP) != -1;
}

// Nodes of the element with end A the lower one.
void order_nodes(int IS, int IEL, Member& m) {
  const int n1 = ELMCOM.ELMTOP(1, IEL), n2 = ELMCOM.ELMTOP(2, IEL);
  const V3 p1 = node_position(n1, IS), p2 = node_position(n2, IS);
  m.iswap = p1[2] <= p2[2] ? 0 : 1;
  m.node_a = m.iswap ? n2 : n1;
  m.node_b = m.iswap ? n1 : n2;
  m.na = m.iswap ? p2 : p1;
  m.nb = m.iswap ? p1 : p2;
  m.tnode = dircos(sub(m.nb, m.na));
}

// The rigid-body acceleration of the jacket at the global point P.
V3 rigid_acceleration(const V3& p) {
  const V3 r = sub(p, {STSCOM.STSPOS(1, 1), STSCOM.STSPOS(2, 1), STSCOM.STSPOS(3, 1)});
  const V3 w{STSCOM.STSVEL(4, 1), STSCOM.STSVEL(5, 1), STSCOM.STSVEL(6, 1)};
  const V3 al{STSCOM.STSACC(4, 1), STSCOM.STSACC(5, 1), STSCOM.STSACC(6, 1)};
  const V3 ar = cross(al, r), wwr = cross(w, cross(w, r));
  V3 a{};
  for (int i = 0; i < 3; ++i) a[i] = STSCOM.STSACC(i + 1, 1) + ar[i] + wwr[i];
  return a;
}

struct Loads {
  double comp[9][6] = {};  // the nine components, local at the start of the loads
  double inertia[6] = {};  // STRL + GRVL, factored
  double hydro[6] = {};    // the factored hydrodynamic total without the axial hydrostatic force
};

// Components 1 and 2 at the member centre, moved to the start of the loads.
void inertia_and_weight(int IEL, const Member& m, int level, Loads& out) {
  const int igeo = ELMCOM.ELMTOP(5, IEL), imat = ELMCOM.ELMTOP(4, IEL);
  const double D = GEOCOM.GEOPAR(igeo, 1), t = GEOCOM.GEOPAR(igeo, 2);
  const tl::Steel st = tl::steel(D, t, MATCOM.MATVAL(imat), m.len);
  V3 centre{};
  const V3 axis{m.tloc[0], m.tloc[3], m.tloc[6]};
  for (int i = 0; i < 3; ++i) centre[i] = m.pa[i] + axis[i] * m.len / 2.0;
  const V3 a = apply(m.tloc, rigid_acceleration(centre));
  const V3 al = apply(m.tloc, {STSCOM.STSACC(4, 1), STSCOM.STSACC(5, 1), STSCOM.STSACC(6, 1)});
  const V3 w = apply(m.tloc, {STSCOM.STSVEL(4, 1), STSCOM.STSVEL(5, 1), STSCOM.STSVEL(6, 1)});
  const double ia = st.axial, it = st.transverse;
  if (level >= 5) {
    const double props[6] = {m.len, m.span, m.x0, st.mass, ia, it};
    tw::trace::reals(" L LN A1 M IA IT", props, 6);
    const V3 ea = sub(m.pa, m.na), eb = sub(m.pb, m.nb);
    tw::trace::reals(" EA", ea.data(), 3);
    tw::trace::reals(" EB", eb.data(), 3);
    tw::trace::reals(" ACC CENTRE", a.data(), 3);
  }
  const double strl[6] = {-st.mass * a[0], -st.mass * a[1], -st.mass * a[2], -ia * al[0],
                          -it * al[1] + (it - ia) * w[2] * w[0], -it * al[2] - (it - ia) * w[1] * w[0]};
  // Under the TRC1 diagnostic value 1 the member's weight is left out.
  const double W = optflg(OPT_TRC1) == 1 ? 0.0 : st.mass * PHYCOM.GRAV;
  const double s = m.len > 0.0 ? std::min(std::abs(m.pa[2] - m.pb[2]) / m.len, 1.0) : 0.0;
  const double c = std::sqrt(1.0 - s * s);
  const double grvl[6] = {-W * s, 0.0, -W * c, 0.0, 0.0, 0.0};
  tl::centre_to_end(strl, m.len, out.comp[0]);
  tl::centre_to_end(grvl, m.len, out.comp[1]);
}

// Added-mass inertia of the lower end: ADDL times minus its local rigid acceleration.
void added_mass_inertia(const Member& m) {
  const V3 a = apply(m.tloc, rigid_acceleration(m.pa));
  const V3 al = apply(m.tloc, {STSCOM.STSACC(4, 1), STSCOM.STSACC(5, 1), STSCOM.STSACC(6, 1)});
  const double acc[6] = {a[0], a[1], a[2], al[0], al[1], al[2]};
  auto amil = ELMWRK.AMIL();
  for (int i = 1; i <= 6; ++i) {
    double sum = 0.0;
    for (int j = 1; j <= 6; ++j) sum -= FRCWRK.ADDL(i, j) * acc[j - 1];
    amil(i) = sum;
  }
}

void copy6(tw::Vec1<double> v, double* out) {
  for (int i = 0; i < 6; ++i) out[i] = v(i + 1);
}
void copy6(const tw::Arr1<double>& v, double* out) {
  for (int i = 0; i < 6; ++i) out[i] = v(i + 1);
}

void trace_table(const char* title, const Loads& l, int first, int last) {
  tw::trace::line(title);
  for (int k = first; k <= last; ++k) tw::trace::reals(kLabels[k - 1], l.comp[k - 1], 6);
}

// Components 3-9 of a wet element in the final pass: AMML from ADDL and the
// local angular velocity, then the factors.
void hydrodynamic(const Member& m, int level, Loads& l) {
  auto& w = ELMWRK;
  copy6(w.HSTL(), l.comp[2]);
  copy6(w.DRGL(), l.comp[3]);
  copy6(w.SLML(), l.comp[4]);
  copy6(FRCWRK.FRKL, l.comp[5]);
  copy6(FRCWRK.WVIL, l.comp[6]);
  copy6(w.AMIL(), l.comp[7]);
  const V3 om = apply(m.tloc, {STSCOM.STSVEL(4, 1), STSCOM.STSVEL(5, 1), STSCOM.STSVEL(6, 1)});
  tw::hydro::tube_gyroscopic(om.data(), l.comp[8]);
  if (level >= 3) trace_table(" HYD FORCES BEFORE LOAD FACTORS APPLIED", l, 3, 9);
  for (int k = 3; k <= 9; ++k)
    for (int i = 0; i < 6; ++i) l.comp[k - 1][i] *= PRTCOM.LDSWCH(k);
  if (level >= 3) trace_table(" HYD FORCES AFTER LOAD FACTORS APPLIED", l, 3, 9);
  for (int k = 3; k <= 9; ++k)
    for (int i = 0; i < 6; ++i) l.hydro[i] += l.comp[k - 1][i];
  l.hydro[0] -= l.comp[2][0];
}

bool member_load_element(int IEL) {
  return IEL <= STSCOM.NSTREL || ELMCOM.ELMAUX(2, IEL) == 2 || ELMCOM.ELMAUX(2, IEL) == 3;
}

// The loads-file records of the element.  The matrix handed on is the one
// of the axes the loads are given in: the member axes for the distributed
// loads and the end pressures, the node-line axes for the node loads of an
// eccentric member (LDTUEC keeps its end loads in the member axes).
void send(int kind, int IS, int IEL, const Member& m, double a1, double a2, double L, double f1, double f2,
          const double* qa, const double* qb, const double* tot) {
  if (optflg(OPT_SGJL) != 0) return;
  const M3& axes = kind == 3 && m.ecc ? m.tnode : m.tloc;
  WRLOAD(kind, 0, IS, IEL, m.node_a, m.node_b, m.iswap, a1, a2, L, f1, f2, qa, qb, tot, axes.data());
}

// DUMP's pin columns: GYRO (AMML) and MASS*A (AMIL) local at end A, TOTINR
// the member's own inertia and weight in global axes about the jacket's
// reference point.
void pin_columns(const Member& m, const Loads& l) {
  for (int i = 1; i <= 6; ++i) {
    ELMWRK.SCRWRK(i) = PRNWRK.GYRO(i) = l.comp[8][i - 1];
    ELMWRK.SCRWRK(i + 6) = PRNWRK.MASSA(i) = l.comp[7][i - 1];
  }
  const V3 f = apply_t(m.tloc, {l.inertia[0], l.inertia[1], l.inertia[2]});
  V3 mom = apply_t(m.tloc, {l.inertia[3], l.inertia[4], l.inertia[5]});
  const V3 arm = sub(m.pa, {STSCOM.STSPOS(1, 1), STSCOM.STSPOS(2, 1), STSCOM.STSPOS(3, 1)});
  const V3 rf = cross(arm, f);
  for (int i = 0; i < 3; ++i) {
    PRNWRK.TOTINR(i + 1) = f[i];
    PRNWRK.TOTINR(i + 4) = mom[i] + rf[i];
  }
}

void trace_record(const EldRec& r) {
  tw::trace::line(" ELDREC");
  tw::trace::ints("", r.head.data(), 5);
  for (int k = 0; k < 33; k += 6) tw::trace::reals("", r.vals.data() + k, std::min(6, 33 - k));
}

// The shared body of both variants, after the geometry.
void output(int IS, int IEL, int ISTAT, Member& m) {
  const int level = tw::trace_level("LDTUBE  ");
  if (level >= 1) tw::trace::ints(" *LDTUBE  * IS IEL ISTAT", std::array<int, 3>{IS, IEL, ISTAT}.data(), 3);
  const bool final_pass = optflg(OPT_LDOP) == -1;
  const bool wet = ISTAT != kDry;
  Loads l;
  inertia_and_weight(IEL, m, level, l);
  if (wet) added_mass_inertia(m);
  if (!final_pass) return;
  if (level >= 3) trace_table(" INERTIA/WT BEFORE LOAD FACTORS APPLIED", l, 1, 2);
  for (int k = 1; k <= 2; ++k)
    for (int i = 0; i < 6; ++i) l.comp[k - 1][i] *= PRTCOM.LDSWCH(k);
  if (level >= 3) trace_table(" INERTIA/WT AFTER LOAD FACTORS APPLIED", l, 1, 2);
  for (int i = 0; i < 6; ++i) l.inertia[i] = l.comp[0][i] + l.comp[1][i];
  if (wet) hydrodynamic(m, level, l);
  for (int k = 1; k <= 9; ++k)
    for (int i = 1; i <= 6; ++i) LSTCOM.TUBLDS(i, k) = l.comp[k - 1][i - 1];

  const int igeo = ELMCOM.ELMTOP(5, IEL);
  const double D = GEOCOM.GEOPAR(igeo, 1);
  const double s = m.len > 0.0 ? std::min(std::abs(m.pa[2] - m.pb[2]) / m.len, 1.0) : 0.0;
  const double c = std::sqrt(1.0 - s * s);
  const double za = m.pa[2];
  const bool part = ISTAT == 3 || ISTAT == 4 || ISTAT == 5;
  const bool member_loads = member_load_element(IEL);

  // Distribution: the whole total along the member, or the member's own
  // loads along it and the hydrodynamic total over the wetted part.
  double full[6], total[6];
  for (int i = 0; i < 6; ++i) {
    full[i] = l.inertia[i] + (part || !wet ? 0.0 : l.hydro[i]);
    total[i] = l.inertia[i] + (wet ? l.hydro[i] : 0.0);
  }
  // The element's total keeps the axial hydrostatic force, end pressures or not.
  if (wet) total[0] += l.comp[2][0];
  tl::Spread sp = tl::spread_range(full, m.span, m.x0, m.len);
  if (member_loads) send(1, IS, IEL, m, m.x0, m.len, m.span, 0.0, 0.0, sp.QA, sp.QB, full);
  double fa[6], fb[6];
  std::copy(sp.FA, sp.FA + 6, fa);
  std::copy(sp.FB, sp.FB + 6, fb);
  if (part && wet) {
    const double a = s > 0.0 ? std::clamp((D / 2.0 * c - za) / s, 0.0, m.len) : m.len;
    if (level >= 3) tw::trace::reals(" PART LENGTH LOADING", &a, 1);
    if (a > 0.0) {
      const tl::Spread pp = tl::spread_range(l.hydro, m.span, m.x0, a);
      if (member_loads) send(1, IS, IEL, m, m.x0, a, m.span, 0.0, 0.0, pp.QA, pp.QB, l.hydro);
      for (int i = 0; i < 6; ++i) {
        fa[i] += pp.FA[i];
        fb[i] += pp.FB[i];
      }
    }
  }
  // The axial hydrostatic force as end pressures on the two end faces.
  if (wet && optflg(OPT_NOHE) == 0) {
    const double f = tl::end_pressure(D, za, c, PHYCOM.RHOW, PHYCOM.GRAV);
    const double f1 = f * PRTCOM.LDSWCH(3), f2 = PRTCOM.LDSWCH(3) * (ELMWRK.HSTL()(1) - f);
    fa[0] += f1;
    fb[0] += f2;
    if (member_loads) send(2, IS, IEL, m, 0.0, 0.0, 0.0, f1, f2, nullptr, nullptr, nullptr);
  }

  EldRec rec;
  rec.head = {IEL, kTubeType, m.node_a, m.node_b, kTubeType};
  double ta[6], tb[6];
  if (m.ecc) {
    // Local into node-line axes, moments through the eccentricities.
    M3 r{};
    for (int j = 0; j < 3; ++j) {
      const V3 g = apply_t(m.tloc, {j == 0 ? 1.0 : 0.0, j == 1 ? 1.0 : 0.0, j == 2 ? 1.0 : 0.0});
      const V3 v = apply(m.tnode, g);
      for (int i = 0; i < 3; ++i) r[i + 3 * j] = v[i];
    }
    const V3 ea = apply(m.tnode, sub(m.pa, m.na)), eb = apply(m.tnode, sub(m.pb, m.nb));
    tl::to_node(fa, r.data(), ea.data(), ta);
    tl::to_node(fb, r.data(), eb.data(), tb);
    std::copy(fa, fa + 6, rec.vals.begin() + 12);
    std::copy(fb, fb + 6, rec.vals.begin() + 18);
  } else {
    std::copy(fa, fa + 6, ta);
    std::copy(fb, fb + 6, tb);
    std::copy(total, total + 6, rec.vals.begin() + 12);
    std::copy(total, total + 6, rec.vals.begin() + 18);
  }
  std::copy(ta, ta + 6, rec.vals.begin());
  std::copy(tb, tb + 6, rec.vals.begin() + 6);
  if (!member_loads) send(3, IS, IEL, m, 0.0, 0.0, 0.0, 0.0, 0.0, ta, tb, total);
  // Direction cosines row by row: the transpose of the column-major matrix.
  const M3& t = m.ecc ? m.tnode : m.tloc;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) rec.vals[24 + 3 * i + j] = t[i + 3 * j] + 0.0;  // no negative zeros
  write_eldrec(UNITCOM.NSD13, rec);
  if (level >= 3) trace_record(rec);
  pin_columns(m, l);
}

}  // namespace

int write_eldrec(int unit, const EldRec& rec) {
  tw::units::RecordWriter w;
  for (int v : rec.head) w.i4(v);
  for (double v : rec.vals) w.r8(v);
  return tw::units::write_record(unit, w);
}

int read_eldrec(int unit, EldRec& rec) {
  tw::units::RecordReader r;
  const int ios = tw::units::read_record(unit, r);
  if (ios != 0) return ios;
  if (r.size() != 5 * 4 + 33 * 8) return tw::units::IOS_RECORD_LENGTH;
  for (int& v : rec.head) v = r.i4();
  for (double& v : rec.vals) v = r.r8();
  return 0;
}

void LDTUBE(int IS, int IEL, int ISTAT) {
  if (skipped(IS, IEL, ISTAT)) return;
  Member m;
  m.ecc = true;
  order_nodes(IS, IEL, m);
  // The eccentric end positions of the two ends, in the order of end A.
  const int end_a = m.iswap ? 2 : 1, end_b = m.iswap ? 1 : 2;
  double emag = 0.0;
  NODPEC(m.node_a, end_a, IS, IEL, m.pa[0], m.pa[1], m.pa[2], emag);
  NODPEC(m.node_b, end_b, IS, IEL, m.pb[0], m.pb[1], m.pb[2], emag);
  m.len = norm(sub(m.pb, m.pa));
  m.span = m.len;
  m.tloc = dircos(sub(m.pb, m.pa));
  ELMWRK.XN(3) += ELMWRK.ETAC;
  ELMWRK.XN(6) += ELMWRK.ETAC;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) ELMWRK.TLOC(i, j) = m.tloc[(i - 1) + 3 * (j - 1)];
  output(IS, IEL, ISTAT, m);
}

// Before the load-output pass an element's loads are neither kept nor
// written; unless its trace or the element diagnostics show them, the check
// of its end cuts (whose report every pass makes) is all that is due.
namespace {
bool loads_unseen() {
  return optflg(OPT_LDOP) != -1 && tw::trace_level("LDTUBE  ") < 1 && tw::trace_row("DUMP    ") == 0;
}
}  // namespace

void LDTUEC(int IS, int IEL, int ISTAT) {
  if (skipped(IS, IEL, ISTAT)) return;
  if (loads_unseen()) {
    const V3 p1 = node_position(ELMCOM.ELMTOP(1, IEL), IS), p2 = node_position(ELMCOM.ELMTOP(2, IEL), IS);
    if (norm(sub(p2, p1)) - ELMWRK.XN(10) - ELMWRK.XN(11) > 0.0) return;
  }
  Member m;
  order_nodes(IS, IEL, m);
  m.pa = m.na;
  m.pb = m.nb;
  const double ln = norm(sub(m.nb, m.na));
  if (ISTAT != kDry) {
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) m.tloc[i + 3 * j] = FRCWRK.GCA(j + 1, i + 1);
  } else {
    m.tloc = dircos(sub(m.nb, m.na));
  }
  // End cuts that leave no length are reported as the mass summary reports
  // them and neglected for this element.
  auto& xn = ELMWRK.XN;
  const double lc = ln - xn(10) - xn(11);
  if (lc <= 0.0) {
    tw::mass::report_end_values(ELMCOM.ELMNUM(IEL), ln, xn(10), xn(11), lc, xn(10), xn(11), false);
    xn(10) = xn(11) = 0.0;
    xn(12) = ln;
  }
  const double ec_a = m.iswap ? ELMWRK.XN(11) : ELMWRK.XN(10);
  const double ec_b = m.iswap ? ELMWRK.XN(10) : ELMWRK.XN(11);
  m.span = ln;
  m.x0 = ec_a;
  m.len = std::max(ln - ec_a - ec_b, 0.0);
  const V3 axis{m.tloc[0], m.tloc[3], m.tloc[6]};
  for (int i = 0; i < 3; ++i) {
    m.pa[i] = m.na[i] + axis[i] * ec_a;
    m.pb[i] = m.nb[i] - axis[i] * ec_b;
  }
  output(IS, IEL, ISTAT, m);
}
