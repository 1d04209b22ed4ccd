/*
 * Checks a Fortran-style formatter, in both directions, against lines recorded from a compiler,
 * then covers behaviour that one table line cannot show. The case table and the recorded lines are
 * parsed separately and joined by case name, so names must be unique and present in both files. A
 * write case turns its item text into typed values and formats them; a read case picks a variable
 * by target kind and reads one record into it. A case may carry a rule, whose text then replaces
 * the recorded line. The remaining tests call the formatter directly, and the last one goes
 * through the unit layer to a file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "framework/fortran_format.h"
#include "framework/units.h"
#include "support/run_dir.h"

namespace {

using tw::fmt::Arg;
using tw::fmt::line;
using tw::fmt::Target;
using tw::fmt::write;

// ---------------------------------------------------------------------------
// The table of cases (tests/data/format/cases.txt) against the lines a real
// Fortran compiler wrote for them (expected.txt, tools/format_gen/run.sh).

std::string trim(std::string s) {
  std::size_t a = s.find_first_not_of(" \t");
  // An all-blank string must leave here, because substr with npos as its start would throw.
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// Keeps empty pieces and returns at least one: "1;;2" split at ";" gives "1", "" and "2", and an
// empty string gives one empty piece.
std::vector<std::string> split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t p = s.find(sep, start);
    if (p == std::string::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, p - start));
    start = p + sep.size();
  }
}

struct Case {
  std::string kind, name, format;
  std::string items;   // W: the items; R: the target kind
  std::string record;  // R: the record read
  bool has_rule = false;
  std::string rule;    // the line or value this program must give instead
  int line_no = 0;
};

std::vector<Case> load_cases() {
  const std::filesystem::path file = std::string(TW_TEST_DATA) + "/format/cases.txt";
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  std::vector<Case> cases;
  int n = 0;
  for (const std::string& l : tw::test::read_lines(file)) {
    ++n;
    if (l.empty() || l[0] == '#') continue;
    // The separator includes its blanks, so a bar without blanks on both sides stays part of the
    // field.
    auto f = split(l, " | ");
    // An empty item list leaves the line ending in " |".
    if (f.size() == 3 && f[2].size() >= 2 && f[2].substr(f[2].size() - 2) == " |") {
      // "W | n | (1X) |" splits into three pieces, the last being "(1X) |"; cutting two characters
      // leaves "(1X)", and the empty item list is added as the fourth.
      f[2].resize(f[2].size() - 2);
      f.push_back("");
    }
    Case c;
    c.line_no = n;
    // at() throws on a line with too few fields, so a malformed table line stops the test instead
    // of being skipped.
    c.kind = trim(f.at(0));
    c.name = trim(f.at(1));
    c.format = trim(f.at(2));
    c.items = f.size() > 3 ? trim(f[3]) : "";
    // Index of the optional rule field: 4 for a write case, 5 for a read case, whose record takes
    // index 4.
    std::size_t next = 4;
    if (c.kind == "R") {
      std::string r = f.at(4);
      // The first '[' and the last ']' delimit the record, so blanks at its ends count and it may
      // hold brackets itself: "[ 12]" gives " 12".
      std::size_t a = r.find('['), b = r.rfind(']');
      c.record = r.substr(a + 1, b - a - 1);
      next = 5;
    }
    if (f.size() > next) {
      std::string r = f[next];
      // rfind with position 0 can match only at the start, which makes this a prefix test.
      EXPECT_EQ(r.rfind("rule: ", 0), 0u) << "line " << n;
      c.has_rule = true;
      // Skips the six characters of "rule: ". The rest is not trimmed, since leading and trailing
      // blanks are part of the wanted line.
      c.rule = r.substr(6);
      EXPECT_GT(f.size(), next + 1) << "a rule needs its reason, line " << n;
    }
    // Names are the keys into the expected lines; two cases with one name would be compared with
    // the same entry.
    for (const auto& o : cases) EXPECT_NE(o.name, c.name) << "duplicate case name, line " << n;
    cases.push_back(c);
  }
  return cases;
}

// Collects the lines under each "@@ name" heading until the next heading. Lines ahead of the first
// heading are dropped.
std::map<std::string, std::vector<std::string>> load_expected() {
  const std::filesystem::path file = std::string(TW_TEST_DATA) + "/format/expected.txt";
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  std::map<std::string, std::vector<std::string>> out;
  std::string current;
  for (const std::string& l : tw::test::read_lines(file)) {
    if (l.rfind("@@ ", 0) == 0) {
      current = l.substr(3);
      // Creates the entry even if no line follows, so that count() can tell a case with no output
      // from a case that is absent.
      out[current];
    } else if (!current.empty()) {
      out[current].push_back(l);
    }
  }
  return out;
}

// One item of the table in Fortran literal form.
struct Item {
  Arg::Kind kind;
  // Serves Int and, as 0 or 1, Logical; d serves both real kinds and s the text.
  long long i = 0;
  double d = 0;
  std::string s;
  Arg arg() const {
    switch (kind) {
      case Arg::Kind::Int: return Arg(i);
      // The narrowing loses nothing, because parse_item obtained this value from strtof.
      case Arg::Kind::Real4: return Arg(static_cast<float>(d));
      case Arg::Kind::Real8: return Arg(d);
      case Arg::Kind::Logical: return Arg(i != 0);
      default: return Arg(std::string_view(s));
    }
  }
};

// The order of the tests matters. Quoted text comes first because it may contain any character,
// then the logicals because ".true." has a point and an 'e', then a D exponent, then a point or E
// exponent; what remains is an integer. The token must not be empty, as its first character is
// read at once.
Item parse_item(std::string t) {
  Item it;
  if (t.front() == '\'') {
    it.kind = Arg::Kind::Text;
    // Runs between the outer quotes and skips the second of a doubled pair: 'it''s' gives it's.
    for (std::size_t k = 1; k + 1 < t.size(); ++k) {
      it.s += t[k];
      if (t[k] == '\'') ++k;  // a doubled quote
    }
  } else if (t == ".true." || t == ".false.") {
    it.kind = Arg::Kind::Logical;
    it.i = t == ".true.";
  } else if (t.find_first_of("dD") != std::string::npos) {
    it.kind = Arg::Kind::Real8;
    // strtod does not know D as an exponent letter, so "1.5D2" becomes "1.5e2" and gives 150.
    for (char& c : t)
      if (c == 'd' || c == 'D') c = 'e';
    it.d = std::strtod(t.c_str(), nullptr);
  } else if (t.find_first_of(".eE") != std::string::npos) {
    it.kind = Arg::Kind::Real4;
    it.d = std::strtof(t.c_str(), nullptr);
  } else {
    it.kind = Arg::Kind::Int;
    it.i = std::strtoll(t.c_str(), nullptr, 10);
  }
  return it;
}

TEST(FortranFormatTable, WritesAsTheCompilerDoes) {
  auto cases = load_cases();
  auto expected = load_expected();
  int checked = 0;
  for (const auto& c : cases) {
    if (c.kind != "W") continue;
    SCOPED_TRACE("case " + c.name + " (cases.txt line " + std::to_string(c.line_no) + ") format " + c.format +
                 " items " + c.items);
    // Needed for rule cases too, although their recorded lines are not compared.
    ASSERT_TRUE(expected.count(c.name)) << "no expected lines; re-run tools/format_gen/run.sh";
    std::vector<Item> items;
    // The check for an empty list is needed because split would return one empty token, which
    // parse_item cannot take. Splitting comes before quotes are looked at, so a text item cannot
    // contain a semicolon.
    if (!c.items.empty())
      for (auto& t : split(c.items, ";")) items.push_back(parse_item(trim(t)));
    // Built in a second pass, once items has stopped growing: a text Arg is made from a view of
    // its Item's string, and growth of the vector could move that string.
    std::vector<Arg> args;
    for (auto& it : items) args.push_back(it.arg());
    std::vector<std::string> got = write(c.format, args);
    // A rule stands for the whole output, so such a case must produce exactly one record.
    std::vector<std::string> want = c.has_rule ? std::vector<std::string>{c.rule} : expected[c.name];
    EXPECT_EQ(got, want);
    ++checked;
  }
  // Keeps the test from passing on a table that was cut short or read as empty.
  EXPECT_GT(checked, 100);
}

TEST(FortranFormatTable, ReadsAsTheCompilerDoes) {
  auto cases = load_cases();
  auto expected = load_expected();
  for (const auto& c : cases) {
    if (c.kind != "R") continue;
    SCOPED_TRACE("case " + c.name + " (cases.txt line " + std::to_string(c.line_no) + ") format " + c.format +
                 " record [" + c.record + "]");
    ASSERT_TRUE(expected.count(c.name) && expected[c.name].size() == 1);
    std::string want = c.has_rule ? c.rule : expected[c.name][0];
    int st = 0;
    std::string got;
    if (c.items == "r8") {
      // The start value shows up in the comparison if a read returns 0 without storing anything.
      double v = -999;
      st = tw::fmt::read(c.format, c.record, {Target(&v)});
      if (st == 0) {
        EXPECT_EQ(v, std::strtod(want.c_str(), nullptr));
        // Success ends the case here; a nonzero status falls through to the error checks after the
        // branches.
        continue;
      }
    } else if (c.items == "r4") {
      float v = -999;
      st = tw::fmt::read(c.format, c.record, {Target(&v)});
      if (st == 0) {
        // The float is widened and compared exactly, so the expected text needs enough digits to
        // name the float's own value: "0.1" would not equal 0.1f as a double.
        EXPECT_EQ(static_cast<double>(v), std::strtod(want.c_str(), nullptr));
        continue;
      }
    } else if (c.items == "i4") {
      int32_t v = -999;
      st = tw::fmt::read(c.format, c.record, {Target(&v)});
      if (st == 0) {
        EXPECT_EQ(std::to_string(v), trim(want));
        continue;
      }
    } else {
      // Any other target kind is one letter followed by a length, so "a5" reads into five
      // characters.
      std::string v(std::stoi(c.items.substr(1)), '?');
      st = tw::fmt::read(c.format, c.record, {Target(&v)});
      if (st == 0) {
        // The bar marks the end of the value, which makes trailing blanks count in the comparison.
        EXPECT_EQ(v + "|", want);
        continue;
      }
    }
    // A failed read reports the input conversion status.
    EXPECT_EQ(want, "ERR") << "read failed with status " << st;
    EXPECT_EQ(st, 64);
  }
}

// ---------------------------------------------------------------------------
// Behaviour beyond single lines

TEST(FortranFormat, MultipleRecordsAndReversion) {
  // The first record uses 1, 2 and 3. The format then restarts at the inner group, not at I2: 4
  // and 5 fill the second record, and 6 goes under I3 in the third, which ends there for lack of
  // items.
  auto r = write("(I2,(I3,I4))", {1, 2, 3, 4, 5, 6});
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], " 1  2   3");
  EXPECT_EQ(r[2], "  6");
  // The slash makes two records; line() gives the first.
  EXPECT_EQ(line("(I2/I3)", {1, 2}), " 1");
}

TEST(FortranFormat, BadFormatsThrow) {
  for (const char* f : {"I5", "(I5", "(Q5)", "(F5)", "(I5))", "('abc)", "(3'x')", "(E10.3E0)", "(2X3)", "(G0)", "(T0)", "(0I3)", "(A0)"}) {
    SCOPED_TRACE(f);
    EXPECT_THROW(write(f, {1}), tw::fmt::FormatError);
  }
  // Items but nothing to take them: the format would loop for ever.
  EXPECT_THROW(write("('x')", {1}), tw::fmt::FormatError);
  // I2 takes the 1, but the group the format goes back to has no descriptor for the 2.
  EXPECT_THROW(write("(I2,('x'))", {1, 2}), tw::fmt::FormatError);
  // An item of the wrong type for its descriptor.
  EXPECT_THROW(write("(I5)", {1.5}), tw::fmt::FormatError);
  EXPECT_THROW(write("(A5)", {1}), tw::fmt::FormatError);
  EXPECT_THROW(write("(F5.1)", {"x"}), tw::fmt::FormatError);
}

TEST(FortranFormat, ParsedOnceAndCached) {
  const auto& a = tw::fmt::parsed("(1X,I5)");
  const auto& b = tw::fmt::parsed("(1X,I5)");
  // Comparing addresses shows that the second call hands back the stored object, not an equal new
  // one.
  EXPECT_EQ(&a, &b);
}

TEST(FortranFormat, IntegersAcceptedByRealDescriptors) {
  EXPECT_EQ(line("(F6.2,E10.3)", {3, -2}), "  3.00-0.200E+01");
  std::size_t n = 12;
  // 3000000000 is above the 32-bit limit of 2147483647, so the value must travel as 64 bits.
  EXPECT_EQ(line("(I4,I12)", {n, 3000000000LL}), "  12  3000000000");
}

TEST(FortranFormatRead, SeveralFieldsAndRecords) {
  int32_t n = 0;
  double x = 0;
  std::string name(4, ' ');
  float y = 0;
  std::vector<std::string> recs{"  12 2.5 ABCD", "   -1.5E2"};
  // I4 takes "  12", F4.0 takes " 2.5", 1X skips a blank and A4 takes "ABCD"; after the slash F9.0
  // takes all nine columns of the second record. A point in the field overrides the .0 of the
  // descriptor.
  ASSERT_EQ(tw::fmt::read("(I4,F4.0,1X,A4/F9.0)", recs, {Target(&n), Target(&x), Target(&name), Target(&y)}), 0);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(x, 2.5);
  EXPECT_EQ(name, "ABCD");
  EXPECT_EQ(y, -150.0f);
  // Asking for a record that is not there is the end of the file.
  EXPECT_EQ(tw::fmt::read("(I4/I4)", std::vector<std::string>{"   1"}, {Target(&n), Target(&n)}), -1);
  // A bad format reports the format syntax status; a format without a
  // descriptor for the items, the format loop status.
  EXPECT_EQ(tw::fmt::read("(I4", "1", {Target(&n)}), 62);
  EXPECT_EQ(tw::fmt::read("(1X)", "1", {Target(&n)}), 60);
  // A descriptor of the wrong kind for its target.
  EXPECT_EQ(tw::fmt::read("(I4)", "1", {Target(&x)}), 61);
  EXPECT_EQ(tw::fmt::read("(F4.0)", "1", {Target(&name)}), 61);
}

TEST(FortranFormatRead, RealFieldOfWholeWidth) {
  double v = -1;
  // Without a point the last five digits are decimals: 12345 becomes 0.12345. The next call has a
  // point, so the 5 is ignored.
  EXPECT_EQ(tw::fmt::read_real_field("   12345", 5, v), 0);
  EXPECT_EQ(v, 0.12345);
  EXPECT_EQ(tw::fmt::read_real_field("  1.5   ", 5, v), 0);
  EXPECT_EQ(v, 1.5);
  EXPECT_EQ(tw::fmt::read_real_field("     ", 5, v), 0);
  EXPECT_EQ(v, 0.0);
  // The stray letter rejects the whole field; the 1.5 in front of it is not stored.
  EXPECT_EQ(tw::fmt::read_real_field(" 1.5x", 0, v), 64);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(tw::fmt::read_real_field("1E400", 0, v), 64);  // overflow
}

}  // namespace

// ---------------------------------------------------------------------------
// Printing to a numbered unit


namespace {

TEST(FortranFormatPrint, EveryRecordIsOneLineOfTheUnit) {
  const tw::test::RunDir dir("fmt_print");
  const std::filesystem::path file = dir / "print.txt";
  tw::units::OpenMode mode;
  mode.disposition = tw::units::OpenMode::Disposition::New;
  ASSERT_EQ(tw::units::open(77, file.string(), mode), 0);
  // The blank from 1X reaches the file as an ordinary character and is not taken as carriage
  // control.
  EXPECT_EQ(tw::fmt::print(77, "(1X,'N =',I3/1X,2F6.2)", {5, 1.5, -0.25}), 0);
  EXPECT_EQ(tw::fmt::print(77, "(A)", std::vector<tw::fmt::Arg>{"end"}), 0);
  // Closed before the file is read, so the comparison does not depend on buffered output.
  ASSERT_EQ(tw::units::close(77), 0);
  EXPECT_EQ(tw::test::read_text(file), " N =  5\n   1.50 -0.25\nend\n");
  // A unit that is not open reports the unit layer's status.
  EXPECT_NE(tw::fmt::print(78, "(I3)", {1}), 0);
}

}  // namespace
