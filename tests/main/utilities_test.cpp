// Array helpers, look-ups, text limits, the comma split and the model look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "main/utilities.h"

namespace {

// Calls the utility routines directly and checks what they hand back through reference arguments
// and the shared common areas. Since those areas are global, the fixture resets them before and
// after each test, so no test sees another's data. Array positions count from 1, and the look-ups
// return 0 for "not found". ModelLookUps adds a small model on top of the reset, and its last test
// asks the same questions by scan and through the tables of a ModelLookups object, which must
// agree.
class Utilities : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::reset_all_areas(); }
};

TEST_F(Utilities, ArrayFamily) {
  tw::Arr1<double> a{1.0, 2.0, 3.0};
  ZERDBL(a, 0);  // N below 1 changes nothing
  EXPECT_EQ(a, (tw::Arr1<double>{1.0, 2.0, 3.0}));
  // The count limits the change to the first two elements; the third keeps its value.
  ZERDBL(a, 2);
  EXPECT_EQ(a, (tw::Arr1<double>{0.0, 0.0, 3.0}));
  FILDBL(7.5, a, 3);
  EXPECT_EQ(a, (tw::Arr1<double>{7.5, 7.5, 7.5}));
  tw::Arr1<double> b{9.0, 8.0, 7.0};
  CPYDBL(a, b, 2);  // destination first
  EXPECT_EQ(a, (tw::Arr1<double>{9.0, 8.0, 7.5}));

  tw::Arr1<int32_t> ia{4, 5, 6};
  int32_t sum = -1;
  // A count of 0 still writes the result: sum goes from -1 to 0 and is not left as it was.
  SUMINT(ia, sum, 0);
  EXPECT_EQ(sum, 0);
  SUMINT(ia, sum, 3);
  EXPECT_EQ(sum, 15);
  FILINT(2, ia, 2);
  EXPECT_EQ(ia, (tw::Arr1<int32_t>{2, 2, 6}));
  tw::Arr1<int32_t> ib{1, 2, 3};
  CPYINT(ia, ib, 3);
  EXPECT_EQ(ia, ib);
  ZERINT(ia, 3);
  EXPECT_EQ(ia, (tw::Arr1<int32_t>{0, 0, 0}));
}

TEST_F(Utilities, SortAndFind) {
  struct C {
    std::vector<int32_t> in;
    int idir;
    std::vector<int32_t> out;
  };
  // A negative direction sorts downwards, while 0 and 1 both sort upwards. Equal values are all
  // kept.
  for (const C& c : std::vector<C>{{{3, 1, 2}, -1, {3, 2, 1}},
                                   {{3, 1, 2}, 0, {1, 2, 3}},
                                   {{5, 5, 1, 9}, 1, {1, 5, 5, 9}},
                                   {{4}, 0, {4}}}) {
    tw::Arr1<int32_t> a(static_cast<std::ptrdiff_t>(c.in.size()));
    std::copy(c.in.begin(), c.in.end(), a.begin());
    SRTINT(static_cast<int>(c.in.size()), a, c.idir);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), c.out.begin())) << c.idir;
  }
  tw::Arr1<int32_t> list{7, 3, 9, 3};
  // Starting from -1 shows that a miss really stores 0.
  int index = -1;
  FNDINT(list, 4, 3, index);
  EXPECT_EQ(index, 2);  // the first of two
  FNDINT(list, 4, 8, index);
  EXPECT_EQ(index, 0);
  FNDINT(list, 0, 7, index);
  EXPECT_EQ(index, 0);

  tw::Arr1<std::string> names{std::string("MDYNAM  "), std::string("NODEPN  "), std::string("nodepn  ")};
  // The stored names are padded to eight characters and the query is not, so trailing blanks do
  // not affect the match.
  FNDNAM(names, 3, "NODEPN", index);
  EXPECT_EQ(index, 2);
  // A count of 1 limits the search to the first row.
  FNDNAM(names, 1, "nodepn", index);
  EXPECT_EQ(index, 0);  // case counts
  // With all three rows searched, the upper-case name in row 2 is passed over and row 3 is
  // returned.
  FNDNAM(names, 3, "nodepn", index);
  EXPECT_EQ(index, 3);
  FNDNAM(names, 3, " NODEPN", index);
  EXPECT_EQ(index, 0);  // blanks count
}

TEST_F(Utilities, TraceLookUpNeedsTheTraceSwitch) {
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "NODEPN  ";
  TRCCOM.ITRACE(1, 1) = 3;
  // Option flags are numbered from 1 but stored from index 0, hence the 25 - 1.
  RUNCOM.OPTFLG[25 - 1] = 1;  // TRC1: default level
  // The trace table already has a row for NODEPN, but without the TRCE flag it is ignored and the
  // default level of 1 applies.
  EXPECT_EQ(tw::trace_row("NODEPN"), 0);
  EXPECT_EQ(tw::trace_level("NODEPN"), 1);
  RUNCOM.OPTFLG[49 - 1] = 1;  // TRCE
  EXPECT_EQ(tw::trace_row("NODEPN"), 1);
  EXPECT_EQ(tw::trace_level("NODEPN"), 3);
  // A name without a row falls back on the default level even when TRCE is set.
  EXPECT_EQ(tw::trace_level("MDYNAM"), 1);
}

TEST_F(Utilities, TextLimits) {
  struct C {
    std::string text;
    int first, last;
  };
  // Positions count from 1. A text with nothing in it gives first = length + 1 and last = 0, so a
  // loop from first to last does not run. Null characters are treated as blanks; the explicit
  // length of 5 is needed because a plain literal would end at its first null.
  for (const C& c : std::vector<C>{{"  abc  ", 3, 5},
                                   {"abc", 1, 3},
                                   {"     ", 6, 0},
                                   {"", 1, 0},
                                   {std::string("\0\0x\0 ", 5), 3, 3}}) {
    int f = 0, l = 0, e = 9;
    STRLIM(c.text, f, l, e);
    EXPECT_EQ(f, c.first) << '[' << c.text << ']';
    EXPECT_EQ(l, c.last) << '[' << c.text << ']';
    EXPECT_EQ(e, 0);
  }
  int n = 0;
  // Mode 0 leaves trailing blanks out of the length, mode 1 counts them.
  TRMLEN(0, "ab  ", n);
  EXPECT_EQ(n, 2);
  TRMLEN(1, "ab  ", n);
  EXPECT_EQ(n, 4);
  TRMLEN(0, "    ", n);
  EXPECT_EQ(n, 0);
  tw::Arr1<std::string> s{std::string("abc"), std::string("de"), std::string("f")};
  // Blanks the first two strings in place and keeps their lengths.
  BLKSTR(s, 2);
  EXPECT_EQ(s(1), "   ");
  EXPECT_EQ(s(2), "  ");
  EXPECT_EQ(s(3), "f");
}

TEST_F(Utilities, FourCharacterWords) {
  EXPECT_EQ(tw::text_of_word(tw::word_of("TUBE")), "TUBE");
  // Words are filled up with blanks to four characters, so "8.2" comes back as "8.2 ".
  EXPECT_EQ(tw::text_of_word(tw::word_of("8.2")), "8.2 ");
  EXPECT_NE(tw::word_of("8.2 "), tw::word_of("8.1 "));
}

TEST_F(Utilities, CommaSplit) {
  tw::Arr1<std::string> f;
  int ierr = 9;
  SPLCRD("  JOB,LAUNCH,METRIC,,CONVERT", f, ierr);
  EXPECT_EQ(ierr, 0);
  // The result has 18 fields of 16 characters however few the card holds, so callers can read any
  // field number up to 18.
  ASSERT_EQ(f.size(), 18);
  // Blanks before the first field are dropped. Later fields keep theirs, as " 1.5" shows below.
  EXPECT_EQ(f(1), "JOB             ");
  EXPECT_EQ(f(2), "LAUNCH          ");
  EXPECT_EQ(f(3), "METRIC          ");
  // Two commas in a row leave a blank field, so CONVERT stays in position 5.
  EXPECT_EQ(f(4), std::string(16, ' '));
  EXPECT_EQ(f(5), "CONVERT         ");
  EXPECT_EQ(f(6), std::string(16, ' '));

  // A field longer than 16 characters is cut; blanks inside a field stay.
  SPLCRD("NODE,  12345678901234567890, 1.5", f, ierr);
  // The field is 22 characters long. The first 16 are its two blanks and 14 of the digits.
  EXPECT_EQ(f(2), "  12345678901234");
  EXPECT_EQ(f(3), " 1.5            ");

  // Field 1 empty: the card begins with a comma.
  SPLCRD(",LAUNCH", f, ierr);
  EXPECT_EQ(ierr, -1);
  SPLCRD("", f, ierr);
  EXPECT_EQ(ierr, -1);

  // At most 18 fields.
  std::string many = "A";
  // Builds 25 fields. Field 18 must hold just "18": the rest of the card is dropped, not packed
  // into the last field.
  for (int i = 2; i <= 25; ++i) many += "," + std::to_string(i);
  SPLCRD(many, f, ierr);
  EXPECT_EQ(f.size(), 18);
  EXPECT_EQ(f(18), "18              ");
}

TEST_F(Utilities, CommaSplitKeepsTheLastSeparator) {
  tw::Arr1<std::string> f;
  int ierr = 0;
  // No comma found yet: the card is one field.
  SPLCRD("NODE 1 2 3", f, ierr);
  EXPECT_EQ(f(1), "NODE 1 2 3      ");
  EXPECT_EQ(f(2), std::string(16, ' '));
  // Makes the comma the remembered separator, so it has to come before the next card, whose comma
  // is in column 53.
  SPLCRD("NODE,1", f, ierr);
  // A card with its first comma beyond column 50 is split at the remembered separator.
  SPLCRD(std::string(52, 'X').replace(0, 4, "ELEM") + ",7", f, ierr);
  EXPECT_EQ(f(2), "7               ");
}

TEST_F(Utilities, DeckFiveSplitSkipsEmptyFields) {
  tw::Arr1<std::string> f;
  int ierr = 0;
  SPLCR2("STRE,TUBE,,1,2", f, ierr);
  EXPECT_EQ(ierr, 0);
  // SPLCRD would leave field 3 blank here. SPLCR2 closes the gap, so a value's position depends on
  // how many empty fields come before it.
  EXPECT_EQ(f(2), "TUBE            ");
  EXPECT_EQ(f(3), "1               ");
  EXPECT_EQ(f(4), "2               ");
  EXPECT_EQ(f(5), std::string(16, ' '));
}

TEST_F(Utilities, CardNormalisation) {
  struct C {
    std::string in, out;
  };
  const std::vector<C> cases = {
      {"      NODE 1", "NODE 1"},
      {"  \tNODE\t1", "NODE 1"},                              // tabs count as blanks
      {std::string(18, ' ') + "NODE", std::string(18, ' ') + "NODE"},  // first non-blank in column 19
      {"NODE", "NODE"},
  };
  for (const C& c : cases) {
    std::string card = c.in;
    // Cards are compared at their full 132 characters, so the blanks that fill up the end after a
    // shift to the left are checked too.
    card.resize(132, ' ');
    CRDNRM(card);
    std::string want = c.out;
    want.resize(132, ' ');
    EXPECT_EQ(card, want) << '[' << c.in << ']';
  }
}

class ModelLookUps : public Utilities {
 protected:
  void SetUp() override {
    // The reset has to run first, or it would wipe the model set up below.
    Utilities::SetUp();
    SIZCOM.NNODE = 3;
    NODCOM.NODNUM(1) = 101;
    NODCOM.NODNUM(2) = 102;
    // Repeats the number of row 1, so a look-up of 101 shows which of two matches wins.
    NODCOM.NODNUM(3) = 101;
    SIZCOM.NMATE = 1;
    MATCOM.MATNUM(1) = 5;
    SIZCOM.NGEOM = 2;
    GEOCOM.GEONUM(1) = 30;
    GEOCOM.GEONUM(2) = 31;
  }
};

TEST_F(ModelLookUps, ExtidxTurnsUserNumbersIntoIndices) {
  int32_t num = 101;
  // The first argument selects the table: 1 for nodes, 2 for materials, 3 for geometries. The user
  // number is overwritten with its row.
  EXTIDX(1, num, 0, 0, 0);
  EXPECT_EQ(num, 1);  // the first match
  num = 31;
  EXTIDX(3, num, 0, 0, 0);
  EXPECT_EQ(num, 2);
  num = 5;
  EXTIDX(2, num, 0, 0, 0);
  EXPECT_EQ(num, 1);
  EXPECT_EQ(UNITCOM.NERR, 0);
  UNITCOM.NPRT = -1;  // nothing to print on
  num = 6;
  EXTIDX(2, num, 12, 13, 0);
  // After a miss the argument still holds the user number, which could pass for a valid row. The
  // raised NERR is what reveals the failure.
  EXPECT_EQ(num, 6);  // kept
  EXPECT_EQ(UNITCOM.NERR, 1);
  // Row 1 still holds 101, but the count bounds the search, so this is a second miss.
  SIZCOM.NNODE = 0;
  num = 101;
  EXTIDX(1, num, 0, 0, 0);
  EXPECT_EQ(num, 101);
  EXPECT_EQ(UNITCOM.NERR, 2);
}

TEST_F(ModelLookUps, FndelmFindsTheLastElementJoiningTwoNodes) {
  // ELMTOP holds the two end nodes in rows 1 and 2 and the geometry's row, not its user number, in
  // row 5.
  auto element = [](int e, int n1, int n2, int geo, int user) {
    ELMCOM.ELMTOP(1, e) = n1;
    ELMCOM.ELMTOP(2, e) = n2;
    ELMCOM.ELMTOP(5, e) = geo;
    ELMCOM.ELMNUM(e) = user;
  };
  element(1, 1, 2, 1, 11);
  element(2, 2, 3, 1, 12);
  element(3, 3, 2, 2, 13);
  int iel, iuser, igeo = -5, iori, iend;
  // Elements 2 and 3 both join these nodes, and the later one wins. It runs from node 3 to node 2,
  // so the first node asked for is its end 2 and the second its end 1. Geometry row 2 is returned
  // as user number 31.
  FNDELM(2, 3, 3, iel, iuser, igeo, iori, iend);
  EXPECT_EQ(iel, 3);
  EXPECT_EQ(iuser, 13);
  EXPECT_EQ(igeo, 31);
  EXPECT_EQ(iori, 2);
  EXPECT_EQ(iend, 1);
  FNDELM(1, 2, 3, iel, iuser, igeo, iori, iend);
  EXPECT_EQ(iel, 1);
  EXPECT_EQ(iori, 1);
  EXPECT_EQ(iend, 2);
  igeo = -5;
  FNDELM(1, 3, 3, iel, iuser, igeo, iori, iend);
  EXPECT_EQ(iel + iuser + iori + iend, 0);
  // A miss zeroes the other outputs but not this one, so a caller must test iel before using igeo.
  EXPECT_EQ(igeo, -5);  // left unchanged
}

TEST_F(ModelLookUps, ElmendEndsWithEccentricities) {
  NODCOM.NODX(1) = 0.0;
  NODCOM.NODX(2) = 10.0;
  FEMLUK.NECCEL = 2;
  // Element 7 owns column 1 of the eccentricity tables and element 8 column 2. Their rows are the
  // two member ends.
  FEMLUK.FECCEL = tw::Arr1<int32_t>{7, 8};
  FEMLUK.FECCX = tw::Mat1<float>(2, 2);
  FEMLUK.FECCY = tw::Mat1<float>(2, 2);
  FEMLUK.FECCZ = tw::Mat1<float>(2, 2);
  FEMLUK.FECCX(1, 2) = 0.5f;   // end 1 of element 8 moves +0.5 along the member
  FEMLUK.FECCX(2, 2) = -0.25f;  // end 2 moves back 0.25
  FEMLUK.FECCZ(2, 2) = 1.0f;
  int iflag = 0;
  double x1, y1, z1, x2, y2, z2;
  ELMEND(1, 2, 1, 2, 8, iflag, x1, y1, z1, x2, y2, z2);
  EXPECT_EQ(iflag, 0);
  EXPECT_DOUBLE_EQ(x1, 0.5);
  EXPECT_DOUBLE_EQ(x2, 9.75);
  EXPECT_DOUBLE_EQ(z2, 1.0);
  // Projections on the axis: (d . e) / L with d = (10, 0, 0).
  EXPECT_DOUBLE_EQ(FEMLUK.ECCPR1, 0.5);
  // (10 * -0.25 + 0 * 1.0) / 10 = -0.25: the offset in z is at right angles to the member and adds
  // nothing.
  EXPECT_DOUBLE_EQ(FEMLUK.ECCPR2, -0.25);

  // Negligible eccentricities: node points, IFLAG unchanged.
  ELMEND(1, 2, 1, 2, 7, iflag, x1, y1, z1, x2, y2, z2);
  EXPECT_EQ(iflag, 0);
  EXPECT_DOUBLE_EQ(x1, 0.0);
  EXPECT_DOUBLE_EQ(x2, 10.0);
  // Replaces the 0.5 left by the call before, so old projections do not linger.
  EXPECT_DOUBLE_EQ(FEMLUK.ECCPR1, 0.0);

  // No entry: node points and IFLAG 1.
  ELMEND(1, 2, 1, 2, 99, iflag, x1, y1, z1, x2, y2, z2);
  // A successful call does not touch IFLAG, so the caller has to clear it before relying on it.
  EXPECT_EQ(iflag, 1);
  EXPECT_DOUBLE_EQ(FEMLUK.ECCPR2, 0.0);
}

// The look-up tables of a ModelLookups pass give the scans' answers: the
// first row of a user number (repeats included), the last element joining two
// nodes in either order for every NEL, misses, rows appended while the pass
// is open, and a table started anew.  Every query is asked both ways.
TEST_F(ModelLookUps, TablesGiveTheScansAnswers) {
  UNITCOM.NPRT = -1;  // the not-specified messages have nowhere to go
  // A fixed seed gives the same models in each run, so a failing query number can be reproduced.
  // Unsigned arithmetic makes the wrap-around well defined.
  uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
  };
  auto fill_model = [&](int nodes, int elements) {
    SIZCOM.NNODE = nodes;
    // 60 rows draw from 30 numbers, so repeats are certain.
    for (int i = 1; i <= nodes; ++i) NODCOM.NODNUM(i) = 100 + next(nodes / 2);  // numbers repeat
    SIZCOM.NELEM = elements;
    for (int e = 1; e <= elements; ++e) {
      // Twelve nodes allow 78 unordered pairs, counting a node with itself, so 80 elements must
      // repeat at least one.
      ELMCOM.ELMTOP(1, e) = 1 + next(12);
      ELMCOM.ELMTOP(2, e) = 1 + next(12);
      ELMCOM.ELMNUM(e) = 1000 + e;
    }
  };
  struct Answer {
    int row, iel, iori, iend;
    bool operator==(const Answer&) const = default;
  };
  auto ask = [](int32_t num, int n1, int n2, int nel) {
    Answer a{};
    a.row = tw::first_row(1, num);
    // iuser and igeo are needed for the call but are not part of the comparison.
    int iuser = 0, igeo = 0;
    FNDELM(n1, n2, nel, a.iel, iuser, igeo, a.iori, a.iend);
    return a;
  };
  auto all_answers = [&] {
    std::vector<Answer> v;
    // For 60 nodes the queries run from 95 to 133, past both ends of the numbers in use, 100 to
    // 129. The node pairs 1-13, 4-10, 7-7, 10-4 and 13-1 cover both orders, and node 13 belongs to
    // no element.
    for (int num = 95; num <= 100 + SIZCOM.NNODE / 2 + 3; ++num)
      for (int n1 = 1; n1 <= 13; n1 += 3)
        for (int nel : {0, 1, SIZCOM.NELEM / 2, SIZCOM.NELEM, SIZCOM.NELEM + 3})
          v.push_back(ask(num, n1, 14 - n1, nel));
    return v;
  };
  auto compare_all = [&](const char* when) {
    // The scan answers must be collected before a ModelLookups object exists. The inner block ends
    // that object's life before the comparison.
    const std::vector<Answer> scan = all_answers();
    std::vector<Answer> table;
    {
      const tw::ModelLookups lookups;
      table = all_answers();
    }
    ASSERT_EQ(scan.size(), table.size());
    for (std::size_t i = 0; i < scan.size(); ++i) ASSERT_TRUE(scan[i] == table[i]) << when << ", query " << i;
  };
  fill_model(60, 80);
  compare_all("first model");

  // Within one pass: rows appended after the tables were built are seen.
  {
    const tw::ModelLookups lookups;
    // Asking before the rows are added makes the pass answer from the old state first, so the
    // later hit shows that it notices growth.
    EXPECT_EQ(tw::first_row(1, 5000), 0);
    NODCOM.NODNUM(61) = 5000;
    NODCOM.NODNUM(62) = 5000;
    SIZCOM.NNODE = 62;
    EXPECT_EQ(tw::first_row(1, 5000), 61);
    int iel = 0, iuser = 0, igeo = 0, iori = 0, iend = 0;
    // No element joins nodes 40 and 41 yet, since fill_model uses nodes 1 to 12.
    FNDELM(40, 41, 81, iel, iuser, igeo, iori, iend);
    EXPECT_EQ(iel, 0);
    ELMCOM.ELMTOP(1, 81) = 41;
    ELMCOM.ELMTOP(2, 81) = 40;
    SIZCOM.NELEM = 81;
    FNDELM(40, 41, 81, iel, iuser, igeo, iori, iend);
    EXPECT_EQ(iel, 81);
    EXPECT_EQ(iori, 2);
    // A table started anew (count back to 0, rows written again) is rebuilt.
    SIZCOM.NNODE = 0;
    // Asked while the count is 0, before row 1 is written again. The next answer must be the new
    // row 1 and not the earlier row 61.
    EXPECT_EQ(tw::first_row(1, 5000), 0);
    NODCOM.NODNUM(1) = 5000;
    SIZCOM.NNODE = 1;
    EXPECT_EQ(tw::first_row(1, 5000), 1);
  }
  // A larger model after the first pass has closed: answers built from the old tables would differ
  // from the new scan.
  fill_model(300, 500);
  compare_all("second model");
}

}  // namespace
