// File opening by status word, ".bak" copies, file names and status texts.
#include "framework/file_open.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "common/area.h"
#include "framework/units.h"
#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

using tw::test::read_text;
using tw::test::write_file;

class FileOpenTest : public ::testing::Test {
 protected:
  // Removed after TearDown has closed the units and made it writable again.
  tw::test::RunDir dir{"opn"};
  std::string dirs = dir.string() + "/";  // the directory with its trailing "/", as DIR
  void TearDown() override {
    tw::units::close_all();
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, ec);
  }
};

TEST_F(FileOpenTest, NewKeepsThePreviousFileAsBak) {
  write_file(dir / "job.LOG", "first version\n");
  int ios = -99;
  OPNFIL(6, dirs, "job", ".LOG", "NEW", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  EXPECT_EQ(read_text(dir / "job.LOG.bak"), "first version\n");
  EXPECT_EQ(read_text(dir / "job.LOG"), "");
  ASSERT_EQ(tw::units::write_line(6, "second version"), 0);
  CLSFIL(6, ios);
  EXPECT_EQ(ios, 0);

  // A second NEW open replaces the older ".bak".
  OPNFIL(6, dirs, "job", ".LOG", "NEW  ", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  EXPECT_EQ(read_text(dir / "job.LOG.bak"), "second version\n");
}

TEST_F(FileOpenTest, NewFailsWhenTheBackupCannotBeMade) {
  // The ".bak" name is taken by a non-empty directory, so the move fails;
  // the existing file must survive untouched and nothing is opened.
  write_file(dir / "run.res", "precious");
  fs::create_directory(dir / "run.res.bak");
  write_file(dir / "run.res.bak" / "x", "x");
  int ios = 0;
  OPNFIL(1, dirs, "run", ".res", "NEW", "UNFORMATTED", ios);
  EXPECT_NE(ios, 0);
  EXPECT_FALSE(tw::units::is_open(1));
  EXPECT_EQ(read_text(dir / "run.res"), "precious");

  OPNPRT(6, dirs, "run", ".res", "NEW", ios);
  EXPECT_NE(ios, 0);
  EXPECT_FALSE(tw::units::is_open(6));
  EXPECT_EQ(read_text(dir / "run.res"), "precious");
}

// Once the card input is known, no open that may write names it, by
// whatever path (another spelling, a symbolic or a hard link): the open is
// refused with its message on standard error and nothing is moved or cut.
// Reading it stays possible.
TEST_F(FileOpenTest, TheCardInputIsNeverOpenedForWriting) {
  tw::reset_all_areas();
  const std::string input = (dir / "job.inp").string();
  write_file(input, "JOB,LAUNCH,METRIC\n");
  fs::create_directory(dir / "sub");
  fs::create_symlink(input, dir / "link.inp");
  fs::create_hard_link(input, dir / "hard.inp");
  tw::protect_input_file(input);
  struct Case {
    std::string name, status;
  };
  const Case cases[] = {{dirs + "job.inp", "NEW"},         {dirs + "sub/../job.inp", "PRINT"},
                        {dirs + "./job.inp", "UNKNOWN"},   {dirs + "link.inp", "NEW"},
                        {dirs + "hard.inp", "NEW"}};
  for (const Case& c : cases) {
    int ios = 0;
    testing::internal::CaptureStderr();
    OPNFIL(6, "", c.name, "", c.status, "FORMATTED", ios);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ios, tw::IOS_SAME_AS_INPUT) << c.name;
    EXPECT_FALSE(tw::units::is_open(6)) << c.name;
    EXPECT_EQ(err, "**** ERROR: " + c.name + " is the input file; it is not opened for output. ****\n");
  }
  bool in_place = true;
  testing::internal::CaptureStderr();
  EXPECT_EQ(tw::prepare_new_file(input, in_place), tw::IOS_SAME_AS_INPUT);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(read_text(input), "JOB,LAUNCH,METRIC\n");
  EXPECT_FALSE(fs::exists(dir / "job.inp.bak"));
  EXPECT_TRUE(fs::is_symlink(dir / "link.inp"));
  int ios = -1;
  OPNFIL(6, "", input, "", "OLD", "FORMATTED", ios);
  EXPECT_EQ(ios, 0);
  OPNFIL(7, dirs, "other", ".LOG", "NEW", "FORMATTED", ios);
  EXPECT_EQ(ios, 0);
  tw::reset_all_areas();
}

// Only a regular file is moved to ".bak": a FIFO (as a device) is opened in place.
TEST_F(FileOpenTest, NonRegularFilesAreOpenedInPlace) {
  const fs::path fifo = dir / "out.pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int ios = -1;
  OPNFIL(6, dirs, "out", ".pipe", "NEW", "FORMATTED", ios);
  EXPECT_EQ(ios, 0);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_FALSE(fs::exists(dir / "out.pipe.bak"));
  bool in_place = false;
  EXPECT_EQ(tw::prepare_new_file(fifo.string(), in_place), 0);
  EXPECT_TRUE(in_place);
  EXPECT_FALSE(fs::exists(dir / "out.pipe.bak"));
}

TEST_F(FileOpenTest, UnknownStatusOrFormOpensNothingAndReportsIt) {
  for (const char* st : {"OLDX", "new", " OLD", "", "REPLACE"}) {
    int ios = 0;  // a left-over success must not survive
    OPNFIL(9, dirs, "x", ".txt", st, "FORMATTED", ios);
    EXPECT_EQ(ios, tw::IOS_BAD_KEYWORD) << "status \"" << st << "\"";
    EXPECT_FALSE(tw::units::is_open(9));
  }
  int ios = 0;
  OPNFIL(9, dirs, "x", ".txt", "UNKNOWN", "BINARY", ios);
  EXPECT_EQ(ios, tw::IOS_BAD_KEYWORD);
  OPNFIL(9, dirs, "x", ".txt", "UNKNOWN", "FORMATTED=abc", ios);
  EXPECT_EQ(ios, tw::IOS_BAD_KEYWORD);
  EXPECT_FALSE(fs::exists(dir / "x.txt"));
}

TEST_F(FileOpenTest, StatusWordsMapToOpenModes) {
  int ios = -1;
  // OLD and READ need the file; a missing one is "FILE NOT FOUND".
  OPNFIL(5, dirs, "missing", ".inp", "OLD", "FORMATTED", ios);
  EXPECT_EQ(ios, 29);
  OPNFIL(5, dirs, "missing", ".inp", "READ", "FORMATTED", ios);
  EXPECT_EQ(ios, 29);
  OPNFIL(5, dirs, "missing", ".inp", "APPEND", "FORMATTED", ios);
  EXPECT_EQ(ios, 29);

  write_file(dir / "job.inp", "JOB\n");
  OPNFIL(5, dirs, "job", ".inp", "READ", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  EXPECT_EQ(tw::units::write_line(5, "x"), tw::units::IOS_READONLY);
  std::string line;
  ASSERT_EQ(tw::units::read_line(5, line), 0);
  EXPECT_EQ(line.substr(0, 4), "JOB ");

  OPNFIL(3, dirs, "job", ".inp", "APPEND", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  ASSERT_EQ(tw::units::write_line(3, "END"), 0);
  CLSFIL(3, ios);
  EXPECT_EQ(read_text(dir / "job.inp"), "JOB\nEND\n");

  // UNKNOWN creates a missing file and keeps an existing one.
  OPNFIL(4, dirs, "u", ".dat", "UNKNOWN", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  EXPECT_TRUE(fs::exists(dir / "u.dat"));
  OPNFIL(4, dirs, "job", ".inp", "UNKNOWN", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  ASSERT_EQ(tw::units::read_line(4, line, 0), 0);
  EXPECT_EQ(line, "JOB");
  EXPECT_FALSE(fs::exists(dir / "job.inp.bak"));
}

TEST_F(FileOpenTest, FormWithRecordLengthAndIeeeUnformatted) {
  int ios = -1;
  OPNFIL(7, dirs, "f", ".txt", "NEW", "FORMATTED=132", ios);
  ASSERT_EQ(ios, 0);
  EXPECT_TRUE(tw::units::is_formatted(7));
  OPNFIL(8, dirs, "u", ".bin", "NEW", "IEEE-UNFORMATTED", ios);
  ASSERT_EQ(ios, 0);
  EXPECT_FALSE(tw::units::is_formatted(8));
  OPNFIL(11, dirs, "l", ".bin", "NEW", "unformatted", ios);
  ASSERT_EQ(ios, 0);
  EXPECT_FALSE(tw::units::is_formatted(11));
  OPNFIL(10, dirs, "b", ".txt", "NEW", "", ios);  // blank FORM: formatted
  ASSERT_EQ(ios, 0);
  EXPECT_TRUE(tw::units::is_formatted(10));
}

TEST_F(FileOpenTest, ScratchIgnoresTheNames) {
  int ios = -1;
  OPNFIL(2, dirs, "named", ".scr", "SCRATCH", "UNFORMATTED", ios);
  ASSERT_EQ(ios, 0);
  EXPECT_FALSE(fs::exists(dir / "named.scr"));
  EXPECT_EQ(tw::units::name_of(2), "");
  CLSFIL(2, ios);
  EXPECT_EQ(ios, 0);
}

TEST_F(FileOpenTest, PrintFileCarriesCarriageControl) {
  int ios = -1;
  OPNPRT(6, dirs, "run", ".LOG", "NEW", ios);
  ASSERT_EQ(ios, 0);
  ASSERT_EQ(tw::units::write_line(6, "1HEADER"), 0);
  ASSERT_EQ(tw::units::write_line(6, " line"), 0);
  CLSFIL(6, ios);
  EXPECT_EQ(read_text(dir / "run.LOG"), "\fHEADER\nline\n");

  // OPNPRT with another status is a plain formatted open.
  OPNPRT(6, dirs, "run", ".LOG", "APPEND", ios);
  ASSERT_EQ(ios, 0);
  ASSERT_EQ(tw::units::write_line(6, "1kept"), 0);
  CLSFIL(6, ios);
  EXPECT_EQ(read_text(dir / "run.LOG"), "\fHEADER\nline\n1kept\n");
}

TEST_F(FileOpenTest, OpnstsTakesStatusInTenCharacters) {
  int ios = -1;
  OPNSTS(9, dirs, "s", ".txt", "UNKNOWN                 ", "FORMATTED", ios);
  EXPECT_EQ(ios, 0);
  OPNSTS(9, dirs, "s", ".txt", "UNKNOWN   X", "FORMATTED", ios);  // X beyond column 10
  EXPECT_EQ(ios, 0);
  OPNSTS(9, dirs, "s", ".txt", "UNKNOWNXYZ", "FORMATTED", ios);
  EXPECT_EQ(ios, tw::IOS_BAD_KEYWORD);
}

TEST(Mkfnam, JoinsTrimmedPartsAndCuts) {
  struct Case {
    const char* dir;
    const char* name;
    const char* ext;
    std::size_t len;
    std::string want;
  } cases[] = {
      {"", "tidewright", ".res", 20, "tidewright.res      "},
      {"     ", "tidewright  ", ".res  ", 14, "tidewright.res"},
      {"/tmp/", "job", ".inp", 12, "/tmp/job.inp"},
      {"/tmp/", "job", ".inp", 8, "/tmp/job"},
      {"dir/", "", ".x", 6, "dir/.x"},
  };
  for (const Case& c : cases) {
    std::string f(c.len, '#');
    MKFNAM(c.dir, c.name, c.ext, f);
    EXPECT_EQ(f, c.want) << c.dir << "|" << c.name << "|" << c.ext;
    EXPECT_EQ(f.size(), c.len);
  }
  std::string f(8, '#');
  MKFNAM("", std::string_view("ab\0\0", 4), ".c", f);
  EXPECT_EQ(f, "ab.c    ");
}

TEST(Iostxt, TableTextsAndOtherCodes) {
  std::string t(72, '#');
  IOSTXT(29, t);
  EXPECT_EQ(t, "    29:FILE NOT FOUND" + std::string(51, ' '));
  IOSTXT(616, t);
  EXPECT_EQ(t.substr(0, 30), "   616:INVALID NUMBER IN INPUT");
  IOSTXT(48, t);
  EXPECT_EQ(t.substr(0, 7), "    48:");
  IOSTXT(58, t);
  EXPECT_EQ(t, "OPERATING SYSTEM MESSAGE NO.: " + std::string("    58") + std::string(36, ' '));
  IOSTXT(-1, t);
  EXPECT_EQ(t.substr(0, 36), "OPERATING SYSTEM MESSAGE NO.:     -1");

  std::string shorter(35, '#');  // too short for the code
  IOSTXT(58, shorter);
  EXPECT_EQ(shorter, "OPERATING SYSTEM MESSAGE NO.:      ");
  std::string cut(10, '#');
  IOSTXT(45, cut);
  EXPECT_EQ(cut, "    45:KEY");

  // Every table code gives its own text; the neighbours outside do not.
  int codes = 0;
  for (int ios = 0; ios <= 700; ++ios) {
    IOSTXT(ios, t);
    if (t.compare(0, 29, "OPERATING SYSTEM MESSAGE NO.:") != 0) {
      ++codes;
      char want[8];
      std::snprintf(want, sizeof want, "%6d:", ios);
      EXPECT_EQ(t.substr(0, 7), want);
    }
  }
  EXPECT_EQ(codes, 56);
  for (int gap : {20, 58, 65, 69, 599, 604, 606, 609, 617}) {
    IOSTXT(gap, t);
    EXPECT_EQ(t.substr(0, 29), "OPERATING SYSTEM MESSAGE NO.:") << gap;
  }
}

TEST_F(FileOpenTest, RenfilStatuses) {
  int st = 9;
  write_file(dir / "a", "A");
  write_file(dir / "b", "B");
  RENFIL((dir / "a").string() + "   ", (dir / "b").string(), st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(read_text(dir / "b"), "A");  // an existing TO is replaced
  EXPECT_FALSE(fs::exists(dir / "a"));

  RENFIL((dir / "a").string(), (dir / "c").string(), st);
  EXPECT_EQ(st, 1);

  RENFIL(std::string(256, 'x'), "y", st);
  EXPECT_EQ(st, -2);

  // FROM whose existence cannot be tested (a symbolic-link loop): nothing is
  // renamed, and that is not reported as success.
  fs::create_symlink(dir / "loop2", dir / "loop1");
  fs::create_symlink(dir / "loop1", dir / "loop2");
  RENFIL((dir / "loop1" / "f").string(), (dir / "d").string(), st);
  EXPECT_EQ(st, -1);
}

TEST(Tmpnam, PrefixFromTmpdirUserAndProcessId) {
  std::string name(80, '#');
  TMPNAM(name);
  EXPECT_EQ(name.size(), 80u);
  std::string t(name.substr(0, name.find_last_not_of(' ') + 1));
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(getpid() % 10000));
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ(t.substr(t.size() - 4), digits);
  const char* tmpdir = std::getenv("TMPDIR");
  if (tmpdir && *tmpdir) {
    std::string d = std::string(tmpdir) + "/";
    EXPECT_EQ(t.substr(0, d.size()), d);
  }
  EXPECT_EQ(t.find('\\'), std::string::npos);
  // Built once: a later change of the environment does not change it.
  setenv("TMPDIR", "/elsewhere", 1);
  std::string again(80, '#');
  TMPNAM(again);
  EXPECT_EQ(again, name);
  // A new run (the areas reset) builds it again.
  tw::reset_all_areas();
  TMPNAM(again);
  EXPECT_EQ(again.substr(0, 11), "/elsewhere/");
  tw::reset_all_areas();
  if (tmpdir) setenv("TMPDIR", tmpdir, 1);
  else unsetenv("TMPDIR");
}

TEST(Tmpnam, TextFromItsParts) {
  struct C { const char* tmpdir; const char* user; int32_t pid; const char* out; };
  const C cases[] = {
      {"/tmp", "anna", 123456, "/tmp/anna3456"},
      {"/tmp/", "anna", 7, "/tmp//anna0007"},  // the separator follows TMPDIR as given
      {"   ", "anna", 42, "anna0042"},
      {"", "   ", 98765, "TMP8765"},
      {"/t", "abcdefghijklmnopqrstuvwxyz", 1, "/t/abcdefghijklmnopqrst0001"},  // user in 20 characters
  };
  for (const auto& c : cases)
    EXPECT_EQ(tw::detail::temporary_name(c.tmpdir, c.user, c.pid), c.out) << c.tmpdir << " " << c.user;
}

}  // namespace
