// Deck 8 (hydrodynamic error limits) and deck 10 (time integration) of a
// LAUNCH job, and CALTTM, the time reached after a number of steps.
#include <cmath>
#include <string>
#include <vector>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_kit.h"
#include "decks/launch_decks.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/messages.h"
#include "main/utilities.h"

namespace {

using tw::deck::DeckCard;

constexpr int kIntervals = 10;  ///< intervals of the TIME-card table

/// The card line after " ****" that shows a card whose keyword is not in the table.
void print_unknown(const DeckCard& c, int nvalues) {
  tw::units::write_line(UNITCOM.NPRT, "");
  std::vector<tw::fmt::Arg> args{c.words.end, c.words.spare, c.words.keyword};
  for (int k = 0; k < nvalues; ++k) args.emplace_back(c.real[static_cast<std::size_t>(k)]);
  tw::fmt::print(UNITCOM.NPRT, "(' ****',A4,A2,A4," + std::to_string(nvalues) + "F10.5)", args);
}

/// Reads the header of an analysis deck and prints its title; the result says
/// whether its cards follow, it is "NONE", or the header was wrong (message 3).
tw::deck::Header deck_header(std::string_view own, std::string_view title) {
  std::string header;
  tw::deck::read_card(header);
  tw::deck::print_title(title, 7);
  return tw::deck::check_header(tw::deck::header_keyword(header), own);
}

/// The integer of a step field: V + 0.5 truncated, kept inside the 32-bit range.
int step_number(double v) {
  const double r = std::trunc(v + 0.5);
  if (!(r > -2147483647.0)) return -2147483647;
  if (r > 2147483647.0) return 2147483647;
  return static_cast<int>(r);
}

// ---- Deck 10 ----

/// Step sizes of the launch state: DT(1) the present step, DT(2..3) its
/// copies, DT(4) the last step size given on a TIME card.
constexpr int kLastGiven = 4;

void deck10_defaults() {
  if (RUNCOM.RSTLEV <= 1)
    for (int is = 1; is <= std::min(STSCOM.NSTRUC, LstCom::MAXSTR); ++is)
      for (int i = 1; i <= 6; ++i) LSTCOM.DELU(i, is) = 0.0;
  TIMCOM.TSTCNT.fill(0);
  TIMCOM.TSTCNT(1) = 100;
  TIMCOM.TSTSIZ(1) = double(0.1f);
  STPCOM.ISTPWD.fill(0);
  STPCOM.NSTEP = 100;
  LSTCOM.DT.fill(double(0.1f));
  LSTCOM.TLIMIT = double(1000.0f);
  if (RUNCOM.RSTLEV < 2 || optflg(OPT_LDOP) != 0) {
    STPCOM.ITIME = 1;
    LSTCOM.TIMNOW = 0.0;
  }
  LSTCOM.INTSCH = optflg(OPT_EQON) == 1 ? 2 : 1;
  LSTCOM.NBACK = 0;
  LSTCOM.DTMIN = double(0.001f);
  LSTCOM.DTMAX = double(10.0f);
  // The same physical limits in both unit systems.
  const double f = PHYCOM.GRAV / double(9.81f);
  for (int i = 1; i <= 3; ++i) {
    LSTCOM.STAVEL(i) = double(0.25f) * f;
    LSTCOM.STAVEL(i + 3) = double(0.001f) * f;
    LSTCOM.STAACC(i) = double(0.05f) * f;
    LSTCOM.STAACC(i + 3) = double(0.0002f) * f;
  }
}

/// One TIME card: interval N2+1 .. N1 of step size V3 from time V4.
void time_card(const DeckCard& c, int n1, int n2, int& intervals) {
  if (intervals >= kIntervals) {
    MSGIND(tw::deck::kMaxCardsMessage, tw::word_of(c.words.keyword), kIntervals);
    return;
  }
  // A negative count would size the step buffers of the print requests.
  const long long count = static_cast<long long>(n1) - n2;
  if (count < 0 || count > 2147483647LL) {
    MSGIND(tw::deck::kNegativeStepsMessage, 0, 0);
    return;
  }
  const int ic = ++intervals;
  STPCOM.NSTEP = static_cast<int>(count);
  TIMCOM.TSTCNT(ic) = static_cast<int>(count);
  double dt = c.real[2];
  if (dt > 0.0)
    LSTCOM.DT(kLastGiven) = dt;
  else
    dt = LSTCOM.DT(kLastGiven);
  // A blank or zero step size takes the last one given, in the table too:
  // an interval of step size 0 would not advance the launch.
  TIMCOM.TSTSIZ(ic) = dt;
  for (int k = 1; k < kLastGiven; ++k) LSTCOM.DT(k) = dt;
  if (RUNCOM.RSTLEV < 2 && ic == 1) {
    LSTCOM.TIMNOW = c.real[3];
    STPCOM.ITIME = static_cast<int>(std::trunc(c.real[1] + 1.5));
  }
  STNCOM.STRSTP = c.real[1] + 0.5;
  STNCOM.STRTIM = c.real[3];
}

}  // namespace

void RDELMT() {
  if (RUNCOM.RSTLEV == 2) tw::deck::page_eject();
  if (deck_header("ELMT", "DECK  8") != tw::deck::Header::Own) return;
  static const std::vector<tw::deck::ValueSpec> specs = tw::deck::real_fields(7);
  static const std::vector<std::string_view> keys = {"ERRL", "XXXX", "XXXX", "XXXX", "XXXX", "XXXX"};
  tw::deck::read_marked_cards([&](const std::string& line) {
    const DeckCard c = tw::deck::decode_card(line, specs);
    if (c.bad != 0) {
      tw::deck::report_bad_card(line, c.bad);
      return true;
    }
    const std::vector<double>& v = c.real;
    tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,7F10.5)",
                   {c.words.end, c.words.spare, c.words.keyword, v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
    if (tw::deck::lookup_keyword(c.words.keyword, keys) != 1) {
      tw::deck::report_unknown_keyword(c.words.keyword);
      print_unknown(c, 7);
      return true;
    }
    // Values of 0 or less keep the previous limits; the angle is given in degrees.
    if (v[0] > 0.0) PHYCOM.ERRL(1) = v[0];
    if (v[1] > 0.0) PHYCOM.ERRL(2) = v[1];
    if (v[2] > 0.0) PHYCOM.ERRL(3) = PHYCOM.PI * v[2] / double(180.0f);
    return true;
  });
}

void RDTINT() {
  deck10_defaults();
  const tw::deck::Header h = deck_header("TINT", "DECK 10");
  if (h == tw::deck::Header::Wrong) return;
  if (h == tw::deck::Header::Own) {
    static const std::vector<tw::deck::ValueSpec> specs = tw::deck::real_fields(6);
    static const std::vector<std::string_view> keys = {"TIME", "STAV", "STAA", "XXXX", "XXXX", "XXXX"};
    int intervals = 0;
    tw::deck::read_marked_cards([&](const std::string& line) {
      const DeckCard c = tw::deck::decode_card(line, specs);
      if (c.bad != 0) {
        tw::deck::report_bad_card(line, c.bad);
        return true;
      }
      const int n1 = step_number(c.real[0]), n2 = step_number(c.real[1]);
      tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,5X,I5,5X,I5,2F10.5)",
                     {c.words.end, c.words.spare, c.words.keyword, n1, n2, c.real[2], c.real[3]});
      switch (tw::deck::lookup_keyword(c.words.keyword, keys)) {
        case 1:
          time_card(c, n1, n2, intervals);
          break;
        case 2:
          for (int i = 1; i <= 6; ++i) LSTCOM.STAVEL(i) = c.real[static_cast<std::size_t>(i - 1)];
          break;
        case 3:
          for (int i = 1; i <= 6; ++i) LSTCOM.STAACC(i) = c.real[static_cast<std::size_t>(i - 1)];
          break;
        default:
          tw::deck::report_unknown_keyword(c.words.keyword);
          print_unknown(c, 6);
          break;
      }
      return true;
    });
  }
  // The jacket starting on the barge: is it at rest along the track?
  if (TIMCOM.NCNPT == 1) {
    STPCOM.ISTILL = std::fabs(LSTCOM.RPOSN(1)) < double(1.0e-5f) ? 1 : 0;
    if (optflg(OPT_EQON) == 1) STPCOM.NR.fill(1);
  }
}

void CALTTM(int& /*IDUMMY*/, double& T) {
  T = LSTCOM.TIMNOW;
  int interval = 1, count = 0;
  for (int step = 1; step <= STPCOM.NSTEP; ++step) {
    // One interval on per step at most; past the tenth the walk keeps its step size.
    if (++count > TIMCOM.TSTCNT(interval)) {
      if (interval < kIntervals) ++interval;
      count = 1;
    }
    T += TIMCOM.TSTSIZ(interval);
  }
}
