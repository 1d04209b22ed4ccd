// The valved-member records and their print: a flooded barge member beside
// the jacket's keeps the jacket's table right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/d13com.h"
#include "common/flocom.h"
#include "common/lstcom.h"
#include "common/prtcom.h"
#include "common/stpcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "flooding/flooding.h"
#include "model/model_fixture.h"
#include "numerics/printed_lines.h"
#include "output/valved_members.h"

namespace {

class ValvedRecords : public tw::test::DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::Scratch;
    m.formatted = false;
    ASSERT_EQ(tw::units::open(UNITCOM.NSD12, "", m), 0);
    // Row 1 the jacket's valved member, row 2 a flooded tube of the jacket,
    // row 3 a valved member of the barge.
    const int str[3] = {1, 1, 2}, kind[3] = {tw::flood::kVtube, tw::flood::kTube, tw::flood::kVtube};
    const char* names[3] = {"JKT01", "     ", "BRG01"};
    for (int m = 1; m <= 3; ++m) {
      D13COM.MEMSEQ(m) = 1;
      D13COM.MEMSTR(m) = str[m - 1];
      D13COM.VLVNAM(m) = names[m - 1];
      FLOCOM.ICFPAR(1, m) = kind[m - 1];
      FLOCOM.CFPROP(1, m) = 200.0;
      FLOCOM.RCFVAR(21, m) = 50.0 * m;
      FLOCOM.ICFVAR(1, m) = 2;
      FLOCOM.ICFVAR(2, m) = 2;
    }
  }
};

TEST_F(ValvedRecords, ABargeMemberLeavesTheJacketTableRight) {
  for (int step = 1; step <= 5; ++step) {
    LSTCOM.TIMNOW = 0.5 * (step - 1);
    LSTCOM.NBACK = 1;  // the corrector pass writes nothing
    WRVALV(1, step);
    LSTCOM.NBACK = 0;
    WRVALV(1, step);
    WRVALV(2, step);
  }
  STPCOM.NSTEP = 5;
  PRTCOM.PRTINT = 2;
  VTUBPR();
  std::vector<std::string> rows;
  for (const std::string& l : printed())
    if (l.find("  JKT01 ") != std::string::npos || l.find("BRG01") != std::string::npos) rows.push_back(l);
  ASSERT_EQ(rows.size(), 3u);
  const char* const lead[] = {"    0.00      1    1       1  JKT01    25.00", "    1.00      3    1       1  JKT01    25.00",
                              "    2.00      5    1       1  JKT01    25.00"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(rows[k].substr(0, 44), lead[k]);
    EXPECT_EQ(rows[k].substr(116), "  OPEN   WATER");
  }
  EXPECT_EQ(PRTCOM.NPLINE, 9);
}

TEST_F(ValvedRecords, ShortRowsAndNewPages) {
  FLOCOM.ICFPAR(1, 2) = tw::flood::kVtube;
  D13COM.VLVNAM(2) = "JKT02";
  for (int step = 1; step <= 9; ++step) {
    LSTCOM.TIMNOW = 0.5 * (step - 1);
    WRVALV(1, step);
  }
  STPCOM.NSTEP = 9;
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "VTUBPR  ";
  TRCCOM.ITRACE(1, 1) = 3;
  const auto trace = tw::test::lines_printed_on(UNITCOM.NTRC, [] { VTUBPR(); });
  EXPECT_EQ(tw::test::count_lines_with(trace, " *VTUBPR  * NFLSEQ(1,1)    2"), 1);
  EXPECT_EQ(tw::test::count_lines_with(trace, " NCFMEM     2"), 1);
  EXPECT_EQ(tw::test::count_lines_with(trace, " MNTS       9"), 1);
  std::vector<std::string> second;
  for (const std::string& l : printed())
    if (l.find("  JKT02 ") != std::string::npos) second.push_back(l);
  ASSERT_EQ(second.size(), 9u);
  // Member 2 follows member 1 on its step in a short row, until the
  // eighteenth row of the table opens a second page.
  // (the short row's 20 blanks stand after the leading one, so its member
  // column sits one place right of the full row's).
  for (int k = 0; k < 8; ++k) EXPECT_EQ(second[k].substr(0, 36), std::string(28, ' ') + "2  JKT02") << k;
  EXPECT_EQ(second[8].substr(0, 35), "    4.00      9    1       2  JKT02");
  EXPECT_EQ(count_printed("T I M E   H I S T O R Y   O F   V A L V E"), 2);
}

// The jacket's first flooded member is a plain tube: the valved member
// behind it carries the time only on the first row of the page.
TEST_F(ValvedRecords, TheFullRowFollowsTheTablesFirstMember) {
  FLOCOM.ICFPAR(1, 1) = tw::flood::kTube;
  FLOCOM.ICFPAR(1, 2) = tw::flood::kVtube;
  D13COM.VLVNAM(2) = "JKT02";
  for (int step = 1; step <= 3; ++step) {
    LSTCOM.TIMNOW = 0.5 * (step - 1);
    WRVALV(1, step);
  }
  STPCOM.NSTEP = 3;
  VTUBPR();
  std::vector<std::string> rows;
  for (const std::string& l : printed())
    if (l.find("  JKT02 ") != std::string::npos) rows.push_back(l);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].substr(0, 35), "    0.00      1    1       2  JKT02");
  for (int k = 1; k < 3; ++k) EXPECT_EQ(rows[k].substr(0, 36), std::string(28, ' ') + "2  JKT02") << k;
}

// A full page checked at a step that is not printed starts the next page
// there, with its heading, even when no printed step follows.
TEST_F(ValvedRecords, AFullPageStartsTheNextOneAtAnUnprintedStep) {
  for (int step = 1; step <= 34; ++step) {
    LSTCOM.TIMNOW = 0.5 * (step - 1);
    WRVALV(1, step);
  }
  STPCOM.NSTEP = 34;
  PRTCOM.PRTINT = 2;
  VTUBPR();
  const std::vector<std::string> lines = printed();
  EXPECT_EQ(tw::test::count_lines_with(lines, "  JKT01 "), 17);
  EXPECT_EQ(tw::test::count_lines_with(lines, "T I M E   H I S T O R Y   O F   V A L V E"), 2);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), " " + std::string(130, '-'));
  EXPECT_EQ(PRTCOM.NPLINE, 0);
}

TEST_F(ValvedRecords, NoJacketMembersNoTable) {
  for (int m = 1; m <= 2; ++m) D13COM.MEMSTR(m) = 2;
  STPCOM.NSTEP = 1;
  WRVALV(2, 1);
  VTUBPR();
  EXPECT_EQ(PRTCOM.NPLINE, 99);
  EXPECT_EQ(count_printed("T I M E   H I S T O R Y"), 0);
}

}  // namespace
