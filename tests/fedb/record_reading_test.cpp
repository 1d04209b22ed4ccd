// The sequential readers: the gfortran files walked record by record
// (FORMATTED and UNFORMATTED), the end without IEND, the rest of cut records
// (count-first, text, interface), and the refusals: a name record too long
// for the record array, a value beyond single precision, a stored width that
// cannot be read, a file that ends inside a record, a record of the wrong
// length.
#include <bit>
#include <cmath>
#include <limits>

#include "fedb/rescom.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "fedb_fixture.h"

namespace fedbtest {
namespace {

constexpr int IN = 30;
using F = std::vector<float>;

/// A values line as the writers put it.
std::string vline(const std::string& name, float a, float b, float c, float d) {
  return tw::fmt::line("(A8,1P,4E16.8)", {tw::padded(name, 8), a, b, c, d});
}
std::string vline24(const std::string& name, float a, float b, float c, float d) {
  return tw::fmt::line("(A8,1P,4E24.16)", {tw::padded(name, 8), a, b, c, d});
}
std::string fixed(const std::string& name, float a, float b) {
  return tw::fmt::line("(A8,4(8X,F8.2))", {tw::padded(name, 8), a, b, 0.0F, 0.0F});
}

struct Got {
  std::string name;
  int32_t nw = 0;
  int32_t ierr = 0;
  int32_t maxw = 0;
  F w;
  /// Word K (one-based) as the integer it carries.
  int32_t i(int32_t k) const { return static_cast<int32_t>(std::lround(w[static_cast<std::size_t>(k - 1)])); }
  /// Word K bit for bit (packed text).
  int32_t bits(int32_t k) const { return std::bit_cast<int32_t>(w[static_cast<std::size_t>(k - 1)]); }
};

class Reading : public FedbTest {
 public:
  void SetUp() override {
    FedbTest::SetUp();
    start_messages(false);
    ASSERT_EQ(start_toolkit(), 0);
  }
  void open_input(const std::string& path, bool formatted, int32_t iopt = 0) {
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::Read;
    mode.formatted = formatted;
    ASSERT_EQ(tw::units::open(IN, path, mode), 0) << path;
    int32_t in = IN, out = 0, ierr = 0;
    SRES73(in, formatted ? "FORMATTED" : "UNFORMATTED", out, "DEFAULT", iopt, ierr);
    ASSERT_EQ(ierr, 0);
    printed();
  }
  void open_lines(const Lines& lines, int32_t iopt = 0) {
    tw::test::write_lines(dir / "in.fem", lines);
    open_input((dir / "in.fem").string(), true, iopt);
  }
  static std::string fixture(const char* c) { return std::string(TW_TEST_DATA) + "/fedb/" + c + "/model.fem"; }

  /// GREC73_R (or GREC73) into an array of exactly MAXW words, so a word
  /// stored beyond it would be caught by the sanitizers.
  Got next(int32_t maxw, bool twin = true) {
    Got g;
    g.w.assign(static_cast<std::size_t>(maxw), -99.0F);
    g.name = std::string(8, ' ');
    g.maxw = maxw;
    (twin ? GREC73_R : GREC73)(g.name, g.nw, g.w, g.maxw, g.ierr);
    return g;
  }
  Got rest(const std::string& name, int32_t ipos, int32_t maxw, int32_t nw = 0, bool twin = true) {
    Got g;
    g.w.assign(static_cast<std::size_t>(maxw), -99.0F);
    g.name = name;
    g.nw = nw;
    g.maxw = maxw;
    const std::vector<int32_t> iref{0, 0, 0};
    (twin ? GREM73_R : GREM73)(name, g.nw, iref, 0, ipos, g.w, g.maxw, g.ierr);
    return g;
  }
};

/// One expected record: name, status, NW and its leading numeric words.
struct Want {
  const char* name;
  int32_t ierr;
  int32_t nw;
  F lead;
};

void expect_walk(Reading& t, const std::vector<Want>& table, Got (Reading::*next)(int32_t, bool), int32_t maxw) {
  for (const Want& want : table) {
    const Got g = (t.*next)(maxw, true);
    SCOPED_TRACE(want.name);
    EXPECT_EQ(std::string(tw::trimmed(g.name)), want.name);
    EXPECT_EQ(g.ierr, want.ierr);
    EXPECT_EQ(g.nw, want.nw);
    for (std::size_t k = 0; k < want.lead.size(); ++k) EXPECT_FLOAT_EQ(g.w[k], want.lead[k]) << "word " << k + 1;
  }
}

const std::vector<Want> MODEL_HEAD = {
    {"IDENT", 7309, 5, {5, 1, 1, 3, 0}},
    {"DATE", 0, 81, {81, 1, 0, 4, 72}},
    {"TEXT", 0, 62, {62, 1, 0, 3, 72}},
    {"TDNODE", 7309, 11, {11, 12, 107, 112}},
    {"GNODE", 7309, 5, {5, 1, 12, 6, 123456}},
    {"GCOORD", 7309, 5, {5, 12, 1.5F, -2.25F, 30}},
    {"GELMNT1", 7309, 9, {9, 1, 1, 15, 0, 12, 13, 0, 0}},
    {"GELREF1", 7309, 13, {13, 1, 3, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0}},
    {"GELREF1", 7309, 17, {17, 2, 3, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, -1, 0, 5, 6}},
    {"AMATRIX", 7309, 6, {6, 1, 2, 3, 4, 5}},
};
const std::vector<Want> MODEL_TAIL = {
    {"FORMAT24", 7354, 0, {}},
    {"GCOORD", 7309, 5, {5, 13, 0.12345679F, 1.0e-3F, -7.5F}},
    {"BNWALO", 0, 11, {11, 1, 0, 2, 2, 0.5F, 1.5F, 2.5F, 3.5F, 4.5F, 5.5F}},
    {"IEND", 0, 3, {3, 0, 0, 0}},
    {"GNODE", 7309, 5, {5, 2, 13, 6, 123456}},
    {"IEND", 7301, 0, {0, 0, 0, 0}},
};

TEST_F(Reading, TheGfortranFormattedFileRecordByRecord) {
  open_input(fixture("formatted"), true);
  // The text records as packed text: a header word and the characters.
  Got date = next(200);
  EXPECT_EQ(date.nw, 5);  // IDENT
  date = next(200);
  EXPECT_EQ(date.bits(6), 72 * 256 + 19);
  Got text = next(200);
  EXPECT_EQ(text.bits(6), 18451);
  std::string line(72, ' ');
  int32_t nchar = 0, nwords = 0;
  std::vector<int32_t> words(19);
  for (int32_t k = 0; k < 19; ++k) words[static_cast<std::size_t>(k)] = text.bits(6 + 19 * 2 + k);
  PKTX73(line, nchar, words, nwords, 2);
  EXPECT_EQ(std::string(tw::trimmed(line)), "WRITTEN BY FEM_GEN");
  const Got td = next(200);
  EXPECT_EQ(td.bits(5), 7 * 256 + 3);   // the name line of 7 characters
  EXPECT_EQ(td.bits(8), 12 * 256 + 4);  // the text line of 12
  // The rest by the table.
  tw::units::rewind(IN);
  std::vector<Want> all = MODEL_HEAD;
  all.insert(all.end(), MODEL_TAIL.begin(), MODEL_TAIL.end());
  all.back().nw = 0;
  expect_walk(*this, all, &Reading::next, 200);
  EXPECT_EQ(RFACOM.IFLDW(RESCOM.IRESIN), 16);
  // The final IEND says so at print switch 1 only; nothing else was printed.
  EXPECT_TRUE(printed().empty());
}

TEST_F(Reading, WithoutIendTheFileEndsWithTheEndOfData) {
  Lines lines = tw::test::read_lines(fixture("formatted"));
  std::erase_if(lines, [](const std::string& l) { return l.starts_with("IEND"); });
  open_lines(lines);
  for (int n = 0; n < 13; ++n) ASSERT_GE(next(200).ierr, 0) << n;
  const Got last = next(200);
  EXPECT_EQ(std::string(tw::trimmed(last.name)), "GNODE");
  EXPECT_EQ(last.nw, 5);
  const Got end = next(200);
  EXPECT_EQ(end.ierr, -7301);
  EXPECT_EQ(printed(), (Lines{"     End of result file data."}));
  // Read on: the end again, without an error-return line.
  EXPECT_EQ(next(200).ierr, -7301);
  EXPECT_EQ(printed(), (Lines{"     End of result file data."}));
}

TEST_F(Reading, TheGfortranUnformattedFileWithItsRecordSize) {
  open_input(fixture("unformatted"), false);
  expect_walk(*this, MODEL_HEAD, &Reading::next, 1028);
  EXPECT_EQ(RESCOM.IRECSIZE(RESCOM.IRESIN), 1024);
  // 3000 words in records of 1024: 4 + 1024 in the first part, then the rest.
  const Got first = next(1028);
  EXPECT_EQ(std::string(tw::trimmed(first.name)), "AMDSTIFF");
  EXPECT_EQ(first.ierr, 7304);
  EXPECT_EQ(first.nw, 1028);
  EXPECT_EQ(first.i(1), 3000);
  EXPECT_EQ(first.i(1028), 1028);
  const Got second = rest("AMDSTIFF", 1029, 1028);
  EXPECT_EQ(second.ierr, 7304);
  EXPECT_EQ(second.nw, 1024);
  EXPECT_EQ(second.i(1), 1029);
  EXPECT_EQ(second.i(1024), 2052);
  const Got third = rest("AMDSTIFF", 2053, 1028);
  EXPECT_EQ(third.ierr, 7309);
  EXPECT_EQ(third.nw, 948);
  EXPECT_EQ(third.i(948), 3000);
  // Nothing outstanding: at once, nothing delivered.
  const Got none = rest("AMDSTIFF", 3001, 1028);
  EXPECT_EQ(none.ierr, 0);
  EXPECT_EQ(none.nw, 0);
  expect_walk(*this, MODEL_TAIL, &Reading::next, 1028);
}

TEST_F(Reading, TheRestOfCutRecords) {
  Lines lines{vline("XDATA", 30, 2, 3, 4)};
  for (int k = 5; k <= 30; k += 4) lines.push_back(vline("", k, k + 1, k + 2 <= 30 ? k + 2 : 0, k + 3 <= 30 ? k + 3 : 0));
  lines.push_back(vline("TEXT", 1, 0, 5, 72));
  for (int k = 1; k <= 5; ++k) lines.push_back("LINE " + std::to_string(k));
  lines.push_back(vline("GNODE", 1, 12, 6, 0));
  lines.push_back(vline("", 7, 8, 9, 10));
  lines.push_back(vline("GCOORD", 12, 1, 2, 3));
  lines.push_back(fixed("IEND", 0, 0));
  open_lines(lines);

  // A count-first record of 30 words in parts of 8 (MAXW 10).
  const Got head = next(10);
  EXPECT_EQ(head.ierr, 7304);
  EXPECT_EQ(head.nw, 8);
  EXPECT_EQ(head.i(8), 8);
  EXPECT_EQ(RFACOM.IREMW(RESCOM.IRESIN), 22);
  struct Part {
    int32_t ipos, nw, ierr, last;
  };
  for (const Part& p : {Part{9, 8, 7304, 16}, Part{17, 8, 7304, 24}, Part{25, 6, 7331, 30}}) {
    const Got g = rest("XDATA", p.ipos, 10);
    EXPECT_EQ(g.nw, p.nw) << p.ipos;
    EXPECT_EQ(g.ierr, p.ierr) << p.ipos;
    EXPECT_EQ(g.i(1), p.ipos);
    EXPECT_EQ(g.i(g.nw), p.last);
  }
  // A TEXT record of 5 lines cut after line 2; lines 3-5 in 57 words.
  const Got text = next(43);
  EXPECT_EQ(text.ierr, 7304);
  EXPECT_EQ(text.nw, 43);
  EXPECT_EQ(text.maxw, 43);
  const Got lines35 = rest("TEXT", 44, 57);
  EXPECT_EQ(lines35.ierr, 7309);
  EXPECT_EQ(lines35.nw, 57);
  std::string l(72, ' ');
  int32_t nchar = 0, nwords = 0;
  std::vector<int32_t> w(19);
  for (int32_t k = 0; k < 19; ++k) w[static_cast<std::size_t>(k)] = lines35.bits(39 + k);
  PKTX73(l, nchar, w, nwords, 2);
  EXPECT_EQ(std::string(tw::trimmed(l)), "LINE 5");
  // An interface record that ended exactly at the cut: 7332, and the next
  // record's first line stays pending for GREC73.
  const Got gnode = next(9);
  EXPECT_EQ(gnode.ierr, 7304);
  EXPECT_EQ(gnode.nw, 9);
  EXPECT_EQ(gnode.i(9), 10);
  const Got nothing = rest("GNODE", 10, 100);
  EXPECT_EQ(nothing.ierr, 7332);
  EXPECT_EQ(nothing.nw, 9);
  const Got gcoord = next(100);
  EXPECT_EQ(std::string(tw::trimmed(gcoord.name)), "GCOORD");
  EXPECT_EQ(gcoord.nw, 5);
  EXPECT_EQ(gcoord.i(2), 12);
  EXPECT_EQ(next(100).ierr, 7301);
}

TEST_F(Reading, NameLinesThatDoNotFitAreRefusedAndConsumed) {
  // 99 name lines of 64 characters: 99 x 17 words, far beyond 200.
  Lines lines{vline("TDNODE", 4, 12, 9964, 0)};
  for (int k = 1; k <= 99; ++k) lines.push_back(std::string(8, ' ') + std::string(64, 'N'));
  lines.push_back(vline("GNODE", 1, 12, 6, 0));
  lines.push_back(fixed("IEND", 0, 0));
  open_lines(lines);
  const Got g = next(200);
  EXPECT_EQ(g.ierr, -7304);
  EXPECT_EQ(printed(), (Lines{"     Record is too long to fit in record array.",
                              " *** ERROR RETURN FROM GREC73_R, ERROR FLAG = -7304"}));
  const Got after = next(200);
  EXPECT_EQ(std::string(tw::trimmed(after.name)), "GNODE");
  EXPECT_EQ(after.nw, 5);
}

TEST_F(Reading, NameRecordTextLinesContinueInTheirOwnLayout) {
  // A name line of 7 characters and three text lines of 20; room for one text line.
  Lines lines{vline("TDNODE", 4, 12, 107, 320), std::string(8, ' ') + "NODE-12"};
  for (const char* t : {"FIRST TEXT LINE OF20", "SECOND TEXT LINE  20", "THIRD TEXT LINE   20"})
    lines.push_back(std::string(8, ' ') + t);
  lines.push_back(fixed("IEND", 0, 0));
  open_lines(lines);
  const Got g = next(16);
  EXPECT_EQ(g.ierr, 7304);
  EXPECT_EQ(g.nw, 13);
  EXPECT_EQ(g.i(1), 13);
  // Two lines of 20 characters, 6 words each, packed with their own length.
  const Got r = rest("TDNODE", 14, 100, 0);
  EXPECT_EQ(r.ierr, 7309);
  EXPECT_EQ(r.nw, 12);
  EXPECT_EQ(r.bits(1), 20 * 256 + 6);
  std::string t(20, ' ');
  int32_t nchar = 0, nwords = 0;
  std::vector<int32_t> w(6);
  for (int32_t k = 0; k < 6; ++k) w[static_cast<std::size_t>(k)] = r.bits(7 + k);
  PKTX73(t, nchar, w, nwords, 2);
  EXPECT_EQ(t, "THIRD TEXT LINE   20");
  EXPECT_EQ(next(100).ierr, 7301);
}

TEST_F(Reading, WidthRecordsAndContinuationLines) {
  open_lines({
      fixed("FORMAT24", 2, 24),
      vline24("GELREF1", 1, 3, 0.123456789F, 0),
      vline("", 7, 8, 9, 10),
      fixed("FORMATXX", 2, 16),  // width from the second value: 16, reading goes on
      vline("GCOORD", 12, 1, 2, 3),
      fixed("FORMATXX", 2, 24),  // 24, and the caller is told
      vline24("GCOORD", 13, 4, 5, 6),
      fixed("FORMAT16", 2, 16),
      fixed("IEND", 0, 0),
  });
  EXPECT_EQ(next(100).ierr, 7354);
  // The first line at 24 columns; its continuation at 16, also in the rest of a cut record.
  const Got cut = next(5);
  EXPECT_EQ(cut.ierr, 7304);
  EXPECT_FLOAT_EQ(cut.w[3], 0.123456789F);
  const Got cont = rest("GELREF1", 6, 100);
  EXPECT_EQ(cont.nw, 9);
  EXPECT_EQ((V{cont.i(1), cont.i(2), cont.i(3), cont.i(4)}), (V{7, 8, 9, 10}));
  const Got g16 = next(100);
  EXPECT_EQ(std::string(tw::trimmed(g16.name)), "GCOORD");
  EXPECT_EQ(g16.i(2), 12);
  EXPECT_EQ(next(100).ierr, 7354);
  EXPECT_EQ(RFACOM.IFLDW(RESCOM.IRESIN), 24);
  const Got g24 = next(100);
  EXPECT_EQ((V{g24.i(2), g24.i(3), g24.i(4), g24.i(5)}), (V{13, 4, 5, 6}));
  EXPECT_EQ(next(100).ierr, 7301);
}

TEST_F(Reading, ReadErrorsAreRefusedWithTheirLines) {
  std::string text64;
  IOSTXT(64, text64);
  std::string text_eof;
  IOSTXT(tw::units::IOS_EOF, text_eof);
  struct Case {
    const char* what;
    Lines file;
    bool twin;
    Lines want;
  };
  const std::string big = vline("GNODE", 1, 12, 6, 0).substr(0, 56) + "  1.00000000E+39";
  const std::vector<Case> cases = {
      {"beyond single precision, GREC73", {big}, false,
       {"     Error reading formatted results file.", "     I/O status:    64 Unit  30", "     " + text64,
        " *** ERROR RETURN FROM GREC73, ERROR FLAG = -7326"}},
      {"beyond single precision, GREC73_R", {big}, true,
       {"     Error reading formatted results file.", "     I/O status:    64", "     " + text64,
        " *** ERROR RETURN FROM GREC73_R, ERROR FLAG = -7326"}},
      {"count-first record cut by the end of the file", {vline("XDATA", 12, 1, 2, 3), vline("", 4, 5, 6, 7)}, true,
       {"     Error reading formatted results file.", "     I/O status:    -1", "     " + text_eof,
        " *** ERROR RETURN FROM GREC73_R, ERROR FLAG = -7326"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::units::close(IN);
    int32_t in = -IN, out = 0, ierr = 0;
    SRES73(in, "FORMATTED", out, "DEFAULT", 0, ierr);
    open_lines(c.file);
    const Got g = next(100, c.twin);
    EXPECT_EQ(g.ierr, -7326);
    EXPECT_EQ(printed(), c.want);
  }
}

TEST_F(Reading, LinesAndStoredWidthsThatCannotBeRead) {
  // A name record announcing lines of 70 characters.
  open_lines({vline("TDNODE", 4, 12, 170, 0), std::string(78, 'X')});
  EXPECT_EQ(next(100).ierr, -7326);
  // A stored width of 20.
  printed();
  RFACOM.IFLDW(RESCOM.IRESIN) = 20;
  EXPECT_EQ(next(100).ierr, -7326);
}

TEST_F(Reading, AnUnformattedRecordOfTheWrongLength) {
  tw::units::OpenMode mode;
  mode.disposition = tw::units::OpenMode::Disposition::New;
  mode.formatted = false;
  ASSERT_EQ(tw::units::open(31, (dir / "u.fem").string(), mode), 0);
  tw::units::RecordWriter r;
  r.text("GNODE", 8).r4(1).r4(12).r4(6);
  ASSERT_EQ(tw::units::write_record(31, r), 0);
  tw::units::close(31);
  open_input((dir / "u.fem").string(), false);
  EXPECT_EQ(next(100).ierr, -7327);
  const Lines p = printed();
  ASSERT_GE(p.size(), 2U);
  EXPECT_EQ(p[0], "     Error reading unformatted results file.");
  EXPECT_EQ(p[1], "     Status    37 Unit  30 Record length     0");
}

TEST_F(Reading, TraceLinesByPrintSwitch) {
  // A count-first record of 6 words on two lines, a TEXT record of one line,
  // the end of a superelement and the end of the data.
  const Lines file{vline("XDATA", 6, 1, 2, 3), vline("", 4, 5, 0, 0), vline("TEXT", 1, 0, 1, 72), "HELLO",
                   fixed("IEND", 1, 0), fixed("IEND", 0, 0)};
  struct Case {
    int32_t iprsw;
    bool twin;
    Lines want;
  };
  const std::string xdata = "     1.00000000E+00  2.00000000E+00  3.00000000E+00";
  std::vector<Case> cases = {
      {0, true, {}},
      {1, true,
       {std::string(21, ' ') + "TEXT    ", "     " + tw::padded("HELLO", 72), "     End of superelement results.",
        "     End of result file data."}},
      {2, true,
       {"     GREC73_R, IDGR: XDATA   ", "     GREC73_R, IDGR: TEXT    ", std::string(21, ' ') + "TEXT    ",
        "     " + tw::padded("HELLO", 72), "     GREC73_R, IDGR: IEND    ", "     End of superelement results.",
        "     GREC73_R, IDGR: IEND    ", "     End of result file data."}},
      {3, false,
       {"     GREC73, IDGR: XDATA   ", std::string(19, ' ') + "XDATA     6.00000000E+00  1.00000000E+00  2.00000000E+00  3.00000000E+00",
        "     GREC73, IDGR: XDATA          5       6       2",
        std::string(27, ' ') + "  4.00000000E+00  5.00000000E+00",
        "     GREC73, IDGR: TEXT    ", std::string(19, ' ') + "TEXT      1.00000000E+00  0.00000000E+00  1.00000000E+00  7.20000000E+01",
        std::string(19, ' ') + "TEXT    ", "     " + tw::padded("HELLO", 72), "     GREC73, IDGR: IEND    ",
        std::string(19, ' ') + "IEND      1.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00",
        "     End of superelement results.", "     GREC73, IDGR: IEND    ",
        std::string(19, ' ') + "IEND      0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00",
        "     End of result file data."}},
  };
  // At 4 only the name lookup says more: an unlisted name.
  cases.push_back({4, false, cases.back().want});
  cases.back().want.insert(cases.back().want.begin() + 2, "     Unknown data group type, IDGR: XDATA   ");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iprsw);
    tw::units::close(IN);
    int32_t in = -IN, out = 0, ierr = 0;
    SRES73(in, "FORMATTED", out, "DEFAULT", 0, ierr);
    open_lines(file);
    RESCOM.IPRSW = c.iprsw;
    EXPECT_EQ(next(100, c.twin).nw, 6);
    EXPECT_EQ(next(100, c.twin).nw, 24);
    const Got se = next(100, c.twin);
    EXPECT_EQ(se.ierr, 7302);
    EXPECT_EQ(se.i(1), 1);
    EXPECT_EQ(next(100, c.twin).ierr, 7301);
    EXPECT_EQ(printed(), c.want);
  }
}

/// An UNFORMATTED file of name-and-four-words records (no record size).
void write_unformatted(const std::filesystem::path& path, const std::vector<std::pair<std::string, F>>& records) {
  tw::units::OpenMode mode;
  mode.disposition = tw::units::OpenMode::Disposition::New;
  mode.formatted = false;
  ASSERT_EQ(tw::units::open(31, path.string(), mode), 0);
  for (const auto& [name, v] : records) {
    tw::units::RecordWriter r;
    if (!name.empty() || v.size() == 4) r.text(name, 8);
    for (float x : v) r.r4(x);
    ASSERT_EQ(tw::units::write_record(31, r), 0);
  }
  tw::units::close(31);
}

TEST_F(Reading, TheEndOfTheFileInsideARecordIsReportedByTheNextCall) {
  // UNFORMATTED without a record size: a count-first record of 8 words whose
  // blank-name record is the last of the file; then an interface record cut
  // by the end of the file.
  write_unformatted(dir / "u.fem", {{"XDATA", {8, 1, 2, 3}}, {"", {4, 5, 6, 7}}});
  open_input((dir / "u.fem").string(), false);
  const Got g = next(100);
  EXPECT_EQ(g.ierr, 7331);
  EXPECT_EQ(g.nw, 8);
  EXPECT_EQ(g.i(8), 7);
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ(next(100).ierr, -7301);
  EXPECT_EQ(printed(), (Lines{"     End of result file data."}));
  // An ENDFILE record on file: the same end, always said, no error-return line.
  tw::units::close(IN);
  int32_t in = -IN, out = 0, ierr = 0;
  SRES73(in, "UNFORMATTED", out, "DEFAULT", 0, ierr);
  open_lines({vline("ENDFILE", 0, 0, 0, 0), vline("GNODE", 1, 12, 6, 0)});
  RESCOM.IPRSW = -1;
  EXPECT_EQ(next(100).ierr, -7301);
  EXPECT_EQ(printed(), (Lines{"     End of result file data."}));
}

TEST_F(Reading, AFileEnteredInAFreedSlotStartsWithItsOwnState) {
  auto release = [] {
    tw::units::close(IN);
    int32_t in = -IN, out = 0, ierr = 0;
    SRES73(in, RFCCOM.CRESKD(RESCOM.IRESIN), out, "DEFAULT", 0, ierr);
  };
  // A FORMATTED file left at width 24, inside a cut count-first record; the
  // next file in its slot is read at 16 from its start, nothing outstanding.
  open_lines({fixed("FORMAT24", 2, 24), vline24("XDATA", 30, 2, 3, 4), vline24("", 5, 6, 7, 8),
              vline24("", 9, 10, 11, 12)});
  EXPECT_EQ(next(100).ierr, 7354);
  EXPECT_EQ(next(10).ierr, 7304);
  release();
  open_lines({vline("GNODE", 1, 12, 6, 0), fixed("IEND", 0, 0)});
  EXPECT_EQ(RFACOM.IREMW(RESCOM.IRESIN), 0);
  const Got gnode = next(100);
  EXPECT_EQ(gnode.ierr, 7309);
  EXPECT_EQ(gnode.nw, 5);
  EXPECT_EQ(gnode.i(3), 12);
  EXPECT_EQ(rest("GNODE", 6, 100).ierr, 7332) << "nothing of the earlier file is outstanding";
  release();
  // An UNFORMATTED file with a record size of 1024; the next one has none,
  // so its count-first record lies on name-and-four-words records.
  write_unformatted(dir / "u1.fem", {{"IRECSIZE", {2, 1024, 0, 0}}, {"GNODE", {1, 12, 6, 0}}});
  open_input((dir / "u1.fem").string(), false);
  EXPECT_EQ(next(100).nw, 5);
  EXPECT_EQ(RESCOM.IRECSIZE(RESCOM.IRESIN), 1024);
  release();
  write_unformatted(dir / "u2.fem", {{"XDATA", {8, 1, 2, 3}}, {"", {4, 5, 6, 7}}, {"IEND", {0, 0, 0, 0}}});
  open_input((dir / "u2.fem").string(), false);
  const Got x = next(100);
  EXPECT_EQ(x.ierr, 7331);
  EXPECT_EQ(x.nw, 8);
  EXPECT_EQ(x.i(8), 7);
  EXPECT_EQ(next(100).ierr, 7301);
}

TEST_F(Reading, LongDeclarationHeadersAreConsumedWithTheirContinuation) {
  // N = 10: two continuation lines (16 columns whatever the width); the
  // short form (N = 2) has none.  Neither is delivered.
  open_lines({fixed("FORMAT24", 2, 24), vline24("XDATA", -10, 3, 4, 5), vline("", 6, 24, 0, 0),
              vline("", 0, 0, 0, 0), vline24("YDATA", -2, 7, 0, 0), vline24("GNODE", 1, 12, 6, 0),
              fixed("FORMAT16", 2, 16), fixed("IEND", 0, 0)});
  EXPECT_EQ(next(100, false).ierr, 7354);
  const Got g = next(100, false);
  EXPECT_EQ(std::string(tw::trimmed(g.name)), "GNODE");
  EXPECT_EQ(g.i(3), 12);
  EXPECT_EQ(next(100, false).ierr, 7301);
  EXPECT_TRUE(printed().empty());
  // The output file takes the header's field width (word C + 3 when N > C + 2),
  // else the input file's; with C = 1 that word is the fourth, on the first line.
  struct Width {
    Lines header;
    int32_t want;
  };
  const std::vector<Width> widths = {
      {{vline("XDATA", -5, 1, 3, 24), vline("", 0, 0, 0, 0)}, 24},
      {{vline("XDATA", -6, 2, 3, 4), vline("", 24, 0, 0, 0)}, 24},
      {{vline("XDATA", -6, 2, 3, 4), vline("", 16, 0, 0, 0)}, 16},
      {{vline("XDATA", -4, 2, 3, 4)}, 7},  // no width word: the input file's
  };
  tw::units::OpenMode wmode;
  wmode.disposition = tw::units::OpenMode::Disposition::New;
  ASSERT_EQ(tw::units::open(32, (dir / "out.fem").string(), wmode), 0);
  for (const Width& c : widths) {
    SCOPED_TRACE(c.want);
    tw::units::close(IN);
    int32_t in = -IN, out = 32, ierr = 0;
    SRES73(in, "FORMATTED", out, "FORMATTED", 0, ierr);
    Lines file = c.header;
    file.push_back(fixed("IEND", 0, 0));
    open_lines(file);
    ASSERT_GE(RESCOM.IRESOU, 1);
    RFACOM.IFLDW(RESCOM.IRESIN) = 7;
    RFACOM.IFLDW(RESCOM.IRESOU) = 0;
    EXPECT_EQ(next(100, false).ierr, 7301);
    EXPECT_EQ(RFACOM.IFLDW(RESCOM.IRESOU), c.want);
  }
  tw::units::close(32);
  // A header cut by the end of the file is a read error, not a declaration.
  tw::units::close(IN);
  int32_t in = -IN, out = 0, ierr = 0;
  SRES73(in, "FORMATTED", out, "DEFAULT", 0, ierr);
  open_lines({vline("XDATA", -10, 3, 4, 5), vline("", 6, 24, 0, 0)});
  EXPECT_EQ(next(100, false).ierr, -7326);
  // UNFORMATTED: the words from 5 on in one record.
  write_unformatted(dir / "h.fem", {{"XDATA", {-6, 2, 4, 5}}, {"", {6, 7}}, {"GNODE", {1, 12, 6, 0}}});
  tw::units::close(IN);
  SRES73(in, "FORMATTED", out, "DEFAULT", 0, ierr);
  open_input((dir / "h.fem").string(), false);
  printed();
  const Got u = next(100, true);
  EXPECT_EQ(std::string(tw::trimmed(u.name)), "GNODE");
  EXPECT_EQ(u.nw, 5);
}

TEST_F(Reading, AnUnformattedPartThatCannotBeReadIsTraced) {
  // A count-first record of 12 words split by a record size of 4; its
  // second part on file holds two words only.
  tw::units::OpenMode mode;
  mode.disposition = tw::units::OpenMode::Disposition::New;
  mode.formatted = false;
  ASSERT_EQ(tw::units::open(31, (dir / "u.fem").string(), mode), 0);
  auto put = [](std::initializer_list<float> v, const char* name) {
    tw::units::RecordWriter r;
    if (name) r.text(name, 8);
    for (float x : v) r.r4(x);
    ASSERT_EQ(tw::units::write_record(31, r), 0);
  };
  put({2, 4, 0, 0}, "IRECSIZE");
  put({12, 1, 2, 3}, "XDATA");
  put({4, 5, 6, 7}, nullptr);
  put({8, 9}, nullptr);
  tw::units::close(31);
  open_input((dir / "u.fem").string(), false);
  const Got g = next(8);
  EXPECT_EQ(g.ierr, 7304);
  EXPECT_EQ(g.nw, 8);
  RESCOM.IPRSW = 4;
  const Got r = rest("XDATA", 9, 8);
  EXPECT_EQ(r.ierr, -7327);
  EXPECT_EQ(printed(), (Lines{"     Unknown data group type, IDGR: XDATA   ", "     GREM73, IDGR: XDATA   ", "     Error reading unformatted results file.",
                              "     Status    37 Unit  30 Record length     4",
                              "     GREM73, IDGR: XDATA          1       4       4",
                              std::string(27, ' ') + "  8.00000000E+00  9.00000000E+00  0.00000000E+00  0.00000000E+00"}));
}

}  // namespace
}  // namespace fedbtest
