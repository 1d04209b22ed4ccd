// ECHINP: the numbered echo of the card file on the print file, 50 cards a page.
#include <string>
#include <vector>

#include "common/runcom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/card_input.h"
#include "main/deck_sort.h"
#include "main/messages.h"
#include "main/headers.h"

namespace {
using tw::cards::CARD_WIDTH;
void put(std::string_view line) { tw::units::write_line(UNITCOM.NPRT, line); }
}  // namespace

void ECHINP() {
  const int ncard = UNITCOM.NCARD;
  tw::units::rewind(ncard);
  int lines = 100;  // so that the first card opens a page
  int n = 0;
  std::string card;
  while (tw::units::read_line(ncard, card, CARD_WIDTH) == 0) {
    ++n;
    if (lines >= 50) {
      NEWPAG();
      put(std::string(31, ' ') + "* * * * I N P U T   D A T A   E C H O * * * *");
      put(std::string(31, ' ') + "        - - - - -   - - - -   - - - - ");
      put("");
      put(std::string(5, ' ') +
          "                  1    1    2    2    3    3    4    4    5    5    6    6    7    7    8 ");
      put(std::string(5, ' ') +
          "LINE NO. 1...5....0....5....0....5....0....5....0....5....0....5....0....5....0....5....0 ");
      put("");
      lines = 0;
    }
    put(tw::fmt::line("(1X,I11,2X,A)", {n, tw::padded(card, CARD_WIDTH)}));
    ++lines;
  }
  tw::units::rewind(ncard);
}

