// A buffer pool over scratch MD-files (and optionally the CD storage), with
// helpers that name a file by its number.
#pragma once

#include <vector>

#include "dhs/bufcom.h"
#include "dhs/cdscom.h"
#include "dhs/dhpcom.h"
#include "dhs/pool.h"
#include "dhs_fixture.h"
#include "shell/word_files.h"

namespace dhstest {

class PoolTest : public DhsTest {
 protected:
  /// Opens NMDF buffered MD-files (sector code 1, units 13, 14, ...) with
  /// block size NWR in a buffer area of LENGT words, the CD storage with NCDA
  /// arrays (units 31 and 32) when NCDA is above 0, and the pool; the opening
  /// lines are dropped.
  void open(int32_t nmdf, int32_t nwr, int32_t lengt, int32_t ncda = 0) {
    DHSCOM.LENGT = lengt;
    const std::size_t n = static_cast<std::size_t>(nmdf);
    std::vector<int32_t> mnws(n, 1), mmdfu(n), mxlen(n);
    for (std::size_t i = 0; i < n; ++i) mmdfu[i] = 13 + static_cast<int32_t>(i);
    MDOP00(nmdf, nwr, mnws, mmdfu, mxlen);
    if (ncda > 0) {
      const int32_t units[2] = {31, 32};
      CDOP00(ncda, nwr, units);
    }
    BUOP01();
    ASSERT_EQ(DHSCOM.IERR, 0) << tw::test::read_text(dir / "print.txt");
    printed();
  }

  /// Chain head of MD-file FILE.
  static int32_t head(int32_t file) { return 19 * file; }

  /// IBWT02 of WORDS at the 1-based address IP of MD-file FILE.
  int write(int32_t file, int32_t ip, std::vector<int32_t> words) {
    return IBWT02(head(file), static_cast<int32_t>(words.size()), words.data(), ip);
  }

  /// IBRD02 of NW words at the 1-based address IP of MD-file FILE.
  std::vector<int32_t> read(int32_t file, int32_t ip, int32_t nw, int* result = nullptr) {
    std::vector<int32_t> words(static_cast<std::size_t>(nw), -99);
    const int r = IBRD02(head(file), nw, words.data(), ip);
    if (result) *result = r;
    return words;
  }

  /// The first NW words of MD-file FILE as they stand on disk.
  static std::vector<int32_t> on_disk(int32_t file, int32_t nw) {
    std::vector<int32_t> words(static_cast<std::size_t>(nw), -99);
    int ierrno = 0;
    int ndone = 0;
    tw::TransferWords(tw::dhs::entry_word(head(file) - 18, tw::dhs::E_FD), 0, 0, nw, words.data(), ierrno, ndone);
    words.resize(static_cast<std::size_t>(std::max(ndone, 0)));
    return words;
  }

  /// The buffer holding the block of the 0-based address A in chain X (a
  /// walk that changes nothing), 0 when none.
  static int32_t buffer_in(int64_t x, int32_t a) {
    const int32_t lad = a - a % BUFCOM.NWRP;
    for (int64_t m = tw::dhs::fwd_link(x); m != x; m = tw::dhs::fwd_link(m))
      if (tw::dhs::is_buffer(m) && tw::dhs::lad_word(m) == lad) return static_cast<int32_t>(m);
    return 0;
  }
  static int32_t buffer_of(int32_t file, int32_t a) { return buffer_in(head(file), a); }

  /// The I-th buffer of the buffer area.
  static int32_t buffer(int32_t i) { return BUFCOM.NB0 + i * BUFCOM.LNGTBF; }

  static int32_t word(int64_t i) { return tw::dhs::buffer_word(i); }
};

/// N counting words from FROM.
inline std::vector<int32_t> counting(int32_t n, int32_t from = 1) {
  std::vector<int32_t> v(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = from + i;
  return v;
}

}  // namespace dhstest
