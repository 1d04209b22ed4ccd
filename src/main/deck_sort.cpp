// REFORM, the deck sorter, and PRCSUM, the preliminary data format summary.
//
// REFORM reads the class-coded cards of the card front end from the card
// scratch unit, places every data card in its deck (deck_sort_rules.cpp),
// writes every card with its class to NSD2 and the decks in their fixed order
// to the sorted-card file "inp_echo.txt", which then becomes the card unit.
#include <string>
#include <vector>

#include "common/crdcom.h"
#include "common/lcscom.h"
#include "common/runcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/card_input.h"
#include "main/deck_sort.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "main/headers.h"

namespace {

using tw::cards::CARD_WIDTH;
using tw::cards::ClassedCard;

// The trace lines go to the trace unit, apart from the printed summary that put writes.
void trace(std::string_view line) { tw::units::write_line(UNITCOM.NTRC, line); }

// Every card record of a scratch unit, from its start.
std::vector<ClassedCard> read_cards(int unit, int n) {
  std::vector<ClassedCard> cards;
  // Rewinding first lets the same unit be read repeatedly, as PRCSUM does for each reject reason.
  // The result holds fewer than n cards when a read fails early, so callers loop over its size and
  // not over n.
  tw::units::rewind(unit);
  for (int k = 1; k <= n; ++k) {
    tw::units::RecordReader rec;
    if (tw::units::read_record(unit, rec) != 0) break;
    ClassedCard c;
    // Class first, then image: the same field order REFORM uses when it writes NSD2, which PRCSUM
    // reads back through this function.
    c.cls = rec.i4();
    c.image = rec.text(CARD_WIDTH);
    if (!rec.ok()) break;  // a short record is not read past; the count check reports it
    cards.push_back(std::move(c));
  }
  return cards;
}

int sorter_module() {
  // A program number outside 1 to 3 falls back to 1, so 0 or 7 sorts as module 1. Number 3 becomes
  // 4 when FLTE is set.
  int m = (RUNCOM.IPROG >= 1 && RUNCOM.IPROG <= 3) ? RUNCOM.IPROG : 1;
  if (m == 3 && optflg(OPT_FLTE) != 0) m = 4;
  return m;
}

}  // namespace

void REFORM() {
  const int level = tw::trace_level("REFORM  ");
  if (level >= 1) {
    trace("");
    trace(" *REFORM  *");
  }
  const int nsd2 = UNITCOM.NSD2, nsd8 = UNITCOM.NSD8;
  tw::units::rewind(nsd2);
  std::vector<ClassedCard> cards = read_cards(UNITCOM.NSD3, CRDCOM.NCRD);
  // classify_cards overwrites the classes in place, so the level 4 trace needs this copy to show
  // them as read. Below level 4 it stays empty and must not be indexed.
  const std::vector<ClassedCard> as_read = level >= 4 ? cards : std::vector<ClassedCard>{};

  tw::cards::SortJob job;
  job.module = sorter_module();
  job.rstlev = RUNCOM.RSTLEV;
  job.conf = optflg(OPT_CONF) != 0;
  job.freefmt = RUNCOM.FREFMT == 1;
  job.count_launch_lines = job.module == 1 && optflg(OPT_LDOP) == 1;
  tw::cards::SortCounts counts;
  tw::cards::classify_cards(cards, job, counts);

  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (level >= 4) {
      trace("");
      trace(tw::fmt::line("(' ISTAT ',I6,A)", {as_read[i].cls, as_read[i].image.substr(0, 66)}));
      // Only a card that came in as unsorted data (-10) gets a new class from the sort, so only
      // then is a second value traced.
      if (as_read[i].cls == tw::cards::CLASS_DATA) trace(tw::fmt::line("(' IST   ',I6)", {cards[i].cls}));
    }
    // Rejected cards are written too, in the order read, so that a record's place on NSD2 remains
    // the card number PRCSUM prints.
    tw::units::RecordWriter rec;
    rec.i4(cards[i].cls).text(cards[i].image, CARD_WIDTH);
    tw::units::write_record(nsd2, rec);
  }
  tw::units::rewind(nsd2);

  // Decks count from 1 and the arrays from 0: deck 7 is row 6. Column 2 holds the card count that
  // deck_cards returns.
  for (int d = 1; d <= NDECK; ++d)
    for (int j = 0; j < 3; ++j) CRDCOM.NDPOSN[d - 1][j] = counts.deck[static_cast<std::size_t>(d - 1)][j];
  // Five counters are set here. The comment and preliminary counters, which PRCSUM also prints,
  // are not touched.
  CRDCOM.NCLASS[CLS_PREVIOUS - 1] = counts.previous;
  CRDCOM.NCLASS[CLS_UNRELATED - 1] = counts.unrelated;
  CRDCOM.NCLASS[CLS_POSITION - 1] = counts.position;
  CRDCOM.NCLASS[CLS_UNKNOWN - 1] = counts.unknown;
  CRDCOM.NCLASS[CLS_DECK - 1] = counts.placed;

  int nlaunch = 0;
  const std::vector<std::string> lines = tw::cards::sorted_lines(cards, counts, job, nlaunch);
  // Without launch line counting, ILCASE and NBDEC7 keep the values they had on entry.
  if (job.count_launch_lines) {
    LCSCOM.ILCASE = 1;
    LCSCOM.NBDEC7 = nlaunch;
  }
  tw::units::rewind(nsd8);
  for (const std::string& l : lines) tw::units::write_line(nsd8, l);
  // The next reader of the card unit, which is switched to this file below, must start at its
  // first line.
  tw::units::rewind(nsd8);
  UNITCOM.NCARD = nsd8;

  // The class counters must add up to the number of cards: 199 classed out of 200 raises the
  // message.
  int sum = 0;
  for (int v : CRDCOM.NCLASS) sum += v;
  if (sum != CRDCOM.NCRD) MSGSYA(9, 0, 0, 0, 0.0);

  if (level >= 3) {
    trace("");
    for (const auto& rec : CRDCOM.NDPOSN) trace(tw::fmt::line("(' NDPOSN',3I6)", {rec[0], rec[1], rec[2]}));
  }
  if (level >= 2) {
    trace("");
    trace(tw::fmt::line("(' NBDEC7',I6)", {LCSCOM.NBDEC7}));
    trace("");
    trace(tw::fmt::line("(' ILCASE',I6)", {LCSCOM.ILCASE}));
    if (LCSCOM.ILCASE > 0) {
      std::string line;
      // Skips the counted lines so that the next read gives the one after them: with NBDEC7 = 12
      // the 13th line is shown.
      for (int i = 0; i < LCSCOM.NBDEC7; ++i) tw::units::read_line(nsd8, line, 0);
      line.clear();
      tw::units::read_line(nsd8, line, 0);
      line.resize(79, ' ');
      trace("");
      trace(" CARD BELOW SHOULD BE 1ST CARD OF DECK 7.1");
      trace("");
      trace(" " + line);
      // The trace has moved the file forward, so it goes back to the start for the real reading of
      // the cards.
      tw::units::rewind(nsd8);
    }
  }
}

namespace {

void put(std::string_view line) { tw::units::write_line(UNITCOM.NPRT, line); }

void summary_heading() {
  put("");
  put(std::string(17, ' ') + "* * * * P R E L I M I N A R Y   D A T A   F O R M A " + "T   S U M M A R Y * * * * ");
  std::string dashes;
  for (int i = 0; i < 31; ++i) dashes += "- ";
  put(std::string(25, ' ') + dashes);
}

// The print lines of a message again at the head of a continuation page;
// the message has been counted once, on its first page.
void repeat_message(int num) {
  const tw::msg::Output out = tw::msg::render_msgidf(num, 0, 0, 0);
  for (const auto& b : out.blocks)
    if (b.dest == tw::msg::Dest::Print)
      for (const auto& l : b.lines) put(l);
}

int deck_cards(int d) { return CRDCOM.NDPOSN[d - 1][2]; }

}  // namespace

// Relies on REFORM having run, since it takes the classes from NSD2 and the counts from CRDCOM.
void PRCSUM() {
  NEWPAG();
  summary_heading();
  // Tallies lines used on the page: two from NEWPAG and three from the heading.
  int lines = 5;

  // Rejected cards by reason, each reason with its message and its cards.
  struct Reject {
    // The class stored on the card record, the counter's index from 1 in NCLASS, and the message
    // number.
    int cls, counter, msg;
  };
  constexpr Reject rejects[] = {{tw::cards::CLASS_PREVIOUS, CLS_PREVIOUS, 9},
                                {tw::cards::CLASS_UNRELATED, CLS_UNRELATED, 10},
                                {tw::cards::CLASS_POSITION, CLS_POSITION, 11},
                                {tw::cards::CLASS_UNKNOWN, CLS_UNKNOWN, 12}};
  for (const Reject& r : rejects) {
    if (CRDCOM.NCLASS[r.counter - 1] <= 0) continue;
    MSGIDF(r.msg, 0, 0, 0);
    lines += 5;
    const std::vector<ClassedCard> cards = read_cards(UNITCOM.NSD2, CRDCOM.NCRD);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (cards[i].cls != r.cls) continue;
      // A continuation page restarts at 10, five heading lines and five for the message, so it
      // takes 45 cards before the tally reaches 55.
      if (lines >= 55) {
        NEWPAG();
        summary_heading();
        repeat_message(r.msg);
        lines = 10;
      }
      put(tw::fmt::line("(5X,'(',I5,')',1X,A)", {static_cast<int>(i + 1), cards[i].image}));
      ++lines;
    }
  }
  if (lines > 40) {
    NEWPAG();
    lines = 0;
  }

  // The decks a job cannot do without.
  auto missing = [&lines](int msg, int i1, int nlines) {
    if (lines > 40) {
      NEWPAG();
      lines = 0;
    }
    MSGIDF(msg, i1, 0, 0);
    lines += nlines;
  };
  if (RUNCOM.RSTLEV <= 0) {
    if (deck_cards(1) == 0) missing(13, 0, 4);
    // Either deck 2 or deck 5 is enough; the message comes only when both are empty.
    if (deck_cards(2) == 0 && deck_cards(5) == 0) missing(14, 0, 4);
    // Deck 7 is required only if deck 9 has cards.
    if (deck_cards(9) > 0 && deck_cards(7) == 0) missing(15, 0, 4);
    if (deck_cards(3) == 0) missing(16, 0, 0);
    if (deck_cards(4) == 0) missing(17, 0, 0);
  }
  if (optflg(OPT_DATA) == 0) {
    // Same fallback as sorter_module but without the FLTE case, so program 3 gets the same deck
    // checks with or without it.
    const int iprog = (RUNCOM.IPROG >= 1 && RUNCOM.IPROG <= 3) ? RUNCOM.IPROG : 1;
    if (RUNCOM.RSTLEV <= 2) {
      if (iprog == 1 && deck_cards(18) == 0) missing(18, 0, 4);
      if (iprog == 2 && deck_cards(19) == 0) missing(19, optflg(OPT_CHST), 4);
    }
    // Stands outside the restart test above, so these decks are checked at restart level 3 as
    // well.
    if (iprog == 3) {
      if (deck_cards(25) == 0 && deck_cards(26) == 0 && deck_cards(27) == 0) missing(20, 0, 0);
      if (deck_cards(29) == 0 && deck_cards(30) == 0) missing(21, 0, 0);
    }
  }

  // Card counts.
  if (lines > 25) {
    NEWPAG();
    summary_heading();
  }
  auto count = [](std::string_view label, int n) {
    put(tw::fmt::line("(31X,A,I5)", {label, n}));
  };
  put("");
  put("");
  put("");
  count(" NUMBER OF UNRECOGNISED CARDS . . . . . . . . . . =", CRDCOM.NCLASS[CLS_UNKNOWN - 1]);
  put("");
  count(" NUMBER OF CARDS INCORRECTLY POSITIONED . . . . . =", CRDCOM.NCLASS[CLS_POSITION - 1]);
  put("");
  count(" NUMBER OF CARDS UNRELATED TO CURRENT ANALYSIS  . =", CRDCOM.NCLASS[CLS_UNRELATED - 1]);
  put("");
  count(" NUMBER OF CARDS RELATING TO PREVIOUS ANALYSIS  . =", CRDCOM.NCLASS[CLS_PREVIOUS - 1]);
  put("");
  put("");
  count(" NUMBER OF COMMENT CARDS  . . . . . . . . . . . . =", CRDCOM.NCLASS[CLS_COMMENT - 1]);
  put("");
  count(" NUMBER OF PRELIMINARY CARDS  . . . . . . . . . . =", CRDCOM.NCLASS[CLS_PRELIMINARY - 1]);
  put("");
  count(" NUMBER OF DATA CARDS . . . . . . . . . . . . . . =", CRDCOM.NCLASS[CLS_DECK - 1]);
  put("");
  put(std::string(31, ' ') + " -------------------------------------------------------");
  // The total is the card count itself, not a sum of the figures above; REFORM has already
  // compared the two.
  count(" TOTAL NUMBER OF CARDS PROCESSED  . . . . . . . . =", CRDCOM.NCRD);
}
