// Deck 12: what the step print shows: the print nodes, the print items of
// each structure, the print interval, the load-output switches and the load
// tolerances; and the sizes of the results output's work areas.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/prtcom.h"
#include "common/rokcom.h"
#include "common/runcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_common.h"
#include "decks/deck_kit.h"
#include "decks/deck_messages.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "main/messages.h"
#include "main/utilities.h"

namespace {

using Items = std::array<int, PrtCom::NITEM>;

/// The print items 1-50 of structures 1, 2 and 3: 1 or 0 fixed, -1 selectable
/// and on, -2 selectable and off.
const std::array<Items, 3> kNormalItems = {{
    {1, 1, 1, 1, -1, -1, 0, 0, 0, -1, -1, -1, -1, -1, -2, -2, -1, -1, -1, -1, -1, -2, -1, -1, -1,
     -1, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1},
    {1, 1, 1, 0, 0, 0, -1, -1, -1, -1, -1, -2, -1, -1, -2, -2, -2, -1, -1, -1, -1, -1, -2, -1, -1,
     -1, -1, 0, -2, 0, -1, -1, -1, -1, -1, -1, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1},
    {1, 1, 1, -1, -1, -1, 0, 0, 0, -1, -1, -2, -1, -1, -2, -2, -2, -1, -1, -1, -1, 0, 0, -1, -1,
     -1, -1, -1, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1},
}};
/// The print items of a job for the FLOAT program (OPTIONS FLTE), the same for every structure.
const Items kFloatItems = {-1, -1, -1, -1, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, 0, 0, 0, -1, -1, -1};

/// Load tolerances by unit system (ENGLISH, METRIC), force unit.
constexpr double kLoadTol[2] = {10.0, 50.0};

/// Fourteen 5-column integers from column 11, or LTOL's three 10-column reals.
const std::vector<tw::deck::ValueSpec> kInts = tw::deck::int_real_fields(14, 5, 0, 10);
const std::vector<tw::deck::ValueSpec> kReals = tw::deck::real_fields(3);

const std::vector<std::string_view> kKeys = {"NOD1", "NOD2", "NOD3", "PRN1", "PRN2", "PRN3",
                                             "NOP1", "NOP2", "NOP3", "PREV", "LDSW", "LTOL"};
enum Slot { NOD1 = 1, PRN1 = 4, NOP1 = 7, PREV = 10, LDSW = 11, LTOL = 12 };

void set_items(int is, std::initializer_list<int> items, int value = 0) {
  for (int i : items) PRTCOM.PRTITM(i, is) = value;
}

/// Step 1: the lists cleared and every selection at its default.
void set_defaults() {
  PRTCOM.PRTITM.fill(0);
  const bool flte = optflg(OPT_FLTE) == 1;
  for (int is = 1; is <= 3; ++is) {
    const Items& t = flte ? kFloatItems : kNormalItems[static_cast<std::size_t>(is - 1)];
    for (int i = 1; i <= PrtCom::NITEM; ++i) PRTCOM.PRTITM(i, is) = t[static_cast<std::size_t>(i - 1)];
  }
  STPCOM.PRNSTR.fill(0);
  STPCOM.PRNIDX.fill(0);
  PRTCOM.NPRNOD = 0;
  PRTCOM.NNODES.fill(0);
  PRTCOM.PRNUSR.fill(0);
  PRTCOM.PRTINT = 1;
  PRTCOM.LDSWCH.fill(1.0);
  if (RUNCOM.NUNITS == 1 || RUNCOM.NUNITS == 2) {
    PRTCOM.LDTOL.fill(optflg(OPT_TRCE) == 1 ? 0.0 : kLoadTol[RUNCOM.NUNITS - 1]);
  } else {
    PRTCOM.LDTOL.fill(0.0);
    MSGSYA(15, 0, 0, 0, 0.0);
  }
}

/// Step 2: the items that the job's configuration rules out.
void configure() {
  if (optflg(OPT_STR1) == 1) {
    STSCOM.NSTRUC = 1;
    TIMCOM.NCNPT = 0;
    optflg(OPT_CGAS) = 1;
  } else if (TIMCOM.NCNPT == 0) {
    optflg(OPT_CGAS) = 1;  // a launch that starts separated integrates about the centres of gravity
  }
  if (optflg(OPT_FLTE) == 1) return;
  if (TIMCOM.NCNPT == 0) {
    set_items(1, {4, 5, 6, 22, 23});
    set_items(2, {7, 8, 9, 22, 23});
  }
  if (ROKCOM.NCONST == 0) set_items(3, {4, 5, 6, 28, 29});
  if (STSCOM.NSTRUC < 3) {
    set_items(1, {30});
    set_items(3, {30});
  }
}

/// NOD1-NOD3: the positive values are user node numbers of structure IS.
void print_nodes(int is, const std::vector<int>& v) {
  for (int n : v) {
    if (n <= 0) continue;
    // The 71st node of all structures, or a structure's 43rd, ends the card.
    if (PRTCOM.NPRNOD >= StpCom::MAXPRN || PRTCOM.NNODES(is) >= PrtCom::MAXPRS) {
      MSGC12(is, 1, 0);
      return;
    }
    const int k = ++PRTCOM.NPRNOD;
    PRTCOM.PRNUSR(++PRTCOM.NNODES(is), is) = n;
    int32_t index = n;
    EXTIDX(1, index, 0, 0, 0);
    STPCOM.PRNSTR(k) = is;
    STPCOM.PRNIDX(k) = index;
  }
}

/// PRN1-PRN3 (VALUE 1) and NOP1-NOP3 (VALUE 0): selectable items of structure IS on or off.
void select_items(int is, const std::vector<int>& v, int value) {
  for (int p : v) {
    if (p == 0) continue;
    // An item out of range, fixed, or set already by a card.
    if (p < 0 || p > PrtCom::NITEM || PRTCOM.PRTITM(p, is) >= 0) {
      MSGC12(is, 2, p);
      continue;
    }
    PRTCOM.PRTITM(p, is) = value;
    if (is == 2 && p == 34)  // structure 2's item 34 carries 35 and 36 with it
      for (int q : {35, 36})
        if (PRTCOM.PRTITM(q, is) < 0) PRTCOM.PRTITM(q, is) = value;
  }
}

/// LDSW: the first value gives the setting w (1 from 1 up); every switch
/// takes 1 - w, then those named by values 2-10 take w.
void load_switches(const std::vector<int>& v) {
  const double w = v[0] >= 1 ? 1.0 : v[0];
  PRTCOM.LDSWCH.fill(1.0 - w);
  for (int k = 1; k <= 9; ++k) {
    const int s = v[static_cast<std::size_t>(k)];
    if (s >= 1 && s <= 9) PRTCOM.LDSWCH(s) = w;
  }
}

/// Step 8: the structures without print nodes print no node rows; every
/// selectable item still open takes its default.
void finish_items() {
  const bool flte = optflg(OPT_FLTE) == 1;
  for (int is = 1; is <= 3; ++is) {
    if (PRTCOM.NNODES(is) == 0) {
      if (flte)
        set_items(is, {18});
      else
        set_items(is, {47, 48, 49});
    }
    for (int i = 1; i <= PrtCom::NITEM; ++i) {
      int32_t& item = PRTCOM.PRTITM(i, is);
      if (item == -1) item = 1;
      if (item == -2) item = 0;
    }
  }
}

/// Step 9: the sizes of the results output's work areas.  A step count read
/// from a restart file may be negative: it sizes no steps.
void size_work_areas() {
  PRTCOM.MAXPN = *std::max_element(PRTCOM.NNODES.begin(), PRTCOM.NNODES.end());
  PRTCOM.PLTLEN = 12 * PRTCOM.MAXPN + 144;
  PRTCOM.PLTSTP = std::max(STPCOM.NSTEP, 0);
  PRTCOM.PLTNST = STSCOM.NSTRUC + 1;
}

}  // namespace

void RC12() {
  set_defaults();
  configure();

  const tw::deck::Header h = tw::deck::read_deck_header("PROP", "DECK 12");
  if (h == tw::deck::Header::Wrong) return;

  if (h == tw::deck::Header::Own) {
    tw::deck::read_marked_cards([](const std::string& line) {
      const tw::deck::CardWords words = tw::deck::card_words(line);
      const int slot = tw::deck::lookup_keyword(words.keyword, kKeys);
      if (slot == 0) {
        tw::deck::report_unknown_keyword(words.keyword);
        tw::deck::echo_card(line, 80);
        return true;
      }
      const tw::deck::DeckCard c = tw::deck::decode_card(line, slot == LTOL ? kReals : kInts);
      if (c.bad != 0) {
        tw::deck::report_bad_card(line, c.bad);
        return true;
      }
      std::vector<tw::fmt::Arg> args{c.words.end, c.words.spare, c.words.keyword};
      if (slot == LTOL) {
        for (double r : c.real) args.emplace_back(r);
        tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,3F10.1)", args);
      } else {
        for (int i : c.whole) args.emplace_back(i);
        tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,14I5)", args);
      }
      const std::vector<int>& v = c.whole;
      if (slot < PRN1) {
        print_nodes(slot - NOD1 + 1, v);
      } else if (slot < NOP1) {
        select_items(slot - PRN1 + 1, v, 1);
      } else if (slot < PREV) {
        select_items(slot - NOP1 + 1, v, 0);
      } else if (slot == PREV) {
        if (v[0] > 0) PRTCOM.PRTINT = v[0];
      } else if (slot == LDSW) {
        load_switches(v);
      } else {
        for (int k = 1; k <= 3; ++k) PRTCOM.LDTOL(k) = c.real[static_cast<std::size_t>(k - 1)];
      }
      return true;
    });
  }
  finish_items();
  size_work_areas();
}
