// The winch, the skid friction and the contact events through whole LAUNCH
// runs of the dry frame on its box barge (the jobs of tests/data/accept):
// a block on an inclined plane and under a winch, the launch from the
// winch's first pull to the free flight after separation, and a stall.
//
// Block on a plane inclined by a (the slope job: a frame of mass m on a
// barge about 10^4 times heavier): it sticks while tan a < mu_s, with the
// normal reaction m g cos a; else it slides with a_rel = g (sin a - mu_d cos a),
// so s = a_rel t^2 / 2 from the step in which static friction gives.  On
// level tracks a winch W pulls the frame and back on the barge (M):
// a_rel = (W - mu_d m g)(1/m + 1/M) until the winch's velocity, at which the
// line then holds the frame.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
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

TEST_F(WinchLaunch, TheJacketIsPulledOffAndFliesFree) {
  // The acceptance job: its events in order in the summary, the winch
  // velocity reached at WNCHV / a after static friction gave, and after the
  // separation a free fall until the tubes reach the water.
  const Lines lines = tw::test::read_lines(fs::path(TW_TEST_DATA) / "accept" / "jacket_launch" / "job.inp");
  const JobRun r = run(lines);
  const double m = frame_mass(7850.0), mb = 3596124.10282659;
  const double a = (1.0e5 - 0.05 * m * kGrav) * (1.0 / m + 1.0 / mb);

  const auto listed = summary(r.log);
  const std::vector<std::string> want = {
      "JACKET OVERCAME STATIC FRICTION AND STARTED MOVING FORWARD",
      "JACKET REACHED MAXIMUM WINCH VELOCITY",
      "JACKET PITCHES RELATIVE TO BARGE",
      "JACKET ROLLED/PITCHED RELATIVE TO BARGE DECK , WINCH FORCE RELEASED",
      "ROCKER PIN 1    CAME INTO OPERATION",
      "JACKET ROLLED/PITCHED RELATIVE TO BARGE DECK , WINCH FORCE RELEASED",
      "SEPARATION: JACKET SLIDES/LIFTS OFF ROCKER",
  };
  ASSERT_EQ(listed.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(listed[k].text, want[k]) << k;
    if (k > 0) {
      EXPECT_GE(listed[k].time, listed[k - 1].time) << k;
    }
    EXPECT_EQ(listed[k].record, static_cast<int>(std::lround(listed[k].time / kStep)) + 1) << k;
  }
  EXPECT_NEAR(listed[1].time - listed[0].time, 0.5 / a, kStep);

  // From the separation's pass on the frame is free and still above the water.
  const double ts = listed.back().time;
  int free = 0;
  // The predictor of the separation's step is traced at its start ts, its
  // corrector (and the corrector before it) at the step's end.
  for (int nback = 0; nback <= 1; ++nback)
    for (const tw::test::Motion& s : tw::test::motion(r.trace, 1, nback)) {
      if (s.time < ts + (nback == 0 ? 1e-9 : -1e-9) || s.time > ts + 0.25) continue;
      ++free;
      EXPECT_EQ(s.acc[0], 0.0) << s.time;
      EXPECT_EQ(s.acc[1], 0.0) << s.time;
      EXPECT_NEAR(s.acc[2], -kGrav, 1e-12) << s.time;
    }
  EXPECT_GE(free, 10);
  EXPECT_EQ(count(r.log, "  NO. OF FATAL ERRORS =     0"), 1);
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
