// Floating bodies through whole LAUNCH runs: a box barge of two prisms
// (Archimedes and its heave), a point-mass body on deck-15 coefficient
// tables (heave decay), and the element diagnostics pages of TRACE DUMP.
//
// The launch step hands every prism to HLPRIS and then DUMP, and adds the
// coefficient-table forces before the summation; the unit tests of
// tests/launch/floating_body_test.cpp run the same closed forms through the
// pass machine directly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "heave_cycles.h"
#include "launch_jobs.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;
using tw::test::heave_of;
using tw::test::JobRun;
using tw::test::RunDir;
using tw::test::run_job;

constexpr double kRhow = double(1025.64f), kGrav = double(9.81f);

// The box barge: L 40 x B 12 x D 8, keel at z -5, so that the point mass
// M = RHOW L B T0 at (20, 0, -3) floats it at the draft T0 = 5.
constexpr double kLen = 40.0, kBeam = 12.0, kDraft = 5.0;
const double kMass = 2461536.0;  // RHOW L B T0 rounded to the card
const double kT0 = kMass / (kRhow * kLen * kBeam);

std::string card(const char* fmt, double a = 0, double b = 0, double c = 0) {
  char s[96];
  std::snprintf(s, sizeof s, fmt, a, b, c);
  return s;
}

Lines box_job(double z_start, const Lines& extra, int nstep, double h) {
  Lines job = {
      "JOB LAUNCH METRIC",
      "TITLE BOX BARGE OF TWO PRISMS",
      "OPTIONS STR1 END",
      "TRACE INTEG   1",
      "      NODE         1       0.0      -6.0      -5.0",
      "      NODE         2       0.0      -6.0       3.0",
      "      NODE         3       0.0       6.0      -5.0",
      "      NODE         4       0.0       6.0       3.0",
      "      NODE         5      20.0       0.0      -3.0",
      "      MATE         1 2461536.0",
      "      GEOM PRIS    1      40.0",
      "      GEOM PMAS    2   5.0E+07       0.0       0.0   3.0E+08       0.0   3.5E+08",
      "      NSE1 PRIS  101    1    2    3         1",
      "      NSE1 PRIS  102    4    3    2         1",
      "      NSE1 PMAS  103    5              1    2",
      card("      POS1      20.0       0.0%10.4f       0.0       0.0       0.0", z_start),
      "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
      card("      TIME%10.0f         0%10.4f", double(nstep), h),
  };
  job.insert(job.end(), extra.begin(), extra.end());
  return job;
}


class FloatingRun : public ::testing::Test {
 protected:
  RunDir dir{"floating"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

TEST_F(FloatingRun, BoxBargeStaysAtItsDraft) {
  // Archimedes: at the draft T0 buoyancy and weight balance.  The 7-digit
  // 3-point Gauss weights sum to 2 (1 - 3.0e-8): the prisms displace that
  // much less, so the box settles 3.0e-8 T0 deeper and swings about it.
  const double z0 = -3.0;
  const JobRun r = run_job(dir, box_job(z0, {}, 100, 0.05));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const auto z = heave_of(r.trace, z0);
  ASSERT_EQ(z.size(), 101u);
  const double bound = 2.02 * 3.0e-8 * kT0 + 1e-9;
  for (double zi : z) EXPECT_NEAR(zi, z0, bound);
}

TEST_F(FloatingRun, BoxBargeHeavesWithTheWaterplaneStiffness) {
  // Raised 0.5 m: stiffness RHOW GRAV L B, mass RHOW L B T0, so the period
  // is 2 pi sqrt(T0 / GRAV); the integrator lengthens it by (wh)^2 / 24 and
  // loses (pi / 12)(wh)^3 of the amplitude a cycle (wh 0.07).
  const double z0 = -3.0, h = 0.05;
  const JobRun r = run_job(dir, box_job(z0 + 0.5, {}, 400, h));
  const auto z = heave_of(r.trace, z0 + 0.5);
  ASSERT_EQ(z.size(), 401u);
  tw::test::expect_cycles(z, z0, h, 2.0 * M_PI * std::sqrt(kT0 / kGrav), 5e-4, 0.0, 1e-4);
}

TEST_F(FloatingRun, HeaveDecayFromTheCoefficientTables) {
  // A point mass m on deck 15's tables: LSTF(3,3) K, ADDM(3,3) A, DAMP(3,3) c,
  // BFEQ m g, started 0.8 above ZCGE -2: a damped heave at
  // wn sqrt(1 - zeta^2), wn = sqrt(K / (m + A)), zeta = c / (2 sqrt(K (m + A))),
  // log decrement 2 pi zeta / sqrt(1 - zeta^2).
  const double m = 1.0e6, a = 0.5e6, k = 1.5e6, zeta = 0.05, zcge = -2.0, h = 0.02;
  const double c = 2.0 * zeta * std::sqrt(k * (m + a));
  // Card n of LSTF fills column n, of ADDM and DAMP row n: three cards put
  // V at (3, 3).
  auto deck15 = [](const char* key, double v) {
    Lines cards;
    for (int n = 1; n <= 3; ++n) {
      std::string s = "      " + std::string(key) + "    1";
      s.resize(20, ' ');
      for (int i = 1; i <= 6; ++i) s += card("%10.1f", i == 3 && n == 3 ? v : 0.0);
      cards.push_back(s);
    }
    return cards;
  };
  Lines job = {
      "JOB LAUNCH METRIC",
      "TITLE HEAVE DECAY FROM THE COEFFICIENT TABLES",
      "OPTIONS STR1 END",
      "TRACE INTEG   1",
      "      NODE         1       0.0       0.0      -2.0",
      "      MATE         1 1000000.0",
      "      GEOM PMAS    1   5.0E+07       0.0       0.0   3.0E+08       0.0   3.5E+08",
      "      NSE1 PMAS  101    1              1    1",
      card("      POS1       0.0       0.0%10.4f       0.0       0.0       0.0", zcge + 0.8),
      "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
      "      TIME      1000         0      0.02",
      card("      BFEQ    1     %10.2f", m * kGrav),
      card("      ZCGE    1     %10.4f", zcge),
  };
  for (const auto& [key, v] : {std::pair<const char*, double>{"LSTF", k}, {"ADDM", a}, {"DAMP", c}})
    for (const std::string& s : deck15(key, v)) job.push_back(s);
  const JobRun r = run_job(dir, job);
  const auto z = heave_of(r.trace, zcge + 0.8);
  ASSERT_EQ(z.size(), 1001u);
  tw::test::expect_damped_heave(z, zcge, h, k, m + a, c);
}

// The box with a third, fully submerged prism below its keel (a ballast
// pod: end face right-angled, 2 x 1.5, length 10), hydrostatic factor 0.8.
Lines dump_job(const std::string& dump_card) {
  return box_job(-3.0,
                 {dump_card, "      NODE         6      15.0      -1.0      -9.0",
                  "      NODE         7      15.0      -1.0      -7.5", "      NODE         8      15.0       1.0      -9.0",
                  "      GEOM PRIS    3      10.0", "      NSE1 PRIS  104    6    7    8         3",
                  "      HYD1       0.8"},
                 2, 0.05);
}

// The pages of the print file that DUMP wrote, one per element and pass.
std::vector<std::size_t> dump_pages(const Lines& log) {
  std::vector<std::size_t> p;
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i].rfind(" DETAILED DIAGNOSTICS OF EACH ELEMENT ON STRUCTURE  1", 0) == 0) p.push_back(i);
  return p;
}

TEST_F(FloatingRun, TraceDumpPrintsOnePagePerPrismAndPass) {
  const JobRun r = run_job(dir, dump_job("TRACE DUMP    1    1"));
  const auto pages = dump_pages(r.log);
  ASSERT_EQ(pages.size(), 3u * 2u * 2u);  // three prisms, two passes, two steps
  EXPECT_EQ(tw::test::count_lines_with(r.trace, " *DUMP    * IJ2 NSI NCS"), 12);
  // The first page of the second step: its time and step.
  EXPECT_NE(r.log[pages[6]].find(" AT TIME=    0.0500 TIME STEP=  0.050000"), std::string::npos);
  // The pod's pages: element 4, fully wet, HSTG Fz = RHOW GRAV V HYD1 with V = A0 L.
  int pod = 0;
  for (std::size_t p : pages) {
    const std::size_t el = tw::test::find_line(r.log, " EL NO.", p);
    ASSERT_NE(el, std::string::npos);
    std::istringstream row(r.log[el + 3]);
    int iel = 0, lc = 0, istat = 0;
    row >> iel >> lc >> istat;
    if (iel != 4) continue;
    ++pod;
    EXPECT_EQ(istat, 8);
    const std::size_t g = tw::test::find_line(r.log, " G L O B A L", el);
    std::istringstream z(r.log[g + 3]);
    double v[12];
    for (double& x : v) z >> x;
    const double fz = kRhow * kGrav * (0.5 * 2.0 * 1.5 * 10.0) * 0.8;
    EXPECT_NEAR(v[7], fz, 1e-3 * fz);  // row 3: its number, six of ADDG, then HSTG
  }
  EXPECT_EQ(pod, 4);
}

TEST_F(FloatingRun, TraceDumpLevelZeroAndTheStateFilter) {
  // Level 0 drops the name line; a state filter of 8 keeps the wet pod only.
  const JobRun r = run_job(dir, dump_job("TRACE DUMP    0    1    8"));
  EXPECT_EQ(tw::test::count_lines_with(r.trace, " *DUMP    *"), 0);
  const auto pages = dump_pages(r.log);
  ASSERT_EQ(pages.size(), 4u);
  for (std::size_t p : pages) {
    const std::size_t el = tw::test::find_line(r.log, " EL NO.", p);
    std::istringstream row(r.log[el + 3]);
    int iel = 0;
    row >> iel;
    EXPECT_EQ(iel, 4);
  }
}

}  // namespace
