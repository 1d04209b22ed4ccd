// One line at a time: the force, stiffness and energy of a constant force, a
// winch cable, a linear or polynomial line and a sea-bed hard point, and the
// 6 x 6 stiffness blocks a line gives the structure it holds.
#include <cmath>

#include "launch/crane.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace tw::crane {
namespace {

// A friction coefficient below this (single precision) makes a hard point frictionless.
const double kFrictionless = double(0.01f);
// Share of the critical damping sqrt(M k) that damps a hard point in a launch.
constexpr double kDampShare = 0.25;

double length3(const double v[3]) {
  double len = 0.0;
  VECLEN(v, len, 3);
  return len;
}

/// F1 = T along X1 -> X2 with the axes of F1: a stretched line of length LEN.
void pull_toward(LineForce& lf, double t, const double d[3], double len) {
  double u[3] = {d[0], d[1], d[2]};
  VECUNI(u);
  VECSCT(t, u, lf.f1, 3);
  lf.tension = t;
  lf.kt = len > 0.0 ? t / len : 0.0;
  DIRCOS(lf.f1, lf.axes);
  lf.acts = true;
}

}  // namespace

LineForce line_force(int kind, double value, double l0, const double x1[3], const double x2[3],
                     const double dir[3], const double poly[5]) {
  LineForce lf;
  if (kind == 1) {
    // A fixed force along a fixed direction, whatever the structure does.
    double u[3] = {dir[0], dir[1], dir[2]};
    VECUNI(u);
    VECSCT(value, u, lf.f1, 3);
    lf.tension = value;
    lf.far_load = false;
    MATUNI(lf.axes, 3);
    lf.acts = true;
    return lf;
  }
  double d[3];
  VECSUB(d, x2, x1, 3);
  const double len = length3(d);
  const double e = len - l0;
  if (e <= 0.0) return lf;  // slack (a winch cable too: no pull before it is taut)
  lf.extension = e;
  switch (kind) {
    case 2:
      pull_toward(lf, value, d, len);
      break;
    case 3:
      pull_toward(lf, value * e, d, len);
      lf.ka = value;
      lf.energy = 0.5 * lf.tension * e;
      break;
    case 5: {
      // T(e) and its slope by Horner's rule.
      double t = 0.0, dt = 0.0;
      for (int j = 4; j >= 0; --j) {
        dt = dt * e + (j + 1) * poly[j];
        t = t * e + poly[j];
      }
      t = t * e;
      pull_toward(lf, t, d, len);
      lf.ka = dt;
      break;
    }
    default:
      lf.extension = 0.0;  // no such kind: the line gives nothing
      break;
  }
  return lf;
}

HardPointOut hard_point(const HardPointIn& in, double point[3]) {
  HardPointOut out;
  LineForce& lf = out.line;
  // 1. Undefined (z not below 0): defined once the node reaches the sea bed.
  if (!(point[2] < 0.0)) {
    if (in.x1[2] > -in.depth) return out;
    point[0] = in.x1[0];
    point[1] = in.x1[1];
    point[2] = -in.depth;
    out.contacted = true;
  }
  // 2. A spring of no unstretched length from the node to its point.  At the
  // point itself the direction is zero and so is the force.
  double d[3];
  VECSUB(d, point, in.x1, 3);
  const double ext = length3(d);
  lf.extension = ext;
  lf.tension = in.hstiff * ext;
  lf.energy = 0.5 * lf.tension * ext;
  VECUNI(d);
  VECSCT(lf.tension, d, lf.f1, 3);

  // 3. Pulled up beyond the pull-out force: the point is given up.
  if (lf.f1[2] <= -std::fabs(in.pforce)) {
    point[0] = point[1] = point[2] = 0.0;
    lf.f1[0] = lf.f1[1] = lf.f1[2] = 0.0;
    out.pulled_out = true;
    return out;
  }

  // 4. Static friction, dynamic above the speed limit in a launch.
  out.amu = in.smu;
  if (in.launch) {
    out.speed = std::sqrt(in.vel[0] * in.vel[0] + in.vel[1] * in.vel[1]);
    if (out.speed > std::fabs(in.stavel)) out.amu = in.dmu;
  }
  // 5. Friction limits the horizontal force.
  out.frifor = std::fabs(lf.f1[2]) * out.amu;
  out.horfor = std::sqrt(lf.f1[0] * lf.f1[0] + lf.f1[1] * lf.f1[1]);
  lf.ka = in.hstiff;
  lf.kt = in.hstiff;
  if (out.frifor < out.horfor) {
    out.sliding = true;
    if (!in.launch) {
      // Float: the point follows the node, no horizontal force is held.
      point[0] = in.x1[0];
      point[1] = in.x1[1];
      lf.f1[0] = lf.f1[1] = 0.0;
    } else if (in.predictor) {
      // Launch predictor: the force is cut to the friction, the point moved to
      // where the spring gives just that; the corrector keeps both.
      const double s = out.frifor / out.horfor;
      lf.f1[0] *= s;
      lf.f1[1] *= s;
      const double c = in.hstiff > 0.0 ? 1.0 / in.hstiff : 0.0;
      point[0] = in.x1[0] + c * lf.f1[0];
      point[1] = in.x1[1] + c * lf.f1[1];
    }
  }
  // 6. Frictionless: no horizontal force or stiffness.
  if (out.amu < kFrictionless) {
    point[0] = in.x1[0];
    point[1] = in.x1[1];
    lf.f1[0] = lf.f1[1] = 0.0;
    lf.kt = 0.0;
  }
  DIRCOS(lf.f1, lf.axes);
  // 7. Launch: a quarter of the critical damping of the structure on the spring.
  if (in.launch) {
    const double mk = in.mass * in.hstiff;
    const double c = mk > 0.0 ? kDampShare * std::sqrt(mk) : 0.0;
    VECAXP(-c, lf.f1, in.vel, 3);
  }
  lf.acts = true;
  return out;
}

void line_stiffness(const LineForce& lf, double k[9]) {
  const double diag[9] = {lf.ka, 0.0, 0.0, 0.0, lf.kt, 0.0, 0.0, 0.0, lf.kt};
  double at[9], da[9];
  MATTRP(at, lf.axes, 3);
  MATMUL(diag, lf.axes, da, 3);
  MATMUL(at, da, k, 3);
}

void load_rotation_term(const double f[3], const double r[3], double t[9]) {
  // VECSKW gives S(v) = -[v]x, so -[F]x[r]x = -S(F) S(r).
  double sf[9], sr[9];
  VECSKW(f, sf);
  VECSKW(r, sr);
  MATMUL(sf, sr, t, 3);
  VECSCL(-1.0, t, 9);
}

void add_line_blocks(double s[36], const double k[9], const double r[3], const double f[3], bool load_term) {
  // With S = VECSKW(r) = -[r]x: -K[r]x = K S, [r]x K = -S K, -[r]x K [r]x = -S K S.
  double sr[9], b12[9], b21[9], b22[9];
  VECSKW(r, sr);
  MATMUL(k, sr, b12, 3);
  MATMUL(sr, k, b21, 3);
  VECSCL(-1.0, b21, 9);
  MATMUL(b21, sr, b22, 3);
  if (load_term) {
    double t[9];
    load_rotation_term(f, r, t);
    VECINC(b22, t, 9);
  }
  ADBLK3(s, k, 1, 1);
  ADBLK3(s, b12, 1, 2);
  ADBLK3(s, b21, 2, 1);
  ADBLK3(s, b22, 2, 2);
}

}  // namespace tw::crane
