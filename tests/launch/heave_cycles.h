// Cycles of a sampled oscillation: the times of its upward crossings of a
// level and its peaks above it, for period and decay checks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace tw::test {

struct Cycles {
  std::vector<double> up;    ///< times of the upward crossings of the level (linear interpolation)
  std::vector<double> peak;  ///< heights above the level of the maxima (parabola through three samples)
};

/// Z sampled every H from time 0, about the level Z0.
inline Cycles cycles(const std::vector<double>& z, double z0, double h) {
  Cycles c;
  for (std::size_t i = 1; i < z.size(); ++i) {
    if (z[i - 1] < z0 && z[i] >= z0) c.up.push_back(h * ((i - 1) + (z0 - z[i - 1]) / (z[i] - z[i - 1])));
    if (i + 1 < z.size() && z[i] > z[i - 1] && z[i] >= z[i + 1] && z[i] > z0) {
      const double a = z[i - 1] - z0, b = z[i] - z0, d = z[i + 1] - z0;
      const double s = 0.5 * (a - d) / (a - 2 * b + d);
      c.peak.push_back(b - 0.25 * (a - d) * s);
    }
  }
  return c;
}

/// Checks Z (sampled every H about the level Z0) against an oscillation of
/// period PERIOD (to PERIOD_REL of it) whose peaks fall by the log decrement
/// DECREMENT a cycle (to DECREMENT_TOL), over at least three cycles.
inline void expect_cycles(const std::vector<double>& z, double z0, double h, double period, double period_rel,
                          double decrement, double decrement_tol) {
  const Cycles c = cycles(z, z0, h);
  ASSERT_GE(c.up.size(), 3u);
  ASSERT_GE(c.peak.size(), 3u);
  EXPECT_NEAR(c.up[2] - c.up[1], period, period_rel * period);
  for (std::size_t i = 1; i < c.peak.size(); ++i)
    EXPECT_NEAR(std::log(c.peak[i - 1] / c.peak[i]), decrement, decrement_tol) << "cycle " << i;
}

/// The damped heave m z'' + c z' + K z = 0 (m with the added mass): period
/// 2 pi / (wn sqrt(1 - zeta^2)), log decrement 2 pi zeta / sqrt(1 - zeta^2),
/// wn = sqrt(K / m), zeta = c / (2 sqrt(K m)), each to 1e-3 of itself.
inline void expect_damped_heave(const std::vector<double>& z, double z0, double h, double k, double m, double c) {
  const double wn = std::sqrt(k / m), zeta = c / (2.0 * std::sqrt(k * m));
  const double period = 2.0 * M_PI / (wn * std::sqrt(1 - zeta * zeta));
  const double decrement = 2.0 * M_PI * zeta / std::sqrt(1 - zeta * zeta);
  expect_cycles(z, z0, h, period, 1e-3, decrement, 1e-3 * decrement);
}

}  // namespace tw::test
