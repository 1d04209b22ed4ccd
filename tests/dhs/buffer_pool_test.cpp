// The buffer pool: its lay-out, the hashing table, the choice of a buffer,
// zero-fill, direct transfers, write-behind, flush, the check, IO packets and
// the per-file buffer counters.
#include <cstring>

#include "pool_fixture.h"

namespace dhstest {
namespace {

using Lines = std::vector<std::string>;
using tw::dhs::block_data;
using tw::dhs::counter_word;
using tw::dhs::hash_entry_of;
using tw::dhs::owner_word;

class BufferPool : public PoolTest {};

TEST_F(BufferPool, LayoutBehindTheFileTable) {
  struct Case {
    int32_t lengt, nwr, next0;
    int32_t hs, nbuf, b0;
    const char* area_line;
  };
  // N0 = (LENGT - NEXT0 - 3 - 199) / (NWR + 8); HS the smallest prime above
  // 3 N0 + 1; N = (LENGT - (NEXT0 + HS + 5) - 199) / (NWR + 5); B0 = NEXT0 + HS + 7.
  const Case cases[] = {
      {1000000, 1024, 77, 2909, 968, 2993, "     BUFFER AREA=      997009 BUFFER SIZE=  1024 NUMBER OF BUFFERS=  968"},
      // This program's opening: two MD-files, the CD files and 50 control entries.
      {1000000, 1024, 277, 2909, 968, 3193, "     BUFFER AREA=      996809 BUFFER SIZE=  1024 NUMBER OF BUFFERS=  968"},
      {330, 16, 39, 11, 3, 57, "     BUFFER AREA=         275 BUFFER SIZE=    16 NUMBER OF BUFFERS=    3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next0);
    tw::reset_all_areas();
    DHSCOM.LENGT = c.lengt;
    DHSCOM.NWR = c.nwr;
    DHSCOM.NEXT = c.next0;
    BUOP01();
    EXPECT_EQ(DHSCOM.IERR, 0);
    EXPECT_EQ(DHSCOM.NBUF, c.nbuf);
    EXPECT_EQ(DHSCOM.NEXT, c.b0);
    EXPECT_EQ(DHSCOM.IHEAD, c.next0 + 2);
    EXPECT_EQ(word(c.next0 + 3), c.hs);
    EXPECT_EQ(word(c.next0 + 1), c.b0);  // the free chain ends with B0
    EXPECT_EQ(DHPCOM.IACCL, 1);
    const std::string hash_line =
        tw::fmt::line("(A,I6,A,I8)", {" HASHING TABLE WITH ", c.hs, " ENTRIES AT INDEX", c.next0 + 2});
    EXPECT_EQ(printed(), (Lines{hash_line, c.area_line}));
    // The last buffer leaves at least 199 words free at the top.
    EXPECT_LE(c.b0 + c.nbuf * (c.nwr + 5) - 3, c.lengt - 199);
  }
  // Nothing is printed below IPSWAL 0.
  tw::reset_all_areas();
  DHSCOM.IPSWAL = -1;
  DHSCOM.NEXT = 77;
  BUOP01();
  EXPECT_EQ(printed(), Lines{});
}

TEST_F(BufferPool, HashingTableSizeIsPrime) {
  EXPECT_EQ(tw::dhs::hash_table_size(2), 11);
  EXPECT_EQ(tw::dhs::hash_table_size(3), 11);
  EXPECT_EQ(tw::dhs::hash_table_size(4), 17);  // 15 = 3 x 5 is passed over
  EXPECT_EQ(tw::dhs::hash_table_size(968), 2909);
}

TEST_F(BufferPool, AreaTooSmallForThreeBuffers) {
  DHSCOM.LENGT = 400;
  DHSCOM.NWR = 64;
  DHSCOM.NEXT = 1;
  BUOP01();
  EXPECT_EQ(DHSCOM.IERR, -5);
  EXPECT_EQ(DHSCOM.NEXT, 4);
  EXPECT_EQ(DHSCOM.NBUF, 2);
  EXPECT_EQ(printed(), (Lines{"", "", "", " *** ERROR RETURN FROM BUOP01 *** ERROR FLAG = -5", "",
                              "     Insufficient buffer area: LENGTH=   400 NEXT=    4 LNGTBF=   69",
                              "     BUFFER AREA=         396 BUFFER SIZE=    64 NUMBER OF BUFFERS=    2"}));
}

TEST_F(BufferPool, FreeBuffersGoOutInOrderThenB0IsStolen) {
  open(1, 16, 330);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(IBGT02(head(1), 0, 0, 0), buffer(i));
  // No free buffer: every counter is 0, so B0 keeps the choice.
  EXPECT_EQ(IBGT02(head(1), 0, 0, 0), buffer(0));
}

TEST_F(BufferPool, StealOrderByForcedCounters) {
  struct Case {
    int32_t c0, c1, c2;  ///< counters of B0 and of the first buffers of files 1 and 2
    int expected;        ///< the buffer stolen: 0, 1 or 2
  };
  const Case cases[] = {
      {5, 6, 7, 0},  // every first buffer younger than B0
      {5, 5, 5, 0},  // ties keep B0
      {5, 4, 4, 1},  // a tie between the chains keeps the earlier file
      {5, 6, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c0 << " " << c.c1 << " " << c.c2);
    tw::reset_all_areas();
    open(2, 16, 330);  // 3 buffers
    ASSERT_EQ(write(1, 1, counting(16, 100)), 16);   // B0
    ASSERT_EQ(write(1, 17, counting(16, 200)), 16);  // B1
    ASSERT_EQ(write(2, 1, counting(16, 300)), 16);   // B2
    read(1, 1, 1);  // B0 becomes the most recently used of file 1: B1 is its first
    counter_word(buffer(0)) = c.c0;
    counter_word(buffer(1)) = c.c1;
    counter_word(buffer(2)) = c.c2;
    const int32_t got = IBGT02(head(2), 0, 0, 0);
    EXPECT_EQ(got, buffer(c.expected));
    // The modified block was written back before the buffer was reused.
    const int32_t file = c.expected == 2 ? 2 : 1;
    const int32_t from = c.expected == 0 ? 100 : c.expected == 1 ? 200 : 300;
    const std::vector<int32_t> disk = on_disk(file, 32);
    ASSERT_GE(disk.size(), c.expected == 1 ? 32u : 16u);
    EXPECT_EQ(disk[c.expected == 1 ? 16 : 0], from);
    EXPECT_EQ(owner_word(got), 0);
    EXPECT_EQ(tw::dhs::bwd_link(head(2)), got);  // linked at the most recently used end
  }
}

TEST_F(BufferPool, SharedKeyCountsAndIsRepairedByTheChainSearch) {
  open(1, 16, 330);  // HS 17, 4 buffers
  // Blocks 0 and 272 of file 1 (head 19) share the key (19 + LAD) mod 17 = 2.
  ASSERT_EQ(write(1, 1, {11}), 1);
  ASSERT_EQ(write(1, 273, {22}), 1);
  const int32_t b_first = buffer_of(1, 0);
  const int32_t b_second = buffer_of(1, 272);
  ASSERT_GT(b_first, 0);
  ASSERT_GT(b_second, 0);
  EXPECT_EQ(hash_entry_of(head(1), 0), -2);
  // Removing one leaves -1: one buffer with the key, its index unknown.
  ASSERT_EQ(IBGT02(head(1), 0, b_first, 0), b_first);
  EXPECT_EQ(hash_entry_of(head(1), 0), -1);
  int32_t n = 1;
  EXPECT_EQ(IBTS02(head(1), 272, 0, n), b_second);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(hash_entry_of(head(1), 0), b_second);
  EXPECT_EQ(read(1, 273, 1), (std::vector<int32_t>{22}));
  HCHK02(1);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(printed_with("ERROR"), 0);
}

TEST_F(BufferPool, LookUpFindsTheFirstLaterBlockOfTheRange) {
  open(1, 16, 330);
  ASSERT_EQ(write(1, 1, counting(80)), 80);  // blocks 0-4 pass through the 4 buffers: 1-4 stay
  ASSERT_EQ(buffer_of(1, 0), 0);
  int32_t n = 40;
  EXPECT_EQ(IBTS02(head(1), 5, 0, n), -buffer_of(1, 16));
  EXPECT_EQ(n, 11);  // from address 5 to the start of the block at 16
  n = 10;
  EXPECT_EQ(IBTS02(head(1), 5, 0, n), 0);  // nothing buffered within the range
  EXPECT_EQ(n, 10);
}

TEST_F(BufferPool, NewBlocksAreFilledWithIzeroAndGapsWrittenFirst) {
  open(1, 16, 330);
  DHPCOM.IZERO = 7;
  ASSERT_EQ(write(1, 1, counting(10)), 10);
  EXPECT_EQ(word(head(1)), 10);  // the high-water mark
  const int32_t* data = block_data(buffer_of(1, 0));
  for (int k = 0; k < 16; ++k) EXPECT_EQ(data[k], k < 10 ? k + 1 : 7) << k;
  EXPECT_EQ(on_disk(1, 16).size(), 0u);  // nothing on the file yet

  // A write into block 3: the blocks between the rounded mark (16) and it go
  // to the file first, as blocks of IZERO.
  ASSERT_EQ(write(1, 49, {9}), 1);
  EXPECT_EQ(word(head(1)), 49);
  const std::vector<int32_t> disk = on_disk(1, 64);
  ASSERT_EQ(disk.size(), 48u);
  for (int k = 0; k < 48; ++k) EXPECT_EQ(disk[static_cast<std::size_t>(k)], k < 16 ? 0 : 7) << k;

  // Without zero-fill nothing is written before the buffers are.
  tw::reset_all_areas();
  open(1, 16, 330);
  DHPCOM.LZERO = false;
  ASSERT_EQ(write(1, 1, {5}), 1);
  ASSERT_EQ(write(1, 49, {9}), 1);
  EXPECT_EQ(on_disk(1, 64).size(), 0u);
  std::vector<int32_t> want(49, 0);
  want[0] = 5;
  want[48] = 9;
  EXPECT_EQ(read(1, 1, 49), want);
}

TEST_F(BufferPool, DirectReadSeesTheModifiedBufferedBlock) {
  open(1, 1024, 5000);  // 4 buffers; DIRTRA 16000
  std::vector<int32_t> data = counting(20480);
  int32_t ip = 1;
  ASSERT_EQ(IBWT02(head(1), 20480, data.data(), ip), 20480);  // straight to the file
  EXPECT_EQ(ip, 20481);
  EXPECT_EQ(on_disk(1, 20480), data);
  ASSERT_EQ(write(1, 2049, {-1, -2, -3, -4, -5}), 5);  // block 2, buffered and modified
  EXPECT_GT(owner_word(buffer_of(1, 2048)), 0);

  int result = 0;
  std::vector<int32_t> got = read(1, 1, 20000, &result);
  EXPECT_EQ(result, 20000);
  std::vector<int32_t> want(data.begin(), data.begin() + 20000);
  for (int k = 0; k < 5; ++k) want[static_cast<std::size_t>(2048 + k)] = -1 - k;
  EXPECT_EQ(got, want);
  EXPECT_EQ(on_disk(1, 2049)[2048], 2049);  // the file still holds the old words

  // A direct write supersedes the buffered block: it goes back to the free chain unwritten.
  std::vector<int32_t> again = counting(20480, 50000);
  ip = 1;
  ASSERT_EQ(IBWT02(head(1), 20480, again.data(), ip), 20480);
  EXPECT_EQ(buffer_of(1, 2048), 0);
  FLSH02(1);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(on_disk(1, 20480), again);
  EXPECT_EQ(read(1, 2049, 5), counting(5, 52048));
}

TEST_F(BufferPool, WriteBehindWritesTheLeastRecentlyUsedModifiedBlock) {
  open(1, 16, 330);
  DHPCOM.LASY = true;
  ASSERT_EQ(write(1, 1, counting(16, 100)), 16);
  EXPECT_EQ(word(head(1) - 7), 0);  // one buffer in the chain: nothing to write behind
  ASSERT_EQ(write(1, 17, counting(16, 200)), 16);
  const int32_t b0 = buffer(0);
  EXPECT_EQ(word(head(1) - 7), -b0);
  EXPECT_EQ(tw::dhs::fwd_link(b0), -head(1));  // detached: its links record its place
  EXPECT_EQ(on_disk(1, 16), counting(16, 100));
  // The next look-up of the block completes it: clean, back in the chain;
  // after that request the other modified block is written behind.
  EXPECT_EQ(read(1, 3, 2), (std::vector<int32_t>{102, 103}));
  EXPECT_EQ(owner_word(b0), -head(1));
  EXPECT_EQ(tw::dhs::bwd_link(head(1)), b0);
  EXPECT_EQ(word(head(1) - 7), -buffer(1));
  std::vector<int32_t> both = counting(16, 100);
  const std::vector<int32_t> second = counting(16, 200);
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(on_disk(1, 32), both);
  HCHK02(1);
  EXPECT_EQ(DHSCOM.IERR, 0);
}

TEST_F(BufferPool, RefusedRequests) {
  open(1, 16, 330);
  ASSERT_EQ(write(1, 1, counting(10)), 10);
  int result = 0;
  read(1, 1, 11, &result);  // one word beyond the mark is still served
  EXPECT_EQ(result, 11);
  printed();
  read(1, 1, 12, &result);
  EXPECT_EQ(result, -20);
  EXPECT_EQ(DHSCOM.IERR, -20);
  Lines want = {"", "", "", " *** ERROR RETURN FROM IBRD02 ***", "", "     ERROR FLAG =-20",
                "     INPUT ARGUMENTS : INDX=  19 NW=   12 IP=              1"};
  want.insert(want.end(), WALKBACK.begin(), WALKBACK.end());
  EXPECT_EQ(printed(), want);
  // Every routine of the pool does nothing while IERR is negative.
  EXPECT_EQ(write(1, 1, {1}), -20);
  DHSCOM.IERR = 0;
  EXPECT_EQ(write(1, 1, std::vector<int32_t>{}), 0);
  int32_t w = 0;
  int32_t ip = 1;
  EXPECT_EQ(IBWT02(head(1), -1, &w, ip), -4);
  const Lines got = printed();
  ASSERT_GE(got.size(), 7u);
  EXPECT_EQ(got[3], " *** ERROR RETURN FROM IBWT02 ***");
  EXPECT_EQ(got[6], "     Input arguments: INDX=          19 NW=          -1 IP=           1");

  // A write ending beyond the file's largest length: the mark could not hold it.
  DHSCOM.IERR = 0;
  tw::dhs::entry_word(1, tw::dhs::E_MXPHYS) = 32;
  EXPECT_EQ(write(1, 30, counting(3)), 3);
  EXPECT_EQ(write(1, 30, counting(4)), -4);
  EXPECT_EQ(printed_with("     Unable to extend file. IST=           0 INDF=           1 MRC=          32 KMAX=          32"),
            1);
}

TEST_F(BufferPool, FlushUpdatesTheScratchRecordAndWritesEveryModifiedBlock) {
  open(2, 16, 400);
  int32_t scra = 0, tch = 0;
  std::memcpy(&scra, "SCRA", 4);
  std::memcpy(&tch, "TCH ", 4);
  ASSERT_EQ(write(1, 1, {2051, scra, tch, 6, 0, 1001, 1, 0, 0}), 9);
  ASSERT_EQ(write(1, 100, {42}), 1);
  ASSERT_EQ(write(2, 1, counting(20)), 20);  // no record at word 1: nothing to update
  DHSCOM.IPSWMD = 1;
  printed();
  FLSH02(1 | (1 << 30));  // bit 30 is not part of the number
  FLSH02(2);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(printed(), (Lines{"", "     ENTERING FLSH02", "", "     LEAVING FLSH02", "", "     ENTERING FLSH02", "",
                              "     LEAVING FLSH02"}));
  const std::vector<int32_t> disk = on_disk(1, 112);
  ASSERT_EQ(disk.size(), 112u);
  EXPECT_EQ(disk[4], 100);  // data word 1 of "SCRATCH": the high-water mark
  EXPECT_EQ(disk[99], 42);
  EXPECT_EQ(on_disk(2, 20), counting(20));
  for (int32_t i = 0; i < DHSCOM.NBUF; ++i) EXPECT_LE(owner_word(buffer(i)), 0);

  FLSH02(3);
  EXPECT_EQ(DHSCOM.IERR, -1);
  Lines want = {"", "     ENTERING FLSH02", "", "", "", " *** ERROR RETURN FROM FLSH02 ***", "", "     ERROR FLAG = -1"};
  want.insert(want.end(), WALKBACK.begin(), WALKBACK.end());
  EXPECT_EQ(printed(), want);
}

TEST_F(BufferPool, FlushGoesOnToTheContinuationFile) {
  open(2, 16, 400);
  ASSERT_EQ(write(1, 1, counting(16)), 16);
  ASSERT_EQ(write(2, 1, counting(16, 50)), 16);
  tw::dhs::entry_word(1, 8) = head(2);  // file 2 continues file 1
  FLSH02(1);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(on_disk(2, 16), counting(16, 50));
}

TEST_F(BufferPool, WriteBackFailureLeavesTheBufferInPlace) {
  open(2, 16, 330);  // 3 buffers
  ASSERT_EQ(write(1, 1, counting(16)), 16);
  ASSERT_EQ(write(1, 17, counting(16)), 16);
  ASSERT_EQ(write(2, 1, counting(16)), 16);
  int ierrno = 0, fd = 0, nwords = 0;
  tw::OpenWordFile(2, ierrno, fd, nwords, "/dev/full");
  ASSERT_GT(fd, 0);
  tw::dhs::entry_word(1, tw::dhs::E_FD) = fd;  // file 1 now lives on a full disk
  printed();
  const int32_t b0 = buffer(0);
  EXPECT_EQ(IBGT02(head(2), 16, 0, 0), -7);
  EXPECT_EQ(DHSCOM.IERR, -7);
  EXPECT_EQ(DHSCOM.IPSWMD, 0);
  EXPECT_EQ(owner_word(b0), head(1));  // still the modified block of file 1, in its chain
  EXPECT_EQ(tw::dhs::fwd_link(head(1)), b0);
  const Lines got = printed();
  const std::size_t at = tw::test::find_line(got, " *** ERROR FROM IBGT02 ***");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(got[at + 1], " ERROR WRITING BUFFER TO FILE        -7         0        16");
  const std::size_t size_line = tw::test::find_line(got, "     Error writing to file 1 at pointer");
  ASSERT_NE(size_line, std::string::npos);
  EXPECT_EQ(got[size_line].size(), 131u);
  EXPECT_EQ(std::string(tw::trimmed(got[size_line])),
            "     Error writing to file 1 at pointer                   0 length        16 file size   0.000GB");
  int st = 0;
  tw::CloseWordFile(fd, ierrno, st);
}

TEST_F(BufferPool, CheckPrintsTheTableAndFindsAWrongEntry) {
  open(1, 16, 330);
  ASSERT_EQ(write(1, 1, counting(40)), 40);  // three blocks, one buffer each
  HCHK02(1);
  EXPECT_EQ(DHSCOM.IERR, 0);
  EXPECT_EQ(printed(), (Lines{"     Hashing table size    17", "     Active entries         3",
                              "     Previous collision     0", "     Collision entries      0",
                              "     Unused entries        14", "     Free Buffers           1"}));
  // An entry naming the wrong buffer for its block.
  hash_entry_of(head(1), 16) = buffer_of(1, 0);
  HCHK02(1);
  EXPECT_EQ(DHSCOM.IERR, -255);
  const Lines got = printed();
  EXPECT_EQ(tw::test::count_lines_with(got, " ERROR  HCHK02 Hash table entry is wrong."), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, " HCHK02 Undetected error in hashing table."), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, "     Hashing table"), 2);  // the size line and the dump's heading
  EXPECT_EQ(tw::test::count_lines_with(got, " *** ERROR RETURN FROM HCHK02 ***"), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, "     ERROR FLAG = -255"), 1);
}

TEST_F(BufferPool, IoPacketsComeOnlyFromTheReserve) {
  open(1, 16, 330);
  ASSERT_EQ(write(1, 1, counting(48)), 48);
  const int64_t from = BUFCOM.NB0 - 2;
  const int64_t to = BUFCOM.NB0 + BUFCOM.NBMAIN * BUFCOM.LNGTBF - 3;
  auto buffers = [&] {
    const int32_t* w = tw::dhs::buffer_words(from, to - from + 1);
    return std::vector<int32_t>(w, w + (to - from + 1));
  };
  std::vector<int32_t> packets;
  std::vector<int32_t> before = buffers();
  for (int32_t p = BFSL02(head(1)); p > 0; p = BFSL02(head(1))) {
    packets.push_back(p);
    before = buffers();
  }
  // LENGT, LENGT - 19, ... while a packet stays above the last buffer.
  ASSERT_EQ(packets.size(), 10u);
  for (std::size_t k = 0; k < packets.size(); ++k) EXPECT_EQ(packets[k], 330 - 19 * static_cast<int32_t>(k));
  EXPECT_GT(packets.back() - 18, to);
  EXPECT_EQ(tw::dhs::entry_word(packets[0] - 18, tw::dhs::E_BACK), 1);  // a copy of the file's entry
  EXPECT_EQ(DHSCOM.IERR, -6);
  EXPECT_EQ(printed_with(" *** ERROR RETURN FROM BFSL02 ***"), 1);
  EXPECT_EQ(buffers(), before);  // the refused call touched no buffer
  // The chain walks pass over the packets.
  DHSCOM.IERR = 0;
  EXPECT_EQ(read(1, 1, 48), counting(48));
  ASSERT_EQ(write(1, 49, counting(16, 49)), 16);
  HCHK02(1);
  EXPECT_EQ(DHSCOM.IERR, 0);
  FLSH02(1);
  EXPECT_EQ(on_disk(1, 64), counting(64));
}

TEST_F(BufferPool, CountersKeepOneSlotPerFile) {
  open(10, 16, 700);  // 12 buffers
  DHSCOM.IPSWMD = 1;
  for (int32_t f = 1; f <= 10; ++f) ASSERT_EQ(write(f, 1, counting(16, 100 * f)), 16);
  for (int32_t f = 1; f <= 10; ++f) {
    EXPECT_EQ(DHPCOM.NBMOD[f - 1], 1) << f;
    EXPECT_EQ(DHPCOM.NBCLN[f - 1], 0) << f;
  }
  FLSH02(3);
  EXPECT_EQ(DHPCOM.NBMOD[2], 0);
  EXPECT_EQ(DHPCOM.NBCLN[2], 1);
  for (int32_t s = 10; s < 52; ++s) EXPECT_EQ(DHPCOM.NBMOD[s] + DHPCOM.NBCLN[s], 0) << s;
}

TEST_F(BufferPool, ExtendedAreaBuffersAreHandedOutLast) {
  DHPCOM.LENEXT = 65;  // words: three buffers of 21 words behind the area
  open(1, 16, 330);
  EXPECT_EQ(DHSCOM.NBUF, 6);
  EXPECT_EQ(word(DHSCOM.IHEAD), 333);  // LENGT + 3
  std::vector<int32_t> got;
  for (int i = 0; i < 6; ++i) got.push_back(IBGT02(head(1), 0, 0, 0));
  EXPECT_EQ(got, (std::vector<int32_t>{buffer(0), buffer(1), buffer(2), 333, 354, 375}));

  tw::reset_all_areas();
  DHPCOM.LENEXT = 65;
  DHSCOM.LENGT = 330;
  DHSCOM.NWR = 16;
  DHSCOM.NEXT = 39;
  BUOP01();
  EXPECT_EQ(printed(), (Lines{" HASHING TABLE WITH     23 ENTRIES AT INDEX      41",
                              "     BUFFER AREA=         263 BUFFER SIZE=    16 NUMBER OF BUFFERS=    3",
                              "     EXTENDED BUFFER AREA=          62 BUFFER SIZE=    16 NUMBER OF BUFFERS=    3"}));
}

TEST_F(BufferPool, ExtendedAreaWarnings) {
  struct Case {
    int32_t lenext;
    bool negative;
    const char* last;
  };
  const Case cases[] = {
      {65, true, "     OFFSET IS NEGATIVE."},
      {17, false, "     REQUESTED BYTES:        68  GRANTED BYTES:        68"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    tw::reset_all_areas();
    DHPCOM.LENEXT = c.lenext;
    BUFCOM.LEXTNG = c.negative;
    DHSCOM.LENGT = 330;
    DHSCOM.NWR = 16;
    DHSCOM.NEXT = 39;
    DHSCOM.IPSWAL = -1;
    BUOP01();
    EXPECT_EQ(DHSCOM.IERR, 0);
    EXPECT_EQ(DHSCOM.NBUF, 3);
    EXPECT_EQ(BUFCOM.IBUFX.size(), 0);
    EXPECT_EQ(printed(), (Lines{"   * WARNING FROM BUOP01 *", " EXTENDED BUFFER AREA NOT ALLOCATED.", c.last}));
  }
}

}  // namespace
}  // namespace dhstest
