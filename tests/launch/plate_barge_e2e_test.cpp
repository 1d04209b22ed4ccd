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

}  // namespace
