// The winch and the skid friction FRKSHN: the predictor's decisions of the
// winch state with their events, then the terms it adds to the equations of
// the jacket (rows 1-6) and the first barge (rows 7-12).
//
// The jacket weighs 1000 on level tracks (REACTF Fz), so static friction
// holds 150 and dynamic friction 100; the winch pulls 500 up to 0.5.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/eqmcom.h"
#include "common/eqmwrk.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/prtcom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/timcom.h"
#include "decks/options.h"
#include "framework/text.h"
#include "launch/contact.h"
#include "launch_fixture.h"

namespace {

constexpr double kWinch = 500.0, kSpeed = 0.5, kMuD = 0.1, kMuS = 0.15, kNormal = 1000.0;

class WinchFriction : public tw::test::LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    auto& lg = LGECOM;
    TIMCOM.NCNPT = 1;
    lg.WNCHF = kWinch;
    lg.WNCHV = kSpeed;
    lg.FRDYN = kMuD;
    lg.FRSTA = kMuS;
    lg.RPST(1, 1) = 2.0;
    lg.RPST(1, 2) = 3.0;
    lg.NWINCH = 1;
    TIMCOM.REACTF(3, 1) = kNormal;
    for (int k = 1; k <= 6; ++k) STPCOM.NR(k) = 1;
    STPCOM.NR(1) = 0;
    // Equations whose entries are all different.
    for (int c = 1; c <= 18; ++c)
      for (int r = 1; r <= 18; ++r) EQMCOM.STRLHS(r, c) = r + 0.01 * c;
    for (int r = 1; r <= 18; ++r) SOLCOM.TOTF(r) = 10.0 * r;
    SOLCOM.TOTF(1) = 0.0;  // no load along the track
    for (int c = 1; c <= 6; ++c)
      for (int r = 1; r <= 6; ++r) STFWRK.RKMASS(r, c) = 100.0 * r + c;
    for (int r = 1; r <= 6; ++r) STFWRK.RKLOAD(r) = 7.0 * r;
    save();
  }

  // The equations as they were before the call.
  double lhs0[18 * 18] = {}, totf0[18] = {}, rkm0[36] = {}, rkl0[6] = {};
  void save() {
    for (int i = 0; i < 18 * 18; ++i) lhs0[i] = EQMCOM.STRLHS.data()[i];
    for (int i = 0; i < 18; ++i) totf0[i] = SOLCOM.TOTF(i + 1);
    for (int i = 0; i < 36; ++i) rkm0[i] = STFWRK.RKMASS.data()[i];
    for (int i = 0; i < 6; ++i) rkl0[i] = STFWRK.RKLOAD(i + 1);
  }
  double a0(int r, int c) const { return lhs0[(r - 1) + 18 * (c - 1)]; }
  double f0(int r) const { return totf0[r - 1]; }

  static std::string event() {
    return TIMCOM.NEVENT == 0 ? std::string() : std::string(tw::trimmed(TIMCOM.EVTTXT(TIMCOM.NEVENT)));
  }
  bool unchanged() const {
    for (int i = 0; i < 18 * 18; ++i)
      if (EQMCOM.STRLHS.data()[i] != lhs0[i]) return false;
    for (int i = 0; i < 18; ++i)
      if (SOLCOM.TOTF(i + 1) != totf0[i]) return false;
    return true;
  }
};

struct Decision {
  const char* name;
  std::function<void()> set;
  int nwinch;         ///< the winch state after the predictor
  int nr1;            ///< the relative surge held (1) or free
  const char* event;  ///< the start of the event text, "" for none
  double winch;       ///< the winch force added to the jacket's surge load
};

auto& lg = LGECOM;
auto& rvel = LSTCOM.RVEL;

const Decision kDecisions[] = {
    {"at rest, static friction holds", [] { lg.WNCHF = 140.0; }, -2, 1, "", 0.0},
    {"at rest, the winch overcomes static friction", [] { lg.NWINCH = -2; }, 1, 0,
     "JACKET OVERCAME STATIC FRICTION AND STARTED MOVING FORWARD", kWinch},
    {"at rest with pitch free the winch does not count", [] { STPCOM.NR(5) = 0; }, -2, 1, "", 0.0},
    {"at rest, the loads alone overcome it",
     [] {
       STPCOM.NR(5) = 0;
       SOLCOM.TOTF(1) = 150.0;
     },
     0, 0, "JACKET OVERCAME STATIC FRICTION", 0.0},
    {"moving, pitching on the barge: the winch lets go",
     [] {
       rvel(1) = 0.2;
       STPCOM.NR(5) = 0;
     },
     0, 0, "JACKET ROLLED/PITCHED RELATIVE TO BARGE DECK , WINCH FORCE RELEASED", 0.0},
    {"moving, rolling on a pin: released without a word",
     [] {
       rvel(1) = 0.2;
       STPCOM.NR(4) = 0;
       lg.NRPINO = 1;
     },
     0, 0, "", 0.0},
    {"moving, pitching without a winch: no event",
     [] {
       rvel(1) = 0.2;
       STPCOM.NR(5) = 0;
       lg.WNCHF = 0.0;
     },
     0, 0, "", 0.0},
    {"below the winch velocity, pulling on", [] { rvel(1) = 0.2; }, 1, 0, "", kWinch},
    {"below the winch velocity, the winch reapplied",
     [] {
       rvel(1) = 0.2;
       lg.NWINCH = 0;
     },
     1, 0, "FULL WINCH FORCE REAPPLIED", kWinch},
    {"below the winch velocity without a winch force: silently on",
     [] {
       rvel(1) = 0.2;
       lg.NWINCH = -1;
       lg.WNCHF = 0.0;
     },
     1, 0, "", 0.0},
    {"faster than the winch", [] { rvel(1) = 0.6; }, 0, 0, "JACKET SLIDES UNDER ITS OWN WEIGHT WINCH FORCE RELEASED",
     0.0},
    {"faster than the winch, already released",
     [] {
       rvel(1) = 0.6;
       lg.NWINCH = 0;
     },
     0, 0, "", 0.0},
    {"at the winch velocity, loads above dynamic friction",
     [] {
       rvel(1) = kSpeed;
       lg.NWINCH = -1;
       SOLCOM.TOTF(1) = 100.5;
     },
     0, 0, "JACKET SLIDES UNDER ITS OWN WEIGHT", 0.0},
    {"at the winch velocity, loads at dynamic friction: the line holds",
     [] {
       rvel(1) = kSpeed;
       SOLCOM.TOTF(1) = 100.0;
     },
     -1, 1, "JACKET REACHED MAXIMUM WINCH VELOCITY", 0.0},
    {"at the winch velocity, already held", [] {
       rvel(1) = kSpeed;
       lg.NWINCH = -1;
     },
     -1, 1, "", 0.0},
    {"at the winch velocity, the line force above the winch's",
     [] {
       rvel(1) = kSpeed;
       lg.NWINCH = -1;
       TIMCOM.REACTF(1, 2) = -500.5;
     },
     1, 0, "FULL WINCH FORCE REAPPLIED", kWinch},
    {"at the winch velocity, the line force at the winch's",
     [] {
       rvel(1) = kSpeed;
       TIMCOM.REACTF(1, 2) = -kWinch;
     },
     -1, 1, "JACKET REACHED MAXIMUM WINCH VELOCITY", 0.0},
};

TEST_F(WinchFriction, PredictorDecisions) {
  for (const Decision& d : kDecisions) {
    SetUp();
    d.set();
    const double totf1 = SOLCOM.TOTF(1);
    save();
    FRKSHN();
    EXPECT_EQ(lg.NWINCH, d.nwinch) << d.name;
    EXPECT_EQ(STPCOM.NR(1), d.nr1) << d.name;
    EXPECT_EQ(event().rfind(d.event, 0), 0u) << d.name << ": " << event();
    EXPECT_EQ(TIMCOM.NEVENT, *d.event == 0 ? 0 : 1) << d.name;
    if (d.nwinch == -2) {
      EXPECT_TRUE(unchanged()) << d.name;
      continue;
    }
    // The jacket's surge: its load, the winch, mu times its heave load.
    EXPECT_DOUBLE_EQ(SOLCOM.TOTF(1), totf1 + d.winch + kMuD * f0(3)) << d.name;
    EXPECT_DOUBLE_EQ(SOLCOM.TOTF(7), f0(7) - d.winch + kMuD * f0(9)) << d.name;
    EXPECT_DOUBLE_EQ(SOLCOM.TOTF(5), f0(5) + d.winch * 2.0) << d.name;
    EXPECT_DOUBLE_EQ(SOLCOM.TOTF(11), f0(11) - d.winch * 2.0) << d.name;
  }
}

TEST_F(WinchFriction, FrictionRowsAndTheCorrector) {
  rvel(1) = 0.2;
  FRKSHN();
  for (int c = 1; c <= 12; ++c) {
    EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(1, c), a0(1, c) + kMuD * a0(3, c)) << c;
    EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(7, c), a0(7, c) + kMuD * a0(9, c)) << c;
    EXPECT_EQ(EQMCOM.STRLHS(5, c), a0(5, c)) << c;   // full contact: no moment about the pin
    EXPECT_EQ(EQMCOM.STRLHS(6, c), a0(6, c)) << c;   // yaw held
  }
  for (int c = 13; c <= 18; ++c) EXPECT_EQ(EQMCOM.STRLHS(1, c), a0(1, c)) << c;
  EXPECT_EQ(TIMCOM.NEVENT, 0);

  // The corrector decides nothing and adds the same terms to its own equations.
  SetUp();
  LSTCOM.NBACK = 1;
  rvel(1) = 0.6;  // would release the winch in a predictor
  FRKSHN();
  EXPECT_EQ(lg.NWINCH, 1);
  EXPECT_DOUBLE_EQ(SOLCOM.TOTF(1), kWinch + kMuD * f0(3));
  EXPECT_EQ(TIMCOM.NEVENT, 0);

  // A jacket that static friction holds gets nothing in the corrector, and
  // neither does anything under EQON or after separation.
  for (int k = 0; k < 3; ++k) {
    SetUp();
    if (k == 0) {
      LSTCOM.NBACK = 1;
      lg.NWINCH = -2;
    }
    if (k == 1) optflg(OPT_EQON) = 1;
    if (k == 2) TIMCOM.NCNPT = 0;
    EQMWRK.RKCPL(13, 1) = 9.0;
    FRKSHN();
    EXPECT_TRUE(unchanged()) << k;
    EXPECT_EQ(EQMWRK.RKCPL(13, 1), 9.0) << k;
  }
}

TEST_F(WinchFriction, LineContactMomentsAndTheRocker) {
  // On pin 2 in line contact with the rocker turning by itself: the
  // friction at the track, h = 3 above the pin, pitches the jacket; the
  // rocker's row takes the barge's share, and the rocker's own friction
  // goes to its surge row.
  rvel(1) = 0.2;
  STPCOM.NR(5) = 0;
  lg.NRPIN = 2;
  ROKCOM.LINCON = 1;
  ROKCOM.NROKIN = 2;
  EQMWRK.RKCPL(5, 5) = 4.0;
  EQMWRK.RPRHS = 4.0;
  FRKSHN();
  const double hmu = 3.0 * kMuD;
  for (int c = 1; c <= 12; ++c) {
    EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(5, c), a0(5, c) + hmu * a0(3, c)) << c;
    EXPECT_EQ(EQMCOM.STRLHS(11, c), a0(11, c)) << c;
    EXPECT_DOUBLE_EQ(EQMWRK.RKCPL(13, c), -hmu * EQMCOM.STRLHS(3, c)) << c;
  }
  EXPECT_EQ(EQMWRK.RKCPL(5, 5), 0.0);  // the coupling starts empty
  EXPECT_DOUBLE_EQ(EQMWRK.RPRHS, -hmu * f0(3));
  EXPECT_DOUBLE_EQ(SOLCOM.TOTF(5), f0(5) + hmu * f0(3));
  for (int c = 1; c <= 6; ++c)
    EXPECT_DOUBLE_EQ(STFWRK.RKMASS(1, c), rkm0[6 * (c - 1)] + kMuD * rkm0[6 * (c - 1) + 2]) << c;
  EXPECT_DOUBLE_EQ(STFWRK.RKLOAD(1), rkl0[0] + kMuD * rkl0[2]);

  // A rocker that does not turn by itself: the barge's pitch row too, no rocker row.
  SetUp();
  rvel(1) = 0.2;
  lg.NRPIN = 2;
  ROKCOM.LINCON = 1;
  ROKCOM.NROKIN = 1;
  FRKSHN();
  EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(11, 4), a0(11, 4) + hmu * a0(9, 4));
  EXPECT_DOUBLE_EQ(SOLCOM.TOTF(11), f0(11) - kWinch * 2.0 + hmu * f0(9));
  EXPECT_EQ(EQMWRK.RKCPL(13, 3), 0.0);
  EXPECT_DOUBLE_EQ(STFWRK.RKLOAD(1), rkl0[0] + kMuD * rkl0[2]);
}

TEST_F(WinchFriction, RockerArmsAndTheDebugSwitch) {
  // Two rocker arms (MROC): the coefficients are the weighted sums, and
  // with yaw free the dynamic friction of the arms off the track line turns
  // the jacket and the barge.  Arm 1 at y = 3 with weight 2, arm 2 at
  // y = -1 with weight 5, pin 1 at y = 0.
  optflg(OPT_MROC) = 1;
  for (int i = 1; i <= 3; ++i) lg.JTDC(i, i) = 1.0;
  PRTCOM.RAPOS(2, 1) = 3.0;
  PRTCOM.RAPOS(2, 2) = -1.0;
  lg.RAWGT(1) = 2.0;
  lg.RAWGT(2) = 5.0;
  lg.RAMUD(1) = 0.1;
  lg.RAMUD(2) = 0.2;
  lg.RAMUS(1) = 0.3;
  lg.RAMUS(2) = 0.4;
  STPCOM.NR(6) = 0;
  rvel(1) = 0.2;
  FRKSHN();
  const double mud = 2.0 * 0.1 + 5.0 * 0.2, arm = 3.0 * 2.0 * 0.1 - 1.0 * 5.0 * 0.2;
  EXPECT_DOUBLE_EQ(lg.FRDYN, mud);
  EXPECT_DOUBLE_EQ(lg.FRSTA, 2.0 * 0.3 + 5.0 * 0.4);
  EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(6, 2), a0(6, 2) - arm * a0(3, 2));
  EXPECT_DOUBLE_EQ(EQMCOM.STRLHS(12, 8), a0(12, 8) - arm * a0(9, 8));
  EXPECT_DOUBLE_EQ(SOLCOM.TOTF(6), f0(6) - arm * f0(3));
  EXPECT_DOUBLE_EQ(SOLCOM.TOTF(12), f0(12) - arm * f0(9));
  EXPECT_DOUBLE_EQ(SOLCOM.TOTF(1), kWinch + mud * f0(3));

  // With yaw held the arms add no yaw moment.
  SetUp();
  optflg(OPT_MROC) = 1;
  PRTCOM.RAPOS(2, 1) = 3.0;
  lg.RAWGT(1) = 2.0;
  lg.RAMUD(1) = 0.1;
  rvel(1) = 0.2;
  FRKSHN();
  EXPECT_EQ(SOLCOM.TOTF(6), f0(6));
  EXPECT_EQ(EQMCOM.STRLHS(6, 3), a0(6, 3));

  // D2 takes out every friction term but keeps the winch.
  SetUp();
  trace("FRKSHN  ", {0, 1});
  rvel(1) = 0.2;
  ROKCOM.LINCON = 1;
  ROKCOM.NROKIN = 2;
  FRKSHN();
  EXPECT_EQ(SOLCOM.TOTF(1), kWinch);
  EXPECT_EQ(SOLCOM.TOTF(5), f0(5) + 2.0 * kWinch);
  EXPECT_EQ(EQMCOM.STRLHS(1, 3), a0(1, 3));
  EXPECT_EQ(EQMWRK.RPRHS, 0.0);
  EXPECT_EQ(STFWRK.RKLOAD(1), rkl0[0]);
}

}  // namespace
