// Deck 6: the global parameters (water depth, water density, gravity and the
// uniform current) and their print.
#include <cmath>
#include <string>
#include <vector>

#include "common/phycom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_kit.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/headers.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/card_fields.h"

namespace {

using tw::card::Field;

constexpr int kDeck6Decimals = 5;  ///< fixed-column values written without a point are in units of 10^-5
const double kConsistency = double(0.05f);  ///< relative change above which a value is not consistent with the units

/// The six values of a deck-6 card: 10-column fields from column 11, or comma fields 2-7.
constexpr Field kValue[6] = {{11, 20, 2}, {21, 30, 3}, {31, 40, 4}, {41, 50, 5}, {51, 60, 6}, {61, 70, 7}};

/// Keyword table of deck 6: the position selects the action.
const std::vector<std::string_view> kKeys = {"FLPR", "ACCG", "CPRF", "CDRN", "XXXX", "    "};
enum Action { FLPR = 1, ACCG = 2, CPRF = 3, CDRN = 4, SPARE = 5, BLANK = 6 };

/// The card fields of the deck-6 reader, kept between calls.
struct Deck6Fields {
  std::string end = "FLPR";
  std::string spare = "  ";
  std::string keyword = "    ";
  double value[6] = {};
};
Deck6Fields fields;

bool inconsistent(double old_value, double new_value) {
  if (old_value == 0.0) return new_value != old_value;
  return std::fabs(old_value - new_value) / old_value > kConsistency;
}

void print_globals() {
  const int u = UNITCOM.NPRT;
  NEWPAG();
  tw::fmt::print(u, "(35X,A)", {"* * * * G L O B A L    P A R A M E T E R S * * * *"});
  tw::fmt::print(u, "(35X,A)", {"        - - - - - -    - - - - - - - - - -        "});
  const std::pair<std::string_view, double> rows[] = {
      {"WATER  DEPTH  - - - - - - - - - - - - - - - - =", PHYCOM.DEPTH},
      {"DENSITY  OF  WATER  - - - - - - - - - - - - - =", PHYCOM.RHOW},
      {"ACCELERATION  DUE  TO GRAVITY - - - - - - - - =", PHYCOM.GRAV},
      {"UNIFORM X-VELOCITY OF WATER - - - - - - - - - =", STSCOM.UCURX},
      {"UNIFORM Y-VELOCITY OF WATER - - - - - - - - - =", STSCOM.UCURY},
  };
  for (const auto& [text, value] : rows) {
    tw::units::write_line(u, "");
    tw::fmt::print(u, "(32X,A,F10.3)", {text, value});
  }
}

void apply_card(int action) {
  const double* v = fields.value;
  switch (action) {
    case FLPR:
      if (v[0] > 0.0) PHYCOM.DEPTH = v[0];
      if (v[1] > 0.0) {
        if (inconsistent(PHYCOM.RHOW, v[1])) MSGIND(32, tw::word_of(fields.keyword), 0);
        PHYCOM.RHOW = v[1];
      }
      STSCOM.UCURX = v[2];
      STSCOM.UCURY = v[3];
      STSCOM.UCURZ = v[4];
      break;
    case ACCG:
      if (v[0] > 0.0) {
        if (inconsistent(PHYCOM.GRAV, v[0])) MSGIND(33, tw::word_of(fields.keyword), 0);
        PHYCOM.GRAV = v[0];
      }
      break;
    default:
      // CPRF and CDRN cards belong to deck 11; a blank keyword does nothing.
      break;
  }
}

}  // namespace

void RDGLOB() {
  fields.end = "FLPR";
  STSCOM.UCURX = STSCOM.UCURY = STSCOM.UCURZ = 0.0;
  STSCOM.NCPRF = 0;
  STSCOM.CPRDIR = 0.0;
  STSCOM.IPRFSW = 1;  // the profile has been cleared by deck 6 (kept by the restart file)
  const bool echo = tw::deck::card_echo_on();
  if (echo) NEWPAG();
  std::string header;
  tw::deck::read_card(header);
  if (echo) {
    tw::units::write_line(UNITCOM.NPRT, "");
    tw::fmt::print(UNITCOM.NPRT, "(5X,A)", {"DECK 6"});
  }
  if (tw::deck::check_header(tw::deck::header_keyword(header), "GLOB") != tw::deck::Header::Own) return;

  const bool comma = tw::card::Card::run_is_comma_form();
  bool unknown = false;
  tw::deck::read_marked_cards([&](const std::string& line) {
    const tw::deck::CardWords words = tw::deck::card_words(line);
    fields.end = words.end;
    fields.spare = words.spare;
    fields.keyword = words.keyword;
    tw::card::Card card(line, comma);
    bool bad = false;
    int bad_value = 0;
    if (comma) {
      // The comma form stores what TXTDBL returns.
      tw::Arr1<std::string> split;
      int ierr = 0;
      SPLCRD(std::string_view(line).substr(0, 132), split, ierr);  // the card is read as 132 columns
      for (int k = 0; k < 6; ++k) {
        fields.value[k] = tw::TXTDBL(split(k + 2), ierr);
        // A value cut at its 16 characters would be stored wrong: the card is refused.
        if (!bad && card.overlong(k + 2)) {
          bad = true;
          bad_value = k + 1;
        }
      }
      if (echo)
        tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,6F10.3)",
                       {fields.end, fields.spare, fields.keyword, fields.value[0], fields.value[1], fields.value[2],
                        fields.value[3], fields.value[4], fields.value[5]});
    } else {
      for (int k = 0; k < 6; ++k) fields.value[k] = card.real(kValue[k], kDeck6Decimals);
      bad = card.bad_field() != 0;
      bad_value = card.bad_field();
    }
    const int action = tw::deck::lookup_keyword(fields.keyword, kKeys);
    if (action == 0) {
      // Deck 6 is left at once: its later cards and its print are lost.
      MSGIND(10, tw::word_of(fields.keyword), 6);
      unknown = true;
      return false;
    }
    if (bad) {
      tw::deck::report_bad_card(line, bad_value);
      return true;
    }
    apply_card(action);
    return true;
  });
  if (unknown) return;
  if (optflg(OPT_NOGL) != 1) print_globals();
}
