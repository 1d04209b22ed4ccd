// FLOAT deck 8 (ITLM): the limits of the equilibrium iteration, per
// structure and freedom: the largest movement in one iteration (MMVE), the
// movement allowed at convergence (MERR) and the number of iterations (MXNI).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/itlcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_common.h"
#include "decks/deck_kit.h"
#include "decks/deck_messages.h"
#include "decks/float_decks.h"
#include "framework/fortran_format.h"

namespace {

const double kDegPerRad = double(57.29578f);
/// Two 5-column integers from column 11 (I1 structure, I2 count), then six
/// 10-column reals, one per freedom (comma fields 2-3 and 4-9).
const std::vector<tw::deck::ValueSpec> kFields = tw::deck::int_real_fields(2, 5, 6, 10);
const std::vector<std::string_view> kKeys = {"MMVE", "MERR", "MXNI", "XXXX", "XXXX", "XXXX"};
enum Slot { MMVE = 1, MERR, MXNI };

/// The structures a card names: I1 below 1 all of them, else I1 alone.
std::pair<int, int> structures(int i1) { return i1 < 1 ? std::pair{1, ItlCom::MAXSTR} : std::pair{i1, i1}; }

}  // namespace

namespace tw::deck {

double radius_of_gyration_limit(double mass, double ixx, double iyy, double izz) {
  const double imin = std::min({ixx, iyy, izz});
  // A massless structure, or one without inertia about some axis, gets no
  // translation limit rather than the root of 0/0 or of a negative number.
  if (mass <= 0.0 || imin <= 0.0) return 0.0;
  return std::sqrt(imin / mass);
}

}  // namespace tw::deck

namespace {

void read_limit_cards() {
  tw::deck::read_marked_cards([](const std::string& line) {
    const tw::deck::DeckCard c = tw::deck::decode_card(line, kFields);
    if (c.bad != 0) {
      tw::deck::report_bad_card(line, c.bad);
      return true;
    }
    const std::vector<double>& v = c.real;
    tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,2I5,6F10.3)",
                   {c.words.end, c.words.spare, c.words.keyword, c.whole[0], c.whole[1], v[2], v[3], v[4], v[5], v[6],
                    v[7]});
    const int slot = tw::deck::lookup_keyword(c.words.keyword, kKeys);
    if (slot == 0) {
      MSGHDR(1, 2, c.words.keyword, "ITLM");
      return true;
    }
    if (slot == MXNI) {
      ITLCOM.MAXNIT = c.whole[1];
      return true;
    }
    const int i1 = c.whole[0];
    if (i1 > STSCOM.NSTRUC) {
      CHITLM(1, 1);
      return true;
    }
    double r[6];
    for (int k = 0; k < 6; ++k) r[k] = k < 3 ? v[std::size_t(k + 2)] : v[std::size_t(k + 2)] / kDegPerRad;
    const auto [s1, s2] = structures(i1);
    if (slot == MMVE) {
      // A value of 0 or less keeps the limit before it.
      for (int s = s1; s <= s2; ++s)
        for (int k = 1; k <= 6; ++k)
          if (r[k - 1] > 0.0) ITLCOM.AMAXMV(k, s) = r[k - 1];
      return true;
    }
    // MERR: every value of 0 or less is reported, and all six are stored.
    for (int k = 1; k <= 6; ++k)
      if (r[k - 1] <= 0.0) CHITLM(1, 2);
    for (int s = s1; s <= s2; ++s)
      for (int k = 1; k <= 6; ++k) ITLCOM.AMAXER(k, s) = r[k - 1];
    return true;
  });
}

/// Every structure of the job needs a positive largest movement in each
/// freedom: with 0 the equilibrium iteration would not move it and would
/// take its start for converged.  The default translation limit is 0 for a
/// structure without inertia about some axis (its masses on one line), so
/// the check runs whether or not the deck was given; an MMVE card mends it.
void check_movement_limits() {
  for (int s = 1; s <= std::min(STSCOM.NSTRUC, ItlCom::MAXSTR); ++s)
    for (int k = 1; k <= 6; ++k)
      if (ITLCOM.AMAXMV(k, s) <= 0.0) {
        CHITLM(1, 2);
        break;
      }
}

}  // namespace

void RDITLM() {
  // Defaults, before the header: they hold without the deck too.  The
  // movement errors are the same physical lengths in both unit systems.
  ITLCOM.MAXNIT = 100;
  const double rot_move[3] = {double(0.025f), double(0.025f), double(0.04f)};
  const double err_length = double(0.02f) * (double(9.81f) / PHYCOM.GRAV);
  for (int s = 1; s <= ItlCom::MAXSTR; ++s) {
    const double r = tw::deck::radius_of_gyration_limit(STSCOM.STRMAS(s), STSCOM.STRINR(1, s), STSCOM.STRINR(4, s),
                                                        STSCOM.STRINR(6, s));
    for (int k = 1; k <= 3; ++k) {
      ITLCOM.AMAXMV(k, s) = r;
      ITLCOM.AMAXMV(k + 3, s) = rot_move[k - 1];
      ITLCOM.AMAXER(k, s) = err_length;
      ITLCOM.AMAXER(k + 3, s) = double(0.001f);
    }
  }

  if (tw::deck::read_float_deck_header("ITLM", "DECK  8") == tw::deck::Header::Own) read_limit_cards();
  check_movement_limits();
}
