// The reactions and loads report: its tables from element-load records
// written here, the residual of the loads about the centre of gravity, the
// 7-character number fields and the beam shape functions of the joint loads.
#include "output/reactions_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/lcscom.h"
#include "common/lgecom.h"
#include "common/rokcom.h"
#include "common/timcom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/prtcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "hydro/tube_loads.h"
#include "support/load_output_fixture.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;

TEST(NumberFields, FmtrelPicksTheTextThatReadsBackClosest) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {1.5, " 1.5000"},     {123.456, "123.456"}, {1.2345675e6, "1.235E6"}, {-0.5, " -.5000"},
      {0.0, " .00000"},     {-12.25, " -12.25"},  {3.0e-5, " .00003"},     {-987654.0, "-9.88E5"},
      {2.5e7, "  2.5E7"},
  };
  for (const auto& c : cases) {
    std::string t;
    FMTREL(c.x, t);
    EXPECT_EQ(t, c.text) << c.x;
  }
}

TEST(NumberFields, CharacterSearchesAndTheProduct) {
  int pos = -1;
  char d = 'x';
  FNDCHR("  12.5", 6, '.', pos);
  EXPECT_EQ(pos, 5);
  FNDCHR("  12.5", 4, '.', pos);
  EXPECT_EQ(pos, 0);
  SKPCHR("   -1", 5, ' ', d, pos);
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(d, '-');
  SKPCHR("    ", 4, ' ', d, pos);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(d, ' ');
  const double a[3] = {1, 2, 3}, b[3] = {4, 5, 6};
  double c[3] = {9, 9, 9};
  VECMUL(a, b, c, 2);
  EXPECT_EQ(c[0], 4.0);
  EXPECT_EQ(c[1], 10.0);
  EXPECT_EQ(c[2], 9.0);
}

TEST(HermiteShapes, FixedFixedBeam) {
  double h1[36], h2[36];
  auto at = [](const double* h, int i, int j) { return h[(i - 1) + 6 * (j - 1)]; };
  HERMSF(0.0, 8.0, h1, h2);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      const double d1 = i != j ? 0.0 : (i == 1 || i == 4) ? 0.5 : 1.0;
      const double d2 = i != j ? 0.0 : (i == 1 || i == 4) ? 0.5 : 0.0;
      EXPECT_EQ(at(h1, i, j), d1) << i << j;
      EXPECT_EQ(at(h2, i, j), d2) << i << j;
    }
  // A load at mid-span: the fixed-end moments P L/8 of a central load, half the force each end.
  const double L = 8.0;
  HERMSF(L / 2, L, h1, h2);
  EXPECT_DOUBLE_EQ(at(h1, 6, 2), L / 8);
  EXPECT_DOUBLE_EQ(at(h2, 6, 2), -L / 8);
  EXPECT_DOUBLE_EQ(at(h1, 2, 2), 0.5);
  EXPECT_DOUBLE_EQ(at(h2, 2, 2), 0.5);
  EXPECT_DOUBLE_EQ(at(h1, 3, 5), 1.5 / L);
  EXPECT_DOUBLE_EQ(at(h2, 3, 5), -1.5 / L);
  HERMSF(1.0, 0.0, h1, h2);
  for (int k = 0; k < 36; ++k) EXPECT_EQ(h1[k] + h2[k] * 2.0, 0.0);
}

// Records of a jacket at rest at the origin, its axes the global ones.
class ReactionsReport : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"reactions_report"};
  void SetUp() override {
    tw::reset_all_areas();
    tw::test::unrotated_jacket_with_load_unit();
    STSCOM.NSTRUC = 1;
    LCSCOM.ILCASE = 1;
    // Nodes 1-7 (user numbers 11-17) along x; node 7 is named by no record.
    SIZCOM.NNODE = 7;
    for (int n = 1; n <= 7; ++n) {
      NODCOM.NODNUM(n) = 10 + n;
      NODCOM.NODX(n) = double(n);
    }
    for (int e = 1; e <= 6; ++e) ELMCOM.ELMNUM(e) = 200 + e;
    STSCOM.NELSTR(1) = 6;
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(UNITCOM.NPRT, (dir / "print.txt").string(), mode), 0);
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }
  static void record(int e, int type, std::array<int, 3> nodes, std::vector<std::array<double, 6>> loads) {
    EldRec r;
    r.head = {e, type, nodes[0], nodes[1], nodes[2]};
    for (std::size_t k = 0; k < loads.size(); ++k)
      for (std::size_t i = 0; i < 6; ++i) r.vals[6 * k + i] = loads[k][i];
    for (int i = 0; i < 3; ++i) r.vals[std::size_t(24 + 4 * i)] = 1.0;
    ASSERT_EQ(write_eldrec(UNITCOM.NSD13, r), 0);
  }
  // Elements 2 (TRIA), 4 (TUBE) and 5 (PMAS) wrote records; 1, 3 and 6 (a
  // BEAM, an ETUB, a tube whose factors are all 0) wrote none.
  static void three_records() {
    record(2, 11, {1, 2, 3}, {{1, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 0}, {0, 0, 3, 0, 0, 0}});
    record(4, 4, {4, 5, 4}, {{0, 0, -50, 0, 10, 0}, {0, 0, -50, 0, -10, 0}, {7, 0, 0, 0, 0, 0}, {-7, 0, 0, 0, 0, 0}});
    record(5, 9, {6, 0, 0}, {{0, 0, 94, 0, 0, 0}});
  }
  Lines printed() {
    tw::units::close(UNITCOM.NPRT);
    return dir.lines("print.txt");
  }
  // The member table's node lines.
  static int node_lines(const Lines& p) {
    int n = 0;
    for (const char* k : {"NODE 1 ", "NODE 2 ", "NODE 3 "}) n += tw::test::count_lines_with(p, k);
    return n;
  }
  static std::vector<double> values(const std::string& line, std::size_t from) {
    std::vector<double> v;
    std::istringstream in(line.substr(from));
    for (double x; in >> x;) v.push_back(x);
    return v;
  }
};

TEST_F(ReactionsReport, TablesOfTheMembersTheNodesAndTheResidual) {
  three_records();
  PRREAC();
  const Lines p = printed();
  // The member table: three node lines for the triangle, two for the tube, one for the mass.
  const std::size_t at = tw::test::find_line(p, " ELEM NO.  TYPE   NODE NUMBERS");
  ASSERT_LT(at, p.size());
  EXPECT_EQ(p[at + 3].substr(0, 31), "   202     TRIA   NODE 1     11");
  EXPECT_EQ(p[at + 4].substr(0, 31), "                  NODE 2     12");
  EXPECT_EQ(p[at + 5].substr(0, 31), "                  NODE 3     13");
  EXPECT_EQ(p[at + 5].substr(31), "        0.000000E+00    0.000000E+00    3.000000E+00    0.000000E+00    0.000000E+00    0.000000E+00");
  EXPECT_EQ(p[at + 6], " ");
  EXPECT_EQ(p[at + 7].substr(0, 31), "   204     TUBE   NODE 1     14");
  EXPECT_EQ(p[at + 8].substr(0, 31), "                  NODE 2     15");
  EXPECT_EQ(p[at + 10].substr(0, 31), "   205     PMAS   NODE 1     16");
  EXPECT_EQ(node_lines(p), 6);
  EXPECT_EQ(tw::test::count_lines_with(p, "E L E M E N T   E N D   L O A D S"), 0) << "no tube table without ECC";
  // The nodal table: one line per named node, none for node 17.
  const std::size_t nodal = tw::test::find_line(p, "               NODE       X-FORCE");
  ASSERT_LT(nodal, p.size());
  std::vector<double> sum(6, 0.0);
  for (int n = 11; n <= 16; ++n) {
    const std::string& l = p[nodal + 3 + std::size_t(n - 11)];
    EXPECT_EQ(l.substr(0, 18), std::string(10, ' ') + std::string("      ") + std::to_string(n));
    const std::vector<double> v = values(l, 18);
    ASSERT_EQ(v.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) sum[i] += v[i];
  }
  EXPECT_EQ(tw::test::count_lines_with(p, "      17  "), 0);
  // The residual about the centre of gravity (the origin): the forces of
  // the nodal table, the moments with their lever arms along x.
  const std::size_t res = tw::test::find_line(p, "   RESIDUAL FORCE(AT C.O.G.)   ");
  ASSERT_LT(res, p.size());
  const std::vector<double> s = values(p[res], 31);
  ASSERT_EQ(s.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(s[i], sum[i], 1e-9) << i;
  EXPECT_NEAR(s[4], -(3.0 * 3 - 50.0 * 4 - 50.0 * 5 + 94.0 * 6), 1e-6);  // -x Fz
  EXPECT_NEAR(s[5], 2.0 * 2, 1e-9);                                      // x Fy
  EXPECT_EQ(tw::test::count_lines_with(p, "N.B.RESIDUAL FORCE"), 0);
}

TEST_F(ReactionsReport, EccentricJobsGetTheTubeTable) {
  RUNCOM.ECCENT = 1;
  three_records();
  PRREAC();
  const Lines p = printed();
  const std::size_t at = tw::test::find_line(p, " ELEM NO.  TYPE   END      END-NODE");
  ASSERT_LT(at, p.size());
  EXPECT_EQ(p[at + 3].substr(0, 31), "   204     TUBE   END 1      14");
  EXPECT_EQ(values(p[at + 3], 31)[0], 7.0);
  EXPECT_EQ(p[at + 4].substr(0, 31), "                  END 2      15");
  EXPECT_EQ(values(p[at + 4], 31)[0], -7.0);
  EXPECT_EQ(p[at + 5], " ");
}

TEST_F(ReactionsReport, SelectedElementsOnlyAndTheNote) {
  ELMCOM.LDANY = 1;
  ELMCOM.ELMAUX(1, 5) = 1;
  three_records();
  PRREAC();
  const Lines p = printed();
  EXPECT_EQ(node_lines(p), 1);
  EXPECT_EQ(tw::test::count_lines_with(p, "   205     PMAS   NODE 1     16"), 1);
  const std::size_t note = tw::test::find_line(p, "N.B.RESIDUAL FORCE");
  ASSERT_LT(note, p.size());
  EXPECT_EQ(p[note], std::string(35, ' ') +
                         "N.B.RESIDUAL FORCE WILL GENERALLY BE NON-ZERO FOR LOADS ON SELECTED ELEMENTS ONLY");
  EXPECT_EQ(p[note - 1], "");
  EXPECT_EQ(p[note - 2], "");
}

TEST_F(ReactionsReport, JointLoadFieldsBlankBelowTheTolerances) {
  RUNCOM.NUNITS = 2;  // METRIC
  PRTCOM.LDTOL(1) = 50.0;
  PRTCOM.LDTOL(3) = 50.0;
  const double sum[6] = {1500.0, 40.0, -123456.0, 0.0, 2.0e6, 40.0};
  const std::array<std::string, 6> f = tw::reports::joint_load_fields(sum);
  const std::array<std::string, 6> expect = {" 1.5000", "       ", "-123.46", "       ", " 2000.0", "       "};
  EXPECT_EQ(f, expect);
  // A run with SGJL and no node flagged completes, and writes nothing more.
  optflg(OPT_SGJL) = 1;
  three_records();
  PRREAC();
  EXPECT_EQ(tw::test::count_lines_with(printed(), "RESIDUAL FORCE"), 1);
}

TEST_F(ReactionsReport, LongTablesStartNewPagesWithTheirHeadings) {
  // Twelve triangles of four lines each: the eleventh finds 40 lines since
  // the heading, the twelfth 44, so the heading comes again before it.
  for (int e = 1; e <= 12; ++e) record(1, 11, {1, 2, 3}, {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}});
  PRREAC();
  const Lines p = printed();
  EXPECT_EQ(tw::test::count_lines_with(p, "L O A D S   O N   E A C H   M E M B E R"), 2);
  const std::size_t second = tw::test::find_line(p, " ELEM NO.  TYPE   NODE NUMBERS", tw::test::find_line(p, " ELEM NO.") + 1);
  ASSERT_LT(second, p.size());
  const Lines first_page(p.begin(), p.begin() + std::ptrdiff_t(second));
  EXPECT_EQ(tw::test::count_lines_with(first_page, "   201     TRIA   NODE 1     11"), 11);
}

TEST_F(ReactionsReport, OnTheBargeTheResidualTakesTheSupportAndTheLeadBargeForce) {
  // The jacket on its barge (phase 1), launch axes the global ones with
  // their origin at (1, 2, 3); rocker pin 1 operative, its track 2.0 above
  // the pin; a hinge joins the barges and the lead barge force is B.
  TIMCOM.NCNPT = 1;
  for (int i = 1; i <= 3; ++i) LSTCOM.RPADC(i, i) = 1.0;
  LSTCOM.RPAORG(1) = 1.0;
  LSTCOM.RPAORG(2) = 2.0;
  LSTCOM.RPAORG(3) = 3.0;
  LGECOM.NRPIN = 1;
  LGECOM.RPST(1, 1) = 2.0;
  ROKCOM.NCONST = 1;
  const double lead[6] = {10.0, 0.0, 4.0, 0.0, 60.0, 0.0};
  for (int i = 0; i < 6; ++i) ROKCOM.BRGREA(i + 1) = lead[i];
  // One point mass at node 1 (1, 0, 0) pulled down by 94, whose moment about
  // the launch origin is (188, 0, 0); the support pushes back.
  record(1, 9, {1, 0, 0}, {{0, 0, -94, 0, 0, 0}});
  TIMCOM.REACTF(3, 1) = 94.0;
  TIMCOM.REACTF(4, 1) = -188.0;
  PRREAC();
  const Lines p = printed();
  const std::vector<std::string> order = {"   ROCKER NUMBER OPERATIVE     ", "   POSITION OF LEAD BARGE FORCE",
                                          "   ROCKER ARM TRACK NODES      ", "   ROCKER PIN REACTION   (LSA) ",
                                          "   JACKET TRACK FORCE    (LSA) ", "   LEAD BARGE FORCE      (LSA) ",
                                          "   MAGNITUDE OF EXT FORCE(LSA) ", "   RESIDUAL FORCE              "};
  std::size_t at = 0;
  std::vector<std::size_t> where;
  for (const std::string& label : order) {
    at = tw::test::find_line(p, label, at);
    ASSERT_LT(at, p.size()) << label;
    where.push_back(at);
  }
  EXPECT_EQ(values(p[where[0]], 31), std::vector<double>{1.0});
  // The lead barge force acts at (-c, 0, h) from the rocker reaction point,
  // c = (b5 - b1 h) / b3 = 10.
  const std::vector<double> lp = values(p[where[1]], 31);
  ASSERT_EQ(lp.size(), 3u);
  EXPECT_NEAR(lp[0], 1.0 - 10.0, 1e-4);
  EXPECT_NEAR(lp[1], 2.0, 1e-4);
  EXPECT_NEAR(lp[2], 3.0 + 2.0, 1e-4);
  // The track force is the support's reaction less the lead barge force;
  // the residual the loads (about the launch origin) plus the reaction.
  const std::vector<double> jt = values(p[where[4]], 31), bp = values(p[where[5]], 31), r = values(p[where[7]], 31);
  ASSERT_EQ(jt.size(), 6u);
  EXPECT_NEAR(jt[0], -10.0, 1e-9);
  EXPECT_NEAR(jt[2], 94.0 - 4.0, 1e-9);
  EXPECT_NEAR(bp[4], 60.0, 1e-9);
  ASSERT_EQ(r.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(r[i], 0.0, 1e-9) << i;
  const std::vector<double> ext = values(p[where[6]], 31);
  ASSERT_EQ(ext.size(), 6u);
  EXPECT_NEAR(ext[2], -94.0, 1e-9);
  EXPECT_NEAR(ext[3], 188.0, 1e-9);
}

TEST_F(ReactionsReport, WithoutAHingeForceOnTheThirdAxisTheLeadBargePointIsOverThePin) {
  TIMCOM.NCNPT = 1;
  for (int i = 1; i <= 3; ++i) LSTCOM.RPADC(i, i) = 1.0;
  LGECOM.RPST(1, 1) = 2.0;
  ROKCOM.NCONST = 1;
  ROKCOM.BRGREA(1) = 10.0;  // b3 = 0: c = 0
  record(1, 9, {1, 0, 0}, {{0, 0, -94, 0, 0, 0}});
  PRREAC();
  const Lines p = printed();
  const std::size_t at = tw::test::find_line(p, "   POSITION OF LEAD BARGE FORCE");
  ASSERT_LT(at, p.size());
  EXPECT_EQ(values(p[at], 31), (std::vector<double>{0.0, 0.0, 2.0}));
  EXPECT_EQ(tw::test::count_lines_with(p, "   ROCKER PIN REACTION   (LSA) "), 0) << "no rocker operative";
}

TEST_F(ReactionsReport, FullDiagnosticsAddTheLaunchAxisSumOfEachElement) {
  optflg(OPT_FDOP) = 1;
  // Launch axes turned 90 degrees about z: global x is their -y.
  LSTCOM.RPADC(1, 2) = 1.0;
  LSTCOM.RPADC(2, 1) = -1.0;
  LSTCOM.RPADC(3, 3) = 1.0;
  three_records();
  PRREAC();
  const Lines p = printed();
  // After the triangle's three node lines: its count in both number columns
  // and the sum of its global loads (1, 2, 3) in launch axes (2, -1, 3).
  const std::size_t at = tw::test::find_line(p, "                  NODE 3     13");
  ASSERT_LT(at, p.size());
  EXPECT_EQ(p[at + 1].substr(0, 31), "                  NODE 3      3");
  EXPECT_EQ(values(p[at + 1], 31), (std::vector<double>{2, -1, 3, 0, 0, 0}));
  EXPECT_EQ(tw::test::count_lines_with(p, "                  NODE 2      2"), 1);  // the tube's
  EXPECT_EQ(tw::test::count_lines_with(p, "                  NODE 1      1"), 1);  // the mass's
}

}  // namespace
