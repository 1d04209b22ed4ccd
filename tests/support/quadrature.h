// Numerical integration for the tests' reference values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace tw::test {

/// Composite Simpson rule of F over [A, B] with N (even) intervals.
inline double simpson(const std::function<double(double)>& f, double a, double b, int n = 2000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 != 0 ? 4.0 : 2.0);
  return s * h / 3.0;
}

/// Calls PANEL(M, H) for each of the N equal panels (midpoint M, width H) of
/// every stretch of [A, B] between the break points CUTS; none when B <= A.
template <class F>
void split_panels(double a, double b, std::vector<double> cuts, int n, const F& panel) {
  cuts.push_back(a);
  cuts.push_back(b);
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double lo = std::max(a, cuts[k]), hi = std::min(b, cuts[k + 1]);
    if (!(hi > lo)) continue;
    const double h = (hi - lo) / n;
    for (int i = 0; i < n; ++i) panel(lo + (i + 0.5) * h, h);
  }
}

}  // namespace tw::test
