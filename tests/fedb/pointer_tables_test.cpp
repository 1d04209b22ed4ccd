// Pointer tables on a library-kind output file: the header forms, the
// rebuild rules, temporary tables and their completion (by hand and when
// the scratch units run out), the table limit; the record writers: a
// temporary table keyed by the second field, duplicates, chained load
// records, long records in parts, a record enlarged; the record-area chunks,
// the release of tables and the release option.
#include <cmath>
#include <cstring>

#include "fedb/chksav.h"
#include "fedb/rescom.h"
#include "fedb/rfccom.h"
#include "fedb/table_support.h"
#include "fedb_fixture.h"

namespace fedbtest {
namespace {

using F = std::vector<float>;

class Tables : public FedbTest {
 protected:
  void SetUp() override {
    FedbTest::SetUp();
    start_messages(false);
    ASSERT_EQ(start_toolkit(), 0);
    int32_t in = 0, out = 1, ierr = 0;
    SRES73(in, "NONE", out, "TAVREK", 0, ierr);
    ASSERT_EQ(ierr, 0);
    printed();
  }
  /// The descriptor of NAME on the output file (fails the test when none).
  static PtabDescriptor& table(const char* name) {
    int32_t idgr = 0, nref = 0, type = 0, st = 0;
    FPDG73(name, idgr, nref, type, st);
    EXPECT_EQ(st, 0) << name;
    static PtabDescriptor none;
    return idgr > 0 ? RESCOM.PTDESC(tw::fedb::descriptor_of(idgr)) : none;
  }
  static int32_t ptab(const char* name, V itab, int32_t code) {
    int32_t ierr = -1;
    itab.resize(3, 0);
    PTAB73(name, itab, code, ierr);
    return ierr;
  }
  static int32_t put(const char* name, const F& rec, int32_t maxw = 100000) {
    int32_t ierr = -1;
    PRES73(name, static_cast<int32_t>(rec.size()), rec, maxw, ierr);
    return ierr;
  }
  static int32_t complete(const char* name) {
    int32_t ierr = -1;
    PTCL73(name, ierr);
    return ierr;
  }
  /// N single-precision words of MD-file 1 from word IP.
  static F floats_at(int32_t ip, int32_t n) {
    F w(static_cast<std::size_t>(n), -99.0F);
    MARS02(1, ip, n, w.data());
    return w;
  }
  static int32_t word(int32_t ip) { return words_at(1, ip, 1)[0]; }
};

TEST_F(Tables, HeaderFormsByTheExtents) {
  // The form by the extents, for tables too large to allocate here.
  EXPECT_EQ(tw::fedb::header_count(2, 21473, 99999, 0), 5);
  EXPECT_EQ(tw::fedb::header_count(2, 21474, 1, 0), 7);
  EXPECT_EQ(tw::fedb::header_count(2, 1, 100000, 0), 7);
  EXPECT_EQ(tw::fedb::header_count(3, 2147, 483, 647), 5);
  EXPECT_EQ(tw::fedb::header_count(3, 2147, 999, 999), 9) << "the packed word would exceed 2147483647";
  EXPECT_EQ(tw::fedb::header_count(3, 2148, 1, 1), 9);
  EXPECT_EQ(tw::fedb::header_count(1, 2000000000, 0, 0), 5);
  struct Case {
    int32_t nref;
    int32_t ext[3];
    int32_t count;
  };
  const Case cases[] = {
      {2, {3, 7, 0}, 5}, {2, {21474, 1, 0}, 7}, {3, {2, 3, 4}, 5}, {3, {2148, 1, 1}, 9}, {1, {12, 0, 0}, 5},
  };
  for (const Case& c : cases) {
    // A descriptor made by hand: PHED73 only allocates the area, so even the
    // largest tables cost nothing here.
    const int32_t d = ++RESCOM.NPTAB;
    PtabDescriptor& t = RESCOM.PTDESC(d);
    t = PtabDescriptor{};
    RFCCOM.CPTNAM(d) = "HDRTEST ";
    t.IFTAB = 1;
    t.NRTAB = 100 + c.nref;
    t.NWALL = c.ext[0];
    t.NWALL2 = c.ext[1];
    t.NWALL3 = c.ext[2];
    t.NWTAB = 1;
    t.NWTAB2 = c.nref >= 2 ? 1 : 0;
    t.NWTAB3 = c.nref == 3 ? 1 : 0;
    int32_t ierr = -1;
    PHED73("HDRTEST", tw::fedb::idgr_of(d), c.nref, ierr);
    ASSERT_EQ(ierr, 0) << c.ext[0];
    const V h = words_at(1, t.IHTAB, 3 + c.count);
    EXPECT_EQ(V(h.begin(), h.begin() + 3), packed("HDRTEST"));
    EXPECT_EQ(h[3], c.count) << c.ext[0] << " x " << c.ext[1] << " x " << c.ext[2];
    EXPECT_EQ(h[4], c.nref) << "code 100-199 stored less 100";
    EXPECT_EQ(h[5], t.IPTAB);
    EXPECT_EQ(t.IPTAB, t.IHTAB + 3 + c.count);
    V ext;
    if (c.count == 5 && c.nref == 2) ext = {100001, c.ext[0] * 100000 + c.ext[1]};
    else if (c.count == 5 && c.nref == 3) ext = {1001001, c.ext[0] * 1000000 + c.ext[1] * 1000 + c.ext[2]};
    else if (c.count == 5) ext = {1, c.ext[0]};
    else if (c.nref == 2) ext = {1, c.ext[0], 1, c.ext[1]};
    else ext = {1, c.ext[0], 1, c.ext[1], 1, c.ext[2]};
    EXPECT_EQ(V(h.begin() + 6, h.end()), ext);
    // An update rewrites the NWTAB words in the form chosen.
    t.NWTAB = 3;
    PHED73("HDRTEST", tw::fedb::idgr_of(d), c.nref, ierr);
    EXPECT_EQ(ierr, 0);
    const int32_t w = word(t.IHTAB + 6);
    EXPECT_EQ(w, c.count == 5 && c.nref == 2 ? 300001 : c.count == 5 && c.nref == 3 ? 3001001 : 3);
  }
  // The expanded 3-reference message is printed even at print switch 0.
  const Lines lines = printed();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "     Pointer table for HDRTEST  in expanded format on file."), 1);
}

TEST_F(Tables, AHeaderOfAnotherNameIsRefusedAsCorrupted) {
  ASSERT_EQ(ptab("MYTAB", {5}, 1), 0);
  PtabDescriptor& t = table("MYTAB");
  const int32_t d = tw::fedb::descriptor_of(RESCOM.IWRCAC * 18 - 17);
  ASSERT_GT(d, 0);
  int32_t ierr = 0;
  PHED73("OTHER", tw::fedb::idgr_of(d), 1, ierr);
  EXPECT_EQ(ierr, -7337);
  const Lines l = printed();
  ASSERT_GE(l.size(), 9U);
  EXPECT_EQ(l[0], "     Pointer table is empty or corrupted, IDGR:OTHER   ");
  EXPECT_EQ(l[4], "         NWALL         5");
  EXPECT_EQ(t.NWALL, 5);
}

TEST_F(Tables, RebuildRulesOfAOneReferenceTable) {
  ASSERT_EQ(ptab("MYTAB", {100}, 1), 0);
  for (int32_t r = 1; r <= 50; ++r) ASSERT_EQ(put("MYTAB", {2.0F, static_cast<float>(r)}), 0);
  PtabDescriptor& t = table("MYTAB");
  ASSERT_EQ(t.NWTAB, 50);
  ASSERT_EQ(t.NWALL, 100);
  const PtabDescriptor before = t;
  const V entries = words_at(1, t.IPTAB, 51);
  RESCOM.IPRSW = 1;
  EXPECT_EQ(ptab("MYTAB", {40}, 1), 7333);
  EXPECT_EQ(printed(), (Lines{" Pointer table already exists. IDGR: MYTAB", "     WARNING PTAB73, IDGR: MYTAB",
                              "     Attempt to reduce pointer table size is ignored."}));
  EXPECT_EQ(ptab("MYTAB", {100}, 1), 7310);
  EXPECT_EQ(printed(), (Lines{" Pointer table already exists. IDGR: MYTAB",
                              "     Pointer table already has requested size. IDGR: MYTAB"}));
  EXPECT_EQ(t.IHTAB, before.IHTAB);
  EXPECT_EQ(t.NWALL, 100);
  // A key-table slot of its own, to see it rewritten.
  int32_t f = 1;
  t.IKTAB = IAMI03(f, 1);
  EXPECT_EQ(ptab("MYTAB", {70}, 1), 7310);
  EXPECT_EQ(t.NWALL, 70);
  EXPECT_EQ(t.NWTAB, 50);
  EXPECT_NE(t.IHTAB, before.IHTAB);
  EXPECT_EQ(words_at(1, t.IPTAB, 51), entries);
  EXPECT_EQ(words_at(1, t.IPTAB + 51, 20), V(20, 0));
  EXPECT_EQ(words_at(1, t.IHTAB + 3, 5), (V{5, 1, t.IPTAB, 50, 70}));
  EXPECT_EQ(word(t.IKTAB), t.IHTAB);
  // The old area (header and 101 words) was given back: it is handed out again.
  f = 1;
  EXPECT_EQ(IAMS03(f, 3 + 5 + 101), before.IHTAB);
  // The records are still found through the new table.
  EXPECT_EQ(floats_at(word(t.IPTAB + 37), 2), (F{2.0F, 37.0F}));
}

TEST_F(Tables, TheTwoHundredAndFirstTableIsRefused) {
  RESCOM.NPTAB = MXPTAB;
  EXPECT_EQ(ptab("ONEMORE", {5}, 1), -7334);
  EXPECT_EQ(RESCOM.NPTAB, MXPTAB);
  EXPECT_EQ(printed(), (Lines{" *** ERROR PTAB73, ERROR FLAG= -7334 NGROUP:   201",
                              "     Too many pointer tables. IDGR: ONEMORE"}));
}

TEST_F(Tables, TooLargeAProductIsRefused) {
  EXPECT_EQ(ptab("W1PANEL", {50000, 50000}, 2), -7335);
  EXPECT_EQ(table("W1PANEL").NWALL, 0);
}

TEST_F(Tables, GnodeRecordsAndTheirDuplicates) {
  // GNODE (code 31): the reference is the second field, RECORD(3).
  ASSERT_EQ(put("GNODE", {5.0F, 1.0F, 7.0F, 0.0F, 0.0F}), 0);
  PtabDescriptor& t = table("GNODE");
  EXPECT_EQ(t.NWALL, -1);
  EXPECT_NE(t.IATAB, 0);
  EXPECT_EQ(t.NWTAB, 7);
  EXPECT_EQ(t.NRTAB, 131);
  int32_t f = 1;
  const int32_t next = IAMS03(f, 1);
  // The same field 2 again: refused, not written, reported on the print file.
  EXPECT_EQ(put("GNODE", {5.0F, 2.0F, 7.0F, 9.0F, 9.0F}), 7307);
  const Lines l = printed();
  ASSERT_EQ(l.size(), 2U);
  EXPECT_EQ(l[0], "     Record is already established. IDGR:GNODE      1       7");
  EXPECT_EQ(l[1].substr(0, 20), std::string(20, ' '));
  f = 1;
  EXPECT_EQ(IAMS03(f, 1), next + 1) << "no area for the refused record";
  ASSERT_EQ(put("GNODE", {5.0F, 3.0F, 2.0F, 0.0F, 0.0F}), 0);
  ASSERT_EQ(complete("GNODE"), 0);
  EXPECT_EQ(t.IATAB, 0);
  EXPECT_EQ(t.NWALL, 7);
  const V e = words_at(1, t.IPTAB, 8);
  EXPECT_EQ(V(e.begin(), e.begin() + 2), (V{0, 0}));
  EXPECT_EQ(floats_at(e[7], 2), (F{5.0F, 1.0F}));
  EXPECT_EQ(floats_at(e[2], 2), (F{5.0F, 3.0F}));
  // A negative count is skipped, a reference below 1 is an error.
  EXPECT_EQ(put("GNODE", {-5.0F, 4.0F, 9.0F, 0.0F, 0.0F}), 0);
  EXPECT_EQ(t.NWTAB, 7);
  EXPECT_EQ(put("GNODE", {5.0F, 4.0F, 0.0F, 0.0F, 0.0F}), -7336);
  EXPECT_EQ(printed()[0], "     Reference is zero or negative. IDGR:GNODE     NREF:   1  IREF:       0");
  // On the file now: a higher reference extends the table (7305).
  EXPECT_EQ(put("GNODE", {5.0F, 4.0F, 12.0F, 0.0F, 0.0F}), 7305);
  EXPECT_EQ(t.NWALL, 12);
  EXPECT_EQ(floats_at(word(t.IPTAB + 12), 2), (F{5.0F, 4.0F}));
  EXPECT_EQ(floats_at(word(t.IPTAB + 7), 2), (F{5.0F, 1.0F}));
}

TEST_F(Tables, LoadRecordsOfOneCaseAndNodeAreChained) {
  // BNLOAD (code 52): the references are fields 1 and 5 (load case, node).
  const F first{7.0F, 2.0F, 0.0F, 0.0F, 0.0F, 11.0F, 1.5F};
  const F second{7.0F, 2.0F, 0.0F, 0.0F, 0.0F, 11.0F, 2.5F};
  const F other{7.0F, 1.0F, 0.0F, 0.0F, 0.0F, 3.0F, 3.5F};
  ASSERT_EQ(put("BNLOAD", first), 0);
  ASSERT_EQ(put("BNLOAD", other), 0);
  ASSERT_EQ(put("BNLOAD", second), 0);
  PtabDescriptor& t = table("BNLOAD");
  EXPECT_EQ(t.IDSEQ, 3);
  ASSERT_EQ(complete("BNLOAD"), 0);
  EXPECT_EQ(t.NWALL, 2);
  EXPECT_EQ(t.NWALL2, 11);
  const int32_t a1 = word(t.IPTAB + 11 * (2 - 1) + 11);
  ASSERT_GT(a1, 0);
  EXPECT_EQ(floats_at(a1, 7), first);
  const int32_t a2 = word(a1 - 1);
  ASSERT_GT(a2, 0);
  EXPECT_EQ(floats_at(a2, 7), second);
  EXPECT_EQ(word(a2 - 1), 0);
  const int32_t a3 = word(t.IPTAB + 3);
  EXPECT_EQ(floats_at(a3, 7), other);
  EXPECT_EQ(word(a3 - 1), 0);
  // On the completed table a third record joins the chain at once.
  const F third{7.0F, 2.0F, 0.0F, 0.0F, 0.0F, 11.0F, 4.5F};
  ASSERT_EQ(put("BNLOAD", third), 0);
  const int32_t a4 = word(a2 - 1);
  EXPECT_EQ(floats_at(a4, 7), third);
  EXPECT_EQ(word(a4 - 1), 0);
  EXPECT_EQ(t.IPSEQ, a2 - 1);
}

TEST_F(Tables, ALongRecordInParts) {
  F rec(1024, 0.0F);
  rec[0] = 3000.0F;
  rec[1] = 1.0F;
  for (int32_t k = 2; k < 1024; ++k) rec[static_cast<std::size_t>(k)] = static_cast<float>(k + 1);
  int32_t f = 1;
  const int32_t start = IAMS03(f, 1) + 1;
  int32_t maxw = 1024, ierr = -1;
  PRES73("LONGREC", 1024, rec, maxw, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(maxw, 1024);
  f = 1;
  EXPECT_EQ(IAMS03(f, 1), start + 3000) << "the whole record's area";
  // The table is still temporary: its entries are in its scratch array.
  const PtabDescriptor& t = table("LONGREC");
  const int32_t a = ICDR00(t.IATAB, t.IPTAB + 1);
  EXPECT_EQ(a, start);
  F part(1024);
  for (int32_t k = 0; k < 1024; ++k) part[static_cast<std::size_t>(k)] = static_cast<float>(1025 + k);
  const V ref{1};
  int32_t nrec = 1024;
  PREM73("LONGREC", 3000, ref, 1, 1025, part, nrec, ierr);
  EXPECT_EQ(ierr, 7304);
  for (int32_t k = 0; k < 1024; ++k) part[static_cast<std::size_t>(k)] = static_cast<float>(2049 + k);
  PREM73("LONGREC", 3000, ref, 1, 2049, part, nrec, ierr);
  EXPECT_EQ(ierr, 0);
  const F back = floats_at(a, 3000);
  EXPECT_EQ(back[1023], 1024.0F);
  EXPECT_EQ(back[1024], 1025.0F);
  EXPECT_EQ(back[2999], 3000.0F);
  EXPECT_EQ(DHSCOM.IERR, 0);
  // A record cut by the caller's buffer.
  maxw = 10;
  F shortbuf(20, 1.0F);
  shortbuf[0] = 20.0F;
  shortbuf[1] = 2.0F;
  PRES73("LONGREC", 20, shortbuf, maxw, ierr);
  EXPECT_EQ(ierr, 7304);
}

TEST_F(Tables, PremOutsideTheTableOrRecord) {
  ASSERT_EQ(ptab("SMALL", {4}, 1), 0);
  ASSERT_EQ(put("SMALL", {3.0F, 2.0F, 5.0F}), 0);
  const V r3{3}, r9{9}, r2{2};
  const F v{1.0F};
  int32_t nrec = 1, ierr = 0;
  PREM73("SMALL", 0, r9, 1, 1, v, nrec, ierr);
  EXPECT_EQ(ierr, 7305);
  PREM73("SMALL", 0, r3, 1, 1, v, nrec, ierr);
  EXPECT_EQ(ierr, 7305) << "3 is beyond the highest reference stored";
  PREM73("SMALL", 0, r2, 1, 4, v, nrec, ierr);
  EXPECT_EQ(ierr, 7332);
  PREM73("NOSUCH", 0, r2, 1, 1, v, nrec, ierr);
  EXPECT_EQ(ierr, 7309);
  ASSERT_EQ(ptab("SMALL", {5}, 1), 7310);
  PREM73("SMALL", 0, V{1}, 1, 1, v, nrec, ierr);
  EXPECT_EQ(ierr, 7306);
}

TEST_F(Tables, PremEnlargesARecord) {
  ASSERT_EQ(ptab("GROW", {10}, 1), 0);
  ASSERT_EQ(put("GROW", {5.0F, 1.0F, 2.0F, 3.0F, 4.0F}), 0);
  PtabDescriptor& t = table("GROW");
  const int32_t old = word(t.IPTAB + 1);
  const V ref{1};
  const F v{6.0F, 7.0F, 8.0F};
  int32_t nrec = 3, ierr = -1;
  PREM73("GROW", 8, ref, 1, 6, v, nrec, ierr);
  EXPECT_EQ(ierr, 0);
  const int32_t moved = word(t.IPTAB + 1);
  EXPECT_NE(moved, old);
  EXPECT_EQ(floats_at(moved, 8), (F{8.0F, 1.0F, 2.0F, 3.0F, 4.0F, 6.0F, 7.0F, 8.0F}));
  // The old five words were given back.
  int32_t f = 1;
  EXPECT_EQ(IAMS03(f, 5), old);
  // A load record cannot be enlarged.
  ASSERT_EQ(put("BGRAV", {3.0F, 1.0F, 9.0F}), 0);
  PREM73("BGRAV", 6, ref, 1, 1, v, nrec, ierr);
  EXPECT_EQ(ierr, -7353);
}

TEST_F(Tables, TwelveGroupsShareNineScratchUnits) {
  std::vector<std::string> names;
  for (int32_t g = 1; g <= 12; ++g) names.push_back("GRP" + std::to_string(100 + g));
  for (int32_t r = 1; r <= 3; ++r)
    for (int32_t g = 1; g <= 12; ++g)
    {
      // A table completed to free its unit is extended by its next reference (7305).
      const int32_t st = put(names[static_cast<std::size_t>(g - 1)].c_str(),
                             {3.0F, static_cast<float>(r), static_cast<float>(g)});
      ASSERT_TRUE(st == 0 || st == 7305) << g << " " << r << " " << st;
    }
  // Nine units for twelve temporary tables: three were completed to free theirs.
  int32_t on_file = 0;
  for (const std::string& n : names) on_file += table(n.c_str()).IATAB == 0 ? 1 : 0;
  EXPECT_GE(on_file, 3);
  for (const std::string& n : names) ASSERT_GE(complete(n.c_str()), 0);
  for (int32_t g = 1; g <= 12; ++g) {
    const PtabDescriptor& t = table(names[static_cast<std::size_t>(g - 1)].c_str());
    EXPECT_EQ(t.IATAB, 0);
    EXPECT_EQ(t.NWALL, 3);
    for (int32_t r = 1; r <= 3; ++r)
      EXPECT_EQ(floats_at(word(t.IPTAB + r), 3), (F{3.0F, static_cast<float>(r), static_cast<float>(g)})) << g;
  }
}

TEST_F(Tables, ChunksEndAtABlockBoundary) {
  int32_t f = 1;
  ASSERT_EQ(IAMS03(f, 475), 1025);
  const V ref{1};
  int32_t ipt = 0, ierr = -1;
  CHNK73("PAIRS", ref, 2, 1, ipt, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(CHKSAV.ICHNXT(1), 1500);
  EXPECT_EQ(CHKSAV.ICHLFT(1), 549) << "words 1500 .. 2048";
  f = 1;
  EXPECT_EQ(IAMS03(f, 475), 2049) << "the trimmed 475 words were given back";
  CHNK73("PAIRS", ref, 2, 1, ipt, 500, ierr);
  EXPECT_EQ(ipt, 1500);
  // 49 words left: a record of 100 takes a new chunk.
  CHNK73("PAIRS", ref, 2, 1, ipt, 100, ierr);
  EXPECT_GT(ipt, 2048);
  // Giving back forgets the state.
  CHNK73("PAIRS", ref, 2, 0, ipt, 0, ierr);
  EXPECT_EQ(CHKSAV.ICHFIL, 0);
  EXPECT_EQ(tw::trimmed(CHKSAV.CHNAME), "");
}

TEST_F(Tables, TwoPairGroupsShareTheChunks) {
  ASSERT_EQ(ptab("W1PANEL", {3, 4}, 2), 0);
  ASSERT_EQ(ptab("W1MOTION", {3, 4}, 2), 0);
  EXPECT_EQ(tw::trimmed(CHKSAV.CHNAME), "W1PANEL");
  EXPECT_EQ(CHKSAV.NCHNK, 3);
  const int32_t chunk2 = CHKSAV.ICHNXT(2);
  ASSERT_EQ(put("W1PANEL", {4.0F, 2.0F, 1.0F, 5.0F}), 0);
  ASSERT_EQ(put("W1MOTION", {4.0F, 2.0F, 3.0F, 6.0F}), 0);
  const int32_t a = word(table("W1PANEL").IPTAB + 4 * (2 - 1) + 1);
  const int32_t b = word(table("W1MOTION").IPTAB + 4 * (2 - 1) + 3);
  EXPECT_EQ(a, chunk2);
  EXPECT_EQ(b, chunk2 + 4);
  EXPECT_EQ(floats_at(b, 4), (F{4.0F, 2.0F, 3.0F, 6.0F}));
  // A reference beyond the extents extends the table and keeps its entries.
  EXPECT_EQ(put("W1PANEL", {4.0F, 5.0F, 6.0F, 7.0F}), 7305);
  const PtabDescriptor& t = table("W1PANEL");
  EXPECT_EQ(t.NWALL, 5);
  EXPECT_EQ(t.NWALL2, 6);
  EXPECT_EQ(word(t.IPTAB + 6 * (2 - 1) + 1), a);
  EXPECT_EQ(words_at(1, t.IHTAB + 3, 5), (V{5, 2, t.IPTAB, 500006, 500006}));
}

TEST_F(Tables, ReleaseKeepsTheHierarchyTables) {
  for (const char* n : {"HIERARCH", "OTHER", "HSUPTRAN", "LAST"}) ASSERT_EQ(ptab(n, {2}, 1), 0);
  ASSERT_EQ(put("TEMPTAB", {2.0F, 1.0F}), 0);
  const int32_t scratch = table("TEMPTAB").IATAB;
  ASSERT_GT(scratch, 0);
  RESCOM.IRDCAC = 3;
  int32_t ierr = -1;
  RSEL73(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(RESCOM.NPTAB, 3);
  EXPECT_EQ(RFCCOM.CPTNAM(1), "HIERARCH");
  EXPECT_EQ(RFCCOM.CPTNAM(2), "        ");
  EXPECT_EQ(RFCCOM.CPTNAM(3), "HSUPTRAN");
  EXPECT_EQ(RESCOM.PTDESC(2).NWALL, 0);
  EXPECT_EQ(RESCOM.IRDCAC, 0);
  // The scratch unit of the temporary table is free again.
  std::string text = "POINTER TABLE";
  int32_t start = 0, st = 0;
  KDXUFN("PTAB73", text, start, st);
  EXPECT_EQ(st, 1);
}

TEST_F(Tables, TheReleaseOption) {
  int32_t code = 4;
  EXPECT_FALSE(SPLT73("PUT", "", code));
  struct Case {
    const char* option;
    bool answer;
    int32_t code;
  };
  for (const Case& c : {Case{"MATRIX", true, 4}, Case{"SPLIT+SUPER", false, 4}, Case{"SPLIT", true, 4},
                        Case{"SPLIT+MATRIX", true, 4}, Case{"NONE", false, 0}}) {
    code = -9;
    EXPECT_EQ(SPLT73("GET", c.option, code), c.answer) << c.option;
    EXPECT_EQ(code, c.code) << c.option;
  }
  code = 7;
  EXPECT_FALSE(SPLT73("ASK", "SPLIT", code));
  EXPECT_EQ(code, 7);
}

// The benchmark, not timed: 100000 GNODE records through a temporary table
// and its completion.
TEST_F(Tables, BenchmarkManyNodes) {
  for (int32_t n = 1; n <= 100000; ++n)
    ASSERT_EQ(put("GNODE", {5.0F, static_cast<float>(n), static_cast<float>(n), 0.0F, 0.0F}), 0);
  ASSERT_EQ(complete("GNODE"), 0);
  EXPECT_EQ(table("GNODE").NWALL, 100000);
}

}  // namespace
}  // namespace fedbtest
