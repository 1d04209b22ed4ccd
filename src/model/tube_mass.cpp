#include "model/tube_mass.h"

#include <cmath>
#include <string>

#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/geocom.h"
#include "common/mascom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/utilities.h"
#include "numerics/gauss.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"

namespace tw::mass {

namespace {

Vec3 sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double norm(const Vec3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
/// A unit along A; a zero vector stays zero.
Vec3 unit(const Vec3& a) {
  const double l = norm(a);
  return l > 0.0 ? Vec3{a[0] / l, a[1] / l, a[2] / l} : a;
}

}  // namespace

TubeMass tube_mass(const Vec3& x1, const Vec3& x2, const TubeSection& sec, double rho, double rhow, double pi,
                   bool eccent, bool unnumbered, const TubeEnds& ends) {
  TubeMass tm;
  // 1. Node-to-node length less the end values, taken in single precision.
  const Vec3 d = sub(x2, x1);
  tm.lnods = norm(d);
  tm.e1 = double(float(sec.end1));
  tm.e2 = double(float(sec.end2));
  tm.lends = tm.lnods - tm.e1 - tm.e2;
  tm.lends_node = tm.lends;
  // 2. The end values belong to a numbered element only.
  if (unnumbered) tm.e1 = tm.e2 = 0.0;
  tm.end1 = x1;
  tm.end2 = x2;
  if (!eccent) {
    // 3. Endcuts that leave no positive length are neglected.
    if (tm.lends <= 0.0) {
      tm.overflow = true;
      tm.warn_e1 = tm.e1;
      tm.warn_e2 = tm.e2;
      tm.lends = tm.lnods;
      tm.e1 = tm.e2 = 0.0;
    }
  } else {
    // 4. Eccentric ends; the axial offset of end 2 counts with its sign reversed.
    tm.e1 = ends.a1;
    tm.e2 = -ends.a2;
    if (!ends.negligible) {
      if (tm.lends <= 0.0) {
        tm.overflow = true;
        tm.warn_e1 = tm.e1;
        tm.warn_e2 = tm.e2;
        tm.e1 = tm.e2 = 0.0;
      } else {
        tm.end1 = ends.end1;
        tm.end2 = ends.end2;
      }
      // 5. The effective length runs between the end points.
      tm.lends = norm(sub(tm.end2, tm.end1));
    } else if (tm.lends <= 0.0) {
      // No eccentricity applies, yet the end values of the geometry leave no
      // positive length: they are reported and neglected as above rather
      // than giving a negative mass or dropping the tube unseen.
      tm.overflow = true;
      tm.warn_e1 = double(float(sec.end1));
      tm.warn_e2 = double(float(sec.end2));
      tm.e1 = tm.e2 = 0.0;
      tm.lends = tm.lnods;
    }
  }
  // A tube without positive length (a zero-length member) adds nothing.
  if (!(tm.lends > 0.0) || (!eccent && tm.lnods == 0.0)) {
    tm.lends = std::fmax(tm.lends, 0.0);
    return tm;
  }

  // 6. Mass of the exact annulus; a closed tube displaces its outer volume,
  // a flooded one only its steel.
  const double dd = sec.d, t = sec.t;
  ElementMass& em = tm.em;
  em.mass = tm.lends * rho * (dd - t) * t * pi;
  tm.flooded = float(sec.flood) > 0.9f;
  if (!tm.flooded) {
    em.disp = pi * rhow * dd * dd / 4.0 * tm.lends;
  } else if (rho != 0.0) {
    em.disp = rhow * em.mass / rho;
  } else {
    // Density 0: the steel volume itself, not the mass over the density.
    em.disp = rhow * tm.lends * (dd - t) * t * pi;
  }

  // 7. Centre of the effective tube.
  Vec3 c;
  if (!eccent) {
    const double f = (tm.e1 + 0.5 * tm.lends) / tm.lnods;
    for (int k = 0; k < 3; ++k) c[k] = x1[k] + d[k] * f;
  } else {
    for (int k = 0; k < 3; ++k) c[k] = 0.5 * (tm.end1[k] + tm.end2[k]);
  }
  em.cog = c;
  em.cob = c;

  // 8. Own inertia in member axes, turned into global axes along d.
  const double di = dd - 2.0 * t;
  const double k = dd * dd + di * di;
  tm.ia = em.mass * k / 8.0;
  tm.it = em.mass * (tm.lends * tm.lends + 0.75 * k) / 12.0;
  double tens[6] = {tm.ia, 0.0, 0.0, tm.it, 0.0, tm.it};
  const double dir[3] = {d[0], d[1], d[2]};
  ROTINR(dir, tens);
  for (int i = 0; i < 6; ++i) em.own[i] = tens[i];

  // 9. Ends of the effective tube (under ECCENT the end points themselves).
  if (!eccent) {
    const Vec3 u = unit(d);
    for (int i = 0; i < 3; ++i) {
      tm.end1[i] = c[i] - 0.5 * tm.lends * u[i];
      tm.end2[i] = c[i] + 0.5 * tm.lends * u[i];
    }
  }
  return tm;
}

namespace {

using Mat3 = std::array<std::array<double, 3>, 3>;

Mat3 full(const Tensor6& t) { return {{{t[0], t[1], t[2]}, {t[1], t[3], t[4]}, {t[2], t[4], t[5]}}}; }
Tensor6 packed(const Mat3& m) { return {m[0][0], m[0][1], m[0][2], m[1][1], m[1][2], m[2][2]}; }

}  // namespace

BeamMass beam_mass(const Vec3& x1, const Vec3& x2, const Vec3& x3, const BeamSection& sec, double rho, double rhow) {
  BeamMass bm;
  const Vec3 d = sub(x2, x1);
  const double len = norm(d);
  bm.length = len;

  // Sums over the Gauss points of the volume and its moments in member axes
  // (x along the member from node 1, z along the section height).
  double v = 0.0, vx = 0.0, vz = 0.0, ixx = 0.0, ixz = 0.0, iyy = 0.0, izz = 0.0;
  double vd = 0.0, vdx = 0.0, vdz = 0.0;
  for (int ip = 1; ip <= 3; ++ip) {
    double xi = 0.0, xg = 0.0, w = 0.0;
    GAUSPT(3, ip, 0.5, xi, xg, w);  // xi: fraction of the length, w: weight on [-1, 1]
    const double a = sec.a1 + (sec.a2 - sec.a1) * xi;
    const double ad = sec.ad1 + (sec.ad2 - sec.ad1) * xi;
    const double h = sec.h1 + (sec.h2 - sec.h1) * xi;
    const double b = sec.b1 + (sec.b2 - sec.b1) * xi;
    const double x = len * xi;
    const double dv = 0.5 * len * a * w;
    const double dvd = 0.5 * len * ad * w;
    // Equivalent I-section of area a: flanges b x 1.5 t, web (h - 3 t) x t.
    double t = h / 3.0;
    const double bh = b + h / 3.0;
    if (bh * bh > 4.0 * a / 3.0) t = (bh - std::sqrt(bh * bh - 4.0 * a / 3.0)) / 2.0;
    const double tf = 1.5 * t;
    const double hw = h - 3.0 * t;
    const double i1 = 2.0 * b * tf * std::pow((h - tf) / 2.0, 2) + (2.0 * b * tf * tf * tf + t * hw * hw * hw) / 12.0;
    const double i2 = (2.0 * tf * b * b * b + hw * t * t * t) / 12.0;
    double r1 = i1, r2 = i2;
    if (a != 0.0) {
      r1 = i1 / a;
      r2 = i2 / a;
    }
    const double hh = 0.5 * h;
    v += dv;
    vx += x * dv;
    vz += -hh * dv;
    ixx += (r1 + hh * hh + r2) * dv;
    ixz += x * hh * dv;
    iyy += (hh * hh + x * x + r1) * dv;
    izz += (x * x + r2) * dv;
    vd += dvd;
    vdx += x * dvd;
    vdz += -hh * dvd;
  }

  // Member axes: e1 along the member, e3 along the section height.
  bm.e1 = unit(d);
  bm.e3 = unit(cross(bm.e1, sub(x3, x2)));
  bm.e2 = cross(bm.e3, bm.e1);
  const double rv = v > 0.0 ? 1.0 / v : 1.0;  // no mass area: no division by zero
  const double rvd = vd > 0.0 ? 1.0 / vd : 1.0;
  const Vec3 cl = {vx * rv, 0.0, vz * rv};
  const Vec3 bl = {vdx * rvd, 0.0, vdz * rvd};
  ElementMass& em = bm.em;
  for (int k = 0; k < 3; ++k) {
    em.cog[k] = x1[k] + cl[0] * bm.e1[k] + cl[2] * bm.e3[k];
    em.cob[k] = x1[k] + bl[0] * bm.e1[k] + bl[2] * bm.e3[k];
  }
  em.mass = rho * v;
  em.disp = rhow * vd;

  // Tensor about node 1 in member axes, moved to the centre of gravity
  // (minus V [c][c]^T), times the density, turned into global axes.
  Tensor6 t0 = {ixx, 0.0, ixz, iyy, 0.0, izz};
  const Tensor6 cc = point_inertia(v, cl);
  for (int i = 0; i < 6; ++i) bm.local[i] = rho * (t0[i] - cc[i]);
  const Mat3 tl = full(bm.local);
  const Mat3 r = {{{bm.e1[0], bm.e2[0], bm.e3[0]}, {bm.e1[1], bm.e2[1], bm.e3[1]}, {bm.e1[2], bm.e2[2], bm.e3[2]}}};
  Mat3 g{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) s += r[i][k] * tl[k][l] * r[j][l];
      g[i][j] = s;
    }
  em.own = packed(g);
  return bm;
}

}  // namespace tw::mass

// ---------------------------------------------------------------------------
namespace tw::mass {

TubeEnds eccentric_ends(int n1, int n2, int iuser, int iend) {
  TubeEnds ends;
  int iflag = 0;
  const int ie2 = iend == 0 ? 2 : iend;
  const int ie1 = 3 - ie2;
  double ex1 = 0, ey1 = 0, ez1 = 0, ex2 = 0, ey2 = 0, ez2 = 0;
  ELMEND(n1, n2, ie1, ie2, iuser, iflag, ex1, ey1, ez1, ex2, ey2, ez2);
  ends.end1 = {ex1, ey1, ez1};
  ends.end2 = {ex2, ey2, ez2};
  ends.a1 = FEMLUK.ECCPR1;
  ends.a2 = FEMLUK.ECCPR2;
  // No eccentricity entry, or one whose vectors are below the tolerance
  // (the node points come back with no projection).
  ends.negligible = iflag == 1 || (ends.a1 == 0.0 && ends.a2 == 0.0 && ends.end1 == node_point(n1) &&
                                   ends.end2 == node_point(n2));
  return ends;
}

}  // namespace tw::mass

// ---------------------------------------------------------------------------
// MVTUBE and PPBEAM: one element of the model tables.

namespace {

using tw::mass::Vec3;

/// A line of the message log (a carriage-control file: a blank goes first).
void log_line(const std::string& text) { tw::units::write_line(UNITCOM.NLOG, " " + text); }

/// The heading of the endcut (or eccentricity) warning table, once per run.
void log_table_heading(bool eccent) {
  int32_t& done = eccent ? MASCOM.LOGECC : MASCOM.LOGCUT;
  if (done != 0) return;
  done = 1;
  const std::string equals(53, '='), dashes(53, '-');
  if (!eccent) {
    log_line(" **** WARNINGS - ENDCUT:");
    log_line("      Endcut lengths exceed element length. Endcut neglected");
    log_line(equals);
    log_line("            |---             Lengths             ---|");
    log_line(" Element    Element    Endcut1    Endcut2   CutLength");
  } else {
    log_line(" **** WARNINGS - ECCENTRICITIES OF TUBE ELEMENTS:");
    log_line("      Negative end-to-end lengths. Eccentricities neglected.");
    log_line("      Lends = Lnods - Ecc1 + Ecc2");
    log_line("      Lends = End-to-end length");
    log_line("      Lnods = Node-to-node length");
    log_line("      Ecc1 = Axial offset of end1 along + x-axis");
    log_line("      Ecc2 = Axial offset of end2 along + x-axis.");
    log_line(equals);
    log_line("            |---             Lengths             ---|");
    log_line(" Element     Lnods      Ecc1       Ecc2       Lends");
  }
  log_line(dashes);
}

/// End values that leave no positive length (the mass summary's form).
void report_overflow(int iuser, int igeo, const tw::mass::TubeMass& tm, bool eccent) {
  tw::mass::report_end_values(iuser, tm.lnods, GEOCOM.GEOPAR(igeo, 4), GEOCOM.GEOPAR(igeo, 5), tm.lends_node,
                              tm.warn_e1, tm.warn_e2, eccent);
}

}  // namespace

void tw::mass::report_end_values(int iuser, double lnods, double row_e1, double row_e2, double length,
                                 double warn_e1, double warn_e2, bool eccent) {
  log_table_heading(eccent);
  log_line(tw::fmt::line("(I8,3F11.4,F12.4)", {iuser, lnods, row_e1, row_e2, length}));
  const int nprt = UNITCOM.NPRT;
  if (!eccent) {
    tw::fmt::print(nprt, "(A,I8,1X,A)",
                   {"**** WARNING - ENDCUTS FOR ELEMENT", iuser, "EXCEEDS ELEMENT LENGTH. - ENDCUTS NEGLECTED."});
    tw::fmt::print(nprt, "(A,F11.4,A,F11.4,A,F11.4)",
                   {" LENGTHS: ELEMENT =", lnods, ", ENDCUT 1 =", warn_e1, " , ENDCUT 2 =", warn_e2});
  } else {
    tw::fmt::print(nprt, "(A,I8,1X,A)",
                   {"**** WARNING - ECCENTRICITIES FOR ELEMENT", iuser, "EXCEEDS ELEMENT LENGTH. AND ARE NEGLECTED."});
    tw::fmt::print(nprt, "(A,F11.4,A,F11.4,A,F11.4)",
                   {" LENGTHS: ELEMENT =", lnods, ", ECCENT1 =", warn_e1, " , ECCENT2 =", warn_e2});
  }
  WRNCOM.NWARN += 1;
}

void MVTUBE(int& IEL) {
  const int n1 = ELMCOM.ELMTOP(1, IEL), n2 = ELMCOM.ELMTOP(2, IEL);
  const int imat = ELMCOM.ELMTOP(4, IEL), igeo = ELMCOM.ELMTOP(5, IEL);
  const Vec3 x1 = tw::mass::node_point(n1), x2 = tw::mass::node_point(n2);
  tw::mass::TubeSection sec;
  sec.d = GEOCOM.GEOPAR(igeo, 1);
  sec.t = GEOCOM.GEOPAR(igeo, 2);
  sec.flood = GEOCOM.GEOPAR(igeo, 3);
  sec.end1 = GEOCOM.GEOPAR(igeo, 4);
  sec.end2 = GEOCOM.GEOPAR(igeo, 5);
  sec.cd = GEOCOM.GEOPAR(igeo, 6);
  sec.ca = GEOCOM.GEOPAR(igeo, 7);

  // The element joining the two nodes (the last one of the model) decides
  // whether the end values apply and which eccentricities belong to the ends.
  int jel = 0, iuser = 0, jgeo = 0, iori = 0, iend = 0;
  FNDELM(n1, n2, STSCOM.NELSTR(4), jel, iuser, jgeo, iori, iend);
  const bool eccent = (RUNCOM.ECCENT & 1) != 0;
  tw::mass::TubeEnds ends;
  if (eccent) ends = tw::mass::eccentric_ends(n1, n2, iuser, iend);
  const tw::mass::TubeMass tm =
      tw::mass::tube_mass(x1, x2, sec, MATCOM.MATVAL(imat), PHYCOM.RHOW, PHYCOM.PI, eccent, iuser == 0, ends);
  if (tm.overflow) {
    report_overflow(ELMCOM.ELMNUM(IEL), igeo, tm, eccent);
    // Every element of this geometry loses its end values from now on.
    GEOCOM.GEOPAR(igeo, 4) = 0.0;
    GEOCOM.GEOPAR(igeo, 5) = 0.0;
  }
  tw::mass::add_to_sums(ELT_TUBE, tm.em);

  MASCOM.DETSEC(1) = sec.d;
  MASCOM.DETSEC(2) = sec.t;
  MASCOM.DETSEC(3) = sec.flood;
  MASCOM.DETLEN(1) = tm.e1;
  MASCOM.DETLEN(2) = tm.e2;
  MASCOM.DETLEN(3) = tm.lends;
  MASCOM.DETMAS = tm.em.mass;
  MASCOM.DETDIS = tm.em.disp;
  MASCOM.DETINR(1) = tm.ia;
  MASCOM.DETINR(2) = tm.it;
  MASCOM.DETINR(3) = tm.it;
  MASCOM.DETCD = sec.cd;
  MASCOM.DETCA = sec.ca;
  tw::mass::set_detail_point(1, tm.end1);
  tw::mass::set_detail_point(2, tm.end2);
}

void PPBEAM(int& IEL) {
  Vec3 x[3];
  for (int k = 0; k < 3; ++k) NODEPN(ELMCOM.ELMTOP(k + 1, IEL), 0, x[k][0], x[k][1], x[k][2]);
  const int imat = ELMCOM.ELMTOP(4, IEL), igeo = ELMCOM.ELMTOP(5, IEL);
  tw::mass::BeamSection sec;
  sec.a1 = GEOCOM.GEOPAR(igeo, 1);
  sec.a2 = GEOCOM.GEOPAR(igeo, 2);
  sec.ad1 = GEOCOM.GEOPAR(igeo, 3);
  sec.ad2 = GEOCOM.GEOPAR(igeo, 4);
  sec.h1 = GEOCOM.GEOPAR(igeo, 5);
  sec.h2 = GEOCOM.GEOPAR(igeo, 6);
  sec.b1 = GEOCOM.GEOXTR(1, igeo);
  sec.b2 = GEOCOM.GEOXTR(2, igeo);
  const tw::mass::BeamMass bm = tw::mass::beam_mass(x[0], x[1], x[2], sec, MATCOM.MATVAL(imat), PHYCOM.RHOW);
  tw::mass::add_to_sums(ELT_TUBE, bm.em);

  const int level = tw::trace_level("PPBEAM  ");
  if (level >= 2) {
    const int ntrc = UNITCOM.NTRC;
    tw::fmt::print(ntrc, "(A,I8,A,1PE14.6,A,E14.6,A,E14.6)",
                   {" PPBEAM  ELEMENT", IEL, "  LENGTH", bm.length, "  MASS", bm.em.mass, "  DISPL", bm.em.disp});
    tw::fmt::print(ntrc, "(A,1P3E14.6)", {" COG    ", bm.em.cog[0], bm.em.cog[1], bm.em.cog[2]});
    tw::fmt::print(ntrc, "(A,1P3E14.6)", {" COB    ", bm.em.cob[0], bm.em.cob[1], bm.em.cob[2]});
    if (level >= 3) {
      tw::fmt::print(ntrc, "(A,1P3E14.6)", {" E1     ", bm.e1[0], bm.e1[1], bm.e1[2]});
      tw::fmt::print(ntrc, "(A,1P3E14.6)", {" E3     ", bm.e3[0], bm.e3[1], bm.e3[2]});
      tw::fmt::print(ntrc, "(A,1P6E14.6)",
                     {" LOCAL  ", bm.local[0], bm.local[1], bm.local[2], bm.local[3], bm.local[4], bm.local[5]});
      tw::fmt::print(ntrc, "(A,1P6E14.6)",
                     {" GLOBAL ", bm.em.own[0], bm.em.own[1], bm.em.own[2], bm.em.own[3], bm.em.own[4], bm.em.own[5]});
    }
  }

  MASCOM.DETSEC(1) = 0.5 * (sec.a1 + sec.a2);
  MASCOM.DETSEC(2) = 0.5 * (sec.ad1 + sec.ad2);
  MASCOM.DETLEN(1) = 0.5 * (sec.h1 + sec.h2);
  MASCOM.DETLEN(2) = 0.5 * (sec.b1 + sec.b2);
  MASCOM.DETLEN(3) = bm.length;
  MASCOM.DETMAS = bm.em.mass;
  MASCOM.DETDIS = bm.em.disp;
  MASCOM.DETINR(1) = bm.local[0];
  MASCOM.DETINR(2) = bm.local[3];
  MASCOM.DETINR(3) = bm.local[5];
  MASCOM.DETCD = 0.0;
  MASCOM.DETCA = 0.0;
  for (int k = 0; k < 3; ++k) tw::mass::set_detail_point(k + 1, x[k]);
}
