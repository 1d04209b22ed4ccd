// Deck 3: the materials.
#include "common/elmcom.h"
#include "common/matcom.h"
#include "common/sizcom.h"
#include "decks/deck_kit.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/card_fields.h"
#include "model/model_decks.h"
#include "model/model_rules.h"

namespace {

using tw::card::Field;

constexpr Field kNumber{16, 20, 2}, kValue1{21, 30, 3}, kValue2{31, 40, 4};

}  // namespace

namespace tw::model {

/// Turns slot K (4 material, 5 geometry) of every element into an index with
/// EXTIDX of KIND; a message names the element by its node user numbers.
void convert_element_slot(int k, int kind) {
  for (int e = 1; e <= SIZCOM.NELEM; ++e) {
    int32_t num = ELMCOM.ELMTOP(k, e);
    const int u1 = node_user(ELMCOM.ELMTOP(1, e)) != 0 ? node_user(ELMCOM.ELMTOP(1, e)) : ELMCOM.ELMTOP(1, e);
    const int u2 = node_user(ELMCOM.ELMTOP(2, e)) != 0 ? node_user(ELMCOM.ELMTOP(2, e)) : ELMCOM.ELMTOP(2, e);
    // The third value of a member card is kept as read.
    EXTIDX(kind, num, u1, u2, ELMCOM.ELMTOP(3, e));
    ELMCOM.ELMTOP(k, e) = num;
  }
}

}  // namespace tw::model

void RDMATE() {
  SIZCOM.NMATE = 0;
  const tw::ModelLookups lookups;  // duplicates and the conversion by table
  const int count = tw::deck::begin_counted_deck(tw::deck::DECK_MATE, "DECK 3", 6);
  const bool comma = tw::card::Card::run_is_comma_form();
  std::string line;
  for (int i = 1; i <= count; ++i) {
    if (!tw::deck::read_deck_card(line, 80)) break;
    // Row MAXMAT stays free for the scratch material.
    if (i >= SizCom::MAXMAT) {
      MSGIND(7, SizCom::MAXMAT, 0);
      continue;
    }
    tw::card::Card card(line, comma);
    const int num = card.integer(kNumber);
    const double v1 = card.real(kValue1);
    const double v2 = card.real(kValue2);
    if (card.bad_field() != 0) {
      tw::deck::report_bad_card(line, card.bad_field());
      continue;
    }
    if (tw::first_row(2, num) != 0) MSGIND(37, num, 0);
    const int row = ++SIZCOM.NMATE;
    MATCOM.MATNUM(row) = num;
    MATCOM.MATVAL(row) = v1;
    MATCOM.MATVL2(row) = v2;
  }
  if (count > 0) tw::model::convert_element_slot(4, 2);
}
