// Deck 4: the geometries, with the coefficient defaults of each element type.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/geocom.h"
#include "common/modcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/typcom.h"
#include "decks/deck_kit.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/card_fields.h"
#include "model/model_decks.h"
#include "model/model_rules.h"

namespace {

using tw::card::Field;

constexpr Field kType{12, 15, 2}, kNumber{16, 20, 3};
/// P1..P6 of a main card; V1, V2 of a continuation card are the first two.
constexpr Field kParam[6] = {{21, 30, 4}, {31, 40, 5}, {41, 50, 6}, {51, 60, 7}, {61, 70, 8}, {71, 80, 9}};

const double kTiny = double(1.0e-6f);      ///< a continuation value up to this is "not given"
const double kUnfilled = double(1.0e30f);  ///< P1 of a geometry row never filled
constexpr double kValveLoss = 2.5;         ///< default valve loss coefficient of a VTUB
constexpr double kValveLossMin = 0.5;      ///< lowest valve loss coefficient accepted

/// The first row whose user number is NUM; 0 when none.
int geometry_row(int num) { return tw::first_row(3, num); }

/// The first of the converted interface-file elements (the first NELF of the
/// table) with each user number; built at its first use, since deck 4 does
/// not change the elements.
class ConvertedElements {
 public:
  int first(int num) {
    if (!built_) {
      built_ = true;
      const int n = std::min(MODCOM.NELF, SIZCOM.NELEM);
      for (int e = 1; e <= n; ++e) first_.try_emplace(ELMCOM.ELMNUM(e), e);
    }
    const auto it = first_.find(num);
    return it == first_.end() ? 0 : it->second;
  }

 private:
  bool built_ = false;
  std::unordered_map<int, int> first_;
};

/// End values of a geometry from the end eccentricities of the converted
/// interface-file element of the same number (JOB option ECCENT).
void eccentric_ends(int num, int g, ConvertedElements& converted) {
  const int e = converted.first(num);
  if (e == 0) return;
  int iel = 0, iuser = 0, igeo = 0, iori = 0, iend = 0;
  const int n1 = ELMCOM.ELMTOP(1, e), n2 = ELMCOM.ELMTOP(2, e);
  FNDELM(n1, n2, SIZCOM.NELEM, iel, iuser, igeo, iori, iend);
  if (iuser == 0) return;
  if (n1 < 1 || n1 > SIZCOM.NNODE || n2 < 1 || n2 > SIZCOM.NNODE) return;
  int iflag = 0;
  double x1, y1, z1, x2, y2, z2;
  ELMEND(n1, n2, iori, iend, iuser, iflag, x1, y1, z1, x2, y2, z2);
  GEOCOM.GEOPAR(g, 4) = FEMLUK.ECCPR1;
  GEOCOM.GEOPAR(g, 5) = -FEMLUK.ECCPR2;
}

void continuation_card(tw::card::Card& card, const std::string& line) {
  const int num = card.integer(kNumber);
  double v1 = card.real(kParam[0]);
  double v2 = card.real(kParam[1]);
  if (card.bad_field() != 0) {
    tw::deck::report_bad_card(line, card.bad_field());
    return;
  }
  if (SIZCOM.NGEOM == 0) {
    MSGIND(28, 0, 0);
    return;
  }
  const int g = geometry_row(num);
  if (g == 0) {
    MSGIND(31, num, 0);
    return;
  }
  const int t = GEOCOM.GEOTYP(g);
  const tw::model::GeometryRule& rule = tw::model::geometry_rule(t);
  if (rule.cont == 1) {
    MSGIND(29, tw::word_of(tw::model::type_keyword(t)), 0);
    return;
  }
  if (rule.def == 1) {
    // V1 is the added-mass coefficient, V2 the drag coefficient; zero means the default.
    if (std::fabs(v2) <= kTiny) v2 = rule.cd;
    if (std::fabs(v1) <= kTiny) v1 = rule.ca;
    GEOCOM.GEOPAR(g, 6) = v2;
    GEOCOM.GEOPAR(g, 7) = v1;
  } else {
    GEOCOM.GEOXTR(1, g) = v1;
    GEOCOM.GEOXTR(2, g) = v2;
  }
}

double valve_loss(double v) {
  if (v == 0.0) return kValveLoss;
  if (std::fabs(v) < kValveLossMin) {
    MSGIND(34, 0, 0);
    return kValveLoss;
  }
  return v;
}

}  // namespace

void RDGEOM() {
  for (int g = 1; g <= SizCom::MAXGEO; ++g) {
    GEOCOM.GEOTYP(g) = 0;
    GEOCOM.GEOPAR(g, 1) = kUnfilled;
  }
  SIZCOM.NGEOM = 0;
  // Geometry numbers, node pairs and element numbers by table: linear in the deck's size.
  const tw::ModelLookups lookups;
  ConvertedElements converted;
  const int count = tw::deck::begin_counted_deck(tw::deck::DECK_GEOM, "DECK 4", 6);
  const bool comma = tw::card::Card::run_is_comma_form();
  const bool echo = tw::deck::card_echo_on();
  std::string line;
  for (int i = 1; i <= count; ++i) {
    if (!tw::deck::read_deck_card(line, 80)) break;
    tw::card::Card card(line, comma);
    const std::string key = card.key(kType);
    if (key == "    ") {
      continuation_card(card, line);
      continue;
    }
    const int t = tw::model::element_type_of(key, TYPCOM.NGTYPE);
    if (t == 0) {
      if (!echo) tw::deck::echo_card(line, 80);
      MSGIND(30, i, 0);
      continue;
    }
    // Row MAXGEO stays free for the scratch geometry.
    if (i >= SizCom::MAXGEO) {
      MSGIND(9, SizCom::MAXGEO, 0);
      continue;
    }
    const int num = card.integer(kNumber);
    double p[6];
    for (int k = 0; k < 6; ++k) p[k] = card.real(kParam[k]);
    if (card.bad_field() != 0) {
      tw::deck::report_bad_card(line, card.bad_field());
      continue;
    }
    if (t == ELT_VTUB) {
      p[3] = valve_loss(p[3]);
      p[5] = valve_loss(p[5]);
    }
    if (geometry_row(num) != 0) MSGIND(36, num, 0);
    const int g = ++SIZCOM.NGEOM;
    GEOCOM.GEONUM(g) = num;
    GEOCOM.GEOTYP(g) = t;
    for (int k = 0; k < 6; ++k) GEOCOM.GEOPAR(g, k + 1) = p[k];
    GEOCOM.GEOPAR(g, 7) = 0.0;
    if ((RUNCOM.ECCENT & 1) != 0) eccentric_ends(num, g, converted);
    const tw::model::GeometryRule& rule = tw::model::geometry_rule(t);
    if (rule.def == 1) {
      GEOCOM.GEOPAR(g, 6) = rule.cd;
      GEOCOM.GEOPAR(g, 7) = rule.ca;
    }
    GEOCOM.GEOXTR(1, g) = 0.0;
    GEOCOM.GEOXTR(2, g) = 0.0;
  }
  if (count > 0) tw::model::convert_element_slot(5, 3);
}
