// Deck 15's wave routines: the wave number of a wave and the check of the
// element sizes against the shortest wave.
#pragma once

/// The root of the dispersion relation OMEGA^2 = GRAV k tanh(k DEPTH) as
/// CALCWN finds it: x tanh x = b with x = k DEPTH and b = DEPTH OMEGA^2 /
/// GRAV, from x = b by x := x + (b / tanh x - x) / 2 until b / tanh x is within
/// 1e-4 of x, at most 100 tests.
struct WaveNumber {
  bool converged = false;
  int tests = 0;    ///< tests made, the last one the one that met the tolerance
  double k = 0.0;   ///< the wave number (b / tanh x) / DEPTH when converged
};
WaveNumber wave_number(double omega, double depth, double grav);

/// WNUM = the wave number of angular frequency OMEGA in the water depth and
/// gravity of PHYCOM; when the iteration fails, the system analysis error 1
/// and WNUM is left as it was.
void CALCWN(double omega, double& wnum);

/// When waves are defined: every element longer than a quarter of the first
/// (shortest) wave gets the modelling warning 12, once per element.
void CHELSZ();
