// FLOAT jobs with a flooding sequence, run through the program: a pontoon
// of plates with a half-full sea-water ballast tube floats as the same
// pontoon with that water as a point mass at its centre, less the
// free-surface loss of roll and pitch stiffness rho g i; the ballast pages
// and the nodal coordinates of the last increment; an entrapped-air tube
// evaluated once at its input position; a valve at the upper end ends the
// analysis.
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
constexpr double kPerCent = double(0.01f);  ///< the per cent as the member routines take it

class FloodedBallastJobs : public ::testing::Test {
 protected:
  RunDir dir{"flooded_ballast"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

// The pontoon (L 20, B 6, depth 4) at draught T 2 with its dry mass at KG 2,
// and a ballast tube along x at model height 1.5 (Di 2, Lc 18), 50 per cent
// of sea water: the fluid's centre lies 4 r / (3 pi) below the tube's axis.
struct Pontoon {
  double l = 20.0, b = 6.0, depth = 4.0, t = 2.0, kg = 2.0;
  double di = 2.0, lc = 18.0, za = 1.5;
  double vf() const { return kPerCent * 50.0 * kPi * di * di / 4.0 * lc; }
  double fluid_mass() const { return kRhow * vf(); }
  double total() const { return kRhow * l * b * t; }
  double zf() const { return za - 4.0 * (di / 2) / (3.0 * M_PI); }

  /// The job: the barge of plates with the dry mass, then EXTRA masses,
  /// then the ballast tube's cards when BALLAST.
  Lines job(const std::string& title, const std::vector<BoxBarge::Mass>& extra, bool ballast, double z0) const {
    BoxBarge barge;
    barge.l = l;
    barge.b = b;
    barge.depth = depth;
    barge.inertia = 1.0e7;
    barge.masses = {{total() - fluid_mass(), 0.0, 0.0, kg}};
    barge.masses.insert(barge.masses.end(), extra.begin(), extra.end());
    Lines j = head(title);
    const Lines model = barge.cards();
    j.insert(j.end(), model.begin(), model.end());
    j.push_back(node(31, -lc / 2, 0.0, za));
    j.push_back(node(32, lc / 2, 0.0, za));
    if (ballast) j.push_back(tube_geom(31, di + 0.02, 0.01));
    j.insert(j.end(), {merr(), pos1(z0), "      EQON", "      NOD1    1   31"});
    if (ballast) j.push_back("      CTRL TUBE    1   31   32  901    0   31   50");
    return j;
  }
};

// A 1P D12.3 value: X to its printed significant digits.
void expect_printed_d(double v, double x, const char* what) {
  EXPECT_NEAR(v, x, 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 3) * 1.0001) << what;
}

// The same pontoon floats at the same draught and trim with its ballast as
// contained fluid or as a point mass at the fluid's centre: the weight and
// its centre are the same.  The roll restoring moment about the centre of
// gravity, rho g J - W (zG - zB) per radian, loses rho g Lc Di3 / 12 to the
// fluid's free surface (its pitch rho g Di Lc3 / 12): to the printed digits
// of the moments per degree, and to the recorded stiffness within the
// convergence of the draught.
TEST_F(FloodedBallastJobs, FreeSurfaceLowersTheRestoringMoments) {
  const Pontoon p;
  // The point mass as its cards give it: the node's z to four decimals.
  const double zf = std::round(p.zf() * 1e4) / 1e4;
  const double zc = ((p.total() - p.fluid_mass()) * p.kg + p.fluid_mass() * zf) / p.total();
  const JobRun fluid = run_job(dir, p.job("PONTOON WITH BALLAST", {}, true, p.kg - 1.5));
  const JobRun mass = run_job(dir, p.job("PONTOON WITH A POINT MASS", {{p.fluid_mass(), 0.0, 0.0, zf}}, false,
                                         zc - 1.5));
  ASSERT_EQ(fluid.nfatal, 0);
  ASSERT_EQ(mass.nfatal, 0);
  EXPECT_EQ(fluid.count(" *** TIDEWRIGHT ENDED - OK ***"), 1);
  const std::vector<Recorded> rf = recorded(fluid.trace), rm = recorded(mass.trace);
  ASSERT_EQ(rf.size(), 1u);
  ASSERT_EQ(rm.size(), 1u);
  // The keel's height: the structure position less its centre of gravity's model height.
  EXPECT_NEAR(rf[0].posn[2] - p.kg, -p.t, 1e-6);
  EXPECT_NEAR(rm[0].posn[2] - zc, -p.t, 1e-6);
  // Upright within the convergence of the rotations (1.0E-6 degree).
  EXPECT_NEAR(rf[0].posn[3], rm[0].posn[3], 1e-5);
  EXPECT_NEAR(rf[0].posn[4], rm[0].posn[4], 1e-5);

  const double roll = kRhow * kGrav * p.lc * p.di * p.di * p.di / 12.0;
  const double pitch = kRhow * kGrav * p.di * p.lc * p.lc * p.lc / 12.0;
  // The keels agree within 2e-6 (the movement limit of convergence), and
  // the stiffness changes with the draught by about rho g 2 L B (the box's
  // B (zG - zB) at zG on the water): a few N m per radian.
  const double drift = kRhow * kGrav * 2.0 * p.l * p.b * 2e-6;
  EXPECT_NEAR(rm[0].hydstf[3] - rf[0].hydstf[3], roll, drift);
  EXPECT_NEAR(rm[0].hydstf[4] - rf[0].hydstf[4], pitch, drift);
  const std::vector<double> mf = values_after(fluid.log, " ROTATION       MOMENTS =");
  const std::vector<double> mm = values_after(mass.log, " ROTATION       MOMENTS =");
  ASSERT_EQ(mf.size(), 2u);
  ASSERT_EQ(mm.size(), 2u);
  EXPECT_NEAR(mm[0] - mf[0], roll / kDeg, 0.01 * roll / kDeg);
  EXPECT_NEAR(mm[1] - mf[1], pitch / kDeg, 0.01 * pitch / kDeg);

  // The weight section: the water used of the member's full content.
  const double used = kGrav * p.fluid_mass(), full = kGrav * kRhow * kPi * p.di * p.di / 4.0 * p.lc;
  const std::vector<double> u = values_after(fluid.log, "USED BALLAST =");
  ASSERT_EQ(u.size(), 1u);
  EXPECT_NEAR(u[0], used, 5e-5 * used);
  EXPECT_EQ(fluid.count(" WEIGHT OF ENCLOSED WATER     ( 50 PER CENT OF TOTAL)"), 1);
  const std::vector<double> tot = values_after(fluid.log, "TOTAL BALLAST =");
  ASSERT_EQ(tot.size(), 1u);
  EXPECT_NEAR(tot[0], full, 5e-5 * full);
  EXPECT_EQ(mass.count("     NO CONTROL FLOODED MEMBERS FOR THIS SEQUENCE"), 1);

  // The ballast pages: the fluid weight, its centre below the dry centre of
  // gravity, the free surface's second moments; the member's line.
  const std::vector<double> w = values_after(fluid.log, " WEIGHT OF BALLAST . . . . . . . . . . =");
  ASSERT_EQ(w.size(), 1u);
  expect_printed_d(w[0], used, "weight");
  const std::vector<double> cx = values_after(fluid.log, " CENTER OF BALLAST RELATIVE TO COG . X =");
  ASSERT_EQ(cx.size(), 1u);
  EXPECT_EQ(std::fabs(cx[0]), 0.0);
  const std::vector<double> cz = values_after(fluid.log, "                                     Z =");
  ASSERT_EQ(cz.size(), 1u);
  EXPECT_NEAR(cz[0], p.zf() - p.kg, 0.0005);
  const std::vector<double> ixx = values_after(fluid.log, " 2ND LOCAL MOMENTS OF AREA . . . . X-X =");
  ASSERT_EQ(ixx.size(), 1u);
  expect_printed_d(ixx[0], p.lc * p.di * p.di * p.di / 12.0, "X-X");
  EXPECT_EQ(fluid.count(std::string(33, ' ') + "       1       TUBE       50.0"), 1);
  EXPECT_EQ(fluid.count("* * * * T O T A L   B A L L A S T   P A R A M E T E R S * * * * "), 1);
  EXPECT_EQ(mass.count("* * * * T O T A L   B A L L A S T   P A R A M E T E R S * * * * "), 0);

  // The nodal coordinates of nodes 1 and 31, globally and from the centre of gravity.
  EXPECT_EQ(fluid.count("* * * * N O D A L   C O O D I N A T E S * * * * "), 1);
  const std::vector<double> n31 = values_after(fluid.log, std::string(24, ' ') + "   31 ");
  ASSERT_EQ(n31.size(), 6u);
  EXPECT_NEAR(n31[0], -9.0, 0.0005);
  EXPECT_NEAR(n31[2], p.za - p.kg, 0.0005);
  EXPECT_NEAR(n31[3], -9.0, 0.0005);
  EXPECT_NEAR(n31[5], p.za - p.kg, 0.0005);
}

// A vertical ETUB (Di 1) from z = -20 to -10 beside a pontoon, its air at
// atmospheric pressure (per cent 100), evaluated once at its input position:
// the inner level solves (ha - zs)(z2 - zs) = ha (z2 - z1) with ha = 1.0347 g,
// the air pressure (ha - zs)/ha, the water 100 (zs - z1)/(z2 - z1) per cent;
// the member table shows them.  The tube turned upside down has its valve
// at the upper end: a fatal error that ends the equilibrium analysis at
// the driver's next test.
TEST_F(FloodedBallastJobs, EntrappedAirTubeAtItsInputPosition) {
  const Pontoon p;
  Lines j = head("ENTRAPPED AIR");
  BoxBarge barge;
  barge.l = p.l;
  barge.b = p.b;
  barge.masses = {{p.total(), 0.0, 0.0, p.kg}};
  const Lines model = barge.cards();
  j.insert(j.end(), model.begin(), model.end());
  const double z1 = -20.0, z2 = -10.0;
  j.insert(j.end(), {node(31, 0.0, 0.0, z1 + p.t), node(32, 0.0, 0.0, z2 + p.t), tube_geom(31, 1.02, 0.01), merr(),
                     pos1(p.kg - p.t), "      OBTZ",
                     "      CTRL ETUB    1   31   32  901    0   31  100"});
  const JobRun r = run_job(dir, j);
  ASSERT_EQ(r.nfatal, 0);
  const double ha = kGrav * double(1.0347f), c = z2 - z1;
  // (ha - zs)(z2 - zs) = ha c: the lower root.
  const double zs = 0.5 * ((ha + z2) - std::sqrt((z2 - ha) * (z2 - ha) + 4.0 * ha * c));
  const double prair = (ha - zs) / ha, pcwat = 100.0 * (zs - z1) / c;
  char want[96];
  std::snprintf(want, sizeof want, "%33s%8d%7s%s%11.1f%16.3f", "", 1, "", "ETUB", pcwat, prair);
  EXPECT_EQ(r.count(want), 1) << want;

  // Upside down, the valve end on top, in an equilibrium analysis: the
  // error ends it at the solve, before the results pass.
  Lines k = j;
  k[k.size() - 2] = "      EQON";
  k.back() = "      CTRL ETUB    1   32   31  901    0   31  100";
  const JobRun bad = run_job(dir, k);
  EXPECT_EQ(bad.count(" **** ANALYSIS ERROR **** BALLAST VALVE FOR ENTRAPPED AIR IS AT THE UPPER END OF THE TUBE - ELEMENT"),
            1);
  EXPECT_EQ(bad.nfatal, 1);
  EXPECT_EQ(bad.count("M E M B E R   B A L L A S T"), 0);
}

}  // namespace
