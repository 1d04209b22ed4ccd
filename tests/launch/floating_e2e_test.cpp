// Floating bodies through whole LAUNCH runs: a box barge of two prisms
// (Archimedes and its heave), a point-mass body on deck-15 coefficient
// tables (heave decay), the element diagnostics pages of TRACE DUMP, and
// tubes with their Morison loads (drag, wave inertia, added mass, damping).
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

#include "decks/deck_waves.h"
#include "heave_cycles.h"
#include "launch_jobs.h"
#include "trace_rows.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;
using tw::test::heave_of;
using tw::test::card;
using tw::test::JobRun;
using tw::test::RunDir;
using tw::test::run_job;

constexpr double kRhow = double(1025.64f), kGrav = double(9.81f);

// The box barge: L 40 x B 12 x D 8, keel at z -5, so that the point mass
// M = RHOW L B T0 at (20, 0, -3) floats it at the draft T0 = 5.
constexpr double kLen = 40.0, kBeam = 12.0, kDraft = 5.0;
const double kMass = 2461536.0;  // RHOW L B T0 rounded to the card
const double kT0 = kMass / (kRhow * kLen * kBeam);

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

TEST_F(FloatingRun, StepTableBalancesTheWeightAtTheDraft) {
  // At its draft the box's hydrostatic lift equals its weight, the GRAVITY
  // row's -g m, and the TOTAL FORCE row's heave is left with the Gauss
  // shortfall of 3.0e-8 of it.
  const JobRun r = run_job(dir, box_job(-3.0, {}, 2, 0.05));
  const std::size_t at = tw::test::find_line(r.log, " JOB TITLE-");
  ASSERT_NE(at, std::string::npos);
  const auto z_of = [&](const std::string& label) {
    const std::size_t i = tw::test::find_line(r.log, label, at);
    return i == std::string::npos ? 0.0 : tw::test::numbers(r.log[i], 46)[2];
  };
  const double weight = -z_of(std::string(22, ' ') + "GRAVITY");
  EXPECT_GT(weight, 0.99 * kMass * kGrav);
  EXPECT_NEAR(z_of(std::string(22, ' ') + "HYDROSTATIC"), weight, 1e-4 * weight);  // its 5 printed digits
  const double total = z_of(std::string(22, ' ') + "TOTAL FORCE");
  EXPECT_LT(std::fabs(total), 1e-6 * weight);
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

// ---- Tubes with Morison loads ----

constexpr double kPiStored = double(3.141592f);

// A job of structure 1 alone: one tube from N1 to N2 (diameter D, wall T,
// steel density RHO_S) and a point mass M at P, placed at the centre of
// gravity of the two, then the further cards.  A tube's steel weighs
// RHO_S pi (D - t) t L.
struct TubeBody {
  double n1[3], n2[3], d, t, rho_s, m, p[3];
  double len() const {
    return std::sqrt((n2[0] - n1[0]) * (n2[0] - n1[0]) + (n2[1] - n1[1]) * (n2[1] - n1[1]) +
                     (n2[2] - n1[2]) * (n2[2] - n1[2]));
  }
  double steel() const { return rho_s * kPiStored * (d - t) * t * len(); }
  double mass() const { return steel() + m; }
  double cog(int k) const { return (steel() * 0.5 * (n1[k] + n2[k]) + m * p[k]) / mass(); }

  Lines job(const char* title, const Lines& extra, int nstep, double h) const {
    Lines j = {
        "JOB LAUNCH METRIC",
        std::string("TITLE ") + title,
        "OPTIONS STR1 END",
        card("      NODE         1%10.4f%10.4f%10.4f", n1[0], n1[1], n1[2]),
        card("      NODE         2%10.4f%10.4f%10.4f", n2[0], n2[1], n2[2]),
        card("      NODE         3%10.4f%10.4f%10.4f", p[0], p[1], p[2]),
        card("      MATE         1%10.2f", rho_s),
        card("      MATE         2%10.1f", m),
        card("      GEOM TUBE    1%10.4f%10.4f       0.0", d, t),
        "      GEOM PMAS    2   5.0E+07       0.0       0.0   5.0E+07       0.0   5.0E+07",
        "      STRE TUBE    1    1    2         1    1",
        "      NSE1 PMAS  103    3              2    2",
        card("      POS1%10.4f%10.4f%10.4f       0.0       0.0       0.0", cog(0), cog(1), cog(2)),
        "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
        card("      TIME%10.0f         0%10.4f", double(nstep), h),
    };
    j.insert(j.end(), extra.begin(), extra.end());
    return j;
  }
};

// The rows of a table of DUMP's first page after its heading TITLE: per row
// its number and the values.
std::vector<std::vector<double>> dump_rows(const Lines& log, const char* title) {
  const std::size_t page = tw::test::find_line(log, " DETAILED DIAGNOSTICS OF EACH ELEMENT ON STRUCTURE  1");
  const std::size_t at = tw::test::find_line(log, title, page);
  std::vector<std::vector<double>> rows;
  if (page == std::string::npos || at == std::string::npos) return rows;
  for (std::size_t i = at + 1; i < log.size() && rows.size() < 6; ++i) {
    std::istringstream in(log[i]);
    std::vector<double> v;
    double x;
    while (in >> x) v.push_back(x);
    rows.push_back(v);
  }
  return rows;
}

// A submerged vertical tube (D 1, L 10, CD 0.8) held at rest at time 0 in a
// deck-11 current U along x: on DUMP's first page the local drag (local z is
// -x for an upward member) DRGL(3) = -1/2 rho CD D L U^2 with DRGL(5) =
// -DRGL(3) L/2 about the lower end, and the global drag +1/2 rho CD D L U^2
// along x; no added mass with AMS1 0.  Without current: no drag, and the
// added mass CA rho pi D^2 L/4 (CA 1.0) in the sway terms.
TEST_F(FloatingRun, DragOnAFixedCylinderFromTheDumpPage) {
  const TubeBody body{{0, 0, -20}, {0, 0, -10}, 1.0, 0.02, 7850.0, 1.0e4, {0, 0, -15}};
  const double u = 1.5, cd = 0.8, len = 10.0;
  const double f = 0.5 * kRhow * cd * body.d * len * u * u;
  const Lines cards = {"TRACE DUMP    1    4", "      GEOM         1       1.0       0.8"};
  // Printed E11.3: four digits, half a unit of the last.
  const double tol = 5e-4;
  {
    Lines extra = cards;
    extra.push_back("      CURR       1.5       0.0       0.0");
    extra.push_back("      AMS1       0.0");
    const JobRun r = run_job(dir, body.job("DRAG ON A FIXED CYLINDER", extra, 1, 0.05));
    EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
    const auto local = dump_rows(r.log, " L O C A L");
    const auto global = dump_rows(r.log, " G L O B A L");
    ASSERT_EQ(local.size(), 6u);
    ASSERT_EQ(global.size(), 6u);
    // Local rows: number, six ADDL, HSTL, DRGL, SLML, AMIL; global: number, six ADDG, HSTG, DRGG, ...
    EXPECT_NEAR(local[2][8], -f, tol * f);
    EXPECT_NEAR(local[4][8], f * len / 2, tol * f * len / 2);
    EXPECT_NEAR(global[0][8], f, tol * f);
    EXPECT_NEAR(local[1][8], 0.0, 1e-9 * f);
    EXPECT_NEAR(global[2][8], 0.0, 1e-9 * f);
    for (const auto& row : local)
      for (int j = 1; j <= 6; ++j) EXPECT_EQ(row[std::size_t(j)], 0.0);
  }
  {
    const JobRun r = run_job(dir, body.job("NO CURRENT", cards, 1, 0.05));
    const auto local = dump_rows(r.log, " L O C A L");
    ASSERT_EQ(local.size(), 6u);
    for (const auto& row : local) EXPECT_EQ(row[8], 0.0);
    const double am = kRhow * kPiStored * body.d * body.d * len / 4;
    EXPECT_NEAR(local[1][2], am, 5e-3 * am);  // ADDL(2,2), printed E10.2
    EXPECT_NEAR(local[2][3], am, 5e-3 * am);
  }
}

// A submerged horizontal tube (HYD 1, CA 1) normal to a deep-water wave of
// amplitude a and period T: in the first pass the x and z components of
// FRKG + WVIG in SSTUBE's level-3 trace have the magnitude rho (1 + CA)
// (pi D^2/4) L w^2 a e^(k z_c) (w = 2 pi / T, k of CALCWN), whatever the
// wave's phase.
TEST_F(FloatingRun, InertiaInAiryWavesFromTheTrace) {
  const double zc = -4.0, len = 10.0, period = 7.0, height = 2.2;
  const TubeBody body{{0, -len / 2, zc}, {0, len / 2, zc}, 1.0, 0.02, 7850.0, 1.0e4, {0, 0, zc}};
  for (const char* phase : {"       0.0", "      75.0", "     200.0"}) {
    const Lines extra = {"TRACE SSTUBE  3", std::string("      WDEF                 7.0       2.2") + phase + "       0.0"};
    const JobRun r = run_job(dir, body.job("INERTIA IN AIRY WAVES", extra, 1, 0.05));
    EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
    auto values = [&](const char* label) {
      const std::size_t i = tw::test::find_line(r.trace, label);
      std::vector<double> v;
      if (i == std::string::npos) return v;
      std::istringstream in(r.trace[i].substr(std::string(label).size()));
      double x;
      while (in >> x) v.push_back(x);
      return v;
    };
    const auto frkg = values(" FRKG "), wvig = values(" WVIG ");
    ASSERT_EQ(frkg.size(), 6u) << phase;
    ASSERT_EQ(wvig.size(), 6u) << phase;
    const double w = (kPiStored + kPiStored) / period;
    double k = 0.0;
    CALCWN(w, k);
    const double expect = kRhow * 2.0 * (kPiStored * body.d * body.d / 4) * len * w * w * (height / 2) *
                          std::exp(k * zc);
    EXPECT_NEAR(std::hypot(frkg[0] + wvig[0], frkg[2] + wvig[2]), expect, 1e-5 * expect) << phase;
  }
}

// The spar: a closed vertical tube D 10 piercing the surface, ballasted by
// a point mass near its keel.  With its Morison loads on (CA 1, no drag:
// DRG1 0) it keeps the heave period of its waterplane stiffness, 2 pi
// sqrt(m / (rho g pi D^2/4)): a tube has no added mass along its axis.
TEST_F(FloatingRun, SparKeepsItsHeavePeriodWithAddedMass) {
  const double d = 10.0, draft = 20.0;
  const TubeBody trial{{0, 0, -draft}, {0, 0, 10.0}, d, 0.05, 785.0, 0.0, {0, 0, -18.0}};
  const double awp = kPiStored / 4 * d * d;
  // The point mass that floats it at the draft (to the card's 0.1 kg).
  TubeBody body = trial;
  body.m = std::round((kRhow * awp * draft - trial.steel()) * 10.0) / 10.0;
  const double m = body.mass();
  const double z_eq = body.cog(2) + (draft - m / (kRhow * awp));  // equilibrium of the centre of gravity
  const double exact = 2.0 * M_PI * std::sqrt(m / (kRhow * kGrav * awp)), h = 0.05;
  const double z0 = body.cog(2) + 1.0;
  Lines j = body.job("SPAR", {"TRACE INTEG   1", "      DRG1       0.0"}, int(5 * exact / h), h);
  for (std::string& c : j)
    if (c.rfind("      POS1", 0) == 0) c = card("      POS1       0.0       0.0%10.4f       0.0       0.0       0.0", z0);
  const JobRun r = run_job(dir, j);
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const auto z = heave_of(r.trace, z0);
  const tw::test::Cycles cy = tw::test::cycles(z, z_eq, h);
  ASSERT_GE(cy.up.size(), 4u);
  EXPECT_NEAR((cy.up.back() - cy.up[1]) / double(cy.up.size() - 2), exact, 5e-4 * exact);
}

// A submerged horizontal tube (D 2, L 20, CA 1) at the structure's centre of
// gravity on a deck-15 heave spring K whose equilibrium buoyancy balances the
// weight less the tube's buoyancy: it heaves at 2 pi sqrt((m + m_a) / K),
// m_a = CA rho pi D^2 L/4; with CD 1 its amplitude falls by (8/3) (c / (m +
// m_a)) A^2 a cycle, c = 1/2 rho CD D L (A the cycle's mean amplitude).
TEST_F(FloatingRun, SpringHeldTubeHeavesWithAddedMassAndDrag) {
  const double d = 2.0, len = 20.0, zc = -10.0, k = 5.0e5, a0 = 0.2;
  const TubeBody body{{0, -len / 2, zc}, {0, len / 2, zc}, d, 0.05, 7850.0, 1.0e5, {0, 0, zc}};
  const double m = body.mass(), ma = kRhow * kPiStored * d * d * len / 4;
  const double buoyancy = kRhow * kGrav * kPiStored / 4 * d * d * len;
  const double period = 2.0 * M_PI * std::sqrt((m + ma) / k), h = 0.02;
  for (double cd : {0.0, 1.0}) {
    Lines extra = {"TRACE INTEG   1", "      GEOM         1       1.0       1.0",
                   card("      BFEQ    1     %10.2f", m * kGrav - buoyancy),
                   card("      ZCGE    1     %10.4f", zc)};
    for (int n = 1; n <= 3; ++n) extra.push_back(card("      LSTF    1          0.0       0.0%10.1f       0.0       0.0       0.0", n == 3 ? k : 0.0));
    if (cd == 0.0) extra.push_back("      DRG1       0.0");
    Lines j = body.job("SPRING-HELD TUBE", extra, int(5 * period / h), h);
    for (std::string& c : j)
      if (c.rfind("      POS1", 0) == 0) c = card("      POS1       0.0       0.0%10.4f       0.0       0.0       0.0", zc + a0);
    const JobRun r = run_job(dir, j);
    EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
    const auto z = heave_of(r.trace, zc + a0);
    const tw::test::Cycles cy = tw::test::cycles(z, zc, h);
    ASSERT_GE(cy.up.size(), 4u);
    if (cd == 0.0) {
      EXPECT_NEAR((cy.up.back() - cy.up[1]) / double(cy.up.size() - 2), period, 5e-4 * period);
      continue;
    }
    const double c = 0.5 * kRhow * cd * d * len;
    std::vector<double> peaks{a0};
    peaks.insert(peaks.end(), cy.peak.begin(), cy.peak.end());
    ASSERT_GE(peaks.size(), 4u);
    for (std::size_t i = 1; i < peaks.size(); ++i) {
      const double a = 0.5 * (peaks[i - 1] + peaks[i]);
      const double fall = 8.0 / 3.0 * c / (m + ma) * a * a;
      EXPECT_NEAR(peaks[i - 1] - peaks[i], fall, 0.02 * fall) << "cycle " << i;
    }
  }
}

// ---- The spar on its hydrostatics alone ----

// A closed vertical tube D 10 from z -20 to 10 without steel (density 0)
// and two point masses at (0, 0, -18) making m = rho pi D^2/4 d, d 20: the
// second mass carries the digits below the first card's 0.01 kg, so that
// the Archimedes draft is d to 1e-13 m and the centre of gravity, on the
// masses, is at KG 2 above the keel.  HYD 1, no drag, no added mass.
constexpr double kSparD = 10.0, kSparDraft = 20.0, kSparKG = 2.0, kSparIyy = 5.0e7;
const double kSparMass = kRhow * kPiStored * kSparD * kSparD / 4 * kSparDraft;
constexpr double kSparZcg = -kSparDraft + kSparKG;

Lines spar_job(double z, double pitch_deg, int nstep, double h) {
  const double m1 = std::floor(kSparMass * 100.0) / 100.0;
  return {
      "JOB LAUNCH METRIC",
      "TITLE SPAR ON ITS HYDROSTATICS",
      "OPTIONS STR1 END",
      "TRACE INTEG   1",
      "      NODE         1       0.0       0.0     -20.0",
      "      NODE         2       0.0       0.0      10.0",
      card("      NODE         3       0.0       0.0%10.4f", kSparZcg),
      "      MATE         1       0.0",
      card("      MATE         2%10.2f", m1),
      card("      MATE         3%10.8f", kSparMass - m1),
      card("      GEOM TUBE    1%10.4f      0.05       0.0", kSparD),
      card("      GEOM PMAS    2   5.0E+07       0.0       0.0%10.3E       0.0   5.0E+07", kSparIyy),
      "      GEOM PMAS    3       0.0       0.0       0.0       0.0       0.0       0.0",
      "      STRE TUBE    1    1    2         1    1",
      "      NSE1 PMAS  103    3              2    2",
      "      NSE1 PMAS  104    3              3    3",
      card("      POS1       0.0       0.0%10.4f       0.0%10.4f       0.0", z, pitch_deg),
      "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
      card("      TIME%10.0f         0%10.4f", double(nstep), h),
      "      HYD1       1.0",
      "      DRG1       0.0",
      "      AMS1       0.0",
  };
}

TEST_F(FloatingRun, SparStaysAtItsArchimedesDraft) {
  const JobRun r = run_job(dir, spar_job(kSparZcg, 0.0, 100, 0.1));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const auto z = heave_of(r.trace, kSparZcg);
  ASSERT_EQ(z.size(), 101u);
  for (double zi : z) EXPECT_NEAR(zi, kSparZcg, 1e-9);
}

// Raised 1 m: stiffness rho g pi D^2/4, mass rho pi D^2/4 d, so
// T = 2 pi sqrt(d / g) (a wall-sided body: linear at any amplitude).  The
// integrator lengthens it by (wh)^2/24 (2e-4 at h 0.1, wh 0.07) and loses
// (pi/12)(wh)^3 = 9e-5 of the amplitude a cycle; halving h cuts the period
// error fourfold.  The period is taken over five whole cycles.
TEST_F(FloatingRun, SparHeavesAtItsClosedFormPeriod) {
  const double exact = 2.0 * M_PI * std::sqrt(kSparDraft / kGrav);
  double error[2];
  for (int pass = 0; pass < 2; ++pass) {
    const double h = pass == 0 ? 0.1 : 0.05;
    const JobRun r = run_job(dir, spar_job(kSparZcg + 1.0, 0.0, int(5.9 * exact / h), h));
    EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
    const auto z = heave_of(r.trace, kSparZcg + 1.0);
    tw::test::expect_cycles(z, kSparZcg, h, exact, 5e-4, 0.0, 1e-4);
    const tw::test::Cycles cy = tw::test::cycles(z, kSparZcg, h);
    ASSERT_GE(cy.up.size(), 5u);
    error[pass] = (cy.up.back() - cy.up.front()) / double(cy.up.size() - 1) - exact;
  }
  EXPECT_GT(error[0], 0.0);
  EXPECT_NEAR(error[0] / error[1], 4.0, 0.2);
}

// Pitched 2 degrees about its centre of gravity: the restoring moment is
// m g GM theta with GM = KB + BM - KG, KB = d/2 and BM = I_wp / V =
// (pi D^4/64) / (pi D^2/4 d) = D^2 / (16 d), so it swings at
// T = 2 pi sqrt(Iyy / (m g GM)) (the masses' own Iyy; the tube weighs
// nothing).  At 2 degrees the wall-sided term (BM/2) tan^2 theta is 2e-5 of
// GM.
TEST_F(FloatingRun, SparPitchesAtItsMetacentricPeriod) {
  const double gm = kSparDraft / 2 + kSparD * kSparD / (16 * kSparDraft) - kSparKG;
  const double exact = 2.0 * M_PI * std::sqrt(kSparIyy / (kSparMass * kGrav * gm)), h = 0.05;
  const JobRun r = run_job(dir, spar_job(kSparZcg, 2.0, int(4.9 * exact / h), h));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const auto ry = tw::test::position_of(r.trace, 5, 2.0 * M_PI / 180.0);
  const tw::test::Cycles cy = tw::test::cycles(ry, 0.0, h);
  ASSERT_GE(cy.up.size(), 4u);
  EXPECT_NEAR((cy.up.back() - cy.up.front()) / double(cy.up.size() - 1), exact, 5e-3 * exact);
}

}  // namespace
