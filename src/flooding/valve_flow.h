// The valve flows of the valved flooded members in the launch.
//
// Pressures are absolute, z values global (sea surface at 0, up positive),
// velocities and flows positive into the member, gas volume flows free-air
// flows (volumes at PATM per unit time).  Valve 1 is the flood valve,
// valve 2 the vent valve.
#pragma once

namespace tw::flood {

/// True when a valve event at TEVENT counts as reached at time T with step
/// DT: it lies less than half a step ahead.
bool event_reached(double tevent, double t, double dt);

/// The two valves of a member as the pressure solutions see them.
struct ValvePair {
  double a1 = 0, a2 = 0;    ///< areas
  double cl1 = 0, cl2 = 0;  ///< loss coefficients
};

/// The fluids and the atmosphere.
struct Fluids {
  double densf = 0, densg = 0;  ///< flood fluid density, gas density at PATM
  double patm = 0, rhow = 0, grav = 0;
};

/// A quasi-steady pressure solution and the flows it gives.
struct QuasiSteady {
  int ivgas = 1;       ///< valve taking the gas (no pumping)
  double x = 0;        ///< root of the cubic (no pumping)
  double vcarat = 0, a = 0, c = 0;  ///< its bounds and scale (no pumping)
  double pint = 0;     ///< QPINTP (no pumping) or EPINTP (pumping)
  double gvel = 0, gflow = 0, wvel = 0, wflow = 0;  ///< GVELP, GFLOWP, WVELP, WFLOWP
};

/// Without pumping: gas through one valve and water through the other, the
/// internal pressure where both flows balance.  ZW1, ZP1, ZW2, ZP2 are the
/// wall points and pipe nodes of both valves, ZINT the internal surface,
/// PEXTFS the no-flow pressure with the flood valve open.
QuasiSteady no_pumping(const ValvePair& v, const Fluids& f, double zw1, double zp1, double zw2, double zp2,
                       double zint, double pextfs);

/// Pumping at the vent valve by pressure PG: the internal pressure at which
/// the flood valve passes out the water that the pumped gas displaces.
/// DPFREE is the water head between the vent wall point and the free
/// surface.  A zero PINT means no solution (the pumping cannot start).
QuasiSteady pressure_pumping(const ValvePair& v, const Fluids& f, double pg, double dpfree, double pextfs);

/// Pumping at the vent valve by free-air flow QG; P1LAST and GASVEL are the
/// inner pressure and the gas velocity of the last valves evaluated before.
QuasiSteady flow_pumping(const ValvePair& v, const Fluids& f, double qg, double pextfs, double p1last,
                         double gasvel);

/// One valve evaluated.
struct ValveIn {
  int state = 0;        ///< state word: 0 closed, 1 or 2 open
  int fluid = 0;        ///< fluid word NFLP: 0 none, 1 gas, 2 water
  bool step_pass = true;  ///< the fluid may change only in the step pass
  double area = 0, cl = 0;
  double zw = 0, zp = 0, zint = 0;  ///< wall point, pipe node, internal surface
  double pint = 0, airf = 0;
  /// Pumping at this (vent) valve: pressure PG, or free-air flow QG when QG > 0.
  bool pumping = false;
  double pg = 0, qg = 0;
  bool flood_open = false;  ///< the flood valve is open (pumping needs it)
};
struct ValveOut {
  int state = 0, fluid = 0;
  double p1 = 0, p2 = 0, dppw = 0, dp = 0, fvel = 0, fflow = 0;
  double dpempt = 0, dpfull = 0;  ///< pressure differences with the pipe empty and full (trace)
  int nfl1 = 0, nfl2 = 0;         ///< fluid at the wall point inside and at the pipe opening (trace)
  int nflemp = 0, nflful = 0;     ///< fluid that the empty and the full pipe would pass (trace)
  double gasvel = 0;         ///< the pumped gas velocity (flow pumping only)
  bool flow_pumped = false;  ///< GASVEL was set
  bool blocked = false;      ///< pumping asked with the flood valve closed
};
ValveOut evaluate_valve(const ValveIn& in, const Fluids& f);

/// The member values that the step cases of the step pass take from the
/// valve evaluation.
struct StepCaseValues {
  double tvol = 0, densf = 0, wvol = 0, avol = 0, airf = 0, small = 0, pint = 0, pextfs = 0;
  double pnflow = 0, qpintp = 0, epintp = 0;
  double gflowp = 0, wflowp = 0, gvelp = 0, wvelp = 0;
};
/// The step cases of valved member row M of structure IS in the step pass,
/// after its flows (RCFVAR(13-18)) have been stored: a member whose flows
/// would reach a limit within the launch step is put into it and marked
/// settled (ICFVAR(8) = 1).  LEVEL is the trace level admitted for the
/// member (4 prints each case and its values).
void valve_step_cases(int is, int m, const StepCaseValues& v, int level);

/// Whether the detailed trace of member row M is admitted by the TRACE
/// entry ROW (0: no entry): the entry may keep it to one member row, one
/// step and up to three sub-step numbers.
bool member_detail_admitted(int row, int m);

}  // namespace tw::flood

/// Valve flows of the valved members (no arguments).
void CFBOPV();

/// One stage of a flooding sub-step: the water volume and air fraction of
/// every valved member not settled for the step, integrated over the
/// sub-step with the flows just evaluated, bounded against overshoot.
void CFIINV();
/// Content of the time-controlled members at the launch time, at the end of
/// a step.
void CFINTE();
