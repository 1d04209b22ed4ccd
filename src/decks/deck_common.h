// What the readers of decks 11, 12 and 15 share beside the deck kit: the
// deck header with its title, and the value layout of a run of integer
// fields from column 11 followed by a run of real fields (either run may be
// empty), which in comma form are the split fields from field 2 on, in the
// same order.
#pragma once

#include <string_view>
#include <vector>

#include "decks/deck_kit.h"

namespace tw::deck {

/// Reads the header line of a deck, prints the deck title TITLE underlined by
/// seven dashes, and says whether the deck's cards follow (own keyword OWN),
/// it is "NONE", or the header is wrong (input data error 3, counted).
Header read_deck_header(std::string_view own, std::string_view title);

/// As read_deck_header for the FLOAT decks 8-10: a wrong header is MSGHDR's
/// message 1 (fatal) with the header word and OWN.
Header read_float_deck_header(std::string_view own, std::string_view title);

/// Specs of NINT integers of INT_WIDTH columns from column 11, then NREAL
/// reals of REAL_WIDTH columns (comma fields 2 .. NINT + NREAL + 1).
std::vector<ValueSpec> int_real_fields(int nint, int int_width, int nreal, int real_width);

}  // namespace tw::deck
