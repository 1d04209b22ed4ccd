// Deck 13 read from a sorted-card file: the member cards and their rules,
// names, valve operations, free-flooding lists, limits and early ends, the
// checks after the deck, the "NONE" and CONF cases, the comma form and the
// old layout, and the message printer MSGC13.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/d13com.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/gascom.h"
#include "common/prtcom.h"
#include "decks/deck_flooding.h"
#include "decks/options.h"
#include "flooding/flooding_bench.h"
#include "main/utilities.h"
#include "model/model_rules.h"

namespace {

using namespace tw::test;

/// The text lines of deck-13 message NUM (after its empty line).
std::vector<std::string> msg13(int num, int i1 = 0, int i2 = 0, int i3 = 0, double r1 = 0.0) {
  const tw::msg::Output o = tw::msg::render_msgc13(num, i1, i2, i3, r1);
  return std::vector<std::string>(o.blocks.at(0).lines.begin() + 1, o.blocks.at(0).lines.end());
}

class Deck13 : public FloodBench {
 protected:
  const std::string tube_card = member("TUBE", {"1", "101", "102", "", "", "1"}, "30");
  /// N constant TUBE members on the jacket.
  std::vector<std::string> tubes(int n) const { return std::vector<std::string>(std::size_t(n), tube_card); }
  /// Marks the ballast so that a run of CALCFB shows (it clears it).
  static void mark_ballast() { FSQCOM.TOTCFB.fill(-1.0); }
};

// ---- MSGC13 ----

TEST(Msgc13, TextsFillsAndCounts) {
  struct Case {
    int num, i1, i2, i3;
    double r1;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0.0, {" *** WARNING *** FLOODING INVALID FOR STRUCTURE 3 - CARD IGNORED"}},
      {2, 40, 0, 0, 0.0,
       {" *** ERROR *** - ONLY 40 MEMBERS MAY BE SPECIFIED FOR FREE FLOODING IN A SINGLE SEQUENCE,OTHERS IGNORED"}},
      {3, -3, 0, 0, 0.0, {" **** ERROR **** MEMBER NUMBER   -3 IS NOT A TUBE - ELEMENT IGNORED", " "}},
      {5, 2, 1, 0, 0.0,
       {" **** ERROR **** FLOODING SEQUENCE  2 EXPECTED - AS SPECIFIED IN DECK 10/ANALYSIS NUMBER  1"}},
      {12, 7, 0, 0, 10.000000149011612,
       {" **** WARNING **** FLOOD DENSITY ON ELEMENT    7 IS GREATER THAN TOLERANCE PERCENTAGE OF      10.0"}},
      {13, 6, 4, 0, 0.0,
       {" **** ERROR **** GEOMETRIC GROUP NUMBER    4 DOES NOT CORRESPOND TO THE ELEMENT TYPE ON ELEMENT NUMBER    6"}},
      {14, 6, 0, 108, 0.0, {" **** ERROR **** NODE AT FLOOD VALVE WALL OMITTED ON ELEMENT NUMBER    6"}},
      {14, 6, 107, 0, 0.0, {" **** ERROR **** NODE AT FLOOD VALVE PIPE OMITTED ON ELEMENT NUMBER    6"}},
      {15, 6, 0, 110, 0.0, {" **** ERROR **** NODE AT VENT VALVE WALL OMITTED ON ELEMENT NUMBER    6"}},
      {18, tw::word_of("VM00"), tw::word_of("7"), 3, 0.0,
       {" **** ERROR **** VALVE NAME -VM007- ON OPVL/CLVL CARD NUMBER   3 DOES NOT EXIST"}},
      {19, 2, 0, 0, 0.0,
       {" **** WARNING **** TIME ON OPVL/CLVL CARD NUMBER   2 IS BEFORE START OF SIMULATION TIME. VALVE CLOSED AT "
        "START OF SIMULATION"}},
      {19, 2, 1, 0, 0.0,
       {" **** WARNING **** TIME ON OPVL/CLVL CARD NUMBER   2 IS BEFORE START OF SIMULATION TIME. VALVE OPEN AT "
        "START OF SIMULATION"}},
      {24, 8, 6, 0, 60.0,
       {" **** WARNING **** ELEMENTS MAKING UP A SUPERMEMBER SHOULD BE INLINE OR MULTIPLE FREE SURFACES COULD RESULT.",
        "                   ELEMENT NUMBER    6 MAKES AN ANGLE OF  60.000 DEGREES WITH ELEMENT NUMBER    8"}},
      {25, 8, 6, 0, 0.1,
       {" **** WARNING **** ELEMENTS MAKING UP A SUPERMEMBER MUST JOIN AT THE ENDS WITH NO GAPS. THE GAP BETWEEN "
        "ELEMENT NUMBER    6 AND",
        "                   ELEMENT NUMBER    8 IS   0.100"}},
      {26, 3, 0, 0, 0.000329,
       {" **** WARNING **** DENSITY OF GAS FOR MATERIAL GROUP    3 CORRECTED TO THE MINIMUM DENSITY OF   0.000"}},
      {31, 4, 0, 0, 0.0, {" **** ERROR **** STRUCTURE NUMBER    4 INVALID ON FLOODING CARD - CARD IGNORED"}},
      {32, 0, 0, 0, 0.0, {" **** ERROR **** SMEM CARD HAS NO MASTER MEMBER IN THIS SEQUENCE - CARD IGNORED"}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(same_lines(msg13(c.num, c.i1, c.i2, c.i3, c.r1), c.lines, "message " + std::to_string(c.num)));
  // Counts by number: warnings, errors, the one fatal error (4) and 28, which is nothing at all.
  const std::vector<int> warn = {1, 9, 10, 12, 19, 20, 24, 25, 26, 27, 29};
  for (int n = 1; n <= 32; ++n) {
    const tw::msg::Output o = tw::msg::render_msgc13(n, 0, 0, 0, 0.0);
    const bool w = std::find(warn.begin(), warn.end(), n) != warn.end();
    EXPECT_EQ(o.nwarn, w ? 1 : 0) << n;
    EXPECT_EQ(o.nfatal, n == 4 ? 1 : 0) << n;
    EXPECT_EQ(o.nerr, !w && n != 4 && n != 28 ? 1 : 0) << n;
    EXPECT_EQ(o.blocks.size(), n == 28 ? 0u : 1u) << n;
  }
  for (int n : {0, 33, -1}) {
    const tw::msg::Output all = tw::msg::render_msgc13(n, 0, 0, 0, 0.0);
    EXPECT_EQ(all.blocks.size(), 31u) << n;
    EXPECT_EQ(all.nwarn + all.nerr + all.nfatal, 31) << n;
  }
}

// The flooding constants in feet, pounds and slugs, and in SI units through
// 1 lb/ft2 = 47.88028 Pa and 1 slug/ft3 = 515.7998 kg/m3; the speed of sound
// scales with GRAV / 32.2.
TEST(FloodConstants, EnglishAndMetric) {
  const tw::deck::FloodConstants en = tw::deck::flood_constants(1, double(32.2f));
  EXPECT_DOUBLE_EQ(en.patm, double(2116.224f));
  EXPECT_DOUBLE_EQ(en.csound, 1100.0);
  EXPECT_DOUBLE_EQ(en.air, double(0.00237f));
  EXPECT_DOUBLE_EQ(en.min_gas, double(0.000329f));
  const tw::deck::FloodConstants si = tw::deck::flood_constants(2, double(9.81f));
  EXPECT_NEAR(si.patm, 101325.40, 0.005);
  EXPECT_NEAR(si.csound, 335.12, 0.005);
  EXPECT_NEAR(si.air, 1.2224, 0.00005);
  EXPECT_NEAR(si.min_gas, 0.16970, 0.000005);
}

TEST_F(Deck13, TheDeckSetsItsConstants) {
  FLOCOM.VTOL = 0.3;
  FLOCOM.FTOL = 0.7;
  read({tube_card});
  EXPECT_NEAR(FLOCOM.PATM, 101325.40, 0.005);
  EXPECT_NEAR(FLOCOM.CSOUND, 335.12, 0.005);
  EXPECT_EQ(FLOCOM.VTOL, 0.0);
  EXPECT_EQ(FLOCOM.FTOL, double(0.1f));
}

// ---- Member cards ----

// Structure 0 is the jacket; structure 3 and numbers outside 0-3 create
// nothing, and the next card takes the member index they did not use; an
// SMEM card without a master member creates nothing either.
TEST_F(Deck13, StructureRulesAndTheMemberCounter) {
  read({member("SMEM", {"1", "102", "111", "", "", "1"}), member("TUBE", {"0", "101", "102", "", "", "1"}, "30"),
        member("TUBE", {"3", "101", "102", "", "", "1"}, "30"), member("TUBE", {"4", "101", "102", "", "", "1"}, "30"),
        member("TUBE", {"-1", "101", "102", "", "", "1"}, "30"), member("TUBE", {"2", "201", "202", "", "", "1"}, "30")});
  EXPECT_EQ(SIZCOM.NELEM, flooded(2));
  EXPECT_EQ(ELMCOM.ELMTOP(3, flooded(2)), 2);
  EXPECT_EQ(D13COM.MEMSTR(1), 1);
  EXPECT_EQ(D13COM.MEMSTR(2), 2);
  EXPECT_EQ(FSQCOM.NFSEQ(1, 1), 1);
  EXPECT_EQ(FSQCOM.NFSEQ(1, 2), 1);
  EXPECT_EQ(count_printed(msg13(32)[0]), 1);
  EXPECT_EQ(count_printed(msg13(1)[0]), 1);
  EXPECT_EQ(count_printed(msg13(31, 4)[0]), 1);
  EXPECT_EQ(count_printed(msg13(31, -1)[0]), 1);
  EXPECT_EQ(nwarn(), 1);
  EXPECT_EQ(nerr(), 3);
}

// An SMEM card that creates nothing adds no element to its supermember and
// takes no member index.
TEST_F(Deck13, AnSmemCardThatCreatesNothingLeavesTheSupermember) {
  read({vtub({"1", "101", "102", "", "", "6"}, "0", "100"), member("SMEM", {"3", "102", "111", "", "", "1"}),
        member("SMEM", {"1", "102", "111", "", "", "1"})});
  EXPECT_EQ(FLOCOM.ICFPAR(7, 1), 2);
  EXPECT_EQ(ELMCOM.ELMTOP(3, flooded(2)), 2);
  EXPECT_EQ(FLOCOM.ICFPAR(8, 2), 1);
}

// Names of VTUB and SMEM members that give none; two SMEM cards make a
// supermember of three elements with the VTUB card's material.
TEST_F(Deck13, NamesAndSupermembers) {
  read({vtub({"1", "103", "104", "", "7", "6"}, "0", "100"), vtub({"1", "103", "104", "", "", "6"}, "0", "100"),
        member("SMEM", {"1", "104", "109", "", "1", "1"}), member("SMEM", {"1", "109", "103", "", "", "1"}),
        vtub({"1", "103", "104", "", "", "6"}, "0", "100", {}, "FV1")});
  EXPECT_EQ(D13COM.VLVNAM(1), "VM000");
  EXPECT_EQ(D13COM.VLVNAM(2), "VM001");
  EXPECT_EQ(D13COM.VLVNAM(3), "SM002");
  EXPECT_EQ(D13COM.VLVNAM(4), "SM003");
  EXPECT_EQ(D13COM.VLVNAM(5), "FV1  ");
  EXPECT_EQ(FLOCOM.ICFPAR(7, 2), 3);
  for (int m : {3, 4}) {
    EXPECT_EQ(FLOCOM.ICFPAR(8, m), 2);
    EXPECT_EQ(ELMCOM.ELMTOP(4, flooded(m)), 4);  // the second VTUB card's material: the default (3), not material 1
    EXPECT_EQ(ELMCOM.ELMTOP(6, flooded(m)), ELT_TUBE);
  }
  EXPECT_EQ(ELMCOM.ELMTOP(6, flooded(1)), ELT_VTUB);
  EXPECT_EQ(ELMCOM.ELMTOP(4, flooded(1)), 3);
}

// Per cents and times of the TUBE cards: the clamps, the indicators and the
// limits of the simulation (0 to 6 s).
TEST_F(Deck13, PerCentsIndicatorsAndTimes) {
  struct Case {
    const char* name;
    std::string card;
    std::vector<int> messages;
    double pfl1, pfl2, t1, t2;
    int ind;
  };
  auto tube = [](const std::string& p1, const std::string& p2, const std::string& ind, const std::string& t1,
                 const std::string& t2) { return member("TUBE", {"1", "101", "102", "", "", "1"}, p1, p2, ind, t1, t2); };
  const double te = end_time();
  const Case cases[] = {
      {"constant", tube("40", "", "", "", ""), {}, 40, 40, 0, te, 1},
      {"time, finish blank", tube("0", "50", "TIME", "1.0", ""), {}, 0, 50, 1, te, 1},
      {"time, finish before start", tube("0", "50", "TIME", "1.0", "0.5"), {21}, 0, 50, 1, 0.5, 1},
      {"start after the end", tube("0", "50", "TIME", "6.02", "6.5"), {10, 9}, 0, 50, 6.02, 6.5, 1},
      {"finish after the end", tube("0", "50", "TIME", "1.0", "6.02"), {9}, 0, 50, 1, 6.02, 1},
      {"finish just inside", tube("0", "50", "TIME", "1.0", "6.009"), {}, 0, 50, 1, 6.009, 1},
      {"blank with a final per cent", tube("0", "60", "", "", ""), {8}, 0, 60, 0, 0, 0},
      {"RATE", tube("0", "60", "RATE", "1.0", "2.0"), {8}, 0, 60, 1, 2, 0},
      {"over 100", tube("50", "150", "TIME", "", "4.0"), {23}, 50, 100, 0, 4, 1},
      {"exactly 100", tube("0", "100.0", "TIME", "", "4.0"), {}, 0, 100, 0, 4, 1},
      {"negative", tube("-5", "20", "TIME", "", "4.0"), {22}, 0, 20, 0, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    read({c.card});
    const std::vector<std::string> p = printed();
    for (int n : {8, 9, 10, 21, 22, 23}) {
      const bool want = std::find(c.messages.begin(), c.messages.end(), n) != c.messages.end();
      EXPECT_EQ(count_lines_with(p, msg13(n, flooded(1))[0]), want ? 1 : 0) << n;
    }
    EXPECT_DOUBLE_EQ(FLOCOM.RCFPAR(1, 1), c.pfl1);
    EXPECT_DOUBLE_EQ(FLOCOM.RCFPAR(2, 1), c.pfl2);
    EXPECT_DOUBLE_EQ(FLOCOM.RCFPAR(4, 1), c.t1);
    EXPECT_DOUBLE_EQ(FLOCOM.RCFPAR(5, 1), c.t2);
    EXPECT_EQ(FLOCOM.ICFPAR(6, 1), c.ind);
  }
}

// An element number the table holds already: a warning, and the element is
// still made; under FLOD the element takes the number.
TEST_F(Deck13, ElementNumbers) {
  optflg(OPT_FLOD) = 1;
  read({member("TUBE", {"1", "101", "102", "2", "", "1"}, "30"), member("TUBE", {"1", "101", "102", "77", "", "1"}, "30")});
  EXPECT_EQ(count_printed(" **** WARNING - EXISTANT ELEMENT NUMBER      2 - ALREADY DEFINED"), 1);
  EXPECT_EQ(SIZCOM.NELEM, flooded(2));
  EXPECT_EQ(ELMCOM.ELMNUM(flooded(1)), 2);
  EXPECT_EQ(ELMCOM.ELMNUM(flooded(2)), 77);
  EXPECT_EQ(nwarn(), 1);
  // A second launch pass replaces the elements of the first: no warning for
  // its own numbers, and the same member sums.
  const double v = FLOCOM.CFPROP(1, 2);
  read({member("TUBE", {"1", "101", "102", "", "", "1"}, "30"), member("TUBE", {"1", "101", "102", "77", "", "1"}, "30")});
  EXPECT_EQ(nwarn(), 1);
  EXPECT_EQ(SIZCOM.NELEM, flooded(2));
  EXPECT_EQ(FLOCOM.CFPROP(1, 2), v);
}

// A geometry of another type than the member's.
TEST_F(Deck13, GeometryOfAnotherType) {
  read({member("TUBE", {"1", "101", "102", "", "", "4"}, "30"), vtub({"1", "103", "104", "", "", "1"}, "0", "100"),
        member("SMEM", {"1", "104", "109", "", "", "6"})});
  EXPECT_EQ(count_printed(msg13(13, flooded(1), 4)[0]), 1);
  EXPECT_EQ(count_printed(msg13(13, flooded(2), 1)[0]), 1);
  EXPECT_EQ(count_printed(msg13(13, flooded(3), 6)[0]), 1);
  EXPECT_EQ(nerr(), 3);
}

// ---- Valve nodes and valve operations ----

TEST_F(Deck13, ValveNodesComeInPairs) {
  read({vtub({"1", "103", "104", "", "", "6"}, "0", "100", {"107", "", "109", "110"}),
        vtub({"1", "103", "104", "", "", "6"}, "0", "100", {"", "", "", "110"}),
        vtub({"1", "103", "104", "", "", "6"}, "0", "100", {"", "", "", ""})});
  EXPECT_EQ(count_printed(msg13(14, flooded(1), 107, 0)[0]), 1);
  EXPECT_EQ(count_printed(msg13(15, flooded(2), 0, 110)[0]), 1);
  EXPECT_EQ(nerr(), 2);
  EXPECT_EQ(FLOCOM.ICFPAR(2, 1), 7);
  EXPECT_EQ(FLOCOM.ICFPAR(3, 1), 0);
  EXPECT_EQ(FLOCOM.ICFPAR(4, 1), 9);
  EXPECT_EQ(FLOCOM.ICFPAR(5, 1), 10);
}

TEST_F(Deck13, ValveOperationsInTimeOrder) {
  read({vtub({"1", "103", "104", "", "", "6"}, "0", "100"), valve("OPVL", "FLD", "VM000", "3.0"),
        valve("CLVL", "VNT", "VM000", "1.0"), valve("OPVL", "VNT", "VM000", "5.0"), valve("OPVL", "GAS", "VM000", "5.5"),
        valve("CLVL", "FLD", "VM009", "5.5"), valve("OPVL", "FLD", "VM000", "6.02"),
        valve("OPVL", "FLD", "VM000", "5.8")});
  ASSERT_EQ(D13COM.NVLVOP, 4);
  const int want[4][3] = {{1, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 0, 1}};
  const double times[4] = {3.0, 5.0, 5.5, 5.8};
  for (int k = 1; k <= 4; ++k) {
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(GASCOM.ICFTIM(j, k), want[k - 1][j - 1]) << k << "," << j;
    EXPECT_EQ(FLOCOM.VLVTIM(k), times[k - 1]) << k;
  }
  EXPECT_EQ(count_printed(msg13(30, 2)[0]), 1);
  EXPECT_EQ(count_printed(msg13(16, 4)[0]), 1);
  EXPECT_EQ(count_printed(msg13(18, tw::word_of("VM00"), tw::word_of("9"), 5)[0]), 1);
  EXPECT_EQ(count_printed(msg13(20, 6)[0]), 1);
  EXPECT_EQ(nerr(), 3);
  EXPECT_EQ(nwarn(), 1);
}

// Before the start of the simulation: a warning, still stored unless it is
// earlier than the last stored operation (0 before the first).
TEST_F(Deck13, ValveOperationsBeforeTheStart) {
  LSTCOM.TIMNOW = 2.0;
  read({vtub({"1", "103", "104", "", "", "6"}, "0", "100"), valve("OPVL", "FLD", "VM000", "1.0"),
        valve("OPVL", "VNT", "VM000", "1.5")});
  EXPECT_EQ(D13COM.NVLVOP, 2);
  EXPECT_EQ(count_printed(msg13(19, 1, 0)[0]), 1);
  EXPECT_EQ(count_printed(msg13(19, 2, 1)[0]), 1);
  TearDown();
  SetUp();
  read({vtub({"1", "103", "104", "", "", "6"}, "0", "100"), valve("OPVL", "FLD", "VM000", "-1.0")});
  EXPECT_EQ(D13COM.NVLVOP, 0);
  EXPECT_EQ(count_printed(msg13(19, 1, 0)[0]), 1);
  EXPECT_EQ(count_printed(msg13(30, 1)[0]), 1);
}

TEST_F(Deck13, AtMost250ValveCards) {
  std::vector<std::string> cards = {vtub({"1", "103", "104", "", "", "6"}, "0", "100")};
  for (int k = 0; k < 251; ++k) cards.push_back(valve("OPVL", "FLD", "VM000", "1.0"));
  read(cards);
  EXPECT_EQ(D13COM.NVLVOP, 250);
  EXPECT_EQ(count_printed(msg13(17, 250)[0]), 1);
  EXPECT_EQ(nerr(), 1);
}

// ---- Free flooding ----

TEST_F(Deck13, FreeFloodingEntries) {
  read({free_card("OPEN", {1, 2, -3, 3, 9}), free_card("CLND", {102, 101}), free_card("OPND", {106, 105}),
        free_card("OPND", {105, 106, 101}), free_card("OPND", {101, 104}), member("FINI", {}),
        free_card("OPEN", {5})});
  ASSERT_EQ(FSQCOM.NFREFL(1), 3);
  const int idx[3] = {1, 2, 1}, flg[3] = {1, 1, 0};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(FSQCOM.IFREFL(k, 1), idx[k - 1]) << k;
    EXPECT_EQ(FSQCOM.IFRFLG(k, 1), flg[k - 1]) << k;
  }
  ASSERT_EQ(FSQCOM.NFREFL(2), 1);
  EXPECT_EQ(FSQCOM.IFREFL(1, 2), 5);
  // -3 and the prism (3) by index, a beam (4) and the prism by their nodes; 9 is no model element.
  for (int k : {-3, 9, 4}) EXPECT_EQ(count_printed(msg13(3, k)[0]), 1) << k;
  EXPECT_EQ(count_printed(msg13(3, 3)[0]), 2);
  EXPECT_EQ(count_printed(msg13(6)[0]), 1);
  EXPECT_EQ(nerr(), 6);
}

TEST_F(Deck13, FortyFreeFloodingEntriesASequence) {
  std::vector<std::string> cards;
  for (int k = 0; k < 7; ++k) cards.push_back(free_card("OPEN", {1, 2, 1, 2, 1, 2}));
  cards.push_back(member("FINI", {}));
  cards.push_back(free_card("OPEN", {1}));
  read(cards);
  EXPECT_EQ(FSQCOM.NFREFL(1), 40);
  EXPECT_EQ(count_printed(msg13(2, 40)[0]), 2);
  EXPECT_EQ(FSQCOM.NFREFL(2), 1);
}

// ---- Limits and early ends ----

// The 201st member of a LAUNCH job ends the deck at once: no checks, no set-up.
TEST_F(Deck13, TwoHundredLaunchMembers) {
  mark_ballast();
  std::vector<std::string> cards = tubes(201);
  cards.push_back(tolerance("VTOL", "0.5"));
  read(cards);
  EXPECT_EQ(SIZCOM.NELEM, flooded(200));
  EXPECT_EQ(count_printed(msg13(7, 200)[0]), 1);
  EXPECT_EQ(FSQCOM.TOTCFB(1), -1.0);
  EXPECT_EQ(FLOCOM.VTOL, 0.0);
  EXPECT_EQ(nerr(), 1);
}

// FINI raises the member counter: after member 199 two of them leave no room
// for a TUBE member, whose row would lie beyond the rows the deck clears.
TEST_F(Deck13, FiniCardsCountTowardsTheLimit) {
  std::vector<std::string> cards = tubes(199);
  cards.insert(cards.end(), {member("FINI", {}), member("FINI", {}), tube_card});
  read(cards);
  EXPECT_EQ(SIZCOM.NELEM, flooded(199));
  EXPECT_EQ(count_printed(msg13(7, 200)[0]), 1);
  EXPECT_EQ(FLOCOM.ICFPAR(7, 202), 0);
  EXPECT_EQ(FLOCOM.RCFPAR(1, 202), 0.0);
}

// A FLOAT job takes 500 members: 250 read cleanly, the 501st ends the deck.
TEST_F(Deck13, FiveHundredFloatMembers) {
  RUNCOM.IPROG = 2;
  read(std::vector<std::string>(250, member("ETUB", {"1", "101", "102", "", "", "1"}, "40")));
  EXPECT_EQ(SIZCOM.NELEM, flooded(250));
  EXPECT_EQ(FLOCOM.FLDPCT(250), 40.0);
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
  TearDown();
  SetUp();
  RUNCOM.IPROG = 2;
  read(std::vector<std::string>(501, member("ETUB", {"1", "101", "102", "", "", "1"}, "40")));
  EXPECT_EQ(SIZCOM.NELEM, flooded(500));
  EXPECT_EQ(count_printed(msg13(7, 500)[0]), 1);
  EXPECT_EQ(nerr(), 1);
}

// The 100th FINI that is not the deck's last card: a fatal error, the deck ends.
TEST_F(Deck13, HundredSequences) {
  std::vector<std::string> cards;
  for (int k = 0; k < 100; ++k) cards.insert(cards.end(), {tube_card, member("FINI", {})});
  cards.push_back(tube_card);
  read(cards);
  EXPECT_EQ(FSQCOM.NOFSEQ, 100);
  EXPECT_EQ(count_printed(msg13(4, 100)[0]), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(nerr() + nwarn(), 0);
  TearDown();
  SetUp();
  std::vector<std::string> last(99, member("FINI", {}));
  last.push_back(member("FINI", {}));  // the deck's last card: no new sequence
  read(last);
  EXPECT_EQ(FSQCOM.NOFSEQ, 100);
  EXPECT_EQ(nfatal(), 0);
}

// Created elements stop below the rocker's slots at the top of the table.
TEST_F(Deck13, ElementRoom) {
  STSCOM.NELSTR(4) = tw::model::kElementRoom - 1;
  SIZCOM.NELEM = STSCOM.NELSTR(4);
  read(tubes(2));
  EXPECT_EQ(SIZCOM.NELEM, tw::model::kElementRoom);
  EXPECT_EQ(count_printed(" **** ERROR - ALLOWABLE NUMBER OF ELEMENTS EXCEEDED - MAXIMUM = 60000"), 1);
  EXPECT_EQ(nfatal(), 1);
}

// A card type that is not in the table ends the card loop; the cards before
// it are set up and checked.
TEST_F(Deck13, UnknownCardTypeEndsTheCards) {
  mark_ballast();
  read({tube_card, member("CONT", {"1"}), tube_card});
  EXPECT_EQ(SIZCOM.NELEM, flooded(1));
  EXPECT_EQ(count_printed(" **** ERROR - UNRECOGNISED CARD HEADER CONT ON THE CARD BELOW"), 1);
  EXPECT_GT(FSQCOM.TOTCFB(1), 0.0);
  EXPECT_EQ(nfatal(), 1);
}

// ---- After the cards ----

// Flood density above water by more than 10 %; gas density below the minimum
// (0.000329 slug/ft3 in an ENGLISH job); pumping faster than the vent valve lets gas out.
TEST_F(Deck13, DensityAndVentChecksOnBothSidesOfTheirThresholds) {
  struct Density {
    double factor;
    int warnings;
  };
  for (const Density& c : {Density{1.2, 1}, Density{1.09, 0}, Density{0.5, 0}}) {
    SCOPED_TRACE(c.factor);
    TearDown();
    SetUp();
    add_material(8, c.factor * PHYCOM.RHOW);
    read({member("TUBE", {"1", "101", "102", "", "8", "1"}, "30")});
    EXPECT_EQ(count_printed(msg13(12, flooded(1), 0, 0, 10.000000149011612)[0]), c.warnings);
    EXPECT_EQ(nwarn(), c.warnings);
  }
  struct Gas {
    double v2;
    int warnings;
    double stored;
  };
  for (const Gas& c : {Gas{0.0001, 1, double(0.000329f)}, Gas{0.0004, 0, 0.0004}, Gas{0.0, 0, double(0.00237f)}}) {
    SCOPED_TRACE(c.v2);
    TearDown();
    SetUp();
    RUNCOM.NUNITS = 1;
    PHYCOM.RHOW = double(1.988f);
    PHYCOM.GRAV = double(32.2f);
    add_material(8, PHYCOM.RHOW, c.v2);
    read({vtub({"1", "103", "104", "", "8", "6"}, "0", "100")});
    EXPECT_EQ(count_printed(msg13(26, 8, 0, 0, double(0.000329f))[0]), c.warnings);
    EXPECT_DOUBLE_EQ(MATCOM.MATVL2(4), c.stored);
  }
  // The vent valve of geometry 6 (diameter 0.1, loss coefficient 10) passes
  // v_lim = sqrt(2 PATM / rho_gas / 10), below half the speed of sound.
  const tw::deck::FloodConstants fc = tw::deck::flood_constants(2, PHYCOM.GRAV);
  const double area = double(3.141592f) / 4.0 * 0.01;
  const double vlim = std::sqrt(2.0 * fc.patm / fc.air / 10.0);
  ASSERT_LT(vlim, 0.5 * fc.csound);
  for (double share : {0.99, 1.01}) {
    SCOPED_TRACE(share);
    TearDown();
    SetUp();
    GEOCOM.GEOXTR(2, 6) = share * vlim * area;
    read({vtub({"1", "103", "104", "", "", "6"}, "0", "100"), vtub({"1", "103", "104", "", "", "6"}, "0", "100")});
    EXPECT_EQ(count_printed(msg13(27)[0]), share > 1.0 ? 1 : 0);
  }
}

// The supermember check: an element at 60 degrees to its master, and one that
// leaves a gap, each named with the master element.
TEST_F(Deck13, SupermemberAngleAndGap) {
  add_node(113, std::sqrt(3.0), 0.0, 15.0);  // from 111: 2 long at 60 degrees to the z axis
  add_node(114, 0.0, 0.01, 14.0);
  read({vtub({"1", "101", "102", "", "", "6"}, "0", "100"), member("SMEM", {"1", "102", "111", "", "", "1"}),
        member("SMEM", {"1", "111", "113", "", "", "1"}), member("SMEM", {"1", "114", "111", "", "", "1"})});
  EXPECT_EQ(count_printed(msg13(24, flooded(3), flooded(1), 0, 60.0)[1]), 1);
  EXPECT_EQ(count_printed(msg13(25, flooded(4), flooded(1), 0, 0.0)[0]), 1);
  EXPECT_EQ(count_printed(msg13(25, flooded(4), flooded(1), 0, std::sqrt(3.0 + 1.0 + 0.0001))[1]), 1);
  EXPECT_EQ(nwarn(), 3);  // the last element also stands at 90 degrees to the master
}

TEST_F(Deck13, ValvePositionToleranceFromTheCard) {
  for (const auto& [v, want] : {std::pair<const char*, double>{"0.005", 0.0}, {"0.05", 0.05}, {"0.01", 0.01}}) {
    TearDown();
    SetUp();
    read({tolerance("VTOL", v), tolerance("FTOL", "0.5")});
    EXPECT_DOUBLE_EQ(FLOCOM.VTOL, want) << v;
    EXPECT_EQ(FLOCOM.FTOL, double(0.1f));
  }
}

// ---- Whole-deck cases ----

// "NONE": the tables are cleared, nothing is created, the set-up does not
// run, and the print items of flooding are switched off; a FLOAT analysis
// that asks for sequence 2 is told it does not exist.
TEST_F(Deck13, NoneDeck) {
  RUNCOM.IPROG = 2;
  ANLCOM.NANAL = 1;
  ANLCOM.NADEFS(5, 1) = 1;
  ANLCOM.NADEFS(6, 1) = 2;
  PRTCOM.PRTITM.fill(1);
  mark_ballast();
  FSQCOM.NFSEQ(1, 1) = 3;
  read({});
  EXPECT_EQ(SIZCOM.NELEM, kModelElements);
  EXPECT_EQ(SIZCOM.NMATE, 3);
  EXPECT_EQ(FSQCOM.NFSEQ(1, 1), 0);
  EXPECT_EQ(FSQCOM.TOTCFB(1), -1.0);
  for (int is = 1; is <= 3; ++is)
    for (int i : {21, 45, 46}) EXPECT_EQ(PRTCOM.PRTITM(i, is), 0) << i << "," << is;
  EXPECT_EQ(PRTCOM.PRTITM(4, 1), 1);
  EXPECT_EQ(count_printed(msg13(5, 2, 1)[0]), 1);
  EXPECT_EQ(nerr(), 1);
  TearDown();
  SetUp();
  optflg(OPT_FLTE) = 1;
  PRTCOM.PRTITM.fill(1);
  read({});
  EXPECT_EQ(PRTCOM.PRTITM(4, 1), 0);
  EXPECT_EQ(PRTCOM.PRTITM(11, 1), 0);
  EXPECT_EQ(PRTCOM.PRTITM(21, 1), 1);
}

// A continued flooding run reads no cards and keeps the tables it has.
TEST_F(Deck13, ContinuedFloodingKeepsItsTables) {
  optflg(OPT_CONF) = 1;
  FSQCOM.NFSEQ(1, 2) = 1;
  FLOCOM.RCFPAR(1, 1) = 12.5;
  PRTCOM.PRTITM.fill(1);
  read({tube_card, free_card("OPEN", {1})});
  EXPECT_EQ(SIZCOM.NELEM, kModelElements);
  EXPECT_EQ(FLOCOM.RCFPAR(1, 1), 12.5);
  EXPECT_EQ(FSQCOM.NFREFL(1), 0);
  EXPECT_EQ(PRTCOM.PRTITM(21, 1), 1);
  EXPECT_EQ(count_printed("     DECK 13"), 1);
  EXPECT_EQ(count_printed("CTRL"), 0);
}

TEST_F(Deck13, WrongHeader) {
  load_sorted({"    13    CRAN", "    14    NEXT"});
  RC13();
  EXPECT_EQ(count_printed(" **** ERROR - DECK HEADER NOT RECOGNISED CTRL OR NONE EXPECTED - PROGRAM HALTED"), 1);
  EXPECT_EQ(nfatal(), 1);
}

// The comma form carries the fields of each layout in their fixed order.
TEST_F(Deck13, CommaFormStoresTheSameValues) {
  const std::vector<std::string> fixed = {member("TUBE", {"1", "101", "102", "", "", "1"}, "10", "50", "TIME", "1.0", "5.0"),
                                          vtub({"2", "201", "202", "", "", "6"}, "20", "90", {"201", "201", "202", "202"}, "V1"),
                                          free_card("OPEN", {1, 2}), tolerance("VTOL", "0.05"),
                                          valve("OPVL", "VNT", "V1", "2.5")};
  const std::vector<std::string> comma = {"      CTRL,TUBE,1,101,102,,,1,10,50,TIME,1.0,5.0",
                                          "      CTRL,VTUB,2,201,202,,,6,20,90,201,201,202,202,V1",
                                          "      CTRL,OPEN,,1,2", "      CTRL,VTOL,0.05", "      CTRL,OPVL,VNT,V1,2.5"};
  struct Tables {
    FloCom flo;
    FsqCom fsq;
    GasCom gas;
    D13Com d13;
  };
  auto run = [&](const std::vector<std::string>& cards, bool is_comma) {
    TearDown();
    SetUp();
    RUNCOM.FREFMT = is_comma ? 1 : 0;
    read(cards);
    // The valve nodes on the axis miss the wall: the same two warnings either way.
    EXPECT_EQ(nwarn(), 2);
    EXPECT_EQ(nerr() + nfatal(), 0);
    return Tables{FLOCOM, FSQCOM, GASCOM, D13COM};
  };
  const Tables a = run(fixed, false), b = run(comma, true);
  EXPECT_EQ(a.flo.RCFPAR, b.flo.RCFPAR);
  EXPECT_EQ(a.flo.ICFPAR, b.flo.ICFPAR);
  EXPECT_EQ(a.flo.CFPROP, b.flo.CFPROP);
  EXPECT_EQ(a.flo.VTOL, b.flo.VTOL);
  EXPECT_EQ(a.fsq.IFREFL, b.fsq.IFREFL);
  EXPECT_EQ(a.gas.ICFTIM, b.gas.ICFTIM);
  EXPECT_EQ(a.flo.VLVTIM, b.flo.VLVTIM);
  EXPECT_EQ(a.d13.VLVNAM, b.d13.VLVNAM);
  EXPECT_EQ(b.d13.NVLVOP, 1);
  EXPECT_EQ(b.gas.ICFTIM(1, 1), 2);
  EXPECT_EQ(b.flo.ICFPAR(6, 1), 1);
  EXPECT_EQ(b.fsq.NFREFL(1), 2);
}

// The old input layout: the type is the second word and every card has the
// columns of a member card with the structure in 11-15.
TEST_F(Deck13, OldLayout) {
  RUNCOM.NEWFRM = 1;
  read({card("CTRL", {{11, 15, "1"}, {17, 20, "<TUBE"}, {21, 25, "101"}, {26, 30, "102"}, {41, 45, "1"},
                      {46, 50, "10"}, {51, 55, "50"}, {57, 60, "<TIME"}, {61, 70, "1.0"}, {71, 80, "5.0"}})});
  EXPECT_EQ(SIZCOM.NELEM, flooded(1));
  EXPECT_EQ(FLOCOM.RCFPAR(2, 1), 50.0);
  EXPECT_EQ(FLOCOM.RCFPAR(5, 1), 5.0);
  EXPECT_EQ(FLOCOM.ICFPAR(6, 1), 1);
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
}

// Without room for the default flood material the cards that name none
// refer to a number no material has; the last row stays the rocker's.
TEST_F(Deck13, NoRoomForTheDefaultFloodMaterial) {
  SIZCOM.NMATE = SizCom::MAXMAT - 2;
  read({tolerance("VTOL", "0.05")});
  EXPECT_EQ(SIZCOM.NMATE, SizCom::MAXMAT - 1);
  EXPECT_EQ(nerr(), 0);
  TearDown();
  SetUp();
  SIZCOM.NMATE = SizCom::MAXMAT - 1;
  read({tolerance("VTOL", "0.05")});
  EXPECT_EQ(SIZCOM.NMATE, SizCom::MAXMAT - 1);
  EXPECT_EQ(MATCOM.MATNUM(SizCom::MAXMAT), 0);
  EXPECT_EQ(count_printed(msg13(11, SizCom::MAXMAT)[0]), 1);
  EXPECT_EQ(nerr(), 1);
}

}  // namespace
