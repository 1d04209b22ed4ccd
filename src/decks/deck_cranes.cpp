// Deck 14: the lines that hold the structures (constant forces, winch
// cables, linear and non-linear lines) in crane-hook sequences, the slings
// that share one hook, and the non-linear line characteristics.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/crncom.h"
#include "common/d14com.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/prtcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_common.h"
#include "decks/deck_kit.h"
#include "decks/deck_messages.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/vecmat.h"

namespace {

/// Four 5-column integers from column 11, then five 10-column reals (fields 2-5 and 6-10 in comma form).
const std::vector<tw::deck::ValueSpec> kFields = tw::deck::int_real_fields(4, 5, 5, 10);

const std::vector<std::string_view> kKeys = {"FORC", "WNCH", "LINE", "SLNG", "NLIN", "CWIN",
                                             "PLYN", "SLN0", "SLN1", "SLN2", "HPNT", "FINI"};
enum Slot { FORC = 1, WNCH, LINE, SLNG, NLIN, CWIN, PLYN, SLN0, SLN1, SLN2, HPNT, FINI };

const double kStepShare = double(0.1f);      ///< share of the hard-point period a stable time step may take
const double kNoPeriod = double(1.0e30f);    ///< the hard-point period of a spring without stiffness
constexpr double kStiffMass = 10.0;          ///< hard-point stiffness per unit mass that slows the float iteration

using Vec3 = std::array<double, 3>;

/// The sling that the line cards belong to until the next sling card or FINI.
struct Sling {
  bool active = false;
  int number = 0;   ///< sling number: the count of sling cards of the deck
  int type = 0;     ///< 0 given load, 1 given hook position, 2 neither
  int lines = 0;    ///< lines of the sling so far
  double load = 0.0;
  Vec3 position{};   ///< hook position (type 1)
  Vec3 direction{};  ///< direction of the load (type 0)
};

/// What the reader keeps while it reads the deck.
struct Deck14 {
  int nchr = 0;            ///< characteristics defined; the last is the one NLIN lines take
  bool sequences_full = false;  ///< a FINI card found no room for a 101st sequence
  Sling sling;
};

/// The card in hand: its slot and values.
struct Line14 {
  int slot;
  std::array<int, 4> i;     ///< I1-I4
  std::array<double, 5> r;  ///< R1-R5
};

/// Whether internal index N is the model's node of user number USER.
bool model_node(int n, int user) {
  return n >= 1 && n <= SIZCOM.NNODE && n <= SizCom::MAXNOD && NODCOM.NODNUM(n) == user;
}

/// Internal index of user node USER through EXTIDX, which reports a node the
/// model lacks and keeps its number.
int node_index(int user) {
  int32_t n = user;
  EXTIDX(1, n, 0, 0, 0);
  return n;
}

/// Checks 1-8 of a line card in their order; false after the first that fails, with its message.
bool line_card_ok(const Line14& c, const Deck14& d) {
  const int i1 = c.i[0], i2 = c.i[1], i3 = c.i[2], i4 = c.i[3];
  const bool first_of_sln2 = d.sling.active && d.sling.type == 2 && d.sling.lines == 0;
  // The first line of an SLN2 sling hangs from the hook: no structure at end 1.
  const bool hook_line = first_of_sln2 && (c.slot == LINE || c.slot == NLIN);
  auto fail = [&](int num, int ival) {
    MSGC14(c.slot, num, ival, 0, 0, 0.0);
    return false;
  };
  if (i1 < 0 || i1 > STSCOM.NSTRUC) return fail(1, 1);
  if (i3 < 0) return fail(1, 2);
  if (i1 < 1 && !hook_line) return fail(2, 0);
  if (i2 < 1) return fail(3, 1);
  if (i3 != 0 && i4 < 1) return fail(3, 2);
  if (CRNCOM.NCRSEQ > CrnCom::MAXSEQ || d.sequences_full) return fail(4, CrnCom::MAXSEQ);
  if (CRNCOM.NCRLIN >= CrnCom::MAXLIN) return fail(5, CrnCom::MAXLIN);
  // Slings take linear and non-linear lines only.
  if (d.sling.active && c.slot != LINE && c.slot != NLIN) return fail(8, 0);
  return true;
}

/// Stores the line of card C as line NCRLIN + 1 of the current sequence; the
/// index of the line is returned.
int store_line(const Line14& c, Deck14& d, int type) {
  Sling& s = d.sling;
  std::array<double, 5> r = c.r;
  if (!s.active && c.slot == FORC && r[2] == 0.0 && r[3] == 0.0 && r[4] == 0.0) r[4] = 1.0;  // vertical
  const int l = ++CRNCOM.NCRLIN;
  ++CRNCOM.LINSEQ(CRNCOM.NCRSEQ);
  CRNCOM.LINTYP(l) = type;
  const bool first_of_sln2 = s.active && s.type == 2 && s.lines == 0;
  CRNCOM.LINIDX(1, l) = first_of_sln2 ? 0 : c.i[0];
  CRNCOM.LINIDX(2, l) = node_index(c.i[1]);
  CRNCOM.LINIDX(3, l) = c.i[2];
  CRNCOM.LINIDX(4, l) = c.i[3] > 0 ? node_index(c.i[3]) : c.i[3];
  CRNCOM.LINIDX(5, l) = 0;
  CRNCOM.LINIDX(6, l) = 0;
  CRNCOM.LINIDX(7, l) = s.active ? s.number : 0;
  for (int k = 1; k <= 5; ++k) CRNCOM.LINVAL(k, l) = r[static_cast<std::size_t>(k - 1)];
  for (int k = 1; k <= 3; ++k) {
    if (s.active) CRNCOM.LINVAL(k + 2, l) = s.position[static_cast<std::size_t>(k - 1)];
    CRNCOM.LINVAL(k + 6, l) = s.active ? s.direction[static_cast<std::size_t>(k - 1)] : 0.0;
  }
  CRNCOM.LINVAL(6, l) = s.active ? s.load : 0.0;
  if (s.active) ++s.lines;
  return l;
}

void nonlinear_line(const Line14& c, Deck14& d) {
  if (!line_card_ok(c, d)) return;
  if (d.nchr == 0) {
    MSGC14(c.slot, 6, 0, 0, 0, 0.0);
    return;
  }
  const int l = store_line(c, d, 5);
  CRNCOM.LINIDX(5, l) = d.nchr;
  if (D14COM.CHRTYP(d.nchr) == 2) ++D14COM.NHPLIN(CRNCOM.NCRSEQ);
  // End 2 at a node: its position now, in or outside a sling.  A node the
  // model lacks has no position: the card's point stays.
  const int n = CRNCOM.LINIDX(4, l);
  if (c.i[3] > 0 && model_node(n, c.i[3]))
    NODEPN(n, c.i[2], CRNCOM.LINVAL(3, l), CRNCOM.LINVAL(4, l), CRNCOM.LINVAL(5, l));
}

/// PLYN (polynomial) and HPNT (sea-bed spring): a new characteristic.
void characteristic(const Line14& c, Deck14& d) {
  if (d.nchr >= D14Com::MAXCHR) {
    MSGC14(c.slot, 7, D14Com::MAXCHR, 0, 0, 0.0);
    return;
  }
  const double k = c.r[0];
  if (c.slot == HPNT) {
    const double m = STSCOM.STRMAS(1);
    if (RUNCOM.IPROG == 1) {
      // The period of the jacket on four such springs: a step of a tenth of it is still stable.
      const double t = k > 0.0 ? 2.0 * PHYCOM.PI * std::sqrt(m / (4.0 * k)) : kNoPeriod;
      if (LSTCOM.DT(4) >= kStepShare * t) MSGC14(c.slot, 13, 0, 0, 0, kStepShare * t);
    } else if (RUNCOM.IPROG == 2 && k >= kStiffMass * m) {
      MSGC14(c.slot, 12, 0, 0, 0, 0.0);
    }
  }
  const int n = ++d.nchr;
  D14COM.CHRTYP(n) = c.slot == PLYN ? 1 : 2;
  for (int j = 1; j <= 5; ++j) D14COM.CHRVAL(j, n) = c.r[static_cast<std::size_t>(j - 1)];
}

/// SLN0/SLNG, SLN1, SLN2: a new sling; the line cards up to the next sling card or FINI belong to it.
void sling_card(const Line14& c, Deck14& d) {
  Sling& s = d.sling;
  s.active = true;
  ++s.number;
  s.lines = 0;
  s.load = 0.0;
  s.position = {};
  s.direction = {};
  const Vec3 v = {c.r[2], c.r[3], c.r[4]};
  const bool given = v[0] != 0.0 || v[1] != 0.0 || v[2] != 0.0;
  int type = c.slot == SLN2 ? 2 : 1;
  if ((c.slot == SLN0 || c.slot == SLNG) && c.r[0] != 0.0) type = 0;
  s.type = type;
  if (type == 0) {
    s.load = c.r[0];
    s.direction = given ? v : Vec3{0.0, 0.0, 1.0};
    VECUNI(s.direction);
  } else if (type == 1) {
    if (c.r[0] != 0.0) MSGC14(c.slot, 10, 1, 0, 0, 0.0);
    s.position = v;
  } else {
    if (c.r[0] != 0.0) MSGC14(c.slot, 10, 2, 0, 0, 0.0);
    if (given) MSGC14(c.slot, 11, 0, 0, 0, 0.0);
  }
}

/// FINI: the next crane-hook sequence begins; the deck's end-marked FINI begins none.
void next_sequence(const Line14& c, Deck14& d, bool end_marked) {
  if (end_marked) return;
  // Outside a sling again; the sling numbers run on over the sequences.
  const int slings = d.sling.number;
  d.sling = Sling{};
  d.sling.number = slings;
  if (CRNCOM.NCRSEQ >= CrnCom::MAXSEQ) {
    // No room to begin a 101st sequence: the lines that would fill it are refused.
    MSGC14(c.slot, 4, CrnCom::MAXSEQ, 0, 0, 0.0);
    d.sequences_full = true;
    return;
  }
  ++CRNCOM.NCRSEQ;
  CRNCOM.LINFST(CRNCOM.NCRSEQ) = CRNCOM.NCRLIN + 1;
}

/// Consecutive lines of one sling form a group; a line outside slings is a group of its own.
void form_groups() {
  int first = 1;
  while (first <= CRNCOM.NCRLIN) {
    const int sling = CRNCOM.LINIDX(7, first);
    int last = first;
    if (sling != 0)
      while (last < CRNCOM.NCRLIN && CRNCOM.LINIDX(7, last + 1) == sling) ++last;
    for (int l = first; l <= last; ++l) CRNCOM.LINIDX(6, l) = last - first + 1;
    first = last + 1;
  }
}

/// Without lines the line rows of the step print are off.
void switch_off_line_items() {
  if (optflg(OPT_FLTE) == 1) {
    for (int i : {3, 19, 20}) PRTCOM.PRTITM(i, 1) = 0;
    return;
  }
  for (int is = 1; is <= 3; ++is)
    for (int i : {20, 50}) PRTCOM.PRTITM(i, is) = 0;
}

/// The crane-hook sequences that the FLOAT analyses ask for must exist.
void check_analyses() {
  for (int k = 1; k <= ANLCOM.NANAL && k <= AnlCom::MAXANL; ++k) {
    const int last = ANLCOM.NADEFS(4, k);
    for (int j = std::max(ANLCOM.NADEFS(3, k), CRNCOM.NCRSEQ + 1); j <= last; ++j) MSGC14(0, 9, j, k, 0, 0.0);
  }
}

}  // namespace

void RDCRAN() {
  CRNCOM = CrnCom{};
  D14COM = D14Com{};
  CRNCOM.NCRSEQ = 1;
  CRNCOM.LINFST(1) = 1;
  Deck14 d;

  std::string header;
  tw::deck::read_card(header);
  tw::deck::print_title("DECK 14", 7);
  const std::string key = tw::deck::header_keyword(header);
  if (key != "CRAN" && key != "NONE") {
    MSGHDR(1, 1, key, "CRAN");
    return;
  }
  if (key == "CRAN") {
    tw::deck::read_marked_cards([&](const std::string& line) {
      const tw::deck::DeckCard dc = tw::deck::decode_card(line, kFields);
      if (dc.bad != 0) {
        tw::deck::report_bad_card(line, dc.bad);
        return true;
      }
      const std::vector<double>& v = dc.real;
      tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,4I5,5(1PE10.3))",
                     {dc.words.end, dc.words.spare, dc.words.keyword, dc.whole[0], dc.whole[1], dc.whole[2],
                      dc.whole[3], v[4], v[5], v[6], v[7], v[8]});
      const int slot = tw::deck::lookup_keyword(dc.words.keyword, kKeys);
      if (slot == 0) {
        MSGHDR(1, 2, dc.words.keyword, "CRAN");
        return true;
      }
      const Line14 c{slot, {dc.whole[0], dc.whole[1], dc.whole[2], dc.whole[3]}, {v[4], v[5], v[6], v[7], v[8]}};
      switch (slot) {
        case FORC: case WNCH: case LINE: case CWIN:
          if (line_card_ok(c, d)) store_line(c, d, slot == FORC ? 1 : slot == LINE ? 3 : 2);
          break;
        case NLIN: nonlinear_line(c, d); break;
        case PLYN: case HPNT: characteristic(c, d); break;
        case SLNG: case SLN0: case SLN1: case SLN2: sling_card(c, d); break;
        default: next_sequence(c, d, dc.words.is_end()); break;
      }
      return true;
    });
  }
  if (CRNCOM.NCRLIN > 0)
    form_groups();
  else
    switch_off_line_items();
  check_analyses();
}
