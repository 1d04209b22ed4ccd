// Barges of plates and trapezoid hull panels through whole LAUNCH runs: the
// plates carry the still-water pressure, the trapezoids the normal drag and
// the strip added mass.  Read back from the integration trace, the DUMP
// pages of the print file, and the HLPPPL and SUMFAM traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "heave_cycles.h"
#include "launch_jobs.h"
#include "support/panel_model.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;
using tw::test::card;
using tw::test::heave_of;
using tw::test::JobRun;
using tw::test::P3;
using tw::test::RunDir;
using tw::test::run_job;

constexpr double kRhow = double(1025.64f), kGrav = double(9.81f), kPi = double(3.141592f);

// The box barge L 40 x B 12 x D 8 with its keel at z -5, a point mass
// m = RHOW L B T (T 5, to the card's 0.1 kg) at its centre of gravity KG 2
// above the keel amidships.  Six outward QPPL plates (deck, sides, ends,
// bottom) and five TRAP rectangles (a = 0): the bottom from (0, -B/2) across
// the beam and along the length, the sides and the ends from the keel up,
// CA 0.5, CD 1.0.
constexpr double kLen = 40.0, kBeam = 12.0, kDepth = 8.0, kKeel = -5.0, kKG = 2.0, kCa = 0.5, kCd = 1.0;
const double kMass = std::round(kRhow * kLen * kBeam * 5.0 * 10.0) / 10.0;
const double kDraft = kMass / (kRhow * kLen * kBeam);
constexpr double kZcg = kKeel + kKG;  // the centre of gravity with the keel at the draft 5

struct Barge {
  Lines nodes, elements;
  int n = 0, e = 0;
  int node(const P3& p) {
    ++n;
    nodes.push_back(card("      NODE      %4.0f%10.4f%10.4f", double(n), p[0], p[1]) + card("%10.4f", p[2]));
    return n;
  }
  void element(const char* type, std::initializer_list<P3> corners, bool geometry) {
    std::string c = std::string("      NSE1 ") + type + card(" %4.0f", double(100 + ++e));
    for (const P3& p : corners) c += card("%5.0f", double(node(p)));
    if (corners.size() == 3) c += "     ";
    if (geometry) c += "    1";
    elements.push_back(c);
  }
};

Lines barge_job(double z_start, const Lines& extra, int nstep, double h) {
  Barge b;
  tw::test::box_faces({0.5 * kLen, 0.0, kKeel + 0.5 * kDepth}, {0.5 * kLen, 0.5 * kBeam, 0.5 * kDepth},
                      [&](int, int, const std::array<P3, 4>& q) { b.element("QPPL", {q[0], q[1], q[2], q[3]}, false); });
  const double b2 = 0.5 * kBeam, zd = kKeel + kDepth;
  b.element("TRAP", {{0, -b2, kKeel}, {0, b2, kKeel}, {kLen, b2, kKeel}}, true);
  for (double y : {-b2, b2}) b.element("TRAP", {{0, y, kKeel}, {kLen, y, kKeel}, {kLen, y, zd}}, true);
  for (double x : {0.0, kLen}) b.element("TRAP", {{x, -b2, kKeel}, {x, b2, kKeel}, {x, b2, zd}}, true);
  const int pm = b.node({0.5 * kLen, 0.0, kZcg});
  Lines job = {"JOB LAUNCH METRIC", "TITLE BOX BARGE OF PLATES AND TRAPEZOIDS", "OPTIONS STR1 END", "TRACE INTEG   1"};
  job.insert(job.end(), b.nodes.begin(), b.nodes.end());
  job.push_back(card("      MATE         1%10.1f", kMass));
  job.push_back("      GEOM TRAP    1");
  job.push_back(card("      GEOM         1%10.4f%10.4f", kCa, kCd));
  job.push_back("      GEOM PMAS    2   5.0E+07       0.0       0.0   3.0E+08       0.0   3.5E+08");
  job.insert(job.end(), b.elements.begin(), b.elements.end());
  job.push_back(card("      NSE1 PMAS  199%5.0f              1    2", double(pm)));
  job.push_back(card("      POS1%10.4f       0.0%10.4f       0.0       0.0       0.0", 0.5 * kLen, z_start));
  job.push_back("      VEL1       0.0       0.0       0.0       0.0       0.0       0.0");
  job.push_back(card("      TIME%10.0f         0%10.4f", double(nstep), h));
  job.push_back("      HYD1       1.0");
  job.insert(job.end(), extra.begin(), extra.end());
  return job;
}

class PlateBargeRun : public ::testing::Test {
 protected:
  RunDir dir{"plate_barge"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

// Archimedes: the plates integrate the still-water pressure exactly (the
// single-precision 1/6 of the pressure rule aside), so at the draft
// T = m / (RHOW L B) the buoyancy RHOW GRAV L B T balances m g.
TEST_F(PlateBargeRun, StaysAtItsDraft) {
  const double z0 = kZcg + (5.0 - kDraft);
  const JobRun r = run_job(dir, barge_job(z0, {}, 100, 0.05));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const auto z = heave_of(r.trace, z0);
  ASSERT_EQ(z.size(), 101u);
  for (double zi : z) EXPECT_NEAR(zi, kZcg + (5.0 - kDraft), 1e-4);
}


// At rest at the draft in a deck-11 current U along x: a trapezoid's normal
// drag is RHOW CD DRG / 4 U^2 (the halved coefficient on the relative
// normal velocity squared) times its wet area.  The two ends, normal to the
// current, are wet over B T and carry it along +x; the bottom and the sides,
// parallel to it, carry none.  DUMP's first step, first pass: one page per
// trapezoid (elements 7-11), the global drag DRGG in the ninth column of the
// G L O B A L rows, printed E11.3 (half a unit of the fourth digit).
TEST_F(PlateBargeRun, CurrentDragOnTheWetPanelsFromTheDumpPages) {
  const double u = 0.8;
  const Lines extra = {"TRACE DUMP    1   12", card("      CURR%10.4f       0.0       0.0", u), "      DRG1       1.0"};
  const JobRun r = run_job(dir, barge_job(kZcg + (5.0 - kDraft), extra, 1, 0.05));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const double end_drag = kRhow * kCd / 4.0 * u * u * kBeam * kDraft;
  std::vector<int> seen;
  for (std::size_t p = tw::test::find_line(r.log, " DETAILED DIAGNOSTICS OF EACH ELEMENT ON STRUCTURE  1");
       p != std::string::npos && seen.size() < 5;
       p = tw::test::find_line(r.log, " DETAILED DIAGNOSTICS OF EACH ELEMENT ON STRUCTURE  1", p + 1)) {
    const std::size_t el = tw::test::find_line(r.log, " EL NO.", p);
    ASSERT_NE(el, std::string::npos);
    std::istringstream row(r.log[el + 3]);
    int iel = 0, lc = 0, istat = 0;
    row >> iel >> lc >> istat;
    seen.push_back(iel);
    const std::size_t g = tw::test::find_line(r.log, " G L O B A L", el);
    ASSERT_NE(g, std::string::npos);
    double drgg[6];
    for (int k = 0; k < 6; ++k) {
      std::istringstream in(r.log[g + 1 + std::size_t(k)]);
      double v[9];
      for (double& x : v) in >> x;
      drgg[k] = v[8];
    }
    const bool end = iel == 10 || iel == 11;
    EXPECT_NEAR(drgg[0], end ? end_drag : 0.0, 5e-4 * end_drag) << "element " << iel;
    EXPECT_NEAR(drgg[1], 0.0, 5e-4 * end_drag) << "element " << iel;
    EXPECT_NEAR(drgg[2], 0.0, 5e-4 * end_drag) << "element " << iel;
  }
  EXPECT_EQ(seen, (std::vector<int>{7, 8, 9, 10, 11}));
}

// Raised 0.05 m it heaves about the draft with the waterplane stiffness
// RHOW GRAV L B and the mass m + m_a, m_a the bottom panel's strip added
// mass: a rectangle of width B (its first side) and length L moving normal
// to itself takes pi RHOW CA / 2 (B / 2)^2 L; the vertical panels add none
// in heave.  Period 2 pi sqrt((m + m_a) / (RHOW GRAV L B)); the integrator
// lengthens it by (wh)^2 / 24 = 1.4e-4 at h 0.05, and the bottom's quadratic
// drag at this amplitude far less.
TEST_F(PlateBargeRun, HeavesWithTheBottomPanelsAddedMass) {
  const double z0 = kZcg + (5.0 - kDraft), h = 0.05;
  const double ma = kPi * kRhow * kCa / 2 * 0.25 * kBeam * kBeam * kLen;
  const double period = 2.0 * M_PI * std::sqrt((kMass + ma) / (kRhow * kGrav * kLen * kBeam));
  const JobRun r = run_job(dir, barge_job(z0 + 0.05, {}, int(3.9 * period / h), h));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const auto z = heave_of(r.trace, z0 + 0.05);
  const tw::test::Cycles cy = tw::test::cycles(z, z0, h);
  ASSERT_GE(cy.up.size(), 3u);
  for (std::size_t i = 1; i < cy.up.size(); ++i) EXPECT_NEAR(cy.up[i] - cy.up[i - 1], period, 1e-3 * period) << i;
}

// The values after LABEL on the first trace line that starts with it
// (Fortran D exponents read as E).
std::vector<double> traced(const Lines& trace, const std::string& label) {
  std::vector<double> v;
  const std::size_t i = tw::test::find_line(trace, label);
  if (i == std::string::npos) return v;
  std::string s = trace[i].substr(label.size());
  std::replace(s.begin(), s.end(), 'D', 'E');
  std::istringstream in(s);
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

// A submerged horizontal TPPL (legs a 3 along x and b 2 along y, area
// A = ab/2) at depth d 4 in still water (HYD 1): every edge-midpoint pressure
// is RHOW GRAV d, so the plate carries the vertical force RHOW GRAV d A, its
// sign by the corner order: N = (C - A) x (B - A) points to the side the
// water pushes from, away from the face whose corners run anticlockwise
// (the box's outward plates); here the corners run anticlockwise seen from
// above, N is -z and the plate is pushed down, -RHOW GRAV d A.  Level 2 of HLPPPL traces it in HSTL within 1e-6
// (1PE15.7, and the pressure rule's single-precision 1/6 adds 2e-7); the
// structure's HSTF in the SUMFAM trace (1P,6D12.4) within 1e-4.
TEST_F(PlateBargeRun, SubmergedPlateForceInTheTraces) {
  const double a = 3.0, b = 2.0, d = 4.0;
  const Lines job = {
      "JOB LAUNCH METRIC",
      "TITLE SUBMERGED PLATE",
      "OPTIONS STR1 END",
      "TRACE HLPPPL  2",
      "TRACE SUMFAM  2",
      card("      NODE         1       0.0       0.0%10.4f", -d),
      card("      NODE         2%10.4f       0.0%10.4f", a, -d),
      card("      NODE         3       0.0%10.4f%10.4f", b, -d),
      card("      NODE         4       1.0       0.5%10.4f", -d),
      "      MATE         1    1000.0",
      "      GEOM PMAS    1   1.0E+03       0.0       0.0   1.0E+03       0.0   1.0E+03",
      "      NSE1 TPPL  101    1    2    3",
      "      NSE1 PMAS  102    4              1    1",
      card("      POS1       1.0       0.5%10.4f       0.0       0.0       0.0", -d),
      "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
      "      TIME         1         0      0.05",
      "      HYD1       1.0",
  };
  const JobRun r = run_job(dir, job);
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const double f = -kRhow * kGrav * d * a * b / 2;
  const auto hstl = traced(r.trace, " HSTL  "), hstf = traced(r.trace, " HSTF  ");
  ASSERT_EQ(hstl.size(), 6u);
  ASSERT_EQ(hstf.size(), 6u);
  EXPECT_NEAR(hstl[2], f, 1e-6 * std::fabs(f));
  EXPECT_NEAR(hstl[0], 0.0, 1e-9 * std::fabs(f));
  EXPECT_NEAR(hstl[1], 0.0, 1e-9 * std::fabs(f));
  EXPECT_NEAR(hstf[2], f, 1e-4 * std::fabs(f));
  EXPECT_NEAR(hstf[0], 0.0, 1e-9 * std::fabs(f));
  EXPECT_NEAR(hstf[1], 0.0, 1e-9 * std::fabs(f));
}

}  // namespace
