// Cut-member hydrostatics against closed forms and the numerical oracle.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/phycom.h"
#include "hydro/cut_hydrostatics.h"
#include "hydro/member_oracle.h"
#include "hydro/tube_hydrostatics.h"

namespace {

using tw::hydro::CutBlock;
using tw::hydro::CutConstants;
using tw::test::P3;
using tw::test::Wetted;

constexpr double kPi = double(3.141592f);
constexpr double kRhow = double(1025.64f);
const CutConstants kConst{kPi, kRhow, double(0.14f)};

/// The member record of a tube from P1 to P2 (z from the water plane), with
/// WMASS after it.
struct Member {
  double v[13] = {};
  Member(const P3& p1, const P3& p2, double d, double t, double fld) {
    for (int k = 0; k < 3; ++k) {
      v[k] = p1[k];
      v[k + 3] = p2[k];
    }
    v[6] = d;
    v[7] = t;
    v[8] = fld;
    v[11] = std::sqrt(std::pow(p2[0] - p1[0], 2) + std::pow(p2[1] - p1[1], 2) + std::pow(p2[2] - p1[2], 2));
    v[12] = kRhow * 0.25 * v[11] * kPi * d * d;
  }
  P3 end1() const { return {v[0], v[1], v[2]}; }
  P3 end2() const { return {v[3], v[4], v[5]}; }
  double bore() const { return tw::hydro::is_flooded(v[8]) ? v[6] - 2 * v[7] : 0.0; }
  std::string text() const {
    std::ostringstream o;
    o.precision(17);
    o << "member (" << v[0] << ", " << v[1] << ", " << v[2] << ") - (" << v[3] << ", " << v[4] << ", " << v[5]
      << ") D " << v[6] << " t " << v[7] << " FLD " << v[8];
    return o.str();
  }
};

/// A member from the point P of its lower end, of length L at elevation TH
/// and azimuth PSI (radians).
Member member_at(const P3& p, double len, double th, double psi, double d, double t, double fld) {
  const double ch = std::fabs(std::cos(th)) < 1e-15 ? 0.0 : std::cos(th);  // exactly vertical at pi/2
  const P3 q = {p[0] + len * ch * std::cos(psi), p[1] + len * ch * std::sin(psi), p[2] + len * std::sin(th)};
  return Member(p, q, d, t, fld);
}

CutBlock block_of(const Member& m) {
  const auto im = tw::hydro::tube_immersion(m.v);
  return tw::hydro::tube_cut_block(m.v, im, kConst);
}

Wetted oracle_of(const Member& m, bool waterplane = true, int n = 4000) {
  return tw::test::wetted_part(m.end1(), m.end2(), m.v[6], m.bore(), waterplane, n);
}

// Relative tolerance of volumes, areas and second moments, and of centres
// as a share of the diameter.
constexpr double kOracleTol = 1e-3;

void expect_matches_oracle(const Member& m, const CutBlock& b, const Wetted& w, const std::string& what) {
  const double d = m.v[6];
  SCOPED_TRACE(what + ": " + m.text());
  EXPECT_NEAR(b.VOL, w.vol, kOracleTol * w.vol);
  EXPECT_NEAR(b.XB, w.cx, kOracleTol * d);
  EXPECT_NEAR(b.YB, w.cy, kOracleTol * d);
  EXPECT_NEAR(b.ZB, w.cz, kOracleTol * d);
  EXPECT_NEAR(b.AWP, w.awp, kOracleTol * w.awp);
  EXPECT_NEAR(b.XF, w.fx, kOracleTol * d);
  EXPECT_NEAR(b.YF, w.fy, kOracleTol * d);
  EXPECT_NEAR(b.XI1, w.xi1, kOracleTol * w.xi1);
  EXPECT_NEAR(b.XI2, w.xi2, kOracleTol * w.xi2);
}

// ---- The cases of the routines, closed forms ---------------------------------

// Vertical, D 2, lower end at -3: the submerged cylinder pi/4 D^2 3 = 3 pi,
// centred at half the depth; a flooded one displaces only its annulus.
TEST(CutMember, VerticalPiercingCylinder) {
  const Member closed({1, 2, -3}, {1, 2, 4}, 2.0, 0.1, 0.0);
  CutBlock b = tw::hydro::cut_vertical(closed.v, 0, 3, kConst);
  EXPECT_NEAR(b.VOL, 3 * kPi, 1e-12);
  EXPECT_DOUBLE_EQ(b.ZB, -1.5);
  EXPECT_DOUBLE_EQ(b.XB, 1.0);
  EXPECT_DOUBLE_EQ(b.YF, 2.0);
  EXPECT_NEAR(b.AWP, kPi, 1e-12);
  EXPECT_NEAR(b.XI1, kPi / 64 * 16, 1e-12);
  EXPECT_EQ(b.XI1, b.XI2);

  const Member flooded({1, 2, -3}, {1, 2, 4}, 2.0, 0.1, 0.9);
  b = tw::hydro::cut_vertical(flooded.v, 0, 3, kConst);
  EXPECT_NEAR(b.VOL, 3 * kPi / 4 * (4 - 1.8 * 1.8), 1e-12);
  EXPECT_NEAR(b.AWP, kPi / 4 * (4 - 1.8 * 1.8), 1e-12);
  EXPECT_NEAR(b.XI2, kPi / 64 * (16 - std::pow(1.8, 4)), 1e-12);
  expect_matches_oracle(flooded, b, oracle_of(flooded), "vertical flooded");
}

// Horizontal with its axis at the surface: half the cylinder, centred
// 2D/(3 pi) below the axis; the waterplane is the D x H rectangle.
TEST(CutMember, HorizontalAxisAtTheSurface) {
  const double d = 1.2, h = 8.0;
  const Member m({0, 0, 0}, {h * 0.6, h * 0.8, 0}, d, 0.05, 0.0);
  const CutBlock b = tw::hydro::cut_horizontal(m.v, 0, 3, -d / 2, kConst);
  EXPECT_NEAR(b.VOL, h * std::acos(-1.0) * d * d / 8, 1e-12);
  EXPECT_NEAR(b.ZB, -2 * d / (3 * std::acos(-1.0)), 1e-12);
  EXPECT_NEAR(b.AWP, d * h, 1e-12);
  EXPECT_NEAR(b.XI1, d * h * d * d / 12, 1e-12);
  EXPECT_NEAR(b.XI2, d * h * h * h / 12, 1e-12);
  EXPECT_DOUBLE_EQ(b.XB, 0.5 * h * 0.6);
  expect_matches_oracle(m, b, oracle_of(m), "horizontal");
}

// A flooded horizontal member whose bore stays dry keeps the outer result;
// once the water is below the wall the bore's segment is taken off.
TEST(CutMember, HorizontalFloodedBoreOnlyBelowTheWall) {
  const double d = 1.0, t = 0.1;
  const Member high({0, 0, 0.42}, {6, 0, 0.42}, d, t, 1.0);  // bottom at -0.08 > -t
  const Member outer({0, 0, 0.42}, {6, 0, 0.42}, d, t, 0.0);
  const CutBlock bh = tw::hydro::cut_horizontal(high.v, 0, 3, 0.42 - d / 2, kConst);
  const CutBlock bo = tw::hydro::cut_horizontal(outer.v, 0, 3, 0.42 - d / 2, kConst);
  EXPECT_EQ(bh.VOL, bo.VOL);
  EXPECT_EQ(bh.AWP, bo.AWP);

  const Member low({0, 0, 0.2}, {6, 0, 0.2}, d, t, 1.0);
  const CutBlock bl = tw::hydro::cut_horizontal(low.v, 0, 3, 0.2 - d / 2, kConst);
  expect_matches_oracle(low, bl, oracle_of(low), "horizontal flooded");
}

// Crossing at 30 degrees, D 1, L 10, lower end at -2: the axial length to
// the crossing is l = 4, so VOL = pi/4 l = pi; the centre lies
// l/2 + cot^2 D^2/(32 l) = 2.0234375 along the axis and cot D^2/(16 l)
// below it; the waterplane is the ellipse pi/4 / sin 30.
TEST(CutMember, CrossingAtThirtyDegrees) {
  const double th = std::acos(-1.0) / 6;
  const Member m = member_at({0, 0, -2}, 10, th, 0.0, 1.0, 0.05, 0.0);
  const CutBlock b = tw::hydro::cut_crossing(m.v, 0, 3, kConst);
  EXPECT_NEAR(b.VOL, kPi, 1e-12);
  const double along = 2.0234375, across = std::sqrt(3.0) / 64;
  EXPECT_NEAR(b.XB, along * std::cos(th) + across * std::sin(th), 1e-12);
  EXPECT_NEAR(b.ZB, -2 + along * std::sin(th) - across * std::cos(th), 1e-12);
  EXPECT_NEAR(b.AWP, kPi / 2, 1e-12);
  EXPECT_NEAR(b.XF, 2 * std::sqrt(3.0) + 0.0, 1e-12);
  expect_matches_oracle(m, b, oracle_of(m), "crossing");
}

// The water just touching the lower end face (wetted half-angle at most
// 0.07): a zero block; just beyond it a hoof.
TEST(CutMember, HoofWithinTheAngularToleranceIsZero) {
  const double th = 0.6, d = 1.0;
  // Lower face cut at c = cos(0.069): z = c D/2 cos(th).
  const Member touch = member_at({3, 4, std::cos(0.069) * d / 2 * std::cos(th)}, 10, th, 0.3, d, 0.05, 0.0);
  const CutBlock z = tw::hydro::cut_lower_hoof(touch.v, 0, 3, kConst);
  EXPECT_EQ(z.VOL, 0.0);
  EXPECT_EQ(z.AWP, 0.0);
  EXPECT_EQ(z.XB, 0.0);
  EXPECT_EQ(z.XF, 0.0);
  EXPECT_EQ(z.XI2, 0.0);
  const Member wet = member_at({3, 4, std::cos(0.3) * d / 2 * std::cos(th)}, 10, th, 0.3, d, 0.05, 0.0);
  expect_matches_oracle(wet, tw::hydro::cut_lower_hoof(wet.v, 0, 3, kConst), oracle_of(wet), "small hoof");
}

// A flooded hoof whose bore face lies wholly under water where the water
// cuts the outer face (c = -0.85 of the outer radius is beyond the bore's):
// the bore is an obliquely cut cylinder, not a hoof, and the annulus
// matches the oracle.  The upper-face case is the same turned over.
TEST(CutMember, FloodedHoofWhoseBoreFaceIsNotCut) {
  const double th = 0.5, d = 2.0, t = 0.2;
  const Member low = member_at({0, 0, -0.85 * std::cos(th)}, 10, th, 0.4, d, t, 1.0);
  ASSERT_EQ(tw::hydro::tube_immersion(low.v).istat, 3);
  expect_matches_oracle(low, block_of(low), oracle_of(low), "lower hoof, bore face submerged");
  const Member high = member_at({0, 0, 0.85 * std::cos(th) - 10 * std::sin(th)}, 10, th, 0.4, d, t, 1.0);
  ASSERT_EQ(tw::hydro::tube_immersion(high.v).istat, 6);
  expect_matches_oracle(high, block_of(high), oracle_of(high), "upper hoof, bore face dry");
}

// FLD counts as flooded from 0.9 single precision (0.8999999761581421) on.
TEST(CutMember, FloodedFromNineTenthsInSinglePrecision) {
  EXPECT_TRUE(tw::hydro::is_flooded(0.9));
  EXPECT_TRUE(tw::hydro::is_flooded(0.8999999761581421));
  EXPECT_FALSE(tw::hydro::is_flooded(0.89999997));
  const Member at({0, 0, -3}, {0, 0, 3}, 1.0, 0.1, 0.9), below({0, 0, -3}, {0, 0, 3}, 1.0, 0.1, 0.89);
  EXPECT_NEAR(tw::hydro::cut_vertical(at.v, 0, 3, kConst).VOL, 3 * kPi / 4 * (1 - 0.64), 1e-12);
  EXPECT_NEAR(tw::hydro::cut_vertical(below.v, 0, 3, kConst).VOL, 3 * kPi / 4, 1e-12);
}

// A nearly level flooded member, D 1, t 0.05, axis at -0.475 over L 10:
// the outer section is cut (segment 7.8016), the bore lies wholly under
// water.  The bore's whole section is pi/4 Di^2 L = 6.3617, so the member
// displaces 1.440; taking the outer cylinder's WMASS/RHOW for the bore too
// would leave -0.052.
TEST(CutMember, FloodedPrismTakesTheBoresOwnWholeSection) {
  const Member m({0, 0, -0.4755}, {10, 0, -0.4745}, 1.0, 0.05, 1.0);
  const CutBlock b = tw::hydro::cut_both_faces(m.v, 0, 3, kConst);
  EXPECT_NEAR(b.VOL, 1.440, 1e-3);
  const Wetted w = oracle_of(m);
  EXPECT_NEAR(b.VOL, w.vol, kOracleTol * w.vol);
  EXPECT_NEAR(b.ZB, w.cz, kOracleTol);
  // A closed member of the same pose keeps WMASS / RHOW for a submerged section.
  const Member deep({0, 0, -0.9}, {10, 0, -0.899}, 1.0, 0.05, 0.0);
  // (Its upper section top is at -0.399: CUTBTH is not its case, but the
  // routine still gives the whole section as the prism rule of the routine.)
  EXPECT_DOUBLE_EQ(tw::hydro::cut_both_faces(deep.v, 0, 3, kConst).VOL, deep.v[12] / kRhow);
}

// ---- Random poses against the oracle ------------------------------------------

/// The wetted half-angle of an end face at axis depth Z (diameter DK,
/// elevation cosine CS).
double face_angle(double z, double dk, double cs) {
  return std::acos(std::fmin(1.0, std::fmax(-1.0, 2 * z / (dk * cs))));
}

/// Within the angular tolerance's reach: the closed forms replace the exact
/// part there by a zero block, a full ellipse or a prism.
bool near_tolerance(double alpha) {
  const double band = 0.1;
  return (alpha > 0 && alpha < band) || (alpha > std::acos(-1.0) - band && alpha < std::acos(-1.0));
}

/// Whether a pose of case ISTAT is clear of the tolerance bands for the
/// outer diameter and the bore.
bool clear_of_tolerances(const Member& m, const tw::hydro::TubeImmersion& im) {
  const double zl = m.v[im.i1 + 2], zu = m.v[im.i2 + 2];
  for (double dk : {m.v[6], m.bore()}) {
    if (dk <= 0) continue;
    const double al = face_angle(zl, dk, im.c), au = face_angle(zu, dk, im.c);
    if ((im.istat == 3 || im.istat == 2) && near_tolerance(al)) return false;
    if ((im.istat == 6 || im.istat == 2) && near_tolerance(au)) return false;
    if (im.istat == 2 && std::fabs(al - au) < 0.2) return false;
  }
  return true;
}

class CutOracle : public ::testing::TestWithParam<int> {};

// Members of random diameter, wall, length, elevation, azimuth and depth;
// each pose goes to the routine its case selects, closed and flooded.
TEST_P(CutOracle, RandomPosesAgree) {
  const int wanted = GetParam();
  std::mt19937 rng(1000 + wanted);
  std::uniform_real_distribution<double> u01(0.0, 1.0);
  int found[2] = {0, 0};
  for (int tries = 0; tries < 200000 && (found[0] < 12 || found[1] < 12); ++tries) {
    const double d = 0.5 + 1.5 * u01(rng);
    const double t = d * (0.02 + 0.12 * u01(rng));
    const double len = 3 + 12 * u01(rng);
    const double th = 0.02 + 1.45 * u01(rng);
    const double psi = 6.283 * u01(rng);
    const double zl = -(len * std::sin(th) + d) * u01(rng) + 0.5 * d * u01(rng);
    const int flooded = static_cast<int>(u01(rng) * 2);
    const Member m = member_at({10 * u01(rng) - 5, 10 * u01(rng) - 5, zl}, len, th, psi, d, t, flooded ? 1.0 : 0.0);
    const auto im = tw::hydro::tube_immersion(m.v);
    if (im.istat != wanted || found[flooded] >= 12 || !clear_of_tolerances(m, im)) continue;
    ++found[flooded];
    expect_matches_oracle(m, tw::hydro::tube_cut_block(m.v, im, kConst), oracle_of(m),
                          "case " + std::to_string(wanted));
  }
  EXPECT_EQ(found[0], 12);
  EXPECT_EQ(found[1], 12);
}

// 2 both faces cut, 3 lower face cut, 5 crossing, 6 upper face cut.
INSTANTIATE_TEST_SUITE_P(InclinedCases, CutOracle, ::testing::Values(2, 3, 5, 6));

// The prism case of a nearly level member: its waterplane is exact; its
// volume is the mid-length section times L, which differs from the exact
// part by about |A''| dz^2 / 24 (A the section's wetted area as a function
// of the axis depth, dz the rise): relative 2 |cos a| sin a cos(th) da^2 /
// (24 (a - sin a cos a)) for the wetted half-angle a and its change da.
TEST(CutMember, NearlyLevelPrismCase) {
  std::mt19937 rng(77);
  std::uniform_real_distribution<double> u01(0.0, 1.0);
  int found = 0;
  for (int tries = 0; tries < 100000 && found < 16; ++tries) {
    const double d = 0.5 + 1.5 * u01(rng), len = 3 + 12 * u01(rng);
    const double th = std::pow(10.0, -7 + 6 * u01(rng));  // 1e-7 .. 0.1 rad
    const double zl = -0.45 * d * (2 * u01(rng) - 1) - 0.5 * len * std::sin(th);
    const bool flooded = u01(rng) < 0.5;
    const Member m = member_at({u01(rng), u01(rng), zl}, len, th, 6.283 * u01(rng), d, 0.06 * d, flooded ? 1 : 0);
    const auto im = tw::hydro::tube_immersion(m.v);
    if (im.istat != 2) continue;
    bool ok = true;
    double bound = 0;  // absolute, summed over the passes
    for (double dk : {m.v[6], m.bore()}) {
      if (dk <= 0) continue;
      const double al = face_angle(zl, dk, im.c), au = face_angle(m.v[im.i2 + 2], dk, im.c);
      const double am = face_angle(0.5 * (zl + m.v[im.i2 + 2]), dk, im.c);
      if (std::fabs(al - au) >= 0.1 || near_tolerance(am) || am == 0 || am >= std::acos(-1.0)) ok = false;
      const double da = al - au, seg = am - std::sin(am) * std::cos(am);
      bound += 2 * std::fabs(std::cos(am)) * std::sin(am) * da * da / (24 * seg) * dk * dk / 4 * len * seg;
    }
    if (!ok) continue;
    ++found;
    const CutBlock b = tw::hydro::tube_cut_block(m.v, im, kConst);
    const Wetted w = oracle_of(m);
    SCOPED_TRACE(m.text());
    EXPECT_NEAR(b.VOL, w.vol, 1.5 * bound + 1e-5 * w.vol);
    EXPECT_NEAR(b.AWP, w.awp, kOracleTol * w.awp);
    EXPECT_NEAR(b.XF, w.fx, kOracleTol * d);
    EXPECT_NEAR(b.YF, w.fy, kOracleTol * d);
    EXPECT_NEAR(b.XI1, w.xi1, kOracleTol * w.xi1);
    EXPECT_NEAR(b.XI2, w.xi2, kOracleTol * w.xi2);
  }
  EXPECT_EQ(found, 16);
}

// ---- Continuity across the case boundaries ----------------------------------

// Lowered through all its cases, a member's volume follows the exact part
// except for what the angular tolerance lets go: the full-ellipse hoof
// misses (pi - P(pi - 0.07)) Dk^3 cot/8 at one face, below 1.2e-3 of the
// whole volume pi/4 D^2 L since a hoof is shorter than the member; the
// prism at most da^2/(24 pi) = 2.6e-4 of it; a hoof within 0.07 rad of dry
// is below 1e-8 of it.  Allowed: 1e-3 of the exact part plus 3e-3 of the whole.
double allowance(const Member& m, double exact) {
  const double d = m.v[6], di = m.bore();
  return kOracleTol * exact + 3e-3 * kPi / 4 * (d * d - di * di) * m.v[11];
}

struct Sweep {
  double th;  // elevation, rad
  double d, len;
};

class CutContinuity : public ::testing::TestWithParam<Sweep> {};

TEST_P(CutContinuity, LoweringThroughEveryCase) {
  const Sweep sw = GetParam();
  for (double fld : {0.0, 1.0}) {
    const double top = 0.6 * sw.d, bottom = -(sw.len * std::sin(sw.th) + 0.6 * sw.d);
    const int steps = 120;
    int seen = 0;
    for (int i = 0; i <= steps; ++i) {
      const double z = top + (bottom - top) * i / steps;
      const Member m = member_at({1, -2, z}, sw.len, sw.th, 0.7, sw.d, 0.08 * sw.d, fld);
      const auto im = tw::hydro::tube_immersion(m.v);
      seen |= 1 << im.istat;
      const CutBlock b = tw::hydro::tube_cut_block(m.v, im, kConst);
      const double exact = oracle_of(m, false, 1000).vol;
      EXPECT_NEAR(b.VOL, exact, allowance(m, exact)) << m.text() << " case " << im.istat;
    }
    EXPECT_TRUE(seen & (1 << 7));
    EXPECT_TRUE(seen & (1 << 8));
  }
}

INSTANTIATE_TEST_SUITE_P(Elevations, CutContinuity,
                         ::testing::Values(Sweep{0.0, 1.0, 10.0},            // level: CUTHOR
                                           Sweep{2e-5, 1.0, 10.0},           // nearly level: prism
                                           Sweep{0.05, 2.0, 6.0},            // both faces, prism and hoofs
                                           Sweep{0.4, 1.5, 8.0},             // hoofs and crossing
                                           Sweep{1.2, 1.0, 5.0},             // steep
                                           Sweep{std::acos(-1.0) / 2, 1.0, 5.0},  // vertical: CUTVRT
                                           Sweep{1.5707, 1.0, 5.0}));        // nearly vertical

// Turned about its lower end from level to vertical, the same holds.
TEST(CutMember, TiltingThroughEveryCase) {
  for (double zl : {-0.3, -2.0}) {
    for (double fld : {0.0, 1.0}) {
      int seen = 0;
      for (int i = 0; i <= 90; ++i) {
        const double th = std::acos(-1.0) / 2 * i / 90;
        const Member m = member_at({0.5, 1.5, zl}, 6.0, th, 2.0, 1.2, 0.1, fld);
        const auto im = tw::hydro::tube_immersion(m.v);
        seen |= 1 << im.istat;
        const double exact = oracle_of(m, false, 1000).vol;
        EXPECT_NEAR(tw::hydro::tube_cut_block(m.v, im, kConst).VOL, exact, allowance(m, exact))
            << m.text() << " case " << im.istat;
      }
      EXPECT_TRUE(seen & (1 << 4)) << zl;  // vertical at the end
      EXPECT_TRUE(seen & (1 << 5)) << zl;
    }
  }
}

// Two halves of a member displace what the whole does.
TEST(CutMember, HalvesAddUpToTheWhole) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> u01(0.0, 1.0);
  for (int n = 0; n < 40; ++n) {
    const double d = 0.5 + u01(rng), len = 4 + 8 * u01(rng), th = 1.5 * u01(rng);
    const double zl = -(len * std::sin(th) + d) * u01(rng) + 0.3 * d;
    const double fld = n % 2;
    const Member whole = member_at({0, 0, zl}, len, th, 1.0, d, 0.07 * d, fld);
    const P3 mid = {0.5 * (whole.v[0] + whole.v[3]), 0.5 * (whole.v[1] + whole.v[4]), 0.5 * (whole.v[2] + whole.v[5])};
    const Member h1(whole.end1(), mid, d, 0.07 * d, fld), h2(mid, whole.end2(), d, 0.07 * d, fld);
    const double v = block_of(whole).VOL, v1 = block_of(h1).VOL, v2 = block_of(h2).VOL;
    EXPECT_NEAR(v1 + v2, v, allowance(whole, v)) << whole.text();
  }
}

// The routines write the whole result block and leave ANGTOL.
TEST(CutMember, RoutinesWriteTheResultBlock) {
  tw::reset_all_areas();
  CUTCOM.ANGTOL = double(0.14f);
  CUTCOM.XI2 = 99.0;
  const Member m = member_at({0, 0, -2}, 10, std::acos(-1.0) / 6, 0.0, 1.0, 0.05, 0.0);
  CUTCRS(m.v, 0, 3);
  EXPECT_NEAR(CUTCOM.VOL, kPi, 1e-12);
  EXPECT_NEAR(CUTCOM.XI2, tw::hydro::cut_crossing(m.v, 0, 3, kConst).XI2, 1e-12);
  EXPECT_EQ(CUTCOM.ANGTOL, double(0.14f));
  const Member touch = member_at({0, 0, 0.5 * std::cos(0.05) * std::cos(0.6)}, 10, 0.6, 0.0, 1.0, 0.05, 0.0);
  CUTINC(touch.v, 0, 3);
  EXPECT_EQ(CUTCOM.VOL, 0.0);
  EXPECT_EQ(CUTCOM.XI2, 0.0);
  EXPECT_EQ(CUTCOM.ANGTOL, double(0.14f));
}

}  // namespace
