/*
 * Reads deck lines from the card unit, checks headers, decodes card values and prints titles,
 * echoes and input errors. Every read goes through read_card, so the other functions work on lines
 * of at least 138 columns. The readers share one position in the card unit, so a deck must have
 * its header and cards consumed before the next reader starts. Counted decks use
 * begin_counted_deck and read_deck_card; marked ones use begin_marked_deck and read_marked_cards,
 * with decode_card to get the values.
 */
#include "decks/deck_kit.h"

#include <algorithm>

#include "common/crdcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/headers.h"
#include "main/messages.h"
#include "main/utilities.h"

namespace tw::deck {

namespace {
constexpr std::size_t kLineWidth = 138;

// C1 is 1-based and must be at least 1, since c1 - 1 is unsigned. A line that ends early gives
// blanks: with 12 characters, columns 11-14 come out as two characters and two blanks.
std::string cols(std::string_view line, std::size_t c1, std::size_t n) {
  std::string s = line.size() >= c1 ? std::string(line.substr(c1 - 1, n)) : std::string();
  s.resize(n, ' ');
  return s;
}
}  // namespace

bool read_card(std::string& line) {
  line.clear();
  const int ios = tw::units::read_line(UNITCOM.NCARD, line, 0);
  if (line.size() < kLineWidth) line.resize(kLineWidth, ' ');
  if (ios != 0) {
    line.assign(kLineWidth, ' ');
    return false;
  }
  return true;
}

std::string header_keyword(std::string_view line) { return cols(line, 11, 4); }

int deck_card_count(int d) {
  if (d < 1 || d > NDECK) return 0;
  const int n = CRDCOM.NDPOSN[d - 1][2];
  return n > 0 ? n : 0;
}

Header check_header(std::string_view key, std::string_view own) {
  const std::string k = tw::padded(key, 4);
  if (k == tw::padded(own, 4)) return Header::Own;
  if (k == "NONE") return Header::None;
  MSGIND(3, tw::word_of(tw::padded(own, 4)), tw::word_of("NONE"));
  return Header::Wrong;
}

bool card_echo_on() { return optflg(OPT_PRCE) == 1; }

void print_title(std::string_view title, int ndash) {
  const int u = UNITCOM.NPRT;
  tw::units::write_line(u, "");
  tw::fmt::print(u, "(5X,A)", {title});
  tw::fmt::print(u, "(5X,A)", {std::string(static_cast<std::size_t>(ndash > 0 ? ndash : 0), '-')});
  tw::units::write_line(u, "");
}

void echo_card(std::string_view line, int ncols) {
  tw::fmt::print(UNITCOM.NPRT, "(5X,A)", {cols(line, 1, static_cast<std::size_t>(ncols))});
}

CardWords card_words(std::string_view line) { return {cols(line, 1, 4), cols(line, 5, 2), cols(line, 7, 4)}; }

// The skip comes before the comparison, so a card keyword XXXX gives 0 too. Empty slots still
// count as positions: in a table MMVE, XXXX, MXNI the key MXNI gives 3.
int lookup_keyword(std::string_view key, const std::vector<std::string_view>& table) {
  const std::string k = tw::padded(key, 4);
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i] == "XXXX") continue;
    if (tw::padded(table[i], 4) == k) return static_cast<int>(i) + 1;
  }
  return 0;
}

void report_bad_card(std::string_view line, int ifield) {
  MSGIND(5, ifield, 0);
  echo_card(line, 80);
}

int begin_counted_deck(int d, std::string_view title, int ndash, bool new_page) {
  const bool echo = card_echo_on();
  if (echo && new_page) NEWPAG();
  std::string header;
  // Read even without the echo; otherwise the first read_deck_card would return the header as
  // data. Its keyword is not compared here.
  read_card(header);
  if (echo) print_title(title, ndash);
  return deck_card_count(d);
}

bool read_deck_card(std::string& line, int echo_cols) {
  const bool ok = read_card(line);
  if (ok && card_echo_on()) echo_card(line, echo_cols);
  return ok;
}

bool begin_marked_deck(std::string_view own, std::string_view title, int ndash, bool print_title_line) {
  std::string header;
  read_card(header);
  if (print_title_line) print_title(title, ndash);
  return check_header(header_keyword(header), own) == Header::Own;
}

void read_marked_cards(const std::function<bool(const std::string&)>& on_card) {
  std::string line;
  while (read_card(line)) {
    // The callback runs before the end-mark test because the end-marked card can carry data of its
    // own. A false return leaves the cards after this one unread.
    if (!on_card(line)) return;
    if (card_words(line).is_end()) return;
  }
}

DeckCard decode_card(std::string_view line, std::span<const ValueSpec> specs) {
  DeckCard d;
  d.words = card_words(line);
  // Sized before any early return, so indexing by spec stays valid on a bad card and finds zeros.
  d.real.assign(specs.size(), 0.0);
  d.whole.assign(specs.size(), 0);
  const bool comma = tw::card::Card::run_is_comma_form();
  if (comma) {
    // As the model decks and deck 6 take it: a card with values but no comma
    // cannot be split (its first value is bad), and a value past its 16
    // characters would be read cut off (that value is bad).
    if (!specs.empty() && tw::card::Card(line, true).unsplit()) {
      d.bad = 1;
      return d;
    }
    tw::Arr1<std::string> split;
    int ierr = 0;
    const std::string_view card = line.substr(0, std::min<std::size_t>(line.size(), 132));  // read as 132 columns
    SPLCRD(card, split, ierr);
    // A value whose field runs past its 16 characters would be stored cut
    // ("2.00000000000E+01" as 2.0): the card cannot be decoded.
    const std::vector<bool> cut = tw::card::overlong_fields(card, tw::card::Split::Card);
    // The fields of all specs are checked before one is converted, so a bad card keeps its zeros.
    // BAD counts specs, not comma fields: if the third spec names comma field 4 and that field is
    // too long, BAD is 3.
    for (std::size_t k = 0; k < specs.size(); ++k) {
      const int f = specs[k].field.split;
      if (f >= 1 && static_cast<std::size_t>(f) <= cut.size() && cut[static_cast<std::size_t>(f - 1)]) {
        d.bad = static_cast<int>(k) + 1;
        return d;
      }
    }
    for (std::size_t k = 0; k < specs.size(); ++k) {
      const int f = specs[k].field.split;
      const std::string text = (f >= 1 && f <= split.size()) ? split(f) : std::string();
      if (specs[k].integer) {
        d.whole[k] = tw::TXTINT(text, ierr);
        d.real[k] = d.whole[k];
      } else {
        d.real[k] = tw::TXTDBL(text, ierr);
      }
    }
    return d;
  }
  tw::card::Card card(line, false);
  for (std::size_t k = 0; k < specs.size(); ++k) {
    if (specs[k].integer) {
      d.whole[k] = card.integer(specs[k].field);
      d.real[k] = d.whole[k];
    } else {
      d.real[k] = card.real(specs[k].field);
    }
  }
  d.bad = card.bad_field();
  return d;
}

void read_decoded_cards(std::span<const ValueSpec> specs, const std::function<bool(const DeckCard&)>& on_card) {
  read_marked_cards([&](const std::string& line) {
    const DeckCard c = decode_card(line, specs);
    if (c.bad != 0) {
      report_bad_card(line, c.bad);
      // True goes on with the next card. The end mark is tested on the raw line, so a bad last
      // card still ends the deck.
      return true;
    }
    return on_card(c);
  });
}

std::vector<ValueSpec> real_fields(int n) {
  std::vector<ValueSpec> specs;
  // For n = 3 this gives columns 11-20, 21-30 and 31-40, and comma fields 2, 3 and 4.
  for (int k = 0; k < n; ++k) specs.push_back({{11 + 10 * k, 20 + 10 * k, k + 2}, false});
  return specs;
}

void pass_over_cards() {
  read_marked_cards([](const std::string&) { return true; });
}

void pass_over_deck() {
  std::string header;
  if (!read_card(header)) return;
  // A NONE deck has no cards, so reading on would consume the next deck up to its end mark.
  if (header_keyword(header) == "NONE") return;
  pass_over_cards();
}

void page_eject() { tw::units::write_line(UNITCOM.NPRT, "1"); }

void report_unknown_keyword(std::string_view keyword) { MSGIND(16, tw::word_of(tw::padded(keyword, 4)), 0); }

}  // namespace tw::deck
