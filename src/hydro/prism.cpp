// Buoyancy of a prism element.
#include "hydro/prism.h"

#include <cmath>
#include <string_view>

#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/geocom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "hydro/element_loads.h"
#include "hydro/element_trace.h"
#include "hydro/element_work.h"
#include "hydro/panel_toolkit.h"
#include "main/utilities.h"
#include "numerics/gauss.h"
#include "numerics/node_transforms.h"
#include "numerics/vecmat.h"

namespace tw::hydro {

namespace {

Vec3 sub(const Vec3& p, const Vec3& q) { return {p[0] - q[0], p[1] - q[1], p[2] - q[2]}; }
Vec3 cross(const Vec3& p, const Vec3& q) {
  Vec3 c;
  VECCRS(p.data(), q.data(), c.data());
  return c;
}
Vec3 unit(Vec3 v) {
  VECUNI(v.data());
  return v;
}

// Area and centroid of a component-major triangle, by way of its
// vertex-major copy.
void area_centroid(const double* cm, double& area, Vec3& c) {
  double vm[9];
  for (int v = 0; v < 3; ++v)
    for (int k = 0; k < 3; ++k) vm[3 * v + k] = cm[v + 3 * k];
  TRIARC(vm, area, c.data());
}

}  // namespace

PrismBuoyancy prism_buoyancy(const Vec3& q1, const Vec3& q2, const Vec3& q3, double len) {
  PrismBuoyancy r;
  const Vec3 q[3] = {q1, q2, q3};
  const Vec3 e31 = sub(q3, q1);
  r.n = unit(cross(e31, sub(q2, q1)));
  r.a = unit(e31);
  r.b = unit(cross(r.n, r.a));
  {
    const double face[9] = {q1[0], q1[1], q1[2], q2[0], q2[1], q2[2], q3[0], q3[1], q3[2]};
    TRIARC(face, r.a0, r.c0.data());
  }

  // Interval bounds: 0, the corners' crossings of z = 0 strictly inside
  // (0, L) in ascending order, L; one interval when the axis is level.
  r.bounds.push_back(0.0);
  if (std::fabs(r.n[2]) >= kPanelZeroTol) {
    double cross_at[3];
    int ncross = 0;
    for (const Vec3& qk : q) {
      const double t = -qk[2] / r.n[2];
      if (t > 0.0 && t < len) cross_at[ncross++] = t;
    }
    SRTASC(cross_at, ncross);
    for (int k = 0; k < ncross; ++k) r.bounds.push_back(cross_at[k]);
  }
  r.bounds.push_back(len);

  double vol = 0.0;
  Vec3 mom{};
  const int nint = int(r.bounds.size()) - 1;
  for (int i = 0; i < nint; ++i) {
    const double h = 0.5 * (r.bounds[i + 1] - r.bounds[i]);
    for (int ig = 1; ig <= 3; ++ig) {
      double x = 0, xi = 0, w = 0;
      GAUSPT(3, ig, h, x, xi, w);
      PrismSection s;
      s.interval = i + 1;
      s.point = ig;
      s.t = r.bounds[i] + x;
      s.weight = w;
      // The section in component-major form, cut at z = 0.
      double sec[9], z[3], cut[9];
      for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 3; ++c) {
          s.corner[k][c] = q[k][c] + s.t * r.n[c];
          sec[k + 3 * c] = s.corner[k][c];
        }
        z[k] = s.corner[k][2];
      }
      int lone = 0;
      TRICUT(sec, z, kPanelZeroTol, cut, lone);
      const double* wet = cut;
      if (lone == 0) {
        s.istat = z[0] <= 0.0 ? tw::elem::kSubmerged : tw::elem::kDry;
        wet = sec;
      } else {
        s.istat = z[lone - 1] < 0.0 ? lone : lone + 3;
      }
      r.istat = s.istat;
      if (s.istat != tw::elem::kDry) {
        Vec3 cs;
        area_centroid(wet, s.area_cut, cs);
        for (int c = 0; c < 3; ++c) cs[c] -= r.c0[c];
        const double wh = w * h;
        if (s.istat >= 4 && s.istat <= 6) {
          // The wet part is the section minus the small dry triangle.
          s.area_wet = r.a0 - s.area_cut;
          for (int c = 0; c < 3; ++c) mom[c] += wh * (r.a0 * s.t * r.n[c] - s.area_cut * cs[c]);
        } else {
          s.area_wet = s.area_cut;
          for (int c = 0; c < 3; ++c) mom[c] += wh * s.area_cut * cs[c];
        }
        vol += wh * s.area_wet;
      }
      r.sections.push_back(s);
    }
  }
  r.vol = vol;
  r.centre = r.c0;
  if (vol > 0.0)
    for (int c = 0; c < 3; ++c) r.centre[c] += mom[c] / vol;
  return r;
}

}  // namespace tw::hydro

namespace {

// Labelled values as the element traces print them: reals 1PE15.7, six
// on the label's line or, for more, six to a line below it; integers I8.
void trace_reals(std::string_view label, const double* v, int n) { tw::elem::trace_reals(label, v, n); }
void trace_int(std::string_view label, int i) { tw::elem::trace_ints(label, {i}); }

void trace_prism(int is, int iel, const tw::hydro::PrismBuoyancy& r) {
  tw::elem::trace_ints(" *HLPRIS  * NSI IEL", {is, iel});
  trace_int(" NCS   ", int(r.bounds.size()) - 1);
  trace_reals(" DINTER", r.bounds.data(), int(r.bounds.size()));
  for (const auto& s : r.sections) {
    trace_int(" SECTION NUMBER", s.interval);
    trace_int(" GAUSS POINT", s.point);
    trace_reals(" GAUSSW", &s.weight, 1);
    double corners[9];
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c) corners[3 * k + c] = s.corner[k][c];
    trace_reals(" X SECT", corners, 9);
    trace_reals(" AREAT ", &s.area_cut, 1);
    trace_reals(" A     ", &s.area_wet, 1);
  }
  trace_reals(" VOL   ", &r.vol, 1);
  trace_reals(" VOLXYZ", r.centre.data(), 3);
}

}  // namespace

void HLPRIS(int IS, int IEL, int& ISTAT, double& /*ZMAX*/, double& /*ZMIN*/) {
  const int level = tw::trace_level("HLPRIS  ");
  tw::elem::clear_element_loads();
  // A prism has no wave surface and no kinematics routine: the fields the
  // diagnostics print beside its loads are its own, not the last element's.
  ELMWRK.XN.fill(0.0);
  ELMWRK.WMASS = 0.0;
  ELMWRK.ETAC = 0.0;
  ELMWRK.RCG.fill(0.0);
  ELMWRK.VEL1.fill(0.0);
  ELMWRK.VEL2.fill(0.0);
  ELMWRK.ACCL.fill(0.0);

  tw::hydro::Vec3 q[3];
  for (int k = 1; k <= 3; ++k) {
    double x = 0, y = 0, z = 0;
    NODEPN(ELMCOM.ELMTOP(k, IEL), IS, x, y, z);
    q[k - 1] = {x, y, z};
    ELMWRK.XN(3 * k - 2) = x;
    ELMWRK.XN(3 * k - 1) = y;
    ELMWRK.XN(3 * k) = z;
  }
  const double len = GEOCOM.GEOPAR(ELMCOM.ELMTOP(5, IEL), 1);
  const auto r = tw::hydro::prism_buoyancy(q[0], q[1], q[2], len);
  ISTAT = r.istat;

  // Buoyancy at the centre of buoyancy: global about the structure's
  // position, and in the prism's axes (rows n, a, b) about Q1.
  const double force[3] = {0.0, 0.0, PHYCOM.RHOW * PHYCOM.GRAV * r.vol * STSCOM.HYDFAC(IS)};
  double arm[3], m[3];
  for (int c = 1; c <= 3; ++c) arm[c - 1] = r.centre[c - 1] - STSCOM.STSPOS(c, IS);
  VECCRS(arm, force, m);
  auto hstg = ELMWRK.HSTG();
  auto hstl = ELMWRK.HSTL();
  for (int c = 1; c <= 3; ++c) {
    hstg(c) = force[c - 1];
    hstg(c + 3) = m[c - 1];
  }
  VECINC(FRCCOM.HSTF, hstg, 6);
  for (int c = 0; c < 3; ++c) arm[c] = r.centre[c] - q[0][c];
  VECCRS(arm, force, m);
  const tw::hydro::Vec3* rows[3] = {&r.n, &r.a, &r.b};
  for (int k = 1; k <= 3; ++k) {
    const auto& e = *rows[k - 1];
    hstl(k) = e[0] * force[0] + e[1] * force[1] + e[2] * force[2];
    hstl(k + 3) = e[0] * m[0] + e[1] * m[1] + e[2] * m[2];
  }

  if (level >= 2) {
    trace_prism(IS, IEL, r);
    trace_reals(" HSTL  ", hstl.data(), 6);
    trace_reals(" HSTG  ", hstg.data(), 6);
    trace_reals(" HSTF  ", FRCCOM.HSTF.data(), 6);
  }
}
