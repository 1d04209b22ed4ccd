// Superelements and the toolkit's queries on a database made from small
// interface files: the HIERARCH walk (depth first, a cycle, a short list),
// saving and restoring superelements, the element references of GELREF1,
// the section search over the catalogue, the catalogue itself and the
// property values of a concept.
#include <functional>

#include "common/stop.h"
#include "dhs/header_chain.h"
#include "fedb/rescom.h"
#include "fedb/stkcom.h"
#include "fedb_fixture.h"

namespace fedbtest {
namespace {

using F = std::vector<float>;
constexpr int IN = 30;

// Eight name characters and four 16-column fields make a line of 72 columns. A blank NAME marks a
// line that continues the record above it.
std::string vline(const std::string& name, float a, float b, float c, float d) {
  return tw::fmt::line("(A8,1P,4E16.8)", {tw::padded(name, 8), a, b, c, d});
}
// The four fields are 16 columns wide here too, as 8 blanks and an F8.2 number, so the closing
// line has the same layout as the data lines.
std::string iend() { return tw::fmt::line("(A8,4(8X,F8.2))", {std::string("IEND    "), 0.0F, 0.0F, 0.0F, 0.0F}); }
/// The lines of a count-first record of the words W (W[0] its count).
Lines record(const std::string& name, F w) {
  // The count includes itself but not the zeros that fill the last line. HIERARCH for 1 with {2,
  // 3} has 8 + 2 = 10 words, so the count is 11 and one zero makes up 12 words, or three lines.
  w.insert(w.begin(), static_cast<float>(w.size() + 1));
  while (w.size() % 4 != 0) w.push_back(0.0F);
  Lines l;
  for (std::size_t k = 0; k < w.size(); k += 4) l.push_back(vline(k == 0 ? name : "", w[k], w[k + 1], w[k + 2], w[k + 3]));
  return l;
}
/// A HIERARCH record of superelement REF at LEVEL with the subelements SUBS.
Lines hierarch(int ref, int level, std::vector<float> subs) {
  // With the count in front, REF becomes word 1, LEVEL word 5, the number of subelements word 8,
  // and the subelements follow from word 9.
  F w{static_cast<float>(ref), 0, 0, 0, static_cast<float>(level), 0, 0, static_cast<float>(subs.size())};
  w.insert(w.end(), subs.begin(), subs.end());
  return record("HIERARCH", w);
}

// Fixture with the toolkit started but MD-file 1 not yet filled; a test calls load with its own
// records before it queries them.
class OnDatabase : public FedbTest {
 protected:
  void SetUp() override {
    FedbTest::SetUp();
    start_messages(true);
    ASSERT_EQ(start_toolkit(), 0);
    // Takes away the lines printed by the start, so that a later exact comparison sees what the
    // test itself caused.
    messages();
  }
  /// LINES (and a closing IEND) copied into MD-file 1, the database then the input.
  void load(Lines lines) {
    // LINES is a copy, so the closing line is not added to the caller's records.
    lines.push_back(iend());
    tw::test::write_lines(dir / "in.fem", lines);
    tw::units::close(IN);
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::Read;
    ASSERT_EQ(tw::units::open(IN, (dir / "in.fem").string(), mode), 0);
    int32_t in = IN, out = 1, ierr = 0;
    // First pass: the formatted unit 30 is the input and MD-file 1 the output. The copy is
    // expected to finish with 7301 rather than 0.
    SRES73(in, "FORMATTED", out, "TAVREK", 0, ierr);
    MRES73(2, ierr);
    ASSERT_EQ(ierr, 7301);
    in = 1;
    // Second pass: MD-file 1 becomes the input as well, so the queries that follow read the copied
    // database and not the text file.
    SRES73(in, "TAVREK", out, "TAVREK", 0, ierr);
    printed();
  }
  // Static, so that a lambda without captures can call it under stop_status. The size of LIST is
  // the capacity GESLST has to respect, and N starts at -1 so that a count left unset cannot pass
  // for 0.
  static std::pair<int32_t, V> list_below(int32_t isel, std::size_t capacity = 10) {
    V list(capacity, 0);
    int32_t n = -1, ierr = 0;
    GESLST(isel, list, n, ierr);
    EXPECT_EQ(ierr, 0);
    return {n, list};
  }
};

TEST_F(OnDatabase, TheHierarchyWalk) {
  // Nothing is loaded yet: an empty database gives a count of 0 and no error.
  EXPECT_EQ(list_below(1).first, 0);
  // 1 above 2 and 3; 2 above 4 (a place left 0) and 5; the leaves at level 1.
  Lines lines;
  for (const Lines& l : {hierarch(1, 0, {2, 3}), hierarch(2, 0, {4, 0, 5}), hierarch(3, 1, {}), hierarch(4, 1, {}),
                         hierarch(5, 1, {})})
    lines.insert(lines.end(), l.begin(), l.end());
  load(lines);
  auto [n, list] = list_below(1);
  // The walk goes down through 2 before it reaches 3, which gives 4, 5, 3. The place left 0 is
  // passed over, and 1 and 2, which have subelements, are not listed themselves.
  EXPECT_EQ(n, 3);
  EXPECT_EQ(V(list.begin(), list.begin() + 3), (V{4, 5, 3}));
  // A list of two places: all three counted, two stored.
  auto [n2, two] = list_below(1, 2);
  EXPECT_EQ(n2, 3);
  EXPECT_EQ(two, (V{4, 5}));
}

TEST_F(OnDatabase, OneRecordAndACycle) {
  load(hierarch(1, 0, {}));
  auto [n, list] = list_below(1);
  // A superelement without subelements is its own only leaf, so the list holds the starting
  // reference and is not empty.
  EXPECT_EQ(n, 1);
  EXPECT_EQ(list[0], 1);
  // 1 below 2 below 1: the stack overflows and the run ends.
  tw::units::close_all();
  // A repeated toolkit start does nothing while the areas still hold the first one. They are reset
  // before SetUp is run again by hand, so that the cycle is loaded into a fresh database.
  tw::reset_all_areas();
  SetUp();
  Lines lines = hierarch(1, 0, {2});
  const Lines two = hierarch(2, 0, {1});
  lines.insert(lines.end(), two.begin(), two.end());
  load(lines);
  ::testing::internal::CaptureStderr();
  // Neither record is a leaf, so the walk finds nothing to list and goes on pushing until IPUSH
  // stops the run with status 1.
  EXPECT_EQ(stop_status([] { list_below(1); }), 1);
  ::testing::internal::GetCapturedStderr();
  const Lines msg = tw::test::read_lines(dir / "messages.txt");
  // Looking for the routine's name tells this stop from another one that also ends with status 1.
  EXPECT_NE(std::find_if(msg.begin(), msg.end(),
                         [](const std::string& l) { return l.find("SYSTEM ERROR IN ROUTINE: IPUSH") != std::string::npos; }),
            msg.end());
}

// One push and one pop leave the stack empty again, so the second pop, made inside stop_status, is
// the one that has to end the run.
TEST_F(OnDatabase, TheStackEndsTheRunOnAnEmptyPop) {
  IPRSET();
  EXPECT_TRUE(IPEMPT());
  IPUSH(7);
  int32_t v = 0;
  IPOP(v);
  EXPECT_EQ(v, 7);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(stop_status([] {
              int32_t w = 0;
              IPOP(w);
            }),
            1);
  ::testing::internal::GetCapturedStderr();
}

TEST_F(OnDatabase, SavingAndRestoringSuperelements) {
  load({vline("GNODE", 1, 12, 6, 0), vline("GNODE", 2, 13, 6, 0)});
  int32_t ierr = -1;
  PSEL73(1, ierr);
  EXPECT_EQ(ierr, 0);
  // Saving under a reference already in use gives 7342, and asking for one that was not saved
  // gives 7345. Both codes are positive, unlike the negative one for a damaged table.
  PSEL73(1, ierr);
  EXPECT_EQ(ierr, 7342);
  int32_t isel = 2;
  CSEL73(isel, ierr);
  EXPECT_EQ(ierr, 7345);
  // ISEL 0: the first saved, its reference returned.
  isel = 0;
  CSEL73(isel, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(isel, 1);
  std::vector<int32_t> mx(3, 0);
  int32_t nrec = 0, niref = 0;
  // Restoring has to bring the pointer tables back: two GNODE records, and in mx[0] the larger of
  // their second words, 12 and 13. The first words, 1 and 2, do not enter it.
  GNRC73("GNODE", nrec, mx, niref, ierr);
  EXPECT_EQ(nrec, 2);
  EXPECT_EQ(mx[0], 13);
  // Reference 0 warns; a FORMATTED output is left alone.
  PSEL73(0, ierr);
  // (the library's lines on its print unit 69, open here)
  EXPECT_EQ(messages(), (Lines{"  ** Superelement reference   0 should not be used.", "     it may not be uniquely restored."}));
  int32_t none = 0, out = 40;
  tw::units::OpenMode mode;
  mode.disposition = tw::units::OpenMode::Disposition::New;
  ASSERT_EQ(tw::units::open(out, (dir / "out.fem").string(), mode), 0);
  // The output is now the formatted unit 40. The same PSEL73(1) that gave 7342 above returns 0 and
  // prints nothing.
  SRES73(none, "DEFAULT", out, "FORMATTED", 0, ierr);
  PSEL73(1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(OnDatabase, BothHeaderFormsAreRestored) {
  // Two references beyond the compatible form's 21473: the expanded header.
  load({vline("GNODE", 1, 12, 6, 0), vline("W1PANEL", 6, 21474, 2, 0.5F), vline("", 0.25F, 0.125F, 0, 0),
        vline("W1PANEL", 6, 1, 1, 1.5F), vline("", 1.25F, 1.125F, 0, 0)});
  messages();
  int32_t ierr = 0, isel = 1;
  PSEL73(1, ierr);
  ASSERT_EQ(ierr, 0);
  CSEL73(isel, ierr);
  ASSERT_EQ(ierr, 0);
  int32_t idgr = 0, nref = 0, type = 0, st = 0;
  FPTB73("W1PANEL", idgr, nref, type, st);
  ASSERT_GT(idgr, 0);
  const PtabDescriptor& t = RESCOM.PTDESC(tw::fedb::descriptor_of(idgr));
  // The sizes follow the largest reference in each direction: 21474 from the first W1PANEL record
  // against 1, and 2 against 1.
  EXPECT_EQ((V{t.NWTAB, t.NWALL, t.NWTAB2, t.NWALL2}), (V{21474, 21474, 2, 2}));
  // This header word tells the two forms apart: 7 for the expanded header here, 5 for the
  // compatible one of GNODE below.
  EXPECT_EQ(words_at(1, t.IHTAB + 3, 1)[0], 7);
  F w(10, 0.0F);
  int32_t nw = 0, maxw = 10;
  // The references pick the first record. Its words are 6, 21474, 2, 0.5 and so on, so w[3] is
  // 0.5; the record with references 1 and 1 would give 1.5.
  const int32_t iref[2] = {21474, 2};
  GRES73("W1PANEL", nw, iref, 2, w, maxw, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(w[3], 0.5F);
  FPTB73("GNODE", idgr, nref, type, st);
  EXPECT_EQ(words_at(1, RESCOM.PTDESC(tw::fedb::descriptor_of(idgr)).IHTAB + 3, 1)[0], 5);
}

TEST_F(OnDatabase, ManySuperelementsContinueTheChainAndADamagedKeyTableIsRefused) {
  load({vline("GNODE", 1, 12, 6, 0)});
  // Sixty-odd RESULTS records fill the chain's first area of 512 words; the
  // chain goes on in an extension area and every superelement is found.
  int32_t ierr = 0;
  for (int32_t isel = 1; isel <= 70; ++isel) {
    PSEL73(isel, ierr);
    ASSERT_EQ(ierr, 0) << isel;
  }
  bool extended = false;
  // Each turn has to move the walk on, either into the extension area at an IEXT record or past
  // the record. IEND closes the chain.
  tw::dhs::ChainWalk walk(1);
  while (walk.next()) {
    if (walk.record().is("IEXT")) extended = true;
    if (walk.record().is("IEXT")) walk.follow_extension();
    else if (walk.record().is("IEND")) break;
    else walk.pass_over();
  }
  EXPECT_TRUE(extended);
  // References 1 and 35 lie in the first area and 70 behind the extension, so both parts of the
  // chain are searched.
  for (int32_t isel : {1, 35, 70}) {
    // CSEL73 can write to its argument; the copy keeps ISEL intact for the failure text.
    int32_t s = isel;
    CSEL73(s, ierr);
    EXPECT_EQ(ierr, 0) << isel;
  }
  EXPECT_TRUE(messages().empty());
  // The key table of superelement 70 with its name overwritten.
  tw::dhs::ChainWalk again(1);
  int32_t key = 0;
  while (key == 0 && again.next()) {
    const tw::dhs::ChainRecord& r = again.record();
    // In a RESULTS record, data(1) is the saved reference and data(2) the pointer to its key
    // table. Finding 70 sets KEY, which ends the loop.
    if (r.is("RESULTS") && r.data(1) == 70) key = r.data(2);
    else if (r.is("IEXT")) again.follow_extension();
    else again.pass_over();
  }
  ASSERT_GT(key, 0);
  // Word KEY + 1 holds the first four characters of the name. The second four were blank already,
  // hence "XXXX" and four blanks in the message below.
  put_words(1, key + 1, {tw::word_of("XXXX")});
  int32_t s = 70;
  CSEL73(s, ierr);
  EXPECT_EQ(ierr, -7337);
  const Lines msg = messages();
  ASSERT_EQ(msg.size(), 4U);
  EXPECT_EQ(msg[0], " *** Pointer table header is empty or destroyed.");
  EXPECT_EQ(msg[1], tw::fmt::line("(A,I4,A,I12,A)", {"     File:", 1, " Pointer:", key, " Text:"}) + "XXXX    ");
  EXPECT_TRUE(msg[2].starts_with("     Header:")) << msg[2];
  EXPECT_EQ(msg[3], " *** ERROR RETURN FROM CSEL73, ERROR FLAG = -7337");
}

// Fixture with a small model of three elements, sections 12 and 14, and concepts 3 and 4, shared
// by the tests below.
class Elements : public OnDatabase {
 protected:
  void SetUp() override {
    OnDatabase::SetUp();
    Lines l;
    auto add = [&](const Lines& r) { l.insert(l.end(), r.begin(), r.end()); };
    // GELMNT1: element, internal number, type, 0, nodes.
    add({vline("GELMNT1", 1, 1, 28, 0), vline("", 1, 2, 3, 4), vline("", 5, 6, 7, 8)});
    add({vline("GELMNT1", 2, 2, 15, 0), vline("", 1, 2, 0, 0)});
    add({vline("GELMNT1", 3, 3, 70, 0), vline("", 1, 2, 3, 0)});
    // GELREF1: element, MATNO .. STREPONO, GEONO, FIXNO, ECCNO, TRANSNO, then the lists.
    add({vline("GELREF1", 1, 3, 0, 0), vline("", 0, 0, 0, 0), vline("", -1, 0, 0, 0), vline("", 11, 12, 13, 14),
         vline("", 15, 16, 17, 18)});
    // A reference of -1 says that a list with one value per node follows. Element 2 has two nodes
    // and two such references, so GEONO takes 21, 22 and ECCNO the next two, 31, 32.
    add({vline("GELREF1", 2, 4, 0, 0), vline("", 0, 0, 0, 0), vline("", -1, 0, -1, 0), vline("", 21, 22, 31, 32)});
    // GEONO has a list of zeros for the three nodes, with one more zero as filling, while ECCNO 9
    // is a single reference without a list.
    add({vline("GELREF1", 3, 5, 0, 0), vline("", 0, 0, 0, 0), vline("", -1, 0, 9, 0), vline("", 0, 0, 0, 0)});
    // Sections: 12 in GPIPE and GBEAMG, 14 in GBEAMG only; a concept list.
    add({vline("GBEAMG", 12, 0, 2.5F, 0), vline("GBEAMG", 14, 0, 3.5F, 0), vline("GPIPE", 12, 0, 0.5F, 0.01F)});
    add(record("SCONPLIS", {3, 1, 1, 11}));
    // The third word is the kind: 1 for concept 3, which GETCAT follows, and 2 for concept 4,
    // which it refuses.
    add(record("SCONPLIS", {4, 1, 2, 11}));
    // Selector 11 leads to the property sets 21 and 22, so concept 3 reaches both SPROHYDR records
    // below.
    add(record("SPROSELE", {11, 2, 5, 21, 5, 22}));
    add(record("SPROHYDR", {21, 0, 502, 0.7F}));
    add(record("SPROHYDR", {22, 0, 505, 1.5F, 500, 1}));
    load(l);
  }
  struct Got {
    int32_t nval = -1, ierr = -99;
    V v;
  };
  // The buffer has 10 places whatever MXVAL says, so MXVAL alone sets the limit under test. The
  // starting values -1 and -99 show up if KDXGF1 leaves an output unset.
  static Got gf1(const char* option, int32_t ielno, int32_t mxval = 10) {
    Got g;
    g.v.assign(10, 0);
    KDXGF1(option, ielno, mxval, g.nval, g.v, g.ierr);
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    g.v.resize(static_cast<std::size_t>(std::max(g.nval, 0)));
    return g;
  }
};

const Lines MXVAL = {"    ** KDXGF1 called with illegal value of MXVAL:       0. The value must be",
                     "       positive."};

TEST_F(Elements, ElementReferencesByOption) {
  // This has to be the first call: element 0 stands for the element read last, and here there is
  // none yet.
  const Got first = gf1("MATNO", 0);
  EXPECT_EQ(first.ierr, -3);
  EXPECT_EQ(messages(), (Lines{"    ** KDXGF1 called with IELNO = 0, but no data has",
                               "       been read. Call KDXGF1 with a positive element", "       number first."}));
  struct Case {
    const char* option;
    int32_t ielno, mxval, nval, ierr;
    V values;
  };
  // The order of the rows matters, because element 0 takes up the element of an earlier row: FIXNO
  // 0 still means element 1 after the refused MXVAL, and the two ECCNO 0 rows mean elements 2 and
  // 3. A limit of 4 on eight values returns the first four with flag 1. MAT is accepted for MATNO.
  const Case cases[] = {
      {"MAT", 1, 10, 1, 0, {3}},
      {"STR", 0, 10, 0, -2, {}},
      {"GEONO", 1, 10, 8, 0, {11, 12, 13, 14, 15, 16, 17, 18}},
      {"GEONO", 0, 4, 4, 1, {11, 12, 13, 14}},
      {"GEONO", 1, 0, 0, -6, {}},
      {"FIXNO", 0, 10, 0, 0, {}},
      {"GEONO", 2, 10, 2, 0, {21, 22}},
      {"ECCNO", 0, 10, 2, 0, {31, 32}},
      {"GEONO", 3, 10, 0, 0, {}},
      {"ECCNO", 0, 10, 1, 0, {9}},
      {"MATNO", 7, 10, 0, -1, {}},
  };
  for (const Case& c : cases) {
    const Got g = gf1(c.option, c.ielno, c.mxval);
    SCOPED_TRACE(std::string(c.option) + " " + std::to_string(c.ielno));
    EXPECT_EQ(g.ierr, c.ierr);
    EXPECT_EQ(g.nval, c.nval);
    EXPECT_EQ(g.v, c.values);
  }
  const Lines msg = messages();
  EXPECT_NE(std::find(msg.begin(), msg.end(), "    ** KDXGF1 called with illegal OPTION: STR"), msg.end());
  // Both lines must stand next to each other and in this order, which separate searches would not
  // show.
  EXPECT_NE(std::search(msg.begin(), msg.end(), MXVAL.begin(), MXVAL.end()), msg.end());
}

TEST_F(Elements, SectionsAndTheCatalogue) {
  F rec(100, 0.0F);
  std::string type;
  int32_t nw = -1;
  KDXSEC("SECTION", 12, type, nw, rec, 100);
  // Section 12 is also in GBEAMG, which comes first in the input, so the order of the search
  // decides and not that of the file. The record is the count and four words, hence nw 5 and 0.5
  // in rec[3].
  EXPECT_EQ(type, "GPIPE   ");
  EXPECT_EQ(nw, 5);
  EXPECT_EQ(rec[3], 0.5F);
  KDXSEC("SECTION", 14, type, nw, rec, 100);
  EXPECT_EQ(type, "GBEAMG  ");
  EXPECT_EQ(rec[3], 3.5F);
  // Section 0 gives no record and a blank type without a message; the exact comparison below
  // allows just the line for NOSUCH.
  KDXSEC("SECTION", 0, type, nw, rec, 100);
  EXPECT_EQ(nw, 0);
  EXPECT_EQ(type, "        ");
  KDXSEC("GBEAMG", 12, type, nw, rec, 100);
  EXPECT_EQ(type, "GBEAMG  ");
  KDXSEC("NOSUCH", 12, type, nw, rec, 100);
  EXPECT_EQ(nw, 0);
  EXPECT_EQ(messages(), (Lines{"    ** KDXSEC called with illegal value of OPTION: NOSUCH"}));
  // The catalogue slot by slot.
  std::vector<std::string> names;
  CatalogueEntry e;
  int32_t st = 0;
  for (int32_t s = 1; s <= 181; ++s) {
    std::string name(8, ' ');
    // The first argument picks the mode: 1 starts at the first slot, 2 goes on to the next and 0
    // looks up NAME. Slot s ends up in names[s - 1].
    DTYP73(s == 1 ? 1 : 2, name, e, st);
    names.push_back(name);
    if (s == 53) {
      EXPECT_EQ(st, -3);
    }
    if (s == 178) {
      EXPECT_EQ(st, 1);
    }
    if (s == 181) {
      EXPECT_EQ(st, 0);
    }
  }
  // Slots 53 and 181 carry the same question marks but different status values, -3 and 0, so the
  // name alone does not give the status.
  EXPECT_EQ(names[52], "????????");
  EXPECT_EQ(names[177], "IEND    ");
  EXPECT_EQ(names[180], "????????");
  EXPECT_EQ(names[0], "IDENT   ");
  EXPECT_EQ(names[81], "GELREF1 ");
  std::string name = "HIERARCH";
  DTYP73(0, name, e, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(e.group, "HIER");
  EXPECT_EQ(std::string(tw::trimmed(e.descr)), "Superelement - hierarchy definition");
  EXPECT_EQ((V{e.n1, e.n2, e.n3}), (V{1, 1, 3}));
  EXPECT_EQ(e.keys2[2], "HIER");
  EXPECT_EQ(e.pos2[2], -1);
  // The name is given here without padding to 8 characters and is still found.
  name = "GPIPE";
  DTYP73(0, name, e, st);
  EXPECT_EQ(e.keys1[0], "SECT");
  EXPECT_EQ(e.pos1[0], 2);
  name = "NOSUCH";
  DTYP73(0, name, e, st);
  EXPECT_EQ(st, -4);
  DTYP73(-1, name, e, st);
  EXPECT_EQ(st, -1);
}

TEST_F(Elements, PropertyValuesOfAConcept) {
  F data(10, 0.0F);
  int32_t n = -1, ierr = -1;
  GETCAT(3, "SPROHYDR", data, 10, n, ierr);
  EXPECT_EQ(ierr, 0);
  // The values of set 21 come first, then those of set 22, in the order the selector names them
  // and without the sets' own leading words.
  EXPECT_EQ(F(data.begin(), data.begin() + n), (F{502, 0.7F, 505, 1.5F, 500, 1}));
  // A missing list is quiet; a kind other than a selector and too many values are not.
  GETCAT(9, "SPROHYDR", data, 10, n, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(messages().empty());
  GETCAT(4, "SPROHYDR", data, 10, n, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(messages(), (Lines{"     * Only selectors are treated in SCONPLIS"}));
  // Set 21 brings two values and fits; set 22 would raise the total to six, above the limit of 3,
  // and the call fails.
  GETCAT(3, "SPROHYDR", data, 3, n, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(messages(), (Lines{"     * GETCAT: Error from KDXTOOL:", "       NDATA NOW GREATER THAN NRARR !"}));
}

}  // namespace
}  // namespace fedbtest
