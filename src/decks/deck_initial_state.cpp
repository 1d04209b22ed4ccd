// Deck 9 of a LAUNCH job: the initial position, velocity and acceleration of
// the jacket and the barges, the initial rocker rotation, the rocker masses
// and sections, and the load cases of a run with load output (blocks of
// cards separated by NXLC cards); MSGC09, the deck's message printer.
#include <array>
#include <string>
#include <vector>

#include "common/lcscom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/rokcom.h"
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
#include "launch/rocker_model.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

using tw::deck::DeckCard;

const double kDegPerRad = double(57.29578f);

// ---- MSGC09 ----

/// One deck-9 message: its text line (after 16 blanks) and what fills it.
enum class Fill { None, I1, I1I2, W1, W1I2 };
struct Msg09 {
  std::string_view format;
  Fill fill;
};
const std::array<Msg09, 13> kMsg09 = {{
    {"(16X,'ROCKER POSN/VEL/ACC NOT ALLOWED WHEN JACKET IS',' SEPARATED')", Fill::None},
    {"(16X,'ROCKER MASS/GEOMETRY SPECIFICATION NOT ALLOWED',' WHEN THE JACKET IS SEPARATED')", Fill::None},
    {"(16X,'ROCKER SECTION CARDS MUST BE INPUT BEFORE ROCKER',' SECTION CARDS - SECTION CARD IGNORED')",
     Fill::None},
    {"(16X,' NUMBER OF ROCKER MASS CARDS EXCEEDED.',' MAXIMUM = ',I3)", Fill::I1},
    {"(16X,' NUMBER OF ROCKER CROSS SECTION CARDS EXCEEDED',' FOR ROCKER',I3,'. MAXIMUM = ',I3)", Fill::I1I2},
    {"(16X,I3,' SECTION CARDS HAVE BEEN INPUT FOR ROCKER',I3,'.AT LEAST 2 AND NOT MORE THAN 10 MUST BE INPUT')",
     Fill::I1I2},
    {"(16X,' TWO ROCKER MASS CARDS MUST BE INPUT TO DEFINE',' BOTH ROCKERS')", Fill::None},
    {"(16X,' DISTANCE ON FIRST ROCKER SECTION CARD MUST BE',' NEGATIVE')", Fill::None},
    {"(16X,' DISTANCE ON SECTION CARDS MUST BE INCREASING')", Fill::None},
    {"(16X,' NXLC CARD CAN ONLY BE USED WITH THE *LDOP* OPTION',' - CARD IGNORED')", Fill::None},
    {"(16X,'*',A4,'* CARD FOR LOAD CASE',I3,' IS MISSING')", Fill::W1I2},
    {"(16X,' DUPLICATE *',A4,'* CARD OR *NXLC* CARD MISSING/','OUT OF ORDER-CARD IGNORED')", Fill::W1},
    {"(16X,' TOO MANY LOAD CASES. MAXIMUM =',I3)", Fill::I1},
}};
constexpr int kWarningMessage = 10;  ///< the one warning of the deck; the others are errors

void msgc09_one(int icode, int num, int i1, int i2) {
  tw::msg::Output o;
  const bool warn = num == kWarningMessage;
  std::vector<std::string> lines;
  lines.push_back(tw::fmt::line("(11X,'*****')", {}));
  lines.emplace_back();
  lines.push_back(tw::fmt::line(warn ? "(' **** INPUT DATA WARNING ','C9. ',I2,'/',I2,' ****')"
                                     : "(' **** INPUT DATA ERROR ','C9. ',I2,'/',I2,' ****')",
                                {icode, num}));
  lines.emplace_back(" ");
  const Msg09& m = kMsg09[static_cast<std::size_t>(num - 1)];
  std::vector<tw::fmt::Arg> args;
  const std::string w1 = tw::text_of_word(i1);
  switch (m.fill) {
    case Fill::None: break;
    case Fill::I1: args = {i1}; break;
    case Fill::I1I2: args = {i1, i2}; break;
    case Fill::W1: args = {w1}; break;
    case Fill::W1I2: args = {w1, i2}; break;
  }
  lines.push_back(tw::fmt::line(m.format, args));
  o.blocks.push_back({tw::msg::Dest::Print, std::move(lines)});
  (warn ? o.nwarn : o.nerr) = 1;
  tw::msg::emit(o);
}

// ---- RDLTRS ----

/// Keyword table of deck 9 with each slot's load-case kind: 3 a card every
/// load case must have once, 2 one a load case may have once, 1 the
/// separator, 0 a card that acts in every load case.
const std::vector<std::string_view> kKeys = {"POS1", "PCG1", "PRP1", "VEL1", "ACC1", "POS2", "PCG2", "PRP2",
                                             "VEL2", "ACC2", "POS3", "VEL3", "ACC3", "RARP", "RARV", "RARA",
                                             "RAMS", "RAXS", "NXLC", "XXXX", "XXXX", "XXXX", "XXXX", "XXXX"};
constexpr int kKind[24] = {3, 0, 0, 3, 0, 3, 0, 0, 3, 0, 3, 3, 0, 2, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0};
enum Slot { POS1 = 1, PCG1, PRP1, VEL1, ACC1, POS2, PCG2, PRP2, VEL2, ACC2, POS3, VEL3, ACC3,
            RARP, RARV, RARA, RAMS, RAXS, NXLC };
constexpr int kMaxLoadCases = 99;
constexpr int kRockerCode = 2;  ///< banner code of the rocker messages 1-9

/// What the reader keeps while it reads one deck.
struct Deck9 {
  std::array<int, 25> count{};  ///< cards of kind 2 and 3 counted in the current block, by slot
  int block = 1;                ///< the deck's load-case counter
  double last_distance = 0.0;   ///< section distance of the current rocker's last RAXS card
  bool velocity_given = false;  ///< a RARV card gave the rocker's angular velocity
};

/// The six values of a motion card into column IS of ROW, rotations turned to radians.
void store_motion(tw::Mat1<double>& row, int is, const std::vector<double>& v, int n) {
  for (int i = 1; i <= n; ++i) row(i, is) = i <= 3 ? v[static_cast<std::size_t>(i - 1)]
                                                  : v[static_cast<std::size_t>(i - 1)] / kDegPerRad;
}

/// Messages 11 for every card of kind 3 that block BLOCK lacks.
void report_missing(const Deck9& d, int block) {
  for (int slot = 1; slot <= 24; ++slot)
    if (kKind[slot - 1] == 3 && d.count[static_cast<std::size_t>(slot)] == 0)
      MSGC09(slot, 11, tw::word_of(kKeys[static_cast<std::size_t>(slot - 1)]), block);
}

void store_card(int slot, const DeckCard& c, Deck9& d) {
  const std::vector<double>& v = c.real;
  const bool on_barge = LGECOM.IROCKR == 1;
  switch (slot) {
    case POS1: case PCG1: case PRP1:
      // Under EQON a jacket on the barge takes only its x from the card.
      store_motion(STSCOM.STSPOS, 1, v, optflg(OPT_EQON) == 1 && TIMCOM.NCNPT == 1 ? 1 : 6);
      break;
    case POS2: case PCG2: case PRP2: store_motion(STSCOM.STSPOS, 2, v, 6); break;
    case POS3: store_motion(STSCOM.STSPOS, 3, v, 6); break;
    case VEL1: store_motion(STSCOM.STSVEL, 1, v, 6); break;
    case VEL2: store_motion(STSCOM.STSVEL, 2, v, 6); break;
    case VEL3: store_motion(STSCOM.STSVEL, 3, v, 6); break;
    case ACC1: case ACC2: case ACC3: {
      const int is = slot == ACC1 ? 1 : slot == ACC2 ? 2 : 3;
      store_motion(STSCOM.STSACC, is, v, 6);
      // A given jacket or second-barge acceleration ends the load output state.
      if (slot != ACC2 && optflg(OPT_LDOP) == 1) optflg(OPT_LDOP) = -1;
      break;
    }
    case RARP: case RARV: case RARA:
      if (!on_barge) {
        MSGC09(kRockerCode, 1);
        break;
      }
      (slot == RARP ? ROKCOM.ROKROT : slot == RARV ? ROKCOM.ROKVEL : ROKCOM.ROKACC) = v[0] / kDegPerRad;
      if (slot == RARV) d.velocity_given = true;
      break;
    case RAMS:
      if (!on_barge) {
        MSGC09(kRockerCode, 2);
        break;
      }
      if (ROKCOM.NRKMAS >= RokCom::MAXARM) {
        MSGC09(kRockerCode, 4, RokCom::MAXARM);
        break;
      }
      ROKCOM.RMASS(++ROKCOM.NRKMAS) = v[0];
      d.last_distance = double(-1.0e30f);
      ROKCOM.NROKIN = 1;
      break;
    case RAXS: {
      if (!on_barge) {
        MSGC09(kRockerCode, 2);
        break;
      }
      const int r = ROKCOM.NRKMAS;
      if (r == 0) {
        MSGC09(kRockerCode, 3);
        break;
      }
      if (ROKCOM.NRKXS(r) >= RokCom::MAXPNT) {
        MSGC09(kRockerCode, 5, r, RokCom::MAXPNT);
        break;
      }
      if (ROKCOM.NRKXS(r) == 0 && v[0] >= 0.0) MSGC09(kRockerCode, 8);
      if (!(v[0] > d.last_distance)) {
        MSGC09(kRockerCode, 9);
        break;
      }
      d.last_distance = v[0];
      const int j = ++ROKCOM.NRKXS(r);
      for (int k = 1; k <= 7; ++k) ROKCOM.rkpt(k, j, r) = v[static_cast<std::size_t>(k - 1)];
      break;
    }
    case NXLC: {
      const int lcase = LCSCOM.ILCASE;
      if (lcase == 0) {
        MSGC09(1, kWarningMessage);
        break;
      }
      if (lcase == 1) report_missing(d, d.block);
      if (++d.block > kMaxLoadCases) MSGC09(1, 13, kMaxLoadCases);
      if (lcase == 1) LCSCOM.NLCASE = d.block;
      d.count.fill(0);
      break;
    }
    default: break;
  }
}

void echo_card(int slot, const DeckCard& c) {
  const std::vector<double>& v = c.real;
  if (slot == RAMS)
    tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,F12.3)", {c.words.end, c.words.spare, c.words.keyword, v[0]});
  else
    tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,7F12.4)",
                   {c.words.end, c.words.spare, c.words.keyword, v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
}

/// One card through the load-case filter, the duplicate check and the store.
void take_card(const DeckCard& c, Deck9& d) {
  const int slot = tw::deck::lookup_keyword(c.words.keyword, kKeys);
  if (slot == 0) {
    tw::deck::report_unknown_keyword(c.words.keyword);
    echo_card(POS1, c);
    return;
  }
  const int kind = kKind[slot - 1];
  const int lcase = LCSCOM.ILCASE;
  // Load case L keeps the once-per-case cards of its own block only.
  const bool per_case = kind == 2 || kind == 3;
  const bool skipped = lcase >= 1 && per_case && d.block != lcase;
  const bool silent = lcase > 1 && (skipped || kind == 1);
  if (!silent) echo_card(slot, c);
  if (per_case) {
    if (d.count[static_cast<std::size_t>(slot)] > 0) {
      MSGC09(slot, 12, tw::word_of(c.words.keyword));
      return;
    }
    ++d.count[static_cast<std::size_t>(slot)];
  }
  if (!skipped) store_card(slot, c, d);
}

void clear_state() {
  STSCOM.STSPOS.fill(0.0);
  STSCOM.STSVEL.fill(0.0);
  STSCOM.STSACC.fill(0.0);
  LSTCOM.RPOSN.fill(0.0);
  LSTCOM.RVEL.fill(0.0);
  LSTCOM.RACC.fill(0.0);
  STPCOM.ASPEC.fill(0.0);
  ROKCOM.ROKROT = ROKCOM.ROKVEL = ROKCOM.ROKACC = 0.0;
  ROKCOM.NROKIN = 0;
  ROKCOM.LINCON = 0;
  ROKCOM.NRKMAS = 0;
  ROKCOM.NRKXS.fill(0);
  ROKCOM.RMASS.fill(0.0);
  ROKCOM.RKPT.fill(0.0);
}

/// Each structure's axes from its three rotations: the columns of the
/// local-to-global matrix, the transpose of ROTMAT's global-to-local one.
void set_structure_axes() {
  for (int is = 1; is <= LstCom::MAXSTR; ++is) {
    double ang[3] = {STSCOM.STSPOS(4, is), STSCOM.STSPOS(5, is), STSCOM.STSPOS(6, is)};
    double t[9];
    ROTMAT(ang, t);
    MATTRN(t, 3);
    for (int i = 1; i <= 3; ++i) {
      LSTCOM.STRAX1(i, is) = t[i - 1];
      LSTCOM.STRAX2(i, is) = t[i + 2];
      LSTCOM.STRAX3(i, is) = t[i + 5];
    }
  }
}

void rocker_set_up(const Deck9& d) {
  const int u = UNITCOM.NPRT;
  if (ROKCOM.NRKMAS == 0) {
    tw::units::write_line(u, "");
    tw::fmt::print(u, "(A)", {"     ** NOTE! ROCKER MASS IS NOT DEFINED. NO INERTIA FORCES ACT ON ROCKERS: ==>"});
    tw::fmt::print(u, "(14X,A)", {"1) VEOLCITY AND ACCELERATION OF ROCKERS WRT BARGE ARE ZERO"});
    tw::fmt::print(u, "(14X,A)", {"2) ROCKERS WILL NOT CLOSE AFTER JACKET HAS SEPARATED FROM BARGE"});
    tw::units::write_line(u, "");
    return;
  }
  MATUNI(ROKCOM.ROKMAT, 3);
  // A single rocker is accepted only as a checking aid under the trace switch.
  if (ROKCOM.NRKMAS == 1 && optflg(OPT_TRCE) == 0) MSGC09(kRockerCode, 7);
  if (ROKCOM.NRKXS(1) < 2) MSGC09(kRockerCode, 6, ROKCOM.NRKXS(1), 1);
  if (ROKCOM.NRKMAS == 2 && ROKCOM.NRKXS(2) < 2) MSGC09(kRockerCode, 6, ROKCOM.NRKXS(2), 2);
  CALCRP();
  if (d.velocity_given) ROKCOM.NROKIN = 2;
  if (ROKCOM.NROKIN == 2 && STSCOM.STSPOS(1, 1) >= 0.0) ROKCOM.LINCON = 1;
}

}  // namespace

void MSGC09(int ICODE, int NUM, int I1, int I2) {
  if (NUM >= 1 && NUM <= 13) {
    msgc09_one(ICODE, NUM, I1, I2);
    return;
  }
  for (int n = 1; n <= 13; ++n) msgc09_one(ICODE, n, I1, I2);
}

void RDLTRS() {
  clear_state();
  Deck9 d;
  std::string header;
  tw::deck::read_card(header);
  tw::deck::print_title("DECK  9", 7);
  const tw::deck::Header h = tw::deck::check_header(tw::deck::header_keyword(header), "TRST");
  if (h == tw::deck::Header::Wrong) return;
  if (h == tw::deck::Header::Own) {
    static const std::vector<tw::deck::ValueSpec> specs = tw::deck::real_fields(7);
    tw::deck::read_marked_cards([&](const std::string& line) {
      const DeckCard c = tw::deck::decode_card(line, specs);
      if (c.bad != 0)
        tw::deck::report_bad_card(line, c.bad);
      else
        take_card(c, d);
      return true;
    });
    if (LCSCOM.ILCASE == 1) report_missing(d, LCSCOM.NLCASE);
  }
  set_structure_axes();
  // The jacket pitched below the rocker: the rocker starts in contact.
  if (LGECOM.IROCKR == 1 && STSCOM.STSPOS(5, 1) - ROKCOM.ROKROT < double(-1.0e-5f)) ROKCOM.LINCON = 1;
  rocker_set_up(d);
}
