// Deck 5: the elements of every structure, the barge data, the symmetry keys
// and the projection of member loads onto the structural members.
#include <algorithm>
#include <cmath>

#include "common/elmcom.h"
#include "common/rc5com.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/deck_kit.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/headers.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/card_fields.h"
#include "model/model_decks.h"
#include "model/model_rules.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"

namespace {

using tw::card::Field;

// Element card.
constexpr Field kType{12, 15, 2}, kNumber{16, 20, 3};
constexpr Field kSlot[5] = {{21, 25, 4}, {26, 30, 5}, {31, 35, 6}, {36, 40, 7}, {41, 45, 8}};
constexpr Field kLoadKey{47, 50, 9}, kProjKey{52, 55, 10}, kTarget1{56, 60, 11}, kTarget2{61, 65, 12},
    kSupportKey{77, 80, 13};
// Barge width card and barge nodes card.
constexpr Field kWidth{11, 20, 2};
constexpr int kMaxBargeNodes = 12;

const double kMinWidth = double(1.0e-5f);  ///< a barge width up to this is no width
const double kEndTolerance = double(1.0e-5f);

/// Card kinds of the deck-5 keyword table.
enum class Kind { None, Element, Width, Nodes };

Kind card_kind(const std::string& keyword) {
  static const std::vector<std::string_view> table = {"ELM1", "ELM2", "ELM3", "NSE1", "NSE2", "NSE3",
                                                      "HBW1", "HBW2", "HBW3", "HBN1", "HBN2", "HBN3"};
  const int k = tw::deck::lookup_keyword(keyword, table);
  if (k == 0) return Kind::None;
  if (k <= 6) return Kind::Element;
  return k <= 9 ? Kind::Width : Kind::Nodes;
}

void trace_line(const std::string& text) { tw::units::write_line(UNITCOM.NTRC, text); }

/// Barge data of one barge sub-deck.
struct BargeState {
  bool width_seen = false, width_good = false;
  bool nodes_seen = false, nodes_good = false;
};

/// The deck-5 plate node list: adds the user node numbers of a barge plate.
/// The list stays ascending and free of repeats: a number is inserted at its
/// place (found by bisection), which keeps reading linear in its length.
struct PlateNodes {
  bool overflow_reported = false;
  void add(int user) {
    int32_t* first = RC5COM.IRC5.data();
    int32_t* last = first + RC5COM.NRC5;
    int32_t* at = std::lower_bound(first, last, user);
    if (at != last && *at == user) return;
    if (RC5COM.NRC5 >= Rc5Com::MAXRC5) {
      // The list is full: the number is reported once per deck and not stored.
      if (!overflow_reported) MSGIND(27, Rc5Com::MAXRC5, 0);
      overflow_reported = true;
      return;
    }
    std::copy_backward(at, last, last + 1);
    *at = user;
    ++RC5COM.NRC5;
  }
};

void element_card(tw::card::Card& card, const std::string& line, int s, int level, PlateNodes& plates) {
  const std::string key = card.key(kType);
  const int t = tw::model::element_type_of(key, TypCom::NKEY);
  if (t == 0) {
    if (!tw::deck::card_echo_on()) tw::deck::echo_card(line, 80);
    MSGEL5(s, 1, tw::word_of(key), 0, 0, 0.0);
    return;
  }
  if (t == ELT_SYMX) {
    STSCOM.ISYMX(s) = 2;
    return;
  }
  if (t == ELT_SYMY) {
    STSCOM.ISYMY(s) = 2;
    return;
  }
  if (SIZCOM.NELEM >= tw::model::kElementRoom) {
    MSGEL5(s, 3, SizCom::MAXELE, 0, 0, 0.0);
    return;
  }
  const int num = card.integer(kNumber);
  int f[5];
  for (int k = 0; k < 5; ++k) f[k] = card.integer(kSlot[k]);
  int nu1 = card.integer(kTarget1);
  int nu2 = card.integer(kTarget2);
  if (card.bad_field() != 0) {
    tw::deck::report_bad_card(line, card.bad_field());
    return;
  }
  const bool active = tw::model::member_loads_active();
  const std::string load = card.key(kLoadKey);
  const std::string proj_key = card.key(kProjKey);
  const std::string support_key = card.key(kSupportKey);
  const int future = SIZCOM.NELEM + 1;

  int flag = 0;
  if (active && load != "    ") {
    if (load == "LOAD") {
      flag = 1;
      ELMCOM.LDANY = 1;
    } else {
      MSGEL5(s, 10, 0, 0, 0, 0.0);
    }
  }
  nu1 = std::abs(nu1);
  nu2 = std::abs(nu2);
  int proj = 0;
  if (active) {
    if (proj_key == "    ") {
      proj = nu1 + nu2 != 0 ? 1 : 0;
    } else if (proj_key == "PPLD" || proj_key == "OPLD") {
      proj = proj_key == "PPLD" ? 2 : 3;
      if (nu1 < 1 || nu2 < 1) {
        MSGEL5(s, 17, future, 0, 0, 0.0);
        proj = 0;
      }
    } else {
      MSGEL5(s, 12, 0, 0, 0, 0.0);
    }
  }
  int support = 0;
  if (active && proj == 1) {
    if (support_key == "    " || support_key == "SIMP") {
      support = 1;
    } else if (support_key == "FIXD") {
      support = 2;
    } else {
      MSGEL5(s, 16, future, 0, 0, 0.0);
    }
    // A single target node must take the moments too.
    if (nu1 < 1 || nu2 < 1) {
      support = 2;
      if (support_key == "SIMP") MSGEL5(s, 11, future, 0, 0, 0.0);
    }
  }
  int jt1 = 0, jt2 = 0;
  PRJLOD(s, proj, t, nu1, nu2, f[0], f[1], jt1, jt2);

  ELMCOM.NETYP(t, s) += 1;
  const int e = ++SIZCOM.NELEM;
  ELMCOM.ELMNUM(e) = num;
  const int nnode = TYPCOM.ELNEED(1, t);
  if ((s == 2 || s == 3) && (t == ELT_TPPL || t == ELT_QPPL))
    for (int k = 0; k < nnode; ++k) plates.add(f[k]);
  const int u1 = f[0], u2 = f[1], u3 = f[2];
  for (int k = 1; k <= nnode; ++k) {
    int32_t n = f[k - 1];
    EXTIDX(1, n, u1, u2, u3);
    ELMCOM.ELMTOP(k, e) = n;
  }
  if (TYPCOM.ELNEED(2, t) == 1) {
    int32_t m = f[3];
    EXTIDX(2, m, u1, u2, u3);
    ELMCOM.ELMTOP(4, e) = m;
  }
  if (TYPCOM.ELNEED(3, t) == 1) {
    int32_t g = f[4];
    EXTIDX(3, g, u1, u2, u3);
    ELMCOM.ELMTOP(5, e) = g;
  }
  ELMCOM.ELMTOP(6, e) = t;
  ELMCOM.ELMREF(e) = num;
  const int aux[5] = {flag, proj, support, jt1, jt2};
  for (int k = 1; k <= 5; ++k) ELMCOM.ELMAUX(k, e) = aux[k - 1];
  if (level > 1)
    trace_line(tw::fmt::line("(1X,I6,1X,A4,1X,A4,2I8,1X,A4,5I8)",
                             {e, load, proj_key, nu1, nu2, support_key, aux[0], aux[1], aux[2], aux[3], aux[4]}));
}

void width_card(tw::card::Card& card, const std::string& line, int s, BargeState& b) {
  if (b.width_seen) {
    MSGEL5(s, 7, 0, 0, 0, 0.0);
    return;
  }
  const double w = card.real(kWidth);
  if (card.bad_field() != 0) {
    tw::deck::report_bad_card(line, card.bad_field());
    return;
  }
  b.width_seen = true;
  STSCOM.BRGWID(s) = w;
  b.width_good = w > kMinWidth;
  if (!b.width_good) MSGIND(24, 0, 0);
}

void nodes_card(const std::string& line, bool comma, int s, BargeState& b) {
  if (b.nodes_seen) {
    MSGEL5(s, 8, 0, 0, 0, 0.0);
    return;
  }
  tw::card::Card card(line, comma, tw::card::Split::Card2);
  // The list ends at the first 0; numbers after it are not read.
  int users[kMaxBargeNodes] = {};
  int n = 0;
  for (int k = 1; k <= kMaxBargeNodes; ++k) {
    const int v = card.truncated({11 + 5 * (k - 1), 15 + 5 * (k - 1), 1 + k});
    if (v == 0) break;
    users[n++] = v;
  }
  if (card.bad_field() != 0) {
    tw::deck::report_bad_card(line, card.bad_field());
    return;
  }
  b.nodes_seen = true;
  STSCOM.NHBN(s) = n;
  // A node number that is not in the table keeps the generator from running:
  // it would otherwise be used as a row of the node table.
  bool resolved = true;
  for (int k = 1; k <= n; ++k) {
    int32_t idx = users[k - 1];
    const int before = UNITCOM.NERR;
    EXTIDX(1, idx, 0, 0, 0);
    if (UNITCOM.NERR != before) resolved = false;
    STSCOM.HBNNOD(k, s) = idx;
  }
  b.nodes_good = n >= 4 && resolved;
  if (n < 4) MSGEL5(s, 4, 0, 0, 0, 0.0);
}

}  // namespace

void RC5() {
  const int level = tw::trace_level("RC5     ");
  if (level > 0) {
    trace_line("");
    trace_line(" *RC5     *");
  }
  for (int k = 1; k <= 10; ++k) {
    STSCOM.ISYMX(k) = 1;
    STSCOM.ISYMY(k) = 1;
  }
  for (int s = 1; s <= 3; ++s) {
    STSCOM.NHBN(s) = 0;
    STSCOM.BRGWID(s) = 0.0;
  }
  STSCOM.NSTRUC = 1;
  // Node, material and geometry numbers by table; the barge generator only
  // appends nodes, geometries and elements, which the tables take in.
  const tw::ModelLookups lookups;
  const bool comma = tw::card::Card::run_is_comma_form();
  const bool echo = tw::deck::card_echo_on();
  PlateNodes plates;
  std::string line;
  for (int k = 1; k <= 6; ++k) {
    const int s = (k + 1) / 2;
    const bool element_subdeck = k % 2 == 1;
    BargeState barge;
    if (echo && element_subdeck) NEWPAG();
    const int deck = tw::deck::DECK_ADEL + k - 1;
    tw::deck::read_card(line);  // the sub-deck header
    if (echo && element_subdeck) tw::deck::print_title(tw::fmt::line("('DECK 5.',I1)", {s}), 8);
    const int count = tw::deck::deck_card_count(deck);
    if (count != 0) STSCOM.NSTRUC = std::max(STSCOM.NSTRUC, s);
    for (int i = 1; i <= count; ++i) {
      if (!tw::deck::read_deck_card(line, 132)) break;
      const std::string keyword = tw::deck::card_words(line).keyword;
      tw::card::Card card(line, comma);
      switch (card_kind(keyword)) {
        case Kind::None:
          MSGSYA(10, tw::word_of(keyword), 0, 0, 0.0);
          break;
        case Kind::Element:
          element_card(card, line, s, level, plates);
          break;
        case Kind::Width:
          width_card(card, line, s, barge);
          break;
        case Kind::Nodes:
          nodes_card(line, comma, s, barge);
          break;
      }
    }
    if (element_subdeck) continue;
    if (count != 0) {
      if (!barge.width_seen) MSGEL5(s, 5, 0, 0, 0, 0.0);
      if (!barge.nodes_seen) MSGEL5(s, 6, 0, 0, 0, 0.0);
      if (barge.width_good && barge.nodes_good) BETRAP();
    }
    int32_t sum = 0;
    for (int t = 1; t <= 14; ++t) sum += ELMCOM.NETYP(t, s);
    STSCOM.NELSTR(s) = sum;
  }
}

void PRJLOD(int is, int& iproj, int itype, int nu1, int nu2, int n1, int n2, int& jt1, int& jt2) {
  jt1 = jt2 = 0;
  if (iproj == 0) return;
  if (itype != ELT_TUBE || !tw::model::member_loads_active()) {
    iproj = 0;
    return;
  }
  // Local copies: the caller converts the element's own nodes itself.
  const int before = UNITCOM.NERR;
  int32_t c = nu1, d = nu2, a = n1, b = n2;
  if (c > 0) EXTIDX(1, c, n1, n2, 0);
  if (d > 0) EXTIDX(1, d, n1, n2, 0);
  EXTIDX(1, a, n1, n2, 0);
  EXTIDX(1, b, n1, n2, 0);
  if (UNITCOM.NERR != before) return;
  if (iproj == 1) {
    jt1 = nu1 > 0 ? c : 0;
    jt2 = nu2 > 0 ? d : 0;
    return;
  }
  // Proportional and orthogonal projection: the structural member joining the targets.
  bool found = false;
  for (int m = 1; m <= STSCOM.NSTREL && m <= SIZCOM.NELEM; ++m) {
    int e1 = ELMCOM.ELMTOP(1, m), e2 = ELMCOM.ELMTOP(2, m);
    int first = 0, last = 0;
    if (tw::model::packed_run(ELMCOM.ELMREF(m), first, last)) {
      e1 = ELMCOM.ELMTOP(1, first);
      e2 = ELMCOM.ELMTOP(2, last);
    }
    if ((e1 == c && e2 == d) || (e1 == d && e2 == c)) {
      found = true;
      break;
    }
  }
  if (!found) {
    iproj = 0;
    MSGEL5(is, 9, nu1, nu2, n1, static_cast<double>(n2));
    return;
  }
  jt1 = c;
  jt2 = d;
  if (iproj == 2) return;

  // Orthogonal projection: the element's ends measured along the member axis
  // from its first target node C towards its second D.
  double pa[3], pb[3], pc[3], pd[3];
  NODEPN(a, 0, pa[0], pa[1], pa[2]);
  NODEPN(b, 0, pb[0], pb[1], pb[2]);
  NODEPN(c, 0, pc[0], pc[1], pc[2]);
  NODEPN(d, 0, pd[0], pd[1], pd[2]);
  double axis[3] = {pd[0] - pc[0], pd[1] - pc[1], pd[2] - pc[2]};
  const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  if (length <= 0.0) {
    MSGEL5(is, 14, n1, n2, nu1, static_cast<double>(nu2));
    iproj = 1;
    return;
  }
  double t[9] = {};
  DIRCOS(axis, t);
  const double dir[3] = {t[0], t[3], t[6]};
  auto along = [&](const double* p) {
    return (p[0] - pc[0]) * dir[0] + (p[1] - pc[1]) * dir[1] + (p[2] - pc[2]) * dir[2];
  };
  const double sa = along(pa), sb = along(pb);
  const double tol = kEndTolerance * length;
  const double r_nu2 = static_cast<double>(nu2);
  if (sa < -tol || sa > length + tol) {
    MSGEL5(is, 13, n1, n2, nu1, r_nu2);
    iproj = 1;
  }
  if (sb < -tol || sb > length + tol) {
    MSGEL5(is, 13, n1, n2, nu1, r_nu2);
    iproj = 1;
  }
  const double projected = sb - sa;
  if (std::fabs(projected) < length / 20.0) {
    MSGEL5(is, 14, n1, n2, nu1, r_nu2);
    iproj = 1;
  }
  if (projected < 0.0) {
    MSGEL5(is, 15, n1, n2, nu1, r_nu2);
    iproj = 1;
  }
}
