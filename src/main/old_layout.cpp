// RDOLDF: the control part of an input in the old layout (input versions 5.0
// and 6.0).  The JOB card, the title card, the OPTIONS cards up to their END
// entry, a RESTART card when the REST option is given and the TRACE cards up
// to their END card stand at fixed places at the start of the file; the card
// unit is left at the first card of the first deck.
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

namespace {

// A card of the old-layout control part; false at the end of the input,
// which is reported once (the control part is incomplete).
bool old_card(std::string& card) {
  if (tw::units::read_line(UNITCOM.NCARD, card, CARD_WIDTH) == 0) {
    card.resize(CARD_WIDTH, ' ');
    return true;
  }
  put("");
  put(" **** ERROR - END OF INPUT FILE WITHIN THE CONTROL CARDS - PROGRAM HALTED");
  ++UNITCOM.NFATAL;
  return false;
}

}  // namespace

void RDOLDF() {
  RUNCOM.RSTLEV = 0;
  TIMCOM.JOBTTL.resize(80, ' ');
  TIMCOM.JOBTTL.replace(60, 20, std::string(20, ' '));
  NEWPAG();

  std::string card;
  if (!old_card(card)) return;
  TIMCOM.JOBWRD = card.substr(36, 4);
  if (!old_card(card)) return;
  tw::cards::set_job_title(card.substr(20, 60));

  // OPTIONS cards up to the one with an END entry, each echoed.
  int nopt = 0, iopend = 0;
  do {
    if (!old_card(card)) return;
    std::vector<std::string> entry = tw::cards::fixed_option_entries(card);
    const std::string w1 = card.substr(0, 3), w2 = card.substr(3, 4);  // kept alive for the format arguments
    std::vector<tw::fmt::Arg> args{w1, w2};
    for (int i = 0; i < 14; ++i) args.emplace_back(entry[static_cast<std::size_t>(i)]);
    args.emplace_back(entry[14]);
    put("");
    put("");
    put(tw::fmt::line("(1X,A3,A4,14(1X,A4),1X,A2)", args));
    RDOPTN(iopend, entry, nopt);
  } while (iopend != 1);

  if (optflg(OPT_REST) != 0) {
    if (!old_card(card)) return;
    if (card.substr(0, 4) != "REST" || card.substr(4, 4) != "ART ") {
      MSGIND(1, 0, 0);
      return;
    }
    int32_t level = 0;
    tw::fmt::read("(8X,I3)", card, {&level});
    if (level < 1 || level > 3) {
      ++UNITCOM.NFATAL;
      return;
    }
    RUNCOM.RSTLEV = level;
  }

  if (optflg(OPT_TRCE) != 0) {
    for (int n = 1; n <= TrcCom::MAXTRC; ++n) {
      if (!old_card(card)) return;
      if (card.substr(0, 4) == "END ") break;
      std::string name(8, ' ');
      int32_t it[6] = {};
      double rt[4] = {};
      tw::fmt::read("(A8,2X,6I5,4F10.0)", card,
                    {&name, &it[0], &it[1], &it[2], &it[3], &it[4], &it[5], &rt[0], &rt[1], &rt[2], &rt[3]});
      TRCCOM.NTRACE = n;
      TRCCOM.TRNAME(n) = name;
      for (int j = 1; j <= 6; ++j) TRCCOM.ITRACE(j, n) = it[j - 1];
      for (int j = 1; j <= 4; ++j) TRCCOM.RTRACE(j, n) = rt[j - 1];
    }
  }
}
