// Deck 11: load factors, scale and viscosity, the uniform current and the
// current profile, and the Reynolds-number check of OPTIONS RNDD.
#include <gtest/gtest.h>

#include <cmath>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "decks/analysis_decks.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

constexpr int kHypcDeck = 20;  // deck 11 is the twentieth deck of the sorted-card file
// Degrees become radians by dividing by this float constant; the exact comparisons of directions
// depend on using the same rounded value as the reader.
const double kDeg = double(57.29578f);

// Cards built by hypc() go through read(), which loads them and runs RDHYPC; the tests then look
// at the factors, current and profile in STSCOM, the depth in PHYCOM and the messages. Options,
// gravity and tubes() must be set after SetUp and before read(), because the defaults and the
// Reynolds check are worked out during that one call. Tests with several passes renew the fixture
// between them, so that factors, profile points and counters do not carry over.
class DeckHydroFactors : public DeckBench {
 protected:
  void SetUp() override {
    // The base fixture is set up first so that it cannot overwrite IPROG. Being an override, this
    // also runs when a test calls SetUp() again between passes.
    DeckBench::SetUp();
    RUNCOM.IPROG = 1;
  }
  /// A deck-11 card: the keyword and up to six reals in 10-column fields from column 11.
  static std::string hypc(const std::string& key, const std::vector<std::string>& v) {
    std::vector<Col> f;
    // Field k covers columns 11 + 10k to 20 + 10k, so the fourth value (k = 3) lies in 41 to 50.
    // An empty string still takes up its field, which lets a test reach a later one.
    for (std::size_t k = 0; k < v.size(); ++k) f.push_back({11 + 10 * int(k), 20 + 10 * int(k), v[k]});
    return card(key, f);
  }
  void read(const std::vector<std::string>& cards, bool comma = false) {
    load_cards(cards, comma, kHypcDeck);
    RDHYPC();
  }
  /// One structure of tubes with the drag coefficients CDS.
  static void tubes(const std::vector<double>& cds) {
    STSCOM.NSTRUC = 1;
    STSCOM.NELSTR(1) = int(cds.size());
    for (std::size_t k = 0; k < cds.size(); ++k) {
      const int e = int(k) + 1;
      // Element e points to geometry row e, so every tube can have its own drag coefficient. Mind
      // the index order: ELMTOP has the element second, GEOPAR has the geometry row first.
      ELMCOM.ELMTOP(6, e) = ELT_TUBE;
      ELMCOM.ELMTOP(5, e) = e;
      GEOCOM.GEOPAR(e, 6) = cds[k];
    }
  }
};

TEST_F(DeckHydroFactors, AbsentDeckGivesTheDefaults) {
  struct Case {
    bool eqon;
    bool english;
    double flow;
    double kinvis;
  };
  // 1.57e-6 m2/s carried into feet: x (32.2 / 9.81)^2.
  const Case cases[] = {{false, false, 1.0, 1.57e-6}, {true, false, 0.0, 1.57e-6}, {false, true, 1.0, 1.6915e-5}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    if (c.eqon) optflg(OPT_EQON) = 1;
    if (c.english) PHYCOM.GRAV = double(32.2f);
    read({});
    for (int is = 1; is <= 3; ++is) {
      EXPECT_EQ(STSCOM.HYDFAC(is), 1.0);
      EXPECT_EQ(STSCOM.DRGFAC(is), c.flow);
      EXPECT_EQ(STSCOM.AMSFAC(is), c.flow);
      EXPECT_EQ(STSCOM.SLMFAC(is), 0.0);
    }
    EXPECT_EQ(STSCOM.SCALEF, 1.0);
    // The tolerance is relative, one part in ten thousand, since the two viscosities differ by a
    // factor of ten and the English one is rounded.
    EXPECT_NEAR(STSCOM.KINVIS, c.kinvis, c.kinvis * 1e-4);
    EXPECT_EQ(count_printed("     DECK 11"), 1);
    EXPECT_EQ(nerr() + nfatal() + nwarn(), 0);
  }
}

TEST_F(DeckHydroFactors, FactorsScaleViscosityAndCurrent) {
  // The digit in the keyword selects the direction: HYD2 sets HYDFAC(2) and leaves HYDFAC(1) at
  // its default.
  read({hypc("HYD2", {"0.9"}), hypc("DRG3", {"1.2"}), hypc("AMS1", {"0.8"}), hypc("SLM2", {"0.5"}),
        hypc("SC1/", {"0.5", "2.0e-6"}), hypc("CURR", {"1.0", "-0.5", "0.1", "0.0"})});
  EXPECT_EQ(STSCOM.HYDFAC(2), 0.9);
  EXPECT_EQ(STSCOM.HYDFAC(1), 1.0);
  EXPECT_EQ(STSCOM.DRGFAC(3), 1.2);
  EXPECT_EQ(STSCOM.AMSFAC(1), 0.8);
  EXPECT_EQ(STSCOM.SLMFAC(2), 0.5);
  EXPECT_EQ(STSCOM.SCALEF, 1.0);  // only a scale above 1 is taken
  // The viscosity is taken although the scale of 0.5 on the same card is not; the two fields are
  // judged separately.
  EXPECT_EQ(STSCOM.KINVIS, 2.0e-6);
  EXPECT_EQ(STSCOM.UCURX, 1.0);
  EXPECT_EQ(STSCOM.UCURY, -0.5);
  EXPECT_EQ(STSCOM.UCURZ, 0.1);
  EXPECT_EQ(PHYCOM.DEPTH, double(1000.0f));  // a CURR depth of 0 keeps the depth
  EXPECT_EQ(count_printed("      END  CURR   1.00000  -0.50000   0.10000   0.00000   0.00000   0.00000"), 1);

  TearDown();
  SetUp();
  // The opposite choices: a scale of 25 is above 1 and is stored, and a nonzero fourth CURR field
  // replaces the depth.
  read({hypc("SC1/", {"25.0"}), hypc("CURR", {"0.5", "", "", "150.0"})});
  EXPECT_EQ(STSCOM.SCALEF, 25.0);
  EXPECT_EQ(PHYCOM.DEPTH, 150.0);
}

TEST_F(DeckHydroFactors, ProfileTakesTheDefaultDirectionWhereItsOwnIsZero) {
  // CDRN comes last on purpose: the default direction must reach points read before it, so it can
  // be filled in only once the cards are read. A direction written as 0.0 counts as not given, so
  // points 1 and 3 get 5 degrees and point 2 keeps its 20.
  read({hypc("CPRF", {"-40.0", "1.0", "0.0"}), hypc("CPRF", {"-15.0", "0.8", "20.0"}),
        hypc("CPRF", {"0.0", "0.5", "0.0"}), hypc("CDRN", {"5.0"})});
  ASSERT_EQ(STSCOM.NCPRF, 3);
  EXPECT_EQ(STSCOM.CPRFZ(1), -40.0);
  EXPECT_EQ(STSCOM.CPRFV(2), 0.8);
  EXPECT_EQ(STSCOM.CPRDIR, 5.0 / kDeg);
  EXPECT_EQ(STSCOM.CPRFD(1), 5.0 / kDeg);
  EXPECT_EQ(STSCOM.CPRFD(2), 20.0 / kDeg);
  EXPECT_EQ(STSCOM.CPRFD(3), 5.0 / kDeg);
  EXPECT_EQ(nfatal(), 0);
}

TEST_F(DeckHydroFactors, ProfileErrors) {
  const std::string kOrder = " **** ERROR - PROFILE NOT DEFINED IN ASCENDING ORDER";
  const std::string kMany = " **** ERROR - MANY CURRENT PROFILES DEFINED, (MAX = 25)";
  // A descending pair.
  read({hypc("CPRF", {"0.0", "1.0"}), hypc("CPRF", {"-10.0", "1.0"})});
  EXPECT_EQ(count_printed(kOrder), 1);
  EXPECT_EQ(nfatal(), 1);

  // The 26th point is refused; the 25 before it stand.
  TearDown();
  SetUp();
  std::vector<std::string> cards;
  // Elevations rise from 1.0 to 26.0, so the order check stays quiet and the single fatal error
  // can come only from the limit of 25.
  for (int i = 1; i <= 26; ++i) cards.push_back(hypc("CPRF", {std::to_string(i) + ".0", "1.0"}));
  read(cards);
  EXPECT_EQ(STSCOM.NCPRF, 25);
  EXPECT_EQ(STSCOM.CPRFZ(25), 25.0);
  EXPECT_EQ(count_printed(kMany), 1);
  EXPECT_EQ(count_printed(kOrder), 0);
  EXPECT_EQ(nfatal(), 1);
}

TEST_F(DeckHydroFactors, ReynoldsCheckWarnsOnceForTheFirstTubeOffTheRule) {
  const std::string kWarn = " **** WARNING - IN APPLYING REYNOLDS NUMBER DEPENDENT DRAG TO ALL TUBE MEMBERS";
  struct Case {
    const char* name;
    std::vector<double> cds;
    std::vector<std::string> cards;
    int warnings;
  };
  // The rule is applied to the tube's coefficient times the drag factor, with 0.75 as target and
  // 0.01 as margin. Thus 0.755 passes, 0.5 x 1.5 = 0.75 passes, and 0.75 x 1.1 = 0.825 warns.
  const Case cases[] = {
      {"every tube at 0.75", {0.75, 0.75}, {}, 0},
      {"within 0.01", {0.755}, {}, 0},
      {"two tubes off the rule warn once", {0.7, 0.6}, {}, 1},
      {"a drag factor brings 0.5 to 0.75", {0.5}, {hypc("DRG1", {"1.5"})}, 0},
      {"a drag factor takes 0.75 off it", {0.75}, {hypc("DRG1", {"1.1"})}, 1},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    optflg(OPT_RNDD) = 1;
    tubes(c.cds);
    read(c.cards);
    EXPECT_EQ(count_printed(kWarn), c.warnings) << c.name;
    EXPECT_EQ(nwarn(), c.warnings) << c.name;
  }
  // Without RNDD nothing is checked.
  TearDown();
  SetUp();
  // A coefficient of 0.6 would warn under RNDD, so the zero count shows that the option controls
  // the check.
  tubes({0.6});
  read({});
  EXPECT_EQ(nwarn(), 0);
}

TEST_F(DeckHydroFactors, UnknownKeywordIsReportedAndReadingGoesOn) {
  // Unlike deck 6, where an unknown keyword ends the reading, this reader reports the card and
  // carries on: HYD2 after CONT is still stored.
  read({hypc("HYD1", {"0.9"}), hypc("CONT", {"7.0"}), hypc("HYD2", {"0.8"})});
  EXPECT_EQ(count_printed(" **** ERROR - UNRECOGNISED CARD HEADER CONT ON THE CARD BELOW"), 1);
  EXPECT_EQ(count_printed(" ****      CONT   7.00000   0.00000"), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(STSCOM.HYDFAC(1), 0.9);
  EXPECT_EQ(STSCOM.HYDFAC(2), 0.8);
}

TEST_F(DeckHydroFactors, UnreadableFieldSkipsTheCard) {
  read({hypc("HYD1", {"0.9x"}), hypc("HYD2", {"0.8"})});
  // The message counts fields from one. The whole card is dropped, so HYDFAC(1) keeps its default
  // instead of taking the readable 0.9.
  EXPECT_EQ(count_printed(" **** ERROR - FAILURE IN DECODING BRACKET NUMBER  1 ON THE CARD BELOW - THIS CARD IGNORED"),
            1);
  EXPECT_EQ(STSCOM.HYDFAC(1), 1.0);
  EXPECT_EQ(STSCOM.HYDFAC(2), 0.8);
}

TEST_F(DeckHydroFactors, WrongHeaderIsFatalAndNothingIsRead) {
  // The header is given as a raw line, so the card count after it (1) has to be entered by hand,
  // at the zero-based deck index.
  CRDCOM.NDPOSN[kHypcDeck - 1][2] = 1;
  load_sorted({"    11    HYPX", " END  HYD1       0.5"});
  RDHYPC();
  EXPECT_EQ(count_printed(" **** ERROR - DECK HEADER NOT RECOGNISED HYPC OR NONE EXPECTED - PROGRAM HALTED"), 1);
  EXPECT_EQ(STSCOM.HYDFAC(1), 1.0);
  EXPECT_EQ(nfatal(), 1);
}

TEST_F(DeckHydroFactors, CommaFormStoresTheSameValues) {
  // Numbers without a point are taken at face value, so 150, -40, 5 and 25 need no decimals. The
  // first point's direction of 0 again receives the 5 degrees from the later CDRN card.
  read({"HYD2,0.9", "CURR,1.0,-0.5,0.1,150", "CPRF,-40,1.0,0", "CPRF,0,0.5,20", "CDRN,5", "SC1/,25,2.0e-6"}, true);
  EXPECT_EQ(STSCOM.HYDFAC(2), 0.9);
  EXPECT_EQ(STSCOM.UCURY, -0.5);
  EXPECT_EQ(PHYCOM.DEPTH, 150.0);
  ASSERT_EQ(STSCOM.NCPRF, 2);
  EXPECT_EQ(STSCOM.CPRFZ(1), -40.0);
  EXPECT_EQ(STSCOM.CPRFD(1), 5.0 / kDeg);
  EXPECT_EQ(STSCOM.CPRFD(2), 20.0 / kDeg);
  EXPECT_EQ(STSCOM.SCALEF, 25.0);
  EXPECT_EQ(STSCOM.KINVIS, 2.0e-6);
  EXPECT_EQ(nfatal() + nerr(), 0);
}

}  // namespace
