// Deck 14: lines, slings and characteristics in crane-hook sequences, their
// checks and messages, and the header messages shared with the FLOAT decks.
#include <gtest/gtest.h>

#include <cmath>

#include "common/anlcom.h"
#include "common/crncom.h"
#include "common/d14com.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/prtcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_messages.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

constexpr int kCranDeck = 23;  // deck 14 is the twenty-third deck of the sorted-card file
// Slots of the deck-14 keyword table, the sub-numbers of its messages.
constexpr int NLIN_SLOT = 5, SLN1_SLOT = 9, SLN2_SLOT = 10, HPNT_SLOT = 11, FINI_SLOT = 12;

/// A deck-14 card: I1-I4 in 5 columns from column 11, R1-R5 in 10 columns from column 31.
std::string crn(const std::string& key, const std::vector<int>& i = {}, const std::vector<std::string>& r = {}) {
  std::vector<Col> f;
  for (std::size_t k = 0; k < i.size(); ++k) f.push_back({11 + 5 * int(k), 15 + 5 * int(k), std::to_string(i[k])});
  for (std::size_t k = 0; k < r.size(); ++k) f.push_back({31 + 10 * int(k), 40 + 10 * int(k), r[k]});
  return card(key, f);
}

/// The lines of message NUM of deck 14 for slot ISUB (marker, banner and text).
std::vector<std::string> message(int isub, int num, int ival = 0, int ival2 = 0, double rval = 0.0) {
  return tw::msg::render_msgc14(isub, num, ival, ival2, rval).blocks[0].lines;
}

class DeckCranes : public DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    RUNCOM.IPROG = 1;
    STSCOM.NSTRUC = 2;
    // User nodes 101-110 at (k, 2k, 3k) for node 100 + k.
    SIZCOM.NNODE = 10;
    for (int k = 1; k <= 10; ++k) {
      NODCOM.NODNUM(k) = 100 + k;
      NODCOM.NODX(k) = k;
      NODCOM.NODY(k) = 2.0 * k;
      NODCOM.NODZ(k) = 3.0 * k;
    }
    // Structure 2 has moved by (10, 0, -2) without turning.
    for (int is = 1; is <= 3; ++is) {
      LSTCOM.STRAX1(1, is) = LSTCOM.STRAX2(2, is) = LSTCOM.STRAX3(3, is) = 1.0;
    }
    STSCOM.STSPOS(1, 2) = 10.0;
    STSCOM.STSPOS(3, 2) = -2.0;
  }
  /// Makes CARDS the deck-14 cards of the sorted-card file, the last end-marked.
  void read(std::vector<std::string> cards) {
    std::vector<std::string> lines = {"    14    CRAN"};
    for (std::string& c : cards) lines.push_back(c);
    if (cards.empty()) lines[0] = "    14    NONE";
    else lines.back().replace(0, 4, " END");
    load_sorted(lines);
    RDCRAN();
  }
  /// How often the lines of a message appear one after another in the print.
  int printed_message(const std::vector<std::string>& msg) {
    const std::vector<std::string> p = printed();
    int n = 0;
    for (std::size_t i = 0; i + msg.size() <= p.size(); ++i)
      if (std::equal(msg.begin(), msg.end(), p.begin() + static_cast<std::ptrdiff_t>(i))) ++n;
    return n;
  }
};

TEST_F(DeckCranes, LinesStoreInternalNodeIndexes) {
  read({crn("LINE", {1, 103, 2, 105}, {"5000.0", "12.5"}), crn("CWIN", {1, 104, 0, 0}, {"200.0", "30.0", "1", "2", "3"}),
        crn("FORC", {2, 101}, {"750.0"})});
  ASSERT_EQ(CRNCOM.NCRLIN, 3);
  EXPECT_EQ(CRNCOM.NCRSEQ, 1);
  EXPECT_EQ(CRNCOM.LINSEQ(1), 3);
  EXPECT_EQ(CRNCOM.LINFST(1), 1);
  EXPECT_EQ(CRNCOM.LINTYP(1), 3);
  EXPECT_EQ(CRNCOM.LINTYP(2), 2);
  EXPECT_EQ(CRNCOM.LINTYP(3), 1);
  const int idx1[7] = {1, 3, 2, 5, 0, 1, 0};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(CRNCOM.LINIDX(k, 1), idx1[k - 1]) << k;
  EXPECT_EQ(CRNCOM.LINIDX(2, 2), 4);
  EXPECT_EQ(CRNCOM.LINIDX(4, 2), 0);
  EXPECT_EQ(CRNCOM.LINVAL(1, 1), 5000.0);
  EXPECT_EQ(CRNCOM.LINVAL(2, 1), 12.5);
  EXPECT_EQ(CRNCOM.LINVAL(5, 2), 3.0);
  // A force without direction pulls straight up.
  EXPECT_EQ(CRNCOM.LINVAL(3, 3), 0.0);
  EXPECT_EQ(CRNCOM.LINVAL(5, 3), 1.0);
  EXPECT_EQ(CRNCOM.LINVAL(6, 3), 0.0);
  EXPECT_EQ(count_printed("     DECK 14"), 1);
  EXPECT_EQ(count_printed("           LINE    1  103    2  105 5.000E+03 1.250E+01 0.000E+00 0.000E+00 0.000E+00"), 1);
  EXPECT_EQ(nerr() + nfatal() + nwarn(), 0);
}

TEST_F(DeckCranes, SlingsAndGroups) {
  read({crn("SLN0", {}, {"900.0", "", "3.0", "0.0", "4.0"}), crn("LINE", {1, 101}, {"1.0"}),
        crn("LINE", {1, 102}, {"2.0"}), crn("SLN2"), crn("LINE", {0, 103}, {"3.0"}), crn("NLIN", {1, 104}),
        crn("FORC", {1, 105}, {"4.0"}), crn("SLN1", {}, {"0.0", "", "5.0", "6.0", "7.0"}),
        crn("LINE", {2, 106}, {"5.0"})});
  // The NLIN card has no characteristic yet and the FORC card may not hang in a sling.
  EXPECT_EQ(printed_message(message(NLIN_SLOT, 6)), 1);
  EXPECT_EQ(printed_message(message(1, 8)), 1);
  ASSERT_EQ(CRNCOM.NCRLIN, 4);
  // Sling 1 (type 0): load 900 in the direction (0.6, 0, 0.8), no hook position.
  for (int l = 1; l <= 2; ++l) {
    EXPECT_EQ(CRNCOM.LINIDX(7, l), 1);
    EXPECT_EQ(CRNCOM.LINIDX(6, l), 2);
    EXPECT_EQ(CRNCOM.LINVAL(6, l), 900.0);
    EXPECT_DOUBLE_EQ(CRNCOM.LINVAL(7, l), 0.6);
    EXPECT_DOUBLE_EQ(CRNCOM.LINVAL(9, l), 0.8);
    EXPECT_EQ(CRNCOM.LINVAL(3, l), 0.0);
  }
  // Sling 2 (type 2): its first line hangs from the hook, with structure 0 at end 1.
  EXPECT_EQ(CRNCOM.LINIDX(1, 3), 0);
  EXPECT_EQ(CRNCOM.LINIDX(7, 3), 2);
  EXPECT_EQ(CRNCOM.LINIDX(6, 3), 1);
  EXPECT_EQ(CRNCOM.LINVAL(6, 3), 0.0);
  // Sling 3 (type 1): the hook position on its line.
  EXPECT_EQ(CRNCOM.LINIDX(7, 4), 3);
  EXPECT_EQ(CRNCOM.LINVAL(3, 4), 5.0);
  EXPECT_EQ(CRNCOM.LINVAL(5, 4), 7.0);
  EXPECT_EQ(CRNCOM.LINVAL(7, 4), 0.0);
  EXPECT_EQ(nerr(), 2);
}

TEST_F(DeckCranes, SlingCardChecks) {
  read({crn("SLN1", {}, {"50.0", "", "1.0", "2.0", "3.0"}), crn("LINE", {1, 101}, {"1.0"}),
        crn("SLN2", {}, {"5.0", "", "1.0"}), crn("SLNG", {}, {"0.0", "", "8.0"}), crn("LINE", {1, 102}, {"1.0"})});
  EXPECT_EQ(printed_message(message(SLN1_SLOT, 10, 1)), 1);
  EXPECT_EQ(printed_message(message(SLN2_SLOT, 10, 2)), 1);
  EXPECT_EQ(printed_message(message(SLN2_SLOT, 11)), 1);
  EXPECT_EQ(nerr(), 3);
  // The SLN1 sling stands with its position; SLNG without load is an SLN1.
  EXPECT_EQ(CRNCOM.LINVAL(4, 1), 2.0);
  EXPECT_EQ(CRNCOM.LINVAL(6, 1), 0.0);
  EXPECT_EQ(CRNCOM.LINVAL(3, 2), 8.0);
  EXPECT_EQ(CRNCOM.LINIDX(7, 2), 3);
}

TEST_F(DeckCranes, NonLinearLinesTakeTheLatestCharacteristic) {
  STSCOM.STRMAS(1) = 1.0e6;
  read({crn("PLYN", {}, {"1.0", "2.0", "3.0", "4.0", "5.0"}), crn("NLIN", {1, 101, 0, 0}, {"7.0", "20.0", "1", "1", "1"}),
        crn("HPNT", {}, {"9.0"}), crn("NLIN", {1, 102, 2, 103}, {"7.0", "20.0", "1", "1", "1"})});
  ASSERT_EQ(CRNCOM.NCRLIN, 2);
  EXPECT_EQ(D14COM.CHRTYP(1), 1);
  EXPECT_EQ(D14COM.CHRTYP(2), 2);
  EXPECT_EQ(D14COM.CHRVAL(5, 1), 5.0);
  EXPECT_EQ(D14COM.CHRVAL(6, 1), 0.0);
  EXPECT_EQ(CRNCOM.LINTYP(1), 5);
  EXPECT_EQ(CRNCOM.LINIDX(5, 1), 1);
  EXPECT_EQ(CRNCOM.LINIDX(5, 2), 2);
  EXPECT_EQ(D14COM.NHPLIN(1), 1);
  EXPECT_EQ(CRNCOM.LINVAL(1, 2), 7.0);
  // End 2 at node 103 of structure 2: (3, 6, 9) moved by (10, 0, -2).
  EXPECT_EQ(CRNCOM.LINVAL(3, 2), 13.0);
  EXPECT_EQ(CRNCOM.LINVAL(4, 2), 6.0);
  EXPECT_EQ(CRNCOM.LINVAL(5, 2), 7.0);
  EXPECT_EQ(CRNCOM.LINVAL(3, 1), 1.0);
}

TEST_F(DeckCranes, LineChecksInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> cards;
    std::vector<std::string> msg;  // the message expected once
    int nlines;
  };
  std::vector<std::string> many, chars;
  for (int k = 0; k < 501; ++k) many.push_back(crn("FORC", {1, 101}, {"1.0"}));
  for (int k = 0; k < 51; ++k) chars.push_back(crn("PLYN", {}, {"1.0"}));
  std::vector<std::string> fini(100, crn("FINI", {}));
  fini.push_back(crn("LINE", {1, 101}, {"1.0"}));
  fini.push_back(crn("NLIN", {1, 101}, {"1.0"}));
  fini.insert(fini.begin(), crn("PLYN", {}, {"1.0"}));
  const Case cases[] = {
      {"a structure the job lacks", {crn("LINE", {3, 101}, {"1.0"})}, message(3, 1, 1), 0},
      {"a negative structure at end 2", {crn("LINE", {1, 101, -1, 102}, {"1.0"})}, message(3, 1, 2), 0},
      {"the fixed world at end 1", {crn("CWIN", {0, 101}, {"1.0"})}, message(6, 2), 0},
      {"no node at end 1", {crn("LINE", {1, 0}, {"1.0"})}, message(3, 3, 1), 0},
      {"no node at a structure's end 2", {crn("FORC", {1, 101, 2, 0}, {"1.0"})}, message(1, 3, 2), 0},
      {"the 501st line", many, message(1, 5, 500), 500},
      {"the 51st characteristic", chars, message(7, 7, 50), 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    read(c.cards);
    EXPECT_EQ(printed_message(c.msg), 1) << c.name;
    EXPECT_EQ(nerr(), 1) << c.name;
    EXPECT_EQ(CRNCOM.NCRLIN, c.nlines) << c.name;
  }
  // The FINI that would open sequence 101 and both lines after it: message 4 each.
  TearDown();
  SetUp();
  read(fini);
  EXPECT_EQ(CRNCOM.NCRSEQ, 100);
  EXPECT_EQ(CRNCOM.LINFST(100), 1);
  EXPECT_EQ(CRNCOM.NCRLIN, 0);
  EXPECT_EQ(printed_message(message(FINI_SLOT, 4, 100)), 1);
  EXPECT_EQ(printed_message(message(3, 4, 100)), 1);
  EXPECT_EQ(printed_message(message(NLIN_SLOT, 4, 100)), 1);
  EXPECT_EQ(nerr(), 3);
}

TEST_F(DeckCranes, UnreadableFieldSkipsTheCard) {
  read({card("LINE", {{11, 15, "1"}, {16, 20, "1x1"}, {31, 40, "1.0"}}), crn("LINE", {1, 102}, {"1.0"})});
  EXPECT_EQ(count_printed(" **** ERROR - FAILURE IN DECODING BRACKET NUMBER  2 ON THE CARD BELOW - THIS CARD IGNORED"),
            1);
  ASSERT_EQ(CRNCOM.NCRLIN, 1);
  EXPECT_EQ(CRNCOM.LINIDX(2, 1), 2);
  EXPECT_EQ(nfatal(), 1);
}

TEST_F(DeckCranes, MarkersStandUnderTheFaultyField) {
  EXPECT_EQ(message(3, 1, 1)[0], std::string(16, ' ') + "*****");
  EXPECT_EQ(message(3, 1, 2)[0], std::string(26, ' ') + "*****");
  EXPECT_EQ(message(3, 2)[0], std::string(16, ' ') + "*****");
  EXPECT_EQ(message(3, 3, 1)[0], std::string(21, ' ') + "*****");
  EXPECT_EQ(message(3, 3, 2)[0], std::string(31, ' ') + "*****");
  EXPECT_EQ(message(1, 8)[0], std::string(11, ' ') + "*****");
  EXPECT_EQ(message(3, 1, 1),
            (std::vector<std::string>{std::string(16, ' ') + "*****", "", "", " **** INPUT DATA ERROR C14. 3/ 1 ****", "",
                                      "                NON-EXISTENT STRUCTURE"}));
  EXPECT_EQ(message(12, 5, 500).back(), "               NUMBER OF  CABLE  LINES EXCEEDED - MAXIMUM =500");
  EXPECT_EQ(message(0, 9, 3, 2),
            (std::vector<std::string>{"", "", " **** INPUT DATA ERROR C14. 0/ 9 ****", "",
                                      "                 CRANE HOOK SEQUENCE  3 EXPECTED - AS SPECIFIED IN DECK 10,"
                                      "ANALYSIS NUMBER  2"}));
  const tw::msg::Output all = tw::msg::render_msgc14(1, 0, 1, 1, 0.5);
  EXPECT_EQ(all.blocks.size(), 13u);
  EXPECT_EQ(all.nerr, 11);
  EXPECT_EQ(all.nwarn, 2);
  EXPECT_EQ(tw::msg::render_msgc14(1, 14, 1, 1, 0.5).blocks.size(), 13u);
}

TEST_F(DeckCranes, NodeMissingFromTheModelIsReportedAndTheLineStored) {
  read({crn("LINE", {1, 4711}, {"1.0"}), crn("PLYN", {}, {"1.0"}), crn("NLIN", {1, 101, 1, 999}, {"1.0", "", "4", "5", "6"})});
  EXPECT_EQ(count_printed("     ERROR - NODE  4711 HAS NOT BEEN SPECIFIED"), 1);
  EXPECT_EQ(count_printed("     ERROR - NODE   999 HAS NOT BEEN SPECIFIED"), 1);
  ASSERT_EQ(CRNCOM.NCRLIN, 2);
  EXPECT_EQ(CRNCOM.LINIDX(2, 1), 4711);
  // A node without a position leaves the card's end point.
  EXPECT_EQ(CRNCOM.LINVAL(3, 2), 4.0);
  EXPECT_EQ(CRNCOM.LINVAL(5, 2), 6.0);
  EXPECT_EQ(nerr(), 2);
}

TEST_F(DeckCranes, HardPointStepWarning) {
  // T = 2 pi sqrt(M / (4 k)): M = 1000 and k = 250 give T = 2 pi, a stable step of 0.1 T = 0.628.
  const std::string kWarn = "                 HARD POINT STIFFNESS WITH 4 HARD POINTS ASSUMED GIVES A STABLE TIME STEP "
                            "OF APPROXIMATELY   0.63.";
  struct Case {
    double dt;
    std::string k;
    int warnings;
  };
  for (const Case& c : {Case{0.63, "250.0", 1}, Case{0.628, "250.0", 0}, Case{0.6284, "250.0", 1}, Case{1.0e6, "0.0", 0}}) {
    TearDown();
    SetUp();
    STSCOM.STRMAS(1) = 1000.0;
    LSTCOM.DT(4) = c.dt;
    read({crn("HPNT", {}, {c.k})});
    EXPECT_EQ(count_printed(kWarn), c.warnings) << c.dt;
    EXPECT_EQ(nwarn(), c.warnings) << c.dt;
    EXPECT_EQ(D14COM.CHRTYP(1), 2) << c.dt;  // defined all the same
  }
  // A FLOAT job: a stiffness of ten times the jacket's mass slows the iteration.
  for (const Case& c : {Case{0.0, "10000.0", 1}, Case{0.0, "9999.0", 0}}) {
    TearDown();
    SetUp();
    RUNCOM.IPROG = 2;
    STSCOM.STRMAS(1) = 1000.0;
    LSTCOM.DT(4) = 100.0;
    read({crn("HPNT", {}, {c.k})});
    EXPECT_EQ(printed_message(message(HPNT_SLOT, 12)), c.warnings) << c.k;
    EXPECT_EQ(nwarn(), c.warnings) << c.k;
  }
}

TEST_F(DeckCranes, SequencesAndAnAbsentDeck) {
  // Two FINI cards, the second the deck's last: two sequences.
  RUNCOM.IPROG = 2;
  read({crn("LINE", {1, 101}, {"1.0"}), crn("FINI", {}), crn("LINE", {1, 102}, {"1.0"}), crn("LINE", {1, 103}, {"1.0"}),
        crn("FINI", {})});
  EXPECT_EQ(CRNCOM.NCRSEQ, 2);
  EXPECT_EQ(CRNCOM.LINSEQ(2), 2);
  EXPECT_EQ(CRNCOM.LINFST(2), 2);
  // Ending on a line card leaves the last sequence open and counted.
  TearDown();
  SetUp();
  RUNCOM.IPROG = 2;
  read({crn("FINI", {}), crn("LINE", {1, 102}, {"1.0"})});
  EXPECT_EQ(CRNCOM.NCRSEQ, 2);
  EXPECT_EQ(CRNCOM.LINFST(2), 1);
  // An absent deck: one sequence without lines, the line rows off, and the
  // analyses still checked against it.
  TearDown();
  SetUp();
  RUNCOM.IPROG = 2;
  for (int is = 1; is <= 3; ++is) PRTCOM.PRTITM(20, is) = PRTCOM.PRTITM(50, is) = 1;
  ANLCOM.NANAL = 2;
  ANLCOM.NADEFS(3, 1) = ANLCOM.NADEFS(4, 1) = 1;
  ANLCOM.NADEFS(3, 2) = 1;
  ANLCOM.NADEFS(4, 2) = 3;
  read({});
  EXPECT_EQ(CRNCOM.NCRSEQ, 1);
  EXPECT_EQ(CRNCOM.NCRLIN, 0);
  for (int is = 1; is <= 3; ++is) {
    EXPECT_EQ(PRTCOM.PRTITM(20, is), 0);
    EXPECT_EQ(PRTCOM.PRTITM(50, is), 0);
  }
  EXPECT_EQ(printed_message(message(0, 9, 2, 2)), 1);
  EXPECT_EQ(printed_message(message(0, 9, 3, 2)), 1);
  EXPECT_EQ(nerr(), 2);
}

TEST_F(DeckCranes, FloatJobWithoutLinesSwitchesItsOwnItemsOff) {
  optflg(OPT_FLTE) = 1;
  for (int i : {3, 19, 20, 50}) PRTCOM.PRTITM(i, 1) = PRTCOM.PRTITM(i, 2) = 1;
  read({crn("PLYN", {}, {"1.0"})});
  EXPECT_EQ(PRTCOM.PRTITM(3, 1), 0);
  EXPECT_EQ(PRTCOM.PRTITM(19, 1), 0);
  EXPECT_EQ(PRTCOM.PRTITM(20, 1), 0);
  EXPECT_EQ(PRTCOM.PRTITM(50, 1), 1);
  EXPECT_EQ(PRTCOM.PRTITM(20, 2), 1);
}

TEST_F(DeckCranes, HeaderMessages) {
  // A wrong header ends the reader at once: no print items change, no analysis is checked.
  PRTCOM.PRTITM(20, 1) = 1;
  ANLCOM.NANAL = 1;
  ANLCOM.NADEFS(3, 1) = ANLCOM.NADEFS(4, 1) = 5;
  load_sorted({"    14    CRNX", " END  LINE    1  101"});
  RDCRAN();
  const std::vector<std::string> wrong = {"", "", " **** INPUT DATA ERROR    C 1/ 1 ****", "",
                                          "                INVALID DECK HEADER-CRNX-(CRAN/NONE EXPECTED)"};
  EXPECT_EQ(tw::msg::render_msghdr(1, 1, "CRNX", "CRAN").blocks[0].lines, wrong);
  EXPECT_EQ(printed_message(wrong), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(nerr(), 0);
  EXPECT_EQ(CRNCOM.NCRLIN, 0);
  EXPECT_EQ(PRTCOM.PRTITM(20, 1), 1);

  // A continuation card and a blank card go to the deck of the card before them.
  TearDown();
  SetUp();
  read({crn("LINE", {1, 101}, {"1.0"}), crn("CONT", {1}), std::string(80, ' '), crn("LINE", {1, 102}, {"1.0"})});
  EXPECT_EQ(printed_message({"", "", " **** INPUT DATA ERROR    C 1/ 2 ****", "",
                             "                UNRECOGNISED CARD HEADER-CONT-"}),
            1);
  EXPECT_EQ(count_printed("                UNRECOGNISED CARD HEADER-    -"), 1);
  EXPECT_EQ(nfatal(), 2);
  EXPECT_EQ(CRNCOM.NCRLIN, 2);
  EXPECT_EQ(tw::msg::render_msghdr(1, 0, "ABCD", "CRAN").blocks.size(), 2u);
  EXPECT_EQ(tw::msg::render_msghdr(1, 3, "ABCD", "CRAN").nfatal, 2);
}

TEST_F(DeckCranes, CommaFormStoresTheSameValues) {
  RUNCOM.IPROG = 1;
  load_cards({"LINE,1,103,2,105,5000.0,12.5", "SLN0,0,0,0,0,900,0,3,0,4", "LINE,1,101,0,0,1.0"}, true, kCranDeck);
  RDCRAN();
  ASSERT_EQ(CRNCOM.NCRLIN, 2);
  EXPECT_EQ(CRNCOM.LINIDX(2, 1), 3);
  EXPECT_EQ(CRNCOM.LINIDX(4, 1), 5);
  EXPECT_EQ(CRNCOM.LINVAL(2, 1), 12.5);
  EXPECT_EQ(CRNCOM.LINVAL(6, 2), 900.0);
  EXPECT_DOUBLE_EQ(CRNCOM.LINVAL(9, 2), 0.8);
  EXPECT_EQ(nerr() + nfatal(), 0);
}

}  // namespace
