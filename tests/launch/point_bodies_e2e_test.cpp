// Spheres, point buoys and triangles through whole LAUNCH runs: the
// buoyancy of a submerged and of a half-wet sphere on the first page of the
// element diagnostics (TRACE DUMP) and in the SUMFAM trace, a point buoy's
// lift, and a mud mat with a sphere float in a current.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "launch_jobs.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;
using tw::test::card;
using tw::test::JobRun;
using tw::test::RunDir;
using tw::test::run_job;

constexpr double kRhow = double(1025.64f), kGrav = double(9.81f);

// An element card of structure 1: number, nodes, material and geometry in
// their five-column fields (0 leaves a field blank).
std::string element(const char* type, int num, int n1, int n2, int n3, int mat, int geo) {
  std::string s = std::string("      NSE1 ") + type + card("%5.0f", num);
  for (int v : {n1, n2, n3, mat, geo}) s += v > 0 ? card("%5.0f", v) : std::string(5, ' ');
  return s;
}

// Structure 1 alone at rest: a point mass of 1.0e5 at (0, 0, ZG) (its
// centre of gravity, where POS1 puts it), the element cards given, one step.
Lines body_job(const char* title, double zg, const Lines& model, const Lines& extra) {
  Lines job = {"JOB LAUNCH METRIC", std::string("TITLE ") + title, "OPTIONS STR1 END"};
  job.insert(job.end(), extra.begin(), extra.end());
  job.push_back(card("      NODE        99       0.0       0.0%10.4f", zg));
  job.insert(job.end(), model.begin(), model.end());
  job.push_back("      MATE        99  100000.0");
  job.push_back("      GEOM PMAS   99   1.0E+07       0.0       0.0   1.0E+07       0.0   1.0E+07");
  job.push_back(element("PMAS", 199, 99, 0, 0, 99, 99));
  job.push_back(card("      POS1       0.0       0.0%10.4f       0.0       0.0       0.0", zg));
  job.push_back("      VEL1       0.0       0.0       0.0       0.0       0.0       0.0");
  job.push_back("      TIME         1         0      0.05");
  return job;
}

// The values of the row K (1-6) of the table TITLE on the DUMP page of
// internal element IEL in the first pass: its number first.
std::vector<double> dump_row(const Lines& log, int iel, const char* title, int k) {
  for (std::size_t p = 0; p < log.size(); ++p) {
    if (log[p].rfind(" DETAILED DIAGNOSTICS OF EACH ELEMENT ON STRUCTURE  1", 0) != 0) continue;
    const std::size_t el = tw::test::find_line(log, " EL NO.", p);
    if (el == std::string::npos) break;
    std::istringstream row(log[el + 3]);
    int n = 0;
    row >> n;
    if (n != iel) continue;
    const std::size_t t = tw::test::find_line(log, title, el);
    if (t == std::string::npos) break;
    std::istringstream in(log[t + std::size_t(k)]);
    std::vector<double> v;
    for (double x = 0.0; in >> x;) v.push_back(x);
    return v;
  }
  return {};
}

// The vertical force of the first " HSTF  " line of the SUMFAM trace (1P,6D12.4).
double traced_hstf_z(const Lines& trace) {
  const std::size_t i = tw::test::find_line(trace, " HSTF  ");
  if (i == std::string::npos) return 0.0;
  std::string s = trace[i].substr(7);
  std::replace(s.begin(), s.end(), 'D', 'E');
  std::istringstream in(s);
  std::vector<double> v;
  for (double x = 0.0; in >> x;) v.push_back(x);
  return v.size() == 6 ? v[2] : 0.0;
}

class PointBodiesRun : public ::testing::Test {
 protected:
  RunDir dir{"point_bodies"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

TEST_F(PointBodiesRun, SphereBuoyancyOnTheDumpPageAndInTheSumfamTrace) {
  // A sphere of diameter D (no wall: no steel) wholly submerged lifts with
  // rho g pi D^3 / 6; centred on the surface with half of it.  The DUMP
  // page's global HSTG (E11.3) and SUMFAM's HSTF (D12.4) within 1e-4.
  const double d = 1.5, full = kRhow * kGrav * M_PI * d * d * d / 6.0;
  for (double zc : {-10.0, 0.0}) {
    const Lines model = {card("      NODE         1       0.0       0.0%10.4f", zc), "      MATE         1    7850.0",
                         card("      GEOM SPHE    1%10.4f       0.0", d), element("SPHE", 101, 1, 0, 0, 1, 1)};
    const JobRun r = run_job(dir, body_job("SPHERE BUOYANCY", zc, model, {"TRACE DUMP    1    7", "TRACE SUMFAM  2"}));
    EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
    const double want = zc < 0.0 ? full : 0.5 * full;
    const auto hstg = dump_row(r.log, 1, " G L O B A L", 3);
    ASSERT_EQ(hstg.size(), 12u) << zc;  // its number, six of ADDG, HSTG, DRGG, SLMG, CFGG, AMIG
    EXPECT_NEAR(hstg[7], want, 1e-4 * want) << zc;
    EXPECT_NEAR(traced_hstf_z(r.trace), want, 1e-4 * want) << zc;
  }
}

TEST_F(PointBodiesRun, PointBuoyOnTheSurfaceLiftsItsStructure) {
  // A PBOY of buoyancy B (its material value, a mass) on the surface: GRAV B
  // in the structure's hydrostatic sum.
  const double b = 2000.0;
  const Lines model = {"      NODE         1       3.0       0.0       0.0", card("      MATE         1%10.1f", b),
                       element("PBOY", 101, 1, 0, 0, 1, 0)};
  const JobRun r = run_job(dir, body_job("POINT BUOY", -2.0, model, {"TRACE SUMFAM  2"}));
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  EXPECT_NEAR(traced_hstf_z(r.trace), kGrav * b, 1e-4 * kGrav * b);
}

TEST_F(PointBodiesRun, MudMatAndSphereFloatInACurrent) {
  // A current U along x (structure at rest): a vertical triangular mat of
  // base 2 and height h facing it (TRIA: CD 1.5) carries 1/2 rho CD (h)
  // U^2 along x; a sphere float of diameter D centred on the surface
  // (SPHE: CD 0.3) 1/2 rho CD (pi R^2 / 2) U^2 on its wet half and the
  // buoyancy rho g pi D^3 / 12.  The first DUMP pages within 1e-4.
  const double u = 1.5, h = 2.6, d = 2.65, r = 0.5 * d;
  const Lines model = {"      NODE         1       5.0      -1.0      -8.0",
                       "      NODE         2       5.0       1.0      -8.0",
                       card("      NODE         3       5.0       0.0%10.4f", -8.0 + h),
                       "      NODE         4       0.0       0.0       0.0",
                       "      MATE         1    7850.0",
                       "      GEOM TRIA    1",
                       card("      GEOM SPHE    2%10.4f       0.0", d),
                       element("TRIA", 101, 1, 2, 3, 0, 1),
                       element("SPHE", 102, 4, 0, 0, 1, 2)};
  Lines job = body_job("MUD MAT AND SPHERE FLOAT", -4.0, model, {"TRACE DUMP    1"});
  job.push_back(card("      CURR%10.4f       0.0       0.0", u));
  const JobRun run = run_job(dir, job);
  EXPECT_EQ(run.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const double mat = 0.5 * kRhow * 1.5 * h * u * u;
  const double float_drag = 0.5 * kRhow * double(0.3f) * M_PI * r * r / 2.0 * u * u;
  const double lift = kRhow * kGrav * M_PI * d * d * d / 12.0;
  const auto mat_x = dump_row(run.log, 1, " G L O B A L", 1);
  ASSERT_EQ(mat_x.size(), 12u);
  EXPECT_NEAR(mat_x[8], mat, 1e-4 * mat);
  const auto float_x = dump_row(run.log, 2, " G L O B A L", 1);
  const auto float_z = dump_row(run.log, 2, " G L O B A L", 3);
  ASSERT_EQ(float_x.size(), 12u);
  ASSERT_EQ(float_z.size(), 12u);
  EXPECT_NEAR(float_x[8], float_drag, 1e-4 * float_drag);
  EXPECT_NEAR(float_z[7], lift, 1e-4 * lift);
  EXPECT_EQ(mat_x[7], 0.0);  // a mat has no buoyancy
}

}  // namespace
