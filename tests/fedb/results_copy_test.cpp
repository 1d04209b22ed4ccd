// The results-file copy and reading the database: a gfortran-written file
// copied into MD-file 1 and every data group read back three ways (count,
// by references, walked in order) against the records the sequential reader
// gives; cursors, chains and statuses of the direct-access readers; round
// trips through UNFORMATTED and FORMATTED outputs; the sequential writers'
// declaration, FORMAT24 and cut records; records longer than a part.
#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "fedb/direct_records.h"
#include "fedb/rescom.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "fedb/table_support.h"
#include "fedb_fixture.h"

namespace fedbtest {
namespace {

using F = std::vector<float>;
constexpr int IN = 30;
constexpr int OUT = 40;

std::string vline(const std::string& name, float a, float b, float c, float d) {
  return tw::fmt::line("(A8,1P,4E16.8)", {tw::padded(name, 8), a, b, c, d});
}

/// One record as a reader delivers it: its name and its words bit for bit
/// (packed text compares as the bits it is).
struct Rec {
  std::string name;
  std::vector<int32_t> bits;
  int32_t ierr = 0;
  float w(int32_t k) const { return std::bit_cast<float>(bits[static_cast<std::size_t>(k - 1)]); }
  int32_t i(int32_t k) const { return static_cast<int32_t>(std::lround(w(k))); }
  bool operator==(const Rec& o) const { return tw::trimmed(name) == tw::trimmed(o.name) && bits == o.bits; }
};
std::ostream& operator<<(std::ostream& os, const Rec& r) {
  os << tw::trimmed(r.name) << " [";
  for (std::size_t k = 0; k < std::min<std::size_t>(r.bits.size(), 8); ++k) os << ' ' << std::bit_cast<float>(r.bits[k]);
  return os << (r.bits.size() > 8 ? " ...]" : " ]");
}
Rec make(const std::string& name, const F& w, int32_t nw, int32_t ierr) {
  Rec r{tw::padded(name, 8), {}, ierr};
  for (int32_t k = 0; k < nw; ++k) r.bits.push_back(std::bit_cast<int32_t>(w[static_cast<std::size_t>(k)]));
  return r;
}

class Copying : public FedbTest {
 protected:
  void SetUp() override {
    FedbTest::SetUp();
    start_messages(false);
    ASSERT_EQ(start_toolkit(), 0);
  }
  static std::string fixture(const char* c) { return std::string(TW_TEST_DATA) + "/fedb/" + c + "/model.fem"; }

  void open_unit(int unit, const std::string& path, bool formatted, bool write) {
    tw::units::close(unit);
    tw::units::OpenMode mode;
    mode.disposition = write ? tw::units::OpenMode::Disposition::New : tw::units::OpenMode::Disposition::Read;
    mode.formatted = formatted;
    ASSERT_EQ(tw::units::open(unit, path, mode), 0) << path;
  }
  static void select(int32_t in, const char* fin, int32_t out, const char* fout) {
    int32_t ierr = 0;
    SRES73(in, fin, out, fout, 0, ierr);
    ASSERT_EQ(ierr, 0);
  }
  static int32_t copy(int32_t iopt = 2) {
    int32_t ierr = -1;
    MRES73(iopt, ierr);
    return ierr;
  }
  std::string write_input(const Lines& lines, const char* file = "in.fem") {
    tw::test::write_lines(dir / file, lines);
    return (dir / file).string();
  }

  /// Every record of a sequential file with GREC73_R (the rest of a long
  /// one with GREM73_R), up to the end of its data; the end status in END.
  std::vector<Rec> read_sequential(const std::string& path, bool formatted, int32_t* end = nullptr) {
    open_unit(IN + 1, path, formatted, false);
    select(IN + 1, formatted ? "FORMATTED" : "UNFORMATTED", 0, "NONE");
    std::vector<Rec> all;
    for (int n = 0; n < 10000; ++n) {
      std::string name(8, ' ');
      F w(1028, 0.0F);
      int32_t nw = 0, maxw = 1028, ierr = 0;
      GREC73_R(name, nw, w, maxw, ierr);
      if (ierr == 7354) continue;
      if (ierr == 7301 || ierr == 7302 || ierr < 0) {
        if (end) *end = ierr;
        break;
      }
      Rec r = make(name, w, nw, ierr);
      int32_t st = ierr, ipos = std::min(maxw, nw) + 1;
      while (st == 7304) {
        F part(1024, 0.0F);
        int32_t pnw = 0, pm = 1024;
        const std::vector<int32_t> iref{0, 0, 0};
        GREM73_R(name, pnw, iref, 0, ipos, part, pm, st);
        int32_t idgr = 0, nref = 0, type = 0, fst = 0;
        FPTB73(name, idgr, nref, type, fst);
        const int32_t words = type == 2 || type == 3 || type == 5 ? pnw - (ipos - 1) : pnw;
        for (int32_t k = 0; k < words; ++k) r.bits.push_back(std::bit_cast<int32_t>(part[static_cast<std::size_t>(k)]));
        ipos += words;
        if (words <= 0) break;
      }
      // What the record's count says once it is whole.
      if (!r.bits.empty() && r.i(1) < static_cast<int32_t>(r.bits.size())) r.bits[0] = std::bit_cast<int32_t>(static_cast<float>(r.bits.size()));
      all.push_back(r);
    }
    tw::units::close(IN + 1);
    return all;
  }

  /// FILE copied into MD-file 1 (MRES73 2), then the database selected as
  /// the input as well, which completes its temporary tables.
  int32_t load(const std::string& path) {
    open_unit(IN, path, true, false);
    select(IN, "FORMATTED", 1, "TAVREK");
    const int32_t st = copy(2);
    select(1, "TAVREK", 1, "TAVREK");
    return st;
  }

  static int32_t nref_of(const std::string& name, int32_t* type = nullptr) {
    int32_t idgr = 0, nref = 0, t = 0, st = 0;
    FPTB73(name, idgr, nref, t, st);
    if (type) *type = t;
    return nref;
  }
  /// The record's references, as the tables take them.
  static std::array<int32_t, 3> refs(const Rec& r) {
    int32_t type = 0;
    const int32_t nref = nref_of(r.name, &type);
    F w(r.bits.size());
    for (std::size_t k = 0; k < w.size(); ++k) w[k] = std::bit_cast<float>(r.bits[k]);
    return tw::fedb::record_references(w, static_cast<int32_t>(w.size()), nref, type);
  }
  /// The records of each data group, in reference order (first reference
  /// slowest; records of one reference in file order; no reference: file order).
  std::map<std::string, std::vector<Rec>> by_group(const std::vector<Rec>& all) {
    std::map<std::string, std::vector<Rec>> g;
    for (const Rec& r : all) g[std::string(tw::trimmed(r.name))].push_back(r);
    for (auto& [name, recs] : g)
      std::stable_sort(recs.begin(), recs.end(), [](const Rec& a, const Rec& b) { return refs(a) < refs(b); });
    return g;
  }
  /// The group walked with RWND73 and GREC73 up to 7303.
  static std::vector<Rec> walk(const std::string& name, int32_t mode = 0, int32_t maxw = 4000) {
    int32_t st = 0;
    RWND73(name, mode, st);
    EXPECT_EQ(st, 0) << name;
    std::vector<Rec> got;
    for (int n = 0; n < 1000; ++n) {
      std::string nm = name;
      F w(static_cast<std::size_t>(maxw), 0.0F);
      int32_t nw = 0, mw = maxw, ierr = 0;
      GREC73(nm, nw, w, mw, ierr);
      if (ierr == 7303) break;
      got.push_back(make(name, w, nw, ierr));
    }
    return got;
  }
  static Rec by_refs(const std::string& name, std::vector<int32_t> iref, int32_t maxw = 4000) {
    F w(static_cast<std::size_t>(maxw), 0.0F);
    int32_t nw = 0, mw = maxw, ierr = 0;
    const int32_t niref = static_cast<int32_t>(iref.size());
    GRES73(name, nw, iref, niref, w, mw, ierr);
    return make(name, w, nw, ierr);
  }
  static int32_t count(const std::string& name, std::vector<int32_t>* mx = nullptr) {
    std::vector<int32_t> irefmx(3, -1);
    int32_t nrec = -1, niref = -1, ierr = 0;
    GNRC73(name, nrec, irefmx, niref, ierr);
    if (mx) *mx = irefmx;
    return ierr == 0 ? nrec : -ierr;
  }

  /// Each data group of EXPECT read three ways from the database.
  void expect_database(const std::vector<Rec>& expect) {
    for (const auto& [name, recs] : by_group(expect)) {
      SCOPED_TRACE(name);
      // A chained group of one reference counts its chain heads.
      int32_t type = 0;
      const int32_t nref = nref_of(name, &type);
      std::size_t heads = recs.size();
      if (type == 5 && nref == 1) {
        std::set<std::array<int32_t, 3>> distinct;
        for (const Rec& r : recs) distinct.insert(refs(r));
        heads = distinct.size();
      }
      EXPECT_EQ(count(name), static_cast<int32_t>(heads));
      EXPECT_EQ(walk(name), recs);
      // By references: the first record of each reference.
      for (std::size_t k = 0; k < recs.size(); ++k) {
        const std::array<int32_t, 3> r = refs(recs[k]);
        std::vector<int32_t> iref(r.begin(), r.begin() + std::max(nref, 1));
        if (nref == 0) iref = {static_cast<int32_t>(k + 1)};
        if (k > 0 && nref > 0 && refs(recs[k - 1]) == r) continue;
        EXPECT_EQ(by_refs(name, iref), recs[k]) << k;
      }
    }
  }
};

TEST_F(Copying, TheGfortranFileIntoTheDatabaseReadThreeWays) {
  const std::vector<Rec> expect = read_sequential(fixture("database"), true);
  ASSERT_EQ(expect.size(), 26U);
  EXPECT_EQ(load(fixture("database")), 7301);
  EXPECT_TRUE(printed().empty());
  expect_database(expect);
  // The double-precision group holds doubles, two words a value.
  int32_t idgr = 0, nref = 0, type = 0, st = 0;
  FPTB73("RVNODDIS", idgr, nref, type, st);
  EXPECT_EQ(RESCOM.PTDESC(tw::fedb::descriptor_of(idgr)).NRTAB, 201);
  EXPECT_EQ(by_refs("RVNODDIS", {12}).w(4), 1.0e-3F);
}

TEST_F(Copying, ADuplicateRecordKeepsTheFirstAndTheCopyGoesOn) {
  const std::vector<Rec> expect = read_sequential(fixture("database"), true);
  Lines lines = tw::test::read_lines(fixture("database"));
  lines.insert(lines.begin() + 12, vline("GNODE", 4, 12, 3, 0));
  EXPECT_EQ(load(write_input(lines)), 7301);
  const Lines print = printed();
  EXPECT_EQ(std::count_if(print.begin(), print.end(),
                          [](const std::string& l) { return l.starts_with("     Record is already established."); }),
            1);
  expect_database(expect);
}

class Database : public Copying {
 protected:
  void SetUp() override {
    Copying::SetUp();
    Lines lines = tw::test::read_lines(fixture("database"));
    // A count-first record of 10 words: word k holds 100 + k from word 3.
    lines.insert(lines.end() - 1, {vline("SCONCEPT", 10, 1, 103, 104), vline("", 105, 106, 107, 108),
                                   vline("", 109, 110, 0, 0)});
    ASSERT_EQ(load(write_input(lines)), 7301);
    printed();
  }
  static Rec next(const std::string& name, int32_t maxw = 100) {
    std::string nm = name;
    F w(static_cast<std::size_t>(maxw), 0.0F);
    int32_t nw = 0, mw = maxw, ierr = 0;
    GREC73(nm, nw, w, mw, ierr);
    return make(name, w, nw, ierr);
  }
  static Rec part(const std::string& name, std::vector<int32_t> iref, int32_t ipos, int32_t maxw) {
    F w(static_cast<std::size_t>(maxw), -1.0F);
    int32_t nw = 0, mw = maxw, ierr = 0;
    GREM73(name, nw, iref, static_cast<int32_t>(iref.size()), ipos, w, mw, ierr);
    return make(name, w, nw, ierr);
  }
};

TEST_F(Database, CursorsAndChains) {
  // One reference: the last record, then 7303, then the first again.
  int32_t st = 0;
  RWND73("GCOORD", 0, st);
  for (int32_t node : {11, 12, 13}) EXPECT_EQ(next("GCOORD").i(2), node);
  EXPECT_EQ(next("GCOORD").ierr, 7303);
  EXPECT_EQ(next("GCOORD").i(2), 11);
  // Two references in orders 1 and 2 (slot (2, 2) is empty).
  auto panels = [](const std::vector<Rec>& recs) {
    std::vector<std::pair<int32_t, int32_t>> p;
    for (const Rec& r : recs) p.emplace_back(r.i(2), r.i(3));
    return p;
  };
  using P = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(panels(walk("W1PANEL", 1)), (P{{1, 1}, {1, 2}, {2, 1}}));
  EXPECT_EQ(panels(walk("W1PANEL", 2)), (P{{1, 1}, {2, 1}, {1, 2}}));
  // An order the table has no reference for keeps the cursor where it is:
  // before the first record, the group ends at once.
  EXPECT_TRUE(walk("W1PANEL", 3).empty());
  // Three masses chained on node 12, then node 13.
  const Rec first = by_refs("BNMASS", {12});
  EXPECT_EQ(first.ierr, 7351);
  EXPECT_EQ(first.i(4), 1);
  const Rec second = next("BNMASS"), third = next("BNMASS"), other = next("BNMASS");
  EXPECT_EQ(second.ierr, 7351);
  EXPECT_EQ(second.i(4), 7);
  EXPECT_EQ(third.ierr, 7352);
  EXPECT_EQ(third.i(4), 13);
  EXPECT_EQ(other.ierr, 7352);
  EXPECT_EQ(other.i(2), 13);
  // The count of a one-reference chained group takes the chain heads only;
  // two references follow the chains.
  std::vector<int32_t> mx;
  EXPECT_EQ(count("BNMASS", &mx), 2);
  EXPECT_EQ(mx[0], 13);
  EXPECT_EQ(count("BNLOAD", &mx), 4);
  EXPECT_EQ(mx, (std::vector<int32_t>{2, 13, -1}));
  EXPECT_EQ(count("DATE"), 1);
  EXPECT_EQ(count("GBEAMG"), -7309);
  EXPECT_EQ(count("NOSUCH"), -7331);
  EXPECT_TRUE(printed().empty());
}

TEST_F(Database, ByReferencesTheStatuses) {
  struct Case {
    std::vector<int32_t> iref;
    int32_t ierr;
  };
  for (const Case& c : {Case{{0}, 7305}, Case{{14}, 7305}, Case{{5}, 7306}, Case{{12}, 0}}) {
    EXPECT_EQ(by_refs("GNODE", c.iref).ierr, c.ierr) << c.iref[0];
  }
  EXPECT_EQ(by_refs("GBEAMG", {1}).ierr, 7309);
  // One value on a two-reference group: said always, read with two (the second 0).
  EXPECT_EQ(by_refs("W1PANEL", {1}).ierr, 7305);
  EXPECT_EQ(printed(), (Lines{"     Wrong number of Reference values. IDGR:W1PANEL  NIREF:   1 NREF:   2"}));
  // MAXW below the count: cut, the count kept in word 1.
  const Rec cut = by_refs("GELREF1", {1}, 5);
  EXPECT_EQ(cut.ierr, 7304);
  EXPECT_EQ(cut.bits.size(), 5U);
  EXPECT_EQ(cut.i(1), 13);
  int32_t st = 0;
  RWND73("GELREF1", 0, st);
  const Rec walked = next("GELREF1", 5);
  EXPECT_EQ(walked.ierr, 7304);
  EXPECT_EQ(walked.i(1), 13);
  // A record whose reference word differs from its slot: damaged, dumped.
  const PtabDescriptor& t = RESCOM.PTDESC(tw::fedb::descriptor_of([] {
    int32_t idgr = 0, nref = 0, type = 0, s = 0;
    FPTB73("GNODE", idgr, nref, type, s);
    return idgr;
  }()));
  const int32_t a = words_at(1, t.IPTAB + 12, 1)[0];
  const float wrong = 99.0F;
  int32_t p = a + 2;
  MAWS02(1, p, 1, &wrong);
  EXPECT_EQ(by_refs("GNODE", {12}).ierr, -7356);
  EXPECT_EQ(printed(), (Lines{"     Record is empty or destroyed. IDGR:GNODE   ",
                              tw::fmt::line("(A,I10,A,I8)", {"     POINTER:", a, " NWG:", 5}),
                              "     NREF:   1 IREF:      12",
                              "     RECORD:  5.0000E+00  1.0000E+00  9.9000E+01  6.0000E+00  1.2346E+05",
                              " *** ERROR RETURN FROM GRES73, ERROR FLAG = -7356"}));
}

TEST_F(Database, PartsOfARecordAndTheSearch) {
  struct Case {
    int32_t ipos, maxw, nw, ierr, first;
  };
  for (const Case& c : {Case{4, 100, 7, 0, 104}, Case{4, 5, 5, 7304, 104}, Case{11, 100, 10, 7332, 0}}) {
    const Rec r = part("SCONCEPT", {1}, c.ipos, c.maxw);
    SCOPED_TRACE(c.ipos);
    EXPECT_EQ(r.ierr, c.ierr);
    EXPECT_EQ(static_cast<int32_t>(r.bits.size()), c.nw);
    if (c.first != 0) {
      EXPECT_EQ(r.i(1), c.first);
      EXPECT_EQ(r.i(c.nw), c.first + c.nw - 1);
    }
  }
  EXPECT_EQ(part("SCONCEPT", {2}, 1, 100).ierr, 7305);
  // The search: no condition gives the first record; none matching 7303,
  // the cursor back at the start.
  F w(100);
  int32_t nw = 0, maxw = 100, st = 0;
  const std::vector<int32_t> ipos{3}, ival{12}, none{99};
  FREC73("GCOORD", nw, ipos, ival, 0, w, maxw, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(std::lround(w[1]), 11);
  FREC73("GNODE", nw, ipos, ival, 1, w, maxw, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(std::lround(w[1]), 1);
  FREC73("GNODE", nw, ipos, none, 1, w, maxw, st);
  EXPECT_EQ(st, 7303);
  EXPECT_EQ(next("GNODE").i(3), 11);
}

TEST_F(Copying, FormattedToUnformattedAndBackAgain) {
  const std::string unf = (dir / "copy.fem").string(), back = (dir / "back.fem").string();
  open_unit(IN, fixture("formatted"), true, false);
  open_unit(OUT, unf, false, true);
  select(IN, "FORMATTED", OUT, "UNFORMATTED");
  EXPECT_EQ(copy(2), 7301);
  tw::units::close(OUT);
  std::ifstream a(unf, std::ios::binary), b(fixture("copy"), std::ios::binary);
  const std::string got((std::istreambuf_iterator<char>(a)), {}), want((std::istreambuf_iterator<char>(b)), {});
  EXPECT_TRUE(got == want) << "the copy differs from the gfortran file (" << got.size() << " / " << want.size()
                           << " bytes)";
  // Back to FORMATTED: its IEND (code 1) ends the copy with 7302.
  open_unit(IN, unf, false, false);
  open_unit(OUT + 1, back, true, true);
  select(IN, "UNFORMATTED", OUT + 1, "FORMATTED");
  EXPECT_EQ(copy(2), 7302);
  tw::units::close(OUT + 1);
  int32_t end1 = 0, end2 = 0, end3 = 0;
  const std::vector<Rec> original = read_sequential(fixture("formatted"), true, &end1);
  EXPECT_EQ(read_sequential(unf, false, &end2), original);
  EXPECT_EQ(read_sequential(back, true, &end3), original);
  EXPECT_EQ(end1, 7301);
  EXPECT_EQ(end2, 7302);
  EXPECT_EQ(end3, 7302);
  EXPECT_TRUE(printed().empty());
}

TEST_F(Copying, TheDatabaseToFormattedWithItsDeclarations) {
  ASSERT_EQ(load(fixture("database")), 7301);
  const std::string out = (dir / "out.fem").string();
  open_unit(OUT, out, true, true);
  select(1, "TAVREK", OUT, "FORMATTED");
  EXPECT_EQ(copy(0), 0);
  tw::units::close(OUT);
  const Lines lines = tw::test::read_lines(out);
  // The double-precision group: its declaration and FORMAT24, its records in
  // 24 columns, and FORMAT16 before the next group.
  const auto decl = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("RVNODDIS"); });
  ASSERT_NE(decl, lines.end());
  EXPECT_EQ(*decl, vline("RVNODDIS", -4, 201, 12, 24.16F));
  EXPECT_EQ(decl[1], "FORMAT24            2.00           24.16");
  EXPECT_EQ(decl[2].size(), 104U);
  EXPECT_EQ(decl[6], "FORMAT16           16.80            0.00            0.00            0.00");
  // The predefined two-reference group needs no declaration on a FORMATTED file.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("W1PANEL"); }), 3);
  EXPECT_EQ(lines.back(), "IEND                1.00            0.00            0.00            0.00");
  // Read back, every group as the database holds it; the same through an
  // UNFORMATTED copy, which declares every group that has a declaration.
  const std::vector<Rec> again = read_sequential(out, true);
  select(1, "TAVREK", 1, "TAVREK");
  for (const auto& [name, recs] : by_group(again)) EXPECT_EQ(walk(name), recs) << name;
  EXPECT_EQ(again.size(), 26U);
  const std::string unf = (dir / "out.unf").string();
  open_unit(OUT, unf, false, true);
  select(1, "TAVREK", OUT, "UNFORMATTED");
  EXPECT_EQ(copy(0), 0);
  tw::units::close(OUT);
  const std::vector<Rec> unformatted = read_sequential(unf, false);
  select(1, "TAVREK", 1, "TAVREK");
  for (const auto& [name, recs] : by_group(unformatted)) EXPECT_EQ(walk(name), recs) << name;
  EXPECT_EQ(unformatted.size(), 26U);
  EXPECT_TRUE(printed().empty());
}

TEST_F(Copying, TheModesOfADatabaseCopy) {
  const std::string in = write_input({vline("GNODE", 1, 12, 6, 0), vline("HIERARCH", 4, 1, 1, 0),
                                      vline("HSUPTRAN", 4, 1, 2, 3),
                                      tw::fmt::line("(A8,4(8X,F8.2))", {std::string("IEND    "), 0.0F, 0.0F, 0.0F, 0.0F})});
  ASSERT_EQ(load(in), 7301);
  auto names = [&](int32_t iopt) {
    const std::string out = (dir / ("mode" + std::to_string(iopt) + ".fem")).string();
    open_unit(OUT, out, true, true);
    select(1, "TAVREK", OUT, "FORMATTED");
    EXPECT_EQ(copy(iopt), 0);
    tw::units::close(OUT);
    std::vector<std::string> got;
    for (const Rec& r : read_sequential(out, true)) got.emplace_back(tw::trimmed(r.name));
    return got;
  };
  using N = std::vector<std::string>;
  EXPECT_EQ(names(1), (N{"GNODE"}));
  EXPECT_EQ(names(2), (N{"HIERARCH", "HSUPTRAN"}));
  EXPECT_EQ(names(0), (N{"GNODE", "HIERARCH", "HSUPTRAN"}));
}

TEST_F(Copying, RecordsLongerThanAPartArriveWhole) {
  // A count-first record of 3001 words (its last part not a whole line), an
  // interface record of 1201 and a TEXT record of 60 lines (1145 words); then
  // a second record of the first one's references, longer than a part too,
  // which the database does not take: its rest is not written over the first.
  Lines lines{vline("SCONCEPT", 3001, 2, 3, 4)};
  for (int k = 5; k <= 3001; k += 4) lines.push_back(vline("", k, k + 1 <= 3001 ? k + 1 : 0, k + 2 <= 3001 ? k + 2 : 0, k + 3 <= 3001 ? k + 3 : 0));
  lines.push_back(vline("GELREF1", 1, 2, 3, 4));
  for (int k = 6; k <= 1201; k += 4) lines.push_back(vline("", k, k + 1, k + 2, k + 3));
  lines.push_back(vline("TEXT", 1, 0, 60, 72));
  for (int k = 1; k <= 60; ++k) lines.push_back("LINE " + std::to_string(k));
  Lines twice{vline("SCONCEPT", 3001, 2, 3, 4)};
  for (int k = 5; k <= 3001; k += 4) twice.push_back(vline("", -1, -1, -1, -1));
  lines.push_back(tw::fmt::line("(A8,4(8X,F8.2))", {std::string("IEND    "), 0.0F, 0.0F, 0.0F, 0.0F}));
  const std::string in = write_input(lines);
  const std::vector<Rec> expect = read_sequential(in, true);
  ASSERT_EQ(expect.size(), 3U);
  EXPECT_EQ(expect[0].bits.size(), 3001U);
  EXPECT_EQ(expect[0].i(3001), 3001);
  EXPECT_EQ(expect[1].bits.size(), 1201U);
  EXPECT_EQ(expect[2].bits.size(), 1145U);
  // Into the database (with the second record), and through a FORMATTED and
  // an UNFORMATTED copy.
  Lines with = lines;
  with.insert(with.end() - 1, twice.begin(), twice.end());
  EXPECT_EQ(load(write_input(with, "twice.fem")), 7301);
  printed();
  for (const Rec& r : expect) EXPECT_EQ(walk(std::string(tw::trimmed(r.name))), std::vector<Rec>{r});
  for (bool formatted : {true, false}) {
    const std::string out = (dir / (formatted ? "long.fem" : "long.unf")).string();
    open_unit(IN, in, true, false);
    open_unit(OUT, out, formatted, true);
    select(IN, "FORMATTED", OUT, formatted ? "FORMATTED" : "UNFORMATTED");
    EXPECT_EQ(copy(2), 7301);
    tw::units::close(OUT);
    EXPECT_EQ(read_sequential(out, formatted), expect) << formatted;
  }
  EXPECT_TRUE(printed().empty());
}

TEST_F(Copying, AFileOntoItsOwnUnitIsRefusedAndNothingIsWritten) {
  const std::string path = write_input({vline("GNODE", 1, 12, 6, 0)});
  tw::units::OpenMode mode;
  mode.disposition = tw::units::OpenMode::Disposition::Old;
  ASSERT_EQ(tw::units::open(IN, path, mode), 0);
  select(IN, "FORMATTED", IN, "FORMATTED");
  EXPECT_EQ(copy(2), 7308);
  tw::units::close(IN);
  EXPECT_EQ(tw::test::read_lines(path), (Lines{vline("GNODE", 1, 12, 6, 0)}));
  EXPECT_EQ(printed(), (Lines{" *** Impossible file type for operation.", "     Input  file:FORMATTED   Unit  30",
                              "     Output file:FORMATTED   Unit  30",
                              " *** ERROR RETURN FROM MRES73, ERROR FLAG =  7308"}));
}

TEST_F(Copying, DeclarationsAndFormat24OnSequentialOutputs) {
  // FORMATTED: a double-precision group of two references declared in six
  // words (a continuation line), then FORMAT24 in two fields.
  const std::string out = (dir / "decl.fem").string();
  open_unit(OUT, out, true, true);
  select(0, "NONE", OUT, "FORMATTED");
  const int32_t ext[3] = {7, 9, 0};
  int32_t st = 0;
  PTAB73("XDISP", ext, 202, st);
  // A predefined group of precision 1 needs none on a FORMATTED file.
  PTAB73("W1PANEL", ext, 2, st);
  tw::units::close(OUT);
  EXPECT_EQ(tw::test::read_lines(out), (Lines{vline("XDISP", -5, 202, 7, 9), vline("", 24.16F, 0, 0, 0),
                                              "FORMAT24            2.00           24.16"}));
  EXPECT_EQ(RFACOM.IFLDW(RESCOM.IRESOU), 24);
  // UNFORMATTED: the name and four values, the further words alone, then
  // FORMAT24 with the declaration's third and fourth values (width 16) or
  // zeros (width 24).
  const std::string unf = (dir / "decl.unf").string();
  open_unit(OUT, unf, false, true);
  select(0, "NONE", OUT, "UNFORMATTED");
  PTAB73("XDISP", ext, 202, st);
  PTAB73("W1PANEL", ext, 2, st);
  PTAB73("XDISP", ext, 202, st);
  tw::units::close(OUT);
  open_unit(OUT, unf, false, false);
  auto record = [&]() {
    tw::units::RecordReader r;
    EXPECT_EQ(tw::units::read_record(OUT, r), 0);
    return r;
  };
  auto named = [&](const char* name, F v) {
    tw::units::RecordReader r = record();
    EXPECT_EQ(r.text(8), tw::padded(name, 8));
    for (float x : v) EXPECT_EQ(r.r4(), x) << name;
    EXPECT_EQ(r.remaining(), 0U);
  };
  auto words = [&](F v) {
    tw::units::RecordReader r = record();
    for (float x : v) EXPECT_EQ(r.r4(), x);
    EXPECT_EQ(r.remaining(), 0U);
  };
  named("XDISP", {-5, 202, 7, 9});
  words({24.16F, 0});
  named("FORMAT24", {2, 24.16F, 7, 9});
  named("W1PANEL", {-4, 2, 7, 9});
  named("XDISP", {-5, 202, 7, 9});
  words({24.16F, 0});
  named("FORMAT24", {2, 24.16F, 0, 0});
}

TEST_F(Copying, SequentialWriterRefusals) {
  const std::string unf = (dir / "w.unf").string();
  open_unit(OUT, unf, false, true);
  select(0, "NONE", OUT, "UNFORMATTED");
  const F values{1, 2, 3, 4};
  const std::vector<int32_t> iref{0, 0, 0};
  int32_t nrec = 4, st = 0;
  PREM73("IRECSIZE", 4, iref, 0, 1, values, nrec, st);
  EXPECT_EQ(st, -7339);
  EXPECT_EQ(printed(), (Lines{"     Impossible data group type. IDGR: IRECSIZE",
                              " *** ERROR RETURN FROM PREM73, ERROR FLAG = -7339"}));
  // A write that fails: the output unit open for reading only.
  tw::units::close(OUT);
  for (bool formatted : {true, false}) {
    const std::string path = write_input({vline("X", 0, 0, 0, 0)}, "ro.fem");
    open_unit(OUT, path, formatted, false);
    select(0, "NONE", OUT, formatted ? "FORMATTED" : "UNFORMATTED");
    const F rec{5, 1, 12, 6, 0};
    int32_t maxw = 5;
    PRES73("GNODE", 5, rec, maxw, st);
    EXPECT_EQ(st, formatted ? -7316 : -7317);
    const Lines print = printed();
    ASSERT_GE(print.size(), 3U);
    EXPECT_EQ(print[0], formatted ? "     Error writing to formatted results file."
                                  : "     Error writing to unformatted results file.");
    EXPECT_TRUE(print[1].starts_with("     I/O status:")) << print[1];
    EXPECT_TRUE(print[2].starts_with(" *** ERROR RETURN FROM PRES73, ERROR FLAG =")) << print[2];
    tw::units::close(OUT);
    int32_t u = -OUT;
    int32_t none = 0;
    SRES73(none, "NONE", u, formatted ? "FORMATTED" : "UNFORMATTED", 0, st);
  }
}

}  // namespace
}  // namespace fedbtest
