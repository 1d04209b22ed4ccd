// Regular waves and the current profile.
//
// The wave field is a sum of regular linear waves (deck 15, WAVCOM).  A
// caller that wants the whole field loops over the waves: CPWAVE makes wave
// i the current wave (CWVCOM), then WVELEV, WVPRES or WVKINE give that
// wave's elevation, pressure or particle motion at a point, and the caller
// adds them up.  CURVEL gives the profiled current (deck 11) at a height.
//
// Points are global (x, y horizontal, z up from still water, length unit of
// the job); angles in radians.  WHT is the amplitude of the elevation; WFREQ
// is the circular frequency of the particle motion, while the period WPRD
// alone drives the phase, so that the phase is reduced by whole periods
// exactly.  A period of 0 is still water.
#pragma once

#include "common/cwvcom.h"
#include "numerics/array_args.h"

/// Makes wave IWAVE (1..NWAVE) the current wave; theory 1 (deep water) when
/// its length is at most twice the water depth, else 2 (finite depth).
void CPWAVE(int IWAVE);
/// ETA: elevation of the current wave above still water at the horizontal position of P.
void WVELEV(tw::CRef P, double& ETA);
/// Hydrostatic pressure PSTAT = -RHOW GRAV z and the dynamic pressure PDYN
/// of the current wave at P (not clipped above the surface).
void WVPRES(tw::CRef P, double& PSTAT, double& PDYN);
/// Elevation ETA at P and the particle velocity VEL and acceleration ACC of
/// the current wave at P, global axes.
void WVKINE(tw::CRef P, double& ETA, tw::DRef VEL, tw::DRef ACC);
/// Profiled current velocity VC at height Z (VC(3) is always 0).  Below the
/// lowest level and above the highest the end level's speed and direction
/// hold; one level is a uniform current.  The uniform current of deck 6 is
/// not part of it.
void CURVEL(double Z, tw::DRef VC);

namespace tw::hydro {

/// The time at which every wave routine evaluates the waves: the current
/// time, or the end of the step (TIMNOW + DT(4)) in the corrector pass,
/// except in the load-output pass (LDOP state -1), which evaluates at the
/// step's start.
double wave_time();

/// The phase constant of WVELEV, WVKINE and the diffraction force: 2 pi in
/// single precision.
inline constexpr double kTwoPiSingle = double(6.283186f);

/// Phase of wave W at the horizontal position (x, y) and time t:
/// k (x cos beta + y sin beta) + phase + (trunc(t / T) - t / T) c,
/// trunc toward zero, so the last term is minus c times the fraction of a
/// period for t >= 0.  W must have a period other than 0.
double wave_phase(const CwvCom& w, double x, double y, double t, double c);

/// Particle kinematics of one linear wave at depth z for phase theta.
struct WaveKinematics {
  double eta = 0.0;      ///< elevation a cos theta
  double vel[3] = {};    ///< particle velocity, global
  double acc[3] = {};    ///< particle acceleration, global
};
/// Kinematics of wave W in water of depth DEPTH at point P at time t (all
/// zero for a period of 0).
WaveKinematics wave_kinematics(const CwvCom& w, double depth, const double p[3], double t);

/// Dynamic pressure of wave W at P at time t in water of density RHO, depth
/// DEPTH, gravity G (0 for a period of 0).  The phase carries 2 x PI with
/// the stored PI.
double wave_dynamic_pressure(const CwvCom& w, double rho, double g, double depth, double pi, const double p[3],
                             double t);

/// The whole wave field at P (global): the elevation, particle velocity and
/// acceleration summed over the run's waves, each made current in turn
/// (CPWAVE, WVKINE); all zero without waves.
WaveKinematics wave_sum(const double p[3]);

/// The elevation of the whole wave field above still water at the
/// horizontal position of P, summed over the run's waves (CPWAVE, WVELEV).
double elevation_sum(const double p[3]);

/// Current of the profile (levels ZC ascending, speeds V, directions D in
/// radians, N levels) at height Z: the horizontal components.
struct CurrentXY {
  double vx = 0.0, vy = 0.0;
};
CurrentXY profile_current(double z, int n, tw::CRef zc, tw::CRef v, tw::CRef d);

}  // namespace tw::hydro
