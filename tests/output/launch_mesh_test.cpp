// The launch animation mesh that the step driver collects in the first pass
// of step 1, and node block 1 that it writes: a jacket tube and a barge
// prism, in the text form (FORM) and in the binary form read back by the
// VTF test reader; and a barge with a full deck-5 node list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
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
    EXPECT_EQ(f.nodes.size(), 1u);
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
  // Written once, in the first pass of step 1.
  EXPECT_TRUE(tw::test::same_lines(dir.lines("job.vtf"), want, "job.vtf"));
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

}  // namespace
