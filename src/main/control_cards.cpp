// RDCTRL, the card front end: control cards and the card scratch unit.
//
// RDCTRL reads the whole card file once (every card as a 132-character
// image), acts at once on the control cards JOB, TITLE, OPTIONS, RESTART,
// TRACE and GRAPHICS, counts every card and copies it with its class code to
// the card scratch unit for the deck sorter.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/crdcom.h"
#include "common/runcom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/card_input.h"
#include "main/deck_sort.h"
#include "main/messages.h"
#include "main/utilities.h"

namespace {

using tw::cards::CARD_WIDTH;

constexpr int CODE_COMMENT = 1, CODE_JOB = 2, CODE_TITLE = 3, CODE_OPTIONS = 4, CODE_RESTART = 5,
              CODE_TRACE = 6, CODE_GRAPHICS = 7;

// A comma-form field from its first non-blank character, cut or padded to N.
std::string field_text(const std::string& field, std::size_t n) {
  std::size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\0')) ++i;
  return tw::padded(std::string_view(field).substr(std::min(i, field.size())), n);
}

int field_int(const std::string& field) {
  int ierr = 0;
  return tw::TXTINT(field, ierr);  // a conversion failure is not reported; its value is kept
}

/// The card image is the first 132 columns of its line, however long the
/// line is (the rest is read over, never stored).  A line with text beyond
/// them is named in a warning, so that a value cut off at column 132 is not
/// taken silently.
void warn_long_card(int number) {
  tw::fmt::print(UNITCOM.NPRT, "(/' **** WARNING - CARD',I6,' IS LONGER THAN ',I3,' COLUMNS - THE REST OF IT IS IGNORED')",
                 {number, CARD_WIDTH});
  ++WRNCOM.NWARN;
}

/// In a comma-form job the OPTIONS, RESTART and TRACE cards are read by
/// their commas.  Such a card with text after its keyword but no comma at
/// all (a card written in columns) cannot be split: every entry would read
/// blank or 0, so it is named as an error instead of being taken silently.
void unsplit_comma_card(const std::string& card, int code, int number) {
  static constexpr const char* kName[] = {"", "", "", "OPTIONS", "RESTART", "TRACE"};
  if (RUNCOM.FREFMT != 1 || card.find(',') != std::string::npos) return;
  const std::string_view key = kName[code - 1];
  if (card.find_first_not_of(' ', key.size()) == std::string::npos) return;
  tw::fmt::print(UNITCOM.NPRT,
                 "(/' **** ERROR - CARD',I6,' HAS NO COMMA - THE ',A,' CARD OF A COMMA-FORM JOB CANNOT BE READ')",
                 {number, key});
  ++UNITCOM.NERR;
}

void restart_level(int level) {
  if (level < 0) level = 0;
  if (level > 3) level = 3;
  if (RUNCOM.IPROG == 2 && level == 2) level = 1;  // FLOAT has no second restart stage
  RUNCOM.RSTLEV = level;
}

void trace_card(const std::string& card) {
  if (TRCCOM.NTRACE >= TrcCom::MAXTRC) return;  // beyond the twentieth: the flag only
  const int k = ++TRCCOM.NTRACE;
  if (RUNCOM.FREFMT == 1) {
    tw::Arr1<std::string> f;
    int ierr = 0;
    SPLCRD(card, f, ierr);
    TRCCOM.TRNAME(k) = tw::padded(field_text(f(2), 7), 8);
    for (int j = 1; j <= 6; ++j) TRCCOM.ITRACE(j, k) = field_int(f(2 + j));
    for (int j = 1; j <= 4; ++j) TRCCOM.RTRACE(j, k) = field_int(f(8 + j));
  } else {
    std::string name(6, ' ');
    int32_t it[6] = {};
    double rt[4] = {};
    tw::fmt::read("(6X,A6,I3,5I5,4F10.0)", card,
                  {&name, &it[0], &it[1], &it[2], &it[3], &it[4], &it[5], &rt[0], &rt[1], &rt[2], &rt[3]});
    TRCCOM.TRNAME(k) = tw::padded(name, 8);
    for (int j = 1; j <= 6; ++j) TRCCOM.ITRACE(j, k) = it[j - 1];
    for (int j = 1; j <= 4; ++j) TRCCOM.RTRACE(j, k) = rt[j - 1];
  }
}

void graphics_card(const std::string& card) {
  std::string dev(8, ' ');
  int32_t size = 0, baud = 0;
  tw::fmt::read("(10X,A8,2X,2I5)", card, {&dev, &size, &baud});
  TIMCOM.GRDEV = dev;
  TIMCOM.GRCSIZ = size;
  TIMCOM.GRBAUD = baud;
  if (dev.substr(0, 7) == "TEK4014" && TIMCOM.GRCSIZ == 0) TIMCOM.GRCSIZ = 2;
  if (dev.substr(0, 7) == "CALCOMP" && TIMCOM.GRCSIZ == 0) TIMCOM.GRCSIZ = 8;
}

std::vector<std::string> comma_option_entries(const std::string& card) {
  tw::Arr1<std::string> f;
  int ierr = 0;
  SPLCRD(card, f, ierr);
  std::vector<std::string> e;
  for (int j = 2; j <= 15; ++j) e.push_back(field_text(f(j), 4));
  e.push_back(field_text(f(16), 3) + " ");
  return e;
}

}  // namespace

void tw::cards::set_job_title(std::string_view text60) {
  std::string& t = TIMCOM.JOBTTL;
  t.resize(80, ' ');
  t.replace(0, 60, tw::padded(text60, 60));
}

void RDCTRL() {
  TIMCOM.JOBWRD = std::string(4, ' ');
  TIMCOM.JOBTTL.resize(80, ' ');
  TIMCOM.JOBTTL.replace(60, 20, std::string(20, ' '));
  RUNCOM.RSTLEV = 0;
  TRCCOM.NTRACE = 0;
  TIMCOM.GRDEV = "GDDM    ";
  TIMCOM.GRCSIZ = 0;
  TIMCOM.GRBAUD = 9600;
  CRDCOM = CrdCom{};
  const int ncard = UNITCOM.NCARD, nscr = UNITCOM.NSD3;
  tw::units::rewind(nscr);
  tw::units::rewind(ncard);

  int nopt = 0, iopend = 0;
  bool have_title = false;
  std::string card;
  bool longer = false;
  while (tw::units::read_line(ncard, card, CARD_WIDTH, longer) == 0) {
    ++CRDCOM.NCRD;
    if (longer) warn_long_card(CRDCOM.NCRD);
    int code = tw::cards::control_code(card);
    int cls = tw::cards::CLASS_CONTROL;
    if (code == 0 && card.find_first_not_of(' ') == std::string::npos) code = CODE_COMMENT;
    if (code == CODE_OPTIONS || code == CODE_RESTART || code == CODE_TRACE) unsplit_comma_card(card, code, CRDCOM.NCRD);
    switch (code) {
      case 0:
        cls = tw::cards::CLASS_DATA;
        ++CRDCOM.NDATA;
        break;
      case CODE_COMMENT:
        cls = tw::cards::CLASS_COMMENT;
        break;
      case CODE_JOB:
        break;  // read before, by the JOB card reader
      case CODE_TITLE:
        if (!have_title) tw::cards::set_job_title(card.substr(6, 60));
        have_title = true;
        break;
      case CODE_OPTIONS: {
        std::vector<std::string> entry =
            RUNCOM.FREFMT == 1 ? comma_option_entries(card) : tw::cards::fixed_option_entries(card);
        RDOPTN(iopend, entry, nopt);
        break;
      }
      case CODE_RESTART: {
        optflg(OPT_REST) = 1;
        int32_t level = 0;
        if (RUNCOM.FREFMT == 1) {
          tw::Arr1<std::string> f;
          int ierr = 0;
          SPLCRD(card, f, ierr);
          level = field_int(f(2));
        } else {
          std::string unused(3, ' ');
          tw::fmt::read("(8X,I3,A3)", card, {&level, &unused});
        }
        restart_level(level);
        break;
      }
      case CODE_TRACE:
        optflg(OPT_TRCE) = 1;
        trace_card(card);
        break;
      case CODE_GRAPHICS:
        graphics_card(card);
        break;
      default:
        break;
    }
    if (code > 0) ++CRDCOM.NCTL[code - 1];
    tw::units::RecordWriter rec;
    rec.i4(cls).text(card, CARD_WIDTH);
    tw::units::write_record(nscr, rec);
  }

  // The comment count and the number of control cards.
  int all = 0;
  for (int code = 1; code <= 7; ++code) all += CRDCOM.NCTL[code - 1];
  CRDCOM.NCLASS[CLS_COMMENT - 1] = CRDCOM.NCTL[CODE_COMMENT - 1];
  CRDCOM.NCLASS[CLS_PRELIMINARY - 1] = all - CRDCOM.NCTL[CODE_COMMENT - 1];

  if (RUNCOM.IPROG == 3 && CRDCOM.NCTL[CODE_GRAPHICS - 1] == 0) {
    const std::string dev = tw::padded(TIMCOM.GRDEV, 8);
    MSGIDF(7, tw::word_of(dev.substr(0, 4)), tw::word_of(dev.substr(4, 4)), 0);
  }
  if (CRDCOM.NDATA == 0) MSGIDF(8, 0, 0, 0);
  const bool conf_allowed = RUNCOM.IPROG == 1 && RUNCOM.RSTLEV >= 2 && RUNCOM.NEWFRM >= 4;
  if (optflg(OPT_CONF) != 0 && !conf_allowed) {
    MSGIDF(23, 0, 0, 0);
    optflg(OPT_CONF) = 0;
  }
}

