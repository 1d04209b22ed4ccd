// Deck 12: print nodes, print items and their configuration rules, print
// interval, load-output switches and tolerances, and the work-area sizes.
#include <gtest/gtest.h>

#include "common/nodcom.h"
#include "common/prtcom.h"
#include "common/rokcom.h"
#include "common/sizcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_messages.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

// Runs RC12 over small sets of deck-12 cards and compares the common blocks, the printed lines and
// the message counts it leaves behind. The fixture sets up the job; a test may then change single
// values, and read() loads the cards and calls RC12, so such changes must come after SetUp and
// before read(). The state is global and RC12 itself alters some of its inputs, so a test with
// several cases calls TearDown and SetUp between them. The wrong-header test loads its raw lines
// itself, and the message test calls the renderer without the fixture.
constexpr int kPropDeck = 21;  // deck 12 is the twenty-first deck of the sorted-card file
const std::string kTooMany =
    " **** WARNING **** ONLY 70 NODES(MAX) MAY BE SPECIFIED FOR PRINT OUT AT EACH TIME-STEP,OTHERS IGNORED";

std::string invalid(int p) { return tw::msg::render_msgc12(2, p).blocks[0].lines[1]; }

class DeckPrints : public DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    RUNCOM.IPROG = 1;
    RUNCOM.NUNITS = 2;
    // Three structures, a jacket on its barge, one hinge; user nodes 1001-1100.
    STSCOM.NSTRUC = 3;
    TIMCOM.NCNPT = 1;
    ROKCOM.NCONST = 1;
    SIZCOM.NNODE = 100;
    // User number and internal index differ by 1000, so a test can tell which of the two was
    // stored: node 1005 has index 5.
    for (int i = 1; i <= 100; ++i) NODCOM.NODNUM(i) = 1000 + i;
  }
  /// A deck-12 card of up to fourteen integers in 5 columns from column 11.
  static std::string ints(const std::string& key, const std::vector<int>& v) {
    std::vector<Col> f;
    // Field k fills columns 11 + 5k to 15 + 5k, so the fourteenth ends at column 80; a longer list
    // would run past the card.
    for (std::size_t k = 0; k < v.size(); ++k) f.push_back({11 + 5 * int(k), 15 + 5 * int(k), std::to_string(v[k])});
    return card(key, f);
  }
  /// A NODk card of the user nodes FIRST, FIRST + 1, ... (N of them).
  static std::string nodes(int s, int first, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(first + i);
    return ints("NOD" + std::to_string(s), v);
  }
  void read(const std::vector<std::string>& cards, bool comma = false) {
    load_cards(cards, comma, kPropDeck);
    RC12();
  }
  // The item number comes first and the structure second, both counted from 1.
  static int item(int i, int s) { return PRTCOM.PRTITM(i, s); }
};

TEST_F(DeckPrints, ConfigurationRulesOnTheItemsTheyTouch) {
  struct Case {
    const char* name;
    bool str1;
    int ncnpt, nconst, nstruc;
    bool nodes;
    // After the deck: s1 item 5, s2 item 8, s1 item 23, s3 item 5, s3 item 28,
    // s1 item 30, s3 item 30, s1 item 47; then NSTRUC, NCNPT and CGAS.
    std::vector<int> items;
    int nstruc_after, ncnpt_after, cgas;
  };
  // Each row after the first changes one condition. Phase word 0 clears the first three items and
  // sets CGAS; no hinge clears items 5 and 28 of structure 3; two structures clear item 30 of
  // structures 1 and 3; no print nodes clears item 47. STR1 gives the separated and two-structure
  // results together and cuts NSTRUC from 3 to 1.
  const Case cases[] = {
      {"on the barge, a hinge, three structures", false, 1, 1, 3, true, {1, 1, 1, 1, 1, 1, 1, 1}, 3, 1, 0},
      {"separated: phase word 0", false, 0, 1, 3, true, {0, 0, 0, 1, 1, 1, 1, 1}, 3, 0, 1},
      {"no hinge", false, 1, 0, 3, true, {1, 1, 1, 0, 0, 1, 1, 1}, 3, 1, 0},
      {"two structures", false, 1, 1, 2, true, {1, 1, 1, 1, 1, 0, 0, 1}, 2, 1, 0},
      {"no print nodes", false, 1, 1, 3, false, {1, 1, 1, 1, 1, 1, 1, 0}, 3, 1, 0},
      {"STR1", true, 1, 1, 3, true, {0, 0, 0, 1, 1, 0, 0, 1}, 1, 0, 1},
  };
  for (const Case& c : cases) {
    // The framework has already run SetUp once, so TearDown comes first to keep the calls paired.
    // Without the reset, the NSTRUC, NCNPT and CGAS that RC12 changed would carry into the next
    // case.
    TearDown();
    SetUp();
    if (c.str1) optflg(OPT_STR1) = 1;
    TIMCOM.NCNPT = c.ncnpt;
    ROKCOM.NCONST = c.nconst;
    STSCOM.NSTRUC = c.nstruc;
    read(c.nodes ? std::vector<std::string>{nodes(1, 1001, 1), nodes(2, 1002, 1), nodes(3, 1003, 1)}
                 : std::vector<std::string>{});
    const std::vector<int> got = {item(5, 1), item(8, 2), item(23, 1), item(5, 3),
                                  item(28, 3), item(30, 1), item(30, 3), item(47, 1)};
    EXPECT_EQ(got, c.items) << c.name;
    EXPECT_EQ(STSCOM.NSTRUC, c.nstruc_after) << c.name;
    EXPECT_EQ(TIMCOM.NCNPT, c.ncnpt_after) << c.name;
    EXPECT_EQ(optflg(OPT_CGAS), c.cgas) << c.name;
  }
}

TEST_F(DeckPrints, OpenItemsTakeTheirDefaults) {
  read({nodes(1, 1001, 1)});
  // Structure 1: items 1-4 fixed on, 7 fixed off, 15 selectable off, 17 selectable on.
  EXPECT_EQ(item(1, 1), 1);
  EXPECT_EQ(item(7, 1), 0);
  EXPECT_EQ(item(15, 1), 0);
  EXPECT_EQ(item(17, 1), 1);
  EXPECT_EQ(item(29, 2), 0);
  // Whatever the defaults, each of the 50 items must end as plain off or on, with no third value
  // left in the table.
  for (int s = 1; s <= 3; ++s)
    for (int i = 1; i <= 50; ++i) EXPECT_TRUE(item(i, s) == 0 || item(i, s) == 1) << i << " " << s;
  // Under FLTE every structure has the same table and item 18 is the node row.
  TearDown();
  SetUp();
  optflg(OPT_FLTE) = 1;
  read({nodes(2, 1001, 1)});
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(item(1, s), 1);
    EXPECT_EQ(item(5, s), 0);
    // Only structure 2 was given a print node, so only its node row is on.
    EXPECT_EQ(item(18, s), s == 2 ? 1 : 0) << s;
    EXPECT_EQ(item(21, s), 0);
    EXPECT_EQ(item(47, s), 0);
  }
}

TEST_F(DeckPrints, Cards) {
  struct Case {
    const char* name;
    std::vector<std::string> cards;
    // The count is exact, so 0 demands that the line is absent.
    std::vector<std::pair<std::string, int>> lines;  // printed lines and their counts
    int nwarn;
  };
  // Both node limits print the same text, and only once however many nodes are in excess. Three
  // full cards give a structure 42 nodes, so the fourth card starts with the 43rd; 42 + 28 = 70
  // fills the overall list, so the last card brings the 71st and 72nd. The repeated item 13 warns
  // while item 11 does not.
  const Case cases[] = {
      {"PRN1 11 13, NOP1 13", {ints("PRN1", {11, 13}), ints("NOP1", {13})}, {{invalid(13), 1}, {invalid(11), 0}}, 1},
      {"PRN1 2 60: a fixed item and one out of range", {ints("PRN1", {2, 60})}, {{invalid(2), 1}, {invalid(60), 1}}, 2},
      {"a structure's 43rd node",
       {nodes(1, 1001, 14), nodes(1, 1015, 14), nodes(1, 1029, 14), nodes(1, 1043, 14), nodes(2, 1057, 5)},
       {{kTooMany, 1}},
       1},
      {"the 71st node overall",
       {nodes(1, 1001, 14), nodes(1, 1015, 14), nodes(1, 1029, 14), nodes(2, 1043, 14), nodes(2, 1057, 14),
        nodes(3, 1071, 2)},
       {{kTooMany, 1}},
       1},
      {"a CONT card", {ints("PREV", {5}), ints("CONT", {1, 2})},
       {{" **** ERROR - UNRECOGNISED CARD HEADER CONT ON THE CARD BELOW", 1}, {"      END  CONT    1    2", 1}},
       0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    read(c.cards);
    for (const auto& [text, n] : c.lines) EXPECT_EQ(count_printed(text), n) << c.name << ": " << text;
    EXPECT_EQ(nwarn(), c.nwarn) << c.name;
  }
}

TEST_F(DeckPrints, ItemSelection) {
  read({ints("PRN1", {11, 13}), ints("NOP1", {13}), ints("NOP2", {34}), ints("PRN3", {29})});
  EXPECT_EQ(item(11, 1), 1);
  EXPECT_EQ(item(13, 1), 1);  // set by the first card: the second may not change it
  EXPECT_EQ(item(34, 2), 0);  // structure 2's item 34 takes 35 and 36 with it
  EXPECT_EQ(item(35, 2), 0);
  EXPECT_EQ(item(36, 2), 0);
  EXPECT_EQ(item(29, 3), 1);  // off by default
}

TEST_F(DeckPrints, PrintNodesAreListedWithTheirStructuresAndIndexes) {
  // The zero between 1005 and 1003 is skipped and leaves no gap. NOD2 comes before NOD1 to show
  // that the overall list follows card order, not structure order.
  read({ints("NOD2", {1005, 0, 1003}), ints("NOD1", {1010, 4711})});
  ASSERT_EQ(PRTCOM.NNODES(2), 2);
  EXPECT_EQ(PRTCOM.PRNUSR(1, 2), 1005);
  EXPECT_EQ(PRTCOM.PRNUSR(2, 2), 1003);
  // PRNSTR and PRNIDX run across the structures: entries 1 and 2 belong to structure 2, and
  // structure 1 begins at entry 3.
  EXPECT_EQ(STPCOM.PRNSTR(1), 2);
  EXPECT_EQ(STPCOM.PRNIDX(1), 5);
  EXPECT_EQ(STPCOM.PRNIDX(2), 3);
  EXPECT_EQ(STPCOM.PRNSTR(3), 1);
  EXPECT_EQ(STPCOM.PRNIDX(3), 10);
  // Four nodes were listed, so the fifth entry stays zero.
  EXPECT_EQ(STPCOM.PRNIDX(5), 0);
  // A node the model lacks is reported by the look-up and listed as read.
  EXPECT_EQ(count_printed("     ERROR - NODE  4711 HAS NOT BEEN SPECIFIED"), 1);
  EXPECT_EQ(nerr(), 1);
  EXPECT_EQ(PRTCOM.NPRNOD, 4);
}

TEST_F(DeckPrints, IntervalSwitchesAndTolerances) {
  read({ints("PREV", {5}), ints("LDSW", {1, 2, 7})});
  EXPECT_EQ(PRTCOM.PRTINT, 5);
  // A leading 1 on LDSW turns on the switches listed after it and leaves the others off.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(PRTCOM.LDSWCH(k), (k == 2 || k == 7) ? 1.0 : 0.0) << k;
  // With no LTOL card, units 2 give a default of 50 for all three tolerances.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(PRTCOM.LDTOL(k), 50.0);

  TearDown();
  SetUp();
  RUNCOM.NUNITS = 1;
  read({ints("LDSW", {0, 4, 10}), card("LTOL", {{11, 20, "12.5"}, {31, 40, "0.5"}}), ints("PREV", {0})});
  // A leading 0 works the other way: switch 4 goes off and the others are on, switch 10 included
  // although the card lists it.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(PRTCOM.LDSWCH(k), k == 4 ? 0.0 : 1.0) << k;
  EXPECT_EQ(PRTCOM.LDTOL(1), 12.5);
  // Columns 21-30 are blank. Once an LTOL card is read, a blank field means zero and not the
  // default of 10 for units 1.
  EXPECT_EQ(PRTCOM.LDTOL(2), 0.0);
  EXPECT_EQ(PRTCOM.LDTOL(3), 0.5);
  // An interval of 0 is stored as 1, while the echo below still shows the 0 that was read.
  EXPECT_EQ(PRTCOM.PRTINT, 1);
  EXPECT_EQ(count_printed("      END  PREV    0    0"), 1);
  EXPECT_EQ(count_printed("           LTOL      12.5       0.0       0.5"), 1);

  struct Tol {
    int units;
    bool trce;
    double tol;
    int nwarn;
  };
  // Units 2 would default to 50, so the zero in the second case comes from TRCE and brings no
  // warning. Units 3 have no default and also give zero, but with a warning.
  for (const Tol& t : {Tol{1, false, 10.0, 0}, Tol{2, true, 0.0, 0}, Tol{3, false, 0.0, 1}}) {
    TearDown();
    SetUp();
    RUNCOM.NUNITS = t.units;
    if (t.trce) optflg(OPT_TRCE) = 1;
    read({});
    EXPECT_EQ(PRTCOM.LDTOL(2), t.tol) << t.units;
    EXPECT_EQ(nwarn(), t.nwarn) << t.units;
  }
  EXPECT_EQ(count_printed(" **** SYSTEM WARNING 1.1 **** IN RC12. NO DEFAULT LOAD TOLERANCES FOR THE CURRENT UNITS. ZERO USED"),
            1);
}

TEST_F(DeckPrints, WorkAreaSizes) {
  STPCOM.NSTEP = 120;
  read({nodes(1, 1001, 3), nodes(3, 1010, 5)});
  // The largest count of any one structure, 5, and not the total of 8.
  EXPECT_EQ(PRTCOM.MAXPN, 5);
  // Twelve words for each of MAXPN nodes plus a fixed 144, here 204; without print nodes the 144
  // remain.
  EXPECT_EQ(PRTCOM.PLTLEN, 12 * 5 + 144);
  EXPECT_EQ(PRTCOM.PLTSTP, 120);
  // One more than the number of structures: 4 for three, 3 for two.
  EXPECT_EQ(PRTCOM.PLTNST, 4);
  // A negative step count from a restart file sizes no steps.
  TearDown();
  SetUp();
  STPCOM.NSTEP = -40;
  STSCOM.NSTRUC = 2;
  read({});
  EXPECT_EQ(PRTCOM.MAXPN, 0);
  EXPECT_EQ(PRTCOM.PLTLEN, 144);
  EXPECT_EQ(PRTCOM.PLTSTP, 0);
  EXPECT_EQ(PRTCOM.PLTNST, 3);
}

TEST_F(DeckPrints, WrongHeaderIsFatal) {
  // The raw lines carry their own header, which differs from PROP in its last letter.
  load_sorted({"    12    PROX", " END  PREV    5"});
  RC12();
  EXPECT_EQ(count_printed(" **** ERROR - DECK HEADER NOT RECOGNISED PROP OR NONE EXPECTED - PROGRAM HALTED"), 1);
  // The PREV card behind the bad header is not applied, or the interval would be 5.
  EXPECT_EQ(PRTCOM.PRTINT, 1);
  EXPECT_EQ(nfatal(), 1);
}

TEST_F(DeckPrints, CommaFormStoresTheSameValues) {
  // The zero node is skipped here too, so 1003 is again the second print node.
  read({"NOD2,1005,0,1003", "PRN3,29", "PREV,5", "LDSW,1,2,7", "LTOL,12.5,0,0.5"}, true);
  EXPECT_EQ(PRTCOM.NNODES(2), 2);
  EXPECT_EQ(STPCOM.PRNIDX(2), 3);
  EXPECT_EQ(item(29, 3), 1);
  EXPECT_EQ(PRTCOM.PRTINT, 5);
  EXPECT_EQ(PRTCOM.LDSWCH(7), 1.0);
  EXPECT_EQ(PRTCOM.LDSWCH(1), 0.0);
  EXPECT_EQ(PRTCOM.LDTOL(1), 12.5);
  EXPECT_EQ(PRTCOM.LDTOL(3), 0.5);
  EXPECT_EQ(nerr() + nfatal() + nwarn(), 0);
}

TEST(DeckPrintMessages, TextsAndCounts) {
  const tw::msg::Output two = tw::msg::render_msgc12(2, 61);
  ASSERT_EQ(two.blocks.size(), 1u);
  EXPECT_EQ(two.blocks[0].lines, (std::vector<std::string>{"", " **** WARNING **** PARAMETER 61 INVALID - IGNORED"}));
  EXPECT_EQ(tw::msg::render_msgc12(1, 1).blocks[0].lines, (std::vector<std::string>{kTooMany}));
  // Message number 0 renders both messages, and so does 3, which is beyond the last one.
  const tw::msg::Output all = tw::msg::render_msgc12(0, 5);
  EXPECT_EQ(all.blocks.size(), 2u);
  EXPECT_EQ(all.nwarn, 2);
  EXPECT_EQ(tw::msg::render_msgc12(3, 5).nwarn, 2);
}

}  // namespace
