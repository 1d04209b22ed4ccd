// Geometry helpers of the vented-member water level.
#include "hydro/vented_geometry.h"

#include <algorithm>
#include <cmath>

#include "framework/fortran_format.h"
#include "numerics/gauss.h"
#include "numerics/rotations.h"

using tw::CRef;
using tw::DRef;
using tw::MatRef;

namespace {

constexpr double kHuge = double(1.0e29f);           ///< start values of the extremes
constexpr double kPi = double(3.141592f);           ///< pi of the tube volume
constexpr double kTwoThirds = double(2.0f / 3.0f);  ///< the segment's moment factor
constexpr double kWetTol = double(1.0e-6f);         ///< share of D below which a tube or a stretch is dry
constexpr double kSeriesAngle = double(0.14f);      ///< below it the printed segment height uses its series

}  // namespace

void MEMZEX(CRef XYZ, int LD, int N, DRef ZEX) {
  MatRef<const double> xyz(XYZ, LD);
  MatRef<double> zex(ZEX, 4);
  for (int i = 1; i <= N; ++i) {
    const double d[3] = {xyz(4, i) - xyz(1, i), xyz(5, i) - xyz(2, i), xyz(6, i) - xyz(3, i)};
    double c[9];
    DIRCOS(d, c);
    // C(3,3) = h / L turns the radius into the section's vertical half-extent.
    const double b = 0.5 * xyz(7, i) * c[8];
    const double zlo = std::min(xyz(3, i), xyz(6, i)), zhi = std::max(xyz(3, i), xyz(6, i));
    zex(1, i) = zlo + b;
    zex(2, i) = zlo - b;
    zex(3, i) = zhi + b;
    zex(4, i) = zhi - b;
  }
}

void MAXMIN(CRef A, int N, double& AMAX, double& AMIN) {
  AMAX = -kHuge;
  AMIN = kHuge;
  for (int i = 1; i <= N; ++i) {
    AMAX = std::max(AMAX, A(i));
    AMIN = std::min(AMIN, A(i));
  }
}

void FILSEQ(double A, double B, DRef X, int N) {
  if (N < 1) return;
  X(1) = A;
  for (int i = 2; i <= N; ++i) X(i) = X(i - 1) + B;
}

void HYTUBE(int IUNIT, int LEVEL, CRef MEM, double& VOL, DRef CB) {
  if (LEVEL >= 1) tw::fmt::print(IUNIT, "(A)", {" *HYTUBE  *"});
  VOL = 0.0;
  CB(1) = CB(2) = CB(3) = 0.0;
  const double d = MEM(7), r = 0.5 * d, len = MEM(12);
  const double area = kPi * r * r;

  // B the lower end, T the upper; the section at B spans zlo .. zhi.
  const int ib = MEM(3) < MEM(6) ? 0 : 3, it = 3 - ib;
  const double bx = MEM(ib + 1), by = MEM(ib + 2), bz = MEM(ib + 3);
  const double axis[3] = {MEM(it + 1) - bx, MEM(it + 2) - by, MEM(it + 3) - bz};
  double c[9];
  DIRCOS(axis, c);
  const double dz = axis[2];
  const double b = c[8] * r;
  const double zlo = bz - b, zhi = bz + b;
  if (LEVEL >= 3) {
    tw::fmt::print(IUNIT, "(A,1P4E14.6)", {" D R L A      ", d, r, len, area});
    tw::fmt::print(IUNIT, "(A,1P6E14.6)", {" ENDS B, T    ", bx, by, bz, MEM(it + 1), MEM(it + 2), MEM(it + 3)});
  }
  if (zlo > -kWetTol * d) return;  // dry

  // Stations along the axis from B: the section is wholly below the level up
  // to s_full and partly below it up to s_wet.
  double s_full = 0.0, s_wet = len;
  if (dz != 0.0) {
    s_full = std::min(len, std::max(0.0, -zhi * len / dz));
    s_wet = std::min(len, std::max(0.0, -zlo * len / dz));
  }
  if (LEVEL >= 3) tw::fmt::print(IUNIT, "(A,1P2E14.6)", {" PART SUBMERGED PART", s_full, s_wet});
  VOL = area * s_full;
  double ma = 0.5 * area * s_full * s_full;  // axial moment
  double mt = 0.0;                           // moment along the section's up direction
  if (s_wet - s_full >= kWetTol * d) {
    const double h = 0.5 * (s_wet - s_full);
    for (int i = 1; i <= 7; ++i) {
      double x = 0, xi = 0, w = 0;
      GAUSPT(7, i, h, x, xi, w);
      const double s = s_full + x;
      const double zt = dz * s / len + bz;
      const double q = std::clamp(zt / b, -1.0, 1.0);
      const double alpha = std::atan2(std::sqrt(1.0 - q * q), q);  // wetted half-angle
      const double seg = r * r / 2.0 * (2.0 * alpha - std::sin(2.0 * alpha));
      const double rs = r * std::sin(alpha);
      VOL += h * w * seg;
      ma += h * w * s * seg;
      mt -= h * w * kTwoThirds * rs * rs * rs;
      if (LEVEL >= 3) {
        // The segment's height, for the print only.
        const double a2 = alpha * alpha;
        const double height = alpha < kSeriesAngle ? a2 * (r / 2.0) * (1.0 - a2 / 12.0) : (1.0 - q) * r;
        tw::fmt::print(IUNIT, "(A,I3)", {" SEGMENT NUMBER", i});
        tw::fmt::print(IUNIT, "(A,1P3E14.6)", {" GAUSSB", s, zt, q});
        tw::fmt::print(IUNIT, "(A,1P3E14.6)", {" GAUSSW", w, alpha, height});
        tw::fmt::print(IUNIT, "(A,1P3E14.6)", {" DISVOL", seg, VOL, ma});
      }
    }
  }
  // The centre: along the axis and up the section's steepest ascent (rows 1 and 3).
  CB(1) = bx;
  CB(2) = by;
  CB(3) = bz;
  if (VOL != 0.0) {
    for (int k = 0; k < 3; ++k) CB(k + 1) += ma / VOL * c[3 * k] + mt / VOL * c[3 * k + 2];
  }
  if (LEVEL >= 3) tw::fmt::print(IUNIT, "(A,1P4E14.6)", {" CENB  ", VOL, CB(1), CB(2), CB(3)});
}

void CUBINT(double XVAL, CRef X, CRef Y, int N, DRef RES, int IOPT, int32_t& NERRC, int IUNIT, int LEVEL) {
  if (IOPT > 1 || N < 1) {
    NERRC += 1;
    return;
  }
  // Only a value strictly inside the table is interpolated.
  if (XVAL <= X(1) || XVAL >= X(N)) {
    if (IOPT == 1) {
      RES(1) = XVAL <= X(1) ? Y(1) : Y(N);
      if (LEVEL >= 2) tw::fmt::print(IUNIT, "(A,1P3E14.6)", {" XVAL X(1) X(N)", XVAL, X(1), X(N)});
    } else {
      NERRC += 1;
    }
    return;
  }
  // The interval (X(i), X(i+1)] holding XVAL.
  int i = 1;
  while (XVAL > X(i + 1)) ++i;
  const double h = X(i + 1) - X(i), dy = Y(i + 1) - Y(i), m = dy / h, t = XVAL - X(i);
  // Slopes at the interval's ends: central differences inside the table,
  // at an end of the table the chord slope corrected by the next chord.
  double s1 = m, s2 = m;
  if (N >= 3) {
    if (i > 1) {
      s1 = (Y(i + 1) - Y(i - 1)) / (X(i + 1) - X(i - 1));
    } else {
      const double h2 = X(i + 2) - X(i + 1), m2 = (Y(i + 2) - Y(i + 1)) / h2;
      s1 = m - (m2 - m) * h / (h2 + h);
    }
    if (i + 1 < N) {
      s2 = (Y(i + 2) - Y(i)) / (X(i + 2) - X(i));
    } else {
      const double h0 = X(i) - X(i - 1), m0 = (Y(i) - Y(i - 1)) / h0;
      s2 = m + (m - m0) * h / (h0 + h);
    }
  }
  const double c2 = (3.0 * dy / h - 2.0 * s1 - s2) / h;
  const double c3 = (s1 - 2.0 * dy / h + s2) / (h * h);
  RES(1) = Y(i) + s1 * t + c2 * t * t + c3 * t * t * t;
  RES(2) = s1 + 2.0 * c2 * t + 3.0 * c3 * t * t;
  RES(3) = 2.0 * c2 + 6.0 * c3 * t;
  if (LEVEL >= 2) {
    tw::fmt::print(IUNIT, "(A,1P3E14.6)", {" Y DY/DX  D2Y/DX2  ", RES(1), RES(2), RES(3)});
    tw::fmt::print(IUNIT, "(A,1P5E14.6)", {" A B C D DX        ", Y(i), s1, c2, c3, t});
    tw::fmt::print(IUNIT, "(A,1P5E14.6)", {" Y1 Y2  S1 S2  XR  ", Y(i), Y(i + 1), s1, s2, h});
    tw::fmt::print(IUNIT, "(A,4I6)", {" I0  I1  I2  I3    ", i - 1, i, i + 1, i + 2});
  }
}

void INSSLT(DRef A, int N, int K, int M) {
  if (M < 1 || K < 1 || K > N) return;
  for (int j = N + M - 1; j >= K + M - 1; --j) A(j + 1) = A(j);
}
