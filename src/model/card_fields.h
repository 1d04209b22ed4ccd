// The one card-field reader of the deck readers.
//
// A card of the sorted-card file is read either in fixed columns (columns of
// the sorted line: the keyword stands in 7-10) or, when the run's free-format
// switch is on, split at its commas into 16-character fields (SPLCRD, or
// SPLCR2 for the deck-5 barge nodes card) whose numbers TXTINT and TXTDBL
// convert.  A reader describes each value once, by its columns and by its
// comma-form field position, and asks the card for it.
//
// Fixed columns: blanks anywhere in a field are ignored and an all-blank
// field reads 0.  A real field with implied decimals (decks 1 and 6: five)
// that has no decimal point is its digit string times 10^-decimals: the
// digits 1500 read 0.015, "1500." reads 1500.  The comma form has no implied
// decimals.  A field that holds no readable number marks the card as bad
// (bad_field() names the first such value), so that a reader reports it
// instead of storing a wrong value.  A card of a comma-form run that holds
// text after its keyword but no comma at all (a fixed-column card in a comma
// job) cannot be split: its first value is bad, rather than every value 0.
// A comma-form value whose field runs past its 16 characters (text that the
// split would cut off, "2.00000000000E+01") is bad too, rather than read as
// its first 16 characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/onebased.h"

namespace tw::card {

/// Where one value of a card stands.
struct Field {
  int col1 = 0;   ///< first column in fixed form (1-based, in the sorted line)
  int col2 = 0;   ///< last column in fixed form
  int split = 0;  ///< field position in comma form (1 is the keyword part)
};

/// How a comma-form card is split.
enum class Split { Card, Card2 };

/// One decoded card.
class Card {
 public:
  /// LINE is the sorted-file line; COMMA selects the comma form.
  Card(std::string_view line, bool comma, Split split = Split::Card);

  /// The run's form: comma form when the JOB card switched free format on.
  static bool run_is_comma_form();

  bool comma() const { return comma_; }
  /// The sorted line, blank-padded to at least 138 columns.
  const std::string& line() const { return line_; }
  /// Columns C1..C2 of the sorted line (blank-padded).
  std::string columns(int c1, int c2) const;

  /// Integer value; whole-number reals are accepted in comma form.
  int integer(const Field& f);
  /// Real value with DECIMALS implied decimals in fixed form (none in comma form).
  double real(const Field& f, int decimals = 0);
  /// A real truncated to a whole number (comma form), or an integer field (fixed form).
  int truncated(const Field& f);
  /// A 4-character key: fixed form its columns; comma form the first four
  /// characters of the field after leading blanks (an empty field is blank).
  std::string key(const Field& f) const;

  /// 0 while every value asked for was readable, else the position (1-based, in
  /// the order asked) of the first value that was not.
  int bad_field() const { return bad_; }

  /// Comma form: the card holds text after its keyword but no comma.
  bool unsplit() const { return unsplit_; }
  /// Comma form: field SPLIT held text past its 16 characters.
  bool overlong(int split) const {
    return split >= 1 && static_cast<std::size_t>(split) <= cut_.size() && cut_[static_cast<std::size_t>(split - 1)];
  }

 private:
  std::string raw(const Field& f) const;
  void mark_bad();
  /// Marks the value asked for bad when the comma-form card could not be
  /// split or its field F was cut.
  bool refuse_unsplit(const Field& f);

  std::string line_;
  bool comma_ = false;
  tw::Arr1<std::string> fields_;
  int asked_ = 0;
  int bad_ = 0;
  bool unsplit_ = false;  ///< comma form, but the card holds values and no comma
  std::vector<bool> cut_;  ///< comma form: field k (at k - 1) had text past its 16 characters
};

/// For each comma-form field of CARD as SPLCRD (or, with SPLIT Card2, SPLCR2)
/// splits it, whether the field holds text past its 16 characters; call after
/// the split, which remembers the separator.
std::vector<bool> overlong_fields(std::string_view card, Split split);

}  // namespace tw::card
