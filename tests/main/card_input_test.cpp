// The card front end's control-card rules and the deck sorter's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/card_input.h"
#include "main/deck_sort.h"
#include "main/utilities.h"

namespace {

using tw::cards::ClassedCard;
using tw::cards::SortCounts;
using tw::cards::SortJob;

std::string card(std::string_view text) {
  std::string c(text);
  c.resize(132, ' ');
  return c;
}

std::vector<ClassedCard> data_cards(std::initializer_list<const char*> texts) {
  std::vector<ClassedCard> cards;
  for (const char* t : texts) {
    std::string_view v(t);
    int cls = tw::cards::CLASS_DATA;
    if (v.substr(0, 4) == "****" || v.find_first_not_of(' ') == std::string_view::npos) cls = tw::cards::CLASS_COMMENT;
    if (v.substr(0, 3) == "JOB" || v.substr(0, 5) == "TITLE") cls = tw::cards::CLASS_CONTROL;
    cards.push_back({cls, card(v)});
  }
  return cards;
}

std::vector<int> classes(std::vector<ClassedCard> cards, const SortJob& job, SortCounts* out = nullptr) {
  SortCounts counts;
  tw::cards::classify_cards(cards, job, counts);
  if (out) *out = counts;
  std::vector<int> cls;
  for (const auto& c : cards) cls.push_back(c.cls);
  return cls;
}

std::vector<std::string> trimmed_lines(std::vector<ClassedCard> cards, const SortJob& job, int* nlaunch = nullptr) {
  SortCounts counts;
  tw::cards::classify_cards(cards, job, counts);
  int n = 0;
  std::vector<std::string> lines = tw::cards::sorted_lines(cards, counts, job, n);
  if (nlaunch) *nlaunch = n;
  for (auto& l : lines) l.erase(l.find_last_not_of(' ') + 1);
  return lines;
}

TEST(ControlCards, CodeFromColumnOneByKeywordLength) {
  struct Case {
    const char* card;
    int code;
  } cases[] = {
      {"**** a comment", 1},     {"JOB  LAUNCH", 2},        {"JOBS", 2},  // a further letter still makes JOB
      {"TITLE  SMALL JOB", 3},   {"OPTIONS  LDOP", 4},      {"OPTION   LDOP", 0},  // OPTION + blank: data card
      {"RESTART  1", 5},         {"TRACE REFORM  4", 6},    {"GRAPHICS  TEK4014", 7},
      {" JOB  LAUNCH", 0},       {"***", 0},                {"NODE  1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(tw::cards::control_code(card(c.card)), c.code) << c.card;
}

TEST(ControlCards, FixedOptionEntriesStandInTheirColumns) {
  //              123456789012345678901234567890
  std::string c = "OPTIONS LDOP DATA ****      FORM";
  c.resize(77, ' ');
  c += "XYZ";
  auto e = tw::cards::fixed_option_entries(c);
  ASSERT_EQ(e.size(), 15u);
  EXPECT_EQ(e[0], "LDOP");
  EXPECT_EQ(e[1], "DATA");
  EXPECT_EQ(e[2], "****");
  EXPECT_EQ(e[3], "    ");
  EXPECT_EQ(e[4], "FORM");
  EXPECT_EQ(e[13], "    ");
  EXPECT_EQ(e[14], "XYZ ");
}

TEST(DeckSort, NormalisationMovesTheKeywordToColumnOne) {
  std::string a = card("      NODE    1   0.0");
  std::string b = card("NODE    1   0.0");
  CRDNRM(a);
  CRDNRM(b);
  EXPECT_EQ(a, b);
  std::string t = card("\tNODE\t1");
  CRDNRM(t);
  EXPECT_EQ(t, card("NODE 1"));
  // The first non-blank character in column 19: the card is not shifted.
  std::string far = card(std::string(18, ' ') + "NODE");
  std::string kept = far;
  CRDNRM(far);
  EXPECT_EQ(far, kept);
}

TEST(DeckSort, DecksInTheirOrderCardsInInputOrder) {
  SortJob job;  // LAUNCH, level 0
  auto lines = trimmed_lines(data_cards({"STRE TUBE 1", "NODE 1", "STRE TUBE 2", "NODE 2", "MATE 1"}), job);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "     1    COOR");
  EXPECT_EQ(lines[1], "      NODE 1");
  EXPECT_EQ(lines[2], " END  NODE 2");
  EXPECT_EQ(lines[3], "     2    ELEM");
  EXPECT_EQ(lines[4], "      STRE TUBE 1");
  EXPECT_EQ(lines[5], " END  STRE TUBE 2");
  EXPECT_EQ(lines[6], "     3    MATE");
  EXPECT_EQ(lines[7], " END  MATE 1");  // a deck of one card: header and one END line
  EXPECT_EQ(lines[8], "     4    NONE");
  // Card lines are six columns and the whole 132-column card.
  SortCounts counts;
  auto cards = data_cards({"NODE 1"});
  tw::cards::classify_cards(cards, job, counts);
  int n = 0;
  EXPECT_EQ(tw::cards::sorted_lines(cards, counts, job, n)[1].size(), 138u);
}

TEST(DeckSort, CtrlCardsAndModuleFilters) {
  auto cards = data_cards({"CTRL TUBE 1", "TUBE 2", "CTRL ETUB 3", "CTRL VTUB 4"});
  SortJob job;
  for (int module = 1; module <= 4; ++module) {
    job.module = module;
    const bool floating = module == 2 || module == 4;
    auto cls = classes(cards, job);
    EXPECT_EQ(cls[0], 22) << module;
    EXPECT_EQ(cls[1], 22) << module;
    EXPECT_EQ(cls[2], floating ? 22 : tw::cards::CLASS_UNRELATED) << module;
    EXPECT_EQ(cls[3], floating ? tw::cards::CLASS_UNRELATED : 22) << module;
  }
}

TEST(DeckSort, ContinuationFollowsThePreviousCard) {
  SortJob job;
  auto cls = classes(data_cards({"**** comment", "CONT 1", "BLT1 1", "CONT 2", "XXXX 1", "CONT 3"}), job);
  EXPECT_EQ(cls[1], tw::cards::CLASS_POSITION);
  EXPECT_EQ(cls[3], 12);  // joins TRAC
  EXPECT_EQ(cls[4], tw::cards::CLASS_UNKNOWN);
  EXPECT_EQ(cls[5], tw::cards::CLASS_UNKNOWN);  // takes the class of the rejected card before it
}

TEST(DeckSort, RestartLevelsAndNoneLines) {
  SortJob job;
  // Level 0 LAUNCH without TINT: a NONE line for TINT (and none for FLOAT's ADEF).
  auto l0 = trimmed_lines(data_cards({"NODE 1"}), job);
  EXPECT_NE(std::find(l0.begin(), l0.end(), "    10    NONE"), l0.end());
  EXPECT_EQ(std::count(l0.begin(), l0.end(), "    10    NONE"), 1);  // TINT, not ADEF
  EXPECT_EQ(std::count(l0.begin(), l0.end(), "     8    NONE"), 1);  // ELMT, not ITLM
  // Level 1: the NODE card belongs to the previous stage, the model decks get no NONE line.
  job.rstlev = 1;
  SortCounts counts;
  auto cls = classes(data_cards({"NODE 1", "BLT1 1"}), job, &counts);
  EXPECT_EQ(cls[0], tw::cards::CLASS_PREVIOUS);
  EXPECT_EQ(cls[1], 12);
  EXPECT_EQ(counts.previous, 1);
  auto l1 = trimmed_lines(data_cards({"NODE 1", "BLT1 1"}), job);
  EXPECT_EQ(l1[0], "    71    TRAC");
  // Level 3: nothing listed before deck 25, which LAUNCH does not have.
  job.rstlev = 3;
  EXPECT_TRUE(trimmed_lines(data_cards({"NODE 1"}), job).empty());
}

TEST(DeckSort, FloatRejectsLaunchCards) {
  SortJob job;
  job.module = 2;
  SortCounts counts;
  auto cls = classes(data_cards({"ERRL 1", "MMVE 1"}), job, &counts);
  EXPECT_EQ(cls[0], tw::cards::CLASS_UNRELATED);
  EXPECT_EQ(cls[1], 16);
  EXPECT_EQ(counts.unrelated, 1);
  EXPECT_EQ(counts.placed, 1);
}

TEST(DeckSort, PlotHandsOnToItsThirdKeyword) {
  SortJob job;
  job.module = 3;
  //                           1234567890123
  auto cls = classes(data_cards({"PLOT      PCG1", "NXTR 1", "SLCT 1"}), job);
  EXPECT_EQ(cls[0], 29);  // PLIM (row 34), not TRST (row 19)
  EXPECT_EQ(cls[2], 29);  // SLCT joins the group of the heading card before it
}

TEST(DeckSort, ConfMovesFloodingCardsToStageTwo) {
  SortJob job;
  job.rstlev = 2;
  auto cls = classes(data_cards({"CTRL VTUB 1", "CTRL TUBE 2"}), job);
  EXPECT_EQ(cls[0], 22);
  job.conf = true;
  cls = classes(data_cards({"CTRL VTUB 1", "CTRL TUBE 2"}), job);
  EXPECT_EQ(cls[0], tw::cards::CLASS_PREVIOUS);
  EXPECT_EQ(cls[1], tw::cards::CLASS_PREVIOUS);
}

TEST(DeckSort, FreeFormatKeywordsAreTheFirstWords) {
  SortJob fixed;
  SortJob free;
  free.freefmt = true;
  auto a = trimmed_lines(data_cards({"NODE 1", "CTRL TUBE 1"}), fixed);
  auto b = trimmed_lines(data_cards({"NODE,1", "CTRL,TUBE,1"}), free);
  auto c = trimmed_lines(data_cards({"  NODE ,1", "CTRL  , TUBE,1"}), free);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].substr(0, 10), b[i].substr(0, 10)) << i;
  }
  EXPECT_EQ(b, trimmed_lines(data_cards({"NODE,1", "CTRL,TUBE,1"}), free));
  EXPECT_EQ(std::count(c.begin(), c.end(), "    13    CTRL"), 1);
  // In fixed columns the second keyword is columns 6-9: ETUB from column 7
  // is not seen, and the card stays in the row of CTRL alone (LAUNCH accepts it).
  EXPECT_EQ(classes(data_cards({"CTRL  ETUB 1"}), fixed)[0], 22);
  EXPECT_EQ(classes(data_cards({"CTRL ETUB 1"}), fixed)[0], tw::cards::CLASS_UNRELATED);
}

TEST(DeckSort, LaunchLinesBeforeTheTrackDeckAreCounted) {
  SortJob job;
  job.count_launch_lines = true;
  int n = 0;
  auto lines = trimmed_lines(data_cards({"BLT1 1", "NODE 1", "NODE 2", "FLPR 1"}), job, &n);
  // Decks 1-11: COOR (header + 2), ELEM..HYB2 NONE (9), GLOB (header + 1).
  EXPECT_EQ(n, 3 + 9 + 2);
  EXPECT_EQ(lines[static_cast<std::size_t>(n)], "    71    TRAC");
}

TEST(DeckSort, OddCardsAreClassedAndCountedOnce) {
  // Cards a user can write by mistake: every one gets exactly one class and
  // the counts add up to the number of data cards, in both card forms.
  std::vector<ClassedCard> cards;
  for (const char* t : {",,,,", "\t\t\t", "CTRL", "CTRL PLOT", "PLOT", "CTRL,PLOT,,", ",NODE,1", "CONT",
                        "FINI", "N\tO\tD\tE", "NODE", "SLCT 1", "XXXX 1"})
    cards.push_back({tw::cards::CLASS_DATA, card(t)});
  cards.push_back({tw::cards::CLASS_DATA, std::string(132, ',')});
  cards.push_back({tw::cards::CLASS_DATA, std::string(17, ' ') + std::string("\0NODE", 5)});
  for (bool freefmt : {false, true}) {
    for (int module = 1; module <= 4; ++module) {
      SortJob job;
      job.freefmt = freefmt;
      job.module = module;
      SortCounts counts;
      auto cls = classes(cards, job, &counts);
      int placed = 0;
      for (int c : cls) {
        EXPECT_TRUE((c >= 1 && c <= 30) || (c <= -2 && c >= -5)) << c;
        if (c > 0) ++placed;
      }
      EXPECT_EQ(placed, counts.placed);
      EXPECT_EQ(counts.previous + counts.unrelated + counts.position + counts.unknown + counts.placed,
                static_cast<int>(cards.size()));
      int n = 0;
      for (const auto& l : tw::cards::sorted_lines(cards, counts, job, n)) EXPECT_LE(l.size(), 138u);
    }
  }
}

TEST(DeckSort, DeckRecordsAndCounts) {
  SortJob job;
  SortCounts counts;
  classes(data_cards({"JOB", "NODE 1", "**** x", "NODE 2", "ZZZZ"}), job, &counts);
  EXPECT_EQ(counts.deck[0][0], 2);
  EXPECT_EQ(counts.deck[0][1], 4);
  EXPECT_EQ(counts.deck[0][2], 2);
  EXPECT_EQ(counts.deck[1][0], 5);  // an empty deck starts at the total number of cards
  EXPECT_EQ(counts.deck[1][2], 0);
  EXPECT_EQ(counts.unknown, 1);
  EXPECT_EQ(counts.placed, 2);
}

}  // namespace

// ---- The card front end on a card file ------------------------------------

#include <filesystem>

#include "common/area.h"
#include "common/crdcom.h"
#include "common/runcom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/file_open.h"
#include "framework/units.h"
#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;

class FrontEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
  }
  // The folder goes after TearDown has closed the units.
  void TearDown() override { tw::units::close_all(); }
  // Opens the card file made of LINES on the card unit.
  void open_cards(const std::vector<std::string>& lines) {
    tw::test::write_lines(path_, lines);
    int ios = 0;
    OPNFIL(UNITCOM.NCARD, "", path_.string(), "", "OLD", "FORMATTED", ios);
    EXPECT_EQ(ios, 0);
  }
  // Runs RDCTRL on the card file made of LINES and returns the scratch records.
  std::vector<ClassedCard> front_end(const std::vector<std::string>& lines, int iprog = 1, int freefmt = 0) {
    open_cards(lines);
    int ios = 0;
    OPNFIL(UNITCOM.NSD3, "", "", "", "SCRATCH", "UNFORMATTED", ios);
    EXPECT_EQ(ios, 0);
    RUNCOM.IPROG = iprog;
    RUNCOM.NEWFRM = 4;
    RUNCOM.FREFMT = freefmt;
    RDCTRL();
    std::vector<ClassedCard> recs;
    tw::units::rewind(UNITCOM.NSD3);
    tw::units::RecordReader r;
    while (tw::units::read_record(UNITCOM.NSD3, r) == 0) {
      ClassedCard c;
      c.cls = r.i4();
      c.image = r.text(132);
      EXPECT_TRUE(r.ok());
      recs.push_back(c);
    }
    return recs;
  }
  tw::test::RunDir dir_{"frontend"};
  fs::path path_ = dir_ / "cards.inp";
};

TEST_F(FrontEnd, ControlCardsActAndEveryCardIsCopiedWithItsClass) {
  auto recs = front_end({
      "JOB LAUNCH METRIC",
      "TITLE FIRST TITLE",
      "TITLE SECOND TITLE",
      "OPTIONS LDOP ****",
      "RESTART  7",
      //      7     13 16   21   26   31   36   41        51
      "TRACE REFORM  4    1    2    0    0    0       1.5",
      "GRAPHICS  TEK4014",
      "",
      "**** comment",
      "      NODE     1",
  });
  ASSERT_EQ(recs.size(), 10u);
  const int want[] = {0, 0, 0, 0, 0, 0, 0, -1, -1, -10};
  for (std::size_t i = 0; i < recs.size(); ++i) EXPECT_EQ(recs[i].cls, want[i]) << i;
  EXPECT_EQ(recs[9].image, card("      NODE     1"));  // the image exactly as read
  EXPECT_EQ(CRDCOM.NCRD, 10);
  EXPECT_EQ(CRDCOM.NDATA, 1);
  EXPECT_EQ(CRDCOM.NCTL[0], 2);  // comment and blank card
  EXPECT_EQ(CRDCOM.NCTL[2], 2);  // two TITLE cards
  EXPECT_EQ(CRDCOM.NCLASS[CLS_COMMENT - 1], 2);
  EXPECT_EQ(CRDCOM.NCLASS[CLS_PRELIMINARY - 1], 7);
  EXPECT_EQ(TIMCOM.JOBTTL.substr(0, 12), "FIRST TITLE ");
  EXPECT_EQ(TIMCOM.JOBTTL.size(), 80u);
  EXPECT_EQ(RUNCOM.RSTLEV, 3);
  EXPECT_EQ(optflg(OPT_REST), 1);
  EXPECT_EQ(optflg(OPT_LDOP), 1);
  EXPECT_EQ(optflg(OPT_TRCE), 1);
  ASSERT_EQ(TRCCOM.NTRACE, 1);
  EXPECT_EQ(TRCCOM.TRNAME(1), "REFORM  ");
  EXPECT_EQ(TRCCOM.ITRACE(1, 1), 4);
  EXPECT_EQ(TRCCOM.ITRACE(2, 1), 1);
  EXPECT_EQ(TRCCOM.ITRACE(3, 1), 2);
  EXPECT_EQ(TRCCOM.RTRACE(1, 1), 1.5);
  EXPECT_EQ(TIMCOM.GRDEV, "TEK4014 ");
  EXPECT_EQ(TIMCOM.GRCSIZ, 2);
  EXPECT_EQ(TIMCOM.GRBAUD, 0);  // blank field
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

TEST_F(FrontEnd, RestartLevelIsLimited) {
  struct Case {
    const char* card;
    int iprog, level;
  } cases[] = {{"RESTART  -1", 1, 0}, {"RESTART   2", 2, 1}, {"RESTART   2", 1, 2}, {"RESTART   1", 1, 1}};
  for (const Case& c : cases) {
    tw::units::close_all();
    tw::reset_all_areas();
    front_end({"JOB", c.card, "NODE 1"}, c.iprog);
    EXPECT_EQ(RUNCOM.RSTLEV, c.level) << c.card << " " << c.iprog;
  }
}

TEST_F(FrontEnd, TwentyTraceEntriesAtMost) {
  std::vector<std::string> lines{"JOB"};
  for (int i = 1; i <= 21; ++i) lines.push_back("TRACE ROUT" + std::to_string(10 + i) + "  1");
  lines.push_back("NODE 1");
  front_end(lines);
  EXPECT_EQ(TRCCOM.NTRACE, 20);
  EXPECT_EQ(TRCCOM.TRNAME(20), "ROUT30  ");
  EXPECT_EQ(optflg(OPT_TRCE), 1);
  EXPECT_EQ(CRDCOM.NCTL[5], 21);
}

TEST_F(FrontEnd, CommaFormControlCards) {
  front_end({"JOB,LAUNCH", "OPTIONS, DATA,LDOP,END", "RESTART,2", "TRACE,NODEPN,3,1,0,0,0,0,2.7", "NODE,1"}, 1, 1);
  EXPECT_EQ(optflg(OPT_DATA), 1);
  EXPECT_EQ(optflg(OPT_LDOP), 1);
  EXPECT_EQ(optflg(OPT_END), 1);
  EXPECT_EQ(RUNCOM.RSTLEV, 2);
  ASSERT_EQ(TRCCOM.NTRACE, 1);
  EXPECT_EQ(TRCCOM.TRNAME(1), "NODEPN  ");
  EXPECT_EQ(TRCCOM.ITRACE(1, 1), 3);
  EXPECT_EQ(TRCCOM.ITRACE(2, 1), 1);
  EXPECT_EQ(TRCCOM.RTRACE(1, 1), 2.0);  // the comma form reads whole numbers
  EXPECT_EQ(UNITCOM.NERR, 0);

  // A card with no comma but text after its keyword cannot be split: an
  // error each; a bare keyword, or a card of columns (TITLE), is no error.
  tw::units::close_all();
  tw::reset_all_areas();
  front_end({"JOB,LAUNCH", "OPTIONS", "TITLE A JOB", "RESTART   2", "OPTIONS DATA", "TRACE", "NODE,1"}, 1, 1);
  EXPECT_EQ(UNITCOM.NERR, 2);
  EXPECT_EQ(optflg(OPT_DATA), 0);
}

TEST_F(FrontEnd, EndOfFileChecks) {
  front_end({"JOB", "**** only a comment"});
  EXPECT_EQ(UNITCOM.NFATAL, 1);  // no data cards

  tw::units::close_all();
  tw::reset_all_areas();
  front_end({"JOB", "OPTIONS CONF", "NODE 1"});
  EXPECT_EQ(optflg(OPT_CONF), 0);  // not a launch restarted at stage 2: ignored
  EXPECT_EQ(WRNCOM.NWARN, 1);

  tw::units::close_all();
  tw::reset_all_areas();
  front_end({"JOB", "OPTIONS CONF", "RESTART   2", "NODE 1"});
  EXPECT_EQ(optflg(OPT_CONF), 1);
  EXPECT_EQ(WRNCOM.NWARN, 0);

  tw::units::close_all();
  tw::reset_all_areas();
  front_end({"JOB", "NODE 1"}, 3);  // TRELM without GRAPHICS: a comment, nothing counted
  EXPECT_EQ(WRNCOM.NWARN + UNITCOM.NERR + UNITCOM.NFATAL, 0);
}

TEST_F(FrontEnd, OldLayoutControlPart) {
  open_cards({
      //        1         2         3         4
      //234567890123456789012345678901234567890
      "JOB LAUNCH METRIC                   WORD",
      "TITLE               OLD LAYOUT JOB",
      "OPTIONS LDOP REST TRCE",
      "OPTIONS DATA END ",
      "RESTART  2",
      //       11   16   21   26   31   36   41
      "NODEPN      2    1    0    0    0    0       2.5",
      "END",
      "NODE     1",
  });
  RUNCOM.IPROG = 1;
  RUNCOM.NEWFRM = 1;
  RDOLDF();
  EXPECT_EQ(TIMCOM.JOBWRD, "WORD");
  EXPECT_EQ(TIMCOM.JOBTTL.substr(0, 15), "OLD LAYOUT JOB ");
  for (int k : {OPT_LDOP, OPT_REST, OPT_TRCE, OPT_DATA, OPT_END, OPT_COOR}) EXPECT_EQ(optflg(k), 1) << k;
  EXPECT_EQ(RUNCOM.RSTLEV, 2);
  ASSERT_EQ(TRCCOM.NTRACE, 1);
  EXPECT_EQ(TRCCOM.TRNAME(1), "NODEPN  ");
  EXPECT_EQ(TRCCOM.ITRACE(1, 1), 2);
  EXPECT_EQ(TRCCOM.RTRACE(1, 1), 2.5);
  std::string next;
  ASSERT_EQ(tw::units::read_line(UNITCOM.NCARD, next, 0), 0);
  EXPECT_EQ(next, "NODE     1");  // the first card of the first deck
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

TEST_F(FrontEnd, OldLayoutFailures) {
  // REST given but no RESTART card follows.
  open_cards({"JOB", "TITLE", "OPTIONS REST END", "NODE     1"});
  RDOLDF();
  EXPECT_EQ(UNITCOM.NFATAL, 1);

  // A restart level outside 1..3 counts one fatal error.
  tw::units::close_all();
  tw::reset_all_areas();
  open_cards({"JOB", "TITLE", "OPTIONS REST END", "RESTART  5", "NODE     1"});
  RDOLDF();
  EXPECT_EQ(UNITCOM.NFATAL, 1);
  EXPECT_EQ(RUNCOM.RSTLEV, 0);

  // The input ends before the END entry: reported once, not read past.
  tw::units::close_all();
  tw::reset_all_areas();
  open_cards({"JOB", "TITLE", "OPTIONS LDOP"});
  RDOLDF();
  EXPECT_EQ(UNITCOM.NFATAL, 1);
}

}  // namespace
