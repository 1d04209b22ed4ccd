// MD-files of chosen sector codes over the buffer pool, with the CD storage
// and, optionally, the allocation accounts in CD-array 10, as the opening of
// the data handling system lays them out.
#pragma once

#include <vector>

#include "dhs/cdscom.h"
#include "dhs/dhwcom.h"
#include "pool_fixture.h"

namespace dhstest {

using Lines = std::vector<std::string>;

/// One MD-file to open: its sector code (1 the block size, above 1 a
/// buffered sector, below 0 a direct sector) and its unit (above 0 an
/// allocation file, below 0 a file without allocation, 0 a reserved IO packet).
struct MdFile {
  int32_t code = 1;
  int32_t unit = 13;
};

class MdTest : public PoolTest {
 protected:
  /// Opens FILES with block size NWR in a buffer area of LENGT words, the CD
  /// storage with NCDA arrays and the pool, then the allocation accounts
  /// (ALOP03) when ACCOUNTS; the opening lines are dropped.
  void open_md(const std::vector<MdFile>& files, int32_t nwr = 1024, int32_t lengt = 60000, int32_t ncda = 20,
               bool accounts = true) {
    DHSCOM.LENGT = lengt;
    mnws_.clear();
    mmdfu_.clear();
    for (const MdFile& f : files) {
      mnws_.push_back(f.code);
      mmdfu_.push_back(f.unit);
    }
    mxlen_.assign(files.size(), 0);
    MDOP00(static_cast<int32_t>(files.size()), nwr, mnws_, mmdfu_, mxlen_);
    if (ncda > 0) {
      const int32_t units[2] = {31, 32};
      CDOP00(ncda, nwr, units);
    }
    BUOP01();
    if (accounts) ALOP03(nwr, mmdfu_, mxlen_);
    ASSERT_EQ(DHSCOM.IERR, 0) << tw::test::read_text(dir / "print.txt");
    printed();
  }

  /// File index of MD-file FILE.
  static int32_t indu(int32_t file) { return 1 + 19 * (file - 1); }
  /// Word OFFSET of MD-file FILE's entry.
  static int32_t& md_entry(int32_t file, int offset) { return tw::dhs::entry_word(indu(file), offset); }
  /// MRC, the highest word written on MD-file FILE.
  static int32_t mrc(int32_t file) { return md_entry(file, tw::dhs::E_HEAD); }

  /// Word WORD of MD-file FILE's allocation account.
  static int32_t account(int32_t file, int word) { return ICDR00(10, 10 * file + word); }
  static void set_account(int32_t file, int word, int32_t v) {
    int32_t ip = 10 * file + word;
    NCDW01(10, ip, 1, &v);
  }

  /// NW words read with MARS02 from word IP of FILE (-99 where nothing was read).
  std::vector<int32_t> words_at(int32_t file, int32_t ip, int32_t nw) {
    std::vector<int32_t> w(static_cast<std::size_t>(nw), -99);
    MARS02(file, ip, nw, w.data());
    return w;
  }

  /// A free area [start, end) of an account.
  struct Area {
    int32_t start = 0, end = 0;
    bool operator==(const Area&) const = default;
  };
  /// FILE's free areas as CD-array 10 holds them: the current one, then the
  /// pairs of its list block by block, empty pairs included.
  struct FreeList {
    Area current;
    std::vector<std::vector<Area>> blocks;  ///< the counted pairs of each block
    std::vector<int32_t> positions;         ///< where each block lies
  };
  static FreeList free_list(int32_t file) {
    FreeList l;
    l.current = {account(file, 3), account(file, 4)};
    for (int32_t b = account(file, 8); b > 0 && l.blocks.size() < 10000; b = ICDR00(10, b)) {
      l.positions.push_back(b);
      std::vector<Area> pairs;
      const int32_t c = ICDR00(10, b + 1);
      for (int32_t k = 1; k <= c; ++k) pairs.push_back({ICDR00(10, b + 2 * k), ICDR00(10, b + 2 * k + 1)});
      l.blocks.push_back(pairs);
    }
    return l;
  }

  std::vector<int32_t> mnws_, mmdfu_, mxlen_;
};

}  // namespace dhstest
