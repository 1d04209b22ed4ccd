// The card-field reader: fixed columns with and without implied decimals, the comma form.
#include <gtest/gtest.h>

#include <string>

#include "common/area.h"
#include "model/card_fields.h"

namespace {

using tw::card::Card;
using tw::card::Field;

/// A sorted-file line with TEXT in columns 21-30.
std::string with_field(const std::string& text10) { return std::string(20, ' ') + text10; }

struct RealCase {
  const char* field;  // columns 21-30
  int decimals;
  double expected;
};

TEST(CardFields, FixedRealFieldsWithImpliedDecimals) {
  const RealCase cases[] = {
      {"      1500", 5, 0.015},  {"     1500.", 5, 1500.0}, {" 1 5 0 0  ", 5, 0.015},
      {"          ", 5, 0.0},    {"     -2.50", 5, -2.5},   {"  2000000 ", 5, 20.0},
      {"      1500", 0, 1500.0}, {"   1.5E+2 ", 0, 150.0},
  };
  for (const RealCase& c : cases) {
    Card card(with_field(c.field), false);
    EXPECT_DOUBLE_EQ(card.real({21, 30, 2}, c.decimals), c.expected) << "field '" << c.field << "' d=" << c.decimals;
    EXPECT_EQ(card.bad_field(), 0) << c.field;
  }
}

TEST(CardFields, FixedIntegersAndKeysIgnoreBlanks) {
  Card card("      STRE TUBE 1 2 ", false);
  EXPECT_EQ(card.integer({16, 20, 3}), 12);
  EXPECT_EQ(card.key({12, 15, 2}), "TUBE");
  EXPECT_EQ(card.integer({21, 25, 4}), 0);  // blank field
  EXPECT_EQ(card.bad_field(), 0);
}

TEST(CardFields, CommaFormHasNoImpliedDecimals) {
  tw::reset_all_areas();
  Card card("      NODE,7,1500,  TUBE ,,2.5", true);
  EXPECT_EQ(card.integer({16, 20, 2}), 7);
  EXPECT_DOUBLE_EQ(card.real({21, 30, 3}, 5), 1500.0);
  EXPECT_EQ(card.key({12, 15, 4}), "TUBE");
  EXPECT_EQ(card.key({12, 15, 5}), "    ");
  EXPECT_DOUBLE_EQ(card.real({0, 0, 6}), 2.5);
  EXPECT_DOUBLE_EQ(card.real({0, 0, 9}), 0.0);  // a field beyond the card reads 0
  EXPECT_EQ(card.bad_field(), 0);
}

TEST(CardFields, CommaFormSeesTheFirst132Columns) {
  tw::reset_all_areas();
  // Z is written "1.5" in columns 132-134 of the sorted line; the readers see
  // the line up to column 132 only, so Z reads "1".
  std::string line = "      NODE,1,2.0,3.0";
  line.resize(130, ' ');
  line += ",1.5";
  Card card(line, true);
  EXPECT_DOUBLE_EQ(card.real({0, 0, 4}), 3.0);
  EXPECT_DOUBLE_EQ(card.real({0, 0, 5}), 1.0);
  EXPECT_EQ(card.bad_field(), 0);
}

TEST(CardFields, UnreadableFieldsAreMarkedNotZeroed) {
  Card fixed(with_field("   1.2.3  "), false);
  fixed.integer({16, 20, 2});
  fixed.real({21, 30, 3}, 5);
  EXPECT_EQ(fixed.bad_field(), 2);

  Card comma("      NODE,7,ABC,1.0", true);
  comma.integer({0, 0, 2});
  comma.real({0, 0, 3});
  comma.real({0, 0, 4});
  EXPECT_EQ(comma.bad_field(), 2);
}

// A comma field is 16 characters: one whose text runs past them would be
// read as its first 16 ("2.00000000000E+01" as 2.0), so its value is bad.
// Trailing blanks are no text; the barge nodes split (SPLCR2) skips empty
// fields and counts its fields alike.
TEST(CardFields, CommaFieldsLongerThanSixteenCharactersAreBad) {
  struct Case {
    const char* line;
    tw::card::Split split;
    int bad;  // first bad value of the three asked (fields 2, 3, 4)
  };
  const Case cases[] = {
      {"      NODE,1,2.00000000000E+01,3.0", tw::card::Split::Card, 2},
      {"      NODE,1,2.0000000000E+01,3.0", tw::card::Split::Card, 0},  // 16 characters exactly
      {"      NODE,1,20.0              ,3.0", tw::card::Split::Card, 0},  // trailing blanks
      {"      NODE,1,                 20.0,3.0", tw::card::Split::Card, 2},  // leading blanks push it out
      {"      NODE,1,,12345678901234567", tw::card::Split::Card, 3},  // field 4, after an empty field 3
      {"      HBN1,1,,12345678901234567", tw::card::Split::Card2, 2},  // the empty field is skipped
  };
  for (const Case& c : cases) {
    tw::reset_all_areas();
    Card card(c.line, true, c.split);
    card.integer({0, 0, 2});
    card.real({0, 0, 3});
    card.real({0, 0, 4});
    EXPECT_EQ(card.bad_field(), c.bad) << c.line;
  }
}

}  // namespace
