// Deck 7 of a launch: the barge and jacket launch tracks (7.1), the rocker
// pins, winch, friction, restraint and rocker-arm data (7.2) and the hinge
// between two barges (7.3); the track checks and axes, CALEXT and the track
// geometry of the animation file.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/prtcom.h"
#include "common/rokcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "common/unitcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_kit.h"
#include "decks/launch_decks.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"
#include "output/vtf_ascii.h"
#include "output/vtf_writer.h"

namespace {

using tw::deck::DeckCard;
using tw::deck::ValueSpec;
using Vec3 = std::array<double, 3>;

const double kDegPerRad = double(57.29578f);

/// The keyword table of deck 7: the slot selects the action in every sub-deck.
const std::vector<std::string_view> kKeys = {
    "BLT1", "BLT2", "JLT1", "JLT2", "RPN1", "WNCH", "FRIC", "RELF", "RPN2", "RPN3", "RP01", "RP02",
    "RP03", "RP04", "RP05", "RP06", "RP07", "RP08", "RP09", "RP10", "RD01", "RD02", "AXIS", "LOCK",
    "FREE", "BLTA", "BLTB", "JLTA", "JLTB", "RPNA", "RPNB", "RPNC", "MRPA", "MRPB", "MRPC", "MRPD",
    "MRPE", "MRPF", "MRPG", "MRPH", "MRPI", "MRPJ", "RDAE", "RDFJ", "XXXX", "XXXX", "XXXX", "XXXX"};
constexpr int kSlots = 48;

/// What a slot does.
enum class Act { Track, Pin, Winch, Friction, Restraint, Section, RockerData, Axis, Lock, Free, None };
struct SlotAction {
  Act act;
  int index;  ///< track 1-4 or pin 1-3
};
SlotAction slot_action(int slot) {
  if (slot >= 1 && slot <= 4) return {Act::Track, slot};
  if (slot >= 26 && slot <= 29) return {Act::Track, slot - 25};
  if (slot >= 11 && slot <= 20) return {Act::Section, 0};
  if (slot >= 33 && slot <= 42) return {Act::Section, 0};
  switch (slot) {
    case 5: case 30: return {Act::Pin, 1};
    case 9: case 31: return {Act::Pin, 2};
    case 10: case 32: return {Act::Pin, 3};
    case 6: return {Act::Winch, 0};
    case 7: return {Act::Friction, 0};
    case 8: return {Act::Restraint, 0};
    case 21: case 22: case 43: case 44: return {Act::RockerData, 0};
    case 23: return {Act::Axis, 0};
    case 24: return {Act::Lock, 0};
    case 25: return {Act::Free, 0};
    default: return {Act::None, 0};
  }
}

/// The cards without which a launch from the barge cannot be set up, by slot.
constexpr int kRequired[] = {1, 2, 3, 4, 5, 6, 7};

/// Card layouts of the three sub-decks.
const std::vector<ValueSpec> kLayout1 = {{{11, 15, 2}, true}, {{16, 20, 3}, true}};
const std::vector<ValueSpec> kLayout2 = tw::deck::real_fields(6);  // the sixth value is read, not used
const std::vector<ValueSpec> kLayout3 = {
    {{11, 20, 2}, false}, {{21, 25, 3}, true}, {{26, 30, 4}, true}, {{31, 35, 5}, true}, {{36, 40, 6}, true}};
const std::vector<ValueSpec>& layout(int sub) { return sub == 1 ? kLayout1 : sub == 2 ? kLayout2 : kLayout3; }

/// The card in the echo layout of its sub-deck, after LEAD (five blanks, or " ****").
void echo(std::string_view lead, int sub, const DeckCard& c) {
  std::vector<tw::fmt::Arg> args{c.words.end, c.words.spare, c.words.keyword};
  std::string format = "('" + std::string(lead) + "',A4,A2,A4,";
  if (sub == 1) {
    format += "2I5)";
    args.insert(args.end(), {c.whole[0], c.whole[1]});
  } else if (sub == 2) {
    format += "5E15.3)";
    for (int k = 0; k < 5; ++k) args.emplace_back(c.real[static_cast<std::size_t>(k)]);
  } else {
    format += "F10.3,4I5)";
    args.insert(args.end(), {c.real[0], c.whole[1], c.whole[2], c.whole[3], c.whole[4]});
  }
  tw::fmt::print(UNITCOM.NPRT, format, args);
}

/// Internal index of user node NUM; 0 (reported by EXTIDX) when the model has none.
int node_index(int num) {
  int32_t idx = num;
  EXTIDX(1, idx, 0, 0, 0);
  if (idx >= 1 && idx <= SIZCOM.NNODE && idx <= NODCOM.NODNUM.size() && NODCOM.NODNUM(idx) == num) return idx;
  return 0;
}

Vec3 node_point(int idx) {
  if (idx < 1 || idx > NODCOM.NODX.size()) return {0.0, 0.0, 0.0};
  return {NODCOM.NODX(idx), NODCOM.NODY(idx), NODCOM.NODZ(idx)};
}

Vec3 minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double length(const Vec3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
Vec3 scaled(const Vec3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }

/// What the reader keeps of one read of deck 7.
struct Deck7 {
  std::array<int, kSlots + 1> given{};  ///< card given, by slot (aliases at their own slot)
  std::array<Vec3, 5> first{}, second{};  ///< coordinates of N-first and N-second of track k
  int rd_cards = 0;
};

/// The pin numbers in the order of the last width sort; kept over the launch stages.
std::array<int, 3> pin_order = {1, 2, 3};

/// Pin check after sub-deck 7.2: a pin is wrong when its height or width is
/// not positive or its limit angle negative, or when it is out of the order
/// of decreasing width.  MSGIDF 24 lists the wrong ones among pins 1..NRKPIN.
void check_pins() {
  std::array<bool, 3> flag{};
  std::array<double, 3> width{};
  for (int i = 1; i <= 3; ++i) {
    flag[i - 1] = LGECOM.RPNPOS(1, i) <= 0.0 || LGECOM.RPNPOS(2, i) <= 0.0 || LGECOM.RPNPOS(3, i) < 0.0;
    width[i - 1] = LGECOM.RPNPOS(2, i);
  }
  // Selection of the widest remaining pin; on ties the earlier one stays.
  for (int i = 0; i < 3; ++i) {
    int best = i;
    for (int j = i + 1; j < 3; ++j)
      if (width[j] > width[best]) best = j;
    std::swap(width[i], width[best]);
    std::swap(pin_order[i], pin_order[best]);
  }
  for (int i = 0; i < 3; ++i)
    if (pin_order[i] != i + 1 && pin_order[i] >= 1 && pin_order[i] <= 3) flag[pin_order[i] - 1] = true;
  const int n = std::clamp(TRVCOM.NRKPIN, 0, 3);
  std::array<int, 3> listed{};
  bool any = false;
  for (int i = 1; i <= n; ++i)
    if (flag[i - 1]) {
      listed[i - 1] = i;
      any = true;
    }
  if (any) MSGIDF(24, listed[0], listed[1], listed[2]);
}

/// Acts on one card; false when the deck must be left (a keyword not in the table).
bool act_on_card(int sub, const DeckCard& c, Deck7& d) {
  const int slot = tw::deck::lookup_keyword(c.words.keyword, kKeys);
  const SlotAction sa = slot_action(slot);
  const std::vector<double>& v = c.real;
  switch (sa.act) {
    case Act::None:
      tw::deck::report_unknown_keyword(c.words.keyword);
      if (sub <= 2) {
        tw::units::write_line(UNITCOM.NPRT, "");
        echo(" ****", sub, c);
      }
      return false;
    case Act::Track: {
      const int k = sa.index;
      LGECOM.TRKNUM(k, 1) = c.whole[0];
      LGECOM.TRKNUM(k, 2) = c.whole[1];
      LGECOM.TRKNOD(k, 1) = node_index(c.whole[0]);
      LGECOM.TRKNOD(k, 2) = node_index(c.whole[1]);
      d.first[static_cast<std::size_t>(k)] = node_point(LGECOM.TRKNOD(k, 1));
      d.second[static_cast<std::size_t>(k)] = node_point(LGECOM.TRKNOD(k, 2));
      d.given[static_cast<std::size_t>(k)] = 1;
      break;
    }
    case Act::Pin: {
      const int j = sa.index;
      for (int i = 1; i <= 4; ++i) LGECOM.RPNPOS(i, j) = v[static_cast<std::size_t>(i - 1)];
      TRVCOM.NRKPIN = std::max(TRVCOM.NRKPIN, j);
      TRVCOM.RKANGS = 0.0;
      for (int i = 1; i <= TRVCOM.NRKPIN; ++i) TRVCOM.RKANGS += LGECOM.RPNPOS(3, i) / kDegPerRad;
      TRVCOM.ITRVON = 1;
      d.given[static_cast<std::size_t>(j == 1 ? 5 : j == 2 ? 9 : 10)] = 1;
      break;
    }
    case Act::Winch:
      LGECOM.WNCHF = v[0];
      LGECOM.WNCHV = v[1];
      d.given[6] = 1;
      break;
    case Act::Friction:
      LGECOM.FRDYN = v[0];
      LGECOM.FRSTA = v[1];
      d.given[7] = 1;
      break;
    case Act::Restraint:
      LGECOM.RESTF = v[0];
      LGECOM.RESTM = v[1];
      break;
    case Act::Section: {
      // The section lists hold ten; a further card would write past them.
      if (PRTCOM.NRKSEC >= PrtCom::MAXRAS) {
        MSGIND(tw::deck::kMaxCardsMessage, tw::word_of(c.words.keyword), PrtCom::MAXRAS);
        break;
      }
      const int k = ++PRTCOM.NRKSEC;
      LGECOM.RAWGT(k) = v[0];
      LGECOM.RAMUD(k) = v[1];
      for (int i = 1; i <= 3; ++i) PRTCOM.RAPOS(i, k) = v[static_cast<std::size_t>(i + 1)];
      break;
    }
    case Act::RockerData: {
      // The second card gives values 6-10; any other (a third replaces the first) values 1-5.
      const int first = ++d.rd_cards == 2 ? 6 : 1;
      for (int i = 0; i < 5; ++i) LGECOM.RAMUS(first + i) = v[static_cast<std::size_t>(i)];
      break;
    }
    case Act::Axis: {
      // The hinge table holds ten connections (the restart file's size).
      if (ROKCOM.NCONST >= RokCom::MAXHNG) {
        MSGIND(tw::deck::kMaxCardsMessage, tw::word_of(c.words.keyword), RokCom::MAXHNG);
        break;
      }
      int nodes[4];
      for (int i = 0; i < 4; ++i) nodes[i] = node_index(c.whole[static_cast<std::size_t>(i + 1)]);
      ROKCOM.HNGLIM = v[0] / kDegPerRad;
      const int n = ++ROKCOM.NCONST;
      ROKCOM.IHTYPE(n) = 3;
      for (int side = 1; side <= 2; ++side) {
        ROKCOM.ihnode(1, side, n) = side + 1;  // the lead barge, then the trailing one
        ROKCOM.ihnode(2, side, n) = nodes[2 * side - 2];
        ROKCOM.ihnode(3, side, n) = nodes[2 * side - 1];
        ROKCOM.ihnode(4, side, n) = 0;
      }
      break;
    }
    case Act::Lock:
    case Act::Free: {
      const int state = sa.act == Act::Lock ? 3 : 2;
      ROKCOM.IHMODE = state;
      if (ROKCOM.NCONST > 0) ROKCOM.IHTYPE(ROKCOM.NCONST) = state;
      break;
    }
  }
  return true;
}

/// Error table of the track checks: ERR(i, j) for code i/j of the "LAUNCH TRACK" message.
struct TrackErrors {
  bool e[7][5] = {};
  void set(int i, int j) { e[i][j] = true; }
  void report() const {
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 4; ++j)
        if (e[i][j]) MSGIND(18, i, j);
  }
};

}  // namespace

void tw::deck::write_track_geometry() {
  const Vec3 barge = {STSCOM.STSREF(1, 2), STSCOM.STSREF(2, 2), STSCOM.STSREF(3, 2)};
  const Vec3 jacket = {STSCOM.STSREF(1, 1), STSCOM.STSREF(2, 1), STSCOM.STSREF(3, 1)};
  std::vector<int> ids8, ids9;
  std::vector<double> xyz8, xyz9;
  auto add = [](std::vector<int>& ids, std::vector<double>& xyz, int id, const Vec3& p) {
    ids.push_back(id);
    xyz.insert(xyz.end(), p.begin(), p.end());
  };
  for (int k = 1; k <= 2; ++k) {
    // The first node lies half the pin width forward; the "+ 4" nodes on the barge deck.
    Vec3 p1 = minus(node_point(LGECOM.TRKNOD(k, 1)), barge), p2 = minus(node_point(LGECOM.TRKNOD(k, 2)), barge);
    p1[0] -= ROKCOM.RPNHWD;
    Vec3 p3 = p1, p4 = p2;
    p3[2] -= ROKCOM.TRKHGT;
    p4[2] -= ROKCOM.TRKHGT;
    add(ids8, xyz8, LGECOM.TRKNUM(k, 1), p1);
    add(ids8, xyz8, LGECOM.TRKNUM(k, 2), p2);
    add(ids8, xyz8, LGECOM.TRKNUM(k, 1) + 4, p3);
    add(ids8, xyz8, LGECOM.TRKNUM(k, 2) + 4, p4);
  }
  for (int k = 3; k <= 4; ++k)
    for (int j = 1; j <= 2; ++j) add(ids9, xyz9, LGECOM.TRKNUM(k, j), minus(node_point(LGECOM.TRKNOD(k, j)), jacket));

  const std::array<int, 2> quad_ids = {99981, 99982}, beam_ids = {99983, 99984};
  std::array<std::array<int, 4>, 2> quads{};
  std::array<std::array<int, 2>, 2> beams{};
  for (int k = 1; k <= 2; ++k) {
    const int n1 = LGECOM.TRKNUM(k, 1), n2 = LGECOM.TRKNUM(k, 2);
    quads[static_cast<std::size_t>(k - 1)] = {n1, n2, n2 + 4, n1 + 4};
    beams[static_cast<std::size_t>(k - 1)] = {LGECOM.TRKNUM(k + 2, 1), LGECOM.TRKNUM(k + 2, 2)};
  }

  if (optflg(OPT_FORM) == 1) {
    namespace va = tw::vtf_ascii;
    const int u = UNITCOM.NVTF1;
    va::write_nodes(u, 8, va::IdField::Plain, va::NodeLine::Id6Fixed4, ids8, xyz8);
    va::write_nodes(u, 9, va::IdField::Plain, va::NodeLine::Id6Fixed4, ids9, xyz9);
    va::write_elements_head(u, 8, va::IdField::Plain, "B-TRACK", va::kNameAsIs, 8, va::ElementKind::Quads);
    for (int e = 0; e < 2; ++e) va::write_element_line(u, va::kQuadLine, quad_ids[e], quads[e]);
    va::write_elements_head(u, 9, va::IdField::Plain, "J-TRACK", va::kNameAsIs, 9, va::ElementKind::Beams);
    for (int e = 0; e < 2; ++e) va::write_element_line(u, va::kTrackBeamLine, beam_ids[e], beams[e]);
    return;
  }
  // The binary writer takes the node table node position after node position.
  std::vector<int> corner, ends;
  for (int p = 0; p < 4; ++p)
    for (int e = 0; e < 2; ++e) corner.push_back(quads[e][p]);
  for (int p = 0; p < 2; ++p)
    for (int e = 0; e < 2; ++e) ends.push_back(beams[e][p]);
  VtfWriteNodes(8, 8, ids8, xyz8);
  VtfWriteNodes(9, 4, ids9, xyz9);
  const std::array<int, 2> quad_values = {0, 0}, beam_values = {99999, 99999};
  VtfWriteElements(5, 8, 2, 8, quad_ids, corner, quad_values, "B-TRACK");
  VtfWriteElements(1, 9, 2, 9, beam_ids, ends, beam_values, "J-TRACK");
}

namespace {

/// The checks and the geometry after the deck, for a jacket starting on the barge.
void set_up_tracks(const Deck7& d) {
  bool missing = false;
  for (int slot : kRequired) {
    // An alias counts for its card.
    const int alias = slot <= 4 ? slot + 25 : slot == 5 ? 30 : 0;
    if (d.given[static_cast<std::size_t>(slot)] || (alias && d.given[static_cast<std::size_t>(alias)])) continue;
    MSGIND(17, tw::word_of(kKeys[static_cast<std::size_t>(slot - 1)]), 0);
    missing = true;
  }
  if (missing) return;

  const double tol = PHYCOM.GRAV / double(98.1f);  // 0.1 m in either unit system
  TrackErrors err;
  std::array<Vec3, 5> dir{};
  std::array<double, 5> len{};
  bool short_track = false;
  for (int k = 1; k <= 4; ++k) {
    const Vec3 dk = minus(d.first[static_cast<std::size_t>(k)], d.second[static_cast<std::size_t>(k)]);
    len[static_cast<std::size_t>(k)] = length(dk);
    if (len[static_cast<std::size_t>(k)] <= tol) {
      err.set(3, k);
      short_track = true;
    } else {
      dir[static_cast<std::size_t>(k)] = scaled(dk, 1.0 / len[static_cast<std::size_t>(k)]);
    }
  }
  if (short_track) {
    err.report();
    return;
  }
  for (int p = 1; p <= 2; ++p) {
    const std::size_t a = static_cast<std::size_t>(2 * p - 1), b = a + 1;
    bool parallel = true;
    for (int i = 0; i < 3; ++i)
      if (std::fabs(dir[a][static_cast<std::size_t>(i)] - dir[b][static_cast<std::size_t>(i)]) > double(0.001f))
        parallel = false;
    if (!parallel)
      err.set(1, p);
    else if (std::fabs(len[b] - len[a]) >= tol)
      err.set(2, p);
  }
  LGECOM.TRKLNB = len[1];
  LGECOM.TRKLNJ = len[3];
  std::array<Vec3, 3> w{}, mid{};
  std::array<double, 3> spacing{};
  bool close_pair = false;
  for (int p = 1; p <= 2; ++p) {
    const Vec3& f1 = d.first[static_cast<std::size_t>(2 * p - 1)];
    const Vec3& f2 = d.first[static_cast<std::size_t>(2 * p)];
    const Vec3 wp = minus(f2, f1);
    mid[static_cast<std::size_t>(p)] = {0.5 * (f1[0] + f2[0]), 0.5 * (f1[1] + f2[1]), 0.5 * (f1[2] + f2[2])};
    spacing[static_cast<std::size_t>(p)] = length(wp);
    if (spacing[static_cast<std::size_t>(p)] <= tol) {
      err.set(5, p);
      close_pair = true;
    } else {
      w[static_cast<std::size_t>(p)] = scaled(wp, 1.0 / spacing[static_cast<std::size_t>(p)]);
    }
  }
  LGECOM.TRKWID = spacing[1];
  if (std::fabs(spacing[1] - spacing[2]) >= tol) {
    err.set(4, 1);
    err.report();
    return;
  }
  if (close_pair) {
    err.report();
    return;
  }

  // Track axes: rows the track direction, the spacing direction and their cross product.
  auto set_axes = [](tw::Mat1<double>& m, const Vec3& e1, const Vec3& e2) {
    double e3[3];
    VECCRS(e1, e2, e3);
    for (int j = 1; j <= 3; ++j) {
      m(1, j) = e1[static_cast<std::size_t>(j - 1)];
      m(2, j) = e2[static_cast<std::size_t>(j - 1)];
      m(3, j) = e3[j - 1];
    }
  };
  set_axes(LGECOM.BTDC, dir[1], w[1]);
  set_axes(LGECOM.JTDC, dir[3], w[2]);
  for (int i = 1; i <= 3; ++i) {
    LGECOM.JTORG(i) = mid[2][static_cast<std::size_t>(i - 1)] - STSCOM.STSREF(i, 1);
    LGECOM.BTORG(i) = mid[1][static_cast<std::size_t>(i - 1)] - STSCOM.STSREF(i, 2);
  }
  CALEXT();
  // A level-2 restart has its tracks written with the animation model.
  if (optflg(OPT_VTFF) == 1 && RUNCOM.RSTLEV != 2) tw::deck::write_track_geometry();
  for (int i = 0; i < 9; ++i) LSTCOM.RPNCPY(i + 1) = LGECOM.RPNPOS.data()[i];
  err.report();
}

}  // namespace

void RDTRAC() {
  if (RUNCOM.RSTLEV < 2) tw::deck::page_eject();
  TIMCOM.NCNPT = 0;
  LGECOM.IROCKR = 0;
  PRTCOM.NRKSEC = 0;
  ROKCOM.NCONST = 0;
  ROKCOM.IHMODE = 0;
  ROKCOM.HNGLIM = PHYCOM.PI;
  LGECOM.RESTF = double(1000.0f);
  LGECOM.RESTM = double(100000.0f);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) LGECOM.RPNPOS(i, j) = 0.0;
  TIMCOM.REACTF.fill(0.0);
  Deck7 d;

  // The oldest input version has no hinge sub-deck.
  const int nsub = RUNCOM.NEWFRM == 0 ? 2 : 3;
  static const std::vector<std::string_view> kHeaders = {"TRAC", "RAPR", "HNGE", "NONE"};
  for (int sub = 1; sub <= nsub; ++sub) {
    std::string header;
    tw::deck::read_card(header);
    tw::deck::print_title("DECK 7." + std::to_string(sub), 8);
    const int h = tw::deck::lookup_keyword(tw::deck::header_keyword(header), kHeaders);
    if (h == 0) {
      MSGIND(3, tw::word_of("TRAC"), tw::word_of("RAPR"));
      return;
    }
    if (h == 4) continue;
    if (sub <= 2) {
      LGECOM.IROCKR = 1;
      TIMCOM.NCNPT = 1;
    }
    bool left = false, left_on_end = false;
    tw::deck::read_marked_cards([&](const std::string& line) {
      const DeckCard c = tw::deck::decode_card(line, layout(sub));
      if (c.bad != 0) {
        tw::deck::report_bad_card(line, c.bad);
        return true;
      }
      echo("     ", sub, c);
      if (!act_on_card(sub, c, d)) {
        left = true;
        left_on_end = c.words.is_end();
        return false;
      }
      return true;
    });
    if (left) {
      // The rest of deck 7 is passed over: its checks and geometry do not run.
      if (!left_on_end) tw::deck::pass_over_cards();
      for (int rest = sub + 1; rest <= nsub; ++rest) tw::deck::pass_over_deck();
      return;
    }
    if (sub == 2) check_pins();
  }
  if (TIMCOM.NCNPT == 1) set_up_tracks(d);
}

void CALEXT() {
  // The barge is structure 2: its elements follow structure 1's.
  const int first = STSCOM.NELSTR(1) + 1;
  const int last = std::min<int>(first + STSCOM.NELSTR(2) - 1, SizCom::MAXELE);
  auto type_of = [](int e) { return std::abs(ELMCOM.ELMTOP(6, e)); };
  double xmax = 0.0, zmax = 0.0, zmin = 0.0;
  for (int e = first; e <= last; ++e) {
    if (type_of(e) != 1) continue;
    for (int k = 1; k <= 3; ++k) {
      const Vec3 p = node_point(ELMCOM.ELMTOP(k, e));
      xmax = std::max(xmax, p[0]);
      zmax = std::max(zmax, p[2]);
      zmin = std::min(zmin, p[2]);
    }
  }
  double xtop = 0.0;
  for (int e = first; e <= last; ++e) {
    const int t = type_of(e);
    if (t != 1 && t != 13 && t != 14) continue;
    for (int k = 1; k <= 3; ++k) {
      const Vec3 p = node_point(ELMCOM.ELMTOP(k, e));
      if (p[2] == zmax) xtop = std::max(xtop, p[0]);
    }
  }
  for (int k = 1; k <= 2; ++k) {
    const Vec3 p = node_point(LGECOM.TRKNOD(k, 1));
    for (int i = 1; i <= 3; ++i) ROKCOM.BTFNOD(i, k) = p[static_cast<std::size_t>(i - 1)];
  }
  ROKCOM.TRKHGT = ROKCOM.BTFNOD(3, 1) - zmax;
  ROKCOM.XOVTOP = xmax - xtop;
  ROKCOM.OVRHNG = std::max(0.0, ROKCOM.BTFNOD(1, 1) - xmax);
  ROKCOM.RPNHWD = 0.5 * LGECOM.RPNPOS(2, 1);
  LSTCOM.BRGDEP = zmax - zmin;
  for (int i = 1; i <= 3; ++i) LSTCOM.RPBORG(i) = LGECOM.BTORG(i);
}
