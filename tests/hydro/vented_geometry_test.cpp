// Geometry helpers of the vented-member water level.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/unitcom.h"
#include "hydro/cut_hydrostatics.h"
#include "hydro/vented_geometry.h"
#include "numerics/printed_lines.h"

namespace {

constexpr double kPi = double(3.141592f);
const double kTruePi = std::acos(-1.0);

/// A member row of 12 values: ends P1, P2, diameter D, length |P2 - P1|.
std::vector<double> row(double x1, double y1, double z1, double x2, double y2, double z2, double d) {
  std::vector<double> m(13, 0.0);
  m[0] = x1, m[1] = y1, m[2] = z1, m[3] = x2, m[4] = y2, m[5] = z2, m[6] = d;
  m[11] = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
  return m;
}

struct Volume {
  double vol = -1;
  double cb[3] = {-1, -1, -1};
};

Volume hytube(const std::vector<double>& m, int level = 0) {
  Volume v;
  HYTUBE(UNITCOM.NTRC, level, m.data(), v.vol, v.cb);
  return v;
}

// ---- HYTUBE ----------------------------------------------------------------

// Level axis at z = 0: half the tube, centred on the axis' midpoint 4R/(3 pi)
// below it (the seven-point rule integrates the constant section exactly).
TEST(Hytube, LevelTubeHalfSubmerged) {
  const double d = 1.4, r = d / 2;
  const auto m = row(1, 2, 0, 7, 10, 0, d);
  const Volume v = hytube(m);
  EXPECT_NEAR(v.vol, 10 * kTruePi * r * r / 2, 1e-6 * v.vol);
  EXPECT_NEAR(v.cb[0], 4, 1e-9);
  EXPECT_NEAR(v.cb[1], 6, 1e-9);
  EXPECT_NEAR(v.cb[2], -4 * r / (3 * kTruePi), 1e-6);
}

// Vertical: A times the submerged length, centred on the axis.
TEST(Hytube, VerticalTube) {
  const auto m = row(3, 4, 2.5, 3, 4, -4.0, 0.8);  // end 2 is the lower end
  const Volume v = hytube(m);
  EXPECT_NEAR(v.vol, kPi * 0.16 * 4.0, 1e-12);
  EXPECT_NEAR(v.cb[0], 3, 1e-12);
  EXPECT_NEAR(v.cb[1], 4, 1e-12);
  EXPECT_NEAR(v.cb[2], -2.0, 1e-12);
}

TEST(Hytube, DryTube) {
  const Volume v = hytube(row(0, 0, 0.6, 5, 0, 2, 1.0));
  EXPECT_EQ(v.vol, 0.0);
  EXPECT_EQ(v.cb[0], 0.0);
  EXPECT_EQ(v.cb[1], 0.0);
  EXPECT_EQ(v.cb[2], 0.0);
}

/// The cut-member block of the same member, closed, in the case its
/// immersion selects.
tw::hydro::CutBlock cut_of(std::vector<double> m) {
  m[12] = 1.0 * kPi / 4 * m[6] * m[6] * m[11];  // WMASS for a density of 1
  const tw::hydro::CutConstants k{kPi, 1.0, double(0.14f)};
  return tw::hydro::tube_cut_block(m.data(), tw::hydro::tube_immersion(m.data()), k);
}

// An inclined tube crossing the surface and one whose lower end face is cut
// agree with the closed forms to the accuracy of the seven-point rule over
// the partly wet stretch (the wetted segment has square-root ends there).
TEST(Hytube, InclinedTubesMatchTheClosedForms) {
  struct Case {
    std::vector<double> m;
    int istat;
  };
  const Case cases[] = {
      {row(0, 0, -3, 6, 2, 1.5, 1.0), 5},    // crossing
      {row(1, 1, -0.3, -4, 2, 3.0, 1.2), 3},  // lower face cut
  };
  for (const Case& c : cases) {
    ASSERT_EQ(tw::hydro::tube_immersion(c.m.data()).istat, c.istat);
    const Volume v = hytube(c.m);
    const tw::hydro::CutBlock b = cut_of(c.m);
    EXPECT_NEAR(v.vol, b.VOL, 1e-3 * b.VOL) << "case " << c.istat;
    EXPECT_NEAR(v.cb[0], b.XB, 1e-3 * c.m[6]);
    EXPECT_NEAR(v.cb[1], b.YB, 1e-3 * c.m[6]);
    EXPECT_NEAR(v.cb[2], b.ZB, 1e-3 * c.m[6]);
  }
}

// Level 3 traces the inputs, the wet stretch and every Gauss point; the
// printed segment height is (1 - q) R, by its series R a^2/2 (1 - a^2/12)
// for a wetted half-angle a below 0.14.
TEST(Hytube, TraceLinesAndSegmentHeight) {
  const auto m = row(0, 0, 0.45, 10, 0, 1.5, 1.0);  // a sliver wet at the lower end
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [&] { hytube(m, 3); });
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " *HYTUBE  *");
  int points = 0, seen_small = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(" SEGMENT NUMBER", 0) == 0) ++points;
    if (lines[i].rfind(" GAUSSW", 0) == 0) {
      std::istringstream in(lines[i].substr(7));
      double w = 0, alpha = 0, height = 0;
      in >> w >> alpha >> height;
      EXPECT_NEAR(height, 0.5 * (1 - std::cos(alpha)), 1e-5) << lines[i];
      if (alpha < 0.14) ++seen_small;
    }
  }
  EXPECT_EQ(points, 7);
  EXPECT_GE(seen_small, 1);
  for (const char* label : {" D R L A", " PART SUBMERGED PART", " GAUSSB", " DISVOL", " CENB  "}) {
    bool found = false;
    for (const auto& l : lines) found = found || l.rfind(label, 0) == 0;
    EXPECT_TRUE(found) << label;
  }
  EXPECT_TRUE(tw::test::lines_printed_on(UNITCOM.NTRC, [&] { hytube(m, 0); }).empty());
}

// ---- CUBINT ----------------------------------------------------------------

struct Cubic {
  double res[3] = {-7, -7, -7};
  int32_t nerr = 0;
};

Cubic cubint(double x, const std::vector<double>& xt, const std::vector<double>& yt, int iopt) {
  Cubic c;
  CUBINT(x, xt.data(), yt.data(), static_cast<int>(xt.size()), c.res, iopt, c.nerr, UNITCOM.NTRC, 0);
  return c;
}

// A straight line comes back exactly, with its slope and no curvature, on an
// uneven table; a quadratic on an even one, with both derivatives (the
// central and end slopes are exact for it), at the table points too.
TEST(Cubint, ReproducesLinesAndQuadratics) {
  const std::vector<double> xl = {0.0, 0.5, 2.0, 2.25, 4.0};
  std::vector<double> yl;
  for (double x : xl) yl.push_back(3 * x - 1);
  for (double x : {0.1, 0.5, 1.3, 2.1, 2.25, 3.99}) {
    const Cubic c = cubint(x, xl, yl, 1);
    EXPECT_NEAR(c.res[0], 3 * x - 1, 1e-12) << x;
    EXPECT_NEAR(c.res[1], 3, 1e-12) << x;
    EXPECT_NEAR(c.res[2], 0, 1e-12) << x;
  }
  const std::vector<double> xq = {1, 2, 3, 4, 5, 6};
  std::vector<double> yq;
  for (double x : xq) yq.push_back(2 * x * x - x + 4);
  for (double x : {1.2, 2.0, 3.5, 4.0, 5.7}) {
    const Cubic c = cubint(x, xq, yq, 0);
    EXPECT_NEAR(c.res[0], 2 * x * x - x + 4, 1e-11) << x;
    EXPECT_NEAR(c.res[1], 4 * x - 1, 1e-11) << x;
    EXPECT_NEAR(c.res[2], 4, 1e-10) << x;
    EXPECT_EQ(c.nerr, 0);
  }
}

// Two points: both slopes are the chord's, the cubic is the line.
TEST(Cubint, TwoPointTableIsTheChord) {
  const Cubic c = cubint(1.5, {1, 3}, {2, 6}, 0);
  EXPECT_DOUBLE_EQ(c.res[0], 3.0);
  EXPECT_DOUBLE_EQ(c.res[1], 2.0);
  EXPECT_DOUBLE_EQ(c.res[2], 0.0);
}

// The ends count as outside: with IOPT 1 the end value without derivatives,
// with IOPT 0 an error and nothing else; IOPT above 1 is an error anywhere.
TEST(Cubint, EndsAndOptions) {
  const std::vector<double> x = {0, 1, 2, 3}, y = {5, 6, 8, 11};
  struct Case {
    double xval;
    int iopt;
    double res0;  // -7: untouched
    int nerr;
  };
  const Case cases[] = {{0.0, 1, 5, 0}, {-1.0, 1, 5, 0}, {3.0, 1, 11, 0}, {9.0, 1, 11, 0},
                        {0.0, 0, -7, 1}, {3.5, -1, -7, 1}, {1.5, 2, -7, 1}};
  for (const Case& c : cases) {
    const Cubic r = cubint(c.xval, x, y, c.iopt);
    EXPECT_EQ(r.res[0], c.res0) << c.xval << " " << c.iopt;
    EXPECT_EQ(r.res[1], -7.0);
    EXPECT_EQ(r.res[2], -7.0);
    EXPECT_EQ(r.nerr, c.nerr);
  }
  // A decreasing table has no inside.
  EXPECT_EQ(cubint(1.5, {3, 2, 1, 0}, {1, 2, 3, 4}, 0).nerr, 1);
}

TEST(Cubint, TraceAtLevelTwo) {
  const std::vector<double> x = {0, 1, 2, 3}, y = {5, 6, 8, 11};
  double res[3];
  int32_t nerr = 0;
  const auto lines = tw::test::lines_printed_on(
      UNITCOM.NTRC, [&] { CUBINT(1.5, x.data(), y.data(), 4, res, 1, nerr, UNITCOM.NTRC, 2); });
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind(" Y DY/DX  D2Y/DX2  ", 0), 0u);
  EXPECT_EQ(lines[3].rfind(" I0  I1  I2  I3    ", 0), 0u);
  const auto outside = tw::test::lines_printed_on(
      UNITCOM.NTRC, [&] { CUBINT(3.0, x.data(), y.data(), 4, res, 1, nerr, UNITCOM.NTRC, 2); });
  ASSERT_EQ(outside.size(), 1u);
  EXPECT_EQ(outside[0].rfind(" XVAL X(1) X(N)", 0), 0u);
}

// ---- MEMZEX, MAXMIN, FILSEQ, INSSLT -----------------------------------------

// The wall's top and bottom at the lower and the higher end: the section's
// vertical half-extent is D/2 times h / L (0 vertical, D/2 level).
TEST(Memzex, WallExtentsOfEachMember) {
  const int ld = 14;
  std::vector<double> xyz(2 * ld, 0.0);
  const double level[7] = {0, 0, 1, 5, 0, 1, 2.0};
  const double slant[7] = {0, 0, 3, 2, 0, 1, 1.0};  // 45 degrees, end 2 lower
  for (int k = 0; k < 7; ++k) {
    xyz[k] = level[k];
    xyz[ld + k] = slant[k];
  }
  double zex[8];
  MEMZEX(xyz.data(), ld, 2, zex);
  EXPECT_DOUBLE_EQ(zex[0], 2.0);
  EXPECT_DOUBLE_EQ(zex[1], 0.0);
  EXPECT_DOUBLE_EQ(zex[2], 2.0);
  EXPECT_DOUBLE_EQ(zex[3], 0.0);
  const double b = 0.5 / std::sqrt(2.0);
  EXPECT_NEAR(zex[4], 1 + b, 1e-15);
  EXPECT_NEAR(zex[5], 1 - b, 1e-15);
  EXPECT_NEAR(zex[6], 3 + b, 1e-15);
  EXPECT_NEAR(zex[7], 3 - b, 1e-15);
}

TEST(Maxmin, ExtremesAndTheEmptyList) {
  const double a[5] = {3, -2, 7.5, 0, -2};
  double amax = 0, amin = 0;
  MAXMIN(a, 5, amax, amin);
  EXPECT_EQ(amax, 7.5);
  EXPECT_EQ(amin, -2.0);
  MAXMIN(a, 0, amax, amin);
  EXPECT_EQ(amax, -1.0000000150474662e29);
  EXPECT_EQ(amin, 1.0000000150474662e29);
}

// Each level is the previous plus the step (not A + (i - 1) B).
TEST(Filseq, AccumulatedSteps) {
  double x[11] = {}, expect = -1.0;
  FILSEQ(-1.0, 0.1, x, 11);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(x[i], expect) << i;
    expect += 0.1;
  }
  double untouched[1] = {9.0};
  FILSEQ(1.0, 1.0, untouched, 0);
  EXPECT_EQ(untouched[0], 9.0);
}

TEST(Insslt, OpensOneSlot) {
  struct Case {
    int n, k, m;
    std::vector<double> after;
  };
  const std::vector<double> before = {1, 2, 3, 4, 0, 0};
  const Case cases[] = {
      {4, 2, 1, {1, 2, 2, 3, 4, 0}},  // A(2..4) one up
      {4, 4, 1, {1, 2, 3, 4, 4, 0}},  // K = N moves only A(N)
      {4, 5, 1, {1, 2, 3, 4, 0, 0}},  // K = N + 1: nothing
      {4, 0, 1, {1, 2, 3, 4, 0, 0}},  // K below 1
      {4, 2, 0, {1, 2, 3, 4, 0, 0}},  // M below 1
      {4, 2, 2, {1, 2, 3, 3, 4, 0}},  // M = 2: A(3..5) one up, slot 3 free
  };
  for (const Case& c : cases) {
    std::vector<double> a = before;
    INSSLT(a.data(), c.n, c.k, c.m);
    EXPECT_EQ(a, c.after) << "K " << c.k << " M " << c.m;
  }
}

}  // namespace
