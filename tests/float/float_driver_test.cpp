// The FLOAT driver run in process on small models placed by hand: its calls
// in order (the call record), the element dispatch by type code with the
// mirror images and the Morison cut-off, the flooded members of the
// sequence, an out-of-balance report without a solve, the animation mesh and
// the transformation results, and the count of the run's increments.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/fltcom.h"
#include "common/fsqcom.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/poscom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/vtfcom.h"
#include "common/vtfext.h"
#include "decks/options.h"
#include "float/float_driver.h"
#include "float_fixture.h"
#include "framework/units.h"
#include "hydro/tube_bench.h"
#include "launch/step_calls.h"

namespace {

using Calls = std::vector<std::string>;

class FloatDriver : public tw::test::FloatTest {
 protected:
  void SetUp() override {
    FloatTest::SetUp();
    tw::test::tube_structure();
    const double inr[3] = {1.0e4, 1.0e5, 1.0e5}, pos[6] = {0, 0, 0, 0, 0, 0};
    place(1, 2.0e4, inr, pos);
  }

  static int node(double x, double y, double z) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = 10 * n;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
    return n;
  }
  /// An element of type CODE on NODES of structure IS (appended structure
  /// by structure), user number 100 + its index, with a geometry of its own
  /// (D, t) and a material of its own (value MATV).
  static int element(int is, int code, std::initializer_list<int> nodes, double d = 1.0, double matv = 0.0) {
    const int e = ++SIZCOM.NELEM;
    int k = 1;
    for (int n : nodes) ELMCOM.ELMTOP(k++, e) = n;
    const int g = ++SIZCOM.NGEOM, m = ++SIZCOM.NMATE;
    GEOCOM.GEOPAR(g, 1) = d;
    GEOCOM.GEOPAR(g, 2) = 0.02;
    MATCOM.MATVAL(m) = matv;
    if (code != ELT_QPPL) ELMCOM.ELMTOP(4, e) = m;
    ELMCOM.ELMTOP(5, e) = g;
    ELMCOM.ELMTOP(6, e) = code;
    ELMCOM.ELMNUM(e) = 100 + e;
    ++STSCOM.NELSTR(is);
    ++STSCOM.NELSTR(4);
    return e;
  }
  /// A horizontal tube half in the water along x at height Z.
  static int tube(int is, double z = 0.0) { return element(is, ELT_TUBE, {node(-5, 0, z), node(5, 0, z)}); }
  /// Analysis A of KIND stepping FREEDOM over the increments FIRST..LAST by V.
  static void analysis(int kind, int freedom, int first, int last, double v = 0.0) {
    const int a = ++ANLCOM.NANAL;
    const int words[10] = {kind, freedom, 1, 1, 1, 1, first, last, 0, 0};
    for (int k = 1; k <= 10; ++k) ANLCOM.NADEFS(k, a) = words[k - 1];
    ANLCOM.ANLINC(a) = v;
  }

  /// The calls of a run of MFLOAT whose names are in NAMES.
  static Calls run(const std::set<std::string>& names) {
    tw::launch::CallRecording rec;
    MFLOAT();
    Calls out;
    for (const std::string& c : rec.calls())
      if (names.count(c.substr(0, c.find(' '))) != 0) out.push_back(c);
    return out;
  }
};

const std::set<std::string> kElementRoutines = {"HFTUBE", "CLTBDC", "DATUBE", "SSTUBE", "HFSPHE", "CLSPHE",
                                                "DASPHE", "SSGNRF", "HFPBOY", "HLDISC", "DADISC", "HLTRIA",
                                                "CLTRIA", "DATRIA", "HFPPPL", "HFNONE"};

// Every type code once, and a code outside 1-14, all under the water, the
// structure mirrored by SYMX: plates are evaluated in both images, the rest
// in the first; each dispatched element is followed by HFNONE; without
// current tubes and spheres run no Morison routines, while wet discs and
// triangles do.
TEST_F(FloatDriver, ElementDispatchByTypeCode) {
  for (int code = 1; code <= 15; ++code) {
    const double z = -5.0;
    element(1, code, {node(0, 0, z), node(2, 0, z), node(2, 2, z), node(0, 2, z)}, 1.0, code == ELT_PBOY ? 100.0 : 0.0);
  }
  STSCOM.ISYMX(1) = 2;
  analysis(3, 3, 0, 0);
  auto both = [](const std::string& hydro, int e) {
    return Calls{hydro + " 1 " + std::to_string(e), "HFNONE 1 " + std::to_string(e)};
  };
  Calls want;
  for (const auto& [name, e] : std::vector<std::pair<std::string, int>>{
           {"HFTUBE", 4}, {"HFSPHE", 7}, {"HFPBOY", 8}, {"HLDISC", 10}, {"HLTRIA", 11}, {"HFPPPL", 13}, {"HFPPPL", 14},
           {"HFTUBE", 15}, {"HFPPPL", 13}, {"HFPPPL", 14}}) {
    Calls c = both(name, e);
    // A wet disc or triangle goes on to its Morison routines and the general
    // summation before HFNONE.
    const std::string n = " 1 " + std::to_string(e);
    if (name == "HLDISC") c.insert(c.begin() + 1, {"CLTBDC" + n, "DADISC" + n, "SSGNRF" + n});
    if (name == "HLTRIA") c.insert(c.begin() + 1, {"CLTRIA" + n, "DATRIA" + n, "SSGNRF" + n});
    want.insert(want.end(), c.begin(), c.end());
  }
  EXPECT_EQ(run(kElementRoutines), want);
  EXPECT_EQ(STSCOM.DRGFAC(1), 0.0);
  EXPECT_EQ(STSCOM.AMSFAC(1), 0.0);
}

// With a current the factors stay, and a wet tube and a wet sphere go on to
// their kinematics, Morison and summation routines; a dry tube does not.
TEST_F(FloatDriver, MorisonRoutinesOfWetTubesAndSpheresWithCurrent) {
  STSCOM.UCURX = 0.5;
  tube(1, -3.0);
  element(1, ELT_SPHE, {node(0, 0, -3)}, 1.0, 7850.0);
  tube(1, 10.0);
  analysis(3, 3, 0, 0);
  const Calls want = {"HFTUBE 1 1", "CLTBDC 1 1", "DATUBE 1 1", "SSTUBE 1 1", "HFNONE 1 1",
                      "HFSPHE 1 2", "CLSPHE 1 2", "DASPHE 1 2", "SSGNRF 1 2", "HFNONE 1 2",
                      "HFTUBE 1 3", "HFNONE 1 3"};
  EXPECT_EQ(run(kElementRoutines), want);
  EXPECT_EQ(STSCOM.DRGFAC(1), 1.0);
}

// An out-of-balance report over three increments: its position set, three
// placements, three evaluations of the structure sums in their order, no
// solve; each increment recorded at its first evaluation.
TEST_F(FloatDriver, OutOfBalanceReportEvaluatesWithoutASolve) {
  tube(1);
  analysis(3, 3, -1, 1, 0.5);
  const std::set<std::string> names = {"RESETP", "ROTTRA", "WPPCOA", "CALHST", "CCRANE", "LNSFRC", "SUMFRC",
                                       "SUMSTF", "CSAHYD", "CSACRA", "PRITER", "FWTREL", "LINSTC", "APPFBC",
                                       "CHSING", "SOLVED", "RESMOV", "MOVEST", "CHCONV", "VTFUPE"};
  const Calls calls = run(names);
  Calls want = {"RESETP 1"};
  for (int i = 1; i <= 3; ++i) {
    const std::string rec = std::to_string(i);
    const Calls one = {"ROTTRA 1 " + rec, "WPPCOA",          "CALHST 1",          "CCRANE 1 1 1",
                       "LNSFRC 1 1",      "SUMFRC 1",        "SUMSTF 1",          "CSAHYD 1",
                       "CSACRA 1 1",      "PRITER 1 1 1 1 " + rec + " 1", "FWTREL 1 1 " + rec + " 1",
                       "LINSTC 1 1 " + rec};
    want.insert(want.end(), one.begin(), one.end());
  }
  want.push_back("VTFUPE");
  EXPECT_EQ(calls, want);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(FLTCOM.NITREC(i), 1);
  EXPECT_EQ(FLTCOM.NRECTO, 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(FLTCOM.NRECID(1, i), 1) << i;
}

// An equilibrium iterates: after the structure sums the boundary
// conditions, the singularity check, the solve, the movement and the
// convergence test, until the converged state is evaluated once more.
TEST_F(FloatDriver, EquilibriumSolvesUntilConvergedThenEvaluatesOnceMore) {
  tube(1);
  STSCOM.STRMAS(1) = PHYCOM.RHOW * PHYCOM.PI * 10.0 / 8.0;  // half immersion of the D 1 x L 10 tube
  STSCOM.STSPOS(3, 1) = 0.1;  // the tube raised from its half immersion
  analysis(1, 0, 0, 0);
  const Calls calls = run({"PRITER", "APPFBC", "CHSING", "SOLVED", "RESMOV", "MOVEST", "CHCONV"});
  ASSERT_GE(calls.size(), 8u);
  const int iters = FLTCOM.NITREC(1);
  ASSERT_GE(iters, 2);
  EXPECT_EQ(calls.size(), std::size_t(7 * (iters - 1) + 1));
  const Calls step = {"APPFBC 1", "CHSING 1 1", "SOLVED", "RESMOV 1 1", "MOVEST", "CHCONV 1"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(calls[std::size_t(1 + k)], step[std::size_t(k)]);
  EXPECT_EQ(calls.back(), "PRITER 1 1 1 " + std::to_string(iters) + " 1 1");
  EXPECT_EQ(STFWRK.ICONV, 1);
  EXPECT_NEAR(STSCOM.STSPOS(3, 1), 0.0, 1e-3);
}

// The flooded members of the structure in the current flooding sequence
// follow the structure's elements: a flooded tube goes to CONFLD, an ETUB
// to ENTRAP, others are skipped; a sequence without members of the
// structure has none.
TEST_F(FloatDriver, FloodedMembersOfTheSequence) {
  tube(1);
  D13COM.NFLEL1 = SIZCOM.NELEM + 1;
  const int codes[3] = {ELT_TUBE, ELT_ETUB, ELT_VTUB};
  for (int m = 1; m <= 3; ++m) {
    const int e = ++SIZCOM.NELEM;
    ELMCOM.ELMTOP(1, e) = 1;
    ELMCOM.ELMTOP(2, e) = 2;
    ELMCOM.ELMTOP(3, e) = m;
    ELMCOM.ELMTOP(4, e) = ELMCOM.ELMTOP(4, 1);  // the tube's material and geometry
    ELMCOM.ELMTOP(5, e) = ELMCOM.ELMTOP(5, 1);
    ELMCOM.ELMTOP(6, e) = codes[m - 1];
    D13COM.MEMELM(m) = e;
    D13COM.MEMSEQ(m) = 1;
    D13COM.MEMSTR(m) = 1;
  }
  FSQCOM.NFSEQ(1, 1) = 3;
  analysis(3, 3, 0, 0);
  EXPECT_EQ(run({"CONFLD", "ENTRAP"}), (Calls{"CONFLD 1 2", "ENTRAP 1 3"}));
  ANLCOM.NADEFS(5, 1) = ANLCOM.NADEFS(6, 1) = 2;
  EXPECT_TRUE(run({"CONFLD", "ENTRAP"}).empty());
}

// With VTFF and FORM: the one tube is entered into the animation mesh in
// the first two evaluations (its type's block closes once it holds more than
// one), with its user numbers, pipe section and the extents of its nodes
// (y widened by the diameter); every evaluation writes one transformation
// result of structure 1's axes and position for element block 4.
TEST_F(FloatDriver, AnimationMeshAndTransformationResults) {
  optflg(OPT_VTFF) = 1;
  optflg(OPT_FORM) = 1;
  open_new(UNITCOM.NVTF1, "anim.vtf");
  tube(1);
  analysis(3, 3, 1, 3, 0.1);
  MFLOAT();
  const VtfCom& v = VTFCOM;
  EXPECT_EQ(v.MSHNEN(ELT_TUBE), 2);
  EXPECT_EQ(v.MSHNEL(ELT_TUBE), 2);
  EXPECT_EQ(v.MSHNJT, 2);
  EXPECT_EQ(v.MSHBLK(ELT_TUBE), 1);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(v.MSHEID(ELT_TUBE, j), 101);
    EXPECT_EQ(v.MSHNOD(ELT_TUBE, j, 1), 10);
    EXPECT_EQ(v.MSHNOD(ELT_TUBE, j, 2), 20);
    EXPECT_EQ(v.MSHPIP(j, 1), 1.0);
    EXPECT_EQ(v.MSHPIP(j, 2), 0.02);
  }
  EXPECT_EQ(VTFEXT.MSHXMN, -5.0);
  EXPECT_EQ(VTFEXT.MSHXMX, 5.0);
  EXPECT_EQ(VTFEXT.MSHYMN, 1.0);
  EXPECT_EQ(VTFEXT.MSHYMX, 1.0);
  EXPECT_EQ(FLTCOM.NVTFTR, 3);
  tw::units::close(UNITCOM.NVTF1);
  std::vector<std::string> lines = tw::test::read_lines(dir / "anim.vtf");
  // The three results come first; the animation model follows them.
  ASSERT_GT(lines.size(), 18u);
  EXPECT_EQ(lines[18], "*GLVIEWTRANSFORMATION 1");
  // One animation step per recorded iteration, each listing its result.
  int steps = 0;
  for (int k = 1; k <= FLTCOM.NRECTO; ++k) steps += FLTCOM.NITREC(k);
  EXPECT_EQ(steps, 3);
  ASSERT_GT(lines.size(), std::size_t(18 + 3 * steps));
  for (int s = 1; s <= steps; ++s) {
    EXPECT_EQ(lines[std::size_t(16 + 3 * s)], "%STEP    " + std::to_string(s));
    EXPECT_EQ(lines[std::size_t(18 + 3 * s)], " 000" + std::to_string(s));
  }
  EXPECT_EQ(lines[std::size_t(19 + 3 * steps)], "*NODES 4");
  lines.resize(18);
  for (int k = 0; k < 3; ++k) {
    const std::size_t at = std::size_t(6 * k);
    EXPECT_EQ(lines[at], "*TRANSFORMATIONRESULT     " + std::to_string(k + 1));
    EXPECT_EQ(lines[at + 1], "%ELEMENT_BLOCK_ID #4");
    // The axes (a zero may print as -0.000000), then the position.
    const double want[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0.1 * (k + 1)}};
    for (int r = 0; r < 4; ++r) {
      const std::string& l = lines[at + 2 + std::size_t(r)];
      ASSERT_EQ(l.size(), 36u) << l;
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(std::stod(l.substr(std::size_t(12 * c), 12)), want[r][c], 1e-9) << l;
    }
  }
}

// With two structures the transformation result is written at structure
// 1's evaluation only, so that result k is animation step k; both tubes
// enter the mesh in the first evaluation, which closes the block.
TEST_F(FloatDriver, TwoStructuresWriteOneTransformationPerEvaluation) {
  optflg(OPT_VTFF) = 1;
  optflg(OPT_FORM) = 1;
  open_new(UNITCOM.NVTF1, "anim.vtf");
  tube(1);
  const double inr[3] = {1.0e4, 1.0e5, 1.0e5}, pos[6] = {20, 0, 0, 0, 0, 0};
  place(2, 2.0e4, inr, pos);
  element(2, ELT_TUBE, {node(15, 0, 0), node(25, 0, 0)});
  analysis(3, 3, 1, 3, 0.1);
  MFLOAT();
  EXPECT_EQ(FLTCOM.NVTFTR, 3);
  EXPECT_EQ(VTFCOM.MSHNEN(ELT_TUBE), 2);
  EXPECT_EQ(VTFCOM.MSHEID(ELT_TUBE, 2), 102);
  tw::units::close(UNITCOM.NVTF1);
  const std::vector<std::string> lines = tw::test::read_lines(dir / "anim.vtf");
  ASSERT_GT(lines.size(), 18u);
  EXPECT_EQ(lines[18], "*GLVIEWTRANSFORMATION 1");
}

// The increments of a run: per analysis the crane-hook sequences times the
// flooding sequences times the increments; an empty range counts none.
TEST_F(FloatDriver, IncrementsOfTheRun) {
  analysis(1, 0, 0, 0);
  analysis(3, 3, -1, 1);
  analysis(2, 5, 4, 3);  // word 8 below word 7: no increment
  ANLCOM.NADEFS(4, 2) = 2;
  ANLCOM.NADEFS(6, 2) = 4;
  EXPECT_EQ(tw::flt::run_increments(), 1 + 2 * 4 * 3 + 0);
}

}  // namespace
