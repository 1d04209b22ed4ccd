// Rotations, Euler angles and direction cosines.
#include "numerics/rotations.h"

#include <cmath>

#include "numerics/vecmat.h"

using tw::CRef;
using tw::DRef;
using tw::MatRef;

void ROTMAT(CRef ANG, DRef T) {
  const double s1 = std::sin(ANG(1)), c1 = std::cos(ANG(1));
  const double s2 = std::sin(ANG(2)), c2 = std::cos(ANG(2));
  const double s3 = std::sin(ANG(3)), c3 = std::cos(ANG(3));
  MatRef<double> t(T, 3);
  t(1, 1) = c2 * c3;
  t(1, 2) = c2 * s3;
  t(1, 3) = -s2;
  t(2, 1) = s1 * s2 * c3 - c1 * s3;
  t(2, 2) = s1 * s2 * s3 + c1 * c3;
  t(2, 3) = s1 * c2;
  t(3, 1) = c1 * s2 * c3 + s1 * s3;
  t(3, 2) = c1 * s2 * s3 - s1 * c3;
  t(3, 3) = c1 * c2;
}

void ANGXYZ(DRef ANG, CRef T) {
  MatRef<const double> t(T, 3);
  ANG(2) = std::atan2(-t(1, 3), std::sqrt(t(2, 3) * t(2, 3) + t(3, 3) * t(3, 3)));
  if (std::fabs(t(2, 3)) + std::fabs(t(3, 3)) != 0.0) {
    ANG(1) = std::atan2(t(2, 3), t(3, 3));
    ANG(3) = std::atan2(t(1, 2), t(1, 1));
  } else {
    // Pitch of +-90 degrees: roll and yaw act about the same axis; all of it
    // is put into the yaw.
    ANG(1) = 0.0;
    ANG(3) = std::atan2(-t(2, 1), t(2, 2));
  }
}

void ANGXY2(DRef ANG, CRef T) {
  MatRef<const double> t(T, 3);
  const double r = std::sqrt(t(2, 3) * t(2, 3) + t(3, 3) * t(3, 3));
  if (t(1, 1) < 0.0) {
    // The pitch beyond 90 degrees: the same matrix as (roll + 180, 180 - pitch, yaw + 180).
    ANG(2) = std::atan2(-t(1, 3), -r);
    ANG(1) = std::atan2(-t(2, 3), -t(3, 3));
    ANG(3) = std::atan2(-t(1, 2), -t(1, 1));
  } else {
    ANG(2) = std::atan2(-t(1, 3), r);
    ANG(1) = std::atan2(t(2, 3), t(3, 3));
    ANG(3) = std::atan2(t(1, 2), t(1, 1));
  }
  if (std::fabs(t(2, 3)) + std::fabs(t(3, 3)) == 0.0) {
    // Pitch of +-90 degrees (T(1,3) = -+1): roll and yaw act about the same
    // axis; all of it is put into the roll.  Then T(2,1) = -sin(roll) T(1,3)
    // and T(2,2) = cos(roll), so roll = atan2(-T(2,1) / T(1,3), T(2,2)).
    ANG(1) = std::atan2(-t(2, 1) / t(1, 3), t(2, 2));
    ANG(3) = 0.0;
  }
}

void ANGXZY(DRef ANG, CRef T) {
  MatRef<const double> t(T, 3);
  ANG(3) = std::atan2(t(1, 2), std::sqrt(t(1, 1) * t(1, 1) + t(1, 3) * t(1, 3)));
  if (std::fabs(t(1, 1)) + std::fabs(t(1, 3)) != 0.0) {
    ANG(1) = -std::atan2(t(3, 2), t(2, 2));
    ANG(2) = -std::atan2(t(1, 3), t(1, 1));
  } else {
    // Yaw of +-90 degrees: roll and pitch act about the same axis; all of it
    // is put into the pitch.  With roll 0, T(3,1) = sin(pitch) and
    // T(3,3) = cos(pitch) (T(3,2) is 0 here and cannot serve).
    ANG(1) = 0.0;
    ANG(2) = std::atan2(t(3, 1), t(3, 3));
  }
}

void ROTVEC(CRef TH, DRef T) {
  double t = 0.0;
  VECLEN(TH, t, 3);
  double c, b, a;
  if (t < double(0.0001f)) {
    // Small rotation: the limits of the coefficients.
    c = 1.0;
    b = 1.0;
    a = 0.5;
  } else {
    c = std::cos(t);
    b = std::sin(t) / t;
    a = (1.0 - std::cos(t)) / (t * t);
  }
  // T = c I + a TH TH^T - b K, K the cross-product matrix of TH: the
  // transpose of the rotation matrix, as ROTMAT stores it.
  MatRef<double> m(T, 3);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) m(i, j) = (i == j ? c : 0.0) + a * TH(i) * TH(j);
  m(1, 2) = m(1, 2) + b * TH(3);
  m(1, 3) = m(1, 3) - b * TH(2);
  m(2, 1) = m(2, 1) - b * TH(3);
  m(2, 3) = m(2, 3) + b * TH(1);
  m(3, 1) = m(3, 1) + b * TH(2);
  m(3, 2) = m(3, 2) - b * TH(1);
}

void DIRCOS(CRef D, DRef T) {
  const double dx = D(1), dy = D(2), dz = D(3);
  const double h = std::sqrt(dx * dx + dy * dy);
  const double len = std::sqrt(h * h + dz * dz);
  if (len == 0.0) {
    MATUNI(T, 3);
    return;
  }
  // Azimuth p (0 for a vertical member) and elevation e of the axis.
  const double p = (h == 0.0) ? 0.0 : std::atan2(-dy, dx);
  const double e = std::atan2(dz, h);
  const double sp = std::sin(p), cp = std::cos(p), se = std::sin(e), ce = std::cos(e);
  MatRef<double> t(T, 3);
  t(1, 1) = dx / len;
  t(1, 2) = dy / len;
  t(1, 3) = dz / len;
  t(2, 1) = sp;
  t(2, 2) = cp;
  t(2, 3) = 0.0;
  t(3, 1) = -cp * se;
  t(3, 2) = sp * se;
  t(3, 3) = ce;
}

void ROTINR(CRef DIR, DRef TENS) {
  double& i11 = TENS(1);
  double& i12 = TENS(2);
  double& i13 = TENS(3);
  double& i22 = TENS(4);
  double& i23 = TENS(5);
  double& i33 = TENS(6);
  // Rotation about y by the elevation of the member (member axes have no
  // I12 and I23, so only the x-z part turns).
  if (DIR(3) != 0.0) {
    const double e = std::atan2(DIR(3), std::sqrt(DIR(1) * DIR(1) + DIR(2) * DIR(2)));
    const double s = std::sin(e), c = std::cos(e);
    const double o11 = i11, o13 = i13, o33 = i33;
    i11 = c * c * o11 + 2.0 * s * c * o13 + s * s * o33;
    i13 = s * c * (o11 - o33) + (c * c - s * s) * o13;
    i33 = s * s * o11 - 2.0 * s * c * o13 + c * c * o33;
  }
  // Rotation about z by the azimuth p = atan2(-DIR(2), DIR(1)).
  if (DIR(2) == 0.0) {
    i12 = 0.0;
    i23 = 0.0;
    // A member towards negative x has the azimuth 180 degrees (cos p = -1,
    // sin p = 0): only the x-z product changes sign.  Without this step the
    // two node orders of one member would give opposite XZ products.
    if (DIR(1) < 0.0) i13 = -i13;
    return;
  }
  const double p = std::atan2(-DIR(2), DIR(1));
  const double s = std::sin(p), c = std::cos(p);
  const double o11 = i11, o13 = i13, o22 = i22;
  i11 = c * c * o11 + s * s * o22;
  i12 = s * c * (o22 - o11);
  i22 = s * s * o11 + c * c * o22;
  i23 = -s * o13;
  i13 = c * o13;
}
