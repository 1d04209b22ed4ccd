// A jacket that deck 7 puts on its barge, through whole LAUNCH runs (the
// jobs of tests/data/accept/jacket_on_barge and jacket_on_barge_slope): a
// dry four-leg frame on a box barge of prisms, no winch or friction.
//
// Level tracks: the frame rests on the barge, which floats at its draft, so
// the support carries the frame's weight, REACTF(3, 1) = m g, with
// m = 7850 PI t (D - t) 160 as the mass summary has it, and the barge's draft
// is (M + m) / (RHOW L B) (to the 3.0e-8 by which the 7-digit Gauss weights
// of the prisms fall short of 2).
//
// Tracks inclined by a (5 degrees): on a barge about 10^4 times heavier the
// frame slides with the relative acceleration g sin a (the barge's recoil
// and trim change it by parts in 10^4); no horizontal force acts on the
// pair, so m a_jx + M a_bx = 0 at every solution and the momentum
// m v_jx + M v_bx stays 0, to the step's error in the barge's small pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "launch_jobs.h"
#include "trace_rows.h"
#include "support/run_dir.h"

namespace {

using tw::test::JobRun;
using tw::test::Motion;
using tw::test::motion;
using tw::test::rows;
using tw::test::RunDir;

namespace fs = std::filesystem;

const double kPi = double(3.141592f), kGrav = double(9.81f), kRhow = double(1025.64f);
// The frame: 12 tubes D 1, t 0.025, 160 in all.
double frame_mass(double density) { return density * kPi * 0.025 * (1.0 - 0.025) * 160.0; }
constexpr double kBoxArea = 60.0 * 20.0;  // the box barge's waterplane L B

class JacketOnBarge : public ::testing::Test {
 protected:
  RunDir dir{"jacket_on_barge"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  JobRun run(const std::string& job) {
    const std::vector<std::string> lines = tw::test::read_lines(fs::path(TW_TEST_DATA) / "accept" / job / "job.inp");
    JobRun r = tw::test::run_job(dir, lines);
    EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
    return r;
  }
};

TEST_F(JacketOnBarge, RestsOnLevelTracksAndTheBargeFloatsAtItsDraft) {
  const JobRun r = run("jacket_on_barge");
  const double m = frame_mass(7850.0), mb = 3596124.10282659;

  // The support carries the weight, in every pass of the 20 steps.
  const auto reactions = rows(r.trace, " REACTF 1");
  ASSERT_EQ(reactions.size(), 40u);
  for (const auto& f : reactions) EXPECT_NEAR(f[2], m * kGrav, 1e-9 * m * kGrav);

  // No relative motion along or across the tracks.
  const auto racc = rows(r.trace, " RACC  ");
  ASSERT_EQ(racc.size(), 40u);
  for (const auto& a : racc)
    for (double v : a) EXPECT_LT(std::fabs(v), 1e-9);

  // The frame on its tracks: its centre of gravity (model z 11) 5 above the
  // track origin, which sits on the barge track origin (model (10, 0, 6),
  // global (10, 0, 3)); the barge's keel (3 below its centre) at the draft.
  const auto jacket = motion(r.trace, 1), barge = motion(r.trace, 2);
  ASSERT_EQ(barge.size(), 20u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(jacket.front().pos[std::size_t(i)], i == 2 ? 8.0 : 0.0, 1e-5);
  const double draft = (mb + m) / (kRhow * kBoxArea);
  for (const Motion& b : barge) EXPECT_NEAR(3.0 - b.pos[2], draft, 1e-7 * draft) << "t " << b.time;
}

TEST_F(JacketOnBarge, SlidesDownInclinedTracksAndTheBargeRecoils) {
  const JobRun r = run("jacket_on_barge_slope");
  const double m = frame_mass(30.0), mb = 3691936.37642813;
  // The barge tracks as the job's nodes give them: 40 long, falling dz.
  const double dx = 10.0 + 29.8477879237, dz = 9.4862297099 - 6.0;
  const double a_rel = kGrav * dz / std::hypot(dx, dz);

  const auto racc = rows(r.trace, " RACC  ");
  ASSERT_EQ(racc.size(), 80u);
  for (const auto& a : racc) EXPECT_NEAR(a[0], a_rel, 1e-3 * a_rel);

  const auto jacket = motion(r.trace, 1), barge = motion(r.trace, 2);
  ASSERT_EQ(jacket.size(), 40u);
  ASSERT_EQ(barge.size(), 40u);
  for (std::size_t k = 0; k < jacket.size(); ++k) {
    SCOPED_TRACE(jacket[k].time);
    const double pj = m * jacket[k].acc[0], pb = mb * barge[k].acc[0];
    EXPECT_NEAR(pj + pb, 0.0, 1e-12 * std::fabs(pj));
    const double qj = m * jacket[k].vel[0], qb = mb * barge[k].vel[0];
    EXPECT_NEAR(qj + qb, 0.0, 1e-9 * std::fabs(qj));
    EXPECT_LT(barge[k].vel[0], 0.0);  // the barge recoils
  }
  // The travel along the track, s = a t^2 / 2, from the first step to the
  // last: the frame's centre moves s cos a forward (less the barge's recoil).
  const double t0 = jacket.front().time, t1 = jacket.back().time;
  const double ds = 0.5 * a_rel * (t1 * t1 - t0 * t0), cos_a = dx / std::hypot(dx, dz);
  EXPECT_NEAR(jacket.back().pos[0] - jacket.front().pos[0], ds * cos_a, 1e-3 * ds);
}

}  // namespace
