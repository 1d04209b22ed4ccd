// Throughput of the word-file transfers against a plain pwrite/pread loop:
// 256 MiB moved in 1 MiB transfers, written and read back, in TMPDIR (or /tmp).
// Run by hand (tools/bench_words/run.sh); prints MiB/s for both.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/word_files.h"

namespace {

// Counted in 4-byte words: 262144 * 4 = 1048576 bytes.
constexpr int kWords = 1 << 18;  // 1 MiB per transfer
constexpr int kTransfers = 256;

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  const std::string folder = tmp && *tmp ? tmp : "/tmp";
  std::vector<int32_t> buf(kWords, 0x01020304);
  // One transfer is 1 MiB, so the count is also the MiB moved one way; the printed rates double it
  // for write plus read.
  const double mib = kTransfers;

  for (int round = 0; round < 2; ++round) {
    const std::string plain_name = folder + "/bench_plain.dat";
    const std::string words_name = folder + "/bench_words.dat";
    int fd = ::open(plain_name.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
    auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < kTransfers; ++k)
      if (::pwrite(fd, buf.data(), 4u * kWords, static_cast<off_t>(k) * kWords * 4) < 0) return 1;
    for (int k = 0; k < kTransfers; ++k)
      if (::pread(fd, buf.data(), 4u * kWords, static_cast<off_t>(k) * kWords * 4) < 0) return 1;
    // Read before the close and unlink, so neither is in the time; the word files are timed the
    // same way.
    const double plain = seconds_since(t0);
    ::close(fd);
    ::unlink(plain_name.c_str());

    int ifd = 0, nwords = 0, ierrno = 0, ndone = 0, st = 0;
    ::unlink(words_name.c_str());
    tw::OpenWordFile(tw::WORD_NEW, ierrno, ifd, nwords, words_name);
    if (ifd <= 0) return 1;
    t0 = std::chrono::steady_clock::now();
    // Offsets here are in words, where pwrite above takes bytes; the last, 255 * 262144 =
    // 66846720, fits an int. The second argument is 1 for the write pass and 0 for the read pass.
    for (int k = 0; k < kTransfers; ++k) tw::TransferWords(ifd, 1, k * kWords, kWords, buf.data(), ierrno, ndone);
    for (int k = 0; k < kTransfers; ++k) tw::TransferWords(ifd, 0, k * kWords, kWords, buf.data(), ierrno, ndone);
    const double words = seconds_since(t0);
    tw::CloseWordFile(ifd, ierrno, st);
    ::unlink(words_name.c_str());

    // The percentage compares times, not rates: 0.10 s plain against 0.11 s for word files prints
    // -10.0 %, so a minus means the word files were slower.
    std::printf("round %d: plain loop %8.1f MiB/s, word files %8.1f MiB/s (%+.1f %%)\n", round + 1,
                2 * mib / plain, 2 * mib / words, 100.0 * (plain - words) / plain);
  }
  return 0;
}
