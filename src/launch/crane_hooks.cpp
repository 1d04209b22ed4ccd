// CCRANE: the lines of one crane-hook sequence on one structure.
//
// The sequence's lines are walked in groups: a line outside slings is a
// group of its own, the legs of a sling (after its crane wire, when the sling
// hangs from a fixed crane tip) are one group that shares a hook.  A loaded
// hook is found by a damped Newton iteration on its equilibrium; the lines of
// a group are then applied to the structure with the hook where it came to
// rest, and the free hook is condensed out of the structure's stiffness.
#include <algorithm>
#include <cmath>

#include "common/crncom.h"
#include "common/d14com.h"
#include "common/fltcom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "float/analysis_messages.h"
#include "launch/crane.h"
#include "main/messages.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"

namespace {

using tw::crane::LineForce;

// Single-precision constants of the hook iteration, widened.
const double kStartRaise = double(1.05f);  ///< start hook above the lowest node, in unstretched lengths
const double kMinDamp = double(1.01f);     ///< smallest divisor of a hook step
constexpr double kDampPerRatio = 20.0;     ///< divisor per unit step ratio
const double kConverged = double(1.0e-5f); ///< step ratio of a converged hook
constexpr int kMaxPass = 100;              ///< the pass at which an unconverged sling has failed
constexpr double kSearchTop = 100000.0;    ///< height the lowest-node search starts from
constexpr int kHardPointLines = 3;         ///< page lines a hard-point comment takes

/// The lines of one group: the walk's first line and its count.
struct Group {
  int first = 0;
  int last = 0;
  int count() const { return last - first + 1; }
};

/// The sums of one evaluation of a group's lines.
struct GroupSums {
  double groups[9] = {};  ///< GROUPS: the lines' global stiffness, all lines of the group
  double pull[3] = {};    ///< sum of the lines' F1 (the hook takes its negative)
  double hookst[36] = {}; ///< HOOKST: the four blocks of the applied lines
  double hookfr[6] = {};  ///< HOOKFR: the applied lines' forces and moments
};

/// One call's context.
struct Call {
  int is = 0;
  int icrn = 0;
  int level = 0;
};

double l0_of(int l) { return CRNCOM.LINVAL(2, l); }

void position(int node, int is, double p[3]) {
  p[0] = p[1] = p[2] = 0.0;  // read as a model point should the node be 0
  NODEPN(node, is, p[0], p[1], p[2]);
}

// ---- Trace -----------------------------------------------------------------

void trace_reals(int level, int at, std::string_view label, const double* v, int n) {
  if (level >= at) tw::trace::reals(label, v, n);
}

void trace_ints(int level, int at, std::string_view label, std::initializer_list<int> v) {
  if (level < at) return;
  const std::vector<int> w(v);
  tw::trace::ints(label, w.data(), static_cast<int>(w.size()));
}

// ---- One line ---------------------------------------------------------------

/// Where a line's ends are in this call.
struct Ends {
  int near_struct = 0;
  int near_node = 0;
  double x1[3] = {};
  double x2[3] = {};
};

/// The near end is end 1 unless only end 2 is on IS; the far end is its node
/// where it has one (an end-2 node wins over a stored point), else the stored point.
Ends ends_of(int l, int is) {
  Ends e;
  const int s1 = CRNCOM.LINIDX(1, l), n1 = CRNCOM.LINIDX(2, l);
  const int s2 = CRNCOM.LINIDX(3, l), n2 = CRNCOM.LINIDX(4, l);
  if (s1 != is && s2 == is && n2 > 0) {
    e.near_struct = s2;
    e.near_node = n2;
    position(n2, s2, e.x1);
    position(n1, s1, e.x2);
    return e;
  }
  e.near_struct = s1;
  e.near_node = n1;
  position(n1, s1, e.x1);
  if (n2 > 0) {
    position(n2, s2, e.x2);
  } else {
    for (int k = 0; k < 3; ++k) e.x2[k] = CRNCOM.LINVAL(3 + k, l);
  }
  return e;
}

/// Velocity v + w x r of the near end (zero on the fixed world).
void near_velocity(const Ends& e, double v[3]) {
  v[0] = v[1] = v[2] = 0.0;
  if (e.near_struct < 1 || e.near_struct > StsCom::MAXSTR) return;
  const int s = e.near_struct;
  double r[3], wr[3];
  for (int k = 0; k < 3; ++k) r[k] = e.x1[k] - STSCOM.STSPOS(k + 1, s);
  VECCRS(STSCOM.STSVEL.column(s).from(4), r, wr);
  for (int k = 0; k < 3; ++k) v[k] = STSCOM.STSVEL(k + 1, s) + wr[k];
}

/// A non-linear line on a sea-bed spring: the hard point with its messages.
LineForce hard_point_line(int l, int chr, const Ends& e, const Call& c) {
  tw::crane::HardPointIn in;
  for (int k = 0; k < 3; ++k) in.x1[k] = e.x1[k];
  near_velocity(e, in.vel);
  in.hstiff = D14COM.CHRVAL(1, chr);
  in.smu = D14COM.CHRVAL(2, chr);
  in.dmu = D14COM.CHRVAL(3, chr);
  in.stavel = D14COM.CHRVAL(4, chr);
  in.pforce = D14COM.CHRVAL(5, chr);
  in.mass = STSCOM.STRMAS(c.is);
  in.depth = PHYCOM.DEPTH;
  in.launch = RUNCOM.IPROG == 1;
  in.predictor = LSTCOM.NBACK == 0;

  double point[3] = {CRNCOM.LINVAL(3, l), CRNCOM.LINVAL(4, l), CRNCOM.LINVAL(5, l)};
  const tw::crane::HardPointOut out = tw::crane::hard_point(in, point);
  for (int k = 0; k < 3; ++k) CRNCOM.LINVAL(3 + k, l) = point[k];

  const int user = e.near_node >= 1 ? NODCOM.NODNUM(e.near_node) : 0;
  if (out.contacted) {
    ANLMSG(0, 23, l, user, 0, 0.0);
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + kHardPointLines;
  }
  if (c.level >= 4 && !out.pulled_out && (out.contacted || point[2] < 0.0)) {
    tw::trace::line(" STATIC/DYNAMIC FRICTION CHECK");
    const double check[3] = {out.amu, out.frifor, out.horfor};
    tw::trace::reals(" AMU FRIFOR HORFOR", check, 3);
    if (in.launch) {
      const double speed[2] = {out.speed, in.stavel};
      tw::trace::reals(" STA/DYN CHECK(LAUNCH)", speed, 2);
    }
    tw::trace::reals(" HARD POINT", point, 3);
  }
  if (out.pulled_out) {
    if (c.level >= 4) tw::trace::line(" UNDEFINING HARD POINT");
    ANLMSG(0, 24, l, user, 0, 0.0);
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + kHardPointLines;
  }
  return out.line;
}

/// Evaluates line L: its CABFRC, and the force and stiffness it gives.
LineForce evaluate_line(int l, const Ends& e, const Call& c) {
  for (int k = 1; k <= 6; ++k) CRNCOM.CABFRC(k, l) = 0.0;
  const int kind = CRNCOM.LINTYP(l);
  const double dir[3] = {CRNCOM.LINVAL(3, l), CRNCOM.LINVAL(4, l), CRNCOM.LINVAL(5, l)};
  LineForce lf;
  if (kind == 5) {
    const int chr = CRNCOM.LINIDX(5, l);
    const int type = (chr >= 1 && chr <= D14Com::MAXCHR) ? D14COM.CHRTYP(chr) : 0;
    if (type == 1) {
      double poly[5];
      for (int j = 0; j < 5; ++j) poly[j] = D14COM.CHRVAL(j + 1, chr);
      lf = tw::crane::line_force(5, 0.0, l0_of(l), e.x1, e.x2, dir, poly);
    } else if (type == 2) {
      lf = hard_point_line(l, chr, e, c);
    }
    // Another characteristic kind gives nothing.
  } else {
    const double none[5] = {};
    lf = tw::crane::line_force(kind, CRNCOM.LINVAL(1, l), l0_of(l), e.x1, e.x2, dir, none);
  }
  if (lf.acts) {
    for (int k = 1; k <= 3; ++k) {
      CRNCOM.CABFRC(k, l) = lf.f1[k - 1];
      CRNCOM.CABFRC(k + 3, l) = lf.far_load ? -lf.f1[k - 1] : 0.0;
    }
  }
  if (c.level >= 3) {
    trace_ints(c.level, 3, " LINE TYPE", {l, kind});
    trace_reals(c.level, 3, " EXT", &lf.extension, 1);
    trace_reals(c.level, 3, " TENS", &lf.tension, 1);
  }
  trace_reals(c.level, 4, " X1", e.x1, 3);
  trace_reals(c.level, 4, " X2", e.x2, 3);
  trace_reals(c.level, 4, " F1", lf.f1, 3);
  return lf;
}

/// Line L on structure IS: CABSTF, HAWF, HAWSTF(IS), STFNSY(IS) and the group's HOOKST, HOOKFR.
void apply_line(int l, const Ends& e, const LineForce& lf, const double k[9], GroupSums& g, const Call& c) {
  double r[3], m[3];
  for (int j = 0; j < 3; ++j) r[j] = e.x1[j] - STSCOM.STSPOS(j + 1, c.is);
  VECCRS(r, lf.f1, m);
  trace_reals(c.level, 4, " R", r, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) CRNCOM.CABSTF(i, j, l) = k[(i - 1) + 3 * (j - 1)];
  for (int j = 1; j <= 3; ++j) {
    CRNCOM.HAWF(j) += lf.f1[j - 1];
    CRNCOM.HAWF(j + 3) += m[j - 1];
    g.hookfr[j - 1] += lf.f1[j - 1];
    g.hookfr[j + 2] += m[j - 1];
  }
  tw::crane::add_line_blocks(CRNCOM.HAWSTF.slice(c.is).data(), k, r, lf.f1, true);
  tw::crane::add_line_blocks(g.hookst, k, r, lf.f1, false);
  double t[9];
  tw::crane::load_rotation_term(lf.f1, r, t);
  ADBLK3(FLTCOM.STFNSY.slice(c.is).data(), t, 2, 2);
}

// ---- One group --------------------------------------------------------------

/// Evaluates the group's lines with the hook at HOOK (none: the stored end-2
/// points); with APPLY the lines on IS are applied and their energy counted.
GroupSums evaluate_group(const Group& gr, const double* hook, bool apply, const Call& c) {
  GroupSums g;
  for (int l = gr.first; l <= gr.last; ++l) {
    if (hook != nullptr)
      for (int k = 0; k < 3; ++k) CRNCOM.LINVAL(3 + k, l) = hook[k];
    const Ends e = ends_of(l, c.is);
    const LineForce lf = evaluate_line(l, e, c);
    if (!lf.acts) continue;
    double k[9];
    tw::crane::line_stiffness(lf, k);
    VECINC(g.groups, k, 9);
    VECINC(g.pull, lf.f1, 3);
    if (!apply) continue;
    CRNCOM.CABENG += lf.energy;
    if (e.near_struct == c.is) apply_line(l, e, lf, k, g, c);
  }
  return g;
}

bool has_zero_row_or_column(const double a[9]) {
  for (int i = 0; i < 3; ++i) {
    if (a[i] == 0.0 && a[i + 3] == 0.0 && a[i + 6] == 0.0) return true;
    if (a[3 * i] == 0.0 && a[3 * i + 1] == 0.0 && a[3 * i + 2] == 0.0) return true;
  }
  return false;
}

/// Start of the hook: above the group's lowest end-1 node (types 0, 1), or
/// out from the crane tip toward the legs' mean end-1 node (type 2).
void start_hook(const Group& gr, int nstype, const Call& c, double hook[3]) {
  if (nstype == 2) {
    const int tip_node = CRNCOM.LINIDX(2, gr.first);
    const double tip[3] = {NODCOM.NODX(tip_node), NODCOM.NODY(tip_node), NODCOM.NODZ(tip_node)};
    double mean[3] = {};
    for (int l = gr.first + 1; l <= gr.last; ++l) {
      double p[3];
      position(CRNCOM.LINIDX(2, l), c.is, p);
      VECINC(mean, p, 3);
    }
    VECDIV(gr.count() - 1, mean, 3);
    double u[3];
    VECSUB(u, mean, tip, 3);
    VECUNI(u);
    const double fac[2] = {kStartRaise, kStartRaise * l0_of(gr.first)};
    for (int k = 0; k < 3; ++k) hook[k] = tip[k] + fac[1] * u[k];
    if (c.level >= 3) {
      tw::trace::line(" SLING TYPE 2");
      tw::trace::reals(" FAC1/2", fac, 2);
      tw::trace::reals(" HOOKPN", hook, 3);
    }
    return;
  }
  int lowest = gr.first;
  double z = kSearchTop;
  double p_low[3];
  position(CRNCOM.LINIDX(2, gr.first), c.is, p_low);
  for (int l = gr.first; l <= gr.last; ++l) {
    double p[3];
    position(CRNCOM.LINIDX(2, l), c.is, p);
    trace_reals(c.level, 5, " LOWEST NODE SEARCH", p, 3);
    if (p[2] < z) {
      z = p[2];
      lowest = l;
      CPYDBL(p_low, p, 3);
    }
  }
  for (int k = 0; k < 3; ++k) hook[k] = p_low[k];
  hook[2] += kStartRaise * l0_of(lowest);
  if (c.level >= 3) {
    tw::trace::line(" SLING TYPE 1");
    tw::trace::integer(" LOWEST", lowest);
    tw::trace::reals(" HOOKPN", hook, 3);
  }
}

/// The free hook condensed out: HAWSTF(IS) -= [B1 G B1^T, B1 G B2^T; B2 G B1^T, B2 G B2^T].
void condense_hook(const GroupSums& g, const Call& c) {
  double a[9], gi[9], work[3];
  int32_t perm[3];
  CPYDBL(a, g.groups, 9);
  MATUNI(gi, 3);
  SOLVEM(a, gi, work, perm, 3, 3, 3, UNITCOM.NPRT, UNITCOM.NFATAL);
  double b[2][9], bt[2][9];
  GTBLK3(b[0], g.hookst, 1, 1);
  GTBLK3(b[1], g.hookst, 2, 1);
  MATTRP(bt[0], b[0], 3);
  MATTRP(bt[1], b[1], 3);
  static constexpr std::string_view kLabels[2][2] = {{" W11", " W12"}, {" W21", " W22"}};
  double* hawstf = CRNCOM.HAWSTF.slice(c.is).data();
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      double bg[9], w[9];
      MATMUL(b[i], gi, bg, 3);
      MATMUL(bg, bt[j], w, 3);
      trace_reals(c.level, 3, kLabels[i][j], w, 9);
      VECSCL(-1.0, w, 9);
      ADBLK3(hawstf, w, i + 1, j + 1);
    }
  }
}

/// The lines of a group applied once; the hook condensed where it is loaded.
void apply_group(const Group& gr, const double* hook, int nstype, const Call& c) {
  const GroupSums g = evaluate_group(gr, hook, true, c);
  trace_reals(c.level, 3, " HOOKST", g.hookst, 36);
  trace_reals(c.level, 3, " HOOKFR", g.hookfr, 6);
  if (g.hookfr[2] != 0.0 && (CRNCOM.LINVAL(6, gr.last) != 0.0 || nstype == 2)) condense_hook(g, c);
}

/// One group; false when a sling message ends the call.
bool run_group(const Group& gr, const Call& c) {
  const int f = gr.first;
  const int nstype = CRNCOM.LINIDX(1, f) == 0 ? 2 : gr.count() > 1 ? 1 : 0;
  const double sload = CRNCOM.LINVAL(6, f);
  if (c.level >= 2) {
    tw::trace::integer(" GROUP FIRST LINE", f);
    int icab[7];
    for (int k = 0; k < 7; ++k) icab[k] = CRNCOM.LINIDX(k + 1, f);
    tw::trace::ints(" ICAB", icab, 7);
    trace_ints(c.level, 2, " NCAB NSTYPE", {gr.count(), nstype});
    tw::trace::reals(" SLLOAD", &sload, 1);
  }
  // No hook load and no crane wire: the lines as they stand.
  if (sload <= 0.0 && nstype != 2) {
    apply_group(gr, nullptr, nstype, c);
    return true;
  }

  double hook[3];
  start_hook(gr, nstype, c, hook);
  double hl[3] = {CRNCOM.LINVAL(7, f), CRNCOM.LINVAL(8, f), CRNCOM.LINVAL(9, f)};
  VECUNI(hl);
  if (hl[0] == 0.0 && hl[1] == 0.0 && hl[2] == 0.0) hl[2] = 1.0;
  VECSCL(sload, hl, 3);

  // A single loaded line has no hook to find: it is evaluated and left.
  if (gr.count() == 1) {
    evaluate_group(gr, hook, false, c);
    return true;
  }

  const int sling = CRNCOM.LINIDX(7, f);
  for (int pass = 1;; ++pass) {
    GroupSums g = evaluate_group(gr, hook, false, c);
    double d[3];
    VECSUB(d, hl, g.pull, 3);
    if (has_zero_row_or_column(g.groups)) {
      // Slack legs: the group is left out of this call.
      if (nstype == 2 && sload != 0.0) {
        MSGSYA(2, c.icrn, sling, c.level, 0.0);
        return false;
      }
      return true;
    }
    const double residual[3] = {d[0], d[1], d[2]};
    SOLVED(g.groups, d, 3, 3, UNITCOM.NPRT, UNITCOM.NFATAL);
    double len = 0.0;
    VECLEN(d, len, 3);
    const double ratio = len / l0_of(f);
    VECDIV(std::max(kMinDamp, kDampPerRatio * ratio), d, 3);
    VECINC(hook, d, 3);
    const bool converged = ratio < kConverged;
    if (c.level >= 3) {
      tw::trace::line(" SLING ITERATION");
      trace_ints(c.level, 3, " ICON ITER", {converged ? 1 : 0, pass});
      tw::trace::reals(" GROUPS", g.groups, 9);
      tw::trace::reals(" GROUPF", residual, 3);
      tw::trace::reals(" MVEMNT", d, 3);
      tw::trace::reals(" HOOKPN", hook, 3);
      tw::trace::reals(" RATIO", &ratio, 1);
    }
    if (pass >= kMaxPass) {
      MSGSYA(3, c.icrn, sling, c.level, 0.0);
      return false;
    }
    if (converged) break;
  }
  apply_group(gr, hook, nstype, c);
  return true;
}

/// Whether structure IS takes the group that starts at line I: IS at an end
/// of its first line, or, under a fixed crane tip, at end 1 of its second.
bool taken_by(const Group& gr, int is) {
  const int f = gr.first;
  if (CRNCOM.LINIDX(1, f) == 0) return gr.count() > 1 && CRNCOM.LINIDX(1, f + 1) == is;
  return CRNCOM.LINIDX(1, f) == is || CRNCOM.LINIDX(3, f) == is;
}

}  // namespace

void CCRANE(int IS, int ICRN, int /*ITER*/) {
  CRNCOM.HAWF.fill(0.0);
  CRNCOM.HAWSTF.fill(0.0);
  if (ICRN < 1 || ICRN > CrnCom::MAXSEQ || CRNCOM.LINSEQ(ICRN) < 1) return;
  CRNCOM.CABENG = 0.0;

  Call c;
  c.is = IS;
  c.icrn = ICRN;
  c.level = tw::trace_level("CCRANE  ");
  const int first = CRNCOM.LINFST(ICRN);
  const int last = std::min(first + CRNCOM.LINSEQ(ICRN) - 1, int(CrnCom::MAXLIN));
  if (c.level >= 1) {
    tw::trace::line(" *CCRANE  *");
    trace_ints(c.level, 1, " IS ICRN NCAB", {IS, ICRN, CRNCOM.LINSEQ(ICRN)});
  }

  // A group not taken is not passed over: its next line is tried as a group
  // start in turn.  A group ends at the sequence's last line.
  int done = first - 1;
  for (int i = first; i <= last; ++i) {
    if (i <= done) continue;
    Group gr;
    gr.first = i;
    gr.last = std::min(i + std::max(CRNCOM.LINIDX(6, i), 1) - 1, last);
    if (!taken_by(gr, IS)) continue;
    done = gr.last;
    if (!run_group(gr, c)) return;
  }
  if (c.level >= 2) tw::trace::reals(" HAWSTF", CRNCOM.HAWSTF.slice(IS).data(), 36);
}
