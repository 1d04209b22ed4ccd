// The FLOAT decks 8, 9 and 10 read from a sorted-card file: the iteration
// limits with their defaults, the start positions per analysis, and the
// analysis definitions, each card with its echo, messages and counts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/itlcom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/poscom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_kit.h"
#include "decks/deck_messages.h"
#include "decks/float_decks.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

const double kDegPerRad = double(57.29578f);

/// A card of the FLOAT decks: NINT 5-column integers from column 11, then
/// 10-column reals ("" leaves a field blank).
std::string fcard(const std::string& kw, int nint, const std::vector<std::string>& ints,
                  const std::vector<std::string>& reals) {
  std::vector<Col> f;
  for (std::size_t k = 0; k < ints.size(); ++k) f.push_back({11 + 5 * int(k), 15 + 5 * int(k), ints[k]});
  const int r0 = 11 + 5 * nint;
  for (std::size_t k = 0; k < reals.size(); ++k) f.push_back({r0 + 10 * int(k), r0 + 9 + 10 * int(k), reals[k]});
  return card(kw, f);
}
std::string itlm(const std::string& kw, const std::vector<std::string>& i, const std::vector<std::string>& r = {}) {
  return fcard(kw, 2, i, r);
}
std::string pos(const std::string& kw, const std::vector<std::string>& r) { return fcard(kw, 0, {}, r); }
std::string adef(const std::string& kw, const std::vector<std::string>& i, const std::vector<std::string>& r = {}) {
  return fcard(kw, 6, i, r);
}

/// The sorted-card lines of one deck: its header (deck code CODE, keyword
/// KEY) and CARDS, the last end-marked, then the next deck's header.
std::vector<std::string> deck(const char* code, const std::string& key, std::vector<std::string> cards) {
  std::vector<std::string> lines = {std::string("    ") + code + "    " + key};
  if (!cards.empty()) cards.back().replace(0, 4, " END");
  lines.insert(lines.end(), cards.begin(), cards.end());
  lines.push_back("    99    NEXT");
  return lines;
}

class FloatDecks : public DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    RUNCOM.IPROG = 2;
    STSCOM.NSTRUC = 2;
  }
  /// Structures 1-3 of unit mass and inertia: every default limit positive,
  /// so the check of the movement limits after the deck stays silent.
  static void give_inertia() {
    for (int s = 1; s <= 3; ++s) {
      STSCOM.STRMAS(s) = 1.0;
      STSCOM.STRINR(1, s) = STSCOM.STRINR(4, s) = STSCOM.STRINR(6, s) = 1.0;
    }
  }
  std::string next_header() {
    std::string line;
    tw::deck::read_card(line);
    return tw::deck::header_keyword(line);
  }
  /// The printed lines after the deck title (its blank line, title, dashes and blank line).
  std::vector<std::string> after_title() {
    std::vector<std::string> p = printed();
    return p.size() > 4 ? std::vector<std::string>(p.begin() + 4, p.end()) : std::vector<std::string>{};
  }
};

const std::vector<std::string> kTitle8 = {"", "     DECK  8", "     -------", ""};

// ---- Deck 8 ----

// Without deck 8: MAXNIT 100, rotations 0.025, 0.025, 0.04 rad; the movement
// errors 0.02 x 9.81 / GRAV (a physical 2 cm in both unit systems) and 0.001 rad.
TEST_F(FloatDecks, IterationLimitDefaultsInBothUnitSystems) {
  for (double grav : {double(9.81f), double(32.2f)}) {
    SCOPED_TRACE(grav);
    TearDown();
    SetUp();
    PHYCOM.GRAV = grav;
    give_inertia();
    load_sorted(deck(" 8", "NONE", {}));
    RDITLM();
    EXPECT_EQ(printed(), kTitle8);
    EXPECT_EQ(next_header(), "NEXT");
    EXPECT_EQ(ITLCOM.MAXNIT, 100);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(ITLCOM.AMAXMV(4, s), 0.02500000037252903);
      EXPECT_EQ(ITLCOM.AMAXMV(5, s), 0.02500000037252903);
      EXPECT_EQ(ITLCOM.AMAXMV(6, s), 0.03999999910593033);
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(ITLCOM.AMAXER(k, s), 0.019999999552965164 * (double(9.81f) / grav));
      for (int k = 4; k <= 6; ++k) EXPECT_EQ(ITLCOM.AMAXER(k, s), 0.0010000000474974513);
    }
  }
  EXPECT_NEAR(ITLCOM.AMAXER(1, 1), 0.0061, 1e-4);  // ENGLISH, the last run
}

// Point masses m at (+-a, 0, 0) and (0, +-b, 0), b < a: Ixx = 2 m b^2 is the
// smallest moment, M = 4 m, so the smallest radius of gyration is b / sqrt 2.
// A massless structure, and one without inertia about an axis, get 0.
TEST_F(FloatDecks, TranslationLimitIsTheSmallestRadiusOfGyration) {
  const double m = 3.0, a = 4.0, b = 1.5;
  const double px[4] = {a, -a, 0.0, 0.0}, py[4] = {0.0, 0.0, b, -b};
  double ixx = 0.0, iyy = 0.0, izz = 0.0;
  for (int k = 0; k < 4; ++k) {
    ixx += m * py[k] * py[k];
    iyy += m * px[k] * px[k];
    izz += m * (px[k] * px[k] + py[k] * py[k]);
  }
  STSCOM.STRMAS(1) = 4.0 * m;
  STSCOM.STRINR(1, 1) = ixx;
  STSCOM.STRINR(4, 1) = iyy;
  STSCOM.STRINR(6, 1) = izz;
  // Structure 2: masses on the x axis only, no inertia about x.
  STSCOM.STRMAS(2) = 2.0 * m;
  STSCOM.STRINR(4, 2) = STSCOM.STRINR(6, 2) = 2.0 * m * a * a;
  load_sorted(deck(" 8", "NONE", {}));
  RDITLM();
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(ITLCOM.AMAXMV(k, 1), b / std::sqrt(2.0), 1e-15);
    EXPECT_EQ(ITLCOM.AMAXMV(k, 2), 0.0);
    EXPECT_EQ(ITLCOM.AMAXMV(k, 3), 0.0);  // no structure 3: no mass
  }
  EXPECT_EQ(tw::deck::radius_of_gyration_limit(2.0, 8.0, 18.0, -1.0), 0.0);
}

// A structure whose masses lie on one line (no inertia about it) has a zero
// default translation limit: the iteration would never move it and would
// take its start for converged.  After the deck, given or not, each such
// structure of the job gets message 2 once; an MMVE card for it mends it.
TEST_F(FloatDecks, ZeroMovementLimitIsReportedOncePerStructure) {
  const std::string zero = "                ZERO MAXIMUM MOVEMENT NOT ALLOWED - USE SMALL VALUE";
  struct Case {
    const char* what;
    std::vector<std::string> cards;  // deck 8 cards; none: a NONE deck
    int messages;
  };
  const std::vector<Case> cases = {
      {"no deck 8: structure 2 without inertia about x", {}, 1},
      {"an MMVE card for structure 2 gives its translations", {itlm("MMVE", {"2"}, {"0.5", "0.5", "0.5"})}, 0},
      {"an MMVE card for sway only leaves surge and heave at 0", {itlm("MMVE", {"2"}, {"", "0.5"})}, 1},
      {"MXNI alone", {itlm("MXNI", {"", "40"})}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    give_inertia();
    STSCOM.STRINR(1, 2) = 0.0;  // structure 2: its masses on the x axis
    load_sorted(c.cards.empty() ? deck(" 8", "NONE", {}) : deck(" 8", "ITLM", c.cards));
    RDITLM();
    EXPECT_EQ(count_printed(zero), c.messages);
    EXPECT_EQ(count_printed(" **** INPUT DATA ERROR C8F  1/ 2 ****"), c.messages);
    EXPECT_EQ(nerr(), c.messages);
    EXPECT_EQ(next_header(), "NEXT");
  }
}

TEST_F(FloatDecks, IterationLimitCards) {
  const std::string marker = "           *****";
  const std::string c8f1 = " **** INPUT DATA ERROR C8F  1/ 1 ****";
  const std::string c8f2 = " **** INPUT DATA ERROR C8F  1/ 2 ****";
  const std::string zero = "                ZERO MAXIMUM MOVEMENT NOT ALLOWED - USE SMALL VALUE";
  struct Case {
    const char* what;
    int nstruc;
    std::string card;
    std::vector<std::string> lines;  // printed after the title
    int nerr, nfatal;
  };
  const std::vector<Case> cases = {
      {"MXNI reads I2: 50 in I1 gives 0", 2, itlm("MXNI", {"50"}),
       {"      END  MXNI   50    0     0.000     0.000     0.000     0.000     0.000     0.000"}, 0, 0},
      {"MMVE 0 with R1 0, R2 5 changes the sway limit only", 2, itlm("MMVE", {"0"}, {"0.0", "5.0"}),
       {"      END  MMVE    0    0     0.000     5.000     0.000     0.000     0.000     0.000"}, 0, 0},
      {"MERR for structure 2 of a one-structure job", 1, itlm("MERR", {"2"}, {"0.1", "0.1", "0.1", "1.0", "1.0", "1.0"}),
       {"      END  MERR    2    0     0.100     0.100     0.100     1.000     1.000     1.000", marker, "", "", c8f1,
        "", "                NON-EXISTANT STRUCTURE"},
       1, 0},
      {"MERR with R4 0 and R5 -1: two messages, both stored", 2,
       itlm("MERR", {"1"}, {"0.1", "0.2", "0.3", "0.0", "-1.0", "2.0"}),
       {"      END  MERR    1    0     0.100     0.200     0.300     0.000    -1.000     2.000", "", "", c8f2, "", zero,
        "", "", c8f2, "", zero},
       2, 0},
      {"MMVE 3 in a two-structure job", 2, itlm("MMVE", {"3"}, {"1.0"}),
       {"      END  MMVE    3    0     1.000     0.000     0.000     0.000     0.000     0.000", marker, "", "", c8f1,
        "", "                NON-EXISTANT STRUCTURE"},
       1, 0},
      {"a keyword not in the table", 2, itlm("MMOV", {"1"}, {"1.0"}),
       {"      END  MMOV    1    0     1.000     0.000     0.000     0.000     0.000     0.000", "", "",
        " **** INPUT DATA ERROR    C 1/ 2 ****", "", "                UNRECOGNISED CARD HEADER-MMOV-"},
       0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    STSCOM.NSTRUC = c.nstruc;
    give_inertia();
    load_sorted(deck(" 8", "ITLM", {c.card}));
    RDITLM();
    EXPECT_TRUE(same_lines(after_title(), c.lines));
    EXPECT_EQ(nerr(), c.nerr);
    EXPECT_EQ(nfatal(), c.nfatal);
    EXPECT_EQ(next_header(), "NEXT");
  }
}

TEST_F(FloatDecks, IterationLimitValuesAndStructures) {
  STSCOM.NSTRUC = 2;
  load_sorted(deck(" 8", "ITLM",
                   {itlm("MXNI", {"50"}), itlm("MXNI", {"", "40"}), itlm("MMVE", {"0"}, {"", "5.0", "", "", "", "2.0"}),
                    itlm("MMVE", {"2"}, {"0.5", "-1.0"}),
                    itlm("MERR", {"1"}, {"0.1", "0.2", "0.3", "0.0", "-1.0", "2.0"})}));
  RDITLM();
  EXPECT_EQ(ITLCOM.MAXNIT, 40);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(ITLCOM.AMAXMV(2, s), 5.0);  // the later card's -1 keeps 5 for structure 2
    EXPECT_EQ(ITLCOM.AMAXMV(6, s), 2.0 / kDegPerRad);
    EXPECT_EQ(ITLCOM.AMAXMV(1, s), s == 2 ? 0.5 : 0.0);  // massless structures: 0 until given
  }
  EXPECT_EQ(ITLCOM.AMAXMV(4, 1), double(0.025f));
  // MERR stores all six values as given, the angles in radians.
  const double want[6] = {0.1, 0.2, 0.3, 0.0, -1.0 / kDegPerRad, 2.0 / kDegPerRad};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(ITLCOM.AMAXER(k, 1), want[k - 1]);
    EXPECT_EQ(ITLCOM.AMAXER(k, 2), k <= 3 ? double(0.02f) : double(0.001f));
  }
}

TEST_F(FloatDecks, WrongHeaderKeepsTheDefaults) {
  load_sorted({"     8    ELMT", " END  MXNI   50", "    99    NEXT"});
  RDITLM();
  EXPECT_EQ(count_printed("                INVALID DECK HEADER-ELMT-(ITLM/NONE EXPECTED)"), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(ITLCOM.MAXNIT, 100);
}

// ---- Deck 9 ----

TEST_F(FloatDecks, ThreePositionsOfTheBargeForTwoAnalyses) {
  STSCOM.STRCOG(1, 1) = 7.0;
  STSCOM.STRCOG(3, 2) = -2.0;
  load_sorted(deck(" 9", "TRST",
                   {pos("POS2", {"1.0", "", "", "", "", "10.0"}), pos("POS2", {"2.0"}), pos("POS2", {"3.0", "", "-1.5"}),
                    pos("POS1", {"5.0"}), pos("POS1", {"6.0"})}));
  RDFTRS();
  EXPECT_TRUE(same_lines(after_title(),
                         {"           POS2     1.000     0.000     0.000     0.000     0.000    10.000",
                          "           POS2     2.000     0.000     0.000     0.000     0.000     0.000",
                          "           POS2     3.000     0.000    -1.500     0.000     0.000     0.000",
                          "           POS1     5.000     0.000     0.000     0.000     0.000     0.000",
                          "      END  POS1     6.000     0.000     0.000     0.000     0.000     0.000"}));
  EXPECT_EQ(next_header(), "NEXT");
  auto at = [](int i, int s, int k) { return POSCOM.POSTAB(i, s, k); };
  EXPECT_EQ(at(1, 2, 1), 1.0);
  EXPECT_EQ(at(6, 2, 1), 10.0 / kDegPerRad);
  EXPECT_EQ(at(1, 2, 2), 2.0);
  for (int k = 3; k <= 100; ++k) {
    EXPECT_EQ(at(1, 2, k), 3.0);
    EXPECT_EQ(at(3, 2, k), -1.5);
  }
  // With a jacket and one barge the jacket takes only its first card.
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(at(1, 1, k), 5.0);
  EXPECT_EQ(STSCOM.STSPOS(1, 1), 5.0);
  EXPECT_EQ(STSCOM.STSPOS(1, 2), 1.0);
  EXPECT_EQ(STSCOM.STSPOS(6, 2), 10.0 / kDegPerRad);
}

// Two structures without POS1: the jacket starts at the origin; one
// structure starts at its centre of gravity; the axes follow the angles.
TEST_F(FloatDecks, DefaultStartPositionsAndAxes) {
  STSCOM.STRCOG(1, 1) = 7.0;
  STSCOM.STRCOG(2, 1) = 8.0;
  STSCOM.STRCOG(3, 2) = -2.0;
  STSCOM.STSVEL(3, 1) = 4.0;
  LSTCOM.RPOSN(1) = 9.0;
  load_sorted(deck(" 9", "NONE", {}));
  RDFTRS();
  EXPECT_EQ(next_header(), "NEXT");
  EXPECT_EQ(nerr() + nfatal(), 0);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(STSCOM.STSPOS(i, 1), 0.0);
  EXPECT_EQ(STSCOM.STSPOS(3, 2), -2.0);
  EXPECT_EQ(POSCOM.POSTAB(3, 2, 100), -2.0);
  EXPECT_EQ(STSCOM.STSVEL(3, 1), 0.0);
  EXPECT_EQ(LSTCOM.RPOSN(1), 0.0);

  TearDown();
  SetUp();
  STSCOM.NSTRUC = 1;
  STSCOM.STRCOG(1, 1) = 7.0;
  STSCOM.STRCOG(2, 1) = 8.0;
  // Pitch 30 degrees: the local x axis turns to (cos, 0, -sin), z to (sin, 0, cos).
  load_sorted(deck(" 9", "TRST", {pos("POS1", {"1.0", "2.0", "3.0", "0.0", "30.0"})}));
  RDFTRS();
  EXPECT_EQ(STSCOM.STSPOS(1, 1), 1.0);
  EXPECT_EQ(POSCOM.POSTAB(2, 1, 100), 2.0);
  const double th = 30.0 / kDegPerRad;
  EXPECT_NEAR(LSTCOM.STRAX1(1, 1), std::cos(th), 1e-15);
  EXPECT_NEAR(LSTCOM.STRAX1(3, 1), -std::sin(th), 1e-15);
  EXPECT_NEAR(LSTCOM.STRAX3(1, 1), std::sin(th), 1e-15);
  EXPECT_NEAR(LSTCOM.STRAX2(2, 1), 1.0, 1e-15);
}

TEST_F(FloatDecks, AHundredAndFirstPositionCardIsRefused) {
  std::vector<std::string> cards;
  for (int k = 1; k <= 101; ++k) cards.push_back(pos("POS2", {std::to_string(k) + ".0"}));
  load_sorted(deck(" 9", "TRST", cards));
  RDFTRS();
  EXPECT_EQ(count_printed(" **** ERROR - MAXIMUM NUMBER OF POS2 CARDS EXCEEDED - MAXIMUM = 100 - CARD IGNORED"), 1);
  EXPECT_EQ(nerr(), 1);
  EXPECT_EQ(POSCOM.POSTAB(1, 2, 100), 100.0);
  EXPECT_EQ(next_header(), "NEXT");
}

// Three structures: each record has room for structure 3, which no longer
// overlays structure 1 of the next record.
TEST_F(FloatDecks, ThirdStructureHasItsOwnEntry) {
  STSCOM.NSTRUC = 3;
  load_sorted(deck(" 9", "TRST", {pos("POS1", {"1.0"}), pos("POS1", {"2.0"}), pos("POS3", {"9.0"})}));
  RDFTRS();
  EXPECT_EQ(POSCOM.POSTAB(1, 1, 2), 2.0);
  EXPECT_EQ(POSCOM.POSTAB(1, 3, 1), 9.0);
  EXPECT_EQ(POSCOM.POSTAB(1, 3, 50), 9.0);
}

TEST_F(FloatDecks, StiffnessCheckStartsEveryAnalysisAtTheFirstPositions) {
  STSCOM.NSTRUC = 1;
  RUNCOM.OPTFLG[OPT_CHST - 1] = 1;
  load_sorted(deck(" 9", "TRST", {pos("POS1", {"1.0"}), pos("POS1", {"2.0"})}));
  RDFTRS();
  EXPECT_EQ(POSCOM.POSTAB(1, 1, 2), 1.0);
  EXPECT_EQ(POSCOM.POSTAB(1, 1, 100), 1.0);
}

TEST_F(FloatDecks, AxesTraceAtLevelTwo) {
  RUNCOM.OPTFLG[OPT_TRCE - 1] = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "RDFTRS  ";
  TRCCOM.ITRACE(1, 1) = 2;
  STSCOM.NSTRUC = 1;
  load_sorted(deck(" 9", "NONE", {}));
  RDFTRS();
  tw::units::flush_all();
  // ROTMAT's -sin(0) of the unrotated structure shows as a negative zero.
  EXPECT_TRUE(same_lines(dir.lines("trace.txt"), {" XREF   0.1000E+01  0.0000E+00 -0.0000E+00",
                                                  " YREF   0.0000E+00  0.1000E+01  0.0000E+00",
                                                  " ZREF   0.0000E+00  0.0000E+00  0.1000E+01"}));
}

TEST_F(FloatDecks, PositionDeckHeaderAndKeywordMessages) {
  load_sorted(deck(" 9", "TRST", {pos("POSX", {"1.0"})}));
  RDFTRS();
  EXPECT_EQ(count_printed("                UNRECOGNISED CARD HEADER-POSX-"), 1);
  EXPECT_EQ(nfatal(), 1);
  TearDown();
  SetUp();
  load_sorted({"     9    TINT", "    99    NEXT"});
  RDFTRS();
  EXPECT_EQ(count_printed("                INVALID DECK HEADER-TINT-(TRST/NONE EXPECTED)"), 1);
}

// A jacket on its barge (deck 7's tracks) in a model without a barge
// structure: nothing to combine with.
TEST_F(FloatDecks, JacketOnBargeWithoutABarge) {
  STSCOM.NSTRUC = 1;
  STSCOM.STRMAS(1) = 5.0;
  LGECOM.IROCKR = 1;
  load_sorted(deck(" 9", "TRST", {pos("POS1", {"1.0"})}));
  RDFTRS();
  EXPECT_EQ(count_printed(" **** ERROR - JACKET ON BARGE NEEDS A SEPARATE BARGE STRUCTURE - NOT COMBINED"), 1);
  EXPECT_EQ(nerr(), 1);
  EXPECT_EQ(STSCOM.NSTRUC, 1);
  EXPECT_EQ(STSCOM.STRMAS(1), 5.0);
  EXPECT_EQ(STSCOM.STSPOS(1, 1), 1.0);
}

// ---- Deck 10 ----

TEST_F(FloatDecks, AnalysisCards) {
  const std::string terminal = " **** ERROR **** TERMINAL NUMBER LESS THAN INITIAL NUMBER FOR ";
  struct Case {
    const char* what;
    std::string card;
    std::vector<std::string> lines;  // printed after the echo
    int nerr;
    std::vector<int> words;  // NADEFS(1..9, 1) of the analysis stored; empty when none
    double inc;
  };
  const std::vector<Case> cases = {
      {"EQON 2 4 1 3: crane-hook sequences 2-4 and flooding sequence 1", adef("EQON", {"2", "4", "1", "3", "5", "6"}),
       {}, 0, {1, 0, 2, 4, 1, 1, 0, 0, 0}, 0.0},
      {"a blank EQON: sequence 1 of both, no increments", adef("EQON", {}), {}, 0, {1, 0, 1, 1, 1, 1, 0, 0, 0}, 0.0},
      {"EQON flooding range alone", adef("EQON", {"3", "", "2", "4"}), {}, 0, {1, 0, 3, 3, 2, 4, 0, 0, 0}, 0.0},
      {"EQON with I2 < I1", adef("EQON", {"3", "2"}), {"", terminal + "CRANE HOOK SEQUENCES"}, 1, {}, 0.0},
      {"EQON with I4 < I3", adef("EQON", {"1", "1", "3", "2"}), {"", terminal + "FLOODED MEMBER SEQUENCES"}, 1, {}, 0.0},
      {"STRX with I6 < I5", adef("STRX", {"1", "1", "1", "1", "5", "4"}), {"", terminal + "INCREMENTS"}, 1, {}, 0.0},
      {"OBRY with I6 < I5", adef("OBRY", {"1", "1", "1", "1", "5", "4"}), {"", terminal + "INCREMENTS"}, 1, {}, 0.0},
      {"STRX with R1 0 steps by one degree", adef("STRX", {"2", "5", "3", "4", "0", "10"}), {}, 0,
       {2, 4, 2, 2, 3, 3, 0, 10, 0}, 1.0 / kDegPerRad},
      {"STRY with an axis vector", adef("STRY", {"", "", "", "", "1", "3"}, {"2.5", "3.0", "4.0"}), {}, 0,
       {2, 5, 1, 1, 1, 1, 1, 3, 1}, 2.5 / kDegPerRad},
      {"OBTZ with R1 0 steps by 10.0", adef("OBTZ", {"", "", "", "", "-1", "1"}), {}, 0, {3, 3, 1, 1, 1, 1, -1, 1, 0},
       10.0},
      {"OBRX with R1 0 steps by one degree", adef("OBRX", {"", "", "", "", "0", "0"}), {}, 0,
       {3, 4, 1, 1, 1, 1, 0, 0, 0}, 1.0 / kDegPerRad},
      {"OBRY steps by R1 degrees", adef("OBRY", {"", "", "", "", "1", "2"}, {"0.5"}), {}, 0,
       {3, 5, 1, 1, 1, 1, 1, 2, 0}, 0.5 / kDegPerRad},
      {"a keyword in an empty slot", adef("XXXX", {"1"}),
       {"", "", " **** INPUT DATA ERROR    C 1/ 2 ****", "", "                UNRECOGNISED CARD HEADER-XXXX-"}, 0, {},
       0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    load_sorted(deck("10", "ADEF", {c.card}));
    RC10E();
    std::vector<std::string> got = after_title();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front().substr(0, 11), "      END  ");
    got.erase(got.begin());
    EXPECT_TRUE(same_lines(got, c.lines));
    EXPECT_EQ(nerr(), c.nerr);
    EXPECT_EQ(next_header(), "NEXT");
    EXPECT_EQ(ANLCOM.NANAL, c.words.empty() ? 0 : 1);
    if (c.words.empty()) continue;
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(ANLCOM.NADEFS(k, 1), c.words[std::size_t(k - 1)]) << "word " << k;
    EXPECT_EQ(ANLCOM.ANLINC(1), c.inc);
  }
}

// The echo shows the card as read: integers before their ranges are
// completed, angles in degrees.
TEST_F(FloatDecks, AnalysisEchoAndVectors) {
  load_sorted(deck("10", "ADEF",
                   {adef("STRX", {"", "2", "", "", "1", "5"}, {"2.0", "0.0", "3.0", "4.0"}),
                    adef("EQON", {}, {"", "1.0", "-2.0", "0.5"}), adef("STRY", {"1", "1", "1", "1", "1", "2"})}));
  RC10E();
  EXPECT_TRUE(same_lines(after_title(),
                         {"           STRX    0    2    0    0    1    5     2.000     0.000     3.000     4.000",
                          "           EQON    0    0    0    0    0    0     0.000     1.000    -2.000     0.500",
                          "      END  STRY    1    1    1    1    1    2     0.000     0.000     0.000     0.000"}));
  ASSERT_EQ(ANLCOM.NANAL, 3);
  EXPECT_EQ(ANLCOM.NADEFS(3, 1), 2);  // only the last crane-hook sequence given: it is the first too
  EXPECT_DOUBLE_EQ(ANLCOM.ANLVEC(2, 1), 0.6);
  EXPECT_DOUBLE_EQ(ANLCOM.ANLVEC(3, 1), 0.8);
  EXPECT_EQ(ANLCOM.ANLVEC(2, 2), -2.0);  // a restraint vector is kept as read
  EXPECT_EQ(ANLCOM.NADEFS(9, 3), 0);
  EXPECT_EQ(ANLCOM.ANLVEC(1, 3), 0.0);
}

// At most 1000 increments over all analyses, each EQON counting one.
TEST_F(FloatDecks, IncrementTotal) {
  struct Case {
    std::vector<std::string> cards;
    bool exceeded;
  };
  const std::vector<Case> cases = {
      {{adef("OBRX", {"", "", "", "", "1", "600"}), adef("STRY", {"", "", "", "", "1", "401"})}, true},
      {{adef("OBRX", {"", "", "", "", "1", "600"}), adef("STRY", {"", "", "", "", "1", "400"})}, false},
      {{adef("STRX", {"", "", "", "", "1", "999"}), adef("EQON", {})}, false},
      {{adef("STRX", {"", "", "", "", "1", "999"}), adef("EQON", {}), adef("EQON", {})}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards.size());
    TearDown();
    SetUp();
    load_sorted(deck("10", "ADEF", c.cards));
    RC10E();
    EXPECT_EQ(count_printed(" **** ERROR **** TOTAL NUMBER OF INCREMENTS EXCEEDED - MAXIMUM = 1000"), c.exceeded ? 1 : 0);
    EXPECT_EQ(nfatal(), c.exceeded ? 1 : 0);
  }
}

// CHST without analyses: six out-of-balance analyses stepping each freedom
// by half its largest movement once either side, and one evaluation at the
// start.  With analyses given, message 6.
TEST_F(FloatDecks, StiffnessCheckSet) {
  RUNCOM.OPTFLG[OPT_CHST - 1] = 1;
  for (int k = 1; k <= 6; ++k) ITLCOM.AMAXMV(k, 1) = 0.1 * k;
  load_sorted(deck("10", "NONE", {}));
  RC10E();
  ASSERT_EQ(ANLCOM.NANAL, 7);
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const int want[9] = {3, k, 1, 1, 1, 1, -1, 1, 0};
    for (int w = 1; w <= 9; ++w) EXPECT_EQ(ANLCOM.NADEFS(w, k), want[w - 1]);
    EXPECT_EQ(ANLCOM.ANLINC(k), 0.5 * ITLCOM.AMAXMV(k, 1));
  }
  const int last[9] = {3, 1, 1, 1, 1, 1, 0, 0, 0};
  for (int w = 1; w <= 9; ++w) EXPECT_EQ(ANLCOM.NADEFS(w, 7), last[w - 1]);
  EXPECT_EQ(ANLCOM.ANLINC(7), 0.0);
  EXPECT_EQ(nerr() + nfatal(), 0);

  TearDown();
  SetUp();
  RUNCOM.OPTFLG[OPT_CHST - 1] = 1;
  load_sorted(deck("10", "ADEF", {adef("EQON", {})}));
  RC10E();
  EXPECT_EQ(count_printed(" **** ERROR **** NO ANALYSES MAY BE INPUT FOR A LINEAR STIFFNESS CHECK"), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(ANLCOM.NANAL, 1);
}

TEST_F(FloatDecks, AHundredAndFirstAnalysisIsRefused) {
  std::vector<std::string> cards(101, adef("EQON", {}));
  cards[100] = adef("OBTZ", {});
  load_sorted(deck("10", "ADEF", cards));
  RC10E();
  EXPECT_EQ(count_printed(" **** ERROR - MAXIMUM NUMBER OF OBTZ CARDS EXCEEDED - MAXIMUM = 100 - CARD IGNORED"), 1);
  EXPECT_EQ(nerr(), 1);
  EXPECT_EQ(ANLCOM.NANAL, 100);
  EXPECT_EQ(ANLCOM.NADEFS(1, 100), 1);
}

TEST_F(FloatDecks, AnalysisTraceNamesTheReader) {
  RUNCOM.OPTFLG[OPT_TRCE - 1] = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "RC10E   ";
  TRCCOM.ITRACE(1, 1) = 1;
  load_sorted(deck("10", "ADEF", {adef("EQON", {})}));
  RC10E();
  tw::units::flush_all();
  EXPECT_TRUE(same_lines(dir.lines("trace.txt"), {" *RC10E   *"}));
}

TEST_F(FloatDecks, AnalysisHeaderMessage) {
  load_sorted({"    10    TINT", "    99    NEXT"});
  RC10E();
  EXPECT_EQ(count_printed("                INVALID DECK HEADER-TINT-(ADEF/NONE EXPECTED)"), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(ANLCOM.NANAL, 0);
}

TEST_F(FloatDecks, CommaFormReadsTheSameFields) {
  RUNCOM.FREFMT = 1;
  load_sorted({"     8    ITLM", " END  MMVE,1,7,0.5,0.25,,,,3.0", "     9    TRST", " END  POS2,1.0,2.0,,,,45.0",
               "    10    ADEF", " END  STRX,2,,3,,1,4,2.0,0.0,0.0,1.0", "    99    NEXT"});
  RDITLM();
  RDFTRS();
  RC10E();
  EXPECT_EQ(next_header(), "NEXT");
  EXPECT_EQ(ITLCOM.AMAXMV(1, 1), 0.5);
  EXPECT_EQ(ITLCOM.AMAXMV(2, 1), 0.25);
  EXPECT_EQ(ITLCOM.AMAXMV(6, 1), 3.0 / kDegPerRad);
  EXPECT_EQ(POSCOM.POSTAB(2, 2, 1), 2.0);
  EXPECT_EQ(POSCOM.POSTAB(6, 2, 1), 45.0 / kDegPerRad);
  const int want[9] = {2, 4, 2, 2, 3, 3, 1, 4, 1};
  for (int w = 1; w <= 9; ++w) EXPECT_EQ(ANLCOM.NADEFS(w, 1), want[w - 1]);
  EXPECT_EQ(ANLCOM.ANLINC(1), 2.0 / kDegPerRad);
}

// ---- Message printers ----

TEST(FloatDeckMessages, EveryNumberAndAllAtOnce) {
  const tw::msg::Output all8 = tw::msg::render_chitlm(1, 0);
  EXPECT_EQ(all8.blocks.size(), 2u);
  EXPECT_EQ(all8.nerr, 2);
  EXPECT_EQ(tw::msg::render_chitlm(1, 3).nerr, 2);
  EXPECT_EQ(tw::msg::render_chitlm(1, 2).blocks[0].lines.front(), "");  // no marker
  const tw::msg::Output all10 = tw::msg::render_chadef(0, 1000);
  EXPECT_EQ(all10.blocks.size(), 6u);
  EXPECT_EQ(all10.nerr, 4);
  EXPECT_EQ(all10.nfatal, 2);
  EXPECT_EQ(tw::msg::render_chadef(7, 0).blocks.size(), 6u);
  EXPECT_EQ(tw::msg::render_chadef(5, 12).blocks[0].lines,
            (std::vector<std::string>{"", " **** ERROR **** TOTAL NUMBER OF INCREMENTS EXCEEDED - MAXIMUM =   12"}));
  EXPECT_EQ(tw::msg::render_chadef(4, 0).blocks[0].lines, tw::msg::render_chadef(3, 0).blocks[0].lines);
}

}  // namespace
