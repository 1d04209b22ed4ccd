// CD-arrays: the opening of the CD storage, word transfers through the pool,
// areas handed out from the first-free table in CD-array 10, free space.
#include "pool_fixture.h"

namespace dhstest {
namespace {

using Lines = std::vector<std::string>;

class CdArrays : public PoolTest {
 protected:
  /// MDOP00 of NMDF files with block size MDNWR (units 13, 14, ...), then
  /// CDOP00 of NCDA arrays with block size NWR on the units U1 and U2.
  void open_cd(int32_t nmdf, int32_t mdnwr, int32_t ncda, int32_t nwr, int32_t u1, int32_t u2) {
    const std::size_t n = static_cast<std::size_t>(nmdf);
    std::vector<int32_t> mnws(n, 1), mmdfu(n), mxlen(n);
    for (std::size_t i = 0; i < n; ++i) mmdfu[i] = 13 + static_cast<int32_t>(i);
    if (nmdf > 0) MDOP00(nmdf, mdnwr, mnws, mmdfu, mxlen);
    const int32_t units[2] = {u1, u2};
    CDOP00(ncda, nwr, units);
  }

  /// The first-free table of CD-array 10 from position 11 on, every array's first free element 1.
  void first_free_table() {
    int32_t ip = 10;
    std::vector<int32_t> words(11, 1);
    words[0] = 11;
    NCDW01(10, ip, 11, words.data());
    ASSERT_EQ(DHSCOM.IERR, 0);
  }

  static int32_t mark(int32_t ia) { return word(CDSCOM.ICDX + 4 * ia); }
};

TEST_F(CdArrays, OpeningLaysOutTheEntriesAndDirectories) {
  open_cd(2, 1024, 50, 1024, 41, 42);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(DHSCOM.NCDF, 2);
  EXPECT_EQ(DHSCOM.NEXT, 277);  // two MD-files, the two CD files, 50 control entries of 4 words
  EXPECT_EQ(CDSCOM.IMAST, 39);
  EXPECT_EQ(CDSCOM.ICDX, 76);  // the CD-file's chain head
  EXPECT_EQ(CDSCOM.NCDA1, 51);
  EXPECT_EQ(word(76 + 4 * 7 - 3), 58);  // a block of array 7 is written back to the CD-file
  EXPECT_EQ(tw::dhs::entry_word(39, tw::dhs::E_LENGTH), 50 * 1024);  // one empty directory per array
  const Lines got = printed();
  EXPECT_EQ(tw::test::count_lines_with(got, " Direct file opened: "), 4);
  EXPECT_EQ(tw::test::last_lines(got, 2),
            (Lines{"     MASTER-FILE AND CD-FILE OPENED ON UNITS  41 AND  42 FOR   50 CD-ARRAYS WITH BLOCKSIZE   1024", ""}));
  BUOP01();
  EXPECT_EQ(DHSCOM.NEXT, 3193);
  EXPECT_EQ(DHSCOM.NBUF, 968);
  printed();

  // Each control entry listed above IPSWCD 0.
  tw::reset_all_areas();
  DHSCOM.IPSWCD = 1;
  DHSCOM.IPSWMD = -1;
  open_cd(0, 0, 2, 64, 41, 42);
  EXPECT_EQ(printed(), (Lines{"     BLOCKSIZE CHANGED FROM   1024 TO    64", "     CD-ARRAY INDX=      42",
                              "     CD-ARRAY INDX=      46",
                              "     MASTER-FILE AND CD-FILE OPENED ON UNITS  41 AND  42 FOR    2 CD-ARRAYS WITH BLOCKSIZE     64",
                              ""}));
}

TEST_F(CdArrays, UnitZeroOpensNothing) {
  open_cd(2, 1024, 50, 1024, 0, 42);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(DHSCOM.NCDF, 0);
  EXPECT_EQ(DHSCOM.NEXT, 277);  // the room stays reserved
  EXPECT_EQ(tw::dhs::entry_word(39, tw::dhs::E_FD), 0);
  EXPECT_EQ(printed_with("CD-FILE"), 0);
  BUOP01();
  printed();
  // No block can be placed.
  int32_t ip = 1;
  int32_t w = 5;
  NCDW01(1, ip, 1, &w);
  EXPECT_EQ(DHSCOM.IERR, -4);
  EXPECT_EQ(printed_with(" *** Attempt to write outside file limit."), 1);
}

TEST_F(CdArrays, OpeningFailures) {
  struct Case {
    const char* what;
    int32_t mdnwr, nwr, lengt, ncda, u1, u2;
    int code;
    const char* line;  ///< a line printed before the error return
  };
  const Case cases[] = {
      {"block sizes differ", 1024, 512, 1000000, 10, 41, 42, -5,
       "     **** ERROR **** BLOCKSIZE ON MD-FILES DO NOT CORRESPOND TO MASTER FILE AND CD-FILE BLOCKSIZE"},
      {"sequential files", 1024, 1024, 1000000, 10, -41, -42, -4, " Sequential file opened (CNAME,IU,NWS,STATUS) : "},
      {"fewer than three buffers", 512, 512, 2000, 200, 41, 42, -2, " Direct file opened: "},
      {"no data word in a block", 3, 3, 2000, 2, 41, 42, -5, "     BLOCKSIZE TOO SMALL FOR CD-ARRAYS:     3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::reset_all_areas();
    DHSCOM.LENGT = c.lengt;
    open_cd(2, c.mdnwr, c.ncda, c.nwr, c.u1, c.u2);
    EXPECT_EQ(DHSCOM.IERR, c.code);
    EXPECT_EQ(DHSCOM.NCDF, 0);
    const Lines got = printed();
    const std::size_t at = tw::test::find_line(got, " *** ERROR RETURN FROM CDOP00 ***");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(tw::test::find_line(got, c.line), std::string::npos);
    EXPECT_LT(tw::test::find_line(got, c.line), at);
    ASSERT_EQ(got.size(), at + 4);
    EXPECT_EQ(got[at + 2], tw::fmt::line("(A,I3)", {"     ERROR FLAG =", c.code}));
    EXPECT_EQ(got[at + 3].substr(0, 44), "     MASTER-FILE AND CD-FILE OPENED ON UNITS");
  }
  // A block size changed on the way is reported before the mismatch.
  EXPECT_EQ(tw::test::count_lines_with(tw::test::read_lines(dir / "print.txt"),
                                       "     BLOCKSIZE CHANGED FROM   1024 TO   512"),
            1);
}

TEST_F(CdArrays, ThreeBlocksWrittenAndReadBack) {
  open(2, 1024, 20000, 10);
  std::vector<int32_t> data = counting(3000, 7);
  int32_t ip = 1;
  NCDW01(5, ip, 3000, data.data());
  EXPECT_EQ(ip, 3001);
  EXPECT_EQ(mark(5), 3000);
  EXPECT_EQ(CDSCOM.NCDBLK, 3);  // 1021 data words a block
  std::vector<int32_t> got(3000);
  ip = 1;
  NCDR01(5, ip, 3000, got.data());
  EXPECT_EQ(got, data);
  EXPECT_EQ(ICDR00(5, 1022), 1028);  // the first word of the second block
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(printed(), Lines{});

  // One word past the mark right after a read is refused.
  int32_t w = 0;
  ip = 3001;
  NCDR01(5, ip, 1, &w);
  EXPECT_EQ(DHSCOM.IERR, -3);
  Lines want = {"", " *** Attempt to read outside written data.", "", " *** ERROR RETURN FROM NCDR01 ***", "",
                "     ERROR FLAG = -3", "     ENTERING NCDR01 : IA=   5 IP=    3001 NW=                   1"};
  want.insert(want.end(), WALKBACK.begin(), WALKBACK.end());
  EXPECT_EQ(printed(), want);

  // Right after a write the read is not held to the mark: the unwritten words are 0.
  DHSCOM.IERR = 0;
  ip = 10;
  NCDW01(5, ip, 1, &w);
  std::vector<int32_t> past(5, -1);
  ip = 2999;
  NCDR01(5, ip, 5, past.data());
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(past, (std::vector<int32_t>{3005, 3006, 0, 0, 0}));

  // Nothing to move leaves IP; a bad argument is refused.
  ip = 7;
  NCDR01(5, ip, 0, &w);
  EXPECT_EQ(ip, 7);
  EXPECT_EQ(printed(), Lines{});
  NCDW01(11, ip, 1, &w);
  EXPECT_EQ(DHSCOM.IERR, -2);
  const Lines bad = printed();
  ASSERT_GE(bad.size(), 8u);
  EXPECT_EQ(bad[1], " *** Input argument in error.");
  EXPECT_EQ(bad[5], " *** ERROR RETURN FROM NCDW01 ***");
  EXPECT_EQ(bad[8], "     ENTERING NCDW01 : IA=  11 IP=      7 NW=     1");
}

TEST_F(CdArrays, FillInPiecesAndTraces) {
  open(0, 64, 4000, 3);
  int32_t ip = 1;
  CDAC01(2, ip, 700, 9);
  EXPECT_EQ(ip, 701);
  EXPECT_EQ(mark(2), 700);
  std::vector<int32_t> got(700);
  ip = 1;
  NCDR01(2, ip, 700, got.data());
  EXPECT_EQ(got, std::vector<int32_t>(700, 9));
  printed();
  DHSCOM.IPSWCD = 3;
  ip = 3;
  int32_t two[2] = {0, 0};
  NCDR01(2, ip, 2, two);
  EXPECT_EQ(printed(),
            (Lines{"", tw::fmt::line("(A,I4,A,I8,A,I20)", {"     ENTERING NCDR01 : IA=", 2, " IP=", 3, " NW=", 2}), "",
                   tw::fmt::line("(A,I8)", {"     LEAVING NCDR01 : IP=", 5}), std::string(25, ' ') + "       9       9"}));
  EXPECT_EQ(ICDR00(2, 4), 9);
  EXPECT_EQ(printed(), (Lines{"", tw::fmt::line("(A,I4,A,I15)", {"     ENTERING ICDR00 : IA=", 2, " IP=", 4}), "",
                              tw::fmt::line("(A,I8)", {"     LEAVING ICDR00 : ICDR00=", 9})}));
}

TEST_F(CdArrays, AreasFromTheFirstFreeTable) {
  open(0, 64, 4000, 10);
  first_free_table();
  EXPECT_EQ(IACD03(5, 0), 1);
  EXPECT_EQ(IACD03(5, 10), 1);
  EXPECT_EQ(IACD03(5, 10), 11);
  EXPECT_EQ(IACD03(5, 0), 21);
  RECD03(5, 1, 10);  // not the last area: nothing changes
  EXPECT_EQ(IACD03(5, 0), 21);
  RECD03(5, 11, 10);  // the last one: the first free element moves back
  EXPECT_EQ(IACD03(5, 0), 11);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(printed(), Lines{});

  RECD03(5, 5, 10);  // ends beyond the first free element
  EXPECT_EQ(DHSCOM.IERR, -3);
  EXPECT_EQ(printed_with("     FIRST FREE ELEMENT IN CD-ARRAY:    11"), 1);
  DHSCOM.IERR = 0;
  EXPECT_EQ(IACD03(5, -1), 0);
  EXPECT_EQ(DHSCOM.IERR, -2);
  DHSCOM.IERR = 0;
  EXPECT_EQ(IACD03(5, CDSP01(5, 11) + 1), 0);  // more than the CD storage holds
  EXPECT_EQ(DHSCOM.IERR, -3);
  printed();

  // A first free element not above 0 is a warning.
  DHSCOM.IERR = 0;
  int32_t ip = 16;
  int32_t zero = 0;
  NCDW01(10, ip, 1, &zero);  // array 6
  EXPECT_EQ(IACD03(6, 4), 0);
  EXPECT_EQ(DHSCOM.IERR, 2);
  EXPECT_EQ(printed(), (Lines{"     ENTERING IACD03 : IARR=     6 NW=     4", "", "", "", " *** WARNING FROM IACD03 ***",
                              " FLAG =  2", " ALLOCATION POINTER IS NEGATIVE. IP=     0"}));
}

TEST_F(CdArrays, FreeSpaceAndTheFileLimit) {
  open(0, 16, 4000, 2);  // 13 data words a block
  tw::dhs::entry_word(CDSCOM.IMAST + 19, tw::dhs::E_MXPHYS) = 10 * 16;  // a CD-file of ten blocks
  int32_t ip = 1;
  std::vector<int32_t> data = counting(20);
  NCDW01(1, ip, 20, data.data());
  EXPECT_EQ(CDSCOM.NCDBLK, 2);
  EXPECT_EQ(CDSP01(1, 21), 6 + 8 * 13);  // the rest of the second block and eight free blocks
  EXPECT_EQ(CDSP01(1, 40), 8 * 13);
  EXPECT_EQ(CDSP01(2, 1), 8 * 13);
  std::vector<int32_t> more = counting(9 * 13);
  ip = 1;
  NCDW01(2, ip, 9 * 13, more.data());
  EXPECT_EQ(DHSCOM.IERR, -4);
  EXPECT_EQ(ip, 8 * 13 + 1);  // eight blocks were placed
  const Lines got = printed();
  EXPECT_EQ(tw::test::count_lines_with(got, " *** WARNING FROM IWRB01 ***"), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, " *** Attempt to write outside file limit."), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, " *** ERROR RETURN FROM NCDW01 ***"), 1);
}

}  // namespace
}  // namespace dhstest
