// The contact check CTNDOF, one row per transition of the contact states:
// the relative motion, the reactions and the contact words set by hand, one
// check, then the support flags, the pin, the contact words and the event.
//
// The jacket lies on level tracks in rocker-pin axes equal to the global
// axes, the pin at the origin: its track (20 long) reaches 5 past the pin,
// its weight 1000 rests on the barge (REACTF Fz), and the moment of the
// reactions about the track's far end, BTM = My - h Fx - Fz (L - s), is
// -15000 with My = 0.  The tracks are 10 apart, so an edge lifts when the
// roll moment Mx exceeds RESTM + 5000.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stfwrk.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/text.h"
#include "launch/contact.h"
#include "launch/rocker_kinematics.h"
#include "launch_fixture.h"

namespace {

constexpr double kWeight = 1000.0, kTrack = 20.0, kWidth = 10.0;

class ContactCheck : public tw::test::LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    const double inr[6] = {1.0e4, 0.0, 0.0, 1.0e4, 0.0, 1.0e4};
    place(1, kWeight / 9.81, inr);
    place(2, 1.0e6, inr);
    auto& lg = LGECOM;
    lg.IROCKR = 1;
    TIMCOM.NCNPT = 1;
    // Pins: height, width, limit angle; cumulative limits 0.35, 0.55, 0.85.
    const double pins[3][3] = {{1.0, 2.0, 0.35}, {0.8, 1.5, 0.2}, {0.5, 1.0, 0.3}};
    for (int k = 1; k <= 3; ++k)
      for (int i = 1; i <= 3; ++i) lg.RPST(i, k) = pins[k - 1][i - 1];
    for (int i = 1; i <= 3; ++i) {
      lg.JTDC(i, i) = lg.BTDC(i, i) = 1.0;
      LSTCOM.RPADC(i, i) = 1.0;
    }
    lg.RPNPOS(3, 1) = -1.0;
    lg.RPNPOS(1, 2) = 0.25;
    lg.RPNPOS(3, 2) = -0.8;
    lg.TRKLNJ = kTrack;
    lg.TRKWID = kWidth;
    lg.RESTF = 1000.0;
    lg.RESTM = 1.0e5;
    LSTCOM.RPOSN(1) = 5.0;
    lg.JTPOS(1) = 5.0;
    lg.JTPOS(3) = 1.0;
    TIMCOM.REACTF(3, 1) = kWeight;
    for (int k = 1; k <= 6; ++k) STPCOM.NR(k) = 1;
    STNCOM.ISTEP = 7;
    LSTCOM.TIMNOW = 0.35;
  }

  static std::string flags() {
    std::string s;
    for (int k = 1; k <= 6; ++k) s += char('0' + STPCOM.NR(k));
    return s;
  }
  static std::string event() {
    return TIMCOM.NEVENT == 0 ? std::string() : std::string(tw::trimmed(TIMCOM.EVTTXT(TIMCOM.NEVENT)));
  }
};

struct Row {
  const char* name;
  std::function<void()> set;
  const char* nr;     ///< the six support flags after the check
  int nrpin;          ///< the operational pin after the check
  const char* event;  ///< the start of the last event's text, "" for none
  int nfatal = 0, nwarn = 0;
  int ncnpt = 1;
};

auto& lg = LGECOM;
auto& reac = TIMCOM.REACTF;

const char* const kSeparated = "SEPARATION: JACKET SLIDES/LIFTS OFF ROCKER";
const char* const kBack = "JACKET ... BACK ON TO BARGE DECK";

void line_contact_on_pin1() {
  ROKCOM.LINCON = 1;
  lg.NRPIN = 1;
  ROKCOM.ROKROT = 0.1;
  lg.TRKLNJ = 0.0;
  STPCOM.NR(5) = 0;
}

const Row kRows[] = {
    {"resting on the tracks", [] {}, "011111", 0, ""},
    {"pitch below 1e-5: no pin yet", [] { LSTCOM.RPOSN(5) = 0.99e-5; }, "011111", 0, ""},
    {"pin 1 comes into operation", [] { LSTCOM.RPOSN(5) = 2.0e-5; }, "011111", 1, "ROCKER PIN 1    CAME INTO"},
    {"a limit reached selects the next pin",
     [] {
       lg.NRPIN = 1;
       LSTCOM.RPOSN(5) = 0.35;
     },
     "011111", 2, "ROCKER PIN 2    CAME INTO"},
    {"beyond the last limit the pin stays",
     [] {
       lg.NRPIN = 2;
       LSTCOM.RPOSN(5) = 0.9;
     },
     "011111", 2, ""},
    {"all limits 0 keep the pin",
     [] {
       lg.RPST(3, 1) = lg.RPST(3, 2) = lg.RPST(3, 3) = 0.0;
       lg.NRPIN = 2;
       LSTCOM.RPOSN(5) = 0.5;
     },
     "011111", 2, ""},
    {"pitched back onto the deck",
     [] {
       lg.NRPIN = 1;
       LSTCOM.RPOSN(5) = 0.0;
     },
     "000010", 0, kBack, 1},
    {"stall at exactly -0.01", [] { LSTCOM.RVEL(1) = double(-0.01f); }, "111111", 0, "JACKET EITHER STOPPED", 1},
    {"just above the stall", [] { LSTCOM.RVEL(1) = std::nextafter(double(-0.01f), 0.0); }, "011111", 0, ""},
    {"pitching relative to the barge", [] { reac(5, 1) = -2.0e5; }, "011101", 0, "JACKET PITCHES RELATIVE"},
    {"the rocker's reaction counts in the pitch",
     [] {
       reac(5, 1) = -0.6e5;
       STFWRK.RREACT(5) = -0.4e5;
     },
     "011101", 0, "JACKET PITCHES RELATIVE"},
    {"lifting off the pin with full contact stops the run", [] { reac(5, 1) = 1.5e4; }, "011101", 0,
     "JACKET LIFTS FROM THE ROCKER PIN", 1},
    {"line contact with the barge (TRCE on)",
     [] {
       reac(5, 1) = 1.5e4;
       optflg(OPT_TRCE) = 1;
     },
     "011101", 0, "JACKET LIFTS FROM THE ROCKER TRACKS"},
    {"on pin 1 without rocker arms the far end past the pin separates",
     [] {
       lg.NRPIN = 1;
       LSTCOM.RPOSN(5) = 0.1;
       reac(5, 1) = 1.5e4;
     },
     "000010", 1, kSeparated, 0, 0, 0},
    {"on pin 1 with rocker arms: line contact on the rocker",
     [] {
       lg.NRPIN = 1;
       LSTCOM.RPOSN(5) = 0.1;
       reac(5, 1) = 1.5e4;
       ROKCOM.NROKIN = 1;
     },
     "011101", 1, "**** WARNING **** JACKET IS ABOUT TO PITCH", 0, 1},
    {"line contact: the track end at the pin plus half the rocker",
     [] {
       line_contact_on_pin1();
       ROKCOM.NROKIN = 2;
       lg.JTPOS(1) = 1.0;
     },
     "000000", 1, kSeparated, 0, 0, 0},
    {"line contact: the track end short of it",
     [] {
       line_contact_on_pin1();
       ROKCOM.NROKIN = 2;
       lg.JTPOS(1) = 0.99;
     },
     "011101", 1, ""},
    {"line contact without rocker arms: the track end at the pin",
     [] {
       line_contact_on_pin1();
       lg.JTPOS(1) = 0.0;
     },
     "000000", 1, kSeparated, 0, 0, 0},
    {"the slide-off limit is reached on the tracks", [] { lg.JTPOS(1) = kTrack; }, "000010", 0, kSeparated, 0, 0,
     0},
    {"one edge lifts: roll about the other", [] { reac(4, 1) = 2.0e5; }, "011011", 0,
     " **** WARNING **** JACKET STARTS ROLLING FROM BARGE TRACK 2", 0, 1},
    {"the other edge lifts", [] { reac(4, 1) = -2.0e5; }, "011011", 0,
     " **** WARNING **** JACKET STARTS ROLLING FROM BARGE TRACK 1", 0, 1},
    {"with rocker arms the roll stays held",
     [] {
       reac(4, 1) = 2.0e5;
       ROKCOM.NROKIN = 1;
     },
     "011111", 0, ""},
    {"both edges lift: separation by lifting",
     [] {
       reac(3, 1) = -1.0e5;
       LSTCOM.RPOSN(1) = kTrack;  // BTM = My, so the pitch test passes
       reac(5, 1) = -1.0;
     },
     "000010", 0, kSeparated, 0, 0, 0},
    {"rolling, the lifted side back on the deck",
     [] {
       lg.IROLL = 1;
       LSTCOM.RPOSN(4) = -1.0e-4;
     },
     "000010", 0, kBack, 1},
    {"rolling the other way, the lifted side back on the deck",
     [] {
       lg.IROLL = 3;
       LSTCOM.RPOSN(4) = 1.0e-4;
     },
     "000010", 0, kBack, 1},
    {"rolling on", [] {
       lg.IROLL = 1;
       LSTCOM.RPOSN(4) = 1.0e-4;
     },
     "011011", 0, ""},
    {"rolling and pulled off the barge",
     [] {
       lg.IROLL = 3;
       LSTCOM.RPOSN(4) = -1.0e-4;
       reac(3, 1) = -1000.0;
       reac(5, 1) = -2.0e4;
     },
     "000010", 0, kSeparated, 0, 0, 0},
    {"yaw released on the rocker", [] { optflg(OPT_YAWR) = 1; }, "011110", 0, ""},
    {"the corrector pass decides nothing", [] { LSTCOM.NBACK = 1; }, "111111", 0, ""},
    {"nothing after separation", [] { TIMCOM.NCNPT = 0; }, "111111", 0, "", 0, 0, 0},
    {"nothing under EQON", [] { optflg(OPT_EQON) = 1; }, "111111", 0, ""},
};

TEST_F(ContactCheck, StateTable) {
  for (const Row& row : kRows) {
    SetUp();
    row.set();
    CTNDOF();
    EXPECT_EQ(flags(), row.nr) << row.name;
    EXPECT_EQ(LGECOM.NRPIN, row.nrpin) << row.name;
    EXPECT_EQ(event().rfind(row.event, 0), 0u) << row.name << ": " << event();
    EXPECT_EQ(TIMCOM.NEVENT, *row.event == 0 ? 0 : 1) << row.name;
    EXPECT_EQ(UNITCOM.NFATAL, row.nfatal) << row.name;
    EXPECT_EQ(WRNCOM.NWARN, row.nwarn) << row.name;
    EXPECT_EQ(TIMCOM.NCNPT, row.ncnpt) << row.name;
    // A separation switches the integration to the centres of gravity.
    EXPECT_EQ(optflg(OPT_CGAS), row.event == kSeparated ? 1 : 0) << row.name;
    if (TIMCOM.NEVENT > 0) {
      EXPECT_EQ(TIMCOM.EVTSTP(1), 7) << row.name;
    }
  }
}

TEST_F(ContactCheck, OneEdgeLiftingMovesTheRollAxis) {
  // The positive-y edge lifts: the jacket rolls about the negative-y edge,
  // side 1, which is half the track width along the pin's y axis (here
  // turned to global -x).
  LSTCOM.RPADC.fill(0.0);
  LSTCOM.RPADC(1, 2) = 1.0;   // pin x = global y
  LSTCOM.RPADC(2, 1) = -1.0;  // pin y = global -x
  LSTCOM.RPADC(3, 3) = 1.0;
  LSTCOM.RPAORG(1) = 3.0;
  lg.JTPOS.fill(0.0);
  reac(4, 1) = -2.0e5;
  CTNDOF();
  EXPECT_EQ(lg.IROLL, 1);
  EXPECT_EQ(LSTCOM.RPAORG(1), 3.0 + 0.5 * kWidth);
  EXPECT_EQ(LSTCOM.RPAORG(2), 0.0);
  EXPECT_EQ(STPCOM.NR(4), 0);
  EXPECT_EQ(TIMCOM.NPGLIN, 0);
}

TEST_F(ContactCheck, LineContactMovesTheTrackOriginToItsEnd) {
  // On pin 1 with a rocker: the jacket pitches with the rocker from here on
  // (event 8); its track origin moves to the track's end, the travel is
  // counted from there and the track length is 0.
  ROKCOM.NROKIN = 1;
  lg.NRPIN = 1;
  LSTCOM.RPOSN(5) = 0.1;
  reac(5, 1) = 1.5e4;
  lg.JTORG(1) = 4.0;
  lg.JTORG(3) = 1.0;
  for (int i = 1; i <= 3; ++i) lg.JTDC(1, i) = 0.0;
  lg.JTDC(1, 1) = std::cos(0.1);
  lg.JTDC(1, 3) = std::sin(0.1);
  STSCOM.STSPOS(1, 1) = 2.0;  // the jacket moved 2 along x; its reference point at the model origin
  TIMCOM.NPGLIN = 9;
  CTNDOF();
  EXPECT_EQ(ROKCOM.LINCON, 1);
  EXPECT_EQ(ROKCOM.NROKIN, 2);
  EXPECT_EQ(lg.NRPINL, 1);
  EXPECT_EQ(lg.TRKLNJ, 0.0);
  EXPECT_EQ(LSTCOM.RPOSN(1), 5.0 - kTrack);
  EXPECT_EQ(STPCOM.NR(5), 0);
  EXPECT_EQ(TIMCOM.NPGLIN, 0);
  EXPECT_NEAR(lg.JTORG(1), 4.0 - kTrack * std::cos(0.1), 1e-12);
  EXPECT_NEAR(lg.JTORG(3), 1.0 - kTrack * std::sin(0.1), 1e-12);
  EXPECT_NEAR(lg.JTPOS(1), lg.JTORG(1) + 2.0, 1e-12);
  EXPECT_NEAR(lg.JTPOS(3), lg.JTORG(3), 1e-12);
  EXPECT_EQ(WRNCOM.NWARN, 1);

  // The next check separates once the track end passes half the rocker's
  // width of the pin line contact began on, whatever pin then carries.
  lg.NRPIN = 2;
  ROKCOM.ROKROT = 0.4;
  lg.RPST(2, 2) = 6.0;
  lg.JTPOS(1) = 1.0;
  CTNDOF();
  EXPECT_EQ(TIMCOM.NCNPT, 0);
}

TEST_F(ContactCheck, ANewPinCarriesTheTravelOver) {
  // Pin 1 to pin 2: the track's speed changes by the height difference
  // times the pitch rate and its position by half the width difference; the
  // rocker-pin origin moves to pin 2.
  lg.NRPIN = 1;
  LSTCOM.RPOSN(5) = 0.4;
  LSTCOM.RVEL(1) = 0.3;
  LSTCOM.RVEL(5) = 0.05;
  CTNDOF();
  EXPECT_EQ(lg.NRPIN, 2);
  EXPECT_EQ(lg.NRPINO, 1);
  EXPECT_DOUBLE_EQ(LSTCOM.RVEL(1), 0.3 + (1.0 - 0.8) * 0.05);
  EXPECT_DOUBLE_EQ(LSTCOM.RPOSN(1), 5.0 - 0.5 * (2.0 - 1.5));
  EXPECT_NEAR(LSTCOM.RPAORG(1), 0.25, 1e-12);
  EXPECT_NEAR(LSTCOM.RPAORG(3), -0.8, 1e-12);
}

// Deck 7 with pin 1 alone (height 1, width 2, 20 degrees): the start-up's
// pin table makes the pin not given, height and width 0, the front edge of
// pin 1's rocker with a limit angle of 90 degrees.  A rocker that turns by
// itself rests at the deck's limit angle (20 / 57.29578), short of pin 1's
// 20 pi/180, so in line contact the jacket stays on pin 1; on the tracks the
// relative pitch has no such bound, and at pin 1's limit the jacket goes on
// over the rocker's edge.
TEST_F(ContactCheck, APinNotGivenIsTheRockersEdgeBeyondTheTrackPitchLimit) {
  const auto one_pin = [] {
    for (int k = 1; k <= 3; ++k)
      for (int i = 1; i <= 4; ++i) lg.RPNPOS(i, k) = 0.0;
    lg.RPNPOS(1, 1) = 1.0;
    lg.RPNPOS(2, 1) = 2.0;
    lg.RPNPOS(3, 1) = 20.0;
    TRVCOM.NRKPIN = 1;
    TRVCOM.ITRVON = 1;
    TRVCOM.RKANGS = 20.0 / double(57.29578f);
    tw::launch::rocker_pin_table();
  };
  one_pin();
  EXPECT_EQ(lg.RPST(3, 1), 20.0 * 0.01745329238474369);
  EXPECT_EQ(lg.RPST(1, 2), 0.0);
  EXPECT_EQ(lg.RPST(2, 2), 0.0);
  EXPECT_EQ(lg.RPST(3, 2), 0.5 * PHYCOM.PI);
  EXPECT_LT(TRVCOM.RKANGS, lg.RPST(3, 1));

  // The rocker at its limit, the track end short of the slide-off limit.
  line_contact_on_pin1();
  ROKCOM.NROKIN = 2;
  ROKCOM.ROKROT = TRVCOM.RKANGS;
  lg.JTPOS(1) = 0.5;
  CTNDOF();
  EXPECT_EQ(lg.NRPIN, 1);
  EXPECT_EQ(TIMCOM.NEVENT, 0);

  SetUp();
  one_pin();
  lg.NRPIN = 1;
  STPCOM.NR(5) = 0;
  LSTCOM.RPOSN(5) = lg.RPST(3, 1);
  CTNDOF();
  EXPECT_EQ(lg.NRPIN, 2);
  EXPECT_EQ(event().rfind("ROCKER PIN 2    CAME INTO OPERATION", 0), 0u) << event();
}

TEST_F(ContactCheck, DebugSwitches) {
  // D4 keeps a stalled run going; D3 forces a separation where line contact
  // would start, D4 a pitch on the barge instead.
  trace("CTNDOF  ", {0, 0, 0, 1});
  LSTCOM.RVEL(1) = -1.0;
  CTNDOF();
  EXPECT_EQ(TIMCOM.NEVENT, 1);
  EXPECT_EQ(UNITCOM.NFATAL, 0);

  SetUp();
  trace("CTNDOF  ", {0, 0, 1, 0});
  reac(5, 1) = 1.5e4;
  CTNDOF();
  EXPECT_EQ(TIMCOM.NCNPT, 0);
  EXPECT_EQ(ROKCOM.LINCON, 0);

  SetUp();
  trace("CTNDOF  ", {0, 0, 0, 1});
  reac(5, 1) = 1.5e4;
  CTNDOF();
  EXPECT_EQ(std::string(tw::trimmed(TIMCOM.EVTTXT(1))), "JACKET PITCHES RELATIVE TO BARGE");
  EXPECT_EQ(STPCOM.NR(5), 0);
  EXPECT_EQ(ROKCOM.LINCON, 0);
  EXPECT_EQ(TIMCOM.NCNPT, 1);
}

}  // namespace
