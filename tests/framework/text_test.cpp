#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text.h"

namespace {

using namespace tw;

TEST(TextLength, BlanksAndNulsDoNotCount) {
  EXPECT_EQ(LENTXT("AB  "), 2);
  EXPECT_EQ(LENTXT(std::string("AB\0 \0", 5)), 2);
  EXPECT_EQ(LENTXT("    "), 0);
  EXPECT_EQ(LENTXT(""), 0);
  EXPECT_EQ(LENTX2(" A B "), 4);
  EXPECT_EQ(FSTNBL(std::string("\0  X ", 5)), 4);
  EXPECT_EQ(FSTNBL("    "), 5);
  EXPECT_EQ(trimmed("ab  "), "ab");
  EXPECT_EQ(padded("abc", 5), "abc  ");
  EXPECT_EQ(padded("abcdef", 2), "ab");
}

TEST(TextCase, UpperCase) {
  std::string t = "aZ-9 b{";
  UPCASE(t);
  EXPECT_EQ(t, "AZ-9 B{");
  EXPECT_EQ(UPCHR1('q'), 'Q');
  EXPECT_EQ(UPCHR1('{'), '{');
  EXPECT_EQ(UPCHR1('Q'), 'Q');
}

TEST(TextJustify, Options) {
  struct C { const char* in; const char* option; const char* out; };
  const C cases[] = {
      {"AB   ", "C", " AB  "},               // (5 - 2) / 2 + 1 = column 2
      {"AB   ", "CENTRE", " AB  "},
      {"AB   ", "CENTRAL", "  AB "},         // odd margin, "L" seventh: one further right
      {"AB   ", "CENTRAl", "  AB "},
      {"ABCD  ", "CENTRAL", " ABCD "},       // even margin: no tie to break
      {"  A B ", "LEFT", "A B   "},
      {"  A B ", "le", "A B   "},
      {" A B  ", "RIGHT", "   A B"},
      {"AbC", "LOWER", "abc"},
      {"ab-c", "UPPER", "AB-C"},
      {"ab-c", "Upper", "AB-C"},
      {"HELLO WORLD", "INITIAL", "Hello World"},
      {"HeLLO WORLD", "INITIAL", "HeLLO WORLD"},  // a lower-case letter: unchanged
      {" A B  C ", "+H", " A-B--C "},
      {" A-B--C- ", "-H", " A B  C- "},      // the last non-blank stays
      {" -A-B ", "-H", " -A B "},            // and so does the first
      {"A,B;C,D", "X:,;", "ABCD   "},
      {"A B C", "X: ", "ABC  "},            // a blank in the list removes blanks
      {"O'NEIL SMITH", "I", "O'neil Smith"},
      {"A\tB\t", "-TAB", "A B "},
      {"abc", "QQ", "abc"},
      {"abc", "L", "abc"},                   // neither LO nor LE
      {"   ", "C", "   "},
  };
  for (const auto& c : cases) {
    std::string t = c.in;
    JUSTXT(t, c.option);
    EXPECT_EQ(t, c.out) << "JUSTXT [" << c.in << "] " << c.option;
    EXPECT_EQ(t.size(), std::string(c.in).size());
  }
}

TEST(TextInteger, IntToText) {
  struct C { int v; const char* option; int iwidth; std::size_t len; const char* out; int nchar; };
  const C cases[] = {
      {7, "Z", 3, 3, "007", 3},
      {-42, "Z", 6, 6, "-00042", 6},
      {42, "R", 6, 8, "    42  ", 6},
      {42, "C", 6, 8, "  42    ", 6},
      {-123, "L", 6, 8, "-123    ", 4},
      {0, " ", 6, 4, "0   ", 1},
      {-2147483647 - 1, "L", 11, 12, "-2147483648 ", 11},
      // IWIDTH narrower than the number: written from column 1, nothing lost.
      {12345, "R", 3, 8, "12345   ", 5},
      // IWIDTH wider than TEXT: the field ends with TEXT.
      {42, "R", 10, 4, "  42", 4},
      // TEXT too short for the number: cut at its length.
      {12345, "L", 8, 3, "123", 3},
  };
  for (const auto& c : cases) {
    std::string t(c.len, '#');
    int nchar = -1;
    INTTXT(c.v, c.option, t, c.iwidth, nchar);
    EXPECT_EQ(t, c.out) << "INTTXT " << c.v << " " << c.option << " " << c.iwidth;
    EXPECT_EQ(nchar, c.nchar) << "INTTXT " << c.v << " " << c.option << " " << c.iwidth;
  }
}

TEST(TextRead, Doubles) {
  struct C { const char* in; double v; int ierr; };
  const C cases[] = {
      {"", 0.0, 0},
      {"        ", 0.0, 0},
      {"ABC", 0.0, -3},
      {"-", 0.0, -3},
      {"1.2.3", 0.0, 64},
      {"1.5", 1.5, 0},
      {"   -2", -2.0, 0},
      {"3E4", 3e4, 0},
      {"3D4", 3e4, 0},
      {"3q4", 3e4, 0},
      {"1 000", 1000.0, 0},
      {"2.5-3", 0.0025, 0},
      {"  1.5E+2   ", 150.0, 0},
      {"0.1", 0.1, 0},
      {"12,5", 0.0, 64},
      {"1.5E", 0.0, 64},
      {"E5", 0.0, 64},
      {"1E999", 0.0, 64},
  };
  for (const auto& c : cases) {
    int ierr = 99;
    EXPECT_EQ(TXTDBL(c.in, ierr), c.v) << "TXTDBL [" << c.in << "]";
    EXPECT_EQ(ierr, c.ierr) << "TXTDBL [" << c.in << "]";
  }
  // A field wider than 99 characters cannot be read.
  int ierr = 0;
  std::string wide(99, ' ');
  wide += "1";
  EXPECT_EQ(TXTDBL(wide, ierr), 0.0);
  EXPECT_GT(ierr, 0);
  std::string fits(98, ' ');
  fits += "1";
  EXPECT_EQ(TXTDBL(fits, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
  // Trailing blanks and NULs are not part of the field.
  EXPECT_EQ(TXTDBL(std::string("2.5\0\0", 5), ierr), 2.5);
  EXPECT_EQ(ierr, 0);
}

TEST(TextRead, SinglePrecisionIsConvertedOnce) {
  int ierr = 1;
  EXPECT_EQ(TXTREA("0.1", ierr), 0.1f);
  EXPECT_EQ(ierr, 0);
  // Between two floats, nearer the upper one; via a double it would round down.
  EXPECT_EQ(TXTREA("1.00000005960464477539062500001", ierr), 1.00000011920928955078125f);
  EXPECT_EQ(TXTREA("abc", ierr), 0.0f);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(TXTREA("1..", ierr), 0.0f);
  EXPECT_EQ(ierr, 64);
}

TEST(TextRead, Integers) {
  struct C { const char* in; int v; int ierr; };
  const C cases[] = {
      {"42", 42, 0},
      {"  -7 ", -7, 0},
      {"2.5", 2, -2},
      {"-2.5", -2, -2},
      {"3000000000", 2147483647, -1},
      {"-3E9", -2147483647, -1},
      {"2147483647", 2147483647, 0},
      {"1E3", 1000, 0},
      {"", 0, 0},
      {"X", 0, -3},
      {"1x", 0, 64},
  };
  for (const auto& c : cases) {
    int ierr = 99;
    EXPECT_EQ(TXTINT(c.in, ierr), c.v) << "TXTINT [" << c.in << "]";
    EXPECT_EQ(ierr, c.ierr) << "TXTINT [" << c.in << "]";
  }
}

struct NumCase {
  double v;
  const char* just;
  const char* form;
  int ndec;
  std::size_t len;
  int nwidth;
  const char* out;  // TEXT without its trailing blanks
  int nchar;
};

TEST(TextWrite, SinglePretty) {
  const NumCase cases[] = {
      {1.5, "L", "Pretty", 0, 30, 30, "1.5", 3},
      {100000.0, "L", "Pretty", 0, 30, 30, "100000.", 7},
      {0.0, "L", "Pretty", 0, 30, 30, "0.0", 3},
      {0.05, "L", "Pretty", 0, 30, 30, "5.0E-02", 7},
      {1234567.0, "L", "Pretty", 0, 30, 30, "1.234567E+06", 12},
      {-2.5, "L", "Pretty", 0, 30, 30, "-2.5", 4},
      {1e6, "L", "Pretty", 0, 30, 30, "1.0E+06", 7},
      {0.1, "L", "Pretty", 0, 30, 30, "0.1", 3},
      {123.456, "L", "Pretty", 0, 30, 30, "123.456", 7},
      {123.456, "L", "Pretty", 3, 30, 30, "123.", 4},
      {123.456, "L", "Pretty", 2, 30, 30, "1.23E+02", 8},
      {1.5, "R", "Pretty", 0, 10, 8, "     1.5", 8},
      {1.5, "C", "Pretty", 0, 10, 8, "  1.5", 8},   // starts at (8 - 3) / 2 + 1
      // A short TEXT narrows the field to LEN + 4 with LEN digits, which
      // leaves no room for the point: the field overflows.
      {3.14159, "L", "Pretty", 0, 4, 4, "****", 4},
      {3.14159, "L", "Pretty", 0, 8, 8, "3.14159", 7},
      {1.0e20, "L", "Pretty", 0, 10, 10, "1.0E+20", 7},
  };
  for (const auto& c : cases) {
    std::string t(c.len, '#');
    int nchar = -1;
    REATXT(static_cast<float>(c.v), c.just, c.form, c.ndec, t, c.nwidth, nchar);
    EXPECT_EQ(trimmed(t), c.out) << "REATXT " << c.v << " " << c.just << " " << c.form << " ndec " << c.ndec;
    EXPECT_EQ(nchar, c.nchar) << "REATXT " << c.v;
    EXPECT_EQ(t.size(), c.len);
  }
}

TEST(TextWrite, DoublePrettyAndFormats) {
  const NumCase cases[] = {
      {0.1, "L", "Pretty", 0, 30, 30, "0.1", 3},
      {double(0.1f), "L", "Pretty", 0, 30, 30, "0.10000000149", 13},
      {1.0 / 3.0, "L", "Pretty", 0, 30, 30, "0.33333333333", 13},
      {-1.0e123, "L", "Pretty", 0, 30, 30, "-1.0+123", 8},
      {2.0e-5, "L", "P", 0, 30, 30, "2.0E-05", 7},
      {12.5, "L", "(F10.3)", 0, 30, 30, "12.500", 6},
      {12.5, "R", "(F10.3)", 0, 12, 10, "    12.500", 10},
      {12.5, "C", "(E12.4)", 0, 20, 20, "     0.1250E+02", 20},
      {12.5, "L", "(1PE12.4)", 0, 20, 20, "1.2500E+01", 10},
      // Conversion failures: a bad format, a record longer than the work area.
      {12.5, "L", "(Q5)", 0, 12, 8, "********", 8},
      {12.5, "L", "(F40.3)", 0, 12, 8, "********", 8},
      {12.5, "L", "(F5.1/F5.1)", 0, 12, 8, "********", 8},
      // A field too narrow for the value is not a failure: its stars are the text.
      {12345.0, "L", "(F4.0)", 0, 12, 8, "****", 4},
      // Any other FORM gives a blank text.
      {12.5, "L", "XYZ", 0, 12, 8, "", 0},
      {12.5, "R", "XYZ", 0, 12, 8, "", 8},
      // Wider than NWIDTH under "R": written from column 1, nothing lost.
      {12.5, "R", "(F10.3)", 0, 12, 4, "12.500", 6},
  };
  for (const auto& c : cases) {
    std::string t(c.len, '#');
    int nchar = -1;
    DBLTXT(c.v, c.just, c.form, c.ndec, t, c.nwidth, nchar);
    EXPECT_EQ(trimmed(t), c.out) << "DBLTXT " << c.v << " " << c.just << " " << c.form << " ndec " << c.ndec;
    EXPECT_EQ(nchar, c.nchar) << "DBLTXT " << c.v << " " << c.form;
    EXPECT_EQ(t.size(), c.len);
  }
}

TEST(TextFields, AppendField) {
  std::string line(20, 'x');
  int ipos = 3;
  APPFLD(line, ipos, 2, "AB", 5);
  EXPECT_EQ(line, "xxx  AB             ");
  EXPECT_EQ(ipos, 10);
  APPFLD(line, ipos, 8, "LONGTEXT", 8);  // cut at the end of LINE
  EXPECT_EQ(line, "xxx  AB           LO");
  EXPECT_EQ(ipos, 26);
  APPFLD(line, ipos, 0, "Z", 1);  // past the end: nothing written
  EXPECT_EQ(line, "xxx  AB           LO");
}

TEST(TextWords, NextWord) {
  std::string w(4, '#');
  int ierr = 5;
  NXTWRD(",,A,,B", 2, ",", w, ierr);
  EXPECT_EQ(w, "B   ");
  EXPECT_EQ(ierr, 0);
  NXTWRD(",,A,,B", 1, ",", w, ierr);
  EXPECT_EQ(w, "A   ");
  NXTWRD(",,A,,B", 3, ",", w, ierr);
  EXPECT_EQ(w, "    ");
  EXPECT_EQ(ierr, -1);
  NXTWRD("ALPHABET,C", 1, ",", w, ierr);  // cut to the word's length
  EXPECT_EQ(w, "ALPH");
  // A separator of several characters; a word cannot start in the last
  // L - 1 columns.
  NXTWRD("A::B::C", 3, "::", w, ierr);
  EXPECT_EQ(w, "    ");
  EXPECT_EQ(ierr, -1);
  NXTWRD("A::BC", 2, "::", w, ierr);
  EXPECT_EQ(w, "BC  ");
  EXPECT_EQ(ierr, 0);
  NXTWRD("", 1, ",", w, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST(TextWords, SplitStoresAtMostMaxw) {
  std::vector<std::string> words(3, std::string(4, '#'));
  int nwords = -1, ierr = 5;
  SPLTXT("A,B", ",", 3, nwords, words, ierr);
  EXPECT_EQ(nwords, 2);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(words[0], "A   ");
  EXPECT_EQ(words[1], "B   ");
  EXPECT_EQ(words[2], "    ");  // blanked by the call that found no third word

  // More words than MAXW: the first MAXW are stored, nothing past the array.
  words.assign(3, std::string(4, '#'));
  SPLTXT("1,2,3,4,5", ",", 2, nwords, words, ierr);
  EXPECT_EQ(nwords, 2);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(words[1], "2   ");
  EXPECT_EQ(words[2], "####");
  // Exactly MAXW words: all stored and the end reported.
  SPLTXT("1,2,3", ",", 3, nwords, words, ierr);
  EXPECT_EQ(nwords, 3);
  EXPECT_EQ(ierr, -1);
  // A MAXW larger than the array: the array's size bounds it.
  SPLTXT("1,2,3,4,5", ",", 18, nwords, words, ierr);
  EXPECT_EQ(nwords, 3);
  EXPECT_EQ(ierr, 0);
}

TEST(TextWords, SplitCardOfCommaFields) {
  std::vector<std::string> words(18, std::string(16, ' '));
  int nwords = 0, ierr = 0;
  std::string card = padded("NODE,101,1.5,,-2.0", 132);
  SPLTXT(card, ",", 18, nwords, words, ierr);
  ASSERT_EQ(nwords, 4);
  EXPECT_EQ(trimmed(words[2]), "1.5");
  EXPECT_EQ(trimmed(words[3]), "-2.0");  // the card's trailing blanks are part of the last word
  EXPECT_EQ(ierr, -1);
}

TEST(TextKeys, MatchByAbbreviation) {
  const std::vector<std::string> list{"PRINT", "PRESS", "PRINTER", "SHORT-SMALL", "LONG-WIDE-HIGH"};
  struct C { const char* word; int n; int result; };
  const C cases[] = {
      {"PR", 2, -2},            // PRINT and PRESS
      {"PRINT", 3, 1},          // exact match wins over PRINTER
      {"print", 3, 1},          // compared in upper case
      {"PRE", 5, 2},
      {"PRIN", 3, -2},
      {"PRINTE", 3, -2},         // PRINT is used up with all characters equal: a match too
      {"PRINTERS", 3, -2},      // longer than an entry that it begins with: PRINT and PRINTER
      {"S-S", 5, 4},
      {"SH-SM", 5, 4},
      {"S-X", 5, 0},
      {"L-W-H", 5, 5},
      {"L--H", 5, 5},            // an empty part abbreviates any part
      {"X", 5, 0},
      {"PRESS", 1, 0},          // only the first N entries
  };
  for (const auto& c : cases) EXPECT_EQ(MATKEY(c.word, list, c.n), c.result) << "MATKEY " << c.word;
}

}  // namespace
