// Program identification, the page header line, the program header and the launch summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/runcom.h"
#include "common/stncom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "framework/banner.h"
#include "framework/units.h"
#include "main/headers.h"
#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

// The print unit, the common areas and the clock are global, so each test starts from closed
// units, cleared areas and a clock held at 16 December 2014, 09:05:07. The expected dates and
// times below rest on that setting. TearDown closes the units before the directory member is
// destroyed, so the print file is no longer open when it is removed.
class Headers : public ::testing::Test {
 protected:
  // Removed after TearDown has closed the units.
  tw::test::RunDir dir{"headers"};
  fs::path file = dir / "print.txt";

  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    tw::set_clock({2014, 12, 16, 9, 5, 7});
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(UNITCOM.NPRT, file.string(), m), 0);
  }
  void TearDown() override {
    tw::units::close_all();
    tw::clear_clock();
    tw::reset_all_areas();
  }

  // The flush comes first because printed lines may still be buffered. The whole file is read each
  // time, so an index counts from the start of the test and not from the previous call.
  std::vector<std::string> lines() {
    tw::units::flush_all();
    return tw::test::read_lines(file);
  }
};

TEST_F(Headers, Identification) {
  // The length of each string is the field width that PRGIDT has to fill. Filling them with
  // question marks beforehand makes any position left unwritten show up in the comparisons,
  // including those expecting blanks.
  std::string prog(20, '?'), title(100, '?'), versn(10, '?'), x1(10, '?'), x2(100, '?'), rdate(11, '?');
  PRGIDT(prog, title, versn, x1, x2, rdate);
  EXPECT_EQ(prog, "TIDEWRIGHT          ");
  EXPECT_EQ(title.substr(0, 56), "Launching, Upending and Hydrostatic Analysis of Jackets ");
  EXPECT_EQ(title.size(), 100u);
  EXPECT_EQ(versn, "8.2-00    ");
  EXPECT_EQ(x1, std::string(10, ' '));
  EXPECT_EQ(x2, std::string(100, ' '));
  EXPECT_EQ(rdate, "16-DEC-2014");  // the release date of the version, whatever day it was built
  // DD-MON-YYYY
  ASSERT_EQ(rdate.size(), 11u);
  EXPECT_EQ(rdate[2], '-');
  EXPECT_EQ(rdate[6], '-');
  std::string shortprog(10, ' ');  // the loads file asks for 10 characters
  PRGIDT(shortprog, title, versn, x1, x2, rdate);
  EXPECT_EQ(shortprog, "TIDEWRIGHT");
}

TEST_F(Headers, PageHeaderColumnForColumn) {
  RUNCOM.IPROG = 1;
  NEWPAG();  // the first call of a run prints nothing
  PRGHDR(UNITCOM.NPRT, 1);
  // This is a reference and not a copy, so the comparison with the printed page line further down
  // uses the header as it stands at that moment.
  const std::string& h = TIMCOM.PAGHDR;
  ASSERT_EQ(h.size(), 81u);
  // Columns are counted from 1 and both ends are included, so col(7, 17) takes 11 characters from
  // index 6. The ranges checked below adjoin each other and add up to the 81 characters of the
  // line.
  auto col = [&](int from, int to) { return h.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1)); };
  EXPECT_EQ(col(1, 6), " DATE:");
  EXPECT_EQ(col(7, 17), "16-DEC-2014");
  EXPECT_EQ(col(18, 18), "/");
  EXPECT_EQ(col(19, 27), "09:05:07 ");
  EXPECT_EQ(col(28, 56), " PROGRAM:KORAL TIDEWRIGHT -  ");
  EXPECT_EQ(col(57, 64), "LAUNCH  ");
  EXPECT_EQ(col(65, 74), " VERSION: ");
  EXPECT_EQ(col(75, 81), "8.2-00 ");
  EXPECT_EQ(h, " DATE:16-DEC-2014/09:05:07  PROGRAM:KORAL TIDEWRIGHT -  LAUNCH   VERSION: 8.2-00 ");
  EXPECT_EQ(RUNCOM.JOBDAT, "16-DEC-2014");
  EXPECT_EQ(RUNCOM.JOBTIM, "09:05:07");

  // The banner went to the print file before any page header.
  const auto before = lines();
  ASSERT_FALSE(before.empty());
  bool title = false, release = false;
  for (const auto& l : before) {
    if (l.find("Launching, Upending and Hydrostatic Analysis of Jackets") != std::string::npos) title = true;
    if (l.find("Release date : 16-DEC-2014") != std::string::npos) release = true;
    EXPECT_EQ(l.find('\f'), std::string::npos);
  }
  EXPECT_TRUE(title);
  EXPECT_TRUE(release);

  // Every later page: a form feed and the header line, then an empty line.
  NEWPAG();
  const auto after = lines();
  ASSERT_EQ(after.size(), before.size() + 2);
  EXPECT_EQ(after[before.size()], "\f" + h);
  EXPECT_EQ(after[before.size() + 1], "");
  EXPECT_EQ(TIMCOM.LINCNT, 21);
  EXPECT_EQ(RUNCOM.JOBNAM, std::string(8, ' '));
}

TEST_F(Headers, ModuleWordOfEachModule) {
  struct C {
    int iprog;
    const char* word;
  };
  // Program number 0 stands for a run without a module and must give eight blanks, so that the
  // version after it keeps its columns.
  for (const C& c : std::vector<C>{{1, "LAUNCH  "}, {2, "FLOAT   "}, {3, "TRELM   "}, {0, "        "}}) {
    RUNCOM.IPROG = c.iprog;
    PRGHDR(UNITCOM.NPRT, 1);
    // Index 56 is column 57, the start of the eight-character module word.
    EXPECT_EQ(TIMCOM.PAGHDR.substr(56, 8), c.word);
  }
}

TEST_F(Headers, ModelTableHeadingsAreFramedAndUnderlined) {
  struct C {
    int isel;
    const char* title;
    int rule_indent, rule_len;
  };
  for (const C& c : std::vector<C>{{2, "* * * * C O O R D I N A T E    D A T A * * * *", 38, 45},
                                   {3, "* * * * E L E M E N T    T O P O L O G Y * * * *", 24, 69},
                                   {4, "* * * * M A T E R I A L    P R O P E R T I E S * * * *", 49, 35},
                                   {5, "* * * * G E O M E T R I C    P R O P E R T I E S * * * *", 1, 130}}) {
    // Headings accumulate in one file, so the line count before the call marks where this heading
    // begins.
    const std::size_t start = lines().size();
    PRGHDR(UNITCOM.NPRT, c.isel);
    const auto all = lines();
    ASSERT_GT(all.size(), start + 5);
    EXPECT_EQ(all[start], " ");
    EXPECT_EQ(all[start + 1], "");
    const std::string& t = all[start + 2];
    const std::size_t at = t.find(c.title);
    ASSERT_NE(at, std::string::npos) << t;
    // The line must end with the title, without trailing blanks. The underline has to start at the
    // same index and have the same length.
    EXPECT_EQ(t.size(), at + std::string(c.title).size());
    const std::string& under = all[start + 3];
    EXPECT_EQ(under.substr(at, 3), "- -");
    EXPECT_EQ(under.size(), t.size());
    // The closing rule has its own indent, unrelated to the title's position: for the coordinates
    // it is 38 blanks and 45 dashes, 83 characters in all.
    EXPECT_EQ(all.back(), std::string(static_cast<std::size_t>(c.rule_indent), ' ') +
                              std::string(static_cast<std::size_t>(c.rule_len), '-'));
  }
}

TEST_F(Headers, CoordinateHeadingColumnTitles) {
  // "INPUT   NODE" over "NO." of the user-number column; "SEQUENCE" over the index.
  PRGHDR(UNITCOM.NPRT, 2);
  const auto l = lines();
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[5], std::string(44, ' ') + "INPUT   NODE");
  EXPECT_EQ(l[6], std::string(35, ' ') + "SEQUENCE     NO.          X         Y         Z");
}

TEST_F(Headers, LaunchSummaryListsTheFirst200Events) {
  TIMCOM.NEVENT = 250;
  for (int k = 1; k <= TimCom::MAXEVT; ++k) {
    TIMCOM.EVTSTP(k) = k;
    TIMCOM.EVTTXT(k) = std::string("EVENT ") + std::to_string(k) + std::string(120, ' ');
    // Every text is brought to exactly 132 characters whatever the number of digits: "EVENT 1"
    // with its 120 blanks is only 127 long.
    TIMCOM.EVTTXT(k).resize(132, ' ');
  }
  STNCOM.STRSTP = 0.5;  // TIME card V2 = 0
  // The time of a step is the start time plus the steps before it times the step size, which is
  // why step 1 shows 2.00 itself.
  STNCOM.STRTIM = 2.0;
  TIMCOM.TSTSIZ(1) = 0.25;
  PRLSUM();
  const auto l = lines();
  const std::string rule = " " + std::string(125, '-');
  ASSERT_GE(l.size(), 8u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], std::string(45, ' ') + "* * * * S U M M A R Y * * * *");
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l[4], "     RECORD          TIME                                   EVENT");
  EXPECT_EQ(l[5], "     NUMBER         (SECS)");
  EXPECT_EQ(l[6], rule);
  // Each event: an empty line and its row; the table closes with the rule.
  ASSERT_EQ(l.size(), 7u + 2 * 200 + 3);
  EXPECT_EQ(l[7], "");
  // Step 1: record 0.5 + 1 -> 1, time = the start time.
  EXPECT_EQ(l[8].substr(0, 35), "       1             2.00          ");
  EXPECT_EQ(l[8].substr(35, 8), "EVENT 1 ");
  // Step 200: time 2.0 + 199 x 0.25.
  EXPECT_EQ(l[7 + 2 * 199 + 1].substr(0, 35), "     200            51.75          ");
  EXPECT_EQ(l[l.size() - 2], rule);
  EXPECT_EQ(l.back(), "");
}

}  // namespace
