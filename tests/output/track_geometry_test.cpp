// The launch tracks of deck 7 in the animation file: node blocks 8 and 9 and
// element blocks 8 ("B-TRACK") and 9 ("J-TRACK"), relative to each
// structure's centre of gravity, in the ASCII form, the binary form and from
// a job in comma form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run_dir.h"
#include "vtf_checks.h"
#include "vtf_test_reader.h"

namespace {

using tw::test::RunDir;

/// Barge tracks from x 40 to -40 and jacket tracks from 35 to -35, both pairs
/// at y -5 and 5, z 2.  The jacket's centre of gravity is (0, 0, 2) (its four
/// equal tubes); the barge's (0, 0, -2), its point mass (the prisms carry
/// none).  The barge prisms put the deck at z 0 and their largest x at 45.
std::string job(bool comma, const std::string& options) {
  if (comma)
    return "JOB,LAUNCH,METRIC\nTITLE,TRACKS\nOPTIONS," + options +
           ",END\n"
           "NODE,101,35.0,-5.0,2.0\nNODE,102,-35.0,-5.0,2.0\nNODE,103,35.0,5.0,2.0\nNODE,104,-35.0,5.0,2.0\n"
           "NODE,201,40.0,-5.0,2.0\nNODE,202,-40.0,-5.0,2.0\nNODE,203,40.0,5.0,2.0\nNODE,204,-40.0,5.0,2.0\n"
           "NODE,211,-45.0,-10.0,-5.0\nNODE,212,45.0,-10.0,-5.0\nNODE,213,-45.0,-10.0,0.0\nNODE,214,45.0,-10.0,0.0\n"
           "NODE,220,0.0,0.0,-2.0\n"
           "STRE,TUBE,1,101,102,,1,1\nSTRE,TUBE,2,103,104,,1,1\nSTRE,TUBE,3,101,103,,1,1\nSTRE,TUBE,4,102,104,,1,1\n"
           "MATE,1,7850.0\nMATE,2,5000000.0\nGEOM,TUBE,1,1.0,0.025\nGEOM,PRIS,2,20.0\n"
           "GEOM,PMAS,3,1.0E+08,0.0,0.0,2.0E+09,0.0,2.0E+09\n"
           "NSE2,PRIS,301,211,212,213,,2\nNSE2,PRIS,302,214,213,212,,2\nNSE2,PMAS,303,220,,,2,3\n"
           "BLT1,201,202\nBLT2,203,204\nJLT1,101,102\nJLT2,103,104\n"
           "RPN1,2.0,2.0,10.0\nWNCH,1000.0,0.5\nFRIC,0.1,0.15\nTIME,300,0,0.02\n";
  std::string o = options;
  for (char& c : o)
    if (c == ',') c = ' ';
  return "JOB LAUNCH METRIC\nTITLE TRACKS\nOPTIONS " + o +
         " END\n"
         "      NODE       101      35.0      -5.0       2.0\n"
         "      NODE       102     -35.0      -5.0       2.0\n"
         "      NODE       103      35.0       5.0       2.0\n"
         "      NODE       104     -35.0       5.0       2.0\n"
         "      NODE       201      40.0      -5.0       2.0\n"
         "      NODE       202     -40.0      -5.0       2.0\n"
         "      NODE       203      40.0       5.0       2.0\n"
         "      NODE       204     -40.0       5.0       2.0\n"
         "      NODE       211     -45.0     -10.0      -5.0\n"
         "      NODE       212      45.0     -10.0      -5.0\n"
         "      NODE       213     -45.0     -10.0       0.0\n"
         "      NODE       214      45.0     -10.0       0.0\n"
         "      NODE       220       0.0       0.0      -2.0\n"
         "      STRE TUBE    1  101  102         1    1\n"
         "      STRE TUBE    2  103  104         1    1\n"
         "      STRE TUBE    3  101  103         1    1\n"
         "      STRE TUBE    4  102  104         1    1\n"
         "      MATE         1    7850.0       0.0\n"
         "      MATE         2 5000000.0       0.0\n"
         "      GEOM TUBE    1       1.0     0.025       0.0       0.0       0.0\n"
         "      GEOM PRIS    2      20.0\n"
         "      GEOM PMAS    3   1.0E+08       0.0       0.0   2.0E+09       0.0   2.0E+09\n"
         "      NSE2 PRIS  301  211  212  213         2\n"
         "      NSE2 PRIS  302  214  213  212         2\n"
         "      NSE2 PMAS  303  220              2    3\n"
         "      BLT1  201  202\n"
         "      BLT2  203  204\n"
         "      JLT1  101  102\n"
         "      JLT2  103  104\n"
         "      RPN1       2.0       2.0      10.0\n"
         "      WNCH    1000.0       0.5\n"
         "      FRIC       0.1      0.15\n"
         "      TIME       300         0      0.02\n";
}

// Barge nodes relative to (0, 0, -2): the first nodes half the pin width (1.0)
// forward of their x, the "+ 4" nodes lowered by the track height above the
// deck (2 - 0); jacket nodes relative to (0, 0, 2).
const std::vector<int> kBargeIds = {201, 202, 205, 206, 203, 204, 207, 208};
const std::vector<float> kBargeXyz = {39, -5, 4, -40, -5, 4, 39, -5, 2, -40, -5, 2,
                                      39, 5,  4, -40, 5,  4, 39, 5,  2, -40, 5,  2};
const std::vector<int> kJacketIds = {101, 102, 103, 104};
const std::vector<float> kJacketXyz = {35, -5, 0, -35, -5, 0, 35, 5, 0, -35, 5, 0};

const std::vector<std::string> kAsciiTracks = {
    "*NODES 8",
    "%WITH_ID",
    "   201   39.0000   -5.0000    4.0000",
    "   202  -40.0000   -5.0000    4.0000",
    "   205   39.0000   -5.0000    2.0000",
    "   206  -40.0000   -5.0000    2.0000",
    "   203   39.0000    5.0000    4.0000",
    "   204  -40.0000    5.0000    4.0000",
    "   207   39.0000    5.0000    2.0000",
    "   208  -40.0000    5.0000    2.0000",
    "*NODES 9",
    "%WITH_ID",
    "   101   35.0000   -5.0000    0.0000",
    "   102  -35.0000   -5.0000    0.0000",
    "   103   35.0000    5.0000    0.0000",
    "   104  -35.0000    5.0000    0.0000",
    "*ELEMENTS 8",
    "%NAME \"B-TRACK\"",
    "%NODES #8",
    "%WITH_ID",
    "%QUADS",
    " 99981   201   202   206   205",
    " 99982   203   204   208   207",
    "*ELEMENTS 9",
    "%NAME \"J-TRACK\"",
    "%NODES #9",
    "%WITH_ID",
    "%BEAMS",
    " 99983   101   102",
    " 99984   103   104",
};

class TrackGeometry : public ::testing::Test {
 protected:
  RunDir dir{"tracks"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  void run(const std::string& text) {
    dir.write("job.inp", text);
    tw::test::RunOptions opt;
    opt.stdout_file = "stdout.txt";
    opt.stderr_file = "stderr.txt";
    ASSERT_EQ(dir.run({"/INPUT=job"}, opt).status, 0);
    const std::vector<std::string> log = dir.lines("job.LOG");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  }
  /// The lines of the ASCII file after its three head lines, as many as the
  /// track blocks have: the launch's own blocks follow them.
  std::vector<std::string> ascii_blocks() {
    const std::vector<std::string> l = dir.lines("job.vtf");
    const std::size_t n = std::min(l.size(), 3 + kAsciiTracks.size());
    return l.size() > 3 ? std::vector<std::string>(l.begin() + 3, l.begin() + static_cast<std::ptrdiff_t>(n))
                        : std::vector<std::string>{};
  }
};

TEST_F(TrackGeometry, AsciiBlocksInFixedColumnsAndCommaForm) {
  run(job(false, "VTFF,FORM"));
  EXPECT_TRUE(tw::test::same_lines(ascii_blocks(), kAsciiTracks, "job.vtf"));
  run(job(true, "VTFF,FORM"));
  EXPECT_TRUE(tw::test::same_lines(ascii_blocks(), kAsciiTracks, "job.vtf (comma form)"));
}

TEST_F(TrackGeometry, BinaryBlocks) {
  run(job(false, "VTFF"));
  const vtfread::File f = vtfread::read_file((dir / "job.vtf").string());
  ASSERT_TRUE(f.ok()) << f.error;
  // The track blocks come first; the launch's node block 1 follows them.
  ASSERT_GE(f.nodes.size(), 2u);
  EXPECT_EQ(f.nodes[0].id, 8);
  EXPECT_EQ(f.nodes[0].node_ids, kBargeIds);
  EXPECT_EQ(f.nodes[0].xyz, kBargeXyz);
  EXPECT_EQ(f.nodes[1].id, 9);
  EXPECT_EQ(f.nodes[1].node_ids, kJacketIds);
  EXPECT_EQ(f.nodes[1].xyz, kJacketXyz);
  // The track blocks come first; the animation model follows at the end of the run.
  ASSERT_GE(f.elements.size(), 2u);
  const vtfread::ElementBlock& quads = f.elements[0];
  EXPECT_EQ(quads.id, 8);
  EXPECT_EQ(quads.node_block, 8);
  EXPECT_EQ(quads.name, "B-TRACK");
  ASSERT_EQ(quads.elements.size(), 2u);
  EXPECT_EQ(quads.elements[0].type_code, 5);
  EXPECT_EQ(quads.elements[0].id, 99981);
  EXPECT_EQ(quads.elements[0].nodes, (std::vector<int>{201, 202, 206, 205}));
  EXPECT_EQ(quads.elements[1].nodes, (std::vector<int>{203, 204, 208, 207}));
  const vtfread::ElementBlock& beams = f.elements[1];
  EXPECT_EQ(beams.id, 9);
  EXPECT_EQ(beams.name, "J-TRACK");
  ASSERT_EQ(beams.elements.size(), 2u);
  EXPECT_EQ(beams.elements[0].type_code, 1);
  EXPECT_EQ(beams.elements[0].a, 99999);
  EXPECT_EQ(beams.elements[1].id, 99984);
  EXPECT_EQ(beams.elements[1].nodes, (std::vector<int>{103, 104}));
}

// The whole launch animation with the rocker of pin 1 (height 2, length 2):
// r = 5 results per step in block order, the rocker drawn as an 8-node
// solid as wide as the barge prisms (20) down to the barge deck (track depth
// 2), its ids continuing the barge mesh's, and the sea around the barge.
TEST_F(TrackGeometry, RockerAndStepsOfTheLaunch) {
  run(job(false, "VTFF"));
  const vtfread::File f = vtfread::read_file((dir / "job.vtf").string());
  ASSERT_TRUE(f.ok()) << f.error;
  vtfcheck::every_element_node_found(f);
  vtfcheck::steps_have_results(f, 5);
  vtfcheck::rotations_proper(f);
  ASSERT_EQ(f.geometries.size(), 1u);
  EXPECT_EQ(f.geometries[0].element_blocks, (std::vector<int>{1, 4, 5, 8, 9, 10, 11}));
  const int blocks[5] = {4, 9, 1, 5, 8};
  for (int i = 0; i < 5; ++i) {
    const vtfread::TransResult* t = vtfcheck::last_result(f, 6 + i);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->element_block, blocks[i]) << "result " << 6 + i;
  }
  const vtfread::NodeBlock* rocker = vtfcheck::node_block(f, 5);
  ASSERT_NE(rocker, nullptr);
  // Nodes 221-226 are the prisms' generated nodes (above user node 220).
  EXPECT_EQ(rocker->node_ids, (std::vector<int>{227, 228, 229, 230, 231, 232, 233, 234}));
  EXPECT_EQ(rocker->xyz, (std::vector<float>{0, -10, 0, -1, -10, 0, -1, -10, 2, 1, -10, 2,  //
                                             0, 10,  0, -1, 10,  0, -1, 10,  2, 1, 10,  2}));
  const vtfread::ElementBlock* arms = vtfcheck::element_block(f, 5);
  ASSERT_NE(arms, nullptr);
  EXPECT_EQ(arms->name, "ROCKER 1");
  ASSERT_EQ(arms->elements.size(), 6u);
  EXPECT_EQ(arms->elements[0].id, 11);
  EXPECT_EQ(arms->elements[0].nodes, (std::vector<int>{227, 228, 229, 230}));
  // Barge x from -45 to 45, y from -10 to 10: A = 270, B = 100.
  const vtfread::NodeBlock* sea = vtfcheck::node_block(f, 10);
  ASSERT_NE(sea, nullptr);
  EXPECT_EQ(sea->xyz, (std::vector<float>{270, 100, 0, -540, 100, 0, -540, -100, 0, 270, -100, 0}));
}

}  // namespace
