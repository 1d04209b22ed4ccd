// End to end: a jacket and a barge, each a point mass high above the water
// and not on the rocker (so deck 12 sets CGAS), thrown through the whole
// launch driver; their motion is read back from the integration trace.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "launch_jobs.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double kGrav = double(9.81f);  // METRIC gravity as the run stores it

// Start positions and velocities (x, z) of the jacket and the barge.
struct Throw {
  double x0, z0, u0, w0;
};
const Throw kBodies[2] = {{10.0, 50.0, 2.0, 3.0}, {60.0, 40.0, -1.0, 5.0}};

Lines job(int nstep, bool ldop) {
  Lines j = {"JOB LAUNCH METRIC", "TITLE TWO POINT MASSES IN FREE FLIGHT"};
  if (ldop) j.push_back("OPTIONS LDOP END");
  const Lines model = {
      "TRACE INTEG   1",
      "      NODE         1       0.0       0.0       0.0",
      "      NODE         2      50.0       0.0       0.0",
      "      MATE         1    1000.0",
      "      MATE         2    2000.0",
      "      GEOM PMAS    1   5.0E+07       0.0       0.0   3.0E+08       0.0   3.5E+08",
      "      NSE1 PMAS  101    1              1    1",
      "      NSE2 PMAS  201    2              2    1",
      "      POS1      10.0       0.0      50.0       0.0       0.0       0.0",
      "      VEL1       2.0       0.0       3.0       0.0       0.0       0.0",
      "      POS2      60.0       0.0      40.0       0.0       0.0       0.0",
      "      VEL2      -1.0       0.0       5.0       0.0       0.0       0.0",
      // The load-output state asks for every structure's cards.
      "      POS3       0.0       0.0       0.0       0.0       0.0       0.0",
      "      VEL3       0.0       0.0       0.0       0.0       0.0       0.0",
  };
  j.insert(j.end(), model.begin(), model.end());
  char t[64];
  std::snprintf(t, sizeof t, "      TIME%10d         0       0.1", nstep);
  j.push_back(t);
  return j;
}

// One traced stage of one structure: the time after it and the position row.
struct Stage {
  int is, nback;
  double time, x, z;
};

std::vector<Stage> stages(const Lines& dbg) {
  std::vector<Stage> out;
  for (std::size_t i = 0; i + 1 < dbg.size(); ++i) {
    if (dbg[i].rfind(" MOTION STRUCTURE", 0) != 0) continue;
    Stage s;
    s.is = std::stoi(dbg[i].substr(17, 2));
    s.nback = std::stoi(dbg[i].substr(25, 2));
    s.time = std::stod(dbg[i].substr(32));
    s.x = std::stod(dbg[i + 1].substr(7, 23));
    s.z = std::stod(dbg[i + 1].substr(7 + 46, 23));
    out.push_back(s);
  }
  return out;
}

class TwoBodies : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"two_bodies"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  std::vector<Stage> run(const Lines& j) {
    const tw::test::JobRun r = tw::test::run_job(dir, j);
    EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
    return stages(r.trace);
  }
};

// Under gravity alone x = x0 + u0 t and z = z0 + w0 t - GRAV t^2 / 2; the
// predictor-corrector pair is exact for a constant acceleration, so every
// completed step lies on the parabola to rounding.
TEST_F(TwoBodies, EachBodyFollowsItsParabola) {
  const auto s = run(job(20, false));
  ASSERT_EQ(s.size(), 2u * 2u * 20u);  // two stages of two structures per step
  int checked = 0;
  for (const Stage& st : s) {
    if (st.nback != 0) continue;
    const Throw& b = kBodies[st.is - 1];
    const double t = st.time;
    EXPECT_NEAR(st.x, b.x0 + b.u0 * t, 1e-12 * std::fabs(b.x0 + b.u0 * t)) << "structure " << st.is << " t " << t;
    const double z = b.z0 + b.w0 * t - 0.5 * kGrav * t * t;
    EXPECT_NEAR(st.z, z, 1e-12 * std::fabs(z)) << "structure " << st.is << " t " << t;
    ++checked;
  }
  EXPECT_EQ(checked, 40);
  EXPECT_NEAR(s.back().time, 2.0, 1e-12);
}

// With LDOP the last step is solved but not integrated: its predictor is
// followed by the load-output pass instead.
TEST_F(TwoBodies, LoadOutputIntegratesAllButTheLastStep) {
  const auto s = run(job(5, true));
  ASSERT_EQ(s.size(), 2u * 2u * 4u);
  EXPECT_NEAR(s.back().time, 0.4, 1e-12);
  const Throw& b = kBodies[1];
  EXPECT_NEAR(s.back().z, b.z0 + b.w0 * 0.4 - 0.5 * kGrav * 0.16, 1e-12 * b.z0);
}

// The time history of print nodes on both bodies: each body's node (its
// point mass) gives one row a step on its own structure, the time on the
// step's first row only, on the parabola of its throw at the row's time.
TEST_F(TwoBodies, NodeTimeHistoryOfBothBodies) {
  Lines j = job(3, false);
  j.push_back("      NOD1    1");
  j.push_back("      NOD2    2");
  const tw::test::JobRun r = tw::test::run_job(dir, j);
  const std::size_t at =
      tw::test::find_line(r.log, "* * * * T I M E   H I S T O R Y   O F   S P E C I F I E D   N O D E S * * * *");
  ASSERT_NE(at, std::string::npos);
  int rows = 0;
  double t = 0.0;
  for (std::size_t i = at + 7; i < r.log.size() && rows < 6; i += 2, ++rows) {
    const std::string& l = r.log[i];
    ASSERT_GE(l.size(), 120u) << i;
    const int body = rows % 2;
    if (body == 0) {
      t = std::stod(l.substr(1, 8));
      EXPECT_NEAR(t, 0.1 * (rows / 2), 1e-9);
    } else {
      EXPECT_EQ(l.substr(1, 8), std::string(8, ' '));
    }
    EXPECT_EQ(std::stoi(l.substr(9, 8)), body + 1);
    EXPECT_EQ(std::stoi(l.substr(17, 6)), body + 1);
    const Throw& b = kBodies[body];
    EXPECT_NEAR(std::stod(l.substr(30, 10)), b.x0 + b.u0 * t, 5e-4);
    EXPECT_NEAR(std::stod(l.substr(50, 10)), b.z0 + b.w0 * t - kGrav * t * t / 2.0, 5e-4);
    EXPECT_NEAR(std::stod(l.substr(80, 10)), b.w0 - kGrav * t, 5e-4);
    EXPECT_EQ(r.log[i + 1], " ");
  }
  EXPECT_EQ(rows, 6);
}

}  // namespace
