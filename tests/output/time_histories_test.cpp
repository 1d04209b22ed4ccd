// The time-history unit read back: the ballast and hook tables on streams a
// fixture writes in the driver's order, the node table's paging, and the
// streams that are out of step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/area.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/prtcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "framework/units.h"
#include "launch/structure_axes.h"
#include "output/time_histories.h"
#include "support/run_dir.h"

namespace {

namespace units = tw::units;
using tw::output::HistoryLayout;

const std::string kOutOfStep = " **** WARNING **** TIME HISTORY RECORDS OUT OF STEP - TABLE ENDED AT STEP";

class TimeHistories : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"time_histories"};

  void SetUp() override {
    tw::reset_all_areas();
    units::close_all();
    units::OpenMode m;
    m.disposition = units::OpenMode::Disposition::New;
    m.formatted = false;
    ASSERT_EQ(units::open(UNITCOM.NSD3, (dir / "thf").string(), m), 0);
    m.formatted = true;
    ASSERT_EQ(units::open(UNITCOM.NPRT, (dir / "print.txt").string(), m), 0);
    STSCOM.NSTRUC = 3;
  }
  void TearDown() override {
    units::close_all();
    tw::reset_all_areas();
  }
  std::vector<std::string> printed() {
    units::close(UNITCOM.NPRT);
    return dir.lines("print.txt");
  }
  static void ballast(double b1, double t) {
    units::RecordWriter w;
    w.r8(b1).r8(2 * b1).r8(3 * b1).r8(4 * b1).r8(t);
    units::write_record(UNITCOM.NSD3, w);
  }
  static void hook(int k, int node, double f1, double t) {
    units::RecordWriter w;
    w.i4(k).i4(node);
    for (int i = 1; i <= 6; ++i) w.r8(f1 * i);
    w.r8(t);
    units::write_record(UNITCOM.NSD3, w);
  }
  /// A step in the driver's order: a node record of node 1 of structure 1,
  /// the ballast of structures 1-3 with the hooks of 1 and 2 after theirs.
  static void step(const HistoryLayout& l, double t, double b1) {
    if (!l.node_index.empty()) WRPNOD();
    for (int is = 1; is <= 3; ++is) {
      if (l.ballast[is - 1]) ballast(b1 * is, t);
      if (is <= 2)
        for (int k = 1; k <= l.hooks[is - 1]; ++k) hook(k, 10 * is + k, 100.0 * is, t);
    }
  }
  static HistoryLayout layout(bool s1, bool s2, bool s3, int h1, int h2) {
    HistoryLayout l;
    l.ballast[0] = s1;
    l.ballast[1] = s2;
    l.ballast[2] = s3;
    l.hooks[0] = h1;
    l.hooks[1] = h2;
    return l;
  }
};

// Flooded members on three structures and hooks on two: every table reads
// its records from their places, the second barge's ballast passed over.
TEST_F(TimeHistories, BallastAndHookTablesOnThreeFloodedStructures) {
  STPCOM.NSTEP = 2;
  NODCOM.NODNUM(11) = 1011;
  const HistoryLayout l = layout(true, true, true, 1, 2);
  step(l, 0.0, 1234.5);
  step(l, 0.1, 0.0);
  tw::output::print_ballast_history(l);
  tw::output::print_hook_history(l);
  const auto p = printed();
  // The two titles and headings as they stand.
  std::string ballast_rule, hook_rule;
  for (int k = 0; k < 44; ++k) ballast_rule += "- ";
  for (int k = 0; k < 40; ++k) hook_rule += "- ";
  const std::vector<std::string> ballast_head = {
      " ",
      std::string(20, ' ') + "* * * * T I M E   H I S T O R Y   O F   T O T A L   B A L L A S T   F O R C E S * * * *",
      std::string(20, ' ') + ballast_rule,
      "",
      std::string(24, ' ') + "TIME" + std::string(14, ' ') + "MASS" + std::string(10, ' ') + "X-X MOMENT" +
          std::string(8, ' ') + "Y-Y MOMENT" + std::string(8, ' ') + "Z-Z MOMENT",
      std::string(24, ' ') + std::string(78, '-'),
      ""};
  const std::vector<std::string> hook_head = {
      " ",
      std::string(18, ' ') + " * * * * T I M E   H I S T O R Y   O F   C R A N E   H O O K   L O A D S * * * *",
      std::string(19, ' ') + hook_rule,
      "",
      std::string(18, ' ') + "CRANE",
      std::string(19, ' ') + "HOOK    NODE        X              Y              Z              X              Y"
                             "              Z",
      "       TIME      NUMBER   NUMBER     FORCE          FORCE          FORCE          MOMENT         MOMENT"
      "         MOMENT",
      "",
      ""};
  for (const auto* head : {&ballast_head, &hook_head}) {
    const std::size_t at = tw::test::find_line(p, (*head)[1]);
    ASSERT_NE(at, std::string::npos) << (*head)[1];
    const std::vector<std::string> got(p.begin() + static_cast<std::ptrdiff_t>(at - 1),
                                       p.begin() + static_cast<std::ptrdiff_t>(at - 1 + head->size()));
    EXPECT_TRUE(tw::test::same_lines(got, *head, "table heading"));
  }
  EXPECT_EQ(tw::test::count_lines_with(p, " STRUCTURE ONE"), 2);
  EXPECT_EQ(tw::test::count_lines_with(p, " BOTH STRUCTURES"), 2);
  const std::string pad22(22, ' '), pad8(8, ' ');
  const std::size_t one = tw::test::find_line(p, " STRUCTURE ONE");
  ASSERT_NE(one, std::string::npos);
  EXPECT_EQ(p[one + 1], pad22 + "    0.00" + pad8 + " 0.123E+04" + pad8 + " 0.247E+04" + pad8 + " 0.370E+04" + pad8 +
                            " 0.494E+04");
  EXPECT_EQ(p[one + 2], "");
  EXPECT_EQ(p[one + 4], "");
  EXPECT_EQ(p[one + 5], pad22 + "    0.00" + pad8 + " 0.247E+04" + pad8 + " 0.494E+04" + pad8 + " 0.741E+04" + pad8 +
                            " 0.988E+04");
  const std::size_t zero = tw::test::find_line(p, "    0.10" + pad8 + " 0.000E+00");
  EXPECT_NE(zero, std::string::npos);
  // Hook rows: structure 1's node as its user number, structure 2's as written.
  EXPECT_NE(tw::test::find_line(p, "     0.10        1    1011     0.100E+03"), std::string::npos);
  EXPECT_NE(tw::test::find_line(p, "     0.10        2      22     0.200E+03"), std::string::npos);
  int hook_rows = 0;
  for (const std::string& line : p) hook_rows += line.rfind("         0.10     ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(hook_rows, 3);
  EXPECT_EQ(tw::test::count_lines_with(p, kOutOfStep), 0);
  EXPECT_EQ(WRNCOM.NWARN, 0);
}

// Only the lead barge flooded: every ballast row is headed BOTH STRUCTURES;
// the run's own layout has no hook records, so the hook table is empty.
TEST_F(TimeHistories, OnlyTheLeadBargeFloodedAndNoHookRecords) {
  STPCOM.NSTEP = 3;
  STPCOM.NFLCUR(2) = 4;
  const HistoryLayout l = tw::output::history_layout();
  EXPECT_EQ(l.hooks[0] + l.hooks[1], 0);
  for (int i = 0; i < 3; ++i) step(l, 0.1 * i, 10.0);
  PRBALL();
  PRHOOK();
  const auto p = printed();
  EXPECT_EQ(tw::test::count_lines_with(p, " STRUCTURE ONE"), 0);
  EXPECT_EQ(tw::test::count_lines_with(p, " BOTH STRUCTURES"), 3);
  EXPECT_EQ(tw::test::count_lines_with(p, "C R A N E"), 0);
}

// A stream that disagrees with the layout ends its table at that step with
// one counted warning: a record missing at the end, a ballast record where
// a node record belongs, and a node record of another node.
TEST_F(TimeHistories, AStreamOutOfStepEndsTheTableWithAWarning) {
  const double eye[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  tw::launch::set_tmat(1, eye);
  STPCOM.PRNIDX(1) = 1;
  STPCOM.PRNSTR(1) = 1;
  struct Case {
    const char* what;
    int steps_written;
    bool ballast_in_place_of_node;
    int wrong_node;
    int ended_at;
  };
  const std::vector<Case> cases = {
      {"a step missing", 2, false, 0, 3},
      {"a ballast record in a node's place", 3, true, 0, 2},
      {"another node's record", 3, false, 5, 2},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    tw::launch::set_tmat(1, eye);
    STPCOM.PRNIDX(1) = 1;
    STPCOM.PRNSTR(1) = 1;
    STPCOM.NSTEP = 3;
    STPCOM.NFLCUR(1) = 1;
    const HistoryLayout l = tw::output::history_layout();
    for (int i = 1; i <= c.steps_written; ++i) {
      if (i == 2 && c.ballast_in_place_of_node) {
        ballast(1.0, 0.1);
      } else if (i == 2 && c.wrong_node != 0) {
        STPCOM.PRNIDX(1) = c.wrong_node;
        WRPNOD();
        STPCOM.PRNIDX(1) = 1;
      } else {
        WRPNOD();
      }
      ballast(1.0, 0.1 * (i - 1));
    }
    PRNODH();
    const auto p = printed();
    const std::size_t w = tw::test::find_line(p, kOutOfStep);
    ASSERT_NE(w, std::string::npos) << c.what;
    EXPECT_EQ(p[w], kOutOfStep + "     " + std::to_string(c.ended_at)) << c.what;
    EXPECT_EQ(WRNCOM.NWARN, 1) << c.what;
    EXPECT_EQ(tw::test::count_lines_with(p, "       0     1       "), c.ended_at - 1) << c.what;
  }
}

// The node table pages once its line count passes 48: a row and a blank
// line per node and step from 6, so the page turns after the 22nd row.
TEST_F(TimeHistories, NodeTablePagesAfterTwentyOneRows) {
  const double eye[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  tw::launch::set_tmat(2, eye);
  STPCOM.PRNIDX(1) = 3;
  STPCOM.PRNSTR(1) = 2;
  NODCOM.NODNUM(3) = 77;
  STPCOM.NSTEP = 25;
  for (int i = 0; i < 25; ++i) {
    LSTCOM.TIMNOW = 0.1 * i;
    WRPNOD();
  }
  PRNODH();
  const auto p = printed();
  EXPECT_EQ(tw::test::count_lines_with(p, "S P E C I F I E D   N O D E S"), 2);
  EXPECT_EQ(tw::test::count_lines_with(p, "      77     2"), 25);
  const std::size_t second = tw::test::find_line(p, "S P E C I F I E D", tw::test::find_line(p, "S P E C I F I E D") + 1);
  EXPECT_GT(second, tw::test::find_line(p, "    2.10      77     2"));
  EXPECT_LT(second, tw::test::find_line(p, "    2.20      77     2"));
  EXPECT_EQ(WRNCOM.NWARN, 0);
}

}  // namespace
