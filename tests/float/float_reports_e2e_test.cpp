// The report of position and properties that the results pass prints from
// the records read back, checked against the closed forms of floating
// bodies: a box barge of plates at its Archimedes draught with the textbook
// metacentric heights and stiffness modes, its heel under an offset weight
// (the wall-sided formula), and the neutral roll of a half-immersed
// horizontal cylinder and of a half-immersed sphere.
#include <gtest/gtest.h>

#include <cmath>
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
const std::string kModesWarning = " **** ANALYSIS WARNING **** NEUTRAL/UNSTABLE MODES MEAN";

class FloatReports : public ::testing::Test {
 protected:
  RunDir dir{"float_reports"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }

  /// The job of BARGE started with its CG at Z0, iterated to equilibrium.
  JobRun run_barge(const BoxBarge& barge, double z0, const std::string& title) {
    Lines j = head(title);
    const Lines model = barge.cards();
    j.insert(j.end(), model.begin(), model.end());
    j.insert(j.end(), {merr(), pos1(z0), "      EQON"});
    return run_job(dir, j);
  }
};

// The line of mode I of the stiffness modes: its value and its class.
struct Mode {
  bool found = false;
  double value = 0.0;
  std::string cls;
};
Mode mode_line(const Lines& log, int i) {
  char head[40];
  std::snprintf(head, sizeof head, "%25s%5d", "", i);
  Mode m;
  for (const std::string& l : log) {
    if (l.size() < 52 || l.rfind(head, 0) != 0) continue;
    const std::string cls = l.substr(42, 10);
    if (cls != " STABLE   " && cls != " NEUTRAL  " && cls != "*UNSTABLE*") continue;
    m.found = true;
    m.value = std::stod(l.substr(30, 11));
    m.cls = cls;
  }
  return m;
}

// The printed value V of a field of D decimals equals X.
void expect_printed(double v, double x, int decimals, const char* what) {
  EXPECT_NEAR(v, x, 0.5 * std::pow(10.0, -decimals) + 1e-12 * std::fabs(x)) << what;
}
// A 1P D12.3 (or D12.4) value: X to its printed significant digits.
void expect_printed_d(double v, double x, int digits, const char* what) {
  EXPECT_NEAR(v, x, 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - digits + 1) * 1.0001) << what;
}

// A box barge L 100, B 30, depth 10 of massless plates whose weight is a
// point mass rho L B T (T 4) at KG 5, started at T 3: it floats at the
// Archimedes draught T in three evaluations, and its report shows the
// waterplane L B with the second moments L B3/12 and B L3/12, the centre
// of buoyancy T/2 down, GM = KB + I/V - KG about both axes, the restoring
// moments W GM per degree, and the stiffness modes: heave 1/T, roll GMX,
// pitch GMY stable, surge, sway and yaw neutral (message 21).
TEST_F(FloatReports, BoxBargeFloatsAtItsArchimedesDraughtWithTheTextbookMetacentricHeights) {
  const double l = 100.0, b = 30.0, t = 4.0, kg = 5.0;
  BoxBarge barge;
  barge.masses = {{kRhow * l * b * t, 0.0, 0.0, kg}};
  const JobRun r = run_barge(barge, kg - 3.0, "BOX BARGE");
  ASSERT_EQ(r.nfatal, 0);
  EXPECT_EQ(r.count(" *** TIDEWRIGHT ENDED - OK ***"), 1);

  const std::vector<Recorded> rec = recorded(r.trace);
  ASSERT_EQ(rec.size(), 1u);
  const double draught = barge.mass() / (kRhow * l * b);
  EXPECT_NEAR(kg - rec[0].posn[2], draught, 1e-6 * draught);
  const std::vector<Row> rows = table_rows(r.log);
  ASSERT_EQ(rows.size(), 3u);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(rows.back().res[k], 0) << k;

  const double w = barge.mass() * kGrav, v = l * b * t;
  const double ixx = l * b * b * b / 12, iyy = b * l * l * l / 12;
  // The waterplane centre of a plate is its corners' sum times the third
  // as a single-precision value: about the bottom's first corner, L/2 from
  // the centre, that adds A L2 (1 - 3 third) / 2 to IYY about the centre of
  // flotation (15.6, 0.0013 in GMY; 1.4 in IXX).
  const double third = double(0.333333f), a = l * b;
  const double dix = a * b * b / 2 * (1 - 3 * third), diy = a * l * l / 2 * (1 - 3 * third);
  const double gmx = t / 2 + (ixx + dix) / v - kg, gmy = t / 2 + (iyy + diy) / v - kg;
  EXPECT_EQ(r.count(" REPORT OF THE POSITION AND PROPERTIES WHEN THE STRUCTURE IS IN EQUILIBRIUM"), 1);
  // Each printed value: its tag, its place after the tag, the closed form,
  // and its digits (significant for a D edit, else decimals).
  struct Printed {
    const char* tag;
    std::size_t count, at;
    double want;
    int digits;
    bool d_edit;
  } const values[] = {
      {"AREA =", 1, 0, l * b, 4, true},
      {"IXX,IYY =", 2, 0, ixx, 4, true},
      {"IXX,IYY =", 2, 1, iyy, 4, true},
      {"C.O.B. =", 3, 2, -t / 2, 3, false},
      {"GMX,GMY =", 2, 0, gmx, 3, false},
      {"GMX,GMY =", 2, 1, gmy, 3, false},
      {" ROTATION       MOMENTS =", 2, 0, w * gmx / kDeg, 4, true},
      {" ROTATION       MOMENTS =", 2, 1, w * gmy / kDeg, 4, true},
      {"TRANSLATION =", 3, 2, kg - draught, 3, false},
      {"WEIGHT =", 1, 0, w, 5, true},
  };
  for (const Printed& p : values) {
    const std::vector<double> got = values_after(r.log, p.tag);
    ASSERT_EQ(got.size(), p.count) << p.tag;
    if (p.d_edit)
      expect_printed_d(got[p.at], p.want, p.digits, p.tag);
    else
      expect_printed(got[p.at], p.want, p.digits, p.tag);
  }
  EXPECT_EQ(r.count("     NO CONTROL FLOODED MEMBERS FOR THIS SEQUENCE"), 1);

  // The modes in freedom order.
  struct Want {
    const char* cls;
    double value;
    int decimals;
  } const want[6] = {{" NEUTRAL  ", 0.0, 3}, {" NEUTRAL  ", 0.0, 3}, {" STABLE   ", 1.0 / t, 3},
                     {" STABLE   ", gmx, 2},   {" STABLE   ", gmy, 2},   {" NEUTRAL  ", 0.0, 2}};
  EXPECT_EQ(r.count("S M A L L   D I S P L A C E M E N T   S T A T I C   S T A B I L I T Y"), 1);
  for (int i = 1; i <= 6; ++i) {
    const Mode m = mode_line(r.log, i);
    ASSERT_TRUE(m.found) << i;
    expect_printed(m.value, want[i - 1].value, want[i - 1].decimals, "mode");
    EXPECT_EQ(m.cls, want[i - 1].cls) << i;
  }
  EXPECT_EQ(r.count(kModesWarning), 1);
  EXPECT_EQ(r.nwarn, 1);
}

// A mass w of the barge moved d off the centreline at the CG height heels it
// to the root of tan(phi) (GM + BM tan2(phi) / 2) = w d / W of the wall-sided
// box (GM, BM of the upright barge), within 0.01 degree, before the deck
// edge or the bilge reaches the surface; the small-angle tan(phi) = w d /
// (W GM) agrees within 0.1 per cent.
TEST_F(FloatReports, OffsetWeightHeelsTheBargeToTheWallSidedAngle) {
  const double l = 100.0, b = 30.0, t = 4.0, kg = 5.0, d = 10.0;
  const double total = kRhow * l * b * t, w = 0.002 * total;
  BoxBarge barge;
  barge.masses = {{total - w, 0.0, 0.0, kg}, {w, 0.0, d, kg}};
  const JobRun r = run_barge(barge, kg - t, "HEELED BARGE");
  ASSERT_EQ(r.nfatal, 0);
  const std::vector<Recorded> rec = recorded(r.trace);
  ASSERT_EQ(rec.size(), 1u);

  const double bm = b * b / (12 * t), gm = t / 2 + bm - kg, arm = w * d / total;
  double tan_phi = arm / gm;  // the small-angle root, then Newton on the wall-sided equation
  for (int k = 0; k < 20; ++k)
    tan_phi -= (tan_phi * (gm + 0.5 * bm * tan_phi * tan_phi) - arm) / (gm + 1.5 * bm * tan_phi * tan_phi);
  const double phi = std::atan(tan_phi) * kDeg;
  // The weight at +y puts that side down: a negative roll.
  EXPECT_NEAR(-rec[0].posn[3] * kDeg, phi, 0.01);
  const std::vector<double> rot = values_after(r.log, "ROTATION =");
  ASSERT_EQ(rot.size(), 3u);
  EXPECT_NEAR(-rot[0], phi, 0.01);
  EXPECT_NEAR(std::tan(-rec[0].posn[3]), arm / gm, 1e-3 * arm / gm);
}

// A half-immersed horizontal tube with its centre of gravity on its axis is
// neutral in roll about the axis (BM = BG = 2 D / (3 pi)): GMX 0.000 and a
// neutral roll mode; a half-immersed sphere with its centre of gravity at
// its centre is neutral about both axes.
TEST_F(FloatReports, HalfImmersedCylinderAndSphereAreNeutralInRoll) {
  {
    const double d = 2.0, t = 0.02, len = 10.0, rho_s = 7850.0;
    const double steel = rho_s * kPi * t * (d - t) * len, half = kRhow * kPi * d * d * len / 8.0;
    Lines j = head("HALF CYLINDER");
    const Lines model = {node(1, -len / 2, 0.0, 0.0), node(2, len / 2, 0.0, 0.0), node(3, 0.0, 0.0, 0.0),
                         mate(1, rho_s),              mate(2, half - steel),      tube_geom(1, d, t),
                         pmas_geom(2, 1.0e3),         member(1, 1, 2),            point("PMAS", 103, 3, 2, 2),
                         merr(),                      pos1(0.3),                  "      EQON"};
    j.insert(j.end(), model.begin(), model.end());
    const JobRun r = run_job(dir, j);
    ASSERT_EQ(r.nfatal, 0);
    const std::vector<double> gm = values_after(r.log, "GMX,GMY =");
    ASSERT_EQ(gm.size(), 2u);
    EXPECT_EQ(std::fabs(gm[0]), 0.0);
    EXPECT_EQ(mode_line(r.log, 4).cls, " NEUTRAL  ");
  }
  {
    const double bw = 2.0e4, d = std::cbrt(6.0 * bw / (M_PI * kRhow)), t = 0.01, rho_s = 1000.0, di = d - 2 * t;
    const double shell = rho_s * kPi * (d * d * d - di * di * di) / 6.0;
    Lines j = head("HALF SPHERE");
    const Lines model = {node(1, 0.0, 0.0, 0.0),     mate(1, rho_s),          mate(2, bw / 2 - shell),
                         sphe_geom(1, d, t),          pmas_geom(2, 1.0e3),     point("SPHE", 101, 1, 1, 1),
                         point("PMAS", 102, 1, 2, 2), merr(),                  pos1(-0.5),
                         "      EQON"};
    j.insert(j.end(), model.begin(), model.end());
    const JobRun r = run_job(dir, j);
    ASSERT_EQ(r.nfatal, 0);
    const std::vector<double> gm = values_after(r.log, "GMX,GMY =");
    ASSERT_EQ(gm.size(), 2u);
    EXPECT_EQ(std::fabs(gm[0]), 0.0);
    EXPECT_EQ(std::fabs(gm[1]), 0.0);
  }
}

}  // namespace
