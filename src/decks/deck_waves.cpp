// Deck 15: the regular waves and, per structure, the linear hydrostatic
// stiffness, added mass, damping and diffraction transfer data; the wave
// number of each wave and the element-size check against the shortest wave.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/d15com.h"
#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/phycom.h"
#include "common/prtcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_common.h"
#include "decks/deck_kit.h"
#include "decks/deck_messages.h"
#include "decks/deck_waves.h"
#include "framework/fortran_format.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/vecmat.h"

namespace {

constexpr double kDegPerRad = double(57.29578f);   ///< degrees per radian as the decks store it
const double kWnTol = double(1.0e-4f);             ///< tolerance of the dispersion iteration
constexpr int kWnTests = 100;                      ///< tests of the dispersion iteration
constexpr double kMinPeriod = 1.0, kMaxPeriod = 30.0;  ///< wave periods accepted (s)

/// Two 5-column integers from column 11, then six 10-column reals (fields 2-3 and 4-9 in comma form).
const std::vector<tw::deck::ValueSpec> kFields = tw::deck::int_real_fields(2, 5, 6, 10);

const std::vector<std::string_view> kKeys = {"WDEF", "XXXX", "XXXX", "BFEQ", "ZCGE", "LSTF",
                                             "ADDM", "DAMP", "DIFF", "DIFM", "XXXX", "XXXX"};
enum Slot { WDEF = 1, BFEQ = 4, ZCGE = 5, LSTF = 6, ADDM = 7, DAMP = 8, DIFF = 9, DIFM = 10 };

/// The cards of the matrix and diffraction keywords per structure, LSTF .. DIFM.
using CardCounts = std::array<std::array<int, D15Com::MAXSTR + 1>, DIFM + 1>;

/// An angle in degrees brought into -180..180 by at most one turn each way.
double fold(double deg) {
  if (deg > 180.0) deg -= 360.0;
  if (deg < -180.0) deg += 360.0;
  return deg;
}

void clear_tables() {
  WAVCOM = WavCom{};
  D15COM = D15Com{};
}

/// WDEF: one wave, numbered even when it is refused.
void define_wave(const std::vector<double>& r, double& previous) {
  if (++WAVCOM.NWAVE > WavCom::MAXWAV) {
    WAVCOM.NWAVE = WavCom::MAXWAV;
    MSGC15(0, 1, 0, 0, 0, 0.0);
    return;
  }
  const double period = r[0];
  bool ok = true;
  if (period < kMinPeriod || period > kMaxPeriod) {
    MSGC15(0, 2, 0, 0, 0, 0.0);
    ok = false;
  }
  if (period <= previous) {  // periods ascend strictly
    MSGC15(0, 3, 0, 0, 0, 0.0);
    ok = false;
  }
  if (!ok) return;
  const int i = WAVCOM.NWAVE;
  const double two_pi = PHYCOM.PI + PHYCOM.PI;
  WAVCOM.WAVPRD(i) = period;
  WAVCOM.WAVFRQ(i) = two_pi / period;
  WAVCOM.WAVHGT(i) = r[1];
  WAVCOM.WAVAMP(i) = 0.5 * r[1];
  WAVCOM.WAVPHS(i) = r[2] / kDegPerRad;
  WAVCOM.WAVDIR(i) = fold(r[3]) / kDegPerRad;
  // A wave whose number is not found keeps 0 for its number and length.
  double k = 0.0;
  CALCWN(WAVCOM.WAVFRQ(i), k);
  WAVCOM.WAVNUM(i) = k;
  WAVCOM.WAVLEN(i) = k != 0.0 ? two_pi / k : 0.0;
  previous = period;
  if (k != 0.0 && WAVCOM.WAVHGT(i) > WAVCOM.WAVLEN(i) / 7.0) MSGC15(0, 4, 0, 0, 0, 0.0);
}

/// LSTF, ADDM, DAMP: card n of a structure fills the n-th six values of its matrix.
void matrix_card(int slot, int is, const std::vector<double>& r, CardCounts& count) {
  static constexpr int kTooMany[] = {6, 7, 8};  // messages of LSTF, ADDM, DAMP
  const int n = ++count[slot][is];
  if (n > 6) {
    MSGC15(is, kTooMany[slot - LSTF], 0, 0, 0, 0.0);
    return;
  }
  tw::Arr3<double>& m = slot == LSTF ? D15COM.LINSTF : slot == ADDM ? D15COM.ADDMAS : D15COM.LINDMP;
  for (int i = 1; i <= 6; ++i) m(i, n, is) = r[static_cast<std::size_t>(i - 1)];
}

/// DIFF (forces) and DIFM (moments): card n of a structure is wave heading n.
void diffraction_card(int slot, int is, const std::vector<double>& r, CardCounts& count) {
  const int n = ++count[slot][is];
  if (n > 8) {
    MSGC15(is, slot == DIFF ? 9 : 10, 0, 0, 0, 0.0);
    return;
  }
  const int k = slot == DIFF ? 0 : 3;
  for (int c = 1; c <= 3; ++c) {
    D15COM.DIFAMP(k + c, n, is) = r[static_cast<std::size_t>(2 * c - 2)];
    D15COM.DIFPHA(k + c, n, is) = fold(r[static_cast<std::size_t>(2 * c - 1)]) / kDegPerRad;
  }
}

/// After the cards: the matrices given by rows are turned the right way, the
/// missing cards are reported, and heading +180 (row 9) is heading -180 (row 1).
void finish_structures(const CardCounts& count) {
  for (int is = 1; is <= STSCOM.NSTRUC && is <= D15Com::MAXSTR; ++is) {
    MATTRN(D15COM.ADDMAS.slice(is), 6);
    MATTRN(D15COM.LINDMP.slice(is), 6);
    if (count[ADDM][is] < 6) MSGC15(is, 11, 0, 0, 0, 0.0);
    if (count[DAMP][is] < 6) MSGC15(is, 12, 0, 0, 0, 0.0);
    if (count[DIFF][is] < 8) MSGC15(is, 13, 0, 0, 0, 0.0);
    if (count[DIFM][is] < 8) MSGC15(is, 14, 0, 0, 0, 0.0);
    for (int c = 1; c <= 6; ++c) {
      D15COM.DIFAMP(c, D15Com::NHEAD, is) = D15COM.DIFAMP(c, 1, is);
      D15COM.DIFPHA(c, D15Com::NHEAD, is) = D15COM.DIFPHA(c, 1, is);
    }
  }
}

/// Model coordinates of node N (internal index).
std::array<double, 3> node_at(int n) {
  std::array<double, 3> p{};
  NODEPN(n, 0, p[0], p[1], p[2]);
  return p;
}

double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  double len = 0.0;
  VECLEN(d, len, 3);
  return len;
}

/// Whether element E (internal index, type code T) is longer than LQ.
bool longer_than(int e, int t, double lq) {
  const int g = ELMCOM.ELMTOP(5, e);
  const bool has_geometry = g >= 1 && g <= SizCom::MAXGEO;
  switch (t) {
    case ELT_BEAM: case ELT_ETUB: case ELT_VTUB: case ELT_NONE: case ELT_PBOY: case ELT_PMAS:
      return false;
    case ELT_TUBE: {
      if (!has_geometry) return false;
      const double len = distance(node_at(ELMCOM.ELMTOP(1, e)), node_at(ELMCOM.ELMTOP(2, e)));
      const double net = len - GEOCOM.GEOPAR(g, 4) - GEOCOM.GEOPAR(g, 5);
      return (net > 0.0 ? net : len) > lq;
    }
    case ELT_TRIA: case ELT_TRAP: case ELT_TPPL: case ELT_QPPL: {
      // Every edge of the closed polygon of the corner nodes.
      const int corners = t == ELT_QPPL ? 4 : 3;
      for (int k = 1; k <= corners; ++k)
        if (distance(node_at(ELMCOM.ELMTOP(k, e)), node_at(ELMCOM.ELMTOP(k % corners + 1, e))) > lq) return true;
      return false;
    }
    default:  // PRIS, SPHE, DISC and any other code: the first geometry value
      return has_geometry && GEOCOM.GEOPAR(g, 1) > lq;
  }
}

}  // namespace

WaveNumber wave_number(double omega, double depth, double grav) {
  WaveNumber w;
  const double b = depth * omega * omega / grav;
  double x = b;
  for (w.tests = 1; w.tests <= kWnTests; ++w.tests) {
    const double y = b / std::tanh(x);
    if (std::fabs(y - x) < kWnTol) {
      w.converged = true;
      w.k = y / depth;
      return w;
    }
    x += 0.5 * (y - x);
  }
  w.tests = kWnTests;
  return w;
}

void CALCWN(double omega, double& wnum) {
  const WaveNumber w = wave_number(omega, PHYCOM.DEPTH, PHYCOM.GRAV);
  if (w.converged)
    wnum = w.k;
  else
    MSGSYA(1, 0, 0, 0, 0.0);
}

void CHELSZ() {
  if (WAVCOM.NWAVE <= 0) return;
  // The periods ascend, so the first wave is the shortest.
  const double lq = 0.25 * WAVCOM.WAVLEN(1);
  int e = 0;
  for (int is = 1; is <= STSCOM.NSTRUC && is <= StsCom::MAXSTR; ++is) {
    for (int k = 1; k <= STSCOM.NELSTR(is) && e < SizCom::MAXELE; ++k) {
      ++e;
      const int t = std::abs(ELMCOM.ELMTOP(6, e));
      if (!longer_than(e, t, lq)) continue;
      const std::string key = t >= 1 && t <= TypCom::NKEY ? TYPCOM.ELTKEY(t) : std::string("XXXX");
      MSGMOD(0, 12, tw::word_of(key), e, 0, 0.0);
    }
  }
}

void RDWAVE() {
  clear_tables();
  CardCounts count{};
  double previous = 0.0;  // the last accepted period

  const tw::deck::Header h = tw::deck::read_deck_header("WAVE", "DECK 15");
  if (h == tw::deck::Header::Wrong) return;

  if (h == tw::deck::Header::Own) {
    tw::deck::read_decoded_cards(kFields, [&](const tw::deck::DeckCard& c) {
      // The reals R1-R6 follow the two integers.
      const std::vector<double> r(c.real.begin() + 2, c.real.end());
      tw::fmt::print(UNITCOM.NPRT, "(5X,A4,A2,A4,2I5,6(1PE10.2))",
                     {c.words.end, c.words.spare, c.words.keyword, c.whole[0], c.whole[1], r[0], r[1], r[2], r[3], r[4],
                      r[5]});
      if (c.words.keyword == "XXXX") return true;  // an empty slot of the table
      const int slot = tw::deck::lookup_keyword(c.words.keyword, kKeys);
      if (slot == 0) {
        tw::deck::report_unknown_keyword(c.words.keyword);
        return true;
      }
      if (slot == WDEF) {
        define_wave(r, previous);
        return true;
      }
      const int is = c.whole[0];
      if (is < 1 || is > STSCOM.NSTRUC || is > D15Com::MAXSTR) {
        MSGC15(is, 5, 0, 0, 0, 0.0);
        return true;
      }
      if (slot == BFEQ)
        D15COM.EQBUOY(is) = r[0];
      else if (slot == ZCGE)
        D15COM.EQZCOG(is) = r[0];
      else if (slot == LSTF || slot == ADDM || slot == DAMP)
        matrix_card(slot, is, r, count);
      else
        diffraction_card(slot, is, r, count);
      return true;
    });
    finish_structures(count);
    CHELSZ();
  }
  // In still water the wave rows of the step print are off.
  if (WAVCOM.NWAVE < 1)
    for (int is = 1; is <= STSCOM.NSTRUC && is <= 3; ++is)
      for (int i : {17, 19, 27}) PRTCOM.PRTITM(i, is) = 0;
}
