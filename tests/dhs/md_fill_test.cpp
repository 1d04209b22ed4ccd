// MDCI02: the chunks of a fill from the record buffer, a long fill through
// the borrowed work area (given back unchanged), sectors longer than the
// record buffer, items of two words, and the failures.
#include "md_fixture.h"

namespace dhstest {
namespace {

using V = std::vector<int32_t>;

class MdFill : public MdTest {
 protected:
  /// The NW counts of the MAWI02 calls traced in LINES.
  static V chunks(const Lines& lines) {
    V nw;
    for (const std::string& l : lines)
      if (l.find("ENTERING MAWI02:") != std::string::npos) nw.push_back(std::stoi(l.substr(l.find("NW=") + 3)));
    return nw;
  }
  /// Fills the work area with counting words and returns them.
  static V pattern_in_work_area() {
    int32_t* w = tw::dhs::work_area();
    V p = counting(DHSCOM.NWORK, 300);
    std::copy(p.begin(), p.end(), w);
    return p;
  }
  static V work_area_now() {
    const int32_t* w = tw::dhs::work_area();
    return V(w, w + DHSCOM.NWORK);
  }
};

TEST_F(MdFill, ChunksOfWholeSectorsFromTheRecordBuffer) {
  struct Case {
    const char* what;
    int32_t code;
    V chunks;
    int32_t ip_after;  ///< from 1025
  };
  const Case cases[] = {
      {"buffered", 1, {1024, 1024, 452}, 3525},
      {"direct single-word sectors", -1, {1024, 1024, 452}, 3525},
      {"direct sectors of 100", -100, {1000, 1000, 500}, 3525},
      {"direct sectors of 64", -64, {1024, 1024, 452}, 3585},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::reset_all_areas();
    open_md({{c.code, 13}}, 1024, 60000, 0, false);
    DHSCOM.IPSWMD = 2;
    int32_t ip = 1025;
    // A direct file starts on a sector.
    if (c.code == -100) ip = 1001;
    MDCI02(1, ip, 2500, 7);
    EXPECT_EQ(DHSCOM.IERR, 0);
    const Lines got = printed();
    EXPECT_EQ(chunks(got), c.chunks);
    DHSCOM.IPSWMD = 0;
    EXPECT_EQ(ip, c.code == -100 ? 3501 : c.ip_after);
    EXPECT_EQ(words_at(1, c.code == -100 ? 1001 : 1025, 2500), V(2500, 7));
  }
}

TEST_F(MdFill, ALongFillBorrowsTheWorkArea) {
  open_md({{1, 13}});
  DHSCOM.NWORK = 100;
  const V pattern = pattern_in_work_area();
  for (int32_t nw : {1500, 1550}) {
    SCOPED_TRACE(nw);
    int32_t f = 1;
    const int32_t a = IAMS03(f, nw);
    const int32_t end = account(1, 5);
    int32_t ip = a;
    DHSCOM.IPSWMD = 2;
    MDCI02(1, ip, nw, 9);
    DHSCOM.IPSWMD = 0;
    EXPECT_EQ(DHSCOM.IERR, 0);
    EXPECT_EQ(ip, a + nw);
    V want(15, 100);
    if (nw % 100) want.push_back(nw % 100);
    // The work area is saved and restored around the chunks.
    want.insert(want.begin(), 100);
    EXPECT_EQ(chunks(printed()), want);
    EXPECT_EQ(words_at(1, a, nw), V(static_cast<std::size_t>(nw), 9));
    EXPECT_EQ(work_area_now(), pattern);
    EXPECT_EQ(words_at(1, end, 100), pattern);  // the temporary area held the saved words
    EXPECT_EQ(account(1, 5), end);              // and was given back
  }
}

TEST_F(MdFill, SectorsLongerThanTheRecordBuffer) {
  // Direct sectors of 2048 words with blocks of 4096: areas stay on sectors.
  open_md({{-2048, 13}}, 4096, 80000, 10);
  const V pattern = pattern_in_work_area();
  int32_t f = 1;
  const int32_t a = IAMS03(f, 3000);
  EXPECT_EQ(a, 4097);
  int32_t ip = a;
  MDCI02(1, ip, 3000, 5);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(ip, 8193);  // the sector after the last word
  EXPECT_EQ(words_at(1, a, 3000), V(3000, 5));
  EXPECT_EQ(work_area_now(), pattern);
  EXPECT_EQ(account(1, 5), 8193);
  EXPECT_EQ(printed(), Lines{});

  // Without an area to borrow such a file cannot be filled.
  tw::reset_all_areas();
  open_md({{-2048, -13}}, 4096, 80000, 10);
  ip = 4097;
  MDCI02(1, ip, 3000, 5);
  EXPECT_EQ(DHSCOM.IERR, -1);
  EXPECT_EQ(ip, 4097);
  EXPECT_EQ(printed(), (Lines{"", "", "", " *** ERROR RETURN FROM MDCI02 ***", "", "     ERROR FLAG = -1",
                              "     ENTERING MDCI02 : IFILE=    1 IP=        4097 NW=        3000 I =           5"}));
}

TEST_F(MdFill, TwoWordItemsGetTheValueInEveryWord) {
  DHPCOM.NIPRL = 2;
  open_md({{1, 13}});
  int32_t f = 1;
  const int32_t a = IAMS03(f, 700);  // item 1025: word 2049
  int32_t ip = a;
  DHSCOM.IPSWMD = 2;
  MDCI02(1, ip, 700, 4);
  DHSCOM.IPSWMD = 0;
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(ip, a + 700);
  // Chunks of 512 items: 1024 words, as many as the record buffer holds.
  EXPECT_EQ(chunks(printed()), (V{512, 188}));
  EXPECT_EQ(words_at(1, 2049, 1400), V(1400, 4));

  // A long fill: the work area of 100 words holds 50 items.
  DHSCOM.NWORK = 100;
  const V pattern = pattern_in_work_area();
  const int32_t b = IAMS03(f, 1500);
  ip = b;
  MDCI02(1, ip, 1500, 6);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(ip, b + 1500);
  EXPECT_EQ(words_at(1, 2 * b - 1, 3000), V(3000, 6));
  EXPECT_EQ(work_area_now(), pattern);
  EXPECT_EQ(words_at(1, 2049, 1400), V(1400, 4));
}

TEST_F(MdFill, Failures) {
  open_md({{1, 13}, {1, 0}});
  struct Case {
    const char* what;
    int32_t ifile, ip, nw;
    int code;
    const char* first;  ///< a line printed before MDCI02's report
  };
  const Case cases[] = {
      {"an entry without a file", 2, 1, 10, -2, nullptr},
      {"a file beyond NMDF", 3, 1, 10, -1, " *** ERROR RETURN FROM NWSI02 ***"},
      {"a pointer below 1", 1, 0, 10, -1, " *** ERROR RETURN FROM MAWI02 ***"},
      {"a negative count", 1, 1, -5, -1, " *** ERROR RETURN FROM MAWI02 ***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DHSCOM.IERR = 0;
    int32_t ip = c.ip;
    MDCI02(c.ifile, ip, c.nw, 3);
    EXPECT_EQ(DHSCOM.IERR, c.code);
    EXPECT_EQ(ip, c.ip);
    const Lines got = printed();
    const Lines tail = {"", "", "", " *** ERROR RETURN FROM MDCI02 ***", "",
                        tw::fmt::line("(A,I3)", {"     ERROR FLAG =", c.code}),
                        tw::fmt::line("(A,I5,A,I12,A,I12,A,I12)",
                                      {"     ENTERING MDCI02 : IFILE=", c.ifile, " IP=", c.ip, " NW=", c.nw, " I =", 3})};
    EXPECT_EQ(tw::test::last_lines(got, tail.size()), tail);
    if (c.first) {
      EXPECT_NE(tw::test::find_line(got, c.first), std::string::npos);
    }
  }
  // Nothing to fill, and the traces.
  DHSCOM.IERR = 0;
  int32_t ip = 1025;
  MDCI02(1, ip, 0, 3);
  EXPECT_EQ(ip, 1025);
  EXPECT_EQ(printed(), Lines{});
  DHSCOM.IPSWMD = 3;
  MDCI02(1, ip, 10, 3);
  const Lines got = printed();
  ASSERT_GE(got.size(), 4u);
  EXPECT_EQ(got[1], "     ENTERING MDCI02 : IFILE=    1 IP=        1025 NW=          10 I =           3");
  EXPECT_EQ(tw::test::last_lines(got, 1), Lines{"     LEAVING MDCI02 : IP=        1035"});
}

}  // namespace
}  // namespace dhstest
