/*
 * Turns one sorted card line into its words, integers and reals, read from comma fields or fixed
 * columns according to the form of the run.
 */
#include "decks/deck_fields.h"

#include <string_view>

#include "common/onebased.h"
#include "framework/text.h"
#include "main/utilities.h"
#include "model/card_fields.h"

namespace tw::deck {

namespace {
constexpr int kFirstColumn = 11;       ///< first value column of a sorted line
constexpr std::size_t kCardWidth = 132;  ///< columns of a sorted line the readers see
}  // namespace

DeckCard decode_card(const std::string& line, const FieldLayout& layout) {
  DeckCard c;
  c.words = card_words(line);
  c.ints.assign(static_cast<std::size_t>(layout.nint), 0);
  c.reals.assign(static_cast<std::size_t>(layout.nreal), 0.0);
  if (tw::card::Card::run_is_comma_form()) {
    tw::Arr1<std::string> split;
    int ierr = 0;
    SPLCRD(std::string_view(line).substr(0, std::min(line.size(), kCardWidth)), split, ierr);
    // A field beyond the last one split reads as an empty string, so a short card never indexes
    // past the array.
    auto field = [&](int k) { return k <= split.size() ? split(k) : std::string(); };
    for (int k = 0; k < layout.nint; ++k) c.ints[static_cast<std::size_t>(k)] = tw::TXTINT(field(k + 2), ierr);
    // With nint 3 the integers take fields 2 to 4 and the first real field 5.
    for (int k = 0; k < layout.nreal; ++k)
      c.reals[static_cast<std::size_t>(k)] = tw::TXTDBL(field(layout.nint + k + 2), ierr);
    return c;
  }
  tw::card::Card card(line, false);
  // The column runs on through both loops: two integers of width 5 take 11-15 and 16-20, so the
  // reals start at 21.
  int col = kFirstColumn;
  for (int k = 0; k < layout.nint; ++k, col += layout.int_width)
    c.ints[static_cast<std::size_t>(k)] = card.integer({col, col + layout.int_width - 1, 0});
  for (int k = 0; k < layout.nreal; ++k, col += layout.real_width)
    c.reals[static_cast<std::size_t>(k)] = card.real({col, col + layout.real_width - 1, 0});
  c.bad = card.bad_field();
  return c;
}

}  // namespace tw::deck
