// Deck 1: the nodes of the jacket.
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "common/unitcom.h"
#include "decks/deck_kit.h"
#include "framework/units.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/card_fields.h"
#include "model/model_decks.h"
#include "model/model_rules.h"

namespace {

using tw::card::Field;

// Fixed columns of the sorted line and comma-form positions.
constexpr Field kNumber{16, 20, 2};
constexpr Field kX{21, 30, 3}, kY{31, 40, 4}, kZ{41, 50, 5};
constexpr int kImpliedDecimals = 5;  ///< coordinates written without a point are in units of 10^-5

}  // namespace

void RDCOOR() {
  tw::units::rewind(UNITCOM.NCARD);
  SIZCOM.NNODE = 0;
  const tw::ModelLookups lookups;  // the duplicate test by table: linear in the deck's size
  const int count = tw::deck::begin_counted_deck(tw::deck::DECK_COOR, "DECK 1", 6);
  const bool comma = tw::card::Card::run_is_comma_form();
  std::string line;
  for (int i = 1; i <= count; ++i) {
    if (!tw::deck::read_deck_card(line, 132)) break;
    if (i > tw::model::kNodeRoom) {
      MSGIND(27, tw::model::kNodeRoom, 0);  // the room there is, not the table size
      continue;
    }
    tw::card::Card card(line, comma);
    const int num = card.integer(kNumber);
    const double x = card.real(kX, kImpliedDecimals);
    const double y = card.real(kY, kImpliedDecimals);
    const double z = card.real(kZ, kImpliedDecimals);
    if (card.bad_field() != 0) {
      tw::deck::report_bad_card(line, card.bad_field());
      continue;
    }
    // A user node is numbered from 1: a node 0 or below (a blank number
    // field) is never printed nor referred to, so it is refused as its first
    // value rather than stored out of sight.
    if (num <= 0) {
      tw::deck::report_bad_card(line, 1);
      continue;
    }
    if (tw::first_row(1, num) != 0) MSGIND(38, num, 0);
    // The row of a node is its position among the stored cards of deck 1.
    const int row = SIZCOM.NNODE + 1;
    NODCOM.NODNUM(row) = num;
    NODCOM.NODX(row) = x;
    NODCOM.NODY(row) = y;
    NODCOM.NODZ(row) = z;
    SIZCOM.NNODE = row;
  }
}
