// FLOAT deck 10 (ADEF): the analyses the float driver runs, in their order:
// equilibria (EQON), stability reports stepping a rotation (STRX, STRY) and
// out-of-balance reports stepping heave or a rotation (OBTZ, OBRX, OBRY),
// each over a range of crane-hook sequences, flooding sequences and
// increments.  With the OPTIONS flag CHST and no analysis given the deck
// supplies the linear-stiffness-check set.
#include <cmath>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/itlcom.h"
#include "common/unitcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_common.h"
#include "decks/deck_kit.h"
#include "decks/deck_messages.h"
#include "decks/launch_decks.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "main/messages.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

namespace {

const double kDegPerRad = double(57.29578f);
constexpr int kMaxIncrements = 1000;  ///< increments of all analyses together

/// Six 5-column integers from column 11 (crane-hook, flooding and increment
/// ranges), then four 10-column reals (increment, vector; comma fields 2-7 and 8-11).
const std::vector<tw::deck::ValueSpec> kFields = tw::deck::int_real_fields(6, 5, 4, 10);
/// The slot of a keyword gives its kind and stepped freedom: STRX and STRY
/// step freedom slot - 6, OBTZ, OBRX and OBRY freedom slot - 12.
const std::vector<std::string_view> kKeys = {"EQON", "XXXX", "XXXX", "XXXX", "XXXX", "XXXX",
                                             "XXXX", "XXXX", "XXXX", "STRX", "STRY", "XXXX",
                                             "XXXX", "XXXX", "OBTZ", "OBRX", "OBRY", "XXXX"};
constexpr int EQON = 1, STRX = 10, STRY = 11, OBTZ = 15;

enum Kind { kEquilibrium = 1, kStability = 2, kOutOfBalance = 3 };

/// A range (first, last) with one or both ends not given (0 or less): both
/// missing is (1, 1), one missing takes the other.
void complete_range(int& first, int& last) {
  if (first < 1 && last < 1) {
    first = last = 1;
  } else if (first < 1) {
    first = last;
  } else if (last < 1) {
    last = first;
  }
}

/// Appends analysis NANAL + 1 of KIND stepping FREEDOM over the ranges I;
/// false, with MSGIND 40, when the table is full.
bool append(const std::string& keyword, int kind, int freedom, const int (&i)[6], double increment,
            const double (&vec)[3], int axis_flag) {
  if (ANLCOM.NANAL >= AnlCom::MAXANL) {
    MSGIND(tw::deck::kMaxCardsMessage, tw::word_of(keyword), AnlCom::MAXANL);
    return false;
  }
  const int a = ++ANLCOM.NANAL;
  ANLCOM.NADEFS(1, a) = kind;
  ANLCOM.NADEFS(2, a) = freedom;
  for (int k = 0; k < 6; ++k) ANLCOM.NADEFS(k + 3, a) = i[k];
  ANLCOM.NADEFS(9, a) = axis_flag;
  ANLCOM.ANLINC(a) = increment;
  for (int k = 1; k <= 3; ++k) ANLCOM.ANLVEC(k, a) = vec[k - 1];
  return true;
}

/// One accepted card: the analysis it defines and the increments it adds to TOTAL.
void analysis_card(const tw::deck::DeckCard& c, int slot, int& total) {
  int i[6];
  for (int k = 0; k < 6; ++k) i[k] = c.whole[std::size_t(k)];
  complete_range(i[0], i[1]);
  complete_range(i[2], i[3]);
  const double r1 = c.real[6];
  double vec[3] = {c.real[7], c.real[8], c.real[9]};
  const std::string& key = c.words.keyword;

  if (slot == EQON) {
    bool bad = false;
    if (i[1] < i[0]) {
      CHADEF(0, 1);
      bad = true;
    }
    if (i[3] < i[2]) {
      CHADEF(0, 2);
      bad = true;
    }
    if (bad) return;
    // Only one of the two sequence ranges may run: a crane-hook range keeps the first flooding sequence.
    i[4] = i[5] = 0;
    if (i[0] < i[1]) i[3] = i[2];
    if (i[2] < i[3]) i[1] = i[0];
    if (append(key, kEquilibrium, 0, i, 0.0, vec, 0)) total += 1;
    return;
  }

  const bool stability = slot == STRX || slot == STRY;
  if (i[5] < i[4]) {
    CHADEF(0, stability ? 3 : 4);
    return;
  }
  i[1] = i[0];
  i[3] = i[2];
  double increment = 0.0;
  int axis_flag = 0;
  if (stability) {
    increment = (r1 == 0.0 ? 1.0 : r1) / kDegPerRad;  // one degree when not given
    double len = 0.0;
    VECLEN(vec, len, 3);
    if (len != 0.0) {
      VECUNI(vec);
      axis_flag = 1;
    }
  } else if (slot == OBTZ) {
    increment = r1 == 0.0 ? double(10.0f) : r1;
  } else {
    increment = (r1 == 0.0 ? 1.0 : r1) / kDegPerRad;
  }
  if (!stability) vec[0] = vec[1] = vec[2] = 0.0;
  const int kind = stability ? kStability : kOutOfBalance;
  const int freedom = stability ? slot - 6 : slot - 12;
  if (append(key, kind, freedom, i, increment, vec, axis_flag)) total += i[5] - i[4] + 1;
}

/// The linear-stiffness check: each freedom stepped once either side of the
/// start by half its largest movement, and one evaluation at the start.
void stiffness_check_set() {
  const double none[3] = {0.0, 0.0, 0.0};
  for (int k = 1; k <= 6; ++k) {
    const int i[6] = {1, 1, 1, 1, -1, 1};
    append("CHST", kOutOfBalance, k, i, 0.5 * ITLCOM.AMAXMV(k, 1), none, 0);
  }
  const int i[6] = {1, 1, 1, 1, 0, 0};
  append("CHST", kOutOfBalance, 1, i, 0.0, none, 0);
}

}  // namespace

void RC10E() {
  if (tw::trace_level("RC10E   ") > 0) tw::trace::line(" *RC10E   *");
  ANLCOM.NANAL = 0;
  ANLCOM.NADEFS.fill(0);
  ANLCOM.ANLINC.fill(0.0);
  ANLCOM.ANLVEC.fill(0.0);
  int total = 0;

  if (tw::deck::read_float_deck_header("ADEF", "DECK 10") == tw::deck::Header::Own) {
    tw::deck::read_marked_cards([&](const std::string& line) {
      const tw::deck::DeckCard c = tw::deck::decode_card(line, kFields);
      if (c.bad != 0) {
        tw::deck::report_bad_card(line, c.bad);
        return true;
      }
      const std::vector<int>& n = c.whole;
      const std::vector<double>& v = c.real;
      tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,6I5,4F10.3)",
                     {c.words.end, c.words.spare, c.words.keyword, n[0], n[1], n[2], n[3], n[4], n[5], v[6], v[7],
                      v[8], v[9]});
      const int slot = tw::deck::lookup_keyword(c.words.keyword, kKeys);
      if (slot == 0) {
        MSGHDR(1, 2, c.words.keyword, "ADEF");
        return true;
      }
      analysis_card(c, slot, total);
      return true;
    });
  }

  if (total > kMaxIncrements) {
    CHADEF(0, 5, kMaxIncrements);
  } else if (optflg(OPT_CHST) == 1) {
    if (ANLCOM.NANAL == 0)
      stiffness_check_set();
    else
      CHADEF(0, 6);
  }
}
