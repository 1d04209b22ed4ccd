// Deck 6: water depth, density, gravity and the uniform current, with the
// global parameters page; the common deck-reader pattern through it.
#include <gtest/gtest.h>

#include "common/phycom.h"
#include "common/stscom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_kit.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

constexpr int kGlobDeck = 11;  // deck 6 is the eleventh deck of the sorted-card file

// Each test fills the shared common blocks and the card input through DeckBench, runs RDGLOB once,
// then checks PHYCOM, STSCOM, the printed lines and the error counters. Units, options and
// starting values must be in place before RDGLOB, since the reader compares new values with those
// already stored. Tests that need a faulty header or their own END mark lay out raw lines with
// load_sorted instead of load_cards.
class DeckGlobal : public DeckBench {
 protected:
  void english() {
    // The values pass through float because the tests compare exactly: double(1.988f) and the
    // double 1.988 are different numbers.
    RUNCOM.NUNITS = 1;
    PHYCOM.RHOW = double(1.988f);
    PHYCOM.GRAV = double(32.2f);
  }
  static std::string flpr(const std::string& depth, const std::string& rho, const std::string& ux,
                          const std::string& uy = "", const std::string& uz = "") {
    // Five fields of ten columns from column 11; an empty string leaves its field blank, which the
    // reader does not treat alike for density and current.
    return card("FLPR", {{11, 20, depth}, {21, 30, rho}, {31, 40, ux}, {41, 50, uy}, {51, 60, uz}});
  }
};

TEST_F(DeckGlobal, NoneDeckChangesNothingAndPrintsNothing) {
  load_cards({}, false, kGlobDeck);
  // Nonzero values are planted so that the zeros checked below prove that RDGLOB cleared them, not
  // that they were zero from the start.
  STSCOM.UCURX = 3.0;
  STSCOM.NCPRF = 4;
  RDGLOB();
  EXPECT_EQ(PHYCOM.DEPTH, double(1000.0f));
  EXPECT_EQ(PHYCOM.RHOW, double(1025.64f));
  EXPECT_EQ(STSCOM.UCURX, 0.0);
  // The current profile is cleared whatever the deck holds, and the profile
  // switch the restart file keeps says so.
  EXPECT_EQ(STSCOM.NCPRF, 0);
  EXPECT_EQ(STSCOM.IPRFSW, 1);
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ(nerr() + nfatal() + nwarn(), 0);
}

TEST_F(DeckGlobal, FlprSetsDepthDensityAndCurrentWithTheDensityCheck) {
  english();
  load_cards({flpr("150.0", "1.0", "1.5")}, false, kGlobDeck);
  RDGLOB();
  EXPECT_EQ(PHYCOM.DEPTH, 150.0);
  // The check warns but does not refuse: 1.0 is about 50 per cent below the standing 1.988, yet it
  // is stored.
  EXPECT_EQ(PHYCOM.RHOW, 1.0);
  EXPECT_EQ(STSCOM.UCURX, 1.5);
  EXPECT_EQ(STSCOM.UCURY, 0.0);
  EXPECT_EQ(count_printed(" **** WARNING - DENSITY OF WATER NOT CONSISTENT WITH UNITS CHOSEN (FLPR CARD)"), 1);
  EXPECT_EQ(nwarn(), 1);
  // The page of global parameters, values in ten columns with three decimals from column 33.
  EXPECT_EQ(count_printed("                                   * * * * G L O B A L    P A R A M E T E R S * * * *"), 1);
  EXPECT_EQ(count_printed("                                WATER  DEPTH  - - - - - - - - - - - - - - - - =   150.000"), 1);
  EXPECT_EQ(count_printed("                                DENSITY  OF  WATER  - - - - - - - - - - - - - =     1.000"), 1);
  EXPECT_EQ(count_printed("                                ACCELERATION  DUE  TO GRAVITY - - - - - - - - =    32.200"), 1);
  EXPECT_EQ(count_printed("                                UNIFORM X-VELOCITY OF WATER - - - - - - - - - =     1.500"), 1);
}

TEST_F(DeckGlobal, ValuesAndWarnings) {
  // One row per run of RDGLOB: the starting units, the cards, and the four stored values and
  // warning count expected afterwards.
  struct Case {
    const char* name;
    bool metric;
    std::vector<std::string> cards;
    double depth, rhow, grav, ux;
    int nwarn;
  };
  // These are the values english() stores, expected unchanged where a card leaves density or
  // gravity alone.
  const double rho_e = double(1.988f), g_e = double(32.2f);
  const Case cases[] = {
      {"density within 5 per cent", false, {flpr("150.0", "2.0", "")}, 150.0, 2.0, g_e, 0.0, 0},
      {"digits without a point carry five decimals", false, {flpr("150", "", "")}, 0.0015, rho_e, g_e, 0.0, 0},
      {"blank density keeps the old one", false, {flpr("100.", "", "0.5")}, 100.0, rho_e, g_e, 0.5, 0},
      {"English density in a metric job", true, {flpr("100.", "1.988", "")}, 100.0, 1.988, double(9.81f), 0.0, 1},
      {"second card's current wins, also when blank", false, {flpr("100.", "", "2.0"), flpr("120.", "", "")}, 120.0,
       rho_e, g_e, 0.0, 0},
      {"gravity", false, {card("ACCG", {{11, 20, "9.81"}})}, double(1000.0f), rho_e, 9.81, 0.0, 1},
      {"gravity within 5 per cent", false, {card("ACCG", {{11, 20, "32.0"}})}, double(1000.0f), rho_e, 32.0, 0.0, 0},
  };
  for (const Case& c : cases) {
    // The first TearDown closes the SetUp made by gtest, and the last SetUp is closed by gtest's
    // own TearDown. The pair must run for each row: the metric row follows English ones and
    // expects gravity back at 9.81, and warnings would otherwise add up. english() has to come
    // after SetUp for the same reason.
    TearDown();
    SetUp();
    if (!c.metric) english();
    load_cards(c.cards, false, kGlobDeck);
    RDGLOB();
    // Depth is compared with a small tolerance because 150 without a point becomes 0.0015 by
    // scaling with 1e-5; the other values must match exactly.
    EXPECT_DOUBLE_EQ(PHYCOM.DEPTH, c.depth) << c.name;
    EXPECT_EQ(PHYCOM.RHOW, c.rhow) << c.name;
    EXPECT_EQ(PHYCOM.GRAV, c.grav) << c.name;
    EXPECT_EQ(STSCOM.UCURX, c.ux) << c.name;
    EXPECT_EQ(nwarn(), c.nwarn) << c.name;
  }
}

TEST_F(DeckGlobal, CommaFormGivesTheSameValuesWithoutImpliedDecimals) {
  english();
  // In comma form 150 means 150.0, where the column form would give 0.0015.
  load_cards({"FLPR,150.0,1.0,1.5", "FLPR,150,2.0,1.5,0.5,0.25"}, true, kGlobDeck);
  RDGLOB();
  EXPECT_EQ(PHYCOM.DEPTH, 150.0);
  EXPECT_EQ(PHYCOM.RHOW, 2.0);
  EXPECT_EQ(STSCOM.UCURX, 1.5);
  EXPECT_EQ(STSCOM.UCURY, 0.5);
  EXPECT_EQ(STSCOM.UCURZ, 0.25);
  // The check is made against the density standing at that moment, not the starting one: 2.0 lies
  // within 5 per cent of 1.988 but is twice the 1.0 left by the first card, so it warns too.
  EXPECT_EQ(nwarn(), 2);  // 1.988 to 1.0, then 1.0 to 2.0
}

TEST_F(DeckGlobal, CommaFormEchoUnderCardEcho) {
  optflg(OPT_PRCE) = 1;
  load_cards({"FLPR,150.0,1025.0"}, true, kGlobDeck);
  RDGLOB();
  EXPECT_EQ(count_printed("     DECK 6"), 1);
  // The echo has six value columns whatever the card holds, so the four not given print as 0.000.
  // The END mark appears because this is the deck's last card.
  EXPECT_EQ(count_printed("      END  FLPR   150.000  1025.000     0.000     0.000     0.000     0.000"), 1);
}

TEST_F(DeckGlobal, NoglReadsButDoesNotPrint) {
  optflg(OPT_NOGL) = 1;
  load_cards({flpr("150.0", "", "")}, false, kGlobDeck);
  RDGLOB();
  EXPECT_EQ(PHYCOM.DEPTH, 150.0);
  EXPECT_EQ(count_printed("G L O B A L"), 0);
}

TEST_F(DeckGlobal, WrongHeaderIsFatalAndTheDeckIsNotRead) {
  // NDPOSN is indexed from zero here, hence the minus one. The entry set matches the number of
  // cards after the header: 1 here, 3 in the two tests that follow.
  CRDCOM.NDPOSN[kGlobDeck - 1][2] = 1;
  load_sorted({"     6    GLOX", " END  FLPR    150.0"});
  RDGLOB();
  EXPECT_EQ(count_printed(" **** ERROR - DECK HEADER NOT RECOGNISED GLOB OR NONE EXPECTED - PROGRAM HALTED"), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(PHYCOM.DEPTH, double(1000.0f));
}

TEST_F(DeckGlobal, UnknownKeywordLeavesTheDeck) {
  CRDCOM.NDPOSN[kGlobDeck - 1][2] = 3;
  load_sorted({"     6    GLOB", "      FLPR    100.0", "      XYZW    200.0", " END  FLPR    300.0"});
  RDGLOB();
  // Cards before the unknown one keep their effect, so depth stays at 100.0; the third card's
  // 300.0 is not reached, and the parameters page is left out.
  EXPECT_EQ(PHYCOM.DEPTH, 100.0);
  EXPECT_EQ(count_printed("**** ERROR - UNRECOGNISED CODE XYZW IN DECK   6"), 1);
  EXPECT_EQ(count_printed("G L O B A L"), 0);
  EXPECT_EQ(nfatal(), 1);
}

TEST_F(DeckGlobal, BlankKeywordDoesNothingAndTheEndMarkEndsTheDeck) {
  CRDCOM.NDPOSN[kGlobDeck - 1][2] = 3;
  // The END mark outranks the card count: three cards are announced, but the marked one is still
  // carried out and the 400.0 after it is ignored. The 555.0 under a blank keyword is not taken as
  // a depth.
  load_sorted({"     6    GLOB", "              555.0", " END  FLPR    300.0", "      FLPR    400.0"});
  RDGLOB();
  EXPECT_EQ(PHYCOM.DEPTH, 300.0);
  EXPECT_EQ(nfatal() + nerr(), 0);
}

// ---- The deck-reader kit that the later decks share ----

TEST_F(DeckGlobal, KitReadsAMarkedDeckToItsEndMark) {
  // Three decks lie one after another and the calls below consume them in this order, each
  // starting where the last one stopped. No NDPOSN count is set, so the END mark alone closes deck
  // 8.
  load_sorted({"     8    ELMT", "      ERRL      0.04", " END  ERRL      0.05", "     9    NONE", "    10    TINX"});
  std::vector<std::string> keys;
  ASSERT_TRUE(tw::deck::begin_marked_deck("ELMT", "DECK  8", 7, true));
  tw::deck::read_marked_cards([&](const std::string& line) {
    keys.push_back(tw::deck::card_words(line).keyword);
    return true;
  });
  // Two keys show that the END card itself is also handed to the callback.
  EXPECT_EQ(keys, (std::vector<std::string>{"ERRL", "ERRL"}));
  // A NONE header gives false without an error, while the wrong header TINX gives false and a
  // fatal error. Callers cannot tell the two apart by the result alone.
  EXPECT_FALSE(tw::deck::begin_marked_deck("TRST", "DECK  9", 7, false));
  EXPECT_EQ(nfatal(), 0);
  EXPECT_FALSE(tw::deck::begin_marked_deck("TINT", "DECK 10", 7, false));
  EXPECT_EQ(count_printed(" **** ERROR - DECK HEADER NOT RECOGNISED TINT OR NONE EXPECTED - PROGRAM HALTED"), 1);
  tw::deck::report_unknown_keyword("XYZW");
  EXPECT_EQ(count_printed(" **** ERROR - UNRECOGNISED CARD HEADER XYZW ON THE CARD BELOW"), 1);
  // One fatal error comes from the TINX header and one from report_unknown_keyword.
  EXPECT_EQ(nfatal(), 2);
  const std::vector<std::string> lines = printed();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "     DECK  8");
  EXPECT_EQ(lines[2], "     -------");
  EXPECT_EQ(lines[3], "");
  // Results are one-based positions, with 0 for no match. An XXXX entry holds a position but is
  // not matched even by XXXX itself, whereas a blank keyword is found when the list has a blank
  // entry.
  EXPECT_EQ(tw::deck::lookup_keyword("XXXX", {"FLPR", "XXXX"}), 0);
  EXPECT_EQ(tw::deck::lookup_keyword("    ", {"FLPR", "XXXX", "    "}), 3);
}

}  // namespace
