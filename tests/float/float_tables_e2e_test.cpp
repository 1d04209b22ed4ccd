// The tables of the stepped analyses and the stiffness check, run on the box
// barge of plates and checked against its closed forms: the stability
// report at constant displacement against the wall-sided righting arm, the
// out-of-balance report against the waterplane's rho g L B per metre, and
// the stiffness check against its own linear hydrostatics.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "float/float_jobs.h"
#include "support/job_run.h"
#include "support/run_dir.h"

namespace {

using namespace tw::test::flt;
using tw::test::JobRun;
using tw::test::RunDir;
using tw::test::run_job;

constexpr double kDeg = 57.29578;
constexpr double kL = 100.0, kB = 30.0, kT = 4.0, kKG = 5.0;

std::string analysis_card(const char* key, int first, int last, double v) {
  char s[96];
  std::snprintf(s, sizeof s, "      %-4s    1    1    1    1%5d%5d%10.4f", key, first, last, v);
  return s;
}

/// The numbers of a table line, D exponents read as E.
std::vector<double> numbers(std::string l) {
  for (char& c : l)
    if (c == 'D') c = 'E';
  std::istringstream in(l);
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  return v;
}

/// The lines of the table under the heading line HEAD: from the rule after
/// it to the next page.
Lines table(const Lines& log, const std::string& head) {
  Lines out;
  std::size_t i = 0;
  while (i < log.size() && log[i].find(head) == std::string::npos) ++i;
  int rules = 0;
  for (; i < log.size() && rules < 1; ++i)
    if (log[i].find("------------------------------") != std::string::npos) ++rules;
  for (; i < log.size(); ++i) {
    if (!log[i].empty() && (log[i][0] == '\f' || log[i].find("DATE:") != std::string::npos)) break;
    out.push_back(log[i]);
  }
  return out;
}

class FloatTables : public ::testing::Test {
 protected:
  RunDir dir{"float_tables"};
  BoxBarge barge;
  double w = 0.0;
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
    barge.masses = {{kRhow * kL * kB * kT, 0.0, 0.0, kKG}};
    w = barge.mass() * kGrav;
  }
  /// The barge at its draught T (its CG at KG - T) with the cards MORE.
  JobRun run(const std::string& options, const Lines& more) {
    Lines j = head("BOX BARGE TABLES", options);
    const Lines model = barge.cards();
    j.insert(j.end(), model.begin(), model.end());
    j.push_back(merr());
    j.push_back(pos1(kKG - kT));
    j.insert(j.end(), more.begin(), more.end());
    return run_job(dir, j);
  }
};

// STRX over 0 .. 13.2 degrees in 12 steps, the bilge still under water: the
// heave found at each heel keeps the displacement (no excess buoyancy), the
// moment about x restores with W GZ, GZ = sin(phi) (GM + BM tan2(phi) / 2),
// and the CG stands (KG - T) cos(phi) above the surface.  The twelve lines
// fill one page, a blank line before increments 1, 6 and 11.
TEST_F(FloatTables, StabilityAtConstantDisplacementFollowsTheWallSidedArm) {
  const double step = 1.2;
  const JobRun r = run("", {analysis_card("STRX", 0, 11, step)});
  ASSERT_EQ(r.nfatal, 0);
  EXPECT_EQ(r.count("S T A B I L I T Y   R E P O R T S   A T   C O N S T A N T   V O L U M E T R I C"), 1);
  EXPECT_EQ(r.count("   INITIAL X-ROTATION   =    0.00"), 1);
  EXPECT_EQ(r.count("   FINAL X-ROTATION     =   13.20"), 1);
  const double bm = kB * kB / (12 * kT), gm = kT / 2 + bm - kKG;
  const Lines t = table(r.log, " NUMBER ABOUT X   DEPTH");
  int rows = 0;
  std::vector<int> blank_before;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const std::vector<double> v = numbers(t[i]);
    if (v.size() != 14) continue;
    ++rows;
    if (i > 0 && t[i - 1].empty()) blank_before.push_back(static_cast<int>(v[0]));
    const double phi = v[1] / kDeg;
    EXPECT_NEAR(v[1], (rows - 1) * step, 1e-9);
    EXPECT_NEAR(v[3], v[1], 0.005);  // the roll is the step's
    EXPECT_NEAR(v[2], -(kKG - kT) * std::cos(phi), 0.005 + 1e-9) << rows;
    EXPECT_LT(std::fabs(v[5]), 1e-6 * w) << rows;  // excess buoyancy
    const double gz = std::sin(phi) * (gm + 0.5 * bm * std::tan(phi) * std::tan(phi));
    if (rows > 1) {
      EXPECT_LT(v[7], 0.0) << rows;
      EXPECT_NEAR(-v[7], w * gz, 3e-3 * w * gz) << rows;
    }
  }
  EXPECT_EQ(rows, 12);
  EXPECT_EQ(blank_before, (std::vector<int>{1, 6, 11}));
}

// OBTZ over -1, 0, 1 m from the draught T: each metre of immersion more
// gives rho g L B of excess buoyancy, 100 F / W = 100 / T per cent of the
// weight; the depth column is -z.
TEST_F(FloatTables, OutOfBalanceInDepthIsTheWaterplanePerMetre) {
  const JobRun r = run("", {analysis_card("OBTZ", -1, 1, 1.0)});
  ASSERT_EQ(r.nfatal, 0);
  EXPECT_EQ(r.count("O U T   O F   B A L A N C E   F O R C E S   R E P O R T"), 1);
  const Lines t = table(r.log, "NUMBER   DEPTH   VALUE");
  const double per_metre = kRhow * kGrav * kL * kB;
  int rows = 0;
  for (const std::string& l : t) {
    const std::vector<double> v = numbers(l);
    if (v.size() != 11) continue;
    const int n = rows - 1;  // step -1, 0, 1: the barge raised by n metres
    ++rows;
    EXPECT_NEAR(v[1], -(kKG - kT + n), 1e-9);
    const double f = -n * per_metre;
    EXPECT_NEAR(v[2], f, 5e-4 * per_metre + 1e-6 * w);
    EXPECT_NEAR(v[3], 100.0 * f / w, 0.005 + 1e-9);
  }
  EXPECT_EQ(rows, 3);
}

// CHST on the barge with movements of 0.5 and 0.02: without lines only the
// total-stiffness page, its heave and roll diagonals 0 per cent off (heave
// exactly linear on the wall sides, roll off by the square of the step);
// with a line (slack) all three pages.
TEST_F(FloatTables, StiffnessCheckOfTheBarge) {
  const std::string mmve = card("      MMVE    1     %10.4f%10.4f%10.4f", 0.5, 0.5, 0.5) + card("%10.4f%10.4f%10.4f", 0.02, 0.02, 0.02);
  JobRun r = run("CHST", {mmve});
  ASSERT_EQ(r.nfatal, 0);
  EXPECT_EQ(r.count(" COMPARISON OF ANALYTICALLY LINEARISED STIFFNESS AND STIFFNESS CALCULATED BY SMALL DISPLACEMENTS"), 1);
  EXPECT_EQ(r.count("         TOTAL STIFFNESS          "), 1);
  EXPECT_EQ(r.count("      HYDROSTATIC STIFFNESS       "), 0);
  const Lines t = table(r.log, " PERCENTAGE NORMALISED DIFFERENCES");
  std::vector<std::vector<double>> pct;
  for (const std::string& l : t) {
    const std::vector<double> v = numbers(l);
    if (v.size() == 6 && l.rfind(std::string(46, ' '), 0) == 0 && pct.size() < 6) pct.push_back(v);
  }
  ASSERT_EQ(pct.size(), 6u);
  EXPECT_EQ(pct[2][2], 0.0);
  EXPECT_EQ(pct[3][3], 0.0);
  for (const auto& row : pct)
    for (double p : row) EXPECT_LE(p, 200.0);

  r = run("CHST", {mmve, "      LINE    1   11    0    0     1.0E6     200.0       0.0       0.0     100.0"});
  ASSERT_EQ(r.nfatal, 0);
  EXPECT_EQ(r.count("      HYDROSTATIC STIFFNESS       "), 1);
  EXPECT_EQ(r.count("       CRANE HOOK STIFFNESS       "), 1);
  EXPECT_EQ(r.count("         TOTAL STIFFNESS          "), 1);
}

// A closed tube D 1, t 0.02, L 40 of steel hung at its top end by a stiff
// line (5 m, 1.0e9 N/m: a stretch below 0.1 mm) from a point 20 m above the
// water, its lower part afloat: at equilibrium the line is vertical, the
// top end 15 m up, the hook carries W - B and the moments about the top end
// balance, W (L/2) cos(theta) = B x_B.  In slender form (B = rho g A s for
// the submerged length s, x_B = (L - s/2) cos(theta)) W L/2 = rho g A s (L -
// s/2) with s = L - 15 / sin(theta).  The pitch within 0.1 degree of that
// root, the total hook load within 0.5 per cent of W - rho g A s; the report
// in its crane form.
TEST_F(FloatTables, UpendingTubeBalancesItsMomentsAboutTheHook) {
  const double d = 1.0, t = 0.02, l = 40.0, rho_s = 7850.0, top = 15.0;
  const double w_tube = rho_s * kPi * t * (d - t) * l * kGrav, rga = kRhow * kGrav * kPi * d * d / 4;
  const double s = l - std::sqrt(l * l - w_tube * l / rga);
  const double theta = std::asin(top / (l - s));
  // The start: the tube 3 degrees short of the root, its top end under the hook.
  const double th0 = theta * kDeg - 3.0;
  const double xg = -l / 2 * std::cos(th0 / kDeg), zg = top - l / 2 * std::sin(th0 / kDeg);
  Lines j = head("UPENDING TUBE");
  const Lines model = {node(1, -l / 2, 0.0, 0.0),
                       node(2, l / 2, 0.0, 0.0),
                       mate(1, rho_s),
                       tube_geom(1, d, t),
                       member(1, 1, 2),
                       merr(),
                       card("      POS1%10.4f       0.0%10.4f       0.0%10.4f       0.0", xg, zg, -th0),
                       "      EQON",
                       "      LINE    1    2    0    0     1.0E9       5.0       0.0       0.0      20.0"};
  j.insert(j.end(), model.begin(), model.end());
  const JobRun r = run_job(dir, j);
  ASSERT_EQ(r.nfatal, 0);
  EXPECT_EQ(r.count(" *** TIDEWRIGHT ENDED - OK ***"), 1);
  const std::vector<Recorded> rec = recorded(r.trace);
  ASSERT_EQ(rec.size(), 1u);
  EXPECT_NEAR(-rec[0].posn[4] * kDeg, theta * kDeg, 0.1);
  // The top end under the hook point, 15 m up.
  const double pitch = -rec[0].posn[4];
  EXPECT_NEAR(rec[0].posn[0] + l / 2 * std::cos(pitch), 0.0, 1e-3);
  EXPECT_NEAR(rec[0].posn[2] + l / 2 * std::sin(pitch), top, 1e-3);

  const std::vector<double> hook = values_after(r.log, " TOTAL HOOK");
  ASSERT_EQ(hook.size(), 7u);
  const double load = w_tube - rga * s;
  EXPECT_NEAR(hook[0], load, 5e-3 * load);
  EXPECT_NEAR(hook[3], load, 5e-3 * load);
  const std::vector<double> rot = values_after(r.log, "ROTATION =");
  ASSERT_EQ(rot.size(), 3u);
  EXPECT_NEAR(-rot[1], theta * kDeg, 0.1);
  EXPECT_EQ(r.count(" 3.SMALL ANGLE STABILITY PROPERTIES"), 1);
  EXPECT_EQ(r.count("POINT OF ACTION OF BUOYANCY AND HOOK FORCES"), 1);
}

}  // namespace
