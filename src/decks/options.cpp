// The OPTIONS keyword table and the decoder of one OPTIONS card.
#include "decks/options.h"

#include <string>

#include "common/runcom.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "main/messages.h"
#include "main/utilities.h"

const std::array<std::string_view, NOPTKY> OPTKEY = {
    "LDOP", "REST", "DATA", "PRED", "STR1", "CNGF", "ASEG", "COOR", "ELEM", "MATE", "GEOM",
    "NOBL", "PPEL", "NOGL", "CHST", "SGJL", "NOHE", "****", "NVDR", "PRCE", "PRFO", "PRMO",
    "FDOP", "NPIT", "TRC1", "NOSS", "RNDD", "PBIS", "FLTE", "NEUT", "CONF", "CGAS", "PTBF",
    "PTCF", "TREL", "PRVP", "EQON", "PLOT", "TABL", "CURV", "ULMA", "FMSK", "END ", " END",
    "NODL", "YAWR", "MROC", "YLCH", "TRCE", "DBUG", "FORM", "VTFF", "FLOD",
};

int32_t& optflg(int k) { return RUNCOM.OPTFLG[k - 1]; }

void RDOPTN(int& iopend, const std::vector<std::string>& entry, int& ncard) {
  if (ncard == 0) iopend = 0;
  for (std::size_t i = 0; i < 14; ++i) {
    std::string e = i < entry.size() ? entry[i] : std::string();
    e.resize(4, ' ');
    int k = 0;
    for (int j = 1; j <= NOPTKY; ++j) {
      if (OPTKEY[static_cast<std::size_t>(j - 1)] == e) {
        k = j;
        break;
      }
    }
    if (k == 0) {
      // A blank entry is skipped silently; anything else is reported and skipped.
      if (e != "    ") MSGIDF(22, tw::word_of(e), 0, 0);
      continue;
    }
    if (k != OPT_STARS) optflg(k) = 1;
  }
  if (optflg(OPT_END) + optflg(OPT_END2) > 0) {
    iopend = 1;
    // Once the OPTIONS cards are ended the four model reports are on, unless
    // NODL (on this card or an earlier one) keeps them off.
    if (optflg(OPT_NODL) != 1)
      for (int k = OPT_COOR; k <= OPT_GEOM; ++k) optflg(k) = 1;
  } else {
    ++ncard;
  }
}

