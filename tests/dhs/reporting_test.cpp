// The library's print routine, message log, error-return and trace shapes,
// and the I/O trace.
#include "dhs/dhpcom.h"
#include "dhs_fixture.h"

namespace dhstest {
namespace {

using Lines = std::vector<std::string>;

class Reporting : public DhsTest {};

TEST_F(Reporting, PrintRoutineCutsAt131AndWarnsAbove132) {
  std::string line(140, ' ');
  for (int i = 0; i < 140; ++i) line[static_cast<std::size_t>(i)] = static_cast<char>('A' + i % 26);
  struct Case {
    int l;
    Lines warning;
    std::size_t printed;
  };
  // Lengths 0 and -3 still print one empty line. No more than 131 characters are printed: 132
  // loses its last character without a warning, while 140 loses nine and is warned about.
  const Case cases[] = {
      {0, {}, 0},
      {-3, {}, 0},
      {20, {}, 20},
      {131, {}, 131},
      {132, {}, 131},
      {140,
       {"", "", "", " ** WARNING ** From print routine. ", " Next line has  140 characters - truncated to 132"},
       131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("L = " + std::to_string(c.l));
    // PRNT00 blanks the buffer it is given, so it works on a copy and the pattern stays whole for
    // the next case. The blanking covers all 140 characters, also those beyond L.
    std::string buf = line;
    PRNT00(buf, c.l);
    Lines want = c.warning;
    want.push_back(line.substr(0, c.printed));
    EXPECT_EQ(printed(), want);
    EXPECT_EQ(buf, std::string(140, ' '));
  }
}

TEST_F(Reporting, MessageWithoutLogUnitGoesToThePrintFileWhenIWIsClosed) {
  DHSCOM.IW = 69;  // the run's library unit, which nothing opens
  CMSG00("HELLO");
  EXPECT_EQ(printed(), (Lines{" ROUTINE CMSG00 CALLED:", " HELLO"}));
  EXPECT_FALSE(dir.exists("TAVREK.MLG"));

  // With IW open the lines go there instead.
  tw::units::OpenMode mode;
  mode.disposition = tw::units::OpenMode::Disposition::New;
  ASSERT_EQ(tw::units::open(69, (dir / "iw.txt").string(), mode), 0);
  CMSG00("ON IW");
  tw::units::close(69);
  EXPECT_EQ(printed(), Lines{});
  EXPECT_EQ(dir.lines("iw.txt"), (Lines{" ROUTINE CMSG00 CALLED:", " ON IW"}));
}

TEST_F(Reporting, MessageLogIsCreatedThenAppendedWithDateAndTime) {
  DHPCOM.LOGUNI = 71;
  CMSG00("HELLO");
  const std::string first = " HELLO DATE  6/03-2014 TIME 14:05:09";
  EXPECT_EQ(dir.lines("TAVREK.MLG"), Lines{first});
  EXPECT_EQ(printed(), Lines{first});
  // The log unit is open just for the length of a call; the next call opens the file again and
  // appends to it.
  EXPECT_FALSE(tw::units::is_open(71));

  tw::set_clock(tw::ClockTime{2015, 11, 23, 9, 0, 1});
  CMSG00("AGAIN");
  const std::string second = " AGAIN DATE 23/11-2015 TIME  9:00:01";
  EXPECT_EQ(dir.lines("TAVREK.MLG"), (Lines{first, second}));
  EXPECT_EQ(printed(), Lines{second});

  // The 4-character-word form: 5 characters take two words.
  int32_t words[2];
  std::memcpy(words, "BYE!X   ", 8);
  CMSG00(5, words);
  // The word form pads the text to 120 characters, 5 + 115 here, while the string form above puts
  // the date right behind the text.
  EXPECT_EQ(dir.lines("TAVREK.MLG").back(), " BYE!X" + std::string(115, ' ') + " DATE 23/11-2015 TIME  9:00:01");
}

TEST_F(Reporting, MessageLogOnAUnitInUseIsRefusedWithAWarning) {
  tw::units::OpenMode mode;
  mode.disposition = tw::units::OpenMode::Disposition::New;
  ASSERT_EQ(tw::units::open(71, (dir / "other.txt").string(), mode), 0);
  DHPCOM.LOGUNI = 71;
  CMSG00("HELLO");
  Lines want = {"", "", " *** WARNING ***  \"CMSG00\" WAS NOT ABLE TO OPEN THE MESSAGE FILE \"TAVREK.MLG\"."};
  want.insert(want.end(), WALKBACK.begin(), WALKBACK.end());
  EXPECT_EQ(printed(), want);
  EXPECT_FALSE(dir.exists("TAVREK.MLG"));
  // CMSG00 must not close a unit it did not open: 71 still belongs to other.txt. The message
  // itself is not printed either; the warning and the walkback take its place.
  EXPECT_TRUE(tw::units::is_open(71));
}

TEST_F(Reporting, PlainMessageRoutines) {
  EXPECT_EQ(MSGW00(), 0);
  // Without a log unit the text, padded to 120 characters, comes before the routine's name, the
  // reverse of CMSG00. With a log unit the text goes to the file without date or time.
  MSGA00("LINE");
  EXPECT_EQ(printed(),
            (Lines{" DUMMY ROUTINE MSGW00 CALLED:", " LINE" + std::string(116, ' '), " ROUTINE MSGA00 CALLED:"}));
  DHPCOM.LOGUNI = 71;
  MSGA00("LOGGED");
  EXPECT_EQ(dir.lines("TAVREK.MLG"), Lines{" LOGGED" + std::string(114, ' ')});
}

TEST_F(Reporting, ErrorReturnAndTraceShapes) {
  tw::dhs::error_return("IBRD02", -20);
  // The third argument is the width of the flag field: without it there are three places, which
  // -20 fills completely; with five, -255 keeps one blank in front.
  tw::dhs::error_return("HCHK02", -255, 5);
  tw::dhs::trace_line("ENTERING", "FLSH02");
  tw::dhs::trace_line("LEAVING", "HCHK02", tw::fmt::line("(A,I8)", {"NW=", 12}));
  EXPECT_EQ(printed(), (Lines{"", "", "", " *** ERROR RETURN FROM IBRD02 ***", "", "     ERROR FLAG =-20", "", "", "",
                              " *** ERROR RETURN FROM HCHK02 ***", "", "     ERROR FLAG = -255", "",
                              "     ENTERING FLSH02", "", "     LEAVING HCHK02 : NW=      12"}));
}

TEST_F(Reporting, IoTraceCountsAndPrintsAHeaderEvery25Lines) {
  DhpCom& t = DHPCOM;
  // Quiet switches: counted, no words, no line.
  t.IOKIND = 2;
  IOTR02(2);
  EXPECT_EQ(t.IOCNT[1], 1);
  EXPECT_EQ(t.IOWRD[1], 0);
  EXPECT_EQ(printed(), Lines{});

  // Kind 3 is not counted.
  t.IOKIND = 3;
  IOTR02(3);
  EXPECT_EQ(t.IOCNT[2], 0);

  // Above 1 the words are added: a whole block for a read, the words that
  // fall into the current block for IBWT.
  DHSCOM.IPSWMD = 2;
  t.IOKIND = 1;
  t.IONREM = 3000;
  t.IOADDR = 1000;
  IOTR02(2);
  IOTR02(1);
  // The read counts the whole block of 1024 words. For the write, address 1000 is counted from 0,
  // so of the 3000 words left 1024 - 1000 = 24 fall into the current block.
  EXPECT_EQ(t.IOWRD[1], 1024);
  EXPECT_EQ(t.IOWRD[0], 24);
  EXPECT_EQ(printed(), Lines{});

  // Above 2 a line is printed, with a header before the 1st, 26th, 51st line.
  DHSCOM.IPSWMD = 3;
  for (int i = 0; i < 51; ++i) IOTR02(2);
  const Lines got = printed();
  // 51 trace lines and 3 headers make 54. A header and its 25 lines take 26 places, so the headers
  // stand at 0, 26 and 52. IOLINE counts the trace lines without the headers and ends at 51.
  ASSERT_EQ(got.size(), 54u);
  for (std::size_t at : {0u, 26u, 52u}) EXPECT_EQ(got[at].substr(0, 20), " TEXT OP UNIT INDX  ") << at;
  EXPECT_EQ(tw::test::count_lines_with(got, " TEXT OP"), 3);
  EXPECT_EQ(got[1].substr(0, 31), " IBRD  2    0    0 3000    1000");
  EXPECT_EQ(t.IOLINE, 51);
}

}  // namespace
}  // namespace dhstest
