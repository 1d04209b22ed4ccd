// Gauss-Legendre points, table interpolation and mass transfer.
#include "numerics/gauss.h"

#include "numerics/vecmat.h"

using tw::CRef;
using tw::DRef;
using tw::MatRef;

namespace {

// Abscissae on [-1, 1] and weights of the 1- to 7-point rules, point by
// point in the order the element routines step through them.  The values
// are the 7-digit single-precision ones.
struct GaussRule {
  float xi[7];
  float w[7];
};

constexpr GaussRule kRules[7] = {
    {{0.0f}, {2.0f}},
    {{0.5773503f, -0.5773503f}, {1.0f, 1.0f}},
    {{0.0f, -0.7745967f, 0.7745967f}, {0.8888888f, 0.5555556f, 0.5555556f}},
    {{0.339981f, -0.339981f, 0.8611363f, -0.8611363f}, {0.6521452f, 0.6521452f, 0.3478548f, 0.3478548f}},
    {{0.0f, -0.5384693f, 0.5384693f, -0.9061798f, 0.9061798f},
     {0.5688888f, 0.4786287f, 0.4786287f, 0.2369269f, 0.2369269f}},
    {{0.2386192f, -0.2386192f, 0.6612094f, -0.6612094f, 0.9324695f, -0.9324695f},
     {0.4679139f, 0.4679139f, 0.3607616f, 0.3607616f, 0.1713245f, 0.1713245f}},
    // The centre weight of the 7-point rule is 0.4179592 (the weights of
    // every rule sum to 2).
    {{0.0f, -0.4058451f, 0.4058451f, -0.7415312f, 0.7415312f, -0.9491079f, 0.9491079f},
     {0.4179592f, 0.3818301f, 0.3818301f, 0.2797054f, 0.2797054f, 0.129485f, 0.129485f}},
};

}  // namespace

void GAUSPT(int NP, int I, double H, double& X, double& XI, double& W) {
#ifdef TW_CHECKED
  if (NP < 1 || NP > 7) tw::index_fault("GAUSPT rule", NP, 1, 7);
  if (I < 1 || I > NP) tw::index_fault("GAUSPT point", I, 1, NP);
#endif
  const GaussRule& rule = kRules[NP - 1];
  const double xi = double(rule.xi[I - 1]);
  XI = xi * H;
  X = H + xi * H;
  W = double(rule.w[I - 1]);
}

void INTTAB(double X, CRef XT, CRef YT, int NT, double& Y, int IEND, int32_t& NOUT) {
  if (X > XT(1) && X < XT(NT)) {
    // The interval [XT(k), XT(k+1)] that holds X.
    int k = 1;
    if ((X - XT(1)) * (X - XT(2)) > 0.0) {
      k = 2;
      while (k < NT - 1 && (X - XT(k + 1)) * (X - XT(k)) > 0.0) ++k;
    }
    Y = YT(k) + (X - XT(k)) * (YT(k + 1) - YT(k)) / (XT(k + 1) - XT(k));
    return;
  }
  if (IEND == 1) {
    if (X <= XT(1)) Y = YT(1);
    if (X >= XT(NT)) Y = YT(NT);
  } else {
    NOUT = NOUT + 1;
  }
}

void TRMASS(DRef AM, DRef F, CRef W, CRef P1, CRef P2, CRef R1, CRef R2) {
  // d: the offset of the new point from the old one, in the new axes.
  double dp[3], d[3];
  VECSUB(dp, P2, P1, 3);
  MATVEC(R2, dp, d, 3);

  // C = R2 R1^T turns old-axis components into new-axis ones.
  double r1t[9], c[9];
  MATTRP(r1t, R1, 3);
  MATMUL(R2, r1t, c, 3);

  // Sd v = v x d: the moment of a force about the new point; D = Sd C.
  double sd[9], dm[9];
  VECSKW(d, sd);
  MATMUL(sd, c, dm, 3);

  // T: forces turn with C; moments turn with C and gain the moment of the
  // force about the new point.
  double t[36];
  for (double& v : t) v = 0.0;
  PTBLK3(t, c, 1, 1);
  PTBLK3(t, dm, 2, 1);
  PTBLK3(t, c, 2, 2);

  // Angular velocity in the new axes.
  double w[3];
  MATVEC(c, W, w, 3);

  // AM = T AM T^T; F = T F.
  double tam[36], tt[36], f[6];
  MATMUL(t, AM, tam, 6);
  MATTRP(tt, t, 6);
  MATMUL(tam, tt, AM, 6);
  MATVEC(t, F, f, 6);
  CPYDBL(F, f, 6);

  // The centripetal acceleration of the new point, a = w x (w x d), enters
  // the load through the translational columns of the mass matrix.
  double wd[3], a[3];
  VECCRS(w, d, wd);
  VECCRS(w, wd, a);
  MatRef<const double> am(AM, 6);
  const CRef acc(a);
  for (int i = 1; i <= 6; ++i) {
    double sum = 0.0;
    for (int j = 1; j <= 3; ++j) sum = sum + am(i, j) * acc(j);
    F(i) = F(i) + sum;
  }
}
