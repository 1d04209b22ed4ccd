// MD-file word transfers: buffered and direct paths, their pointers, the
// file limit and the written-data bound, the refusals with their reports,
// the incomplete direct transfer, traces, and the item-size functions.
#include <cstring>

#include "dhs/dhpcom.h"
#include "md_fixture.h"

namespace dhstest {
namespace {

using tw::dhs::E_FD;
using tw::dhs::E_MDXFER;
using tw::dhs::E_MXPHYS;

class MdTransfers : public MdTest {
 protected:
  /// The error-return block of ROUTINE: three empty lines, the header, an
  /// empty line and the flag line.
  static Lines error_block(const std::string& routine, const std::string& flag) {
    return {"", "", "", " *** ERROR RETURN FROM " + routine + " ***", "", "     ERROR FLAG =" + flag};
  }
  static Lines joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
};

/// Which pair of routines moves the words.
enum class Pair { Words, Reals, Integers };

void write_with(Pair p, int32_t file, int32_t& ipt, int32_t nw, const int32_t* a) {
  if (p == Pair::Words) return MAWS02(file, ipt, nw, a);
  if (p == Pair::Reals) return MAWT02(file, ipt, nw, a);
  MAWI02(file, ipt, nw, a);
}

void read_with(Pair p, int32_t file, int32_t& ipt, int32_t nw, int32_t* a) {
  if (p == Pair::Words) return MARS02(file, ipt, nw, a);
  if (p == Pair::Reals) return MARD02(file, ipt, nw, a);
  MARI02(file, ipt, nw, a);
}

TEST_F(MdTransfers, EveryWriteReadsBackEqual) {
  struct Case {
    const char* what;
    int32_t code;   ///< sector code of the file
    int32_t niprl;  ///< item code: t = NIPRL
    Pair pair;
    int32_t ipt, nw;
    int32_t ipt_after;  ///< returned by the write and by the read
    int32_t first_word;  ///< the first word the request covers
  };
  const Case cases[] = {
      {"buffered words", 1, 1, Pair::Words, 10, 5, 15, 10},
      {"buffered integer items", 1, 1, Pair::Integers, 10, 5, 15, 10},
      {"direct words on a sector", -8, 1, Pair::Words, 9, 5, 17, 9},
      {"direct real items on a sector", -8, 1, Pair::Reals, 9, 5, 17, 9},
      {"direct items of 1024-word sectors", -1024, 1, Pair::Integers, 1, 10, 1025, 1},
      {"direct words, whole sectors", -8, 1, Pair::Words, 1, 16, 17, 1},
      {"two-word items buffered", 1, 2, Pair::Reals, 4, 3, 7, 7},
      {"two-word items direct", -4, 2, Pair::Integers, 3, 4, 7, 5},
      {"a long buffered transfer", 1, 1, Pair::Words, 1025, 20000, 21025, 1025},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::reset_all_areas();
    DHPCOM.NIPRL = c.niprl;
    open_md({{c.code, 13}});
    const std::vector<int32_t> data = counting(c.nw * c.niprl, 500);
    int32_t ipt = c.ipt;
    write_with(c.pair, 1, ipt, c.nw, data.data());
    EXPECT_EQ(DHSCOM.IERR, 0);
    EXPECT_EQ(ipt, c.ipt_after);
    std::vector<int32_t> back(data.size(), -1);
    ipt = c.ipt;
    read_with(c.pair, 1, ipt, c.nw, back.data());
    EXPECT_EQ(DHSCOM.IERR, 0);
    EXPECT_EQ(ipt, c.ipt_after);
    EXPECT_EQ(back, data);
    // The words themselves, read by word pointer.
    EXPECT_EQ(words_at(1, c.first_word, 1), std::vector<int32_t>{500});
    EXPECT_EQ(printed(), Lines{});
  }
}

TEST_F(MdTransfers, DirectTransfersStartOnASector) {
  open_md({{-8, 13}});
  const std::vector<int32_t> data = counting(5);
  int32_t ipt = 10;
  MAWS02(1, ipt, 5, data.data());
  EXPECT_EQ(DHSCOM.IERR, -5);
  EXPECT_EQ(ipt, 10);
  Lines want = joined({error_block("MAWS02", " -5"),
                       {"     Pointer is not a sector boundary on direct transfer."}});
  // The text comes after the header line for MAWS02.
  std::swap(want[5], want[6]);
  want.push_back("     ENTERING MAWS02 : IFILE=    1 IPT=          10 NW=           5           0");
  want.insert(want.end(), WALKBACK.begin(), WALKBACK.end());
  EXPECT_EQ(printed(), want);
  EXPECT_EQ(mrc(1), 0);  // nothing written
}

TEST_F(MdTransfers, ReadsStayWithinTheWrittenData) {
  struct Case {
    const char* what;
    int32_t code;
    int32_t ipt, nw_written;
    int32_t mrc;  ///< after the write: a direct write fills its last sector
    std::vector<int32_t> delivered;  ///< of a read one word beyond MRC
  };
  const Case cases[] = {
      {"buffered", 1, 10, 5, 14, {1, 2, 3, 4, 5, -99}},
      {"direct", -8, 9, 5, 16, std::vector<int32_t>(9, -99)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::reset_all_areas();
    open_md({{c.code, 13}});
    int32_t ipt = c.ipt;
    const std::vector<int32_t> data = counting(c.nw_written);
    MAWI02(1, ipt, c.nw_written, data.data());
    ASSERT_EQ(DHSCOM.IERR, 0);
    EXPECT_EQ(mrc(1), c.mrc);
    // Up to MRC is read; one word more is refused, a buffered file having
    // delivered the words up to MRC first.
    const int32_t up_to = c.mrc - c.ipt + 1;
    std::vector<int32_t> w = words_at(1, c.ipt, up_to);
    EXPECT_EQ(DHSCOM.IERR, 0);
    EXPECT_EQ(std::vector<int32_t>(w.begin(), w.begin() + c.nw_written), data);
    printed();
    w = words_at(1, c.ipt, up_to + 1);
    EXPECT_EQ(DHSCOM.IERR, -3);
    EXPECT_EQ(w, c.delivered);
    // MARS02 prints its text before the header line.
    Lines want = joined({{"     Attempt to read outside written data."}, error_block("MARS02", " -3"),
                         {tw::fmt::line("(A,I5,A,I12,A,I12)", {"     ENTERING MARS02 : IFILE=", 1, " IPT=", c.ipt,
                                                               " NW=", up_to + 1})}});
    want.insert(want.end(), WALKBACK.begin(), WALKBACK.end());
    EXPECT_EQ(printed(), want);
  }
}

TEST_F(MdTransfers, TheFileLimit) {
  open_md({{1, 13}, {-8, 14}});
  md_entry(1, E_MXPHYS) = 100;
  md_entry(2, E_MXPHYS) = 100;
  const std::vector<int32_t> data = counting(16, 70);
  // MAWT02 and MAWI02 refuse before moving a word, and so does a direct file.
  for (int32_t file : {1, 2}) {
    int32_t ipt = 95;
    MAWT02(file, ipt, 10, data.data());
    EXPECT_EQ(DHSCOM.IERR, -4);
    EXPECT_EQ(ipt, 95);
    EXPECT_EQ(mrc(file), 0);
    DHSCOM.IERR = 0;
  }
  int32_t ipt = 89;
  MAWS02(2, ipt, 13, data.data());
  EXPECT_EQ(DHSCOM.IERR, -4);
  EXPECT_EQ(mrc(2), 0);
  // A buffered MAWS02 writes the words up to the limit, then fails.
  DHSCOM.IERR = 0;
  ipt = 95;
  MAWS02(1, ipt, 10, data.data());
  EXPECT_EQ(DHSCOM.IERR, -4);
  EXPECT_EQ(ipt, 95);
  EXPECT_EQ(mrc(1), 100);
  DHSCOM.IERR = 0;
  EXPECT_EQ(words_at(1, 95, 6), (std::vector<int32_t>{70, 71, 72, 73, 74, 75}));
  // A write that ends at the limit passes.
  ipt = 91;
  MAWI02(1, ipt, 10, data.data());
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(ipt, 101);
  const Lines got = printed();
  EXPECT_EQ(tw::test::count_lines_with(got, "     Attempt to write outside file limit."), 4);
  EXPECT_EQ(tw::test::count_lines_with(got, "     Input arguments: IFILE=    2  IPT=          95  NW=          10  MRC=           0"), 1);
}

TEST_F(MdTransfers, AnEntryWithoutAFile) {
  open_md({{1, 13}, {1, 0}});
  const std::vector<int32_t> data = counting(4);
  struct Case {
    const char* routine;
    int code;
  };
  const Case cases[] = {{"MAWT02", -218}, {"MAWS02", -218}, {"MAWI02", -4}, {"MARS02", -3}, {"MARI02", -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    DHSCOM.IERR = 0;
    int32_t ipt = 1;
    std::vector<int32_t> back(4, -1);
    const std::string r = c.routine;
    if (r == "MAWT02") MAWT02(2, ipt, 4, data.data());
    if (r == "MAWS02") MAWS02(2, ipt, 4, data.data());
    if (r == "MAWI02") MAWI02(2, ipt, 4, data.data());
    if (r == "MARS02") MARS02(2, ipt, 4, back.data());
    if (r == "MARI02") MARI02(2, ipt, 4, back.data());
    EXPECT_EQ(DHSCOM.IERR, c.code);
    EXPECT_EQ(ipt, 1);
    const Lines got = printed();
    EXPECT_EQ(tw::test::count_lines_with(got, " *** ERROR RETURN FROM " + r + " ***"), 1);
    if (c.code == -218) {
      // The flag in full, and the file named.
      EXPECT_EQ(tw::test::count_lines_with(got, "     ERROR FLAG =-218"), 1);
      EXPECT_EQ(tw::test::count_lines_with(got, "     File is not open. IFILE    2"), 1);
    }
  }
  DHSCOM.IERR = 0;
  EXPECT_EQ(MDIP02(2), 0);
  EXPECT_EQ(NWSI02(2), 0);
  EXPECT_EQ(DHSCOM.IERR, 0);
}

TEST_F(MdTransfers, RefusedArgumentsAndTheDirectionWord) {
  open_md({{1, 13}});
  const std::vector<int32_t> data = counting(4);
  // Nothing to move: IPT stays and nothing is printed.
  int32_t ipt = 7;
  CDSCOM.IRWCD = 1;
  MAWT02(1, ipt, 0, data.data());
  EXPECT_EQ(ipt, 7);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(CDSCOM.IRWCD, 2);
  EXPECT_EQ(printed(), Lines{});
  struct Case {
    const char* what;
    int32_t ifile, ipt, nw;
  };
  const Case cases[] = {{"a negative count", 1, 7, -1}, {"a pointer below 1", 1, 0, 4}, {"a file beyond NMDF", 2, 7, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DHSCOM.IERR = 0;
    CDSCOM.IRWCD = 1;
    ipt = c.ipt;
    MAWT02(c.ifile, ipt, c.nw, data.data());
    EXPECT_EQ(DHSCOM.IERR, -2);
    EXPECT_EQ(ipt, c.ipt);
    EXPECT_EQ(CDSCOM.IRWCD, 2);
    // MAWT02: its text after the header, its argument line, the walkback, and its exit line always.
    Lines want = joined({error_block("MAWT02", " -2"), {"     Error in input argument."}});
    std::swap(want[5], want[6]);
    want.push_back(tw::fmt::line("(A,I5,A,I12,A,I12,A,I12)", {"     Input arguments: IFILE=", c.ifile, "  IPT=", c.ipt,
                                                              "  NW=", c.nw, "  MRC=", 0}));
    want.insert(want.end(), WALKBACK.begin(), WALKBACK.end());
    want.push_back("");
    want.push_back(tw::fmt::line("(A,I12)", {"     LEAVING MAWT02 : IPT=", c.ipt}));
    EXPECT_EQ(printed(), want);
  }
  // Item routines need an item size of at least 1.
  DHSCOM.IERR = 0;
  md_entry(1, tw::dhs::E_CODE) = 1000;
  ipt = 1;
  MARD02(1, ipt, 1, std::vector<int32_t>(1).data());
  EXPECT_EQ(DHSCOM.IERR, -8);
  EXPECT_EQ(printed_with("     Error in file control information."), 1);
  // With the flag negative nothing is done, but the direction word is still a read.
  CDSCOM.IRWCD = 1;
  MAWS02(1, ipt, 4, data.data());
  EXPECT_EQ(CDSCOM.IRWCD, 2);
  EXPECT_EQ(mrc(1), 0);
  EXPECT_EQ(printed(), Lines{});
}

TEST_F(MdTransfers, AnMdTransferBringsBackTheCdArrayReadCheck) {
  open_md({{1, 13}});
  int32_t ip = 1;
  int32_t w = 5;
  NCDW01(3, ip, 1, &w);
  // Right after a CD-array write a read is not held to the array's mark ...
  int32_t two[2] = {0, 0};
  ip = 1;
  NCDR01(3, ip, 2, two);
  EXPECT_EQ(DHSCOM.IERR, 0);
  ip = 1;
  NCDW01(3, ip, 1, &w);
  // ... but an MD-file transfer in between sets the direction to a read.
  int32_t ipt = 20;
  MAWS02(1, ipt, 1, &w);
  ip = 1;
  NCDR01(3, ip, 2, two);
  EXPECT_EQ(DHSCOM.IERR, -3);
}

TEST_F(MdTransfers, BufferRoutineFailures) {
  // MD-files without a pool: the buffer routines refuse every request.
  DHSCOM.LENGT = 20000;
  const int32_t mnws[1] = {1}, mmdfu[1] = {13};
  int32_t mxlen[1] = {0};
  MDOP00(1, 1024, mnws, mmdfu, mxlen);
  printed();
  const std::vector<int32_t> data = counting(4);
  int32_t ipt = 1;
  MAWS02(1, ipt, 4, data.data());
  EXPECT_EQ(DHSCOM.IERR, -1);
  Lines got = printed();
  EXPECT_NE(tw::test::find_line(got, " *** ERROR RETURN FROM IBWT02 ***"), std::string::npos);
  EXPECT_NE(tw::test::find_line(got, " *** ERROR RETURN FROM MAWS02 ***"), std::string::npos);
  // MARD02 keeps the buffer routine's own code.
  DHSCOM.IERR = 0;
  md_entry(1, tw::dhs::E_HEAD) = 10;
  std::vector<int32_t> back(4);
  MARD02(1, ipt, 4, back.data());
  EXPECT_EQ(DHSCOM.IERR, -4);
  got = printed();
  const std::size_t at = tw::test::find_line(got, " *** ERROR RETURN FROM MARD02 ***");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(got[at + 2], "     ERROR FLAG = -4");
}

TEST_F(MdTransfers, AFailedDirectWriteIsReportedByTheNextTransfer) {
  open_md({{-8, 13}});
  const std::vector<int32_t> data = counting(8, 40);
  const int32_t fd = md_entry(1, E_FD);
  md_entry(1, E_FD) = 100000;  // no such descriptor
  int32_t ipt = 1;
  MAWT02(1, ipt, 8, data.data());
  EXPECT_EQ(DHSCOM.IERR, -6);
  EXPECT_EQ(ipt, 1);
  EXPECT_EQ(md_entry(1, E_MDXFER), 8);
  const Lines failed = printed();
  EXPECT_EQ(tw::test::count_lines_with(failed, " *** ERROR RETURN FROM MAWT02 ***"), 1);
  EXPECT_EQ(tw::test::count_lines_with(failed, "     Error status from direct transfer routine.          -1"), 1);

  md_entry(1, E_FD) = fd;
  DHSCOM.IERR = 0;
  ipt = 1;
  MAWT02(1, ipt, 8, data.data());
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(ipt, 9);
  EXPECT_EQ(md_entry(1, E_MDXFER), 0);
  // The file's transfer status is not counted, so the words moved read as 0.
  EXPECT_EQ(printed(), (Lines{" *** WARNING FROM MAWT02 ***",
                              tw::fmt::line("(A,I5,A,I8,A,I12,A,I12)",
                                            {"     Incomplete asynchronous transfer from MD-file", 1,
                                             " FILE IDENTIFIER", 1, " STATUS=", 0, " NWTR=", 8})}));
  EXPECT_EQ(words_at(1, 1, 8), data);

  // Asynchronous mode: the next item transfer goes through an IO packet of the file.
  DHPCOM.LMASY = true;
  md_entry(1, E_FD) = 100000;
  ipt = 9;
  MAWI02(1, ipt, 8, data.data());
  EXPECT_EQ(DHSCOM.IERR, -6);
  md_entry(1, E_FD) = fd;
  DHSCOM.IERR = 0;
  printed();
  ipt = 9;
  MAWI02(1, ipt, 8, data.data());
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(ipt, 17);
  EXPECT_EQ(printed_with("WARNING"), 0);
  EXPECT_EQ(words_at(1, 9, 8), data);
}

TEST_F(MdTransfers, Traces) {
  open_md({{-8, 13}});
  const std::vector<int32_t> data(10000, 3);
  DHSCOM.IPSWMD = 1;
  int32_t ipt = 1;
  MAWT02(1, ipt, 10000, data.data());
  Lines want = {"     Large MD transfer:  IFILE=    1  IPT=           1  NW=       10000"};
  want.insert(want.end(), WALKBACK.begin(), WALKBACK.end());
  EXPECT_EQ(printed(), want);
  DHSCOM.IPSWMD = 2;
  ipt = 1;
  MAWT02(1, ipt, 8, data.data());
  EXPECT_EQ(printed(), (Lines{"", "     ENTERING MAWT02: IFILE=    1  IPT=           1  NW=           8", "",
                              "     LEAVING MAWT02 : IPT=           9"}));
  ipt = 1;
  std::vector<int32_t> back(8);
  MARS02(1, ipt, 8, back.data());
  EXPECT_EQ(printed(), (Lines{"", "     ENTERING MARS02 : IFILE=    1 IPT=           1 NW=           8", "",
                              "     LEAVING MARS02 : IPT=           9"}));
  ipt = 1;
  MAWS02(1, ipt, 8, data.data());
  EXPECT_EQ(printed(), (Lines{"", "     ENTERING MAWS02 : IFILE=    1 IPT=           1 NW=           8", "",
                              "     LEAVING MAWS02 : IPT=           9 IPV=    0"}));
  // At IPSWMD 3 every direct call leaves an I/O-trace line.
  DHSCOM.IPSWMD = 3;
  ipt = 9;
  MAWI02(1, ipt, 8, data.data());
  const Lines got = printed();
  EXPECT_EQ(tw::test::count_lines_with(got, " MAWT  4    1   19    8       8    1"), 1);
}

TEST_F(MdTransfers, ItemSizeAndSectorFunctions) {
  struct Case {
    int32_t code, niprl;
    int32_t kind, t, nwsi;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1},    {64, 1, 1, 1, 64},  {-8, 1, 1, 1, -8},
      {64, 2, 1, 2, 32},  {1, 2, 1, 2, 1},    {-1024, 4, 1, 4, -256},
      {-3, 4, 1, 4, 1},  {1, 1001, 1, 1, 1},
      // An item size of 0 counts as single words for the sectors (nothing divides by 0).
      {64, 1000, 1, 0, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.niprl);
    tw::reset_all_areas();
    DHPCOM.NIPRL = c.niprl;
    open_md({{c.code, 13}}, 1024, 60000, 0, false);
    EXPECT_EQ(MDIP02(1), c.kind);
    EXPECT_EQ(MDPR02(1), c.t);
    EXPECT_EQ(NWSI02(1), c.nwsi);
  }
  // A file number beyond NMDF.
  for (const char* name : {"MDIP02", "MDPR02", "NWSI02"}) {
    DHSCOM.IERR = 0;
    const std::string r = name;
    const int32_t got = r == "MDIP02" ? MDIP02(2) : r == "MDPR02" ? MDPR02(2) : NWSI02(2);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(DHSCOM.IERR, -1);
    EXPECT_EQ(printed(), error_block(r, r == "NWSI02" ? " -1 IFILE=    2" : " -1"));
  }
  // Nothing while the flag is negative.
  EXPECT_EQ(MDPR02(1), 0);
  EXPECT_EQ(printed(), Lines{});
}

}  // namespace
}  // namespace dhstest
