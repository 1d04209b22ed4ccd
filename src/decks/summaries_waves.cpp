// PRWAVE: the linear wave parameters of every structure and the waves of
// deck 15.  Nothing under NODL.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/d15com.h"
#include "common/stscom.h"
#include "common/wavcom.h"
#include "decks/options.h"
#include "decks/summaries.h"
#include "decks/summary_kit.h"
#include "decks/summary_layout.h"

namespace {

using namespace tw::summary;
using L = tw::summary::layout::Waves;

/// A 6 x 6 matrix row by row, rows 1-3 and 4-6 parted by an empty line.
void matrix(const char* title, const tw::Arr3<double>& m, int is) {
  put(L::matrix_title, {title});
  for (int i = 1; i <= 6; ++i) {
    if (i == 4) blank();
    put(L::matrix_row, {m(i, 1, is), m(i, 2, is), m(i, 3, is), m(i, 4, is), m(i, 5, is), m(i, 6, is)});
  }
}

void structure_page(int is) {
  new_page("* * * * L I N E A R   W A V E   P A R A M E T E R S   F O R   S T R U C T U R E  " +
           tw::fmt::line("(I2)", {is}) + " * * * * ");
  matrix(" ADDED MASS", D15COM.ADDMAS, is);
  matrix(" LINEAR DAMPING", D15COM.LINDMP, is);
  put(L::matrix_title, {" DIFFRACTION FORCES"});
  put(L::diffraction_head);
  blank();
  // Direction row n stands for the wave heading (n - 1) x 45 - 180 degrees.
  for (int n = 1; n <= 8; ++n) {
    std::vector<tw::fmt::Arg> row{double((n - 1) * 45 - 180)};
    for (int k = 1; k <= 6; ++k) {
      row.emplace_back(D15COM.DIFAMP(k, n, is));
      row.emplace_back(degrees(D15COM.DIFPHA(k, n, is)));
    }
    put(L::diffraction, row);
    if (n == 4) blank();
  }
}

/// The waves table starts a page before waves 1, 36 and 71.
bool starts_page(int w) { return w == 1 || w == 36 || w == 71; }

void wave_table() {
  const int n = std::clamp(WAVCOM.NWAVE, 0, WavCom::MAXWAV);
  for (int w = 1; w <= n; ++w) {
    if (starts_page(w)) {
      new_page("* * * * W A V E   S P E C T R U M     P A R A M E T E R S * * * * ");
      put(L::wave_head);
      blank();
    }
    put(L::wave, {w, WAVCOM.WAVPRD(w), WAVCOM.WAVHGT(w), degrees(WAVCOM.WAVPHS(w)), degrees(WAVCOM.WAVDIR(w)),
                  WAVCOM.WAVLEN(w)});
    if (w % L::kBlankEvery == 0) blank();
  }
  blank();
  put(L::significant, {" SIGNIFICANT WAVE HEIGHT = ", tw::summary::significant_wave_height(&WAVCOM.WAVHGT(1), n)});
}

}  // namespace

namespace tw::summary {

double significant_wave_height(const double* heights, int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += heights[i] * heights[i];
  return std::sqrt(2.0 * sum);
}

}  // namespace tw::summary

void PRWAVE() {
  if (optflg(OPT_NODL) == 1) return;
  for (int is = 1; is <= std::clamp(STSCOM.NSTRUC, 0, D15Com::MAXSTR); ++is) structure_page(is);
  if (WAVCOM.NWAVE > 0) wave_table();
}
