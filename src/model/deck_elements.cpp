// Deck 2: the structural members of the jacket (TUBE elements of structure 1).
#include <unordered_set>

#include "common/elmcom.h"
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "decks/deck_kit.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/card_fields.h"
#include "model/model_decks.h"
#include "model/model_rules.h"

namespace {

using tw::card::Field;

constexpr Field kType{12, 15, 2}, kNumber{16, 20, 3}, kNode1{21, 25, 4}, kNode2{26, 30, 5}, kThird{31, 35, 6},
    kMaterial{36, 40, 7}, kGeometry{41, 45, 8}, kLoadKey{47, 50, 9};

}  // namespace

void RDELEM() {
  SIZCOM.NELEM = 0;
  ELMCOM.LDANY = 0;
  ELMCOM.ELMAUX.fill(0);
  for (int i = 1; i <= SizCom::MAXNOD; ++i) NODCOM.NODFLG(i) = 0;
  // Node numbers by table, and the element numbers of this deck so far (the
  // deck fills the element table from its first row): linear in its size.
  const tw::ModelLookups lookups;
  std::unordered_set<int> numbers;
  const int count = tw::deck::begin_counted_deck(tw::deck::DECK_ELEM, "DECK 2", 6);
  const bool comma = tw::card::Card::run_is_comma_form();
  std::string line;
  for (int i = 1; i <= count; ++i) {
    if (!tw::deck::read_deck_card(line, 80)) break;
    tw::card::Card card(line, comma);
    const std::string type = card.key(kType);
    if (type != "TUBE" && type != "    ") {
      MSGIND(26, 0, 0);
      continue;
    }
    if (SIZCOM.NELEM >= tw::model::kElementRoom) {
      MSGIND(6, SizCom::MAXELE, 0);
      continue;
    }
    const int num = card.integer(kNumber);
    int n1 = card.integer(kNode1);
    int n2 = card.integer(kNode2);
    const int third = card.integer(kThird);
    const int mat = card.integer(kMaterial);
    const int geo = card.integer(kGeometry);
    if (card.bad_field() != 0) {
      tw::deck::report_bad_card(line, card.bad_field());
      continue;
    }
    // Member loads: only for a stress-analysis run of input level 3 or more.
    int flag = 0;
    const std::string load = card.key(kLoadKey);
    if (tw::model::member_loads_active() && load != "    ") {
      if (load == "LOAD") {
        flag = 1;
        ELMCOM.LDANY = 1;
      } else {
        MSGASG(1, 1, 0);
      }
    }
    const int e = ++SIZCOM.NELEM;
    if (num > 0 && !numbers.insert(num).second) MSGIND(39, num, 0);
    ELMCOM.ELMNUM(e) = num;
    ELMCOM.ELMREF(e) = num;
    ELMCOM.NETYP(ELT_TUBE, 1) += 1;
    const int u1 = n1, u2 = n2;
    EXTIDX(1, n1, u1, u2, 0);
    EXTIDX(1, n2, u1, u2, 0);
    // Material and geometry stay user numbers until decks 3 and 4 convert them.
    ELMCOM.ELMTOP(1, e) = n1;
    ELMCOM.ELMTOP(2, e) = n2;
    ELMCOM.ELMTOP(3, e) = third;
    ELMCOM.ELMTOP(4, e) = mat;
    ELMCOM.ELMTOP(5, e) = geo;
    ELMCOM.ELMTOP(6, e) = ELT_TUBE;
    ELMCOM.ELMAUX(1, e) = flag;
    ELMCOM.ELMAUX(2, e) = 0;
    ELMCOM.ELMAUX(3, e) = 0;
  }
  if (count > 0) STSCOM.NSTREL = SIZCOM.NELEM;
}
