// Small 3 x 3 helpers for tests of body geometry, on the numerical
// library's conventions: column-major matrices, ROTMAT's global-to-local
// matrix of roll, pitch and yaw, and its transpose as a body's axes.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace tw::test {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<double, 9>;  ///< column-major

/// ROTMAT's global-to-local matrix of the angles.
inline Mat3 rotmat(double rx, double ry, double rz) {
  const double a[3] = {rx, ry, rz};
  Mat3 t{};
  ROTMAT(a, t);
  return t;
}
inline Mat3 mul(const Mat3& a, const Mat3& b) {
  Mat3 c{};
  MATMUL(a, b, c, 3);
  return c;
}
inline Mat3 tr(const Mat3& a) {
  Mat3 b{};
  MATTRP(b, a, 3);
  return b;
}
/// The local-to-global axes of the angles (the transpose of ROTMAT's matrix).
inline Mat3 axes(double rx, double ry, double rz) { return tr(rotmat(rx, ry, rz)); }
inline Vec3 mat_vec(const Mat3& a, const Vec3& v) {
  Vec3 w{};
  MATVEC(a, v, w, 3);
  return w;
}

/// The rotation of vectors by |W| about W (Rodrigues).
inline Mat3 turn_by(const Vec3& w) {
  const double t = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  Mat3 r = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (t == 0.0) return r;
  const Vec3 k = {w[0] / t, w[1] / t, w[2] / t};
  const Mat3 kx = {0.0, k[2], -k[1], -k[2], 0.0, k[0], k[1], -k[0], 0.0};
  const Mat3 kk = mul(kx, kx);
  for (std::size_t i = 0; i < 9; ++i) r[i] += std::sin(t) * kx[i] + (1.0 - std::cos(t)) * kk[i];
  return r;
}

}  // namespace tw::test
