// The rocker model: CALCRP and the segment builders CRTUBE and CRBEAM.
#include "launch/rocker_model.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lgecom.h"
#include "common/mascom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/rokcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "model/tube_mass.h"

namespace tw::rocker {

ArmMass arm_from_sums(double m, double vol, const Vec3& afm, const Tensor6& asm_origin) {
  ArmMass a;
  for (int k = 0; k < 3; ++k) a.cog[static_cast<std::size_t>(k)] = afm[static_cast<std::size_t>(k)] / vol;
  const double s = m / vol;
  for (int k = 0; k < 6; ++k) a.inertia[static_cast<std::size_t>(k)] = asm_origin[static_cast<std::size_t>(k)] * s;
  const double cx = a.cog[0], cy = a.cog[1], cz = a.cog[2];
  // Parallel axes, products kept negative.
  a.inertia[0] -= m * (cy * cy + cz * cz);
  a.inertia[3] -= m * (cz * cz + cx * cx);
  a.inertia[5] -= m * (cx * cx + cy * cy);
  a.inertia[1] += m * cx * cy;
  a.inertia[2] += m * cx * cz;
  a.inertia[4] += m * cy * cz;
  return a;
}

ArmMass uniform_bar(double m, double length, const Vec3& cog) {
  ArmMass a;
  a.cog = cog;
  a.inertia[3] = m * length * length / 12.0;
  a.inertia[5] = a.inertia[3];
  return a;
}

namespace {
/// Index of (i, j) in a column-major 6 x 6 matrix (one-based i, j).
constexpr std::size_t at(int i, int j) { return static_cast<std::size_t>(i - 1 + 6 * (j - 1)); }

/// The packed tensor into the rotational block of a 6 x 6 matrix (added).
void add_rotational(Mat6& k, const Tensor6& t) {
  const double full[3][3] = {{t[0], t[1], t[2]}, {t[1], t[3], t[4]}, {t[2], t[4], t[5]}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) k[at(i + 4, j + 4)] += full[i][j];
}

/// m S(c) S(c)^T = m (|c|^2 I - c c^T): a point mass's inertia about the origin.
Tensor6 point_term(double m, const Vec3& c) {
  const double cx = c[0], cy = c[1], cz = c[2];
  return {m * (cy * cy + cz * cz), -m * cx * cy, -m * cx * cz, m * (cz * cz + cx * cx), -m * cy * cz,
          m * (cx * cx + cy * cy)};
}
}  // namespace

Mat6 mass_matrix(double m, const Tensor6& inertia) {
  Mat6 k{};
  for (int i = 1; i <= 3; ++i) k[at(i, i)] = m;
  add_rotational(k, inertia);
  return k;
}

SystemMass system_mass(const std::vector<double>& m, const std::vector<Vec3>& c, const std::vector<Mat6>& k) {
  SystemMass s;
  const std::size_t n = std::min({m.size(), c.size(), k.size()});
  double total = 0.0;
  for (std::size_t i = 0; i < n; ++i) total += m[i];
  for (std::size_t i = 0; i < n; ++i)
    for (int d = 0; d < 3; ++d) {
      // Without mass the centre is the mean of the arm centres, not 0/0.
      const double w = total != 0.0 ? m[i] / total : 1.0 / static_cast<double>(n);
      s.cog[static_cast<std::size_t>(d)] += w * c[i][static_cast<std::size_t>(d)];
    }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t e = 0; e < 36; ++e) s.matrix[e] += k[i][e];
    add_rotational(s.matrix, point_term(m[i], c[i]));
  }
  Tensor6 about = point_term(total, s.cog);
  for (double& v : about) v = -v;
  add_rotational(s.matrix, about);
  return s;
}

}  // namespace tw::rocker

namespace {

using tw::rocker::Vec3;

constexpr int kMaxNod = SizCom::MAXNOD, kMaxEle = SizCom::MAXELE, kMaxMat = SizCom::MAXMAT,
              kMaxGeo = SizCom::MAXGEO;

void trace_line(std::string_view text) { tw::trace::line(text); }
void trace_reals(std::string_view label, const double* v, int n) { tw::trace::reals(label, v, n); }
void trace_int(std::string_view label, int v) { tw::trace::integer(label, v); }

/// Side offset of arm IROK in the segment builders: half a track width to
/// each side when there are two arms, none for a single arm.
double segment_offset(int irok) {
  if (ROKCOM.NRKMAS < 2) return 0.0;
  return irok == 1 ? 0.5 * LGECOM.TRKWID : -0.5 * LGECOM.TRKWID;
}

/// Model coordinates of the track-axis point P: BTORG and the barge's
/// reference point added component by component.
Vec3 placed(const Vec3& p) {
  Vec3 g;
  for (int i = 1; i <= 3; ++i)
    g[static_cast<std::size_t>(i - 1)] = p[static_cast<std::size_t>(i - 1)] + LGECOM.BTORG(i) + STSCOM.STSREF(i, 2);
  return g;
}

void set_node(int n, const Vec3& p) {
  NODCOM.NODNUM(n) = 0;
  NODCOM.NODX(n) = p[0];
  NODCOM.NODY(n) = p[1];
  NODCOM.NODZ(n) = p[2];
}

void set_element(int n1, int n2, int n3, int type) {
  ELMCOM.ELMTOP(1, kMaxEle) = n1;
  ELMCOM.ELMTOP(2, kMaxEle) = n2;
  ELMCOM.ELMTOP(3, kMaxEle) = n3;
  ELMCOM.ELMTOP(4, kMaxEle) = kMaxMat;
  ELMCOM.ELMTOP(5, kMaxEle) = kMaxGeo;
  ELMCOM.ELMTOP(6, kMaxEle) = type;
  ELMCOM.ELMNUM(kMaxEle) = 0;
  ELMCOM.ELMREF(kMaxEle) = 0;
  for (int k = 1; k <= 5; ++k) ELMCOM.ELMAUX(k, kMaxEle) = 0;
  MATCOM.MATNUM(kMaxMat) = 0;
  GEOCOM.GEONUM(kMaxGeo) = 0;
  GEOCOM.GEOTYP(kMaxGeo) = type;
}

/// The rows a builder wrote: its nodes, the material, the geometry and the element.
void trace_rows(std::string_view name, int first_node) {
  trace_line(" *" + std::string(name) + "*");
  for (int n = first_node; n <= kMaxNod; ++n) {
    const double p[3] = {NODCOM.NODX(n), NODCOM.NODY(n), NODCOM.NODZ(n)};
    trace_reals(" NODE  ", p, 3);
  }
  trace_reals(" MATE  ", &MATCOM.MATVAL(kMaxMat), 1);
  double g[9];
  for (int k = 1; k <= 7; ++k) g[k - 1] = GEOCOM.GEOPAR(kMaxGeo, k);
  g[7] = GEOCOM.GEOXTR(1, kMaxGeo);
  g[8] = GEOCOM.GEOXTR(2, kMaxGeo);
  trace_reals(" GEOM  ", g, 9);
  tw::fmt::print(UNITCOM.NTRC, "(A,6I8)",
                 {" ELEM  ", ELMCOM.ELMTOP(1, kMaxEle), ELMCOM.ELMTOP(2, kMaxEle), ELMCOM.ELMTOP(3, kMaxEle),
                  ELMCOM.ELMTOP(4, kMaxEle), ELMCOM.ELMTOP(5, kMaxEle), ELMCOM.ELMTOP(6, kMaxEle)});
}

}  // namespace

void CRTUBE(int& IROK, int& ISEG, int& IEL) {
  IEL = 0;
  // The tube form is a checking aid: only while CRTUBE itself is traced at level 2 or more.
  const int level = tw::trace_level("CRTUBE  ");
  if (optflg(OPT_TRCE) == 0 || tw::trace_row("CRTUBE  ") == 0 || level < 2 || ROKCOM.NRKMAS <= 0) return;
  const int i = IROK, j = ISEG;
  const double y0 = segment_offset(i);
  const double d = ROKCOM.rkpt(3, j, i);
  set_node(kMaxNod - 1, placed({ROKCOM.rkpt(1, j, i), y0, -0.5 * d}));
  set_node(kMaxNod, placed({ROKCOM.rkpt(1, j + 1, i), y0, -0.5 * d}));
  MATCOM.MATVAL(kMaxMat) = ROKCOM.rkpt(2, j, i);
  const double geo[7] = {d, ROKCOM.rkpt(4, j, i), 0.0, 0.0, 0.0, ROKCOM.rkpt(6, j, i), ROKCOM.rkpt(7, j, i)};
  for (int k = 1; k <= 7; ++k) GEOCOM.GEOPAR(kMaxGeo, k) = geo[k - 1];
  GEOCOM.GEOXTR(1, kMaxGeo) = GEOCOM.GEOXTR(2, kMaxGeo) = 0.0;
  set_element(kMaxNod - 1, kMaxNod, kMaxNod, ELT_TUBE);
  IEL = kMaxEle;
  if (level >= 3) trace_rows("CRTUBE  ", kMaxNod - 1);
}

void CRBEAM(int& IROK, int& ISEG, int& IEL) {
  IEL = 0;
  if (ROKCOM.NRKMAS <= 0) return;
  const int i = IROK, j = ISEG;
  const double y0 = segment_offset(i);
  const Vec3 p1 = placed({ROKCOM.rkpt(1, j, i), y0, 0.0});
  const Vec3 p2 = placed({ROKCOM.rkpt(1, j + 1, i), y0, 0.0});
  set_node(kMaxNod - 2, p1);
  set_node(kMaxNod - 1, p2);
  // The orientation node lies across the track from the second end.
  set_node(kMaxNod, {p2[0] + LGECOM.BTDC(2, 1), p2[1] + LGECOM.BTDC(2, 2), p2[2] + LGECOM.BTDC(2, 3)});
  MATCOM.MATVAL(kMaxMat) = 1.0;  // unit density: the beam's mass is its volume
  const double geo[6] = {ROKCOM.rkpt(2, j, i), ROKCOM.rkpt(2, j + 1, i), ROKCOM.rkpt(3, j, i),
                         ROKCOM.rkpt(3, j + 1, i), ROKCOM.rkpt(4, j, i), ROKCOM.rkpt(4, j + 1, i)};
  for (int k = 1; k <= 6; ++k) GEOCOM.GEOPAR(kMaxGeo, k) = geo[k - 1];
  GEOCOM.GEOPAR(kMaxGeo, 7) = 0.0;
  GEOCOM.GEOXTR(1, kMaxGeo) = ROKCOM.rkpt(5, j, i);
  GEOCOM.GEOXTR(2, kMaxGeo) = ROKCOM.rkpt(5, j + 1, i);
  set_element(kMaxNod - 2, kMaxNod - 1, kMaxNod, ELT_BEAM);
  IEL = kMaxEle;
  if (tw::trace_level("CRBEAM  ") >= 2) trace_rows("CRBEAM  ", kMaxNod - 2);
}

namespace {

// A box segment's corner k (1-4 at point j, 5-8 at point j + 1) in track
// axes: the section below the track level, its height and width scaled so
// that their product is the area value when both are given.
Vec3 box_corner(int i, int j, int k) {
  const int pt = k <= 4 ? j : j + 1;
  double h = ROKCOM.rkpt(4, pt, i), w = ROKCOM.rkpt(5, pt, i);
  if (h * w > 0.0) {
    const double s = ROKCOM.rkpt(3, pt, i) / (h * w);
    h = h * s;
    w = w * s;
  }
  const double x = ROKCOM.rkpt(1, pt, i);
  switch ((k - 1) % 4) {
    case 0: return {x, 0.5 * w, 0.0};
    case 1: return {x, 0.5 * w, -h};
    case 2: return {x, -0.5 * w, -h};
    default: return {x, -0.5 * w, 0.0};
  }
}

/// The box's faces as corner quadruples, in the order that makes the
/// pressure push inward (see hydro/plate.h): the front cap at point j, the
/// side at negative y, the bottom, the side at positive y, the top and the
/// rear cap at point j + 1.
constexpr int kBoxFaces[6][4] = {{1, 2, 3, 4}, {4, 3, 7, 8}, {3, 2, 6, 7}, {5, 6, 2, 1}, {1, 4, 8, 5}, {8, 7, 6, 5}};

}  // namespace

void CRQPPL(int& IROK, int& ISEG, int& IEL) {
  IEL = 0;
  if (ROKCOM.NRKMAS <= 0) return;
  const int i = IROK, j = ISEG;
  const double y0 = segment_offset(i);
  // The corners: track axes to barge axes by BTDC^T, then placed from the
  // track origin and the barge's reference point.
  const int first_node = kMaxNod - 7;
  for (int k = 1; k <= 8; ++k) {
    Vec3 c = box_corner(i, j, k);
    c[1] += y0;
    Vec3 g;
    for (int r = 1; r <= 3; ++r) {
      double sum = 0.0;
      for (int q = 1; q <= 3; ++q) sum += LGECOM.BTDC(q, r) * c[static_cast<std::size_t>(q - 1)];
      g[static_cast<std::size_t>(r - 1)] = sum + LGECOM.BTORG(r) + STSCOM.STSREF(r, 2);
    }
    set_node(first_node + k - 1, g);
  }
  // The end caps close the arm: the front one on its first segment only,
  // the rear one on its last.
  const bool first_segment = j == 1, last_segment = j == ROKCOM.NRKXS(i) - 1;
  int faces[6], n = 0;
  for (int f = 1; f <= 6; ++f) {
    if ((f == 1 && !first_segment) || (f == 6 && !last_segment)) continue;
    faces[n++] = f;
  }
  for (int g = 1; g <= 7; ++g) GEOCOM.GEOPAR(kMaxGeo, g) = 0.0;
  GEOCOM.GEOPAR(kMaxGeo, 6) = ROKCOM.rkpt(6, j, i);
  GEOCOM.GEOPAR(kMaxGeo, 7) = ROKCOM.rkpt(7, j, i);
  GEOCOM.GEOXTR(1, kMaxGeo) = GEOCOM.GEOXTR(2, kMaxGeo) = 0.0;
  GEOCOM.GEONUM(kMaxGeo) = 0;
  GEOCOM.GEOTYP(kMaxGeo) = ELT_QPPL;
  IEL = kMaxEle - n + 1;
  const int level = tw::trace_level("CRQPPL  ");
  if (level >= 2) {
    trace_line(" *CRQPPL  *");
    for (int nd = first_node; nd <= kMaxNod; ++nd) {
      const double p[3] = {NODCOM.NODX(nd), NODCOM.NODY(nd), NODCOM.NODZ(nd)};
      trace_reals(" NODE  ", p, 3);
    }
  }
  for (int e = 0; e < n; ++e) {
    const int iel = IEL + e;
    for (int c = 1; c <= 4; ++c) ELMCOM.ELMTOP(c, iel) = first_node - 1 + kBoxFaces[faces[e] - 1][c - 1];
    ELMCOM.ELMTOP(5, iel) = kMaxGeo;
    ELMCOM.ELMTOP(6, iel) = ELT_QPPL;
    ELMCOM.ELMNUM(iel) = 0;
    ELMCOM.ELMREF(iel) = 0;
    for (int k = 1; k <= 5; ++k) ELMCOM.ELMAUX(k, iel) = 0;
    if (level >= 2)
      tw::fmt::print(UNITCOM.NTRC, "(A,6I8)",
                     {" ELEM  ", ELMCOM.ELMTOP(1, iel), ELMCOM.ELMTOP(2, iel), ELMCOM.ELMTOP(3, iel),
                      ELMCOM.ELMTOP(4, iel), ELMCOM.ELMTOP(5, iel), ELMCOM.ELMTOP(6, iel)});
  }
}

void CALCRP() {
  const int level = tw::trace_level("CALCRP  ");
  if (level >= 1) {
    trace_line("");
    trace_line(" *CALCRP  *");
  }
  ROKCOM.RKCOG.fill(0.0);
  ROKCOM.ROKSMT.fill(0.0);
  ROKCOM.RKMSI.fill(0.0);
  ROKCOM.ROKREF.fill(0.0);
  ROKCOM.POSNRP.fill(0.0);
  ROKCOM.VELRP.fill(0.0);
  ROKCOM.ACCRP.fill(0.0);
  const int narm = std::clamp(ROKCOM.NRKMAS, 0, RokCom::MAXARM);
  if (level >= 2) {
    trace_line(" ROCKER INITIAL CALCS OF MASS/CG");
    trace_int(" NUMROK", ROKCOM.NRKMAS);
  }

  std::vector<double> masses;
  std::vector<Vec3> centres;
  std::vector<tw::rocker::Mat6> matrices;
  for (int i = 1; i <= narm; ++i) {
    const double m = ROKCOM.RMASS(i);
    const int npt = std::clamp(ROKCOM.NRKXS(i), 0, RokCom::MAXPNT);
    if (level >= 2) {
      trace_int(" IR    ", i);
      trace_int(" NSECT ", npt);
      trace_reals(" RMASS ", &m, 1);
    }
    tw::mass::clear_sums();
    for (int j = 1; j < npt; ++j) {
      int irok = i, iseg = j, iel = 0;
      CRTUBE(irok, iseg, iel);
      if (iel != 0) MVTUBE(iel);
      if (iel == 0) {
        CRBEAM(irok, iseg, iel);
        PPBEAM(iel);
      }
    }
    double vol = 0.0;
    for (int t = 1; t <= 14; ++t) vol += MASCOM.MASST(t);
    const Vec3 afm = {MASCOM.AFM(1), MASCOM.AFM(2), MASCOM.AFM(3)};
    tw::rocker::Tensor6 asm_origin;
    for (int k = 0; k < 6; ++k) asm_origin[static_cast<std::size_t>(k)] = MASCOM.ASM(k + 1);
    if (level >= 3) {
      trace_line(" RAW VALUES FOR ALL SECTIONS");
      trace_reals(" AFM   ", afm.data(), 3);
      trace_reals(" ASM   ", asm_origin.data(), 6);
    }
    tw::rocker::ArmMass arm;
    if (vol <= double(0.001f)) {
      // No volume: a uniform bar along the track, its centre half a track
      // width to the arm's side and half its mean height below the track.
      // An arm without sections is a bar of length 0 at the track-axis origin.
      const int first = npt >= 1 ? 1 : 0, last = npt;
      auto x = [&](int k) { return k >= 1 ? ROKCOM.rkpt(1, k, i) : 0.0; };
      auto z = [&](int k) { return k >= 1 ? ROKCOM.rkpt(4, k, i) : 0.0; };
      const double y0 = i == 1 ? 0.5 * LGECOM.TRKWID : -0.5 * LGECOM.TRKWID;
      const Vec3 cog = placed({0.5 * (x(first) + x(last)), y0, -0.25 * (z(first) + z(last))});
      arm = tw::rocker::uniform_bar(m, x(last) - x(first), cog);
      if (level >= 3) {
        trace_line(" SET VALUES(ZERO ROKVOL)");
        trace_reals(" X Y Z ", arm.cog.data(), 3);
      }
    } else {
      arm = tw::rocker::arm_from_sums(m, vol, afm, asm_origin);
      if (level >= 3) {
        trace_line(" SCALED VALUES(NON ZERO ROKVOL)");
        trace_reals(" X Y Z ", arm.cog.data(), 3);
        trace_line(" MOVED TO COG");
        trace_reals(" ASM   ", arm.inertia.data(), 6);
      }
    }
    const tw::rocker::Mat6 k = tw::rocker::mass_matrix(m, arm.inertia);
    for (int e = 1; e <= 36; ++e) ROKCOM.RKMSI(e, i) = k[static_cast<std::size_t>(e - 1)];
    for (int d = 1; d <= 3; ++d) ROKCOM.RKCOG(d, i) = arm.cog[static_cast<std::size_t>(d - 1)];
    if (level >= 2) {
      trace_int(" MASS VALUES FOR ROCKER NUMBER", i);
      trace_reals(" M/MATR", k.data(), 36);
    }
    masses.push_back(m);
    centres.push_back(arm.cog);
    matrices.push_back(k);
  }
  if (narm == 0) return;

  const tw::rocker::SystemMass sys = tw::rocker::system_mass(masses, centres, matrices);
  for (int d = 1; d <= 3; ++d) ROKCOM.ROKREF(d) = sys.cog[static_cast<std::size_t>(d - 1)];
  for (int c = 1; c <= 6; ++c)
    for (int r = 1; r <= 6; ++r) ROKCOM.ROKSMT(r, c) = sys.matrix[static_cast<std::size_t>(r - 1 + 6 * (c - 1))];
  if (level >= 2) {
    double total = 0.0;
    for (double m : masses) total += m;
    const double mc[4] = {total, sys.cog[0], sys.cog[1], sys.cog[2]};
    trace_reals(" TOTAL ROCKER SYSTEM MASS/COG", mc, 4);
    trace_reals(" ROKSMT", sys.matrix.data(), 36);
  }
}
