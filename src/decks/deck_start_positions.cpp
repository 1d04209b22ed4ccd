// FLOAT deck 9 (TRST): where each structure starts each analysis.  The m-th
// POSn card is the start position of structure n for analysis m; the
// analyses after the last card of a structure start where that card says.
// A jacket that starts on its barge (deck 7's tracks) is placed from the
// rocker geometry and merged with the barge into one structure.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/poscom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_common.h"
#include "decks/deck_kit.h"
#include "decks/deck_messages.h"
#include "decks/float_decks.h"
#include "decks/launch_decks.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "launch/rocker_kinematics.h"
#include "launch/structure_axes.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

const double kDegPerRad = double(57.29578f);
constexpr int kMaxRec = PosCom::MAXREC, kMaxStr = PosCom::MAXSTR;
const std::vector<std::string_view> kKeys = {"POS1", "POS2", "POS3", "XXXX", "XXXX", "XXXX"};

/// Records FROM..100 of structure S become copies of record C.
void copy_forward(int s, int c, int from) {
  for (int k = from; k <= kMaxRec; ++k) CPYDBL(POSCOM.entry(s, k), POSCOM.entry(s, c), 6);
}

/// Structure S placed at its record-1 entry, its axes from the entry's angles.
void place_at_first_record(int s, int trace) {
  CPYDBL(STSCOM.STSPOS.column(s), POSCOM.entry(s, 1), 6);
  double t[9];
  ROTMAT(POSCOM.entry(s, 1).from(4), t);
  MATTRN(t, 3);  // local to global
  tw::launch::set_tmat(s, t);
  if (trace < 2) return;
  static constexpr const char* kLabels[3] = {" XREF ", " YREF ", " ZREF "};
  for (int j = 0; j < 3; ++j)
    tw::fmt::print(UNITCOM.NTRC, "(A,3E12.4)", {kLabels[j], t[3 * j], t[3 * j + 1], t[3 * j + 2]});
}

}  // namespace

void RDFTRS() {
  const int nstr = std::clamp(STSCOM.NSTRUC, 0, kMaxStr);
  // 1. Every structure at rest at its centre of gravity, unrotated; with a
  // jacket and one barge the jacket at the origin.
  STSCOM.STSPOS.fill(0.0);
  STSCOM.STSVEL.fill(0.0);
  STSCOM.STSACC.fill(0.0);
  TIMCOM.NCNPT = 0;
  POSCOM.POSTAB.fill(0.0);
  for (int s = 1; s <= nstr; ++s)
    if (!(s == 1 && STSCOM.NSTRUC == 2))
      for (int i = 1; i <= 3; ++i) POSCOM.entry(s, 1)(i) = STSCOM.STRCOG(i, s);
  LSTCOM.RPOSN.fill(0.0);
  LSTCOM.RVEL.fill(0.0);
  LSTCOM.RACC.fill(0.0);
  std::array<int, kMaxStr> count{};

  // 2-3. The POSn cards, angles in degrees.
  const tw::deck::Header header = tw::deck::read_float_deck_header("TRST", "DECK  9");
  if (header == tw::deck::Header::Wrong) return;
  static const std::vector<tw::deck::ValueSpec> specs = tw::deck::real_fields(6);
  if (header == tw::deck::Header::Own) tw::deck::read_marked_cards([&](const std::string& line) {
    const tw::deck::DeckCard c = tw::deck::decode_card(line, specs);
    if (c.bad != 0) {
      tw::deck::report_bad_card(line, c.bad);
      return true;
    }
    const std::vector<double>& v = c.real;
    tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,6F10.3)",
                   {c.words.end, c.words.spare, c.words.keyword, v[0], v[1], v[2], v[3], v[4], v[5]});
    const int n = tw::deck::lookup_keyword(c.words.keyword, kKeys);
    if (n == 0) {
      MSGHDR(1, 2, c.words.keyword, "TRST");
      return true;
    }
    int& m = count[std::size_t(n - 1)];
    if (m >= kMaxRec) {
      MSGIND(tw::deck::kMaxCardsMessage, tw::word_of(c.words.keyword), kMaxRec);
      return true;
    }
    ++m;
    const tw::Vec1<double> e = POSCOM.entry(n, m);
    for (int i = 1; i <= 6; ++i) e(i) = i <= 3 ? v[std::size_t(i - 1)] : v[std::size_t(i - 1)] / kDegPerRad;
    return true;
  });

  // 4. Each structure at its first start position.
  const int trace = tw::trace_level("RDFTRS  ");
  for (int s = 1; s <= nstr; ++s) place_at_first_record(s, trace);

  // 5-6. With a jacket and one barge the jacket starts every analysis at its
  // first position; every structure's last position is repeated.
  if (STSCOM.NSTRUC == 2) count[0] = 1;
  for (int s = 1; s <= kMaxStr; ++s) {
    const int c = std::max(count[std::size_t(s - 1)], 1);
    copy_forward(s, c, c + 1);
  }

  // 7. The jacket on its barge: its first position is its motion relative to
  // the barge track; placed on the barge, the two become one structure.
  if (LGECOM.IROCKR == 1) {
    if (STSCOM.NSTRUC < 2) {
      MSGIND(tw::deck::kNotCombinedMessage, 0, 0);
    } else {
      CPYDBL(LSTCOM.RPOSN, STSCOM.STSPOS.column(1), 6);
      tw::launch::rocker_pin_table();
      CPVJRP();
      COMBBJ();
      count[0] = count[1];
    }
  }

  // 8. The stiffness check runs every analysis from the first positions.
  if (optflg(OPT_CHST) == 1 && count[0] > STSCOM.NSTRUC)
    for (int s = 1; s <= kMaxStr; ++s) copy_forward(s, 1, 2);
}
