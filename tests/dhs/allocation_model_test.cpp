// A random script of allocations, releases and refused double releases,
// checked after every step against a model of the file's intervals: the
// live areas, and the free areas as the account holds them.
#include <algorithm>
#include <map>
#include <random>

#include "md_fixture.h"

namespace dhstest {
namespace {

struct Variant {
  const char* name;
  int32_t nwr;   ///< block size: free-area blocks of NWR - 3 words
  int32_t code;  ///< sector code of the MD-file
  int32_t n;     ///< items per sector: the rounding unit
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class AllocationModel : public MdTest, public ::testing::WithParamInterface<Variant> {
 protected:
  /// Checks the account against the live areas; returns the number of
  /// blocks of the free-area list.
  std::size_t check(const std::map<int64_t, int64_t>& live, int64_t iplu) {
    const int64_t ipl1 = account(1, 5);
    const FreeList l = free_list(1);
    std::vector<Area> free;
    const bool has_current = l.current.end - l.current.start > 0;
    if (has_current) free.push_back(l.current);
    for (const auto& block : l.blocks) {
      // An empty pair never ends the counted range.
      if (!block.empty()) {
        EXPECT_NE(block.back().start, 0);
      }
      for (const Area& a : block) {
        if (a.start == 0) {
          EXPECT_EQ(a.end, 0);
          continue;
        }
        EXPECT_TRUE(has_current) << "a listed area without a current one";
        EXPECT_LE(a.end, l.current.start) << "a listed area above the current one";
        free.push_back(a);
      }
    }
    int64_t free_total = 0;
    for (const Area& a : free) {
      EXPECT_LT(a.start, a.end);
      EXPECT_GE(a.start, iplu);
      EXPECT_LE(a.end, ipl1);
      free_total += a.end - a.start;
    }
    // Live and free areas together tile [IPLU, IPL1) without overlap.
    std::vector<std::pair<int64_t, int64_t>> all;
    int64_t live_total = 0;
    for (const auto& [s, len] : live) {
      all.push_back({s, s + len});
      live_total += len;
    }
    for (const Area& a : free) all.push_back({a.start, a.end});
    std::sort(all.begin(), all.end());
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].second, all[i].first) << "overlap at " << all[i].first;
    EXPECT_EQ(live_total + free_total, ipl1 - iplu);
    return l.blocks.size();
  }
};

TEST_P(AllocationModel, RandomScriptKeepsTheIntervalsSound) {
  const Variant v = GetParam();
  open_md({{v.code, 13}}, v.nwr, 40000, 10);
  const int64_t iplu = v.nwr + 1;
  std::mt19937 rng(1216);
  auto pick = [&rng](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
  std::map<int64_t, int64_t> live;   // start -> length in items
  std::vector<std::pair<int64_t, int64_t>> released;  // candidates for a refused second release

  auto overlaps_live = [&live](int64_t s, int64_t e) {
    for (const auto& [ls, len] : live)
      if (ls < e && ls + len > s) return true;
    return false;
  };
  auto release = [&](int64_t s, int64_t len, int twin) {
    const int32_t ip = static_cast<int32_t>(s), nw = static_cast<int32_t>(len);
    if (twin == 0) REMS03(1, ip, nw);
    if (twin == 1) REMI03(1, ip, nw);
    if (twin == 2) REMD03(1, ip, nw);
  };

  int refused = 0;
  std::size_t most_blocks = 0;
  for (int op = 0; op < 2000; ++op) {
    SCOPED_TRACE(op);
    const int64_t r = pick(0, 99);
    const int twin = static_cast<int>(pick(0, 2));
    if (r < 10 && !released.empty()) {
      // A second release of an area that is still free is refused and changes nothing.
      const auto [s, len] = released[static_cast<std::size_t>(pick(0, static_cast<int64_t>(released.size()) - 1))];
      if (overlaps_live(s, s + len)) continue;
      const FreeList before = free_list(1);
      const int32_t ipl1 = account(1, 5);
      release(s, len, twin);
      EXPECT_EQ(DHSCOM.IERR, 1);
      EXPECT_EQ(free_list(1).current, before.current);
      EXPECT_EQ(free_list(1).blocks, before.blocks);
      EXPECT_EQ(account(1, 5), ipl1);
      ++refused;
    } else if (r < (live.size() < 400 ? 75 : 50)) {
      const int32_t nw = static_cast<int32_t>(pick(1, pick(0, 9) == 0 ? 6 * v.n : 2 * v.n));
      int32_t f = 1;
      const int32_t s = twin == 0 ? IAMS03(f, nw) : twin == 1 ? IAMI03(f, nw) : IAMD03(f, nw);
      ASSERT_EQ(DHSCOM.IERR, 0);
      ASSERT_GT(s, 0);
      const int64_t len = (nw + v.n - 1) / v.n * v.n;
      EXPECT_EQ((s - 1) % v.n, 0) << "not on a sector";
      EXPECT_FALSE(overlaps_live(s, s + len));
      live[s] = len;
    } else if (!live.empty()) {
      auto it = live.begin();
      std::advance(it, pick(0, static_cast<int64_t>(live.size()) - 1));
      const auto [s, len] = *it;
      live.erase(it);
      // Released with any length that rounds to the same sectors.
      release(s, len - pick(0, v.n - 1), twin);
      ASSERT_EQ(DHSCOM.IERR, 0);
      released.push_back({s, len});
    }
    most_blocks = std::max(most_blocks, check(live, iplu));
    if (HasFailure()) break;
  }
  EXPECT_GE(refused, 10);
  EXPECT_EQ(printed_with("     Attempt to release area that was not allocated."), refused);
  // Blocks of 61 words hold 29 pairs: the list outgrew its first block.
  if (v.nwr == 64) {
    EXPECT_GT(most_blocks, 1u);
  }
  std::vector<int64_t> order;
  for (const auto& [s, len] : live) order.push_back(s);
  std::shuffle(order.begin(), order.end(), rng);
  for (int64_t s : order) {
    REMS03(1, static_cast<int32_t>(s), static_cast<int32_t>(live[s]));
    ASSERT_EQ(DHSCOM.IERR, 0);
    live.erase(s);
    check(live, iplu);
  }
  EXPECT_EQ(account(1, 5), iplu);
  EXPECT_EQ(free_list(1).current, (Area{0, 0}));
  EXPECT_EQ(printed(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Files, AllocationModel,
                         ::testing::Values(Variant{"single_items", 1024, 1, 1}, Variant{"sectors_of_16", 64, 16, 16},
                                           Variant{"direct_sectors_of_8", 64, -8, 8}),
                         [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dhstest
