// The reactions of the solved launch equations against their closed forms:
// the split of the barge track's normal load onto its two tracks, the
// support reactions M a - F with the winch line force, the rocker's pin
// reaction and accelerations by its limit state; and the integration of the
// jacket's motion relative to the barge.
#include <gtest/gtest.h>

#include <cmath>

#include "common/eqmcom.h"
#include "common/hydcom.h"
#include "common/intwrk.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "launch/launch.h"
#include "launch_fixture.h"
#include "support/mat3.h"

namespace {

using namespace tw::test;

// The track loads of a normal load FZ (compression negative), a roll moment
// MX and a side force FY at the pin height H, tracks WIDTH apart: the couple
// m = (MX + H FY) / WIDTH adds to the positive-y track and takes from the
// negative-y one while both stay in compression; a track that would pull
// gives its load to the other; rolling puts it all on the edge that stays down.
TEST(TrackLoads, SplitOntoTheTwoTracks) {
  const double w = 100.0, h = 2.0, width = 10.0;
  struct Case {
    const char* what;
    double mx, fy;
    int iroll;
    double neg, pos;
  };
  const Case cases[] = {
      {"symmetric rest", 0.0, 0.0, 0, -w / 2, -w / 2},
      {"side moment", 150.0, 10.0, 0, -w / 2 - 17.0, -w / 2 + 17.0},  // m = (150 + 2 * 10) / 10
      {"side force only", 0.0, -25.0, 0, -w / 2 + 5.0, -w / 2 - 5.0},
      {"positive-y track would pull", 600.0, 0.0, 0, -w, 0.0},
      {"negative-y track would pull", -600.0, 0.0, 0, 0.0, -w},
      {"rolling about the negative-y edge", 150.0, 10.0, 1, -w, 0.0},
      {"rolling about the positive-y edge", 150.0, 10.0, 3, 0.0, -w},
  };
  for (const Case& c : cases) {
    const tw::launch::TrackLoads t = tw::launch::split_track_load(-w, c.mx, c.fy, h, width, c.iroll);
    EXPECT_DOUBLE_EQ(t.negative_y, c.neg) << c.what;
    EXPECT_DOUBLE_EQ(t.positive_y, c.pos) << c.what;
  }
  // Both tracks in tension (a jacket pulling up): nothing on either.
  const tw::launch::TrackLoads up = tw::launch::split_track_load(+w, 0.0, 0.0, h, width, 0);
  EXPECT_EQ(up.negative_y, 0.0);
  EXPECT_EQ(up.positive_y, 0.0);
}

class Reactions : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    STSCOM.NSTRUC = 2;
    TIMCOM.NCNPT = 1;
    LGECOM.NRPIN = 1;
    LGECOM.RPST(1, 1) = 2.0;
    LGECOM.TRKWID = 10.0;
  }
  // The barge's reaction R (force on it) from zero accelerations: M a - F = -F.
  static void barge_reaction(const double r[6]) {
    for (int i = 1; i <= 6; ++i) SOLCOM.TOTF(24 + i) = -r[i - 1];
  }
};

// The jacket's reaction is its mass times its acceleration less its loads;
// at rest on a barge, its weight comes back as the support force; the
// barge's reaction is split onto its tracks, the line force's moment about
// the pin its pitch moment.
TEST_F(Reactions, MassTimesAccelerationLessLoadsAndTheWinchLine) {
  const double w = 5.0e5;
  double a[6] = {0.1, -0.2, 0.05, 0.01, -0.02, 0.03};
  for (int i = 1; i <= 6; ++i) {
    SOLCOM.TOTF(i) = a[i - 1];
    for (int j = 1; j <= 6; ++j) HYDCOM.STRMCP(i, j) = (i == j ? 1.0e4 : 0.0) + 10.0 * i + j;
  }
  const double load[6] = {1.0, 2.0, -w, 3.0, 4.0, 5.0};
  for (int i = 1; i <= 6; ++i) SOLCOM.TOTF(18 + i) = load[i - 1];
  const double rb[6] = {-300.0, 0.0, -w, 0.0, 0.0, 0.0};
  barge_reaction(rb);

  struct Case {
    int nwinch, nr5;
    double line;
  };
  LGECOM.WNCHF = 2.0e3;
  LGECOM.FRDYN = 0.1;
  const Case cases[] = {{1, 1, -2.0e3}, {0, 1, 0.0}, {-1, 1, -300.0 + 0.1 * (-w)}, {-2, 1, -2.0e3}, {-2, 0, 0.0}};
  for (const Case& c : cases) {
    LGECOM.NWINCH = c.nwinch;
    STPCOM.NR(4) = 1;
    STPCOM.NR(5) = c.nr5;
    CREACT();
    SCOPED_TRACE(c.nwinch);
    for (int i = 1; i <= 6; ++i) {
      double ma = 0.0;
      for (int j = 1; j <= 6; ++j) ma += HYDCOM.STRMCP(i, j) * a[j - 1];
      EXPECT_DOUBLE_EQ(TIMCOM.REACTF(i, 1), ma - load[i - 1]);
    }
    EXPECT_DOUBLE_EQ(TIMCOM.REACTF(1, 2), c.line);
    EXPECT_DOUBLE_EQ(TIMCOM.REACTF(2, 2), -w / 2);
    EXPECT_DOUBLE_EQ(TIMCOM.REACTF(3, 2), -w / 2);
    EXPECT_EQ(TIMCOM.REACTF(4, 2), 0.0);
    EXPECT_DOUBLE_EQ(TIMCOM.REACTF(5, 2), c.line * 2.0);
    EXPECT_EQ(TIMCOM.REACTF(6, 2), 0.0);
  }
}

// With a hinge the barge track takes the jacket's reaction reversed and the
// hinge column the hinge variables; the rocker's pin reaction joins the
// barge's; after separation only the hinge reactions remain.
TEST_F(Reactions, HingeRockerAndSeparation) {
  for (int i = 1; i <= 6; ++i) SOLCOM.TOTF(18 + i) = i == 3 ? -1.0e4 : 0.0;  // jacket weight
  // The first hinge's reactions follow the structures' variables.
  for (int i = 1; i <= 6; ++i) EQMCOM.EQMRHS(6 * STSCOM.NSTRUC + i) = 100.0 * i;
  ROKCOM.NROKIN = 1;
  ROKCOM.NCONST = 1;
  for (int i = 1; i <= 6; ++i) STFWRK.RREACT(i) = 7.0;  // replaced by the hinge rule
  CREACT();
  EXPECT_DOUBLE_EQ(TIMCOM.REACTF(3, 1), 1.0e4);
  EXPECT_DOUBLE_EQ(TIMCOM.REACTF(2, 2) + TIMCOM.REACTF(3, 2), -1.0e4);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(TIMCOM.REACTF(i, 3), 100.0 * i);

  ROKCOM.NCONST = 0;
  const double rb[6] = {0.0, 0.0, -4.0e4, 0.0, 0.0, 0.0};
  barge_reaction(rb);
  for (int i = 1; i <= 6; ++i) STFWRK.RREACT(i) = i == 3 ? -1.0e3 : 0.0;
  CREACT();
  EXPECT_DOUBLE_EQ(TIMCOM.REACTF(2, 2), -2.05e4);
  EXPECT_DOUBLE_EQ(TIMCOM.REACTF(3, 2), -2.05e4);

  TIMCOM.NCNPT = 0;
  ROKCOM.NCONST = 1;
  CREACT();
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(TIMCOM.REACTF(i, 1), 0.0);
    EXPECT_EQ(TIMCOM.REACTF(i, 3), 100.0 * i);
  }
}

// ---- CRREAC ----

class RockerReaction : public Reactions {
 protected:
  const double mr = 3.0e4;
  void SetUp() override {
    Reactions::SetUp();
    ROKCOM.NROKIN = 1;
    for (int i = 1; i <= 3; ++i) {
      LSTCOM.RPADC(i, i) = 1.0;
      STFWRK.RKMASC(i, i) = mr;
      STFWRK.RKMASC(i + 3, i + 3) = 1.0e5 * i;
    }
    STFWRK.RKLODC(3) = -mr * PHYCOM.GRAV;
  }
};

// The rocker riding on a barge that heaves up at a and pitches at alpha: its
// pin carries m_r (a + g); in full contact its pitch is the jacket's.
TEST_F(RockerReaction, PinReactionOfARockerRidingOnTheBarge) {
  const double a = 0.3, alpha_b = 0.01, alpha_j = 0.02;
  SOLCOM.TOTF(9) = a;
  SOLCOM.TOTF(11) = alpha_b;
  SOLCOM.TOTF(5) = alpha_j;
  CRREAC();
  EXPECT_DOUBLE_EQ(STFWRK.RREACT(3), mr * (a + PHYCOM.GRAV));
  EXPECT_DOUBLE_EQ(STFWRK.RREACT(5), 2.0e5 * alpha_j);
  ROKCOM.LINCON = 1;
  CRREAC();
  EXPECT_DOUBLE_EQ(STFWRK.RREACT(5), 2.0e5 * alpha_b);
  ROKCOM.NROKIN = 0;
  CRREAC();
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(STFWRK.RREACT(i), 0.0);
}

// A rocker that turns by itself: its angular acceleration relative to the
// barge is its own variable less the barge's pitch; at the lower limit it
// rests (and the corrector keeps no predictor rate), at the upper one it
// moves with the barge's pitch.
TEST_F(RockerReaction, AngularAccelerationByTheLimitState) {
  ROKCOM.NROKIN = 2;
  ROKCOM.LINCON = 1;
  const int m = 6 * 2 + 1;
  EQMCOM.EQMRHS(m) = 0.05;
  SOLCOM.TOTF(11) = 0.01;
  STSCOM.STSVEL(5, 2) = 0.003;
  STSCOM.STSACC(5, 2) = 0.004;
  TRVCOM.RKANGS = 0.3;
  LSTCOM.NBACK = 1;
  struct Case {
    int on, up, lo;
    double rokacc, x6, trvacc;
  };
  const Case cases[] = {{0, 0, 0, 0.05 - 0.01, 0.05, -1.0},
                        {1, 0, 0, 0.05 - 0.01, 0.05, -1.0},
                        {1, 1, 1, 0.0, 0.0, 0.0},
                        {1, 1, 0, 0.004, 0.004, 0.004}};
  for (const Case& c : cases) {
    TRVCOM.ITRVON = c.on;
    TRVCOM.ITRVUP = c.up;
    TRVCOM.ITRVLO = c.lo;
    TRVCOM.TRVACC = -1.0;
    ROKCOM.ROKROT = ROKCOM.ROKVEL = 0.2;
    CRREAC();
    SCOPED_TRACE(::testing::Message() << c.on << c.up << c.lo);
    EXPECT_DOUBLE_EQ(ROKCOM.ROKACC, c.rokacc);
    EXPECT_DOUBLE_EQ(STFWRK.RREACT(5), 2.0e5 * c.x6);
    EXPECT_DOUBLE_EQ(TRVCOM.TRVACC, c.trvacc);
    if (c.up == 1) {
      EXPECT_EQ(ROKCOM.ROKROT, c.lo == 1 ? 0.0 : 0.3);
      EXPECT_EQ(ROKCOM.ROKVEL, c.lo == 1 ? 0.0 : 0.003);
    }
  }
}

// After separation the pin moves with the barge: a + alpha x r + w x (w x r)
// from the barge's centre; the rocker's centre adds its own lever d.
TEST_F(RockerReaction, AccelerationsAfterSeparation) {
  TIMCOM.NCNPT = 0;
  const double w = 0.2, al = 0.05;
  STSCOM.STSVEL(6, 2) = w;           // the barge yaws
  SOLCOM.TOTF(12) = al;              // and its yaw accelerates
  LSTCOM.RPAORG(1) = 10.0;           // the pin 10 ahead of the barge's centre
  ROKCOM.POSNRP(1) = 10.0;
  ROKCOM.POSNRP(3) = -2.0;           // the rocker's centre 2 below the pin
  ROKCOM.VELRP(6) = w;
  ROKCOM.VELRP(5) = 0.1;
  CRREAC();
  // At the pin, r = (10, 0, 0) from the barge's centre: (-w^2 r, alpha r, 0);
  // the rocker's centre, d = (0, 0, -2) from the pin, adds alpha x d and
  // w x (w x d) with the rocker's own angular velocity.
  const Vec3 wv = {0.0, 0.1, w}, d = {0.0, 0.0, -2.0};
  const Vec3 wd = {wv[1] * d[2] - wv[2] * d[1], wv[2] * d[0] - wv[0] * d[2], wv[0] * d[1] - wv[1] * d[0]};
  const Vec3 wwd = {wv[1] * wd[2] - wv[2] * wd[1], wv[2] * wd[0] - wv[0] * wd[2], wv[0] * wd[1] - wv[1] * wd[0]};
  const Vec3 ad = {0.0 * d[2] - al * d[1], al * d[0] - 0.0 * d[2], 0.0};
  EXPECT_NEAR(ROKCOM.ACCRP(1), -w * w * 10.0 + ad[0] + wwd[0], 1e-15);
  EXPECT_NEAR(ROKCOM.ACCRP(2), al * 10.0 + ad[1] + wwd[1], 1e-15);
  EXPECT_NEAR(ROKCOM.ACCRP(3), ad[2] + wwd[2], 1e-15);
  EXPECT_EQ(ROKCOM.ACCRP(6), al);
  EXPECT_DOUBLE_EQ(STFWRK.RREACT(1), mr * (-w * w * 10.0));
  EXPECT_DOUBLE_EQ(STFWRK.RREACT(3), mr * PHYCOM.GRAV);
}

// ---- INTROK ----

// A constant relative acceleration over a predictor and a corrector moves
// by v h + a h^2 / 2 and speeds up by a h; held freedoms do not move; the
// travel velocity never turns negative, nor exceeds the winch velocity
// while the winch pulls.
TEST_F(Reactions, RelativeMotionIntegration) {
  const double h = 0.1;
  LSTCOM.DT(4) = h;
  auto stage = [](int nback) {
    LSTCOM.NBACK = nback;
    INTROK();
  };
  STPCOM.NR(2) = STPCOM.NR(3) = 1;
  for (int k = 1; k <= 6; ++k) {
    LSTCOM.RPOSN(k) = 1.0 + k;
    LSTCOM.RVEL(k) = 0.2 * k;
    LSTCOM.RACC(k) = 0.5;
  }
  stage(1);
  for (int k = 1; k <= 6; ++k) LSTCOM.RACC(k) = 0.5;
  stage(0);
  for (int k = 1; k <= 6; ++k) {
    const double a = (k == 2 || k == 3) ? 0.0 : 0.5;
    EXPECT_NEAR(LSTCOM.RPOSN(k), 1.0 + k + 0.2 * k * h + a * h * h / 2.0, 1e-15) << k;
    EXPECT_NEAR(LSTCOM.RVEL(k), 0.2 * k + a * h, 1e-15) << k;
  }
  // Backwards: stopped.  Faster than the winch while it pulls: the winch's speed.
  LSTCOM.RVEL(1) = -0.05;
  LSTCOM.RACC(1) = 0.0;
  stage(1);
  stage(0);
  EXPECT_EQ(LSTCOM.RVEL(1), 0.0);
  LGECOM.NWINCH = 1;
  LGECOM.WNCHV = 0.3;
  LSTCOM.RVEL(1) = 0.35;
  stage(1);
  stage(0);
  EXPECT_EQ(LSTCOM.RVEL(1), 0.3);
}

}  // namespace
