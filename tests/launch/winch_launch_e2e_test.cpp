// The winch, the skid friction and the contact events through whole LAUNCH
// runs of the dry frame on its box barge (the jobs of tests/data/accept):
// a block on an inclined plane and under a winch, the launch from the
// winch's first pull to the free flight after separation, the jacket
// afloat after it, and a stall.
//
// Block on a plane inclined by a (the slope job: a frame of mass m on a
// barge about 10^4 times heavier): it sticks while tan a < mu_s, with the
// normal reaction m g cos a; else it slides with a_rel = g (sin a - mu_d cos a),
// so s = a_rel t^2 / 2 from the step in which static friction gives.  On
// level tracks a winch W pulls the frame and back on the barge (M):
// a_rel = (W - mu_d m g)(1/m + 1/M) until the winch's velocity, at which the
// line then holds the frame.
//
// Afloat after the launch, the frame of sealed tubes (weight m g, buoyancy
// rho g pi D^2/4 160 = 1.34 m g when wholly under water) heaves through the
// surface.  Without drag and added mass only its buoyancy B and weight act
// vertically, so over whole heave periods (from one upward zero of its heave
// velocity to a later one) the mean of B is m g: it floats at its Archimedes
// condition about which it oscillates.  With drag each tube's drag opposes
// its own velocity through the still water, so the drag's power F.v + M.w on
// the frame is never positive, and the heave dies away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "launch_jobs.h"
#include "support/run_dir.h"
#include "trace_rows.h"

namespace {

namespace fs = std::filesystem;
using tw::test::JobRun;
using tw::test::rows;
using Lines = std::vector<std::string>;

const double kPi = double(3.141592f), kGrav = double(9.81f);
constexpr double kStep = 0.05;
double frame_mass(double density) { return density * kPi * 0.025 * (1.0 - 0.025) * 160.0; }

// The slope job's tracks: 40 long, falling dz towards their first nodes.
const double kDx = 10.0 + 29.8477879237, kDz = 9.4862297099 - 6.0;
const double kSin = kDz / std::hypot(kDx, kDz), kCos = kDx / std::hypot(kDx, kDz);
const double kLightFrame = frame_mass(30.0), kBargeOfLightFrame = 3691936.37642813;

/// A card of a job replaced: the card that starts with PREFIX becomes LINE.
struct Edit {
  std::string prefix, line;
};

/// The job of an accept case with cards replaced (the traces replace all
/// TRACE cards).
Lines job(const std::string& which, const std::vector<Edit>& edits, const Lines& traces) {
  Lines out;
  for (const std::string& l : tw::test::read_lines(fs::path(TW_TEST_DATA) / "accept" / which / "job.inp")) {
    if (l.rfind("TRACE", 0) == 0) continue;
    std::string line = l;
    for (const Edit& e : edits)
      if (l.rfind(e.prefix, 0) == 0) line = e.line;
    out.push_back(line);
    if (l.rfind("TITLE", 0) == 0) out.insert(out.end(), traces.begin(), traces.end());
  }
  return out;
}

/// The integers on the line after each line LABEL of the trace.
std::vector<std::vector<double>> after_label(const Lines& trace, const std::string& label) {
  std::vector<std::vector<double>> out;
  for (std::size_t i = 0; i + 1 < trace.size(); ++i)
    if (trace[i] == label) out.push_back(tw::test::numbers(trace[i + 1], 0));
  return out;
}

/// The winch state after each decision: the last value of CREACT's line.
std::vector<int> winch_states(const Lines& trace) {
  std::vector<int> out;
  for (const auto& v : after_label(trace, " NCNPT NCONST NWINCH")) out.push_back(static_cast<int>(v.back()));
  return out;
}

/// One line of the launch summary: record, time, event text.
struct Listed {
  int record;
  double time;
  std::string text;
};
std::vector<Listed> summary(const Lines& log) {
  std::vector<Listed> out;
  bool in = false;
  for (const std::string& l : log) {
    if (l.find("* * * * S U M M A R Y * * * *") != std::string::npos) in = true;
    if (!in || l.size() < 36 || l.rfind("   ", 0) != 0 || !std::isdigit(static_cast<unsigned char>(l[7]))) continue;
    std::string text = l.substr(35);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.push_back({std::stoi(l.substr(3, 5)), std::stod(l.substr(15, 10)), text});
  }
  return out;
}

int count(const Lines& log, const std::string& line) {
  int n = 0;
  for (const std::string& l : log) n += l == line ? 1 : 0;
  return n;
}

const std::string kStarts = " **** JACKET HAS OVERCOME STATIC FRICTION AND IS MOVING MOVING FORWARD ****";
const std::string kAtSpeed = " **** JACKET HAS REACHED MAXIMUM WINCH VELOCITY ****";
const std::string kReapplied = " **** FULL WINCH FORCE HAS BEEN REAPPLIED ****";

/// The launch events of the summary up to the jacket on pin 1 (pulled to the
/// winch velocity, tipping, the winch let go), then THEN.
std::vector<std::string> with_tipping(const std::vector<std::string>& then) {
  std::vector<std::string> v = {
      "JACKET OVERCAME STATIC FRICTION AND STARTED MOVING FORWARD",
      "JACKET REACHED MAXIMUM WINCH VELOCITY",
      "JACKET PITCHES RELATIVE TO BARGE",
      "JACKET ROLLED/PITCHED RELATIVE TO BARGE DECK , WINCH FORCE RELEASED",
      "ROCKER PIN 1    CAME INTO OPERATION",
      "JACKET ROLLED/PITCHED RELATIVE TO BARGE DECK , WINCH FORCE RELEASED",
  };
  v.insert(v.end(), then.begin(), then.end());
  return v;
}

class WinchLaunch : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"winch_launch"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  JobRun run(const Lines& j, bool ok = true) {
    JobRun r = tw::test::run_job(dir, j);
    if (ok) {
      EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
    }
    return r;
  }
};

TEST_F(WinchLaunch, StaticFrictionHoldsTheBlockOnTheIncline) {
  // tan 5 degrees = 0.0875 < mu_s 0.10.
  const JobRun r = run(job("jacket_on_barge_slope", {{"FRIC,", "FRIC,0.05,0.10"}}, {"TRACE,CTNDOF,3", "TRACE,CREACT,2"}));
  const double m = kLightFrame;
  const auto states = winch_states(r.trace);
  ASSERT_EQ(states.size(), 80u);
  for (int s : states) EXPECT_EQ(s, -2);
  for (const auto& v : rows(r.trace, " RVEL  ")) EXPECT_EQ(v[0], 0.0);
  const auto reactions = rows(r.trace, " REACTF 1");
  ASSERT_EQ(reactions.size(), 80u);
  for (const auto& f : reactions) {
    EXPECT_NEAR(f[2], m * kGrav * kCos, 1e-6 * m * kGrav);
    EXPECT_NEAR(f[0], -m * kGrav * kSin, 1e-4 * m * kGrav);  // the grip that holds it
  }
  EXPECT_TRUE(summary(r.log).empty());
}

TEST_F(WinchLaunch, TheBlockSlidesOnceStaticFrictionGives) {
  // mu_s 0.08 < tan 5 degrees: static friction holds through the first step,
  // whose reactions are not yet known, then gives.
  const JobRun r = run(job("jacket_on_barge_slope", {{"FRIC,", "FRIC,0.05,0.08"}}, {"TRACE,CTNDOF,3", "TRACE,CLOCSY,3"}));
  const double a = kGrav * (kSin - 0.05 * kCos);
  EXPECT_EQ(count(r.log, kStarts), 1);
  const auto listed = summary(r.log);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].text, "JACKET OVERCAME STATIC FRICTION AND STARTED MOVING FORWARD");
  EXPECT_EQ(listed[0].record, 2);
  const double t0 = listed[0].time;
  EXPECT_DOUBLE_EQ(t0, kStep);

  const auto racc = rows(r.trace, " RACC  ");
  ASSERT_EQ(racc.size(), 80u);
  for (std::size_t k = 2; k < racc.size(); ++k) EXPECT_NEAR(racc[k][0], a, 1e-3 * a) << k;
  // The predictor of step n starts at t = (n - 1) dt.
  const auto rposn = rows(r.trace, " RPOSN ");
  ASSERT_EQ(rposn.size(), 80u);
  for (std::size_t n = 6; n < 40; ++n) {
    const double t = static_cast<double>(n) * kStep - t0;
    EXPECT_NEAR(rposn[2 * n][0], 0.5 * a * t * t, 1e-3 * 0.5 * a * t * t) << "t " << t;
  }
}

TEST_F(WinchLaunch, TheStepTableRelativeVelocityRisesAtTheSlidingRate) {
  // The step print's VELOCITY -RELATIVE surge of the sliding block, read at
  // each block's time: from the start it rises at a = g (sin a - mu_d cos a);
  // over 1.5 s the 4 printed decimals hold the rate to 1e-4.
  const JobRun r = run(job("jacket_on_barge_slope", {{"FRIC,", "FRIC,0.05,0.08"}}, {}));
  const double a = kGrav * (kSin - 0.05 * kCos);
  std::vector<std::pair<double, double>> tv;
  for (std::size_t i = tw::test::find_line(r.log, " JOB TITLE-"); i != std::string::npos;
       i = tw::test::find_line(r.log, " JOB TITLE-", i + 1)) {
    const std::size_t first = tw::test::find_line(r.log, "POSITION    -COG", i);
    const std::size_t rel = tw::test::find_line(r.log, "VELOCITY    -RELATIVE", i);
    ASSERT_NE(rel, std::string::npos);
    tv.emplace_back(std::stod(r.log[first].substr(1, 7)), tw::test::numbers(r.log[rel], 46)[0]);
  }
  ASSERT_EQ(tv.size(), 40u);
  EXPECT_EQ(tv[0].second, 0.0);
  const auto& [t1, v1] = tv[10];
  const auto& [t2, v2] = tv[39];
  EXPECT_NEAR((v2 - v1) / (t2 - t1), a, 1e-3 * a);
  EXPECT_NEAR(v2, a * (t2 - kStep), 1e-3 * v2);  // sliding from the second step on
}

TEST_F(WinchLaunch, WithoutWinchForceTheWinchIsSilentlyOn) {
  // No force but a winch velocity: the block starts by itself (event 1);
  // below the winch velocity the winch state becomes 1 without the event
  // of a winch reapplied.
  const JobRun r = run(job("jacket_on_barge_slope", {{"FRIC,", "FRIC,0.05,0.08"}, {"WNCH,", "WNCH,0.0,0.5"}}, {"TRACE,CREACT,1"}));
  EXPECT_EQ(count(r.log, kStarts), 1);
  EXPECT_EQ(count(r.log, kReapplied), 0);
  for (const Listed& l : summary(r.log)) EXPECT_NE(l.text, "FULL WINCH FORCE REAPPLIED");
  const auto states = winch_states(r.trace);
  ASSERT_GE(states.size(), 6u);
  EXPECT_EQ(states[0], -2);
  EXPECT_EQ(states[2], 0);
  EXPECT_EQ(states[4], 1);
}

TEST_F(WinchLaunch, TheWinchPullsUpToItsVelocityThenTheLineHolds) {
  // Level tracks, the light frame on its barge, W = 0.1 m g (as the card
  // gives it), mu_s 0.08, mu_d 0.05.
  const double m = kLightFrame, mb = kBargeOfLightFrame, w = 360.58252, v = 0.5;
  const JobRun r = run(job("jacket_on_barge",
                           {{"MATE,1,", "MATE,1,30.0,0.0"},
                            {"MATE,2,", "MATE,2,3691936.37642813,0.0"},
                            {"WNCH,", "WNCH,360.58252,0.5"},
                            {"FRIC,", "FRIC,0.05,0.08"},
                            {"TIME,", "TIME,40,0,0.05"}},
                           {"TRACE,CTNDOF,3", "TRACE,CLOCSY,3"}));
  const double a = (w - 0.05 * m * kGrav) * (1.0 / m + 1.0 / mb);
  const auto listed = summary(r.log);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].text, "JACKET REACHED MAXIMUM WINCH VELOCITY");
  const double t0 = listed[0].time, t1 = listed[1].time;
  // The velocity passes v within the step that ends at t1.
  EXPECT_GT(t0 + v / a, t1 - kStep - 1e-9);
  EXPECT_LE(t0 + v / a, t1 + 1e-9);

  const auto racc = rows(r.trace, " RACC  ");
  const auto rvel = rows(r.trace, " RVEL  ");
  const auto rposn = rows(r.trace, " RPOSN ");
  ASSERT_EQ(racc.size(), 80u);
  const std::size_t n0 = static_cast<std::size_t>(std::lround(t0 / kStep)),
                    n1 = static_cast<std::size_t>(std::lround(t1 / kStep));
  for (std::size_t n = n0; n + 1 < n1; ++n) EXPECT_NEAR(racc[2 * n][0], a, 1e-3 * a) << n;
  // From the event on: at the winch velocity, held, travelling v dt a step.
  for (std::size_t n = n1; n < 40; ++n) {
    EXPECT_EQ(rvel[2 * n][0], v) << n;
    EXPECT_NEAR(racc[2 * n][0], 0.0, 1e-9) << n;
    if (n > n1) {
      EXPECT_NEAR(rposn[2 * n][0] - rposn[2 * n - 2][0], v * kStep, 1e-4) << n;
    }
  }
}

TEST_F(WinchLaunch, TheJacketIsPulledOffTipsOverThePinAndFliesFree) {
  // The acceptance job: the frame, 6 above the pin at its centre of gravity,
  // is pulled at the winch velocity until that centre is RESTM / (m g) past
  // the pin; there it tips.  The winch lets go, and friction at the tracks,
  // 6 below the centre of gravity, brakes the travel while it turns the
  // frame on, so that the frame stops on the pin and static friction holds
  // it until the tracks' tilt overcomes it.  It turns faster than it slides:
  // the pin's 20 degrees are reached with most of the track still on it,
  // and the frame goes on over the front edge of the pin's rocker (deck 7's
  // pin 2, given as nothing: height and width 0, its limit 90 degrees) and
  // slides off that edge when its tracks' back end reaches it.  Each change
  // is checked against the rule that makes it, in the contact trace.
  Lines lines;
  for (const std::string& l : tw::test::read_lines(fs::path(TW_TEST_DATA) / "accept" / "jacket_launch" / "job.inp")) {
    lines.push_back(l);
    if (l.rfind("TRACE", 0) == 0) {
      lines.push_back("TRACE,CTNDOF,3");
      lines.push_back("TRACE,CREACT,2");
      lines.push_back("TRACE,CLOCSY,3");
    }
  }
  const JobRun r = run(lines);
  const double m = frame_mass(7850.0), mb = 3596124.10282659;
  const double a = (1.0e5 - 0.05 * m * kGrav) * (1.0 / m + 1.0 / mb);

  const auto listed = summary(r.log);
  const std::vector<std::string> want = with_tipping({"JACKET OVERCAME STATIC FRICTION AND STARTED MOVING FORWARD",
                                                      "ROCKER PIN 2    CAME INTO OPERATION",
                                                      "SEPARATION: JACKET SLIDES/LIFTS OFF ROCKER"});
  ASSERT_EQ(listed.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(listed[k].text, want[k]) << k;
    if (k > 0) {
      EXPECT_GE(listed[k].time, listed[k - 1].time) << k;
    }
    EXPECT_EQ(listed[k].record, static_cast<int>(std::lround(listed[k].time / kStep)) + 1) << k;
  }
  EXPECT_EQ(count(r.log, " **** JACKET HAS SEPARATED FROM THE BARGE BY SLIDING OFF ROCKER PIN  2 ****"), 1);
  EXPECT_NEAR(listed[1].time - listed[0].time, 0.5 / a, kStep);

  // The contact check's view at the start of each step n (its predictor):
  // the travel s, the relative pitch, the travel velocity.
  const auto rposn = rows(r.trace, " RPOSN ");
  const auto rvel = rows(r.trace, " RVEL  ");
  ASSERT_EQ(rposn.size(), 400u);
  auto s = [&](int n) { return rposn[static_cast<std::size_t>(2 * (n - 1))][0]; };
  auto pitch = [&](int n) { return rposn[static_cast<std::size_t>(2 * (n - 1))][4]; };

  // It tips in the first step whose reactions, those of the end of the
  // step before, carry the centre of gravity's moment m g (s - 10) past
  // the restraint moment (level tracks: the floating pair starts level).
  const int tips = listed[2].record;
  const double s_tip = 10.0 + 1.0e5 / (m * kGrav);
  EXPECT_EQ(listed[3].record, tips);
  EXPECT_GE(s(tips), s_tip - 1e-3);
  EXPECT_LT(s(tips - 1), s_tip + 1e-3);
  for (int n = listed[1].record; n < tips; ++n) EXPECT_EQ(rvel[static_cast<std::size_t>(2 * (n - 1))][0], 0.5) << n;
  // The first pass free in pitch, still level and dry: the frame turns about
  // the pin under its weight and the friction mu N at the pin, 6 below its
  // centre of gravity, so that (x = s - 10 ahead of the pin, k^2 = Iyy / m)
  //   alpha = g (x + 6 mu) / (k^2 + x (x + 6 mu)),  N = m (g - alpha x),
  // and the point of the frame at the pin brakes at -mu N / m - 6 alpha
  // relative to the barge, which the friction pushes on at mu N / M.
  {
    const auto racc = rows(r.trace, " RACC  ");
    ASSERT_GE(racc.size(), static_cast<std::size_t>(2 * tips));  // printed while in contact
    const std::vector<double>& tip = racc[static_cast<std::size_t>(2 * (tips - 1))];
    double iyy = 0.0;
    for (const std::string& l : r.log)
      if (l.find("INERTIA MATRIX") != std::string::npos) {
        iyy = tw::test::numbers(l, l.find("MATRIX") + 6).at(3);
        break;
      }
    const double mu = 0.05, zc = 6.0, x = s(tips) - 10.0;
    const double alpha = kGrav * (x + mu * zc) / (iyy / m + x * (x + mu * zc));
    const double n = m * (kGrav - alpha * x);
    EXPECT_NEAR(tip[4], alpha, 0.01 * alpha);
    const double brake = -mu * n / m - zc * alpha - mu * n / mb;
    EXPECT_NEAR(tip[0], brake, 0.01 * std::fabs(brake));
  }
  // Pin 1 carries it from the first pitch of 1.0e-5 rad on.
  const int pin1 = listed[4].record;
  EXPECT_EQ(pin1, tips + 1);
  EXPECT_LT(pitch(tips), double(1.0e-5f));
  EXPECT_GE(pitch(pin1), double(1.0e-5f));
  // Held by static friction on the pin: not travelling, in every step whose
  // decision was to hold it.
  const auto states = winch_states(r.trace);
  ASSERT_EQ(states.size(), 400u);
  const int restarts = listed[6].record;
  int held = 0;
  for (int n = pin1; n < restarts; ++n) {
    if (states[static_cast<std::size_t>(2 * (n - 1))] != -2) continue;
    ++held;
    EXPECT_EQ(rvel[static_cast<std::size_t>(2 * n)][0], 0.0) << n;
  }
  EXPECT_GT(held, 10);
  // Pin 2 once the pitch passes pin 1's limit angle.
  const int pin2 = listed[7].record;
  const double limit = 20.0 * 0.01745329238474369;
  EXPECT_LT(pitch(pin2 - 1), limit);
  EXPECT_GE(pitch(pin2), limit);
  EXPECT_LT(s(pin2 - 1), 20.0);
  // Off pin 2 when the tracks' back end (20 behind their front end) is at it.
  const int off = listed[8].record;
  EXPECT_LT(s(off - 1), 20.0);
  EXPECT_GE(s(off), 20.0);

  // From the separation's pass on nothing joins the two: no support
  // reactions, and the barge, whose box has only vertical water loads,
  // recoils at the constant surge velocity the separation left it.
  const double ts = listed.back().time;
  const auto reactions = rows(r.trace, " REACTF 1");
  ASSERT_EQ(reactions.size(), 400u);
  for (std::size_t k = static_cast<std::size_t>(2 * (off - 1)); k < reactions.size(); ++k)
    for (double f : reactions[k]) EXPECT_EQ(f, 0.0) << k;
  int free = 0;
  double recoil = 0.0;
  for (const tw::test::Motion& b : tw::test::motion(r.trace, 2, 0)) {
    if (b.time < ts + kStep - 1e-9) continue;
    if (free++ == 0) recoil = b.vel[0];
    EXPECT_LT(recoil, 0.0);
    EXPECT_EQ(b.acc[0], 0.0) << b.time;
    EXPECT_EQ(b.vel[0], recoil) << b.time;
  }
  EXPECT_GE(free, 20);
  EXPECT_EQ(count(r.log, "  NO. OF FATAL ERRORS =     0"), 1);
}

TEST_F(WinchLaunch, AFrameHeldLevelToItsTracksEndFallsFreeOffThePin) {
  // The acceptance frame with its centre of gravity 0.5 above its tracks
  // (dense lower legs 29045, the rest 785: the same mass), a restraint
  // moment of 9.35E+06 that holds it level until its centre of gravity is
  // 9.35E+06 / (m g) = 9.91 past the pin, and a start with it 6 past: it
  // tips with 0.09 of track left and slides off pin 1 at once, still above
  // the water, and from that pass on it falls free.
  std::vector<Edit> edits = {{"NODE,220,", "NODE,220,0.0,0.0,3.0"},
                             {"MATE,1,", "MATE,1,29045.0,0.0\nMATE,3,785.0,0.0"},
                             {"POS1,", "POS1,16.0,0.0,0.0,0.0,0.0,0.0"}};
  const int ends[10][2] = {{5, 6}, {7, 8}, {1, 3}, {3, 7}, {7, 5}, {5, 1}, {2, 4}, {4, 8}, {8, 6}, {6, 2}};
  for (int e = 3; e <= 12; ++e) {
    const std::string head = "STRE,TUBE," + std::to_string(e) + ",";
    edits.push_back({head, head + std::to_string(ends[e - 3][0]) + "," + std::to_string(ends[e - 3][1]) + ",,3,1"});
  }
  const JobRun r = run(job("jacket_launch", edits, {"TRACE,INTEG,1", "RELF,1000.0,9.35E+06"}));
  const auto listed = summary(r.log);
  const std::vector<std::string> want = with_tipping({"SEPARATION: JACKET SLIDES/LIFTS OFF ROCKER"});
  ASSERT_EQ(listed.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(listed[k].text, want[k]) << k;
  EXPECT_EQ(count(r.log, " **** JACKET HAS SEPARATED FROM THE BARGE BY SLIDING OFF ROCKER PIN  1 ****"), 1);
  const double ts = listed.back().time;
  int free = 0;
  // The predictor of the separation's step is traced at its start ts, its
  // corrector (and the corrector before it) at the step's end.
  for (int nback = 0; nback <= 1; ++nback)
    for (const tw::test::Motion& m : tw::test::motion(r.trace, 1, nback)) {
      if (m.time < ts + (nback == 0 ? 1e-9 : -1e-9) || m.time > ts + 0.25) continue;
      ++free;
      EXPECT_EQ(m.acc[0], 0.0) << m.time;
      EXPECT_EQ(m.acc[1], 0.0) << m.time;
      EXPECT_NEAR(m.acc[2], -kGrav, 1e-12) << m.time;
    }
  EXPECT_GE(free, 10);
}

// The acceptance job run on after the separation, with these cards added.
Lines afloat(const Lines& cards, int steps) {
  return job("jacket_launch", {{"TIME,", "TIME," + std::to_string(steps) + ",0,0.05"}}, cards);
}

double separation_time(const Lines& log) {
  for (const Listed& l : summary(log))
    if (l.text == "SEPARATION: JACKET SLIDES/LIFTS OFF ROCKER") return l.time;
  ADD_FAILURE() << "no separation";
  return 1e30;
}

const double kRhow = double(1025.64f);
const double kFullBuoyancy = kRhow * kGrav * kPi / 4.0 * 160.0;  // every tube under water

TEST_F(WinchLaunch, AfloatTheJacketHeavesAboutItsArchimedesCondition) {
  const JobRun r = run(afloat({"TRACE,INTEG,1", "TRACE,SUMFAM,2,1", "DRG1,0.0", "AMS1,0.0", "PREV,20"}, 640));
  const double ts = separation_time(r.log), weight = frame_mass(7850.0) * kGrav;
  // One buoyancy row per pass (predictor, corrector), one motion row after each.
  const auto buoyancy = rows(r.trace, " HSTF  ");
  const auto after = tw::test::motion(r.trace, 1, 0);
  ASSERT_EQ(buoyancy.size(), 1280u);
  ASSERT_EQ(after.size(), 640u);
  // The upward zeros of the heave velocity at the ends of the steps.
  std::vector<std::size_t> ups;
  for (std::size_t i = 1; i < after.size(); ++i)
    if (after[i - 1].time > ts + kStep && after[i - 1].vel[2] < 0.0 && after[i].vel[2] >= 0.0) ups.push_back(i);
  ASSERT_GE(ups.size(), 3u);
  // The passes of the steps after the first zero up to the last.
  double sum = 0.0, most = 0.0;
  int passes = 0;
  for (std::size_t k = 2 * (ups.front() + 1); k < 2 * (ups.back() + 1); ++k, ++passes) sum += buoyancy[k][2];
  EXPECT_NEAR(sum / passes, weight, 0.01 * weight);
  // It plunges wholly under water on its way, where B is the whole frame's.
  for (const auto& b : buoyancy) most = std::max(most, b[2]);
  EXPECT_NEAR(most, kFullBuoyancy, 1e-4 * kFullBuoyancy);  // the trace prints five digits
}

TEST_F(WinchLaunch, AfloatTheBuoyancyIsTheSumOfTheTubesInTheDiagnosticsPages) {
  // The pages of the wholly wet tubes (state 8), in a run that ends during
  // the first plunge: at every time whose passes have all twelve tubes
  // under water, the pages' HSTG Fz add up to the two passes' HSTF Fz.
  const JobRun r = run(afloat({"TRACE,INTEG,1", "TRACE,SUMFAM,2,1", "TRACE,DUMP,1,4,8", "DRG1,0.0", "AMS1,0.0", "PREV,20"}, 230));
  const auto buoyancy = rows(r.trace, " HSTF  ");
  ASSERT_EQ(buoyancy.size(), 460u);
  std::map<long, std::pair<int, double>> pages;  // by step: pages, their HSTG Fz
  const std::string head = " DETAILED DIAGNOSTICS OF EACH ELEMENT ON STRUCTURE  1 AT TIME=";
  for (std::size_t i = 0; i < r.log.size(); ++i) {
    if (r.log[i].rfind(head, 0) != 0) continue;
    const long step = std::lround(std::stod(r.log[i].substr(head.size(), 10)) / kStep);
    const std::size_t g = tw::test::find_line(r.log, " G L O B A L", i);
    ASSERT_NE(g, std::string::npos);
    const std::vector<double> fz = tw::test::numbers(r.log[g + 3], 0);  // row 3, six of ADDG, then HSTG
    ASSERT_EQ(fz.size(), 12u);
    pages[step].first += 1;
    pages[step].second += fz[7];
  }
  int whole = 0;
  for (const auto& [step, p] : pages) {
    if (p.first != 24) continue;
    ++whole;
    const auto n = static_cast<std::size_t>(step);
    const double both = buoyancy[2 * n][2] + buoyancy[2 * n + 1][2];
    EXPECT_NEAR(p.second, both, 1e-3 * both) << step;  // the pages print four digits
    EXPECT_NEAR(both, 2.0 * kFullBuoyancy, 2e-4 * kFullBuoyancy) << step;
  }
  EXPECT_GE(whole, 10);
}

TEST_F(WinchLaunch, AfloatTheDragOpposesTheJacketsMotionAndItsHeaveDiesAway) {
  // The deck-11 factors as they stand: drag and added mass on every tube.
  const JobRun r = run(afloat({"TRACE,INTEG,1", "TRACE,SUMFAM,2,1", "PREV,20"}, 700));
  const double ts = separation_time(r.log);
  const auto drag = rows(r.trace, " DRGF  ");
  ASSERT_EQ(drag.size(), 1400u);
  // The state each pass saw: a predictor the last corrector's, a corrector
  // the predictor's.
  const auto predicted = tw::test::motion(r.trace, 1, 1), corrected = tw::test::motion(r.trace, 1, 0);
  ASSERT_EQ(predicted.size(), 700u);
  ASSERT_EQ(corrected.size(), 700u);
  int dragged = 0;
  for (std::size_t k = 2; k < drag.size(); ++k) {
    const tw::test::Motion& seen = k % 2 == 0 ? corrected[k / 2 - 1] : predicted[k / 2];
    if (seen.time < ts) continue;
    double power = 0.0, size = 0.0;
    for (int i = 0; i < 6; ++i) {
      power += drag[k][static_cast<std::size_t>(i)] * seen.vel[static_cast<std::size_t>(i)];
      size += std::fabs(drag[k][static_cast<std::size_t>(i)] * seen.vel[static_cast<std::size_t>(i)]);
    }
    if (size > 0.0) ++dragged;
    EXPECT_LE(power, 1e-12 * size) << seen.time;
  }
  EXPECT_GT(dragged, 900);
  // Each crest of the heave lower than the one before, each trough higher.
  std::vector<double> crests, troughs;
  for (std::size_t i = 1; i + 1 < corrected.size(); ++i) {
    if (corrected[i].time < ts) continue;
    const double z0 = corrected[i - 1].pos[2], z = corrected[i].pos[2], z1 = corrected[i + 1].pos[2];
    if (z > z0 && z >= z1) crests.push_back(z);
    if (z < z0 && z <= z1) troughs.push_back(z);
  }
  ASSERT_GE(crests.size(), 5u);
  ASSERT_GE(troughs.size(), 5u);
  for (std::size_t k = 1; k < crests.size(); ++k) EXPECT_LT(crests[k], crests[k - 1]) << k;
  for (std::size_t k = 1; k < troughs.size(); ++k) EXPECT_GT(troughs[k], troughs[k - 1]) << k;
}

TEST_F(WinchLaunch, AStalledJacketStopsTheRun) {
  // Started moving backwards at the stall velocity: the run ends in the
  // first pass, before any integration and without the end-of-run tables.
  const JobRun r = run(job("jacket_on_barge", {{"VEL1,", "VEL1,-0.01,0.0,0.0,0.0,0.0,0.0"}, {"WNCH,", "WNCH,1.0E+05,0.5"}}, {"TRACE,INTEG,1"}),
                       false);
  EXPECT_EQ(count(r.log,
                  " **** JACKET HAS STOPPED / JACKET IS MOVING BACKWARDS / WINCH FORCE IS TOO SMALL TO OVERCOME "
                  "FRICTION - PROGRAM HALTED ****"),
            1);
  EXPECT_EQ(count(r.log, "  NO. OF FATAL ERRORS =     1"), 1);
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED WITH ERRORS ***");
  EXPECT_TRUE(tw::test::motion(r.trace, 1, 1).empty());
  const auto listed = summary(r.log);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].record, 1);
}

}  // namespace
