// Random reads and writes through a small pool, checked word for word
// against an in-memory model of two MD-files and a CD-array.
#include <cstring>
#include <random>

#include "pool_fixture.h"

namespace dhstest {
namespace {

struct Variant {
  const char* name;
  int32_t lengt;   ///< buffer area: 3, 4 or 5 buffers of 16 words
  bool lasy;       ///< write-behind
  bool lzero;      ///< zero-fill of gaps
  int32_t lenext;  ///< extended area in words (0: none)
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class PoolModel : public PoolTest, public ::testing::WithParamInterface<Variant> {};

/// Words the MD-file requests may reach; the "SCRATCH" record holds words 1-9.
constexpr int32_t FILE_WORDS = 480;
constexpr int32_t FIRST_DATA = 10;
/// Positions the CD-array requests may reach.
constexpr int32_t CD_WORDS = 260;

TEST_P(PoolModel, RandomTransfersAgreeWithTheModel) {
  const Variant v = GetParam();
  DHPCOM.LENEXT = v.lenext;
  open(2, 16, v.lengt, 1);
  DHPCOM.DIRTRA = 64;
  DHPCOM.LASY = v.lasy;
  DHPCOM.LZERO = v.lzero;
  ASSERT_GE(DHSCOM.NBUF, 3);
  ASSERT_LE(BUFCOM.NBMAIN, 5);

  std::mt19937 rng(20141216);
  auto pick = [&rng](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
  std::vector<std::vector<int32_t>> model(3, std::vector<int32_t>(FILE_WORDS, 0));  // 0-based words
  int32_t mark[3] = {0, 0, 0};
  std::vector<int32_t> cd(CD_WORDS + 1, 0);  // 1-based positions
  int32_t cd_mark = 0;

  int32_t scra = 0, tch = 0;
  std::memcpy(&scra, "SCRA", 4);
  std::memcpy(&tch, "TCH ", 4);
  const std::vector<int32_t> header = {2051, scra, tch, 6, 0, 1001, 1, 0, 0};
  for (int32_t f = 1; f <= 2; ++f) {
    ASSERT_EQ(write(f, 1, header), 9);
    std::copy(header.begin(), header.end(), model[static_cast<std::size_t>(f)].begin());
    mark[f] = 9;
  }

  int refusals = 0;
  for (int op = 0; op < 3000; ++op) {
    SCOPED_TRACE(op);
    const int kind = pick(0, 9);
    const int32_t f = pick(1, 2);
    std::vector<int32_t>& words = model[static_cast<std::size_t>(f)];
    if (kind <= 3) {
      // A write; one start in four on a block boundary, so that long requests go straight to the file.
      int32_t ip = pick(FIRST_DATA, FILE_WORDS - 116);
      if (pick(0, 3) == 0) ip = ((ip - 1) / 16 + 1) * 16 + 1;
      const int32_t nw = pick(1, 100);
      std::vector<int32_t> data(static_cast<std::size_t>(nw));
      for (int32_t& w : data) w = pick(1, 1 << 30);
      ASSERT_EQ(write(f, ip, data), nw);
      std::copy(data.begin(), data.end(), words.begin() + (ip - 1));
      mark[f] = std::max(mark[f], ip - 1 + nw);
    } else if (kind <= 7) {
      // A read ending at most one word beyond the mark.
      int32_t ip = pick(1, mark[f]);
      if (pick(0, 3) == 0) ip = (ip - 1) / 16 * 16 + 1;
      const int32_t nw = pick(1, std::min(100, mark[f] + 1 - (ip - 1)));
      int result = 0;
      const std::vector<int32_t> got = read(f, ip, nw, &result);
      ASSERT_EQ(result, nw);
      ASSERT_EQ(got, std::vector<int32_t>(words.begin() + (ip - 1), words.begin() + (ip - 1 + nw)));
      if (op % 250 == 0) {
        // One word more than allowed is refused, and the pool carries on.
        read(f, mark[f] + 1 - nw + 2, nw, &result);
        EXPECT_EQ(result, -20);
        DHSCOM.IERR = 0;
        ++refusals;
      }
    } else if (kind == 8) {
      int32_t ip = pick(1, CD_WORDS - 40);
      const int32_t first = ip;
      const int32_t nw = pick(1, 40);
      std::vector<int32_t> data(static_cast<std::size_t>(nw));
      for (int32_t& w : data) w = pick(-1000, 1000);
      NCDW01(1, ip, nw, data.data());
      ASSERT_EQ(ip, first + nw);
      std::copy(data.begin(), data.end(), cd.begin() + first);
      cd_mark = std::max(cd_mark, first + nw - 1);
    } else if (cd_mark > 0) {
      int32_t ip = pick(1, cd_mark);
      const int32_t first = ip;
      const int32_t nw = pick(1, std::min(40, cd_mark - ip + 1));
      std::vector<int32_t> got(static_cast<std::size_t>(nw), -7);
      NCDR01(1, ip, nw, got.data());
      ASSERT_EQ(got, std::vector<int32_t>(cd.begin() + first, cd.begin() + first + nw));
    }
    ASSERT_EQ(DHSCOM.IERR, 0) << tw::test::read_text(dir / "print.txt");
    if (op % 1000 == 999) {
      HCHK02(0);
      ASSERT_EQ(DHSCOM.IERR, 0);
    }
  }
  EXPECT_GT(refusals, 0);
  printed();
  HCHK02(0);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(printed_with("ERROR"), 0);
  EXPECT_EQ(word(head(1)), mark[1]);

  // On disk after the flush: the model, with the high-water mark in the "SCRATCH" record.
  for (int32_t f = 1; f <= 2; ++f) {
    SCOPED_TRACE(f);
    FLSH02(f);
    ASSERT_EQ(DHSCOM.IERR, 0);
    std::vector<int32_t>& words = model[static_cast<std::size_t>(f)];
    words[4] = mark[f];
    const std::vector<int32_t> disk = on_disk(f, mark[f]);
    EXPECT_EQ(disk, std::vector<int32_t>(words.begin(), words.begin() + mark[f]));
  }
  int32_t ip = 1;
  std::vector<int32_t> all(static_cast<std::size_t>(cd_mark));
  NCDR01(1, ip, cd_mark, all.data());
  EXPECT_EQ(all, std::vector<int32_t>(cd.begin() + 1, cd.begin() + 1 + cd_mark));
}

INSTANTIATE_TEST_SUITE_P(Variants, PoolModel,
                         ::testing::Values(Variant{"three_buffers", 380, false, true, 0},
                                           Variant{"three_buffers_write_behind", 380, true, true, 0},
                                           Variant{"four_buffers_write_behind", 400, true, true, 0},
                                           Variant{"five_buffers_no_zero_fill", 430, false, false, 0},
                                           Variant{"five_buffers_write_behind_no_zero_fill", 430, true, false, 0},
                                           Variant{"extended_area_write_behind", 400, true, true, 65}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dhstest
