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

#include "common/area.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/stncom.h"
#include "common/stscom.h"
#include "common/trvcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "output/launch_animation.h"
#include "output/vtf_writer.h"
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

// One rocker on a barge turned by its yaw, the barge track pitched in the
// barge by b: the rocker solid is drawn once with ids after the barge mesh's
// counters, and each step's five results stand in block order.  The arm's
// pivot lies H1 below the track origin in the track's axes, so in the barge
// it is the track origin less H1 times the track's third axis, carried with
// the barge; its rotation is the track's pitch and the arm's angle on top of
// the barge's yaw.
class RockerSteps : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"rocker_steps"};
  static constexpr double kPitch = 0.3, kYaw = 0.5, kTurn = 0.1;
  void SetUp() override {
    tw::reset_all_areas();
    tw::units::close_all();
    VtfCloseFile();
    LgeCom& g = LGECOM;
    g.RPST(1, 1) = 2.0;
    g.RPST(2, 1) = 10.0;
    g.RPST(3, 1) = 0.2;
    const double c = std::cos(kPitch), s = std::sin(kPitch);
    const double btdc[3][3] = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) g.BTDC(i + 1, j + 1) = btdc[i][j];
    const double origin[3] = {4.0, 0.0, 3.0};
    for (int i = 1; i <= 3; ++i) LSTCOM.RPBORG(i) = origin[i - 1];
    ROKCOM.TRKHGT = 1.5;
    ROKCOM.ROKROT = kTurn;
    STSCOM.NSTRUC = 2;
    const double ref[3] = {30, 0, 1}, pos[6] = {35, 2, 0.5, 0, 0, kYaw}, jac[6] = {1, 2, 3, 0.1, 0.2, 0.3};
    for (int i = 1; i <= 3; ++i) STSCOM.STSREF(i, 2) = ref[i - 1];
    for (int i = 1; i <= 6; ++i) {
      STSCOM.STSPOS(i, 2) = pos[i - 1];
      STSCOM.STSPOS(i, 1) = jac[i - 1];
    }
    // The barge's local axes in global components: x (cos, sin, 0), y (-sin, cos, 0), z.
    const double cy = std::cos(kYaw), sy = std::sin(kYaw);
    const double axes[3][3] = {{cy, sy, 0}, {-sy, cy, 0}, {0, 0, 1}};
    for (int i = 1; i <= 3; ++i) {
      LSTCOM.STRAX1(i, 2) = axes[0][i - 1];
      LSTCOM.STRAX2(i, 2) = axes[1][i - 1];
      LSTCOM.STRAX3(i, 2) = axes[2][i - 1];
      LSTCOM.STRAX1(i, 1) = axes[0][i - 1];
      LSTCOM.STRAX2(i, 1) = axes[1][i - 1];
      LSTCOM.STRAX3(i, 1) = axes[2][i - 1];
    }
  }
  void TearDown() override {
    VtfCloseFile();
    tw::units::close_all();
    tw::reset_all_areas();
  }
  static void two_steps() {
    double w = 4.0;
    int nodes = 100, elements = 200;
    VTFROK(w, nodes, elements);
    EXPECT_EQ(nodes, 100);
    EXPECT_EQ(elements, 200);
    EXPECT_EQ(TRVCOM.NRKPIN, 1);
    for (int k = 1; k <= 2; ++k) {
      STNCOM.ISTEP = k;
      VTFSTP();
    }
    EXPECT_EQ(STNCOM.NVTFST, 2);
  }
};

TEST_F(RockerSteps, BinaryRockerBlocksAndArmTransformation) {
  VtfOpenFile((dir / "job.vtf").string(), "8.2-00    ");
  two_steps();
  LSTCOM.DT(4) = 0.1;
  VTFGEO();
  VtfCloseFile();
  const vtfread::File f = vtfread::read_file((dir / "job.vtf").string());
  ASSERT_TRUE(f.ok()) << f.error;
  vtfcheck::every_element_node_found(f);
  vtfcheck::rotations_proper(f);
  vtfcheck::steps_have_results(f, 5);
  ASSERT_EQ(f.views.size(), 1u);
  ASSERT_EQ(f.views[0].steps.size(), 2u);
  EXPECT_EQ(f.views[0].steps[1].result_ids, (std::vector<int>{6, 7, 8, 9, 10}));
  ASSERT_EQ(f.geometries.size(), 1u);
  EXPECT_EQ(f.geometries[0].element_blocks, (std::vector<int>{1, 4, 5, 8, 9, 10, 11}));
  const vtfread::NodeBlock* n5 = vtfcheck::node_block(f, 5);
  ASSERT_NE(n5, nullptr);
  EXPECT_EQ(n5->node_ids, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108}));
  EXPECT_EQ(n5->xyz, (std::vector<float>{0, -2, 0, -5, -2, 0.5f, -5, -2, 2, 5, -2, 2,
                                         0, 2, 0,  -5, 2, 0.5f,  -5, 2, 2,  5, 2, 2}));
  const vtfread::ElementBlock* e5 = vtfcheck::element_block(f, 5);
  ASSERT_NE(e5, nullptr);
  EXPECT_EQ(e5->name, "ROCKER 1");
  ASSERT_EQ(e5->elements.size(), 6u);
  EXPECT_EQ(e5->elements[0].id, 201);
  EXPECT_EQ(e5->elements[5].id, 206);
  EXPECT_EQ(e5->elements[1].nodes, (std::vector<int>{103, 102, 106, 107}));
  // r = 5: step 2 holds 6 to 10 for the jacket, its track, the barge, the rocker and the barge track.
  ASSERT_EQ(f.transforms.size(), 10u);
  const int blocks[5] = {4, 9, 1, 5, 8};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f.transforms[static_cast<std::size_t>(5 + i)].result_id, 6 + i);
    EXPECT_EQ(f.transforms[static_cast<std::size_t>(5 + i)].element_block, blocks[i]);
  }
  const vtfread::TransResult& arm = f.transforms[8];
  const double cy = std::cos(kYaw), sy = std::sin(kYaw);
  const double r1 = 4.0 - 2.0 * std::sin(kPitch), r3 = 3.0 - 2.0 * std::cos(kPitch);
  EXPECT_NEAR(arm.values[9], 35.0 + cy * r1, 1e-5);
  EXPECT_NEAR(arm.values[10], 2.0 + sy * r1, 1e-5);
  EXPECT_NEAR(arm.values[11], 0.5 + r3, 1e-5);
  // Pitch by b + turn after the yaw: rows (cp cy, cp sy, -sp), (-sy, cy, 0), (sp cy, sp sy, cp).
  const double cp = std::cos(kPitch + kTurn), sp = std::sin(kPitch + kTurn);
  const double want[9] = {cp * cy, cp * sy, -sp, -sy, cy, 0, sp * cy, sp * sy, cp};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(arm.values[static_cast<std::size_t>(i)], want[i], 1e-6) << i;
  // The barge's own result: its yaw and its position.
  const vtfread::TransResult& barge = f.transforms[7];
  EXPECT_NEAR(barge.values[1], sy, 1e-6);
  EXPECT_FLOAT_EQ(barge.values[9], 35.0f);
}

TEST_F(RockerSteps, TextRockerBlocksAndResultHeads) {
  optflg(OPT_FORM) = 1;
  tw::units::OpenMode m;
  m.disposition = tw::units::OpenMode::Disposition::New;
  ASSERT_EQ(tw::units::open(UNITCOM.NVTF1, (dir / "job.vtf").string(), m), 0);
  two_steps();
  tw::units::flush_all();
  const std::vector<std::string> l = dir.lines("job.vtf");
  const std::vector<std::string> head = {
      "*NODES  5",
      "%WITH_ID",
      "   101    0.0000   -2.0000    0.0000",
      "   102   -5.0000   -2.0000    0.5000",
  };
  ASSERT_GE(l.size(), head.size());
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(l[i], head[i]);
  const std::size_t e = tw::test::find_line(l, "*ELEMENTS  5");
  ASSERT_NE(e, std::string::npos);
  const std::vector<std::string> elements = {
      "*ELEMENTS  5", "%NAME  \"ROCKER 1\"", "%NODES #5", "%WITH_ID", "%QUADS",
      "    201    101    102    103    104", "    202    103    102    106    107",
  };
  ASSERT_LT(e + elements.size(), l.size());
  for (std::size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(l[e + i], elements[i]);
  const std::size_t r = tw::test::find_line(l, "*TRANSFORMATIONRESULT     9");
  ASSERT_NE(r, std::string::npos);
  EXPECT_EQ(l[r + 1], "%ELEMENT_BLOCK_ID # 5");
  const std::size_t b = tw::test::find_line(l, "*TRANSFORMATIONRESULT    10");
  ASSERT_NE(b, std::string::npos);
  EXPECT_EQ(l[b + 1], "%ELEMENT_BLOCK_ID # 8");
}

}  // namespace
