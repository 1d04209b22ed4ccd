// The rocker model against closed forms: uniform bars, beam arms of constant
// section through the beam mass routine, the tube form under its trace, the
// system centre as the mass mean and the system matrix by parallel axes.
#include "launch/rocker_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/area.h"
#include "common/lgecom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "model/tube_mass.h"
#include "support/run_dir.h"

namespace {

constexpr double kRel = 1e-12;

void expect_rel(double expected, double actual, const std::string& what) {
  EXPECT_NEAR(expected, actual, kRel * std::fmax(1.0, std::fabs(expected))) << what;
}

/// Element (i, j) of the 6 x 6 mass matrix of arm IARM.
double rkmsi(int i, int j, int iarm) { return ROKCOM.RKMSI(i + 6 * (j - 1), iarm); }

class RockerModel : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"rocker"};
  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(UNITCOM.NTRC, (dir / "trace.txt").string(), m), 0);
    // Barge track origin (40, 0, 4) from the barge's reference point (1, 2, -2),
    // tracks 10 apart, axes the identity.
    LGECOM.TRKWID = 10.0;
    LGECOM.BTORG(1) = 40.0;
    LGECOM.BTORG(3) = 4.0;
    for (int i = 1; i <= 3; ++i) LGECOM.BTDC(i, i) = 1.0;
    STSCOM.STSREF(1, 2) = 1.0;
    STSCOM.STSREF(2, 2) = 2.0;
    STSCOM.STSREF(3, 2) = -2.0;
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }
  /// Arm I of mass M with points at X (sections: values 2-5 of each point).
  void arm(int i, double m, const std::vector<double>& x, const std::array<double, 4>& section) {
    ROKCOM.NRKMAS = std::max(ROKCOM.NRKMAS, i);
    ROKCOM.RMASS(i) = m;
    ROKCOM.NRKXS(i) = static_cast<int>(x.size());
    for (std::size_t j = 0; j < x.size(); ++j) {
      const int p = static_cast<int>(j) + 1;
      ROKCOM.rkpt(1, p, i) = x[j];
      for (int k = 0; k < 4; ++k) ROKCOM.rkpt(k + 2, p, i) = section[static_cast<std::size_t>(k)];
    }
  }
};

// Sections without area: each arm is a uniform bar of its length along the
// track, m L^2 / 12 about the two transverse axes and nothing about the track,
// its centre half a track width to its side and half its mean height below
// the track (the height is section value 4 of the end points).
TEST_F(RockerModel, ArmsWithoutVolumeAreUniformBars) {
  arm(1, 600.0, {-2.0, 1.0, 4.0}, {0.0, 0.0, 3.0, 0.0});
  arm(2, 200.0, {-1.0, 5.0}, {0.0, 0.0, 1.0, 0.0});
  CALCRP();
  // Placed: track point + BTORG + the barge's reference point.
  const double c1[3] = {1.0 + 40.0 + 1.0, 5.0 + 2.0, -0.25 * 6.0 + 4.0 - 2.0};
  const double c2[3] = {2.0 + 40.0 + 1.0, -5.0 + 2.0, -0.25 * 2.0 + 4.0 - 2.0};
  for (int d = 1; d <= 3; ++d) {
    expect_rel(c1[d - 1], ROKCOM.RKCOG(d, 1), "arm 1 centre");
    expect_rel(c2[d - 1], ROKCOM.RKCOG(d, 2), "arm 2 centre");
  }
  for (int i = 1; i <= 3; ++i) expect_rel(600.0, rkmsi(i, i, 1), "arm 1 mass");
  expect_rel(0.0, rkmsi(4, 4, 1), "arm 1 about the track");
  expect_rel(600.0 * 36.0 / 12.0, rkmsi(5, 5, 1), "arm 1 about y");
  expect_rel(600.0 * 36.0 / 12.0, rkmsi(6, 6, 1), "arm 1 about z");
  expect_rel(200.0 * 36.0 / 12.0, rkmsi(6, 6, 2), "arm 2 about z");
  // The system: the centre is the mass mean, the matrix about it by parallel axes.
  double c[3];
  for (int d = 0; d < 3; ++d) c[d] = (600.0 * c1[d] + 200.0 * c2[d]) / 800.0;
  for (int d = 1; d <= 3; ++d) expect_rel(c[d - 1], ROKCOM.ROKREF(d), "system centre");
  double r1[3], r2[3];
  for (int d = 0; d < 3; ++d) {
    r1[d] = c1[d] - c[d];
    r2[d] = c2[d] - c[d];
  }
  auto parallel = [&](int a, int b) {
    // m (|r|^2 delta_ab - r_a r_b), the product terms negative.
    const double d = a == b ? 1.0 : 0.0;
    return 600.0 * ((r1[0] * r1[0] + r1[1] * r1[1] + r1[2] * r1[2]) * d - r1[a] * r1[b]) +
           200.0 * ((r2[0] * r2[0] + r2[1] * r2[1] + r2[2] * r2[2]) * d - r2[a] * r2[b]);
  };
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      expect_rel(rkmsi(a + 4, b + 4, 1) + rkmsi(a + 4, b + 4, 2) + parallel(a, b), ROKCOM.ROKSMT(a + 4, b + 4),
                 "ROKSMT " + std::to_string(a) + std::to_string(b));
  expect_rel(800.0, ROKCOM.ROKSMT(2, 2), "system mass");
  EXPECT_EQ(ROKCOM.ROKSMT(1, 5), 0.0);
}

// A beam arm of constant section: the centre and the inertia are those of the
// beam mass routine for the whole length, scaled to the arm's mass; the part
// of the transverse inertia that is not m L^2 / 12 is the section's and does
// not change with the length.  The beam routine integrates with the Gauss
// points of single precision, so its sums agree to about 1e-7 of m |r|^2.
TEST_F(RockerModel, BeamArmsOfConstantSection) {
  LGECOM.BTORG.fill(0.0);
  for (int i = 1; i <= 3; ++i) STSCOM.STSREF(i, 2) = 0.0;
  const std::array<double, 4> section = {0.5, 0.6, 2.0, 1.0};  // mass area, displaced area, height, width
  arm(1, 1000.0, {-3.0, 0.0, 5.0}, section);
  arm(2, 1000.0, {-3.0, 13.0}, section);
  CALCRP();
  tw::mass::BeamSection s;
  s.a1 = s.a2 = 0.5;
  s.ad1 = s.ad2 = 0.6;
  s.h1 = s.h2 = 2.0;
  s.b1 = s.b2 = 1.0;
  const tw::mass::BeamMass whole = tw::mass::beam_mass({-3.0, 5.0, 0.0}, {5.0, 5.0, 0.0}, {5.0, 6.0, 0.0}, s, 1.0,
                                                        PHYCOM.RHOW);
  // The section centre lies half the height below the track line.
  expect_rel(1.0, ROKCOM.RKCOG(1, 1), "centre x, the midpoint");
  expect_rel(5.0, ROKCOM.RKCOG(2, 1), "centre y, the arm's side");
  expect_rel(-1.0, ROKCOM.RKCOG(3, 1), "centre z");
  for (int d = 0; d < 3; ++d) expect_rel(whole.em.cog[static_cast<std::size_t>(d)], ROKCOM.RKCOG(d + 1, 1), "centre");
  const double scale = 1000.0 / whole.em.mass;
  const double tol = 1e-6 * 1000.0 * (64.0 / 12.0 + 27.0);
  const int r[6] = {4, 4, 4, 5, 5, 6}, c[6] = {4, 5, 6, 5, 6, 6};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(whole.em.own[static_cast<std::size_t>(k)] * scale, rkmsi(r[k], c[k], 1), tol) << "tensor term " << k;
  const double own1 = rkmsi(6, 6, 1) - 1000.0 * 64.0 / 12.0, own2 = rkmsi(6, 6, 2) - 1000.0 * 256.0 / 12.0;
  EXPECT_NEAR(own1, own2, 1e-6 * 1000.0 * 256.0 / 12.0);
  EXPECT_NEAR(rkmsi(4, 4, 1), rkmsi(4, 4, 2), tol);
}

// Under the trace of CRTUBE at level 2 the arm is a tube: D 1.0, wall 0.1,
// length L 6; about its own centre the axial inertia is m (D^2 + Di^2)/8 and
// the transverse one m (L^2 + 3 (D^2 + Di^2)/4)/12 (thick ring and rod).
TEST_F(RockerModel, TubeFormUnderItsTrace) {
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "CRTUBE  ";
  TRCCOM.ITRACE(1, 1) = 2;
  // Values 2-7: the tube material value, diameter, wall, a spare, CD, CA.
  arm(1, 500.0, {0.0, 6.0}, {7850.0, 1.0, 0.1, 0.0});
  CALCRP();
  const double k = 1.0 + 0.8 * 0.8;
  expect_rel(44.0, ROKCOM.RKCOG(1, 1), "centre x");
  expect_rel(2.0, ROKCOM.RKCOG(2, 1), "a single arm's tube lies on the track axis");
  expect_rel(1.5, ROKCOM.RKCOG(3, 1), "centre z: half the diameter below the track");
  expect_rel(500.0 * k / 8.0, rkmsi(4, 4, 1), "axial");
  expect_rel(500.0 * (36.0 + 0.75 * k) / 12.0, rkmsi(5, 5, 1), "transverse y");
  expect_rel(500.0 * (36.0 + 0.75 * k) / 12.0, rkmsi(6, 6, 1), "transverse z");
}

// An arm given by its mass card alone (no section card) is a bar of length 0
// at the track-axis origin on its side; nothing reads outside the point table.
TEST_F(RockerModel, ArmWithoutSectionsIsABarOfLengthZero) {
  arm(1, 100.0, {}, {0.0, 0.0, 0.0, 0.0});
  CALCRP();
  expect_rel(41.0, ROKCOM.RKCOG(1, 1), "x");
  expect_rel(7.0, ROKCOM.RKCOG(2, 1), "y");
  expect_rel(2.0, ROKCOM.RKCOG(3, 1), "z");
  for (int i = 4; i <= 6; ++i) EXPECT_EQ(rkmsi(i, i, 1), 0.0);
  expect_rel(100.0, rkmsi(1, 1, 1), "mass");
}

// Arms without mass: the system centre is the mean of the arm centres, not 0/0.
TEST_F(RockerModel, MasslessArmsCentreOnTheirMean) {
  arm(1, 0.0, {-2.0, 2.0}, {0.0, 0.0, 0.0, 0.0});
  arm(2, 0.0, {-2.0, 2.0}, {0.0, 0.0, 0.0, 0.0});
  CALCRP();
  for (int d = 1; d <= 3; ++d) {
    EXPECT_TRUE(std::isfinite(ROKCOM.ROKREF(d)));
    expect_rel(0.5 * (ROKCOM.RKCOG(d, 1) + ROKCOM.RKCOG(d, 2)), ROKCOM.ROKREF(d), "mean centre");
  }
  for (int e = 1; e <= 6; ++e) EXPECT_TRUE(std::isfinite(ROKCOM.ROKSMT(e, e)));
}

// The pure system sum: two point masses of equal inertia on the x axis.
TEST(RockerSystem, ParallelAxesOfTwoPoints) {
  const tw::rocker::Mat6 k1 = tw::rocker::mass_matrix(2.0, {1.0, 0.0, 0.0, 1.0, 0.0, 1.0});
  const tw::rocker::Mat6 k2 = tw::rocker::mass_matrix(6.0, {1.0, 0.0, 0.0, 1.0, 0.0, 1.0});
  const tw::rocker::SystemMass s = tw::rocker::system_mass({2.0, 6.0}, {{{0, 0, 0}}, {{4, 0, 0}}}, {k1, k2});
  EXPECT_EQ(s.cog[0], 3.0);
  // About the centre at x 3: 2 * 9 + 6 * 1 = 24 about y and z, nothing more about x.
  EXPECT_DOUBLE_EQ(s.matrix[3 + 6 * 3], 2.0);
  EXPECT_DOUBLE_EQ(s.matrix[4 + 6 * 4], 2.0 + 24.0);
  EXPECT_DOUBLE_EQ(s.matrix[5 + 6 * 5], 2.0 + 24.0);
  EXPECT_DOUBLE_EQ(s.matrix[0], 8.0);
}

}  // namespace
