// The deck sorter's tables and rules, apart from its files.
//
// REFORM (card_input.h) reads the class-coded cards of the card front end,
// assigns every data card to its deck by its card keyword and writes the decks
// in their fixed order to the sorted-card file.  The rules live here as plain
// functions of the cards, so that they can be checked without a run.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tw::cards {

constexpr int CARD_WIDTH = 132;  ///< width of a card image

// Card classes of the scratch records.
constexpr int CLASS_DATA = -10;       ///< data card, before sorting
constexpr int CLASS_COMMENT = -1;     ///< comment or blank card
constexpr int CLASS_CONTROL = 0;      ///< control card
constexpr int CLASS_PREVIOUS = -2;    ///< card of a previous analysis stage
constexpr int CLASS_UNRELATED = -3;   ///< card unrelated to the job's module
constexpr int CLASS_POSITION = -4;    ///< card out of position
constexpr int CLASS_UNKNOWN = -5;     ///< card keyword not recognised

/// One deck of the sorted-card file: its keyword and its printed code.
struct DeckDef {
  std::string_view key;  ///< DCKKEY
  int code;              ///< DCKCOD (51 for deck 5.1, 71 for deck 7.1, ...)
};
/// The decks in sorted-card order, deck index d at [d - 1].
extern const std::array<DeckDef, 30> DCKTAB;

/// What a card of a keyword row is to the sorter.
enum class RowKind {
  Ordinary,      ///< its row's deck, stage and filter
  GroupHeading,  ///< as Ordinary, and the start of a group whose values the members take
  GroupMember,   ///< the values of the last group heading (its row's own before any)
  Continuation,  ///< belongs to the deck of the card before it
};

/// One row of the card-keyword table CRDKEY.
struct CardKeyRow {
  std::vector<std::string_view> keys;  ///< card keywords of the row
  int deck;                            ///< deck index 1..30, 0 for a continuation row
  int stage;                           ///< input stage: a stage not above the restart level is a previous stage
  RowKind kind;
  std::array<int, 4> filter;           ///< accepted (1) or unrelated (0) for LAUNCH, FLOAT, TRELM, TRELM with FLTE
};
/// The card-keyword table, row r at [r - 1].
extern const std::array<CardKeyRow, 38> CRDKEY;

/// The job as the sorter sees it.
struct SortJob {
  int module = 1;        ///< 1 LAUNCH, 2 FLOAT, 3 TRELM, 4 TRELM with FLTE
  int rstlev = 0;        ///< restart level 0..3
  bool conf = false;     ///< OPTIONS flag CONF: CTRL TUBE and VTUB cards belong to stage 2
  bool freefmt = false;  ///< the JOB card is in comma form: card keywords are the first words
  bool count_launch_lines = false;  ///< LAUNCH with LDOP: count the lines before deck 12
};

/// One card as the card front end wrote it and the sorter rewrites it.
struct ClassedCard {
  int cls = 0;        ///< card class (see CLASS_ and deck indexes 1..30)
  std::string image;  ///< 132-character card image
};

/// Does deck D belong to the sorter's module M?
bool deck_in_module(int d, int module);
/// The first deck that gets a "NONE" line when it has no cards, by restart level.
int first_listed_deck(int rstlev);

/// Per-deck record and class counts that the sorter produces.
struct SortCounts {
  std::array<std::array<int, 3>, 30> deck{};  ///< first card, last card, count per deck
  int previous = 0, unrelated = 0, position = 0, unknown = 0, placed = 0;
};

/// Classifies the data cards of CARDS in place (each data card normalised by CRDNRM)
/// and fills COUNTS.  Cards of other classes stay as they are.
void classify_cards(std::vector<ClassedCard>& cards, const SortJob& job, SortCounts& counts);

/// The lines of the sorted-card file for classified CARDS; NLAUNCH is the
/// number of lines before deck 12 when the job counts them, else 0.
std::vector<std::string> sorted_lines(const std::vector<ClassedCard>& cards, const SortCounts& counts,
                                      const SortJob& job, int& nlaunch);

}  // namespace tw::cards
