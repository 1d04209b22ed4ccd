// CFBOPV, the valve flows of the valved flooded members in the launch.
//
// Each valved member follows its valve schedule; its gas pressure follows
// Boyle's law from the air fraction; the pressure on each side of a valve is
// the gas pressure plus the water head above the valve's wall point inside
// and the atmosphere plus the sea head above its pipe opening outside; the
// flow through an open valve is Bernoulli's with the valve's loss
// coefficient.  The quasi-steady pressure (gas out through one valve while
// water comes in through the other) is the limit the step cases use.
#include "flooding/valve_flow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/area.h"
#include "common/d13com.h"
#include "common/flocom.h"
#include "common/gascom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "float/analysis_messages.h"
#include "flooding/flooding.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"

namespace tw::flood {

namespace {

constexpr double kSmallShare = double(1.0e-4f);    ///< share of the volume taken as no gas
constexpr double kFullFactor = double(0.999999f);  ///< gas pressure of a full member, share of PEXTFS
constexpr double kLowA = double(0.1f);             ///< below it the Newton start leans on VCARAT
constexpr double kNewtonTol = double(1.0e-10f);
constexpr int kNewtonSteps = 20;
constexpr double kPipeShare = double(0.9f);        ///< share of the pipe head that keeps a fluid
constexpr double kNoFlow = double(1.0e-30f);       ///< flow of an open valve without pressure difference

double sign_of(double v) { return v < 0 ? -1.0 : 1.0; }

}  // namespace

bool event_reached(double tevent, double t, double dt) { return (tevent - t) / dt + 0.5 < 1.0; }

bool member_detail_admitted(int row, int m) {
  if (row == 0) return true;
  const auto& t = TRCCOM.ITRACE;
  if (t(2, row) > 0 && t(2, row) != m) return false;
  if (t(3, row) > 0 && t(3, row) != STPCOM.ITIME) return false;
  if (t(4, row) <= 0 && t(5, row) <= 0 && t(6, row) <= 0) return true;
  for (int k = 4; k <= 6; ++k)
    if (t(k, row) == STFWRK.ISUB) return true;
  return false;
}

QuasiSteady no_pumping(const ValvePair& v, const Fluids& f, double zw1, double zp1, double zw2, double zp2,
                       double zint, double pextfs) {
  QuasiSteady q;
  q.ivgas = zp2 <= zp1 ? 1 : 2;
  double fac = (v.a1 / v.a2) * (v.a1 / v.a2) * (v.cl2 / v.cl1);
  if (q.ivgas == 1) fac = 1.0 / fac;
  const double c = 2.0 * f.densg / f.densf * fac;
  const double zpg = q.ivgas == 1 ? zp1 : zp2;
  const double zww = q.ivgas == 1 ? zw2 : zw1;
  const double ag = q.ivgas == 1 ? v.a1 : v.a2, aw = q.ivgas == 1 ? v.a2 : v.a1;
  const double clg = q.ivgas == 1 ? v.cl1 : v.cl2;
  const double pext12 = f.patm - f.rhow * std::min(0.0, zpg) * f.grav;
  const double vcarat = c * pext12 / f.patm;
  double pextat = zint < zww ? f.patm - f.rhow * f.grav * zww : pextfs;
  pextat = std::max(0.0, pextat);
  const double a = c * pextat / f.patm;
  // X^3 - (A - 1) X^2 - VCARAT^2 = 0, its root between VCARAT and A, by a
  // Newton whose steps are limited to a quarter of that interval.
  double x = a >= kLowA ? (vcarat + a) / 2.0 : ((1.0 - vcarat) + a) * vcarat;
  if (a > 10.0) x = (vcarat / a) * (vcarat / a) + a - 1.0;
  const double lo = std::min(vcarat, a), hi = std::max(vcarat, a);
  const double limit = std::abs(a - vcarat) / 4.0;
  for (int k = 1; k <= kNewtonSteps; ++k) {
    const double fx = x * x * x - (a - 1.0) * x * x - vcarat * vcarat;
    const double dfx = 3.0 * x * x + 2.0 * x * (1.0 - a);
    double dx = dfx != 0.0 ? fx / dfx : 0.0;
    if (dfx == 0.0 || std::abs(dx) > limit) dx = limit * sign_of(fx) * sign_of(dfx);
    x = std::clamp(x - dx, lo, hi);
    if (std::abs(dx / x) < kNewtonTol) break;
  }
  q.x = x;
  q.vcarat = vcarat;
  q.a = a;
  q.c = c;
  q.pint = x * f.patm / c;
  const double dp = pext12 - q.pint;
  const double ff = (pext12 + q.pint) / (2.0 * f.patm);
  const double dens = f.densg * ff;
  q.gvel = sign_of(dp) * std::sqrt(std::abs(dp) / (0.5 * clg * dens));
  q.gflow = ag * ff * q.gvel;
  q.wflow = f.patm * q.gflow / (-q.pint);
  q.wvel = q.wflow / aw;
  return q;
}

QuasiSteady pressure_pumping(const ValvePair& v, const Fluids& f, double pg, double dpfree, double pextfs) {
  QuasiSteady q;
  const double cp = (2.0 * f.densg / f.densf) * (v.cl2 / v.cl1) * (v.a1 / v.a2) * (v.a1 / v.a2);
  const double c3 = cp / f.patm, c2 = 1.0 - pextfs * cp / f.patm, c1 = 2.0 * dpfree;
  const double c0 = dpfree * dpfree - pg * pg;
  double x = pg - dpfree;
  for (int k = 1; k <= 10; ++k) {
    const double fx = ((c3 * x + c2) * x + c1) * x + c0;
    const double dfx = (3.0 * c3 * x + 2.0 * c2) * x + c1;
    if (dfx == 0.0) break;
    x -= fx / dfx;
  }
  q.pint = std::max(0.0, x);
  // Outside the range where the pumping holds the radicand is negative; the
  // velocity is then taken as zero rather than carried as a NaN.
  q.wvel = -std::sqrt(std::max(0.0, (q.pint - pextfs) / (0.5 * f.densf * v.cl1)));
  q.wflow = v.a1 * q.wvel;
  q.gflow = -q.pint * q.wflow / f.patm;
  q.gvel = 2.0 * f.patm * (q.gflow / v.a2) / (pg + q.pint);
  return q;
}

QuasiSteady flow_pumping(const ValvePair& v, const Fluids& f, double qg, double pextfs, double p1last,
                         double gasvel) {
  QuasiSteady q;
  const double dpw = 0.5 * f.densf * v.cl1 * (qg * f.patm / v.a1) * (qg * f.patm / v.a1);
  // (X - PEXTFS) X^2 = DPW: the water driven out by the free-air flow QG.
  double x = 1.5 * pextfs + dpw / (8.0 * pextfs * pextfs);
  for (int k = 1; k <= 5; ++k) {
    const double fx = (x - pextfs) * x * x - dpw;
    const double dfx = 3.0 * x * x - 2.0 * pextfs * x;
    if (dfx == 0.0) break;
    x -= fx / dfx;
  }
  q.pint = x;
  q.gflow = qg;
  q.wflow = -qg * f.patm / q.pint;
  q.wvel = q.wflow / v.a1;
  const double dpvel = gasvel * gasvel * f.densg * v.cl2 * f.patm;
  q.gvel = 2.0 * f.patm * (qg / v.a2) / (std::sqrt(p1last * p1last + dpvel) + q.pint);
  return q;
}

ValveOut evaluate_valve(const ValveIn& in, const Fluids& f) {
  ValveOut o;
  o.state = in.state;
  int nflp = in.fluid;
  const double dzw = std::max(0.0, in.zint - in.zw);
  const double dzp = std::max(0.0, -in.zp);
  o.p1 = f.densf * dzw * f.grav + in.pint;
  o.p2 = f.densf * dzp * f.grav + f.patm;
  const int nfl1 = dzw > 0 ? 2 : 1;
  int nfl2 = dzp > 0 ? 2 : 1;
  o.dppw = o.p2 - o.p1;
  double dpempt = o.dppw;
  if (in.pumping) {
    o.p2 = in.pg;
    nfl2 = 1;
    const auto close = [&] {
      o.state = 0;
      dpempt = in.pg - o.p1;
    };
    if (o.state == 0) {
      dpempt = in.pg - o.p1;
    } else if (!in.flood_open) {
      o.blocked = true;
      close();
    } else if (in.qg <= 0) {
      if (o.p1 < in.pg) {
        nflp = 1;
        dpempt = in.pg - o.p1;
      } else {
        close();
      }
    } else {
      o.gasvel = in.area > 0 ? in.qg / in.area : 0.0;
      o.flow_pumped = true;
      const double dpvel = o.gasvel * o.gasvel * f.patm * f.densg * in.cl;
      o.p2 = std::sqrt(o.p1 * o.p1 + dpvel);
      dpempt = o.p2 - o.p1;
      nflp = 1;
    }
  }
  const double dppipe = f.densf * (in.zp - in.zw) * f.grav;
  const double dpd = nflp == 0 ? 0.0 : kPipeShare * dppipe;
  const double dpfull = dpempt + dppipe;
  o.dpempt = dpempt;
  o.dpfull = dpfull;
  o.nfl1 = nfl1;
  o.nfl2 = nfl2;
  if (o.state == 0) {
    o.fluid = 0;
    return o;
  }
  const int nflemp = ((dpempt < 0 && nfl1 == 1) || (dpempt > 0 && nfl2 == 1)) ? 1 : 0;
  const int nflful = ((dpfull < 0 && nfl1 == 2) || (dpfull > 0 && nfl2 == 2)) ? 2 : 0;
  o.nflemp = nflemp;
  o.nflful = nflful;
  int nfldom = nflp;
  if (std::abs(dpfull) <= std::abs(dpempt) && dpd <= std::abs(dpempt)) nfldom = nflemp;
  else if (std::abs(dpempt) < std::abs(dpfull) && dpd <= std::abs(dpfull)) nfldom = nflful;
  int nfluid = 0;
  if (nflemp == 1 && nflful == 0) nfluid = 1;
  else if (nflemp == 1 && nflful == 2) nfluid = nfldom;
  else if (nflemp == 0 && nflful == 2) nfluid = 2;
  o.fluid = in.step_pass ? nfluid : nflp;
  o.dp = o.fluid == 1 ? dpempt : o.fluid == 2 ? dpfull : 0.0;
  if (o.dp < 0) o.state = 1;
  else if (o.dp > 0) o.state = 2;
  const double mean = (o.p1 + o.p2) / (2.0 * f.patm);
  const double dens = o.fluid == 1 ? f.densg * mean : o.fluid == 2 ? f.densf : 1.0;
  o.fvel = sign_of(o.dp) * std::sqrt(2.0 * std::abs(o.dp) / (in.cl * dens));
  if (o.fluid == 1 && in.airf == 0.0) o.fvel = std::max(0.0, o.fvel);
  o.fflow = in.area * o.fvel;
  if (o.fluid == 1) o.fflow *= mean;
  if (o.fflow == 0.0) o.fflow = kNoFlow;
  return o;
}

}  // namespace tw::flood

namespace {

using namespace tw::flood;

/// What the valve evaluation keeps from one valve to the next over the run:
/// the inner pressure of the last valve evaluated and the gas velocity of
/// the last flow-pumped vent valve (the flow pumping's estimate of the vent
/// valve's loss); and which members the present step pass has evaluated.
struct ValveRun {
  double p1 = 0.0;
  double gasvel = 0.0;
  /// 1 for a member row the present step pass has evaluated; every call
  /// outside a step pass (the corrector pass, which follows each predictor,
  /// or a sub-step, which follows each step) clears them.
  tw::Arr1<int32_t> evaluated = tw::Arr1<int32_t>(FloCom::MAXMEM);
};
TW_DATA_AREA(ValveRun, VALVERUN);

/// The trace of this call: its level, and whether the detailed print of
/// member row M is admitted (a TRACE entry may keep it to one member row,
/// one step and up to three sub-step numbers).
struct Trace {
  int level = 0;
  int row = 0;
  bool detail(int m) const { return member_detail_admitted(row, m); }
};

double global_z(int is, int point, int m) {
  double x = FLOCOM.CFCOOR(1, point, m), y = FLOCOM.CFCOOR(2, point, m), z = FLOCOM.CFCOOR(3, point, m);
  NODEPN(0, is, x, y, z);
  return z;
}

// Each valve follows the latest event of its own that has been reached.
void valve_schedule(const Trace& tr) {
  const int n = std::min<int>(D13COM.NVLVOP, FloCom::MAXVLV);
  for (int i = 1; i <= n; ++i) {
    const int mr = GASCOM.ICFTIM(1, i), c = GASCOM.ICFTIM(2, i);
    if (mr < 1 || mr > FloCom::MAXMEM || c < 0 || c > 1) continue;
    if (FLOCOM.ICFPAR(2 + 2 * c, mr) == 0) continue;
    if (event_reached(FLOCOM.VLVTIM(i), LSTCOM.TIMNOW, LSTCOM.DT(4))) FLOCOM.ICFVAR(1 + 2 * c, mr) = GASCOM.ICFTIM(3, i);
  }
  if (tr.level >= 6) {
    tw::trace::line(" VALVE OPEN/CLOSE TIMES - VALVE STATUS");
    for (int i = 1; i <= n; ++i) {
      const int mr = std::clamp<int>(GASCOM.ICFTIM(1, i), 1, FloCom::MAXMEM);
      const int w[7] = {GASCOM.ICFTIM(1, i), GASCOM.ICFTIM(2, i), GASCOM.ICFTIM(3, i), FLOCOM.ICFVAR(1, mr),
                        FLOCOM.ICFVAR(2, mr), FLOCOM.ICFVAR(3, mr), FLOCOM.ICFVAR(4, mr)};
      tw::trace::ints("", w, 7);
    }
  }
}

void member_flows(int is, int m, bool step_pass, const Trace& tr) {
  const bool detail = tr.level >= 4 && tr.detail(m);
  auto& F = FLOCOM;
  const double patm = F.PATM;
  const Fluids fl{F.CFPROP(8, m), F.CFPROP(9, m), patm, PHYCOM.RHOW, PHYCOM.GRAV};
  const double pi = PHYCOM.PI;
  const ValvePair vp{pi / 4.0 * F.CFPROP(10, m) * F.CFPROP(10, m), pi / 4.0 * F.CFPROP(12, m) * F.CFPROP(12, m),
                     F.CFPROP(11, m), F.CFPROP(13, m)};
  const double tvol = F.CFPROP(1, m), zint = F.CFZVAR(1, m), fd = -zint;
  const double wvol = F.RCFVAR(1, m), airf = F.RCFVAR(3, m);
  const double small = tvol * kSmallShare, avol = tvol - wvol;
  F.RCFVAR(21, m) = wvol;
  F.RCFVAR(22, m) = fl.densf * wvol;
  const double pextfs = std::max(0.0, PHYCOM.GRAV * fl.densf * fd + patm);
  double pint = avol > small ? airf * tvol * patm / avol : pextfs * kFullFactor;
  pint = std::max(0.0, pint);
  double pnflow = patm;
  const double pg = F.RCFPAR(7, m), qg = F.RCFPAR(8, m);
  const bool pump_asked = pg != 0.0 || qg != 0.0;
  double z[6] = {};
  for (int p = 3; p <= 6; ++p) z[p - 3] = global_z(is, p, m);  // zW1, zP1, zW2, zP2

  QuasiSteady q;
  double epintp = 0.0, qpintp = 0.0;
  if (!pump_asked || F.ICFVAR(3, m) == 0) {
    q = no_pumping(vp, fl, z[0], z[1], z[2], z[3], zint, pextfs);
    qpintp = q.pint;
  } else {
    const double zpump = -z[2];
    const double dpfree = fl.densf * std::max(0.0, zpump - fd) * PHYCOM.GRAV;
    bool solved = true;
    if (qg <= 0) {
      if (patm + fl.densf * zpump * PHYCOM.GRAV < pg) q = pressure_pumping(vp, fl, pg, dpfree, pextfs);
      else solved = false;
    } else {
      q = flow_pumping(vp, fl, qg, pextfs, VALVERUN.p1, VALVERUN.gasvel);
    }
    if (solved) {
      epintp = q.pint;
      pnflow = pg - dpfree;
      if (avol <= small) pint = epintp;
    }
  }
  F.RCFVAR(6, m) = pint;
  F.RCFVAR(24, m) = pint;
  if (detail) {
    tw::trace::integer(" VALVE FLOODED MEMBER NUMBER", m);
    const double ip[5] = {tvol, wvol, avol, airf, pextfs};
    tw::trace::reals(" INTERNAL PRESSURE", ip, 5);
    if (pump_asked && F.ICFVAR(3, m) != 0) {
      // EPINTP, its flows, and the pumping pressure less the free water head.
      const double qs[7] = {q.pint, q.gvel, q.gflow, q.wvel, q.wflow, pg, qg};
      tw::trace::reals(" PUMPING  - QUASI STEADY STATE PRESS", qs, 7);
    } else {
      // The gas valve, the cubic's bounds, scale and root, QPINTP and its flows.
      const double qs[10] = {double(q.ivgas), q.c, q.vcarat, q.a, q.x, q.pint, q.gvel, q.gflow, q.wvel, q.wflow};
      tw::trace::reals(" NO PUMPING  - QUASI STEADY STATE PRESS", qs, 10);
    }
    tw::trace::reals(" PINT  ", &pint, 1);
  }

  int nstat = F.ICFVAR(5, m);
  double gflow = 0.0, wflow = 0.0;
  bool npump = false;
  for (int v = 1; v <= 2; ++v) {
    ValveIn in;
    in.state = F.ICFVAR(2 * v - 1, m);
    in.fluid = F.ICFVAR(2 * v, m);
    in.step_pass = step_pass;
    in.area = v == 1 ? vp.a1 : vp.a2;
    in.cl = v == 1 ? vp.cl1 : vp.cl2;
    in.zw = z[2 * v - 2];
    in.zp = z[2 * v - 1];
    in.zint = zint;
    in.pint = pint;
    in.airf = airf;
    in.pumping = v == 2 && pump_asked;
    in.pg = pg;
    in.qg = qg;
    in.flood_open = F.ICFVAR(1, m) >= 1;
    const ValveOut o = evaluate_valve(in, fl);
    if (detail) {
      const double pw[4] = {in.zw, in.zp, o.p1, o.p2};
      tw::trace::reals(v == 1 ? " PRESSURE AT WALL/PIPE - FLOOD VALVE 1" : " PRESSURE AT WALL/PIPE - VENT  VALVE 2", pw, 4);
      if (in.pumping) tw::trace::line(" PUMPING AT THE VENT VALVE");
      const double dv[6] = {o.dppw, o.dpempt, o.dpfull, o.dp, o.fvel, o.fflow};
      tw::trace::reals(" PRESSURE DROPS/VELOCITY/FLOW RATE", dv, 6);
      const int fw[7] = {o.nfl1, o.nfl2, o.nflemp, o.nflful, in.fluid, o.fluid, o.state};
      tw::trace::ints(" FLUIDS NFL1 NFL2 NFLEMP NFLFUL NFLP NFL STATE", fw, 7);
    }
    npump = npump || in.pumping;
    VALVERUN.p1 = o.p1;
    if (o.flow_pumped) VALVERUN.gasvel = o.gasvel;
    if (o.blocked && nstat % 10 == 0) {
      ANLMSG(0, 20, D13COM.VLVNAM(m), 0, 0.0);
      nstat += 1;
    }
    const int digit = v == 1 ? 10 : 100;
    if (o.state != 0 && o.fluid != 2 && std::abs(o.fvel) > F.CSOUND / 2.0 && (nstat / digit) % 10 == 0) {
      ANLMSG(0, 18, D13COM.VLVNAM(m), v, 0.0);
      nstat += digit;
    }
    if (o.fluid == 1 && !in.pumping) pnflow = std::max(pnflow, o.p2);
    if (o.fluid == 1) gflow += o.fflow;
    if (o.fluid == 2) wflow += o.fflow;
    F.CFZVAR(2 * v, m) = in.zw;
    F.CFZVAR(2 * v + 1, m) = in.zp;
    F.RCFVAR(6 + v, m) = o.dppw;
    F.RCFVAR(8 + v, m) = o.p2;
    F.RCFVAR(10 + v, m) = o.dp;
    F.RCFVAR(12 + v, m) = o.fvel;
    F.RCFVAR(14 + v, m) = o.fflow;
    F.RCFVAR(25, m) = epintp;
    F.RCFVAR(26, m) = pnflow;
    F.ICFVAR(2 * v - 1, m) = o.state;
    F.ICFVAR(2 * v, m) = o.fluid;
    F.ICFVAR(5, m) = nstat;
  }
  F.RCFVAR(17, m) = gflow;
  F.RCFVAR(18, m) = wflow;
  if (detail) {
    const double gw[4] = {gflow, wflow, epintp, pnflow};
    tw::trace::reals(" GFLOW WFLOW EPINTP PNFLOW", gw, 4);
  }
  if (gflow * wflow < 0 && !npump) F.RCFVAR(25, m) = qpintp;
  if (step_pass) {
    const StepCaseValues sc{tvol, fl.densf, wvol, avol, airf, small, pint, pextfs, pnflow, qpintp,
                            epintp, q.gflow, q.wflow, q.gvel, q.wvel};
    valve_step_cases(is, m, sc, detail ? tr.level : std::min(tr.level, 3));
  }
}

}  // namespace

void CFBOPV() {
  const bool step_pass = STFWRK.ISUB == 0;
  if (!step_pass || LSTCOM.NBACK == 1) VALVERUN.evaluated.fill(0);
  if (step_pass && LSTCOM.NBACK == 1) return;
  Trace tr;
  tr.level = tw::trace_level("CFBOPV  ");
  tr.row = tw::trace_row("CFBOPV  ");
  if (tr.level >= 1) {
    tw::trace::line("");
    tw::trace::line(" *CFBOPV  *");
    const int h[4] = {STPCOM.ITIME, STFWRK.ISUB, LSTCOM.NBACK, STFWRK.ISTAGE};
    tw::trace::ints(" ITIME ISUB NBACK ISTAGE", h, 4);
  }
  const int nstruc = std::clamp<int>(STSCOM.NSTRUC, 0, 3);
  for (int is = 1; is <= nstruc; ++is) {
    bool any = false;
    if (tr.level >= 2) {
      int ncfmem = 0;
      for (int m = 1; m <= FloCom::MAXMEM; ++m) ncfmem += D13COM.MEMSEQ(m) == 1 && D13COM.MEMSTR(m) == is;
      const int h[2] = {is, ncfmem};
      tw::trace::ints(" NSI NCFMEM", h, 2);
    }
    for (int m = 1; m <= FloCom::MAXMEM; ++m) {
      if (D13COM.MEMSEQ(m) != 1 || D13COM.MEMSTR(m) != is) continue;
      if (!any) valve_schedule(tr);
      any = true;
      if (FLOCOM.ICFPAR(1, m) != kVtube) continue;
      // With flooded members on several structures the step pass calls this
      // after each structure's own, and every call sees them all: a member
      // is evaluated once in the step pass, since its step cases may move
      // its content by a whole step.
      if (step_pass && VALVERUN.evaluated(m) == 1) continue;
      FLOCOM.RCFVAR(17, m) = 0.0;
      FLOCOM.RCFVAR(18, m) = 0.0;
      if (step_pass) {
        VALVERUN.evaluated(m) = 1;
        FLOCOM.ICFVAR(8, m) = 0;
      } else if (FLOCOM.ICFVAR(8, m) == 1) {
        continue;
      }
      member_flows(is, m, step_pass, tr);
    }
  }
}
