// The launch animation's rocker arms (their solids and how the rocker
// rotation turns them) and, end to end, a jacket alone in free flight whose
// step results follow the closed-form parabola, with its pipe sections
// numbered by the first equal tube and its point mass kept out of the
// jacket's node block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "output/launch_animation.h"
#include "support/run_dir.h"
#include "vtf_checks.h"
#include "vtf_test_reader.h"

namespace {

using tw::launch_anim::arm_poses;
using tw::launch_anim::rocker_shapes;

TEST(RockerShapes, OneRockerIsAnEightNodeSolid) {
  const auto s = rocker_shapes(1, {2, 0, 0}, {10, 0, 0}, 4, 1.5f);
  ASSERT_EQ(s.size(), 1u);
  const std::vector<std::array<float, 3>> nodes = {{0, -2, 0}, {-5, -2, 0.5f}, {-5, -2, 2}, {5, -2, 2},
                                                   {0, 2, 0},  {-5, 2, 0.5f},  {-5, 2, 2},  {5, 2, 2}};
  EXPECT_EQ(s[0].nodes, nodes);
  const std::vector<std::array<int, 4>> quads = {{1, 2, 3, 4}, {3, 2, 6, 7}, {1, 2, 6, 5},
                                                 {1, 4, 8, 5}, {4, 3, 7, 8}, {5, 6, 7, 8}};
  EXPECT_EQ(s[0].quads, quads);
}

// Node and face counts by the arms' slopes 2H/L: equal slopes, a first arm
// flatter than the second (the notch u, v), a first arm steeper (w), and
// three arms where the middle one is steeper than the last.
TEST(RockerShapes, ShapeByTheSlopesOfNeighbouringArms) {
  struct Case {
    int n;
    std::array<float, 3> h, l;
    std::vector<std::size_t> nodes, quads;
  };
  const std::vector<Case> cases = {
      {2, {2, 1, 0}, {10, 5, 0}, {10, 6}, {9, 5}},
      {2, {1, 2, 0}, {10, 5, 0}, {10, 6}, {9, 5}},
      {2, {4, 1, 0}, {10, 5, 0}, {12, 6}, {10, 5}},
      {3, {2, 2, 1}, {10, 5, 5}, {10, 10, 6}, {9, 9, 5}},
      {3, {2, 1, 1}, {10, 5, 5}, {10, 8, 6}, {9, 6, 5}},
  };
  for (const Case& c : cases) {
    const auto s = rocker_shapes(c.n, c.h, c.l, 4, 1.0f);
    ASSERT_EQ(s.size(), c.nodes.size());
    for (std::size_t a = 0; a < s.size(); ++a) {
      EXPECT_EQ(s[a].nodes.size(), c.nodes[a]) << "arm " << a + 1 << " of case h1 " << c.h[0];
      EXPECT_EQ(s[a].quads.size(), c.quads[a]) << "arm " << a + 1 << " of case h1 " << c.h[0];
    }
  }
  // A flatter first arm: u = Ln (sn - s) / (2 (s + sn)) = 2.5 (0.8 - 0.4) / 1.2, v = sn u.
  const auto flat = rocker_shapes(2, {2, 2, 0}, {10, 5, 0}, 4, 1.0f);
  const float u = 0.5f * 5 * (0.8f - 0.4f) / (0.4f + 0.8f), xn = (10 - 5) / 2.0f - u;
  EXPECT_FLOAT_EQ(flat[0].nodes[4][0], xn);
  EXPECT_FLOAT_EQ(flat[0].nodes[4][2], 2 - 2 + 0.8f * u);
}

TEST(RockerArms, TheRotationIsSharedOutUpToEachLimit) {
  const std::array<double, 3> h = {2, 1, 0}, l = {10, 6, 0}, c = {0.1, 0.2, 0};
  // Beyond the sum of the limits the excess turns no arm; below 0 none turns.
  const auto over = arm_poses(h, l, c, 2, 1.0);
  EXPECT_DOUBLE_EQ(over.angle[0], 0.1);
  EXPECT_DOUBLE_EQ(over.angle[1], 0.1 + 0.2);
  const auto back = arm_poses(h, l, c, 2, -0.5);
  EXPECT_EQ(back.angle[0], 0.0);
  EXPECT_EQ(back.angle[1], 0.0);
  EXPECT_EQ(back.pivot[1], (std::array<double, 3>{2, 0, 1}));
  // Arm 1 turned by 90 degrees carries arm 2's pivot (dx, dz) = (2, 1) to (dz, -dx).
  const double quarter = std::acos(0.0);
  const auto turned = arm_poses(h, l, {quarter, 0.2, 0}, 2, quarter);
  EXPECT_NEAR(turned.pivot[1][0], 1.0, 1e-12);
  EXPECT_NEAR(turned.pivot[1][2], -2.0, 1e-12);
  EXPECT_EQ(turned.pivot[0], (std::array<double, 3>{0, 0, 0}));
}

constexpr double kGrav = double(9.81f);

/// A jacket alone (STR1) of four tubes in a square and a point mass as its
/// first element, its centre of gravity at (10, -3, 60) moving at (5, 0, 10).
/// Tubes 1, 2 and 4 share one section; tube 3 has its own.
std::vector<std::string> flight_job(const std::string& options, int nstep, double h) {
  std::vector<std::string> j = {"JOB LAUNCH METRIC", "TITLE TUBES IN FREE FLIGHT", "OPTIONS STR1 " + options + " END"};
  const double xy[5][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 2}};
  char b[100];
  for (int k = 0; k < 5; ++k) {
    std::snprintf(b, sizeof b, "      NODE    %6d%10.4f%10.4f%10.4f", k + 1, xy[k][0], xy[k][1], xy[k][2]);
    j.push_back(b);
  }
  j.push_back("      MATE         1    7850.0");
  j.push_back("      MATE         2    5000.0");
  j.push_back("      NSE1 PMAS  100    5              2    3");
  j.push_back("      STRE TUBE    1    1    2         1    1");
  j.push_back("      STRE TUBE    2    2    3         1    1");
  j.push_back("      STRE TUBE    3    3    4         1    2");
  j.push_back("      STRE TUBE    4    4    1         1    1");
  j.push_back("      GEOM TUBE    1       1.0     0.025       0.0       0.0       0.0");
  j.push_back("      GEOM TUBE    2       0.8      0.02       0.0       0.0       0.0");
  j.push_back("      GEOM PMAS    3       0.0       0.0       0.0       0.0       0.0       0.0");
  j.push_back("      POS1   10.0000   -3.0000   60.0000    0.0000    0.0000    0.0000");
  j.push_back("      VEL1    5.0000    0.0000   10.0000    0.0000    0.0000    0.0000");
  std::snprintf(b, sizeof b, "      TIME%10d%10d%10.4f", nstep, 0, h);
  j.push_back(b);
  return j;
}

class FlightAnimation : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"flight_animation"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  void run(const std::vector<std::string>& job) {
    tw::test::write_lines(dir / "job.inp", job);
    tw::test::RunOptions opt;
    opt.close_stdin = true;
    opt.stdout_file = "stdout.txt";
    ASSERT_EQ(dir.run({"/INPUT=job.inp", "/RUN-MODE=BATCH"}, opt).status, 0);
    const auto log = dir.lines("job.LOG");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  }
};

TEST_F(FlightAnimation, StepResultsFollowTheParabola) {
  const int nstep = 5;
  const double dt = 0.1;
  run(flight_job("VTFF", nstep, dt));
  const vtfread::File f = vtfread::read_file((dir / "job.vtf").string());
  ASSERT_TRUE(f.ok()) << f.error;
  vtfcheck::every_element_node_found(f);
  vtfcheck::steps_have_results(f, 1);
  vtfcheck::rotations_proper(f);
  ASSERT_EQ(f.geometries.size(), 1u);
  EXPECT_EQ(f.geometries[0].element_blocks, (std::vector<int>{4, 10, 11}));
  EXPECT_EQ(f.geometries[0].title, "Jacket Launching with Tidewright");
  const auto& steps = f.views[0].steps;
  ASSERT_EQ(steps.size(), std::size_t(nstep));
  for (const vtfread::ViewStep& s : steps) {
    const double t = s.step * dt;
    EXPECT_NEAR(s.time, t, 1e-6);
    const vtfread::TransResult* r = vtfcheck::last_result(f, s.step);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->element_block, 4);
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(r->values[static_cast<std::size_t>(i)], identity[i]);
    EXPECT_NEAR(r->values[9], 10 + 5 * t, 2e-5 * 60);
    EXPECT_NEAR(r->values[10], -3, 2e-5 * 60);
    EXPECT_NEAR(r->values[11], 60 + 10 * t - kGrav * t * t / 2, 2e-5 * 60);
  }
  // Sections by the first equal tube: 1, 1, 3, 1, with records for 1 and 3.
  ASSERT_EQ(f.pipes.size(), 2u);
  EXPECT_EQ(f.pipes[0].section, 1);
  EXPECT_EQ(f.pipes[1].section, 3);
  EXPECT_FLOAT_EQ(f.pipes[1].outer_diameter, 0.8f);
  const vtfread::ElementBlock* beams = vtfcheck::element_block(f, 4);
  ASSERT_NE(beams, nullptr);
  std::vector<int> sections;
  for (const vtfread::Element& e : beams->elements) sections.push_back(e.a);
  EXPECT_EQ(sections, (std::vector<int>{1, 1, 3, 1}));
  // The point mass ahead of the tubes adds no node to the jacket's block.
  const vtfread::NodeBlock* n4 = vtfcheck::node_block(f, 4);
  ASSERT_NE(n4, nullptr);
  EXPECT_EQ(n4->node_ids, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(FlightAnimation, TextFormTitlesTheLaunchOption) {
  run(flight_job("VTFF FORM", 2, 0.1));
  const std::vector<std::string> l = dir.lines("job.vtf");
  const std::size_t g = tw::test::find_line(l, "*GLVIEWGEOMETRY 1");
  ASSERT_NE(g, std::string::npos);
  ASSERT_LT(g + 3, l.size());
  EXPECT_EQ(l[g + 1], "%NAME \"Jacket Upending with Tidewright. Launch option\"");
  EXPECT_EQ(l[g + 3], "4,10,11");
  const std::size_t s = tw::test::find_line(l, "%STEP    2");
  ASSERT_NE(s, std::string::npos);
  EXPECT_EQ(l[s + 2], "       2");
  EXPECT_EQ(l[s + 3], "%STEPTIME      0.100");
}

}  // namespace
