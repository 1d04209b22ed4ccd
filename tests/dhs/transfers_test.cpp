// Direct transfers in whole sectors and sequential records of NWS words.
#include "dhs_fixture.h"

namespace dhstest {
namespace {

using tw::dhs::E_LENGTH;
using tw::dhs::E_RECPTR;
using tw::dhs::E_XSTAT;
using Lines = std::vector<std::string>;

// Fixture of the tests below. They work on file index 1 and compare return codes, the words of the
// file's entry and the printed lines.
class Transfers : public DhsTest {
 protected:
  /// Opens NAME at file index 1 with sector NWS (status UNKNOWN) and returns
  /// the length word; the opening report is dropped.
  int32_t open(const std::string& name, int32_t nws, int32_t istat = 3) {
    EXPECT_EQ(open_direct(1, name, istat, nws), 0);
    // Taking the lines here leaves a later printed() with the lines of the transfer alone.
    printed();
    return entry(1, E_LENGTH);
  }
};

// N consecutive values starting at FROM; an N of 0 gives an empty vector. With FROM 1001 the word
// at zero-based address p of a file holds 1001 + p, so a value read back tells where it came from.
std::vector<int32_t> counting(int32_t n, int32_t from = 1) {
  std::vector<int32_t> v(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = from + i;
  return v;
}

TEST_F(Transfers, DirectWritesAndReads) {
  struct Case {
    const char* what;
    int32_t file_words;  ///< words of the file before the open
    int32_t nws;
    int32_t length;  ///< length word set before the call (-2: as opened)
    bool write;
    int32_t nw, ip;
    int result;
    int32_t length_after;
  };
  // Addresses count words from 0. Writing 5 words in sectors of 4 moves 8. Writing 4 at 20 ends at
  // 24, beyond 16, so the length becomes 24. With a length word of 1500, a read at 1024 delivers
  // 1500 - 1024 = 476 words. A negative length word means the end is unknown: reading at 2 from a
  // 10-word file yields 8 words and leaves -(2 + 8) = -10, while a read that finds nothing leaves
  // -1.
  const Case cases[] = {
      {"write rounded up to whole sectors", 0, 4, -2, true, 5, 0, 8, 8},
      {"write behind the end raises the length", 16, 4, -2, true, 4, 20, 4, 24},
      {"write inside leaves the length", 16, 4, -2, true, 4, 8, 4, 16},
      {"write on an unknown length keeps it negative", 0, 1, -1, true, 6, 0, 6, -6},
      {"read clipped at the length word", 2000, 1024, 1500, false, 1024, 1024, 476, 1500},
      {"read clipped at the file length", 2000, 1024, -2, false, 1024, 1024, 976, 2000},
      {"read at the length ends the data", 2000, 1024, 1024, false, 1024, 1024, -3, 1024},
      {"read beyond the length ends the data", 2000, 1, 100, false, 10, 200, -3, 100},
      {"read on an unknown length asks for all", 10, 2, -1, false, 20, 2, 8, -10},
      {"read past the end of the file", 10, 2, -1, false, 20, 10, -3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case opens index 1 afresh, so nothing may remain from the case before.
    tw::reset_all_areas();
    write_words("d.dat", counting(c.file_words, 1001));
    open("d.dat", c.nws);
    if (c.length != -2) tw::dhs::entry_word(1, E_LENGTH) = c.length;
    // The word adds up the words moved, so it has to start from zero for the comparison below.
    tw::dhs::entry_word(1, E_XSTAT) = 0;
    // A write gets an array of exactly NW words, so the padding cannot come from the caller. A
    // read starts from -5, a value the file never holds.
    std::vector<int32_t> buf = c.write ? counting(c.nw) : std::vector<int32_t>(static_cast<std::size_t>(c.nw), -5);
    const int got = c.write ? IOUT00(1, c.nw, buf.data(), c.ip, 1) : IINP00(1, c.nw, buf.data(), c.ip, 1);
    EXPECT_EQ(got, c.result);
    EXPECT_EQ(entry(1, E_LENGTH), c.length_after);
    // A result of -3 adds nothing to the count.
    EXPECT_EQ(entry(1, E_XSTAT), std::max(got, 0));
    EXPECT_EQ(printed(), Lines{});  // the end of the data is no error
    EXPECT_EQ(UCLS00(1), 0);
    const std::vector<int32_t> words = read_words("d.dat");
    if (c.write) {
      // The tail of the last sector is padded with zeros, never read past the caller's array.
      for (int32_t k = 0; k < got; ++k) EXPECT_EQ(words[static_cast<std::size_t>(c.ip + k)], k < c.nw ? k + 1 : 0) << k;
    } else {
      // For a read at 1024 the first word expected is 1001 + 1024 = 2025. With a negative result
      // the loop does not run.
      for (int32_t k = 0; k < got; ++k) EXPECT_EQ(buf[static_cast<std::size_t>(k)], 1001 + c.ip + k) << k;
    }
  }
}

TEST_F(Transfers, SignOfTheIndexSelectsTheDirection) {
  open("s.dat", 1);
  int32_t out[2] = {4, 5};
  EXPECT_EQ(IINP00(-1, 2, out, 0, 1), 2);  // IINP00 writes below 0
  // Zeroed, so the 5 expected below can only have come from the file.
  int32_t in[2] = {};
  EXPECT_EQ(IOUT00(-1, 2, in, 0, 1), 2);  // IOUT00 reads below 0
  EXPECT_EQ(in[1], 5);
}

TEST_F(Transfers, ArgumentErrorsAreLoggedMarkedAndPrinted) {
  // With sectors of 2 words, address 3 lies inside a sector and is refused.
  open("a.dat", 2);
  int32_t w[4] = {};
  struct Case {
    int32_t indu, nw, ip;
    int result;
    const char* header;
    const char* message;
  };
  // IOUT00 is called each time; for an index of 0 or below the header also names IINP00. Zero
  // words is only a warning and returns 0, where the other cases return -1.
  const Case cases[] = {
      {0, 2, 0, -1, " ** ERROR ** : Error detected in IOUT00( module IINP00) ", "INDU equal 0          0"},
      {1, 2, 3, -1, " ** ERROR ** : Error detected in IOUT00 ", "Transfer address not at start of sector :          3"},
      {-1, 2, 3, -1, " ** ERROR ** : Error detected in IOUT00( module IINP00) ",
       "Transfer address not at start of sector :          3"},
      {1, 0, 0, 0, " ** ERROR ** : Error detected in IOUT00 ", "Warning: Called with zero words"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(IOUT00(c.indu, c.nw, w, c.ip, 1), c.result);
    // The message is blank-filled to 126 characters, and the comparison includes those trailing
    // blanks.
    const std::string line = std::string(c.message) + std::string(126 - std::string(c.message).size(), ' ');
    EXPECT_EQ(printed(), (Lines{c.header, " ROUTINE CMSG00 CALLED:", "      " + line, " *** " + line}));
  }
  // None of the four calls moved data, so the length is still 0.
  EXPECT_EQ(entry(1, E_LENGTH), 0);
}

TEST_F(Transfers, DiskFullSetsTheErrorFlag) {
  // Linux refuses each write to this device with errno 28, no space left, so the failure needs no
  // full disk. The length is unknown from the start, hence -1.
  EXPECT_EQ(open("/dev/full", 4, 2), -1);
  int32_t w[4] = {1, 2, 3, 4};
  EXPECT_EQ(IOUT00(1, 4, w, 0, 1), -7);
  EXPECT_EQ(DHSCOM.IERR, -7);
  // A failed write leaves the length word as it was.
  EXPECT_EQ(entry(1, E_LENGTH), -1);
  const Lines got = printed();
  // Stops the test here when lines are missing, because got[6] is read further down.
  ASSERT_GE(got.size(), 7u);
  EXPECT_EQ(got[0], " *** ERROR ***  Error detected in IOUT00 ");
  // The expected text is built with the same kind of edit format, since the file descriptor
  // differs from run to run.
  const std::string report =
      tw::fmt::line("(A,I5,A,I10,A,I15,A,I10,A,I10)",
                    {"Error status from direct access CIO write:", -1, " File", tw::dhs::entry_word(1, tw::dhs::E_FD),
                     " Pointer", 0, " Length", 4, " Errno:", 28});
  EXPECT_EQ(std::string(tw::trimmed(got[2])), "      " + report);
  EXPECT_EQ(std::string(tw::trimmed(got[3])), " *** " + report);
  std::string text(60, ' ');
  tw::GetErrnoText(28, text);
  // c_str() ends the text at the first null character, so whatever follows in the 60-character
  // buffer is not compared.
  EXPECT_EQ(std::string(tw::trimmed(got[6])), "     " + std::string(text.c_str()));
}

TEST_F(Transfers, SequentialRecords) {
  int32_t mxphys = 0;
  int32_t istat = 1;
  ASSERT_EQ(ICAT00(1, 3, mxphys, 70, "seq.dat", istat, 1), 0);
  printed();
  // Cleared so that the two writes of 3 words add up to 6 below.
  tw::dhs::entry_word(1, E_XSTAT) = 0;
  int32_t rec1[3] = {1, 2, 3};
  int32_t rec2[3] = {4, 5, 6};
  EXPECT_EQ(ITPO00(1, rec1), 3);
  EXPECT_EQ(entry(1, E_LENGTH), 3);
  // The record pointer is the 1-based position of the next word: 1 at the start, 4 after one
  // record of 3 words, 7 after two.
  EXPECT_EQ(entry(1, E_RECPTR), 4);
  EXPECT_EQ(ITPI00(-1, rec2), 3);  // ITPI00 writes below 0
  EXPECT_EQ(entry(1, E_LENGTH), 6);
  EXPECT_EQ(entry(1, E_RECPTR), 7);
  EXPECT_EQ(entry(1, E_XSTAT), 6);
  EXPECT_EQ(ITPB00(1), 0);
  EXPECT_EQ(entry(1, E_RECPTR), 4);
  EXPECT_EQ(ITPB00(1), 0);
  EXPECT_EQ(entry(1, E_RECPTR), 1);
  // At the start of the file a further backspace succeeds and the pointer stays at 1.
  EXPECT_EQ(ITPB00(1), 0);
  EXPECT_EQ(entry(1, E_RECPTR), 1);

  int32_t in[3] = {};
  // After the rewind the first read must deliver rec1 and the second rec2, which shows that both
  // directions share one position.
  EXPECT_EQ(ITPR00(1), 0);
  EXPECT_EQ(ITPI00(1, in), 3);
  EXPECT_EQ(in[2], 3);
  EXPECT_EQ(ITPO00(-1, in), 3);  // ITPO00 reads below 0
  EXPECT_EQ(in[0], 4);
  EXPECT_EQ(printed(), Lines{});

  // The end of the file is an I/O status, made negative.
  EXPECT_EQ(ITPI00(1, in), -1);
  const Lines got = printed();
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[0], " *** ERROR ***  Error detected in ITPI00");
  EXPECT_EQ(std::string(tw::trimmed(got[3])), " *** Error reading on unit:        70. Status is:        -1");
  EXPECT_EQ(got[6], "     OPERATING SYSTEM MESSAGE NO.:     -1");
  // The failed read does not advance the pointer, which stays behind the second record.
  EXPECT_EQ(entry(1, E_RECPTR), 7);
}

TEST_F(Transfers, SequentialPositioningErrors) {
  int32_t mxphys = 0;
  int32_t istat = 5;
  ASSERT_EQ(ICAT00(1, 3, mxphys, 70, "", istat, 1), 0);
  EXPECT_EQ(istat, 5);
  printed();
  // The entry at index 1 still refers to unit 70, so the calls below get as far as the unit and
  // fail with status 32, returned as -32.
  tw::units::close(70);  // the unit went away behind the library's back
  EXPECT_EQ(ITPR00(1), -32);
  // Marked before it is logged; the status text in full.
  Lines got = printed();
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[0], "  ** ERROR **   Error detected in ITPR00");
  EXPECT_EQ(std::string(tw::trimmed(got[2])), "  *** Error rewinding unit:        70. Status is:        32");
  // The report appears twice, with one leading blank fewer here than in the line before.
  EXPECT_EQ(std::string(tw::trimmed(got[3])), " *** Error rewinding unit:        70. Status is:        32");
  EXPECT_EQ(got[6].size(), 131u);
  EXPECT_EQ(std::string(tw::trimmed(got[6])), "         32:INVALID LOGICAL UNIT NUMBER");
  // The failed rewind leaves the index usable for another call, and the backspace reports the same
  // status by itself.
  EXPECT_EQ(ITPB00(1), -32);
  got = printed();
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[0], "  ** ERROR **  Error detected in ITPB00");
  EXPECT_EQ(std::string(tw::trimmed(got[3])), " *** Error backspaceing unit:        70. Status is:        32");
}

}  // namespace
}  // namespace dhstest
