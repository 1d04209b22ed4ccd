// Geometry and integration on flat triangles.
#include "hydro/panel_toolkit.h"

#include <cmath>
#include <cstdint>

#include "numerics/vecmat.h"

using tw::CRef;
using tw::DRef;

namespace {

// The vertex cycle 1, 2, 3, 1, 2, 3.
constexpr int kCycle[6] = {1, 2, 3, 1, 2, 3};
int successor(int v) { return kCycle[v]; }
int predecessor(int v) { return kCycle[v + 1]; }

// Element (vertex v, component c) of a component-major 3 x 3 triangle.
double& at(DRef t, int v, int c) { return t(v + 3 * (c - 1)); }

// The single-precision factor of the first-moment integrals.
constexpr double kMomentFactor = double(0.1f);
// Weights of the cubic triangle integrals by the count of equal indices.
constexpr double kCubicWeight[3] = {1.0, 2.0, 6.0};

double sign_of(double v) { return v >= 0.0 ? 1.0 : -1.0; }

// Copies vertex V of the component-major triangle FROM into vertex K of TO.
void copy_vertex(DRef to, int k, DRef from, int v) {
  for (int c = 1; c <= 3; ++c) at(to, k, c) = at(from, v, c);
}

}  // namespace

void TRICUT(DRef P, DRef Z, double ZTOL, DRef OUT, int& L) {
  for (int v = 1; v <= 3; ++v)
    if (Z(v) == 0.0) Z(v) = ZTOL;
  const bool pos1 = Z(1) > 0.0, pos2 = Z(2) > 0.0, pos3 = Z(3) > 0.0;
  if (pos1 == pos2 && pos2 == pos3) {
    L = 0;
    return;
  }
  L = pos1 == pos2 ? 3 : (pos1 == pos3 ? 2 : 1);
  // The zero point on the edge from vertex a to vertex b, every row of P.
  auto zero_point = [&](int k, int a, int b) {
    const double t = -Z(a) / (Z(b) - Z(a));
    for (int c = 1; c <= 3; ++c) at(OUT, k, c) = at(P, a, c) + t * (at(P, b, c) - at(P, a, c));
  };
  copy_vertex(OUT, 1, P, L);
  zero_point(2, L, successor(L));
  zero_point(3, predecessor(L), L);
}

void TRIPRI(CRef X, CRef Y, CRef PV, double S1, double S2, DRef F) {
  const double d = (X(3) - X(2)) * (Y(3) - Y(1)) - (X(1) - X(3)) * (Y(2) - Y(3));
  const double a = S1 * S2 * d / 24.0;
  double f1 = 0.0, f2 = 0.0, f3 = 0.0;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      const double pp = PV(i) * PV(j);
      f1 += (i == j ? 1.0 : 0.5) * pp;
      for (int k = 1; k <= 3; ++k) {
        int equal = int(i == j) + int(j == k) + int(i == k);
        if (equal > 2) equal = 2;
        const double w = kCubicWeight[equal];
        f2 += w * pp * Y(k);
        f3 += w * pp * X(k);
      }
    }
  }
  F(1) = a * f1;
  F(2) = kMomentFactor * a * f2;
  F(3) = -kMomentFactor * a * f3;
}

void PANPRF(DRef P, DRef Z, double S1, double S2, double& FN, double& MX, double& MY, DRef W, DRef OUT, DRef R1,
            DRef R2) {
  FN = MX = MY = 0.0;
  // Orientation gate: the sum of (y1, y2, y3) x (x1, x2, x3) is minus twice
  // the signed area of the panel in its plane.
  VECCRS(P.from(4), P.from(1), R1);
  if (R1(1) + R1(2) + R1(3) < kPanelZeroTol) return;

  int l = 0;
  TRICUT(P, Z, kPanelZeroTol, OUT, l);
  DRef w1 = W.from(1), w2 = W.from(10);
  int nwet = 1;
  if (l == 0) {
    if (Z(1) >= 0.0) return;  // dry
    for (int v = 1; v <= 3; ++v) copy_vertex(w1, v, P, v);
  } else if (Z(l) > 0.0) {
    // The lone vertex is dry: the wet quadrilateral as two triangles.
    const int s = successor(l), p = predecessor(l);
    copy_vertex(w1, 1, P, s);
    copy_vertex(w1, 2, P, p);
    copy_vertex(w1, 3, OUT, 2);
    copy_vertex(w2, 1, P, p);
    copy_vertex(w2, 2, OUT, 3);
    copy_vertex(w2, 3, OUT, 2);
    nwet = 2;
  } else {
    for (int v = 1; v <= 3; ++v) copy_vertex(w1, v, OUT, v);
  }

  for (int t = 1; t <= nwet; ++t) {
    DRef tri = t == 1 ? w1 : w2;
    // Where PV changes sign inside the triangle (zeros of PV become 1.0e-6).
    int l2 = 0;
    TRICUT(tri, tri.from(7), kPanelZeroTol, OUT, l2);
    TRIPRI(tri.from(1), tri.from(4), tri.from(7), S1, S2, R1);
    double s;
    if (l2 == 0) {
      s = sign_of(at(tri, 1, 3));
    } else {
      // The lone part counts with its own sign: whole minus twice the part.
      TRIPRI(OUT.from(1), OUT.from(4), OUT.from(7), S1, S2, R2);
      s = -sign_of(at(tri, l2, 3));
      for (int k = 1; k <= 3; ++k) R1(k) -= 2.0 * R2(k);
    }
    FN += s * R1(1);
    MX += s * R1(2);
    MY += s * R1(3);
  }
}

void TRIARC(CRef P, double& AREA, DRef C) {
  double e1[3], e2[3], n[3];
  VECSUB(e1, P.from(4), P.from(1), 3);
  VECSUB(e2, P.from(7), P.from(1), 3);
  VECCRS(e1, e2, n);
  double len = 0.0;
  VECLEN(n, len, 3);
  AREA = 0.5 * len;
  constexpr double kThird = double(0.333333f);
  for (int k = 1; k <= 3; ++k) C(k) = (P(k) + P(k + 3) + P(k + 6)) * kThird;
}

void SRTASC(DRef A, int N) {
  for (int last = N; last >= 2; --last) {
    for (int i = 1; i < last; ++i) {
      if (A(i) > A(i + 1)) {
        const double t = A(i);
        A(i) = A(i + 1);
        A(i + 1) = t;
      }
    }
  }
}

void PWRINT(double A, double B, DRef POW, int N) {
  double ak = 1.0, bk = 1.0;
  for (int k = 1; k <= N; ++k) {
    ak *= A;
    bk *= B;
    POW(k) = (bk - ak) / k;
  }
}

void BINCOF(double A, double B, DRef C, int N) {
  // The binomial factor as an integer running product; the powers by
  // repeated multiplication.
  int64_t b = 1;
  for (int k = 1; k <= N; ++k) {
    double term = double(b);
    for (int i = 1; i <= N - k; ++i) term *= A;
    for (int i = 1; i <= k - 1; ++i) term *= B;
    C(k) = term;
    const int i = k - 1;
    b = b * (N - 1 - i) / (i + 1);
  }
}
