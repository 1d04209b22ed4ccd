// The rules of the card input as plain functions of the cards: the deck
// table, the card-keyword table and the placing of a data card in its deck
// (applied by REFORM, deck_sort.cpp), and the control-card table with the
// fixed columns of the OPTIONS entries (used by RDCTRL and RDOLDF).
#include "main/deck_sort.h"

#include <algorithm>

#include "main/card_input.h"
#include "main/utilities.h"

namespace tw::cards {

const std::array<DeckDef, 30> DCKTAB = {{
    {"COOR", 1},  {"ELEM", 2},  {"MATE", 3},  {"GEOM", 4},  {"ADEL", 51}, {"HYB1", 51},
    {"ABE1", 52}, {"HYB1", 52}, {"ABE2", 53}, {"HYB2", 53}, {"GLOB", 6},  {"TRAC", 71},
    {"RAPR", 72}, {"HNGE", 73}, {"ELMT", 8},  {"ITLM", 8},  {"TRST", 9},  {"TINT", 10},
    {"ADEF", 10}, {"HYPC", 11}, {"PROP", 12}, {"CTRL", 13}, {"CRAN", 14}, {"WAVE", 15},
    {"SIDE", 21}, {"AIDE", 22}, {"VIDE", 23}, {"ESVP", 24}, {"PLIM", 25}, {"PLTR", 26},
}};

// Module filter columns: LAUNCH, FLOAT, TRELM, TRELM with FLTE.
using K = RowKind;
const std::array<CardKeyRow, 38> CRDKEY = {{
    {{"NODE"}, 1, 1, K::Ordinary, {1, 1, 1, 1}},
    {{"STRE"}, 2, 1, K::Ordinary, {1, 1, 1, 1}},
    {{"MATE"}, 3, 1, K::Ordinary, {1, 1, 1, 1}},
    {{"GEOM"}, 4, 1, K::Ordinary, {1, 1, 1, 1}},
    {{"NSE1"}, 5, 1, K::Ordinary, {1, 1, 1, 1}},
    {{"HBW1", "HBN1"}, 6, 1, K::Ordinary, {1, 1, 1, 1}},
    {{"NSE2"}, 7, 1, K::Ordinary, {1, 1, 1, 1}},
    {{"HBW2", "HBN2"}, 8, 1, K::Ordinary, {1, 1, 1, 1}},
    {{"NSE3"}, 9, 1, K::Ordinary, {1, 0, 1, 0}},
    {{"HBW3", "HBN3"}, 10, 1, K::Ordinary, {1, 0, 1, 0}},
    {{"FLPR", "ACCG"}, 11, 1, K::Ordinary, {1, 1, 1, 1}},
    {{"BLT1", "BLT2", "JLT1", "JLT2", "BLTA", "BLTB", "JLTA", "JLTB"}, 12, 2, K::Ordinary, {1, 1, 1, 1}},
    {{"RPN1", "WNCH", "FRIC", "RPNA"}, 13, 2, K::Ordinary, {1, 1, 1, 1}},
    {{"RPN1", "RELF", "RPN2", "RPN3", "RP01", "RP02", "RP03", "RP04", "RP05", "RP06", "RP07",
      "RP08", "RP09", "RP10", "RD01", "RD02", "RPNA", "RPNB", "RPNC", "MRPA", "MRPB", "MRPC",
      "MRPD", "MRPE", "MRPF", "MRPG", "MRPH", "MRPI", "MRPJ", "RDAE", "RDFJ"},
     13, 2, K::Ordinary, {1, 0, 1, 0}},
    {{"AXIS", "LOCK", "FREE"}, 14, 2, K::Ordinary, {1, 0, 1, 0}},
    {{"ERRL"}, 15, 2, K::Ordinary, {1, 0, 1, 0}},
    {{"MMVE", "MERR", "MXNI"}, 16, 2, K::Ordinary, {0, 1, 0, 1}},
    {{"POS1", "POS2", "POS3"}, 17, 2, K::Ordinary, {1, 1, 1, 1}},
    {{"PCG1", "PRP1", "VEL1", "ACC1", "PCG2", "PRP2", "VEL2", "ACC2", "VEL3", "ACC3", "RARP",
      "RARV", "RARA", "RAMS", "RAXS", "NXLC"},
     17, 2, K::Ordinary, {1, 0, 1, 0}},
    {{"TIME", "STAV", "STAA"}, 18, 3, K::Ordinary, {1, 0, 1, 0}},
    {{"EQON", "STRX", "STRY", "OBTZ", "OBRX", "OBRY"}, 19, 3, K::Ordinary, {0, 1, 0, 1}},
    {{"HYD1", "HYD2", "HYD3", "DRG1", "DRG2", "DRG3", "SC1/", "CURR", "CPRF", "CDRN"}, 20, 3, K::Ordinary, {1, 1, 1, 1}},
    {{"AMS1", "SLM1", "AMS2", "SLM2", "AMS3", "SLM3"}, 20, 3, K::Ordinary, {1, 0, 1, 0}},
    {{"NOD1", "NOD2", "NOD3", "PRN1", "PRN2", "PRN3", "NOP1", "NOP2", "NOP3", "PREV", "LDSW", "LTOL"},
     21, 3, K::Ordinary, {1, 1, 1, 1}},
    {{"CTRL", "TUBE"}, 22, 3, K::Ordinary, {1, 1, 1, 1}},
    {{"CTRL", "ETUB", "OPEN", "CLOS", "OPND", "CLND"}, 22, 3, K::Ordinary, {0, 1, 0, 1}},
    {{"CTRL", "VTUB", "SMEM", "VTOL", "FTOL", "OPVL", "CLVL"}, 22, 3, K::Ordinary, {1, 0, 1, 0}},
    {{"FORC", "CWIN", "LINE", "SLNG", "NLIN", "PLYN", "SLN0", "SLN1", "SLN2", "HPNT"}, 23, 3, K::Ordinary, {1, 1, 1, 1}},
    {{"WDEF", "BFEQ", "ZCGE", "LSTF", "ADDM", "DAMP", "DIFF", "DIFM"}, 24, 3, K::Ordinary, {1, 0, 1, 0}},
    {{"GRUP", "SIM1", "SIM2", "SIM3"}, 25, 4, K::Ordinary, {0, 0, 1, 1}},
    {{"AIM1", "AIM2", "AIM3"}, 26, 4, K::Ordinary, {0, 0, 1, 1}},
    {{"VIM1", "VIM2", "VIM3"}, 27, 4, K::Ordinary, {0, 0, 1, 1}},
    {{"CVPT", "WDTH", "FRME", "CNTR", "AUTO", "PRSP"}, 28, 4, K::Ordinary, {0, 0, 1, 1}},
    {{"NXTR", "PLOT", "PSDA", "PCGA", "PRPA", "PTSC", "POSC", "PCG1", "PRP1", "PCG2", "PRP2", "PCG3", "PRP3"},
     29, 4, K::GroupHeading, {0, 0, 1, 1}},
    {{"FILE", "PINC", "PSEQ"}, 30, 4, K::GroupHeading, {0, 0, 1, 1}},
    {{"SLCT", "NXIM", "NXFR", "TITL"}, 29, 4, K::GroupMember, {0, 0, 1, 1}},
    {{"CONT"}, 0, 1, K::Continuation, {1, 1, 1, 1}},
    {{"FINI"}, 0, 4, K::Continuation, {0, 1, 0, 1}},
}};

namespace {

std::string pad(std::string_view s, std::size_t n) {
  std::string r(s.substr(0, std::min(n, s.size())));
  r.resize(n, ' ');
  return r;
}

// Rows whose stage is 2 instead of 3 under the OPTIONS flag CONF: the CTRL
// TUBE and CTRL VTUB cards of a launch restarted at stage 2.
constexpr int CONF_ROW_TUBE = 25;
constexpr int CONF_ROW_VTUB = 27;

std::string key4(std::string_view s) {
  std::string k(s.substr(0, std::min<std::size_t>(4, s.size())));
  k.resize(4, ' ');
  return k;
}

// The first three words of CARD split at SEP; separators in a row count as
// one, and words keep no leading blanks.  Without a separator the whole card
// is one word.
std::array<std::string, 3> first_words(std::string_view card, char sep, bool have_sep) {
  std::array<std::string, 3> w{std::string(4, ' '), std::string(4, ' '), std::string(4, ' ')};
  auto strip = [](std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\0')) ++i;
    return key4(s.substr(i));
  };
  if (!have_sep) {
    w[0] = strip(card);
    return w;
  }
  std::size_t pos = 0;
  for (int n = 0; n < 3; ++n) {
    while (pos < card.size() && card[pos] == sep) ++pos;
    if (pos >= card.size()) break;
    std::size_t end = card.find(sep, pos);
    if (end == std::string_view::npos) end = card.size();
    w[n] = strip(card.substr(pos, end - pos));
    pos = end;
  }
  return w;
}

struct Placement {
  int deck = 0, stage = 0, filter = 0;
};

/// What the sorter remembers from card to card.
struct SortMemory {
  Placement group;          ///< the values of the last group-heading card
  bool have_group = false;
  int prev_class = 0;       ///< class of the card before
  Placement prev;           ///< its deck, stage and filter when it was placed
  char sep = ' ';           ///< comma form: the separator of the last data card that had one
  bool have_sep = false;
};

/// The card keyword and the two words after it: fixed columns 1-4, 6-9 and
/// 11-14, or in comma form the first three words split at the separator
/// that the first blank or comma of columns 1-18 gives (else the last one).
std::array<std::string, 3> card_keywords(const std::string& image, bool freefmt, SortMemory& mem) {
  if (!freefmt) return {image.substr(0, 4), image.substr(5, 4), image.substr(10, 4)};
  for (std::size_t i = 0; i < 18; ++i) {
    if (image[i] == ' ' || image[i] == ',') {
      mem.sep = image[i];
      mem.have_sep = true;
      break;
    }
  }
  return first_words(image, mem.sep, mem.have_sep);
}

/// The row of CRDKEY a card belongs to, with its stage (0, 0 when none).
struct RowHit {
  int row = 0, stage = 0;
};

/// Row search: row by row, slot by slot; CTRL hands on to its second keyword
/// (or its third after CTRL PLOT), PLOT to its third, and the search goes on
/// after the hit; any other hit ends it.  Under CONF the CTRL TUBE and CTRL
/// VTUB rows belong to stage 2.
RowHit find_row(const std::array<std::string, 3>& key, bool conf) {
  RowHit hit;
  std::string key1 = key[0];
  for (int r = 1; r <= 38; ++r) {
    const CardKeyRow& kr = CRDKEY[static_cast<std::size_t>(r - 1)];
    for (std::string_view slot : kr.keys) {
      if (slot != key1) continue;
      hit.row = r;
      hit.stage = kr.stage;
      if (conf && (r == CONF_ROW_TUBE || r == CONF_ROW_VTUB)) hit.stage = 2;
      if (slot == "CTRL") {
        key1 = key[1];
        if (key[1] == "PLOT") key1 = key[2];
      } else if (slot == "PLOT") {
        key1 = key[2];
      } else {
        return hit;
      }
    }
  }
  return hit;
}

/// The deck, stage and filter a card of row HIT takes by its row's kind, or
/// the class it takes without them (a continuation after a card that was
/// not placed).  True with P filled when the card has a deck.
bool placement_of(const RowHit& hit, int module, SortMemory& mem, Placement& p, int& cls) {
  const CardKeyRow& kr = CRDKEY[static_cast<std::size_t>(hit.row - 1)];
  const Placement own{kr.deck, hit.stage, kr.filter[static_cast<std::size_t>(module - 1)]};
  switch (kr.kind) {
    case RowKind::GroupHeading:
      p = mem.group = own;
      mem.have_group = true;
      return true;
    case RowKind::GroupMember:
      p = mem.have_group ? mem.group : own;
      return true;
    case RowKind::Continuation:
      if (mem.prev_class > 0) {
        p = mem.prev;
        return true;
      }
      // Counted with the card before when that was rejected, else out of position.
      cls = mem.prev_class <= CLASS_PREVIOUS && mem.prev_class >= CLASS_UNKNOWN ? mem.prev_class : CLASS_POSITION;
      return false;
    case RowKind::Ordinary:
      break;
  }
  p = own;
  return true;
}

/// The class of a card placed at P: unrelated to the module, of a previous
/// stage, or accepted into its deck (whose record and count it joins).
int accept(const Placement& p, int k, int rstlev, SortCounts& counts) {
  if (p.filter == 0) return CLASS_UNRELATED;
  if (p.stage <= rstlev) return CLASS_PREVIOUS;
  auto& rec = counts.deck[static_cast<std::size_t>(p.deck - 1)];
  rec[0] = std::min(rec[0], k);
  rec[1] = std::max(rec[1], k);
  rec[2] += 1;
  counts.placed += 1;
  return p.deck;
}

/// The counter of a rejected class.
void count_rejected(int cls, SortCounts& counts) {
  switch (cls) {
    case CLASS_PREVIOUS: counts.previous += 1; break;
    case CLASS_UNRELATED: counts.unrelated += 1; break;
    case CLASS_POSITION: counts.position += 1; break;
    case CLASS_UNKNOWN: counts.unknown += 1; break;
    default: break;
  }
}

}  // namespace

bool deck_in_module(int d, int module) {
  switch (d) {
    case 15:  // ELMT
    case 18:  // TINT
      return module == 1 || module == 3;
    case 16:  // ITLM
    case 19:  // ADEF
      return module == 2 || module == 4;
    default:
      if (d >= 25) return module == 3 || module == 4;
      return d >= 1 && d <= 24;
  }
}

int first_listed_deck(int rstlev) {
  switch (rstlev) {
    case 1: return 12;
    case 2: return 18;
    case 3: return 25;
    default: return 1;
  }
}

void classify_cards(std::vector<ClassedCard>& cards, const SortJob& job, SortCounts& counts) {
  const int ncard = static_cast<int>(cards.size());
  for (auto& d : counts.deck) d = {ncard, 0, 0};
  const int m = (job.module >= 1 && job.module <= 4) ? job.module : 1;
  SortMemory mem;
  for (int k = 1; k <= ncard; ++k) {
    ClassedCard& c = cards[static_cast<std::size_t>(k - 1)];
    // Comment and control cards keep their class.
    if (c.cls != CLASS_DATA) {
      mem.prev_class = c.cls;
      continue;
    }
    // The card normalised, its keywords, its row and its class.
    c.image.resize(CARD_WIDTH, ' ');
    CRDNRM(c.image);
    const RowHit hit = find_row(card_keywords(c.image, job.freefmt, mem), job.conf);
    int cls = CLASS_UNKNOWN;
    Placement p;
    if (hit.row > 0 && placement_of(hit, m, mem, p, cls)) cls = accept(p, k, job.rstlev, counts);
    count_rejected(cls, counts);
    c.cls = cls;
    mem.prev_class = cls;
    if (cls > 0) mem.prev = p;
  }
}

std::vector<std::string> sorted_lines(const std::vector<ClassedCard>& cards, const SortCounts& counts,
                                      const SortJob& job, int& nlaunch) {
  std::vector<std::string> lines;
  nlaunch = 0;
  auto header = [](int code, std::string_view key) {
    std::string h(14, ' ');
    std::string num = std::to_string(code);
    if (num.size() > 2) num = "**";
    h.replace(6 - num.size(), num.size(), num);
    h.replace(10, 4, key);
    return h;
  };
  const int m = (job.module >= 1 && job.module <= 4) ? job.module : 1;
  const int first_listed = first_listed_deck(job.rstlev);
  for (int d = 1; d <= 30; ++d) {
    const std::size_t before = lines.size();
    const auto& rec = counts.deck[static_cast<std::size_t>(d - 1)];
    const DeckDef& def = DCKTAB[static_cast<std::size_t>(d - 1)];
    if (rec[2] > 0) {
      lines.push_back(header(def.code, def.key));
      for (int k = rec[0]; k <= rec[1]; ++k) {
        const ClassedCard& c = cards[static_cast<std::size_t>(k - 1)];
        if (c.cls != d) continue;
        std::string img = c.image;
        img.resize(CARD_WIDTH, ' ');
        lines.push_back((k == rec[1] ? std::string(" END  ") : std::string(6, ' ')) + img);
      }
    } else if (deck_in_module(d, m) && d >= first_listed) {
      lines.push_back(header(def.code, "NONE"));
    }
    if (job.count_launch_lines && d < 12) nlaunch += static_cast<int>(lines.size() - before);
  }
  return lines;
}

// ---- Control cards -----------------------------------------------------

const std::array<std::string, NCTLKY> CTLKEY = [] {
  std::array<std::string, NCTLKY> t;
  t.fill("****    ");
  const char* used[NCTLUSE] = {"****", "JOB", "TITLE", "OPTIONS", "RESTART", "TRACE", "GRAPHICS"};
  for (int i = 0; i < NCTLUSE; ++i) t[static_cast<std::size_t>(i)] = pad(used[i], 8);
  return t;
}();

int control_code(std::string_view card) {
  for (int code = 1; code <= NCTLUSE; ++code) {
    std::string_view key = CTLKEY[static_cast<std::size_t>(code - 1)];
    // The significant length: the keyword without its trailing blanks (1 for a blank slot).
    std::size_t n = key.find_last_not_of(' ') + 1;  // 0 for an all-blank slot
    if (n == 0) n = 1;
    if (card.size() >= n && card.substr(0, n) == key.substr(0, n)) return code;
  }
  return 0;
}

std::vector<std::string> fixed_option_entries(std::string_view card) {
  std::string c = pad(card, CARD_WIDTH);
  std::vector<std::string> e;
  for (int i = 0; i < 14; ++i) e.push_back(c.substr(static_cast<std::size_t>(8 + 5 * i), 4));
  e.push_back(c.substr(77, 3) + " ");
  return e;
}

}  // namespace tw::cards
