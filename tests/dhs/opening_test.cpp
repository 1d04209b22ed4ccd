// OPEN00: the checks in their order, the block size, the banner and traces,
// the failure report, the header chains of a new database, and the version
// line of the library.
#include "dhs/cdscom.h"
#include "dhs/header_chain.h"
#include "dhs_fixture.h"
#include "main/headers.h"
#include "main/utilities.h"

namespace dhstest {
namespace {

using V = std::vector<int32_t>;
using Lines = std::vector<std::string>;

/// The arguments of one opening.
struct Open {
  // The defaults let a row leave off the arguments it does not test: {201, 0, 0} still gets NWR 0,
  // CD-file units 31 and 32 and four empty lists.
  Open(int32_t ncda_ = 0, int32_t nmdf_ = 0, int32_t nsf_ = 0, int32_t nwr_ = 0, V mnwsr_ = {}, V mnws_ = {},
       V mcdfu_ = {31, 32}, V mmdfu_ = {}, V msfu_ = {})
      : ncda(ncda_), nmdf(nmdf_), nsf(nsf_), nwr(nwr_), mnwsr(mnwsr_), mnws(mnws_), mcdfu(mcdfu_), mmdfu(mmdfu_),
        msfu(msfu_) {}
  // Not const, because OPEN00 writes back through them: the tests read nwr and nsf again after
  // run().
  int32_t ncda, nmdf, nsf, nwr;
  V mnwsr, mnws, mcdfu, mmdfu, msfu;
  int32_t run() { return OPEN00(ncda, nmdf, nsf, nwr, mnwsr, mnws, mcdfu, mmdfu, msfu); }
};

class Opening : public DhsTest {
 protected:
  void SetUp() override {
    DhsTest::SetUp();
    quiet();
  }
  /// Every trace switch at -1: nothing is printed but failures.
  static void quiet() {
    DHSCOM.IPSWCD = DHSCOM.IPSWMD = DHSCOM.IPSWAL = DHSCOM.IPSWSA = -1;
  }
  /// NW words of MD-file FILE from word 1, read with MARI02.
  static V chain(int32_t file, int32_t nw) {
    // The fill of -99 makes a word that MARI02 did not deliver show up in the comparison.
    V w(static_cast<std::size_t>(nw), -99);
    int32_t ip = 1;
    MARI02(file, ip, nw, w.data());
    return w;
  }
};

TEST_F(Opening, TheChecksInTheirOrder) {
  struct Case {
    const char* what;
    Open open;
    int32_t ierr;
  };
  const V sectors(25, 100);
  // Rows list the arguments in the order of Open's constructor. Limits are taken from both sides:
  // 200 arrays pass and 201 give -2, a sector of 3694 passes and 3695 gives -6. The two -5 rows
  // use 1000000 because that is the default LENGT, so they depend on it. Unit 13 is positive,
  // which asks for an allocation account, and that needs CD-array 10: NCDA 9 fails with -2, 10
  // passes.
  const Case cases[] = {
      {"the largest counts", {200, 25, 25, 0, sectors, V(25, 1), {31, 32}, V(25, 0), V(25, 0)}, 0},
      {"NCDA 201", {201, 0, 0}, -2},
      {"NCDA -1", {-1, 0, 0}, -2},
      {"NMDF 26", {0, 26, 0}, -3},
      {"NSF 26", {0, 0, 26}, -4},
      {"NCDA checked before NMDF", {201, 26, 26}, -2},
      {"a block size of LENGT", {10, 0, 0, 1000000}, -5},
      {"a buffered MD-file needs a sound block size", {0, 1, 0, 1000000, {}, {1}, {0, 0}, {0}}, -5},
      {"a save-file sector of 3694", {0, 0, 1, 0, {3694}, {}, {0, 0}, {}, {0}}, 0},
      {"a save-file sector of 3695", {0, 0, 1, 0, {3695}, {}, {0, 0}, {}, {0}}, -6},
      {"a save-file sector of 0", {0, 0, 1, 0, {0}, {}, {0, 0}, {}, {0}}, -6},
      {"a negative CD-file unit", {10, 0, 0, 0, {}, {}, {31, -32}}, -8},
      {"an allocation file with 9 CD-arrays", {9, 1, 0, 0, {}, {1}, {31, 32}, {13}}, -2},
      {"an allocation file with 10 CD-arrays", {10, 1, 0, 0, {}, {1}, {31, 32}, {13}}, 0},
      {"an opener that fails", {10, 1, 0, 0, {}, {0}, {31, 32}, {13}}, -1},
  };
  // Copied, not referenced: the table is const, and run() hands its members to OPEN00, which may
  // change them.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    tw::reset_all_areas();
    quiet();
    EXPECT_EQ(c.open.run(), c.ierr);
    EXPECT_EQ(DHSCOM.IERR, c.ierr);
    // A failure is reported at every trace level; a success prints nothing.
    EXPECT_EQ(printed_with("*** ERROR RETURN FROM OPEN00 ***"), c.ierr != 0 ? 1 : 0);
  }
}

TEST_F(Opening, TheFailureReportWithTheArgumentsAtAnyTraceLevel) {
  // With NSF at 0 the expected report has no MNWSR or MSFU list. Values print in six places after
  // five blanks.
  Open o{201, 2, 0, 0, {}, {1, -64}, {31, 32}, {13, -14}};
  EXPECT_EQ(o.run(), -2);
  EXPECT_EQ(printed(), (Lines{"", "", "", " *** ERROR RETURN FROM OPEN00 ***", "", "     ERROR FLAG = -2", "",
                              "     ENTERING OPEN00 : NCDA= 201 NMDF=   2 NSF=   0 NWR=    0", "", "      MNWS=", "",
                              "          1   -64", "", "      MCDFU=", "", "         31    32", "", "      MMDFU=", "",
                              "         13   -14"}));
  // The opener's own report comes first.
  tw::reset_all_areas();
  quiet();
  // Sector code 0 is refused by MDOP00, not by OPEN00's own checks, so two reports are printed and
  // OPEN00 returns -1.
  Open bad{10, 1, 0, 0, {}, {0}, {31, 32}, {13}};
  EXPECT_EQ(bad.run(), -1);
  const Lines got = printed();
  const std::size_t opener = tw::test::find_line(got, "ERROR RETURN FROM MDOP00");
  const std::size_t own = tw::test::find_line(got, "ERROR RETURN FROM OPEN00");
  ASSERT_NE(opener, std::string::npos);
  // Checked before own is used as an index: npos + 2 wraps round to 1 and would compare an
  // unrelated line.
  ASSERT_NE(own, std::string::npos);
  EXPECT_LT(opener, own);
  EXPECT_EQ(got[own + 2], "     ERROR FLAG = -1");
}

TEST_F(Opening, TheBlockSizeInEffectIsReturned) {
  // 0 and 1 both ask for the default of 1024 words; the 512 further down is kept as given.
  for (int32_t nwr : {0, 1}) {
    SCOPED_TRACE(nwr);
    tw::reset_all_areas();
    quiet();
    Open o{50, 1, 0, nwr, {}, {1}, {31, 32}, {13}};
    EXPECT_EQ(o.run(), 0);
    EXPECT_EQ(o.nwr, 1024);
  }
  tw::reset_all_areas();
  quiet();
  Open o{50, 1, 0, 512, {}, {1}, {31, 32}, {13}};
  EXPECT_EQ(o.run(), 0);
  EXPECT_EQ(o.nwr, 512);
  EXPECT_EQ(DHSCOM.NWR, 512);
  // Re-open mode: the count comes back positive.
  tw::reset_all_areas();
  quiet();
  // The minus sign of NSF selects re-opening and its absolute value is the count, matching the two
  // sector sizes.
  Open re{0, 0, -2, 0, {100, 100}, {}, {0, 0}, {}, {0, 0}};
  EXPECT_EQ(re.run(), 0);
  EXPECT_EQ(re.nsf, 2);
}

TEST_F(Opening, TheBannerAndTheTraces) {
  Open silent{50, 1, 0, 0, {}, {1}, {31, 32}, {13}};
  EXPECT_EQ(silent.run(), 0);
  EXPECT_TRUE(printed().empty());

  tw::reset_all_areas();
  DHSCOM.IPSWCD = DHSCOM.IPSWMD = DHSCOM.IPSWSA = -1;
  DHSCOM.IPSWAL = 0;
  Open plain;
  plain.mcdfu = {0, 0};
  EXPECT_EQ(plain.run(), 0);
  std::string version(30, ' ');
  VERS00(version);
  // The banner, the line after the settings, then the pool's own lines.
  const Lines banner = printed();
  // Guards the iterator range below: with fewer than seven lines, banner.begin() + 7 would pass
  // the end.
  ASSERT_GE(banner.size(), 7U);
  EXPECT_EQ(Lines(banner.begin(), banner.begin() + 7),
            (Lines{"1    CONTROL INFORMATION FROM TAVREK DATA HANDLING SYSTEM.", "",
                   "     *****************************************************", "", "",
                   "     Subroutine library version : " + version, "     "}));

  // Above 2: the entry trace after the banner, each step's line, the exit trace last.
  tw::reset_all_areas();
  DHSCOM.IPSWCD = DHSCOM.IPSWMD = DHSCOM.IPSWSA = -1;
  DHSCOM.IPSWAL = 3;
  Open traced{50, 22, 0, 0, {}, V(22, 1), {31, 32}, V(22, -13)};
  // 22 files are two more than a line holds, so the MNWS list runs over: twenty values at entry +
  // 4 and the last two at entry + 5. Between the entry line and the values stand a blank, the MNWS
  // heading and another blank.
  EXPECT_EQ(traced.run(), 0);
  const Lines got = printed();
  const std::size_t entry = tw::test::find_line(got, "ENTERING OPEN00");
  ASSERT_NE(entry, std::string::npos);
  EXPECT_EQ(got[entry], "     ENTERING OPEN00 : NCDA=  50 NMDF=  22 NSF=   0 NWR=    0");
  // Twenty values to a line.
  EXPECT_EQ(got[entry + 4], "     " + tw::fmt::line("(20I6)", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(got[entry + 5], "          1     1");
  EXPECT_EQ(got.back(), "     LEAVING OPEN00");
}

TEST_F(Opening, ANewDatabaseBeginsWithItsHeaderChains) {
  // An allocation file, a file without account, a reserved entry, a direct file.
  Open o{50, 4, 0, 0, {}, {1, 1, 1, -1}, {31, 32}, {13, -14, 0, -16}};
  ASSERT_EQ(o.run(), 0);
  const int32_t scra = tw::word_of("SCRA"), tch = tw::word_of("TCH "), iend = tw::word_of("IEND"),
                blank = tw::word_of("    ");
  // The fourth word of a record is its length less 3: 6 for the 9 words of SCRATCH, 11 for the 14
  // of ALLOCATE, 5 for the 8 of IEND. Together 9 + 14 + 8 = 31, the value that E_HEAD must hold.
  // File 2 has no allocation record, which leaves 9 + 8 = 17.
  EXPECT_EQ(chain(1, 31), (V{2051, scra, tch, 6, 0, 1001, 1, 0, 0, 2051, tw::word_of("ALLO"), tw::word_of("CATE"), 11,
                             1, 0, 0, 0, 1025, 2147483641, 1025, 1022, 0, 0, 2051, iend, blank, 5, 0, 0, 0, 0}));
  EXPECT_EQ(entry(1, tw::dhs::E_HEAD), 31);
  EXPECT_EQ(chain(2, 17), (V{2051, scra, tch, 6, 0, 1001, 1, 0, 0, 2051, iend, blank, 5, 0, 0, 0, 0}));
  // File entries are 19 words apart, so file 2 starts at word 1 + 19, and files 3 and 4 at 1 + 38
  // and 1 + 57.
  EXPECT_EQ(entry(1 + 19, tw::dhs::E_HEAD), 17);
  // Unit 0 reserves the entry and sector code -1 makes a direct file; neither gets a chain, so the
  // head stays 0.
  EXPECT_EQ(entry(1 + 38, tw::dhs::E_HEAD), 0);
  EXPECT_EQ(entry(1 + 57, tw::dhs::E_HEAD), 0);
  // The chain reads back record by record.
  tw::dhs::ChainWalk w(1);
  std::vector<std::string> names;
  while (w.next()) {
    names.push_back(w.record().name);
    if (!w.pass_over()) break;
    if (w.record().is("IEND")) break;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"SCRATCH ", "ALLOCATE", "IEND    "}));
  EXPECT_EQ(w.version(), 1);
  EXPECT_EQ(DHSCOM.IERR, 0);
}

TEST_F(Opening, FewerThanTenArraysAndNoAllocationFilesStillGiveAChain) {
  // CD-array 10 does not exist: the files have no account to read.
  Open o{5, 1, 0, 0, {}, {1}, {31, 32}, {-13}};
  // The negative unit -13 asks for no account, so five arrays are enough; with unit 13 even nine
  // arrays are refused with -2.
  ASSERT_EQ(o.run(), 0);
  EXPECT_EQ(chain(1, 17), (V{2051, tw::word_of("SCRA"), tw::word_of("TCH "), 6, 0, 1001, 1, 0, 0, 2051,
                             tw::word_of("IEND"), tw::word_of("    "), 5, 0, 0, 0, 0}));
  EXPECT_TRUE(printed().empty());
}

TEST_F(Opening, TheVersionLineAndTheIdentification) {
  std::string text(30, ' ');
  VERS00(text);
  EXPECT_EQ(text, tw::padded("TAVREK 8.4-02 /" + tw::release_date() + "/DP", 30));
  // LBID00 fills strings of a set width, so a short result comes back with blanks: "8.4-02" has
  // six characters in a field of seven.
  std::string name(7, ' '), title(100, ' '), version(7, ' '), x1(50, ' '), x2(100, ' '), date(11, ' ');
  LBID00(name, title, version, x1, x2, date);
  EXPECT_EQ(name, "TAVREKD");
  EXPECT_EQ(tw::trimmed(title), "General Finite Element Library");
  EXPECT_EQ(version, "8.4-02 ");
  EXPECT_EQ(date, tw::release_date());
}

}  // namespace
}  // namespace dhstest
