// Numerical integration for the tests' reference values.
#pragma once

#include <functional>

namespace tw::test {

/// Composite Simpson rule of F over [A, B] with N (even) intervals.
inline double simpson(const std::function<double(double)>& f, double a, double b, int n = 2000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 != 0 ? 4.0 : 2.0);
  return s * h / 3.0;
}

}  // namespace tw::test
