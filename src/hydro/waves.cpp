// Regular waves and the current profile.
#include "hydro/waves.h"

#include <cmath>
#include <string_view>

#include "common/cwvcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "hydro/element_trace.h"
#include "main/utilities.h"

using tw::CRef;
using tw::DRef;

namespace tw::hydro {

// WVELEV, WVPRES and WVKINE all take their time from here, so elevation, pressure and motion
// belong to the same instant.
double wave_time() {
  double t = LSTCOM.TIMNOW;
  // The corrector evaluates the waves at the end of the step; the
  // load-output pass (LDOP state -1) repeats the step's start.
  if (LSTCOM.NBACK == 1 && optflg(OPT_LDOP) != -1) t += LSTCOM.DT(4);
  return t;
}

// Dropping whole periods keeps the time term within one cycle however long the run: t = 25 with a
// period of 10 gives 2 - 2.5 = -0.5, half of C. Callers must rule out a zero period first, because
// it divides here.
double wave_phase(const CwvCom& w, double x, double y, double t, double c) {
  const double periods = t / w.WPRD;
  return w.WNUMB * (x * std::cos(w.WDIRN) + y * std::sin(w.WDIRN)) + w.WVPHAS + (std::trunc(periods) - periods) * c;
}

WaveKinematics wave_kinematics(const CwvCom& w, double depth, const double p[3], double t) {
  WaveKinematics r;
  if (w.WPRD == 0.0) return r;
  const double theta = wave_phase(w, p[0], p[1], t, kTwoPiSingle);
  const double a = w.WHT, omega = w.WFREQ, k = w.WNUMB, z = p[2];
  const double cb = std::cos(w.WDIRN), sb = std::sin(w.WDIRN);
  const double ct = std::cos(theta), st = std::sin(theta);
  r.eta = a * ct;
  // Horizontal and vertical amplitude factors at depth z.
  double horiz, vert;
  // The two factors differ only in finite depth; in deep water both decay as exp(kz).
  if (w.NWAVTH == 1) {
    horiz = vert = a * omega * std::exp(k * z);
  } else {
    // cosh k(z+d) / sinh kd and sinh k(z+d) / sinh kd in decaying exponentials.
    const double r2 = std::exp(-2.0 * k * depth);
    // Both ratios are divided through by exp(kd), so no exponent grows with depth as cosh and sinh
    // would. At the bed, z = -d, the two terms of vert cancel and the vertical motion vanishes,
    // while horiz keeps a value.
    const double b = a * omega / (1.0 - r2);
    horiz = b * (std::exp(k * z) + r2 * std::exp(-k * z));
    vert = b * (std::exp(k * z) - r2 * std::exp(-k * z));
  }
  const double u = horiz * ct;
  r.vel[0] = u * cb;
  r.vel[1] = u * sb;
  r.vel[2] = vert * st;
  // The accelerations are time derivatives at a fixed point. The phase falls with time at the rate
  // omega, so cos theta differentiates to +omega sin theta and sin theta to -omega cos theta,
  // hence the minus sign in the vertical part.
  const double du = horiz * omega * st;
  r.acc[0] = du * cb;
  r.acc[1] = du * sb;
  r.acc[2] = -vert * omega * ct;
  return r;
}

double wave_dynamic_pressure(const CwvCom& w, double rho, double g, double depth, double pi, const double p[3],
                             double t) {
  if (w.WPRD == 0.0) return 0.0;
  const double theta = wave_phase(w, p[0], p[1], t, 2.0 * pi);
  const double k = w.WNUMB, z = p[2];
  const double head = rho * g * w.WHT * std::cos(theta);
  // This is cosh k(z+d) / cosh kd in decaying exponentials. It equals 1 at z = 0, where the
  // pressure is therefore RHO G times the elevation.
  if (w.NWAVTH == 2)
    return head * (std::exp(k * z) + std::exp(-k * (z + 2.0 * depth))) / (1.0 + std::exp(-2.0 * k * depth));
  return head * std::exp(k * z);
}

CurrentXY profile_current(double z, int n, CRef zc, CRef v, CRef d) {
  CurrentXY c;
  // Below the lowest level, with one level, or above the highest: the end
  // level's speed and direction.
  int lo = 1, hi = 1;
  if (n >= 2 && z > zc(1)) {
    lo = hi = n;
    // The first level at or above z closes the bracket, so zc(lo) < z <= zc(hi) and the division
    // below never meets a zero interval, even where two levels coincide. If no level is found, lo
    // = hi = n stands.
    for (int i = 2; i <= n; ++i) {
      if (z <= zc(i)) {
        lo = i - 1;
        hi = i;
        break;
      }
    }
  }
  double speed = v(lo), dir = d(lo);
  if (hi != lo) {
    // Speed and angle are interpolated separately, not the velocity components. With levels -50
    // and 0 and speeds 0.2 and 1.0, z = -20 gives f = 0.6 and a speed of 0.68.
    const double f = (z - zc(lo)) / (zc(hi) - zc(lo));
    speed = v(lo) + f * (v(hi) - v(lo));
    dir = d(lo) + f * (d(hi) - d(lo));
  }
  c.vx = speed * std::cos(dir);
  c.vy = speed * std::sin(dir);
  return c;
}

}  // namespace tw::hydro

namespace {

// Trace level of CPWAVE for wave IWAVE: the entry's second integer, when
// positive, names the one wave traced.
int cpwave_trace_level(int iwave) {
  const int k = tw::trace_row("CPWAVE  ");
  if (k > 0 && TRCCOM.ITRACE(2, k) > 0 && TRCCOM.ITRACE(2, k) != iwave) return 0;
  return tw::trace_level("CPWAVE  ");
}

}  // namespace

void CPWAVE(int IWAVE) {
  const int level = cpwave_trace_level(IWAVE);
  if (level >= 1) tw::elem::trace_ints(" *CPWAVE  * IWAVE", {IWAVE});
  CWVCOM.WAVEL = WAVCOM.WAVLEN(IWAVE);
  CWVCOM.WHT = WAVCOM.WAVAMP(IWAVE);
  CWVCOM.WPRD = WAVCOM.WAVPRD(IWAVE);
  CWVCOM.WDIRN = WAVCOM.WAVDIR(IWAVE);
  CWVCOM.NWAVTH = CWVCOM.WAVEL <= 2.0 * PHYCOM.DEPTH ? 1 : 2;
  CWVCOM.WNUMB = WAVCOM.WAVNUM(IWAVE);
  CWVCOM.WFREQ = WAVCOM.WAVFRQ(IWAVE);
  CWVCOM.WVPHAS = WAVCOM.WAVPHS(IWAVE);
  if (level >= 2) {
    // Labelled values as the element traces print them: reals 1PE15.7, integers I8.
    using tw::elem::trace_reals;
    trace_reals(" WHT", &CWVCOM.WHT, 1);
    trace_reals(" WPRD", &CWVCOM.WPRD, 1);
    trace_reals(" WDIRN", &CWVCOM.WDIRN, 1);
    tw::elem::trace_ints(" NWAVTH", {CWVCOM.NWAVTH});
    trace_reals(" WAVEL", &CWVCOM.WAVEL, 1);
    trace_reals(" WNUMB", &CWVCOM.WNUMB, 1);
    trace_reals(" WFREQ", &CWVCOM.WFREQ, 1);
    trace_reals(" WVPHAS", &CWVCOM.WVPHAS, 1);
  }
}

void WVELEV(CRef P, double& ETA) {
  ETA = 0.0;
  // Tested before the phase, which divides by the period.
  if (CWVCOM.WPRD == 0.0) return;
  const double theta = tw::hydro::wave_phase(CWVCOM, P(1), P(2), tw::hydro::wave_time(), tw::hydro::kTwoPiSingle);
  ETA = CWVCOM.WHT * std::cos(theta);
}

void WVPRES(CRef P, double& PSTAT, double& PDYN) {
  const double p[3] = {P(1), P(2), P(3)};
  // The static part does not depend on the current wave, so a caller summing over waves must count
  // it once only.
  PSTAT = -PHYCOM.RHOW * PHYCOM.GRAV * p[2];
  PDYN = tw::hydro::wave_dynamic_pressure(CWVCOM, PHYCOM.RHOW, PHYCOM.GRAV, PHYCOM.DEPTH, PHYCOM.PI, p,
                                          tw::hydro::wave_time());
}

void WVKINE(CRef P, double& ETA, DRef VEL, DRef ACC) {
  const double p[3] = {P(1), P(2), P(3)};
  const auto k = tw::hydro::wave_kinematics(CWVCOM, PHYCOM.DEPTH, p, tw::hydro::wave_time());
  ETA = k.eta;
  for (int i = 1; i <= 3; ++i) {
    VEL(i) = k.vel[i - 1];
    ACC(i) = k.acc[i - 1];
  }
}

void CURVEL(double Z, DRef VC) {
  const auto c = tw::hydro::profile_current(Z, STSCOM.NCPRF, STSCOM.CPRFZ, STSCOM.CPRFV, STSCOM.CPRFD);
  VC(1) = c.vx;
  VC(2) = c.vy;
  VC(3) = 0.0;
}

namespace tw::hydro {

// Replaces the current wave in CWVCOM and leaves the last one there; a caller needing another wave
// must call CPWAVE again.
WaveKinematics wave_sum(const double p[3]) {
  WaveKinematics s;
  for (int iw = 1; iw <= WAVCOM.NWAVE; ++iw) {
    double eta = 0.0, v[3], a[3];
    CPWAVE(iw);
    WVKINE(p, eta, v, a);
    s.eta += eta;
    for (int c = 0; c < 3; ++c) {
      s.vel[c] += v[c];
      s.acc[c] += a[c];
    }
  }
  return s;
}

// Changes the current wave just as wave_sum does, but skips the particle motion; the height p[2]
// has no effect.
double elevation_sum(const double p[3]) {
  double sum = 0.0;
  for (int iw = 1; iw <= WAVCOM.NWAVE; ++iw) {
    double eta = 0.0;
    CPWAVE(iw);
    WVELEV(p, eta);
    sum += eta;
  }
  return sum;
}

}  // namespace tw::hydro
