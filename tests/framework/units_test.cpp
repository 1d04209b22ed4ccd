// Numbered-unit files: record framing, positioning, truncation, scratch files.
#include "framework/units.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/area.h"
#include "common/unitcom.h"
#include "support/run_dir.h"

namespace fs = std::filesystem;
using namespace tw::units;
using tw::test::read_text;
using tw::test::write_file;
using D = OpenMode::Disposition;

namespace {

class UnitsTest : public ::testing::Test {
 protected:
  // Removed after TearDown has closed the units.
  tw::test::RunDir dir{"units"};
  void TearDown() override { close_all(); }
  std::string path(const char* name) const { return (dir / name).string(); }
  static OpenMode fmt(D d) { return OpenMode{d, true, false, 0}; }
  static OpenMode unf(D d) { return OpenMode{d, false, false, 0}; }
};

TEST_F(UnitsTest, FormattedRoundTripBlankFillsAndCuts) {
  std::string p = path("cards.txt");
  ASSERT_EQ(open(5, p, fmt(D::New)), 0);
  EXPECT_EQ(write_line(5, "JOB LAUNCH"), 0);
  EXPECT_EQ(write_line(5, ""), 0);
  EXPECT_EQ(write_line(5, std::string(140, 'X')), 0);
  ASSERT_EQ(tw::units::close(5), 0);
  EXPECT_EQ(read_text(p), "JOB LAUNCH\n\n" + std::string(140, 'X') + "\n");

  ASSERT_EQ(open(5, p, fmt(D::Old)), 0);
  std::string line;
  ASSERT_EQ(read_line(5, line), 0);
  EXPECT_EQ(line, "JOB LAUNCH" + std::string(122, ' '));
  ASSERT_EQ(read_line(5, line), 0);
  EXPECT_EQ(line, std::string(132, ' '));
  ASSERT_EQ(read_line(5, line), 0);
  EXPECT_EQ(line, std::string(132, 'X'));  // a longer line is cut to the card
  EXPECT_EQ(read_line(5, line), IOS_EOF);
  EXPECT_EQ(read_line(5, line), IOS_EOF);  // and stays at the end
}

TEST_F(UnitsTest, CrlfReadsLikeLfAndLastLineWithoutLineEnd) {
  std::string p = path("dos.inp");
  write_file(p, "A\r\nB C\r\n\r\nlast");
  ASSERT_EQ(open(5, p, fmt(D::Read)), 0);
  std::string line;
  const char* want[] = {"A", "B C", "", "last"};
  for (const char* w : want) {
    ASSERT_EQ(read_line(5, line, 0), 0);
    EXPECT_EQ(line, w);
  }
  EXPECT_EQ(read_line(5, line, 0), IOS_EOF);
}

TEST_F(UnitsTest, EmptyFileGivesEndOfFileAtOnce) {
  std::string p = path("empty.inp");
  write_file(p, "");
  ASSERT_EQ(open(5, p, fmt(D::Old)), 0);
  std::string line = "untouched";
  EXPECT_EQ(read_line(5, line), IOS_EOF);
  EXPECT_EQ(line, "untouched");
}

TEST_F(UnitsTest, RewindRereadsAndWriteAfterRewindTruncates) {
  std::string p = path("work.txt");
  ASSERT_EQ(open(9, p, fmt(D::New)), 0);
  for (const char* s : {"one", "two", "three"}) ASSERT_EQ(write_line(9, s), 0);
  ASSERT_EQ(rewind(9), 0);
  std::string line;
  for (const char* s : {"one", "two", "three"}) {
    ASSERT_EQ(read_line(9, line, 0), 0);
    EXPECT_EQ(line, s);
  }
  EXPECT_EQ(read_line(9, line, 0), IOS_EOF);

  // A write after a rewind makes its record the last one.
  ASSERT_EQ(rewind(9), 0);
  ASSERT_EQ(write_line(9, "new"), 0);
  ASSERT_EQ(rewind(9), 0);
  ASSERT_EQ(read_line(9, line, 0), 0);
  EXPECT_EQ(line, "new");
  EXPECT_EQ(read_line(9, line, 0), IOS_EOF);

  // A write after a partial read cuts off what followed.
  ASSERT_EQ(rewind(9), 0);
  ASSERT_EQ(write_line(9, "a"), 0);
  ASSERT_EQ(write_line(9, "b"), 0);
  ASSERT_EQ(write_line(9, "c"), 0);
  ASSERT_EQ(rewind(9), 0);
  ASSERT_EQ(read_line(9, line, 0), 0);
  ASSERT_EQ(write_line(9, "B"), 0);
  ASSERT_EQ(tw::units::close(9), 0);
  EXPECT_EQ(read_text(p), "a\nB\n");
}

TEST_F(UnitsTest, OldFileWrittenFromTheStartIsReplacedNotOverlaid) {
  std::string p = path("old.txt");
  write_file(p, "a long first line\nsecond\n");
  ASSERT_EQ(open(1, p, fmt(D::Old)), 0);
  ASSERT_EQ(write_line(1, "x"), 0);
  ASSERT_EQ(tw::units::close(1), 0);
  EXPECT_EQ(read_text(p), "x\n");
}

TEST_F(UnitsTest, AppendAddsAfterTheLastRecord) {
  std::string p = path("app.txt");
  write_file(p, "first\n");
  ASSERT_EQ(open(3, p, fmt(D::Append)), 0);
  ASSERT_EQ(write_line(3, "second"), 0);
  ASSERT_EQ(tw::units::close(3), 0);
  EXPECT_EQ(read_text(p), "first\nsecond\n");
}

TEST_F(UnitsTest, UnformattedRoundTripWithFramingOnDisk) {
  std::string p = path("rst.bin");
  ASSERT_EQ(open(1, p, unf(D::New)), 0);
  RecordWriter w;
  w.i4(7).r8(-0.25).text("ABC", 8);
  ASSERT_EQ(write_record(1, w), 0);
  w.clear();
  ASSERT_EQ(write_record(1, w), 0);  // an empty record
  ASSERT_EQ(tw::units::close(1), 0);

  std::string bytes = read_text(p);
  ASSERT_EQ(bytes.size(), 4u + 20u + 4u + 8u);
  const unsigned char len20[4] = {20, 0, 0, 0};
  EXPECT_EQ(bytes.compare(0, 4, reinterpret_cast<const char*>(len20), 4), 0);
  EXPECT_EQ(bytes.compare(24, 4, reinterpret_cast<const char*>(len20), 4), 0);
  EXPECT_EQ(bytes.substr(16, 8), "ABC     ");

  ASSERT_EQ(open(1, p, unf(D::Old)), 0);
  RecordReader r;
  ASSERT_EQ(read_record(1, r), 0);
  EXPECT_EQ(r.i4(), 7);
  EXPECT_EQ(r.r8(), -0.25);
  EXPECT_EQ(r.text(8), "ABC     ");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.remaining(), 0u);
  EXPECT_EQ(r.i4(), 0);  // reading past the record is refused
  EXPECT_FALSE(r.ok());
  ASSERT_EQ(read_record(1, r), 0);
  EXPECT_EQ(r.size(), 0u);
  EXPECT_EQ(read_record(1, r), IOS_EOF);

  // Rewind, read one record, write: the empty record after it is gone.
  ASSERT_EQ(rewind(1), 0);
  ASSERT_EQ(read_record(1, r), 0);
  w.clear();
  w.i4(99);
  ASSERT_EQ(write_record(1, w), 0);
  ASSERT_EQ(rewind(1), 0);
  ASSERT_EQ(read_record(1, r), 0);
  ASSERT_EQ(read_record(1, r), 0);
  EXPECT_EQ(r.i4(), 99);
  EXPECT_EQ(read_record(1, r), IOS_EOF);
}

TEST_F(UnitsTest, DamagedUnformattedFileIsReportedNotReadPast) {
  std::string p = path("bad.bin");
  const unsigned char cut[] = {8, 0, 0, 0, 1, 2, 3};  // marker says 8, only 3 bytes
  write_file(p, std::string(reinterpret_cast<const char*>(cut), sizeof cut));
  ASSERT_EQ(open(2, p, unf(D::Old)), 0);
  RecordReader r;
  EXPECT_EQ(read_record(2, r), IOS_BAD_RECORD_STRUCTURE);

  const unsigned char unequal[] = {1, 0, 0, 0, 9, 2, 0, 0, 0};
  write_file(p, std::string(reinterpret_cast<const char*>(unequal), sizeof unequal));
  ASSERT_EQ(open(2, p, unf(D::Old)), 0);
  EXPECT_EQ(read_record(2, r), IOS_BAD_RECORD_STRUCTURE);
}

// A length marker that claims more than the file holds (here 2 GiB in a file
// of a dozen bytes) is refused at once, before any room is made for it.
TEST_F(UnitsTest, LengthMarkerBeyondTheFileIsAShortRecord) {
  std::string p = path("huge.bin");
  const unsigned char head[] = {0xF0, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4, 5, 6, 7, 8};
  write_file(p, std::string(reinterpret_cast<const char*>(head), sizeof head));
  ASSERT_EQ(open(2, p, unf(D::Old)), 0);
  RecordReader r;
  EXPECT_EQ(read_record(2, r), IOS_BAD_RECORD_STRUCTURE);
  EXPECT_LE(r.buffer().capacity(), std::size_t{64});
}

// However long a line, a read keeps only the width asked for (MAX_LINE
// without one) and says whether text was dropped: blanks, tabs and the
// carriage return of a CRLF line end are no text.
TEST_F(UnitsTest, LongLinesAreReadInBoundedPieces) {
  std::string p = path("long.inp");
  const std::string big(10'000'000, 'x');
  write_file(p, "A" + big + "\n" + "B" + std::string(200, ' ') + "\t\r\n" + "C" + std::string(131, ' ') + "\r\rD\n" +
                    std::string(5000, 'y') + "\n");
  ASSERT_EQ(open(5, p, fmt(D::Read)), 0);
  std::string line;
  bool more = false;
  ASSERT_EQ(read_line(5, line, 132, more), 0);
  EXPECT_EQ(line, "A" + std::string(131, 'x'));
  EXPECT_TRUE(more);
  EXPECT_LE(line.capacity(), std::size_t{1024});
  ASSERT_EQ(read_line(5, line, 132, more), 0);
  EXPECT_EQ(line, "B" + std::string(131, ' '));
  EXPECT_FALSE(more);
  ASSERT_EQ(read_line(5, line, 132, more), 0);
  EXPECT_TRUE(more);  // a carriage return that does not end the line is text
  ASSERT_EQ(read_line(5, line, 0, more), 0);
  EXPECT_EQ(line.size(), MAX_LINE);
  EXPECT_TRUE(more);
  EXPECT_EQ(read_line(5, line, 0, more), IOS_EOF);
}

// A device or a FIFO is written where it is: never truncated, never moved,
// never replaced by a plain file.
TEST_F(UnitsTest, FifoIsWrittenInPlace) {
  std::string p = path("pipe");
  ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
  ASSERT_EQ(open(6, p, fmt(D::New)), 0);
  ASSERT_EQ(write_line(6, "through the pipe"), 0);
  ASSERT_EQ(flush(6), 0);
  struct stat sb {};
  ASSERT_EQ(stat(p.c_str(), &sb), 0);
  EXPECT_TRUE(S_ISFIFO(sb.st_mode));
  EXPECT_EQ(rewind(6), IOS_READ_ERROR);  // a FIFO has no start to go back to
}

// A write that fails (a full disk) is reported once per unit, on standard
// error and on the message log, and counted as an error.
TEST_F(UnitsTest, WriteFailureIsReportedOnceAndCounted) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  tw::reset_all_areas();
  const std::string log = path("log.txt");
  ASSERT_EQ(open(UNITCOM.NLOG, log, fmt(D::New)), 0);
  set_flush_each_record(UNITCOM.NLOG);
  ASSERT_EQ(open(6, "/dev/full", fmt(D::New)), 0);
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3000; ++i) write_line(6, "a line that does not reach the disk");
  EXPECT_NE(flush(6), 0);
  tw::units::close(6);  // fails again or not: nothing more is said
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string text = "**** ERROR: Write failed on file /dev/full (608:NO SPACE LEFT ON DEVICE)\n";
  EXPECT_EQ(err, text);
  EXPECT_EQ(UNITCOM.NERR, 1);
  // The log took its line at once, before it was closed.
  EXPECT_EQ(read_text(log), " " + text);
  tw::reset_all_areas();
}

TEST_F(UnitsTest, ReadsUnformattedFileWrittenByGfortran) {
  ASSERT_EQ(open(1, std::string(TW_TEST_DATA) + "/units/gfortran_seq.bin", unf(D::Read)), 0);
  RecordReader r;
  ASSERT_EQ(read_record(1, r), 0);
  EXPECT_EQ(r.i4(), 42);
  EXPECT_EQ(r.i4(), -7);
  EXPECT_EQ(r.r8(), 1.5);
  EXPECT_EQ(r.text(8), "CARD    ");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.remaining(), 0u);

  ASSERT_EQ(read_record(1, r), 0);
  EXPECT_EQ(r.size(), 0u);

  ASSERT_EQ(read_record(1, r), 0);
  ASSERT_EQ(r.size(), 400u);
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(r.i4(), i);

  ASSERT_EQ(read_record(1, r), 0);
  EXPECT_EQ(r.text(132), "JOB LAUNCH TEST" + std::string(117, ' '));
  EXPECT_EQ(r.r8(), -0.1);
  EXPECT_EQ(r.r8(), -1.0e300);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(read_record(1, r), IOS_EOF);
}

TEST_F(UnitsTest, BackspaceStepsOverOneRecord) {
  std::string p = path("bs.bin");
  ASSERT_EQ(open(4, p, unf(D::New)), 0);
  for (int v : {1, 2, 3}) {
    RecordWriter w;
    w.i4(v);
    ASSERT_EQ(write_record(4, w), 0);
  }
  ASSERT_EQ(backspace(4), 0);
  RecordReader r;
  ASSERT_EQ(read_record(4, r), 0);
  EXPECT_EQ(r.i4(), 3);

  std::string q = path("bs.txt");
  ASSERT_EQ(open(9, q, fmt(D::New)), 0);
  for (const char* s : {"L1", "L2"}) ASSERT_EQ(write_line(9, s), 0);
  ASSERT_EQ(backspace(9), 0);
  std::string line;
  ASSERT_EQ(read_line(9, line, 0), 0);
  EXPECT_EQ(line, "L2");
  ASSERT_EQ(backspace(9), 0);
  ASSERT_EQ(backspace(9), 0);
  ASSERT_EQ(read_line(9, line, 0), 0);
  EXPECT_EQ(line, "L1");
}

TEST_F(UnitsTest, ScratchFileLeavesNothingBehind) {
  std::string tmp = dir.string();
  ASSERT_EQ(setenv("TMPDIR", tmp.c_str(), 1), 0);
  ASSERT_EQ(open(2, "ignored-name", unf(D::Scratch)), 0);
  EXPECT_TRUE(is_open(2));
  EXPECT_EQ(name_of(2), "");
  // The scratch file has no name in the directory even while it is open.
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_FALSE(fs::exists("ignored-name"));
  RecordWriter w;
  w.i4(5);
  ASSERT_EQ(write_record(2, w), 0);
  ASSERT_EQ(rewind(2), 0);
  RecordReader r;
  ASSERT_EQ(read_record(2, r), 0);
  EXPECT_EQ(r.i4(), 5);
  EXPECT_EQ(tw::units::close(2), 0);
  EXPECT_FALSE(is_open(2));
  EXPECT_TRUE(fs::is_empty(dir));
  unsetenv("TMPDIR");
}

TEST_F(UnitsTest, CarriageControlBytes) {
  std::string p = path("run.LOG");
  ASSERT_EQ(open(6, p, OpenMode{D::New, true, true, 0}), 0);
  for (const char* s : {"1PAGE HEADER", " plain", "0after gap", "+ same", "xother", ""}) ASSERT_EQ(write_line(6, s), 0);
  ASSERT_EQ(tw::units::close(6), 0);
  // "+" goes on after the line before it.
  EXPECT_EQ(read_text(p), "\fPAGE HEADER\nplain\n\nafter gap same\nother\n\n");
  // A "+" record that nothing was written before on this unit is a line of its own.
  ASSERT_EQ(open(6, p, OpenMode{D::New, true, true, 0}), 0);
  ASSERT_EQ(write_line(6, "+first"), 0);
  ASSERT_EQ(write_line(6, "+ more"), 0);
  ASSERT_EQ(rewind(6), 0);
  ASSERT_EQ(write_line(6, "+again"), 0);
  ASSERT_EQ(tw::units::close(6), 0);
  EXPECT_EQ(read_text(p), "again\n");
}

TEST_F(UnitsTest, StatusOfWrongUse) {
  std::string line;
  EXPECT_EQ(read_line(42, line), IOS_INVALID_UNIT);
  EXPECT_EQ(write_line(42, "x"), IOS_INVALID_UNIT);
  EXPECT_EQ(rewind(42), IOS_INVALID_UNIT);
  EXPECT_EQ(tw::units::close(42), 0);  // closing a closed unit is no error
  EXPECT_EQ(open(-1, path("x"), fmt(D::New)), IOS_INVALID_UNIT);
  EXPECT_EQ(open(5, path("missing"), fmt(D::Old)), IOS_FILE_NOT_FOUND);
  EXPECT_EQ(open(5, path("missing"), fmt(D::Read)), IOS_FILE_NOT_FOUND);
  EXPECT_EQ(open(5, path("missing"), fmt(D::Append)), IOS_FILE_NOT_FOUND);
  EXPECT_FALSE(is_open(5));
  EXPECT_EQ(open(5, dir.string(), fmt(D::Old)), IOS_OPEN_FAILURE);

  std::string p = path("ro.txt");
  write_file(p, "line\n");
  ASSERT_EQ(open(5, p, fmt(D::Read)), 0);
  EXPECT_EQ(write_line(5, "no"), IOS_READONLY);
  RecordReader r;
  EXPECT_EQ(read_record(5, r), IOS_MIXED_ACCESS);
  EXPECT_EQ(read_text(p), "line\n");

  ASSERT_EQ(open(1, path("u.bin"), unf(D::New)), 0);
  EXPECT_EQ(write_line(1, "x"), IOS_MIXED_ACCESS);
  EXPECT_FALSE(is_formatted(1));
  EXPECT_TRUE(is_formatted(5));
}

TEST_F(UnitsTest, ReopeningAUnitClosesItsFormerFile) {
  std::string a = path("a.txt"), b = path("b.txt");
  ASSERT_EQ(open(7, a, fmt(D::New)), 0);
  ASSERT_EQ(write_line(7, "in a"), 0);
  ASSERT_EQ(open(7, b, fmt(D::New)), 0);
  EXPECT_EQ(name_of(7), b);
  EXPECT_EQ(read_text(a), "in a\n");  // flushed by the implicit close
}

TEST_F(UnitsTest, CloseAllFlushesEveryUnitAndCloseDeleteRemovesTheFile) {
  std::string a = path("a.txt"), b = path("b.txt");
  ASSERT_EQ(open(10, a, fmt(D::New)), 0);
  ASSERT_EQ(open(11, b, fmt(D::New)), 0);
  ASSERT_EQ(write_line(10, "A"), 0);
  ASSERT_EQ(write_line(11, "B"), 0);
  flush_all();
  EXPECT_EQ(read_text(a), "A\n");
  close_all();
  EXPECT_FALSE(is_open(10));
  EXPECT_FALSE(is_open(11));
  EXPECT_EQ(read_text(b), "B\n");
  ASSERT_EQ(open(10, a, fmt(D::Old)), 0);
  EXPECT_EQ(close_delete(10), 0);
  EXPECT_FALSE(fs::exists(a));
}

TEST(UnitsErrno, MapsSystemErrorsToStatusCodes) {
  EXPECT_EQ(status_from_errno(ENOENT, 30), 29);
  EXPECT_EQ(status_from_errno(EACCES, 30), 600);
  EXPECT_EQ(status_from_errno(EEXIST, 30), 601);
  EXPECT_EQ(status_from_errno(ENOSPC, 38), 608);
  EXPECT_EQ(status_from_errno(EIO, 38), 38);
}

}  // namespace

namespace {

// A process that ends with units still open leaves their files complete and
// no scratch file behind.
TEST(UnitsProcessEnd, OpenUnitsAreFlushedAndScratchFilesGone) {
  const tw::test::RunDir dir("units_end");
  const std::string t = dir.string();
  std::string kept = (dir / "kept.txt").string();
  EXPECT_EXIT(
      {
        setenv("TMPDIR", t.c_str(), 1);
        tw::units::open(20, kept, {D::New, true, false, 0});
        tw::units::write_line(20, "still here");
        tw::units::open(21, "", {D::Scratch, false, false, 0});
        tw::units::RecordWriter w;
        w.i4(1);
        tw::units::write_record(21, w);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  const std::vector<std::string> lines = tw::test::read_lines(kept);
  EXPECT_EQ(lines.empty() ? std::string() : lines.front(), "still here");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1u);  // only kept.txt
}

}  // namespace
