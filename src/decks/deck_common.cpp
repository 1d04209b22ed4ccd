/*
 * Both header readers consume one card and print the title before judging its keyword, so the
 * title appears even above a wrong header; the field builder reads no input.
 */
#include "decks/deck_common.h"

#include <string>

#include "decks/deck_messages.h"

namespace tw::deck {

Header read_deck_header(std::string_view own, std::string_view title) {
  std::string header;
  read_card(header);
  print_title(title, 7);
  return check_header(header_keyword(header), own);
}

Header read_float_deck_header(std::string_view own, std::string_view title) {
  std::string header;
  read_card(header);
  print_title(title, 7);
  const std::string key = header_keyword(header);
  if (key == own) return Header::Own;
  if (key == "NONE") return Header::None;
  MSGHDR(1, 1, key, own);
  return Header::Wrong;
}

std::vector<ValueSpec> int_real_fields(int nint, int int_width, int nreal, int real_width) {
  std::vector<ValueSpec> specs;
  // Column and field number run on from the integers into the reals: 6, 5, 4, 10 gives integers in
  // columns 11-40 (fields 2-7) and reals in 41-80 (fields 8-11).
  int col = 11, split = 2;
  for (int k = 0; k < nint; ++k, col += int_width) specs.push_back({{col, col + int_width - 1, split++}, true});
  for (int k = 0; k < nreal; ++k, col += real_width) specs.push_back({{col, col + real_width - 1, split++}, false});
  return specs;
}

}  // namespace tw::deck
