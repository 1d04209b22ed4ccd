// The common pattern of the deck readers.
//
// Each deck of the sorted-card file starts with a header line (deck code in
// columns 5-6, deck keyword or "NONE" in columns 11-14) followed by its data
// cards; columns 1-4 of the deck's last card hold the end mark " END".  The
// model decks read as many cards as the card statistics give for the deck;
// the analysis decks read until the end mark.  Every reader consumes its
// header line, whether or not the card echo (OPTIONS PRCE) prints it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/card_fields.h"

namespace tw::deck {

constexpr std::string_view kEndMark = " END";

/// Deck indexes of the sorted-card file (the card statistics of CRDCOM).
constexpr int DECK_COOR = 1, DECK_ELEM = 2, DECK_MATE = 3, DECK_GEOM = 4, DECK_ADEL = 5, DECK_GLOB = 11;

/// Reads the next line of the card unit, blank-padded to 138 columns.  False at
/// the end of the file (LINE is then blank).
bool read_card(std::string& line);

/// The header keyword (columns 11-14) of a header line.
std::string header_keyword(std::string_view line);

/// The number of cards of deck D (1..30) in the sorted-card file.
int deck_card_count(int d);

/// What a header line says of its deck.
enum class Header { Own, None, Wrong };

/// Compares KEY with the deck's own keyword OWN and with "NONE"; anything else
/// prints the input data error 3 ("DECK HEADER NOT RECOGNISED") and counts it.
Header check_header(std::string_view key, std::string_view own);

/// True when the OPTIONS flag PRCE (card echo of decks 1-6) is set.
bool card_echo_on();

/// The deck title: a blank line, five blanks and TITLE, an underline of
/// NDASH dashes under it and a blank line.
void print_title(std::string_view title, int ndash);

/// The echo of a card: five blanks and columns 1..NCOLS of LINE.
void echo_card(std::string_view line, int ncols);

/// The end mark (columns 1-4), spare pair (5-6) and keyword (7-10) of a card line.
struct CardWords {
  std::string end;      ///< 4 characters
  std::string spare;    ///< 2 characters
  std::string keyword;  ///< 4 characters
  bool is_end() const { return end == kEndMark; }
};
CardWords card_words(std::string_view line);

/// Position (1-based) of the first slot of TABLE equal to KEY; 0 when none.
/// Slots "XXXX" are empty and never match.
int lookup_keyword(std::string_view key, const std::vector<std::string_view>& table);

/// Reports a card that could not be decoded (value number IFIELD of LINE) with
/// the input data error 5, and prints the card under it.
void report_bad_card(std::string_view line, int ifield);

/// Start of a deck read by its card count (the model decks): under PRCE a new
/// page and the title TITLE with NDASH dashes; the header line is read in any
/// case.  Returns the number of cards of deck D.
int begin_counted_deck(int d, std::string_view title, int ndash, bool new_page = true);

/// Reads the next card of a deck into LINE and echoes columns 1..ECHO_COLS
/// under PRCE.  False at the end of the file.
bool read_deck_card(std::string& line, int echo_cols);

/// Start of a deck read to its end mark (the analysis decks): reads the header
/// line, prints the deck title TITLE with NDASH dashes when PRINT_TITLE, and
/// checks the header keyword against OWN (check_header).  True when the deck's
/// cards follow; false for a "NONE" deck or a wrong header.
bool begin_marked_deck(std::string_view own, std::string_view title, int ndash, bool print_title);

/// Reads the cards of a deck up to and including the one that carries the end
/// mark, handing each line to ON_CARD; ON_CARD returns false to leave the deck
/// at once.  Reading also stops at the end of the file.
void read_marked_cards(const std::function<bool(const std::string&)>& on_card);

/// One value of an analysis-deck card: where it stands and whether it is a
/// whole number (TXTINT in comma form) or a real (TXTDBL).
struct ValueSpec {
  tw::card::Field field;
  bool integer = false;
};

/// A decoded analysis-deck card: its three text words and value k (0-based,
/// in the order of the specs) as a real and, for an integer value, as an
/// integer.  BAD names the first fixed-column value that could not be read
/// (0 when none): the reader reports it (report_bad_card) and skips the card.
/// The comma form stores what TXTDBL or TXTINT returns, as deck 6 does; as
/// there, a card with values but no comma is BAD (its first value), and a
/// value whose comma field runs past its 16 characters is BAD (its place in
/// the specs); nothing of such a card is decoded.
struct DeckCard {
  CardWords words;
  std::vector<double> real;
  std::vector<int> whole;
  int bad = 0;
};
DeckCard decode_card(std::string_view line, std::span<const ValueSpec> specs);

/// read_marked_cards with every card decoded by SPECS: a card that cannot be
/// decoded is reported (report_bad_card) and skipped; each other one goes to
/// ON_CARD, which returns false to leave the deck at once.
void read_decoded_cards(std::span<const ValueSpec> specs, const std::function<bool(const DeckCard&)>& on_card);

/// Specs of N reals in 10-column fields from column 11 (comma fields 2..N+1).
std::vector<ValueSpec> real_fields(int n);

/// Passes over the rest of a deck whose header has been read: every card up to
/// and including the end-marked one, silently.  A reader that leaves its deck
/// early calls it, so that the next reader starts at its own header.
void pass_over_cards();

/// Passes over a whole deck silently: its header line and, unless the header
/// says "NONE", its cards to the end-marked one.  The readers of decks that
/// are not read yet call it in their place.
void pass_over_deck();

/// The page-eject line ("1" in column 1) that starts decks 7 and 8.
void page_eject();

/// A card keyword missing from a deck's table (decks 7-13): input data error 16 naming it.
void report_unknown_keyword(std::string_view keyword);

}  // namespace tw::deck
