// Word-addressed files: open modes, positioned transfers, byte swap, limits
// and error numbers, on real files of a temporary folder.
#include "shell/word_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

using tw::test::read_text;
using tw::test::write_file;

class WordFiles : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"words"};
  std::vector<int> open_fds;

  void TearDown() override {
    int e = 0, st = 0;
    for (int fd : open_fds) tw::CloseWordFile(fd, e, st);
  }

  /// Opens NAME of the run folder by MODE; the descriptor is closed at the end of the test.
  int open(int mode, const std::string& name, int& nwords, int& ierrno) {
    int ifd = 0;
    tw::OpenWordFile(mode, ierrno, ifd, nwords, (dir / name).string() + "    ");
    if (ifd > 0) open_fds.push_back(ifd);
    return ifd;
  }
  int open(int mode, const std::string& name) {
    int nwords = 0, ierrno = 0;
    return open(mode, name, nwords, ierrno);
  }
  void close(int ifd) {
    int e = -1, st = -1;
    tw::CloseWordFile(ifd, e, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(e, 0);
    std::erase(open_fds, ifd);
  }
};

TEST_F(WordFiles, OpenModesAndLengthInWords) {
  struct Case {
    const char* what;
    int mode;
    const char* existing;  // content of the file before the open; nullptr: no file
    int nwords;            // expected NWORDS on success; -1: the open fails
    int ierrno;
  };
  const Case cases[] = {
      {"mode 3 creates an empty file", tw::WORD_ANY, nullptr, 0, 0},
      {"mode 3 opens a file of 10 bytes", tw::WORD_ANY, "0123456789", 2, 0},
      {"mode 1 creates a new file", tw::WORD_NEW, nullptr, 0, 0},
      {"mode 1 refuses an existing file", tw::WORD_NEW, "abcd", -1, EEXIST},
      {"mode 2 opens an existing file", tw::WORD_OLD, "abcdefgh", 2, 0},
      {"mode 2 needs the file", tw::WORD_OLD, nullptr, -1, ENOENT},
      {"mode 5 refuses an existing file", tw::WORD_SCRATCH, "abcd", -1, EEXIST},
      {"mode 6 opens an existing file", tw::WORD_READONLY, "abc", 0, 0},
      {"mode 6 needs the file", tw::WORD_READONLY, nullptr, -1, ENOENT},
      {"mode 4 is no open mode", 4, "abcd", -1, EINVAL},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "f" + std::to_string(++k);
    if (c.existing) write_file(dir / name, c.existing);
    int nwords = -7, ierrno = -7;
    const int ifd = open(c.mode, name, nwords, ierrno);
    EXPECT_EQ(ierrno, c.ierrno);
    if (c.nwords < 0) {
      EXPECT_LT(ifd, 0);
      EXPECT_EQ(nwords, 0);
    } else {
      EXPECT_GT(ifd, 0);
      EXPECT_EQ(nwords, c.nwords);
      EXPECT_EQ(tw::WordSwapFlags(ifd), 0);
    }
    if (c.existing && c.nwords < 0) {
      EXPECT_EQ(read_text(dir / name), c.existing);  // an existing file is left alone
    }
  }
}

TEST_F(WordFiles, NamesAreTrimmedAndRefusedBeyond512Characters) {
  int ifd = 0, nwords = 0, ierrno = -1;
  // 512 characters after trimming is the longest name; one more is refused
  // before the system sees it (the name needs no folder to be refused).
  tw::OpenWordFile(tw::WORD_ANY, ierrno, ifd, nwords, std::string(513, 'n') + "  ");
  EXPECT_EQ(ifd, -1);
  EXPECT_EQ(ierrno, 0);
  // A name of exactly 512 characters: folders of 200 characters until the
  // rest fits one file name.
  std::string folder = dir.string();
  while (512 - folder.size() - 1 > 255) {
    folder += "/" + std::string(200, 'a');
    fs::create_directory(folder);
  }
  const std::string name = folder + "/" + std::string(512 - folder.size() - 1, 'b');
  ASSERT_EQ(name.size(), 512u);
  tw::OpenWordFile(tw::WORD_ANY, ierrno, ifd, nwords, name + std::string(40, ' '));
  EXPECT_EQ(ierrno, 0);
  ASSERT_GT(ifd, 0);
  open_fds.push_back(ifd);
  EXPECT_TRUE(fs::exists(name));  // the trailing blanks were not part of the name
}

TEST_F(WordFiles, ReadsAtWordOffsetsWithAndWithoutTheSwap) {
  std::string bytes;
  for (int b = 0; b < 40; ++b) bytes.push_back(static_cast<char>(b));
  write_file(dir / "data", bytes);
  const int ifd = open(tw::WORD_READONLY, "data");
  ASSERT_GT(ifd, 0);

  // 3 words at word offset 5 are bytes 20 to 31.
  std::array<unsigned char, 12> buf{};
  int ierrno = -1, ndone = 0;
  tw::TransferWords(ifd, 0, 5, 3, buf.data(), ierrno, ndone);
  EXPECT_EQ(ndone, 3);
  EXPECT_EQ(ierrno, 0);
  for (int b = 0; b < 12; ++b) EXPECT_EQ(buf[static_cast<std::size_t>(b)], 20 + b);

  // With the swap flag set each word comes back reversed: 01 02 03 04 reads 04 03 02 01.
  tw::SetWordSwap(ifd, 1);
  EXPECT_EQ(tw::WordSwapFlags(ifd), 1);
  std::array<unsigned char, 4> w{};
  tw::TransferWords(ifd, 2, 0, 1, w.data(), ierrno, ndone);  // any IRW but 1 reads
  ASSERT_EQ(ndone, 1);
  EXPECT_EQ(w[0], 3);
  EXPECT_EQ(w[3], 0);
  write_file(dir / "one", std::string("\x01\x02\x03\x04", 4));
  const int ifd1 = open(tw::WORD_READONLY, "one");
  tw::SetWordSwap(ifd1, 1);
  tw::TransferWords(ifd1, 0, 0, 1, w.data(), ierrno, ndone);
  EXPECT_EQ(std::vector<int>(w.begin(), w.end()), (std::vector<int>{4, 3, 2, 1}));

  // A read that reaches the end: 6 bytes read report 1 word; the swap turns
  // the partial last word as a whole word.
  std::array<unsigned char, 12> tail{};
  tail.fill(0xEE);
  tw::TransferWords(ifd, 0, 8, 3, tail.data(), ierrno, ndone);
  EXPECT_EQ(ndone, 2);  // bytes 32..39
  tw::SetWordSwap(ifd, 0);
  write_file(dir / "six", std::string("\x0a\x0b\x0c\x0d\x0e\x0f", 6));
  const int ifd6 = open(tw::WORD_READONLY, "six");
  tail.fill(0xEE);
  tw::SetWordSwap(ifd6, 1);
  tw::TransferWords(ifd6, 0, 0, 3, tail.data(), ierrno, ndone);
  EXPECT_EQ(ndone, 1);
  EXPECT_EQ(ierrno, 0);
  const std::vector<int> want = {0x0d, 0x0c, 0x0b, 0x0a, 0xEE, 0xEE, 0x0f, 0x0e, 0xEE, 0xEE, 0xEE, 0xEE};
  EXPECT_EQ(std::vector<int>(tail.begin(), tail.end()), want);

  // Reopening clears the flag; a read beyond the end reads nothing.
  close(ifd6);
  const int again = open(tw::WORD_READONLY, "six");
  EXPECT_EQ(tw::WordSwapFlags(again), 0);
  tw::TransferWords(again, 0, 100, 1, w.data(), ierrno, ndone);
  EXPECT_EQ(ndone, 0);
  EXPECT_EQ(ierrno, 0);
}

TEST_F(WordFiles, WritesGoOutUnswappedAndRoundTripFarOffsets) {
  const int ifd = open(tw::WORD_NEW, "big");
  ASSERT_GT(ifd, 0);
  tw::SetWordSwap(ifd, 1);
  int32_t words[2] = {0x01020304, 0x0A0B0C0D};
  int ierrno = -1, ndone = 0;
  tw::TransferWords(ifd, 1, 0, 2, words, ierrno, ndone);
  EXPECT_EQ(ndone, 2);
  EXPECT_EQ(words[0], 0x01020304);  // the caller's buffer is left as it was
  tw::SetWordSwap(ifd, 0);
  int32_t back[2] = {};
  tw::TransferWords(ifd, 0, 0, 2, back, ierrno, ndone);
  EXPECT_EQ(back[0], 0x01020304);
  EXPECT_EQ(back[1], 0x0A0B0C0D);

  // Word offset 600,000,000 is byte 2,400,000,000, beyond 32 bits: a sparse file.
  const int32_t far = 600000000;
  int32_t v = 0x5A5AA5A5;
  tw::TransferWords(ifd, 1, far, 1, &v, ierrno, ndone);
  ASSERT_EQ(ndone, 1) << "errno " << ierrno;
  int32_t got = 0;
  tw::TransferWords(ifd, 0, far, 1, &got, ierrno, ndone);
  EXPECT_EQ(ndone, 1);
  EXPECT_EQ(got, v);
  struct stat sb {};
  ASSERT_EQ(::stat((dir / "big").c_str(), &sb), 0);
  EXPECT_EQ(sb.st_size, 2400000004LL);
  int nwords = 0;
  const int reopened = open(tw::WORD_OLD, "big", nwords, ierrno);
  ASSERT_GT(reopened, 0);
  EXPECT_EQ(nwords, far + 1);
  // The commit of a file reports success.
  int st = -1;
  tw::CommitWordFile(ifd, ierrno, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(ierrno, 0);
}

TEST_F(WordFiles, ScratchFileIsGoneAfterItsClose) {
  int nwords = -1, ierrno = -1;
  const int ifd = open(tw::WORD_SCRATCH, "tmp", nwords, ierrno);
  ASSERT_GT(ifd, 0);
  EXPECT_EQ(nwords, 0);
  // The file has left its folder already; its words live with the descriptor.
  EXPECT_FALSE(dir.exists("tmp"));
  int32_t w[3] = {7, 8, 9}, r[3] = {};
  int ndone = 0;
  tw::TransferWords(ifd, 1, 0, 3, w, ierrno, ndone);
  tw::TransferWords(ifd, 0, 1, 2, r, ierrno, ndone);
  EXPECT_EQ(ndone, 2);
  EXPECT_EQ(r[0], 8);
  close(ifd);
  EXPECT_FALSE(dir.exists("tmp"));
  EXPECT_GT(open(tw::WORD_SCRATCH, "tmp"), 0);  // the name is free again
}

TEST_F(WordFiles, FailuresGiveTheErrorNumberAndNoStaleError) {
  int ierrno = 0, ndone = 0, st = 0, nwords = 0;
  int32_t w = 1;
  int ifd = 0;
  tw::OpenWordFile(tw::WORD_OLD, ierrno, ifd, nwords, "/dev/full");
  if (ifd > 0) {
    open_fds.push_back(ifd);
    tw::TransferWords(ifd, 1, 0, 1, &w, ierrno, ndone);
    EXPECT_EQ(ndone, -1);
    EXPECT_EQ(ierrno, ENOSPC);
    // The next call that succeeds reports no error.
    tw::TransferWords(ifd, 0, 0, 1, &w, ierrno, ndone);
    EXPECT_EQ(ndone, 1);
    EXPECT_EQ(ierrno, 0);
  } else {
    ADD_FAILURE() << "/dev/full cannot be opened: errno " << ierrno;
  }

  // A read-only file refuses a write; a closed descriptor refuses everything.
  write_file(dir / "ro", "abcd");
  const int ro = open(tw::WORD_READONLY, "ro");
  tw::TransferWords(ro, 1, 0, 1, &w, ierrno, ndone);
  EXPECT_EQ(ndone, -1);
  EXPECT_EQ(ierrno, EBADF);
  close(ro);
  tw::TransferWords(ro, 0, 0, 1, &w, ierrno, ndone);
  EXPECT_EQ(ndone, -1);
  EXPECT_EQ(ierrno, EBADF);
  tw::CommitWordFile(ro, ierrno, st);
  EXPECT_LT(st, 0);
  EXPECT_EQ(ierrno, EBADF);
  tw::CloseWordFile(ro, ierrno, st);
  EXPECT_LT(st, 0);
  EXPECT_EQ(ierrno, EBADF);

  // Negative offsets and counts are refused, not passed on as huge sizes.
  const int ok = open(tw::WORD_ANY, "ok");
  tw::TransferWords(ok, 0, -1, 1, &w, ierrno, ndone);
  EXPECT_EQ(ndone, -1);
  EXPECT_EQ(ierrno, EINVAL);
  tw::TransferWords(ok, 0, 0, -4, &w, ierrno, ndone);
  EXPECT_EQ(ndone, -1);
  EXPECT_EQ(ierrno, EINVAL);
}

TEST(WordSwapFlags, DescriptorsAbove99HaveFlagsToo) {
  for (int fd : {0, 99, 100, 5000}) {
    tw::SetWordSwap(fd, 1);
    EXPECT_EQ(tw::WordSwapFlags(fd), 1) << fd;
    tw::SetWordSwap(fd, 0);
    EXPECT_EQ(tw::WordSwapFlags(fd), 0) << fd;
  }
  tw::SetWordSwap(-3, 1);
  EXPECT_EQ(tw::WordSwapFlags(-3), 0);
}

}  // namespace
