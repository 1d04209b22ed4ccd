// The values of an analysis-deck card: integer fields, then real fields.
//
// Decks 11-15 lay their values out from column 11 of the sorted line: first
// a run of integer fields of one width, then a run of real fields of another
// (either run may be empty); in comma form the same values are the split
// fields from field 2 on, in the same order.  Fixed columns are read as
// model/card_fields reads them (no implied decimals; an unreadable field
// marks the card bad, for the reader to report with the input data error 5).
// The comma form stores what TXTINT and TXTDBL return without testing their
// error flags, as every deck reader of the comma form does.
#pragma once

#include <string>
#include <vector>

#include "decks/deck_kit.h"

namespace tw::deck {

/// Where the values of a deck's cards stand.
struct FieldLayout {
  int nint = 0;        ///< integer fields from column 11
  int int_width = 5;   ///< columns per integer field
  int nreal = 0;       ///< real fields after the integers
  int real_width = 10; ///< columns per real field
};

/// One card of a deck, decoded.
struct DeckCard {
  CardWords words;           ///< end mark, spare pair, keyword
  std::vector<int> ints;     ///< the integer values, ints[0] the first
  std::vector<double> reals; ///< the real values, reals[0] the first
  int bad = 0;               ///< 0, or the position (1-based, integers first) of the first unreadable field
};

/// Decodes LINE, a line of the sorted-card file, by LAYOUT in the run's form.
DeckCard decode_card(const std::string& line, const FieldLayout& layout);

}  // namespace tw::deck
