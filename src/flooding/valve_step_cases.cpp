// The step cases of the valve flows: in the step pass a valved member whose
// flows would reach a limit within the launch step is put straight into that
// limiting state (full, hydrostatic equilibrium of its trapped gas, the gas at
// its no-flow pressure, or the quasi-steady pressure), its flows scaled to
// the part of the step that leads there, and it is left alone by the
// flooding sub-steps for the rest of the step.  Otherwise nothing changes
// and the sub-steps integrate the member.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/d13com.h"
#include "common/flocom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "flooding/flooding.h"
#include "flooding/valve_flow.h"
#include "main/trace_lines.h"

namespace tw::flood {

namespace {

constexpr double kAboveLimit = double(1.000001f);  ///< gas share past the limit pressure, filling
constexpr double kBelowLimit = double(0.999999f);  ///< gas share short of the limit pressure, emptying
constexpr int kLevelUpdates = 3;                   ///< level updates of the hydrostatic equilibrium

/// Multiplies the velocity and flow words of the valves of member M that
/// pass FLUID (1 gas, 2 water; 0 both) by FAC.
void scale_valves(int m, int fluid, double fac) {
  for (int v = 1; v <= 2; ++v) {
    if (fluid != 0 && FLOCOM.ICFVAR(2 * v, m) != fluid) continue;
    FLOCOM.RCFVAR(12 + v, m) *= fac;
    FLOCOM.RCFVAR(14 + v, m) *= fac;
  }
}

void store_water(int m, double wvol, double densf) {
  FLOCOM.RCFVAR(1, m) = wvol;
  FLOCOM.RCFVAR(2, m) = densf * wvol;
}

void full_member(int m, const StepCaseValues& c, int level) {
  if (level >= 4) tw::trace::line(" SMALL VOLUME BOPPED");
  auto& F = FLOCOM;
  F.ICFVAR(2, m) = 0;
  F.ICFVAR(4, m) = 0;
  store_water(m, c.tvol, c.densf);
  F.RCFVAR(3, m) = 0.0;
  for (int k = 13; k <= 18; ++k) F.RCFVAR(k, m) = 0.0;
  F.RCFVAR(21, m) = c.tvol;
  F.RCFVAR(22, m) = c.densf * c.tvol;
  F.ICFVAR(8, m) = 1;
}

/// The member's content and the level words that the level updates change,
/// to put back when the equilibrium cannot be found.
struct LevelSnapshot {
  double zint = 0;
  std::vector<double> words;  // RCFVAR(1..5) of each element row
};
LevelSnapshot take_snapshot(int m) {
  LevelSnapshot s;
  s.zint = FLOCOM.CFZVAR(1, m);
  const int n = std::clamp(FLOCOM.ICFPAR(7, m), 1, FloCom::MAXMEM - m + 1);
  for (int r = m; r < m + n; ++r)
    for (int k = 1; k <= 5; ++k) s.words.push_back(FLOCOM.RCFVAR(k, r));
  return s;
}
void restore_snapshot(int m, const LevelSnapshot& s) {
  FLOCOM.CFZVAR(1, m) = s.zint;
  std::size_t i = 0;
  for (int r = m; i < s.words.size(); ++r)
    for (int k = 1; k <= 5; ++k) FLOCOM.RCFVAR(k, r) = s.words[i++];
}

// Water only: when the step's inflow would pass the equilibrium volume of
// the trapped gas, the gas is compressed (Boyle) to the sea pressure at the
// depth of the internal surface, found by three level updates.
void water_only(int is, int m, const StepCaseValues& c, int level) {
  auto& F = FLOCOM;
  const double wflow = F.RCFVAR(18, m);
  const double dt = LSTCOM.DT(4);
  const double patm = F.PATM, rg = PHYCOM.GRAV * PHYCOM.RHOW;
  if (level >= 4) tw::trace::line(" 2.WATER ONLY - STEADY STATE SOLUTION");
  if (wflow == 0.0) return;  // no flow: the flow words stay as they are
  // Without sea pressure at the surface's depth there is no equilibrium to
  // go to: the sub-steps, bounded by their own limits, take the member.
  if (!(c.pextfs > 0.0)) return;
  const double xarea = c.tvol / F.CFPROP(6, m);
  const double wmxvol = (c.pextfs - c.pint) * c.avol / (rg * c.avol / xarea + c.pextfs);
  const double dvcur = dt * wflow;
  if (level >= 4) {
    const double v[4] = {xarea, wmxvol, dvcur, c.pextfs};
    tw::trace::reals(" XAREA WMXVOL DVCUR PEXTFS", v, 4);
  }
  if (std::abs(dvcur) < std::abs(wmxvol)) return;
  const LevelSnapshot before = take_snapshot(m);
  // The gas quantity, and its volume at the sea pressure of the present
  // surface.  Gas that would fill more than the bore at the sea pressure
  // empties it (the rest of the gas leaves through the flood valve): the air
  // volume is at most the total volume, the water never negative.  The level
  // updates start from the member's present level.
  const double gq = c.airf * c.tvol;
  double avol = std::min(c.tvol, patm * c.tvol * c.airf / c.pextfs);
  if (level >= 4) tw::trace::reals(" GQ AVOL", std::array<double, 2>{gq, avol}.data(), 2);
  const int e = D13COM.MEMELM(m);
  for (int k = 1; k <= kLevelUpdates; ++k) {
    int istat = 0;
    CFVTUB(1, is, e, istat);
    const double fd = -F.CFZVAR(1, m);
    const double p = rg * fd + patm;
    if (!(p > 0.0)) {
      restore_snapshot(m, before);
      if (level >= 4) tw::trace::reals(" NO EQUILIBRIUM: SURFACE PRESSURE", &p, 1);
      return;
    }
    avol = std::min(c.tvol, gq * patm / p);
    store_water(m, c.tvol - avol, c.densf);
    if (level >= 4) {
      const double v[3] = {fd, avol, c.tvol - avol};
      tw::trace::reals(" FD AVOL WVOL", v, 3);
    }
  }
  F.ICFVAR(8, m) = 1;
  const double wnew = (c.avol - avol) / dt;
  const double fac = std::abs(wnew / wflow);
  scale_valves(m, 2, fac);
  F.RCFVAR(18, m) = wnew;
  if (level >= 4) {
    const double v[2] = {wnew, fac};
    tw::trace::reals(" WFLOW FAC", v, 2);
  }
}

// Gas only: when the step's gas flow would pass the no-flow pressure, the
// gas is put at that pressure in the present air volume.
void air_only(int m, const StepCaseValues& c, int level) {
  auto& F = FLOCOM;
  const double gflow = F.RCFVAR(17, m), dt = LSTCOM.DT(4);
  const double curvol = c.airf * c.tvol;
  const double equvol = c.pnflow / F.PATM * c.avol;
  const double gmxvol = equvol - curvol, dvcur = gflow * dt;
  if (level >= 4) {
    tw::trace::line(" 3.AIR ONLY -STEADY STATE SOLUTION");
    const double v[4] = {curvol, equvol, gmxvol, dvcur};
    tw::trace::reals(" CURVOL EQUVOL GMXVOL DVCUR", v, 4);
  }
  if (std::abs(gmxvol) > std::abs(dvcur)) return;
  const double airf = c.avol * c.pnflow / (F.PATM * c.tvol);
  F.RCFVAR(3, m) = airf;
  F.ICFVAR(8, m) = 1;
  const double sgflow = (airf - c.airf) * c.tvol / dt;
  const double fac = std::abs(sgflow / gflow);
  scale_valves(m, 1, fac);
  F.RCFVAR(17, m) = sgflow;
  if (level >= 4) {
    const double v[3] = {airf, sgflow, fac};
    tw::trace::reals(" AIRF SGFLOW FAC", v, 3);
  }
}

/// What both combined cases take from the full step's flows: the volumes
/// moved and the gas pressure they would leave.
struct StepChange {
  double dvwat = 0, dvgas = 0, avol1 = 0, airf1 = 0, pinew = 0;
};
StepChange step_change(const StepCaseValues& c, double gflow, double wflow, double plim) {
  StepChange s;
  const double dt = LSTCOM.DT(4);
  s.dvwat = wflow * dt;
  s.dvgas = gflow * dt;
  s.avol1 = std::max(0.0, c.avol - s.dvwat);
  s.airf1 = std::max(0.0, s.dvgas / c.tvol + c.airf);
  s.pinew = s.avol1 > 0.0 ? FLOCOM.PATM * c.tvol * s.airf1 / s.avol1 : plim;
  return s;
}

// Gas and water the same way: the step is cut where the gas pressure
// reaches the nearer of the no-flow pressures, just past it.
void switch_flow(int m, const StepCaseValues& c, int level) {
  auto& F = FLOCOM;
  const double patm = F.PATM;
  double gflow = F.RCFVAR(17, m), wflow = F.RCFVAR(18, m);
  const double pmax = std::max(c.pnflow, c.pextfs), pmin = std::min(c.pnflow, c.pextfs);
  const double plim = wflow < 0.0 ? pmax : pmin;
  const StepChange s = step_change(c, gflow, wflow, plim);
  if (level >= 4) {
    tw::trace::line(" 4.GAS/WATER ONLY - SWITCH FLOW SOLUTION");
    const double v[6] = {plim, s.dvwat, s.dvgas, s.avol1, s.airf1, s.pinew};
    tw::trace::reals(" PLIM DVWAT DVGAS AVOL1 AIRF1 PINEW", v, 6);
  }
  if (!((wflow < 0.0 && s.pinew <= pmax) || (wflow > 0.0 && s.pinew >= pmin))) return;
  const double fac = c.avol * (plim - c.pint) / (plim * s.dvwat + s.dvgas * patm);
  scale_valves(m, 0, fac);
  const double wvol = c.wvol + fac * s.dvwat;
  const double avol = c.tvol - wvol;
  double airf = plim * avol / (c.tvol * patm);
  if (wflow > 0.0) airf *= kAboveLimit;
  if (wflow < 0.0) airf *= kBelowLimit;
  gflow *= fac;
  wflow *= fac;
  store_water(m, wvol, c.densf);
  F.RCFVAR(3, m) = airf;
  F.RCFVAR(17, m) = gflow;
  F.RCFVAR(18, m) = wflow;
  F.ICFVAR(8, m) = 1;
  if (level >= 4) {
    const double v[4] = {fac, wvol, airf, gflow};
    tw::trace::reals(" FAC WVOL AIRF GFLOW", v, 4);
  }
}

// Gas and water opposite ways: when the step would take the gas pressure
// to or past the quasi-steady pressure (or away from it), the member is put
// at that pressure with the quasi-steady flows.
void quasi_steady(int m, const StepCaseValues& c, int level) {
  auto& F = FLOCOM;
  const double patm = F.PATM, dt = LSTCOM.DT(4);
  const double plim = c.epintp > 0.0 ? c.epintp : c.qpintp;
  const StepChange s = step_change(c, F.RCFVAR(17, m), F.RCFVAR(18, m), plim);
  const double dpequ = plim - c.pint, dpdir = s.pinew - c.pint, dpcur = plim - s.pinew;
  const bool logicf = (dpdir > 0.0 && dpequ > 0.0) || (dpdir < 0.0 && dpequ < 0.0);
  if (level >= 4) {
    tw::trace::line(" 5.GAS/WATER - QUASI S/STATE SOLUTION");
    const double v[6] = {plim, s.pinew, dpequ, dpdir, dpcur, logicf ? 1.0 : 0.0};
    tw::trace::reals(" PLIM PINEW DPEQU DPDIR DPCUR LOGICF", v, 6);
  }
  if (!(std::abs(dpequ) <= std::abs(dpdir) || !logicf)) return;
  F.ICFVAR(8, m) = 1;
  for (int v = 1; v <= 2; ++v) {
    const int fluid = F.ICFVAR(2 * v, m);
    if (fluid == 1) {
      F.RCFVAR(12 + v, m) = c.gvelp;
      F.RCFVAR(14 + v, m) = c.gflowp;
    } else if (fluid == 2) {
      F.RCFVAR(12 + v, m) = c.wvelp;
      F.RCFVAR(14 + v, m) = c.wflowp;
    }
  }
  const double wvol = std::min(c.tvol, c.wvol + c.wflowp * dt);
  const double avol = c.tvol - wvol;
  const double airf = plim * avol / (patm * c.tvol);
  store_water(m, wvol, c.densf);
  F.RCFVAR(3, m) = airf;
  F.RCFVAR(6, m) = plim;
  F.RCFVAR(17, m) = c.gflowp;
  F.RCFVAR(18, m) = c.wflowp;
  if (level >= 4) {
    const double v[3] = {wvol, airf, plim};
    tw::trace::reals(" WVOL AIRF PINT", v, 3);
  }
}

}  // namespace

void valve_step_cases(int is, int m, const StepCaseValues& c, int level) {
  const double gflow = FLOCOM.RCFVAR(17, m), wflow = FLOCOM.RCFVAR(18, m);
  const bool full = c.avol <= c.small;
  if (full && wflow >= 0.0) {
    full_member(m, c, level);
    return;
  }
  if (!full && gflow == 0.0) {
    water_only(is, m, c, level);
    return;
  }
  if (!full && wflow == 0.0) {
    air_only(m, c, level);
    return;
  }
  // Both flows: the same way or opposite ways.  A product that is neither
  // (not a number) leaves the member alone.
  const double product = gflow * wflow;
  if (product >= 0.0) {
    switch_flow(m, c, level);
  } else if (product < 0.0) {
    quasi_steady(m, c, level);
  } else if (level >= 1) {
    tw::trace::line(" **** UNDEFINED FLOW ****");
  }
}

}  // namespace tw::flood
