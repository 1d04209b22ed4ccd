// The file table: ICAT00's opening rules, the byte-order test, the MD-file
// and save-file openers and the entry-status routines.
#include <filesystem>

#include "dhs/bufcom.h"
#include "dhs_fixture.h"
#include "framework/element_types.h"
#include "framework/file_open.h"
#include "shell/word_files.h"

namespace dhstest {
namespace {

using tw::dhs::E_BACK;
using tw::dhs::E_BWD;
using tw::dhs::E_CODE;
using tw::dhs::E_FD;
using tw::dhs::E_FWD;
using tw::dhs::E_IORG;
using tw::dhs::E_LENGTH;
using tw::dhs::E_MDXFER;
using tw::dhs::E_MXPHYS;
using tw::dhs::E_NWS;
using tw::dhs::E_RECPTR;
using tw::dhs::E_SECCOD;
using tw::dhs::E_UNIT;
using tw::dhs::E_XSTAT;
using Lines = std::vector<std::string>;

/// The temporary-name prefix of this run.
std::string tmp_prefix() {
  // TMPNAM writes its name into the blank buffer. The trailing blanks are trimmed so that the
  // scratch name, such as SCR0013, can be joined straight on.
  std::string p(80, ' ');
  TMPNAM(p);
  return std::string(tw::trimmed(p));
}

// Adds nothing to DhsTest but the suite name. Each test starts with closed units, reset areas and
// an empty print file, so entry indexes and printed lines never carry over.
class FileTable : public DhsTest {};

TEST_F(FileTable, DirectOpenStatusesAndLengthWords) {
  // Forty bytes, so ten words. The length word must then read 10 although the file is opened with
  // NWS 4: it counts words, not blocks, and is not rounded to a multiple of 4.
  write_words("ten.dat", std::vector<int32_t>(10, 7));
  write_words("empty.dat", {});
  struct Case {
    const char* name;
    int32_t istat;
    int32_t istat_back;
    int32_t length;
  };
  const Case cases[] = {
      {"empty.dat", 2, 0, -1},  // OLD and empty: length not known
      {"empty.dat", 6, 0, -1},  // READ likewise
      {"ten.dat", 3, 3, 10},    // UNKNOWN with data
      {"ten.dat", 2, 3, 10},    // OLD with data
      {"new.dat", 1, 4, 0},     // NEW: empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " status " + std::to_string(c.istat));
    // ICAT00 writes the status it found back through this argument, so each case works on its own
    // copy: 2 goes in for ten.dat and 3 comes back.
    int32_t istat = c.istat;
    int32_t mxphys = 0;
    ASSERT_EQ(ICAT00(20, 4, mxphys, 12, c.name, istat, 2), 0);
    EXPECT_EQ(istat, c.istat_back);
    EXPECT_EQ(mxphys, 2147483640);
    EXPECT_EQ(entry(20, E_LENGTH), c.length);
    EXPECT_EQ(entry(20, E_RECPTR), 1);
    EXPECT_EQ(entry(20, E_UNIT), 12);
    EXPECT_EQ(entry(20, E_NWS), 4);
    EXPECT_EQ(entry(20, E_IORG), 2);
    EXPECT_EQ(entry(20, E_XSTAT), -1);
    EXPECT_GT(entry(20, E_FD), 0);
    // Closing lets the next case open at index 20 again, and it also releases empty.dat and
    // ten.dat, which are opened twice each.
    EXPECT_EQ(UCLS00(20), 0);
  }
  EXPECT_TRUE(dir.exists("new.dat"));
  // NEW refuses an existing file.
  int32_t istat = 1;
  EXPECT_EQ(open_direct(1, "ten.dat", istat), -1);
  const Lines got = printed();
  EXPECT_EQ(tw::test::count_lines_with(got, " *** ERROR ***, ICAT00 has detected CIO I/O  error:"), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, "     Direct access CIO OPEN failed, IOSTAT =         -1"), 2);
  EXPECT_EQ(tw::test::count_lines_with(got, "     File exists"), 2);  // logged and printed
}

// Status 5 asks for a scratch file. With a blank name it is built from the temporary prefix, SCR
// and the unit in four digits, so unit 13 gives SCR0013.
TEST_F(FileTable, DirectOpenReportAndScratchName) {
  int32_t istat = 5;
  ASSERT_EQ(open_direct(1, "", istat, 1024, 13), 0);
  EXPECT_EQ(istat, 5);
  const Lines got = printed();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], " Direct file opened: " + tmp_prefix() + "SCR0013");
  // The descriptor is read back from the entry because its value depends on what the process has
  // open. MXPHYS shows 0, the value open_direct passes in, not the limit that ICAT00 hands back.
  EXPECT_EQ(got[1], tw::fmt::line("(A,1X,2I10,I6,I20,3X,A)",
                                  {" (IUINP,NWS,IUIDNT,MXPHYS,STATUS) : ", 13, 1024, entry(1, E_FD), 0, "SCRATCH "}));
  EXPECT_EQ(got[2], " File is native");
  // Mode 5: the scratch file has no name in any folder.
  EXPECT_FALSE(std::filesystem::exists(tmp_prefix() + "SCR0013"));

  // A forced re-initialisation of the toolkit adds the count of initialisations.
  SETFRC(1);
  // Two calls, so the count appended is 2 and SCR0013 becomes SCR00132.
  INCINI();
  INCINI();
  istat = 5;
  ASSERT_EQ(open_direct(39, "", istat, 1, 13), 0);
  EXPECT_EQ(printed()[0], " Direct file opened: " + tmp_prefix() + "SCR00132");
  // A scratch name with a folder is taken as given.
  istat = 5;
  ASSERT_EQ(open_direct(39, (dir / "named").string(), istat), 0);
  EXPECT_EQ(printed()[0], " Direct file opened: " + (dir / "named").string());

  // Silent at IPSWMD -1; a blank name of another status is DHS and the unit.
  DHSCOM.IPSWMD = -1;
  istat = 3;
  // With printing silenced, the name can only be checked in the folder: unit 14 in four digits
  // gives DHS0014.
  ASSERT_EQ(open_direct(20, "", istat, 1, 14), 0);
  EXPECT_EQ(printed(), Lines{});
  EXPECT_TRUE(dir.exists("DHS0014"));
}

// Each case spoils one argument and leaves the others valid, so the result code tells which check
// stopped the call. Status 4 is refused here as input although ICAT00 itself hands it back for a
// new, empty file.
TEST_F(FileTable, ArgumentChecksWriteNoEntry) {
  struct Case {
    int32_t indu, nws, iu, istat, iorg, result;
    const char* message;
  };
  const Case cases[] = {
      {0, 1, 11, 3, 2, -1, "     INDU less equal 0          0"},
      {1, 0, 11, 3, 2, -2, "     NWS less equal 0          0"},
      {1, 1, 11, 4, 2, -3, "     Illegal ISTAT :         4"},
      {1, 1, 11, 3, 3, -4, "     Illegal IORG :          3"},
      {1, 1, -1, 3, 2, -5, "     Negative unit number :        -1"},
      // An entry beyond the buffer area would be written past its end.
      {999990, 1, 11, 3, 2, -1, "     INDU beyond the buffer area     999990"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    int32_t istat = c.istat;
    int32_t mxphys = 0;
    EXPECT_EQ(ICAT00(c.indu, c.nws, mxphys, c.iu, "x.dat", istat, c.iorg), c.result);
    // The message is padded with blanks to 131 characters. It appears twice, first in the CMSG00
    // report behind one more blank and then as it stands, so both lines must match to the last
    // blank.
    std::string msg = std::string(c.message) + std::string(131 - std::string(c.message).size(), ' ');
    EXPECT_EQ(printed(),
              (Lines{"  ** ERROR **, ICAT00 has detected an error ", " ROUTINE CMSG00 CALLED:", " " + msg, msg}));
    // Words 1 to 19 are the whole entry at index 1. They must still be 0, which shows that the
    // arguments are checked before anything is stored there.
    for (int w = 1; w <= 19; ++w) EXPECT_EQ(tw::dhs::buffer_word(w), 0);
  }
  EXPECT_FALSE(dir.exists("x.dat"));
}

// An entry takes 19 words, so file number n lies at index 1 + 19 * (n - 1): number 2 at 20 and
// number 3 at 39.
TEST_F(FileTable, FileNumbersFollowTheEntryIndex) {
  // A forced flag is reported by file number (1 at INDU 1, 2 at 20, 3 at 39).
  for (int32_t n : {1, 2, 3}) {
    // Without the reset, the flag forced in one round could still be set in the next, where just
    // file n may be reported as swapped.
    tw::reset_all_areas();
    printed();
    EXPECT_EQ(SWFL00(1, n), 1);
    for (int32_t indu : {1, 20, 39}) {
      int32_t istat = 3;
      ASSERT_EQ(open_direct(indu, "f" + std::to_string(indu), istat), 0);
      const Lines got = printed();
      EXPECT_EQ(got.back(), indu == 1 + 19 * (n - 1) ? " File is swapped (forced)" : " File is native")
          << n << " " << indu;
    }
  }
  EXPECT_EQ(SWFL00(0, 101), -2);
  // The 5 is handed back but not kept: the query with 0 on the next line still gives -2 for file
  // number 101.
  EXPECT_EQ(SWFL00(5, 101), 5);
  EXPECT_EQ(SWFL00(0, 101), -2);
}

TEST_F(FileTable, ByteReversedResultsFileIsDetected) {
  // "TAVREK" packed: header word 2051 (6 characters, 2 words) and the text.
  const std::string swapped = std::string("\x00\x00\x08\x03", 4) + "TAVREK  " + std::string("\x00\x00\x00\x05", 4);
  // The length 4 is given explicitly because a string built from a literal alone ends at the first
  // zero byte. Header word 2051 is 8 * 256 + 3, so its bytes are 03 08 00 00 in native order here
  // and 00 00 08 03 reversed.
  const std::string native = std::string("\x03\x08\x00\x00", 4) + "TAVREK  " + std::string("\x05\x00\x00\x00", 4);
  dir.write("RESULT.kxr", swapped);
  dir.write("NATIVE.KXR", native);
  // The same reversed bytes under another extension, to show that the contents alone do not set
  // the flag. RESULT.kxr also shows that the extension is matched in lower case.
  dir.write("RESULT.dat", swapped);

  int32_t istat = 6;
  ASSERT_EQ(open_direct(1, "RESULT.kxr", istat), 0);
  EXPECT_EQ(istat, 3);
  // A first argument of 0 asks for the flag without changing it. Detection leaves 2, whereas a
  // forced flag is 1 and a native file gives -2.
  EXPECT_EQ(SWFL00(0, 1), 2);
  EXPECT_EQ(printed().back(), " File is swapped (autodetect)");
  // Reads come back in native order.
  int32_t w[4] = {};
  EXPECT_EQ(IINP00(1, 4, w, 0, 1), 4);
  EXPECT_EQ(w[0], 2051);
  EXPECT_EQ(w[3], 5);

  // Opened OLD it is read-only.
  istat = 2;
  // The same file, but the status handed back is now 6 instead of 3, which is how the caller
  // learns that it may only read.
  ASSERT_EQ(open_direct(1, "RESULT.kxr", istat), 0);
  EXPECT_EQ(istat, 6);
  const Lines got = printed();
  EXPECT_EQ(tw::test::count_lines_with(got, " File is swapped, only read access is allowed."), 1);

  // A native first word, or a name without ".KXR", stays native.
  for (const char* name : {"NATIVE.KXR", "RESULT.dat"}) {
    SCOPED_TRACE(name);
    istat = 2;
    // Index 20 is file number 2, so the flag 2 left for file number 1 stays in place for the check
    // at the end of the test.
    ASSERT_EQ(open_direct(20, name, istat), 0);
    EXPECT_EQ(istat, 3);
    EXPECT_EQ(SWFL00(0, 2), -2);
    EXPECT_EQ(printed().back(), " File is native");
  }
  // The flag 2 left at a position is reset when another file is opened there.
  istat = 3;
  ASSERT_EQ(open_direct(1, "other.dat", istat), 0);
  EXPECT_EQ(SWFL00(0, 1), -2);
}

TEST_F(FileTable, MdFilesOpenBehindEachOther) {
  const int32_t mnws[] = {1, 1};
  const int32_t units[] = {13, 14};
  int32_t mxlen[2] = {};
  // A stray value that MDOP00 must ignore: the MD-files start again at index 1, and two entries of
  // 19 words bring NEXT to 39.
  DHSCOM.NEXT = 500;
  MDOP00(2, 1024, mnws, units, mxlen);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(DHSCOM.NEXT, 39);
  EXPECT_EQ(DHSCOM.NMDF, 2);
  EXPECT_EQ(mxlen[0], 2147483640);
  EXPECT_EQ(mxlen[1], 2147483640);
  const Lines got = printed();
  EXPECT_EQ(tw::test::count_lines_with(got, " Direct file opened: "), 2);
  EXPECT_EQ(
      tw::test::count_lines_with(
          got,
          "     MD-FILE    1 OPENED ON UNIT  13 WITH INDEX   1 MAX LENGTH=  2147483640 WORDS AND BLOCKSIZE=  1024"),
      1);
  EXPECT_EQ(
      tw::test::count_lines_with(
          got,
          "     MD-FILE    2 OPENED ON UNIT  14 WITH INDEX  20 MAX LENGTH=  2147483640 WORDS AND BLOCKSIZE=  1024"),
      1);
  for (int32_t indu : {1, 20}) {
    EXPECT_EQ(entry(indu, E_NWS), 1024);
    EXPECT_EQ(entry(indu, E_MDXFER), 0);
    EXPECT_EQ(entry(indu, E_CODE), 1001);
    EXPECT_EQ(entry(indu, E_SECCOD), 1);
    EXPECT_EQ(entry(indu, E_MXPHYS), 2147483640);
    EXPECT_EQ(entry(indu, E_BACK), indu);
    // Right after the opening both links point at the last word of the file's own entry: 19 for
    // the entry at 1 and 38 for the entry at 20.
    EXPECT_EQ(entry(indu, E_FWD), indu + 18);
    EXPECT_EQ(entry(indu, E_BWD), indu + 18);
  }
}

TEST_F(FileTable, MdFileSectorCodesAndReservedPackets) {
  // A negative code is a direct file of that sector; unit 0 reserves a packet
  // whatever its code; a sector above 1 is taken as given.
  const int32_t mnws[] = {-16, 0, 64};
  const int32_t units[] = {-13, 0, 14};
  // Starts at -1 so that the 0 stored for the reserved packet can be told from an element that was
  // never written.
  int32_t mxlen[3] = {-1, -1, -1};
  MDOP00(3, 1024, mnws, units, mxlen);
  EXPECT_EQ(DHSCOM.IERR, 0);
  // The sector length replaces the block size of 1024 here. The sign is dropped for NWS but kept
  // in E_SECCOD, so -16 gives 16 and -16.
  EXPECT_EQ(entry(1, E_NWS), 16);
  EXPECT_EQ(entry(1, E_SECCOD), -16);
  EXPECT_EQ(entry(20, E_MDXFER), -1);
  EXPECT_EQ(entry(20, E_CODE), 1);
  EXPECT_EQ(entry(20, E_MXPHYS), 0);
  EXPECT_EQ(entry(20, E_FWD), 38);
  EXPECT_EQ(entry(39, E_NWS), 64);
  EXPECT_EQ(mxlen[1], 0);
  // A reserved packet takes up its 19 words like an opened file: 1 + 3 * 19 = 58.
  EXPECT_EQ(DHSCOM.NEXT, 58);
  EXPECT_EQ(tw::test::count_lines_with(printed(), "     MD-FILE    2 RESERVED IO PACKET WITH INDEX  20"), 1);
}

// A sector length of 0 is an error here because unit 14 is to be opened. With unit 0, as in the
// test before, the same 0 is accepted.
TEST_F(FileTable, MdFileFailures) {
  struct Case {
    int32_t lengt;
    int32_t mnws2;
    int32_t code;
    const char* line;
  };
  // The area reported is what remains behind the entries: 3000 - 2 * 19 = 2962, and 30 - 19 = 11
  // when only the first entry fits. A buffer needs 1029 words, 5 more than the block of 1024.
  const Case cases[] = {
      {1000000, 0, -6, "     *** MNWS(I)=0 I=       2 ILLEGAL FOR STANDARD VERSION ***"},
      {3000, 1, -2, "     *** BUFFER AREA    2962 WORDS TOO SMALL FOR BUFFER SIZE 1029 WORDS ***"},
      // An area too small for the entries themselves stops before writing past its end.
      {30, 1, -2, "     *** BUFFER AREA      11 WORDS TOO SMALL FOR BUFFER SIZE 1029 WORDS ***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The reset also clears the negative error flag of the case before, with which MDOP00 would do
    // nothing. LENGT has to be set after it, or the reset would undo the value.
    tw::reset_all_areas();
    printed();
    DHSCOM.LENGT = c.lengt;
    const int32_t mnws[] = {1, c.mnws2};
    const int32_t units[] = {13, 14};
    int32_t mxlen[2] = {};
    MDOP00(2, 1024, mnws, units, mxlen);
    EXPECT_EQ(DHSCOM.IERR, c.code);
    Lines got = printed();
    const std::size_t at = tw::test::find_line(got, c.line);
    ASSERT_NE(at, std::string::npos);
    // Only the lines behind the case's own message are compared in full, as the reports ahead of
    // it differ with how far the opening got.
    Lines tail(got.begin() + static_cast<std::ptrdiff_t>(at) + 1, got.end());
    Lines want = {
        "", "", "", " *** ERROR RETURN FROM MDOP00 ***", "", tw::fmt::line("(5X,A,I3)", {"ERROR FLAG =", c.code})};
    want.insert(want.end(), WALKBACK.begin(), WALKBACK.end());
    EXPECT_EQ(tail, want);
    // Nothing is done while the error flag is negative.
    DHSCOM.NEXT = 77;
    // A call that did its work would set NEXT afresh, so the 77 surviving shows that it returned
    // at once.
    MDOP00(2, 1024, mnws, units, mxlen);
    EXPECT_EQ(DHSCOM.NEXT, 77);
  }
}

TEST_F(FileTable, SaveFilesFollowTheMdFiles) {
  const int32_t mnws[] = {1};
  const int32_t units[] = {13};
  int32_t mxlen[1] = {};
  // Save files are placed from NEXT on. One MD-file leaves NEXT at 20, so the three save files lie
  // at 20, 39 and 58, and NEXT ends at 77.
  MDOP00(1, 1024, mnws, units, mxlen);
  printed();
  const int32_t sectors[] = {256, 128, 64};
  // One code of each kind: negative for a file with the direct-file limit, 0 for a reserved
  // packet, positive for a sequential file reported as magnetic tape.
  const int32_t codes[] = {-15, 0, 72};
  SAOP00(3, sectors, codes);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(DHSCOM.NSF, 3);
  EXPECT_EQ(DHSCOM.NEXT, 77);
  const Lines got = printed();
  EXPECT_EQ(
      tw::test::count_lines_with(
          got,
          "     SAVE-FILE  1 OPENED ON UNIT -15 WITH INDEX  20 MAX LENGTH=2147483640 WORDS AND BLOCKSIZE=   256 WORDS"),
      1);
  EXPECT_EQ(tw::test::count_lines_with(got, "     SAVE-FILE  2 RESERVED IO PACKET WITH INDEX  39"), 1);
  EXPECT_EQ(
      tw::test::count_lines_with(
          got, "     SAVE-FILE  3 OPENED ON UNIT  72 WITH INDEX  58 ON MAGNETIC TAPE WITH BLOCKSIZE=    64 WORDS"),
      1);
  EXPECT_EQ(entry(20, tw::dhs::E_SAVTAP), 0);
  EXPECT_EQ(entry(20, E_XSTAT), 0);
  EXPECT_EQ(entry(20, E_SECCOD), 256);
  EXPECT_EQ(entry(39, E_SECCOD), 128);
  EXPECT_EQ(entry(58, tw::dhs::E_SAVTAP), -1);
  EXPECT_EQ(entry(58, E_IORG), 1);
  EXPECT_EQ(entry(58, E_MXPHYS), 1000000000);
  EXPECT_TRUE(tw::units::is_open(72));

  // A negative NEXT is refused.
  DHSCOM.NEXT = -1;
  SAOP00(1, sectors, codes);
  EXPECT_EQ(DHSCOM.IERR, -4);
}

TEST_F(FileTable, SequentialFileNeverTakesAUnitOfTheRun) {
  DHSCOM.IW = 69;  // closed, but the library's print unit
  for (int32_t unit : {UNITCOM.NSD12, UNITCOM.NPRT, 69}) {
    SCOPED_TRACE(unit);
    int32_t istat = 5;
    int32_t mxphys = 0;
    // The result is the negated run-time status, 34 for a unit already open. Status 5 with a blank
    // name keeps any named file out of the test.
    EXPECT_EQ(ICAT00(1, 4, mxphys, unit, "", istat, 1), -34);
    const Lines got = printed();
    EXPECT_EQ(tw::test::count_lines_with(got, " *** ERROR ***, ICAT00 has detected sequential I/O error:"), 1);
    EXPECT_EQ(tw::test::count_lines_with(got, "     Sequential OPEN failed, IOSTAT =         34"), 2);
    EXPECT_EQ(tw::test::count_lines_with(got, "         34:UNIT ALREADY OPEN"), 2);
  }
  // The print file is still the print file.
  tw::dhs::put_line("STILL HERE");
  EXPECT_EQ(printed(), Lines{"STILL HERE"});
}

TEST_F(FileTable, SequentialOpensThroughOpnfil) {
  dir.write("old.seq", "previous");
  struct Case {
    const char* name;
    int32_t istat;
    int32_t length;
    const char* text;
  };
  // The order matters: the NEW case renames old.seq, so the cases that need it as an existing file
  // have to run before it.
  const Case cases[] = {
      {"old.seq", 6, -1, "OLD     "},  // READ reads as OLD from here on
      {"old.seq", 2, -1, "OLD     "},
      {"new.seq", 3, 0, "UNKNOWN "},
      {"old.seq", 1, 0, "NEW     "},  // the earlier file is kept as ".bak"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.istat));
    int32_t istat = c.istat;
    int32_t mxphys = 0;
    ASSERT_EQ(ICAT00(1, 4, mxphys, 70, c.name, istat, 1), 0);
    // Unlike a direct open, which reports what it found as 3, 4 or 6, a sequential open hands back
    // 0.
    EXPECT_EQ(istat, 0);
    EXPECT_EQ(mxphys, 1000000000);
    EXPECT_EQ(entry(1, E_LENGTH), c.length);
    // A sequential file's entry holds the unit itself in place of a file descriptor.
    EXPECT_EQ(entry(1, E_FD), 70);
    EXPECT_EQ(printed(),
              Lines{tw::fmt::line("(A,A,1X,I6,I10,3X,A)",
                                  {" Sequential file opened (CNAME,IU,NWS,STATUS) : ", c.name, 70, 4, c.text})});
    // Unit 70 serves every case, and a unit still open would be refused with status 34.
    EXPECT_EQ(UCLS00(1), 0);
    EXPECT_FALSE(tw::units::is_open(70));
  }
  EXPECT_EQ(dir.text("old.seq.bak"), "previous");
  // A missing OLD file fails with the run-time status.
  int32_t istat = 2;
  int32_t mxphys = 0;
  EXPECT_EQ(ICAT00(1, 4, mxphys, 70, "missing.seq", istat, 1), -29);
  EXPECT_EQ(tw::test::count_lines_with(printed(), "         29:FILE NOT FOUND"), 2);
}

// Follows the status word E_XSTAT, which is -1 while no transfer is pending, and the word count of
// the last transfer. The calls build on each other and cannot be reordered.
TEST_F(FileTable, TransferStatusWordsAndCommit) {
  int32_t istat = 3;
  ASSERT_EQ(open_direct(1, "f.dat", istat), 0);
  EXPECT_EQ(UGST00(1, 1), 0);  // -1: nothing pending
  EXPECT_EQ(entry(1, E_XSTAT), -1);
  EXPECT_EQ(UCLW00(1), 0);
  int32_t w[3] = {1, 2, 3};
  EXPECT_EQ(IOUT00(1, 3, w, 0, 1), 3);
  // Collecting the status of the write gives the 3 words moved and leaves 0 in the entry, not -1.
  // It takes USET00 to put the -1 back.
  EXPECT_EQ(UGST00(-1, 1), 3);
  EXPECT_EQ(entry(1, E_XSTAT), 0);
  EXPECT_EQ(USET00(1), 0);
  EXPECT_EQ(entry(1, E_XSTAT), -1);
  // The count of 3 outlives both the reset of the status word and the UCLR00 below.
  EXPECT_EQ(UNUM00(1), 3);
  EXPECT_EQ(entry(1, E_XSTAT), -1);
  EXPECT_EQ(UCLR00(1), 0);
  EXPECT_EQ(UNUM00(1), 3);
  EXPECT_EQ(UCMT00(1), 0);
  EXPECT_EQ(UCLS00(1), 0);
  // A closed descriptor cannot be committed.
  EXPECT_EQ(UCMT00(1), -1);
}

TEST_F(FileTable, NamedAndScratchOpensTakeTheNextIndex) {
  DHSCOM.NEXT = 20;
  DHSCOM.IPSWMD = -1;
  // Goes in as the unit and comes back as the entry index, so the caller must keep the unit itself
  // if it is needed later.
  int32_t iu = 15;
  int32_t mxphys = 0;
  EXPECT_EQ(OPNN00(iu, 2, mxphys, "named.dat"), 0);
  EXPECT_EQ(iu, 20);
  EXPECT_EQ(entry(20, E_LENGTH), 15);  // the unit in place of the length
  EXPECT_EQ(entry(20, E_IORG), 2);
  EXPECT_TRUE(dir.exists("named.dat"));
  // NEXT is the caller's to advance.
  EXPECT_EQ(DHSCOM.NEXT, 20);
  // Moved on by hand by one entry of 19 words. Otherwise the second open would write over the
  // entry at 20.
  DHSCOM.NEXT = 39;
  // Here the negative unit asks for a sequential file, on unit 71. This is the reverse of the
  // save-file codes, where the positive 72 is the sequential one.
  iu = -71;
  EXPECT_EQ(OPNS00(iu, 8, mxphys), 0);
  EXPECT_EQ(iu, 39);
  EXPECT_EQ(entry(39, E_IORG), 1);
  EXPECT_EQ(entry(39, E_FD), 71);
  EXPECT_EQ(mxphys, 1000000000);
  EXPECT_TRUE(tw::units::is_open(71));
}

// The second argument is the open status. Only 1, NEW, moves an existing file to ".bak"; a missing
// file, status 2 and a blank name all return 0 and change nothing.
TEST_F(FileTable, BackupRenameOfANewFile) {
  dir.write("keep.dat", "one");
  EXPECT_EQ(DAOP00("keep.dat", 1), 0);
  EXPECT_EQ(dir.text("keep.dat.bak"), "one");
  EXPECT_FALSE(dir.exists("keep.dat"));
  EXPECT_EQ(DAOP00("gone.dat", 1), 0);
  dir.write("keep.dat", "two");
  EXPECT_EQ(DAOP00("keep.dat", 2), 0);
  EXPECT_EQ(DAOP00("   ", 1), 0);
  EXPECT_EQ(dir.text("keep.dat"), "two");
  EXPECT_EQ(printed(), Lines{});
}

// The first argument of UDAR00 chooses the action: 1 writes, 2 reads, and 3 is refused with -999.
TEST_F(FileTable, DirectAccessRecordsOnAUnit) {
  int ios = 0;
  OPNFIL(70, "", "recs.dat", "", "NEW", "UNFORMATTED", ios);
  ASSERT_EQ(ios, 0);
  int32_t out[3] = {7, 8, 9};
  // Record 3 is written first on purpose. With 3 words a record it starts behind 6 words, which
  // leaves records 1 and 2 as a gap.
  EXPECT_EQ(UDAR00(1, 70, 3, out, 3), 0);
  int32_t in[3] = {};
  EXPECT_EQ(UDAR00(2, 70, 3, in, 3), 0);
  EXPECT_EQ(in[2], 9);
  EXPECT_EQ(UDAR00(2, 70, 1, in, 3), 0);  // the gap before record 3 reads as zeros
  EXPECT_EQ(in[0], 0);
  // The file ends with record 3, so reading record 4 fails with -3 instead of giving zeros like
  // the gap.
  EXPECT_EQ(UDAR00(2, 70, 4, in, 3), -3);
  EXPECT_EQ(UDAR00(3, 70, 1, in, 3), -999);
  EXPECT_EQ(UDAR00(1, 77, 1, out, 3), tw::units::IOS_INVALID_UNIT);
  // Closed before the file is read by name, so that everything written through the unit has
  // reached it. The nine words are the gap of six zeros and then record 3.
  tw::units::close(70);
  EXPECT_EQ(read_words("recs.dat"), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 7, 8, 9}));
}

}  // namespace
}  // namespace dhstest
