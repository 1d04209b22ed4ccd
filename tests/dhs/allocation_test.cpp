// Allocation accounts: the lay-out of CD-array 10, allocation from the
// current free area, the list and the end of the file, releases with their
// merges and warnings, the reserve of a negative file number, the failure
// report with its limit lines, the free-area blocks and the dump.
#include "dhs/alcsav.h"
#include "md_fixture.h"

namespace dhstest {
namespace {

using V = std::vector<int32_t>;

class Allocation : public MdTest {
 protected:
  /// Allocates NW items on FILE with IAMS03 and expects no flag.
  int32_t take(int32_t file, int32_t nw) {
    const int32_t p = IAMS03(file, nw);
    EXPECT_EQ(DHSCOM.IERR, 0) << nw;
    return p;
  }
  void give(int32_t file, int32_t ip, int32_t nw) {
    REMS03(file, ip, nw);
    EXPECT_EQ(DHSCOM.IERR, 0) << ip << " " << nw;
  }
  static V account_words(int32_t file) {
    V w;
    for (int k = 1; k <= 10; ++k) w.push_back(account(file, k));
    return w;
  }
};

TEST_F(Allocation, FirstPresetBlock) {
  struct Case {
    int64_t l, nmd, ncda, fa0;
  };
  const Case cases[] = {{1024, 2, 20, 1022}, {1024, 2, 50, 1022}, {1024, 25, 200, 1022},
                        {64, 2, 20, 62},     {64, 2, 50, 123},    {16, 2, 10, 53}};  // 40 is the last word of the CD-array account
  for (const Case& c : cases)
    EXPECT_EQ(tw::dhs::first_free_block(c.l, c.nmd, c.ncda), c.fa0) << c.l << " " << c.nmd << " " << c.ncda;
}

TEST_F(Allocation, CdArrayTenAtOpening) {
  for (int32_t ncda : {20, 50}) {
    SCOPED_TRACE(ncda);
    tw::reset_all_areas();
    // An allocation file, a file without allocation, a reserved packet, an allocation file.
    open_md({{1, 13}, {1, -14}, {1, 0}, {-8, 16}}, 1024, 60000, ncda, false);
    ALOP03(1024, mmdfu_, mxlen_);
    EXPECT_EQ(DHSCOM.IERR, 0);
    EXPECT_EQ(printed(), (Lines{tw::fmt::line("(A,I4,A)", {"     ALLOCATION ACCOUNT OPENED FOR", ncda, " CD-ARRAYS"}),
                                "     ALLOCATION ACCOUNT OPENED FOR MD-FILE NO.   1",
                                "     ALLOCATION ACCOUNT OPENED FOR MD-FILE NO.   4"}));
    V global;
    for (int k = 1; k <= 10; ++k) global.push_back(ICDR00(10, k));
    EXPECT_EQ(global, (V{1024, 1021, 0, 0, 0, 0, 0, 0, 0, 51}));
    EXPECT_EQ(account_words(1), (V{1, 0, 0, 0, 1025, 2147483641, 1025, 1022, 0, 0}));
    EXPECT_EQ(account_words(2), (V{0, 0, 0, 0, 1025, 2147483641, 1025, 0, 0, 0}));
    EXPECT_EQ(account_words(3), (V{0, 0, 0, 0, 1025, 1, 1025, 0, 0, 0}));
    EXPECT_EQ(account_words(4), (V{1, 0, 0, 0, 1025, 2147483641, 1025, 2043, 0, 0}));
    // The CD-array account: 1 for every array but CD-array 10, whose word
    // holds the first position behind the two preset blocks.
    for (int32_t ia = 1; ia <= ncda; ++ia) EXPECT_EQ(ICDR00(10, 50 + ia), ia == 10 ? 3064 : 1) << ia;
    EXPECT_EQ(IACD03(10, 0), 3064);
    EXPECT_EQ(ICDR00(10, 1022 + 1), 0);  // a preset block is empty
  }
}

TEST_F(Allocation, ReopenRefreshesTheLimits) {
  open_md({{1, 13}, {1, -14}});
  take(1, 100);
  const V before = account_words(1);
  const int32_t mxlen[2] = {4000, 4000};
  ALRE03(1000, mmdfu_, mxlen);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(printed(), Lines{"     ALLOCATION ACCOUNT MODIFIED FOR MD-FILE NO.   1"});
  EXPECT_EQ(ICDR00(10, 2), 997);
  V after = before;
  after[5] = 4001;
  EXPECT_EQ(account_words(1), after);
  EXPECT_EQ(account(2, 6), 2147483641);  // no allocation: unchanged
}

TEST_F(Allocation, AreasAtTheEndOfTheFileComeBack) {
  open_md({{1, 13}});
  EXPECT_EQ(take(1, 100), 1025);
  EXPECT_EQ(account(1, 5), 1125);
  EXPECT_EQ(take(1, 50), 1125);
  give(1, 1125, 50);
  EXPECT_EQ(account(1, 5), 1125);
  give(1, 1025, 100);
  EXPECT_EQ(account(1, 5), 1025);
  EXPECT_EQ(free_list(1).current, (Area{0, 0}));
  // IAMD03 with single-word items hands out the same pointers.
  int32_t f = 1;
  EXPECT_EQ(IAMD03(f, 100), 1025);
  EXPECT_EQ(IAMD03(f, 50), 1125);
  EXPECT_EQ(printed(), Lines{});
}

TEST_F(Allocation, FourAreasMerge) {
  open_md({{1, 13}});
  const int32_t a = take(1, 10), b = take(1, 20), c = take(1, 30), d = take(1, 40);
  EXPECT_EQ((V{a, b, c, d}), (V{1025, 1035, 1055, 1085}));
  give(1, c, 30);
  FreeList l = free_list(1);
  EXPECT_EQ(l.current, (Area{1055, 1085}));
  ASSERT_EQ(l.blocks.size(), 1u);
  EXPECT_EQ(l.blocks[0].size(), 0u);
  give(1, a, 10);
  l = free_list(1);
  EXPECT_EQ(l.current, (Area{1055, 1085}));
  EXPECT_EQ(l.blocks[0], (std::vector<Area>{{1025, 1035}}));
  // B joins A below it and C above it; A's pair is cleared and uncounted.
  give(1, b, 20);
  l = free_list(1);
  EXPECT_EQ(l.current, (Area{1025, 1085}));
  EXPECT_EQ(l.blocks[0].size(), 0u);
  EXPECT_EQ(ICDR00(10, 1022 + 2), 0);
  // D reaches the end of the file: everything goes back.
  give(1, d, 40);
  EXPECT_EQ(account(1, 5), 1025);
  EXPECT_EQ(free_list(1).current, (Area{0, 0}));
  EXPECT_EQ(printed(), Lines{});
}

TEST_F(Allocation, AreasAreWholeSectors) {
  open_md({{64, 13}});
  EXPECT_EQ(take(1, 100), 1025);
  EXPECT_EQ(take(1, 1), 1153);  // 128 items were taken
  EXPECT_EQ(account(1, 5), 1217);
  REMS03(1, 1026, 10);
  EXPECT_EQ(DHSCOM.IERR, -2);
  EXPECT_EQ(printed_with("     ERROR FLAG = -2 IFILE=    1 IP=        1026 NW=          10"), 1);
  DHSCOM.IERR = 0;
  give(1, 1153, 1);
  give(1, 1025, 100);
  EXPECT_EQ(account(1, 5), 1025);

  // Two-word items: IAMD03 counts in units of t items.
  tw::reset_all_areas();
  DHPCOM.NIPRL = 2;
  open_md({{1, 13}});
  int32_t f = 1;
  EXPECT_EQ(IAMD03(f, 100), 513);  // item 1025
  EXPECT_EQ(account(1, 5), 1225);
  REMD03(1, 513, 100);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(account(1, 5), 1025);
}

TEST_F(Allocation, AReleaseOfAnAreaNotAllocated) {
  open_md({{1, 13}});
  const int32_t a = take(1, 100), b = take(1, 100);
  take(1, 100);
  give(1, b, 100);
  const FreeList before = free_list(1);
  REMS03(1, 1150, 25);  // inside the current free area
  EXPECT_EQ(DHSCOM.IERR, 1);
  EXPECT_EQ(printed(), (Lines{" *** WARNING FROM REMS03 ***", "     Attempt to release area that was not allocated.",
                              "     ERROR FLAG =  1 IFILE=    1 IP=        1150 NW=          25"}));
  EXPECT_EQ(free_list(1).current, before.current);
  // The next allocation clears the warning.
  EXPECT_EQ(take(1, 10), 1125);
  // The same release twice: the second is refused, silently below IPSWAL 0.
  give(1, a, 100);
  DHSCOM.IPSWAL = -1;
  REMS03(1, a, 100);
  EXPECT_EQ(DHSCOM.IERR, 1);
  EXPECT_EQ(printed(), Lines{});
  // Beyond the allocated end.
  DHSCOM.IPSWAL = 0;
  REMS03(1, 1325, 10);
  EXPECT_EQ(DHSCOM.IERR, 1);
  EXPECT_EQ(printed_with("     Attempt to release area that was not allocated."), 1);
}

TEST_F(Allocation, AFullBlockOpensASecondOne) {
  open_md({{1, 13}});
  // 1022 single items; the one before the last becomes the current free area.
  for (int32_t i = 0; i < 1022; ++i) ASSERT_EQ(take(1, 1), 1025 + i);
  give(1, 1025 + 1020, 1);
  // 510 areas apart from one another go to the list: 509 fill the first block.
  for (int32_t i = 0; i < 510; ++i) give(1, 1025 + 2 * i, 1);
  const FreeList l = free_list(1);
  ASSERT_EQ(l.blocks.size(), 2u);
  EXPECT_EQ(l.blocks[0].size(), 509u);
  EXPECT_EQ(l.blocks[0][508], (Area{1025 + 1016, 1025 + 1017}));
  EXPECT_EQ(l.positions, (V{1022, 2043}));  // the new block from CD-array 10's free space
  EXPECT_EQ(l.blocks[1], (std::vector<Area>{{1025 + 1018, 1025 + 1019}}));
  EXPECT_EQ(IACD03(10, 0), 2043 + 1021);
  // A full first-fit request empties a pair of the first block and the next stored area takes it.
  EXPECT_EQ(take(1, 2), 1025 + 1022);  // nothing listed holds two items: the end of the file
  EXPECT_EQ(take(1, 1), 1025 + 1020);  // the current free area, refilled from the highest listed
  EXPECT_EQ(free_list(1).current, (Area{1025 + 1018, 1025 + 1019}));
  EXPECT_EQ(free_list(1).blocks[1].size(), 0u);
  EXPECT_EQ(printed(), Lines{});
}

TEST_F(Allocation, NoSpaceReport) {
  open_md({{1, 13}});
  struct Case {
    const char* routine;
    std::string size_line, pointer_line;
  };
  const Case cases[] = {
      {"IAMS03", "     allocation limit          2147483641 corresponding to         8GByte file size.",
       "     Largest integer pointer is          2147483647 on the current version."},
      {"IAMI03", "     allocation limit          2147483641 corresponding to         8GB file size.",
       "     Largest integer pointer is          2147483647 on the current processor."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    DHSCOM.IERR = 0;
    int32_t f = 1;
    const int32_t got = std::string(c.routine) == "IAMS03" ? IAMS03(f, 2147483000) : IAMI03(f, 2147483000);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(DHSCOM.IERR, -3);
    const Lines lines = printed();
    const Lines head = {"",
                        "",
                        "",
                        " *** ERROR RETURN FROM " + std::string(c.routine) + " ***",
                        "",
                        "     ERROR FLAG = -3  IFILE=    1  NW=  2147483000",
                        "     Allocation not possible or space not available in file    1",
                        "",
                        " *** Error in DHS file area allocation.",
                        "     Allocation not possible or space not available in file    1",
                        "     Previous allocation plus the present request will exceed",
                        c.size_line,
                        c.pointer_line,
                        "     Dump of allocation account of file    1 is attempted",
                        "     Dump of allocation account of file    1"};
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    // The dump ran with the flag cleared.
    EXPECT_EQ(tw::test::count_lines_with(lines, "Main parameters:"), 1);
  }
  // Silent below IPSWAL 0.
  DHSCOM.IERR = 0;
  DHSCOM.IPSWAL = -1;
  int32_t f = 1;
  EXPECT_EQ(IAMS03(f, 2147483000), 0);
  EXPECT_EQ(DHSCOM.IERR, -3);
  EXPECT_EQ(printed(), Lines{});
}

TEST_F(Allocation, RefusedRequests) {
  open_md({{1, 13}, {1, -14}, {1, 0}});
  struct Case {
    const char* what;
    int32_t ifile, nw;
    int code;
  };
  const Case cases[] = {
      {"file 0", 0, 10, -2},         {"beyond NMDF", 4, 10, -2},        {"no items", 1, 0, -2},
      {"a packet", 3, 10, -2},       {"no allocation", 2, 10, -3},      {"no allocation, moving", -2, 10, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DHSCOM.IERR = 0;
    int32_t f = c.ifile;
    EXPECT_EQ(IAMS03(f, c.nw), 0);
    EXPECT_EQ(DHSCOM.IERR, c.code);
    EXPECT_EQ(f, c.ifile < 0 ? -c.ifile : c.ifile);
    const Lines got = printed();
    if (c.code == -2) {
      EXPECT_EQ(got, (Lines{"", "", "", " *** ERROR RETURN FROM IAMS03 ***", "",
                            tw::fmt::line("(A,I5,A,I12)", {"     ERROR FLAG = -2  IFILE=", c.ifile, "  NW=", c.nw})}));
    }
  }
  // Releases: REMS03 refuses, REMD03 warns.
  struct Release {
    const char* what;
    bool d;
    int32_t ifile;
    int code;
    const char* line;
  };
  const Release releases[] = {
      {"REMS03 without allocation", false, 2, -2, " *** ERROR RETURN FROM REMS03 ***"},
      {"REMS03 on a packet", false, 3, -2, "     DUMP OF ALLOCATION ACCOUNT OF FILE    3 IS ATTEMPTED"},
      {"REMD03 without allocation", true, 2, 2, "     Attempt to release area on file without allocation."},
      {"REMD03 on a packet", true, 3, 0, "     Attempt to release area on file that was not open."},
  };
  for (const Release& r : releases) {
    SCOPED_TRACE(r.what);
    DHSCOM.IERR = 0;
    if (r.d)
      REMD03(r.ifile, 1025, 10);
    else
      REMS03(r.ifile, 1025, 10);
    EXPECT_EQ(DHSCOM.IERR, r.code);
    const Lines got = printed();
    EXPECT_EQ(tw::test::count_lines_with(got, r.line), 1);
    if (r.d) {
      EXPECT_EQ(got[0], " *** WARNING FROM REMD03 ***");
      EXPECT_EQ(got[2], tw::fmt::line("(A,I3,A,I5,A)", {"     STATUS FLAG =", r.code, " IFILE=", r.ifile,
                                                         " IP=        1025 NW=          10"}));
    }
  }

  // Without CD-array 10 nothing can be allocated; the limit lines show what was read last, 0 so far.
  tw::reset_all_areas();
  open_md({{1, 13}}, 1024, 60000, 5, false);
  int32_t f = 1;
  EXPECT_EQ(IAMS03(f, 10), 0);
  EXPECT_EQ(DHSCOM.IERR, -3);
  const Lines got = printed();
  EXPECT_EQ(tw::test::count_lines_with(got, "     allocation limit                   0 corresponding to         0GByte"), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, "     This is a Non-Allocation file"), 1);
}

TEST_F(Allocation, TheReserveOfANegativeFileNumber) {
  // Two files of the same kind: a request that does not fit below 8/10 of
  // the first file's limit falls on the second.
  open_md({{1, 13}, {1, 14}});
  set_account(1, 6, 10001);  // U = 8000 for a negative file number
  EXPECT_EQ(take(1, 6975), 1025);
  int32_t f = -1;
  EXPECT_EQ(IAMS03(f, 100), 1025);
  EXPECT_EQ(f, 2);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(printed(), Lines{});

  // The second file of another sector size does not qualify: the first
  // file's reserve serves, with the warning once per run and routine.
  tw::reset_all_areas();
  open_md({{1, 13}, {64, 14}});
  set_account(1, 6, 10001);
  take(1, 6975);
  f = -1;
  EXPECT_EQ(IAMS03(f, 100), 8000);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(DHSCOM.IERR, 3);
  EXPECT_EQ(printed(), (Lines{"   * WARNING from IAMS03 *", "     Remaining space in MD-file   -1 is small."}));
  f = -1;
  EXPECT_EQ(IAMS03(f, 100), 8100);
  EXPECT_EQ(DHSCOM.IERR, 3);
  EXPECT_EQ(printed(), Lines{});
  f = -1;
  EXPECT_EQ(IAMI03(f, 100), 8200);
  EXPECT_EQ(printed(), (Lines{"   * WARNING from IAMI03 *", "     Remaining space in MD-file   -1 is small."}));
  // The reserve ends at the full limit.
  f = -1;
  EXPECT_EQ(IAMS03(f, 2000), 0);
  EXPECT_EQ(DHSCOM.IERR, -3);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(printed_with("     allocation limit               10001"), 1);
}

TEST_F(Allocation, TracesAndDumps) {
  open_md({{1, 13}});
  DHSCOM.IPSWAL = 3;
  EXPECT_EQ(take(1, 100), 1025);
  REMS03(1, 1025, 100);
  EXPECT_EQ(printed(), (Lines{"", "     ENTERING IAMS03 : IFILE=    1 NW=         100", "",
                              "     LEAVING IAMS03 : IAMS03=        1025 IFILE=    1", "",
                              "     ENTERING REMS03 : IFILE=    1 IP=        1025 NW=         100", "",
                              "     LEAVING REMS03"}));
  DHSCOM.IPSWAL = 0;

  // A current free area, an empty pair left by a first fit, and a listed area.
  const int32_t a = take(1, 20);
  take(1, 10);
  const int32_t c = take(1, 10);
  take(1, 10);
  const int32_t e = take(1, 10);
  take(1, 10);
  give(1, e, 10);
  give(1, a, 20);
  give(1, c, 10);
  EXPECT_EQ(take(1, 20), a);  // from the list: the current area is too small
  ALDP03(1);
  EXPECT_EQ(printed(), (Lines{"     Dump of allocation account of file    1",
                              "     Main parameters: ISAV=           0 IPSL1=        1075 IPSL2=        1085",
                              "      IPL1 =        1095 IPL2 =  2147483641",
                              "      IPLU=        1025 IPRFI=        1022",
                              "     Internal free areas:   START      LENGTH    DISTANCE",
                              "                             1075          10",
                              "                             1055          10        1055",
                              "     Internal free areas total length:          20",
                              "     Number of empty entries       1"}));
  // Dumps around an allocation above IPSWAL 3.
  DHSCOM.IPSWAL = 4;
  take(1, 5);
  EXPECT_EQ(printed_with("     Dump of allocation account of file    1"), 2);
  DHSCOM.IPSWAL = 0;

  // No list entries; the flag negative; a file without allocation.
  tw::reset_all_areas();
  open_md({{1, 13}, {1, -14}});
  ALDP03(1);
  EXPECT_EQ(tw::test::last_lines(printed(), 1), Lines{"     Number of empty entries    None"});
  ALDP03(2);
  EXPECT_EQ(printed(), (Lines{"     Dump of allocation account of file    2", "     This is a Non-Allocation file"}));
  DHSCOM.IERR = -1;
  ALDP03(1);
  EXPECT_EQ(printed(),
            (Lines{"     Dump of allocation account of file    1", "     Dump is prohibited by the error flag"}));
}

TEST_F(Allocation, ALongListIsDumpedInPart) {
  open_md({{1, 13}}, 64, 30000, 10);
  // 35 blocks of 29 pairs laid out by hand: 1015 areas of 1 item, 2 apart.
  const int32_t lb = 61;
  int32_t area = 100;
  for (int32_t k = 0; k < 35; ++k) {
    const int32_t at = 1000 + k * lb;
    V block = {k < 34 ? at + lb : 0, 29};
    for (int32_t p = 0; p < 29; ++p, area += 2) {
      block.push_back(area);
      block.push_back(area + 1);
    }
    int32_t ip = at;
    NCDW01(10, ip, static_cast<int32_t>(block.size()), block.data());
  }
  set_account(1, 8, 1000);
  set_account(1, 3, 5000);
  set_account(1, 4, 5001);
  printed();
  ALDP03(1);
  Lines got = printed();
  EXPECT_EQ(got.size(), 6u + 999 + 2);
  EXPECT_EQ(tw::test::last_lines(got, 2),
            (Lines{"     Internal free areas total length:        1016", "     Number of empty entries       0"}));
  DHSCOM.IPSWAL = 3;
  ALDP03(1);
  got = printed();
  EXPECT_EQ(got.size(), 6u + 1015 + 2);
}

}  // namespace
}  // namespace dhstest
