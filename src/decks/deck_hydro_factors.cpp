// Deck 11: the load factors of each structure, the model scale and
// kinematic viscosity, the uniform current and water depth, and the current
// profile.
#include <cmath>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_common.h"
#include "decks/deck_kit.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/messages.h"
#include "main/utilities.h"

namespace {

constexpr double kDegPerRad = double(57.29578f);  ///< degrees per radian as the decks store it
const double kDepthGiven = double(1e-6f);         ///< a CURR depth of at most this size leaves the depth alone
const double kReynoldsCd = double(0.75f);         ///< drag coefficient of the Reynolds-number dependent drag
const double kReynoldsTol = double(0.01f);        ///< allowed departure of factor x CD from it

/// Six 10-column reals from column 11 (fields 2-7 in comma form).
const std::vector<tw::deck::ValueSpec> kFields = tw::deck::real_fields(6);

/// Keyword table: slots 1-12 are the four factors of structures 1, 2 and 3.
const std::vector<std::string_view> kKeys = {"HYD1", "DRG1", "AMS1", "SLM1", "HYD2", "DRG2", "AMS2", "SLM2", "HYD3",
                                             "DRG3", "AMS3", "SLM3", "SC1/", "CURR", "CPRF", "CDRN", "XXXX", "XXXX"};
enum Slot { SC1 = 13, CURR = 14, CPRF = 15, CDRN = 16 };

/// The factor a slot of 1-12 sets: HYDFAC, DRGFAC, AMSFAC, SLMFAC by (slot - 1) mod 4.
double& factor_of(int slot) {
  tw::Arr1<double>* factors[4] = {&STSCOM.HYDFAC, &STSCOM.DRGFAC, &STSCOM.AMSFAC, &STSCOM.SLMFAC};
  return (*factors[(slot - 1) % 4])((slot - 1) / 4 + 1);
}

/// The defaults of the factors and Reynolds-number parameters.
void set_defaults() {
  const double flow = optflg(OPT_EQON) == 1 ? 0.0 : 1.0;  // energy extraction runs without drag and added mass
  for (int is = 1; is <= StsCom::MAXSTR; ++is) {
    STSCOM.HYDFAC(is) = 1.0;
    STSCOM.DRGFAC(is) = flow;
    STSCOM.AMSFAC(is) = flow;
    STSCOM.SLMFAC(is) = 0.0;
  }
  STSCOM.SCALEF = 1.0;
  const double g = PHYCOM.GRAV / double(9.81f);
  STSCOM.KINVIS = double(1.57e-6f) * (g * g);
}

/// A card whose keyword is not in the table: the message, then the card as decoded.
void report_unknown(const tw::deck::DeckCard& c) {
  tw::deck::report_unknown_keyword(c.words.keyword);
  tw::units::write_line(UNITCOM.NPRT, "");
  const std::vector<double>& v = c.real;
  tw::fmt::print(UNITCOM.NPRT, "(' ****',A4,A2,A4,6F10.5)",
                 {c.words.end, c.words.spare, c.words.keyword, v[0], v[1], v[2], v[3], v[4], v[5]});
}

/// Points of the profile with direction exactly 0 take the default
/// direction; then every pair that does not ascend in z is reported.
void finish_profile() {
  for (int i = 1; i <= STSCOM.NCPRF; ++i)
    if (STSCOM.CPRFD(i) == 0.0) STSCOM.CPRFD(i) = STSCOM.CPRDIR;
  for (int i = 1; i < STSCOM.NCPRF; ++i)
    if (STSCOM.CPRFZ(i + 1) <= STSCOM.CPRFZ(i)) MSGIND(21, i, 0);
}

/// Under RNDD: the first tube whose drag factor times drag coefficient is not
/// the Reynolds-number dependent drag's 0.75 is reported, once.
void reynolds_check() {
  int e = 0;
  for (int is = 1; is <= StsCom::MAXSTR && is <= STSCOM.NSTRUC; ++is) {
    for (int k = 1; k <= STSCOM.NELSTR(is); ++k) {
      ++e;
      if (e > SizCom::MAXELE) return;
      if (ELMCOM.ELMTOP(6, e) != ELT_TUBE) continue;
      const int g = ELMCOM.ELMTOP(5, e);
      if (g < 1 || g > SizCom::MAXGEO) continue;
      if (std::fabs(STSCOM.DRGFAC(is) * GEOCOM.GEOPAR(g, 6) - kReynoldsCd) > kReynoldsTol) {
        MSGIND(25, 0, 0);
        return;
      }
    }
  }
}

}  // namespace

void RDHYPC() {
  STSCOM.CPRDIR = 0.0;
  set_defaults();

  const tw::deck::Header h = tw::deck::read_deck_header("HYPC", "DECK 11");
  if (h == tw::deck::Header::Wrong) return;

  bool profile = false;  // a CPRF card of this deck started the profile anew
  if (h == tw::deck::Header::Own) {
    tw::deck::read_decoded_cards(kFields, [&](const tw::deck::DeckCard& c) {
      const std::vector<double>& v = c.real;
      tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,6F10.5)",
                     {c.words.end, c.words.spare, c.words.keyword, v[0], v[1], v[2], v[3], v[4], v[5]});
      const int slot = tw::deck::lookup_keyword(c.words.keyword, kKeys);
      if (slot == 0) {
        report_unknown(c);
        return true;
      }
      if (slot <= 12) {
        factor_of(slot) = v[0];
      } else if (slot == SC1) {
        if (v[0] > 1.0) STSCOM.SCALEF = v[0];
        if (v[1] != 0.0) STSCOM.KINVIS = v[1];
      } else if (slot == CURR) {
        STSCOM.UCURX = v[0];
        STSCOM.UCURY = v[1];
        STSCOM.UCURZ = v[2];
        if (std::fabs(v[3]) > kDepthGiven) PHYCOM.DEPTH = v[3];
      } else if (slot == CPRF) {
        if (!profile) STSCOM.NCPRF = 0;  // the deck's first point replaces any earlier profile
        profile = true;
        if (STSCOM.NCPRF >= StsCom::MAXCPR) {
          MSGIND(22, 0, 0);
          return true;
        }
        const int i = ++STSCOM.NCPRF;
        STSCOM.CPRFZ(i) = v[0];
        STSCOM.CPRFV(i) = v[1];
        STSCOM.CPRFD(i) = v[2] / kDegPerRad;
      } else if (slot == CDRN) {
        STSCOM.CPRDIR = v[0] / kDegPerRad;
      }
      return true;
    });
    if (profile) finish_profile();
  }
  if (optflg(OPT_RNDD) == 1) reynolds_check();
}
