// Whole runs of the four-leg frame: the mass summary page of the print file
// against a hand computation, and its variants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

// Constants as the run stores them (single precision widened).
const double kPi = double(3.141592f);
const double kRhow = double(1025.64f);
const double kGrav = double(9.81f);
const double kSteel = 7850.0;

/// Mass properties of the frame, by hand.
///
/// Legs: four vertical tubes D = 1.5, t = 0.05, L = 30 at x, y = +-10 from
/// z = -30 to 0, centres (+-10, +-10, -15).  Braces: four horizontal tubes
/// D = 0.8, t = 0.02, L = 20 round the foot z = -30, two along x (centres
/// (0, +-10, -30)) and two along y (centres (+-10, 0, -30)).  For each tube
///   m = rho pi t (D - t) L,  closed: d = RHOW pi D^2/4 L,  flooded: d = RHOW m / rho,
///   axial Ia = m (D^2 + Di^2)/8, transverse It = m (L^2 + 0.75 (D^2 + Di^2))/12.
/// Optional point mass MP at (0, 0, 5) with own inertia (IP1, 0, 0, IP2, 0, IP3).
/// By symmetry the centres lie on the z axis and the products vanish; about
/// the centre of gravity z = zg each tube adds its own inertia plus m times
/// the squared distance from the axis (parallel axes).
struct Frame {
  bool flooded_legs = false;
  double mp = 0.0, ip[3] = {0, 0, 0};

  double mass, disp, zg, zb, ixx, iyy, izz;

  void compute() {
    const double dl = 1.5, tl = 0.05, ll = 30.0, dil = dl - 2 * tl, kl = dl * dl + dil * dil;
    const double db = 0.8, tb = 0.02, lb = 20.0, dib = db - 2 * tb, kb = db * db + dib * dib;
    const double ml = kSteel * kPi * tl * (dl - tl) * ll, mb = kSteel * kPi * tb * (db - tb) * lb;
    const double vl = flooded_legs ? kRhow * ml / kSteel : kRhow * kPi * dl * dl / 4 * ll;
    const double vb = kRhow * kPi * db * db / 4 * lb;
    const double ial = ml * kl / 8, itl = ml * (ll * ll + 0.75 * kl) / 12;
    const double iab = mb * kb / 8, itb = mb * (lb * lb + 0.75 * kb) / 12;
    mass = 4 * ml + 4 * mb + mp;
    disp = 4 * vl + 4 * vb;
    zg = (4 * ml * -15.0 + 4 * mb * -30.0 + mp * 5.0) / mass;
    zb = (4 * vl * -15.0 + 4 * vb * -30.0) / disp;
    const double hl = -15.0 - zg, hb = -30.0 - zg, hp = 5.0 - zg;
    // About x: legs at |y| = 10; braces along x (own axial) at |y| = 10,
    // braces along y (own transverse) at y = 0.
    ixx = 4 * (itl + ml * (100 + hl * hl)) + 2 * (iab + mb * (100 + hb * hb)) + 2 * (itb + mb * hb * hb) + ip[0] +
          mp * hp * hp;
    iyy = 4 * (itl + ml * (100 + hl * hl)) + 2 * (iab + mb * (100 + hb * hb)) + 2 * (itb + mb * hb * hb) + ip[1] +
          mp * hp * hp;
    izz = 4 * (ial + ml * 200) + 4 * (itb + mb * 100) + ip[2];
  }
};

class FrameRun : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"mass_frame"};

  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }

  /// The frame job with the line starting with FROM replaced by TO (nothing when FROM is empty).
  static std::string job(const std::vector<std::pair<std::string, std::string>>& edits = {}) {
    std::string out;
    for (std::string l : tw::test::read_lines(std::string(TW_TEST_DATA) + "/mass/frame/job.inp")) {
      for (const auto& [from, to] : edits)
        if (l.rfind(from, 0) == 0) l = to;
      out += l + "\n";
    }
    return out;
  }

  /// Runs the job; the lines of its print file.
  std::vector<std::string> run(const std::string& text) {
    dir.write("frame.inp", text);
    tw::test::RunOptions opt;
    opt.env = {{"TIDEWRIGHT_CLOCK", "20141216091011"}};
    opt.stdout_file = "stdout.txt";
    opt.stderr_file = "stderr.txt";
    const tw::test::RunResult rc = dir.run({"/INPUT=frame.inp"}, opt);
    EXPECT_TRUE(rc.status == 0);
    return lines("frame.LOG");
  }
  std::vector<std::string> lines(const std::string& name) { return dir.lines(name); }
  static int count(const std::vector<std::string>& ls, const std::string& text) {
    return tw::test::count_lines_with(ls, text);
  }
  static std::vector<double> numbers_after(const std::vector<std::string>& ls, const std::string& label) {
    return tw::test::numbers_after(ls, label);
  }

  /// The lines of the mass summary page on (from its heading).
  static std::vector<std::string> summary_page(const std::vector<std::string>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
      if (p[i].find("* * * * M A S S   A N D") != std::string::npos) return {p.begin() + i, p.end()};
    return {};
  }

  /// The summary page against the hand computation F with NELEM elements.
  static void expect_page(const std::vector<std::string>& p, const Frame& f, int nelem) {
    ASSERT_EQ(1, count(p,
                       "* * * * M A S S   A N D   D I S P L A C E D   V O L U M E   W H E N   F U L L Y   "
                       "S U B M E R G E D - S T R U C T U R E   1 * * * *"));
    const auto total = numbers_after(p, "T O T A L");
    ASSERT_EQ(5u, total.size());
    EXPECT_EQ(nelem, total[0]);
    EXPECT_NEAR(f.mass, total[1], 1e-6 * f.mass);
    EXPECT_NEAR(f.disp, total[2], 1e-6 * f.disp);
    EXPECT_NEAR(kGrav * f.mass, total[3], 1e-6 * kGrav * f.mass);
    EXPECT_NEAR(kGrav * f.disp, total[4], 1e-6 * kGrav * f.disp);
    const auto cg = numbers_after(p, "CENTRE OF GRAVITY");
    ASSERT_EQ(3u, cg.size());
    EXPECT_NEAR(0.0, cg[0], 5e-4);
    EXPECT_NEAR(0.0, cg[1], 5e-4);
    EXPECT_NEAR(f.zg, cg[2], 5e-4);
    const auto cb = numbers_after(p, "CENTRE OF BUOYANCY");
    ASSERT_EQ(3u, cb.size());
    EXPECT_NEAR(f.zb, cb[2], 5e-4);
    const auto inr = numbers_after(p, "INERTIA MATRIX");
    ASSERT_EQ(6u, inr.size());
    const double tol = 1e-5 * f.izz;
    EXPECT_NEAR(f.ixx, inr[0], tol);
    EXPECT_NEAR(0.0, inr[1], tol);
    EXPECT_NEAR(0.0, inr[2], tol);
    EXPECT_NEAR(f.iyy, inr[3], tol);
    EXPECT_NEAR(0.0, inr[4], tol);
    EXPECT_NEAR(f.izz, inr[5], tol);
  }

  static void expect_end(const std::vector<std::string>& p, int nwarn) {
    char w[64];
    std::snprintf(w, sizeof w, "  NO. OF WARNINGS = %5d", nwarn);
    EXPECT_EQ(1, count(p, w));
    EXPECT_EQ(1, count(p, "  NO. OF ERRORS =     0"));
    EXPECT_EQ(1, count(p, "  NO. OF FATAL ERRORS =     0"));
    EXPECT_EQ(1, count(p, " *** TIDEWRIGHT ENDED - OK ***"));
  }
};

TEST_F(FrameRun, SummaryPageMatchesTheHandComputation) {
  Frame f;
  f.compute();
  const auto p = run(job());
  expect_page(p, f, 8);
  const auto tube = numbers_after(summary_page(p), "      TUBE");
  ASSERT_EQ(5u, tube.size());
  EXPECT_EQ(8.0, tube[0]);
  expect_end(p, 0);
}

// Flooded legs displace only their steel: the weight then exceeds the
// buoyancy, which is warned about; the run still ends OK.
TEST_F(FrameRun, FloodedLegsDisplaceTheirSteelAndDrawTheWeightWarning) {
  Frame f;
  f.flooded_legs = true;
  f.compute();
  const auto p = run(job({{"GEOM,TUBE,1,", "GEOM,TUBE,1,1.5,0.05,1.0"}}));
  expect_page(p, f, 8);
  EXPECT_EQ(1, count(p, " **** WARNING **** WEIGHT OF STRUCTURE EXCEEDS MAXIMUM BUOYANCY"));
  expect_end(p, 1);
}

// Brace endcuts 12 and 9 exceed the brace length 20: the first brace is
// reported, the cuts are set to 0 for the geometry, and every brace counts
// with its full length (the same page as the uncut frame).
TEST_F(FrameRun, EndcutsLongerThanTheBracesAreResetWithOneWarning) {
  Frame f;
  f.compute();
  const auto p = run(job({{"GEOM,TUBE,2,", "GEOM,TUBE,2,0.8,0.02,0.0,12.0,9.0"}}));
  expect_page(p, f, 8);
  EXPECT_EQ(1, count(p, "**** WARNING - ENDCUTS FOR ELEMENT       5 EXCEEDS ELEMENT LENGTH. - ENDCUTS NEGLECTED."));
  EXPECT_EQ(1, count(p, " LENGTHS: ELEMENT =    20.0000, ENDCUT 1 =    12.0000 , ENDCUT 2 =     9.0000"));
  const auto log = lines("TIDEWRIGHT.MLG");
  EXPECT_EQ(1, count(log, "**** WARNINGS - ENDCUT:"));
  EXPECT_EQ(1, count(log, "       5    20.0000    12.0000     9.0000     -1.0000"));
  expect_end(p, 1);
}

TEST_F(FrameRun, PointMassAddedToTheFrame) {
  Frame f;
  f.mp = 10000.0;
  f.ip[0] = 1000.0;
  f.ip[1] = 2000.0;
  f.ip[2] = 3000.0;
  f.compute();
  const auto p = run(job({{"TIME",
                           "MATE,2,10000.0\nGEOM,PMAS,3,1000.0,0.0,0.0,2000.0,0.0,3000.0\n"
                           "NSE1,PMAS,9,9,,,2,3\nTIME,0.10,100"}}));
  expect_page(p, f, 9);
  const auto pmas = numbers_after(summary_page(p), "      PMAS");
  ASSERT_EQ(5u, pmas.size());
  EXPECT_EQ(1.0, pmas[0]);
  EXPECT_NEAR(10000.0, pmas[1], 1e-3);
  EXPECT_EQ(0.0, pmas[2]);
  expect_end(p, 0);
}

// The frame of the model decks (tests/data/model/frame): legs from z = -50
// to 10 at the corners of the square 0..20, four top beams at z = 10 and a
// diagonal tube from (0, 0, 10) to (20, 20, 10); one geometry for all:
// D = 1.2, t = 0.03, closed, endcuts 0.6 at both ends.  Each tube of node
// length L keeps Lc = L - 1.2 centred between its nodes (equal cuts); with
// u its direction, about its centre it has the tensor It 1 + (Ia - It) u u^T
// (Ia = m (D^2 + Di^2)/8, It = m (Lc^2 + 0.75 (D^2 + Di^2))/12), and the
// parallel-axis theorem J = sum (own + m (|c|^2 1 - c c^T)) - M (|g|^2 1 - g g^T)
// gives the inertia about the centre of gravity g.
TEST_F(FrameRun, ModelDeckFrameMatchesTheHandComputation) {
  struct P {
    double x, y, z;
  };
  const P n[9] = {{},         {0, 0, -50}, {20, 0, -50}, {20, 20, -50}, {0, 20, -50},
                  {0, 0, 10}, {20, 0, 10}, {20, 20, 10}, {0, 20, 10}};
  const int members[9][2] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {5, 7}};
  const double d = 1.2, t = 0.03, cut = 0.6, di = d - 2 * t, k = d * d + di * di;
  double mass = 0, disp = 0, sm[3] = {0, 0, 0}, sd[3] = {0, 0, 0}, j[3][3] = {};
  for (const auto& mb : members) {
    const P a = n[mb[0]], b = n[mb[1]];
    const double v[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const double u[3] = {v[0] / len, v[1] / len, v[2] / len};
    const double lc = len - 2 * cut;
    const double m = kSteel * kPi * t * (d - t) * lc, w = kRhow * kPi * d * d / 4 * lc;
    const double c[3] = {a.x + u[0] * (cut + lc / 2), a.y + u[1] * (cut + lc / 2), a.z + u[2] * (cut + lc / 2)};
    const double ia = m * k / 8, it = m * (lc * lc + 0.75 * k) / 12;
    const double c2 = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
    mass += m;
    disp += w;
    for (int r = 0; r < 3; ++r) {
      sm[r] += m * c[r];
      sd[r] += w * c[r];
      for (int s = 0; s < 3; ++s)
        j[r][s] += (r == s ? it : 0.0) + (ia - it) * u[r] * u[s] + m * ((r == s ? c2 : 0.0) - c[r] * c[s]);
    }
  }
  const double g[3] = {sm[0] / mass, sm[1] / mass, sm[2] / mass};
  const double g2 = g[0] * g[0] + g[1] * g[1] + g[2] * g[2];
  for (int r = 0; r < 3; ++r)
    for (int s = 0; s < 3; ++s) j[r][s] -= mass * ((r == s ? g2 : 0.0) - g[r] * g[s]);

  const auto p = run(tw::test::read_text(std::string(TW_TEST_DATA) + "/model/frame/frame.inp"));
  const auto page = summary_page(p);
  const auto total = numbers_after(page, "T O T A L");
  ASSERT_EQ(5u, total.size());
  EXPECT_EQ(9.0, total[0]);
  EXPECT_NEAR(mass, total[1], 1e-6 * mass);
  EXPECT_NEAR(disp, total[2], 1e-6 * disp);
  const auto cg = numbers_after(page, "CENTRE OF GRAVITY");
  const auto cb = numbers_after(page, "CENTRE OF BUOYANCY");
  ASSERT_EQ(3u, cg.size());
  ASSERT_EQ(3u, cb.size());
  for (int r = 0; r < 3; ++r) {
    EXPECT_NEAR(g[r], cg[r], 5e-4) << r;
    EXPECT_NEAR(sd[r] / disp, cb[r], 5e-4) << r;
  }
  const auto inr = numbers_after(page, "INERTIA MATRIX");
  ASSERT_EQ(6u, inr.size());
  const double want[6] = {j[0][0], j[0][1], j[0][2], j[1][1], j[1][2], j[2][2]};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(want[i], inr[i], 1e-5 * j[0][0]) << i;
  expect_end(p, 0);
}

}  // namespace
