// Deck 13: the flooded members of the structures (constant, time- or
// rate-controlled tubes, valved tubes and supermembers), the free-flooding
// lists of the flooding sequences, and the valve schedule.
//
// Every flooded member gets one element appended after the model's elements
// (its member row in word 3 of ELMTOP); the flooding set-up CALCFB then
// completes the members.  A reader that stops early on a limit, or at a card
// type it does not know, passes over the rest of the deck so that deck 14
// finds its own header.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/gascom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/prtcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_flooding.h"
#include "decks/deck_kit.h"
#include "decks/launch_decks.h"
#include "decks/options.h"
#include "flooding/flooding.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/model_rules.h"
#include "numerics/node_transforms.h"
#include "numerics/vecmat.h"

namespace tw::deck {

FloodConstants flood_constants(int nunits, double grav) {
  // lb/ft2 to Pa and slug/ft3 to kg/m3 for a METRIC job.
  const bool metric = nunits != 1;
  const double p = metric ? double(47.88028f) : 1.0;
  const double r = metric ? double(515.7998f) : 1.0;
  return {double(2116.224f) * p, 1100.0 * grav / double(32.2f), double(0.00237f) * r, double(0.000329f) * r};
}

std::string default_member_name(std::string_view prefix, int count) {
  return tw::padded(std::string(prefix) + tw::fmt::line("(I3.3)", {count}), 5);
}

}  // namespace tw::deck

namespace {

using tw::deck::DeckCard;
using tw::deck::ValueSpec;

// ---- Card types and their layouts ----

const std::vector<std::string_view> kTypes = {"TUBE", "ETUB", "OPEN", "CLOS", "CTUB", "FINI", "OPND",
                                              "CLND", "VTUB", "SMEM", "VTOL", "FTOL", "OPVL", "CLVL"};
enum Slot { TUBE = 1, ETUB, OPEN, CLOS, CTUB, FINI, OPND, CLND, VTUB, SMEM, VTOL, FTOL, OPVL, CLVL };

/// A: members and FINI; B: VTUB; C: the free-flooding cards; D: the
/// tolerances; E: the valve operations; Old: every card of the old input layout.
enum class Layout { A, B, C, D, E, Old };

Layout layout_of(int slot) {
  switch (slot) {
    case VTUB: return Layout::B;
    case OPEN: case CLOS: case OPND: case CLND: return Layout::C;
    case VTOL: case FTOL: return Layout::D;
    case OPVL: case CLVL: return Layout::E;
    default: return Layout::A;
  }
}

/// The values of the cards.  A layout reads its own; the others keep what the
/// card that last read them gave (so a VTUB card, which has no final per cent,
/// finds the last one given).
struct Values {
  int structure = 0;
  int n1 = 0, n2 = 0, elem = 0, mat = 0, geo = 0;  ///< user numbers of the card
  double pfl1 = 0.0, pfl2 = 0.0;                   ///< initial and final per cent flooded
  double ppr = 0.0;                                ///< initial per cent of atmospheric pressure (VTUB)
  std::string indicator = "    ";                  ///< blank, "TIME" or "FLOW"
  double t1 = 0.0, t2 = 0.0;                       ///< start time; finish time or flow rate (columns 71-80)
  int k[6] = {};                                   ///< K1-K6 of the free-flooding cards
  int nv[4] = {};                                  ///< valve nodes: flood wall, flood pipe, vent wall, vent pipe
  std::string name = "     ";                      ///< valve name of a VTUB or SMEM card
  double value = 0.0;                              ///< VTOL, FTOL
  std::string valve_kind = "   ";                  ///< "FLD" or "VNT"
  std::string valve_name = "     ";                ///< valve of an OPVL or CLVL card
  double time = 0.0;                               ///< time of a valve operation
};

/// Where a value of a layout stands (fixed columns of the sorted line, comma field).
struct Place {
  int c1, c2, split;
};

/// A run of value places and the members of Values they fill, by layout.
struct Slots {
  std::vector<std::pair<Place, int*>> ints;
  std::vector<std::pair<Place, double*>> reals;
  std::vector<std::pair<Place, std::string*>> texts;
};

Slots slots_of(Layout l, Values& v) {
  Slots s;
  auto five_ints = [&](int split) {
    int* f[5] = {&v.n1, &v.n2, &v.elem, &v.mat, &v.geo};
    for (int j = 0; j < 5; ++j) s.ints.push_back({{21 + 5 * j, 25 + 5 * j, split + j}, f[j]});
  };
  switch (l) {
    case Layout::A:
      s.ints.push_back({{16, 20, 3}, &v.structure});
      five_ints(4);
      s.reals = {{{46, 50, 9}, &v.pfl1}, {{51, 55, 10}, &v.pfl2}, {{61, 70, 12}, &v.t1}, {{71, 80, 13}, &v.t2}};
      s.texts = {{{57, 60, 11}, &v.indicator}};
      break;
    case Layout::Old:
      s.ints.push_back({{11, 15, 2}, &v.structure});
      five_ints(4);
      s.reals = {{{46, 50, 9}, &v.pfl1}, {{51, 55, 10}, &v.pfl2}, {{61, 70, 12}, &v.t1}, {{71, 80, 13}, &v.t2}};
      s.texts = {{{57, 60, 11}, &v.indicator}};
      break;
    case Layout::B:
      s.ints.push_back({{16, 20, 3}, &v.structure});
      five_ints(4);
      s.reals = {{{46, 50, 9}, &v.pfl1}, {{51, 55, 10}, &v.ppr}};
      for (int j = 0; j < 4; ++j) s.ints.push_back({{56 + 5 * j, 60 + 5 * j, 11 + j}, &v.nv[j]});
      s.texts = {{{76, 80, 15}, &v.name}};
      break;
    case Layout::C:
      s.ints.push_back({{16, 20, 3}, &v.structure});
      for (int j = 0; j < 6; ++j) s.ints.push_back({{21 + 5 * j, 25 + 5 * j, 4 + j}, &v.k[j]});
      break;
    case Layout::D: s.reals = {{{16, 25, 3}, &v.value}}; break;
    case Layout::E:
      s.texts = {{{17, 19, 3}, &v.valve_kind}, {{21, 25, 4}, &v.valve_name}};
      s.reals = {{{31, 40, 5}, &v.time}};
      break;
  }
  return s;
}

/// A text of a card: its columns, or in comma form its field without leading
/// blanks, cut or blank-padded to the columns' width.
std::string card_text(std::string_view line, bool comma, const tw::Arr1<std::string>& split, const Place& p) {
  const std::size_t w = static_cast<std::size_t>(p.c2 - p.c1 + 1);
  if (!comma) return tw::padded(line.size() >= std::size_t(p.c1) ? line.substr(std::size_t(p.c1 - 1), w) : "", w);
  if (p.split < 1 || p.split > split.size()) return std::string(w, ' ');
  const std::string& f = split(p.split);
  const std::size_t first = f.find_first_not_of(' ');
  return tw::padded(first == std::string::npos ? std::string_view() : std::string_view(f).substr(first), w);
}

/// The comma fields of LINE (a card is read as 132 columns).
tw::Arr1<std::string> comma_fields(std::string_view line) {
  tw::Arr1<std::string> split;
  int ierr = 0;
  SPLCRD(line.substr(0, std::min<std::size_t>(line.size(), 132)), split, ierr);
  return split;
}

/// The card's type (the second word in the old layout): columns 12-15, or comma field 2.
std::string card_type(std::string_view line, bool comma, const tw::Arr1<std::string>& split) {
  const bool old = RUNCOM.NEWFRM < 2;
  return old ? card_text(line, comma, split, {17, 20, 3}) : card_text(line, comma, split, {12, 15, 2});
}

/// Reads the values of layout L from LINE into V; the number of the first
/// unreadable fixed-column value, or 0.
int read_values(std::string_view line, bool comma, const tw::Arr1<std::string>& split, Layout l, Values& v) {
  Slots s = slots_of(l, v);
  std::vector<ValueSpec> specs;
  for (const auto& [p, dst] : s.ints) specs.push_back({{p.c1, p.c2, p.split}, true});
  for (const auto& [p, dst] : s.reals) specs.push_back({{p.c1, p.c2, p.split}, false});
  const DeckCard d = tw::deck::decode_card(line, specs);
  if (d.bad != 0) return d.bad;
  std::size_t k = 0;
  for (const auto& [p, dst] : s.ints) *dst = d.whole[k++];
  for (const auto& [p, dst] : s.reals) *dst = d.real[k++];
  for (const auto& [p, dst] : s.texts) *dst = card_text(line, comma, split, p);
  return 0;
}

// ---- The reader's state ----

constexpr int kLaunchMembers = FloCom::MAXCLR;  ///< rows of TUBE, CTUB (LAUNCH), VTUB and SMEM members
constexpr int kFloatMembers = FloCom::MAXMEM;   ///< rows of ETUB members and FLOAT TUBE and CTUB members
constexpr int kMaxUserNumber = 99999;           ///< largest material number of the default flood material
const double kTimeSlack = double(0.01f);        ///< times within this of the simulation's ends are inside
const double kPercentSlack = double(100.001f);  ///< per cents up to this pass as 100
const double kMinVtol = double(0.01f);          ///< smallest valve-position tolerance taken
const double kInlineAngle = double(0.01745f);   ///< supermember elements more than a degree apart (rad)
const double kGapTol = double(0.0025895f);      ///< gap between supermember elements (length unit)
const double kDegPerRad = double(57.29578f);

struct Deck13 {
  bool launch = true;
  int nmem = 0;          ///< member counter (FINI skips one)
  int master = 0;        ///< member of the last TUBE, CTUB or VTUB card of the sequence; 0 after FINI
  int vtub_mat = 0;      ///< material (user number) of the last VTUB card
  int last_elem = 0;     ///< the last element created
  double t0 = 0.0;       ///< the present time
  double t_end = 0.0;    ///< the time after NSTEP steps
  int flood_mat = 0;     ///< the default flood material (user number)
  double air = 0.0, min_gas = 0.0;
  int valve_cards = 0;   ///< OPVL and CLVL cards read
  double last_time = 0.0;  ///< time of the last stored valve operation
  Values v;
};

// ---- Shared steps of the member cards ----

/// Room for the element E: the model's element rows end below the rocker's slots.
bool element_room(int e) {
  if (e <= tw::model::kElementRoom) return true;
  MSGIND(6, SizCom::MAXELE, 0);
  return false;
}

bool member_room(int nmem, int limit) {
  if (nmem < limit) return true;
  MSGC13(0, 7, limit);
  return false;
}

/// An element number that the element table already holds is a warning; the element is still made.
void check_element_number(int num) {
  if (num == 0) return;
  int pos = 0;
  FNDINT(ELMCOM.ELMNUM.view(), std::min<int>(SIZCOM.NELEM, SizCom::MAXELE), num, pos);
  if (pos != 0) MSGIND(39, num, pos);
}

/// The structure of a card (0 is the jacket), or 0 when the card creates nothing.
int card_structure(int s) {
  if (s == 0) return 1;
  if (s == 3) {
    MSGC13(0, 1);
    return 0;
  }
  if (s < 0 || s > 3) {
    MSGC13(0, 31, s);
    return 0;
  }
  return s;
}

int node_index(int user, int u1, int u2) {
  int32_t n = user;
  EXTIDX(1, n, u1, u2, 0);
  return n;
}

/// Element E of type TYPE for member M on structure S: the element row, the
/// member counter and the member's record.
void create_member(Deck13& d, int m, int e, int s, int type) {
  const Values& c = d.v;
  SIZCOM.NELEM = e;
  if (optflg(OPT_FLOD) == 1) ELMCOM.ELMNUM(e) = c.elem;
  d.nmem = m;
  d.last_elem = e;
  ++FSQCOM.NFSEQ(FSQCOM.NOFSEQ, s);
  D13COM.MEMSEQ(m) = FSQCOM.NOFSEQ;
  D13COM.MEMSTR(m) = s;
  D13COM.MEMELM(m) = e;
  int32_t mat = c.mat, geo = c.geo;
  EXTIDX(2, mat, c.n1, c.n2, 0);
  EXTIDX(3, geo, c.n1, c.n2, 0);
  const int row[6] = {node_index(c.n1, c.n1, c.n2), node_index(c.n2, c.n1, c.n2), m, mat, geo, type};
  for (int k = 1; k <= 6; ++k) ELMCOM.ELMTOP(k, e) = row[k - 1];
}

/// The geometry of element E must be of type TYPE (message 13 with its user number).
void check_geometry(int e, int type) {
  const int g = ELMCOM.ELMTOP(5, e);
  if (g < 1 || g > SIZCOM.NGEOM) return;  // not defined: reported when converted
  if (GEOCOM.GEOTYP(g) != type) MSGC13(0, 13, e, GEOCOM.GEONUM(g));
}

double geometry_extra(int e, int k) {
  const int g = ELMCOM.ELMTOP(5, e);
  return g >= 1 && g <= SIZCOM.NGEOM ? GEOCOM.GEOXTR(k, g) : 0.0;
}

// ---- The card types ----

/// TUBE and CTUB of a LAUNCH job: a member flooded to a constant, or changing
/// by time or by flow rate.  False when the deck must end here.
bool timed_tube(Deck13& d) {
  Values& c = d.v;
  const int m = d.nmem + 1, e = d.last_elem + 1;
  d.master = m;
  if (c.pfl1 < 0.0 || c.pfl2 < 0.0) {
    MSGC13(0, 22, e);
    c.pfl1 = std::max(c.pfl1, 0.0);
    c.pfl2 = std::max(c.pfl2, 0.0);
  }
  if (c.pfl1 > kPercentSlack || c.pfl2 > kPercentSlack) {
    MSGC13(0, 23, e);
    c.pfl1 = std::min(c.pfl1, 100.0);
    c.pfl2 = std::min(c.pfl2, 100.0);
  }
  if (c.mat < 1) c.mat = d.flood_mat;
  if (!element_room(e) || !member_room(d.nmem, kLaunchMembers)) return false;

  // Indicator: blank with nothing to change is a constant content.
  const double as_read = c.t2;
  double t1 = c.t1, t2 = c.t2, rate = as_read;
  int ind = 0;
  if (c.indicator == "    ") {
    if (c.pfl2 <= 0.0 && c.t1 <= 0.0 && c.t2 <= 0.0) {
      ind = 1;
      t1 = d.t0;
      t2 = d.t_end;
      c.pfl2 = c.pfl1;
      rate = 0.0;
    } else {
      MSGC13(0, 8, e);
    }
  } else if (c.indicator == "TIME") {
    ind = 1;
  } else if (c.indicator == "FLOW") {
    ind = 2;
  } else {
    MSGC13(0, 8, e);
  }
  if (t1 > d.t_end + kTimeSlack) MSGC13(0, 10, e);
  if (ind == 1) {
    if (t2 == 0.0) t2 = d.t_end;
    if (t2 <= t1) MSGC13(0, 21, e);
    if (t2 > d.t_end + kTimeSlack) MSGC13(0, 9, e);
  }
  check_element_number(c.elem);
  const int s = card_structure(c.structure);
  if (s == 0) return true;
  create_member(d, m, e, s, ELT_TUBE);
  const double r[6] = {c.pfl1, c.pfl2, 0.0, t1, t2, rate};
  for (int k = 1; k <= 6; ++k) FLOCOM.RCFPAR(k, m) = r[k - 1];
  FLOCOM.ICFPAR(6, m) = ind;
  FLOCOM.ICFPAR(7, m) = 1;
  FLOCOM.ICFPAR(8, m) = m;
  D13COM.VLVNAM(m) = "     ";
  check_geometry(e, ELT_TUBE);
  return true;
}

/// ETUB, and TUBE or CTUB of a FLOAT job: a member of constant content.
bool constant_tube(Deck13& d, int type) {
  Values& c = d.v;
  c.pfl1 = std::max(c.pfl1, 0.0);
  if (c.mat < 1) c.mat = d.flood_mat;
  const int e = d.last_elem + 1;
  if (!element_room(e) || !member_room(d.nmem, kFloatMembers)) return false;
  check_element_number(c.elem);
  const int s = card_structure(c.structure);
  if (s == 0) return true;
  const int m = d.nmem + 1;
  create_member(d, m, e, s, type);
  FLOCOM.FLDPCT(m) = c.pfl1;
  check_geometry(e, ELT_TUBE);
  return true;
}

/// VTUB: a member with a flood valve and a vent valve.
bool valved_tube(Deck13& d) {
  Values& c = d.v;
  const int m = d.nmem + 1, e = d.last_elem + 1;
  d.master = m;
  c.pfl1 = std::max(c.pfl1, 0.0);
  c.pfl2 = std::max(c.pfl2, 0.0);
  if (c.mat < 1) c.mat = d.flood_mat;
  d.vtub_mat = c.mat;
  if (!element_room(e) || !member_room(d.nmem, kLaunchMembers)) return false;
  // The wall and pipe node of a valve are given together or not at all.
  for (int j = 0; j < 4; j += 2)
    if (!((c.nv[j] > 0 && c.nv[j + 1] > 0) || (c.nv[j] == 0 && c.nv[j + 1] == 0)))
      MSGC13(0, j == 0 ? 14 : 15, e, c.nv[j], c.nv[j + 1]);
  if (c.name == "     ") c.name = tw::deck::default_member_name("VM", d.nmem);
  check_element_number(c.elem);
  const int s = card_structure(c.structure);
  if (s == 0) return true;
  create_member(d, m, e, s, ELT_VTUB);
  FLOCOM.RCFPAR(1, m) = c.pfl1;
  FLOCOM.RCFPAR(2, m) = c.pfl2;
  FLOCOM.RCFPAR(3, m) = c.ppr;
  FLOCOM.RCFPAR(7, m) = geometry_extra(e, 1);
  FLOCOM.RCFPAR(8, m) = geometry_extra(e, 2);
  FLOCOM.ICFPAR(1, m) = 2;
  for (int j = 0; j < 4; ++j) FLOCOM.ICFPAR(2 + j, m) = c.nv[j] > 0 ? node_index(c.nv[j], c.n1, c.n2) : 0;
  FLOCOM.ICFPAR(7, m) = 1;
  FLOCOM.ICFPAR(8, m) = m;
  D13COM.VLVNAM(m) = c.name;
  check_geometry(e, ELT_VTUB);
  return true;
}

/// SMEM: a further element of the supermember of the sequence's master member.
bool supermember_element(Deck13& d) {
  Values& c = d.v;
  if (d.master == 0) {
    MSGC13(0, 32);
    return true;
  }
  c.mat = d.vtub_mat;
  const int e = d.last_elem + 1;
  if (!element_room(e) || !member_room(d.nmem, kLaunchMembers)) return false;
  if (c.name == "     ") c.name = tw::deck::default_member_name("SM", d.nmem);
  check_element_number(c.elem);
  // A card that creates nothing adds no member and no element to the supermember.
  const int s = card_structure(c.structure);
  if (s == 0) return true;
  const int m = d.nmem + 1;
  ++FLOCOM.ICFPAR(7, d.master);
  create_member(d, m, e, s, ELT_TUBE);
  FLOCOM.ICFPAR(1, m) = 3;
  FLOCOM.ICFPAR(8, m) = d.master;
  FLOCOM.RCFPAR(7, m) = geometry_extra(e, 1);
  FLOCOM.RCFPAR(8, m) = geometry_extra(e, 2);
  D13COM.VLVNAM(m) = c.name;
  check_geometry(e, ELT_TUBE);
  return true;
}

/// The first model element whose nodes are the user nodes K (as many as its
/// type has, in any order); 0 when none.  A beam joins its two end nodes.
int element_of_nodes(const int* k) {
  const int last = std::min<int>(STSCOM.NELSTR(4), SizCom::MAXELE);
  for (int e = 1; e <= last; ++e) {
    const int t = ELMCOM.ELMTOP(6, e);
    if (t < 1 || t > 14) continue;
    const int n = t == ELT_BEAM ? 2 : TYPCOM.ELNEED(1, t);
    if (n == 0) continue;
    bool used[4] = {};
    bool all = true;
    for (int i = 0; i < n && all; ++i) {
      bool hit = false;
      for (int j = 0; j < n && !hit; ++j) {
        const int idx = ELMCOM.ELMTOP(j + 1, e);
        if (used[j] || idx < 1 || idx > SIZCOM.NNODE || NODCOM.NODNUM(idx) != k[i]) continue;
        used[j] = hit = true;
      }
      all = hit;
    }
    if (all) return e;
  }
  return 0;
}

/// OPEN, CLOS (element indices) and OPND, CLND (the nodes of an element): free-flooding entries.
void free_flooding(Deck13& d, int slot) {
  int k[6];
  std::copy(std::begin(d.v.k), std::end(d.v.k), k);
  if (slot == OPND || slot == CLND) {
    const int e = element_of_nodes(k);
    if (e == 0) {
      MSGC13(0, 6);
      return;
    }
    std::fill(k, k + 6, 0);
    k[0] = e;
  }
  const int state = slot == OPEN || slot == OPND ? 1 : 0;
  const int q = FSQCOM.NOFSEQ;
  for (int kk : k) {
    if (kk == 0) continue;
    if (FSQCOM.NFREFL(q) >= FsqCom::MAXFRE) {
      MSGC13(0, 2, FsqCom::MAXFRE);
    } else if (kk < 1 || kk > STSCOM.NELSTR(4) || ELMCOM.ELMTOP(6, kk) != ELT_TUBE) {
      MSGC13(0, 3, kk);
    } else {
      const int n = ++FSQCOM.NFREFL(q);
      FSQCOM.IFREFL(n, q) = kk;
      FSQCOM.IFRFLG(n, q) = state;
    }
  }
}

/// FINI: the sequence ends; unless it is the deck's last card the next begins.
bool next_sequence(Deck13& d, bool end_marked) {
  d.master = 0;
  if (end_marked) return true;
  if (FSQCOM.NOFSEQ >= FsqCom::MAXSEQ) {
    MSGC13(0, 4, FsqCom::MAXSEQ);
    return false;
  }
  ++FSQCOM.NOFSEQ;
  ++d.nmem;
  return true;
}

/// OPVL and CLVL: a valve opens or closes at a time, in time order.
void valve_operation(Deck13& d, int slot) {
  const Values& c = d.v;
  const int n = ++d.valve_cards;
  if (n > FloCom::MAXVLV) {
    MSGC13(0, 17, FloCom::MAXVLV);
    return;
  }
  int kind = 0;
  if (c.valve_kind == "FLD")
    kind = 0;
  else if (c.valve_kind == "VNT")
    kind = 1;
  else {
    MSGC13(0, 16, n);
    return;
  }
  int member = 0;
  for (int j = 1; j <= std::min(d.nmem, FloCom::MAXMEM) && member == 0; ++j)
    if (D13COM.VLVNAM(j) == c.valve_name) member = j;
  if (member == 0) MSGC13(0, 18, tw::word_of(c.valve_name.substr(0, 4)), tw::word_of(c.valve_name.substr(4, 1)), n);
  const double t = c.time;
  if (t < d.t0 - kTimeSlack) MSGC13(0, 19, n, kind);
  if (t > d.t_end + kTimeSlack) {
    MSGC13(0, 20, n);
    return;
  }
  if (t < d.last_time) {
    MSGC13(0, 30, n);
    return;
  }
  const int k = ++D13COM.NVLVOP;
  GASCOM.ICFTIM(1, k) = member;
  GASCOM.ICFTIM(2, k) = kind;
  GASCOM.ICFTIM(3, k) = slot == OPVL ? 1 : 0;
  FLOCOM.VLVTIM(k) = t;
  d.last_time = t;
}

/// One card: false when the deck ends here.
bool card(Deck13& d, int slot, bool end_marked) {
  switch (slot) {
    case TUBE: case CTUB:
      return d.launch ? timed_tube(d) : constant_tube(d, ELT_TUBE);
    case ETUB: return constant_tube(d, ELT_ETUB);
    case VTUB: return valved_tube(d);
    case SMEM: return supermember_element(d);
    case OPEN: case CLOS: case OPND: case CLND: free_flooding(d, slot); return true;
    case FINI: return next_sequence(d, end_marked);
    case VTOL:
      if (d.v.value >= kMinVtol) FLOCOM.VTOL = d.v.value;
      return true;
    case FTOL: return true;  // read; the density tolerance stays
    case OPVL: case CLVL: valve_operation(d, slot); return true;
    default: return true;
  }
}

// ---- Before and after the cards ----

/// The smallest material number 1..99999 that no material has.
int free_material_number() {
  std::vector<bool> used(kMaxUserNumber + 1, false);
  for (int k = 1; k <= std::min<int>(SIZCOM.NMATE, SizCom::MAXMAT); ++k) {
    const int u = MATCOM.MATNUM(k);
    if (u >= 1 && u <= kMaxUserNumber) used[static_cast<std::size_t>(u)] = true;
  }
  for (int u = 1; u <= kMaxUserNumber; ++u)
    if (!used[static_cast<std::size_t>(u)]) return u;
  return kMaxUserNumber + 1;
}

/// Step 3: the tables as a deck without cards leaves them.
void clear_tables(Deck13& d) {
  d.last_elem = STSCOM.NELSTR(4);
  // The elements of an earlier launch pass are replaced, not added to.
  SIZCOM.NELEM = STSCOM.NELSTR(4);
  D13COM.NFLEL1 = STSCOM.NELSTR(4) + 1;
  D13COM.NVLVOP = 0;
  D13COM.MEMSEQ.fill(0);
  D13COM.MEMSTR.fill(0);
  D13COM.MEMELM.fill(0);
  FSQCOM.NOFSEQ = 1;
  for (int q = 1; q <= FsqCom::MAXSEQ; ++q) {
    FSQCOM.NFSEQ(q, 1) = FSQCOM.NFSEQ(q, 2) = 0;
    FSQCOM.NFREFL(q) = 0;
  }
  for (int m = 1; m <= FloCom::MAXCLR; ++m) {
    for (int k = 1; k <= 10; ++k) {
      FLOCOM.RCFPAR(k, m) = 0.0;
      FLOCOM.ICFPAR(k, m) = 0;
    }
    for (int j = 1; j <= 6; ++j)
      for (int c = 1; c <= 3; ++c) FLOCOM.CFCOOR(c, j, m) = 0.0;
    for (int k = 1; k <= 15; ++k) FLOCOM.CFPROP(k, m) = 0.0;
  }
  d.t0 = LSTCOM.TIMNOW;
  int idummy = 0;
  CALTTM(idummy, d.t_end);
  const tw::deck::FloodConstants fc = tw::deck::flood_constants(RUNCOM.NUNITS, PHYCOM.GRAV);
  FLOCOM.CSOUND = fc.csound;
  FLOCOM.PATM = fc.patm;
  d.air = fc.air;
  d.min_gas = fc.min_gas;
  FLOCOM.VTOL = 0.0;
  FLOCOM.FTOL = double(0.1f);
  d.launch = RUNCOM.IPROG != 2;
}

/// Step 5: the material of the cards that name none, appended when there is room.
void default_flood_material(Deck13& d) {
  d.flood_mat = free_material_number();
  if (SIZCOM.NMATE < SizCom::MAXMAT) {
    const int k = ++SIZCOM.NMATE;
    MATCOM.MATNUM(k) = d.flood_mat;
    MATCOM.MATVAL(k) = PHYCOM.RHOW;
    MATCOM.MATVL2(k) = 0.0;
  } else {
    MSGC13(0, 11, SizCom::MAXMAT);
  }
  d.vtub_mat = d.flood_mat;
}

tw::flood::Vec3 node_point(int n) {
  tw::flood::Vec3 p{};
  if (n >= 1 && n <= SIZCOM.NNODE) NODEPN(n, 0, p[0], p[1], p[2]);
  return p;
}

/// The unit direction of element E (node 1 to node 2, model coordinates).
tw::flood::Vec3 element_direction(int e) {
  const tw::flood::Vec3 a = node_point(ELMCOM.ELMTOP(1, e)), b = node_point(ELMCOM.ELMTOP(2, e));
  tw::flood::Vec3 u = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  VECUNI(u.data());
  return u;
}

int member_of(int e) { return ELMCOM.ELMTOP(3, e); }
int member_kind(int e) {
  const int m = member_of(e);
  return m >= 1 && m <= FloCom::MAXMEM ? FLOCOM.ICFPAR(1, m) : 0;
}

/// Step 7.1: a flood fluid denser than water by more than the tolerance.
void check_flood_density() {
  for (int e = D13COM.NFLEL1; e <= SIZCOM.NELEM; ++e) {
    const int k = ELMCOM.ELMTOP(4, e);
    if (k < 1 || k > SIZCOM.NMATE) continue;
    if ((MATCOM.MATVAL(k) - PHYCOM.RHOW) / PHYCOM.RHOW > FLOCOM.FTOL) MSGC13(0, 12, e, 0, 0, 100.0 * FLOCOM.FTOL);
  }
}

/// Step 7.2: the elements of a supermember in line with its first and end to end.
void check_supermembers() {
  tw::flood::Vec3 ref{}, prev_end{};
  int master = 0;
  for (int e = D13COM.NFLEL1; e <= SIZCOM.NELEM; ++e) {
    const tw::flood::Vec3 u = element_direction(e);
    if (member_kind(e) != 3) {
      ref = u;
      prev_end = node_point(ELMCOM.ELMTOP(2, e));
      master = e;
      continue;
    }
    const tw::flood::Vec3 start = node_point(ELMCOM.ELMTOP(1, e));
    const double d[3] = {start[0] - prev_end[0], start[1] - prev_end[1], start[2] - prev_end[2]};
    double gap = 0.0, cross = 0.0;
    VECLEN(d, gap, 3);
    double w[3];
    VECCRS(u.data(), ref.data(), w);
    VECLEN(w, cross, 3);
    // Opposite directions are in line: the sine of the angle, not its cosine.
    const double angle = std::asin(std::min(1.0, cross));
    if (angle > kInlineAngle) MSGC13(0, 24, e, master, 0, angle * kDegPerRad);
    if (gap > kGapTol) MSGC13(0, 25, e, master, 0, gap);
    prev_end = node_point(ELMCOM.ELMTOP(2, e));
  }
}

/// Step 7.3: the gas of a valved member is at least the minimum density.
void check_gas_density(const Deck13& d) {
  for (int e = D13COM.NFLEL1; e <= SIZCOM.NELEM; ++e) {
    if (member_kind(e) != 2) continue;
    const int k = ELMCOM.ELMTOP(4, e);
    if (k < 1 || k > SIZCOM.NMATE) continue;
    double g = MATCOM.MATVL2(k);
    if (g == 0.0) g = d.air;
    if (g < d.min_gas) MSGC13(0, 26, MATCOM.MATNUM(k), 0, 0, d.min_gas);
    MATCOM.MATVL2(k) = std::max(g, d.min_gas);
  }
}

/// Step 7.5: gas pumped through the vent valve faster than it can flow.
void check_vent_velocity() {
  for (int e = D13COM.NFLEL1; e <= SIZCOM.NELEM; ++e) {
    const int m = member_of(e);
    if (member_kind(e) != 2 || FLOCOM.RCFPAR(8, m) == 0.0) continue;
    const double dv = FLOCOM.CFPROP(12, m);
    const double area = PHYCOM.PI / 4.0 * dv * dv;
    const double v = area != 0.0 ? FLOCOM.RCFPAR(8, m) / area : 0.0;
    const double vlim = std::sqrt(2.0 * FLOCOM.PATM / FLOCOM.CFPROP(9, m) / FLOCOM.CFPROP(13, m));
    if (v > vlim || v >= 0.5 * FLOCOM.CSOUND) {
      MSGC13(0, 27);
      return;
    }
  }
}

/// Step 7.6: a given pumping flow rate overrides the pumping pressure.
void pumping_rate_over_pressure() {
  bool any = false;
  for (int e = D13COM.NFLEL1; e <= SIZCOM.NELEM; ++e) {
    const int m = member_of(e);
    if (member_kind(e) != 2 || FLOCOM.RCFPAR(7, m) == 0.0 || FLOCOM.RCFPAR(8, m) == 0.0) continue;
    FLOCOM.RCFPAR(7, m) = 0.0;
    FLOCOM.RCFPAR(8, m) = std::fabs(FLOCOM.RCFPAR(8, m));
    any = true;
  }
  if (any) MSGC13(0, 29);
}

/// Step 12: the sequences the FLOAT analyses ask for, and the print items of a job without flooded members.
void final_checks(int members) {
  for (int a = 1; a <= std::min(ANLCOM.NANAL, AnlCom::MAXANL); ++a)
    for (int s = ANLCOM.NADEFS(5, a); s <= ANLCOM.NADEFS(6, a); ++s)
      if (s > FSQCOM.NOFSEQ) MSGC13(0, 5, s, a);
  if (members >= 1) return;
  if (optflg(OPT_FLTE) == 1) {
    for (int i : {4, 11}) PRTCOM.PRTITM(i, 1) = 0;
    return;
  }
  for (int is = 1; is <= 3; ++is)
    for (int i : {21, 45, 46}) PRTCOM.PRTITM(i, is) = 0;
}

/// The card loop (step 6); false after an early end.
bool read_cards(Deck13& d) {
  const bool comma = tw::card::Card::run_is_comma_form();
  const bool old = RUNCOM.NEWFRM < 2;
  bool go_on = true, at_end = false;
  tw::deck::read_marked_cards([&](const std::string& line) {
    at_end = tw::deck::card_words(line).is_end();
    const tw::Arr1<std::string> split = comma ? comma_fields(line) : tw::Arr1<std::string>();
    const std::string type = card_type(line, comma, split);
    const int slot = tw::deck::lookup_keyword(type, kTypes);
    if (slot != 0) {
      const int bad = read_values(line, comma, split, old ? Layout::Old : layout_of(slot), d.v);
      if (bad != 0) {
        tw::deck::report_bad_card(line, bad);
        return true;
      }
    }
    tw::deck::echo_card(line, 80);
    if (slot == 0) {
      // The rest of the deck is not read; what the cards before it made stands.
      tw::deck::report_unknown_keyword(type);
      return false;
    }
    go_on = card(d, slot, at_end);
    return go_on;
  });
  if (!at_end) tw::deck::pass_over_cards();
  return go_on;
}

}  // namespace

void RC13() {
  std::string header;
  tw::deck::read_card(header);
  tw::deck::print_title("DECK 13", 7);
  const std::string key = tw::deck::header_keyword(header);

  // A continued flooding run keeps the tables of the run it continues.
  if (optflg(OPT_CONF) == 1) {
    if (key == "CTRL") tw::deck::pass_over_cards();
    final_checks(FSQCOM.NFSEQ(1, 1) + FSQCOM.NFSEQ(1, 2));
    return;
  }
  Deck13 d;
  clear_tables(d);
  const tw::deck::Header h = tw::deck::check_header(key, "CTRL");
  if (h == tw::deck::Header::Wrong) return;
  if (h == tw::deck::Header::None) {
    final_checks(0);
    return;
  }
  default_flood_material(d);
  if (!read_cards(d)) return;
  check_flood_density();
  if (d.launch) {
    check_supermembers();
    check_gas_density(d);
  }
  CALCFB();
  check_vent_velocity();
  pumping_rate_over_pressure();
  final_checks(d.nmem);
}
