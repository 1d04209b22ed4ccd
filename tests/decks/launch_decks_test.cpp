// The launch decks 7-10 read from a sorted-card file: the pass-over of the
// decks not read yet, deck 7's track axes and hinge table, deck 8's limits,
// deck 10's time table with CALTTM, and deck 9's motion rows and load cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/lcscom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/prtcom.h"
#include "common/rokcom.h"
#include "common/sizcom.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_kit.h"
#include "decks/launch_decks.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

// Deck codes of the headers of the sorted-card file.
constexpr const char* kTracDeck = "71";
constexpr const char* kElmtDeck = " 8";
constexpr const char* kTrstDeck = " 9";
constexpr const char* kTintDeck = "10";

std::string reals(const std::string& kw, const std::vector<std::string>& v) {
  std::vector<Col> f;
  for (std::size_t k = 0; k < v.size(); ++k) f.push_back({11 + 10 * static_cast<int>(k), 20 + 10 * static_cast<int>(k), v[k]});
  return card(kw, f);
}
std::string pair(const std::string& kw, int a, int b) {
  return card(kw, {{11, 15, std::to_string(a)}, {16, 20, std::to_string(b)}});
}

class LaunchDeckBench : public DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    RUNCOM.IPROG = 1;
  }
  void add_node(int num, double x, double y, double z) {
    const int i = ++SIZCOM.NNODE;
    NODCOM.NODNUM(i) = num;
    NODCOM.NODX(i) = x;
    NODCOM.NODY(i) = y;
    NODCOM.NODZ(i) = z;
  }
  /// Sorts CARDS into the sorted-card file and positions the card unit at the
  /// header whose deck code (columns 5-6) is CODE.  Decks of the other module
  /// have no header, so the position is found in the file itself.
  void load_at(const std::vector<std::string>& cards, const char* code, bool comma = false) {
    load_cards(cards, comma, 1);
    const std::vector<std::string> lines = dir.lines("inp_echo.txt");
    std::size_t at = 0;
    while (at < lines.size() && !(lines[at].size() >= 10 && lines[at].substr(0, 4) == "    " &&
                                   lines[at].substr(4, 2) == code && lines[at].substr(6, 4) == "    "))
      ++at;
    ASSERT_LT(at, lines.size());
    tw::units::rewind(UNITCOM.NCARD);
    std::string line;
    for (std::size_t k = 0; k < at; ++k) tw::units::read_line(UNITCOM.NCARD, line, 0);
  }
  /// The header keyword of the next line of the card unit.
  std::string next_header() {
    std::string line;
    tw::deck::read_card(line);
    return tw::deck::header_keyword(line);
  }
};

// ---- Reading stops at the next header ----

// A card that deck 7 does not know ends its reading: the rest of deck 7 (the
// rest of 7.1, 7.2 and 7.3) is passed over and deck 8 reads its own header.
TEST_F(LaunchDeckBench, DeckSevenLeftEarlyPassesOverItsOtherSubDecks) {
  load_sorted({"    71    TRAC", "      BLT1  201  202", "      CONT", "      JLT1  101  102", " END  JLT2  103  104",
               "    72    RAPR", " END  WNCH    1000.0", "    73    HNGE", " END  FREE", "     8    NONE"});
  RDTRAC();
  EXPECT_EQ(count_printed(" **** ERROR - UNRECOGNISED CARD HEADER CONT ON THE CARD BELOW"), 1);
  EXPECT_EQ(count_printed("           JLT1"), 0);
  EXPECT_EQ(count_printed("LAUNCH CARD"), 0);  // no required-card checks
  EXPECT_EQ(ROKCOM.IHMODE, 0);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(next_header(), "NONE");
}

// ---- Deck 7 ----

class DeckSeven : public LaunchDeckBench {
 protected:
  void SetUp() override {
    LaunchDeckBench::SetUp();
    add_node(101, 35, -5, 2);
    add_node(102, -35, -5, 2);
    add_node(103, 35, 5, 2);
    add_node(104, -35, 5, 2);
    add_node(201, 40, -5, 2);
    add_node(202, -40, -5, 2);
    add_node(203, 40, 5, 2);
    add_node(204, -40, 5, 2);
    STSCOM.NSTRUC = 2;
    STSCOM.STSREF(3, 1) = 2.0;
    STSCOM.STSREF(3, 2) = -2.0;
  }
  std::vector<std::string> tracks() {
    return {pair("BLT1", 201, 202), pair("BLT2", 203, 204), pair("JLT1", 101, 102), pair("JLT2", 103, 104),
            reals("RPN1", {"2.0", "2.0", "10.0", "7.0"}), reals("WNCH", {"1000.0", "0.5"}),
            reals("FRIC", {"0.1", "0.15"})};
  }
};

TEST_F(DeckSeven, TracksGiveLengthsWidthAxesAndOrigins) {
  load_at(tracks(), kTracDeck, false);
  RDTRAC();
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
  EXPECT_EQ(LGECOM.TRKLNB, 80.0);
  EXPECT_EQ(LGECOM.TRKLNJ, 70.0);
  EXPECT_EQ(LGECOM.TRKWID, 10.0);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(LGECOM.BTDC(i, j), i == j ? 1.0 : 0.0) << i << j;
      EXPECT_EQ(LGECOM.JTDC(i, j), i == j ? 1.0 : 0.0) << i << j;
    }
  // Origins: the midpoints of the first nodes less the reference points.
  EXPECT_EQ(LGECOM.JTORG(1), 35.0);
  EXPECT_EQ(LGECOM.JTORG(3), 0.0);
  EXPECT_EQ(LGECOM.BTORG(1), 40.0);
  EXPECT_EQ(LGECOM.BTORG(3), 4.0);
  EXPECT_EQ(LSTCOM.RPBORG(1), 40.0);
  EXPECT_EQ(LGECOM.TRKNUM(4, 2), 104);
  EXPECT_EQ(LGECOM.TRKNOD(4, 2), 4);
  EXPECT_EQ(LGECOM.IROCKR, 1);
  EXPECT_EQ(TIMCOM.NCNPT, 1);
  // The pin: its four values, their copy, the limit angle in radians.
  EXPECT_EQ(LGECOM.RPNPOS(4, 1), 7.0);
  EXPECT_EQ(LSTCOM.RPNCPY(4), 7.0);
  EXPECT_EQ(TRVCOM.NRKPIN, 1);
  EXPECT_EQ(TRVCOM.RKANGS, 10.0 / double(57.29578f));
  EXPECT_EQ(ROKCOM.RPNHWD, 1.0);
  EXPECT_EQ(LGECOM.RESTF, 1000.0);
  EXPECT_EQ(LGECOM.RESTM, 100000.0);
}

TEST_F(DeckSeven, HingeTableAndRockerArmCards) {
  std::vector<std::string> cards = tracks();
  cards.insert(cards.end(), {reals("RP01", {"1", "2", "3", "4", "5"}), reals("MRPB", {"6", "7", "8", "9", "10"}),
                             reals("RD01", {"11", "12", "13", "14", "15"}), reals("RD02", {"16", "17"}),
                             card("LOCK", {}),
                             card("AXIS", {{11, 20, "90.0"}, {21, 25, "201"}, {26, 30, "202"}, {31, 35, "203"},
                                           {36, 40, "204"}}),
                             card("FREE", {})});
  load_at(cards, kTracDeck, false);
  RDTRAC();
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
  EXPECT_EQ(PRTCOM.NRKSEC, 2);
  EXPECT_EQ(LGECOM.RAWGT(2), 6.0);
  EXPECT_EQ(LGECOM.RAMUD(2), 7.0);
  EXPECT_EQ(PRTCOM.RAPOS(3, 2), 10.0);
  EXPECT_EQ(LGECOM.RAMUS(5), 15.0);
  EXPECT_EQ(LGECOM.RAMUS(7), 17.0);
  // LOCK before AXIS sets only the state; FREE after it frees that connection.
  EXPECT_EQ(ROKCOM.NCONST, 1);
  EXPECT_EQ(ROKCOM.IHMODE, 2);
  EXPECT_EQ(ROKCOM.IHTYPE(1), 2);
  EXPECT_EQ(ROKCOM.HNGLIM, 90.0 / double(57.29578f));
  EXPECT_EQ(ROKCOM.ihnode(1, 1, 1), 2);
  EXPECT_EQ(ROKCOM.ihnode(3, 1, 1), 6);  // node 202
  EXPECT_EQ(ROKCOM.ihnode(1, 2, 1), 3);
  EXPECT_EQ(ROKCOM.ihnode(2, 2, 1), 7);  // node 203
  EXPECT_EQ(ROKCOM.ihnode(4, 2, 1), 0);
}

TEST_F(DeckSeven, HingeOnlyLeavesTheJacketSeparated) {
  load_at({card("AXIS", {{11, 20, "30.0"}, {21, 25, "201"}, {26, 30, "202"}, {31, 35, "203"}, {36, 40, "204"}})},
             kTracDeck);
  RDTRAC();
  EXPECT_EQ(TIMCOM.NCNPT, 0);
  EXPECT_EQ(LGECOM.IROCKR, 0);
  EXPECT_EQ(ROKCOM.NCONST, 1);
  EXPECT_EQ(ROKCOM.IHTYPE(1), 3);
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
}

// A track node the model lacks is reported once per reference and read as
// no node (the checks then report the track); nothing reads outside the tables.
TEST_F(DeckSeven, AMissingTrackNodeIsReportedNotFollowed) {
  std::vector<std::string> cards = tracks();
  cards[0] = pair("BLT1", 201, 99999);
  load_at(cards, kTracDeck, false);
  RDTRAC();
  EXPECT_EQ(count_printed("NODE 99999 HAS NOT BEEN SPECIFIED"), 1);
  EXPECT_EQ(LGECOM.TRKNOD(1, 2), 0);
  EXPECT_GE(nerr() + nfatal(), 2);
}

// An unreadable fixed-column field: input data error 5 and the card below it, the card skipped.
TEST_F(DeckSeven, UnreadableFieldSkipsTheCard) {
  std::vector<std::string> cards = tracks();
  cards[5] = card("WNCH", {{11, 20, "1.0.0"}, {21, 30, "0.5"}});
  load_at(cards, kTracDeck, false);
  RDTRAC();
  EXPECT_EQ(count_printed(" **** ERROR - FAILURE IN DECODING BRACKET NUMBER  1 ON THE CARD BELOW - THIS CARD IGNORED"), 1);
  EXPECT_EQ(count_printed(" **** ERROR - LAUNCH CARD WNCH IS MISSING - PROGRAM HALTED"), 1);
}

TEST_F(DeckSeven, CommaFormStoresTheSameValues) {
  load_at({"BLT1,201,202", "BLT2,203,204", "JLT1,101,102", "JLT2,103,104", "RPN1,2.0,2.0,10.0,7.0",
              "WNCH,1000.0,0.5", "FRIC,0.1,0.15", "AXIS,90.0,201,202,203,204"},
             kTracDeck, true);
  RDTRAC();
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
  EXPECT_EQ(LGECOM.TRKWID, 10.0);
  EXPECT_EQ(LGECOM.RPNPOS(4, 1), 7.0);
  EXPECT_EQ(LGECOM.FRSTA, 0.15);
  EXPECT_EQ(ROKCOM.ihnode(2, 2, 1), 7);
}

// ---- Deck 8 ----

TEST_F(LaunchDeckBench, ErrlKeepsValuesOfZeroAndTakesTheAngleInDegrees) {
  load_at({reals("ERRL", {"0.0", "0.3", "15.0"})}, kElmtDeck, false);
  RDELMT();
  EXPECT_EQ(PHYCOM.ERRL(1), double(0.04f));
  EXPECT_EQ(PHYCOM.ERRL(2), 0.3);
  EXPECT_EQ(PHYCOM.ERRL(3), PHYCOM.PI * 15.0 / 180.0);
  EXPECT_EQ(count_printed("      END  ERRL   0.00000   0.30000  15.00000   0.00000   0.00000   0.00000   0.00000"), 1);
}

// ---- Deck 10 ----

TEST_F(LaunchDeckBench, TimeCardsFillTheIntervalTable) {
  load_at({reals("TIME", {"80", "0", "0.1"}), reals("TIME", {"200", "80", "0.025"})}, kTintDeck, false);
  RDTINT();
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
  EXPECT_EQ(count_printed("           TIME        80         0   0.10000   0.00000"), 1);
  EXPECT_EQ(count_printed("      END  TIME       200        80   0.02500   0.00000"), 1);
  EXPECT_EQ(STPCOM.NSTEP, 120);
  EXPECT_EQ(TIMCOM.TSTCNT(1), 80);
  EXPECT_EQ(TIMCOM.TSTCNT(2), 120);
  EXPECT_EQ(TIMCOM.TSTSIZ(2), 0.025);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(LSTCOM.DT(k), 0.025);
  EXPECT_EQ(STPCOM.ITIME, 1);
  EXPECT_EQ(STNCOM.STRSTP, 80.5);
  // 80 steps of 0.1 s, then 40 of 0.025 s.
  int idummy = 0;
  double t = 0.0;
  CALTTM(idummy, t);
  EXPECT_NEAR(t, 9.0, 1e-12);
}

// A blank (or zero) step size takes the last one given, in the table too, so
// that no interval steps with 0.
TEST_F(LaunchDeckBench, BlankStepSizeTakesTheLastGiven) {
  load_at({reals("TIME", {"80", "0", "0.025"}), reals("TIME", {"200", "80", ""})}, kTintDeck, false);
  RDTINT();
  EXPECT_EQ(TIMCOM.TSTSIZ(2), 0.025);
  EXPECT_EQ(LSTCOM.DT(1), 0.025);
  int idummy = 0;
  double t = 0.0;
  CALTTM(idummy, t);
  EXPECT_NEAR(t, 120 * 0.025, 1e-12);
}

// Comma form: a card written in columns (no comma) cannot be split, and a
// value longer than its 16-character field would be read cut off
// (2.50000000000E-02 as 2.50000000000E-0, a hundred times too large).  Both
// are input data error 5 with the card below it, and neither is stored.
TEST_F(LaunchDeckBench, CommaCardsThatCannotBeSplitWholeAreRefused) {
  const std::string bad1 = " **** ERROR - FAILURE IN DECODING BRACKET NUMBER  1 ON THE CARD BELOW - THIS CARD IGNORED";
  const std::string bad3 = " **** ERROR - FAILURE IN DECODING BRACKET NUMBER  3 ON THE CARD BELOW - THIS CARD IGNORED";
  load_at({"TIME,80,0,0.1", "TIME       200        80     0.025", "TIME,300,80,2.50000000000E-02", "STAV,1.0,2.0"},
          kTintDeck, true);
  RDTINT();
  EXPECT_EQ(count_printed(bad1), 1);
  EXPECT_EQ(count_printed(bad3), 1);
  EXPECT_EQ(nfatal(), 2);
  EXPECT_EQ(STPCOM.NSTEP, 80);
  EXPECT_EQ(TIMCOM.TSTCNT(2), 0);
  EXPECT_EQ(LSTCOM.DT(1), 0.1);
  EXPECT_EQ(LSTCOM.STAVEL(2), 2.0);
}

TEST_F(LaunchDeckBench, NoneDeckGivesTheDefaults) {
  auto run_none = [&](bool english) {
    TearDown();
    SetUp();
    if (english) PHYCOM.GRAV = double(32.2f);
    load_at({}, kTintDeck, false);
    RDTINT();
  };
  run_none(false);
  EXPECT_EQ(count_printed("     DECK 10"), 1);
  EXPECT_EQ(STPCOM.NSTEP, 100);
  EXPECT_EQ(TIMCOM.TSTCNT(1), 100);
  EXPECT_EQ(TIMCOM.TSTSIZ(1), double(0.1f));
  EXPECT_EQ(LSTCOM.DT(4), double(0.1f));
  EXPECT_EQ(LSTCOM.TIMNOW, 0.0);
  EXPECT_EQ(LSTCOM.TLIMIT, 1000.0);
  EXPECT_EQ(LSTCOM.INTSCH, 1);
  EXPECT_EQ(LSTCOM.STAVEL(1), double(0.25f));
  EXPECT_EQ(LSTCOM.STAACC(6), double(0.0002f));
  const std::vector<double> vel(LSTCOM.STAVEL.begin(), LSTCOM.STAVEL.end());
  const std::vector<double> acc(LSTCOM.STAACC.begin(), LSTCOM.STAACC.end());
  run_none(true);
  // The same physical limits in feet.
  const double f = double(32.2f) / double(9.81f);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_DOUBLE_EQ(LSTCOM.STAVEL(i), vel[static_cast<std::size_t>(i - 1)] * f);
    EXPECT_DOUBLE_EQ(LSTCOM.STAACC(i), acc[static_cast<std::size_t>(i - 1)] * f);
  }
}

TEST_F(LaunchDeckBench, StationaryLimitsAndTheJacketAtRest) {
  TIMCOM.NCNPT = 1;
  optflg(OPT_EQON) = 1;
  LSTCOM.RPOSN(1) = 5.0e-6;
  load_at({reals("STAV", {"1", "2", "3", "4", "5", "0"}), reals("STAA", {"6"})}, kTintDeck, false);
  RDTINT();
  EXPECT_EQ(LSTCOM.STAVEL(5), 5.0);
  EXPECT_EQ(LSTCOM.STAVEL(6), 0.0);
  EXPECT_EQ(LSTCOM.STAACC(1), 6.0);
  EXPECT_EQ(LSTCOM.STAACC(2), 0.0);
  EXPECT_EQ(STPCOM.ISTILL, 1);
  EXPECT_EQ(STPCOM.NR(6), 1);
  EXPECT_EQ(LSTCOM.INTSCH, 2);
}

// CALTTM walks one interval on per step at most and stops at the tenth,
// keeping its step size for any steps beyond the table.
TEST_F(LaunchDeckBench, TimeReachedThroughTheIntervals) {
  struct Case {
    const char* name;
    std::vector<int> counts;
    std::vector<double> sizes;
    int nstep;
    double t;
  };
  const Case cases[] = {
      {"two intervals", {100, 200}, {0.1, 0.05}, 200, 100 * 0.1 + 100 * 0.05},
      {"no steps", {100}, {0.1}, 0, 0.0},
      {"an empty interval takes one step", {2, 0, 3}, {1.0, 10.0, 100.0}, 4, 1 + 1 + 10 + 100},
      {"beyond the tenth interval", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2.0}, 12, 9 + 3 * 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TIMCOM.TSTCNT.fill(0);
    for (std::size_t k = 0; k < c.counts.size(); ++k) {
      TIMCOM.TSTCNT(static_cast<int>(k) + 1) = c.counts[k];
      TIMCOM.TSTSIZ(static_cast<int>(k) + 1) = c.sizes[k];
    }
    STPCOM.NSTEP = c.nstep;
    LSTCOM.TIMNOW = 2.0;
    int idummy = 0;
    double t = 0.0;
    CALTTM(idummy, t);
    EXPECT_NEAR(t, 2.0 + c.t, 1e-12);
  }
}

// ---- Deck 9 ----

// MSGC09: its banner with the code and number, the text after 16 blanks; 10
// is the one warning.  A number outside 1-13 prints all thirteen.
TEST_F(LaunchDeckBench, Msgc09BannersAndCounts) {
  MSGC09(2, 5, 1, 10);
  const std::vector<std::string> want = {"           *****", "", " **** INPUT DATA ERROR C9.  2/ 5 ****", " ",
                                         "                 NUMBER OF ROCKER CROSS SECTION CARDS EXCEEDED FOR ROCKER  1. "
                                         "MAXIMUM =  10"};
  EXPECT_TRUE(same_lines(printed(), want, "message 5"));
  EXPECT_EQ(nerr(), 1);
  MSGC09(1, 0);
  EXPECT_EQ(count_printed(" **** INPUT DATA ERROR C9.  1/"), 12);
  EXPECT_EQ(count_printed(" **** INPUT DATA WARNING C9.  1/10 ****"), 1);
  EXPECT_EQ(nerr(), 13);
  EXPECT_EQ(nwarn(), 1);
}

TEST_F(LaunchDeckBench, PitchGivesTheStructureAxes) {
  load_at({reals("POS1", {"1.0", "2.0", "3.0", "0.0", "5.0", "0.0"})}, kTrstDeck, false);
  RDLTRS();
  const double a = 5.0 / double(57.29578f);
  EXPECT_EQ(STSCOM.STSPOS(5, 1), a);
  EXPECT_EQ(STSCOM.STSPOS(3, 1), 3.0);
  // Ry(a): local x = (cos a, 0, -sin a), local z = (sin a, 0, cos a).
  EXPECT_NEAR(LSTCOM.STRAX1(1, 1), std::cos(a), 1e-15);
  EXPECT_NEAR(LSTCOM.STRAX1(3, 1), -std::sin(a), 1e-15);
  EXPECT_NEAR(LSTCOM.STRAX2(2, 1), 1.0, 1e-15);
  EXPECT_NEAR(LSTCOM.STRAX3(1, 1), std::sin(a), 1e-15);
  EXPECT_NEAR(LSTCOM.STRAX3(3, 1), std::cos(a), 1e-15);
  EXPECT_EQ(LSTCOM.STRAX1(1, 2), 1.0);
  EXPECT_EQ(count_printed("** NOTE! ROCKER MASS IS NOT DEFINED."), 1);
}

// Load case L stores the per-case cards of block L and the shared cards of all blocks.
TEST_F(LaunchDeckBench, LoadCasePassesStoreTheirOwnBlock) {
  std::vector<std::string> cards;
  for (int b = 1; b <= 4; ++b) {
    if (b > 1) cards.push_back(card("NXLC", {}));
    cards.push_back(reals("POS1", {std::to_string(b) + ".0"}));
    cards.push_back(reals("VEL1", {std::to_string(10 * b) + ".0"}));
    for (const char* k : {"POS2", "VEL2", "POS3", "VEL3"}) cards.push_back(card(k, {}));
  }
  cards.push_back(reals("ACC2", {"7.0"}));
  for (int lcase : {1, 2}) {
    SCOPED_TRACE(lcase);
    TearDown();
    SetUp();
    optflg(OPT_LDOP) = 1;
    LCSCOM.ILCASE = lcase;
    LCSCOM.NLCASE = lcase == 1 ? 0 : 4;
    load_at(cards, kTrstDeck, false);
    RDLTRS();
    EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
    EXPECT_EQ(LCSCOM.NLCASE, 4);
    EXPECT_EQ(STSCOM.STSPOS(1, 1), double(lcase));
    EXPECT_EQ(STSCOM.STSVEL(1, 1), 10.0 * lcase);
    EXPECT_EQ(STSCOM.STSACC(1, 2), 7.0);
    EXPECT_EQ(count_printed("           NXLC"), lcase == 1 ? 3 : 0);
    EXPECT_EQ(count_printed("           POS1"), lcase == 1 ? 4 : 1);
  }
}

TEST_F(LaunchDeckBench, DuplicateCardInABlock) {
  load_at({reals("POS1", {"1.0"}), reals("POS1", {"2.0"})}, kTrstDeck, false);
  RDLTRS();
  EXPECT_EQ(count_printed(" **** INPUT DATA ERROR C9.  1/12 ****"), 1);
  EXPECT_EQ(count_printed("                 DUPLICATE *POS1* CARD OR *NXLC* CARD MISSING/OUT OF ORDER-CARD IGNORED"), 1);
  EXPECT_EQ(STSCOM.STSPOS(1, 1), 1.0);
  EXPECT_EQ(nerr(), 1);
}

TEST_F(LaunchDeckBench, AccelerationsEndTheLoadOutputState) {
  for (const char* kw : {"ACC1", "ACC2", "ACC3"}) {
    SCOPED_TRACE(kw);
    TearDown();
    SetUp();
    optflg(OPT_LDOP) = 1;
    load_at({reals(kw, {"1.0"})}, kTrstDeck, false);
    RDLTRS();
    EXPECT_EQ(optflg(OPT_LDOP), std::string(kw) == "ACC2" ? 1 : -1);
  }
}

// The rocker on the barge: sections, the state words, the contact word and CALCRP's results.
TEST_F(LaunchDeckBench, RockerCardsOnTheBarge) {
  LGECOM.IROCKR = 1;
  LGECOM.TRKWID = 10.0;
  load_at({reals("POS1", {"5.0"}), reals("RARP", {"2.0"}), reals("RARV", {"1.0"}), reals("RAMS", {"100.0"}),
              reals("RAXS", {"-2.0"}), reals("RAXS", {"0.0"}), reals("RAXS", {"3.0", "0", "0", "2.0"}),
              reals("RAXS", {"2.5"}), reals("RAMS", {"300.0"}), reals("RAXS", {"-1.0"}), reals("RAXS", {"1.0"})},
          kTrstDeck);
  RDLTRS();
  EXPECT_EQ(count_printed(" **** INPUT DATA ERROR C9.  2/ 9 ****"), 1);
  EXPECT_EQ(nerr(), 1);
  EXPECT_EQ(ROKCOM.NRKMAS, 2);
  EXPECT_EQ(ROKCOM.NRKXS(1), 3);
  EXPECT_EQ(ROKCOM.rkpt(1, 3, 1), 3.0);
  EXPECT_EQ(ROKCOM.rkpt(4, 3, 1), 2.0);
  EXPECT_EQ(ROKCOM.NRKXS(2), 2);
  EXPECT_EQ(ROKCOM.ROKROT, 2.0 / double(57.29578f));
  EXPECT_EQ(ROKCOM.NROKIN, 2);
  // RARV with the jacket at x >= 0: the rocker starts in contact.
  EXPECT_EQ(ROKCOM.LINCON, 1);
  EXPECT_EQ(ROKCOM.ROKMAT(2, 2), 1.0);
  // Sections without volume: uniform bars, the system centre at the mass mean.
  EXPECT_EQ(ROKCOM.RKCOG(2, 1), 5.0);
  EXPECT_EQ(ROKCOM.RKCOG(2, 2), -5.0);
  EXPECT_EQ(ROKCOM.ROKREF(2), (100.0 * 5.0 - 300.0 * 5.0) / 400.0);
}

}  // namespace
