// End to end: a body of six point masses launched into free flight (STR1),
// its motion read back from the integration trace, and a body whose inertia
// tensor is singular.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "launch/launch_fixture.h"
#include "support/run_dir.h"

namespace {

constexpr double kGrav = double(9.81f);  // METRIC gravity as the run stores it
constexpr double kDeg = 57.29578;        // degrees per radian of the deck readers

struct PointMass {
  double x, y, z, m;
};

// Six point masses whose inertia tensor about their centre has all six terms.
const std::vector<PointMass> kBody = {{0.0, 0.0, 0.0, 1000.0},  {4.0, 1.0, 0.5, 2000.0},   {-2.0, 3.0, 1.0, 1500.0},
                                      {1.0, -2.0, 3.0, 1200.0}, {3.0, 2.0, -2.0, 800.0},   {-1.0, -1.0, -1.0, 1000.0}};

std::string real10(double v) {
  char b[16];
  std::snprintf(b, sizeof b, "%10.4f", v);
  return b;
}

std::string card(const std::string& key, std::initializer_list<double> v) {
  std::string c = "      " + key;
  for (double x : v) c += real10(x);
  return c;
}

/// The job (STR1: one structure, separated, integrated at its centre of
/// gravity by deck 12's rule): one PMAS element per point mass, the centre of
/// gravity placed at POS1 and moving at VEL (rotations in degrees per
/// second), NSTEP steps of H.
std::vector<std::string> job(const std::vector<PointMass>& body, const std::array<double, 6>& vel, int nstep,
                             double h) {
  std::vector<std::string> j = {"JOB LAUNCH METRIC", "TITLE POINT MASSES IN FREE FLIGHT", "OPTIONS STR1 END",
                                "TRACE INTEG   1"};
  char b[96];
  for (std::size_t k = 0; k < body.size(); ++k) {
    std::snprintf(b, sizeof b, "      NODE    %6zu%10.4f%10.4f%10.4f", k + 1, body[k].x, body[k].y, body[k].z);
    j.push_back(b);
    std::snprintf(b, sizeof b, "      MATE    %6zu%10.1f", k + 1, body[k].m);
    j.push_back(b);
    std::snprintf(b, sizeof b, "      NSE1 PMAS%5zu%5zu          %5zu    1", 100 + k + 1, k + 1, k + 1);
    j.push_back(b);
  }
  j.push_back("      GEOM PMAS    1       0.0       0.0       0.0       0.0       0.0       0.0");
  j.push_back(card("POS1", {10.0, -3.0, 50.0, 0.0, 0.0, 0.0}));
  j.push_back(card("VEL1", {vel[0], vel[1], vel[2], vel[3], vel[4], vel[5]}));
  std::snprintf(b, sizeof b, "      TIME%10d%10d%10.4f", nstep, 0, h);
  j.push_back(b);
  return j;
}

// One stage of the trace: time, stage flag and the three motion rows.
struct Stage {
  int nback;
  double time;
  double posn[6], vel[6];
};

std::vector<Stage> stages(const std::vector<std::string>& dbg) {
  std::vector<Stage> out;
  for (std::size_t i = 0; i + 2 < dbg.size(); ++i) {
    if (dbg[i].rfind(" MOTION STRUCTURE 1 NBACK", 0) != 0) continue;
    Stage s;
    s.nback = std::stoi(dbg[i].substr(25, 2));
    s.time = std::stod(dbg[i].substr(32));
    for (int k = 0; k < 6; ++k) {
      s.posn[k] = std::stod(dbg[i + 1].substr(7 + 23 * k, 23));
      s.vel[k] = std::stod(dbg[i + 2].substr(7 + 23 * k, 23));
    }
    out.push_back(s);
  }
  return out;
}

class FreeFlightJob : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"free_flight"};

  void SetUp() override {
    if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
  }

  std::vector<std::string> run(const std::vector<std::string>& lines) {
    tw::test::write_lines(dir / "job.inp", lines);
    tw::test::RunOptions opt;
    opt.close_stdin = true;
    opt.stdout_file = "stdout.txt";
    EXPECT_EQ(dir.run({"/INPUT=job.inp", "/RUN-MODE=BATCH"}, opt).status, 0);
    return dir.lines("job.LOG");
  }
};

// The centre of gravity flies the parabola x0 + 5t, z0 + 10t - g t^2/2 at
// every stage (the predictor's position is that of the step's end).
TEST_F(FreeFlightJob, CentreOfGravityFliesTheParabolaAtEveryStep) {
  const int n = 100;
  const double h = 0.05;
  const auto log = run(job(kBody, {5.0, 0.0, 10.0, 0.0, 0.0, 0.0}, n, h));
  EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const auto st = stages(dir.lines("tidewright.dbg"));
  ASSERT_EQ(st.size(), 2u * n);
  for (const Stage& s : st) {
    const double t = s.time + (s.nback == 1 ? h : 0.0);
    const double scale = 50.0 + 10.0 * t + kGrav * t * t / 2.0;
    EXPECT_NEAR(s.posn[0], 10.0 + 5.0 * t, 1e-12 * (10.0 + 5.0 * t)) << "t " << t;
    EXPECT_EQ(s.posn[1], -3.0);
    EXPECT_NEAR(s.posn[2], 50.0 + 10.0 * t - kGrav * t * t / 2.0, 1e-12 * scale) << "t " << t;
  }
  EXPECT_NEAR(st.back().time, n * h, 1e-12);
}

// T (local to global) of the angles of a motion row: Rz Ry Rx.
std::array<double, 9> axes(const double a[3]) {
  const double cx = std::cos(a[0]), sx = std::sin(a[0]), cy = std::cos(a[1]), sy = std::sin(a[1]), cz = std::cos(a[2]),
               sz = std::sin(a[2]);
  return {cz * cy, sz * cy, -sy, cz * sy * sx - sz * cx, sz * sy * sx + cz * cx, cy * sx,
          cz * sy * cx + sz * sx, sz * sy * cx - cz * sx, cy * cx};
}

// The invariants of a torque-free body, L = T I T^T w and E = w.L/2, from
// the inertia of the point masses about their centre (structure axes).
using Drift = tw::test::InvariantDrift;

Drift drift_of(const std::vector<Stage>& st, const std::array<double, 6>& vel) {
  double mass = 0.0, c[3] = {0, 0, 0};
  for (const PointMass& p : kBody) {
    mass += p.m;
    c[0] += p.m * p.x;
    c[1] += p.m * p.y;
    c[2] += p.m * p.z;
  }
  for (double& v : c) v /= mass;
  double inr[3][3] = {};
  for (const PointMass& p : kBody) {
    const double r[3] = {p.x - c[0], p.y - c[1], p.z - c[2]};
    const double rr = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) inr[i][j] += p.m * ((i == j ? rr : 0.0) - r[i] * r[j]);
  }
  auto invariants = [&](const Stage& s, double l[3], double& e) {
    const auto t = axes(s.posn + 3);
    double wl[3], iwl[3];
    for (int i = 0; i < 3; ++i) wl[i] = t[3 * i] * s.vel[3] + t[3 * i + 1] * s.vel[4] + t[3 * i + 2] * s.vel[5];
    for (int i = 0; i < 3; ++i) iwl[i] = inr[i][0] * wl[0] + inr[i][1] * wl[1] + inr[i][2] * wl[2];
    for (int i = 0; i < 3; ++i) l[i] = t[i] * iwl[0] + t[i + 3] * iwl[1] + t[i + 6] * iwl[2];
    e = 0.5 * (s.vel[3] * l[0] + s.vel[4] * l[1] + s.vel[5] * l[2]);
  };
  // The start: level axes, the angular velocity of the VEL1 card.
  Stage start{0, 0.0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, vel[3] / kDeg, vel[4] / kDeg, vel[5] / kDeg}};
  double l0[3], e0;
  invariants(start, l0, e0);
  Drift d;
  for (const Stage& s : st) {
    if (s.nback != 0) continue;
    double l[3], e;
    invariants(s, l, e);
    d.add(l0, e0, l, e);
  }
  return d;
}

// Over 100 s at h 0.05 both stay within 1e-3; that halving the step takes
// about a quarter of the drift is checked on the step loop itself
// (free_flight_test.cpp), where the second run costs no trace file.
TEST_F(FreeFlightJob, SpinningBodyKeepsItsAngularMomentumAndEnergy) {
  // 4, 2 and 2 degrees per second: w h about 0.004.
  const std::array<double, 6> vel = {5.0, 0.0, 10.0, 4.0, 2.0, 2.0};
  const auto log = run(job(kBody, vel, 2000, 0.05));
  EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  const auto st = stages(dir.lines("tidewright.dbg"));
  ASSERT_EQ(st.size(), 4000u);
  const Drift d = drift_of(st, vel);
  EXPECT_LT(d.momentum, 1e-3);
  EXPECT_LT(d.energy, 1e-3);
  double turned = 0.0;
  for (const Stage& s : st)
    for (int k = 3; k < 6; ++k) turned = std::fmax(turned, std::fabs(s.posn[k]));
  EXPECT_GT(turned, 1.0) << "the body turns through large angles";
}

// Masses on one line oblique to the axes pass the mass summary's checks
// (every diagonal term positive) but have no inertia about the line: the
// first solve meets an exactly zero pivot and the launch stops.
TEST_F(FreeFlightJob, SingularInertiaEndsTheRunWithOneFatalError) {
  const std::vector<PointMass> line = {{0.0, 0.0, 0.0, 500.0}, {1.0, 1.0, 0.0, 700.0}, {3.0, 3.0, 0.0, 400.0}};
  const auto log = run(job(line, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 10, 0.1));
  EXPECT_EQ(tw::test::count_lines_with(
                log, " **** SYSTEM ERROR - PRINCIPLE MINORS ARE NOT NON-ZERO IN SOLVEG, TRIANGULISATION ABANDONED"),
            1);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "  NO. OF FATAL ERRORS =     1");
  EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED WITH ERRORS ***");
  EXPECT_TRUE(stages(dir.lines("tidewright.dbg")).empty());
}

}  // namespace
