// Tube loads output arithmetic.
#include "hydro/tube_load_distribution.h"

#include <algorithm>
#include <cmath>

namespace tw::tube_loads {

namespace {

constexpr double kQuarterPi = 0.7853982;  // PI/4 as the single-precision constant

// The end intensities of a linear load over a length A with total force F
// and moment M (of the form M = -int x q for z, +int x q for y).
void intensities(double F, double M, double A, double& q1, double& q2) {
  q1 = (4.0 * A * F + 6.0 * M) / (A * A);
  q2 = 2.0 * F / A - q1;
}

void fill_distributed(Spread& s, const double T[6], double A, double qy1, double qy2, double qz1,
                      double qz2) {
  s.QA[0] = T[0] / A;
  s.QA[1] = qy1;
  s.QA[2] = qz1;
  s.QA[3] = T[3];
  s.QB[0] = T[0] / A;
  s.QB[1] = qy2;
  s.QB[2] = qz2;
  s.FA[0] = s.FB[0] = T[0] / 2.0;
  s.FA[3] = s.FB[3] = T[3] / 2.0;
}

}  // namespace

Steel steel(double D, double t, double rho, double L, double PI) {
  Steel s;
  const double d = D - 2.0 * t;
  s.mass = PI * rho * t * (D - t) * L;
  s.axial = s.mass * (D * D + d * d) / 8.0;
  s.transverse = s.mass * ((D * D + d * d) * 0.75 + L * L) / 12.0;
  return s;
}

Spread spread_full(const double T[6], double L) {
  Spread s;
  double qz1, qz2, qy1, qy2;
  intensities(T[2], T[4], L, qz1, qz2);
  intensities(T[1], -T[5], L, qy1, qy2);
  fill_distributed(s, T, L, qy1, qy2, qz1, qz2);
  const double p1z = -qz1, p2z = -qz2, p1y = -qy1, p2y = -qy2;
  s.FA[2] = -(7.0 * p1z + 3.0 * p2z) * L / 20.0;
  s.FB[2] = -(3.0 * p1z + 7.0 * p2z) * L / 20.0;
  s.FA[4] = (3.0 * p1z + 2.0 * p2z) * L * L / 60.0;
  s.FB[4] = -(2.0 * p1z + 3.0 * p2z) * L * L / 60.0;
  s.FA[1] = -(7.0 * p1y + 3.0 * p2y) * L / 20.0;
  s.FB[1] = -(3.0 * p1y + 7.0 * p2y) * L / 20.0;
  s.FA[5] = -(3.0 * p1y + 2.0 * p2y) * L * L / 60.0;
  s.FB[5] = (2.0 * p1y + 3.0 * p2y) * L * L / 60.0;
  return s;
}

Spread spread_part(const double T[6], double L, double A) { return spread_range(T, L, 0.0, A); }

Spread spread_range(const double T[6], double L, double X0, double A) {
  Spread s;
  double qz1, qz2, qy1, qy2;
  intensities(T[2], T[4], A, qz1, qz2);
  intensities(T[1], -T[5], A, qy1, qy2);
  fill_distributed(s, T, A, qy1, qy2, qz1, qz2);
  // Clamped-clamped beam under the linear loads over [0, A]: the end values
  // are the integrals of the load against the cubic beam shape functions,
  // integrated exactly (degree 4) by three-point Gauss-Legendre.
  const double g = std::sqrt(0.6);
  const double xi[3] = {-g, 0.0, g};
  const double wt[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  for (int k = 0; k < 3; ++k) {
    const double xl = A * (1.0 + xi[k]) / 2.0;
    const double x = X0 + xl;
    const double w = wt[k] * A / 2.0;
    const double r = xl / A;  // position along the loaded part
    const double e = x / L;  // position along the member
    const double qz = qz1 + (qz2 - qz1) * r;
    const double qy = qy1 + (qy2 - qy1) * r;
    const double n1 = 1.0 - 3.0 * e * e + 2.0 * e * e * e;
    const double n2 = x * (1.0 - e) * (1.0 - e);
    const double n3 = 3.0 * e * e - 2.0 * e * e * e;
    const double n4 = x * (e * e - e);
    s.FA[2] += w * qz * n1;
    s.FB[2] += w * qz * n3;
    s.FA[4] -= w * qz * n2;
    s.FB[4] -= w * qz * n4;
    s.FA[1] += w * qy * n1;
    s.FB[1] += w * qy * n3;
    s.FA[5] += w * qy * n2;
    s.FB[5] += w * qy * n4;
  }
  return s;
}

double end_pressure(double D, double ZA, double C, double RHOW, double GRAV) {
  const double a = D / 2.0 * C;
  if (ZA + a <= 0.0) return -RHOW * kQuarterPi * GRAV * D * D * ZA;
  if (ZA - a >= 0.0) return 0.0;
  const double cp = std::min(2.0 * ZA / (D * C), 1.0);
  const double sp = std::sqrt(1.0 - cp * cp);
  const double alpha = std::atan2(sp, cp);
  return RHOW * GRAV * D * D * D * C / 8.0 * (sp - sp * sp * sp / 3.0 - cp * alpha);
}

void centre_to_end(const double F[6], double L, double out[6]) {
  const double h = L / 2.0;
  for (int i = 0; i < 6; ++i) out[i] = F[i];
  out[4] -= h * F[2];
  out[5] += h * F[1];
}

void to_node(const double F[6], const double R[9], const double E[3], double out[6]) {
  for (int i = 0; i < 3; ++i) {
    out[i] = R[i] * F[0] + R[i + 3] * F[1] + R[i + 6] * F[2];
    out[i + 3] = R[i] * F[3] + R[i + 3] * F[4] + R[i + 6] * F[5];
  }
  out[3] += E[1] * out[2] - E[2] * out[1];
  out[4] += E[2] * out[0] - E[0] * out[2];
  out[5] += E[0] * out[1] - E[1] * out[0];
}

}  // namespace tw::tube_loads
