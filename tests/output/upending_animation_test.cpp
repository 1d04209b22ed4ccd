// The upending animation of a float job, from the per-increment tables and
// the animation mesh as the float driver leaves them: the step list (one
// step per recorded iteration), the jacket's nodes and beams with their pipe
// sections, the sea planes centred on the global origin and the view
// geometry; in text form line by line, in binary form through the VTF test
// reader; and the track points of a level-2 restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fltcom.h"
#include "common/lgecom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stncom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/vtfcom.h"
#include "common/vtfext.h"
#include "decks/options.h"
#include "float/upending_animation.h"
#include "float/float_fixture.h"
#include "framework/units.h"
#include "vtf_test_reader.h"
#include "output/vtf_writer.h"
#include "support/run_dir.h"

namespace {

class UpendingAnimation : public tw::test::FloatTest {
 protected:
  void SetUp() override {
    FloatTest::SetUp();
    optflg(OPT_VTFF) = 1;
    PHYCOM.DEPTH = 50.0;
    for (int k = 1; k <= 3; ++k) STSCOM.STSREF(k, 1) = k == 3 ? 1.0 : 0.0;
    VTFEXT.MSHXMN = -5.0;
    VTFEXT.MSHXMX = 5.0;
    VTFEXT.MSHYMN = 0.0;
    VTFEXT.MSHYMX = 4.0;
  }
  void TearDown() override {
    VtfCloseFile();
    FloatTest::TearDown();
  }
  static void node(int user, double x, double y, double z) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = user;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
  }
  static void tube(int id, int n1, int n2, double d) {
    VtfCom& v = VTFCOM;
    const int k = ++v.MSHNEN(ELT_TUBE);
    v.MSHNOD(ELT_TUBE, k, 1) = n1;
    v.MSHNOD(ELT_TUBE, k, 2) = n2;
    v.MSHEID(ELT_TUBE, k) = id;
    v.MSHPIP(k, 1) = d;
    v.MSHPIP(k, 2) = 0.02;
    v.MSHNJT = k;
  }
  static void increment(int k, int iterations, int anl, int crn, int fld) {
    FLTCOM.NRECTO = k;
    FLTCOM.NITREC(k) = iterations;
    FLTCOM.NRECID(1, k) = anl;
    FLTCOM.NRECID(2, k) = crn;
    FLTCOM.NRECID(3, k) = fld;
  }
  vtfread::File binary_run() {
    VtfOpenFile((dir / "anim.vtf").string(), "8.2-00    ");
    VTFUPE();
    VtfCloseFile();
    return vtfread::read_file((dir / "anim.vtf").string());
  }
};

// Three tubes in a triangle; the third has a section of its own, numbered by
// its own entry (3).  Two increments of two and one iterations.
TEST_F(UpendingAnimation, TextFormRecordByRecord) {
  node(10, -5, 0, 0);
  node(20, 5, 0, 0);
  node(30, 0, 4, 0);
  tube(101, 10, 20, 1.0);
  tube(102, 20, 30, 1.0);
  tube(103, 30, 10, 0.8);
  increment(1, 2, 1, 0, 0);
  increment(2, 1, 1, 1, 2);
  optflg(OPT_FORM) = 1;
  open_new(UNITCOM.NVTF1, "anim.vtf");
  VTFUPE();
  tw::units::close(UNITCOM.NVTF1);
  const std::vector<std::string> want = {
      "*GLVIEWTRANSFORMATION 1",
      "%STEP    1",
      "%STEPNAME \"ANL=01,CRN=00,FLD=00,REC=001,ITR=001\"",
      " 0001",
      "%STEP    2",
      "%STEPNAME \"ANL=01,CRN=00,FLD=00,REC=001,ITR=002\"",
      " 0002",
      "%STEP    3",
      "%STEPNAME \"ANL=01,CRN=01,FLD=02,REC=002,ITR=001\"",
      " 0003",
      "*NODES 4",
      "%WITH_ID",
      "      10  -5.00000   0.00000  -1.00000",
      "      20   5.00000   0.00000  -1.00000",
      "      30   0.00000   4.00000  -1.00000",
      "*NODES 10",
      "%WITH_ID",
      "99991     30.0000   12.0000    0.0000",
      "99992    -30.0000   12.0000    0.0000",
      "99993    -30.0000  -12.0000    0.0000",
      "99994     30.0000  -12.0000    0.0000",
      "*NODES 11",
      "%WITH_ID",
      "99995     30.0000   12.0000  -50.0000",
      "99996    -30.0000   12.0000  -50.0000",
      "99997    -30.0000  -12.0000  -50.0000",
      "99998     30.0000  -12.0000  -50.0000",
      "*ELEMENTS 10",
      "%NAME \"SEA SURFACE\"",
      "%NODES #10",
      "%WITH_ID",
      "%QUADS",
      "  99991   99991   99992   99993   99994",
      "*ELEMENTS 11",
      "%NAME \"SEA BOTTOM\"",
      "%NODES #11",
      "%WITH_ID",
      "%QUADS",
      "  99992   99995   99996   99997   99998",
      "*GLVIEWGEOMETRY 1",
      "%NAME \"Jacket Upending with Tidewright\"",
      "%ELEMENTS",
      "4,10,11",
      "*CROSSECTIONS 000001",
      "%TYPE PIPE",
      "    1.0000    0.0200",
      "*CROSSECTIONS 000003",
      "%TYPE PIPE",
      "    0.8000    0.0200",
      "*ELEMENTS    4",
      "%NAME \"JACKET\"",
      "%NODES #4",
      "%WITH_ID",
      "%BEAMS",
      "%CROSSECTIONS #000001",
      "     101      10      20",
      "%BEAMS",
      "%CROSSECTIONS #000001",
      "     102      20      30",
      "%BEAMS",
      "%CROSSECTIONS #000003",
      "     103      30      10",
  };
  EXPECT_TRUE(tw::test::same_lines(tw::test::read_lines(dir / "anim.vtf"), want, "anim.vtf"));
  EXPECT_EQ(STNCOM.NVTFST, 3);
}

// The eleventh iteration of the third increment (analysis 2, crane-hook
// sequence 1, flooding sequence 4) is step 1 + 2 + 11 = 14; a model without
// tubes has no sections and no jacket block.
TEST_F(UpendingAnimation, BinaryStepsAndNoTubes) {
  increment(1, 1, 1, 0, 0);
  increment(2, 2, 1, 0, 0);
  increment(3, 11, 2, 1, 4);
  const vtfread::File f = binary_run();
  ASSERT_TRUE(f.ok()) << f.error;
  ASSERT_EQ(f.views.size(), 1u);
  const std::vector<vtfread::ViewStep>& steps = f.views[0].steps;
  ASSERT_EQ(steps.size(), 14u);
  for (const vtfread::ViewStep& s : steps) {
    EXPECT_EQ(s.result_ids, std::vector<int>{s.step});
    EXPECT_EQ(s.time, 0.0f);
  }
  EXPECT_EQ(steps.back().name, "Inc. Nr.: 14,  ANL=02,CRN=01,FLD=04,REC=003,ITR=011");
  EXPECT_EQ(STNCOM.NVTFST, 14);
  EXPECT_TRUE(f.pipes.empty());
  ASSERT_EQ(f.elements.size(), 2u);
  EXPECT_EQ(f.elements[0].name, "SSURFACE");
  EXPECT_EQ(f.elements[1].name, "MUDLINE");
  ASSERT_EQ(f.geometries.size(), 1u);
  EXPECT_EQ(f.geometries[0].element_blocks, (std::vector<int>{4, 10, 11}));
  EXPECT_EQ(f.geometries[0].title, "Jacket Upending with Tidewright");
  // Centred on the origin: x within +-30, y within +-12, whatever the model's place.
  ASSERT_GE(f.nodes.size(), 3u);
  EXPECT_EQ(f.nodes[1].id, 10);
  EXPECT_EQ(f.nodes[1].xyz, (std::vector<float>{30, 12, 0, -30, 12, 0, -30, -12, 0, 30, -12, 0}));
}

TEST_F(UpendingAnimation, NoIncrementGivesAnEmptyStepList) {
  const vtfread::File f = binary_run();
  ASSERT_TRUE(f.ok()) << f.error;
  ASSERT_EQ(f.views.size(), 1u);
  EXPECT_TRUE(f.views[0].steps.empty());
  EXPECT_EQ(STNCOM.NVTFST, 0);
}

// A level-2 restart writes the track points first: pairs 1 and 2 relative
// to the barge's reference point, pairs 3 and 4 to the jacket's.
TEST_F(UpendingAnimation, LevelTwoRestartWritesTheTrackPoints) {
  RUNCOM.RSTLEV = 2;
  for (int k = 1; k <= 3; ++k) STSCOM.STSREF(k, 2) = 10.0 * k;
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= 2; ++j) {
      const int user = 100 * k + j;
      node(user, k, j, 0.0);
      LGECOM.TRKNUM(k, j) = user;
    }
  increment(1, 1, 1, 0, 0);
  const vtfread::File f = binary_run();
  ASSERT_TRUE(f.ok()) << f.error;
  ASSERT_GE(f.nodes.size(), 2u);
  EXPECT_EQ(f.nodes[0].id, 8);
  EXPECT_EQ(f.nodes[0].node_ids, (std::vector<int>{101, 102, 201, 202}));
  EXPECT_EQ(f.nodes[0].xyz, (std::vector<float>{-9, -19, -30, -9, -18, -30, -8, -19, -30, -8, -18, -30}));
  EXPECT_EQ(f.nodes[1].id, 9);
  EXPECT_EQ(f.nodes[1].node_ids, (std::vector<int>{301, 302, 401, 402}));
  EXPECT_EQ(f.nodes[1].xyz, (std::vector<float>{3, 1, -1, 3, 2, -1, 4, 1, -1, 4, 2, -1}));
}

}  // namespace
