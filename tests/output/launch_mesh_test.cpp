// The launch animation mesh that the step driver collects in the first pass
// of step 1, and node block 1 that it writes: a jacket tube and a barge
// prism, in the text form (FORM) and in the binary form read back by the
// VTF test reader; and a barge with a full deck-5 node list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/rc5com.h"
#include "common/sizcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/vtfcom.h"
#include "common/vtfext.h"
#include "framework/units.h"
#include "launch/launch.h"
#include "launch/launch_fixture.h"
#include "output/vtf_test_reader.h"
#include "output/vtf_checks.h"
#include "output/vtf_writer.h"
#include "support/run_dir.h"

namespace {

class LaunchMesh : public tw::test::LaunchTest {
 protected:
  // Entered: the plot file of the run's end goes beside the animation file.
  tw::test::RunDir dir{"launch_mesh", {}, true};

  void SetUp() override {
    LaunchTest::SetUp();
    tw::units::close_all();
    VtfCloseFile();
    TIMCOM.NCNPT = 0;
    optflg(OPT_CGAS) = 1;
    optflg(OPT_VTFF) = 1;
    LSTCOM.INTSCH = 1;
    STPCOM.ITIME = 1;
    STPCOM.NSTEP = 2;
    TIMCOM.TSTCNT(1) = 2;
    TIMCOM.TSTSIZ(1) = 0.1;
    LSTCOM.DT.fill(0.1);
    model();
  }
  void TearDown() override {
    VtfCloseFile();
    tw::units::close_all();
    LaunchTest::TearDown();
  }

  static int node(int user, double x, double y, double z) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = user;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
    return n;
  }
  static void element(int is, int user, int code, std::initializer_list<int> nodes, int geo) {
    const int e = ++SIZCOM.NELEM;
    int k = 1;
    for (int n : nodes) ELMCOM.ELMTOP(k++, e) = n;
    ELMCOM.ELMTOP(5, e) = geo;
    ELMCOM.ELMTOP(6, e) = code;
    ELMCOM.ELMNUM(e) = user;
    ++STSCOM.NELSTR(is);
    ++STSCOM.NELSTR(4);
    ++ELMCOM.NETYP(code, is);
  }
  static void body(int is, double x, double y, double z) {
    const double inr[6] = {4.0e5, 0.0, 0.0, 5.0e5, 0.0, 6.0e5};
    place(is, 1.0e4, inr);
    STSCOM.STSREF(1, is) = STSCOM.STSPOS(1, is) = x;
    STSCOM.STSREF(2, is) = STSCOM.STSPOS(2, is) = y;
    STSCOM.STSREF(3, is) = STSCOM.STSPOS(3, is) = z;
    STSCOM.ISYMX(is) = STSCOM.ISYMY(is) = 1;
  }

  // The jacket: one tube high above the water (user nodes 7, 8, element 501).
  // The barge: one prism of length 12 on the user nodes 21, 22, 23
  // (element 601), its reference point at (30, 0, 1).
  static void model() {
    body(1, 0.0, 0.0, 50.0);
    body(2, 30.0, 0.0, 1.0);
    GEOCOM.GEOPAR(1, 1) = 1.2;
    GEOCOM.GEOPAR(1, 2) = 0.03;
    GEOCOM.GEOPAR(2, 1) = 12.0;
    SIZCOM.NGEOM = 2;
    element(1, 501, ELT_TUBE, {node(7, 0.0, 0.0, 40.0), node(8, 10.0, 0.0, 40.0)}, 1);
    element(2, 601, ELT_PRIS, {node(21, 28.0, -6.0, -4.0), node(22, 32.0, -6.0, -4.0), node(23, 30.0, -6.0, 3.0)},
            2);
  }

  // Node block 1 by hand: the prism's nodes, then the same moved by 12 along
  // y and numbered on from the largest user node number (23), relative to
  // the barge's reference point.
  static std::vector<int> ids() { return {21, 22, 23, 24, 25, 26}; }
  /// Node block 1 of a run in binary form, as the VTF test reader finds it.
  vtfread::NodeBlock binary_node_block() {
    VtfOpenFile((dir / "job.vtf").string(), "8.2-00    ");
    MDYNAM();
    VtfCloseFile();
    const vtfread::File f = vtfread::read_file((dir / "job.vtf").string());
    EXPECT_TRUE(f.ok()) << f.error;
    // Node block 1 comes first; the animation model follows at the end of the run.
    EXPECT_FALSE(f.nodes.empty());
    return f.nodes.empty() ? vtfread::NodeBlock{} : f.nodes[0];
  }
  static std::vector<double> xyz() {
    return {-2.0, -6.0, -5.0, 2.0, -6.0, -5.0, 0.0, -6.0, 2.0, -2.0, 6.0, -5.0, 2.0, 6.0, -5.0, 0.0, 6.0, 2.0};
  }
};

TEST_F(LaunchMesh, NodeBlockOneInTextForm) {
  optflg(OPT_FORM) = 1;
  tw::units::OpenMode m;
  m.disposition = tw::units::OpenMode::Disposition::New;
  ASSERT_EQ(tw::units::open(UNITCOM.NVTF1, (dir / "job.vtf").string(), m), 0);
  MDYNAM();
  tw::units::flush_all();
  const std::vector<std::string> want = {
      "*NODES 1",
      "%WITH_ID",
      "    21   -2.0000   -6.0000   -5.0000",
      "    22    2.0000   -6.0000   -5.0000",
      "    23    0.0000   -6.0000    2.0000",
      "    24   -2.0000    6.0000   -5.0000",
      "    25    2.0000    6.0000   -5.0000",
      "    26    0.0000    6.0000    2.0000",
  };
  // Written once, in the first pass of step 1, ahead of the step results.
  std::vector<std::string> got = dir.lines("job.vtf");
  if (got.size() > want.size()) got.resize(want.size());
  EXPECT_TRUE(tw::test::same_lines(got, want, "job.vtf"));
  const std::vector<std::string> all = dir.lines("job.vtf");
  EXPECT_EQ(std::count(all.begin(), all.end(), "*NODES 1"), 1);
}

TEST_F(LaunchMesh, NodeBlockOneInBinaryForm) {
  const vtfread::NodeBlock n = binary_node_block();
  EXPECT_EQ(n.id, 1);
  EXPECT_EQ(n.node_ids, ids());
  std::vector<float> want;
  for (double v : xyz()) want.push_back(static_cast<float>(v));
  EXPECT_EQ(n.xyz, want);
}

TEST_F(LaunchMesh, TheMeshTablesHoldTheTubeAndThePrismFaces) {
  optflg(OPT_FORM) = 1;
  MDYNAM();  // text form with no file open: the mesh is collected all the same
  const VtfCom& v = VTFCOM;
  EXPECT_EQ(TIMCOM.VTFFLG, 1);
  // The tube: its end nodes, its id and its pipe section.
  EXPECT_EQ(v.MSHNEN(ELT_TUBE), 1);
  EXPECT_EQ(v.MSHNJT, 1);
  EXPECT_EQ(v.MSHNOD(ELT_TUBE, 1, 1), 7);
  EXPECT_EQ(v.MSHNOD(ELT_TUBE, 1, 2), 8);
  EXPECT_EQ(v.MSHEID(ELT_TUBE, 1), 501);
  EXPECT_EQ(v.MSHPIP(1, 1), 1.2);
  EXPECT_EQ(v.MSHPIP(1, 2), 0.03);
  // The prism: five faces, six corners.
  EXPECT_EQ(v.MSHNEL(ELT_PRIS), 1);
  EXPECT_EQ(v.MSHNEN(ELT_PRIS), 5);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(v.MSHNOD(ELT_PRIS, 1, c), ids()[c - 1]);
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(v.MSHEID(ELT_PRIS, f), f);
  // The extents of the stored coordinates, and the launch state's height range.
  EXPECT_EQ(VTFEXT.MSHXMN, 0.0);
  EXPECT_EQ(VTFEXT.MSHXMX, 32.0);
  EXPECT_EQ(VTFEXT.MSHYMN, -6.0);
  EXPECT_EQ(VTFEXT.MSHYMX, 6.0);
  EXPECT_EQ(LSTCOM.ZEXTNT, 44.0);
}

TEST_F(LaunchMesh, AFullDeckFiveListFollowsThePrismNodes) {
  // 2000 plate nodes of the barge in the deck-5 list, besides its prism.
  for (int k = 1; k <= Rc5Com::MAXRC5; ++k) {
    node(1000 + k, 0.5 * k, 1.0, 2.0);
    RC5COM.IRC5(k) = 1000 + k;
  }
  RC5COM.NRC5 = Rc5Com::MAXRC5;
  const vtfread::NodeBlock n = binary_node_block();
  ASSERT_EQ(n.node_ids.size(), 6u + Rc5Com::MAXRC5);
  // Generated nodes are numbered above every user node.
  EXPECT_EQ(n.node_ids[3], 3001);
  EXPECT_EQ(n.node_ids.back(), 3000);
  EXPECT_EQ(n.xyz[3 * (n.node_ids.size() - 1)], static_cast<float>(0.5 * 2000 - 30.0));
  EXPECT_EQ(n.xyz[3 * (n.node_ids.size() - 1) + 2], 1.0f);
}

// The whole binary file of the run: node block 1 and the step results during
// the steps, then the animation model; without rockers r = 4.
TEST_F(LaunchMesh, BinaryFileHoldsTheModelAndEveryStep) {
  VtfOpenFile((dir / "job.vtf").string(), "8.2-00    ");
  MDYNAM();
  VtfCloseFile();
  const vtfread::File f = vtfread::read_file((dir / "job.vtf").string());
  ASSERT_TRUE(f.ok()) << f.error;
  vtfcheck::every_element_node_found(f);
  vtfcheck::steps_have_results(f, 4);
  vtfcheck::rotations_proper(f);
  ASSERT_EQ(f.views[0].steps.size(), 2u);
  // The binary step time is one step later than the text form's.
  EXPECT_FLOAT_EQ(f.views[0].steps[1].time, 0.2f);
  EXPECT_EQ(f.views[0].steps[1].name, "Inc. Nr.: 2, Increment Nr.:0002");
  ASSERT_EQ(f.geometries.size(), 1u);
  EXPECT_EQ(f.geometries[0].element_blocks, (std::vector<int>{1, 4, 5, 8, 9, 10, 11}));
  EXPECT_EQ(f.geometries[0].title, "Jacket Launching with Tidewright");
  // Results of step 2 in block order: jacket, jacket track, barge, barge track.
  const int blocks[4] = {4, 9, 1, 8};
  for (int i = 0; i < 4; ++i) {
    const vtfread::TransResult* t = vtfcheck::last_result(f, 5 + i);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->element_block, blocks[i]);
  }
  // The jacket: its nodes relative to its reference point (0, 0, 50), one beam.
  const vtfread::NodeBlock* n4 = vtfcheck::node_block(f, 4);
  ASSERT_NE(n4, nullptr);
  EXPECT_EQ(n4->node_ids, (std::vector<int>{7, 8}));
  EXPECT_EQ(n4->xyz, (std::vector<float>{0, 0, -10, 10, 0, -10}));
  ASSERT_EQ(f.pipes.size(), 1u);
  EXPECT_EQ(f.pipes[0].section, 1);
  EXPECT_FLOAT_EQ(f.pipes[0].outer_diameter, 1.2f);
  const vtfread::ElementBlock* e4 = vtfcheck::element_block(f, 4);
  ASSERT_NE(e4, nullptr);
  EXPECT_EQ(e4->name, "JACKET");
  ASSERT_EQ(e4->elements.size(), 1u);
  EXPECT_EQ(e4->elements[0].id, 501);
  EXPECT_EQ(e4->elements[0].a, 1);
  // The barge's prism: its two end triangles, then its three sides.
  const vtfread::ElementBlock* e1 = vtfcheck::element_block(f, 1);
  ASSERT_NE(e1, nullptr);
  EXPECT_EQ(e1->name, "BARGE");
  ASSERT_EQ(e1->elements.size(), 5u);
  const std::vector<std::vector<int>> faces = {
      {21, 22, 23, 23}, {24, 25, 26, 26}, {21, 23, 26, 24}, {22, 23, 26, 25}, {22, 21, 24, 25}};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(e1->elements[k].id, int(k) + 1);
    EXPECT_EQ(e1->elements[k].nodes, faces[k]);
  }
  // The sea: x from 0 to 32 and y from -6 to 6 give A = 96, B = 60.
  const vtfread::NodeBlock* n10 = vtfcheck::node_block(f, 10);
  const vtfread::NodeBlock* n11 = vtfcheck::node_block(f, 11);
  ASSERT_NE(n10, nullptr);
  ASSERT_NE(n11, nullptr);
  EXPECT_EQ(n10->xyz, (std::vector<float>{96, 60, 0, -192, 60, 0, -192, -60, 0, 96, -60, 0}));
  const float d = static_cast<float>(-PHYCOM.DEPTH);
  EXPECT_EQ(n11->xyz, (std::vector<float>{96, 60, d, -192, 60, d, -192, -60, d, 96, -60, d}));
  EXPECT_EQ(vtfcheck::element_block(f, 11)->name, "MUDLINE");
}

// The model in text form, record by record after the last step's results.
TEST_F(LaunchMesh, TextModelRecords) {
  optflg(OPT_FORM) = 1;
  tw::units::OpenMode m;
  m.disposition = tw::units::OpenMode::Disposition::New;
  ASSERT_EQ(tw::units::open(UNITCOM.NVTF1, (dir / "job.vtf").string(), m), 0);
  MDYNAM();
  tw::units::flush_all();
  const std::vector<std::string> lines = dir.lines("job.vtf");
  const std::size_t at = tw::test::find_line(lines, "*GLVIEWTRANSFORMATION 1");
  ASSERT_NE(at, std::string::npos);
  const std::vector<std::string> want = {
      "*GLVIEWTRANSFORMATION 1",
      "%STEP    1",
      "%STEPNAME \"Increment Nr.:00001\"",
      "       1,       2,       3,       4",
      "%STEPTIME      0.000",
      "%STEP    2",
      "%STEPNAME \"Increment Nr.:00002\"",
      "       5,       6,       7,       8",
      "%STEPTIME      0.100",
      "*NODES 4",
      "%WITH_ID",
      "       7   0.00000   0.00000 -10.00000",
      "       8  10.00000   0.00000 -10.00000",
      "*NODES 10",
      "%WITH_ID",
      "99991     96.0000   60.0000    0.0000",
      "99992   -192.0000   60.0000    0.0000",
      "99993   -192.0000  -60.0000    0.0000",
      "99994     96.0000  -60.0000    0.0000",
      "*NODES 11",
      "%WITH_ID",
      "99995     96.0000   60.0000-1000.0000",
      "99996   -192.0000   60.0000-1000.0000",
      "99997   -192.0000  -60.0000-1000.0000",
      "99998     96.0000  -60.0000-1000.0000",
      "*ELEMENTS 10",
      "%NAME \"SSURFACE\"",
      "%NODES #10",
      "%WITH_ID",
      "%QUADS",
      "  99991   99991   99992   99993   99994",
      "*ELEMENTS 11",
      "%NAME \"MUDLINE\"",
      "%NODES #11",
      "%WITH_ID",
      "%QUADS",
      "  99992   99995   99996   99997   99998",
      "*GLVIEWGEOMETRY 1",
      "%NAME \"Jacket Launching with Tidewright\"",
      "%ELEMENTS",
      "1,4,5,8,9,10,11",
      "*ELEMENTS    1",
      "%NAME          \"BARGE\"",
      "%NODES #1",
      "%WITH_ID",
      "%QUADS",
      "     1    21    22    23    23",
      "     2    24    25    26    26",
      "     3    21    23    26    24",
      "     4    22    23    26    25",
      "     5    22    21    24    25",
      "*CROSSECTIONS 000001",
      "%TYPE PIPE",
      "    1.2000    0.0300",
      "*ELEMENTS    4",
      "%NAME \"JACKET\"",
      "%NODES #4",
      "%WITH_ID",
      "%BEAMS",
      "%CROSSECTIONS #000001",
      "     501       7       8",
  };
  EXPECT_TRUE(tw::test::same_lines(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end()),
                                   want, "job.vtf"));
  // A result of the launch: its block id in two columns.
  const std::size_t r = tw::test::find_line(lines, "*TRANSFORMATIONRESULT     7");
  ASSERT_NE(r, std::string::npos);
  EXPECT_EQ(lines[r + 1], "%ELEMENT_BLOCK_ID # 1");
}

}  // namespace
