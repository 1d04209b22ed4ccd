// A jacket tipping over its rocker, through a whole LAUNCH run: the dry
// frame of the level job (tests/data/accept/jacket_on_barge) started with
// its centre of gravity 3 past pin 1 and 6 above it, held along the track
// by static friction, with a rocker arm that turns with it (one arm, no
// own rotation rate given), on a barge ten times longer and wider (about
// 4e3 times heavier than the frame, so that its recoil is negligible).
//
// Frame and arm turn together about the pin:
//   I theta'' = g (m xJ(theta) + mr xR(theta)),   I = Iyy + m |rJ|^2 + Ir,
// rJ = (3, 6) the frame's centre from the pin, rR = (0, 1) the arm's (a bar
// of length 8 centred over the pin at the track level, 1 above the pin,
// Ir = mr (8^2 / 12 + 1)), x(theta) = x0 cos(theta) + z0 sin(theta) the
// lever of a centre (x0, z0) pitched by theta; the energy
// I theta'^2 / 2 + g (m zJ + mr zR), z(theta) = z0 cos(theta) - x0 sin(theta),
// is kept.  The pitch is compared with an RK4 solution of that equation
// from the state of the first step in which the frame pitches.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "launch_jobs.h"
#include "support/run_dir.h"
#include "trace_rows.h"

namespace {

using tw::test::JobRun;
using tw::test::Motion;
using tw::test::RunDir;

namespace fs = std::filesystem;

const double kPi = double(3.141592f), kGrav = double(9.81f), kRhow = double(1025.64f);
const double kGaussSum = 1.9999999403953552;  // the prisms' 7-digit Gauss weights
const double kFrame = 7850.0 * kPi * 0.025 * (1.0 - 0.025) * 160.0;
constexpr double kArm = 5.0e4, kStep = 0.01;

/// The level job with the barge ten times longer and wider, the frame 13
/// along the track (its centre 3 past the pin; its tracks' front end, 13
/// past, stays out of the water up to 10 degrees), static friction that holds
/// it, a restraint moment that lets it pitch at once and a dry rocker bar.
std::vector<std::string> tipping_job(const std::vector<std::string>& traces = {}) {
  const double mb = kRhow * 600.0 * 200.0 * 3.0 * kGaussSum / 2.0 - kFrame;
  const std::vector<std::string> base =
      tw::test::read_lines(fs::path(TW_TEST_DATA) / "accept" / "jacket_on_barge" / "job.inp");
  std::vector<std::string> job;
  for (const std::string& l : base) {
    const std::string key = l.substr(0, l.find(','));
    if (l.rfind("TITLE", 0) == 0) {
      job.push_back("TITLE,JACKET TIPPING OVER ITS ROCKER");
    } else if (l.rfind("TRACE", 0) == 0) {
      if (l != "TRACE,INTEG,1") continue;
      job.push_back(l);
      for (const std::string& t : traces) job.push_back(t);
    } else if (l.rfind("NODE,211", 0) == 0) {
      job.push_back("NODE,211,-300.0,-100.0,0.0");
    } else if (l.rfind("NODE,212", 0) == 0) {
      job.push_back("NODE,212,300.0,-100.0,0.0");
    } else if (l.rfind("NODE,213", 0) == 0) {
      job.push_back("NODE,213,-300.0,-100.0,6.0");
    } else if (l.rfind("NODE,214", 0) == 0) {
      job.push_back("NODE,214,300.0,-100.0,6.0");
    } else if (l.rfind("MATE,2", 0) == 0) {
      job.push_back(tw::test::card("MATE,2,%.6f,0.0", mb));
    } else if (l.rfind("GEOM,PRIS", 0) == 0) {
      job.push_back("GEOM,PRIS,2,200.0");
    } else if (l.rfind("GEOM,PMAS", 0) == 0) {
      job.push_back("GEOM,PMAS,3,1.0E+12,0.0,0.0,1.0E+13,0.0,1.0E+13");
    } else if (key == "FRIC") {
      job.push_back("FRIC,0.0,100.0");
      job.push_back("RELF,1000.0,1.0");
    } else if (key == "POS1") {
      job.push_back("POS1,13.0,0.0,0.0,0.0,0.0,0.0");
    } else if (key == "VEL2") {
      job.push_back(l);
      job.push_back(tw::test::card("RAMS,%.1f", kArm));
      job.push_back("RAXS,-4.0,0.0,0.0,0.0,0.0,0.0,0.0");
      job.push_back("RAXS,4.0,0.0,0.0,0.0,0.0,0.0,0.0");
    } else if (key == "TIME") {
      job.push_back(tw::test::card("TIME,160,0,%.2f", kStep));
    } else {
      job.push_back(l);
    }
  }
  return job;
}

struct State {
  double theta, rate;
};

const double kFrameCentre[2] = {3.0, 6.0}, kArmCentre[2] = {0.0, 1.0};

double lever(const double c[2], double th) { return c[0] * std::cos(th) + c[1] * std::sin(th); }
double height(const double c[2], double th) { return c[1] * std::cos(th) - c[0] * std::sin(th); }

TEST(RockerTipping, FrameAndArmTurnTogetherAboutThePin) {
  if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  RunDir dir{"rocker_tipping"};
  const JobRun r = tw::test::run_job(dir, tipping_job());
  ASSERT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  double iyy = 0.0;
  for (const std::string& l : r.log)
    if (l.find("INERTIA MATRIX") != std::string::npos) {
      iyy = tw::test::numbers(l, l.find("MATRIX") + 6).at(3);
      break;
    }
  ASSERT_GT(iyy, 0.0);
  const double m = kFrame, mr = kArm;
  const double inertia = iyy + m * 45.0 + mr * (64.0 / 12.0 + 1.0);
  auto accel = [&](double th) {
    return kGrav * (m * lever(kFrameCentre, th) + mr * lever(kArmCentre, th)) / inertia;
  };
  auto energy = [&](const State& s) {
    return 0.5 * inertia * s.rate * s.rate +
           kGrav * (m * height(kFrameCentre, s.theta) + mr * height(kArmCentre, s.theta));
  };

  // The frame's pitch after every step; the first step holds it level (the
  // reactions that let it pitch are not known before).
  const std::vector<Motion> frame = tw::test::motion(r.trace, 1);
  ASSERT_GT(frame.size(), 100u);
  ASSERT_LT(std::fabs(frame[0].pos[4]), 1e-4);

  // The first pitching pass starts from rest: theta'' = g m xJ / I at theta 0.
  const State start{frame[0].pos[4], frame[0].vel[4]};
  EXPECT_NEAR(frame[1].acc[4], accel(frame[1].pos[4]), 2e-3 * accel(0.0));

  // RK4 from the end of the first step, ten sub-steps a step.
  State s = start;
  const double e0 = energy(start);
  const double ten_degrees = 10.0 * kPi / 180.0;
  std::size_t compared = 0;
  for (std::size_t k = 1; k < frame.size() && frame[k].pos[4] < ten_degrees; ++k) {
    const double h = kStep / 10.0;
    for (int sub = 0; sub < 10; ++sub) {
      const State k1{s.rate, accel(s.theta)};
      const State k2{s.rate + h / 2 * k1.rate, accel(s.theta + h / 2 * k1.theta)};
      const State k3{s.rate + h / 2 * k2.rate, accel(s.theta + h / 2 * k2.theta)};
      const State k4{s.rate + h * k3.rate, accel(s.theta + h * k3.theta)};
      s.theta += h / 6 * (k1.theta + 2 * k2.theta + 2 * k3.theta + k4.theta);
      s.rate += h / 6 * (k1.rate + 2 * k2.rate + 2 * k3.rate + k4.rate);
    }
    const State run{frame[k].pos[4], frame[k].vel[4]};
    EXPECT_NEAR(run.theta, s.theta, 1e-3 * s.theta + 1e-6) << "t " << frame[k].time;
    EXPECT_NEAR(energy(run), e0, 1e-4 * std::fabs(e0)) << "t " << frame[k].time;
    ++compared;
  }
  EXPECT_GT(compared, 50u);
}

// The hinge and track traces are checking aids: traced, CHLINC prints its
// four tables before and after each integration (in full contact only when
// its entry's second integer asks for them), CHIMNE its header (no hinge
// here), and the print file is the same as without them.
TEST(RockerTipping, TrackTracesLeaveTheRunAlone) {
  if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  RunDir plain_dir{"rocker_tipping", "plain"}, traced_dir{"rocker_tipping", "traced"};
  const JobRun plain = tw::test::run_job(plain_dir, tipping_job());
  const JobRun traced = tw::test::run_job(traced_dir, tipping_job({"TRACE,CHIMNE,2", "TRACE,CHLINC,2,1"}));
  auto count = [&](const std::string& text) {
    int n = 0;
    for (const std::string& l : traced.trace)
      if (l.rfind(text, 0) == 0) ++n;
    return n;
  };
  const int passes = 2 * 160;
  EXPECT_EQ(count(" *CHIMNE  *"), 2 * passes);
  EXPECT_EQ(count(" NO LINE CONTACT-DBUG TRACK CALC OVERIDE"), 2 * passes);
  for (const char* table : {" POSITION OF JACKET TRACKS", " VELOCITY OF JACKET TRACKS",
                            " ACCELRTN OF BACK OF JACKET TRACKS", " REACTIONS AT THE JACKET TRACK IN RPA"})
    EXPECT_EQ(count(table), 2 * passes) << table;
  // The print differs only by the echo of the two TRACE cards and the count
  // of the control cards.
  auto echo_apart = [](const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.find("CHIMNE") == std::string::npos && l.find("CHLINC") == std::string::npos &&
          l.find("PRELIMINARY CARDS") == std::string::npos && l.find("CARDS PROCESSED") == std::string::npos)
        out.push_back(l);
    return out;
  };
  EXPECT_TRUE(tw::test::same_lines(echo_apart(traced.log), echo_apart(plain.log), "job.LOG"));
}

}  // namespace

